// A full demo frame (scene, shadows, lens reveal, UI, sprites, text) checked for content and saved for review.
#include "GlTestContext.h"

#include "platform/render/PngWriter.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

namespace Platform::Sdl::Testing {
namespace {

// Scale acts first, then the turn about y, then the move, so the sizes run along the mesh's own
// axes and a turned box keeps its square corners.
glm::mat4 Place(glm::vec3 position, glm::vec3 scale, float yawDegrees = 0.0f) {
  return glm::scale(glm::rotate(glm::translate(glm::mat4(1.0f), position), glm::radians(yawDegrees), {0, 1, 0}), scale);
}

// Only shape, placement and colour are set here; callers change flags such as xray or castShadows
// on the returned copy before they push it into the frame.
MeshDraw Mesh(PrimitiveMesh primitive, glm::mat4 world, glm::vec4 colour) {
  MeshDraw draw;
  draw.primitive = primitive;
  draw.world = world;
  draw.material.colour = colour;
  return draw;
}

// Each colour byte becomes 0..1: 0xE94F4F gives 233/255, about 0.91, for red and 79/255, about
// 0.31, for green and blue. Alpha is passed apart, and bits above the low 24 are ignored.
glm::vec4 Hex(unsigned rgb, float alpha = 1.0f) {
  return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
          static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

// The order matters: the test takes element 1, the ball, for its sprite capture.
std::vector<MeshDraw> Items() {
  std::vector<MeshDraw> items;
  MeshDraw bottle = Mesh(PrimitiveMesh::Cylinder, Place({-0.35f, 1.25f, 0.0f}, {0.22f, 0.4f, 0.22f}), Hex(0xE94F4F));
  MeshDraw ball = Mesh(PrimitiveMesh::Sphere, Place({0.15f, 1.22f, 0.05f}, {0.32f, 0.32f, 0.32f}), Hex(0xFFC93C));
  MeshDraw cone = Mesh(PrimitiveMesh::Cone, Place({0.55f, 1.22f, -0.05f}, {0.3f, 0.34f, 0.3f}), Hex(0x6BCB77));
  // Looping over pointers changes the named draws themselves before each one is copied into the
  // list.
  for (MeshDraw* d : {&bottle, &ball, &cone}) {
    d->material.stencilOp = FrameMaterial::StencilInsideLens;
    items.push_back(*d);
  }
  return items;
}

RenderFrame DemoFrame() {
  RenderFrame frame;
  frame.camera.position = {0.0f, 6.4f, -5.6f};
  // Pitched 46 degrees down from a height of 6.4, the view centre meets the floor 6.4 / tan 46,
  // about 6.2, ahead. From z -5.6 that is z 0.6, near the belt's middle at 0.5.
  frame.camera.rotation = glm::angleAxis(glm::radians(46.0f), glm::vec3(1, 0, 0));
  frame.camera.verticalFovDegrees = 50.0f;

  MeshDraw floor = Mesh(PrimitiveMesh::Plane, Place({0, 0, 2}, {30, 1, 30}), Hex(0xE8DCCB));
  floor.material.castShadows = false;
  frame.meshes.push_back(floor);
  // The belt: a dark band on a light frame, rollers at the ends.
  frame.meshes.push_back(Mesh(PrimitiveMesh::Box, Place({0, 0.45f, 0.5f}, {2.4f, 0.9f, 5.0f}), Hex(0xB8C4D6)));
  // The belt spans heights 0.89 to 0.95 and the frame ends at 0.90, so it sinks in slightly and
  // the two top faces never share a plane.
  MeshDraw belt = Mesh(PrimitiveMesh::Box, Place({0, 0.92f, 0.5f}, {2.0f, 0.06f, 5.0f}), Hex(0x3D4454));
  frame.meshes.push_back(belt);
  // Place can only turn about y, so the quarter turn about z that lays the cylinder across the
  // belt is added after it. The size goes innermost, which makes 2.1 the length along x.
  for (float z : {-1.95f, 2.95f})
    frame.meshes.push_back(Mesh(PrimitiveMesh::Cylinder,
                                glm::rotate(Place({0, 0.92f, z}, {1, 1, 1}), glm::radians(90.0f), {0, 0, 1}) *
                                    glm::scale(glm::mat4(1.0f), {0.14f, 2.1f, 0.14f}),
                                Hex(0x8993A6)));
  // An arch over the belt.
  for (float x : {-1.35f, 1.35f})
    frame.meshes.push_back(Mesh(PrimitiveMesh::Box, Place({x, 1.3f, 2.2f}, {0.3f, 2.6f, 0.6f}), Hex(0x4D96FF)));
  // The posts reach out to x 1.35 + 0.15 = 1.5 on each side, matching the 3.0 wide beam. Its
  // underside at 2.525 overlaps their tops at 2.6, leaving no gap.
  frame.meshes.push_back(Mesh(PrimitiveMesh::Box, Place({0, 2.7f, 2.2f}, {3.0f, 0.35f, 0.6f}), Hex(0x4D96FF)));
  // Bollards and planters along the sides.
  for (float z : {-1.0f, 1.5f, 4.0f}) {
    frame.meshes.push_back(Mesh(PrimitiveMesh::Capsule, Place({-2.1f, 0.45f, z}, {0.3f, 0.9f, 0.3f}), Hex(0xFF8E3C)));
    // The centre height is half the size, so the sphere just touches the floor at 0.
    frame.meshes.push_back(Mesh(PrimitiveMesh::Sphere, Place({2.2f, 0.35f, z}, {0.7f, 0.7f, 0.7f}), Hex(0x6BCB77)));
  }
  frame.meshes.push_back(Mesh(PrimitiveMesh::Cone, Place({-1.9f, 0.4f, 0.2f}, {0.45f, 0.8f, 0.45f}), Hex(0xFF6B6B)));
  // A see-through figure waiting beside the belt, with a box showing through it.
  MeshDraw figure = Mesh(PrimitiveMesh::Capsule, Place({-2.0f, 0.9f, 2.6f}, {0.7f, 1.8f, 0.7f}), Hex(0x9B8CFF, 0.45f));
  figure.material.xray = true;
  frame.meshes.push_back(figure);
  frame.meshes.push_back(
      Mesh(PrimitiveMesh::Sphere, Place({-2.0f, 2.05f, 2.6f}, {0.55f, 0.55f, 0.55f}), Hex(0xFFD6A5)));
  frame.meshes.push_back(
      Mesh(PrimitiveMesh::Box, Place({-2.0f, 1.0f, 2.6f}, {0.3f, 0.4f, 0.2f}, 20.0f), Hex(0xFF6B6B)));

  // A case on the belt: the outer shell is see-through, its contents only show through the lens.
  MeshDraw shell = Mesh(PrimitiveMesh::Box, Place({0.1f, 1.25f, 0.0f}, {1.6f, 0.6f, 0.9f}, 8.0f), Hex(0x7FC8F8, 0.4f));
  shell.material.xray = true;
  frame.meshes.push_back(shell);
  // The handle takes the same 8 degree yaw as the shell before it is laid on its side, so it stays
  // in line with the case; change both angles together.
  MeshDraw handle = Mesh(PrimitiveMesh::Capsule,
                         glm::rotate(Place({0.1f, 1.62f, 0.0f}, {1, 1, 1}, 8.0f), glm::radians(90.0f), {0, 0, 1}) *
                             glm::scale(glm::mat4(1.0f), {0.08f, 0.6f, 0.08f}),
                         Hex(0x3D4454));
  frame.meshes.push_back(handle);
  for (const MeshDraw& item : Items()) frame.meshes.push_back(item);

  // The lens: a flat disc tilted to face the camera, over the right part of the case.
  MeshDraw lens;
  lens.lens = true;
  lens.primitive = PrimitiveMesh::Cylinder;
  // The disc is thin along its own y axis. Tilting that axis by -52 degrees points it up and back
  // towards the camera, within about 5 degrees of the line of sight.
  lens.world = glm::translate(glm::mat4(1.0f), {0.35f, 1.75f, -0.45f}) *
               glm::mat4_cast(glm::angleAxis(glm::radians(-52.0f), glm::vec3(1, 0, 0))) *
               glm::scale(glm::mat4(1.0f), {1.1f, 0.02f, 1.1f});
  lens.material.colour = Hex(0xBFE6FF, 0.6f);
  frame.meshes.push_back(lens);
  MeshDraw grip = Mesh(PrimitiveMesh::Capsule,
                       glm::translate(glm::mat4(1.0f), {0.95f, 1.35f, -0.75f}) *
                           glm::mat4_cast(glm::angleAxis(glm::radians(40.0f), glm::vec3(0, 0, 1))) *
                           glm::scale(glm::mat4(1.0f), {0.14f, 0.64f, 0.14f}),
                       Hex(0x2B2D42));
  frame.meshes.push_back(grip);

  // UI: top bar, score, progress, timer, stars, icon slot, buttons and a tutorial hand.
  auto quad = [&](UiRect rect, glm::vec4 colour, float radius = 0.0f, std::string sprite = "white") -> UiQuad& {
    UiQuad q;
    q.rect = rect;
    q.colour = colour;
    q.cornerRadius = radius;
    q.sprite = std::move(sprite);
    frame.ui.emplace_back(q);
    // The reference points at the element stored in the frame, so later edits reach what is drawn.
    // Use it before the next quad or text call, because adding an element may move the earlier
    // ones.
    return std::get<UiQuad>(frame.ui.back());
  };
  auto text = [&](std::string s, UiRect rect, float size, glm::vec4 colour,
                  TextAlign align = TextAlign::Center) -> UiText& {
    UiText t;
    t.text = std::move(s);
    t.rect = rect;
    t.size = size;
    t.colour = colour;
    t.align = align;
    frame.ui.emplace_back(t);
    return std::get<UiText>(frame.ui.back());
  };

  UiQuad& bar = quad({30, 40, 1020, 170}, Hex(0xFFFFFF, 0.92f), 48);
  bar.shadow = 22;
  // The setting lands on the stored text because the helper returns a reference, not a copy.
  text("LEVEL 3", {80, 58, 400, 60}, 46, Hex(0x8993A6), TextAlign::Left).shadow = false;
  text("12,450", {80, 110, 420, 80}, 74, Hex(0x2B2D42), TextAlign::Left).shadow = false;
  // Progress bar: track, fill, label.
  quad({520, 80, 480, 44}, Hex(0xE3E8F0), 22);
  // The fill has the track's full rect and only fillAmount shortens it: 0.68 of 480 is about 326
  // units. Both keep the same rounded shape that way.
  UiQuad& fill = quad({520, 80, 480, 44}, Hex(0x6BCB77), 22);
  fill.fill = FillMode::Horizontal;
  fill.fillAmount = 0.68f;
  text("68%", {520, 80, 480, 44}, 34, Hex(0xFFFFFF)).outlineWidth = 3;
  for (int i = 0; i < 3; ++i) {
    // Stars start at x 600, 710 and 820, leaving 30 between them; the first two are gold and the
    // last is grey, as if unearned.
    UiQuad& star = quad({600.0f + i * 110.0f, 138, 80, 80}, i < 2 ? Hex(0xFFC93C) : Hex(0xD5DBE5), 0, "star");
    star.preserveAspect = true;
  }
  // Round timer on the left below the bar.
  UiQuad& timerBack = quad({50, 250, 170, 170}, Hex(0xFFFFFF, 0.95f), 85);
  timerBack.shadow = 18;
  // Inset by 12 on every side (146 = 170 - 24), the ring shares its centre with the backing, whose
  // radius of 85 is half its width and makes it a disc.
  UiQuad& timer = quad({62, 262, 146, 146}, Hex(0xFF6B6B), 0, "ring");
  timer.fill = FillMode::Radial;
  timer.fillAmount = 0.7f;
  text("21", {50, 250, 170, 170}, 70, Hex(0x2B2D42)).shadow = false;
  // Captured item icon in a slot on the right.
  UiQuad& slot = quad({860, 250, 170, 170}, Hex(0xFFFFFF, 0.95f), 40);
  slot.shadow = 18;
  // This name must match the sprite the test captures before it renders the frame.
  UiQuad& icon = quad({872, 262, 146, 146}, Hex(0xFFFFFF), 0, "icon-ball");
  icon.preserveAspect = true;
  // A radius of half the side makes the badge round. It sticks out 11 units to the right of the
  // slot and 10 above it.
  UiQuad& badge = quad({985, 240, 56, 56}, Hex(0xFF6B6B), 28);
  badge.outlineWidth = 5;
  badge.outlineColour = Hex(0xFFFFFF);
  text("2", {985, 240, 56, 56}, 40, Hex(0xFFFFFF)).shadow = false;

  // Toast message.
  UiQuad& toast = quad({190, 1230, 700, 110}, Hex(0x2B2D42, 0.85f), 55);
  toast.shadow = 16;
  text("Sweep the lens to look inside!", {190, 1230, 700, 110}, 44, Hex(0xFFFFFF));

  // Buttons.
  UiQuad& allow = quad({70, 1620, 440, 200}, Hex(0x6BCB77), 60);
  allow.shadow = 26;
  allow.outlineWidth = 8;
  allow.outlineColour = Hex(0x4FA85B);
  UiText& allowLabel = text("ALLOW", {70, 1620, 440, 200}, 84, Hex(0xFFFFFF));
  allowLabel.outlineWidth = 4;
  allowLabel.outlineColour = Hex(0x3F8F4A);
  UiQuad& stop = quad({570, 1620, 440, 200}, Hex(0xFF6B6B), 60);
  stop.shadow = 26;
  stop.outlineWidth = 8;
  stop.outlineColour = Hex(0xD94F4F);
  UiText& stopLabel = text("STOP", {570, 1620, 440, 200}, 84, Hex(0xFFFFFF));
  stopLabel.outlineWidth = 4;
  stopLabel.outlineColour = Hex(0xB33A3A);
  UiQuad& arrow = quad({460, 1460, 160, 110}, Hex(0xFFC93C), 0, "arrow");
  arrow.rotationDegrees = 90;
  arrow.preserveAspect = true;
  // The hand ends at y 1720, a hundred units below the top of the STOP button, so it overlaps it
  // on purpose and is added after it.
  UiQuad& hand = quad({700, 1500, 220, 220}, Hex(0xFFFFFF), 0, "hand");
  hand.rotationDegrees = -20;
  for (int i = 0; i < 3; ++i) {
    UiQuad& dot = quad({470.0f + i * 50.0f, 1850, 30, 30}, i == 0 ? Hex(0x4D96FF) : Hex(0xFFFFFF, 0.7f), 0, "circle");
    dot.preserveAspect = true;
  }
  return frame;
}

class DemoSceneTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { GlTestContext::Open(); }
  static void TearDownTestSuite() { GlTestContext::Close(); }
  void SetUp() override {
    // Opening again here lets each test report a failure that the suite set-up ignores; a fatal
    // failure in SetUp keeps the test body from running.
    if (!GlTestContext::Open()) FAIL() << "no GL context: " << GlTestContext::Error();
  }
};

TEST_F(DemoSceneTest, RendersEveryPartAndSavesAScreenshot) {
  GlRenderer& renderer = GlTestContext::Renderer();
  // The list is shared by the suites in one process: only what this scene reports counts.
  GlTestContext::Diagnostics().clear();
  SpriteCapture capture;
  capture.name = "icon-ball";
  capture.width = 192;
  capture.height = 192;
  // The camera shares the ball's x and y and sits 0.67 in front of it, so a zero rotation, looking
  // along +z, centres the ball in the icon.
  capture.camera.position = {0.15f, 1.22f, -0.62f};
  capture.camera.rotation = glm::angleAxis(glm::radians(0.0f), glm::vec3(0, 1, 0));
  capture.meshes = {Items()[1]};
  // The ball is normally drawn only inside a lens, and this capture has none, so it would be
  // missing. The change touches only this copy, not the ball in the frame.
  capture.meshes[0].material.stencilOp = FrameMaterial::StencilAlways;
  ASSERT_TRUE(renderer.CaptureSprite(capture));

  // The same 9:16 shape as the 1080 x 1920 UI layout, at two thirds of its size.
  const glm::ivec2 size{720, 1280};
  const RenderFrame frame = DemoFrame();
  const Image image = GlTestContext::Render(frame, size);
  ASSERT_EQ(image.rgba.size(), static_cast<size_t>(size.x * size.y * 4));
  // Every UI element, quad or text, must cost exactly one draw. These counters belong to the
  // latest frame, so read them before the window draw below.
  EXPECT_EQ(renderer.LastFrame().uiDraws, static_cast<int>(frame.ui.size()));
  // The frame holds 25 meshes; the loose bound leaves room for those that cast nothing, such as
  // the floor.
  EXPECT_GT(renderer.LastFrame().shadowCasters, 10);
  // Nothing was reported: every sprite name resolved and the font loaded.
  for (const std::string& line : GlTestContext::Diagnostics())
    EXPECT_EQ(line.find("sprites:"), std::string::npos) << line;

  // The same frame straight to the window's back buffer, as the game loop draws it.
  while (GlTestContext::Gl().GetError() != GL_NO_ERROR) {
  }
  renderer.SetViewportSize({64, 64});
  renderer.Draw(frame);
  // GL keeps an error until it is read. Since the loop above emptied the queue, an error found
  // here comes from the window draw.
  EXPECT_EQ(GlTestContext::Gl().GetError(), static_cast<GLenum>(GL_NO_ERROR));

  // Without the variable nothing is written, and the checks above have already run.
  if (const char* dir = std::getenv("CHECKPOINT_SCREENSHOT_DIR")) {
    const std::string path = std::string(dir) + "/demo-frame.png";
    EXPECT_TRUE(PngWriter::Write(path, size.x, size.y, image.rgba)) << path;
  }
}

}  // namespace
}  // namespace Platform::Sdl::Testing
