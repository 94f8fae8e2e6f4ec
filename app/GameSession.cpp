// Building, running and ending one session.
#include "app/GameSession.h"

#include <string>

#include "app/SceneList.h"
#include "screening/GameController.h"

namespace Tarvello {

namespace {

Platform::DiagnosticSink ServiceLog(Platform::Log& log) {
  return [&log](std::string_view line) { log.Info("services", line); };
}

}  // namespace

GameSession::GameSession(GameContent& content, Platform::IPreferenceStore& store, Platform::Log& log,
                         Platform::IBackend& backend, Options options)
    : _engine(_world, backend),
      _pointer(_engine.Input(), HeadlessWindowSize),
      _random(options.seed),
      _analytics(options.dataDir, options.analytics ? Platform::FileAnalytics::Mode::Write : Platform::FileAnalytics::Mode::Disabled,
                 &_world.GetTime(), ServiceLog(log)),
      _ads(_world.GetTime(), Platform::LocalAdsSettings{.mode = options.ads}, ServiceLog(log)),
      _remoteConfig(options.dataDir, std::move(options.remote), ServiceLog(log)),
      _social(ServiceLog(log)),
      _haptics(ServiceLog(log)),
      _services{.world = _world, .pointer = _pointer, .log = log, .store = store, .random = _random,
                .content = content.Library(), .analytics = _analytics, .ads = _ads, .remoteConfig = _remoteConfig,
                .social = _social, .haptics = _haptics, .screen = _screen},
      _director(_services, content.ProjectConfig(), content.GameConfig()) {
  // A session is one run of the game: the passenger mode's run-long flags start over with it.
  GameController::ResetProcessFlags();
  // The stand-ins deliver their answers from the frame loop, before the components' Update.
  _world.AddTickable(_ads);
  _world.AddTickable(_remoteConfig);
  _world.AddTickable(_social);
  _world.SetSceneDirector(&_director);
}

GameSession::~GameSession() {
  Quit();
  _world.SetSceneDirector(nullptr);
}

void GameSession::Start() {
  _world.LoadScene(SceneList::Passenger);
  _world.ApplyPendingSceneLoad();
}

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
  if (_ended) return;
  _ended = true;
  if (!_engine.QuitRequested()) {
    // The quit frame only delivers the event: a quitting engine advances no time.
    _engine.Post(Platform::AppEvent::Quit);
    _engine.RunFrame();
  }
  _director.Shutdown(_world);
  _world.RemoveTickable(_ads);
  _world.RemoveTickable(_remoteConfig);
  _world.RemoveTickable(_social);
}

}  // namespace Tarvello
