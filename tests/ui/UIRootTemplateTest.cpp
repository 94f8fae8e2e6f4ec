// The UI root template as the player meets it: every button on screen, big enough, on top where it sits, and
// real presses through the event system reaching the events the modes follow.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "tests/ui/UiScene.h"

namespace UiTests {
namespace {

// Drives the whole UI template with pointer input at real window positions. PointerScene adds an
// event system to UiScene, converts a button's place on the canvas into window pixels, queues a
// press and a release for coming frames and steps through them. The Layout cases combine the
// entries of Screens with several window sizes and test the rectangle and the hit target of the
// buttons found there. The remaining tests count ad placements and follow presses through to the
// events that the root and the fail panel raise.
constexpr float BannerHeight = 200.0f;  // reference pixels kept free at the bottom of the screen
constexpr float SmallestButton = 120.0f;

class PointerScene : public UiScene {
 public:
  explicit PointerScene(glm::vec2 window = {1080.0f, 1920.0f}) {
    // The window size has to be set before the steps below, since the canvas takes it up while
    // frames run.
    pointer.SetWindowSize(window);
    world.AddTickable(events);
    Step(3);  // the ads have loaded and the canvas follows the window
  }
  // The event system is a member of this class and is destroyed before the UiScene base, whose
  // destructor still uses the world, so the world must let go of it here.
  ~PointerScene() { world.RemoveTickable(events); }

  // The rectangle is in canvas reference units while the input takes window pixels, so the centre
  // is converted with the current window size. Without that, presses would land elsewhere in any
  // window that is not 1080 by 1920.
  glm::vec2 CentreOf(const Platform::Button& button) const {
    const glm::vec2 centre = button.GetGameObject().GetComponent<Platform::RectTransform>()->WorldRect().Center();
    return Platform::Canvas::ReferenceToScreen(centre, pointer.WindowSize());
  }
  // A press and a release over the button's centre, `heldFrames` apart.
  void Press(const Platform::Button& button, int heldFrames = 1) {
    const glm::vec2 at = CentreOf(button);
    // Input is stamped with absolute frame numbers, counted from the current one. With the scene
    // at frame 100 and 20 held frames, the press falls on 101 and the release on 121, and the 21
    // steps below end on the release frame.
    const int64_t f = Frame();
    backend.Input().PointerDown(f + 1, at);
    backend.Input().PointerUp(f + 1 + heldFrames, at);
    Step(heldFrames + 1);
  }
  void Press(const Platform::Component& component, int heldFrames = 1) { Press(component.GetGameObject(), heldFrames); }
  // The Button must sit on this very object, not on a child, because the lookup result is
  // dereferenced unchecked.
  void Press(const Platform::GameObject& object, int heldFrames = 1) {
    Press(*object.GetComponent<Platform::Button>(), heldFrames);
  }

  Platform::EventSystem events{world, pointer};
};

// A named state to measure: `show` brings it up, and `panel` gives the object under which the
// buttons are collected. Controls returns the whole canvas, so buttons that are up beside the
// controls are measured with them.
struct Screen {
  const char* name;
  std::function<void(UiScene&)> show;
  std::function<Platform::GameObject&(UiScene&)> panel;
};

// Built on first use and then kept, so an index means the same screen in LayoutCases, in the test
// body and in the case name.
const std::vector<Screen>& Screens() {
  static const std::vector<Screen> screens{
      {"Controls", [](UiScene& s) { s.controls->Show(true); },
       [](UiScene& s) -> Platform::GameObject& { return *s.canvas; }},
      {"Settings", [](UiScene& s) { s.settingsPanel->Show(true); },
       [](UiScene& s) -> Platform::GameObject& { return s.settingsPanel->GetGameObject(); }},
      {"Clipboard", [](UiScene& s) { s.clipboard->Show({}); },
       [](UiScene& s) -> Platform::GameObject& { return s.clipboard->GetGameObject(); }},
      {"Win", [](UiScene& s) { s.win->ShowWin(0, 250, 0.0f, 0.33f, "Rookie", "rank_a", "Officer", "rank_b", false); },
       [](UiScene& s) -> Platform::GameObject& { return s.win->GetGameObject(); }},
      {"FailTimeOut",
       [](UiScene& s) {
         // The reason and the offered way out are separate calls. This entry pairs its message
         // with added time and the next one with the skip, so both arrangements of the fail panel
         // get measured.
         s.fail->ShowMessage(Tarvello::UI::FailPanel::TimeIsUp);
         s.fail->ShowAddTime();
       },
       [](UiScene& s) -> Platform::GameObject& { return s.fail->GetGameObject(); }},
      {"FailWrongVerdict",
       [](UiScene& s) {
         s.fail->ShowMessage(Tarvello::UI::FailPanel::MissedRestrictedObject);
         s.fail->ShowSkip();
       },
       [](UiScene& s) -> Platform::GameObject& { return s.fail->GetGameObject(); }},
  };
  return screens;
}

struct LayoutCase {
  size_t screen;
  glm::vec2 window;
};

class Layout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(Layout, EveryButtonIsOnScreenLargeAndTheTopmostAtItsCentre) {
  const Screen& screen = Screens()[GetParam().screen];
  PointerScene scene(GetParam().window);
  screen.show(scene);
  scene.Step(3);

  const auto buttons = screen.panel(scene).GetComponentsInChildren<Platform::Button>();
  // With no buttons the loop below would check nothing and the case would pass.
  ASSERT_FALSE(buttons.empty());
  const Platform::Rect canvas = scene.canvas->GetComponent<Platform::Canvas>()->CanvasRect();
  for (const Platform::Button* button : buttons) {
    SCOPED_TRACE(button->GetGameObject().Name());
    const Platform::Rect rect = button->GetGameObject().GetComponent<Platform::RectTransform>()->WorldRect();
    EXPECT_GE(rect.min.x, canvas.min.x);
    EXPECT_LE(rect.max.x, canvas.max.x);
    // Canvas y grows upwards, so min.y is the lower edge. On a canvas whose bottom is at -960, a
    // button may reach down to -760 and no further.
    EXPECT_GE(rect.min.y, canvas.min.y + BannerHeight);
    EXPECT_LE(rect.max.y, canvas.max.y);
    EXPECT_GE(rect.Size().x, SmallestButton);
    EXPECT_GE(rect.Size().y, SmallestButton);
    // Compares the identity of the button hit, so one that is well placed but covered by another
    // button fails here.
    EXPECT_EQ(scene.events.ButtonAt(scene.CentreOf(*button)), button);
  }
}

// Three windows times six screens give 18 cases. Iterating over Screens means a new entry there is
// tested in every window without a change here.
std::vector<LayoutCase> LayoutCases() {
  std::vector<LayoutCase> cases;
  // The reference phone, a taller phone, and a small old one.
  for (glm::vec2 window : {glm::vec2(1080, 1920), glm::vec2(1170, 2532), glm::vec2(720, 1280)})
    for (size_t screen = 0; screen < Screens().size(); ++screen) cases.push_back({screen, window});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Screens, Layout, ::testing::ValuesIn(LayoutCases()), [](const auto& info) {
  // Gives names such as Win_1170x2532. The casts to int matter because test names may not contain
  // the decimal point that to_string writes for a float.
  return std::string(Screens()[info.param.screen].name) + "_" + std::to_string(int(info.param.window.x)) + "x" +
         std::to_string(int(info.param.window.y));
});

TEST(UIRootTemplate, CarriesOnePlacementOfEachAdKind) {
  UiScene scene;
  EXPECT_EQ(scene.canvas->GetComponentsInChildren<Tarvello::AdMob>(true).size(), 1u);
  EXPECT_EQ(scene.canvas->GetComponentsInChildren<Tarvello::AdBanner>(true).size(), 1u);
  EXPECT_EQ(scene.canvas->GetComponentsInChildren<Tarvello::AdInterstitial>(true).size(), 1u);
  EXPECT_EQ(scene.canvas->GetComponentsInChildren<Tarvello::AdRewarded>(true).size(), 1u);
}

TEST(UIRootPresses, VerdictAndHeldRotateButtonsReachTheRoot) {
  PointerScene scene;
  scene.controls->Show(true);
  std::vector<std::string> seen;
  scene.root->Pass.Subscribe([&](bool pass) { seen.push_back(pass ? "pass" : "arrest"); });
  scene.root->RotateLeft.Subscribe([&](bool held) { seen.push_back(held ? "left down" : "left up"); });

  scene.Press(*scene.controls->PassBtn);
  scene.Press(*scene.controls->ArrrestBtn);
  // Held for 20 frames, yet the list expects a single "left down" and a single "left up": the
  // event marks the change of state and does not repeat while the button is down.
  scene.Press(*scene.controls->RotateLeftBtn, 20);
  EXPECT_EQ(seen, (std::vector<std::string>{"pass", "arrest", "left down", "left up"}));
}

TEST(UIRootPresses, SettingsOpenToggleAndClose) {
  PointerScene scene;
  scene.Press(*scene.hud->settingsButton);
  ASSERT_TRUE(scene.settingsPanel->GetGameObject().ActiveSelf());
  scene.Press(*scene.settingsPanel->vibrationSwitch);
  EXPECT_EQ(scene.settingsPanel->vibrationSwitch->label->GetText(), "Vibration: Off");
  EXPECT_EQ(scene.settingsPanel->vibrationSwitch->image->Sprite(), "ring");
  scene.Press(*scene.settingsPanel->closeButton);
  EXPECT_TRUE(scene.hud->GetGameObject().ActiveSelf());
  EXPECT_FALSE(scene.settingsPanel->GetGameObject().ActiveSelf());
}

TEST(UIRootPresses, ScreensLeadOnThroughTheirButtons) {
  PointerScene scene;
  // Exact counts catch an event raised twice by a single press as well as one that never arrives.
  int clipboardClosed = 0, nextLevel = 0, restarts = 0, timeAdded = 0;
  scene.root->ClipboardHidden.Subscribe([&] { ++clipboardClosed; });
  scene.root->NextLevel.Subscribe([&] { ++nextLevel; });
  scene.root->RestartLevel.Subscribe([&] { ++restarts; });
  scene.fail->TimeAdded.Subscribe([&] { ++timeAdded; });

  scene.clipboard->Show({});
  scene.Step();
  scene.Press(*scene.clipboard->closeButton);
  EXPECT_EQ(clipboardClosed, 1);

  scene.fail->ShowMessage(Tarvello::UI::FailPanel::TimeIsUp);
  scene.fail->ShowAddTime();
  scene.Step(2);
  scene.Press(*scene.addTime);
  // Ads in this scene close on the frame after they open, so these frames leave room for one to
  // run before the count is read.
  scene.Step(4);
  EXPECT_EQ(timeAdded, 1);

  scene.fail->ShowMessage(Tarvello::UI::FailPanel::ArrestedInnocent);
  scene.Step(2);
  scene.Press(*scene.restart);
  scene.Step(4);
  EXPECT_EQ(restarts, 1);

  scene.fail->Show(false);  // as after the skip reward
  scene.win->ShowWin(0, 250, 0.0f, 0.33f, "Rookie", "rank_a", "Officer", "rank_b", false);
  scene.Step(2);
  scene.Press(*scene.win->nextLevelButton);
  scene.Step(4);
  EXPECT_EQ(nextLevel, 1);
}

}  // namespace
}  // namespace UiTests
