// Reading and writing the remembered window size ("WxH" in points).
#include "core/RememberedWindowSize.h"

#include <charconv>
#include <string>

#include "core/PreferenceKeys.h"

namespace Tarvello {

namespace {

// Keeps a window size as "WxH" text under one preference key and turns it back into numbers, where
// Read accepts the text only if both halves pass Dimension as whole decimal numbers from Smallest
// to Largest.
std::optional<int> Dimension(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars succeeds as soon as some leading digits parse, so the comparison with the end is
  // what rejects "800px"; an empty half, as in "x600", fails with an error instead.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (value < RememberedWindowSize::Smallest || value > RememberedWindowSize::Largest) return std::nullopt;
  return value;
}

}  // namespace

std::optional<glm::ivec2> RememberedWindowSize::Read(const Platform::IPreferenceStore& store, Platform::Log& log) {
  const std::string_view key = PreferenceKeys::WindowSize.key;
  if (!store.HasKey(key)) return std::nullopt;
  const std::string text = store.GetString(key);
  // The first x splits the text: "800x600x2" leaves "600x2" as the height, which Dimension
  // refuses.
  const size_t x = text.find('x');
  const auto width = x == std::string::npos ? std::nullopt : Dimension(std::string_view(text).substr(0, x));
  const auto height = x == std::string::npos ? std::nullopt : Dimension(std::string_view(text).substr(x + 1));
  if (width && height) return glm::ivec2(*width, *height);
  log.Warning("settings", "the stored window size '" + text + "' is not WxH; the window fits the display instead");
  return std::nullopt;
}

void RememberedWindowSize::Write(Platform::IPreferenceStore& store, glm::ivec2 size) {
  store.SetString(PreferenceKeys::WindowSize.key, std::to_string(size.x) + "x" + std::to_string(size.y));
}

}  // namespace Tarvello
