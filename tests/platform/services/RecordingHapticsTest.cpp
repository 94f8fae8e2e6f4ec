// Headless haptics: what tests look at, kept within a fixed size however long a run plays.
#include <gtest/gtest.h>

#include <vector>

#include "platform/services/RecordingHaptics.h"

namespace {

using Platform::HapticKind;
using Platform::RecordingHaptics;

constexpr HapticKind Kinds[] = {HapticKind::Warning, HapticKind::Success, HapticKind::HeavyImpact,
                                HapticKind::SoftImpact};

// Thousands of levels of haptics (a soak plays that many): the record holds the latest, in order.
TEST(RecordingHaptics, AVeryLongRunKeepsOnlyTheLatestHapticsInOrder) {
  RecordingHaptics haptics;
  constexpr int played = 100'003;
  for (int i = 0; i < played; ++i) haptics.Play(Kinds[i % 4]);

  ASSERT_EQ(haptics.Played().size(), RecordingHaptics::TailLength);
  std::vector<HapticKind> latest;
  for (int i = played - static_cast<int>(RecordingHaptics::TailLength); i < played; ++i) latest.push_back(Kinds[i % 4]);
  EXPECT_EQ(haptics.Played(), latest);
}

}  // namespace
