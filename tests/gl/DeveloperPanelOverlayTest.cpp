// The game's developer panel in the window's overlay: drawn each frame, its button clicked, its press made input.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GlTestContext.h"
#include "platform/backends/IDeveloperPanel.h"
#include "platform/backends/sdl/SdlBackend.h"
#include "platform/engine/Engine.h"
#include "platform/scene/World.h"

namespace {

// Draws a line and a button; a click on the button asks for one press of D.
struct SkipPanel : Platform::IDeveloperPanel {
  void DrawDeveloperPanel(Platform::IDeveloperWidgets& widgets) override {
    ++draws;
    widgets.Text("a line of the game's panel");
    widgets.Separator();
    if (widgets.Button("Press")) {
      ++clicks;
      pending.push_back({Platform::InputEvent::Kind::KeyDown, {}, Platform::Key::D});
    }
  }
  void TakeInput(std::vector<Platform::InputEvent>& out) override {
    out.insert(out.end(), pending.begin(), pending.end());
    pending.clear();
  }
  int draws = 0;
  int clicks = 0;
  std::vector<Platform::InputEvent> pending;
};

TEST(DeveloperPanelOverlay, ShownFromTheStartItsButtonTakesTheClickAndThePressArrivesAsTheNextFramesInput) {
  Platform::Sdl::Testing::GlTestContext::PreferOffscreenWithoutDisplay();
  Platform::Sdl::SdlBackendOptions options;
  options.window.hidden = true;
  options.window.vsync = false;
  options.window.frameCap = 0;
  options.sound = false;
  Platform::Sdl::SdlBackend::OpenResult opened = Platform::Sdl::SdlBackend::Open(options, {});
  ASSERT_NE(opened.backend, nullptr) << opened.message;
  Platform::Sdl::SdlBackend& backend = *opened.backend;
  SkipPanel panel;
  backend.AttachDeveloperPanel(panel, true);
  Platform::World world;
  Platform::Engine engine(world, backend);
  engine.Run(2);
  EXPECT_EQ(panel.draws, 2) << "drawn every frame the overlay shows";

  const auto centre = backend.Developer().ButtonCentre("Press", backend.WindowSize());
  ASSERT_TRUE(centre);
  backend.Script().PointerDown(3, *centre);
  backend.Script().PointerUp(4, *centre);
  engine.Run(1);
  EXPECT_FALSE(engine.Input().pointerPressed) << "the press on the panel's button is the overlay's, not the game's";
  engine.Run(1);
  EXPECT_EQ(panel.clicks, 1) << "the release on the same button clicked it, drawn in frame 4";
  EXPECT_FALSE(engine.Input().KeyDown(Platform::Key::D));
  engine.Run(1);
  EXPECT_TRUE(engine.Input().KeyDown(Platform::Key::D)) << "the press the click made is frame 5's input";
  engine.Run(1);
  EXPECT_EQ(panel.clicks, 1) << "a click answers once";
}

}  // namespace
