// The report line of an attempt.
#include "devtools/bot/AttemptReport.h"

#include <cstdio>

namespace Tarvello::Bot {

// Builds one line of key=value pairs separated by spaces; the texts go in unescaped, so a space
// inside one would blur the pairs. Both times get one decimal through snprintf, 12.34 becoming
// 12.3, where std::to_string would print six.
std::string AttemptReport::Line() const {
  char time[32];
  std::snprintf(time, sizeof time, "%.1f", seconds);
  char unseenTime[32];
  std::snprintf(unseenTime, sizeof unseenTime, "%.1f", unseen);
  return "level=" + std::to_string(level) + " mode=" + mode + " env=" + environment + " outcome=" + outcome +
         " money=" + std::to_string(money) + " time=" + time + " start=" + std::to_string(startMoney) +
         " verdicts=" + std::to_string(verdicts) + " auto=" + std::to_string(selfJudged) +
         " fails=" + std::to_string(failures) + " wrong=" + std::to_string(wrongVerdicts) +
         " claimed=" + std::to_string(claimed ? 1 : 0) + " unseen=" + unseenTime + " inside=" + std::to_string(inside);
}

}  // namespace Tarvello::Bot
