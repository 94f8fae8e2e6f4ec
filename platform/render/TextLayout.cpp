// Places the glyphs of a UiText run: line breaks, word wrap, kerning and alignment inside its rect.
#include "platform/render/TextLayout.h"

#include <algorithm>

namespace Platform {

namespace {

// Arrange decodes the text, settles the size, breaks the lines at that size and then walks a pen
// along each line to place its glyphs. WidthOf adds up advances and the kerning between neighbours
// just as that pen moves; the two must stay in step, or centred and right-aligned lines would miss
// their place. The same sum drives wrapping, shrinking and MeasureWidth.
float WidthOf(const Font& font, const std::u32string& line, float size) {
  float width = 0.0f;
  for (size_t i = 0; i < line.size(); ++i) {
    width += font.Advance(line[i], size);
    if (i + 1 < line.size()) width += font.Kerning(line[i], line[i + 1], size);
  }
  return width;
}

// Greedy wrap at spaces; a single word wider than the rect gets a line to itself rather than being cut.
std::vector<std::u32string> BreakLines(const Font& font, const std::u32string& text, float size, bool wrap,
                                       float maxWidth) {
  // Starts with one paragraph, so empty text still gives one line and Arrange's lines.size() - 1
  // cannot wrap below zero.
  std::vector<std::u32string> paragraphs(1);
  for (char32_t c : text) {
    if (c == U'\n')
      paragraphs.emplace_back();
    else if (c != U'\r')
      paragraphs.back().push_back(c);
  }
  if (!wrap) return paragraphs;

  std::vector<std::u32string> lines;
  for (const std::u32string& paragraph : paragraphs) {
    std::u32string line;
    size_t start = 0;
    // The <= gives an empty paragraph one pass and lets a trailing space add a last empty word.
    // Repeated spaces within a line survive as empty words, but spaces at its start vanish.
    while (start <= paragraph.size()) {
      size_t end = paragraph.find(U' ', start);
      if (end == std::u32string::npos) end = paragraph.size();
      const std::u32string word = paragraph.substr(start, end - start);
      const std::u32string candidate = line.empty() ? word : line + U' ' + word;
      // The whole candidate is measured, so kerning around the joining space counts. On a break
      // that space is dropped.
      if (!line.empty() && WidthOf(font, candidate, size) > maxWidth) {
        lines.push_back(line);
        line = word;
      } else {
        line = candidate;
      }
      start = end + 1;
    }
    // Pushed even when empty, so a blank line keeps its height.
    lines.push_back(line);
  }
  return lines;
}

// The size at which the widest line just fits `maxWidth`; widths grow in proportion to the size.
float FittedSize(const Font& font, const std::u32string& text, float size, float maxWidth) {
  float widest = 0.0f;
  for (const std::u32string& line : BreakLines(font, text, size, false, maxWidth))
    widest = std::max(widest, WidthOf(font, line, size));
  // Only ever shrinks: at size 40, a widest line of 200 in a width of 150 gives 40 * 150 / 200 =
  // 30.
  return widest > maxWidth && widest > 0.0f ? size * maxWidth / widest : size;
}

}  // namespace

ArrangedText TextLayout::Arrange(const Font& font, const UiText& text) {
  ArrangedText out;
  const std::u32string decoded = Font::DecodeUtf8(text.text);
  const float size = text.shrinkToFit ? FittedSize(font, decoded, text.size, text.rect.width) : text.size;
  out.size = size;
  // Shrinking turns wrapping off: a fitted line sits right at the limit, where rounding could
  // otherwise break it.
  const std::vector<std::u32string> lines =
      BreakLines(font, decoded, size, text.wrap && !text.shrinkToFit, text.rect.width);
  const float lineHeight = font.LineHeight(size);
  const float ascent = font.Ascent(size);
  // From the first line's ascent to the last line's descent, which counts as negative. Three lines
  // with line height 24, ascent 18 and descent -5 give 48 + 18 + 5 = 71.
  const float blockHeight = lineHeight * static_cast<float>(lines.size() - 1) + ascent - font.Descent(size);

  float top = text.rect.y;
  // A block taller than the rect sticks out equally above and below.
  if (text.verticalAlign == TextVerticalAlign::Middle) top = text.rect.y + (text.rect.height - blockHeight) * 0.5f;
  if (text.verticalAlign == TextVerticalAlign::Bottom) top = text.rect.y + text.rect.height - blockHeight;

  // Start at opposite edges of the rect so that the lines pull them to the real extent.
  float minLeft = text.rect.x + text.rect.width;
  float maxRight = text.rect.x;
  for (size_t li = 0; li < lines.size(); ++li) {
    const std::u32string& line = lines[li];
    TextLine placed;
    placed.width = WidthOf(font, line, size);
    placed.baseline = top + ascent + lineHeight * static_cast<float>(li);
    placed.left = text.rect.x;
    if (text.align == TextAlign::Center) placed.left = text.rect.x + (text.rect.width - placed.width) * 0.5f;
    if (text.align == TextAlign::Right) placed.left = text.rect.x + text.rect.width - placed.width;
    minLeft = std::min(minLeft, placed.left);
    maxRight = std::max(maxRight, placed.left + placed.width);

    float pen = placed.left;
    for (size_t i = 0; i < line.size(); ++i) {
      // A space gives no glyph but still moves the pen.
      if (line[i] != U' ') out.glyphs.push_back({line[i], {pen, placed.baseline}});
      pen += font.Advance(line[i], size);
      if (i + 1 < line.size()) pen += font.Kerning(line[i], line[i + 1], size);
    }
    out.lines.push_back(placed);
  }
  if (minLeft > maxRight) minLeft = maxRight = text.rect.x;
  // Built from advances and font metrics, not from the glyphs' drawn shapes.
  out.bounds = {minLeft, top, maxRight - minLeft, blockHeight};
  return out;
}

// Does not split at line breaks: the text is measured as a single line.
float TextLayout::MeasureWidth(const Font& font, std::string_view text, float size) {
  return WidthOf(font, Font::DecodeUtf8(text), size);
}

}  // namespace Platform
