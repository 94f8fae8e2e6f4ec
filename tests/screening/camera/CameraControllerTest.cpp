// The camera rig: drag inside its box, reset, eased flight past items, zoom, intro event and clip triggers.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/scan/ScanTargetItem.h"
#include "platform/animation/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawnBox.h"
#include "platform/render/MeshRenderer.h"
#include "screening/ScreeningScene.h"
#include "screening/camera/CameraController.h"
#include "screening/characters/Character.h"

namespace {

using Tarvello::Characters::ScanTargetItem;
using Tarvello::Components::CameraController;

// The pointer as a test moves it.
struct Pointer : Tarvello::Services::IInputSource {
  bool enabled = false;
  glm::vec2 position{0.0f};
  bool pressed = false;
  bool held = false;
  bool Enabled() const override { return enabled; }
  void SetEnabled(bool e) override { enabled = e; }
  glm::vec2 InputPosition() const override { return position; }
  // This camera drags in window pixels: the reference point stays put, so reading it would move nothing.
  glm::vec2 ReferenceInputPosition() const override { return glm::vec2(0.0f); }
  bool StartDragCamera() const override { return pressed; }
  bool DragCamera() const override { return held; }
};

// One state per clip trigger; the intro's clip calls OnIntroFinished at its end.
std::shared_ptr<const Platform::AnimatorController> Clips() {
  using C = Platform::AnimatorController;
  auto c = std::make_shared<C>();
  c->name = "Camera";
  // Each trigger gets a parameter and a transition to a state named after it, so firing PlayIntro
  // leads to PlayIntroClip. The states in the second loop must use the same suffix or the
  // transitions would point nowhere.
  for (const char* trigger : {"PlayIntro", "PlayIntroPrison", "MoveOut", "MoveIn"}) {
    c->parameters.push_back({trigger, C::ParameterType::Trigger, 0.0f});
    c->transitions.push_back({"", std::string(trigger) + "Clip", trigger, {}});
  }
  c->states.push_back({"Idle", {}, 1.0f, ""});
  for (const char* trigger : {"PlayIntro", "PlayIntroPrison", "MoveOut", "MoveIn"}) {
    Platform::AnimationClip clip;
    clip.duration = 0.5f;
    // The prefix matches both PlayIntro and PlayIntroPrison, and the event time equals the clip's
    // length, so it falls on the clip's last moment. The two move clips carry no event.
    if (std::string(trigger).starts_with("PlayIntro")) clip.events.push_back({0.5f, "OnIntroFinished"});
    c->states.push_back({std::string(trigger) + "Clip", clip, 1.0f, "Idle"});
  }
  return c;
}

// Builds a camera rig with its animator and controller on one object in a headless scene, and lets
// tests drive it through the pointer and the step helpers.
struct CameraTest : ::testing::Test {
  // Bindings come before Activate, since that is when the controller is injected. The object stays
  // inactive until its controller clips and position are in place, and the final step gives every
  // test a rig that has already run a frame.
  CameraTest() {
    scene.container.BindInstance<Tarvello::Services::IInputSource>(pointer);
    scene.container.BindInstance(settings);
    Platform::GameObject& object = scene.Object("Camera");
    camera = &object.AddComponent<Platform::Camera>();
    animator = &object.AddComponent<Platform::Animator>();
    animator->SetController(Clips());
    controller = &object.AddComponent<CameraController>();
    object.GetTransform().SetPosition(settings.lookupPos);
    scene.Activate(object);
    scene.Step();
  }
  glm::vec3 Position() const { return controller->GetTransform().Position(); }
  // Holds the pointer at `to` for one frame.
  void DragTo(glm::vec2 to) {
    // Only Press raises the pressed flag, so a DragTo continues the drag begun by the last Press
    // and does not start a new one.
    pointer.pressed = false;
    pointer.held = true;
    pointer.position = to;
    scene.Step();
  }
  void Press(glm::vec2 at) {
    pointer.pressed = pointer.held = true;
    pointer.position = at;
    scene.Step();
  }

  ScreeningTests::ScreeningScene scene;
  Pointer pointer;
  // The two corners are offsets from the look-up position, the third vector. With y at 1.0 the box
  // therefore runs from 0.6 to 1.6 in height, and from -0.5 to 0.5 across.
  CameraController::Settings settings{{-0.5f, -0.4f, 0.0f}, {0.5f, 0.6f, 0.0f}, {0.0f, 1.0f, 1.2f}};
  Platform::Camera* camera = nullptr;
  Platform::Animator* animator = nullptr;
  CameraController* controller = nullptr;
};

TEST(CameraEase, EaseInOutCubicOnNumbersAndVectors) {
  struct Case {
    float t, value;
  };
  for (const Case& c :
       {Case{0.0f, 0.0f}, Case{0.25f, 0.625f}, Case{0.5f, 5.0f}, Case{0.75f, 9.375f}, Case{1.0f, 10.0f}}) {
    EXPECT_FLOAT_EQ(CameraController::EaseInOutCubic(0.0f, 10.0f, c.t), c.value) << c.t;
    const glm::vec3 v =
        CameraController::EaseInOutCubic(glm::vec3(0.0f, 10.0f, 2.0f), glm::vec3(10.0f, 0.0f, 2.0f), c.t);
    EXPECT_FLOAT_EQ(v.x, c.value) << c.t;
    EXPECT_FLOAT_EQ(v.y, 10.0f - c.value) << c.t;
    EXPECT_FLOAT_EQ(v.z, 2.0f) << c.t;
  }
}

TEST_F(CameraTest, TheAnimatorRunsExactlyWhileTheDragIsOff) {
  EXPECT_TRUE(animator->Enabled());
  // The controller polls the input source, so a change of this flag reaches the animator only
  // after a step.
  pointer.enabled = true;
  scene.Step();
  EXPECT_FALSE(animator->Enabled());
  pointer.enabled = false;
  scene.Step();
  EXPECT_TRUE(animator->Enabled());
}

TEST_F(CameraTest, DragMovesAgainstThePointerAcrossAndWithItUpAndStopsAtTheBoxPerAxis) {
  pointer.enabled = true;
  Press({500.0f, 500.0f});
  // A pixel is worth 0.001 units: 100 px right moves x by -0.1, and 50 px up lifts y from 1.0 to
  // 1.05.
  DragTo({600.0f, 550.0f});  // 100 px right, 50 px up
  EXPECT_NEAR(Position().x, -0.1f, 1e-5f);
  EXPECT_NEAR(Position().y, 1.05f, 1e-5f);
  EXPECT_FLOAT_EQ(Position().z, 1.2f);

  // The 5600 px to the left would carry x to 5.5, so it is cut to 0.5, while the 100 px up still
  // adds 0.1 to y. Clamping one axis must not block the other.
  DragTo({-5000.0f, 650.0f});  // far left: x stops at the box's right edge, y still follows
  EXPECT_FLOAT_EQ(Position().x, 0.5f);
  EXPECT_NEAR(Position().y, 1.15f, 1e-5f);
  DragTo({-5000.0f, -9000.0f});
  EXPECT_FLOAT_EQ(Position().x, 0.5f);
  // This is the lower edge, 1.0 - 0.4, and not the 0.6 that appears in the upper corner's offset.
  EXPECT_FLOAT_EQ(Position().y, 0.6f);
}

TEST_F(CameraTest, OnlyAPointerThatMovedMoreThanAPixelGivesAHaptic) {
  pointer.enabled = true;
  Press({300.0f, 300.0f});
  for (int i = 0; i < 10; ++i) DragTo({300.0f, 300.0f});
  // Half a pixel on both axes is a move of about 0.71 px, still under the limit; the next one
  // covers 1.5 px and passes it.
  DragTo({300.5f, 300.5f});
  EXPECT_TRUE(scene.haptics.Played().empty());
  DragTo({302.0f, 300.5f});
  EXPECT_EQ(scene.haptics.Played(), std::vector<Platform::HapticKind>{Platform::HapticKind::SoftImpact});

  // A drag only counts while the pointer is held, and from where it was pressed.
  pointer.held = false;
  pointer.position = {900.0f, 900.0f};
  scene.Step();
  // The pointer jumped hundreds of pixels while it was up. A new press has to take its own
  // position as the origin, or that jump would count as a drag and add a second haptic.
  Press({100.0f, 100.0f});
  EXPECT_EQ(scene.haptics.Played().size(), 1u);
}

TEST_F(CameraTest, ResetEasesBackAtThreeUnitsASecondAndEndsExactlyThere) {
  controller->GetTransform().SetPosition(settings.lookupPos + glm::vec3(1.5f, 0.0f, 0.0f));
  controller->ResetToInitialPos();
  const double start = scene.Now();
  // The comparison is exact, so the reset must land on the target itself and not merely near it;
  // the two-second bound ends the loop if it never does.
  while (Position() != settings.lookupPos && scene.Now() - start < 2.0) {
    const float before = Position().x;
    scene.Step();
    // Three units a second at 60 frames a second allows at most 0.05 units a frame, so the 1.5
    // units take half a second, give or take one frame.
    EXPECT_LE(before - Position().x, 3.0f / 60.0f + 1e-5f);
  }
  EXPECT_EQ(Position(), settings.lookupPos);
  EXPECT_NEAR(scene.Now() - start, 0.5, 1.0 / 60.0 + 1e-6);
}

TEST_F(CameraTest, SetFovBlendsOverAFifthOfASecondAndEndsExactly) {
  ASSERT_FLOAT_EQ(camera->FieldOfView(), 60.0f);
  controller->SetFov(50.0f);
  const double start = scene.Now();
  while (camera->FieldOfView() != 50.0f) {
    scene.Step();
    // The blend is linear over 0.2 s: after 0.1 s t is 0.5 and the field of view is 55. The limit
    // at 1 covers the last frame, which may run past the end.
    const float t = std::min(1.0f, static_cast<float>(scene.Now() - start) * 5.0f);
    EXPECT_NEAR(camera->FieldOfView(), 60.0f - 10.0f * t, 1e-3f) << scene.Now() - start;
    ASSERT_LT(scene.Now() - start, 0.3);
  }
  EXPECT_NEAR(scene.Now() - start, 0.2, 1.0 / 60.0 + 1e-6);
  // Another half second shows that the finished blend no longer touches the value.
  scene.Step(30);
  EXPECT_EQ(camera->FieldOfView(), 50.0f);
}

TEST_F(CameraTest, FlightVisitsEachItemInTurnThenCallsBackOnce) {
  Platform::GameObject& body = scene.world.CreateGameObject("Body");
  body.GetTransform().SetPosition({0.0f, 0.0f, 3.0f});
  std::vector<Platform::Ref<ScanTargetItem>> items;
  for (glm::vec3 at : {glm::vec3(0.2f, 1.3f, 0.1f), glm::vec3(-0.1f, 0.9f, -0.15f)}) {
    Platform::GameObject& item = scene.world.CreateGameObject("Item", &body.GetTransform());
    item.GetTransform().SetLocalPosition(at);
    items.emplace_back(&item.AddComponent<ScanTargetItem>());
  }
  pointer.enabled = true;  // the drag is still on when a wrong Pass starts the flight
  int done = 0;
  double doneAt = 0.0;
  controller->FlyThroughPoints(items, [&] {
    ++done;
    doneAt = scene.Now();
  });
  const double start = scene.Now();
  // A dot product above 0.999 means the view direction is within about 2.6 degrees of the item.
  auto looksAt = [&](const ScanTargetItem& item) {
    const glm::vec3 to = glm::normalize(item.GetTransform().Position() - Position());
    return glm::dot(controller->GetTransform().Forward(), to) > 0.999f;
  };
  // Viewpoints 10 units out from each item, away from the body's centre, at the item's height.
  const auto viewpoint = [](glm::vec3 item, glm::vec3 centre) {
    // The direction is normalised with its height included and the height is dropped afterwards,
    // so the sideways distance depends on how far the item is from the centre's level. The first
    // item, at (0.2, 1.3, 3.1), gives a viewpoint near (1.72, 1.3, 3.86).
    const glm::vec3 n = glm::normalize(centre - item);
    return glm::vec3(item.x - 10.0f * n.x, item.y, item.z - 10.0f * n.z);
  };
  const glm::vec3 first = viewpoint(items[0]->GetTransform().Position(), body.GetTransform().Position());
  const glm::vec3 second = viewpoint(items[1]->GetTransform().Position(), body.GetTransform().Position());

  // Each item takes about a second. At 30 frames the camera already faces the first item, at 60 it
  // has arrived, at 90 it faces the second, and the callback comes at about 120. The three-frame
  // tolerance leaves room for the steps between stages.
  scene.Step(30);
  EXPECT_TRUE(looksAt(*items[0]));
  scene.Step(30);
  EXPECT_LT(glm::distance(Position(), first), 0.1f);
  scene.Step(30);
  EXPECT_TRUE(looksAt(*items[1]));
  EXPECT_EQ(done, 0);
  scene.Step(60);
  EXPECT_EQ(done, 1);
  EXPECT_NEAR(doneAt - start, 2.0, 3.0 / 60.0);
  EXPECT_LT(glm::distance(Position(), second), 0.1f);
  // A further second proves that the callback is not repeated once the flight is over.
  scene.Step(60);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(animator->Enabled()) << "switched on at the end, then off again while the drag is on";
}

TEST_F(CameraTest, AnItemStraightAboveTheBodysCentreIsViewedFromTheCamerasSide) {
  Platform::GameObject& body = scene.world.CreateGameObject("Body");
  body.GetTransform().SetPosition({0.0f, 0.0f, 3.0f});
  Platform::GameObject& hat = scene.world.CreateGameObject("Hat", &body.GetTransform());
  // With no sideways offset from the centre there is no outward direction to follow, so the
  // controller needs another one. The camera starts at z = 1.2 and the hat is at z = 3, so its own
  // side is the one with the smaller z.
  hat.GetTransform().SetLocalPosition({0.0f, 1.7f, 0.0f});
  // A flight without a callback must run like any other. One item takes about a second, so the 90
  // frames below leave half a second to spare.
  controller->FlyThroughPoints({&hat.AddComponent<ScanTargetItem>()}, nullptr);
  scene.Step(90);
  const glm::vec3 item = hat.GetTransform().Position();
  EXPECT_NEAR(glm::distance(Position(), item), 10.0f, 0.1f);
  EXPECT_LT(Position().z, item.z) << "on the side the camera came from";
  EXPECT_NEAR(Position().y, item.y, 0.01f);
}

// A wrong Pass on a passenger turned round flies to a viewpoint behind them: on the way the camera climbs
// over the passenger and anyone standing there, and never enters one of them.
TEST_F(CameraTest, TheFlightClimbsOverPeopleInItsWay) {
  std::vector<Platform::GameObject*> people;
  for (float z : {3.0f, 4.3f}) {
    Platform::GameObject& person = scene.world.CreateGameObject("Person");
    person.GetTransform().SetPosition({0.1f, 0.0f, z});
    auto& shape = person.AddComponent<Platform::MeshRenderer>();
    shape.SetMeshSize({0.8f, 1.9f, 0.5f});
    shape.SetMeshOffset({0.0f, 0.95f, 0.0f});
    person.AddComponent<Tarvello::Characters::Character>();
    people.push_back(&person);
  }
  Platform::GameObject& item = scene.world.CreateGameObject("Item", &people[0]->GetTransform());
  item.GetTransform().SetLocalPosition({0.0f, 1.0f, 0.2f});
  const glm::vec3 p = item.GetTransform().Position();
  const glm::vec3 n = glm::normalize(people[0]->GetTransform().Position() - p);
  const glm::vec2 viewpoint(p.x - 10.0f * n.x, p.z - 10.0f * n.z);
  ASSERT_GT(viewpoint.y, 4.3f) << "the viewpoint lies beyond both";

  controller->FlyThroughPoints({&item.AddComponent<ScanTargetItem>()}, nullptr);
  for (int frame = 0; frame < 90; ++frame) {
    scene.Step();
    for (const Platform::GameObject* person : people)
      EXPECT_FALSE(Platform::DrawnBox::Of(*person)->Contains(Position())) << person->Name() << " at frame " << frame;
  }
  EXPECT_LT(glm::distance(glm::vec2(Position().x, Position().z), viewpoint), 0.1f);
}

TEST_F(CameraTest, TheClipTriggersAndTheIntroEvent) {
  int finished = 0;
  controller->IntroFinished.Subscribe([&] { ++finished; });
  struct Case {
    void (*play)(CameraController&);
    const char* state;
    int finishes;
  };
  // Plain function pointers rather than member pointers: GCC 12's alignment sanitizer misreads calls
  // through member pointers taken from an initializer list.
  const Case cases[] = {{[](CameraController& cc) { cc.PlayIntro(); }, "PlayIntroClip", 1},
                        {[](CameraController& cc) { cc.PlayIntroPrison(); }, "PlayIntroPrisonClip", 1},
                        {[](CameraController& cc) { cc.MoveOut(); }, "MoveOutClip", 0},
                        {[](CameraController& cc) { cc.MoveIn(); }, "MoveInClip", 0}};
  for (const Case& c : cases) {
    // The counter is never reset, so each case compares it with its value just before the trigger.
    const int before = finished;
    c.play(*controller);
    scene.Step();
    EXPECT_EQ(animator->CurrentStateName(), c.state);
    // One second outlasts the half-second clip, so the animator has gone back to Idle before the
    // next case fires its trigger.
    scene.Step(60);
    EXPECT_EQ(finished - before, c.finishes) << c.state;
  }
}

// Before the intro has ended there is no heading to come back to, and the intro's clip turns the camera.
// After it, a watched body is kept in front of the camera while the player does not drag, and once the
// body has gone the camera turns back to the intro's heading, exactly as the drag expects it.
TEST_F(CameraTest, AWatchedBodyIsTurnedToUntilItGoesThenTheIntrosHeadingComesBack) {
  Platform::GameObject& walker = scene.Object("Walker");
  walker.GetTransform().SetPosition({3.0f, 0.0f, 4.0f});
  scene.Activate(walker);
  controller->Watch(walker);
  scene.Step(30);
  EXPECT_EQ(controller->GetTransform().Forward(), glm::vec3(0.0f, 0.0f, 1.0f)) << "turned before the intro";

  controller->GetTransform().SetEulerAngles({0.0f, 0.0f, 0.0f});
  controller->OnIntroFinished();
  scene.Step(180);
  const glm::vec3 towards = glm::normalize(walker.GetTransform().Position() +
                                           glm::vec3(0.0f, CameraController::WatchHeight, 0.0f) - Position());
  EXPECT_GT(glm::dot(controller->GetTransform().Forward(), towards), 0.9999f);

  pointer.enabled = true;
  const glm::quat dragged = controller->GetTransform().Rotation();
  scene.Step(30);
  EXPECT_EQ(controller->GetTransform().Rotation(), dragged) << "the drag keeps the heading it is given";

  pointer.enabled = false;
  scene.world.Destroy(walker);
  scene.Step(180);
  EXPECT_GT(glm::dot(controller->GetTransform().Forward(), glm::vec3(0.0f, 0.0f, 1.0f)), 0.9999f);
}

}  // namespace
