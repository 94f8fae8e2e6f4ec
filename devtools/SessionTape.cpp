// Setting a run up for recording or replay.
#include "devtools/SessionTape.h"

#include <stdlib.h>
#include <fstream>
#include <iterator>

#include "devtools/ContentVersion.h"
#include "platform/services/FileAnalytics.h"
#include "platform/services/LocalRemoteConfig.h"

namespace Tarvello {

namespace {

// The settings a recording keeps, between the session's options and the recording's header (their members
// share names): one list, so a setting added to it travels both ways.
template <class From, class To>
void CopyRunSettings(const From& from, To& to) {
  // Members must exist under the same name in both types, or this does not compile. The header's
  // program, content, store and remoteFile are not settings of this kind: Open and
  // PrepareDataFolder fill them in.
  to.seed = from.seed;
  to.ads = from.ads;
  to.playerClosesAds = from.playerClosesAds;
  to.analytics = from.analytics;
  to.remote = from.remote;
  to.developer = from.developer;
}

// Nothing for a file that cannot be opened, an empty string for an empty one. Binary mode keeps
// the bytes unchanged.
std::optional<std::string> ReadWhole(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

bool WriteWhole(const std::filesystem::path& file, const std::optional<std::string>& bytes) {
  // A file absent at the recorded start stays absent, and that counts as success; an empty string
  // still creates an empty file.
  if (!bytes) return true;
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << *bytes;
  // Flushing first brings out a failure of buffered writes; a file that did not open also ends up
  // false here.
  return static_cast<bool>(out.flush());
}

std::optional<std::filesystem::path> NewTemporaryFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "checkpoint-replay-XXXXXX").string();
  // mkdtemp creates the folder and replaces the X's in place, so the same string then holds the
  // real name.
  if (!mkdtemp(pattern.data())) return std::nullopt;
  return std::filesystem::path(pattern);
}

}  // namespace

std::unique_ptr<SessionTape> SessionTape::Open(const CommandLine& options, const std::filesystem::path& contentFolder,
                                               std::string& error) {
  // The caller tells this null from a failure by `error`, which is untouched here.
  if (options.recordFile.empty() && options.replayFile.empty()) return nullptr;
  auto tape = std::make_unique<SessionTape>();
  const std::string version = ContentVersion::Of(contentFolder);
  if (!options.recordFile.empty()) {
    tape->_recordFile = options.recordFile;
    tape->_header.program = CHECKPOINT_VERSION;
    tape->_header.content = version;
    return tape;
  }
  tape->_replay = SessionRecording::Read(options.replayFile, error);
  if (!tape->_replay) return nullptr;
  // Checked before PrepareDataFolder can write anything, so a refused replay leaves no files
  // behind.
  if (tape->_replay->header.content != version) {
    error = options.replayFile + " was recorded with content version " + tape->_replay->header.content +
            "; this content is version " + version + ", so it would not play the same";
    return nullptr;
  }
  return tape;
}

std::optional<std::filesystem::path> SessionTape::PrepareDataFolder(const CommandLine& options,
                                                                    const std::filesystem::path& dataFolder,
                                                                    const std::string& storeFileName,
                                                                    std::string& error) {
  if (!_replay) {
    // Read now, before the session opens the store and can change it; later the bytes would no
    // longer be the run's start.
    _header.store = ReadWhole(dataFolder / storeFileName);
    _header.remoteFile = ReadWhole(dataFolder / Platform::LocalRemoteConfig::FileName);
    return dataFolder;
  }
  // The given dataFolder is used only when --data-dir named it; otherwise the replay stays out of
  // it.
  std::optional<std::filesystem::path> folder = options.dataDir.empty() ? NewTemporaryFolder() : dataFolder;
  std::error_code ignored;
  // The result is judged by is_directory, because create_directories also returns false when the
  // folder already exists.
  if (!folder || (std::filesystem::create_directories(*folder, ignored), !std::filesystem::is_directory(*folder))) {
    error = "no data folder for the replay can be made";
    return std::nullopt;
  }
  // All three names are checked before anything is written, the remote-configuration file
  // included. A second replay into the same --data-dir is therefore refused if the first left one
  // of them there.
  for (const std::string& name : {storeFileName, std::string(Platform::FileAnalytics::FileName),
                                  std::string(Platform::LocalRemoteConfig::FileName)})
    if (std::filesystem::exists(*folder / name)) {
      error = "a replay needs a data folder of its own: " + (*folder / name).string() + " is there already";
      return std::nullopt;
    }
  const SessionRecording::Header& start = _replay->header;
  // The loop above found neither file, so the truncation in WriteWhole overwrites nothing.
  if (!WriteWhole(*folder / storeFileName, start.store) ||
      !WriteWhole(*folder / Platform::LocalRemoteConfig::FileName, start.remoteFile)) {
    error = "the recorded start cannot be written to " + folder->string();
    return std::nullopt;
  }
  return folder;
}

// When recording, `options` is only read and _header is filled. Wrap passes that header to the
// recorder, so Apply must run first.
void SessionTape::Apply(GameSession::Options& options) {
  if (_replay)
    CopyRunSettings(_replay->header, options);
  else
    CopyRunSettings(options, _header);
}

Platform::IBackend* SessionTape::Wrap(Platform::IBackend& device, std::string& error) {
  if (_replay) {
    // The player keeps references to the device and to the recording inside this tape, so both
    // must outlive its use. The tape owns whichever backend it returns.
    _player = std::make_unique<ReplayBackend>(device, *_replay);
    return _player.get();
  }
  _recorder = RecordingBackend::Open(device, _recordFile, _header, error);
  return _recorder.get();
}

void SessionTape::Attach(GameSession& session) {
  // Wrap creates one backend or the other, so at most one of these lines acts.
  if (_player) _player->Attach(session.Pointer(), session.Ads());
  if (_recorder) _recorder->Attach(session.Pointer(), session.Ads(), session.GetWorld().GetTime());
}

bool SessionTape::Finish(GameSession& session) {
  // A replay has no recorder and so nothing to finish, which counts as success.
  return !_recorder || _recorder->Finish(session.GetEngine().QuitRequested());
}

}  // namespace Tarvello
