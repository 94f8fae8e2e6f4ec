// The game's content, read and checked whole at start: the library, and the installers' records.
#pragma once

#include <filesystem>
#include <string>

#include "app/GameConfigInstaller.h"
#include "app/ProjectConfigInstaller.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/ContentLibrary.h"

namespace Tarvello {

class GameContent {
 public:
  // Builds every template, scene and asset and reads every record, so nothing can go wrong later while
  // the game runs. Bad content throws Platform::ContentError naming the file and the JSON path; the
  // top of the program reports it and exits. Messages name the folder `shownAs` (the path as the user
  // gave it), or by its own name when that is empty.
  explicit GameContent(const std::filesystem::path& root, std::string shownAs = "");
  GameContent(const GameContent&) = delete;
  GameContent& operator=(const GameContent&) = delete;

  Platform::ContentLibrary& Library() { return _library; }
  ProjectConfigInstaller& ProjectConfig() { return _projectConfig; }
  GameConfigInstaller& GameConfig() { return _gameConfig; }

 private:
  static Platform::ComponentRegistry MakeRegistry();
  static void RegisterAssetKinds(Platform::ContentLibrary& library);

  Platform::ComponentRegistry _registry;
  Platform::ContentLibrary _library;
  ProjectConfigInstaller _projectConfig;
  GameConfigInstaller _gameConfig;
};

}  // namespace Tarvello
