// The passenger level: start-up and routing, the queue of passengers, verdicts, countdown, failures and the win.
//
// [SECTION] Start-up: routing, the dressing of the level, the intro
// [SECTION] Passengers: creation and the reactions to their routines
// [SECTION] The inspection: countdown and verdicts
// [SECTION] Failure, rewards and the end of the level
#include "screening/GameController.h"

#include <algorithm>
#include <string>
#include <type_traits>

#include "ads/AdBanner.h"
#include "core/GameDataStorageService.h"
#include "core/GameProgress.h"
#include "core/GameState.h"
#include "core/SceneRouter.h"
#include "core/SoundController.h"
#include "core/services/AsyncService.h"
#include "core/services/IInputSource.h"
#include "level/LevelCompletion.h"
#include "platform/core/Log.h"
#include "platform/scene/World.h"
#include "platform/services/IHaptics.h"
#include "platform/ui/PointerService.h"
#include "screening/LevelRules.h"
#include "screening/camera/CameraController.h"
#include "screening/characters/CharMoveOutState.h"
#include "screening/characters/CharPassState.h"
#include "screening/characters/CharRemoveState.h"
#include "screening/characters/CharTurnToCopState.h"
#include "screening/characters/Character.h"
#include "screening/characters/CopMovingToArrestPointState.h"
#include "screening/characters/LookupState.h"
#include "screening/characters/MovingThroughFrameState.h"
#include "screening/characters/MovingToLookupPointState.h"
#include "screening/detector/Detector.h"
#include "screening/environments/EnvironmentController.h"
#include "screening/environments/PrisonLevel.h"
#include "screening/scan/CharItemSet.h"
#include "screening/scan/RestrictedItemRule.h"
#include "screening/scan/ScanTarget.h"
#include "screening/scan/ScanTargetItemSetsFactory.h"
#include "ui/UIController.h"

namespace Tarvello {

using Characters::Character;

// The header spells these out; they must be the very types the installers bind.
static_assert(std::is_same_v<GameController::CharacterFactoryCall, Character::Factory>);
static_assert(std::is_same_v<GameController::StateFactory<Characters::CharTurnToCopState>,
                             Characters::CharTurnToCopState::Factory>);
static_assert(
    std::is_same_v<GameController::StateFactory<Characters::CharPassState>, Characters::CharPassState::Factory>);
static_assert(std::is_same_v<GameController::StateFactory<Characters::MovingThroughFrameState>,
                             Characters::MovingThroughFrameState::Factory>);
static_assert(std::is_same_v<GameController::StateFactory<Characters::CopMovingToArrestPointState>,
                             Characters::CopMovingToArrestPointState::Factory>);
static_assert(std::is_same_v<Characters::ScanTargetItemSetsSettings, Characters::ScanTargetItemSetsFactory::Settings>);

namespace {

constexpr const char* LogCategory = "passenger";

template <class State>
State* As(const std::shared_ptr<StateMachine::IState>& state) {
  return dynamic_cast<State*>(state.get());
}

}  // namespace

GameController::GameController(
    const Settings& settings, CharacterFactoryCall& characterFactory, UI::UIController& uiController,
    StateFactory<Characters::CharTurnToCopState>& charaTurnToCopStateFactory,
    StateFactory<Characters::CharPassState>& charPassStateFactory,
    StateFactory<Characters::MovingThroughFrameState>& movingThroughFactory,
    StateFactory<Characters::CopMovingToArrestPointState>& copMovingToArrestPointStateFactory,
    Components::CameraController& cameraController, Services::IInputSource& inputSource, Characters::Detector& detector,
    Levels::EnvironmentController& environment, SoundController& soundController, GameProgress& progress,
    const Characters::ScanTargetItemSetsSettings& itemSetsFactorySettings, GameDataStorageService& gameData,
    Services::AsyncService& asyncService, GameState& gameState, LevelCompletion& levelCompletion, SceneRouter& router,
    Platform::IAnalytics& analytics, const Platform::PointerService& pointer, Platform::World& world,
    Platform::Log& log)
    : _characterFactory(characterFactory),
      _uiController(uiController),
      _charaTurnToCopStateFactory(charaTurnToCopStateFactory),
      _charPassStateFactory(charPassStateFactory),
      _movingThroughFactory(movingThroughFactory),
      _copMovingToArrestPointStateFactory(copMovingToArrestPointStateFactory),
      _cameraController(cameraController),
      _inputSource(inputSource),
      _detector(detector),
      _environment(environment),
      _soundController(soundController),
      _settings(settings),
      _progress(progress),
      _itemSetsFactorySettings(itemSetsFactorySettings),
      _gameData(gameData),
      _asyncService(asyncService),
      _gameState(gameState),
      _levelCompletion(levelCompletion),
      _router(router),
      _analytics(analytics, progress),
      _pointer(pointer),
      _world(world),
      _log(log) {}

float GameController::TimePerCharacterAt(const Settings& settings, int level) {
  const float shrunk = settings.timePerCharacter - settings.timeDecreaseAmount * static_cast<float>(level);
  return std::max(shrunk, settings.minTimePerCharacter);
}

void GameController::ResetProcessFlags() {
  _tmpLogNewLvl = true;
  _init = false;
}

double GameController::Now() const { return _world.GetTime().time; }

// [SECTION] Start-up: routing, the dressing of the level, the intro

void GameController::Initialize() {
  // Taken by every level start, also one that leaves for another mode's scene at once.
  _additionalTime = _gameState.TakeAdditionalTime();

  _kind = _router.CurrentLevelKind();
  if (_router.LoadModeSceneOfCurrentLevel()) return;

  SubscribeUi();
  _timePerChar = TimePerCharacterAt(_settings, _progress.Data.Level);
  _cop = _characterFactory.Create(_settings.copSpawnPoint, _settings.copSpawnPointAngle, true, false);
  _environment.ShowEnv(_kind);

  // A restart after a failure replays the variant it failed on; the first level of a run keeps the
  // stored one.
  if (!_gameState.Fail() && _init) _gameState.NextLoop(_kind);
  _init = true;
  _gameState.SetFail(false);

  const Levels::Level& level = _environment.CurrentEnvironment();
  _soundController.PlaySound(level.ambientSound, level.ambientVolume, true);
  _uiController.SetLevelIcon(_environment.LevelIcon());
  ShowProgress();
  SpawnQueueChars();

  _cameraController.IntroFinished.Subscribe([this] { InitGame(); });
  if (_environment.Intro() == 0) _cameraController.PlayIntro();
  if (_environment.Intro() == 1) _cameraController.PlayIntroPrison();

  if (_tmpLogNewLvl) {
    _tmpLogNewLvl = false;
    _analytics.Send(Platform::ProgressionStatus::Start);
  }

  LevelRules::BeginLevel(
      _progress, *_uiController.failPanel, [this] { OnContinueGame(); }, [this] { FailPanelOnTimeAdded(); });
}

void GameController::SubscribeUi() {
  _uiController.NextLevel.Subscribe([this] { OnNextLevel(); });
  _uiController.RestartLevel.Subscribe([this] { OnRestartLevel(); });
  _uiController.RotateLeft.Subscribe([this](bool state) { RotateCharLeft(state); });
  _uiController.RotateRight.Subscribe([this](bool state) { RotateCharRight(state); });
  _uiController.Pass.Subscribe([this](bool pass) { PassAction(pass); });
  _uiController.ClipboardHidden.Subscribe([this] { OnClipboardHidden(); });
}

// They only stand in the queue: nothing here changes their state again.
void GameController::SpawnQueueChars() {
  const Levels::Level& level = _environment.CurrentEnvironment();
  for (const glm::vec3& point : level.queuePoints)
    _characterFactory.Create(point, level.queueSpawnAngle, false, level.intro != 0);
}

void GameController::InitGame() {
  _currentCharacter = CreatePassenger();
  // The sex stored is still that of the passenger who last walked through the frame before this level;
  // the new passenger's is stored when it starts walking.
  const CharItemSetPrefab& set =
      _itemSetsFactorySettings.SetFor(_kind, _gameState.GetLoop(_kind), _gameState.Sex(), _queue);
  _uiController.clipboardPanel->Show(set.restrictedItems);
}

void GameController::OnClipboardHidden() { CreateCharacter(_currentCharacter); }

// [SECTION] Passengers: creation and the reactions to their routines

Platform::Ref<Character> GameController::CreatePassenger() {
  const bool prisoner = dynamic_cast<const Levels::PrisonLevel*>(&_environment.CurrentEnvironment()) != nullptr;
  return _characterFactory.Create(_settings.spawnPoint, _settings.characterSpawnAgnleAngle, false, prisoner);
}

void GameController::CreateCharacter(Platform::Ref<Character> character) {
  // The last passenger has walked off: the camera turns back to the lane while this one comes up it.
  _cameraController.Watch(nullptr);
  _currentCharacter = character;
  _gameState.SetSex(character->male);
  character->EnableShadows(false);
  character->ChangeState(_movingThroughFactory.Create(*character));
  character->StateChanged.Subscribe(
      [this](const std::shared_ptr<StateMachine::IState>& state) { OnCharacterStateChanged(state); });
}

// Each check looks at the state on its own: a state can answer more than one of them.
void GameController::OnCharacterStateChanged(const std::shared_ptr<StateMachine::IState>& newState) {
  if (auto lookup = std::dynamic_pointer_cast<Characters::LookupState>(newState)) OnLookup(lookup);
  if (As<Characters::CharTurnToCopState>(newState) || As<Characters::CharPassState>(newState)) {
    _inputSource.SetEnabled(false);
    _detector.Show(false);
    _cameraController.ResetToInitialPos();
    // The player sees the judged passenger turn and go, or the officer come and take them away.
    const bool arrested = As<Characters::CharTurnToCopState>(newState);
    _cameraController.Watch(_currentCharacter->GetGameObject(),
                            arrested && _cop ? _cop->GetGameObject() : Platform::Ref<Platform::GameObject>());
  }
  if (As<Characters::CharRemoveState>(newState)) OnPassengerRemoved();
  if (As<Characters::MovingToLookupPointState>(newState)) OnPassengerApproaching();
  if (As<Characters::CharTurnToCopState>(newState)) _cameraController.MoveOut();
  if (As<Characters::CharMoveOutState>(newState)) OnPassengerLeaving();
}

// The camera's clips here start from the inspection place: by the walk out the reset at the verdict has
// brought it back there, even from the flight past a missed item.
void GameController::OnPassengerLeaving() {
  if (_pass)
    _cameraController.StepAside();
  else
    _cameraController.MoveIn();
}

void GameController::OnLookup(const std::shared_ptr<Characters::LookupState>& lookup) {
  _lookupState = lookup;
  if (_gameData.Data().FirstLaunch != 1) {
    StartLookup();
    return;
  }
  // First launch: the tutorial shows the drag; the inspection starts at the pointer's release after it.
  AdBanner* banner = _world.FindObjectOfType<AdBanner>();
  if (banner) banner->ShowBanner(false);
  _gameData.Data().FirstLaunch = 0;
  _gameData.SaveData();
  _uiController.tutorialPanel->ShowTutorial();
  _uiController.tutorialPanel->Hidden.Subscribe([this] {
    if (AdBanner* shown = _world.FindObjectOfType<AdBanner>()) shown->ShowBanner(true);
    _hintHidden = true;
  });
}

// The passenger has walked off: only now is the verdict judged.
void GameController::OnPassengerRemoved() {
  if (_missedRestrictedItem) {
    FailWith(UI::FailPanel::MissedRestrictedObject);
  } else if (_wrongArrest) {
    FailWith(UI::FailPanel::ArrestedInnocent);
  } else {
    LevelRules::PayVerdict(_progress, _uiController);
    ShowProgress();
    if (_queue == _settings.charactersPerLevel)
      CompleteLevel();
    else
      CreateCharacter(CreatePassenger());
  }
}

// The passengers judged right so far: a failure's extra time starts the count over, as the level does.
void GameController::ShowProgress() {
  _uiController.mainControlsPanel->SetProgress(_queue, _settings.charactersPerLevel);
}

void GameController::OnPassengerApproaching() {
  _uiController.alert->Blink();
  _soundController.PlaySound("alert", 1.0f, false);
  _soundController.Vibrate(Platform::HapticKind::Warning);
}

void GameController::RotateCharLeft(bool state) {
  if (_currentCharacter) _currentCharacter->RotateLeft(state);
}

void GameController::RotateCharRight(bool state) {
  if (_currentCharacter) _currentCharacter->RotateRight(state);
}

// [SECTION] The inspection: countdown and verdicts

void GameController::StartLookup() {
  _inputSource.SetEnabled(true);
  _detector.Show(true);
  _uiController.mainControlsPanel->Show(true);
  _uiController.mainControlsPanel->ShowActionButtons(true);
  _startLookupTime = Now();
  _charIsReady = true;
  FindRestrictedItems();
}

// The set copied onto the body is the parent of its items. The flight after a missed item visits every
// body item that is a copy of an entry of the set's list, once per entry it copies.
void GameController::FindRestrictedItems() {
  _hasRestrictedItems = false;
  _restrictedItems.clear();
  const Platform::Ref<Characters::ScanTarget>& body = _lookupState->ScanTarget();
  const auto* items = body ? &body->Items() : nullptr;
  const CharItemSet* set = items && !items->empty() && items->front()
                               ? items->front()->GetGameObject().GetComponentInParent<CharItemSet>()
                               : nullptr;
  if (set) _hasRestrictedItems = set->Restricted();
  _log.Info(LogCategory, std::string("restricted: ") + (_hasRestrictedItems ? "true" : "false"));
  if (set) _restrictedItems = Characters::RestrictedItemRule::CopiesPerEntry(*items, set->RestrictedItems());
}

void GameController::PassAction(bool pass) {
  _pass = pass;
  _charIsReady = false;  // the countdown stops
  _uiController.mainControlsPanel->ShowActionButtons(false);
  if (pass)
    Pass();
  else
    Arrest();
}

void GameController::Pass() {
  const Platform::Ref<Character> passenger = _currentCharacter;
  if (!_hasRestrictedItems) {
    ++_queue;
    passenger->TurnTo(PassAngle, 1.0f);
    passenger->ChangeState(_charPassStateFactory.Create(*passenger));
    PlayVerdict("pass_male", "pass_female");
    return;
  }
  // A carrier let through: the camera first shows what was missed, then the passenger walks on.
  _missedRestrictedItem = true;
  _log.Info(LogCategory, "missed restricted items: " + std::to_string(_restrictedItems.size()));
  _cameraController.FlyThroughPoints(_restrictedItems, [this, passenger] {
    if (!passenger) return;
    passenger->TurnTo(PassAngle, 1.0f);
    passenger->ChangeState(_charPassStateFactory.Create(*passenger));
    PlayVerdict("pass_male_wrong", "pass_female_wrong");
  });
}

void GameController::Arrest() {
  if (!_hasRestrictedItems) {
    ArrestNow();
    PlayVerdict("arrest_male_wrong", "arrest_female_wrong");
    _wrongArrest = true;
    return;
  }
  if (Characters::ScanTargetItem* found = _detector.CurrentItem()) {
    // The found item flashes, and pulses among the icons, before the officer comes.
    _detector.HighlightItem();
    _uiController.mainControlsPanel->HighlightItem(*found);
    _asyncService.ExecuteWithDelay(ArrestDelay, [this] { ArrestNow(); });
  } else {
    ArrestNow();
  }
  ++_queue;
  PlayVerdict("arrest_male", "arrest_female");
}

void GameController::ArrestNow() {
  if (_currentCharacter) _currentCharacter->ChangeState(_charaTurnToCopStateFactory.Create(*_currentCharacter));
  if (_cop) _cop->ChangeState(_copMovingToArrestPointStateFactory.Create(*_cop));
}

void GameController::PlayVerdict(const char* maleClip, const char* femaleClip) {
  const bool male = _currentCharacter && _currentCharacter->male;
  _soundController.PlaySound(male ? maleClip : femaleClip, 1.0f, false);
}

void GameController::Tick() {
  if (_continue) {
    _continue = false;
    CompleteLevel();
  }
  if (_pointer.Released() && _hintHidden) {
    _hintHidden = false;
    StartLookup();
  }
  if (_charIsReady && !_timeIsUp) {
    const float remaining =
        _timePerChar - static_cast<float>(Now() - _startLookupTime) + static_cast<float>(_additionalTime);
    _uiController.mainControlsPanel->SetTime(remaining);
    if (remaining <= 0.0f) TimeUp();
  }
}

// [SECTION] Failure, rewards and the end of the level

// The passenger keeps standing at the inspection point behind the fail screen.
void GameController::TimeUp() {
  _timeIsUp = true;
  _countdownStoppedAt = Now();
  _inputSource.SetEnabled(false);
  _detector.Show(false);
  _uiController.mainControlsPanel->Show(false);
  _uiController.failPanel->ShowMessage(std::string(UI::FailPanel::TimeIsUp));
  _uiController.failPanel->ShowAddTime();
  OnFail();
}

void GameController::FailWith(std::string_view message) {
  _uiController.failPanel->ShowMessage(std::string(message));
  _uiController.failPanel->ShowSkip();
  OnFail();
}

void GameController::OnFail() {
  _queue = 0;
  _gameState.SetFail(true);
  _analytics.Send(Platform::ProgressionStatus::Fail);
}

// The reward's seconds count from now: the inspection's start moves on by the time the fail screen and
// the ad were up. Each reward adds to the level's bonus, which every later passenger of the level keeps.
void GameController::FailPanelOnTimeAdded() {
  if (!_timeIsUp) return;
  _startLookupTime += Now() - _countdownStoppedAt;
  _additionalTime += LevelRules::ExtraTime;
  _timeIsUp = false;
  ShowProgress();
  _inputSource.SetEnabled(true);
  _detector.Show(true);
  _uiController.mainControlsPanel->Show(true);
}

void GameController::OnContinueGame() {
  _uiController.failPanel->GetGameObject().SetActive(false);
  _continue = true;
}

void GameController::CompleteLevel() {
  _tmpLogNewLvl = true;
  _levelCompletion.Complete();
}

void GameController::OnNextLevel() { _router.LoadNextLevel(); }

void GameController::OnRestartLevel() { _router.RestartLevel(); }

}  // namespace Tarvello
