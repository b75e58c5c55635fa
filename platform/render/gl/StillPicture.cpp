#include "platform/render/gl/StillPicture.h"

#include <algorithm>
#include <array>

namespace pelto {
namespace {

/// The pixels that a box, in the space from which `toClip` leads, may cover as it is swept along `sweep`, each point of
/// it no further down than `floor`: all of them where part of it lies behind the eye, and none when it is out of sight.
std::optional<StillPicture::Area> Covered(const Bounds& box, const Mat4& toClip, glm::ivec2 screen,
                                          const Vec3& sweep = {}, float floor = 0) {
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high(std::numeric_limits<float>::lowest());
    const auto include = [&](const Vec3& point) {
        const Vec4 clip = toClip * Vec4(point, 1);
        if (clip.w < 1e-4f) {
            return false;
        }
        low = glm::min(low, Vec2(clip) / clip.w);
        high = glm::max(high, Vec2(clip) / clip.w);
        return true;
    };
    // The room is the box and its shadow on the floor: a point goes down along the sweep until it meets the floor.
    // Above the height whose point meets it at the sweep's end, every point goes the whole way.
    const auto swept = [&](float height) {
        return sweep.y < 0 ? std::clamp((height - floor) / -sweep.y, 0.0f, 1.0f) : 1.0f;
    };
    const std::array heights{box.min.y, box.max.y, std::clamp(floor - sweep.y, box.min.y, box.max.y)};
    for (int corner = 0; corner < 4; ++corner) {
        const float x = corner & 1 ? box.max.x : box.min.x;
        const float z = corner & 2 ? box.max.z : box.min.z;
        for (const float y : heights) {
            if (!include({x, y, z}) || !include(Vec3{x, y, z} + sweep * swept(y))) {
                return StillPicture::Area{{0, 0}, screen};
            }
        }
    }
    // A pixel to spare on each side, for the rounding of edges.
    const Vec2 size(screen);
    const auto toPixels = [&](const Vec2& at) { return glm::clamp((at * 0.5f + 0.5f) * size, Vec2(-1), size + 1.0f); };
    const glm::ivec2 from = glm::max(glm::ivec2(glm::floor(toPixels(low))) - 1, 0);
    const glm::ivec2 to = glm::min(glm::ivec2(glm::ceil(toPixels(high))) + 1, screen);
    if (to.x <= from.x || to.y <= from.y) {
        return std::nullopt;
    }
    return StillPicture::Area{from, to};
}

/// The run of sections that a batch of a single copy of a wide mesh of scenery draws, from `first` up to, not
/// including, `end`; none for one that is not cut into several.
struct SectionRun {
    const std::vector<Mesh::Section>& sections;
    int first;
    int end;
};

std::optional<SectionRun> SectionsOf(const MeshBatch& batch) {
    if (batch.slot == MeshBatch::AllSlots || batch.instances.size() != 1) {
        return std::nullopt;
    }
    const std::vector<Mesh::Section>& sections = batch.mesh->Sections(batch.slot);
    if (sections.size() < 2) {
        return std::nullopt;
    }
    const int first = batch.sections.first;
    const int count =
        batch.sections.count == SectionRange::All ? static_cast<int>(sections.size()) - first : batch.sections.count;
    return SectionRun{sections, first, first + count};
}

/// The boxes round the parts of a batch that may lie far apart: its copies, as the sails of two windmills, or the
/// sections of a wide mesh, as a sky's clouds.
std::vector<Bounds> Parts(const MeshBatch& batch) {
    std::vector<Bounds> parts;
    if (const std::optional<SectionRun> run = SectionsOf(batch)) {
        const Mat4 matrix = batch.instances.front().Matrix();
        for (int i = run->first; i < run->end; ++i) {
            parts.push_back(run->sections[i].bounds.Transformed(matrix));
        }
    } else if (batch.instances.size() > 1) {
        for (const MeshInstance& instance : batch.instances) {
            parts.push_back(batch.mesh->LocalBounds().Transformed(instance.Matrix()));
        }
    } else {
        parts.push_back(batch.bounds);
    }
    return parts;
}

/// Where a part of a batch shows on the screen, and how far its nearest and farthest points may lie along the view.
struct Seen {
    StillPicture::Area area;
    float nearest;
    float farthest;
};

std::vector<Seen> SeenParts(std::initializer_list<const std::vector<MeshBatch>*> lists, const View& view,
                            glm::ivec2 screen) {
    std::vector<Seen> seen;
    for (const std::vector<MeshBatch>* batches : lists) {
        for (const MeshBatch& batch : *batches) {
            for (const Bounds& part : Parts(batch)) {
                if (const std::optional<StillPicture::Area> area = Covered(part, view.viewProjection, screen)) {
                    const float depth = view.DepthOf(part.Center());
                    const float reach = glm::dot(part.Extents(), glm::abs(view.forward));
                    seen.push_back({*area, depth - reach, depth + reach});
                }
            }
        }
    }
    return seen;
}

}  // namespace

bool StillPicture::Area::Overlaps(const Area& other) const {
    return glm::all(glm::lessThan(low, other.high)) && glm::all(glm::lessThan(other.low, high));
}

StillPicture::Area StillPicture::Area::With(const Area& other) const {
    return {glm::min(low, other.low), glm::max(high, other.high)};
}

StillPicture::Area StillPicture::Area::Within(const Area& other) const {
    return {glm::max(low, other.low), glm::min(high, other.high)};
}

std::vector<StillPicture::Area> StillPicture::Area::Ring(glm::ivec2 screen) const {
    const glm::ivec2 outerLow = glm::max(low - 1, 0);
    const glm::ivec2 outerHigh = glm::min(high + 1, screen);
    std::vector<Area> ring;
    const auto add = [&](const Area& band) {
        if (band.high.x > band.low.x && band.high.y > band.low.y) {
            ring.push_back(band);
        }
    };
    add({outerLow, {outerHigh.x, low.y}});
    add({{outerLow.x, high.y}, outerHigh});
    add({{outerLow.x, low.y}, {low.x, high.y}});
    add({{high.x, low.y}, {outerHigh.x, high.y}});
    return ring;
}

StillPicture::Compared StillPicture::Compare(std::span<const MeshBatch> batches, int kind,
                                             std::unordered_map<std::uint64_t, std::uint64_t>& contents,
                                             Fingerprint& picture) const {
    Compared compared{std::vector<bool>(batches.size(), false)};
    for (size_t i = 0; i < batches.size(); ++i) {
        const MeshBatch& batch = batches[i];
        const std::uint64_t identity =
            Fingerprint().Add(kind).Add(batch.mesh).Add(batch.slot).Add(batch.bothSides).Add(batch.sections).Value();
        const std::uint64_t content =
            Fingerprint().Add(batch.mesh->Revision()).AddAll(std::span(batch.instances)).Value();
        contents[identity] = content;
        const auto last = _lastContents.find(identity);
        compared.still[i] = last != _lastContents.end() && last->second == content;
        compared.all = compared.all && compared.still[i];
        if (compared.still[i]) {
            picture.Add(identity).Add(content);
        }
    }
    return compared;
}

bool StillPicture::Consider(const DrawList& list, std::uint64_t setting, bool sky) {
    std::unordered_map<std::uint64_t, std::uint64_t> contents;
    Fingerprint picture;
    picture.Add(setting);
    _small = Compare(list.smallSolids, 0, contents, picture);
    _solid = Compare(list.solid.list, 1, contents, picture);
    Fingerprint outlines;
    const bool outlined = Compare(list.outlined.list, 2, contents, outlines).all;
    const bool rims = Compare(list.rims.list, 3, contents, outlines).all;
    _outlinesStill = !list.outlined.list.empty() && outlined && rims;
    picture.Add(_outlinesStill ? outlines.Value() : 0);
    _lastContents = std::move(contents);

    const bool steady = picture.Value() == _current;
    _current = picture.Value();
    return steady && (sky || _outlinesStill || std::ranges::find(_solid.still, true) != _solid.still.end() ||
                      std::ranges::find(_small.still, true) != _small.still.end());
}

std::vector<MeshBatch> StillPicture::Take(std::vector<MeshBatch>& batches, const Compared& compared) {
    std::vector<MeshBatch> still;
    std::vector<MeshBatch> moving;
    for (size_t i = 0; i < batches.size(); ++i) {
        (compared.still[i] ? still : moving).push_back(std::move(batches[i]));
    }
    batches = std::move(moving);
    return still;
}

StillPicture::Still StillPicture::TakeStill(DrawList& list) const {
    Still still;
    still.small = Take(list.smallSolids, _small);
    still.solid.list = Take(list.solid.list, _solid);
    if (_outlinesStill) {
        std::swap(still.outlined.list, list.outlined.list);
        std::swap(still.rims.list, list.rims.list);
    }
    return still;
}

void StillPicture::NoteShadows(const std::optional<ShadowMap::Fit>& shadow, const Mat4& viewProjection,
                               glm::ivec2 screen) {
    std::unordered_map<std::uint64_t, ShadowMap::Shade> shades;
    if (shadow) {
        for (const ShadowMap::Shade& shade : shadow->shades) {
            shades.emplace(shade.caster, shade);
        }
    }
    std::vector<Area> moved;
    const auto changed = [&](const std::unordered_map<std::uint64_t, ShadowMap::Shade>& these,
                             const std::unordered_map<std::uint64_t, ShadowMap::Shade>& others) {
        for (const auto& [caster, shade] : these) {
            if (!others.contains(caster)) {
                const std::optional<Area> area =
                    shadow ? Covered(shade.box, viewProjection, screen, shade.fall, shade.floor) : Area{{0, 0}, screen};
                if (area) {
                    Include(moved, *area);
                }
            }
        }
    };
    changed(shades, _lastShades);
    changed(_lastShades, shades);
    _lastShades = std::move(shades);
    _movedPixels = 0;
    for (const Area& area : moved) {
        _movedPixels += area.Pixels();
        Include(_shaded, area);
    }
}

// Areas that overlap, or lie so near that drawing both as one costs little more, are drawn as one.
void StillPicture::Include(std::vector<Area>& areas, const Area& area) {
    constexpr size_t MostAreas = 6;
    areas.push_back(area);
    for (bool merged = true; merged && areas.size() > 1;) {
        size_t first = 0;
        size_t second = 1;
        int waste = std::numeric_limits<int>::max();
        for (size_t i = 0; i < areas.size(); ++i) {
            for (size_t j = i + 1; j < areas.size(); ++j) {
                const int extra = areas[i].With(areas[j]).Pixels() - areas[i].Pixels() - areas[j].Pixels();
                if (extra < waste) {
                    std::tie(first, second, waste) = std::tuple(i, j, extra);
                }
            }
        }
        merged = areas[first].Overlaps(areas[second]) || waste < 0 || areas.size() > MostAreas;
        if (merged) {
            areas[first] = areas[first].With(areas[second]);
            areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(second));
        }
    }
}

std::vector<StillPicture::Area> StillPicture::Moving(const DrawList& list, const Still& still, glm::ivec2 screen) {
    const std::vector<Seen> stills =
        SeenParts({&still.small, &still.solid.list, &still.outlined.list, &still.rims.list}, list.view, screen);
    std::vector<Area> areas;
    for (const Seen& moving :
         SeenParts({&list.smallSolids, &list.solid.list, &list.outlined.list, &list.rims.list}, list.view, screen)) {
        // Only where something still may lie in front of it: elsewhere no depth of the picture can hide it.
        std::optional<Area> hidden;
        for (const Seen& standing : stills) {
            if (standing.nearest < moving.farthest && standing.area.Overlaps(moving.area)) {
                const Area part = moving.area.Within(standing.area);
                hidden = hidden ? hidden->With(part) : part;
            }
        }
        if (hidden) {
            Include(areas, *hidden);
        }
    }
    // Areas that touch, or lie a pixel apart, are drawn as one.
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < areas.size() && !merged; ++i) {
            const Area grown{areas[i].low - 1, areas[i].high + 1};
            for (size_t j = i + 1; j < areas.size() && !merged; ++j) {
                merged = grown.Overlaps(areas[j]);
                if (merged) {
                    areas[i] = areas[i].With(areas[j]);
                    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(j));
                }
            }
        }
    }
    return areas;
}

StillPicture::Still StillPicture::ShownIn(const Still& still, const Area& area, const Mat4& viewProjection,
                                          glm::ivec2 screen) {
    const auto shows = [&](const Bounds& bounds) {
        const std::optional<Area> covered = Covered(bounds, viewProjection, screen);
        return covered && covered->Overlaps(area);
    };
    const auto shown = [&](const MeshBatch& batch) { return shows(batch.bounds); };
    Still within{.outlined = still.outlined, .rims = still.rims};
    std::ranges::copy_if(still.small, std::back_inserter(within.small), shown);
    for (const MeshBatch& batch : still.solid.list) {
        if (!shown(batch)) {
            continue;
        }
        MeshBatch& kept = within.solid.list.emplace_back(batch);
        // Of a wide mesh of scenery, only the run of its sections that shows there, which may be a small part.
        const std::optional<SectionRun> sections = SectionsOf(batch);
        if (!sections) {
            continue;
        }
        const Mat4 matrix = batch.instances.front().Matrix();
        std::optional<SectionRange> run;
        for (int i = sections->first; i < sections->end; ++i) {
            if (shows(sections->sections[i].bounds.Transformed(matrix))) {
                run = SectionRange{run ? run->first : i, i - (run ? run->first : i) + 1};
            }
        }
        if (run) {
            kept.sections = *run;
        } else {
            within.solid.list.pop_back();
        }
    }
    return within;
}

}  // namespace pelto
