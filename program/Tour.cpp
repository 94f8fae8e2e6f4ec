// The screenshot tour: plays every scene with the bot and saves its telling moments as PNGs.
#include "program/Tour.h"

#include <algorithm>
#include <string_view>
#include <system_error>

#include "core/GameProgress.h"
#include "core/SceneList.h"
#include "modes/dogs/DogsController.h"
#include "modes/dogs/SniffCoach.h"
#include "platform/render/AdOverlay.h"
#include "platform/render/CameraMath.h"
#include "platform/render/SceneFrameExtractor.h"
#include "platform/render/UiScaler.h"
#include "platform/scene/World.h"
#include "screening/GameController.h"
#include "screening/characters/CharMoveOutState.h"
#include "screening/characters/Character.h"
#include "screening/characters/CopMoveOutState.h"
#include "screening/characters/CopMovingToArrestPointState.h"
#include "screening/characters/CopPutHandcuffsState.h"
#include "ui/BlinkHint.h"
#include "ui/UIController.h"

namespace Tarvello {

namespace {

constexpr double StartShotSeconds = 2.5;  // the opening picture, once the camera intro is under way
constexpr double NoUiSeconds = 8.0;       // a scene with no UI root by then has nothing to play yet
constexpr int TapFrames = 3;              // frames between a tap's press and its release

bool Shown(const Platform::GameObject& object) { return object.IsAlive() && object.ActiveInHierarchy(); }

template <class Panel>
bool Shown(const Platform::Ref<Panel>& panel) {
  return panel && Shown(panel->GetGameObject());
}

UI::UIController* UiRoot(const Platform::World& world) { return world.FindObjectOfType<UI::UIController>(); }

std::string Lowercase(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

template <class T>
T& FromProject(GameSession& session) {
  return session.Director().ProjectContainer()->Resolve<T>();
}

}  // namespace

Tour::Tour(GameSession& session, Platform::IWindowBackend& window, std::filesystem::path folder, Platform::Log& log,
           uint32_t seed, std::function<void()> betweenFrames)
    : _session(session),
      _window(window),
      _folder(std::move(folder)),
      _log(log),
      _seed(seed),
      _betweenFrames(std::move(betweenFrames)) {
  _window.Script().SetDriver([this](int64_t, std::vector<Platform::InputEvent>& events) {
    if (_bot && !_holdBot) _bot->Drive(events);
  });
}

Tour::~Tour() { _window.Script().SetDriver({}); }

int Tour::Run() {
  std::error_code error;
  std::filesystem::create_directories(_folder, error);
  for (int scene = 0; scene < SceneList::Count && !_session.GetEngine().QuitRequested(); ++scene) PlayScene(scene);
  _log.Info("tour", std::to_string(_captured.size()) + " pictures in " + _folder.string());
  return static_cast<int>(_captured.size());
}

// The scene comes up the way a player reaches it: scene 0 loads and routes the level slot's kind.
void Tour::PlayScene(int scene) {
  _scenePrefix = Lowercase(SceneList::ContentNames[static_cast<size_t>(scene)]) + "-";
  const std::vector<int>& sequence = FromProject<GameController::Settings>(_session).levelsSequence;
  const auto slot = std::find_if(sequence.begin(), sequence.end(),
                                 [scene](int kind) { return SceneList::SceneForLevelKind(kind) == scene; });
  if (slot == sequence.end()) {
    _log.Info("tour", _scenePrefix + "*: no level slot plays this scene");
    return;
  }
  _slot = static_cast<int>(slot - sequence.begin());
  LoadSlot();
  UseBot(Bot::BotPolicy::Perfect);
  _sceneStartedAt = _session.GetWorld().GetTime().time;
  for (Moment& moment : _moments) moment.since = -1.0;
  while (!Finished()) Frame();
  LogMissingMoments();
  _bot.reset();
}

void Tour::LoadSlot() {
  FromProject<GameProgress>(_session).Data.Env = _slot;
  _session.GetWorld().LoadScene(SceneList::Passenger);
  Step(2);
}

bool Tour::Finished() const {
  const Platform::World& world = _session.GetWorld();
  const double elapsed = world.GetTime().time - _sceneStartedAt;
  if (_session.GetEngine().QuitRequested() || elapsed > SecondsPerScene) return true;
  if (!UiRoot(world) && elapsed > NoUiSeconds) return true;  // nothing to play in this scene yet
  const bool played = Captured("reveal") && Captured("win") && Captured("fail") && Captured("clipboard");
  return played && (!WaitsOutThePassengers() || Captured("warning"));
}

bool Tour::WaitsOutThePassengers() const { return _scenePrefix == "passenger-"; }

void Tour::Frame() {
  // The opening picture shows the level itself, so it waits for the briefing clipboard to go; the bot
  // waits for the picture, as a quick verdict would otherwise put the next screen, even the win
  // screen, where the level's start should be.
  const bool startDue = !Captured("start") && !BriefingUp();
  _holdBot = Watch() || startDue;
  CloseFinishedAd();
  Step(1);
  if (startDue && !BriefingUp() && _session.GetWorld().GetTime().time - _sceneStartedAt >= StartShotSeconds)
    Capture("start");
  // Once a win has been seen, the level is played again from its start with wrong verdicts, which
  // bring up the fail screen as a player would see it, with no win screen left behind it.
  if (Captured("win") && !_failing && !_idling && !_holdBot) {
    _bot.reset();
    LoadSlot();
    UseBot(Bot::BotPolicy::AlwaysPass);
  }
  // Then, where a passenger's own time is short enough, once more without verdicts.
  if (Captured("fail") && WaitsOutThePassengers() && !_idling && !_holdBot) {
    _bot.reset();
    LoadSlot();
    UseBot(Bot::BotPolicy::Idle);
  }
}

bool Tour::BriefingUp() const {
  const UI::UIController* ui = UiRoot(_session.GetWorld());
  return ui && Shown(ui->clipboardPanel);
}

bool Tour::MomentUp(const Moment& moment) const {
  const std::string_view name = moment.name;
  if (name == "ad") return _session.Ads().CurrentShownAd().has_value();
  if (name == "reveal") return Revealing();
  if (name == "arrest") return OfficerWalkingToArrest();
  if (name == "exit") return PassengerLeaving(false);
  if (name == "led-away") return PassengerLeaving(true);
  if (name == "find") return DogFindShown();
  if (name == "search") {
    const auto* coach = _session.GetWorld().FindObjectOfType<SniffCoach>();
    return coach && coach->DogSearching();
  }
  if (name == "sniff") {
    const auto* meter = _session.GetWorld().FindObjectOfType<DogDetector>();
    return meter && meter->Scanning();
  }
  if (name == "missed") {
    const auto* camera = _session.GetWorld().FindObjectOfType<Components::CameraController>();
    return camera && camera->Flying();
  }
  const UI::UIController* ui = UiRoot(_session.GetWorld());
  if (!ui) return false;
  if (name == "clipboard") return Shown(ui->clipboardPanel);
  if (name == "pay") return Shown(ui->earningsPopup);
  if (name == "alert") return Shown(ui->alert) && ui->alert->image->Color().w > 0.9f;
  if (name == "warning") {
    const UI::MainControlsPanel& controls = *ui->mainControlsPanel;
    return controls.Timer && Shown(*controls.Timer) && controls.TimeWarningShown();
  }
  if (name == "hint") {
    const BlinkHint* hint = _session.GetWorld().FindObjectOfType<BlinkHint>();
    return hint && !hint->images.empty() && hint->images.front()->Color().w > 0.9f;
  }
  if (name == "win") return Shown(ui->winPanel);
  return Shown(ui->failPanel);
}

bool Tour::OfficerWalkingToArrest() const {
  for (const Characters::Character* character : _session.GetWorld().FindObjectsOfType<Characters::Character>())
    if (dynamic_cast<const Characters::CopMovingToArrestPointState*>(character->CurrentState().get())) return true;
  return false;
}

bool Tour::PassengerLeaving(bool arrested) const {
  bool walkingOut = false;
  bool leading = false;
  bool officerBusy = false;
  for (const Characters::Character* character : _session.GetWorld().FindObjectsOfType<Characters::Character>()) {
    const StateMachine::IState* state = character->CurrentState().get();
    walkingOut = walkingOut || dynamic_cast<const Characters::CharMoveOutState*>(state);
    leading = leading || dynamic_cast<const Characters::CopMoveOutState*>(state);
    officerBusy = officerBusy || dynamic_cast<const Characters::CopMovingToArrestPointState*>(state) ||
                  dynamic_cast<const Characters::CopPutHandcuffsState*>(state) || leading;
  }
  // An arrested passenger sets off a moment before the officer: the picture waits for both.
  return walkingOut && (arrested ? leading : !officerBusy);
}

bool Tour::DogFindShown() const {
  const auto* level = _session.GetWorld().FindObjectOfType<DogsController>();
  return level && level->ItemFoundPopup && Shown(*level->ItemFoundPopup);
}

bool Tour::Watch() {
  const double now = _session.GetWorld().GetTime().time;
  bool settling = false;
  for (Moment& moment : _moments) {
    if (!MomentUp(moment)) {
      moment.since = -1.0;
      continue;
    }
    if (moment.since < 0.0) moment.since = now;
    if (Captured(moment.name)) continue;
    if (now - moment.since >= moment.settleSeconds)
      Capture(moment.name);
    else
      settling = true;
  }
  return settling;
}

// The bot plays as if ads closed themselves; a player closes them once the countdown is over.
void Tour::CloseFinishedAd() {
  const auto shown = _session.Ads().CurrentShownAd();
  const Platform::Time& time = _session.GetWorld().GetTime();
  if (!shown || time.time < shown->endsAt + 0.3 || !Captured("ad")) return;
  const Platform::UiRect close = Platform::AdOverlay::LayoutFor(_window.WindowSize()).close;
  const glm::vec2 at = Platform::UiScaler(_window.WindowSize())
                           .ReferenceToWindow({close.x + close.width / 2, close.y + close.height / 2});
  if (time.frameCount < _adTapDoneAt) return;
  _window.Script().PointerDown(time.frameCount + 1, at);
  _window.Script().PointerUp(time.frameCount + 1 + TapFrames, at);
  _adTapDoneAt = time.frameCount + 2 + TapFrames;
}

void Tour::UseBot(Bot::BotPolicy policy) {
  // Attempts without end: the bot asks the game to quit once it has played them all.
  _bot = std::make_unique<Bot::Bot>(_session, Bot::Bot::Options{.attempts = 1 << 30, .policy = policy, .seed = _seed},
                                    _botReports);
  _failing = policy == Bot::BotPolicy::AlwaysPass;
  _idling = policy == Bot::BotPolicy::Idle;
}

// A picture of a state play did not reach would show the player something the game never does.
void Tour::LogMissingMoments() {
  if (!UiRoot(_session.GetWorld())) _log.Info("tour", _scenePrefix + "*: the scene has no UI root");
  for (const char* moment : {"reveal", "clipboard", "win", "fail"})
    if (!Captured(moment)) _log.Info("tour", _scenePrefix + moment + ": not reached in play");
}

bool Tour::Capture(const std::string& moment) {
  const std::filesystem::path file = _folder / (_scenePrefix + moment + ".png");
  if (!_window.Screen().CaptureScreenshot(file)) {
    _log.Warning("tour", "cannot write " + file.string());
    return false;
  }
  _captured.insert(_scenePrefix + moment);
  _log.Info("tour", "saved " + file.string());
  return true;
}

// A hidden item is being revealed when its centre lies well inside the screen rectangle of a lens.
bool Tour::Revealing() const {
  const glm::vec2 size = _window.WindowSize();
  const Platform::RenderFrame frame = Platform::SceneFrameExtractor::Extract(_session.GetWorld(), size);
  const auto project = [&](const glm::mat4& world, glm::vec3 local) {
    return Platform::CameraMath::WorldToScreenPoint(frame.camera, glm::vec3(world * glm::vec4(local, 1.0f)), size);
  };
  for (const Platform::MeshDraw& lens : frame.meshes) {
    if (!lens.lens) continue;
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (glm::vec3 corner :
         {glm::vec3(-0.5f, 0, -0.5f), glm::vec3(0.5f, 0, -0.5f), glm::vec3(-0.5f, 0, 0.5f), glm::vec3(0.5f, 0, 0.5f)}) {
      const glm::vec3 p = project(lens.world, corner);
      lo = glm::min(lo, glm::vec2(p));
      hi = glm::max(hi, glm::vec2(p));
    }
    const glm::vec2 inset = (hi - lo) * 0.2f;
    for (const Platform::MeshDraw& item : frame.meshes) {
      // The bodies and bones under the lens glow see-through; the items are the solid draws.
      const bool solid = !item.material.xray && !item.material.transparent;
      if (item.material.stencilOp != Platform::FrameMaterial::StencilInsideLens || !solid) continue;
      const glm::vec3 p = project(item.world, glm::vec3(0.0f));
      if (p.z > 0.0f && p.x > lo.x + inset.x && p.x < hi.x - inset.x && p.y > lo.y + inset.y && p.y < hi.y - inset.y)
        return true;
    }
  }
  return false;
}

}  // namespace Tarvello
