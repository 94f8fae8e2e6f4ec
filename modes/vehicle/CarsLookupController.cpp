// The vehicle level: briefing, car approach, inspection at three places, verdict, leaving, and the outcome.
#include "modes/vehicle/CarsLookupController.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "core/scan/PrefabView.h"
#include "core/scan/ScanTargetItem.h"
#include "level/LevelAnalytics.h"
#include "platform/engine/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"
#include "screening/LevelRules.h"

namespace Tarvello {

// [SECTION] Set-up

void CarsLookupController::Construct(Services::IInputSource& inputSource, Characters::Detector& detector,
                                     Services::AsyncService& asyncService, GameProgress& progress, GameState& gameState,
                                     Platform::IAnalytics& analytics, SceneRouter& router,
                                     LevelCompletion& levelCompletion, Platform::Log& log) {
  _inputSource = &inputSource;
  _detector = &detector;
  _asyncService = &asyncService;
  _progress = &progress;
  _gameState = &gameState;
  _analytics = &analytics;
  _router = &router;
  _levelCompletion = &levelCompletion;
  _log = &log;
}

void CarsLookupController::Awake() { _additionalTime = _gameState->TakeAdditionalTime(); }

void CarsLookupController::Start() {
  uiController->SetLevelIcon(levelIcon);
  mainControlsPanel->SetProgress(0, CarsPerLevel);
  ShowClipboard();
  cameraController->AnimCompleted.Subscribe(
      [this](LookupCameraPlace prev, LookupCameraPlace current) { CameraControllerOnAnimCompleted(prev, current); });
  mainControlsPanel->RotateLeft.Subscribe([this](bool state) { MainControlsPanelOnRotateLeft(state); });
  mainControlsPanel->RotateRight.Subscribe([this](bool state) { MainControlsPanelOnRotateRight(state); });
  mainControlsPanel->Pass.Subscribe([this](bool state) { MainControlsPanelOnPass(state); });
  winPanel->NextLevelClicked.Subscribe([this] { OnNextLevelClicked(); });
  failPanel->RestartClicked.Subscribe([this] { FailPanelOnRestartClicked(); });
  _time = TimePerCar();
  SendProgression(Platform::ProgressionStatus::Start);
  // A restart replays the level it came from, so the level's first load stays where that level began.
  if (!_restart) _gameState->SetCarsLookupProgress(_gameState->CarsLookupCurrentProgress());
  _restart = false;
  uiController->ClipboardHidden.Subscribe([this] { OnClipboardHidden(); });
  LevelRules::BeginLevel(
      *_progress, *uiController->failPanel, [this] { OnContinueGame(); }, [this] { FailPanelOnTimeAdded(); });
}

void CarsLookupController::ShowClipboard() {
  // The first car's load lists what the level looks for; the template is read, not copied into the scene.
  const auto items = Characters::PrefabView::Inspect<ItemSet>(*itemSetPrefabs[static_cast<size_t>(CurrentLoad())],
                                                              [](const ItemSet& set) { return set.restrictedItems; });
  uiController->clipboardPanel->SetLine(clipboardLine);
  uiController->clipboardPanel->Show(*items);
}

int CarsLookupController::CurrentLoad() {
  const int count = static_cast<int>(itemSetPrefabs.size());
  return (_gameState->CarsLookupCurrentProgress() % count + count) % count;
}

void CarsLookupController::SendProgression(Platform::ProgressionStatus status) {
  LevelAnalytics(*_analytics, *_progress).Send(status);
}

// [SECTION] Approach and inspection

void CarsLookupController::PlaceCamera() {
  _intro = true;
  cameraController->PlayIntro();
  _detector->Show(false);
}

void CarsLookupController::CameraControllerOnAnimCompleted(LookupCameraPlace /*prevPlace*/,
                                                           LookupCameraPlace currentPlace) {
  if (currentPlace == LookupCameraPlace::Door && _intro) {
    _intro = false;
    NextItemSet();
  }
  // A clip that ends after the verdict belongs to a car that is leaving: its end gives no controls back.
  if (!_inspecting) return;
  OpenPlace(currentPlace);
  cameraController->UpdateInitialPos(currentPlace);
  _cameraAtPlace = true;
  // While the level stands failed the camera only comes to rest; a reward resumes the inspection.
  if (_outcome == Outcome::Undecided) ResumeInspection();
}

void CarsLookupController::OpenPlace(LookupCameraPlace place) {
  switch (place) {
    case LookupCameraPlace::Trunk:
      carController->OpenTrunk(true);
      break;
    case LookupCameraPlace::Door:
      carController->OpenDoor(true);
      break;
    case LookupCameraPlace::Hood:
      carController->OpenHood(true);
      break;
  }
}

void CarsLookupController::ResumeInspection() {
  mainControlsPanel->Show(true);
  mainControlsPanel->ShowActionButtons(true);
  if (!_cameraAtPlace) return;
  _inputSource->SetEnabled(true);
  _detector->Show(true);
}

void CarsLookupController::NextItemSet() {
  _passed = false;
  _time = TimePerCar();
  if (_itemSet) {
    GetWorld().Destroy(_itemSet->GetGameObject());
    ++_currentCar;
  }
  const int load = CurrentLoad();
  Platform::GameObject& copy =
      GetWorld().Instantiate(*itemSetPrefabs[static_cast<size_t>(load)], &carController->GetTransform());
  copy.GetTransform().SetLocalPosition(glm::vec3(0.0f));
  _itemSet = copy.GetComponent<ItemSet>();
  _itemSet->Init();

  std::vector<std::string> sprites;
  for (const Characters::ScanTargetItemPrefab& entry : _itemSet->restrictedItems) sprites.push_back(entry.sprite);
  for (Characters::ScanTargetItem* item : copy.GetComponentsInChildren<Characters::ScanTargetItem>())
    item->SetStencilOp(ItemStencilOp);
  _hasRestrictedItems = _itemSet->Restricted();
  _log->Info("vehicle", copy.Name() + (_hasRestrictedItems ? " restricted: True" : " restricted: False"));
  mainControlsPanel->SetRestrictedItemnIcons(sprites);

  const int last = static_cast<int>(itemSetPrefabs.size()) - 1;
  _gameState->SetCarsLookupCurrentProgress(load >= last ? 0 : load + 1);
  _inspecting = true;
}

void CarsLookupController::MainControlsPanelOnRotateLeft(bool state) {
  if (!state) OnCameraMove(false);
}

void CarsLookupController::MainControlsPanelOnRotateRight(bool state) {
  if (!state) OnCameraMove(true);
}

void CarsLookupController::OnCameraMove(bool next) {
  // One move at a time, from a place: a release while a clip plays would skip the camera's place ahead
  // of the clip and cut the clip short.
  if (!_inspecting || !_cameraAtPlace || _outcome != Outcome::Undecided) return;
  LockCamera();
  if (next)
    cameraController->MoveNext();
  else
    cameraController->MovePrev();
}

void CarsLookupController::LockCamera() {
  _inputSource->SetEnabled(false);
  _cameraAtPlace = false;
}

// [SECTION] Verdict and leaving

void CarsLookupController::MainControlsPanelOnPass(bool state) {
  // One verdict per car, while it is under inspection and the level is still open.
  if (!_inspecting || _outcome != Outcome::Undecided) return;
  _inspecting = false;
  _passed = state;
  mainControlsPanel->ShowActionButtons(false);
  if (state) {
    _detector->Show(false);
    StartSequence(PassAnimation());
    return;
  }
  Arrest();
}

void CarsLookupController::Arrest() {
  Characters::ScanTargetItem* item = _detector->CurrentItem();
  if (!item) {
    _detector->Show(false);
    StartSequence(ArrestAnimation());
    return;
  }
  _detector->HighlightItem();
  mainControlsPanel->HighlightItem(*item);
  const Platform::Ref<CarsLookupController> self(this);
  _asyncService->ExecuteWithDelay(ArrestHighlightDelay, [self] {
    if (!self) return;
    self->_detector->Show(false);
    self->StartSequence(self->ArrestAnimation());
  });
}

Platform::Sequence CarsLookupController::PassAnimation() {
  cameraController->PlayPass();
  cameraController->Watch(carController->GetGameObject());
  LockCamera();
  barrierAnimator->SetTrigger(Open);
  co_await Platform::Seconds{BarrierOpenWait};
  co_await DriveCar(PassTarget, PassPace);
  barrierAnimator->SetTrigger(Close);
  FinishCar();
}

Platform::Sequence CarsLookupController::ArrestAnimation() {
  // The barrier stays closed: the car turns aside before it.
  cameraController->PlayPass();
  cameraController->Watch(carController->GetGameObject());
  LockCamera();
  StartSequence(TurnAnim());
  co_await DriveCar(ArrestTarget, ArrestPace);
  FinishCar();
}

Platform::Sequence CarsLookupController::DriveCar(glm::vec3 target, float pace) {
  Platform::Transform& car = carController->GetTransform();
  const glm::vec3 start(0.0f);
  float t = 0.0f;
  while (t <= 1.0f) {
    car.SetPosition(start + (target - start) * std::clamp(t, 0.0f, 1.0f));
    co_await Platform::EndOfFrame{};
    t += pace * GameTime().deltaTime;
  }
}

Platform::Sequence CarsLookupController::TurnAnim() {
  Platform::Transform& car = carController->GetTransform();
  const glm::quat from = car.Rotation();
  const glm::quat to = glm::quatLookAtLH(ArrestHeading, glm::vec3(0.0f, 1.0f, 0.0f));
  float t = 0.0f;
  while (t <= 1.0f) {
    car.SetRotation(glm::normalize(from * (1.0f - t) + to * t));
    co_await Platform::EndOfFrame{};
    t += TurnPace * GameTime().deltaTime;
  }
}

void CarsLookupController::FinishCar() {
  OnActionCompleted();
  if (_outcome != Outcome::Undecided) return;
  carController->PlayIntro();
  PlaceCamera();
}

void CarsLookupController::OnActionCompleted() {
  if (_hasRestrictedItems == _passed) {
    // Let a restricted load through, or stopped a clean car.
    failPanel->ShowMessage(
        std::string(_passed ? UI::FailPanel::MissedRestrictedObject : UI::FailPanel::ArrestedInnocent));
    uiController->failPanel->ShowSkip();
    _outcome = Outcome::WrongVerdict;
    OnFail();
    return;
  }
  LevelRules::PayVerdict(*_progress, *uiController);
  mainControlsPanel->SetProgress(_currentCar + 1, CarsPerLevel);
  if (_currentCar == CarsPerLevel - 1) CompleteLevel();
}

// [SECTION] Countdown and outcomes

void CarsLookupController::Update() {
  if (_continue) {
    _continue = false;
    CompleteLevel();
  }
  if (_outcome != Outcome::Undecided || !_inspecting) return;
  _time -= GameTime().deltaTime;
  mainControlsPanel->SetTime(_time);
  if (_time <= 0.0f) TimeUp();
}

void CarsLookupController::TimeUp() {
  _loadBeforeTimeUp = _gameState->CarsLookupCurrentProgress();
  FailLevel(UI::FailPanel::TimeIsUp, Outcome::TimeUp);
  uiController->failPanel->ShowAddTime();
  // Nothing stays live behind the fail screen; the camera keeps its place for the add-time reward.
  mainControlsPanel->Show(false);
  _detector->Show(false);
  _inputSource->SetEnabled(false);
}

void CarsLookupController::FailLevel(std::string_view msg, Outcome cause) {
  _outcome = cause;
  failPanel->ShowMessage(std::string(msg));
  OnFail();
}

void CarsLookupController::OnFail() {
  // A restart replays the level's loads from its first one.
  _gameState->SetCarsLookupCurrentProgress(_gameState->CarsLookupProgress());
  SendProgression(Platform::ProgressionStatus::Fail);
}

void CarsLookupController::FailPanelOnTimeAdded() {
  if (_outcome != Outcome::TimeUp) return;
  _outcome = Outcome::Undecided;
  _time = static_cast<float>(LevelRules::ExtraTime);
  // The level goes on, so the cars still to come take the loads that follow, as if it had not failed.
  _gameState->SetCarsLookupCurrentProgress(_loadBeforeTimeUp);
  ResumeInspection();
}

void CarsLookupController::OnContinueGame() {
  if (_outcome != Outcome::WrongVerdict) return;
  failPanel->GetGameObject().SetActive(false);
  _continue = true;
}

void CarsLookupController::CompleteLevel() {
  // The load counters stay: "cars_current" already points past this level's loads, or, after a skip,
  // back at its first one, so the next level replays the loads of the level that was skipped.
  _outcome = Outcome::Won;
  mainControlsPanel->Show(false);
  _levelCompletion->Complete();
}

void CarsLookupController::OnNextLevelClicked() { _router->LoadNextLevel(); }

void CarsLookupController::FailPanelOnRestartClicked() {
  _restart = true;
  _router->RestartLevel();
}

}  // namespace Tarvello
