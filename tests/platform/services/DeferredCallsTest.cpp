// Deferred calls: posting order, tick delays, and calls posted while running wait for a later tick.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/services/DeferredCalls.h"

TEST(DeferredCalls, RunDueCallsInPostingOrderAndHoldBackNewOnes) {
  Platform::DeferredCalls calls;
  std::vector<std::string> ran;
  calls.Post([&] { ran.push_back("third tick"); }, 3);
  calls.Post([&] {
    ran.push_back("first");
    calls.Post([&] { ran.push_back("posted while running"); });
  });
  calls.Post([&] { ran.push_back("second"); });
  EXPECT_TRUE(ran.empty());

  calls.RunDue();
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
  calls.RunDue();
  EXPECT_EQ(ran.back(), "posted while running");
  calls.RunDue();
  EXPECT_EQ(ran.back(), "third tick");
  EXPECT_TRUE(calls.Empty());
}
