// The checkpoint program: folders, content, the store and the backend from the command line, then one session.
#pragma once

#include <filesystem>
#include <iosfwd>

#include "app/CommandLine.h"

namespace Tarvello {

class GameApp {
 public:
  GameApp(CommandLine options, std::ostream& out, std::ostream& err);

  // The process's exit code: 0 after a normal run or a content check, 2 for content that cannot be used.
  int Run();

  // --content, else content/ beside the binary, else the source tree's content folder.
  static std::filesystem::path ContentFolder(const CommandLine& options);
  // --data-dir, else $XDG_DATA_HOME/checkpoint, else ~/.local/share/checkpoint.
  static std::filesystem::path DataFolder(const CommandLine& options);

 private:
  CommandLine _options;
  std::ostream& _out;
  std::ostream& _err;
};

}  // namespace Tarvello
