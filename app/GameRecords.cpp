// Record readers: every field required unless it has a stated default, lists checked for what indexing needs.
#include "app/GameRecords.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/ContentRanges.h"
#include "platform/content/FieldTable.h"
#include "platform/content/TemplateScope.h"

namespace Tarvello {

namespace {

using Settings = GameController::Settings;

// Defined ahead of SettingsFields, whose ranks rows are read through this table: globals in one
// source file are initialised from top to bottom, so it is already built when that initialiser
// uses it.
const Platform::FieldTable<Settings::Rank> RankFields = Platform::FieldTable<Settings::Rank>()
                                                            .Field("icon", &Settings::Rank::icon)
                                                            .Field("name", &Settings::Rank::name, Platform::NonEmpty{});

using Ranges = ContentRanges;

// Level slots and rank indices index the two lists without checks at run time.
const Platform::FieldTable<Settings> SettingsFields =
    Platform::FieldTable<Settings>()
        .Field("spawnPoint", &Settings::spawnPoint, Ranges::Position)
        .Field("walkThroughFramePoint", &Settings::walkThroughFramePoint, Ranges::Position)
        .Field("lookupPoint", &Settings::lookupPoint, Ranges::Position)
        .Field("characterSpawnAgnleAngle", &Settings::characterSpawnAgnleAngle, Ranges::Heading)
        .Field("copSpawnPoint", &Settings::copSpawnPoint, Ranges::Position)
        .Field("copSpawnPointAngle", &Settings::copSpawnPointAngle, Ranges::Heading)
        .Field("copTarget", &Settings::copTarget, Ranges::Position)
        .Field("copOutTarget", &Settings::copOutTarget, Ranges::Position)
        .Field("charOutTarget", &Settings::charOutTarget, Ranges::Position)
        .Field("arrestCharAngle", &Settings::arrestCharAngle, Ranges::Heading)
        .Field("arrestCopAngle", &Settings::arrestCopAngle, Ranges::Heading)
        .Field("characterMovingSpeed", &Settings::characterMovingSpeed, Ranges::WalkSpeed)
        .Field("characterRotationSpeed", &Settings::characterRotationSpeed, Ranges::TurnSpeed)
        .Field("charactersPerLevel", &Settings::charactersPerLevel, Ranges::PassengersPerLevel)
        .Field("timePerCharacter", &Settings::timePerCharacter, Ranges::TimePerPassenger)
        .Field("timeDecreaseAmount", &Settings::timeDecreaseAmount, Ranges::TimeDecrease)
        // The floor under the shrinking time: without one, late levels cannot be won.
        .Field("minTimePerCharacter", &Settings::minTimePerCharacter, Platform::Optional{}, Ranges::TimePerPassenger)
        .Field("ranks", &Settings::ranks, Platform::AtLeast{1, ""}, Platform::Rows{RankFields})
        .Field("handcuffsPrefab", &Settings::handcuffsPrefab)
        .Field("levelsSequence", &Settings::levelsSequence, Platform::AtLeast{1, ""});

}  // namespace

// GameContent calls this from its member initialiser list, before RegisterAssetKinds runs in the
// constructor body. Keep it to plain values: a field that loads a sound here would come too early
// for the "sound" kind.
ProjectConfigInstaller::ProjectConfig GameRecords::ReadProjectConfig(Platform::ContentLibrary& content) {
  return content.ReadRecord("ProjectConfig", [](const Platform::ContentNode& node) {
    ProjectConfigInstaller::ProjectConfig config;
    // The struct's own initial value is passed as the fallback, so the default is stated in one
    // place, the struct.
    config.VersionToken = node.String("VersionToken", config.VersionToken);
    // Tests the final value, not the key's presence, so an explicit "" is refused as well.
    if (config.VersionToken.empty())
      node.Child("VersionToken").Fail("the version token names a store key; it cannot be empty");
    return config;
  });
}

// GameContent needs this result before the item sets can be read: levelsSequence picks the
// passenger environments and charactersPerLevel is passed along with them.
GameController::Settings GameRecords::ReadGameSettings(Platform::ContentLibrary& content) {
  return content.ReadRecord("GameControllerSettings", [&content](const Platform::ContentNode& node) {
    Platform::TemplateScope scope(content);
    GameController::Settings s;
    // Fills s in place, so an absent optional field, minTimePerCharacter, keeps the value s was
    // constructed with.
    SettingsFields.ReadInto(s, node, scope);
    return s;
  });
}

// Works in two passes: the first loads the listed clips in order, the second checks that the list
// covers SoundController::GameClips. It relies on the "sound" asset kind being registered already.
SoundController::Settings GameRecords::ReadSoundSettings(Platform::ContentLibrary& content) {
  return content.ReadRecord("SoundControllerSettings", [&content](const Platform::ContentNode& node) {
    SoundController::Settings s;
    std::vector<std::string> names;
    for (const Platform::ContentNode& clip : node.Child("clips").Items()) {
      const std::string name = clip.AsString();
      // With clips a, b, a the third entry fails, and the error points at that entry before its
      // clip is fetched again.
      if (std::find(names.begin(), names.end(), name) != names.end()) clip.Fail("this clip is listed twice");
      names.push_back(name);
      s.clips.push_back(content.Assets().Get<Platform::AudioClip>(clip));
    }
    // Runs after the whole list is read, so clips may come in any order, and extra ones are
    // accepted. A missing name has no entry of its own, so the error points at the list.
    for (std::string_view required : SoundController::GameClips)
      if (std::find(names.begin(), names.end(), required) == names.end())
        node.Child("clips").Fail("the game plays '" + std::string(required) + "', which is not listed");
    return s;
  });
}

}  // namespace Tarvello
