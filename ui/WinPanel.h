// The screen of a won level: money count-up, rank bar, next level after an interstitial, or the claim reward.
#pragma once

#include <string>

#include "core/GameControllerSettings.h"
#include "core/GameProgress.h"
#include "core/SoundController.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/scene/GameObject.h"
#include "platform/sequence/Sequence.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/UIPanel.h"

namespace Tarvello::UI {

// The modes apply the level-completion rule and hand the before and after values to ShowWin; the
// panel changes the progress record itself only for the claim reward. It lives for one level, so its
// completion flags are never cleared.
class WinPanel : public UIPanel {
 public:
  Platform::Event<> NextLevelClicked;
  Platform::Ref<Platform::GameObject> nextLevelButton;
  Platform::Ref<Platform::Text> scoreLabel;       // "+{0}": the money earned in this level
  Platform::Ref<Platform::Text> totalScoreLabel;  // "MONEY: {0}"
  Platform::Ref<Platform::Image> rankIcon;
  Platform::Ref<Platform::Text> rankLabel;
  Platform::Ref<Platform::Image> rankProgress;      // fill bar, 0..1
  Platform::Ref<Platform::Text> rankProgressLabel;  // "{0}%"
  // Shown once the next level starts by itself: a line saying so over a bar that fills through the wait.
  Platform::Ref<Platform::GameObject> nextLevelHint;
  Platform::Ref<Platform::Image> nextLevelHintBar;

  void Construct(GameProgress& progress, const GameControllerSettings& settings, SoundController& soundController);

  // `prevScore` / `score`: money totals before and after; `from` / `to`: the bar before and after;
  // the rank shown as current, the one announced if the bar completes; with `autoStartNextLevel` the
  // next level starts by itself, without an interstitial, 3 seconds after both animations are done and
  // every bar started so far is full and shown.
  void ShowWin(int prevScore, int score, float from, float to, const std::string& rankName, const std::string& rankImg,
               const std::string& nextRankName, const std::string& nextRankImg, bool autoStartNextLevel);
  // Shows the interstitial; the next level is asked for when it has closed, once however often pressed.
  void OnNextLevelClicked();

  void Awake() override;
  void OnEnable() override;
  void Update() override;

  static constexpr float NewRankThreshold = 0.9f;

 private:
  static constexpr int CountStep = 50;
  static constexpr float CountStepSeconds = 0.05f;
  static constexpr float BarSpeed = 0.3f;  // bar units per second
  static constexpr float AutoStartDelay = 3.0f;
  static constexpr float ScorePopScale = 1.5f;
  static constexpr float ScorePopSeconds = 1.0f;

  void OnRewardEarned();
  Platform::Sequence StartNextLvl();
  Platform::Sequence ScoreCountAnimation(int prevScore, int score);
  Platform::Sequence FillProgress(float from, float to, std::string nextRankName, std::string nextRankImg);
  Platform::Sequence FillNextLevelHint();
  void ShowProgress(float value);
  void ScaleScoreLabel(float scale);

  GameProgress* _progress = nullptr;
  const GameControllerSettings* _settings = nullptr;
  bool _keepNextLevelBtnHidden = false;
  SoundController* _soundController = nullptr;
  bool _completeProgressAnim = false;
  bool _completeScoreAnim = false;
  int _barsFilling = 0;  // FillProgress sequences under way, counted from the ShowWin that starts each
};

}  // namespace Tarvello::UI
