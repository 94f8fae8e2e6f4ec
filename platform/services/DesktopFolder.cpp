// Finding the desktop folder the way the desktop's own user-dirs tools do.
#include "platform/services/DesktopFolder.h"

#include <cstdlib>
#include <fstream>
#include <string_view>

namespace Platform {

namespace {

std::optional<std::string> NonEmpty(const EnvironmentLookup& environment, const char* name) {
  std::optional<std::string> value = environment(name);
  if (value && value->empty()) return std::nullopt;
  return value;
}

// A user-dirs.dirs value is "$HOME/relative" or "/absolute", shell-quoted; anything else is not valid.
std::optional<std::filesystem::path> ParseUserDir(std::string_view quoted, const std::filesystem::path& home) {
  if (quoted.size() < 2 || quoted.front() != '"' || quoted.back() != '"') return std::nullopt;
  std::string value;
  for (size_t i = 1; i + 1 < quoted.size(); ++i) {
    if (quoted[i] == '\\' && i + 2 < quoted.size()) ++i;  // shell escape: the next character as it is
    value += quoted[i];
  }
  constexpr std::string_view homePrefix = "$HOME";
  if (value.starts_with(homePrefix)) {
    std::string_view rest = std::string_view(value).substr(homePrefix.size());
    if (!rest.empty() && rest.front() != '/') return std::nullopt;  // "$HOMEX" is some other variable
    while (rest.starts_with('/')) rest.remove_prefix(1);
    return rest.empty() ? home : home / rest;
  }
  if (value.starts_with('/')) return std::filesystem::path(value);
  return std::nullopt;
}

std::optional<std::filesystem::path> FromUserDirsFile(const EnvironmentLookup& environment,
                                                      const std::filesystem::path& home) {
  std::filesystem::path config = home / ".config";
  // A relative XDG_CONFIG_HOME is not valid and is ignored, as the base-directory rules say.
  if (auto configHome = NonEmpty(environment, "XDG_CONFIG_HOME"); configHome && configHome->front() == '/')
    config = *configHome;
  std::ifstream in(config / "user-dirs.dirs");
  constexpr std::string_view key = "XDG_DESKTOP_DIR=";
  std::optional<std::filesystem::path> found;
  for (std::string line; std::getline(in, line);) {
    std::string_view text(line);
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
    if (!text.starts_with(key)) continue;
    // The file is sourced by the shell, so a later line wins.
    if (auto dir = ParseUserDir(text.substr(key.size()), home)) found = dir;
  }
  return found;
}

}  // namespace

std::filesystem::path DesktopFolder(const EnvironmentLookup& environment) {
  if (auto explicitDir = NonEmpty(environment, "XDG_DESKTOP_DIR")) return *explicitDir;
  const std::optional<std::string> home = NonEmpty(environment, "HOME");
  if (!home) return ".";
  if (auto fromFile = FromUserDirsFile(environment, *home)) return *fromFile;
  return std::filesystem::path(*home) / "Desktop";
}

std::filesystem::path DesktopFolder() {
  return DesktopFolder([](const char* name) -> std::optional<std::string> {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
  });
}

}  // namespace Platform
