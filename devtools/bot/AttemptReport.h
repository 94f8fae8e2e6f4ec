// One level attempt as the bot reports it: which level, what it played, how it ended.
#pragma once

#include <string>

namespace Tarvello::Bot {

struct AttemptReport {
  int level = 0;             // the level as players count it (Level + 1)
  std::string mode;          // passenger, baggage, vehicle or dogs
  std::string environment;   // the dressing, or "-"
  std::string outcome;       // won or failed
  int money = 0;             // Score when the attempt ended
  double seconds = 0.0;      // game time the attempt took

  // "level=3 mode=passenger env=club outcome=won money=1500 time=41.2"
  std::string Line() const;
};

}  // namespace Tarvello::Bot
