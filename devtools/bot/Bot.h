// Plays level attempts through the player's own input: the headless backend's pointer, driven every frame.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/BotPolicy.h"
#include "core/SceneList.h"
#include "devtools/bot/AttemptReport.h"
#include "devtools/bot/BotPointer.h"
#include "devtools/bot/BotView.h"
#include "devtools/bot/CameraWatch.h"
#include "devtools/bot/IModeBot.h"
#include "platform/input/InputEvent.h"

namespace Tarvello {
class GameSession;
namespace UI {
class WinPanel;
}
}  // namespace Tarvello

namespace Tarvello::Bot {

// An attempt begins when the scene of the current level slot has loaded and ends with its outcome: won
// (the win screen shows) or failed (the bot restarts from the fail screen). After a failure the next
// attempt is the restart. The runner answers the screens every mode shares; a mode bot plays the level
// itself. Once the attempts are played it asks the application to quit, as closing the window would.
// It is a liveness check too: an attempt that reaches no outcome within StallSeconds of game time stops
// the run, and Stalled() then says where it stood.
class Bot {
 public:
  struct Options {
    int attempts = 1;
    BotPolicy policy = BotPolicy::Perfect;
    uint32_t seed = 0;
    bool takeRewards = false;  // watch the rewarded ads for extra time or a skip instead of restarting, and to claim
    // Look at what the camera shows each frame for the report's unseen= and inside=; off where only the
    // game's own pace is measured, as those looks cost more than the rest of the bot.
    bool watchCamera = true;
  };

  // Game time an attempt may take, from its scene's load to its report.
  static constexpr double StallSeconds = 15.0 * 60.0;

  Bot(GameSession& session, Options options, std::ostream& out);
  ~Bot();
  Bot(const Bot&) = delete;
  Bot& operator=(const Bot&) = delete;

  // The headless input's driver: the events of the coming frame, decided from what the last one left.
  void Drive(std::vector<Platform::InputEvent>& events);
  bool Finished() const { return _finished; }
  const std::vector<AttemptReport>& Reports() const { return _reports; }
  // Empty while the run goes on; after a stall, one line naming the attempt, the scene and the screens up.
  const std::string& Stalled() const { return _stalled; }
  // "summary: played=5 won=4 failed=1 money=3000"; also after the session has ended.
  std::string Summary() const;

 private:
  struct Attempt {
    AttemptReport report;
    double startedAt = 0.0;
    IModeBot* mode = nullptr;  // the bot of the level's scene
    bool ended = false;
    bool leaving = false;            // the button that leaves the level has been pressed
    std::optional<double> rewardAt;  // when a reward button was pressed on the fail screen up now
    std::optional<double> claimAt;   // when the win screen's claim was pressed
    double endedAt = 0.0;            // when the outcome came
    bool rewarded = false;           // one reward per attempt: a second failure restarts
    bool failUp = false;             // the fail screen was up last frame
    bool tallying = false;           // the level's verdict presses are being counted
    CameraWatch camera;
    Platform::Ref<Platform::GameObject> judging;  // what a verdict pressed now would be about
    int selfJudged = 0;                           // the level's own verdicts followed so far
  };

  void FollowScenes();
  void StartAttempt();
  void Act();
  // The camera's checks of this frame: inside a body, and the judged subject in view.
  void WatchCamera();
  // Counts the Pass and Arrest presses of the attempt's scene, once its controls are there.
  void TallyVerdicts(UI::UIController& ui);
  // With rewards taken, the claim is taken too while the total it triples is small: the next level
  // starts only after the win screen has counted the whole tripled total up.
  bool WillClaim() const;
  // Presses the claim once its ad is ready, and reports the attempt once the reward has come. A claim
  // that stays greyed, or an ad that pays nothing, is given up after RewardPatience: the attempt is
  // reported unclaimed and the bot leaves by the next-level button.
  void Claim();
  void GiveUpClaim();
  void PressNextLevel(UI::WinPanel& win);
  // True while a shared screen is up (it is answered, or waited on).
  bool AnswerWin();
  bool AnswerFail();
  bool AnswerGuides();
  // False until the bot has looked at a newly shown screen for a moment.
  bool Noticed(const Platform::GameObject& screen);
  // The outcome is settled at once; the report line waits for a claim on the win screen to pay or not.
  void End(const char* outcome);
  void Publish();
  void CheckLiveness();
  std::string ScreensUp() const;
  int CurrentKind() const;

  GameSession& _session;
  Options _options;
  std::ostream& _out;
  BotView _view;
  BotPointer _pointer;
  std::array<std::unique_ptr<IModeBot>, SceneList::Count> _modes;  // by scene build index
  std::optional<Attempt> _attempt;
  std::vector<AttemptReport> _reports;
  int _seenLoads = -1;
  double _lastMoveAt = 0.0;  // game time of the last scene load or report: an attempt is timed from it
  std::string _stalled;
  int _money = 0;                                  // Score as of the last frame
  const Platform::GameObject* _noticed = nullptr;  // the screen looked at last; only compared
  bool _finished = false;
};

}  // namespace Tarvello::Bot
