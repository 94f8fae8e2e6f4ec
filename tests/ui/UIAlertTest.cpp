// The passenger alert: three blinks of about 1/7 s per fade, restarted by a new Blink, then hidden and transparent.
#include <gtest/gtest.h>

#include "tests/ui/UiScene.h"

namespace UiTests {
namespace {

// Blinks seen: the alpha rose to full and fell back.
struct BlinkCounter {
  int blinks = 0;
  bool rising = true;

  void Sample(float alpha) {
    if (rising && alpha >= 0.9f) rising = false;
    if (!rising && alpha <= 0.1f) {
      ++blinks;
      rising = true;
    }
  }
};

TEST(UIAlert, ASecondBlinkRestartsFromTheFirstAndEndsHidden) {
  UiScene scene;
  Tarvello::UI::UIAlert& alert = *scene.alert;
  alert.image->SetColor({1.0f, 0.3f, 0.2f, 1.0f});
  alert.Blink();
  EXPECT_TRUE(alert.GetGameObject().ActiveSelf());
  scene.Step(12);  // well into the first blink
  ASSERT_GT(alert.image->Color().w, 0.5f);

  alert.Blink();
  EXPECT_FLOAT_EQ(alert.image->Color().w, 0.0f);
  const double restartedAt = scene.Now();
  BlinkCounter counter;
  while (alert.GetGameObject().ActiveSelf() && scene.Now() - restartedAt < 3.0) {
    scene.Step();
    counter.Sample(alert.image->Color().w);
    if (alert.GetGameObject().ActiveSelf()) {
      EXPECT_FLOAT_EQ(alert.image->Color().y, 0.3f);  // only the alpha moves
      EXPECT_FLOAT_EQ(alert.mark->Color().w, alert.image->Color().w) << "the mark fades with its halo";
    }
  }
  EXPECT_EQ(counter.blinks, 3);
  EXPECT_NEAR(scene.Now() - restartedAt, 6.0 / 7.0, 0.1);
  EXPECT_FALSE(alert.GetGameObject().ActiveSelf());
  EXPECT_EQ(alert.image->Color(), glm::vec4(1.0f, 1.0f, 1.0f, 0.0f));
  EXPECT_EQ(alert.mark->Color().w, 0.0f);
}

}  // namespace
}  // namespace UiTests
