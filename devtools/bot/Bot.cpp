// The bot's runner: level attempts, the shared screens, and the report.
#include "devtools/bot/Bot.h"

#include <array>
#include <string_view>

#include "app/GameSession.h"
#include "core/GameProgress.h"
#include "core/SceneList.h"
#include "devtools/bot/BaggageBot.h"
#include "devtools/bot/DogsBot.h"
#include "devtools/bot/PassengerBot.h"
#include "devtools/bot/VehicleBot.h"
#include "platform/ui/Button.h"
#include "screening/GameController.h"
#include "ui/ClaimButton.h"
#include "ui/UIController.h"

namespace Tarvello::Bot {

namespace {

// Runs the level attempts one frame at a time: Drive notices scene loads, lets the camera be
// checked, answers a shared screen or hands the frame to the mode's bot, then collects the
// pointer's events. The steps share _attempt, replaced on a scene load, and a single _pointer, so
// a gesture is asked for only when it is idle. An attempt goes from StartAttempt through End to
// Publish, which comes later when a claim is pending. The run finishes when enough reports are out
// or StallSeconds pass without a scene load or report.
constexpr std::array<std::string_view, SceneList::Count> ModeNames{"passenger", "baggage", "vehicle", "dogs"};
// A reward whose ad has not paid out by then is given up, and the level restarted.
constexpr double RewardPatience = 3.0;
// The tutorial goes with a drag longer than its dismiss distance.
constexpr float TutorialSwipe = 200.0f;
// A player looks at a screen that has just come up before touching it (and its buttons settle meanwhile).
constexpr int ReactionFrames = 15;
// The largest total the bot claims on: its count-up then lasts well under a minute of game time.
constexpr int ClaimCeiling = 10000;

template <class T>
T& FromProject(GameSession& session) {
  return session.Director().ProjectContainer()->Resolve<T>();
}

}  // namespace

Bot::Bot(GameSession& session, Options options, std::ostream& out)
    : _session(session),
      _options(options),
      _out(out),
      _view(session.GetWorld(), FromProject<Platform::PointerService>(session),
            FromProject<Platform::EventSystem>(session)) {
  // Each bot sits at its scene's build index, as StartAttempt picks it by the active scene.
  _modes[SceneList::Passenger] = std::make_unique<PassengerBot>(
      options.policy, options.seed, FromProject<Components::CameraController::Settings>(session));
  _modes[SceneList::BaggageClaim] = std::make_unique<BaggageBot>(options.policy, options.seed);
  _modes[SceneList::VehicleInspection] = std::make_unique<VehicleBot>(options.policy, options.seed);
  _modes[SceneList::SnifferDog] = std::make_unique<DogsBot>(options.policy, options.seed);
}

Bot::~Bot() = default;

void Bot::Drive(std::vector<Platform::InputEvent>& events) {
  if (_finished) return;
  FollowScenes();
  // The camera is checked before Act because End, called from there, stops the watch and reads its
  // totals: this frame has to be in them.
  if (_options.watchCamera && _attempt && !_attempt->ended) WatchCamera();
  if (_attempt) Act();
  _pointer.Collect(events);
  // Kept as a copy so that Summary needs nothing from the session.
  _money = FromProject<GameProgress>(_session).Data.Score;
  CheckLiveness();
  // A stall has set _finished just above, so both ways of ending the run post the same quit.
  if (_finished || static_cast<int>(_reports.size()) >= _options.attempts) {
    _finished = true;
    _session.GetEngine().Post(Platform::AppEvent::Quit);
  }
}

void Bot::CheckLiveness() {
  if (_view.Now() - _lastMoveAt <= StallSeconds) return;
  // The attempt under way is the one after those reported: with two reports out, the message says
  // attempt 3.
  const int number = static_cast<int>(_reports.size()) + 1;
  const int scene = _session.GetWorld().ActiveSceneIndex();
  _stalled = "attempt " + std::to_string(number) + " (level " +
             std::to_string(FromProject<GameProgress>(_session).Data.Level + 1) + ") reached no outcome in " +
             std::to_string(static_cast<int>(StallSeconds / 60.0)) + " minutes of game time; scene " +
             (scene >= 0 && scene < SceneList::Count ? std::string(SceneList::ContentNames[static_cast<size_t>(scene)])
                                                     : std::to_string(scene)) +
             "; screens up: " + ScreensUp();
  _finished = true;
}

std::string Bot::ScreensUp() const {
  std::string names;
  const auto add = [&names](bool up, const char* name) {
    if (up) names += (names.empty() ? "" : ", ") + std::string(name);
  };
  if (const UI::UIController* ui = _view.Ui()) {
    const auto shown = [](const auto& panel) { return panel && BotView::Visible(panel->GetGameObject()); };
    add(shown(ui->winPanel), "win");
    add(shown(ui->failPanel), "fail");
    add(shown(ui->settingsPanel), "settings");
    add(shown(ui->clipboardPanel), "clipboard");
    add(shown(ui->tutorialPanel), "tutorial");
    add(shown(ui->alert), "alert");
    add(shown(ui->mainControlsPanel), "controls");
    add(shown(ui->hudPanel), "hud");
  }
  add(_session.Ads().CurrentShownAd().has_value(), "ad");
  return names.empty() ? "none" : names;
}

int Bot::CurrentKind() const {
  // Env is an index into the level sequence and must lie within it; the kind found there still has
  // to be mapped to a scene.
  const auto& settings = FromProject<GameController::Settings>(_session);
  return settings.levelsSequence[static_cast<size_t>(FromProject<GameProgress>(_session).Data.Env)];
}

// Every load is a fresh level: gestures of the old scene are dropped. Scene 0 first routes another
// mode's slot to its scene; the attempt starts there.
void Bot::FollowScenes() {
  const Platform::World& world = _session.GetWorld();
  // _seenLoads begins at -1, so the first call gets through whatever the load count is.
  if (world.SceneLoadCount() == _seenLoads) return;
  _seenLoads = world.SceneLoadCount();
  _attempt.reset();
  _pointer = BotPointer{};
  // Only the address is compared, and a screen of the new scene could reuse the old one's, so it
  // must be forgotten here.
  _noticed = nullptr;
  _lastMoveAt = _view.Now();
  if (world.ActiveSceneIndex() == SceneList::SceneForLevelKind(CurrentKind())) StartAttempt();
}

void Bot::StartAttempt() {
  const int scene = _session.GetWorld().ActiveSceneIndex();
  Attempt attempt;
  attempt.startedAt = _view.Now();
  attempt.mode = _modes[static_cast<size_t>(scene)].get();
  attempt.report.level = FromProject<GameProgress>(_session).Data.Level + 1;
  attempt.report.mode = ModeNames[static_cast<size_t>(scene)];
  // Asked before BeginAttempt, while the mode's bot still holds its state from the attempt before.
  attempt.report.environment = attempt.mode->Environment(_view);
  attempt.report.startMoney = FromProject<GameProgress>(_session).Data.Score;
  attempt.mode->BeginAttempt();
  _attempt = std::move(attempt);
}

void Bot::Act() {
  UI::UIController* ui = _view.Ui();
  if (!ui) return;
  TallyVerdicts(*ui);
  // The order matters: an ended attempt still goes through the win and fail answers, which press
  // the button that leaves the level, but it gets no further, to the guides or the mode's play.
  if (AnswerWin() || AnswerFail() || _attempt->ended || AnswerGuides()) return;
  _noticed = nullptr;  // no screen is up: the next one to come up is looked at first
  _attempt->mode->Play(_view, _pointer);
}

void Bot::WatchCamera() {
  IModeBot& mode = *_attempt->mode;
  CameraWatch& camera = _attempt->camera;
  _attempt->judging = mode.Subject(_view);
  // A rise in the mode's own count is a verdict nobody pressed: going from 0 to 1 makes the
  // current subject the followed one, just as a press would.
  if (mode.SelfJudged() > _attempt->selfJudged) {
    _attempt->selfJudged = mode.SelfJudged();
    camera.Judged(_view, _attempt->judging.Get());
  }
  // Read after Judged, which may have just replaced the subject; Left is asked only when there is
  // one.
  const Platform::GameObject* subject = camera.Subject();
  camera.Frame(_view, mode.Bodies(_view), subject && mode.Left(*subject));
}

void Bot::TallyVerdicts(UI::UIController& ui) {
  // One subscription per attempt, or each press would count several times. While the controls are
  // not there yet, the next frame tries again.
  if (_attempt->tallying || !ui.mainControlsPanel) return;
  _attempt->tallying = true;
  // The panel goes with the scene, and the attempt with it: the subscription never outlives either.
  ui.mainControlsPanel->Pass.Subscribe([this](bool) {
    // The handler holds the runner, not the attempt, so it has to check that one exists. Its bool
    // is ignored, since either value is a verdict.
    if (!_attempt) return;
    ++_attempt->report.verdicts;
    _attempt->camera.Judged(_view, _attempt->judging.Get());
  });
}

bool Bot::WillClaim() const {
  const auto* claim = _view.World().FindObjectOfType<ClaimButton>();
  // The run ends on its last report: a claim there would never be seen.
  const bool last = static_cast<int>(_reports.size()) + 1 >= _options.attempts;
  return _options.takeRewards && !last && claim && FromProject<GameProgress>(_session).Data.Score <= ClaimCeiling;
}

bool Bot::AnswerWin() {
  UI::WinPanel& win = *_view.Ui()->winPanel;
  if (!BotView::Visible(win.GetGameObject())) return false;
  if (!_attempt->ended) {
    // Decided before End, which publishes at once unless claimed is set.
    _attempt->report.claimed = WillClaim();
    End("won");
  }
  if (!Noticed(win.GetGameObject())) return true;
  if (_attempt->report.claimed) {
    Claim();
  } else {
    PressNextLevel(win);
  }
  return true;
}

// Called every frame while the win screen is up: it first waits for the button and taps it, then,
// with claimAt set, watches for the payment. Once leaving is set it does nothing more.
void Bot::Claim() {
  const auto* claim = _view.World().FindObjectOfType<ClaimButton>();
  if (_attempt->claimAt) {
    // The claim button hides itself once its ad has paid; the level then moves on by itself once the
    // win screen has counted up.
    if (!claim || !BotView::Visible(claim->GetGameObject())) {
      Publish();
      _attempt->claimAt.reset();
      _attempt->leaving = true;
    } else if (_view.Now() - *_attempt->claimAt >= RewardPatience && !_session.Ads().CurrentShownAd()) {
      GiveUpClaim();
    }
    return;
  }
  if (_attempt->leaving || _pointer.Busy()) return;
  if (claim && _view.CanPress(claim->GetGameObject())) {
    _pointer.Tap(_view.CentreOf(claim->GetGameObject()));
    _attempt->claimAt = _view.Now();
  } else if (_view.Now() - _attempt->endedAt >= RewardPatience) {
    // Greyed all along: no ad came to show.
    GiveUpClaim();
  }
}

void Bot::GiveUpClaim() {
  // Cleared before Publish so that the line says claimed=0; from the next frame on, AnswerWin then
  // takes the next-level button instead.
  _attempt->report.claimed = false;
  _attempt->claimAt.reset();
  Publish();
}

void Bot::PressNextLevel(UI::WinPanel& win) {
  const Platform::GameObject* next = win.nextLevelButton.Get();
  // leaving stays set until a scene load replaces the attempt, so the button is tapped once. If it
  // cannot be pressed yet, a later frame tries again.
  if (!_attempt->leaving && !_pointer.Busy() && next && _view.CanPress(*next)) {
    _pointer.Tap(_view.CentreOf(*next));
    _attempt->leaving = true;
  }
}

bool Bot::AnswerFail() {
  UI::FailPanel& fail = *_view.Ui()->failPanel;
  if (!BotView::Visible(fail.GetGameObject())) {
    _attempt->rewardAt.reset();
    _attempt->failUp = false;
    return false;
  }
  // Counts each showing of the screen once, not each frame. Running out of time, taking a reward
  // and then arresting an innocent gives failures=2 and wrongVerdicts=1, as any message but
  // TimeIsUp counts as a wrong verdict.
  if (!_attempt->failUp) {
    _attempt->failUp = true;
    ++_attempt->report.failures;
    if (fail.messageLabel && fail.messageLabel->GetText() != UI::FailPanel::TimeIsUp) ++_attempt->report.wrongVerdicts;
  }
  if (_pointer.Busy() || _attempt->leaving || !Noticed(fail.GetGameObject())) return true;
  if (_options.takeRewards && !_attempt->rewarded) {
    // Extra time is tried first, the skip only if that button cannot be pressed.
    for (Platform::Component* reward :
         std::array<Platform::Component*, 2>{fail._addTimeButton.Get(), fail._skipButton.Get()}) {
      if (reward && _view.CanPress(reward->GetGameObject())) {
        _pointer.Tap(_view.CentreOf(reward->GetGameObject()));
        _attempt->rewardAt = _view.Now();
        _attempt->rewarded = true;
        return true;
      }
    }
  }
  // Gives the reward time to take the screen down, which clears rewardAt above. If the screen is
  // still up after RewardPatience, the bot restarts.
  if (_attempt->rewardAt && _view.Now() - *_attempt->rewardAt < RewardPatience) return true;
  const Platform::Button* restart = fail.restartButton.Get();
  if (restart && _view.CanPress(restart->GetGameObject())) {
    // With no claim on a failed attempt, this also publishes the report; leaving then keeps a
    // second End from following.
    End("failed");
    _pointer.Tap(_view.CentreOf(restart->GetGameObject()));
    _attempt->leaving = true;
  }
  return true;
}

// The clipboard is closed with its button; the first-launch tutorial with a swipe.
bool Bot::AnswerGuides() {
  UI::UIController& ui = *_view.Ui();
  if (ui.clipboardPanel && BotView::Visible(ui.clipboardPanel->GetGameObject())) {
    if (!Noticed(ui.clipboardPanel->GetGameObject())) return true;
    const Platform::Button* close = ui.clipboardPanel->closeButton.Get();
    if (!_pointer.Busy() && close && _view.CanPress(close->GetGameObject()))
      _pointer.Tap(_view.CentreOf(close->GetGameObject()));
    // True even when the button could not be pressed, so the mode's bot does not play behind an
    // open clipboard.
    return true;
  }
  if (ui.tutorialPanel && BotView::Visible(ui.tutorialPanel->GetGameObject())) {
    if (!Noticed(ui.tutorialPanel->GetGameObject())) return true;
    const glm::vec2 from = _view.ScreenCentre();
    // At DragSpeed, 40 pixels a frame, the 200 pixels take about five frames, followed by two held
    // still.
    if (!_pointer.Busy()) _pointer.Drag({from, from + glm::vec2(TutorialSwipe, 0.0f)}, 2);
    return true;
  }
  return false;
}

// The first call on an idle pointer queues the pause and returns false. Later calls return true
// even while that pause is running, so callers must check Busy before they tap.
bool Bot::Noticed(const Platform::GameObject& screen) {
  if (_noticed == &screen) return true;
  if (_pointer.Busy()) return false;
  _noticed = &screen;
  _pointer.Wait(ReactionFrames);
  return false;
}

void Bot::End(const char* outcome) {
  _attempt->ended = true;
  AttemptReport& report = _attempt->report;
  report.outcome = outcome;
  if (_attempt->mode) report.selfJudged = _attempt->mode->SelfJudged();
  // Taken when the outcome comes, so a claim paid later is not part of the reported money.
  report.money = FromProject<GameProgress>(_session).Data.Score;
  report.seconds = _view.Now() - _attempt->startedAt;
  // Stop has to come before the reads: it closes a stretch out of view that is still open, which
  // LongestUnseen would otherwise lack.
  _attempt->camera.Stop(_view);
  report.unseen = _attempt->camera.LongestUnseen();
  report.inside = _attempt->camera.InsideFrames();
  _attempt->endedAt = _view.Now();
  if (!report.claimed) Publish();
}

void Bot::Publish() {
  // Must happen once per attempt, because the number of reports decides when the run is over.
  _reports.push_back(_attempt->report);
  _lastMoveAt = _view.Now();
  _out << _attempt->report.Line() << "\n" << std::flush;
}

std::string Bot::Summary() const {
  int won = 0, failed = 0;
  for (const AttemptReport& report : _reports) {
    // Each comparison adds 1 or 0.
    won += report.outcome == "won";
    failed += report.outcome == "failed";
  }
  return "summary: played=" + std::to_string(_reports.size()) + " won=" + std::to_string(won) +
         " failed=" + std::to_string(failed) + " money=" + std::to_string(_money);
}

}  // namespace Tarvello::Bot
