// Image fields the game relies on: an untinted full sprite by default, and a fill that stays in 0..1.
#include "platform/ui/Image.h"

#include <gtest/gtest.h>

#include "platform/EngineFixture.h"

namespace {

TEST(ImageTest, StartsUntintedAndFullyFilled) {
  EngineFixture f;
  auto& image = f.world.CreateGameObject("icon").AddComponent<Platform::Image>();
  EXPECT_EQ(image.Color(), glm::vec4(1, 1, 1, 1));
  EXPECT_EQ(image.FillAmount(), 1.0f);
  EXPECT_TRUE(image.RaycastTarget());
  EXPECT_FALSE(image.PreserveAspect());
  EXPECT_EQ(image.Sprite(), "");
}

TEST(ImageTest, FillAmountIsClampedToZeroToOne) {
  EngineFixture f;
  auto& image = f.world.CreateGameObject("meter").AddComponent<Platform::Image>();
  struct Case {
    float set;
    float read;
  } cases[] = {{0.25f, 0.25f}, {-0.5f, 0.0f}, {1.0f, 1.0f}, {1.0083f, 1.0f}, {0.0f, 0.0f}};
  for (const Case& c : cases) {
    image.SetFillAmount(c.set);
    EXPECT_EQ(image.FillAmount(), c.read) << c.set;
  }
}

}  // namespace
