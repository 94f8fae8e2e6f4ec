// The screenshot tour: plays every scene for a while with a scripted player and saves its telling moments as PNGs.
#include "app/Tour.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <system_error>

#include "app/SceneList.h"
#include "platform/render/AdOverlay.h"
#include "platform/render/CameraMath.h"
#include "platform/render/SceneFrameExtractor.h"
#include "platform/render/UiScaler.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "screening/scan/CharItemSet.h"
#include "ui/UIController.h"

namespace Tarvello {

namespace {

// Loads each scene in turn and steps the session one frame at a time; before each frame a bot may
// queue pointer events for the frames ahead. Its choices run in a fixed order: wait for a queued
// gesture, then deal with an ad, then an open panel, and only then inspect. The set of captured
// moments is shared state: it ends a scene early, stops repeat pictures and turns the bot's
// verdicts from right to wrong. Win and fail screens that play did not reach are staged at the end
// of the scene.
constexpr double SettleSeconds = 1.2;     // a panel has tweened in this long after it appears
constexpr double WinCountSeconds = 3.5;   // the win screen's money count-up and rank bar are done
constexpr double SweepSeconds = 4.0;      // how long the bot sweeps the detector before judging
constexpr double StartShotSeconds = 2.5;  // the opening picture, once the camera intro is under way
constexpr int TapFrames = 3;              // frames between a tap's press and its release

bool Shown(const Platform::GameObject* object) { return object && object->IsAlive() && object->ActiveInHierarchy(); }

template <class Panel>
bool Shown(const Platform::Ref<Panel>& panel) {
  return panel && Shown(&panel->GetGameObject());
}

// Looked up afresh on each call, so no pointer is kept across a scene load; null when the scene
// has no UI root.
UI::UIController* UiRoot(Platform::World& world) { return world.FindObjectOfType<UI::UIController>(); }

std::string Lowercase(std::string_view text) {
  std::string out(text);
  // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
  // plain char can hold.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

}  // namespace

// Must be called while the thing is watched, since the first call that sees it stamps the start.
// Seen first at 10.0 with 1.2 seconds asked, it turns true from 11.2 and stays so until a call
// with seen false resets it.
bool Tour::Timer::Elapsed(bool seen, double now, double seconds) {
  if (!seen) {
    since = -1.0;
    return false;
  }
  if (since < 0.0) since = now;
  return now - since >= seconds;
}

Tour::Tour(GameSession& session, Platform::IWindowBackend& window, std::filesystem::path folder, Platform::Log& log)
    : _session(session), _window(window), _folder(std::move(folder)), _log(log) {}

int Tour::Run() {
  std::error_code error;
  std::filesystem::create_directories(_folder, error);
  for (int scene = 0; scene < SceneList::Count; ++scene) PlayScene(scene);
  _log.Info("tour", std::to_string(_captured.size()) + " pictures in " + _folder.string());
  return static_cast<int>(_captured.size());
}

void Tour::PlayScene(int scene) {
  Platform::World& world = _session.GetWorld();
  // Set before anything asks Captured, which looks moments up under this prefix.
  _scenePrefix = Lowercase(SceneList::ContentNames[static_cast<size_t>(scene)]) + "-";
  world.LoadScene(scene);
  _session.Run(1);
  _sweepStartedAt = -1.0;
  // Clears every timer, so time counted in the previous scene cannot make a panel here look
  // settled.
  _clipboard = _win = _fail = _ad = _start = {};
  const double until = world.GetTime().time + SecondsPerScene;
  // The start and ad pictures are left out, so a scene does not wait for them.
  const auto done = [this] { return Captured("reveal") && Captured("win") && Captured("fail") && Captured("clipboard"); };
  while (!done() && world.GetTime().time < until && !_session.GetEngine().QuitRequested()) Frame();
  StageMissingMoments();
}

void Tour::Frame() {
  // Decides before the frame runs, because gestures are queued for frameCount + 1 at the earliest.
  Decide();
  _session.Run(1);
  // Always passed as seen, so this timer counts from the scene's first Frame call.
  if (_start.Elapsed(true, _session.GetWorld().GetTime().time, StartShotSeconds) && !Captured("start")) Capture("start");
  // Captured is tested first, which spares extracting a whole render frame once the picture
  // exists.
  if (!Captured("reveal") && Revealing()) Capture("reveal");
}

void Tour::Decide() {
  if (PointerBusy()) return;
  if (HandleAd() || HandlePanels()) return;
  Inspect();
}

bool Tour::HandleAd() {
  const auto shown = _session.Ads().CurrentShownAd();
  const double now = _session.GetWorld().GetTime().time;
  // An ad that has not settled yet still returns true, which keeps the bot off the panels
  // meanwhile. Past this line an ad is present, so shown can be dereferenced.
  if (!_ad.Elapsed(shown.has_value(), now, SettleSeconds)) return shown.has_value();
  if (!Captured("ad")) Capture("ad");
  // The ad is photographed once settled, but the close tap waits until its end time.
  if (now < shown->endsAt) return true;
  const Platform::AdOverlay::Layout layout = Platform::AdOverlay::LayoutFor(_window.WindowSize());
  const glm::vec2 centre{layout.close.x + layout.close.width / 2, layout.close.y + layout.close.height / 2};
  // The layout is in reference units while the script takes window coordinates, hence the
  // conversion.
  Tap(Platform::UiScaler(_window.WindowSize()).ReferenceToWindow(centre));
  return true;
}

bool Tour::HandlePanels() {
  UI::UIController* ui = UiRoot(_session.GetWorld());
  if (!ui) return false;
  const double now = _session.GetWorld().GetTime().time;
  // Panels are taken in the order clipboard, win, fail, and a settled one returns at once, so the
  // timers of those after it do not advance in that frame.
  if (_clipboard.Elapsed(Shown(ui->clipboardPanel), now, SettleSeconds)) {
    if (!Captured("clipboard")) Capture("clipboard");
    if (ui->clipboardPanel->closeButton) TapObject(ui->clipboardPanel->closeButton->GetGameObject());
    return true;
  }
  if (_win.Elapsed(Shown(ui->winPanel), now, WinCountSeconds)) {
    if (!Captured("win")) Capture("win");
    if (ui->winPanel->nextLevelButton) TapObject(*ui->winPanel->nextLevelButton);
    return true;
  }
  if (_fail.Elapsed(Shown(ui->failPanel), now, SettleSeconds)) {
    if (!Captured("fail")) Capture("fail");
    if (ui->failPanel->restartButton) TapObject(ui->failPanel->restartButton->GetGameObject());
    return true;
  }
  // A panel that is showing but not settled also counts as handled, so Inspect does not sweep
  // behind it.
  return Shown(ui->clipboardPanel) || Shown(ui->winPanel) || Shown(ui->failPanel);
}

// Sweeps the detector (the camera drags under it) in a slow figure of eight over the middle of the
// screen, then judges: rightly until a win has been seen, wrongly after it to reach the fail screen.
void Tour::Inspect() {
  UI::UIController* ui = UiRoot(_session.GetWorld());
  const auto* controls = ui && ui->mainControlsPanel ? &*ui->mainControlsPanel : nullptr;
  if (!controls || !Shown(controls->PassBtn.Get()) || !Shown(controls->ArrrestBtn.Get())) {
    // With either verdict button hidden there is nobody to judge; the next sweep then starts again
    // from a fresh press.
    _sweepStartedAt = -1.0;
    return;
  }
  Platform::ScriptedInput& script = _window.Script();
  const int64_t next = _session.GetWorld().GetTime().frameCount + 1;
  const double now = _session.GetWorld().GetTime().time;
  const glm::vec2 size = _window.WindowSize();
  const glm::vec2 centre = size * glm::vec2(0.5f, 0.45f);
  if (_sweepStartedAt < 0.0) {
    _sweepStartedAt = now;
    script.PointerDown(next, centre);
    return;
  }
  const auto t = static_cast<float>(now - _sweepStartedAt);
  if (t < SweepSeconds) {
    // The vertical swing has twice the horizontal frequency, which draws the eight. One horizontal
    // cycle lasts about 3.9 seconds (2π / 1.6), so the 4-second sweep covers roughly one whole
    // figure.
    const glm::vec2 swing = size * glm::vec2(0.3f * std::sin(t * 1.6f), 0.2f * std::sin(t * 3.2f));
    script.PointerMove(next, centre + swing);
    return;
  }
  script.PointerUp(next, centre);
  bool restricted = false;
  // One restricted set anywhere in the scene is enough to make arrest the right verdict.
  for (const CharItemSet* set : _session.GetWorld().FindObjectsOfType<CharItemSet>()) restricted |= set->Restricted();
  const bool arrest = Captured("win") ? !restricted : restricted;
  // Reserves the release's frame so the tap queues behind it. At frame 100 the drag is released at
  // 101, the button pressed at 102 and released at 105, and the bot stays busy until 106.
  _busyUntilFrame = next;
  TapObject(arrest ? *controls->ArrrestBtn : *controls->PassBtn);
  _sweepStartedAt = -1.0;
}

// Whatever play did not reach is shown through the UI root's own operations, the way the modes call them.
void Tour::StageMissingMoments() {
  UI::UIController* ui = UiRoot(_session.GetWorld());
  if (!ui) {
    _log.Info("tour", _scenePrefix + "* : the scene has no UI root; only what play reached is saved");
    return;
  }
  if (!Captured("win") && ui->winPanel) {
    ui->winPanel->ShowWin(1250, 2000, 0.33f, 0.66f, "Rookie", "star", "Officer", "star", false);
    StageAndCapture("win");
    // Hidden again so that it does not stay up for the fail picture.
    ui->winPanel->Show(false);
  }
  if (!Captured("fail") && ui->failPanel) {
    ui->failPanel->ShowMessage(UI::FailPanel::MissedRestrictedObject);
    ui->failPanel->ShowSkip();
    StageAndCapture("fail");
    ui->failPanel->Show(false);
  }
  // These two are only reported, not staged.
  for (const char* moment : {"reveal", "clipboard"})
    if (!Captured(moment)) _log.Info("tour", _scenePrefix + moment + ": not reached in play");
}

void Tour::StageAndCapture(const std::string& moment) {
  // Runs the session directly instead of through Frame, so the bot cannot tap the staged panel
  // away before its picture.
  const double until = _session.GetWorld().GetTime().time + WinCountSeconds;
  while (_session.GetWorld().GetTime().time < until) _session.Run(1);
  if (Capture(moment)) _log.Info("tour", _scenePrefix + moment + ": staged through the UI root");
}

bool Tour::Capture(const std::string& moment) {
  const std::filesystem::path file = _folder / (_scenePrefix + moment + ".png");
  if (!_window.Screen().CaptureScreenshot(file)) {
    _log.Warning("tour", "cannot write " + file.string());
    return false;
  }
  // Recorded only after a successful write, so during play a failed picture is tried again on a
  // later frame.
  _captured.insert(_scenePrefix + moment);
  _log.Info("tour", "saved " + file.string());
  return true;
}

// A hidden item is being revealed when its centre lies inside the screen rectangle of a lens.
bool Tour::Revealing() {
  const glm::vec2 size = _window.WindowSize();
  const Platform::RenderFrame frame = Platform::SceneFrameExtractor::Extract(_session.GetWorld(), size);
  const auto project = [&](const glm::mat4& world, glm::vec3 local) {
    return Platform::CameraMath::WorldToScreenPoint(frame.camera, glm::vec3(world * glm::vec4(local, 1.0f)), size);
  };
  for (const Platform::MeshDraw& lens : frame.meshes) {
    if (!lens.lens) continue;
    // Starts inside out, so the first corner projected sets both bounds.
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (glm::vec3 corner : {glm::vec3(-0.5f, 0, -0.5f), glm::vec3(0.5f, 0, -0.5f), glm::vec3(-0.5f, 0, 0.5f), glm::vec3(0.5f, 0, 0.5f)}) {
      const glm::vec3 p = project(lens.world, corner);
      lo = glm::min(lo, glm::vec2(p));
      hi = glm::max(hi, glm::vec2(p));
    }
    // Trims a fifth off each side, so only the middle 60% counts: a lens from x 100 to 200 accepts
    // centres between 120 and 180.
    const glm::vec2 inset = (hi - lo) * 0.2f;
    for (const Platform::MeshDraw& item : frame.meshes) {
      if (item.material.stencilOp != Platform::FrameMaterial::StencilInsideLens) continue;
      const glm::vec3 p = project(item.world, glm::vec3(0.0f));
      if (p.z > 0.0f && p.x > lo.x + inset.x && p.x < hi.x - inset.x && p.y > lo.y + inset.y && p.y < hi.y - inset.y)
        return true;
    }
  }
  return false;
}

bool Tour::PointerBusy() const { return _session.GetWorld().GetTime().frameCount < _busyUntilFrame; }

// Queued after whatever gesture is still under way, so a release never lands inside a tap.
void Tour::Tap(glm::vec2 window) {
  const int64_t now = _session.GetWorld().GetTime().frameCount;
  // Starts one frame after the later of now and the last queued gesture, so taps follow each other
  // without overlapping.
  const int64_t next = std::max(now, _busyUntilFrame) + 1;
  _window.Script().PointerDown(next, window);
  _window.Script().PointerUp(next + TapFrames, window);
  _busyUntilFrame = next + TapFrames + 1;
}

void Tour::TapObject(const Platform::GameObject& object) { Tap(WindowPointOf(object)); }

glm::vec2 Tour::WindowPointOf(const Platform::GameObject& object) const {
  const auto* rect = object.GetComponent<Platform::RectTransform>();
  const Platform::Canvas* canvas = rect ? rect->GetCanvas() : nullptr;
  // Without a rectangle or a canvas there is no position to work out, so the middle of the window
  // stands in.
  if (!rect || !canvas) return _window.WindowSize() * 0.5f;
  return Platform::Canvas::ReferenceToScreen(rect->WorldRect().Center(), canvas->WindowSize());
}

}  // namespace Tarvello
