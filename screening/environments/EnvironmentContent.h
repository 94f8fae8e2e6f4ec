// How content describes the environments of the passenger scene and the controller that switches them.
#pragma once

#include <string_view>
#include <vector>

#include "core/SoundController.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/ContentLibrary.h"

namespace Tarvello::Levels {

class EnvironmentContent {
 public:
  // "AirportLevel", "ClubLevel", "PrisonLevel" and "EnvironmentController".
  static void Register(Platform::ComponentRegistry& registry);

  // The template the passenger scene places its environments with.
  static constexpr std::string_view EnvironmentsTemplate = "Environments";
  // The records that hold the level sequence and the sound controller's clips.
  static constexpr std::string_view LevelsRecord = "GameControllerSettings";
  static constexpr std::string_view SoundsRecord = "SoundControllerSettings";
  // Every environment number in `environments` must index an environment, and every ambience must be
  // one of the sound controller's clips: both are looked up without checks when a level starts.
  static void Check(Platform::ContentLibrary& content, const std::vector<int>& environments,
                    const SoundController::Settings& sounds);
};

}  // namespace Tarvello::Levels
