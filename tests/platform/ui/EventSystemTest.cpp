// Pointer to buttons: press / release / click rules, which of overlapping elements takes the pointer,
// and the same hits at any window size.
#include <gtest/gtest.h>

#include <functional>

#include "platform/di/Container.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIScene.h"

namespace {

using Strings = std::vector<std::string>;

// A reaches 150 units left and right of its centre and 75 up and down, so it covers x 390 to 690
// and y 885 to 1035. B covers y 325 to 475, and Nowhere lies outside both. Cases below rely on
// these gaps.
constexpr glm::vec2 CenterA{540.0f, 960.0f};
constexpr glm::vec2 CenterB{540.0f, 400.0f};
constexpr glm::vec2 Nowhere{100.0f, 1800.0f};
constexpr glm::vec2 ButtonSize{300.0f, 150.0f};

TEST(EventSystemTest, PressHoldAndReleaseOverTheSameButtonClicks) {
  UIScene ui;
  ui.AddButton("A", CenterA, ButtonSize);
  ui.AddButton("B", CenterB, ButtonSize);
  ui.Down(2, CenterA);
  // Offsets up to 150 by 75 from the centre stay on the button, so both this move and the release
  // at (-120, -60) count as over A without hitting the centre exactly.
  ui.Move(5, CenterA + glm::vec2{100.0f, 50.0f});  // still inside A
  ui.Up(9, CenterA + glm::vec2{-120.0f, -60.0f});
  // Stops one frame short of the release queued for frame 9, so the held state can be checked
  // before the click arrives.
  ui.f.Step(8);
  EXPECT_EQ(ui.log, (Strings{"A.press@2"})) << "no click before the release";
  EXPECT_EQ(ui.events.PressedButton(), ui.events.ButtonAt(ui.Window(CenterA)));
  ui.f.Step(2);
  EXPECT_EQ(ui.log, (Strings{"A.press@2", "A.release@9", "A.click@9"}));
  EXPECT_EQ(ui.events.PressedButton(), nullptr);
}

// Bound with its interfaces, the event system ticks before the components' Update, so a click is
// seen by every Update of the frame it happens in.
TEST(EventSystemTest, ClicksArriveBeforeTheUpdatesOfTheirFrame) {
  // Zero in seenInFrame means not seen yet, so only the first Update that finds the click records
  // its frame.
  struct Watcher : Platform::Component {
    bool clicked = false;
    int64_t seenInFrame = 0;
    void Update() override {
      if (clicked && seenInFrame == 0) seenInFrame = GameTime().frameCount;
    }
  };
  EngineFixture f;
  // The window has the reference size, so one window pixel is one canvas unit. CenterA is the
  // exact middle, which lets the test pass it straight to the backend as a window position.
  Platform::PointerService pointer(f.engine.Input(), Platform::Canvas::ReferenceResolution());
  // Declared after the world and the pointer service it is given, so it is destroyed before them.
  Platform::Container container(f.world);
  container.BindInstance(f.world);
  container.BindInstance(pointer);
  container.BindInterfacesAndSelfTo<Platform::EventSystem>();
  container.Initialize();
  auto& watcher = f.world.CreateGameObject("watcher").AddComponent<Watcher>();  // updates before the button exists
  auto& canvas = f.world.CreateGameObject("canvas").AddComponent<Platform::Canvas>();
  // The button's rect keeps its defaults; the test needs only that they cover the middle of the
  // canvas.
  auto& go = f.world.CreateGameObject("button", &canvas.GetTransform());
  go.AddComponent<Platform::RectTransform>();
  go.AddComponent<Platform::Image>();
  go.AddComponent<Platform::Button>().OnClick.Subscribe([&] { watcher.clicked = true; });
  f.backend.Input().PointerDown(3, CenterA);
  f.backend.Input().PointerUp(4, CenterA);
  // Runs one frame past the release. If the watcher updated before the click was delivered, it
  // would record 5 instead of 4, so a wrong order shows up as a wrong number.
  f.Step(5);
  EXPECT_EQ(watcher.seenInFrame, 4);
}

// Pointer paths over A and B (below it), and the button events they give.
TEST(EventSystemTest, OnlyAReleaseOverThePressedButtonClicks) {
  // Frame numbers are absolute, counted from the start of the scene, and are the numbers that
  // appear after @ in the log.
  struct Step {
    int64_t frame;
    enum { Down, Move, Up } kind;
    glm::vec2 at;
  };
  // The log is compared whole and in order. A tap inside one frame gives press before release,
  // while a button already held is released before the next one is pressed: in frame 3 of the
  // re-press case A.release precedes B.press.
  struct Case {
    const char* what;
    std::vector<Step> steps;
    Strings log;
  } cases[] = {
      {"released over another button",
       {{1, Step::Down, CenterA}, {3, Step::Move, CenterB}, {4, Step::Up, CenterB}},
       {"A.press@1", "A.release@4"}},
      {"released over nothing",
       {{1, Step::Down, CenterA}, {3, Step::Move, Nowhere}, {4, Step::Up, Nowhere}},
       {"A.press@1", "A.release@4"}},
      {"dragged off and back before the release",
       {{1, Step::Down, CenterA}, {2, Step::Move, Nowhere}, {3, Step::Up, CenterA}},
       {"A.press@1", "A.release@3", "A.click@3"}},
      {"pressed and released within one frame",
       {{1, Step::Down, CenterA}, {1, Step::Up, CenterA}},
       {"A.press@1", "A.release@1", "A.click@1"}},
      // The frame's input keeps only the last pointer position, so that release counts as made over B.
      {"released and pressed again within one frame",
       {{1, Step::Down, CenterA}, {3, Step::Up, CenterA}, {3, Step::Down, CenterB}, {4, Step::Up, CenterB}},
       {"A.press@1", "A.release@3", "B.press@3", "B.release@4", "B.click@4"}},
      {"pressed over nothing, released over a button",
       {{1, Step::Down, Nowhere}, {2, Step::Move, CenterA}, {3, Step::Up, CenterA}},
       {}},
  };
  for (const Case& c : cases) {
    // A new scene for each case restarts the frame count and empties the log, so one case cannot
    // leave a held button for the next.
    UIScene ui;
    ui.AddButton("A", CenterA, ButtonSize);
    ui.AddButton("B", CenterB, ButtonSize);
    for (const Step& step : c.steps) {
      if (step.kind == Step::Down) ui.Down(step.frame, step.at);
      if (step.kind == Step::Move) ui.Move(step.frame, step.at);
      if (step.kind == Step::Up) ui.Up(step.frame, step.at);
    }
    // The latest pointer event in the table is at frame 4; the extra frame would expose a late or
    // repeated event.
    ui.f.Step(5);
    EXPECT_EQ(ui.log, c.log) << c.what;
  }
}

// The press is still closed when its button is hidden, so a held rotate button never sticks.
TEST(EventSystemTest, AButtonHiddenOrDestroyedWhileHeldGetsNoClick) {
  struct Case {
    const char* what;
    // Takes the scene as well as the button because destroying goes through the world. A destroyed
    // button logs no release, unlike a hidden or locked one.
    std::function<void(UIScene&, Platform::Button&)> whileHeld;
    Strings log;
  } cases[] = {
      {"hidden",
       [](UIScene&, Platform::Button& a) { a.GetGameObject().SetActive(false); },
       {"A.press@1", "A.release@3"}},
      {"locked", [](UIScene&, Platform::Button& a) { a.SetInteractable(false); }, {"A.press@1", "A.release@3"}},
      {"destroyed", [](UIScene& ui, Platform::Button& a) { ui.f.world.Destroy(a.GetGameObject()); }, {"A.press@1"}},
  };
  for (const Case& c : cases) {
    UIScene ui;
    auto& a = ui.AddButton("A", CenterA, ButtonSize);
    ui.Down(1, CenterA);
    ui.Up(3, CenterA);
    // Leaves A held after frame 2 with its release still queued for frame 3, so the change falls
    // between press and release. The reference to A must not be used after whileHeld, since one
    // case destroys it.
    ui.f.Step(2);
    c.whileHeld(ui, a);
    ui.f.Step(1);
    EXPECT_EQ(ui.log, c.log) << c.what;
  }
}

// Which button a press at the centre of A takes, for UI stacked over A in different ways.
TEST(EventSystemTest, TheTopMostActiveElementTakesThePointer) {
  // An empty hit means no button takes the pointer, which is also the result when something
  // without a button blocks it. The build step runs after A exists, so what it adds is a later
  // sibling unless it is moved.
  struct Case {
    const char* what;
    std::function<void(UIScene&, Platform::Button& a)> build;
    std::string hit;
  } cases[] = {
      {"nothing over A", [](UIScene&, Platform::Button&) {}, "A"},
      {"later sibling on top", [](UIScene& ui, Platform::Button&) { ui.AddButton("B", CenterA, ButtonSize); }, "B"},
      {"earlier sibling under",
       [](UIScene& ui, Platform::Button&) { ui.AddButton("B", CenterA, ButtonSize).GetTransform().SetSiblingIndex(0); },
       "A"},
      {"child over its parent",
       [](UIScene& ui, Platform::Button& a) {
         // Child positions count from the parent's lower left corner, so (150, 75) is the middle
         // of the 300 by 150 button and the small child lies under the tested point.
         ui.AddButton("C", {150.0f, 75.0f}, {50.0f, 50.0f}, &a.GetTransform());
       },
       "C"},
      {"a label on the button hits the button",
       [](UIScene& ui, Platform::Button& a) {
         // The label is as large as the button and centred on it, so it covers the tested point
         // completely; the hit must still resolve to the button above it in the hierarchy.
         auto& label = ui.AddRect("Label", {150.0f, 75.0f}, ButtonSize, &a.GetTransform());
         label.GetGameObject().AddComponent<Platform::Text>();
       },
       "A"},
      {"a plain image on top blocks",
       [](UIScene& ui, Platform::Button&) {
         // Centred on the canvas at full reference size, so it covers A entirely. The next two
         // cases reuse this panel and change just one switch each.
         ui.AddImage("Panel", CenterA, {1080, 1920});
       },
       ""},
      {"an image that is no raycast target lets through",
       [](UIScene& ui, Platform::Button&) {
         ui.AddImage("Panel", CenterA, {1080, 1920}).SetRaycastTarget(false);
       },
       "A"},
      {"a disabled image lets through",
       [](UIScene& ui, Platform::Button&) {
         ui.AddImage("Panel", CenterA, {1080, 1920}).SetEnabled(false);
       },
       "A"},
      {"an inactive button on top is ignored",
       [](UIScene& ui, Platform::Button&) { ui.AddButton("B", CenterA, ButtonSize).GetGameObject().SetActive(false); },
       "A"},
      {"a button under an inactive parent is ignored",
       [](UIScene& ui, Platform::Button&) {
         // The group fills the canvas, so CenterA means the same place inside it and B lands
         // exactly over A. B itself stays active; only its parent is switched off.
         auto& parent = ui.AddRect("Group", {540.0f, 960.0f}, {1080.0f, 1920.0f});
         ui.AddButton("B", CenterA, ButtonSize, &parent.GetTransform());
         parent.GetGameObject().SetActive(false);
       },
       "A"},
      {"a non-interactable button on top blocks",
       [](UIScene& ui, Platform::Button&) { ui.AddButton("B", CenterA, ButtonSize).SetInteractable(false); }, ""},
      {"A itself non-interactable", [](UIScene&, Platform::Button& a) { a.SetInteractable(false); }, ""},
      {"A itself inactive", [](UIScene&, Platform::Button& a) { a.GetGameObject().SetActive(false); }, ""},
      {"a later canvas draws on top",
       [](UIScene& ui, Platform::Button&) {
         auto& top = ui.AddCanvas("Overlay");
         ui.AddButton("B", CenterA, ButtonSize, &top.GetTransform());
       },
       "B"},
      {"a higher sort order wins over creation order",
       [](UIScene& ui, Platform::Button&) {
         auto& later = ui.AddCanvas("Overlay");
         ui.AddButton("B", CenterA, ButtonSize, &later.GetTransform());
         // Raises the first canvas above the overlay, which was created later and would otherwise
         // win as in the case before.
         ui.canvas.SetSortOrder(1);
       },
       "A"},
      {"a nested canvas keeps its own sort order",
       [](UIScene& ui, Platform::Button&) {
         auto& nested = ui.AddCanvas("Nested");
         nested.GetTransform().SetParent(&ui.canvas.GetTransform());
         // Without its own order the nested canvas, as a later child, would draw B over A. The
         // value -1 puts it below the canvas that contains it.
         nested.SetSortOrder(-1);
         ui.AddButton("B", CenterA, ButtonSize, &nested.GetTransform());
       },
       "A"},
  };
  for (const Case& c : cases) {
    UIScene ui;
    auto& a = ui.AddButton("A", CenterA, ButtonSize);
    c.build(ui, a);
    EXPECT_EQ(ui.HitAt(CenterA), c.hit) << c.what;
  }
}

TEST(EventSystemTest, PointerOverUIMeansOverAnyRaycastTarget) {
  UIScene ui;
  ui.AddButton("A", CenterA, ButtonSize);
  ui.AddImage("Backdrop", CenterB, ButtonSize);
  ui.AddImage("Decoration", Nowhere, ButtonSize).SetRaycastTarget(false);
  struct Case {
    glm::vec2 at;
    bool over;
  } cases[] = {{CenterA, true}, {CenterB, true}, {Nowhere, false}, {{900.0f, 100.0f}, false}};
  // All cases share one scene, so the step from CenterB to Nowhere also checks that the result
  // falls back to false once the pointer leaves.
  for (const Case& c : cases) {
    ui.Move(ui.f.Frame() + 1, c.at);
    ui.f.Step(1);
    EXPECT_EQ(ui.events.IsPointerOverUI(), c.over) << c.at.x << "," << c.at.y;
  }
}

// A centred button and one held 20 reference pixels in from the top-right corner are pressed at
// the window pixels where they show, whatever the window's size and shape.
TEST(EventSystemTest, ButtonsAreHitWhereTheyShowAtEveryWindowSize) {
  // The scale is the smaller of width / 1080 and height / 1920. The corner button's centre is 20 +
  // 100 = 120 units from the right and 20 + 50 = 70 from the top. At 1920 by 1080 the scale is
  // 0.5625, giving 67.5 and 39.375 pixels; at 540 by 960 it is 0.5, giving x = 540 - 60 = 480 and
  // y = 35.
  struct Case {
    glm::vec2 window;
    glm::vec2 centerOfA;  // window pixels
    glm::vec2 centerOfCorner;
  } cases[] = {
      {{1080.0f, 1920.0f}, {540.0f, 960.0f}, {960.0f, 70.0f}},
      {{540.0f, 960.0f}, {270.0f, 480.0f}, {480.0f, 35.0f}},
      {{1920.0f, 1080.0f}, {960.0f, 540.0f}, {1920.0f - 67.5f, 39.375f}},  // landscape: height rules, scale 0.5625
      {{1080.0f, 2400.0f}, {540.0f, 1200.0f}, {960.0f, 70.0f}},            // taller phone: width rules, scale 1
  };
  for (const Case& c : cases) {
    UIScene ui;
    ui.pointer.SetWindowSize(c.window);
    // With both anchors in the middle, a zero offset keeps the button centred in windows whose
    // shape differs from the reference.
    UIScene::RectOf(ui.AddButton("A", {0.0f, 0.0f}, ButtonSize)).SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    auto& corner = UIScene::RectOf(ui.AddButton("Corner", {-20.0f, -20.0f}, {200.0f, 100.0f}));
    corner.SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
    // Makes the offset of -20 apply to the button's top right corner. With a centred pivot the 200
    // by 100 button would stick out 80 units to the right and 30 at the top.
    corner.SetPivot({1.0f, 1.0f});
    // Positions go to the backend directly because the table is in window pixels, where y grows
    // downward: the top corner sits at y = 70, not 1850.
    auto& input = ui.f.backend.Input();
    input.PointerDown(1, c.centerOfA);
    input.PointerUp(2, c.centerOfA);
    input.PointerDown(3, c.centerOfCorner);
    input.PointerUp(4, c.centerOfCorner);
    ui.f.Step(4);
    EXPECT_EQ(ui.log, (Strings{"A.press@1", "A.release@2", "A.click@2", "Corner.press@3", "Corner.release@4",
                               "Corner.click@4"}))
        << c.window.x << "x" << c.window.y;
  }
}

// Layout read by game code or a renderer follows a resize from the next frame, pointer or not.
TEST(EventSystemTest, AResizeReachesEveryCanvasInTheNextFrame) {
  UIScene ui;
  auto& hidden = ui.AddCanvas("Hidden");
  // An inactive canvas must follow the resize too, or it would have a stale layout when shown
  // again.
  hidden.GetGameObject().SetActive(false);
  ui.f.Step(1);
  // Both sizes are set before the next frame runs, so the zero size arrives last and must not
  // replace the real one.
  ui.pointer.SetWindowSize({1920.0f, 1080.0f});
  ui.pointer.SetWindowSize({0.0f, 0.0f});  // a minimised window keeps the last real size
  ui.f.Step(1);
  EXPECT_EQ(ui.canvas.WindowSize(), glm::vec2(1920.0f, 1080.0f));
  EXPECT_EQ(hidden.WindowSize(), glm::vec2(1920.0f, 1080.0f));
}

}  // namespace
