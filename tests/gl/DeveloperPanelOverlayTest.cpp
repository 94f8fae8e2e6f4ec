// The game's developer panel in the window's overlay: drawn with Dear ImGui each frame, its button presses handed over as input.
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

// Draws a line and a button; when drawn, it asks for one key press.
struct CountingPanel : Platform::IDeveloperPanel {
  void DrawDeveloperPanel(Platform::IDeveloperWidgets& widgets) override {
    ++draws;
    widgets.Text("a line of the game's panel, long enough to wrap inside the overlay's window when it is drawn");
    widgets.Separator();
    widgets.Button("Press");
    pending.push_back({Platform::InputEvent::Kind::KeyDown, {}, Platform::Key::D});
  }
  void TakeInput(std::vector<Platform::InputEvent>& out) override {
    out.insert(out.end(), pending.begin(), pending.end());
    pending.clear();
  }
  int draws = 0;
  std::vector<Platform::InputEvent> pending;
};

TEST(DeveloperPanelOverlay, ShownFromTheStartItIsDrawnEveryFrameAndItsPressesArriveAsTheNextFramesInput) {
  Platform::Sdl::Testing::GlTestContext::PreferOffscreenWithoutDisplay();
  Platform::Sdl::SdlBackendOptions options;
  options.window.hidden = true;
  options.window.vsync = false;
  options.window.frameCap = 0;
  options.sound = false;
  Platform::Sdl::SdlBackend::OpenResult opened = Platform::Sdl::SdlBackend::Open(options, {});
  ASSERT_NE(opened.backend, nullptr) << opened.message;
  CountingPanel panel;
  opened.backend->AttachDeveloperPanel(panel, true);

  Platform::World world;
  Platform::Engine engine(world, *opened.backend);
  engine.Run(3);  // the first frame starts Dear ImGui and builds its font atlas
  EXPECT_EQ(panel.draws, 3);
  EXPECT_TRUE(engine.Input().KeyDown(Platform::Key::D)) << "the press made while drawing frame 2 is frame 3's input";
}

}  // namespace
