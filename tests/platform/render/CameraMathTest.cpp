// Camera maths in the left-handed, Y-up world: where points land on screen and where screen rays go.
#include "platform/render/CameraMath.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

namespace Platform {
namespace {

// Projects known world points into an 800 x 600 viewport and checks where they land and how deep
// they lie, first with an unturned camera, then with turned and moved ones. The last test goes the
// other way: it turns each projected pixel back into a ray and expects that ray to meet the
// starting point. Screen y grows downward, and z holds the distance ahead of the camera, not a
// pixel value.
const glm::vec2 Viewport{800.0f, 600.0f};

TEST(CameraMathTest, ForwardRightAndUpLandWhereExpected) {
  FrameCamera camera;
  camera.position = {0, 0, 0};
  struct Case {
    glm::vec3 world;
    glm::vec2 screenSign;  // -1 left/top of centre, +1 right/bottom, 0 on the centre line
  };
  const Case cases[] = {
      {{0, 0, 5}, {0, 0}}, {{1, 0, 5}, {1, 0}}, {{-1, 0, 5}, {-1, 0}}, {{0, 1, 5}, {0, -1}}, {{0, -1, 5}, {0, 1}}};
  for (const Case& c : cases) {
    const glm::vec3 p = CameraMath::WorldToScreenPoint(camera, c.world, Viewport);
    const glm::vec2 offset = glm::vec2(p) - Viewport * 0.5f;
    for (int axis = 0; axis < 2; ++axis) {
      // Multiplying by the sign makes a correct offset positive on either side: {0, 1, 5} expects
      // -1 in y, so it passes only when it lands more than 10 pixels above the middle row, 300.
      if (c.screenSign[axis] == 0.0f)
        EXPECT_NEAR(offset[axis], 0.0f, 1e-3f);
      else
        EXPECT_GT(offset[axis] * c.screenSign[axis], 10.0f);
    }
    EXPECT_NEAR(p.z, c.world.z, 1e-4f);
  }
  EXPECT_LT(CameraMath::WorldToScreenPoint(camera, {0, 0, -5}, Viewport).z, 0.0f) << "behind the camera";
}

TEST(CameraMathTest, QuarterTurnAboutYFacesPlusX) {
  FrameCamera camera;
  camera.position = {0, 0, 0};
  camera.rotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
  const glm::vec3 ahead = CameraMath::WorldToScreenPoint(camera, {5, 0, 0}, Viewport);
  EXPECT_NEAR(ahead.x, 400.0f, 1e-2f);
  EXPECT_NEAR(ahead.y, 300.0f, 1e-2f);
  EXPECT_NEAR(ahead.z, 5.0f, 1e-4f);
  // With +X ahead, +Z is on the left.
  EXPECT_LT(CameraMath::WorldToScreenPoint(camera, {5, 0, 1}, Viewport).x, 400.0f);
}

TEST(CameraMathTest, ScreenRaysPassThroughThePointsThatLandThere) {
  FrameCamera camera;
  camera.position = {1, 2, -3};
  camera.rotation = glm::angleAxis(glm::radians(30.0f), glm::normalize(glm::vec3(1, 1, 0)));
  for (glm::vec3 world : {glm::vec3(0, 0, 4), glm::vec3(3, -1, 6), glm::vec3(-2, 4, 10)}) {
    const glm::vec3 screen = CameraMath::WorldToScreenPoint(camera, world, Viewport);
    ASSERT_GT(screen.z, 0.0f);
    const Ray ray = CameraMath::ScreenPointToRay(camera, glm::vec2(screen), Viewport);
    const glm::vec3 toPoint = world - ray.origin;
    const float along = glm::dot(toPoint, ray.direction);
    EXPECT_GT(along, 0.0f);
    // Taking away the part along the ray leaves the sideways miss. The allowance grows with
    // distance, so a point 10 units along may miss by 0.01.
    EXPECT_LT(glm::length(toPoint - ray.direction * along), 1e-3f * along);
    EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
  }
}

}  // namespace
}  // namespace Platform
