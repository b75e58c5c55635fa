/*
 * Prepares one castle for battle and then answers questions about its extent, its survivors and
 * its displaced blocks. Initialize raises two Engine flags and starts the build-up, whose
 * completion callback leads through StabilizeScene to Stabilized; the first lowers the build-up
 * flag, the second the stabilizing flag. Separately, positions recorded by NotePlacement are the
 * yardstick for FarthestStray.
 */
#include "level/sublevels/Sublevel.h"

#include "castle/units/Character.h"
#include "core/Engine.h"
#include "level/sublevels/LevelBuildUp.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Renderer.h"

namespace pelto {

namespace {

constexpr Vec3 NudgeImpulse{0, -0.2f, 0};
/// The camera shows at least this much, however small the castle.
constexpr Bounds SmallestBounds{{-10, 0, 0}, {10, 30, 0}};

}  // namespace

void Sublevel::Initialize(bool immediate) {
    Engine::stabilizing = true;
    InitBlocks();
    const std::vector<Character*> characters = Object().FindAll<Character>();
    _characters.assign(characters.begin(), characters.end());
    _effect_parent = Scene::Create("Effects", &Object());

    // The flag and the callback must be in place before the build-up is initialized: an immediate
    // one finishes inside that call, and a flag raised afterwards would stay up.
    Engine::levelBuildUpActive = true;
    auto& buildUp = Object().Add<LevelBuildUp>();
    buildUp.startDelay = levelBuildUpStartDelay;
    buildUp.SetOnComplete({this, [this] { StabilizeScene(); }});
    buildUp.Initialize(immediate);
}

void Sublevel::InitBlocks() {
    for (CastleBlock* block : Object().FindAll<CastleBlock>()) {
        if (!block->info) {
            Log::Info("Empty material info: ", block->Name());
        }
        block->Init(false);
    }
    CastleBlock::ResetChunkCount();
}

void Sublevel::NudgeCharacters() {
    for (const Character* character : _characters) {
        if (RigidBody* body = character ? character->Body() : nullptr) {
            body->WakeUp();
            body->AddForce(NudgeImpulse, ForceMode::Impulse);
        }
    }
}

void Sublevel::StabilizeScene() {
    Engine::levelBuildUpActive = false;
    // A dynamic scene skips the cooldown.
    if (dynamicScene) {
        Stabilized();
    } else {
        CallAfter("Stabilized", sceneCooldown, [this] { Stabilized(); });
    }
}

void Sublevel::Stabilized() {
    Engine::stabilizing = false;
}

bool Sublevel::IsNight() const {
    // The upper bound relies on the declaration order of LevelBGType.
    return IsAfterDark(bg) && bg <= LevelBGType::VolcanoNightBG;
}

const Bounds& Sublevel::LevelBounds() {
    if (!_levelBounds) {
        const Vec3 origin = Position();
        // Growth starts from the minimum, so a castle at x 100 with renderers from 85 to 105 gets
        // -15 to 10. The result is kept, and later movement does not change it.
        _levelBounds = SmallestBounds;
        for (const Renderer* renderer : Object().FindAll<Renderer>()) {
            if (renderer->IsRunning()) {
                const Bounds bounds = renderer->WorldBounds();
                _levelBounds->Include(Bounds{bounds.min - origin, bounds.max - origin});
            }
        }
    }
    return *_levelBounds;
}

int Sublevel::LivingUnitCount() const {
    return static_cast<int>(
        std::ranges::count_if(_characters, [](const Character* unit) { return unit && !unit->HasBeenDestroyed(); }));
}

void Sublevel::NotePlacement(CastleBlock& block) {
    if (!block.Get<Character>()) {
        // Stored in castle space, so moving the whole castle does not count as drift.
        _placements.push_back({block, Object().ToLocal(block.Position())});
    }
}

Sublevel::Stray Sublevel::FarthestStray(const std::function<bool(const CastleBlock&)>& exempt) const {
    Stray farthest;
    for (const auto& [block, localPosition] : _placements) {
        if (!block || block->HasBeenDestroyed() || (exempt && exempt(*block))) {
            continue;
        }
        // The comparison is strict: distances 0, 2, 2 give the second block, and if nothing has
        // moved the block stays null.
        if (const float distance = Distance(block->Position(), Object().ToWorld(localPosition));
            distance > farthest.distance) {
            farthest = {block, distance};
        }
    }
    return farthest;
}

}  // namespace pelto
