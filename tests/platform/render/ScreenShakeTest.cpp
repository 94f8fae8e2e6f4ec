// The haptics stand-in's shake: it dies away by its end, and a weak kick never cuts a strong one short.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/render/ScreenShake.h"

namespace {

// Kicks a ScreenShake at chosen times and samples its offset every millisecond, taking the largest
// length in a span, because a single sample of a moving offset could fall near zero.
float LargestOffset(const Platform::ScreenShake& shake, double from, double to) {
  float largest = 0.0f;
  for (double t = from; t < to; t += 0.001) largest = std::max(largest, glm::length(shake.Offset(t)));
  return largest;
}

TEST(ScreenShakeTest, KicksDieAwayAndWeakOnesDoNotCutStrongOnesShort) {
  Platform::ScreenShake shake;
  EXPECT_EQ(shake.Offset(0.0), glm::vec2(0.0f));
  shake.Kick(0.05f, 0.4f, 10.0);
  EXPECT_GT(LargestOffset(shake, 10.0, 10.1), 0.02f);
  EXPECT_LE(LargestOffset(shake, 10.0, 10.4), 0.05f * 1.01f);
  EXPECT_LT(LargestOffset(shake, 10.3, 10.4), LargestOffset(shake, 10.0, 10.1)) << "it fades";
  EXPECT_EQ(shake.Offset(10.41), glm::vec2(0.0f));
  EXPECT_FALSE(shake.Active(10.41));

  shake.Kick(0.07f, 0.5f, 20.0);
  // Alone, this kick would end at 20.15; the shake at 20.3 belongs to the first one, which runs
  // until 20.5.
  shake.Kick(0.01f, 0.1f, 20.05);
  EXPECT_TRUE(shake.Active(20.3)) << "the strong kick goes on";
  // The first kick has 0.05 s left and has faded below 0.02, so this one replaces it and lasts
  // until 20.75.
  shake.Kick(0.02f, 0.3f, 20.45);
  EXPECT_TRUE(shake.Active(20.6)) << "a kick stronger than what is left of the old one takes over";
}

}  // namespace
