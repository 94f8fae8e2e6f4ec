// A TrueType font loaded from disk: metrics, kerning and signed-distance glyph bitmaps.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

// A glyph as a signed distance field: 128 on the outline, larger inside, falling by
// `DistanceScale` per pixel. One bitmap serves every size, outline and shadow.
struct GlyphBitmap {
  int width = 0;
  int height = 0;
  float offsetX = 0.0f;  // from the pen position on the baseline to the bitmap's top-left, in pixels
  float offsetY = 0.0f;
  std::vector<std::uint8_t> pixels;
};

// Sizes are pixel heights from the highest ascender to the lowest descender.
class Font {
 public:
  static constexpr int OnEdge = 128;

  // Where the DejaVu Sans family is usually installed, most likely first; `FONT_PATH` style overrides
  // are the caller's business (pass a path to Load).
  static std::vector<std::string> SearchPaths(bool bold);
  // The first of SearchPaths that exists, or empty.
  static std::string FindSystemFont(bool bold);
  // Null with `error` filled when the file is missing or not a font.
  static std::unique_ptr<Font> Load(const std::string& path, std::string* error = nullptr);

  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  const std::string& Path() const { return _path; }
  float Ascent(float size) const;
  float Descent(float size) const;  // negative: below the baseline
  float LineHeight(float size) const;
  float Advance(char32_t codepoint, float size) const;
  float Kerning(char32_t left, char32_t right, float size) const;
  bool HasGlyph(char32_t codepoint) const;
  // `padding` pixels of distance ramp around the glyph; DistanceScale(padding) tells the slope.
  GlyphBitmap RenderSdf(char32_t codepoint, float size, int padding) const;
  static float DistanceScale(int padding) { return static_cast<float>(OnEdge) / static_cast<float>(padding); }

  // Invalid bytes become U+FFFD so a bad string still shows where it went wrong.
  static std::u32string DecodeUtf8(std::string_view text);

 private:
  struct Impl;
  explicit Font(std::unique_ptr<Impl> impl, std::string path);

  std::unique_ptr<Impl> _impl;
  std::string _path;
};

}  // namespace Platform
