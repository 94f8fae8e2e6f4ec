// Entry point: parses the command line and hands over to the game.
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameApp.h"

// Parses the arguments after the program name. A bad command line ends with status 2 and a message
// on stderr; help, tested before version, and version print to stdout and return 0. Otherwise the
// game's own result is the exit status.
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
  return Tarvello::GameApp(*options, std::cout, std::cerr).Run();
}
