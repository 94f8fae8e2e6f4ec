// The checkpoint program: folders, content, the store and the backend from the command line, then one session.
#pragma once

#include <filesystem>
#include <functional>
#include <future>
#include <iosfwd>
#include <memory>
#include <string>

#include "app/CommandLine.h"
#include "app/GameContent.h"
#include "platform/backends/IWindowBackend.h"
#include "platform/core/Log.h"
#include "platform/storage/IPreferenceStore.h"

namespace Tarvello {

class GameApp {
 public:
  // Opens the window to play in; null, with a one-line reason in `error`, when there is none (no
  // display, no OpenGL). main() supplies it in builds with a window backend.
  using WindowOpener = std::function<std::unique_ptr<Platform::IWindowBackend>(
      const CommandLine& options, const std::filesystem::path& dataFolder, Platform::Log& log, std::string& error)>;

  // Without an opener every run is headless.
  GameApp(CommandLine options, std::ostream& out, std::ostream& err, WindowOpener openWindow = {});

  // The process's exit code: 0 after a normal run or a content check, 2 for content that cannot be used
  // (or a recording that cannot be replayed).
  int Run();

  // The content as read, or null with the one-line message that says why not.
  struct LoadedContent {
    std::unique_ptr<GameContent> content;
    std::string error;
  };

  // --content, else content/ beside the binary, else the source tree's content folder.
  static std::filesystem::path ContentFolder(const CommandLine& options);
  // --data-dir, else $XDG_DATA_HOME/checkpoint, else ~/.local/share/checkpoint.
  static std::filesystem::path DataFolder(const CommandLine& options);

 private:
  // One line on stderr; the exit code 2.
  int Fail(const std::string& message);
  // Waits for the content being read; false, once its fault is on stderr, when it cannot be used.
  bool AwaitContent();
  // A fault found while the content was still being read: the content's own fault, if any, comes first.
  int FailAfterContent(const std::string& message);
  // Keeps the window's size in the store when the player resized it during the run.
  void RememberResizedWindow(const Platform::IWindowBackend& window, Platform::IPreferenceStore& store,
                             glm::vec2 openedSize) const;

  CommandLine _options;
  std::ostream& _out;
  std::ostream& _err;
  WindowOpener _openWindow;
  std::future<LoadedContent> _loadingContent;
  std::unique_ptr<GameContent> _content;
};

}  // namespace Tarvello
