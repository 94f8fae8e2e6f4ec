// The windowed backend end to end: a scene drawn through it reveals hidden items only under the lens,
// clicks at the drawn button press it at any window size, icons made from templates show in the UI.
#include "platform/backends/sdl/SdlBackend.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "GlTestContext.h"
#include "platform/audio/AudioClip.h"
#include "platform/engine/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraMath.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/World.h"
#include "platform/services/LocalAdsProvider.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerService.h"
#include "platform/ui/RectTransform.h"
#include "tests/gl/ScopedEnv.h"

namespace Platform::Sdl {
namespace {

using Testing::ColourDistance;
using Testing::GlTestContext;
using Pixels = Testing::Image;

constexpr glm::vec4 Red{0.9f, 0.1f, 0.1f, 1.0f};

std::unique_ptr<SdlBackend> OpenBackend(glm::ivec2 size, float renderScale = 0.0f, bool sound = false) {
  GlTestContext::PreferOffscreenWithoutDisplay();
  SdlBackendOptions options;
  options.renderScale = renderScale;
  options.window.width = size.x;
  options.window.height = size.y;
  options.window.hidden = true;
  options.window.vsync = false;
  options.window.frameCap = 0;
  options.sound = sound;
  SdlBackend::OpenResult opened = SdlBackend::Open(options, {});
  EXPECT_NE(opened.backend, nullptr) << opened.message;
  return std::move(opened.backend);
}

Pixels Screen(SdlBackend& backend) {
  Pixels image;
  image.size = backend.Window().DrawableSize();
  image.rgba = backend.Renderer().RenderPixels(backend.LastFrame(), image.size);
  return image;
}

// What the window itself holds after the frame's draw: its back buffer, before the swap.
Pixels WindowPixels(SdlBackend& backend) {
  const GlFunctions& gl = backend.Window().Gl();
  Pixels image;
  image.size = backend.Window().DrawableSize();
  const size_t row = static_cast<size_t>(image.size.x) * 4;
  std::vector<std::uint8_t> bottomUp(row * static_cast<size_t>(image.size.y));
  gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
  gl.PixelStorei(GL_PACK_ALIGNMENT, 1);
  gl.ReadPixels(0, 0, image.size.x, image.size.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  for (int y = image.size.y - 1; y >= 0; --y)
    image.rgba.insert(image.rgba.end(), bottomUp.begin() + static_cast<std::ptrdiff_t>(row) * y,
                      bottomUp.begin() + static_cast<std::ptrdiff_t>(row) * (y + 1));
  return image;
}

std::shared_ptr<Material> MaterialOf(glm::vec4 colour, MaterialSurface surface, int stencilOp = 0) {
  auto material = std::make_shared<Material>("m", colour);
  material->SetSurface(surface);
  if (stencilOp) material->SetInt("_StencilOp", stencilOp);
  return material;
}

MeshRenderer& AddMesh(World& world, PrimitiveMesh mesh, glm::vec3 at, glm::vec3 size,
                      std::shared_ptr<Material> material) {
  auto& go = world.CreateGameObject("mesh");
  go.GetTransform().SetPosition(at);
  auto& renderer = go.AddComponent<MeshRenderer>();
  renderer.SetMesh(mesh);
  renderer.SetMeshSize(size);
  renderer.SetSharedMaterial(std::move(material));
  return renderer;
}

// Each test opens a backend (window and context) of its own; the shared test context stays closed.
class SdlBackendTest : public ::testing::Test {};

// A clothed passenger around an X-ray body with two hidden items; the lens sits over the right one
// only. Under the lens the clothes give way to the X-ray; elsewhere the passenger is as dressed.
void ExpectTheLensRevealsOnlyTheItemUnderIt(SdlBackend& backend, const Pixels& image) {
  const auto pixelOf = [&](glm::vec3 at) {
    return image.At(glm::vec2(CameraMath::WorldToScreenPoint(backend.LastFrame().camera, at, glm::vec2(image.size))));
  };
  const glm::vec3 hidden{-0.25f, 1.0f, 0.0f};
  const glm::vec3 shown{0.25f, 1.0f, 0.0f};
  EXPECT_LT(ColourDistance(pixelOf(shown), Red), 0.25f) << "the item under the lens shows through the coat";
  EXPECT_GT(ColourDistance(pixelOf(hidden), Red), 0.4f) << "the item outside the lens stays hidden";
  const glm::vec4 coat = pixelOf(hidden);
  EXPECT_GT(coat.y, coat.x + 0.2f) << "outside the lens the passenger wears the coat";
  EXPECT_GT(ColourDistance(pixelOf(shown + glm::vec3(0, 0.13f, 0)), coat), 0.2f) << "under the lens the coat is gone";
}

// In the window itself as well as in a screenshot, at the scale chosen for the renderer and at full
// scale: a software renderer's window has no depth or stencil buffer, so the scene must go offscreen.
// The scene's share of the window's pixels: a screen's pixel ratio is capped for every renderer, a software
// one draws half a pixel per point, and an asked-for scale is kept as it is.
TEST(SdlBackendSceneScale, CapsScenePixelsPerPointAtEveryRatio) {
  struct Case {
    const char* what;
    float asked;
    bool software;
    float pixelRatio;
    float scale;
  } cases[] = {
      {"GPU, ratio 1: full size", 0.0f, false, 1.0f, 1.0f},
      {"GPU, ratio 2: full size, at the cap", 0.0f, false, 2.0f, 1.0f},
      {"GPU, ratio 3: two pixels per point", 0.0f, false, 3.0f, 2.0f / 3.0f},
      {"software, ratio 1: half", 0.0f, true, 1.0f, 0.5f},
      {"software, ratio 2: a quarter, the same scene pixels as at ratio 1", 0.0f, true, 2.0f, 0.25f},
      {"asked for: kept at any ratio", 0.75f, true, 3.0f, 0.75f},
  };
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(SdlBackend::SceneScale(c.asked, c.software, c.pixelRatio), c.scale) << c.what;
}

// The game's clips are made one a frame once the first is up, and only for a device that can play them:
// a silent one would hold every clip's samples for nothing.
TEST_F(SdlBackendTest, PreloadedClipsAreMadeAfterTheFirstFrameOnlyForASoundDevice) {
  Testing::ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  const auto recipe =
      std::make_shared<const nlohmann::json>(nlohmann::json::parse(R"({"segments": [{"hz": 880, "duration": 0.05}]})"));
  const auto clip = std::make_shared<const AudioClip>("blip", 0.05f, recipe);
  for (const bool sound : {true, false}) {
    const std::unique_ptr<SdlBackend> opened = OpenBackend({64, 64}, 0.0f, sound);
    ASSERT_NE(opened, nullptr);
    SdlBackend& backend = *opened;
    backend.PreloadClips({clip});
    backend.Present();
    EXPECT_FALSE(backend.Audio().HasClip("blip"))
        << "sound " << sound << ": nothing is made before the first frame is up";
    backend.Present();
    backend.Present();
    EXPECT_EQ(backend.Audio().HasClip("blip"), sound) << "sound " << sound;
  }
}

TEST_F(SdlBackendTest, InspectionFrameShowsTheItemUnderTheLensOnly) {
  World world;
  auto& cameraObject = world.CreateGameObject("camera");
  cameraObject.GetTransform().SetPosition({0, 1, -3});
  cameraObject.AddComponent<Camera>().SetFieldOfView(40.0f);
  constexpr glm::vec4 Coat{0.2f, 0.7f, 0.3f, 1.0f};
  AddMesh(world, PrimitiveMesh::Capsule, {0, 1, 0}, {1.2f, 2.2f, 0.7f}, MaterialOf(Coat, MaterialSurface::Opaque, 6));
  AddMesh(world, PrimitiveMesh::Capsule, {0, 1, 0}, {1.0f, 2.0f, 0.5f},
          MaterialOf({0.35f, 0.7f, 1.0f, 0.45f}, MaterialSurface::XRay, 3));
  for (glm::vec3 at : {glm::vec3(-0.25f, 1.0f, 0.0f), glm::vec3(0.25f, 1.0f, 0.0f)})
    AddMesh(world, PrimitiveMesh::Box, at, glm::vec3(0.2f), MaterialOf(Red, MaterialSurface::Opaque, 3));
  auto& lens = AddMesh(world, PrimitiveMesh::Cylinder, {0.25f, 1.0f, -0.8f}, {0.35f, 0.02f, 0.35f},
                       MaterialOf({0.8f, 0.95f, 1.0f, 0.5f}, MaterialSurface::Lens));
  lens.GetTransform().SetEulerAngles({90, 0, 0});  // the disc faces the camera

  for (const float renderScale : {0.0f, 1.0f}) {
    SCOPED_TRACE(testing::Message() << "render scale " << renderScale);
    auto backend = OpenBackend({360, 640}, renderScale);
    ASSERT_NE(backend, nullptr);
    backend->Render(world);
    {
      SCOPED_TRACE("the window");
      ExpectTheLensRevealsOnlyTheItemUnderIt(*backend, WindowPixels(*backend));
    }
    {
      SCOPED_TRACE("a screenshot");
      ExpectTheLensRevealsOnlyTheItemUnderIt(*backend, Screen(*backend));
    }
    if (const char* dir = std::getenv("CHECKPOINT_SCREENSHOT_DIR"); dir && renderScale == 0.0f) {
      EXPECT_TRUE(backend->SaveScreenshot(std::string(dir) + "/backend-inspection.png"));
    }
  }
}

// The pointer goes in as SDL mouse events at the centre of the red pixels the frame shows, through
// the backend's event polling and the engine's frame, and must click that button.
TEST_F(SdlBackendTest, ClickingWhereTheButtonIsDrawnPressesItAtAnyWindowSize) {
  for (glm::ivec2 size : {glm::ivec2(360, 640), glm::ivec2(640, 360)}) {
    SCOPED_TRACE(testing::Message() << "window " << size.x << " x " << size.y);
    auto backend = OpenBackend(size);
    ASSERT_NE(backend, nullptr);
    ASSERT_EQ(backend->Window().DrawableSize(), size) << "this test reads window pixels off the drawable";
    World world;
    Engine engine(world, *backend);
    PointerService pointer(engine.Input(), glm::vec2(size));
    LocalAdsProvider ads(world.GetTime(), LocalAdsSettings{.autoCloseSeconds = std::nullopt});
    backend->Attach(pointer, ads);
    EventSystem events(world, pointer);
    world.AddTickable(events);
    auto& canvas = world.CreateGameObject("canvas").AddComponent<Canvas>();
    auto& go = world.CreateGameObject("pass", &canvas.GetTransform());
    auto& rect = go.AddComponent<RectTransform>();
    rect.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});  // bottom centre, where thumbs reach
    rect.SetAnchoredPosition({200, 250});
    rect.SetSizeDelta({300, 160});
    go.AddComponent<Image>().SetColor(Red);
    int clicks = 0;
    go.AddComponent<Button>().OnClick.Subscribe([&] { ++clicks; });

    engine.RunFrame();
    const Pixels image = Screen(*backend);
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (int y = 0; y < image.size.y; ++y)
      for (int x = 0; x < image.size.x; ++x)
        if (ColourDistance(image.At(x, y), Red) < 0.1f) {
          lo = glm::min(lo, glm::vec2(x, y));
          hi = glm::max(hi, glm::vec2(x, y));
        }
    ASSERT_LT(lo.x, hi.x) << "the button was not drawn";
    const glm::ivec2 centre = glm::ivec2((lo + hi) * 0.5f);
    for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
      SDL_Event event{};
      event.type = type;
      event.button.button = SDL_BUTTON_LEFT;
      event.button.x = centre.x;
      event.button.y = centre.y;
      SDL_PushEvent(&event);
    }
    engine.RunFrame();
    EXPECT_EQ(clicks, 1);
    world.RemoveTickable(events);
  }
}

TEST_F(SdlBackendTest, FullScreenAdTakesThePointerUntilItCloses) {
  auto backend = OpenBackend({360, 640});
  ASSERT_NE(backend, nullptr);
  World world;
  Engine engine(world, *backend);
  PointerService pointer(engine.Input(), {360, 640});
  LocalAdsProvider ads(world.GetTime(), LocalAdsSettings{.fillDelaySeconds = 0.0, .autoCloseSeconds = std::nullopt});
  world.AddTickable(ads);
  backend->Attach(pointer, ads);
  bool closed = false;
  const AdId ad = ads.CreateInterstitial("unit", AdListener{.Closed = [&] { closed = true; }});
  ads.Load(ad);
  engine.RunFrame();
  ads.Show(ad);
  engine.RunFrame();
  ASSERT_TRUE(ads.CurrentShownAd());
  const auto push = [](Uint32 type, glm::ivec2 at) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = at.x;
    event.button.y = at.y;
    SDL_PushEvent(&event);
  };
  push(SDL_MOUSEBUTTONDOWN, {180, 320});
  engine.RunFrame();
  EXPECT_FALSE(engine.Input().pointerPressed) << "the game must not see presses on the ad";
  push(SDL_MOUSEBUTTONUP, {180, 320});
  engine.RunFrame();
  EXPECT_FALSE(engine.Input().pointerReleased);
  world.RemoveTickable(ads);
  EXPECT_FALSE(closed);
}

// Without a developer panel there is no overlay: F1 opens nothing. Once one is attached, F1 opens the
// developer overlay over the frame, F2 then cycles the shadows; the frame kept for screenshots never
// shows the overlay.
TEST_F(SdlBackendTest, DeveloperOverlayDrawsOverTheFrameAndKeepsOutOfScreenshots) {
  struct EmptyPanel : IDeveloperPanel {
    void DrawDeveloperPanel(IDeveloperWidgets&) override {}
    void TakeInput(std::vector<InputEvent>&) override {}
  } panel;
  auto backend = OpenBackend({360, 640});
  ASSERT_NE(backend, nullptr);
  World world;
  Engine engine(world, *backend);
  const auto press = [](SDL_Keycode key) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    SDL_PushEvent(&event);
  };
  press(SDLK_F1);  // no panel: no overlay
  press(SDLK_F2);  // closed: F2 does nothing
  engine.RunFrame();
  EXPECT_EQ(backend->LastFrame().shadows.mode, ShadowMode::Map);
  EXPECT_EQ(backend->Renderer().LastFrame().uiDraws, 0) << "an overlay opened in a session without developer tools";
  const Pixels closed = Screen(*backend);
  backend->AttachDeveloperPanel(panel, false);
  press(SDLK_F1);
  press(SDLK_F2);
  engine.RunFrame();
  EXPECT_TRUE(engine.Input().KeyDown(Key::F1)) << "the key reaches the game too";
  EXPECT_EQ(backend->LastFrame().shadows.mode, ShadowMode::Blob);
  EXPECT_TRUE(backend->LastFrame().ui.empty()) << "the overlay is not part of the kept frame";
  EXPECT_GT(backend->Renderer().LastFrame().uiDraws, 0) << "but it was drawn";
  EXPECT_EQ(Screen(*backend).rgba, closed.rgba) << "screenshots show the game alone";
}

TEST_F(SdlBackendTest, IconsRenderedFromTemplatesShowInTheUi) {
  auto backend = OpenBackend({360, 640});
  ASSERT_NE(backend, nullptr);
  Template bottle;
  bottle.name = "Bottle";
  bottle.With<MeshRenderer>([](MeshRenderer& r, const InstanceContext&) {
    r.SetMesh(PrimitiveMesh::Cylinder);
    r.SetMeshSize({0.1f, 0.3f, 0.1f});
    r.SetSharedMaterial(MaterialOf(Red, MaterialSurface::Opaque, 3));
  });
  backend->Icons().RenderIcon("icon_bottle", bottle);

  World world;
  auto& canvas = world.CreateGameObject("canvas").AddComponent<Canvas>();
  auto& go = world.CreateGameObject("icon", &canvas.GetTransform());
  go.AddComponent<RectTransform>().SetSizeDelta({600, 600});  // the middle of the screen
  auto& icon = go.AddComponent<Image>();
  icon.SetSprite("icon_bottle");
  icon.SetPreserveAspect(true);
  backend->Render(world);
  const Pixels image = Screen(*backend);
  int red = 0;
  for (int y = 170; y < 470; ++y)
    for (int x = 30; x < 330; ++x) red += image.At(x, y).x - image.At(x, y).z > 0.4f ? 1 : 0;
  EXPECT_GT(red, 2000) << "the bottle shows in its own colour, hidden-item stencil or not";
}

}  // namespace
}  // namespace Platform::Sdl
