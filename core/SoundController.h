// Plays named sound clips and haptic effects, each only while the player has it switched on; one per scene.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameDataStorageService.h"
#include "core/services/AsyncService.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"
#include "platform/services/IHaptics.h"

namespace Tarvello {

class SoundController : public Platform::Component {
 public:
  // Every clip the game can play, addressed by its asset name (content/records/SoundControllerSettings.json).
  struct Settings {
    std::vector<std::shared_ptr<const Platform::AudioClip>> clips;
  };

  // The clips the game's code plays by name; the settings must list each of them (besides the
  // environments' ambient sounds).
  static constexpr std::array<std::string_view, 12> GameClips{"scanner",
                                                              "alert",
                                                              "pass_male",
                                                              "pass_female",
                                                              "pass_male_wrong",
                                                              "pass_female_wrong",
                                                              "arrest_male",
                                                              "arrest_female",
                                                              "arrest_male_wrong",
                                                              "arrest_female_wrong",
                                                              "coin",
                                                              "tick"};

  void Construct(const Settings& settings, Services::AsyncService& asyncService, GameDataStorageService& gameData,
                 Platform::IHaptics& haptics);

  // Each call gets an audio source of its own on this object, so sounds overlap; the source goes once the
  // clip has stopped (a looping one stays until the scene ends). Switching sound off later does not stop
  // what plays already: the UI mutes the master volume for that.
  void PlaySound(std::string_view clipName, float volume = 1.0f, bool loop = false);
  void Vibrate(Platform::HapticKind type);

 private:
  Platform::Sequence PlaySound(std::shared_ptr<const Platform::AudioClip> clip, float volume, bool loop);

  std::map<std::string, std::shared_ptr<const Platform::AudioClip>, std::less<>> _clips;
  Services::AsyncService* _asyncService = nullptr;
  GameDataStorageService* _gameData = nullptr;
  Platform::IHaptics* _haptics = nullptr;
};

}  // namespace Tarvello
