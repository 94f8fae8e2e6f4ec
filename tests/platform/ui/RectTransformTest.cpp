// UI rectangle layout: anchors, pivot, position, size and scale, through parents up to the canvas.
#include <gtest/gtest.h>

#include <functional>

#include "platform/ui/UIScene.h"

namespace {

using Platform::RectTransform;

// Parents the new rectangle to the canvas when parent is null. Unlike UIScene::AddRect it sets no
// anchors, position or size, so a case sees the component's own defaults unless it changes them.
RectTransform& AddRect(UIScene& ui, Platform::Transform* parent) {
  auto& go = ui.f.world.CreateGameObject("rect", parent ? parent : &ui.canvas.GetTransform());
  return go.AddComponent<RectTransform>();
}

// A table of layouts, with results in reference pixels, origin at the canvas's bottom-left and y
// growing upwards. A 1080 x 1920 window maps one to one onto those pixels.
TEST(RectTransformTest, WorldRectFollowsAnchorsPivotSizeAndScale) {
  struct Case {
    const char* what;
    glm::vec2 window;
    // The lambdas spell out their reference return type because plain deduction would yield a
    // copy, not the component living in the scene.
    std::function<RectTransform&(UIScene&)> build;
    Platform::Rect expected;
  } cases[] = {
      {"centred by default, 100 x 100",
       {1080, 1920},
       [](UIScene& ui) -> RectTransform& { return AddRect(ui, nullptr); },
       {{490, 910}, {590, 1010}}},
      {"stretched with a 20 px margin",
       {1080, 1920},
       [](UIScene& ui) -> RectTransform& {
         // The anchors span the whole canvas and the size delta is added to that span: 1080 - 40 =
         // 1040 wide and 1920 - 40 = 1880 high. The centred pivot splits the 40 into 20 on either
         // side.
         auto& r = AddRect(ui, nullptr);
         r.SetAnchors({0, 0}, {1, 1});
         r.SetSizeDelta({-40, -40});
         return r;
       },
       {{20, 20}, {1060, 1900}}},
      {"pinned to the top-right of a wide window",
       {1920, 1080},
       [](UIScene& ui) -> RectTransform& {
         // A 1920 x 1080 window is scaled by 1080 / 1920 = 0.5625, so the canvas stays 1920 high
         // and becomes about 3413.33 wide. With anchor and pivot both at the top-right, the offset
         // of -20 is the gap to that corner.
         auto& r = AddRect(ui, nullptr);
         r.SetAnchors({1, 1}, {1, 1});
         r.SetPivot({1, 1});
         r.SetAnchoredPosition({-20, -20});
         r.SetSizeDelta({200, 100});
         return r;
       },
       {{1920.0f / 0.5625f - 220, 1800}, {1920.0f / 0.5625f - 20, 1900}}},
      {"own scale grows about the pivot",
       {1080, 1920},
       [](UIScene& ui) -> RectTransform& {
         // The pivot corner sits on the canvas centre (540, 960) and stays there under scaling;
         // 100 x 1.5 = 150 extends only right and up.
         auto& r = AddRect(ui, nullptr);
         r.SetPivot({0, 0});
         r.GetTransform().SetLocalScale({1.5f, 1.5f, 1.5f});
         return r;
       },
       {{540, 960}, {690, 1110}}},
      {"a negative scale mirrors about the pivot",
       {1080, 1920},
       [](UIScene& ui) -> RectTransform& {
         // The left edge is the pivot at x = 540, so mirroring puts the rectangle on its other
         // side, 440 to 540. The result must still have min below max.
         auto& r = AddRect(ui, nullptr);
         r.GetTransform().SetLocalScale({-1, 1, 1});
         r.SetPivot({0, 0.5f});
         return r;
       },
       {{440, 910}, {540, 1010}}},
      {"a child at its scaled parent's bottom-left corner",
       {1080, 1920},
       [](UIScene& ui) -> RectTransform& {
         // 400 x 2 = 800 around (540, 960) puts the parent's corner at (140, 560). The child
         // inherits the scale, so its default 100 becomes 200.
         auto& parent = AddRect(ui, nullptr);
         parent.SetSizeDelta({400, 400});
         parent.GetTransform().SetLocalScale({2, 2, 1});
         auto& child = AddRect(ui, &parent.GetTransform());
         child.SetAnchors({0, 0}, {0, 0});
         child.SetPivot({0, 0});
         return child;
       },
       {{140, 560}, {340, 760}}},
      {"a stretched child of an offset parent",
       {1080, 1920},
       [](UIScene& ui) -> RectTransform& {
         // The parent covers (100, 200) to (400, 300). Half of its width starts at 100 + 150 =
         // 250, which is where the child's left anchor falls.
         auto& parent = AddRect(ui, nullptr);
         parent.SetAnchors({0, 0}, {0, 0});
         parent.SetPivot({0, 0});
         parent.SetAnchoredPosition({100, 200});
         parent.SetSizeDelta({300, 100});
         auto& child = AddRect(ui, &parent.GetTransform());
         child.SetAnchors({0.5f, 0}, {1, 1});
         child.SetSizeDelta({0, 0});
         return child;
       },
       {{250, 200}, {400, 300}}},
      {"a plain object in between passes the canvas through",
       {1080, 1920},
       [](UIScene& ui) -> RectTransform& {
         // The group has no RectTransform. The expected rectangle shows that its scale of 3 is not
         // applied and that the child's anchors refer to the canvas.
         auto& group = ui.f.world.CreateGameObject("group", &ui.canvas.GetTransform());
         group.GetTransform().SetLocalScale({3, 3, 3});
         auto& r = AddRect(ui, &group.GetTransform());
         r.SetAnchors({0, 0}, {0, 0});
         r.SetAnchoredPosition({50, 50});
         return r;
       },
       {{0, 0}, {100, 100}}},
  };
  for (const Case& c : cases) {
    // A fresh scene per case keeps objects and window size from carrying over. It must outlive the
    // WorldRect call, since build returns a reference into its world.
    UIScene ui;
    ui.canvas.SetWindowSize(c.window);
    const Platform::Rect rect = c.build(ui).WorldRect();
    // The tolerance absorbs float rounding, as in the wide canvas whose width is not a whole
    // number.
    EXPECT_NEAR(rect.min.x, c.expected.min.x, 1e-2f) << c.what;
    EXPECT_NEAR(rect.min.y, c.expected.min.y, 1e-2f) << c.what;
    EXPECT_NEAR(rect.max.x, c.expected.max.x, 1e-2f) << c.what;
    EXPECT_NEAR(rect.max.y, c.expected.max.y, 1e-2f) << c.what;
  }
}

// Size is in the rectangle's own units: 1080 - 80 = 1000 wide, and half of 1920 plus 150 = 1110
// high. The scale of 2 must not show in it.
TEST(RectTransformTest, SizeIsTheAnchorSpanPlusSizeDeltaBeforeScaling) {
  UIScene ui;
  auto& r = AddRect(ui, nullptr);
  r.SetAnchors({0, 0.25f}, {1, 0.75f});
  r.SetSizeDelta({-80, 150});
  r.GetTransform().SetLocalScale({2, 2, 2});
  EXPECT_EQ(r.Size(), glm::vec2(1000, 1110));
  EXPECT_EQ(r.GetCanvas(), &ui.canvas);
}

}  // namespace

// An element with a landscape placement uses it in a window wider than tall, and its children lay out in
// that rectangle; in a portrait or square window the element keeps its own placement.
TEST(RectTransformTest, ALandscapePlacementRulesOnlyWideCanvases) {
  struct Case {
    const char* what;
    glm::vec2 window;
    Platform::Rect child;
  } cases[] = {
      {"portrait: its own placement, top-centre", {1080, 1920}, {{440, 1720}, {640, 1820}}},
      {"square: still its own", {1920, 1920}, {{860, 1720}, {1060, 1820}}},
      {"landscape: the bottom-left corner instead", {1920, 1080}, {{50, 50}, {250, 150}}},
  };
  for (const Case& c : cases) {
    UIScene ui;
    ui.canvas.SetWindowSize(c.window);
    auto& panel = AddRect(ui, nullptr);
    // In portrait this spans (390, 1670) to (690, 1870): centred on x = 540, with its top 50 below
    // 1920. In the square window the centre moves to 960.
    panel.SetPlacement({.anchorMin = {0.5f, 1},
                        .anchorMax = {0.5f, 1},
                        .pivot = {0.5f, 1},
                        .anchoredPosition = {0, -50},
                        .sizeDelta = {300, 200}});
    // Both placements have the same size, so only the position tells which one was used.
    panel.SetLandscapePlacement(RectTransform::Placement{.anchorMin = {0, 0},
                                                         .anchorMax = {0, 0},
                                                         .pivot = {0, 0},
                                                         .anchoredPosition = {0, 0},
                                                         .sizeDelta = {300, 200}});
    // The panel is checked through its child, which also proves that children follow the placement
    // in force. The stretched child is 100 smaller both ways, leaving a margin of 50: a panel from
    // (0, 0) to (300, 200) gives (50, 50) to (250, 150).
    auto& child = AddRect(ui, &panel.GetTransform());
    child.SetAnchors({0, 0}, {1, 1});
    child.SetSizeDelta({-100, -100});
    const Platform::Rect rect = child.WorldRect();
    EXPECT_NEAR(rect.min.x, c.child.min.x, 1e-2f) << c.what;
    EXPECT_NEAR(rect.min.y, c.child.min.y, 1e-2f) << c.what;
    EXPECT_NEAR(rect.max.x, c.child.max.x, 1e-2f) << c.what;
    EXPECT_NEAR(rect.max.y, c.child.max.y, 1e-2f) << c.what;
  }
}

// With the screen's safe area set, a rectangle that asks for it lays out inside it and one that does not
// (a backdrop) still covers the whole canvas. Insets are window pixels: in a half-size window each is
// twice as many reference pixels.
TEST(RectTransformTest, ARectangleWithinTheSafeAreaKeepsClearOfTheInsets) {
  struct Case {
    const char* what;
    // The window is in window pixels, while the expected rectangle below is in reference pixels.
    // At 540 x 960 a left inset of 20 becomes 40, and a right inset of 30 becomes 60, ending at
    // 1080 - 60 = 1020.
    glm::vec2 window;
    glm::vec4 insets;  // top, right, bottom, left
    Platform::Rect safe;
  } cases[] = {
      {"no insets", {1080, 1920}, {0, 0, 0, 0}, {{0, 0}, {1080, 1920}}},
      {"a notch on top and a home bar below", {1080, 1920}, {100, 0, 50, 0}, {{0, 50}, {1080, 1820}}},
      {"half the window's size: twice the reference pixels", {540, 960}, {0, 30, 0, 20}, {{40, 0}, {1020, 1920}}},
  };
  for (const Case& c : cases) {
    UIScene ui;
    ui.canvas.SetWindowSize(c.window);
    ui.canvas.SetSafeArea(c.insets);
    auto& controls = AddRect(ui, nullptr);
    controls.SetAnchors({0, 0}, {1, 1});
    controls.SetSizeDelta({0, 0});
    controls.SetWithinSafeArea(true);
    // Same anchors and size as the controls but without the safe-area request, so the flag alone
    // accounts for a difference between them.
    auto& backdrop = AddRect(ui, nullptr);
    backdrop.SetAnchors({0, 0}, {1, 1});
    backdrop.SetSizeDelta({0, 0});
    const Platform::Rect rect = controls.WorldRect();
    EXPECT_NEAR(rect.min.x, c.safe.min.x, 1e-2f) << c.what;
    EXPECT_NEAR(rect.min.y, c.safe.min.y, 1e-2f) << c.what;
    EXPECT_NEAR(rect.max.x, c.safe.max.x, 1e-2f) << c.what;
    EXPECT_NEAR(rect.max.y, c.safe.max.y, 1e-2f) << c.what;
    EXPECT_EQ(backdrop.WorldRect().max, ui.canvas.CanvasRect().max) << c.what;
    EXPECT_EQ(backdrop.WorldRect().min, ui.canvas.CanvasRect().min) << c.what;
  }
}
