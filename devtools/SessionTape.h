// Record or replay of one run, as the command line asks: the file, the data folder it starts from, the backend in front of the device.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "app/GameSession.h"
#include "devtools/RecordingBackend.h"
#include "devtools/ReplayBackend.h"
#include "devtools/SessionRecording.h"

namespace Tarvello {

// A recording holds what the run started from: the seed and settings of the command line, the content
// version, and the data folder's store and remote-configuration file. A replay therefore runs in a
// data folder of its own (never the player's), laid out as the recorded one was, and refuses content
// of another version: it would not play the same.
class SessionTape {
 public:
  // Nothing (and no error) when the command line asks for neither; on a fault nothing, with `error`.
  static std::unique_ptr<SessionTape> Open(const CommandLine& options, const std::filesystem::path& contentFolder,
                                           std::string& error);

  bool Replaying() const { return _replay.has_value(); }

  // The folder the run uses, before its store is opened. A replay runs in --data-dir only if that holds
  // no store and no analytics yet, without --data-dir in a new temporary folder; it lays the recorded
  // start out there. A record notes what the folder holds.
  std::optional<std::filesystem::path> PrepareDataFolder(const CommandLine& options, const std::filesystem::path& dataFolder,
                                                         const std::string& storeFileName, std::string& error);
  // The recorded run's settings in place of the command line's, or the command line's into the header.
  void Apply(GameSession::Options& options);
  // The backend the session runs on (after Apply). Null, with `error`, when the record file cannot be written.
  Platform::IBackend* Wrap(Platform::IBackend& device, std::string& error);
  // Once the session exists, before its first frame.
  void Attach(GameSession& session);
  // The frames to run: the recorded run's count when replaying.
  int64_t Frames(int64_t requested) const { return _replay ? _replay->end : requested; }
  // After the last frame, before the session quits: the record's end line. False if the file fell short.
  bool Finish(GameSession& session);

 private:
  std::filesystem::path _recordFile;
  std::optional<SessionRecording> _replay;
  SessionRecording::Header _header;
  std::unique_ptr<RecordingBackend> _recorder;
  std::unique_ptr<ReplayBackend> _player;
};

}  // namespace Tarvello
