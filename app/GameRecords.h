// Reads the game's tuning records from content/records/ into the structs the installers bind.
#pragma once

#include "app/ProjectConfigInstaller.h"
#include "core/SoundController.h"
#include "platform/content/ContentLibrary.h"
#include "screening/GameController.h"

namespace Tarvello {

// Each reader rejects keys it does not know, so a misspelt field stops the game at load with the file
// and path of the entry, instead of silently keeping a default.
class GameRecords {
 public:
  static ProjectConfigInstaller::ProjectConfig ReadProjectConfig(Platform::ContentLibrary& content);
  static GameController::Settings ReadGameSettings(Platform::ContentLibrary& content);
  static SoundController::Settings ReadSoundSettings(Platform::ContentLibrary& content);
};

}  // namespace Tarvello
