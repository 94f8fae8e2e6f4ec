// A TrueType font loaded from disk: metrics, kerning and signed-distance glyph bitmaps.
#include "platform/render/Font.h"

// The implementation is the system stb library's, which the engine layer links; a second copy compiled
// here would pair stb_truetype with a different rectangle packer than the library's own.
#include <stb_truetype.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace Platform {

// Keeps the whole font file in memory and answers metric and glyph queries through stb_truetype,
// whose font info points into those bytes, so both must live as long as each other. Load fills
// this state once, after checking the file, and the const queries then only read it. One shared
// scale turns font units into pixels, so metrics, kerning and bitmaps asked for at the same size
// agree. The path search and the UTF-8 decoder need no loaded font.
struct Font::Impl {
  std::vector<unsigned char> data;
  stbtt_fontinfo info{};
  int ascent = 0;
  int descent = 0;
  int lineGap = 0;

  // stb divides the size by ascent minus descent: 1900 and -500 units at size 24 give 24 / 2400 =
  // 0.01 pixels per unit.
  float Scale(float size) const { return stbtt_ScaleForPixelHeight(&info, size); }
};

Font::Font(std::unique_ptr<Impl> impl, std::string path) : _impl(std::move(impl)), _path(std::move(path)) {}
// Defined here because destroying the unique_ptr needs the complete Impl, which the header only
// declares.
Font::~Font() = default;

std::vector<std::string> Font::SearchPaths(bool bold) {
  const std::string file = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
  // Debian/Ubuntu first, then the layouts other distributions and hand installs use.
  std::vector<std::string> paths{
      "/usr/share/fonts/truetype/dejavu/" + file,
      "/usr/share/fonts/TTF/" + file,
      "/usr/share/fonts/dejavu/" + file,
      "/usr/share/fonts/dejavu-sans-fonts/" + file,
      "/usr/share/fonts/truetype/" + file,
      "/usr/local/share/fonts/" + file,
      "/usr/share/fonts/" + file,
  };
  if (const char* home = std::getenv("HOME")) {
    paths.push_back(std::string(home) + "/.local/share/fonts/" + file);
    paths.push_back(std::string(home) + "/.fonts/" + file);
  }
  return paths;
}

std::string Font::FindSystemFont(bool bold) {
  // With an error code the check does not throw on a path it cannot examine; the search moves on
  // to the next one.
  std::error_code ec;
  for (const std::string& path : SearchPaths(bold))
    if (std::filesystem::is_regular_file(path, ec)) return path;
  return {};
}

std::unique_ptr<Font> Font::Load(const std::string& path, std::string* error) {
  auto fail = [&](std::string message) -> std::unique_ptr<Font> {
    if (error) *error = std::move(message);
    return nullptr;
  };
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return fail("cannot open font file " + path);
  auto impl = std::make_unique<Impl>();
  // In one read: a character at a time, the two fonts took a few ms of the start-up.
  impl->data.resize(static_cast<size_t>(std::max<std::streamoff>(0, in.tellg())));
  // Opening at the end gave the length, so the read must first go back to the start.
  in.seekg(0);
  if (!in.read(reinterpret_cast<char*>(impl->data.data()), static_cast<std::streamsize>(impl->data.size())))
    return fail("cannot read font file " + path);
  // stb_truetype reads the 12-byte header without knowing the file's length.
  constexpr size_t HeaderBytes = 12;
  const int offset = impl->data.size() < HeaderBytes ? -1 : stbtt_GetFontOffsetForIndex(impl->data.data(), 0);
  if (offset < 0 || !stbtt_InitFont(&impl->info, impl->data.data(), offset))
    return fail("not a TrueType font: " + path);
  stbtt_GetFontVMetrics(&impl->info, &impl->ascent, &impl->descent, &impl->lineGap);
  // make_unique cannot reach the private constructor.
  return std::unique_ptr<Font>(new Font(std::move(impl), path));
}

float Font::Ascent(float size) const { return static_cast<float>(_impl->ascent) * _impl->Scale(size); }
float Font::Descent(float size) const { return static_cast<float>(_impl->descent) * _impl->Scale(size); }

float Font::LineHeight(float size) const {
  // Descent is negative, so subtracting it adds its depth: 1900 + 500 units with no gap, at 0.01,
  // make 24 pixels.
  return static_cast<float>(_impl->ascent - _impl->descent + _impl->lineGap) * _impl->Scale(size);
}

float Font::Advance(char32_t codepoint, float size) const {
  int advance = 0;
  int bearing = 0;
  stbtt_GetCodepointHMetrics(&_impl->info, static_cast<int>(codepoint), &advance, &bearing);
  return static_cast<float>(advance) * _impl->Scale(size);
}

float Font::Kerning(char32_t left, char32_t right, float size) const {
  return static_cast<float>(
             stbtt_GetCodepointKernAdvance(&_impl->info, static_cast<int>(left), static_cast<int>(right))) *
         _impl->Scale(size);
}

bool Font::HasGlyph(char32_t codepoint) const {
  // Index 0 is the font's missing-glyph entry.
  return stbtt_FindGlyphIndex(&_impl->info, static_cast<int>(codepoint)) != 0;
}

GlyphBitmap Font::RenderSdf(char32_t codepoint, float size, int padding) const {
  GlyphBitmap glyph;
  int w = 0;
  int h = 0;
  int xoff = 0;
  int yoff = 0;
  // Padding must be above zero, since DistanceScale divides by it; 8 gives 128 / 8 = 16 levels per
  // pixel, so the field reaches 0 eight pixels outside the outline.
  unsigned char* sdf =
      stbtt_GetCodepointSDF(&_impl->info, _impl->Scale(size), static_cast<int>(codepoint), padding,
                            static_cast<unsigned char>(OnEdge), DistanceScale(padding), &w, &h, &xoff, &yoff);
  if (!sdf) return glyph;  // blank glyphs such as space have no bitmap
  glyph.width = w;
  glyph.height = h;
  glyph.offsetX = static_cast<float>(xoff);
  glyph.offsetY = static_cast<float>(yoff);
  glyph.pixels.assign(sdf, sdf + static_cast<size_t>(w) * static_cast<size_t>(h));
  stbtt_FreeSDF(sdf, nullptr);
  return glyph;
}

std::u32string Font::DecodeUtf8(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    const auto byte = static_cast<unsigned char>(text[i]);
    int length = 0;
    char32_t cp = 0;
    if (byte < 0x80) {
      length = 1;
      cp = byte;
    } else if ((byte & 0xE0) == 0xC0) {
      length = 2;
      cp = byte & 0x1F;
    } else if ((byte & 0xF0) == 0xE0) {
      length = 3;
      cp = byte & 0x0F;
    } else if ((byte & 0xF8) == 0xF0) {
      length = 4;
      cp = byte & 0x07;
    }
    // A stray continuation byte leaves length 0, and a sequence cut off by the end of the text
    // fails here before any byte past it is read.
    bool valid = length > 0 && i + static_cast<size_t>(length) <= text.size();
    for (int k = 1; valid && k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
      if ((next & 0xC0) != 0x80) valid = false;
      // Each continuation byte adds six bits: E2 82 AC grows from 0x2 to 0x82 to 0x20AC.
      cp = (cp << 6) | (next & 0x3F);
    }
    if (!valid) {
      out.push_back(U'\uFFFD');
      // Skipping a single byte lets decoding resume right after the bad one: E2 41 gives U+FFFD,
      // then A.
      ++i;
      continue;
    }
    out.push_back(cp);
    i += static_cast<size_t>(length);
  }
  return out;
}

}  // namespace Platform
