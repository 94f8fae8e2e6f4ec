// One run of the game on a backend: world and engine, the outside-service stand-ins, and the scene director.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>

#include "app/GameContent.h"
#include "app/PlatformServices.h"
#include "app/SceneDirector.h"
#include "platform/backends/IWindowBackend.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/engine/Engine.h"
#include "platform/engine/IBackend.h"
#include "platform/scene/World.h"
#include "platform/services/DiagnosticSink.h"
#include "platform/services/FileAnalytics.h"
#include "platform/services/LocalAdsProvider.h"
#include "platform/services/LocalRemoteConfig.h"
#include "platform/services/LocalSocialSdk.h"
#include "platform/storage/IPreferenceStore.h"
#include "platform/ui/PointerService.h"

namespace Tarvello {

class GameSession {
 public:
  struct Options {
    std::filesystem::path dataDir;  // analytics and the remote-configuration file live here
    uint32_t seed = 0;
    Platform::LocalAdsMode ads = Platform::LocalAdsMode::Normal;
    bool analytics = true;
    Platform::RemoteValues remote;
    // What runs the frames in front of the device, when something does (a recorder, a replay);
    // null: the device itself.
    Platform::IBackend* frameSource = nullptr;
    // Full-screen ads stay up until closed through the overlay (a player in a window); otherwise they
    // close by themselves, watched to the end (headless runs, and the bot, which knows no ads).
    bool playerClosesAds = false;
    // The developer's level skip (the D key) and overlay are there; a recording keeps this with its input.
    bool developer = false;
  };

  // The device (a window or the headless backend) gives the session its size, sound, haptics, screen,
  // icons and sprites; it must outlive the session.
  GameSession(GameContent& content, Platform::IPreferenceStore& store, Platform::Log& log,
              Platform::IWindowBackend& device, Options options);
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  // The engine's launch: scene 0, and with it the project root, is composed before the first frame.
  void Start();
  // Frames until a quit arrives or `maxFrames` have run (0: no limit); `betweenFrames` runs before each.
  int64_t Run(int64_t maxFrames, const std::function<void()>& betweenFrames = {});
  // The application quits: a quit event reaches every object (the progress record saves), then the last
  // scene and the project root are torn down (which saves again) and the world empties. Runs once.
  void Quit();

  Platform::World& GetWorld() { return _world; }
  Platform::Engine& GetEngine() { return _engine; }
  SceneDirector& Director() { return _director; }
  Platform::LocalSocialSdk& Social() { return _social; }
  Platform::LocalAdsProvider& Ads() { return _ads; }
  Platform::PointerService& Pointer() { return _pointer; }
  Platform::IScreen& Screen() { return _services.screen; }
  Platform::Log& Log() { return _services.log; }
  bool Developer() const { return _developer; }

  // Where the outside-service stand-ins (and the headless backend's haptics) write their lines.
  static Platform::DiagnosticSink ServiceLog(Platform::Log& log);

 private:
  Platform::World _world;
  Platform::Engine _engine;
  Platform::PointerService _pointer;
  Platform::Random _random;
  Platform::FileAnalytics _analytics;
  Platform::LocalAdsProvider _ads;
  Platform::LocalRemoteConfig _remoteConfig;
  Platform::LocalSocialSdk _social;
  bool _developer;
  PlatformServices _services;
  SceneDirector _director;
  bool _ended = false;
};

}  // namespace Tarvello
