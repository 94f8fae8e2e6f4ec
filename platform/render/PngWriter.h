// Writes RGBA pixels to a PNG file, for screenshots and for looking at generated sprites.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Platform {

class PngWriter {
 public:
  // `rgba` is width * height * 4 bytes, first row at the top. False when the file cannot be written.
  static bool Write(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba);
};

}  // namespace Platform
