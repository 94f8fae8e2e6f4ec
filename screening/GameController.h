// The passenger level controller: one screening level per load of scene 0, and the tuning record every mode reads.
#pragma once

#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameControllerSettings.h"
#include "level/LevelAnalytics.h"
#include "platform/core/Ref.h"
#include "platform/di/IInitializable.h"
#include "platform/di/ITickable.h"
#include "platform/di/Injection.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/scene/Template.h"
#include "screening/scan/ILevelQueue.h"

// Everything below is only named here: this header is included wherever the tuning record is read.
namespace Platform {
class IAnalytics;
class Log;
class PointerService;
class World;
}  // namespace Platform

namespace Tarvello {
class GameDataStorageService;
class GameState;
class LevelCompletion;
class SceneRouter;
class SoundController;
namespace Characters {
class Character;
class CharMoveOutState;
class CharPassState;
class CharTurnToCopState;
class CopMovingToArrestPointState;
class Detector;
class LookupState;
class MovingThroughFrameState;
class ScanTargetItem;
struct ScanTargetItemSetsSettings;
}  // namespace Characters
namespace Components {
class CameraController;
}
namespace Levels {
class EnvironmentController;
}
namespace Services {
class AsyncService;
class IInputSource;
}  // namespace Services
namespace StateMachine {
class IState;
}
namespace UI {
class UIController;
}
}  // namespace Tarvello

namespace Tarvello {

// Bound in scene 0 as a single, initialisable and tickable; rebuilt on every load, so one object plays
// one level. Its start-up is also the router: a slot of another mode leaves for that mode's scene.
class GameController : public Platform::IInitializable, public Platform::ITickable, public Characters::ILevelQueue {
 public:
  // The tuning record every mode reads; declared below the modes so the UI and the routing see it too.
  using Settings = GameControllerSettings;

  static constexpr float PassAngle = 45.0f;   // heading of a passenger let through, towards the way out
  static constexpr float ArrestDelay = 2.0f;  // the flash of a found item plays first

  // The factories are spelled out: this header cannot see the classes whose nested Factory they are
  // (those classes read the tuning record above). GameController.cpp checks that the types agree.
  using CharacterFactoryCall =
      Platform::PlaceholderFactory<Platform::Ref<Characters::Character>, glm::vec3, float, bool, bool>;
  template <class State>
  using StateFactory = Platform::PlaceholderFactory<std::shared_ptr<State>, Characters::Character&>;

  using Inject =
      Platform::Inject<Settings, CharacterFactoryCall, UI::UIController, StateFactory<Characters::CharTurnToCopState>,
                       StateFactory<Characters::CharPassState>, StateFactory<Characters::MovingThroughFrameState>,
                       StateFactory<Characters::CopMovingToArrestPointState>, Components::CameraController,
                       Services::IInputSource, Characters::Detector, Levels::EnvironmentController, SoundController,
                       GameProgress, Characters::ScanTargetItemSetsSettings, GameDataStorageService,
                       Services::AsyncService, GameState, LevelCompletion, SceneRouter, Platform::IAnalytics,
                       Platform::PointerService, Platform::World, Platform::Log>;
  GameController(const Settings& settings, CharacterFactoryCall& characterFactory, UI::UIController& uiController,
                 StateFactory<Characters::CharTurnToCopState>& charaTurnToCopStateFactory,
                 StateFactory<Characters::CharPassState>& charPassStateFactory,
                 StateFactory<Characters::MovingThroughFrameState>& movingThroughFactory,
                 StateFactory<Characters::CopMovingToArrestPointState>& copMovingToArrestPointStateFactory,
                 Components::CameraController& cameraController, Services::IInputSource& inputSource,
                 Characters::Detector& detector, Levels::EnvironmentController& environment,
                 SoundController& soundController, GameProgress& progress,
                 const Characters::ScanTargetItemSetsSettings& itemSetsFactorySettings,
                 GameDataStorageService& gameData, Services::AsyncService& asyncService, GameState& gameState,
                 LevelCompletion& levelCompletion, SceneRouter& router, Platform::IAnalytics& analytics,
                 const Platform::PointerService& pointer, Platform::World& world, Platform::Log& log);

  // Routing first: a slot of another mode loads that mode's scene and nothing else happens here.
  // Otherwise the level is dressed and the camera intro starts; the level begins when it ends.
  void Initialize() override;
  // The skip reward, the tutorial's release and the countdown.
  void Tick() override;

  // Correct verdicts given in this level: also the current passenger's place, which picks its item set.
  int Queue() const override { return _queue; }
  // The passenger being processed; none before the intro has ended.
  const Platform::Ref<Characters::Character>& CurrentCharacter() const { return _currentCharacter; }

  // The inspection time per passenger at `level` completed levels: shrinking with each, down to the floor.
  static float TimePerCharacterAt(const Settings& settings, int level);

  // A new run of the game: the flags that survive scene loads start over. Each game session is one run.
  static void ResetProcessFlags();

 private:
  void OnNextLevel();
  void OnRestartLevel();
  void RotateCharLeft(bool state);
  void RotateCharRight(bool state);
  void PassAction(bool pass);
  void OnClipboardHidden();
  void InitGame();
  void OnContinueGame();
  void FailPanelOnTimeAdded();
  void OnCharacterStateChanged(const std::shared_ptr<StateMachine::IState>& newState);

  void SubscribeUi();
  void SpawnQueueChars();
  Platform::Ref<Characters::Character> CreatePassenger();
  void CreateCharacter(Platform::Ref<Characters::Character> character);
  void OnLookup(const std::shared_ptr<Characters::LookupState>& lookup);
  void OnPassengerRemoved();
  void ShowProgress();
  void OnPassengerApproaching();
  // The judged passenger walks off: the camera watches from beside the way out.
  void OnPassengerLeaving();
  void StartLookup();
  void FindRestrictedItems();
  void Pass();
  void Arrest();
  void ArrestNow();
  void PlayVerdict(const char* maleClip, const char* femaleClip);
  void TimeUp();
  void FailWith(std::string_view message);
  void OnFail();
  void CompleteLevel();
  double Now() const;

  CharacterFactoryCall& _characterFactory;
  UI::UIController& _uiController;
  StateFactory<Characters::CharTurnToCopState>& _charaTurnToCopStateFactory;
  StateFactory<Characters::CharPassState>& _charPassStateFactory;
  StateFactory<Characters::MovingThroughFrameState>& _movingThroughFactory;
  StateFactory<Characters::CopMovingToArrestPointState>& _copMovingToArrestPointStateFactory;
  Components::CameraController& _cameraController;
  Services::IInputSource& _inputSource;
  Characters::Detector& _detector;
  Levels::EnvironmentController& _environment;
  SoundController& _soundController;
  const Settings& _settings;
  Platform::Ref<Characters::Character> _currentCharacter;
  Platform::Ref<Characters::Character> _cop;
  float _timePerChar = 0.0f;
  double _startLookupTime = 0.0;     // game time
  double _countdownStoppedAt = 0.0;  // game time of the last time-out
  bool _charIsReady = false;
  GameProgress& _progress;
  int _queue = 0;
  int _additionalTime = 0;
  const Characters::ScanTargetItemSetsSettings& _itemSetsFactorySettings;
  bool _hasRestrictedItems = false;
  std::shared_ptr<Characters::LookupState> _lookupState;
  GameDataStorageService& _gameData;
  std::vector<Platform::Ref<Characters::ScanTargetItem>> _restrictedItems;
  bool _hintHidden = false;
  bool _missedRestrictedItem = false;
  bool _wrongArrest = false;
  bool _pass = false;
  Services::AsyncService& _asyncService;
  bool _timeIsUp = false;
  bool _continue = false;

  GameState& _gameState;
  LevelCompletion& _levelCompletion;
  SceneRouter& _router;
  LevelAnalytics _analytics;
  const Platform::PointerService& _pointer;
  Platform::World& _world;
  Platform::Log& _log;
  int _kind = 0;  // level kind of this level's slot: the environment number

  // Send the analytics start event at the next passenger-level start: at the first of a run, and after
  // each completed passenger level.
  static inline bool _tmpLogNewLvl = true;
  // A passenger level has started before in this run: from the second on, each start that does not
  // follow a failure moves the environment's item-set variant on.
  static inline bool _init = false;
};

}  // namespace Tarvello
