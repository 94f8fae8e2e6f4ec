// Loading and checking the content folder.
#include "app/GameContent.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ads/AdComponents.h"
#include "app/GameComponents.h"
#include "app/GameRecords.h"
#include "app/PlatformComponents.h"
#include "core/SceneList.h"
#include "modes/dogs/DogsContent.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/SoundRecipeReader.h"
#include "screening/camera/CameraContent.h"
#include "screening/characters/CharacterContent.h"
#include "screening/environments/EnvironmentContent.h"
#include "screening/scan/ScanContent.h"
#include "ui/UIComponents.h"
#include "ui/UIWidgetComponents.h"

namespace Tarvello {

namespace {

// The last step of a definition's JSON pointer ("/sound/scanner" -> "scanner"), unescaped.
std::string DefinitionName(const Platform::ContentNode& node) {
  std::string name = node.Path().substr(node.Path().rfind('/') + 1);
  for (auto [escaped, plain] : {std::pair{"~1", "/"}, {"~0", "~"}})
    for (size_t at = name.find(escaped); at != std::string::npos; at = name.find(escaped, at + 1))
      name.replace(at, 2, plain);
  return name;
}

// The environment numbers the level sequence plays: every kind that is not another mode's.
std::vector<int> PassengerEnvironments(const GameController::Settings& settings) {
  std::vector<int> environments;
  for (int kind : settings.levelsSequence)
    if (SceneList::SceneForLevelKind(kind) == SceneList::Passenger) environments.push_back(kind);
  return environments;
}

}  // namespace

Platform::ComponentRegistry GameContent::MakeRegistry() {
  Platform::ComponentRegistry registry;
  PlatformComponents::Register(registry);
  UIWidgetComponents::Register(registry);
  GameComponents::Register(registry);
  UIComponents::Register(registry);
  AdComponents::Register(registry);
  return registry;
}

// A sound: a recipe of tones and noise (Platform::SoundRecipeReader has the fields) that the window
// backend synthesises; headless runs only keep its timing. The clip is named after its definition, so
// sound settings list clips by name, and lasts as long as its recipe (a loop, until it is stopped).
void GameContent::RegisterAssetKinds(Platform::ContentLibrary& library) {
  PlatformComponents::RegisterAssetKinds(library);
  library.RegisterAssetKind<Platform::AudioClip>("sound", [](const Platform::ContentNode& node) {
    const std::string name = DefinitionName(node);
    const Platform::SoundRecipe recipe = Platform::SoundRecipeReader::Read(node, name);
    return std::make_shared<Platform::AudioClip>(name, recipe.Duration(),
                                                 std::make_shared<const nlohmann::json>(nlohmann::json(node.Json())));
  });
}

GameContent::GameContent(const std::filesystem::path& root, std::string shownAs)
    : _registry(MakeRegistry()),
      _library(root, _registry, std::move(shownAs)),
      _projectConfig(GameRecords::ReadProjectConfig(_library)) {
  RegisterAssetKinds(_library);
  _gameConfig.gameSettings = GameRecords::ReadGameSettings(_library);
  _gameConfig.soundSettings = GameRecords::ReadSoundSettings(_library);
  const std::vector<int> environments = PassengerEnvironments(_gameConfig.gameSettings);
  // First: an environment the sequence plays but nobody built is the cause of any gap in its tables.
  Levels::EnvironmentContent::Check(_library, environments, _gameConfig.soundSettings);
  _gameConfig.characterFactorySettings = Characters::CharacterContent::ReadCharacterFactorySettings(_library);
  _gameConfig.scanTargetSettings = Characters::ScanContent::ReadScanTargetSettings(_library);
  _gameConfig.scanTargetServiceSettings = Characters::ScanContent::ReadScanTargetFactorySettings(_library);
  _gameConfig.itemsFactorySettings = Characters::ScanContent::ReadItemFactorySettings(_library);
  _gameConfig.itemSetsFactorySettings = Characters::ScanContent::ReadItemSetsSettings(
      _library, environments, _gameConfig.gameSettings.charactersPerLevel);
  _gameConfig.cameraSettings = Components::CameraContent::ReadCameraSettings(_library);
  _gameConfig.dogsSettings = DogsContent::ReadPresets(_library);
  // Every build index must have its scene before the first load asks for one.
  for (std::string_view scene : SceneList::ContentNames) _library.Scene(std::string(scene));
  _library.Validate();
}

}  // namespace Tarvello
