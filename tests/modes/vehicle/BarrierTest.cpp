// The checkpoint barrier on the real scene: the model's arm swings up for a car let through and comes
// down behind it, and stays down for a car turned aside.
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "platform/animation/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "tests/modes/vehicle/VehicleGame.h"

namespace VehicleTests {
namespace {

float ArmRaised(VehicleGame& game) {
  const Platform::Transform* pivot = game.Level().barrierAnimator->GetGameObject().GetTransform().Find("Pivot");
  return pivot ? glm::degrees(glm::angle(pivot->LocalRotation())) : -1.0f;
}

TEST(Barrier, TheArmRisesOnlyForACarLetThroughAndComesDownBehindIt) {
  for (const bool pass : {true, false}) {
    VehicleGame game;
    game.Launch();
    game.CloseClipboard();
    ASSERT_TRUE(game.WaitForInspection());
    EXPECT_LT(ArmRaised(game), 0.5f) << "down while the car is inspected";
    game.Verdict(pass);
    float highest = 0.0f;
    ASSERT_TRUE(game.StepUntil([&] {
      highest = std::max(highest, ArmRaised(game));
      return game.Car().GetTransform().Position().z < -20.0f || game.Car().GetTransform().Position().x > 20.0f;
    }));
    game.Step(90);
    if (pass)
      EXPECT_GT(highest, 75.0f) << "up for the car let through";
    else
      EXPECT_LT(highest, 0.5f) << "a car turned aside leaves it down";
    EXPECT_LT(ArmRaised(game), 0.5f) << "down again behind the car";
  }
}

}  // namespace
}  // namespace VehicleTests
