// What the extracted frame shows: renderers with their sizes, materials and lens marks, the active
// camera, and canvas elements drawn exactly where the pointer hits them at any window size.
#include <gtest/gtest.h>

#include <memory>

#include "platform/EngineFixture.h"
#include "platform/render/Camera.h"
#include "platform/render/CanvasFrameExtractor.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SceneFrameExtractor.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/Sky.h"
#include "platform/render/UiScaler.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIScene.h"

namespace {

using Platform::MaterialSurface;
using Platform::MeshDraw;

// Builds small worlds, extracts draw data from them and checks the result without rendering
// anything. The scene tests go from objects, materials, cameras and skies to a RenderFrame; the
// canvas tests go from UI elements to a list of quads and texts in reference units. Many checks
// pick a draw by its index, so the order in which a test creates its objects is part of what it
// expects. Each extraction is a snapshot: a later change to the world shows only after extracting
// again.
glm::vec3 Apply(const glm::mat4& m, glm::vec3 p) { return glm::vec3(m * glm::vec4(p, 1.0f)); }

TEST(SceneFrameExtractorTest, MeshSizeAndOffsetApplyInsideTheObjectsWorldPose) {
  EngineFixture f;
  auto& parent = f.world.CreateGameObject("parent");
  parent.GetTransform().SetPosition({10, 0, 0});
  parent.GetTransform().SetLocalScale({2, 2, 2});
  auto& child = f.world.CreateGameObject("child", &parent.GetTransform());
  child.GetTransform().SetLocalEulerAngles({0, 90, 0});  // local +Z becomes world +X
  auto& renderer = child.AddComponent<Platform::MeshRenderer>();
  renderer.SetMesh(Platform::PrimitiveMesh::Capsule);
  // Three different sizes and a quarter turn expose a wrong order of transforms. If the size were
  // applied after the turn, the front would take the 0.5 width and land at x = 10.5 instead of
  // 10.25; if the offset escaped the parent's scale, the top would be at 1.5 instead of 2.
  renderer.SetMeshSize({0.5f, 1.0f, 0.25f});
  renderer.SetMeshOffset({0, 0.5f, 0});
  renderer.SetSharedMaterial(std::make_shared<Platform::Material>("m"));

  const Platform::RenderFrame frame = Platform::SceneFrameExtractor::Extract(f.world, {1080, 1920});
  ASSERT_EQ(frame.meshes.size(), 1u);
  const MeshDraw& draw = frame.meshes[0];
  EXPECT_EQ(draw.primitive, Platform::PrimitiveMesh::Capsule);
  // The unit mesh's top sits at offset + half the size, scaled by the parent: y = 2 * (0.5 + 0.5).
  const glm::vec3 top = Apply(draw.world, {0, 0.5f, 0});
  EXPECT_NEAR(top.x, 10.0f, 1e-4f);
  EXPECT_NEAR(top.y, 2.0f, 1e-4f);
  // The unit mesh's front (local +Z, 0.25 deep) ends up along world +X: 10 + 2 * 0.125.
  const glm::vec3 front = Apply(draw.world, {0, 0, 0.5f});
  EXPECT_NEAR(front.x, 10.25f, 1e-4f);
  EXPECT_NEAR(front.z, 0.0f, 1e-4f);
}

TEST(SceneFrameExtractorTest, MaterialsBecomeFrameMaterialsSlotBySlot) {
  EngineFixture f;
  auto hidden = std::make_shared<Platform::Material>("Hidden", glm::vec4(1, 0, 0, 1));
  hidden->SetInt("_StencilOp", 3);
  auto body = std::make_shared<Platform::Material>("Body", glm::vec4(0.4f, 0.7f, 1.0f, 0.4f));
  body->SetSurface(MaterialSurface::XRay);
  auto glass = std::make_shared<Platform::Material>("Glass");
  glass->SetSurface(MaterialSurface::Transparent);
  auto glow = std::make_shared<Platform::Material>("Glow");
  glow->SetSurface(MaterialSurface::Unlit);
  auto lens = std::make_shared<Platform::Material>("Lens");
  lens->SetSurface(MaterialSurface::Lens);

  auto& item = f.world.CreateGameObject("item").AddComponent<Platform::MeshRenderer>();
  // The null sits between two real materials to show that an empty slot is skipped without ending
  // the list: glow, in the third slot, still draws and becomes the second mesh.
  item.SetSharedMaterials({hidden, nullptr, glow});
  item.SetCastShadows(false);
  auto& skin = f.world.CreateGameObject("body").AddComponent<Platform::SkinnedMeshRenderer>();
  skin.SetSharedMaterials({body});
  f.world.CreateGameObject("glass").AddComponent<Platform::MeshRenderer>().SetSharedMaterial(glass);
  f.world.CreateGameObject("lens").AddComponent<Platform::MeshRenderer>().SetSharedMaterial(lens);
  // Having no materials at all differs from having an empty slot: this renderer still gives one
  // draw.
  f.world.CreateGameObject("bare").AddComponent<Platform::MeshRenderer>();

  // Draws come in creation order, then slot order: 0 and 1 are the item's hidden and glow, 2 is
  // the body, 3 the glass, 4 the lens and 5 the bare renderer. An object added earlier would shift
  // every index below.
  const auto meshes = Platform::SceneFrameExtractor::Extract(f.world, {1080, 1920}).meshes;
  ASSERT_EQ(meshes.size(), 6u) << "the empty slot draws nothing";
  EXPECT_EQ(meshes[0].material.stencilOp, Platform::FrameMaterial::StencilInsideLens);
  EXPECT_EQ(meshes[0].material.colour, glm::vec4(1, 0, 0, 1));
  EXPECT_FALSE(meshes[0].material.castShadows);
  EXPECT_TRUE(meshes[1].material.unlit);
  EXPECT_FALSE(meshes[1].material.castShadows) << "shadow switches are the renderer's, for every slot";
  EXPECT_TRUE(meshes[2].material.xray);
  // The material's own alpha has to survive the XRay surface, since the frame carries it in the
  // colour.
  EXPECT_FLOAT_EQ(meshes[2].material.colour.w, 0.4f);
  EXPECT_TRUE(meshes[3].material.transparent);
  EXPECT_TRUE(meshes[4].lens);
  EXPECT_FALSE(meshes[3].lens);
  EXPECT_EQ(meshes[5].material.colour, glm::vec4(1.0f)) << "no material: plain white";

  // A change to a shared material shows in the next frame (the game flips _StencilOp at run time).
  hidden->SetInt("_StencilOp", 0);
  EXPECT_EQ(Platform::SceneFrameExtractor::Extract(f.world, {1080, 1920}).meshes[0].material.stencilOp, 0);
}

TEST(SceneFrameExtractorTest, OnlyActiveEnabledRenderersDrawUnlessATemplateIsCaptured) {
  EngineFixture f;
  auto& root = f.world.CreateGameObject("root");
  root.AddComponent<Platform::MeshRenderer>();
  auto& off = f.world.CreateGameObject("off", &root.GetTransform());
  off.AddComponent<Platform::MeshRenderer>();
  off.SetActive(false);
  auto& disabled = f.world.CreateGameObject("disabled", &root.GetTransform()).AddComponent<Platform::MeshRenderer>();
  disabled.SetEnabled(false);

  EXPECT_EQ(Platform::SceneFrameExtractor::Extract(f.world, {1080, 1920}).meshes.size(), 1u);
  std::vector<MeshDraw> captured;
  // Passing true lifts both filters. The walk from root then takes in the inactive object and the
  // switched-off renderer as well, so 1 + 1 + 1 = 3 draws, against one in the frame above.
  Platform::SceneFrameExtractor::AppendMeshes(root, true, captured);
  EXPECT_EQ(captured.size(), 3u);
}

TEST(SceneFrameExtractorTest, TheFirstActiveCameraGivesTheView) {
  EngineFixture f;
  // The disabled camera is created first and the 90 degree one last, so choosing simply the first
  // or the last camera would fail the field of view check of 42.
  auto& idle = f.world.CreateGameObject("idle").AddComponent<Platform::Camera>();
  idle.SetEnabled(false);
  auto& go = f.world.CreateGameObject("main");
  go.GetTransform().SetPosition({1, 2, 3});
  go.GetTransform().SetEulerAngles({30, 0, 0});
  auto& camera = go.AddComponent<Platform::Camera>();
  camera.SetFieldOfView(42.0f);
  camera.SetNearClipPlane(0.5f);
  camera.SetFarClipPlane(80.0f);
  f.world.CreateGameObject("later").AddComponent<Platform::Camera>().SetFieldOfView(90.0f);

  const Platform::FrameCamera view = Platform::SceneFrameExtractor::Extract(f.world, {1080, 1920}).camera;
  EXPECT_EQ(view.position, glm::vec3(1, 2, 3));
  EXPECT_FLOAT_EQ(view.verticalFovDegrees, 42.0f);
  EXPECT_FLOAT_EQ(view.nearPlane, 0.5f);
  EXPECT_FLOAT_EQ(view.farPlane, 80.0f);
  // An unturned camera looks along +Z, so turning that axis gives the view direction. A positive
  // pitch tips it down: y = -sin(30°) = -0.5.
  const glm::vec3 forward = view.rotation * glm::vec3(0, 0, 1);
  EXPECT_NEAR(forward.y, -0.5f, 1e-4f) << "pitched 30 degrees down";
}

// The place on show lights the scene: the sky of the first active place, daylight when none is active.
TEST(SceneFrameExtractorTest, TheFirstActiveSkyGivesTheSkyAndTheLightsColours) {
  EngineFixture f;
  // A default-built frame is the reference for daylight, so the test repeats none of its colours.
  const Platform::RenderFrame daylight;
  EXPECT_EQ(Platform::SceneFrameExtractor::Extract(f.world, {1080, 1920}).skyTop, daylight.skyTop);

  // Adds a place with its own sky and returns it, so that the caller can switch it off. The sun
  // and ambient colours are the same for each place; the top colour is what tells them apart.
  auto add = [&](const char* name, glm::vec4 top) -> Platform::GameObject& {
    auto& place = f.world.CreateGameObject(name);
    auto& sky = place.AddComponent<Platform::Sky>();
    sky.SetTop(top);
    // Halving scales alpha too, which is why the night's bottom colour is expected as {0, 0, 0.1,
    // 0.5}.
    sky.SetBottom(top * 0.5f);
    sky.SetSunColour({0.3f, 0.2f, 0.5f, 1.0f});
    sky.SetAmbient({0.1f, 0.1f, 0.2f, 1.0f});
    return place;
  };
  // The inactive place comes first and another active one comes last, so night is chosen only if
  // inactive places are skipped and the search stops at the first active one.
  auto& hidden = add("hidden", {1, 0, 0, 1});
  hidden.SetActive(false);
  add("night", {0, 0, 0.2f, 1});
  add("later", {0, 1, 0, 1});

  const Platform::RenderFrame frame = Platform::SceneFrameExtractor::Extract(f.world, {1080, 1920});
  EXPECT_EQ(frame.skyTop, glm::vec4(0, 0, 0.2f, 1));
  EXPECT_EQ(frame.skyBottom, glm::vec4(0, 0, 0.1f, 0.5f));
  EXPECT_EQ(frame.light.colour, glm::vec3(0.3f, 0.2f, 0.5f));
  EXPECT_EQ(frame.light.ambient, glm::vec3(0.1f, 0.1f, 0.2f));
  EXPECT_EQ(frame.light.direction, daylight.light.direction) << "the sun keeps its way";
}

// Where a button is drawn, the pointer finds that button: for a portrait phone, a landscape window
// and a tall one, the centre of every drawn quad hit-tests to its own element.
TEST(CanvasFrameExtractorTest, DrawnButtonsAreWhereThePointerHitsThem) {
  UIScene ui;
  auto& top = ui.AddButton("Top", {540, 1700}, {600, 200});
  // Ties the button to the middle of the canvas's upper edge, 220 below it. On a canvas 1920 high
  // that is the 1700 given above; at another height it follows the edge, which drawing and hit
  // testing must both honour.
  top.GetGameObject().GetComponent<Platform::RectTransform>()->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
  top.GetGameObject().GetComponent<Platform::RectTransform>()->SetAnchoredPosition({0, -220});
  ui.AddButton("Corner", {150, 150}, {200, 200});
  for (glm::vec2 window : {glm::vec2(720, 1280), glm::vec2(1280, 720), glm::vec2(1080, 2400)}) {
    SCOPED_TRACE(testing::Message() << "window " << window.x << " x " << window.y);
    // The pointer and the extractor are each told the window size separately. They must get the
    // same one, or the two would scale the layout differently.
    ui.pointer.SetWindowSize(window);
    std::vector<Platform::UiDraw> draws;
    Platform::CanvasFrameExtractor::Append(ui.f.world, window, draws);
    ASSERT_EQ(draws.size(), 2u);
    const Platform::UiScaler scaler(window);
    for (size_t i = 0; i < draws.size(); ++i) {
      const auto& quad = std::get<Platform::UiQuad>(draws[i]);
      // A quad's rect starts at its top left corner in reference units, while the hit test takes
      // window pixels, so the centre is found first and then converted.
      const glm::vec2 centre =
          scaler.ReferenceToWindow({quad.rect.x + quad.rect.width / 2, quad.rect.y + quad.rect.height / 2});
      const Platform::Button* hit = ui.events.ButtonAt(centre);
      ASSERT_NE(hit, nullptr);
      EXPECT_EQ(hit->GetGameObject().Name(), i == 0 ? "Top" : "Corner");
    }
  }
}

TEST(CanvasFrameExtractorTest, DrawOrderAndVisibilityFollowTheHitOrder) {
  UIScene ui;
  auto& panel = ui.AddImage("Panel", {540, 960}, {800, 800});
  panel.SetSprite("rounded-rect");
  panel.SetFillAmount(0.5f);
  panel.SetFillMethod(Platform::FillMethod::Vertical);
  panel.SetPreserveAspect(true);
  auto& label =
      ui.AddRect("Label", {400, 400}, {400, 100}, &panel.GetTransform()).GetGameObject().AddComponent<Platform::Text>();
  label.SetText("Pass");
  label.SetColor({1, 1, 1, 1});
  label.SetFontSize(64);
  label.SetAlignment(Platform::TextAlignment::UpperRight);
  ui.AddImage("Hidden", {540, 960}, {10, 10}, &panel.GetTransform()).GetGameObject().SetActive(false);
  // The panel turns an eighth clockwise (-45 in the layout's y-up frame), an arrow in it a quarter back:
  // on screen the panel leans 45 degrees clockwise and the arrow 45 counter-clockwise. The frame counts
  // clockwise turns as positive.
  panel.GetTransform().SetLocalEulerAngles({0, 0, -45});
  auto& arrow = ui.AddImage("Arrow", {100, 100}, {50, 50}, &panel.GetTransform());
  arrow.GetTransform().SetLocalEulerAngles({0, 0, 90});
  // Fully transparent, so it gives no draw although its object is active.
  ui.AddImage("Clear", {540, 960}, {10, 10}).SetColor({1, 1, 1, 0});
  auto& overlay = ui.AddCanvas("Overlay");
  overlay.SetSortOrder(5);
  ui.AddImage("Dim", {540, 960}, {1080, 1920}, &overlay.GetTransform()).SetColor({0, 0, 0, 0.5f});
  // The overlay's 5 against 1 here puts the whole overlay after everything on the main canvas.
  ui.canvas.SetSortOrder(1);

  std::vector<Platform::UiDraw> draws;
  Platform::CanvasFrameExtractor::Append(ui.f.world, {1080, 1920}, draws);
  // Panel, Label, Arrow and Dim remain, in that order: children follow their parent, and the
  // inactive Hidden and the transparent Clear drop out.
  ASSERT_EQ(draws.size(), 4u);
  // The rect describes the panel before its turn; the lean is carried apart in rotationDegrees, so
  // the top edge below is still 960 - 400 = 560.
  const auto& quad = std::get<Platform::UiQuad>(draws[0]);
  EXPECT_FLOAT_EQ(quad.rotationDegrees, 45.0f);
  // Turns add up through the parents: -45 + 90 = 45 counter-clockwise in the layout, which the
  // frame writes as -45. The sum is worked out through two transforms, hence the tolerance.
  EXPECT_NEAR(std::get<Platform::UiQuad>(draws[2]).rotationDegrees, -45.0f, 1e-3f);
  EXPECT_EQ(quad.sprite, "rounded-rect");
  EXPECT_EQ(quad.fill, Platform::FillMode::Vertical);
  EXPECT_FLOAT_EQ(quad.fillAmount, 0.5f);
  EXPECT_TRUE(quad.preserveAspect);
  // The panel's centre at (540, 960) from the bottom is (540, 960) from the top too; its top edge
  // is 400 above the centre.
  EXPECT_FLOAT_EQ(quad.rect.y, 560.0f);
  const auto& text = std::get<Platform::UiText>(draws[1]);
  EXPECT_EQ(text.text, "Pass");
  EXPECT_FLOAT_EQ(text.size, 64.0f);
  // The single UpperRight setting is split into a horizontal and a vertical alignment, and both
  // halves are checked.
  EXPECT_EQ(text.align, Platform::TextAlign::Right);
  EXPECT_EQ(text.verticalAlign, Platform::TextVerticalAlign::Top);
  EXPECT_EQ(std::get<Platform::UiQuad>(draws[3]).colour.w, 0.5f) << "the higher sort order draws last";
}

}  // namespace
