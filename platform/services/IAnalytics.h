// The analytics SDK as the game uses it: start-up and level progression events.
#pragma once

#include <string_view>

namespace Platform {

enum class ProgressionStatus { Start, Complete, Fail };

class IAnalytics {
 public:
  virtual ~IAnalytics() = default;
  virtual void Initialize() = 0;
  // One progression event, e.g. (Complete, "Level_3"). Events before Initialize are not recorded.
  virtual void ProgressionEvent(ProgressionStatus status, std::string_view name) = 0;
};

}  // namespace Platform
