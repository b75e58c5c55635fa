/*
 * Turns a line of level source into one storey of a castle: uprights from left to right, panels
 * between them and a ceiling on top. Both builders divide the walls into equal bays, lay blocks
 * through the Builder and note the x of each inner boundary as a seam. The seams go to LayCeiling,
 * so the slabs meet where the bays do. The returned piece carries a site on top, one inside and a
 * stage for each bay.
 */
#include "tools/levels/pieces/Pieces.h"

namespace pelto::maker {

namespace {

/// How far a ceiling sticks out beyond the walls under it.
constexpr float Ledge = 0.25f;
constexpr float PanelThickness = 0.7f;
constexpr float RoomHeight = 5;
constexpr float BayWidth = 7;
constexpr float WindowWidth = 2.8f;
constexpr float GateWidth = 4.5f;
constexpr float NarrowestPier = 0.6f;
constexpr float RailHeight = 1;
constexpr float ArchWidth = 5.5f;
constexpr float ArchHeight = 6;

/// What holds up a room's ceiling.
enum class Support { Walls, Bricks, Posts, Pillars, Columns };
/// What closes the front or back of a bay.
enum class Panel { Open, Wall, Windows, Gate, Glass, Rail, Arch };

// The table follows the order of Support, so posts, at index 2, are 0.9 thick. A new support needs
// its place here and in the word list of BuildRoom.
float DefaultThickness(Support support) {
    constexpr float Thicknesses[] = {1, 1.6f, 0.9f, 1.1f, 1.2f};
    return Thicknesses[static_cast<int>(support)];
}

// The words stand in the order of Panel, because the index from Choose is cast straight to it.
Panel ReadPanel(const Statement& line, std::string_view key, Panel fallback) {
    const auto name = line.Text(key);
    return name ? static_cast<Panel>(line.Choose(*name, {"open", "wall", "windows", "gate", "glass", "rail", "arch"}))
                : fallback;
}

void LaySupport(Builder& builder, const Job& job, Support support, const Box& box) {
    if (support == Support::Bricks) {
        LayCourses(builder, job, box, true);
    } else if (support == Support::Walls) {
        const int courses = job.line->Count("courses", 1);
        for (int i = 0; i < courses; ++i) {
            builder.Lay(job, "Block", box.Course(i, courses));
        }
    } else {
        const char* kind = support == Support::Posts     ? "Timber"
                           : support == Support::Pillars ? "Pillar"
                                                         : "BrickColumn";
        // The width serves as the depth too, which gives each upright a square footprint and
        // leaves the side open between front and back.
        builder.Lay(job, kind, box.Front(box.Size().x));
        builder.Lay(job, kind, box.Back(box.Size().x));
    }
}

void LayGate(Builder& builder, const Job& job, const Box& box, const Style& style) {
    // Two piers share what the gate leaves. A bay of 6 gets piers of 0.75; a bay of 5 would get
    // 0.25, so the gate takes its full width instead. A bay narrower than the gate gives a
    // negative pier and ends there too.
    const float pier = (box.Size().x - GateWidth) / 2;
    if (pier < NarrowestPier) {
        builder.Lay(job, "Gate", box, style);
        return;
    }
    builder.Lay(job, "Block", box.Left(pier), style);
    builder.Lay(job, "Gate", box.Inset(pier, 0), style);
    builder.Lay(job, "Block", box.Right(pier), style);
}

void LayPanel(Builder& builder, const Job& job, Panel panel, const Box& box, const Style& style) {
    switch (panel) {
        case Panel::Open:
            break;
        case Panel::Wall:
            builder.Lay(job, "Block", box, style);
            break;
        case Panel::Windows:
            // The windows stretch to fill the panel: 6 / 2.8 rounds to 2, so each is 3 wide.
            for (int i = 0, count = HowMany(box.Size().x, WindowWidth); i < count; ++i) {
                builder.Lay(job, "Window", box.Column(i, count), style);
            }
            break;
        case Panel::Gate:
            LayGate(builder, job, box, style);
            break;
        case Panel::Glass:
            builder.Lay(job, "Block", box, style.Of(BlockMaterial::Glass));
            break;
        case Panel::Rail:
            builder.Lay(job, "Battlement", box.Bottom(RailHeight), style.ForFloors());
            break;
        case Panel::Arch:
            builder.Lay(job, "Arch", box, style);
            break;
    }
}

/// One slab a bay, meeting over the supports, so that a wide hall can fall in piece by piece.
void LayCeiling(Builder& builder, const Job& job, const Box& ceiling, const std::vector<float>& seams) {
    // Seams must run from left to right, since each slab starts where the last one ended. Without
    // seams, a single slab covers the whole ceiling.
    float left = ceiling.min.x;
    for (const float seam : seams) {
        LaySlab(builder, job, ceiling.WithX(left, seam));
        left = seam;
    }
    LaySlab(builder, job, ceiling.WithX(left, ceiling.max.x));
}

Box Walls(const Box& storey) {
    return storey.Inset(Ledge, Ledge).Bottom(storey.Size().y - SlabThickness);
}

}  // namespace

Piece BuildRoom(Builder& builder, const Job& job) {
    const Statement& line = *job.line;
    const auto support =
        static_cast<Support>(line.FlagAmong({"walls", "bricks", "posts", "pillars", "columns"}).value_or(0));
    const bool walled = support == Support::Walls || support == Support::Bricks;
    const Panel usualFront = line.word == "gate" ? Panel::Gate : line.word == "windows" ? Panel::Windows : Panel::Open;
    const Panel front = ReadPanel(line, "front", usualFront);
    const Panel back = ReadPanel(line, "back", walled ? Panel::Wall : Panel::Open);
    const float thickness = line.Size("thick", DefaultThickness(support));
    const Box storey = job.site.Rise(line.Size("h", RoomHeight));
    // The front panel is repeated in each bay, so a gate line gets one bay unless it asks for
    // more.
    const int bayCount = line.Count("bays", line.word == "gate" ? 1 : HowMany(job.site.width, BayWidth));

    const Box walls = Walls(storey);
    // The axes run through the middles of the outer supports, so bays cut from them have equal
    // clear widths. With walls at 0..15, a thickness of 1 and two bays, the axes span 0.5..14.5,
    // the clear bays are 1..7 and 8..14, and the supports fill 0..1, 7..8 and 14..15. The seam at
    // 7.5 lies over the middle support.
    const Box axes = walls.Inset(thickness / 2, 0);
    Piece piece{storey, Site::On(storey), Site::In(walls.Inset(thickness, PanelThickness))};
    std::vector<float> seams;
    LaySupport(builder, job, support, walls.Left(thickness));
    for (int i = 0; i < bayCount; ++i) {
        const Box bay = axes.Column(i, bayCount).Inset(thickness / 2, 0);
        // A bay lays just the support on its right; the one on its left is there already, from the
        // previous bay or from before the loop.
        LaySupport(builder, job, support, bay.WithX(bay.max.x, bay.max.x + thickness));
        LayPanel(builder, job, front, bay.Front(PanelThickness), job.style);
        LayPanel(builder, job, back, bay.Back(PanelThickness), job.style.Toned(Style::Tone::Second));
        piece.stages.push_back(Site::In(bay));
        if (i > 0) {
            seams.push_back(axes.Column(i, bayCount).min.x);
        }
    }
    LayCeiling(builder, job, storey.Top(SlabThickness), seams);
    return piece;
}

Piece BuildArches(Builder& builder, const Job& job) {
    // The clear width between two legs that take 0.2 of the arch each, as ArchThickness in
    // Plan.cpp has it. The two must change together.
    constexpr float OpeningShare = 0.6f;
    const Box storey = job.site.Rise(job.line->Size("h", ArchHeight));
    const int bayCount = job.line->Count("bays", HowMany(job.site.width, ArchWidth));
    const Box walls = Walls(storey);
    Piece piece{storey, Site::On(storey), Site::In(walls)};
    std::vector<float> seams;
    for (int i = 0; i < bayCount; ++i) {
        const Box arch = walls.Column(i, bayCount);
        builder.Lay(job, "Arch", arch);
        piece.stages.push_back({arch.Foot(), arch.Size().x * OpeningShare, arch.Size().z});
        if (i > 0) {
            seams.push_back(arch.min.x);
        }
    }
    LayCeiling(builder, job, storey.Top(SlabThickness), seams);
    return piece;
}

}  // namespace pelto::maker
