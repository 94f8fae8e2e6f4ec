// Entry point: parses the command line, offers the window backend where this build has one, and hands over to the game.
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "program/GameApp.h"

#ifdef CHECKPOINT_HAVE_SDL
#include "platform/backends/sdl/SdlBackend.h"

namespace {

// The SDL window in the size and mode the flags ask for; by default the largest phone-shaped portrait
// window the display has room for. A tour's pictures keep one size on every machine.
std::unique_ptr<Platform::IWindowBackend> OpenWindow(const CommandLine& options,
                                                     const std::filesystem::path& dataFolder, Platform::Log& log,
                                                     std::string& error) {
  // A tour only takes pictures: without a display it draws offscreen instead of stopping.
  const bool display = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
  if (!options.tourDir.empty() && !display && !std::getenv("SDL_VIDEODRIVER"))
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
  Platform::Sdl::SdlBackendOptions backend;
  if (options.windowSize) {
    backend.window.width = options.windowSize->x;
    backend.window.height = options.windowSize->y;
  } else if (options.tourDir.empty()) {
    backend.window.width = backend.window.height = 0;
  }
  backend.window.fullscreen = options.fullscreen;
  backend.screenshotFolder = dataFolder;
  auto opened = Platform::Sdl::SdlBackend::Open(backend, [&log](std::string_view line) { log.Info("window", line); });
  if (!opened.backend) error = opened.message;
  return std::move(opened.backend);
}

}  // namespace
#endif

int main(int argc, char** argv) {
  const std::string program = "checkpoint";
  std::string error;
  auto options = CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!options) {
    std::cerr << program << ": " << error << "\nTry '" << program << " --help' for more information.\n";
    return 2;
  }
  if (options->help) {
    std::cout << CommandLine::Usage(program);
    return 0;
  }
  if (options->version) {
    std::cout << program << " " << CHECKPOINT_VERSION << "\n";
    return 0;
  }
#ifdef CHECKPOINT_HAVE_SDL
  return Tarvello::GameApp(*options, std::cout, std::cerr, OpenWindow).Run();
#else
  return Tarvello::GameApp(*options, std::cout, std::cerr).Run();
#endif
}
