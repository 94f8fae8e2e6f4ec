// Repeated log lines reach the terminal once per gap, with a count of those held back.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/core/LogThrottle.h"

namespace {

TEST(LogThrottle, EachKindPassesOncePerGapAndSaysHowManyItHeldBack) {
  Platform::LogThrottle throttle(1.0);
  struct Step {
    double at;
    const char* line;
    std::optional<std::string> printed;
  };
  const Step steps[] = {
      {0.0, "info [services] haptic: SoftImpact", "info [services] haptic: SoftImpact"},
      {0.1, "info [services] haptic: SoftImpact", std::nullopt},
      {0.2, "info [app] seed 4", "info [app] seed 4"},  // another kind is not held back by the first
      {0.5, "info [services] haptic: SoftImpact", std::nullopt},
      {0.99, "info [services] haptic: SoftImpact", std::nullopt},
      {1.0, "info [services] haptic: SoftImpact", "info [services] haptic: SoftImpact (and 3 more like it)"},
      {2.5, "info [services] haptic: SoftImpact", "info [services] haptic: SoftImpact"},  // the count starts over
      {2.6, "warning [services] haptic: SoftImpact", "warning [services] haptic: SoftImpact"},
  };
  for (const Step& step : steps) EXPECT_EQ(throttle.Pass(step.line, step.at), step.printed) << "at " << step.at;
}

}  // namespace
