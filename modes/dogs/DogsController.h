// One level of the sniffer-dog mode: movement checks, the dog's finds, verdicts, the countdown, win and fail.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "core/GameProgress.h"
#include "core/GameState.h"
#include "core/SceneRouter.h"
#include "level/LevelCompletion.h"
#include "modes/baggage/DogsCameraController.h"
#include "modes/dogs/Bags.h"
#include "modes/dogs/DogDetector.h"
#include "modes/dogs/DogsLevelPreset.h"
#include "modes/dogs/ItemPreview.h"
#include "platform/animation/Animator.h"
#include "platform/core/Event.h"
#include "platform/core/Random.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/sequence/Sequence.h"
#include "platform/services/IAnalytics.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Text.h"
#include "screening/GameController.h"
#include "ui/UIController.h"

namespace Tarvello {

// The dog sniffs only while the player pans: a movement check that sees the camera moved draws an item
// and restarts the scan meter from empty, and the meter fills only while the camera is held nearly
// still. The item found does not depend on where the camera points.
//
// A level has exactly one outcome. Once it is won or failed nothing more is judged, scored or completed:
// a find waiting to pass by itself is dropped with the fail, and a verdict arriving afterwards does
// nothing. Only the fail screen's rewards go on from a fail: extra time resumes the level as it was
// (a find that was on show is shown again, with its controls or a fresh automatic pass), the skip
// completes it.
class DogsController : public Platform::Component {
 public:
  // The record "DogsLevelPresets": used in turn across dog levels, from DogsPreset in the progress record.
  struct Settings {
    std::vector<DogsLevelPreset> Presets;  // never empty (checked at load)
  };

  static constexpr double CheckInterval = 1.0;   // engine seconds between movement checks, exceeded
  static constexpr float SniffDistance = 0.25f;  // camera travel between two checks that starts a sniff
  // Camera travel between two checks that counts as a pan too short to start a sniff; less is a jiggle.
  static constexpr float NoticedPan = 0.05f;
  static constexpr float AllowedPassDelay = 2.0f;  // an allowed find passes by itself after this
  static constexpr float WinDelay = 0.5f;          // from the last right verdict to the win screen
  static constexpr std::string_view FoundPrefix = "Found: ";
  static constexpr int SniffTrigger = Platform::Animator::StringToHash("Sniff");
  static constexpr int FoundRestrictedTrigger = Platform::Animator::StringToHash("FoundRestricted");
  static constexpr int FoundAllowedTrigger = Platform::Animator::StringToHash("FoundAllowed");

  // A movement check saw the player pan, but not far enough to set the dog sniffing, while no sniff was
  // under way: the hint asks for a wider sweep.
  Platform::Event<> PanTooShort;

  // Scene fields. The verdict controls are the UI root's Pass and Arrest buttons, reached through its
  // main controls panel; they are shown only while a restricted find waits for the player.
  Platform::Ref<Platform::Animator> DogAnimator;
  Platform::Ref<Tarvello::ItemPreview> ItemPreview;
  Platform::Ref<Platform::GameObject> ItemFoundPopup;  // inactive at start
  Platform::Ref<Platform::Text> ItemFoundLabel;
  Platform::Ref<Bags> Bag;
  std::string LevelIcon;  // sprite name for the control panel's level badge

  void Construct(DogsCameraController& cameraController, DogDetector& dogDetector, UI::UIController& uiController,
                 GameProgress& progress, const GameController::Settings& settings, const Settings& dogsSettings,
                 GameState& gameState, LevelCompletion& levelCompletion, SceneRouter& router, Platform::Random& random,
                 Platform::IAnalytics& analytics);

  // The level's start: time, preset, restricted icons, controls, subscriptions. The countdown runs from
  // the first frame; the mode shows no clipboard and sends no start event.
  void Awake() override;
  void Update() override;

  // The verdict on the find on show: from the Pass (true) and Arrest (false) buttons, or the automatic
  // pass of an allowed find. Nothing happens without a find on show or once the level has ended.
  void OnPass(bool pass);

  // What the level looks like now, for the tests and the bot.
  const std::vector<Characters::ScanTargetItemPrefab>& LevelItems() const { return _level.Items; }
  // The item the dog is after or has found; none between a right verdict and the next sniff.
  const std::optional<Characters::ScanTargetItemPrefab>& Item() const { return _item; }
  bool FindShown() const { return _findShown; }
  bool IsRestricted(const Characters::ScanTargetItemPrefab& item) const { return _level.IsRestricted(item); }
  bool LevelFinished() const { return _levelFinished; }

  // Stands the find's model in the free part of a window of `windowSize`: across the side of the view the
  // dog leaves free, below the pop-up and above the verdict buttons. A find stands in the window it is
  // shown in, and stands again when that window changes shape.
  void StandFindIn(glm::vec2 windowSize);
  float TimeLeft() const { return _time; }

 private:
  void CheckMovement();
  void Sniff();
  void DogDetectorOnScanCompleted();
  // The pop-up, the preview, panning off, and the restricted find's controls or the allowed one's automatic pass.
  void PresentFind();
  void ShowControls(bool show);
  glm::vec2 WindowSize() const;
  // The free part of the screen for a find's model, in canvas reference pixels.
  Platform::Rect FindArea(glm::vec2 windowSize) const;
  void JudgedRight();
  Platform::Sequence Continue();
  Platform::Sequence Complete();
  void CompleteLevel();
  void FailLevel(std::string_view message);
  void FailPanelOnTimeAdded();
  void OnContinueGame();
  void AdvancePreset();
  glm::vec3 CameraPosition() const;

  DogsCameraController* _cameraController = nullptr;
  DogDetector* _dogDetector = nullptr;
  UI::UIController* _uiController = nullptr;
  GameProgress* _progress = nullptr;
  const GameController::Settings* _settings = nullptr;
  const Settings* _dogsSettings = nullptr;
  GameState* _gameState = nullptr;
  LevelCompletion* _levelCompletion = nullptr;
  SceneRouter* _router = nullptr;
  Platform::Random* _random = nullptr;
  Platform::IAnalytics* _analytics = nullptr;

  // This level's copy of its preset: Items are the items still to be judged right, one leaves with
  // each right verdict; Restricted is the restricted list.
  DogsLevelPreset _level;
  glm::vec3 _lastCheckPos{0.0f};
  double _checkTs = 0.0;
  std::optional<Characters::ScanTargetItemPrefab> _item;
  glm::vec2 _findWindow{0.0f};  // the window the find on show was stood in
  bool _findShown = false;      // from a completed scan to its verdict; kept across a fail for the add-time reward
  float _time = 0.0f;
  int _additionalTime = 0;
  int _findsPerLevel = 0;  // the preset's finds, for the count of those judged
  bool _continue = false;  // the skip reward arrived: the next frame completes the level
  bool _levelFinished = false;
  Platform::SequenceHandle _autoPass;
};

}  // namespace Tarvello
