// The screen of a won level: money count-up, rank bar, next level after an interstitial, or the claim reward.
#include "ui/WinPanel.h"

#include <cmath>

#include "ads/AdBanner.h"
#include "ads/AdInterstitial.h"
#include "platform/engine/Time.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "ui/ClaimButton.h"

namespace Tarvello::UI {

namespace {

// The bar's percentage: the nearest whole number, a half going to the even neighbour (12.5 -> 12).
std::string Percent(float value) {
  const double scaled = static_cast<double>(value * 100.0f);
  double rounded = std::round(scaled);
  if (std::abs(scaled - std::trunc(scaled)) == 0.5) rounded = 2.0 * std::round(scaled / 2.0);
  return std::to_string(static_cast<long long>(rounded)) + "%";
}

std::string Earnings(int amount) { return "+" + std::to_string(amount); }

}  // namespace

void WinPanel::Construct(GameProgress& progress, const GameControllerSettings& settings,
                         SoundController& soundController) {
  _progress = &progress;
  _settings = &settings;
  _soundController = &soundController;
}

void WinPanel::Awake() {
  // The claim button sits on this screen; it may be switched off in the scene data, so look at all of it.
  if (auto* claim = GetGameObject().GetComponentInChildren<ClaimButton>(true))
    claim->RewardEarned.Subscribe([this] { OnRewardEarned(); });
  if (nextLevelButton)
    if (auto* button = nextLevelButton->GetComponent<Platform::Button>())
      button->OnClick.Subscribe([this] { OnNextLevelClicked(); });
}

void WinPanel::OnEnable() {
  if (auto* banner = GetWorld().FindObjectOfType<AdBanner>()) banner->ShowBanner(false);
}

void WinPanel::Update() {
  // The claim button brings its plain button back after the reward; the next level is on its way by then.
  if (_keepNextLevelBtnHidden && nextLevelButton && nextLevelButton->ActiveSelf()) nextLevelButton->SetActive(false);
}

void WinPanel::ShowWin(int prevScore, int score, float from, float to, const std::string& rankName,
                       const std::string& rankImg, const std::string& nextRankName, const std::string& nextRankImg,
                       bool autoStartNextLevel) {
  // Shown first: a hidden panel cannot run the sequences below.
  Show(true);
  // Counted before StartNextLvl first looks, so the bar this call fills is waited for too.
  ++_barsFilling;
  if (autoStartNextLevel) StartSequence(StartNextLvl());
  if (_soundController) _soundController->Vibrate(Platform::HapticKind::Success);
  StartSequence(ScoreCountAnimation(prevScore, score));
  rankIcon->SetSprite(rankImg);
  rankLabel->SetText(rankName);
  StartSequence(FillProgress(from, to, nextRankName, nextRankImg));
}

// A claim's bar may still be filling when the first animations are long done: the new rank it announces is
// held on screen for the whole wait, and the hint below says the next level is on its way.
Platform::Sequence WinPanel::StartNextLvl() {
  if (nextLevelHint) nextLevelHint->SetActive(true);
  if (nextLevelHintBar) nextLevelHintBar->SetFillAmount(0.0f);
  while (!(_completeProgressAnim && _completeScoreAnim) || _barsFilling > 0) co_await Platform::NextFrame{};
  StartSequence(FillNextLevelHint());
  co_await Platform::Seconds{AutoStartDelay};
  NextLevelClicked.Raise();
}

Platform::Sequence WinPanel::FillNextLevelHint() {
  if (!nextLevelHintBar) co_return;
  for (float waited = 0.0f; waited < AutoStartDelay; waited += GameTime().deltaTime) {
    nextLevelHintBar->SetFillAmount(waited / AutoStartDelay);
    co_await Platform::EndOfFrame{};
  }
  nextLevelHintBar->SetFillAmount(1.0f);
}

Platform::Sequence WinPanel::ScoreCountAnimation(int prevScore, int score) {
  totalScoreLabel->SetText("MONEY: " + std::to_string(score));
  ScaleScoreLabel(ScorePopScale);
  const int target = score - prevScore;
  for (int i = 0; i < target; i += CountStep) {
    scoreLabel->SetText(Earnings(i));
    co_await Platform::Seconds{CountStepSeconds};
  }
  ScaleScoreLabel(1.0f);
  scoreLabel->SetText(Earnings(target));
  _completeScoreAnim = true;
}

void WinPanel::ScaleScoreLabel(float scale) {
  GetWorld().Tweens().Scale(scoreLabel->GetTransform(), {scale, scale, scale}, ScorePopSeconds);
}

Platform::Sequence WinPanel::FillProgress(float from, float to, std::string nextRankName, std::string nextRankImg) {
  // One step a frame, at the frame's own time: the bar moves at the same speed at any frame rate.
  for (float t = from; t <= to; t += GameTime().deltaTime * BarSpeed) {
    ShowProgress(t);
    co_await Platform::EndOfFrame{};
  }
  if (to < NewRankThreshold) {
    ShowProgress(to);
  } else {
    ShowProgress(0.0f);
    rankIcon->SetSprite(nextRankImg);
    rankLabel->SetText("NEW RANK! " + nextRankName);
  }
  _completeProgressAnim = true;
  --_barsFilling;
}

void WinPanel::ShowProgress(float value) {
  rankProgress->SetFillAmount(value);
  rankProgressLabel->SetText(Percent(value));
}

void WinPanel::OnNextLevelClicked() {
  auto next = [self = Platform::Ref<WinPanel>(this)] {
    if (self) self->NextLevelClicked.Raise();
  };
  // A scene without an interstitial placement goes on at once rather than leave the player stuck.
  if (auto* interstitial = GetWorld().FindObjectOfType<AdInterstitial>())
    interstitial->ShowThen(next);
  else
    next();
}

void WinPanel::OnRewardEarned() {
  GameProgress::ProgressData& data = _progress->Data;
  _keepNextLevelBtnHidden = true;
  // The whole stored total is tripled, not only this level's earnings; only this change is saved now.
  data.EarnScore(2LL * data.Score);
  _progress->Save();
  scoreLabel->SetColor({0.0f, 1.0f, 0.0f, 1.0f});
  data.PrevRankProgress = data.RankProgress;
  data.RankProgress = 1.0f;
  data.PrevRank = data.Rank;
  const int rankCount = static_cast<int>(_settings->ranks.size());
  data.Rank = data.Rank < rankCount - 1 ? data.Rank + 1 : 0;
  const auto& ranks = _settings->ranks;
  ShowWin(data.PrevScore, data.Score, data.PrevRankProgress, data.RankProgress, ranks[data.PrevRank].name,
          ranks[data.PrevRank].icon, ranks[data.Rank].name, ranks[data.Rank].icon, true);
}

}  // namespace Tarvello::UI
