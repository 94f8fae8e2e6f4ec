// Record readers: every field required unless it has a stated default, lists checked for what indexing needs.
#include "app/GameRecords.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/content/TemplateScope.h"

namespace Tarvello {

namespace {

GameController::Settings::Rank ReadRank(const Platform::ContentNode& node) {
  GameController::Settings::Rank rank{.icon = node.String("icon"), .name = node.String("name")};
  if (rank.name.empty()) node.Child("name").Fail("a rank needs a name");
  return rank;
}

template <class Read>
auto ReadList(const Platform::ContentNode& node, Read read) {
  std::vector<decltype(read(node))> items;
  for (const Platform::ContentNode& item : node.Items()) items.push_back(read(item));
  // Level slots and rank indices index these lists without checks at run time.
  if (items.empty()) node.Fail("needs at least one entry");
  return items;
}

}  // namespace

ProjectConfigInstaller::ProjectConfig GameRecords::ReadProjectConfig(Platform::ContentLibrary& content) {
  return content.ReadRecord("ProjectConfig", [](const Platform::ContentNode& node) {
    ProjectConfigInstaller::ProjectConfig config;
    config.VersionToken = node.String("VersionToken", config.VersionToken);
    if (config.VersionToken.empty()) node.Child("VersionToken").Fail("the version token names a store key; it cannot be empty");
    return config;
  });
}

GameController::Settings GameRecords::ReadGameSettings(Platform::ContentLibrary& content) {
  return content.ReadRecord("GameControllerSettings", [&content](const Platform::ContentNode& node) {
    Platform::TemplateScope scope(content);
    GameController::Settings s;
    s.spawnPoint = node.Vec3("spawnPoint");
    s.walkThroughFramePoint = node.Vec3("walkThroughFramePoint");
    s.lookupPoint = node.Vec3("lookupPoint");
    s.characterSpawnAgnleAngle = node.Float("characterSpawnAgnleAngle");
    s.copSpawnPoint = node.Vec3("copSpawnPoint");
    s.copSpawnPointAngle = node.Float("copSpawnPointAngle");
    s.copTarget = node.Vec3("copTarget");
    s.copOutTarget = node.Vec3("copOutTarget");
    s.charOutTarget = node.Vec3("charOutTarget");
    s.arrestCharAngle = node.Float("arrestCharAngle");
    s.arrestCopAngle = node.Float("arrestCopAngle");
    s.characterMovingSpeed = node.Float("characterMovingSpeed");
    s.characterRotationSpeed = node.Float("characterRotationSpeed");
    s.charactersPerLevel = node.Int("charactersPerLevel");
    if (s.charactersPerLevel < 1) node.Child("charactersPerLevel").Fail("a level needs at least one passenger");
    s.timePerCharacter = node.Float("timePerCharacter");
    s.timeDecreaseAmount = node.Float("timeDecreaseAmount");
    s.minTimePerCharacter = node.Float("minTimePerCharacter", s.minTimePerCharacter);
    if (s.minTimePerCharacter <= 0.0f)
      node.Child("minTimePerCharacter").Fail("the inspection time needs a floor above 0 seconds, or late levels cannot be won");
    s.ranks = ReadList(node.Child("ranks"), ReadRank);
    s.handcuffsPrefab = scope.TemplateNamed(node.Child("handcuffsPrefab"));
    s.levelsSequence = ReadList(node.Child("levelsSequence"), [](const Platform::ContentNode& kind) { return kind.AsInt(); });
    return s;
  });
}

SoundController::Settings GameRecords::ReadSoundSettings(Platform::ContentLibrary& content) {
  return content.ReadRecord("SoundControllerSettings", [&content](const Platform::ContentNode& node) {
    SoundController::Settings s;
    std::vector<std::string> names;
    for (const Platform::ContentNode& clip : node.Child("clips").Items()) {
      const std::string name = clip.AsString();
      if (std::find(names.begin(), names.end(), name) != names.end()) clip.Fail("this clip is listed twice");
      names.push_back(name);
      s.clips.push_back(content.Assets().Get<Platform::AudioClip>(clip));
    }
    for (std::string_view required : SoundController::GameClips)
      if (std::find(names.begin(), names.end(), required) == names.end())
        node.Child("clips").Fail("the game plays '" + std::string(required) + "', which is not listed");
    return s;
  });
}

}  // namespace Tarvello
