// The shipped officer model drawn as the game draws it: standing, walking and turning move its skinned body.
#include "GlTestContext.h"

#include "app/GameContent.h"
#include "platform/EngineFixture.h"
#include "platform/animation/Animator.h"
#include "platform/render/PngWriter.h"
#include "platform/render/SceneFrameExtractor.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace Platform::Sdl::Testing {
namespace {

constexpr glm::ivec2 ShotSize{240, 320};
// Serves both as the backdrop and as the reference colour when counting the pixels the officer
// covers.
const glm::vec4 Sky{0.8f, 0.85f, 0.9f, 1.0f};

class OfficerModelTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { GlTestContext::Open(); }
  static void TearDownTestSuite() { GlTestContext::Close(); }
  void SetUp() override {
    if (!GlTestContext::Open()) FAIL() << "no GL context: " << GlTestContext::Error();
  }

  // Seen from in front (the model faces +z), a little above the waist.
  Image Shoot(const std::string& name) {
    RenderFrame frame;
    frame.camera.position = {0.0f, 1.1f, 4.0f};
    // An unturned camera looks along +z, so half a turn points it back at the officer from z 4.
    frame.camera.rotation = glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0));
    // One colour at top and bottom removes the gradient, and the haze distances lie far beyond the
    // model, so background pixels can be compared with Sky.
    frame.skyTop = frame.skyBottom = Sky;
    frame.haze = {1e6f, 2e6f};
    SceneFrameExtractor::AppendMeshes(officer, false, frame.meshes);
    const Image image = GlTestContext::Render(frame, ShotSize);
    if (const char* dir = std::getenv("CHECKPOINT_SCREENSHOT_DIR"))
      PngWriter::Write(std::string(dir) + "/officer-" + name + ".png", ShotSize.x, ShotSize.y, image.rgba);
    return image;
  }
  // Both images must be ShotSize; each pixel whose largest RGB difference exceeds 0.1 adds one.
  static int Differing(const Image& a, const Image& b) {
    int n = 0;
    for (int y = 0; y < ShotSize.y; ++y)
      for (int x = 0; x < ShotSize.x; ++x) n += ColourDistance(a.At(x, y), b.At(x, y)) > 0.1f;
    return n;
  }

  Tarvello::GameContent content{CHECKPOINT_TEST_CONTENT};
  EngineFixture engine;
  // Members initialise in declaration order: the content supplies the template, the engine's world
  // holds the officer, and the animator belongs to the officer. Keep this order.
  GameObject& officer = engine.world.Instantiate(*content.Library().Template("Officer"));
  Animator& animator = *officer.GetComponent<Animator>();
};

TEST_F(OfficerModelTest, StandsWalksAndTurnsOnItsOwnClips) {
  engine.Step(30);
  ASSERT_TRUE(animator.IsInState("Idle"));
  const Image idle = Shoot("idle");
  // A twentieth of 240 x 320 is 3840 pixels.
  EXPECT_GT(idle.CountDiffering(Sky, 0.1f), ShotSize.x * ShotSize.y / 20) << "the officer is hardly drawn";

  animator.SetFloat("Speed", 1.0f);
  engine.Step(30);
  EXPECT_TRUE(animator.IsInState("Walk"));
  const Image stride = Shoot("walk-a");
  engine.Step(24);  // about half a step later
  const Image otherStride = Shoot("walk-b");
  EXPECT_GT(Differing(stride, otherStride), 200) << "the limbs do not move while walking";

  // Speed returns to zero first, so that only Turn drives the next state.
  animator.SetFloat("Speed", 0.0f);
  animator.SetFloat("Turn", 1.0f);
  engine.Step(30);
  EXPECT_TRUE(animator.IsInState("TurnRight"));
  // The turning pose is compared with the first standing image, not with the walk.
  EXPECT_GT(Differing(idle, Shoot("turning")), 200);
}

}  // namespace
}  // namespace Platform::Sdl::Testing
