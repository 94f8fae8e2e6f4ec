// 3D conventions on screen: left-handed axes, outward faces, mirrored meshes, shadows, sprite captures,
// model meshes' vertex colours, programs built after the first frame.
#include "GlTestContext.h"

#include "platform/render/CameraMath.h"
#include "platform/render/MeshAsset.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

namespace Platform::Sdl::Testing {
namespace {

constexpr glm::ivec2 FrameSize{200, 200};
const glm::vec4 Grey{0.5f, 0.5f, 0.5f, 1.0f};

class SceneRenderTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { GlTestContext::Open(); }
  static void TearDownTestSuite() { GlTestContext::Close(); }
  void SetUp() override {
    if (!GlTestContext::Open()) FAIL() << "no GL context: " << GlTestContext::Error();
  }

  static RenderFrame Empty() {
    RenderFrame frame;
    frame.camera.position = {0.0f, 0.0f, 0.0f};
    frame.skyTop = frame.skyBottom = Grey;
    frame.shadows.mode = ShadowMode::None;
    return frame;
  }
  static MeshDraw Unlit(PrimitiveMesh primitive, glm::mat4 world, glm::vec4 colour) {
    MeshDraw draw;
    draw.primitive = primitive;
    draw.world = world;
    draw.material.colour = colour;
    draw.material.unlit = true;
    return draw;
  }
  static glm::mat4 At(glm::vec3 p, glm::vec3 s = glm::vec3(1.0f)) {
    return glm::scale(glm::translate(glm::mat4(1.0f), p), s);
  }
  // A unit square facing the camera from either side, with `colours` for its four corners (none: no
  // vertex colours at all).
  static std::shared_ptr<const MeshAsset> Square(const std::vector<glm::vec4>& colours) {
    auto mesh = std::make_shared<MeshAsset>();
    mesh->positions = {{-0.5f, -0.5f, 0.0f}, {0.5f, -0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}, {-0.5f, 0.5f, 0.0f}};
    mesh->normals.assign(4, glm::vec3(0.0f, 0.0f, -1.0f));
    mesh->colours = colours;
    mesh->indices = {0, 1, 2, 0, 2, 3, 0, 2, 1, 0, 3, 2};
    mesh->parts = {{0, 12}};
    mesh->boundsMin = {-0.5f, -0.5f, 0.0f};
    mesh->boundsMax = {0.5f, 0.5f, 0.0f};
    return mesh;
  }
};

TEST_F(SceneRenderTest, AxesPointRightUpAndForward) {
  RenderFrame frame = Empty();
  frame.meshes.push_back(Unlit(PrimitiveMesh::Sphere, At({2.0f, 0.0f, 8.0f}), {1, 0, 0, 1}));   // +X: right
  frame.meshes.push_back(Unlit(PrimitiveMesh::Sphere, At({0.0f, 2.0f, 8.0f}), {0, 1, 0, 1}));   // +Y: up
  frame.meshes.push_back(Unlit(PrimitiveMesh::Sphere, At({0.0f, 0.0f, -8.0f}), {0, 0, 1, 1}));  // behind: unseen
  const Image image = GlTestContext::Render(frame, FrameSize);
  const glm::vec2 right = glm::vec2(CameraMath::WorldToScreenPoint(frame.camera, {2, 0, 8}, glm::vec2(FrameSize)));
  const glm::vec2 up = glm::vec2(CameraMath::WorldToScreenPoint(frame.camera, {0, 2, 8}, glm::vec2(FrameSize)));
  EXPECT_GT(right.x, 130.0f);
  EXPECT_LT(up.y, 70.0f);
  EXPECT_LT(ColourDistance(image.At(right), {1, 0, 0, 1}), 0.05f);
  EXPECT_LT(ColourDistance(image.At(up), {0, 1, 0, 1}), 0.05f);
  EXPECT_EQ(image.CountDiffering({0, 0, 1, 1}, 0.3f), FrameSize.x * FrameSize.y)
      << "something behind the camera was drawn";
}

TEST_F(SceneRenderTest, QuarterTurnAboutYLooksAlongPlusX) {
  RenderFrame frame = Empty();
  frame.camera.rotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
  frame.meshes.push_back(Unlit(PrimitiveMesh::Box, At({6.0f, 0.0f, 0.0f}), {1, 1, 0, 1}));
  frame.meshes.push_back(Unlit(PrimitiveMesh::Box, At({6.0f, 0.0f, 2.0f}), {0, 1, 1, 1}));  // +Z is on the left
  const Image image = GlTestContext::Render(frame, FrameSize);
  EXPECT_LT(ColourDistance(image.At(100, 100), {1, 1, 0, 1}), 0.05f);
  const glm::vec2 left = glm::vec2(CameraMath::WorldToScreenPoint(frame.camera, {6, 0, 2}, glm::vec2(FrameSize)));
  EXPECT_LT(left.x, 40.0f);
  EXPECT_LT(ColourDistance(image.At(left), {0, 1, 1, 1}), 0.05f);
}

TEST_F(SceneRenderTest, EveryPrimitiveHidesWhatIsInsideItEvenWhenMirrored) {
  // Back faces are culled, so a mesh wound the wrong way shows its far inside instead of its near
  // outside, and a marker placed inside it becomes visible.
  for (bool mirrored : {false, true}) {
    for (PrimitiveMesh primitive : {PrimitiveMesh::Box, PrimitiveMesh::Sphere, PrimitiveMesh::Cylinder,
                                    PrimitiveMesh::Capsule, PrimitiveMesh::Cone}) {
      RenderFrame frame = Empty();
      MeshDraw shell;
      shell.primitive = primitive;
      shell.world = glm::rotate(At({0.0f, 0.0f, 4.0f}), glm::radians(30.0f), {0, 1, 0}) *
                    glm::scale(glm::mat4(1.0f), {mirrored ? -1.2f : 1.2f, 1.2f, 1.2f});
      shell.material.colour = glm::vec4(0.8f, 0.8f, 0.8f, 1.0f);
      frame.meshes.push_back(shell);
      frame.meshes.push_back(Unlit(PrimitiveMesh::Box, At({0.0f, -0.1f, 4.0f}, glm::vec3(0.15f)), {1, 0, 0, 1}));
      const Image image = GlTestContext::Render(frame, FrameSize);
      SCOPED_TRACE(testing::Message() << "primitive " << static_cast<int>(primitive) << (mirrored ? " mirrored" : ""));
      EXPECT_GT(ColourDistance(image.At(100, 105), Grey), 0.05f) << "the shell was not drawn";
      EXPECT_GT(ColourDistance(image.At(100, 105), {1, 0, 0, 1}), 0.3f) << "the marker inside shows through";
    }
  }
}

TEST_F(SceneRenderTest, CastersDarkenTheGroundInBothShadowModes) {
  auto scene = [](ShadowMode mode, bool receive) {
    RenderFrame frame;
    frame.camera.position = {0.0f, 6.0f, -6.0f};
    frame.camera.rotation = glm::angleAxis(glm::radians(45.0f), glm::vec3(1, 0, 0));
    frame.light.direction = {0.0f, -1.0f, 0.0f};  // straight down: the shadow sits right under the box
    frame.shadows.mode = mode;
    MeshDraw ground;
    ground.primitive = PrimitiveMesh::Plane;
    ground.world = glm::scale(glm::mat4(1.0f), {10.0f, 1.0f, 10.0f});
    ground.material.colour = {0.9f, 0.9f, 0.9f, 1.0f};
    ground.material.castShadows = false;
    ground.material.receiveShadows = receive;
    frame.meshes.push_back(ground);
    MeshDraw box;
    box.world = glm::scale(glm::translate(glm::mat4(1.0f), {0.0f, 1.5f, 0.0f}), glm::vec3(1.0f));
    frame.meshes.push_back(box);
    return frame;
  };
  const RenderFrame reference = scene(ShadowMode::None, true);
  // Just beside the box's footprint on the far side, where the box itself does not cover the ground.
  const glm::vec2 probe =
      glm::vec2(CameraMath::WorldToScreenPoint(reference.camera, {0.0f, 0.0f, 0.45f}, glm::vec2(FrameSize)));
  const glm::vec2 open =
      glm::vec2(CameraMath::WorldToScreenPoint(reference.camera, {3.0f, 0.0f, 0.45f}, glm::vec2(FrameSize)));
  const Image none = GlTestContext::Render(reference, FrameSize);
  const Image map = GlTestContext::Render(scene(ShadowMode::Map, true), FrameSize);
  const Image blob = GlTestContext::Render(scene(ShadowMode::Blob, true), FrameSize);
  const Image notReceiving = GlTestContext::Render(scene(ShadowMode::Map, false), FrameSize);
  GlRenderer& renderer = GlTestContext::Renderer();
  renderer.SetShadowTaps(1);  // as on a software renderer
  const Image oneTap = GlTestContext::Render(scene(ShadowMode::Map, true), FrameSize);
  renderer.SetShadowTaps(4);
  // The probe must not be covered by the box itself, or this test measures the box.
  ASSERT_LT(ColourDistance(none.At(probe), none.At(open)), 0.02f);
  EXPECT_LT(map.At(probe).x, none.At(probe).x - 0.1f);
  EXPECT_LT(oneTap.At(probe).x, none.At(probe).x - 0.1f) << "one filtered tap shadows as well";
  EXPECT_LT(ColourDistance(oneTap.At(open), none.At(open)), 0.02f);
  EXPECT_LT(blob.At(probe).x, none.At(probe).x - 0.05f);
  EXPECT_LT(ColourDistance(notReceiving.At(probe), none.At(probe)), 0.02f);
  EXPECT_LT(ColourDistance(map.At(open), none.At(open)), 0.02f) << "shadow spread far from the caster";
}

// The ground under a box lit from straight above, seen from above and behind; the box can be moved.
RenderFrame BoxOverGround(glm::vec3 boxAt) {
  RenderFrame frame;
  frame.camera.position = {0.0f, 6.0f, -6.0f};
  frame.camera.rotation = glm::angleAxis(glm::radians(45.0f), glm::vec3(1, 0, 0));
  frame.light.direction = {0.0f, -1.0f, 0.0f};
  MeshDraw ground;
  ground.primitive = PrimitiveMesh::Plane;
  ground.world = glm::scale(glm::mat4(1.0f), {10.0f, 1.0f, 10.0f});
  ground.material.colour = {0.9f, 0.9f, 0.9f, 1.0f};
  ground.material.castShadows = false;
  frame.meshes.push_back(ground);
  MeshDraw box;
  box.world = glm::translate(glm::mat4(1.0f), boxAt);
  frame.meshes.push_back(box);
  return frame;
}

TEST_F(SceneRenderTest, AKeptShadowMapIsRedrawnOnceACasterMoves) {
  const RenderFrame here = BoxOverGround({0.0f, 1.5f, 0.0f});
  const RenderFrame there = BoxOverGround({3.0f, 1.5f, 0.0f});
  const glm::vec2 underHere =
      glm::vec2(CameraMath::WorldToScreenPoint(here.camera, {0.0f, 0.0f, 0.45f}, glm::vec2(FrameSize)));
  const glm::vec2 underThere =
      glm::vec2(CameraMath::WorldToScreenPoint(here.camera, {3.0f, 0.0f, 0.45f}, glm::vec2(FrameSize)));
  GlRenderer& renderer = GlTestContext::Renderer();

  const Image first = GlTestContext::Render(here, FrameSize);
  const Image again = GlTestContext::Render(here, FrameSize);
  EXPECT_FALSE(renderer.LastFrame().shadowMapRendered) << "nothing moved, yet the map was drawn again";
  EXPECT_LT(ColourDistance(first.At(underHere), again.At(underHere)), 0.01f);
  const Image moved = GlTestContext::Render(there, FrameSize);
  EXPECT_TRUE(renderer.LastFrame().shadowMapRendered);
  EXPECT_GT(moved.At(underHere).x, first.At(underHere).x + 0.1f) << "the old shadow stayed behind";
  EXPECT_LT(moved.At(underThere).x, first.At(underThere).x - 0.1f) << "the moved box casts no shadow";
}

TEST_F(SceneRenderTest, ASlowerShadowMapLagsSmallMovesOnlyAndNeverAJump) {
  GlRenderer& renderer = GlTestContext::Renderer();
  renderer.SetShadowRedrawInterval(2);
  GlTestContext::Render(BoxOverGround({0.0f, 1.5f, 0.0f}), FrameSize);
  // A sway of a few millimetres (a texel or two of the map): kept for one frame, then drawn again.
  GlTestContext::Render(BoxOverGround({0.004f, 1.5f, 0.0f}), FrameSize);
  const bool keptOnce = !renderer.LastFrame().shadowMapRendered;
  GlTestContext::Render(BoxOverGround({0.008f, 1.5f, 0.0f}), FrameSize);
  const bool thenDrawn = renderer.LastFrame().shadowMapRendered;
  // Far enough to need another box: drawn at once, whatever the interval.
  GlTestContext::Render(BoxOverGround({0.012f, 1.5f, 0.0f}), FrameSize);
  GlTestContext::Render(BoxOverGround({3.0f, 1.5f, 0.0f}), FrameSize);
  const bool jumpDrawn = renderer.LastFrame().shadowMapRendered;
  renderer.SetShadowRedrawInterval(1);
  EXPECT_TRUE(keptOnce);
  EXPECT_TRUE(thenDrawn);
  EXPECT_TRUE(jumpDrawn) << "a caster that jumped kept its old shadow";
}

TEST_F(SceneRenderTest, CullingKeepsWhatReachesIntoViewAndShadowsFromOutsideIt) {
  // A box far above the view still shades the ground in view; a long bar whose middle is off to the
  // right still shows its end on screen; a box behind the camera is left out.
  RenderFrame frame = BoxOverGround({0.0f, 30.0f, 0.0f});
  frame.meshes.back().world = glm::scale(frame.meshes.back().world, glm::vec3(2.0f));
  MeshDraw bar = Unlit(PrimitiveMesh::Box, glm::scale(At({14.0f, 0.5f, 0.0f}), {24.0f, 0.5f, 0.5f}), {1, 0, 0, 1});
  frame.meshes.push_back(bar);
  frame.meshes.push_back(Unlit(PrimitiveMesh::Box, At({0.0f, 6.0f, -12.0f}), {0, 0, 1, 1}));
  RenderFrame unshadowed = frame;
  unshadowed.shadows.mode = ShadowMode::None;
  const glm::vec2 ground =
      glm::vec2(CameraMath::WorldToScreenPoint(frame.camera, {0.0f, 0.0f, 0.0f}, glm::vec2(FrameSize)));
  const glm::vec2 barEnd =
      glm::vec2(CameraMath::WorldToScreenPoint(frame.camera, {2.5f, 0.5f, 0.0f}, glm::vec2(FrameSize)));
  ASSERT_GT(CameraMath::WorldToScreenPoint(frame.camera, {14.0f, 0.5f, 0.0f}, glm::vec2(FrameSize)).x, FrameSize.x);

  const Image lit = GlTestContext::Render(unshadowed, FrameSize);
  const Image image = GlTestContext::Render(frame, FrameSize);
  EXPECT_EQ(GlTestContext::Renderer().LastFrame().culled, 2) << "the high box and the one behind the camera";
  EXPECT_LT(image.At(ground).x, lit.At(ground).x - 0.1f) << "a caster out of view cast no shadow";
  EXPECT_LT(ColourDistance(image.At(barEnd), {1, 0, 0, 1}), 0.05f) << "a mesh reaching into view was culled";

  // A lens out of view still makes the bodies it would open up draw outside it, i.e. everywhere.
  RenderFrame lensAway = Empty();
  MeshDraw lens = Unlit(PrimitiveMesh::Cylinder, At({0.0f, 0.0f, -5.0f}), {1, 1, 1, 0.5f});
  lens.lens = true;
  lensAway.meshes.push_back(lens);
  MeshDraw coat = Unlit(PrimitiveMesh::Box, At({0.0f, 0.0f, 4.0f}), {0, 1, 0, 1});
  coat.material.stencilOp = FrameMaterial::StencilOutsideLens;
  lensAway.meshes.push_back(coat);
  EXPECT_LT(ColourDistance(GlTestContext::Render(lensAway, FrameSize).At(100, 100), {0, 1, 0, 1}), 0.05f)
      << "the coat vanished with the lens out of view";
}

// Far-off round meshes may be cut coarsely, but one filling much of the view must keep a round
// outline: a twelve-sided one falls a thirtieth of its radius short of the circle between corners.
TEST_F(SceneRenderTest, ARoundMeshNearTheCameraKeepsARoundOutline) {
  RenderFrame frame = Empty();
  frame.meshes.push_back(Unlit(PrimitiveMesh::Sphere, At({0.0f, 0.0f, 3.0f}, glm::vec3(2.0f)), {1, 0, 0, 1}));
  const Image image = GlTestContext::Render(frame, FrameSize);
  const glm::vec2 centre = glm::vec2(CameraMath::WorldToScreenPoint(frame.camera, {0, 0, 3}, glm::vec2(FrameSize)));
  // The sphere's top projects at focal / 3; its outline, the cone of sight lines grazing it, at
  // focal / sqrt(3 * 3 - 1).
  const float focal =
      3.0f *
      std::abs(glm::vec2(CameraMath::WorldToScreenPoint(frame.camera, {0, 1, 3}, glm::vec2(FrameSize))).y - centre.y);
  const float radius = focal / std::sqrt(8.0f);
  ASSERT_GT(radius, 40.0f);
  // Seen from the side, the outline is a meridian: its corners sit at whole steps of latitude, so
  // fifteen degrees above the equator is between corners of the coarsest cut.
  const float angle = glm::radians(15.0f);
  const glm::vec2 rim = centre + glm::vec2(std::cos(angle), std::sin(angle)) * (radius * 0.98f);
  EXPECT_LT(ColourDistance(image.At(rim), {1, 0, 0, 1}), 0.1f) << "the outline is cut short near the rim";
}

// A model's mesh without vertex colours shares the built-in shapes' programs: in every look it must draw
// exactly as the same mesh whose colours are all white, while a coloured one still takes its colours.
TEST_F(SceneRenderTest, AModelMeshWithoutVertexColoursDrawsAsOneColouredWhite) {
  const auto uncoloured = Square({});
  const auto white = Square(std::vector<glm::vec4>(4, glm::vec4(1.0f)));
  const auto red = Square(std::vector<glm::vec4>(4, glm::vec4(1.0f, 0.0f, 0.0f, 1.0f)));
  struct Look {
    const char* what;
    FrameMaterial material;
  };
  const glm::vec4 teal{0.2f, 0.7f, 0.6f, 0.8f};
  const Look looks[] = {
      {"lit", {.colour = teal}},
      {"unlit", {.colour = teal, .unlit = true}},
      {"transparent", {.colour = teal, .transparent = true}},
      {"see-through body", {.colour = teal, .xray = true}},
  };
  auto render = [](const std::shared_ptr<const MeshAsset>& mesh, const FrameMaterial& material) {
    RenderFrame frame = Empty();
    MeshDraw draw;
    draw.mesh = mesh;
    draw.world = At({0.0f, 0.0f, 3.0f}, glm::vec3(2.0f));
    draw.material = material;
    frame.meshes.push_back(draw);
    frame.shadows.mode = ShadowMode::Map;
    return GlTestContext::Render(frame, FrameSize);
  };
  for (const Look& look : looks) {
    const Image drawn = render(uncoloured, look.material);
    EXPECT_GT(drawn.CountDiffering(Grey, 0.05f), FrameSize.x * FrameSize.y / 20) << look.what << ": the square shows";
    EXPECT_EQ(drawn.rgba, render(white, look.material).rgba) << look.what;
  }
  const Image coloured = render(red, {.colour = glm::vec4(1.0f), .unlit = true});
  EXPECT_LT(ColourDistance(coloured.At(FrameSize / 2), {1, 0, 0, 1}), 0.05f) << "vertex colours still apply";
}

// Once past the first frame the renderer lets the driver free its shader compiler after each program it
// builds; a program first needed later must still build and draw.
TEST_F(SceneRenderTest, ProgramsFirstNeededAfterTheFirstFrameStillBuild) {
  GlRenderer renderer(GlTestContext::Gl(), GlTestContext::Sprites(), {});
  std::string error;
  ASSERT_TRUE(renderer.Initialise(&error)) << error;
  renderer.SetViewportSize({64, 64});
  RenderFrame first = Empty();
  MeshDraw lit = Unlit(PrimitiveMesh::Box, At({0.0f, 0.0f, 4.0f}), {0, 0, 1, 1});
  lit.material.unlit = false;
  first.meshes.push_back(lit);
  renderer.Draw(first);
  renderer.Draw(first);  // the second frame starts by letting the compiler go

  // Each of these needs a program the first frame did not: unlit, blended, an outlined UI quad.
  RenderFrame later = Empty();
  MeshDraw glass = Unlit(PrimitiveMesh::Box, At({0.6f, 0.0f, 4.0f}), {1, 0, 0, 1});
  glass.material.unlit = false;
  glass.material.transparent = true;
  later.meshes = {Unlit(PrimitiveMesh::Sphere, At({-0.6f, 0.0f, 4.0f}), {0, 1, 0, 1}), glass};
  UiQuad band;
  band.rect = {0, 0, 1080, 300};
  band.colour = {1, 1, 0, 1};
  band.outlineWidth = 4.0f;
  later.ui.emplace_back(band);
  Image image;
  image.size = FrameSize;
  image.rgba = renderer.RenderPixels(later, FrameSize);
  const auto pixelOf = [&](glm::vec3 p) {
    return image.At(glm::vec2(CameraMath::WorldToScreenPoint(later.camera, p, glm::vec2(FrameSize))));
  };
  EXPECT_LT(ColourDistance(pixelOf({-0.6f, 0.0f, 3.5f}), {0, 1, 0, 1}), 0.1f) << "the unlit sphere";
  const glm::vec4 box = pixelOf({0.6f, 0.0f, 3.5f});
  EXPECT_GT(box.x, box.y + 0.3f) << "the lit transparent box";
  EXPECT_LT(ColourDistance(image.At(FrameSize.x / 2, 8), {1, 1, 0, 1}), 0.1f) << "the outlined UI band";
}

TEST_F(SceneRenderTest, CapturedSpriteIsUprightWithTransparentBackground) {
  SpriteCapture capture;
  capture.name = "test-capture";
  capture.width = 128;
  capture.height = 128;
  capture.camera.position = {0.0f, 0.0f, -4.0f};
  capture.meshes.push_back(Unlit(PrimitiveMesh::Box, At({0.0f, 0.8f, 0.0f}, glm::vec3(0.6f)), {1, 0, 0, 1}));
  capture.meshes.push_back(Unlit(PrimitiveMesh::Box, At({0.0f, -0.8f, 0.0f}, glm::vec3(0.6f)), {0, 0, 1, 1}));
  ASSERT_TRUE(GlTestContext::Renderer().CaptureSprite(capture));

  RenderFrame frame = Empty();
  frame.skyTop = frame.skyBottom = {0, 1, 0, 1};
  UiQuad quad;
  quad.rect = {0, 0, 1080, 1920};
  quad.sprite = "test-capture";
  frame.ui.emplace_back(quad);
  const Image image = GlTestContext::Render(frame, {108, 192});
  const glm::vec2 top = glm::vec2(CameraMath::WorldToScreenPoint(capture.camera, {0, 0.8f, -0.3f}, {108, 192}));
  const glm::vec2 bottom = glm::vec2(CameraMath::WorldToScreenPoint(capture.camera, {0, -0.8f, -0.3f}, {108, 108}));
  (void)top;
  (void)bottom;
  EXPECT_LT(ColourDistance(image.At(54, 96 - 26), {1, 0, 0, 1}), 0.1f) << "red box belongs at the top";
  EXPECT_LT(ColourDistance(image.At(54, 96 + 26), {0, 0, 1, 1}), 0.1f) << "blue box belongs at the bottom";
  EXPECT_LT(ColourDistance(image.At(10, 96), {0, 1, 0, 1}), 0.05f) << "empty parts of the capture are see-through";
}

}  // namespace
}  // namespace Platform::Sdl::Testing
