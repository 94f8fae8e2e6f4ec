// Entry point: parses the command line, picks the backend once, runs the game.
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "platform/backends/headless/HeadlessBackend.h"
#include "platform/engine/Engine.h"
#include "platform/scene/World.h"

int main(int argc, char** argv) {
  const std::string program = "checkpoint";
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  auto options = CommandLine::Parse(args, error);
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
  Platform::World world;
  Platform::HeadlessBackend backend;
  Platform::Engine engine(world, backend);
  const int64_t frames = engine.Run(options->frames > 0 ? options->frames : 600);
  std::cout << "ran " << frames << " frames headless (" << world.GetTime().time << " s of game time)\n";
  return 0;
}
