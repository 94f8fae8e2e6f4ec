// The idle hint: three white flashes in half a second after 15 s without a touch, every 15 s, cut short by a touch.
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "tests/platform/EngineFixture.h"
#include "ui/BlinkHint.h"

namespace UiTests {
namespace {

constexpr glm::vec4 Normal{0.2f, 0.4f, 0.6f, 1.0f};
constexpr glm::vec4 White{1.0f};
// The hint can react only on a frame, so the time checks allow one frame of lateness plus a little
// rounding.
constexpr double FrameSeconds = 1.0 / 60.0;

struct ColourChange {
  double at;
  bool white;
};

class BlinkHintTest : public EngineFixture, public ::testing::Test {
 protected:
  BlinkHintTest() {
    Platform::GameObject& object = world.CreateGameObject("Hint");
    // The object stays inactive while it is put together, so the hint is first enabled when its
    // images, colour and buttons are all set. The idle wait is measured from that moment, which
    // `enabledAt` records.
    object.SetActive(false);
    for (int i = 0; i < 2; ++i) {
      auto& image = world.CreateGameObject("Image", &object.GetTransform()).AddComponent<Platform::Image>();
      image.SetColor(Normal);
      images.push_back(&image);
    }
    button = &world.CreateGameObject("Button", &object.GetTransform()).AddComponent<Platform::Button>();
    hint = &object.AddComponent<Tarvello::BlinkHint>();
    hint->images = {images[0], images[1]};
    hint->normalColor = Normal;
    hint->touchButtons = {button};
    object.SetActive(true);
    enabledAt = world.GetTime().time;
  }
  // Steps `seconds` of frames, noting every change of the images' colour.
  void Watch(double seconds) {
    const double until = world.GetTime().time + seconds;
    // The small margin absorbs rounding in the summed frame times, which could otherwise add one
    // frame too many.
    while (world.GetTime().time < until - 1e-9) {
      Step();
      EXPECT_EQ(images[0]->Color(), images[1]->Color());
      const bool white = images[0]->Color() == White;
      if (!white) {
        EXPECT_EQ(images[0]->Color(), Normal);
      }
      // The images start out normal, so the first entry must be a change to white; after that an
      // entry is added only when the state flips. The list carries on over several calls until a
      // test clears it.
      if (changes.empty() ? white : changes.back().white != white) changes.push_back({world.GetTime().time, white});
    }
  }

  std::vector<Platform::Image*> images;
  Platform::Button* button = nullptr;
  Tarvello::BlinkHint* hint = nullptr;
  double enabledAt = 0.0;
  std::vector<ColourChange> changes;
};

TEST_F(BlinkHintTest, FlashesThreeTimesAfterFifteenIdleSecondsAndAgainFifteenSecondsLater) {
  Watch(31.0);
  // Two bursts of three flashes, each flash giving a change to white and one back: 2 x 3 x 2 = 12.
  // The second burst begins near 30 s and ends near 30.5 s, so 31 s covers it.
  ASSERT_EQ(changes.size(), 12u);
  const double first = changes[0].at;
  EXPECT_NEAR(first - enabledAt, 15.0, FrameSeconds + 1e-6);
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(changes[i].white, i % 2 == 0) << i;
    EXPECT_NEAR(changes[i].at - first, 0.1 * static_cast<double>(i), 1e-6) << i;  // white, normal, ... 0.1 s each
  }
  // The wait counts from the start of the previous flash.
  EXPECT_NEAR(changes[6].at - first, 15.0, FrameSeconds + 1e-6);
}

TEST_F(BlinkHintTest, ATouchDuringAFlashRestoresTheColourAndRestartsTheWait) {
  // The burst starts at 15 s or up to a frame later, and its first flash lasts 0.1 s, so at 15.1 s
  // the images are still white.
  Watch(15.1);
  ASSERT_EQ(images[0]->Color(), White);
  button->OnPress.Raise();
  // No frame is stepped in between: the touch itself must restore the colour.
  EXPECT_EQ(images[0]->Color(), Normal);
  const double touchedAt = world.GetTime().time;
  changes.clear();
  Watch(16.0);
  ASSERT_FALSE(changes.empty());
  EXPECT_NEAR(changes[0].at - touchedAt, 15.0, FrameSeconds + 1e-6);
}

TEST_F(BlinkHintTest, TouchesKeepItQuiet) {
  // Forty seconds pass in total, well beyond the 15 s wait, but no stretch between touches exceeds
  // 10 s.
  for (int i = 0; i < 4; ++i) {
    Watch(10.0);
    hint->Touch();
  }
  EXPECT_TRUE(changes.empty());
  EXPECT_EQ(images[0]->Color(), Normal);
}

}  // namespace
}  // namespace UiTests
