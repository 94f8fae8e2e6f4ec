// One level attempt as the bot reports it: which level, what it played, how it ended.
#pragma once

#include <string>

namespace Tarvello::Bot {

struct AttemptReport {
  int level = 0;            // the level as players count it (Level + 1)
  std::string mode;         // passenger, baggage, vehicle or dogs
  std::string environment;  // the dressing, or "-"
  std::string outcome;      // won or failed
  int money = 0;            // Score when the attempt ended
  double seconds = 0.0;     // game time the attempt took
  // What the money can be checked against afterwards.
  int startMoney = 0;     // Score when the attempt began
  int verdicts = 0;       // Pass and Arrest presses the level took
  int selfJudged = 0;     // verdicts the level gave by itself (a dog's allowed find)
  int failures = 0;       // times the fail screen came up
  int wrongVerdicts = 0;  // of those, for a missed restricted object or an arrested innocent
  bool claimed = false;   // the win screen's claim reward is taken after the report
  // What the camera showed.
  double unseen = 0.0;  // longest game time a judged subject spent out of view before it left the scene
  int inside = 0;       // frames the camera stood inside a character, bag or car

  // "level=3 mode=passenger env=club outcome=won money=1500 time=41.2 start=750 verdicts=3 auto=0 fails=0
  // wrong=0 claimed=0 unseen=0.4 inside=0"
  std::string Line() const;
};

}  // namespace Tarvello::Bot
