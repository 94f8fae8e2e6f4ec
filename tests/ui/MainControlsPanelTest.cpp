// The in-level controls: timer text, restricted-item slots, the slot pulse, and the buttons relayed by the UI root.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "core/scan/ScanTargetItem.h"
#include "tests/ui/UiScene.h"

namespace UiTests {
namespace {

using Tarvello::Characters::ScanTargetItem;

struct TimerCase {
  float seconds;
  const char* shown;
};

class TimerText : public ::testing::TestWithParam<TimerCase> {};

TEST_P(TimerText, ShowsMinutesAndWholeSeconds) {
  UiScene scene;
  scene.controls->SetTime(GetParam().seconds);
  EXPECT_EQ(scene.controls->timerLabel->GetText(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Cases, TimerText,
                         ::testing::Values(TimerCase{75.4f, "01:15"}, TimerCase{5.0f, "00:05"},
                                           TimerCase{0.0f, "00:00"},
                                           // the last frame of a countdown may land a little below zero
                                           TimerCase{-0.01f, "00:00"}, TimerCase{-1.5f, "00:00"},
                                           // hours are not shown
                                           TimerCase{3725.0f, "02:05"},
                                           // to the nearest millisecond first, then the fraction dropped
                                           TimerCase{59.9996f, "01:00"}, TimerCase{59.9994f, "00:59"}));

// The countdown as the modes send it, frame by frame: the clock turns red when it reads 00:05, ticks once per
// new second down to 00:01, and takes its own colour back when more time comes.
TEST(TimerWarning, StartsWhenTheClockReadsFiveAndTicksOncePerSecond) {
  UiScene scene;
  Platform::Image& clock = *scene.controls->Timer->GetComponent<Platform::Image>();
  const glm::vec4 normal = clock.Color();
  struct Reading {
    float seconds;
    bool red;
    int ticks;  // so far
  };
  const Reading readings[] = {
      {6.5f, false, 0},   {6.0f, false, 0}, {5.9996f, false, 0},  // still reads 00:06
      {5.999f, true, 1},  {5.5f, true, 1},  {5.0f, true, 1},      // 00:05
      {4.99f, true, 2},   {1.0f, true, 3},  {0.4f, true, 3},      // 00:04, 00:01, the last fraction
      {-0.01f, false, 3},                                         // run out
      {120.0f, false, 3}, {4.5f, true, 4},                        // an extra-time reward, then its own end
  };
  for (const Reading& reading : readings) {
    scene.controls->SetTime(reading.seconds);
    EXPECT_EQ(clock.Color() != normal, reading.red) << reading.seconds;
    EXPECT_EQ(scene.Plays("tick"), reading.ticks) << reading.seconds;
  }
  scene.controls->SetTime(30.0f);
  EXPECT_EQ(clock.Color(), normal);
}

TEST(TimerWarning, EachTickPulsesTheClockBackToItsSize) {
  UiScene scene;
  scene.controls->Show(true);
  Platform::Transform& clock = scene.controls->Timer->GetTransform();
  scene.controls->SetTime(3.5f);
  float peak = 1.0f;
  for (int frame = 0; frame < 40; ++frame) {
    scene.Step();
    peak = std::max(peak, clock.LocalScale().x);
  }
  EXPECT_GT(peak, 1.1f);
  EXPECT_FLOAT_EQ(clock.LocalScale().x, 1.0f);
}

TEST(MainControls, TheProgressCounterShowsDoneOfTotal) {
  UiScene scene;
  for (auto [done, total, shown] : {std::tuple{0, 3, "0/3"}, {2, 3, "2/3"}, {4, 5, "4/5"}}) {
    scene.controls->SetProgress(done, total);
    EXPECT_EQ(scene.controls->progressLabel->GetText(), shown);
  }
}

class RestrictedSlots : public ::testing::Test {
 protected:
  RestrictedSlots() {
    // The last slot gets values that all differ from what filling a slot writes, so a test can
    // tell whether it was left alone.
    Platform::Image& untouched = Slot(2);
    untouched.SetSprite("old_icon");
    untouched.SetColor({0.2f, 0.2f, 0.2f, 0.5f});
    untouched.SetPreserveAspect(false);
    untouched.GetRectTransform()->SetSizeDelta({80.0f, 80.0f});
  }
  Platform::Image& Slot(size_t i) { return *scene.controls->restrictedItemIcons[i]; }
  float ScaleOf(size_t i) { return Slot(i).GetTransform().LocalScale().x; }
  // The largest scale each slot reaches over `frames` frames.
  std::vector<float> PeakScales(int frames) {
    // Starts below any real scale, so a slot that rests the whole time reports exactly 1. The size
    // matches the three slots of the panel.
    std::vector<float> peaks(3, 0.0f);
    for (int f = 0; f < frames; ++f) {
      scene.Step();
      for (size_t i = 0; i < peaks.size(); ++i) peaks[i] = std::max(peaks[i], ScaleOf(i));
    }
    return peaks;
  }
  // Only the sprite is set, because highlighting compares sprite names; the object's own name
  // plays no part.
  static ScanTargetItem& Item(Platform::World& world, std::string sprite) {
    auto& item = world.CreateGameObject("Item").AddComponent<ScanTargetItem>();
    item.sprite = std::move(sprite);
    return item;
  }

  UiScene scene;
};

TEST_F(RestrictedSlots, TwoSpritesFillTheFirstTwoOfThreeSlots) {
  scene.controls->SetRestrictedItemnIcons({"icon_knife", "icon_gun"});

  for (size_t i : {0u, 1u}) {
    EXPECT_EQ(Slot(i).Sprite(), i == 0 ? "icon_knife" : "icon_gun");
    EXPECT_EQ(Slot(i).Color(), glm::vec4(1.0f));
    EXPECT_TRUE(Slot(i).PreserveAspect());
    EXPECT_EQ(Slot(i).GetRectTransform()->SizeDelta(), glm::vec2(150.0f, 150.0f));
  }
  // A list shorter than the row leaves the remaining slots as they were; it does not clear them.
  EXPECT_EQ(Slot(2).Sprite(), "old_icon");
  EXPECT_EQ(Slot(2).Color(), glm::vec4(0.2f, 0.2f, 0.2f, 0.5f));
  EXPECT_FALSE(Slot(2).PreserveAspect());
  EXPECT_EQ(Slot(2).GetRectTransform()->SizeDelta(), glm::vec2(80.0f, 80.0f));
}

TEST_F(RestrictedSlots, MoreSpritesThanSlotsAndNoSpritesAtAll) {
  // The fourth sprite has no slot and is dropped without an error. The empty list afterwards
  // changes nothing, so "a" stays in the first slot.
  scene.controls->SetRestrictedItemnIcons({"a", "b", "c", "d"});
  EXPECT_EQ(Slot(2).Sprite(), "c");
  scene.controls->SetRestrictedItemnIcons({});
  EXPECT_EQ(Slot(0).Sprite(), "a");
}

TEST_F(RestrictedSlots, OnlyTheFirstMatchingSlotPulsesAndEndsAtUnitScale) {
  // Slots match when one name contains the other, and they are tried in order. "icon_knife" lies
  // inside "icon_knife_big", so the search stops at slot 0 before it reaches the exact match in
  // slot 1.
  scene.controls->SetRestrictedItemnIcons({"icon_knife_big", "icon_knife", "icon_gun"});
  // The item's name is inside the first slot's and equal to the second's: the first one wins.
  scene.controls->HighlightItem(Item(scene.world, "icon_knife"));

  const std::vector<float> peaks = PeakScales(90);
  // The peak is sampled once per frame and may fall just beside the true maximum, hence the
  // tolerance. The resting slots are held to exactly 1.
  EXPECT_NEAR(peaks[0], 1.5f, 0.01f);
  EXPECT_FLOAT_EQ(peaks[1], 1.0f);
  EXPECT_FLOAT_EQ(peaks[2], 1.0f);
  EXPECT_FLOAT_EQ(ScaleOf(0), 1.0f);
}

TEST_F(RestrictedSlots, ASlotWhoseNameIsInsideTheItemsMatchesToo) {
  // Here the containment runs the other way: "knife" is part of "icon_knife_x_ray", while
  // "icon_gun" neither contains that name nor lies inside it.
  scene.controls->SetRestrictedItemnIcons({"icon_gun", "knife"});
  scene.controls->HighlightItem(Item(scene.world, "icon_knife_x_ray"));
  const std::vector<float> peaks = PeakScales(30);
  EXPECT_FLOAT_EQ(peaks[0], 1.0f);
  EXPECT_GT(peaks[1], 1.2f);
}

TEST_F(RestrictedSlots, NoMatchPulsesNothingAndEmptyNamesMatchNothing) {
  // Slot 2 shows no icon yet: an empty name is inside every name, yet it must not count as a match.
  Slot(2).SetSprite("");
  scene.controls->SetRestrictedItemnIcons({"icon_knife", "icon_gun"});
  scene.controls->HighlightItem(Item(scene.world, "icon_bottle"));
  // An item without a sprite must not match either, although its empty name is contained in every
  // slot's name.
  scene.controls->HighlightItem(Item(scene.world, ""));
  EXPECT_EQ(PeakScales(60), std::vector<float>(3, 1.0f));
}

TEST_F(RestrictedSlots, AHighlightDuringAPulseStillEndsAtUnitScale) {
  scene.controls->SetRestrictedItemnIcons({"icon_knife"});
  scene.controls->HighlightItem(Item(scene.world, "icon_knife"));
  // Four frames in, the slot is still enlarged, which the assertion below makes sure of. A second
  // pulse that took this scale as its resting size would end above 1.
  scene.Step(4);
  ASSERT_GT(ScaleOf(0), 1.1f);
  scene.controls->HighlightItem(Item(scene.world, "icon_knife"));
  scene.Step(90);
  EXPECT_FLOAT_EQ(ScaleOf(0), 1.0f);
}

TEST(MainControls, ButtonsReachTheRootsEventsAndShowTogether) {
  UiScene scene;
  scene.controls->Show(true);
  std::vector<std::string> seen;
  scene.root->Pass.Subscribe([&](bool pass) { seen.push_back(pass ? "pass" : "arrest"); });
  scene.root->RotateLeft.Subscribe([&](bool held) { seen.push_back(held ? "left down" : "left up"); });
  scene.root->RotateRight.Subscribe([&](bool held) { seen.push_back(held ? "right down" : "right up"); });

  UiScene::Click(*scene.controls->PassBtn);
  UiScene::Click(*scene.controls->ArrrestBtn);
  auto* left = scene.controls->RotateLeftBtn->GetComponent<Platform::Button>();
  auto* right = scene.controls->RotateRightBtn->GetComponent<Platform::Button>();
  left->OnPress.Raise();
  left->OnRelease.Raise();
  right->OnPress.Raise();
  right->OnRelease.Raise();
  EXPECT_EQ(seen, (std::vector<std::string>{"pass", "arrest", "left down", "left up", "right down", "right up"}));

  scene.controls->ShowActionButtons(false);
  for (auto* object : {&scene.controls->PassBtn, &scene.controls->ArrrestBtn, &scene.controls->RotateLeftBtn,
                       &scene.controls->RotateRightBtn, &scene.controls->Timer})
    EXPECT_FALSE((*object)->ActiveSelf());
  scene.controls->ShowActionButtons(true);
  EXPECT_TRUE(scene.controls->Timer->ActiveSelf());
  EXPECT_TRUE(scene.controls->RotateLeftBtn->ActiveSelf());

  // A mode with nothing to turn: the verdict buttons come and go, the rotate buttons stay away.
  scene.controls->UseRotateButtons(false);
  EXPECT_FALSE(scene.controls->RotateLeftBtn->ActiveSelf());
  scene.controls->ShowActionButtons(false);
  scene.controls->ShowActionButtons(true);
  EXPECT_TRUE(scene.controls->PassBtn->ActiveSelf());
  EXPECT_FALSE(scene.controls->RotateLeftBtn->ActiveSelf());
  EXPECT_FALSE(scene.controls->RotateRightBtn->ActiveSelf());
}

}  // namespace
}  // namespace UiTests
