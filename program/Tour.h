// The screenshot tour: plays every scene with the bot and saves its telling moments as PNGs.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "app/GameSession.h"
#include "devtools/bot/Bot.h"
#include "platform/backends/IWindowBackend.h"
#include "platform/core/Log.h"

namespace Tarvello {

// For each scene the tour moves the progress record to the first level slot that plays there and
// lets the bot play through the window's scripted input, the same path as a player's presses: first
// judging perfectly (for the reveal and the win), then, from the level's start again, arresting
// everyone (for the fail screen). The tour holds the bot while a screen settles, so each picture shows
// it finished, and closes the ads the bot does not know about once their countdown is over. Every
// picture is of a state play reached: a moment play does not reach in time is logged, not made up.
class Tour {
 public:
  static constexpr double SecondsPerScene = 180.0;  // game time the bot gets in each scene

  // `betweenFrames` runs between any two frames, as in ordinary play (a quit signal becomes the quit event there).
  Tour(GameSession& session, Platform::IWindowBackend& window, std::filesystem::path folder, Platform::Log& log,
       uint32_t seed, std::function<void()> betweenFrames);
  ~Tour();

  // Plays every scene and returns how many pictures were written.
  int Run();

 private:
  struct Moment {
    const char* name;
    double settleSeconds;  // the screen has tweened (and counted) in by then
    double since = -1.0;   // game time it was first seen, -1 while it is not up
  };

  void Step(int64_t frames) { _session.Run(frames, _betweenFrames); }
  void PlayScene(int scene);
  bool Finished() const;
  void Frame();
  // Watches each moment; true while one is up and settling, so the bot waits for the picture.
  bool Watch();
  bool MomentUp(const Moment& moment) const;
  bool BriefingUp() const;  // the restricted-items clipboard is on screen
  void CloseFinishedAd();
  void UseBot(Bot::BotPolicy policy);
  // Loads the scene's level slot as a player reaches it: scene 0 loads and routes the slot's kind.
  void LoadSlot();
  void LogMissingMoments();

  bool Capture(const std::string& moment);
  bool Captured(const std::string& moment) const { return _captured.contains(_scenePrefix + moment); }
  bool Revealing() const;
  bool WaitsOutThePassengers() const;
  bool OfficerWalkingToArrest() const;
  // A judged passenger walking off, let through or led away by the officer.
  bool PassengerLeaving(bool arrested) const;
  bool DogFindShown() const;

  GameSession& _session;
  Platform::IWindowBackend& _window;
  std::filesystem::path _folder;
  Platform::Log& _log;
  uint32_t _seed;
  std::function<void()> _betweenFrames;
  std::unique_ptr<Bot::Bot> _bot;
  std::ostringstream _botReports;  // the bot's attempt lines; the tour logs its own
  bool _holdBot = false;
  bool _failing = false;  // the bot now lets everyone through, to reach the fail screen
  bool _idling = false;   // the bot now gives no verdict, to reach the idle hint and the last seconds
  std::set<std::string> _captured;
  std::string _scenePrefix;
  int _slot = 0;  // the level slot the scene is played from
  double _sceneStartedAt = 0.0;
  int64_t _adTapDoneAt = 0;  // the tap on an ad's close button is under way until this frame
  // "arrest": the officer on his way to the passenger, half a second into the walk; "exit" and "led-away":
  // a passenger let through, or arrested, a second into the walk out; "search": the dog searching the belt
  // during a pan; "sniff": the dog sniffing, its meter half full; "find": the dog's find on show;
  // "missed": the camera's flight to the item a wrong Pass let through; "pay": a right verdict's money rising
  // over the play, with the level's count beside it; "alert": the mark at its brightest as a passenger walks
  // up. Only the passengers are waited out ("idle"): "hint", the idle hint's first white flash, and
  // "warning", the clock in its last seconds.
  Moment _moments[16] = {{"clipboard", 1.2}, {"win", 3.5},     {"fail", 1.2},    {"ad", 1.2},
                         {"reveal", 0.3},    {"arrest", 0.5},  {"exit", 1.0},    {"led-away", 1.0},
                         {"find", 0.6},      {"missed", 0.7},  {"pay", 0.3},     {"alert", 0.0},
                         {"hint", 0.0},      {"warning", 1.1}, {"search", 0.15}, {"sniff", 1.0}};
};

}  // namespace Tarvello
