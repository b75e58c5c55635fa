/*
 * Turns the statement of one castle into the record that is stored in the level, and gathers facts
 * about the level as a whole. The settings are read first, then the child lines are built into a
 * plan, greenery is added, and the plan is written. Ids, background, faults and target counts are
 * members that carry over from one call to the next, so the order in which castles are compiled
 * matters.
 */
#include "tools/levels/output/CastleCompiler.h"

#include "level/file/SublevelSettings.h"
#include "tools/levels/output/CastleWriter.h"
#include "tools/levels/output/Greenery.h"
#include "tools/levels/output/Names.h"
#include "tools/levels/pieces/Builder.h"
#include "tools/levels/plan/Inspector.h"

namespace pelto::maker {

namespace {

SublevelSettings ReadSettings(const Statement& line) {
    SublevelSettings settings;
    if (const auto name = line.Text("bg")) {
        settings.bg = BackgroundNamed(line, *name);
        settings.changeBG = true;
    }
    // Here and below, the setting's own default is passed in, so an option that is left out
    // changes nothing.
    settings.distanceToWeapon = line.Size("distance", settings.distanceToWeapon);
    settings.distanceToNext = line.Number("next", settings.distanceToNext);
    settings.levelBuildUpStartDelay = line.Number("delay", settings.levelBuildUpStartDelay);
    settings.sceneCooldown = line.Number("cooldown", settings.sceneCooldown);
    settings.final_checking_time_multiplier = line.Size("patience", 1);
    settings.dynamicScene = line.Flag("dynamic");
    settings.useHalfCapsule = line.Flag("half-capsule");
    settings.disabled = line.Flag("disabled");
    settings.sky_color = line.Text("sky").value_or("");
    // The source has no switch for the override: naming a colour is what turns it on. The boosts
    // below work the same way, and an empty list leaves theirs off.
    settings.override_sky_color = !settings.sky_color.empty();
    settings.allowed_boosts = CardTypesNamed(line, line.List("boosts"));
    settings.override_boost_ammo = !settings.allowed_boosts.empty();
    if (const auto camera = line.Vector("camera")) {
        // A position given by hand takes effect together with turning the automatic camera off.
        settings.cameraZoomParams.castlePos = *camera;
        settings.cameraZoomParams.automatic = false;
    }
    settings.cameraZoomParams.use_ratio_adjustment = line.Flag("closer-when-wide");
    return settings;
}

std::string Speech(const Statement& line) {
    line.RejectChildren();
    const auto text = line.Quoted();
    if (!text) {
        line.Fail("needs its words, in quotes");
    }
    return *text;
}

// Without `seconds`, a text of 40 plain letters stays for 1.2 + 0.05 * 40 = 3.2 seconds. The size
// is in bytes, so a letter such as ü counts twice.
float ReadingSeconds(const Statement& line, const std::string& text) {
    constexpr float SecondsToNotice = 1.2f;
    constexpr float SecondsPerLetter = 0.05f;
    return line.Size("seconds", SecondsToNotice + SecondsPerLetter * static_cast<float>(text.size()));
}

StoryJsonData ReadStory(const Statement& story, const Builder& builder) {
    StoryJsonData record{.initial_delay = story.Number("delay", 1.5f)};
    for (const Statement& line : story.children) {
        // The line's first word names the speaker. The story is read at its place among the
        // castle's lines, so it must stand below the pieces that speak in it.
        const Piece& speaker = builder.Named({.line = &line}, line.word);
        const std::string text = Speech(line);
        record.steps.push_back({speaker.firstId, ReadingSeconds(line, text), text});
    }
    return record;
}

TalkingHeadJsonData ReadTalkingHead(const Statement& head) {
    TalkingHeadJsonData record{.show_at_level_end = head.Flag("after-level"),
                               .show_at_sublevel_end = head.Flag("after-castle"),
                               .initial_delay = head.Number("delay", 1)};
    for (const Statement& line : head.children) {
        // Called for its check alone: a head's lines can begin with nothing but `say`.
        line.Choose(line.word, {"say"});
        const std::string text = Speech(line);
        record.steps.push_back({ReadingSeconds(line, text), text});
    }
    return record;
}

}  // namespace

SublevelJsonData CastleCompiler::Compile(const Statement& castle) {
    const SublevelSettings settings = ReadSettings(castle);
    SublevelJsonData record{.sublevelJson = WriteRecord(settings), .disabled = settings.disabled};
    // Numbering goes on where the castle before stopped. `WriteCastle` returns the next free id,
    // which keeps ids apart across the level.
    Plan plan(_nextId);
    Builder builder(_catalogue, plan);
    Style style = Style().Amended(castle);
    for (const Statement& line : castle.children) {
        if (line.word == "story") {
            record.stories.push_back(ReadStory(line, builder));
        } else if (line.word == "head") {
            record.talking_heads.push_back(ReadTalkingHead(line));
        } else {
            builder.BuildOnGround(line, style);
        }
    }
    // A castle that names no background takes over the last one named, and its greenery with it. A
    // disabled castle does not pass its own on.
    if (settings.changeBG && !settings.disabled) {
        _bg = settings.bg;
    }
    if (!castle.Flag("barren")) {
        PlantGreenery(plan, _bg);
    }
    // Has to come after the last option is read, `barren` included, or a valid option would be
    // taken for an unknown one.
    castle.RejectUnread();
    _nextId = WriteCastle(plan, record);
    // A disabled castle is still written and uses up ids, but it is not inspected, adds no targets
    // and may do without a defender.
    if (settings.disabled) {
        return record;
    }

    // Faults are collected, not thrown, so that one run can report those of several castles.
    std::ranges::copy(Inspect(plan), std::back_inserter(_faults));
    bool defended = false;
    for (const Part& part : plan.parts) {
        const bool defender = part.kind->shape == BlockKind::Shape::Unit;
        defended |= defender;
        // Defenders count towards the totals but stay out of this set: three units add 3 to the
        // count of their target and nothing here.
        if (!defender) {
            _targetsBesideDefenders.insert(part.kind->target);
        }
        _hasGiftBox |= part.kind->name == "GiftBox";
        ++_targets[part.kind->target];
    }
    if (!defended) {
        _faults.emplace_back(castle.line, "this castle has no defender");
    }
    return record;
}

}  // namespace pelto::maker
