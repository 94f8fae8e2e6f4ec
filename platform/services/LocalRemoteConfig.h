// Remote configuration on the desktop: booleans from remote-config.json in the data folder and from
// KEY=VALUE overrides on the command line, delivered a few frames after a fetch like a network answer.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/di/ITickable.h"
#include "platform/services/DeferredCalls.h"
#include "platform/services/DiagnosticSink.h"
#include "platform/services/IRemoteConfig.h"

namespace Platform {

// Boolean settings by key (heterogeneous lookup: GetBool takes a string_view).
using RemoteValues = std::map<std::string, bool, std::less<>>;

// The file is an object of key -> true / false. A missing file means defaults; a broken one gives one
// diagnostic line naming the file and the bad entry, and its values are not used. Overrides win over
// the file. Bound with the frame loop as a tickable (World::AddTickable).
class LocalRemoteConfig : public IRemoteConfig, public ITickable {
 public:
  static constexpr const char* FileName = "remote-config.json";
  static constexpr int DefaultFetchTicks = 3;

  LocalRemoteConfig(std::filesystem::path dataFolder, RemoteValues overrides, DiagnosticSink diagnostics = {},
                    int fetchTicks = DefaultFetchTicks);
  // Pending callbacks hold this object's address.
  LocalRemoteConfig(const LocalRemoteConfig&) = delete;
  LocalRemoteConfig& operator=(const LocalRemoteConfig&) = delete;

  // Adds one command-line override "KEY=VALUE" (VALUE true, false, 1 or 0) to `overrides`; on a bad one
  // returns the message and adds nothing.
  static std::optional<std::string> AddOverride(std::string_view keyEqualsValue, RemoteValues& overrides);

  void SubscribeFetchCompleted(std::function<void(RemoteConfigOrigin origin)> handler) override;
  void FetchConfigs(const RemoteAttributes& userAttributes, const RemoteAttributes& appAttributes) override;
  bool GetBool(std::string_view key, bool defaultValue) const override;

  void Tick() override { _calls.RunDue(); }

 private:
  // The file is read when the fetch completes, as a server would answer with what it holds then.
  void CompleteFetch();
  // The file's values, or nothing when it is missing or broken.
  std::optional<RemoteValues> ReadFile() const;

  std::filesystem::path _path;
  RemoteValues _overrides;
  DiagnosticSink _diagnostics;
  int _fetchTicks;
  DeferredCalls _calls;
  RemoteValues _values;
  std::vector<std::function<void(RemoteConfigOrigin)>> _fetchCompleted;
};

}  // namespace Platform
