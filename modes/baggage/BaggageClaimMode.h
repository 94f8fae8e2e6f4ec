// The baggage claim level: three bags on the carousel, a countdown, a verdict per bag, and the win or fail screen.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/GameProgress.h"
#include "core/GameState.h"
#include "core/SceneRouter.h"
#include "core/services/AsyncService.h"
#include "level/LevelCompletion.h"
#include "modes/baggage/CarouselController.h"
#include "modes/baggage/ItemSet.h"
#include "modes/baggage/ItemSets.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/sequence/Sequence.h"
#include "platform/services/IAnalytics.h"
#include "screening/detector/Detector.h"
#include "ui/UIController.h"

namespace Tarvello {

// A scene object of the baggage scene, filled by the scene's container (it is not bound itself). It owns
// the timer, the bag sequence, the verdicts and the baggage level counter; it drives the carousel, the
// detector and the panels, and completes a won level through the shared level-completion rule.
class BaggageClaimMode : public Platform::Component {
 public:
  static constexpr int BagsPerLevel = 3;
  static constexpr size_t RestrictedIconCount = 3;  // the first set's list fills this many icon slots
  static constexpr float ArrestDelay = 2.0f;        // the flash of the found item plays before the bag leaves
  static constexpr float CompletionDelay = 1.5f;
  static constexpr float FailDelay = 1.5f;

  Platform::Ref<CarouselController> carouselController;
  Platform::Ref<UI::UIController> uIController;
  std::string levelIcon;      // sprite name for the control panel's level badge
  std::string clipboardLine;  // the clipboard's line under its title, in this mode's words
  // One entry per baggage level; the progress record's BaggageClaimItems picks the current one.
  std::vector<ItemSets> itemSets;
  // Switched on while a bag can be inspected.
  Platform::Ref<Platform::GameObject> detector;

  void Construct(GameProgress& progress, Characters::Detector& detector, Services::AsyncService& asyncService,
                 GameState& gameState, LevelCompletion& levelCompletion, SceneRouter& router,
                 Platform::IAnalytics& analytics);

  // Takes over the extra start time, then subscribes to the carousel and the panels.
  void Awake() override;
  // Shows the clipboard of the level's restricted items; the countdown waits for it to be closed.
  void Start() override;
  void Update() override;

 private:
  const ItemSets& CurrentLevel() const;

  void UIControllerOnClipboardHidden();
  void OnBagInPlace();
  void OnPass(bool pass);
  void FailPanelOnTimeAdded();
  void OnContinueGame();
  void FailPanelOnRestartClicked() { _router->RestartLevel(); }
  void WinPanelOnNextLevelClicked() { _router->LoadNextLevel(); }

  // The contents go, the bag in place leaves, and a new bag is called when `nextBag`.
  void Next(bool nextBag);
  // The bag was judged right: the reward now, the bag goes, and the level ends after the third.
  void CorrectVerdict(bool bagLeavesNow);
  void WrongVerdict(std::string_view message);
  Platform::Sequence CompletionSequence();
  Platform::Sequence FailSequence(std::string message);
  void FailLevel(std::string_view message);
  void CompleteLevel();

  GameProgress* _progress = nullptr;
  Characters::Detector* _detector = nullptr;
  Services::AsyncService* _asyncService = nullptr;
  GameState* _gameState = nullptr;
  LevelCompletion* _levelCompletion = nullptr;
  SceneRouter* _router = nullptr;
  Platform::IAnalytics* _analytics = nullptr;

  Platform::Ref<ItemSet> _itemSet;  // the contents of the bag in place; none before the first
  int _itemSetIndex = 0;            // contents spawned in this level: the index of the next one
  int _additionalTime = 0;
  bool _continue = false;  // the skip was earned: complete the level on the next frame
  float _time = 0.0f;
  bool _started = false;
  bool _levelFinished = false;  // the countdown is stopped
  // A wrong verdict has decided the level; its fail screen is on the way, so the clock running out in
  // the meantime must not fail the level a second time.
  bool _failPending = false;
};

}  // namespace Tarvello
