// Text layout: UTF-8 decoding, alignment inside the rect, wrapping and line breaks.
#include "platform/render/TextLayout.h"

#include <gtest/gtest.h>

#include <memory>

namespace Platform {
namespace {

TEST(TextLayoutTest, DecodesUtf8AndMarksBadBytes) {
  struct Case {
    std::string text;
    std::u32string expected;
  };
  const Case cases[] = {
      {"abc", U"abc"},
      {"caf\xC3\xA9", U"caf\u00E9"},
      {"\xE2\x82\xAC 5", U"\u20AC 5"},
      {"\xF0\x9F\x98\x80", U"\U0001F600"},
      {"a\xFF"
       "b",
       U"a\uFFFD"
       "b"},
      {"\xE2\x82", U"\uFFFD\uFFFD"},
  };
  for (const Case& c : cases) EXPECT_EQ(Font::DecodeUtf8(c.text), c.expected) << c.text;
}

class TextLayoutWithFont : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string path = Font::FindSystemFont(true);
    // Skipping in SetUp also keeps the test body from running, so the tests can use _font without
    // checking it.
    if (path.empty()) GTEST_SKIP() << "DejaVu Sans Bold not installed (fonts-dejavu-core)";
    std::string error;
    _font = Font::Load(path, &error);
    ASSERT_NE(_font, nullptr) << error;
  }
  // The rectangle spans x 100 to 700 and y 200 to 500, so its centre is (400, 350); the alignment
  // checks use these numbers.
  UiText Text(std::string s, TextAlign align = TextAlign::Center) const {
    UiText t;
    t.text = std::move(s);
    t.rect = {100, 200, 600, 300};
    t.size = 50;
    t.align = align;
    return t;
  }
  std::unique_ptr<Font> _font;
};

TEST_F(TextLayoutWithFont, AlignsEachLineInsideTheRect) {
  for (TextAlign align : {TextAlign::Left, TextAlign::Center, TextAlign::Right}) {
    const ArrangedText laid = TextLayout::Arrange(*_font, Text("Look inside", align));
    ASSERT_EQ(laid.lines.size(), 1u);
    const TextLine& line = laid.lines[0];
    EXPECT_NEAR(line.width, TextLayout::MeasureWidth(*_font, "Look inside", 50), 1e-3f);
    const float expected = align == TextAlign::Left     ? 100.0f
                           : align == TextAlign::Center ? 400.0f - line.width / 2
                                                        : 700.0f - line.width;
    EXPECT_NEAR(line.left, expected, 1e-3f);
    EXPECT_NEAR(laid.glyphs.front().pen.x, line.left, 1e-3f);
    // Vertically centred: the block's middle is the rect's middle.
    EXPECT_NEAR(laid.bounds.y + laid.bounds.height / 2, 350.0f, 1e-3f);
  }
  EXPECT_EQ(TextLayout::Arrange(*_font, Text("a b")).glyphs.size(), 2u) << "spaces take room but draw nothing";
}

TEST_F(TextLayoutWithFont, WrapsAtSpacesAndHonoursNewlines) {
  UiText text = Text("the quick brown fox jumps over the lazy dog again and again");
  text.wrap = true;
  const ArrangedText wrapped = TextLayout::Arrange(*_font, text);
  ASSERT_GT(wrapped.lines.size(), 1u);
  for (const TextLine& line : wrapped.lines) EXPECT_LE(line.width, 600.0f);
  // Neighbouring baselines lie one line height apart, so wrapped lines neither overlap nor drift.
  for (size_t i = 1; i < wrapped.lines.size(); ++i)
    EXPECT_NEAR(wrapped.lines[i].baseline - wrapped.lines[i - 1].baseline, _font->LineHeight(50), 1e-3f);

  text.wrap = false;
  EXPECT_EQ(TextLayout::Arrange(*_font, text).lines.size(), 1u);
  // The empty line between the two newlines counts, giving four lines, and explicit breaks work
  // with wrapping off.
  text.text = "one\ntwo\n\nfour";
  EXPECT_EQ(TextLayout::Arrange(*_font, text).lines.size(), 4u);
  // A word wider than the rect keeps a line to itself rather than vanishing.
  text.text = "Supercalifragilisticexpialidocious yes";
  text.wrap = true;
  text.rect.width = 200;
  const ArrangedText longWord = TextLayout::Arrange(*_font, text);
  // The long word overflows its line and the short word moves to the next, so the width limit does
  // not hold for a single word.
  ASSERT_EQ(longWord.lines.size(), 2u);
  EXPECT_GT(longWord.lines[0].width, 200.0f);
}

// A label that must stay on one line (a rank's name) is drawn smaller instead of breaking; one that fits keeps its
// size.
TEST_F(TextLayoutWithFont, ShrinkToFitKeepsOneLineInsideTheRect) {
  UiText text = Text("NEW RANK! Head of the Checkpoint");
  text.wrap = true;
  text.shrinkToFit = true;
  const ArrangedText shrunk = TextLayout::Arrange(*_font, text);
  ASSERT_EQ(shrunk.lines.size(), 1u);
  EXPECT_LT(shrunk.size, 50.0f);
  EXPECT_NEAR(shrunk.lines[0].width, 600.0f, 1.0f);
  EXPECT_NEAR(shrunk.lines[0].left, 100.0f, 1.0f);

  text.text = "Bag Checker";
  const ArrangedText fits = TextLayout::Arrange(*_font, text);
  EXPECT_EQ(fits.size, 50.0f);
  EXPECT_EQ(fits.lines.size(), 1u);
}

TEST_F(TextLayoutWithFont, GlyphsComeOutAsDistanceFields) {
  const GlyphBitmap glyph = _font->RenderSdf(U'O', 48.0f, 8);
  ASSERT_GT(glyph.width, 16);
  ASSERT_GT(glyph.height, 16);
  // Far outside the outline the field is low, on the ring of the O it is high, in the hole low again.
  const auto at = [&](int x, int y) { return glyph.pixels[static_cast<size_t>(y * glyph.width + x)]; };
  EXPECT_LT(at(0, glyph.height / 2), Font::OnEdge - 60);
  EXPECT_LT(at(glyph.width / 2, glyph.height / 2), Font::OnEdge);
  int above = 0;
  // Counts the pixels inside the stroke along the middle row, which passes through the left and
  // right sides of the letter.
  for (int x = 0; x < glyph.width; ++x) above += at(x, glyph.height / 2) > Font::OnEdge ? 1 : 0;
  EXPECT_GT(above, 4) << "the two sides of the O";
}

}  // namespace
}  // namespace Platform
