// Keeps the screen awake and holds the one remotely configured flag, Naked (how X-ray bodies are drawn).
#pragma once

#include <string_view>

#include "platform/di/IInitializable.h"
#include "platform/di/Injection.h"
#include "platform/services/IRemoteConfig.h"
#include "platform/services/IScreen.h"

namespace Tarvello {

// One per process. Naked stays false until the first fetch completes; each completed fetch overwrites it.
class AppConfigGlobal : public Platform::IInitializable {
 public:
  static constexpr std::string_view NakedKey = "naked";

  using Inject = Platform::Inject<Platform::IRemoteConfig, Platform::IScreen>;
  AppConfigGlobal(Platform::IRemoteConfig& remoteConfig, Platform::IScreen& screen)
      : _remoteConfig(remoteConfig), _screen(screen) {}

  // True: X-ray bodies use the body model of the passenger's sex; false: the skeleton.
  bool Naked() const { return _naked; }

  void Initialize() override;
  // Where the values came from is not looked at: a fetch from defaults also resets the flag.
  void ApplyRemoteSettings(Platform::RemoteConfigOrigin response);

 private:
  Platform::IRemoteConfig& _remoteConfig;
  Platform::IScreen& _screen;
  bool _naked = false;
};

}  // namespace Tarvello
