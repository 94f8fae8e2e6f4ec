// A passenger's way to the inspection point and its stay there: the X-ray body, the camera's zoom and
// the rotate buttons reaching the body.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/SoundController.h"
#include "core/services/AsyncService.h"
#include "core/services/InputService.h"
#include "platform/render/Camera.h"
#include "platform/ui/PointerService.h"
#include "screening/camera/CameraController.h"
#include "screening/characters/CharPassState.h"
#include "screening/characters/CharTurnToCopState.h"
#include "screening/characters/CharacterFixture.h"
#include "screening/characters/LookupState.h"
#include "screening/characters/MovingThroughFrameState.h"
#include "screening/scan/ScanTarget.h"

namespace {

using CharacterTesting::Floor;
using CharacterTesting::StateLog;
using Tarvello::Characters::Character;
using Tarvello::Characters::LookupState;
using Tarvello::Characters::ScanTarget;
using Tarvello::Components::CameraController;

// Runs a passenger through the walk to the inspection point, the inspection itself and the two
// ways out of it. The constructor binds what the states need before it spawns the passenger, then
// attaches the log and a subscriber that keeps the latest LookupState. Through that state the
// tests reach the X-ray body, while the recorded body requests show what the state asked for. The
// camera's field of view tells whether the zoom has gone in or out.
struct LookupStateTest : ::testing::Test {
  LookupStateTest() {
    floor.settings.walkThroughFramePoint = {0, 0, 0};
    floor.settings.lookupPoint = {0.5f, 0, 1};
    BindXRayBodies();
    BindCamera();
    passenger = floor.Spawn({0, 0, -1}, 0.0f, false);
    log.Attach(floor, *passenger);
    // The cast gives null for other states, so lookup keeps the last LookupState even after the
    // passenger has left it. The tests therefore still hold the state object when they check what
    // leaving it did.
    passenger->StateChanged.Subscribe([this](const std::shared_ptr<Tarvello::StateMachine::IState>& state) {
      if (auto entered = std::dynamic_pointer_cast<LookupState>(state)) lookup = entered;
    });
  }

  // Real bodies, built the way the body factory builds them, carrying no items.
  void BindXRayBodies() {
    auto body = std::make_shared<Platform::Template>();
    body->name = "XRayBody";
    body->With<Platform::Animator>([](Platform::Animator& animator, const Platform::InstanceContext&) {
      animator.SetController(CharacterTesting::CharacterController());
    });
    body->With<ScanTarget>();
    bodyTemplate = body;
    floor.container.BindInstance(bodySettings);
    floor.container.BindInstance(random);
    // Takes the place of the item factory and returns an empty list, so a body gets no items
    // whatever transforms are passed in.
    floor.container.BindFactory<Tarvello::Characters::ScanTargetItem::Factory>(
        [](const std::vector<Platform::Transform*>&) {
          return std::vector<Platform::Ref<Tarvello::Characters::ScanTargetItem>>{};
        });
    // Notes each request before building the body, so a test can check both how many bodies were
    // asked for and with which sex, position and angle.
    floor.container.BindFactory<ScanTarget::Factory>([this](bool male, glm::vec3 position, float angle) {
      bodiesAskedFor.push_back({male, position, angle});
      Platform::GameObject& copy = floor.container.InstantiateInjected(*bodyTemplate);
      copy.GetTransform().SetPosition(position);
      copy.GetTransform().SetEulerAngles({0, angle, 0});
      return Platform::Ref<ScanTarget>(copy.GetComponent<ScanTarget>());
    });
  }

  // The scene's camera with its drag off, so only the zoom moves it.
  void BindCamera() {
    floor.container.BindInstance(pointer);
    floor.container.BindSingle<Tarvello::Services::InputService>();
    floor.container.BindAs<Tarvello::Services::IInputSource, Tarvello::Services::InputService>();
    floor.container.BindInstance(cameraSettings);
    floor.container.BindNewComponentOnNewGameObject<Tarvello::Services::AsyncService>();
    floor.container.BindInstance(floor.world.CreateGameObject("Sound").AddComponent<Tarvello::SoundController>());
    Platform::GameObject& cameraObject = floor.world.CreateGameObject("Main Camera");
    camera = &cameraObject.AddComponent<Platform::Camera>();
    cameraObject.AddComponent<Platform::Animator>();
    CameraController& controller = cameraObject.AddComponent<CameraController>();
    // AddComponent alone does not supply the controller's dependencies, so it is injected by hand,
    // after the services it may ask for are bound and the Camera and Animator sit on the same
    // object.
    floor.container.Inject(controller);
    floor.container.BindInstance(controller);
  }

  // Valid only while a body exists: lookup must be set and its ScanTarget alive, or this
  // dereferences nothing.
  float BodyTurn() const { return lookup->ScanTarget()->Animator().GetFloat(Character::TurnParameterHash); }
  float OwnTurn() const { return passenger->Animator().GetFloat(Character::TurnParameterHash); }

  struct BodyRequest {
    bool male;
    glm::vec3 position;
    float angle;
  };

  Floor floor;
  ScanTarget::Settings bodySettings;
  Platform::Random random{7};
  Platform::TemplateRef bodyTemplate;
  std::vector<BodyRequest> bodiesAskedFor;
  // Built from the floor's engine input, so floor must stay declared above it.
  Platform::PointerService pointer{floor.engine.Input(), {1080.0f, 1920.0f}};
  CameraController::Settings cameraSettings;
  Platform::Camera* camera = nullptr;
  Platform::Ref<Character> passenger;
  std::shared_ptr<LookupState> lookup;
  StateLog log;
};

TEST_F(LookupStateTest, PassengerWalksThroughTheFrameToTheInspectionPointWhereItsBodyStandsAndTheCameraCloses) {
  floor.Enter<Tarvello::Characters::MovingThroughFrameState>(*passenger);
  while (!lookup && floor.Frame() < 1000) floor.Step(1);
  // The loop above gives up at frame 1000, so this stops a passenger that never arrives from
  // leading to a null dereference below.
  ASSERT_TRUE(lookup);
  EXPECT_EQ(log.States(),
            (std::vector<std::string>{"MovingThroughFrameState", "MovingToLookupPointState", "LookupState"}));

  ASSERT_EQ(bodiesAskedFor.size(), 1u);
  EXPECT_FALSE(bodiesAskedFor[0].male);
  // The walk stops short of its goal, so the body is compared with the lookup point within the
  // 0.01 stopping distance, not exactly.
  EXPECT_LE(glm::distance(bodiesAskedFor[0].position, floor.settings.lookupPoint), 0.01f);
  EXPECT_NEAR(bodiesAskedFor[0].angle, passenger->GetTransform().EulerAngles().y, 1e-3f);
  ASSERT_TRUE(lookup->ScanTarget());
  // 20 frames are 0.3125 s, by which time the zoom must have closed to 50.
  floor.Step(20);
  EXPECT_FLOAT_EQ(camera->FieldOfView(), 50.0f);
}

TEST_F(LookupStateTest, RotateButtonsTurnTheBodyWithThePassengerWhileInspected) {
  // Entered directly, without the walk, since only the inspection matters here. The body is there
  // at once: no frame runs before the buttons are pressed.
  floor.Enter<LookupState>(*passenger);
  passenger->RotateRight(true);
  EXPECT_EQ(OwnTurn(), -1.0f);
  EXPECT_EQ(BodyTurn(), -1.0f);
  passenger->RotateRight(false);
  EXPECT_EQ(BodyTurn(), 0.0f);
  passenger->RotateLeft(true);
  EXPECT_EQ(BodyTurn(), 1.0f);
  EXPECT_EQ(OwnTurn(), 1.0f);
}

TEST_F(LookupStateTest, LeavingRemovesTheBodyAndWidensTheCameraWhicheverVerdictFollows) {
  // Both verdicts run on one passenger, so the second round also shows that an inspection can
  // start again after the first body was removed and the camera widened.
  for (const bool pass : {true, false}) {
    floor.Enter<LookupState>(*passenger);
    floor.Step(20);
    // A Ref of its own, taken before the change of state. It reads as false once the body is
    // destroyed, so the check below does not depend on what lookup still holds.
    const Platform::Ref<ScanTarget> body = lookup->ScanTarget();
    ASSERT_TRUE(body);
    if (pass)
      floor.Enter<Tarvello::Characters::CharPassState>(*passenger);
    else
      floor.Enter<Tarvello::Characters::CharTurnToCopState>(*passenger);
    // No frame has run since the change of state, so the body must be gone as soon as the new
    // state is entered.
    EXPECT_FALSE(body) << (pass ? "pass" : "arrest");
    passenger->RotateLeft(true);  // no body to reach any more
    EXPECT_EQ(OwnTurn(), 1.0f);
    passenger->RotateLeft(false);
    floor.Step(20);
    EXPECT_FLOAT_EQ(camera->FieldOfView(), 60.0f);
  }
}

}  // namespace
