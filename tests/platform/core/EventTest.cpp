// Multicast events: order, unsubscribing, and changes to the handler list made while raising.
#include "platform/core/Event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Platform::Event;

// Subscribes lambdas that record their calls, raises the event and compares the record, so both
// the set of handlers run and their order are checked. Subscribe returns an id that Unsubscribe
// takes back. The later tests call Subscribe, Unsubscribe and Raise from inside a running handler,
// while the list is being walked.
TEST(EventTest, RaisesInSubscriptionOrderWithTheArguments) {
  Event<int, std::string> event;
  std::vector<std::string> calls;
  event.Subscribe([&](int n, std::string s) { calls.push_back("a" + std::to_string(n) + s); });
  event.Subscribe([&](int n, std::string s) { calls.push_back("b" + std::to_string(n) + s); });
  event.Raise(7, "x");
  EXPECT_EQ(calls, (std::vector<std::string>{"a7x", "b7x"}));
}

TEST(EventTest, UnsubscribeRemovesOnlyThatHandler) {
  Event<> event;
  std::vector<int> calls;
  event.Subscribe([&] { calls.push_back(1); });
  const auto second = event.Subscribe([&] { calls.push_back(2); });
  event.Subscribe([&] { calls.push_back(3); });
  EXPECT_TRUE(event.Unsubscribe(second));
  EXPECT_FALSE(event.Unsubscribe(second));
  // Id 0 matches no handler, which lets the tests below use it as a starting value.
  EXPECT_FALSE(event.Unsubscribe(0));
  event.Raise();
  EXPECT_EQ(calls, (std::vector<int>{1, 3}));
  EXPECT_TRUE(event.HasSubscribers());
}

TEST(EventTest, AHandlerAddedWhileRaisingRunsFromTheNextRaise) {
  Event<> event;
  std::vector<int> calls;
  // Enough additions to make the handler list grow (and move) while the first handler runs.
  event.Subscribe([&] {
    calls.push_back(0);
    for (int i = 1; i <= 16; ++i) event.Subscribe([&calls, i] { calls.push_back(i); });
    calls.push_back(-1);  // the running handler's own state survives the growth
  });
  event.Raise();
  EXPECT_EQ(calls, (std::vector<int>{0, -1}));
  calls.clear();
  event.Raise();
  // The second raise adds another 16 handlers, but those wait too: 2 entries from the first
  // handler plus the 16 added earlier.
  ASSERT_EQ(calls.size(), 2u + 16u);
  EXPECT_EQ(calls[2], 1);
}

TEST(EventTest, AHandlerRemovedWhileRaisingDoesNotRunLaterInThatRaise) {
  Event<> event;
  std::vector<std::string> calls;
  // Declared before subscribing because the lambda captures them by reference and reads the ids
  // assigned afterwards.
  Event<>::SubscriptionId self = 0, later = 0;
  self = event.Subscribe([&] {
    calls.push_back("self");
    event.Unsubscribe(self);
    event.Unsubscribe(later);
  });
  event.Subscribe([&] { calls.push_back("middle"); });
  later = event.Subscribe([&] { calls.push_back("later"); });
  event.Raise();
  event.Raise();
  EXPECT_EQ(calls, (std::vector<std::string>{"self", "middle", "middle"}));
}

TEST(EventTest, ANestedRaiseSeesTheSameHandlers) {
  Event<int> event;
  std::vector<int> calls;
  Event<int>::SubscriptionId first = 0;
  first = event.Subscribe([&](int depth) {
    calls.push_back(depth);
    if (depth == 0) {
      event.Raise(1);
      event.Unsubscribe(first);  // after the nested raise ended: the list is still being walked
    }
  });
  event.Subscribe([&](int depth) { calls.push_back(10 + depth); });
  event.Raise(0);
  // Depth 0 records 0, the nested raise runs both handlers (1, 11), then the outer walk resumes
  // with the second handler (10).
  EXPECT_EQ(calls, (std::vector<int>{0, 1, 11, 10}));
  calls.clear();
  event.Raise(0);
  EXPECT_EQ(calls, (std::vector<int>{10}));
}

}  // namespace
