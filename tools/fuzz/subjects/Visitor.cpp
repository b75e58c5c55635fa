/*
 * Drives the game through its controls, which are looked up by name on the screen of the moment
 * and tapped where they stand. `Storm` fights through the castles of a level, and `ReturnToMap`
 * clears away whatever lies between the player and the map. `TourMap` goes back to the map before
 * each errand, so that one errand cannot spoil the start of the next. The loops have a fixed
 * number of turns, so a game that is stuck ends the visit.
 */
#include "tools/fuzz/subjects/Visitor.h"

#include "castle/blocks/CastleBlock.h"
#include "castle/units/Character.h"
#include "core/Engine.h"
#include "level/sublevels/SublevelManager.h"
#include "platform/ui/Ui.h"
#include "tools/script/Gunnery.h"
#include "tools/script/InputCommands.h"

namespace pelto::fuzz {
namespace {

constexpr float GlanceSeconds = 0.4f;
constexpr float ArrivalSeconds = 2.5f;  ///< For a castle to rise.
constexpr float SwingSeconds = 1.47f;   ///< Hits a castle at the usual distance.
constexpr float FlightSeconds = 2.5f;
constexpr float CollapseSeconds = 8;
constexpr int MostCastles = 3;
// An attempt waits 0.4 seconds, and twice that when it pressed a control, so the waits alone come
// to 60 to 120 seconds before it gives up.
constexpr int MostAttemptsToLeave = 150;

// Asks for the controls afresh each time, since a press may have moved or removed them. The first
// of several with one name counts.
std::optional<Vec2> PlaceOf(std::string_view name) {
    const std::vector<Ui::Control> controls = Ui::Controls();
    const auto control = std::ranges::find(controls, name, &Ui::Control::name);
    return control == controls.end() ? std::nullopt : std::optional(control->pixel);
}

// Needs a current sublevel, which `Storm` checks just before. Blocks without a `Character`, and
// those that cannot be crushed now, are left alone.
void FellDefenders() {
    for (CastleBlock* block : CurrentSublevel()->Object().FindAll<CastleBlock>()) {
        if (block->Get<Character>() && block->CanBeCrushed()) {
            block->Crush();
        }
    }
}

}  // namespace

bool Visitor::PressAny(std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) {
        if (const std::optional<Vec2> pixel = PlaceOf(name)) {
            Log::Info("Pressing ", name);
            Tap(_runner, *pixel);
            _runner.Wait(GlanceSeconds);
            return true;
        }
    }
    return false;
}

void Visitor::PressEach(std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) {
        PressAny({name});
    }
}

void Visitor::Shoot() {
    Drag(_runner, Gunnery::OpenSky(0.4f), Gunnery::OpenSky(0.6f), 0.1f);
    _runner.Wait(1);
    Tap(_runner, Gunnery::OpenSky());
    // The moment is counted from the end of the tap above, so a wait between the two would shift
    // the aim.
    Gunnery::TapAt(_runner, Clock::Now() + SwingSeconds);
    _runner.Wait(FlightSeconds);
}

void Visitor::Storm() {
    const auto castle = [&] { return _runner.StateOf("sublevel").AsInteger(); };
    // Goes on only if the level has moved to the next castle. If castle 0 still stands when the
    // wait below runs out, `castle()` is 0 while `number` is 1, and the loop ends.
    for (int number = 0; number < MostCastles && castle() == number; ++number) {
        _runner.Wait(ArrivalSeconds);
        Shoot();
        // The level may have ended during the shot, and then there is nothing to search for
        // defenders.
        if (!CurrentSublevel()) {
            return;
        }
        FellDefenders();
        _runner.WaitUntil([&] { return castle() != number || Engine::GameCompleted(); }, CollapseSeconds);
    }
}

void Visitor::ReturnToMap() {
    for (int attempt = 0; attempt < MostAttemptsToLeave; ++attempt) {
        // The scene's name is not enough, because the player needs the buttons too.
        if (Scene::Name() == "LS" && PlaceOf("Options") && PlaceOf("Shop")) {
            return;
        }
        if (Scene::Name() == "WelcomeScreen") {
            // The order decides when several are showing: Exit goes before Continue, and Pause is
            // pressed only when there is none of the others.
            PressAny({"Start"});
        } else if (!PressAny({"OK", "Exit", "Continue", "OpenChest", "BlueprintUpgradeButton", "CloseButton", "Close",
                              "Pause"})) {
            // For screens without a known control. Taking turns gets past those that heed only a
            // tap as well as those that heed only the back command.
            _runner.Execute(attempt % 2 == 0 ? "tap 0.5 0.5" : "back");
        }
        _runner.Wait(GlanceSeconds);
    }
    throw ScriptFailure("there is no way to the map from " + _runner.State().Dump());
}

void Visitor::TourMap() {
    // Each row is pressed from left to right. A name that is not showing at its turn is passed
    // over and not tried again in that row.
    const std::initializer_list<std::string_view> Errands[] = {
        {"FreeChest", "Unlock", "OpenChest"},
        {"Upgrades", "BlueprintUpgradeButton", "Body"},
        {"Shop", "Gems1", "ScrollRight", "Boosts1", "Pack", "FreeGems"},
        {"Piggy", "Break"},
        {"Options", "Stats"},
        {"Options", "Graphics"},
        {"Options", "Achievements"},
        {"Rivals"},
    };
    for (const auto& errand : Errands) {
        ReturnToMap();
        PressEach(errand);
    }
    ReturnToMap();
}

}  // namespace pelto::fuzz
