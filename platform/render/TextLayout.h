// Places the glyphs of a UiText run: line breaks, word wrap, kerning and alignment inside its rect.
#pragma once

#include "platform/render/Font.h"
#include "platform/render/RenderFrame.h"

#include <string>
#include <vector>

namespace Platform {

struct PlacedGlyph {
  char32_t codepoint = 0;
  glm::vec2 pen{0.0f};  // where the glyph's origin sits on its baseline, reference pixels
};

struct TextLine {
  float width = 0.0f;
  float left = 0.0f;      // x of the line's first pen position
  float baseline = 0.0f;  // y
};

struct ArrangedText {
  std::vector<PlacedGlyph> glyphs;  // spaces and newlines are left out
  std::vector<TextLine> lines;
  UiRect bounds;      // the block from the first line's ascent to the last line's descent
  float size = 0.0f;  // the line height the glyphs were placed at: the text's own, or less when shrunk to fit
};

class TextLayout {
 public:
  static ArrangedText Arrange(const Font& font, const UiText& text);
  // Width of one line without wrapping.
  static float MeasureWidth(const Font& font, std::string_view text, float size);
};

}  // namespace Platform
