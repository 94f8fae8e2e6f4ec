// The sniffer-dog level: sniffs from camera movement, finds, verdicts, countdown, win, fail and the fail rewards.
#include "modes/dogs/DogsController.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include <glm/geometric.hpp>

#include "level/LevelAnalytics.h"
#include "platform/engine/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraMath.h"
#include "platform/render/DrawnBox.h"
#include "platform/render/SceneFrameExtractor.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "screening/LevelRules.h"

namespace Tarvello {

namespace {

// Runs a level as a loop of camera checks, scans and verdicts. Update counts down and compares
// camera positions; enough travel makes Sniff draw an item and start the meter, whose completion
// event leads to PresentFind. OnPass then judges the item: FailLevel ends the level, or
// JudgedRight takes it off the list until none is left. Two flags steer this: _levelFinished stops
// the frame work and late events, and _findShown marks a find still awaiting its verdict.
// Construct has to come before Awake, which already uses the pointers it stores.
constexpr float FindMargin = 24.0f;  // reference pixels kept clear round a find's picture

// The object must carry a RectTransform: the result is dereferenced without a test.
const Platform::RectTransform& RectOf(const Platform::GameObject& object) {
  return *object.GetComponent<Platform::RectTransform>();
}

// Where what `body` draws shows on a window of `windowSize` through the camera on `view`, in canvas
// reference pixels: the picture of its box's corners.
Platform::Rect PictureOf(const Platform::GameObject& body, const Platform::GameObject& view, glm::vec2 windowSize) {
  const std::optional<Platform::DrawnBox> box = Platform::DrawnBox::Of(body);
  const auto* camera = view.GetComponent<Platform::Camera>();
  if (!box || !camera) return {};
  const Platform::FrameCamera lens = Platform::SceneFrameExtractor::CameraOf(*camera);
  // Starts inside out, so the first corner sets both ends and later corners only widen the
  // picture.
  Platform::Rect picture{glm::vec2(INFINITY), glm::vec2(-INFINITY)};
  for (const glm::vec3& world : box->Corners()) {
    const glm::vec3 pixel = Platform::CameraMath::WorldToScreenPoint(lens, world, windowSize);
    const glm::vec2 point = Platform::Canvas::ScreenToReference(glm::vec2(pixel), windowSize);
    picture = {glm::min(picture.min, point), glm::max(picture.max, point)};
  }
  return picture;
}

}  // namespace

// Keeps addresses only, so everything passed in has to outlive the controller.
void DogsController::Construct(DogsCameraController& cameraController, DogDetector& dogDetector,
                               UI::UIController& uiController, GameProgress& progress,
                               const GameController::Settings& settings, const Settings& dogsSettings,
                               GameState& gameState, LevelCompletion& levelCompletion, SceneRouter& router,
                               Platform::Random& random, Platform::IAnalytics& analytics) {
  _cameraController = &cameraController;
  _dogDetector = &dogDetector;
  _uiController = &uiController;
  _progress = &progress;
  _settings = &settings;
  _dogsSettings = &dogsSettings;
  _gameState = &gameState;
  _levelCompletion = &levelCompletion;
  _router = &router;
  _random = &random;
  _analytics = &analytics;
}

void DogsController::Awake() {
  _additionalTime = _gameState->TakeAdditionalTime();
  _time = static_cast<float>(_additionalTime) + GameState::InitialTime;

  // A stored index past the end (the content now has fewer presets) starts the presets over.
  GameProgress::ProgressData& data = _progress->Data;
  const int presetCount = static_cast<int>(_dogsSettings->Presets.size());
  if (data.DogsPreset < 0 || data.DogsPreset >= presetCount) data.DogsPreset = 0;
  // A copy, because JudgedRight erases from Items and the shared preset has to stay whole.
  _level = _dogsSettings->Presets[static_cast<size_t>(data.DogsPreset)];

  _uiController->SetLevelIcon(LevelIcon);
  UI::MainControlsPanel& controls = *_uiController->mainControlsPanel;
  std::vector<std::string> icons;
  for (const auto& item : _level.Restricted) icons.push_back(item.sprite);
  controls.SetRestrictedItemnIcons(icons);
  // The timer and the restricted items stay up all level; the dog has nothing to turn, and a verdict
  // needs a find.
  controls.Show(true);
  controls.UseRotateButtons(false);
  // Taken while the list is still full; it stays the total as Items shrinks.
  _findsPerLevel = static_cast<int>(_level.Items.size());
  controls.SetProgress(0, _findsPerLevel);
  ShowControls(false);
  ItemFoundPopup->SetActive(false);

  // Gives the first movement check a real starting point; measured from the zero default, the
  // camera's placement itself could count as travel.
  _lastCheckPos = CameraPosition();

  _dogDetector->ScanCompleted.Subscribe([this] { DogDetectorOnScanCompleted(); });
  _uiController->RestartLevel.Subscribe([this] { _router->RestartLevel(); });
  _uiController->winPanel->NextLevelClicked.Subscribe([this] { _router->LoadNextLevel(); });
  controls.Pass.Subscribe([this](bool pass) { OnPass(pass); });
  LevelRules::BeginLevel(
      *_progress, *_uiController->failPanel, [this] { OnContinueGame(); }, [this] { FailPanelOnTimeAdded(); });
}

void DogsController::Update() {
  // Has to stand above the _levelFinished test: the skip is granted after a fail, when that flag
  // is already set, so further down it would not be reached.
  if (_continue) {
    _continue = false;
    CompleteLevel();
  }
  if (_levelFinished) return;

  if (_findShown && WindowSize() != _findWindow) StandFindIn(WindowSize());
  CheckMovement();
  // The countdown also runs while a find is on show, so time can run out before its verdict.
  _time -= GameTime().deltaTime;
  _uiController->mainControlsPanel->SetTime(_time);
  if (_time <= 0.0f) {
    // FailLevel sets _levelFinished, so the next frame returns early and the fail is sent once.
    // Running out of time offers extra time, while a wrong verdict offers the skip.
    FailLevel(UI::FailPanel::TimeIsUp);
    _uiController->failPanel->ShowAddTime();
  }
}

void DogsController::CheckMovement() {
  const double now = GameTime().time;
  if (now - _checkTs <= CheckInterval) return;
  _checkTs = now;
  const glm::vec3 position = CameraPosition();
  const float travel = glm::distance(_lastCheckPos, position);
  // With the limits 0.05 and 0.25, a travel of 0.3 sniffs, 0.1 raises the hint if no scan is
  // running, and 0.03 does nothing.
  if (travel > SniffDistance)
    Sniff();
  else if (travel > NoticedPan && !_dogDetector->Scanning())
    PanTooShort.Raise();
  // Moved on at each check, so short pans do not add up: three checks of 0.2 each start no sniff.
  _lastCheckPos = position;
}

void DogsController::Sniff() {
  DogAnimator->SetTrigger(SniffTrigger);
  const int count = static_cast<int>(_level.Items.size());
  // Drawn from the items still to be judged, and kept as a copy that stays valid when the list
  // changes. A new sniff during a scan replaces it.
  _item = _level.Items[static_cast<size_t>(_random->Range(0, count))];
  _dogDetector->EnableScan(true);
}

// Only marks the find; the showing is left to PresentFind because FailPanelOnTimeAdded uses it
// again for the same find.
void DogsController::DogDetectorOnScanCompleted() {
  if (_levelFinished) return;
  _findShown = true;
  PresentFind();
}

void DogsController::PresentFind() {
  _dogDetector->GetGameObject().SetActive(false);
  // With panning off the camera gives no travel, so no new sniff replaces _item while its verdict
  // is pending.
  _cameraController->SetEnabled(false);
  ItemFoundPopup->SetActive(true);
  // The item's own name, as the clipboard and the restricted list give it, not its object's.
  ItemFoundLabel->SetText(std::string(FoundPrefix) + _item->itemName);
  ItemPreview->ShowItem(_item->name);
  // Comes after ShowItem, since the stand is fitted to the model that is active.
  StandFindIn(WindowSize());
  if (IsRestricted(*_item)) {
    DogAnimator->SetTrigger(FoundRestrictedTrigger);
    ShowControls(true);
    return;
  }
  DogAnimator->SetTrigger(FoundAllowedTrigger);
  ShowControls(false);
  // The handle is kept so that OnPass and FailLevel can cancel the wait.
  _autoPass = StartSequence(Continue());
}

void DogsController::StandFindIn(glm::vec2 windowSize) {
  // Recorded before the camera test, so Update does not try again each frame for the same window.
  _findWindow = windowSize;
  const auto* camera = _cameraController->GetGameObject().GetComponent<Platform::Camera>();
  if (camera) ItemPreview->StandWithin(*camera, windowSize, FindArea(windowSize));
}

glm::vec2 DogsController::WindowSize() const { return RectOf(*ItemFoundPopup).GetCanvas()->WindowSize(); }

Platform::Rect DogsController::FindArea(glm::vec2 windowSize) const {
  const UI::MainControlsPanel& controls = *_uiController->mainControlsPanel;
  const float below = RectOf(*ItemFoundPopup).WorldRect().min.y;
  // The higher top edge of the two buttons counts, so the model clears both.
  const float above =
      std::max(RectOf(*controls.PassBtn).WorldRect().max.y, RectOf(*controls.ArrrestBtn).WorldRect().max.y);
  const glm::vec2 screen = Platform::Canvas::SizeFor(windowSize);
  const Platform::Rect dog = PictureOf(DogAnimator->GetGameObject(), _cameraController->GetGameObject(), windowSize);
  // The side with more room is the one away from the dog.
  const bool left = dog.min.x > screen.x - dog.max.x;
  const Platform::Rect side{{left ? 0.0f : dog.max.x, above}, {left ? dog.min.x : screen.x, below}};
  return {side.min + FindMargin, side.max - FindMargin};
}

// Switches the two verdict buttons only; the rest of the panel, with its timer, is left alone.
void DogsController::ShowControls(bool show) {
  UI::MainControlsPanel& controls = *_uiController->mainControlsPanel;
  controls.PassBtn->SetActive(show);
  controls.ArrrestBtn->SetActive(show);
}

Platform::Sequence DogsController::Continue() {
  co_await Platform::Seconds{AllowedPassDelay};
  OnPass(true);
}

void DogsController::OnPass(bool pass) {
  if (_levelFinished || !_findShown) return;
  // Cleared before judging, so a second press does nothing and a fail from this verdict leaves no
  // find for extra time to show again.
  _findShown = false;
  StopSequence(_autoPass);  // a pressed verdict is the one that counts
  ItemFoundPopup->SetActive(false);
  ItemPreview->HideItems();
  ShowControls(false);
  _dogDetector->GetGameObject().SetActive(true);
  _cameraController->SetEnabled(true);

  // Arresting a restricted item and passing an allowed one are right; the two mixed cases below
  // fail the level.
  const bool restricted = IsRestricted(*_item);
  if (!pass && !restricted) {
    FailLevel(UI::FailPanel::ArrestedInnocent);
    _uiController->failPanel->ShowSkip();
    return;
  }
  if (pass && restricted) {
    FailLevel(UI::FailPanel::MissedRestrictedObject);
    _uiController->failPanel->ShowSkip();
    return;
  }
  JudgedRight();
}

void DogsController::JudgedRight() {
  auto& items = _level.Items;
  const auto judged =
      std::find_if(items.begin(), items.end(), [&](const auto& item) { return item.name == _item->name; });
  // Removes one entry, so an item listed twice stays once more. There is an entry to erase because
  // _item was drawn from this list.
  items.erase(judged);
  _item.reset();
  // With 5 finds and 3 items left this shows 2 of 5.
  _uiController->mainControlsPanel->SetProgress(_findsPerLevel - static_cast<int>(items.size()), _findsPerLevel);
  if (items.empty()) StartSequence(Complete());
  LevelRules::PayVerdict(*_progress, *_uiController);
  Bag->NextBag();
}

Platform::Sequence DogsController::Complete() {
  // Stops the countdown, so time cannot run out during WinDelay.
  _levelFinished = true;
  _dogDetector->GetGameObject().SetActive(false);
  ItemFoundPopup->SetActive(false);
  ItemPreview->HideItems();
  _uiController->mainControlsPanel->Show(false);
  AdvancePreset();
  co_await Platform::Seconds{WinDelay};
  CompleteLevel();
}

void DogsController::AdvancePreset() {
  int& preset = _progress->Data.DogsPreset;
  // With three presets the index goes 0, 1, 2 and back to 0.
  preset = preset >= static_cast<int>(_dogsSettings->Presets.size()) - 1 ? 0 : preset + 1;
}

void DogsController::CompleteLevel() { _levelCompletion->Complete(); }

void DogsController::FailLevel(std::string_view message) {
  _levelFinished = true;
  // A wait left running could pass the find too early once extra time shows it again. _findShown
  // is left as it is for that same return.
  StopSequence(_autoPass);
  _dogDetector->GetGameObject().SetActive(false);
  ItemFoundPopup->SetActive(false);
  ItemPreview->HideItems();
  _uiController->mainControlsPanel->Show(false);
  LevelAnalytics(*_analytics, *_progress).Send(Platform::ProgressionStatus::Fail);
  _uiController->failPanel->ShowMessage(message);
}

void DogsController::FailPanelOnTimeAdded() {
  // Replaces the time left instead of adding to it, which also drops any amount below zero.
  _time = static_cast<float>(LevelRules::ExtraTime);
  _levelFinished = false;
  _uiController->mainControlsPanel->Show(true);
  if (_findShown) {
    PresentFind();
    return;
  }
  // Reached only without a pending find; a scan cut off by the fail goes on from the fill it had.
  _dogDetector->GetGameObject().SetActive(true);
}

void DogsController::OnContinueGame() {
  _uiController->failPanel->GetGameObject().SetActive(false);
  // Update completes the level from this flag.
  _continue = true;
}

glm::vec3 DogsController::CameraPosition() const { return _cameraController->GetTransform().Position(); }

}  // namespace Tarvello
