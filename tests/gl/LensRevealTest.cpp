// The lens reveal: inside-lens items show only where a lens covers them, see-through bodies show what they hold.
#include "GlTestContext.h"

#include "platform/render/CameraMath.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

namespace Platform::Sdl::Testing {
namespace {

constexpr glm::ivec2 Size{240, 240};
const glm::vec4 Red{0.9f, 0.1f, 0.1f, 1.0f};

class LensRevealTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { GlTestContext::Open(); }
  static void TearDownTestSuite() { GlTestContext::Close(); }
  void SetUp() override {
    if (!GlTestContext::Open()) FAIL() << "no GL context: " << GlTestContext::Error();
  }

  static glm::mat4 At(glm::vec3 position, glm::vec3 scale) {
    return glm::scale(glm::translate(glm::mat4(1.0f), position), scale);
  }

  // A see-through capsule shell holding an ordinary box and a wide inside-lens bar, seen head on.
  static RenderFrame Scene(bool withLens, bool withItem, bool withBox = true, float lensX = 0.45f) {
    RenderFrame frame;
    frame.camera.position = {0.0f, 1.0f, -4.0f};
    frame.shadows.mode = ShadowMode::None;
    MeshDraw shell;
    shell.primitive = PrimitiveMesh::Capsule;
    shell.world = At({0.0f, 1.0f, 0.0f}, {1.8f, 1.8f, 1.0f});
    shell.material.colour = {0.4f, 0.7f, 1.0f, 0.35f};
    shell.material.xray = true;
    frame.meshes.push_back(shell);
    if (withBox) {
      MeshDraw box;
      box.world = At({0.0f, 1.45f, 0.0f}, {0.3f, 0.3f, 0.3f});
      box.material.colour = {0.1f, 0.8f, 0.2f, 1.0f};
      frame.meshes.push_back(box);
    }
    if (withItem) {
      MeshDraw item;
      item.world = At({0.0f, 0.85f, 0.0f}, {1.2f, 0.3f, 0.3f});
      item.material.colour = Red;
      item.material.stencilOp = FrameMaterial::StencilInsideLens;
      frame.meshes.push_back(item);
    }
    if (withLens) {
      // A thin disc facing the camera, between it and the shell, over the bar's right half only.
      MeshDraw lens;
      lens.lens = true;
      lens.primitive = PrimitiveMesh::Cylinder;
      lens.world = glm::rotate(At({lensX, 0.85f, -1.2f}, {1.0f, 1.0f, 1.0f}), glm::radians(90.0f), {1, 0, 0}) *
                   glm::scale(glm::mat4(1.0f), {0.8f, 0.02f, 0.8f});
      lens.material.colour = {0.85f, 0.95f, 1.0f, 0.5f};
      frame.meshes.push_back(lens);
    }
    return frame;
  }

  static glm::vec2 PixelOf(const RenderFrame& frame, glm::vec3 world) {
    return glm::vec2(CameraMath::WorldToScreenPoint(frame.camera, world, glm::vec2(Size)));
  }
};

TEST_F(LensRevealTest, ItemShowsOnlyWhereTheLensCoversIt) {
  const RenderFrame frame = Scene(true, true);
  const Image image = GlTestContext::Render(frame, Size);
  const glm::vec2 insideLens = PixelOf(frame, {0.35f, 0.85f, -0.15f});
  const glm::vec2 outsideLens = PixelOf(frame, {-0.35f, 0.85f, -0.15f});

  const glm::vec4 revealed = image.At(insideLens);
  const glm::vec4 hidden = image.At(outsideLens);
  EXPECT_GT(ColourDistance(revealed, hidden), 0.25f) << "inside and outside the lens look alike";
  EXPECT_GT(revealed.x, revealed.y + 0.2f) << "the revealed item should read as red";
  EXPECT_LT(hidden.x, hidden.y + 0.1f) << "the item leaks outside the lens";

  // Outside the lens the picture is exactly what it would be with no item at all.
  const Image withoutItem = GlTestContext::Render(Scene(true, false), Size);
  EXPECT_LT(ColourDistance(hidden, withoutItem.At(outsideLens)), 0.02f);
}

TEST_F(LensRevealTest, WithoutALensTheItemIsInvisibleEverywhere) {
  const Image withItem = GlTestContext::Render(Scene(false, true), Size);
  const Image withoutItem = GlTestContext::Render(Scene(false, false), Size);
  ASSERT_EQ(withItem.rgba.size(), withoutItem.rgba.size());
  EXPECT_EQ(withItem.rgba, withoutItem.rgba);
}

TEST_F(LensRevealTest, StencilFromOneFrameDoesNotRevealInTheNext) {
  // Same target twice: first the lens on the right, then on the left. If the stencil survived the
  // clear, the second frame would still show the bar's right half.
  GlRenderTarget target(GlTestContext::Gl());
  std::string error;
  ASSERT_TRUE(target.Create(Size, 4, &error)) << error;
  const RenderFrame first = Scene(true, true, true, 0.45f);
  const RenderFrame second = Scene(true, true, true, -0.45f);
  GlTestContext::Renderer().DrawTo(first, target);
  GlTestContext::Renderer().DrawTo(second, target);
  const Image image{Size, target.ReadPixels()};
  const Image fresh = GlTestContext::Render(second, Size);

  const glm::vec2 right = PixelOf(second, {0.35f, 0.85f, -0.15f});
  const glm::vec2 left = PixelOf(second, {-0.35f, 0.85f, -0.15f});
  EXPECT_LT(ColourDistance(image.At(right), fresh.At(right)), 0.02f) << "stale stencil revealed the right half";
  EXPECT_GT(image.At(left).x, image.At(left).y + 0.2f) << "the lens on the left should reveal the bar there";
}

TEST_F(LensRevealTest, BoxInsideTheSeeThroughBodyShowsWithoutALens) {
  const RenderFrame frame = Scene(false, false, true);
  const Image withBox = GlTestContext::Render(frame, Size);
  const Image withoutBox = GlTestContext::Render(Scene(false, false, false), Size);
  const glm::vec2 box = PixelOf(frame, {0.0f, 1.45f, -0.15f});
  EXPECT_GT(ColourDistance(withBox.At(box), withoutBox.At(box)), 0.2f);
  const glm::vec4 seen = withBox.At(box);
  EXPECT_GT(seen.y, seen.x) << "the green box should tint what is seen through the body";
}

}  // namespace
}  // namespace Platform::Sdl::Testing
