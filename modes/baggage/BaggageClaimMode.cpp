// The baggage claim level's rules: countdown, bag sequence, verdicts, failure and completion.
#include "modes/baggage/BaggageClaimMode.h"

#include <algorithm>

#include "core/scan/PrefabView.h"
#include "level/LevelAnalytics.h"
#include "platform/scene/World.h"
#include "screening/LevelRules.h"

namespace Tarvello {

namespace {

std::vector<Characters::ScanTargetItemPrefab> RestrictedListOf(const Platform::Template& set) {
  return *Characters::PrefabView::Inspect<ItemSet>(set, [](const ItemSet& s) { return s.restrictedItems; });
}

}  // namespace

void BaggageClaimMode::Construct(GameProgress& progress, Characters::Detector& detector,
                                 Services::AsyncService& asyncService, GameState& gameState,
                                 LevelCompletion& levelCompletion, SceneRouter& router,
                                 Platform::IAnalytics& analytics) {
  _progress = &progress;
  _detector = &detector;
  _asyncService = &asyncService;
  _gameState = &gameState;
  _levelCompletion = &levelCompletion;
  _router = &router;
  _analytics = &analytics;
}

void BaggageClaimMode::Awake() {
  _additionalTime = _gameState->TakeAdditionalTime();

  carouselController->BagInPlace.Subscribe([this] { OnBagInPlace(); });
  uIController->mainControlsPanel->Pass.Subscribe([this](bool pass) { OnPass(pass); });
  uIController->failPanel->RestartClicked.Subscribe([this] { FailPanelOnRestartClicked(); });
  uIController->winPanel->NextLevelClicked.Subscribe([this] { WinPanelOnNextLevelClicked(); });
}

void BaggageClaimMode::Start() {
  uIController->SetLevelIcon(levelIcon);
  uIController->mainControlsPanel->Show(false);
  // A bag has nothing to turn.
  uIController->mainControlsPanel->UseRotateButtons(false);
  uIController->mainControlsPanel->SetProgress(0, BagsPerLevel);
  _time = static_cast<float>(_additionalTime) + GameState::InitialTime;

  // A record saved when the table was longer would point past its end.
  int& entry = _progress->Data.BaggageClaimItems;
  if (entry < 0 || entry >= static_cast<int>(itemSets.size())) entry = 0;

  // The first bag's list stands for the whole level.
  const auto restricted = RestrictedListOf(*CurrentLevel().Sets.front());
  std::vector<std::string> icons;
  for (size_t i = 0; i < std::min(RestrictedIconCount, restricted.size()); ++i) icons.push_back(restricted[i].sprite);
  uIController->mainControlsPanel->SetRestrictedItemnIcons(icons);
  uIController->clipboardPanel->SetLine(clipboardLine);
  uIController->clipboardPanel->Show(restricted);

  uIController->ClipboardHidden.Subscribe([this] { UIControllerOnClipboardHidden(); });
  LevelRules::BeginLevel(
      *_progress, *uIController->failPanel, [this] { OnContinueGame(); }, [this] { FailPanelOnTimeAdded(); });
}

void BaggageClaimMode::Update() {
  if (_continue) {
    _continue = false;
    CompleteLevel();
  }
  if (!_started || _levelFinished) return;
  _time -= GameTime().deltaTime;
  uIController->mainControlsPanel->SetTime(_time);
  if (_time <= 0.0f && !_failPending) {
    FailLevel(UI::FailPanel::TimeIsUp);
    uIController->failPanel->ShowAddTime();
  }
}

const ItemSets& BaggageClaimMode::CurrentLevel() const {
  return itemSets[static_cast<size_t>(_progress->Data.BaggageClaimItems)];
}

void BaggageClaimMode::UIControllerOnClipboardHidden() {
  uIController->mainControlsPanel->Show(true);
  _started = true;
  Next(true);
}

void BaggageClaimMode::Next(bool nextBag) {
  if (_itemSet) GetWorld().Destroy(_itemSet->GetGameObject());
  carouselController->Next(nextBag);
  uIController->mainControlsPanel->ShowActionButtons(false);
  detector->SetActive(false);
}

void BaggageClaimMode::OnBagInPlace() {
  Platform::Transform& place = carouselController->targetPoint->GetTransform();
  Platform::GameObject& contents =
      GetWorld().Instantiate(*CurrentLevel().Sets[static_cast<size_t>(_itemSetIndex)], &place);
  contents.GetTransform().SetLocalPosition(glm::vec3(0.0f));
  contents.GetTransform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  _itemSet = contents.GetComponent<ItemSet>();
  _itemSet->Init();
  ++_itemSetIndex;

  // A bag can still arrive behind the fail screen (its call was delayed past a time-out); the controls
  // then wait for the extra time to bring the panel back, instead of covering the fail screen.
  if (!_levelFinished) uIController->mainControlsPanel->GetGameObject().SetActive(true);
  uIController->mainControlsPanel->ShowActionButtons(true);
  detector->SetActive(true);
}

void BaggageClaimMode::OnPass(bool pass) {
  // One bag, one verdict: the buttons stay away until the next bag is in place.
  uIController->mainControlsPanel->ShowActionButtons(false);
  if (!_itemSet) return;
  const bool restricted = _itemSet->Restricted();
  if (pass) {
    if (restricted)
      WrongVerdict(UI::FailPanel::MissedRestrictedObject);
    else
      CorrectVerdict(true);
    return;
  }
  // The detector resting on a restricted item makes the arrest right, whatever the bag's list says.
  if (Characters::ScanTargetItem* found = _detector->CurrentItem()) {
    _detector->HighlightItem();
    uIController->mainControlsPanel->HighlightItem(*found);
    _asyncService->ExecuteWithDelay(ArrestDelay, [self = Platform::Ref<BaggageClaimMode>(this)] {
      if (self) self->Next(self->_itemSetIndex < BagsPerLevel);
    });
    CorrectVerdict(false);
  } else if (restricted) {
    CorrectVerdict(true);
  } else {
    WrongVerdict(UI::FailPanel::ArrestedInnocent);
  }
}

void BaggageClaimMode::CorrectVerdict(bool bagLeavesNow) {
  LevelRules::PayVerdict(*_progress, *uIController);
  // The bag judged is the last one brought.
  uIController->mainControlsPanel->SetProgress(_itemSetIndex, BagsPerLevel);
  if (bagLeavesNow) Next(_itemSetIndex < BagsPerLevel);
  if (_itemSetIndex == BagsPerLevel) StartSequence(CompletionSequence());
}

void BaggageClaimMode::WrongVerdict(std::string_view message) {
  _failPending = true;
  StartSequence(FailSequence(std::string(message)));
  uIController->failPanel->ShowSkip();
}

Platform::Sequence BaggageClaimMode::CompletionSequence() {
  _levelFinished = true;
  co_await Platform::Seconds{CompletionDelay};
  CompleteLevel();
}

Platform::Sequence BaggageClaimMode::FailSequence(std::string message) {
  // The contents go and the bag leaves with none to follow; the countdown goes on meanwhile.
  Next(false);
  co_await Platform::Seconds{FailDelay};
  FailLevel(message);
}

void BaggageClaimMode::FailLevel(std::string_view message) {
  _levelFinished = true;
  uIController->mainControlsPanel->Show(false);
  LevelAnalytics(*_analytics, *_progress).Send(Platform::ProgressionStatus::Fail);
  uIController->failPanel->ShowMessage(std::string(message));
}

void BaggageClaimMode::CompleteLevel() {
  // This mode's own step; the shared rule then does the rest and shows the win screen.
  int& entry = _progress->Data.BaggageClaimItems;
  entry = entry + 1 >= static_cast<int>(itemSets.size()) ? 0 : entry + 1;
  _levelCompletion->Complete();
}

void BaggageClaimMode::FailPanelOnTimeAdded() {
  _time = static_cast<float>(LevelRules::ExtraTime);
  _levelFinished = false;
  uIController->mainControlsPanel->Show(true);
}

void BaggageClaimMode::OnContinueGame() {
  uIController->failPanel->GetGameObject().SetActive(false);
  _continue = true;
}

}  // namespace Tarvello
