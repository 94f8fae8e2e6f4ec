// Building, running and ending one session.
#include "app/GameSession.h"

#include <string>

#include "app/GameSprites.h"
#include "app/ItemIcons.h"
#include "core/SceneList.h"
#include "screening/GameController.h"

namespace Tarvello {

namespace {

// Full-screen ads wait for the player's close in a window; elsewhere they close by themselves, watched.
Platform::LocalAdsSettings AdsSettings(const GameSession::Options& options) {
  // Fields not named here keep their defaults, including the automatic close. Resetting it leaves
  // no time at all, which differs from a time of zero.
  Platform::LocalAdsSettings settings{.mode = options.ads};
  if (options.playerClosesAds) settings.autoCloseSeconds.reset();
  return settings;
}

}  // namespace

Platform::DiagnosticSink GameSession::ServiceLog(Platform::Log& log) {
  return [&log](std::string_view line) { log.Info("services", line); };
}

GameSession::GameSession(GameContent& content, Platform::IPreferenceStore& store, Platform::Log& log,
                         Platform::IWindowBackend& device, Options options)
    : _engine(_world, options.frameSource ? *options.frameSource : device),
      _pointer(_engine.Input(), device.WindowSize()),
      _random(options.seed),
      _analytics(options.dataDir,
                 options.analytics ? Platform::FileAnalytics::Mode::Write : Platform::FileAnalytics::Mode::Disabled,
                 &_world.GetTime(), ServiceLog(log)),
      _ads(_world.GetTime(), AdsSettings(options), ServiceLog(log)),
      _remoteConfig(options.dataDir, std::move(options.remote), ServiceLog(log)),
      _social(ServiceLog(log)),
      _developer(options.developer),
      _services{.world = _world,
                .pointer = _pointer,
                .log = log,
                .store = store,
                .random = _random,
                .content = content.Library(),
                .analytics = _analytics,
                .ads = _ads,
                .remoteConfig = _remoteConfig,
                .social = _social,
                .haptics = device.Haptics(),
                .screen = device.Screen(),
                .icons = device.Icons()},
      _director(_services, content.ProjectConfig(), content.GameConfig()) {
  // A session is one run of the game: the passenger mode's run-long flags start over with it.
  GameController::ResetProcessFlags();
  // The stand-ins deliver their answers from the frame loop, before the components' Update.
  _world.AddTickable(_ads);
  _world.AddTickable(_remoteConfig);
  _world.AddTickable(_social);
  _world.SetSceneDirector(&_director);
  ItemIcons::RenderAll(content.Library(), _services.icons);
  GameSprites::RegisterAll(device.Sprites());
  device.Attach(_pointer, _ads);
  _world.Audio().SetOutput(&device.AudioOutput());
  device.PreloadClips(content.GameConfig().soundSettings.clips);
}

// Quit does nothing if it has already run. The world is destroyed after the director, so its
// pointer to the director is cleared first, as is the one to the window's audio output.
GameSession::~GameSession() {
  Quit();
  _world.SetSceneDirector(nullptr);
  _world.Audio().SetOutput(nullptr);
}

// LoadScene only requests the scene; the second call carries the request out at once instead of
// leaving it to a frame.
void GameSession::Start() {
  _world.LoadScene(SceneList::Passenger);
  _world.ApplyPendingSceneLoad();
}

// Quitting is tested only before a frame, so a quit requested in betweenFrames still lets that
// frame run. With maxFrames 3 and no quit it returns 3; an earlier quit returns fewer. Negative
// limits count as none, like 0.
int64_t GameSession::Run(int64_t maxFrames, const std::function<void()>& betweenFrames) {
  int64_t frames = 0;
  while (!_engine.QuitRequested() && (maxFrames <= 0 || frames < maxFrames)) {
    if (betweenFrames) betweenFrames();
    _engine.RunFrame();
    ++frames;
  }
  return frames;
}

void GameSession::Quit() {
  // The flag is set before anything else runs, so a call made during the teardown returns at once.
  if (_ended) return;
  _ended = true;
  // When Run ended because of a quit, the event has already been through the engine and is not
  // posted a second time.
  if (!_engine.QuitRequested()) {
    // The quit frame only delivers the event: a quitting engine advances no time.
    _engine.Post(Platform::AppEvent::Quit);
    _engine.RunFrame();
  }
  // The services stay registered with the world until the scenes are down, and are removed before
  // their members are destroyed.
  _director.Shutdown(_world);
  _world.RemoveTickable(_ads);
  _world.RemoveTickable(_remoteConfig);
  _world.RemoveTickable(_social);
}

}  // namespace Tarvello
