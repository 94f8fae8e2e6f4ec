// The user's desktop folder, where developer screenshots go.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace Platform {

// Reads one environment variable; nothing when it is unset.
using EnvironmentLookup = std::function<std::optional<std::string>(const char* name)>;

// In this order: $XDG_DESKTOP_DIR when set; the XDG_DESKTOP_DIR line of user-dirs.dirs in
// $XDG_CONFIG_HOME (else $HOME/.config); $HOME/Desktop. Without HOME, the current folder.
std::filesystem::path DesktopFolder(const EnvironmentLookup& environment);
// The same, from the process environment.
std::filesystem::path DesktopFolder();

}  // namespace Platform
