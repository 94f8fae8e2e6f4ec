// The car rig on the real scene: the part the camera looks into stands open while it looks, each car of a
// level comes in another body, and the wheels roll forward by the distance the car travels.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <map>
#include <set>
#include <string>

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "tests/modes/vehicle/VehicleGame.h"

namespace VehicleTests {
namespace {

Platform::GameObject& ShownBody(VehicleGame& game) {
  Platform::GameObject* shown = nullptr;
  for (const auto& body : game.Car().bodies)
    if (body->ActiveSelf()) {
      EXPECT_EQ(shown, nullptr) << "one body at a time";
      shown = &*body;
    }
  return *shown;
}

// How far each hinged part of the shown body has turned from shut, in degrees.
std::map<std::string, float> Opening(VehicleGame& game) {
  std::map<std::string, float> degrees;
  for (const char* part : {"TrunkLid", "DoorFL", "Hood"}) {
    const Platform::Transform* hinge = ShownBody(game).GetTransform().Find(part);
    degrees[part] = hinge ? glm::degrees(glm::angle(hinge->LocalRotation())) : -1.0f;
  }
  return degrees;
}

TEST(CarRig, ThePartTheCameraLooksIntoStandsOpenAndEverythingShutsAsTheCarDrivesOff) {
  VehicleGame game;
  game.Launch();
  game.CloseClipboard();
  ASSERT_TRUE(game.WaitForInspection());
  struct Stop {
    Place place;
    const char* open;
  };
  for (const Stop& stop : {Stop{Place::Door, "DoorFL"}, Stop{Place::Hood, "Hood"}, Stop{Place::Trunk, "TrunkLid"}}) {
    if (game.Camera().CurrentPlace() != stop.place) game.Move(true);
    ASSERT_EQ(game.Camera().CurrentPlace(), stop.place);
    game.Step(60);
    for (const auto& [part, degrees] : Opening(game)) {
      if (part == stop.open)
        EXPECT_GT(degrees, 50.0f) << part << " at its place";
      else
        EXPECT_LT(degrees, 0.5f) << part << " while the camera is elsewhere";
    }
  }
  game.Verdict(true);
  ASSERT_TRUE(game.StepUntil([&] { return game.Car().GetTransform().Position().z < -5.0f; }));
  game.Step(30);
  for (const auto& [part, degrees] : Opening(game)) EXPECT_LT(degrees, 0.5f) << part << " as the car leaves";
}

TEST(CarRig, EachCarOfALevelComesInAnotherBody) {
  VehicleGame game;
  game.Launch();
  game.CloseClipboard();
  ASSERT_TRUE(game.WaitForInspection());
  std::set<std::string> bodies;
  for (int car = 0; car < 3; ++car) {
    bodies.insert(ShownBody(game).Name());
    game.Judge(true);
  }
  EXPECT_EQ(bodies.size(), 3u);
}

TEST(CarRig, TheWheelsRollForwardByTheDistanceTravelled) {
  VehicleGame game;
  game.Launch();
  game.Step(60);  // parked where the scene placed it
  Platform::Transform& car = game.Car().GetTransform();
  const Platform::Transform& wheel = *ShownBody(game).GetTransform().Find("WheelFL");
  const glm::quat before = wheel.LocalRotation();
  constexpr float Travel = 0.25f;  // less than half a turn, so the angle is not ambiguous
  car.SetPosition(car.Position() + Travel * -car.Forward());
  game.Step();
  const glm::quat turn = glm::inverse(before) * wheel.LocalRotation();
  EXPECT_NEAR(glm::angle(turn), Travel / game.Car().wheelRadius, 1e-3f);
  // Rolling forward (-z) the top of the wheel moves the way the car goes.
  EXPECT_LT((turn * glm::vec3(0.0f, 1.0f, 0.0f)).z, 0.0f);
  EXPECT_NEAR(std::abs(glm::axis(turn).x), 1.0f, 1e-4f) << "about the axle";
}

}  // namespace
}  // namespace VehicleTests
