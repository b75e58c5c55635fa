/*
 * Turns a grant of loot into a handful of coins that burst out, hover and fly into a counter.
 * Spawn adds the grant to _balance at once and splits it into equal shares; SpawnCoin launches
 * each coin, Pull draws it to the target, and AddToCounter books its share when it lands. A grant
 * that gets no coins goes straight to the counter. SetCount overrides both totals and makes coins
 * already in flight land without effect on them.
 */
#include "battle_ui/widgets/LootSpawner.h"

#include "battle_ui/widgets/NumberFormat.h"
#include "core/Consts.h"
#include "core/interface/ImageHighlighter.h"
#include "core/pool/ObjectPool.h"
#include "core/utils/CommonUtils.h"
#include "platform/animation/Ease.h"
#include "platform/animation/Tween.h"
#include "platform/base/Random.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Label.h"

namespace pelto {
namespace {

/// Shares that add up to a whole number may fall just short of it.
constexpr float RoundingSlack = 0.01f;
constexpr float HoverSeconds = 0.1f;

// Counts the whole-number steps that a running total crosses, so that fractions left from earlier
// grants count too. From 2.7, adding 0.5 gives 3.2 - 2 = 1.2, hence 1; from 2.2 the same amount
// gives 0.7, hence 0.
int WholeUnitsGained(float before, float amount) {
    return static_cast<int>(before + amount - std::floor(before));
}

void Discard(SceneObject& coin) {
    Tween::CancelAll(coin);
    ObjectPool::Destroy(&coin);
}

}  // namespace

void LootSpawner::Describe(Fields& fields) {
    fields("coinTemplate", coinTemplate);
    fields("coinIcon", coinIcon);
    fields("coinScale", coinScale);
    fields("tweenTime", tweenTime);
    fields("distance", distance);
    fields("coinCounter", coinCounter);
    fields("starEffect", starEffect);
    fields("dontHideIcon", dontHideIcon);
    fields("dontUpdateCounter", dontUpdateCounter);
    fields("spawn_ease_target", spawn_ease_target);
    fields("spawn_position", spawn_position);
    fields("text_format", text_format);
    fields("fly_tween_time", fly_tween_time);
    fields("ui_spawn", ui_spawn);
    fields("dont_spawn_at_spawn_pos", dont_spawn_at_spawn_pos);
    fields("ui_parent", ui_parent);
    fields("spawnDisabled", spawnDisabled);
    fields("maxFlyingCoinsOnScreen", maxFlyingCoinsOnScreen);
    fields("maxCoinsPerSpawn", maxCoinsPerSpawn);
}

int LootSpawner::Balance() const {
    return static_cast<int>(std::floor(_balance));
}

void LootSpawner::Init() {
    if (!std::exchange(_initialized, true)) {
        Reset();
    }
}

// Resets only what is shown, not _balance or _counter, and does nothing unless all three
// references are set.
void LootSpawner::Reset() {
    if (!starEffect || !coinIcon || !coinCounter) {
        return;
    }
    starEffect->SetActive(false);
    coinIcon->SetActive(dontHideIcon);
    coinCounter->SetText("0");
}

void LootSpawner::SetCount(int count, bool update_text) {
    // A count set anew already holds what the coins in the air were bringing: they land without counting.
    ++_count;
    _balance = _counter = static_cast<float>(count);
    if (update_text) {
        UpdateCounter();
    }
}

void LootSpawner::DoubleBalance() {
    SetCount(2 * Balance(), true);
}

void LootSpawner::UpdateCounter() {
    if (dontUpdateCounter || !coinCounter) {
        return;
    }
    // Without the slack, shares that sum to 4.9999995 would show as 4 instead of 5.
    coinCounter->SetText(text_format.empty() ? std::to_string(static_cast<int>(std::floor(_counter + RoundingSlack)))
                                             : FormatNumber(text_format, _counter + RoundingSlack));
}

void LootSpawner::Spawn(float raw_coins, bool check_end_of_world) {
    if (!spawn_position) {
        CommonUtils::Print("No spawn position set in LootTweener");
        return;
    }
    Spawn(spawn_position->Position(), raw_coins, check_end_of_world);
}

void LootSpawner::Spawn(const Vec3& pos, float raw_coins, bool check_end_of_world) {
    Object().SetActive(true);
    const int whole = WholeUnitsGained(_balance, raw_coins);
    _balance += raw_coins;
    // The flying limit is tested once for the grant, before its coins are added, so a batch may
    // carry the number past it.
    if (whole < 1 || (check_end_of_world && pos.y < Consts::EndOfWorldY) ||
        _currently_flying_coins > maxFlyingCoinsOnScreen || spawnDisabled) {
        AddToCounter(raw_coins);
        return;
    }
    // A grant that hurries its coins along hurries only its own.
    _tc->Clear();
    const int coins = std::min(maxCoinsPerSpawn, whole);
    // A grant of 7.5 on an empty balance gains 7 whole units, is capped at 5 coins by default and
    // gives each a share of 1.5.
    const float share = raw_coins / static_cast<float>(coins);
    float carried = 0;
    for (int i = 0; i < coins; ++i) {
        SpawnCoin(pos, share);
        carried += share;
    }
    // What the shares fall short of by rounding goes straight to the counter.
    if (raw_coins > carried) {
        _counter += raw_coins - carried;
    }
}

// Leaves the counter and label as they are, until AddToCounter or SetCount brings them up to date.
void LootSpawner::AddToBalance(float amount) {
    _balance += amount;
}

void LootSpawner::AddToCounter(float amount) {
    // Measured before the addition, because the sparkle depends on the units that this amount
    // completes.
    const int whole = WholeUnitsGained(_counter, amount);
    _counter += amount;
    UpdateCounter();
    if (!starEffect) {
        return;
    }
    if (coinIcon && _counter > 1) {
        coinIcon->SetActive(true);
    }
    if (whole >= 1) {
        Sparkle();
    }
}

// Prefers the explicit target, then the counter, then the icon, then the spawner itself. Pull asks
// again on each step, so coins follow a target that moves.
Vec3 LootSpawner::GetTargetSpawnPos() const {
    if (spawn_ease_target) {
        return spawn_ease_target->Position();
    }
    return coinCounter ? coinCounter->Position() : coinIcon ? coinIcon->Position() : Position();
}

SceneObject* LootSpawner::MakeCoin(const Vec3& pos) {
    if (!ui_spawn) {
        SceneObject* coin = ObjectPool::Create(coinTemplate, pos, Quat());
        if (coin) {
            coin->SetLocalScale(coinScale);
            Tween::Spin(*coin, Axis::Up, 360, 1).SetLoops(TweenHandle::Forever);
        }
        return coin;
    }
    if (!ui_parent) {
        ui_parent = spawn_position ? spawn_position->Parent() : &Object();
    }
    const bool fromNode = spawn_position && !dont_spawn_at_spawn_pos;
    return Scene::Instantiate(coinTemplate, fromNode ? spawn_position->Position() : pos, Quat(), ui_parent);
}

void LootSpawner::SpawnCoin(const Vec3& pos, float share) {
    SceneObject* coin = MakeCoin(pos);
    if (!coin) {
        AddToCounter(share);
        return;
    }
    ++_currently_flying_coins;
    // The vertical part stays positive, so that coins burst upwards; under a canvas the depth part
    // is 0, so that they remain in its plane.
    const Vec3 scatter{CosmeticRandom::Range(-1.0f, 1.0f), CosmeticRandom::Range(0.1f, 1.0f),
                       ui_spawn ? 0 : CosmeticRandom::Range(-1.0f, 1.0f)};
    const TweenHandle burst = Tween::MoveLocal(*coin, coin->LocalPosition() + distance * scatter,
                                               tweenTime * CosmeticRandom::Range(0.5f, 1.0f));
    // The spawner may be gone when the burst ends, hence the Ref: the coin is then discarded
    // instead of pulled.
    _tc->New(
        burst.SetEase(Ease::OutCirc).SetRealTime().OnComplete(coin, [self = Ref(this), coin, share, count = _count] {
            self ? self->Pull(*coin, share, count) : Discard(*coin);
        }));
}

void LootSpawner::Pull(SceneObject& coin, float share, int count) {
    const Ref<LootSpawner> self = this;
    const auto step = [self, &coin, start = coin.Position()](float t) {
        if (self) {
            coin.SetPosition(Lerp(start, self->GetTargetSpawnPos(), t));
        }
    };
    _tc->New(Tween::Progress(coin, fly_tween_time, step)
                 .SetDelay(HoverSeconds)
                 .OnComplete(coin, [self, &coin, share, count] {
                     if (self) {
                         // The two differ if SetCount ran after the launch. The share is then
                         // dropped, but the coin must still leave the tally of flying coins, or
                         // the limit would fill up.
                         if (count == self->_count) {
                             self->AddToCounter(share);
                         }
                         --self->_currently_flying_coins;
                     }
                     Discard(coin);
                 }));
}

void LootSpawner::Sparkle() {
    starEffect->SetActive(true);
    if (auto* particles = starEffect->Get<ParticleSystem>()) {
        particles->Stop();
        particles->Play();
    } else if (auto* highlighter = starEffect->Get<ImageHighlighter>()) {
        highlighter->Blink();
    }
}

}  // namespace pelto
