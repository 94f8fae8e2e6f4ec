// Local remote configuration: the file, the overrides and the frame-delayed fetch.
#include "platform/services/LocalRemoteConfig.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace Platform {

namespace {

// Case-sensitive, with no trimming: "True", " 1" and empty text all give nothing.
std::optional<bool> ParseBool(std::string_view text) {
  if (text == "true" || text == "1") return true;
  if (text == "false" || text == "0") return false;
  return std::nullopt;
}

// nlohmann's messages start with "[json.exception.parse_error.101] "; the rest is what a reader needs.
std::string WithoutExceptionTag(const std::string& what) {
  const size_t end = what.find("] ");
  return end == std::string::npos ? what : what.substr(end + 2);
}

}  // namespace

LocalRemoteConfig::LocalRemoteConfig(std::filesystem::path dataFolder, RemoteValues overrides,
                                     DiagnosticSink diagnostics, int fetchTicks)
    : _path(std::move(dataFolder) / FileName),
      _overrides(std::move(overrides)),
      _diagnostics(std::move(diagnostics)),
      _fetchTicks(fetchTicks) {}

// The result is inverted from the usual: nothing means success. The split is at the first '=', so
// "a=b=true" has key "a" and value "b=true", which is refused.
std::optional<std::string> LocalRemoteConfig::AddOverride(std::string_view keyEqualsValue, RemoteValues& overrides) {
  const std::string quoted = "remote setting '" + std::string(keyEqualsValue) + "'";
  const size_t eq = keyEqualsValue.find('=');
  if (eq == std::string_view::npos) return quoted + " is not KEY=VALUE";
  const std::string_view key = keyEqualsValue.substr(0, eq);
  if (key.empty()) return quoted + " has an empty key";
  const std::optional<bool> value = ParseBool(keyEqualsValue.substr(eq + 1));
  if (!value) return quoted + ": the value must be true, false, 1 or 0";
  // A key given twice keeps its last value.
  overrides.insert_or_assign(std::string(key), *value);
  return std::nullopt;
}

void LocalRemoteConfig::SubscribeFetchCompleted(std::function<void(RemoteConfigOrigin origin)> handler) {
  _fetchCompleted.push_back(std::move(handler));
}

void LocalRemoteConfig::FetchConfigs(const RemoteAttributes&, const RemoteAttributes&) {
  // Each call queues its own completion, so two fetches notify the subscribers twice. Both
  // attribute maps are ignored.
  _calls.Post([this] { CompleteFetch(); }, _fetchTicks);
}

bool LocalRemoteConfig::GetBool(std::string_view key, bool defaultValue) const {
  auto it = _values.find(key);
  return it == _values.end() ? defaultValue : it->second;
}

void LocalRemoteConfig::CompleteFetch() {
  std::optional<RemoteValues> file = ReadFile();
  // Worked out before `file` is moved from. An empty object in the file still counts as fetched;
  // Defaults needs both no usable file and no overrides.
  const bool fetched = file.has_value() || !_overrides.empty();
  // Replaces the whole set, so a key gone from the file since the last fetch falls back to the
  // caller's default.
  _values = file ? std::move(*file) : RemoteValues{};
  // Applied after the file so that they win: "music": true in the file with the override music=0
  // ends as false. Subscribers run after this, so GetBool in a handler sees the merged values.
  for (const auto& [key, value] : _overrides) _values.insert_or_assign(key, value);
  const RemoteConfigOrigin origin = fetched ? RemoteConfigOrigin::Fetched : RemoteConfigOrigin::Defaults;
  for (const auto& handler : _fetchCompleted) handler(origin);
}

std::optional<RemoteValues> LocalRemoteConfig::ReadFile() const {
  std::ifstream in(_path, std::ios::binary);
  if (!in) return std::nullopt;  // no file: the defaults, as with a server that has nothing set
  std::ostringstream text;
  text << in.rdbuf();
  const auto report = [this](const std::string& what) {
    if (_diagnostics) _diagnostics(_path.string() + ": " + what + "; using the defaults");
  };

  nlohmann::json root;
  try {
    root = nlohmann::json::parse(text.str());
  } catch (const nlohmann::json::parse_error& error) {
    report(WithoutExceptionTag(error.what()));
    return std::nullopt;
  }
  if (!root.is_object()) {
    report("the top level must be an object of key -> true or false");
    return std::nullopt;
  }
  RemoteValues values;
  for (const auto& [key, value] : root.items()) {
    // One bad entry rejects the whole file: {"a": true, "b": 1} yields nothing, not even "a".
    // Numbers are refused here, although overrides accept 1 and 0.
    if (!value.is_boolean()) {
      // The JSON pointer form names the entry, for example "/b", and escapes special characters in
      // the key.
      report((nlohmann::json::json_pointer() / key).to_string() + ": expected true or false");
      return std::nullopt;
    }
    values.emplace(key, value.get<bool>());
  }
  return values;
}

}  // namespace Platform
