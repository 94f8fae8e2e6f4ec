// One level of the vehicle inspection mode: three cars at the barrier, each inspected, judged and sent on.
#pragma once

#include <glm/vec3.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameProgress.h"
#include "core/GameState.h"
#include "core/SceneRouter.h"
#include "core/services/AsyncService.h"
#include "core/services/IInputSource.h"
#include "level/LevelCompletion.h"
#include "modes/baggage/ItemSet.h"
#include "modes/vehicle/CarController.h"
#include "modes/vehicle/CarLookupCameraController.h"
#include "platform/animation/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"
#include "platform/sequence/Sequence.h"
#include "platform/services/IAnalytics.h"
#include "screening/detector/Detector.h"
#include "ui/UIController.h"

namespace Tarvello {

// A level ends in exactly one outcome. The clock runs only while a car is under inspection, from the
// placing of its load to the verdict, so a time-out never falls while a car is arriving or leaving;
// after the verdict only the judging of that car can end the level. A failure freezes the inspection
// until a reward resumes it: the add-time reward only after a time-out, the skip only after a wrong
// verdict. A level is completed at most once, and never while it stands failed.
class CarsLookupController : public Platform::Component {
 public:
  using LookupCameraPlace = CarLookupCameraController::LookupCameraPlace;

  static constexpr int CarsPerLevel = 3;
  // An arrest while the detector rests on a restricted item flashes it this long before the car moves.
  static constexpr float ArrestHighlightDelay = 2.0f;
  static constexpr float BarrierOpenWait = 1.0f;
  // The car leaves from the inspection spot: through the barrier in 1 s, or turned aside in 2 s.
  static constexpr glm::vec3 PassTarget{0.0f, 0.0f, -30.0f};
  static constexpr float PassPace = 1.0f;
  static constexpr glm::vec3 ArrestTarget{30.0f, 0.0f, -3.0f};
  static constexpr float ArrestPace = 0.5f;
  // The turn aside takes 1 / 1.5 s and ends facing world -X.
  static constexpr float TurnPace = 1.5f;
  static constexpr glm::vec3 ArrestHeading{-1.0f, 0.0f, 0.0f};
  // The same stencil setting as items placed on passengers: shown only under the detector.
  static constexpr int ItemStencilOp = 3;

  // Barrier triggers.
  static constexpr int Open = Platform::Animator::StringToHash("Open");
  static constexpr int Close = Platform::Animator::StringToHash("Close");

  Platform::Ref<CarLookupCameraController> cameraController;
  Platform::Ref<CarController> carController;  // item loads are parented to it
  Platform::Ref<UI::MainControlsPanel> mainControlsPanel;
  Platform::Ref<UI::WinPanel> winPanel;
  Platform::Ref<UI::FailPanel> failPanel;
  Platform::Ref<Platform::Animator> barrierAnimator;
  Platform::Ref<UI::UIController> uiController;
  std::string levelIcon;      // sprite name for the control panel's level badge
  std::string clipboardLine;  // the clipboard's line under its title, in this mode's words
  // The catalogue of car loads (ItemSet templates): consecutive cars take consecutive entries, wrapping.
  std::vector<Platform::TemplateRef> itemSetPrefabs;

  void Construct(Services::IInputSource& inputSource, Characters::Detector& detector,
                 Services::AsyncService& asyncService, GameProgress& progress, GameState& gameState,
                 Platform::IAnalytics& analytics, SceneRouter& router, LevelCompletion& levelCompletion,
                 Platform::Log& log);

  // Takes the bonus time handed to this level.
  void Awake() override;
  // The briefing: clipboard, subscriptions, the level's start in analytics and in the load counters.
  void Start() override;
  // The skip reward's completion, and the countdown of the car under inspection.
  void Update() override;

 private:
  enum class Outcome { Undecided, TimeUp, WrongVerdict, Won };

  // Event handlers.
  void CameraControllerOnAnimCompleted(LookupCameraPlace prevPlace, LookupCameraPlace currentPlace);
  void MainControlsPanelOnRotateLeft(bool state);
  void MainControlsPanelOnRotateRight(bool state);
  void MainControlsPanelOnPass(bool state);
  void OnNextLevelClicked();
  void FailPanelOnRestartClicked();
  void OnClipboardHidden() { PlaceCamera(); }
  void OnContinueGame();
  void FailPanelOnTimeAdded();

  void ShowClipboard();
  // The camera approaches the car that has just arrived; its arrival at the door places the car's load.
  void PlaceCamera();
  void NextItemSet();
  void OpenPlace(LookupCameraPlace place);
  // Controls, drag and detector back on; drag and detector only once the camera rests at a place.
  void ResumeInspection();
  // A left or right button was released: the camera moves one place round the ring.
  void OnCameraMove(bool next);
  // Drag off: a clip is about to move the camera.
  void LockCamera();
  void Arrest();

  Platform::Sequence PassAnimation();
  Platform::Sequence ArrestAnimation();
  Platform::Sequence TurnAnim();
  Platform::Sequence DriveCar(glm::vec3 target, float pace);
  // The car has gone: its verdict is judged, then the next car comes if the level goes on.
  void FinishCar();
  void OnActionCompleted();
  void TimeUp();
  void FailLevel(std::string_view msg, Outcome cause);
  void OnFail();
  void CompleteLevel();

  float TimePerCar() const { return static_cast<float>(_additionalTime) + GameState::InitialTime; }
  // The catalogue entry "cars_current" names; a stored position past the end of a shorter catalogue
  // wraps into it.
  int CurrentLoad();
  void SendProgression(Platform::ProgressionStatus status);

  Platform::Ref<ItemSet> _itemSet;  // the load on the current car; none before the first car
  Services::IInputSource* _inputSource = nullptr;
  Characters::Detector* _detector = nullptr;
  int _additionalTime = 0;
  bool _continue = false;  // the skip reward arrived: the level completes on the next frame
  // Process-wide: set by the restart button, cleared by the next level start, so a restarted level keeps
  // the "cars_start" of the level it replays.
  static inline bool _restart = false;
  Services::AsyncService* _asyncService = nullptr;
  int _currentCar = 0;  // 0, 1, 2 within the level
  GameProgress* _progress = nullptr;
  bool _hasRestrictedItems = false;
  bool _passed = false;  // the verdict on the current car: true = pass, false = arrest
  float _time = 0.0f;    // seconds left for the current car
  bool _intro = false;   // the camera is approaching a new car; its arrival at the door places the load

  Outcome _outcome = Outcome::Undecided;
  bool _inspecting = false;     // a car's load is placed and its verdict is still to come
  bool _cameraAtPlace = false;  // the camera rests at a place (no clip under way)
  int _loadBeforeTimeUp = 0;    // "cars_current" before a time-out set it back; the add-time reward restores it
  GameState* _gameState = nullptr;
  Platform::IAnalytics* _analytics = nullptr;
  SceneRouter* _router = nullptr;
  LevelCompletion* _levelCompletion = nullptr;
  Platform::Log* _log = nullptr;
};

}  // namespace Tarvello
