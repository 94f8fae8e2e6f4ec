// A recorded run: what it started from (seed, content version, store, settings) and every frame's input.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/engine/IBackend.h"
#include "platform/input/InputEvent.h"
#include "platform/services/LocalAdsProvider.h"
#include "platform/services/LocalRemoteConfig.h"

namespace Tarvello {

// The file is JSON lines: the header, then one line per frame that had anything to replay, then the
// end. Frames are counted by the run's loop (the first frame is 1), paused frames included, so a
// pause holds its place. A file cut short (a killed run) still reads up to its last whole frame.
// Through a quiet stretch a line is written at least every MaxQuietFrames frames, even with nothing in
// it, so a replay is bounded by the lines of its file: a frame or end further on is refused.
class SessionRecording {
 public:
  static constexpr int FormatVersion = 1;
  static constexpr int64_t MaxQuietFrames = 3600;
  // The longest step a fixed-step run may take, in seconds.
  static constexpr double MaxFrameSeconds = 1.0;
  // Either side of a window, in points: larger than any screen.
  static constexpr float MaxWindowSide = 65536.0f;

  struct Header {
    std::string program;  // the binary's version, for the reader's information
    std::string content;  // ContentVersion of the content folder the run played
    uint32_t seed = 0;
    Platform::LocalAdsMode ads = Platform::LocalAdsMode::Normal;
    bool playerClosesAds = false;  // a shown ad waits for the player (a window); otherwise it closes at once
    bool analytics = true;
    bool developer = false;                 // the level skip key was there: a D in the input skips
    Platform::RemoteValues remote;          // the command line's overrides
    std::optional<std::string> remoteFile;  // the remote-configuration file of the data folder, as it was
    std::optional<std::string> store;       // the store file's bytes when the run began
    glm::vec2 windowSize{0.0f};
    bool fixedTimeStep = true;
    double frameSeconds = 0.0;  // the step of a fixed-step run
  };

  // What the run's loop took in at one frame, before the frame ran.
  struct Frame {
    std::optional<double> seconds;        // frame time of a run without a fixed step (none while paused)
    std::optional<glm::vec2> windowSize;  // the window's new size, when it changed
    std::optional<bool> adClosed;         // the player closed the full-screen ad: watched to the end or not
    std::vector<Platform::InputEvent> input;
    std::vector<Platform::AppEvent> app;

    bool Empty() const { return !seconds && !windowSize && !adClosed && input.empty() && app.empty(); }
  };

  Header header;
  std::map<int64_t, Frame> frames;
  int64_t end = 0;    // frames the run's loop ran
  bool quit = false;  // the run ended by a quit (the window closed, a signal) rather than a frame limit

  // Each line of the file, without its newline.
  static std::string HeaderLine(const Header& header);
  static std::string FrameLine(int64_t frame, const Frame& content);
  static std::string EndLine(int64_t end, bool quit);

  // On a file that cannot be read or is not a recording returns nothing and sets `error` to one line
  // naming the file, the line and (in the header) the member. A recording of no frames is refused:
  // there is nothing to replay.
  static std::optional<SessionRecording> Read(const std::filesystem::path& file, std::string& error);
};

}  // namespace Tarvello
