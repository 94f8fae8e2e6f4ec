// UI drawing: the renderer and the hit-test mapping agree, fills and corners clip right, text leaves ink.
#include "GlTestContext.h"

#include "platform/render/SpriteCanvas.h"
#include "platform/render/TextLayout.h"
#include "platform/render/UiScaler.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Platform::Sdl::Testing {
namespace {

const glm::vec4 Black{0.0f, 0.0f, 0.0f, 1.0f};
const glm::vec4 Red{1.0f, 0.0f, 0.0f, 1.0f};

class UiRenderTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { GlTestContext::Open(); }
  static void TearDownTestSuite() { GlTestContext::Close(); }
  void SetUp() override {
    if (!GlTestContext::Open()) FAIL() << "no GL context: " << GlTestContext::Error();
  }

  static RenderFrame Blank() {
    RenderFrame frame;
    frame.skyTop = frame.skyBottom = Black;
    return frame;
  }
  static UiQuad Quad(UiRect rect, glm::vec4 colour = Red) {
    UiQuad quad;
    quad.rect = rect;
    quad.colour = colour;
    return quad;
  }
  // The colour at a reference point when the frame is drawn at `size`.
  static glm::vec4 At(const Image& image, glm::vec2 reference) {
    return image.At(UiScaler(glm::vec2(image.size)).ReferenceToWindow(reference));
  }
};

TEST_F(UiRenderTest, QuadLandsWhereTheMappingSaysAtAnyWindowSize) {
  RenderFrame frame = Blank();
  frame.ui.emplace_back(Quad({500, 900, 80, 120}));
  for (glm::ivec2 size : {glm::ivec2(360, 640), glm::ivec2(600, 600), glm::ivec2(800, 450)}) {
    const Image image = GlTestContext::Render(frame, size);
    SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
    EXPECT_LT(ColourDistance(At(image, {540, 960}), Red), 0.05f);
    EXPECT_LT(ColourDistance(At(image, {505, 905}), Red), 0.05f);
    EXPECT_LT(ColourDistance(At(image, {575, 1015}), Red), 0.05f);
    for (glm::vec2 outside : {glm::vec2(480, 960), glm::vec2(600, 960), glm::vec2(540, 880), glm::vec2(540, 1040)})
      EXPECT_LT(ColourDistance(At(image, outside), Black), 0.05f) << outside.x << "," << outside.y;
    // The same window point maps back to the same reference point the game would hit-test.
    const UiScaler scaler{glm::vec2(size)};
    const glm::vec2 back = scaler.WindowToReference(scaler.ReferenceToWindow({540, 960}));
    EXPECT_NEAR(back.x, 540.0f, 1e-3f);
    EXPECT_NEAR(back.y, 960.0f, 1e-3f);
  }
}

TEST_F(UiRenderTest, FillsClipTheQuad) {
  RenderFrame frame = Blank();
  UiQuad bar = Quad({100, 200, 800, 100});
  bar.fill = FillMode::Horizontal;
  bar.fillAmount = 0.25f;
  frame.ui.emplace_back(bar);
  UiQuad dial = Quad({340, 800, 400, 400});
  dial.fill = FillMode::Radial;
  dial.fillAmount = 0.25f;  // twelve to three o'clock
  frame.ui.emplace_back(dial);
  UiQuad meter = Quad({100, 1400, 100, 400});
  meter.fill = FillMode::Vertical;
  meter.fillAmount = 0.25f;  // the bottom quarter: y 1700 to 1800
  frame.ui.emplace_back(meter);
  const Image image = GlTestContext::Render(frame, {540, 960});

  struct Probe {
    glm::vec2 point;
    bool filled;
    const char* what;
  };
  const Probe probes[] = {
      {{260, 250}, true, "bar at 20%"},
      {{340, 250}, false, "bar at 30%"},
      {{640, 900}, true, "dial at half past one"},
      {{640, 1100}, false, "dial at half past four"},
      {{440, 1100}, false, "dial at half past seven"},
      {{440, 900}, false, "dial at half past ten"},
      {{150, 1760}, true, "meter at 10% from the bottom"},
      {{150, 1680}, false, "meter at 30% from the bottom"},
  };
  for (const Probe& probe : probes) {
    const glm::vec4 c = At(image, probe.point);
    EXPECT_EQ(ColourDistance(c, Red) < 0.1f, probe.filled) << probe.what;
  }
}

// A sliced sprite keeps its corners at their own size on a long, flat panel; stretched, the left corner
// would round off a sixth of the panel's width.
TEST_F(UiRenderTest, SlicedSpritesKeepTheirCornersOnAStretchedPanel) {
  RenderFrame frame = Blank();
  UiQuad panel = Quad({100, 400, 800, 200});
  panel.sprite = "rounded-rect";
  frame.ui.emplace_back(panel);
  UiQuad fitted = panel;
  fitted.rect = {100, 1000, 800, 200};
  fitted.preserveAspect = true;  // fitted sprites are not sliced: a 200 x 200 square in the middle
  frame.ui.emplace_back(fitted);
  const Image image = GlTestContext::Render(frame, {1080, 1920});
  EXPECT_LT(ColourDistance(At(image, {160, 404}), Red), 0.1f) << "the top edge past the corner is filled";
  EXPECT_LT(ColourDistance(At(image, {104, 460}), Red), 0.1f) << "the left edge past the corner is filled";
  EXPECT_LT(ColourDistance(At(image, {103, 403}), Black), 0.1f) << "the corner itself is round";
  EXPECT_LT(ColourDistance(At(image, {500, 500}), Red), 0.1f);
  EXPECT_LT(ColourDistance(At(image, {380, 1100}), Black), 0.1f);
  EXPECT_LT(ColourDistance(At(image, {500, 1100}), Red), 0.1f);
}

TEST_F(UiRenderTest, RoundedCornersRotationAndShadowShapeTheQuad) {
  RenderFrame frame = Blank();
  frame.skyTop = frame.skyBottom = glm::vec4(1.0f);
  UiQuad rounded = Quad({100, 100, 400, 300});
  rounded.cornerRadius = 100;
  rounded.shadow = 30;
  frame.ui.emplace_back(rounded);
  UiQuad turned = Quad({600, 600, 400, 100});
  turned.rotationDegrees = 90;
  frame.ui.emplace_back(turned);
  const Image image = GlTestContext::Render(frame, {540, 960});
  const glm::vec4 white{1.0f};

  EXPECT_LT(ColourDistance(At(image, {300, 250}), Red), 0.05f);
  EXPECT_LT(ColourDistance(At(image, {110, 110}), white), 0.15f) << "corner should be cut away";
  EXPECT_LT(ColourDistance(At(image, {300, 105}), Red), 0.05f) << "straight edge should reach the rect";
  const glm::vec4 underneath = At(image, {300, 412});
  EXPECT_LT(underneath.x, 0.95f) << "drop shadow below the quad";
  EXPECT_GT(underneath.x, 0.4f) << "the shadow should be soft, not black";

  // Turned a quarter about its centre (800, 650), the wide bar now stands upright.
  EXPECT_LT(ColourDistance(At(image, {800, 500}), Red), 0.05f);
  EXPECT_LT(ColourDistance(At(image, {800, 800}), Red), 0.05f);
  EXPECT_LT(ColourDistance(At(image, {650, 650}), white), 0.05f);
}

// Quads drawn alike go out as one draw, but only while nothing drawn differently comes between them:
// merging across a different program, sprite or a text would reorder what the player sees.
TEST_F(UiRenderTest, QuadsDrawnAlikeShareADrawOnlyWhileNothingComesBetween) {
  UiQuad plain = Quad({100, 100, 200, 200});
  UiQuad outlined = plain;  // an outline is a program of its own
  outlined.outlineWidth = 4;
  UiQuad circle = plain;
  circle.sprite = "circle";
  UiQuad shadowed = plain;
  shadowed.shadow = 20;
  UiText text;
  text.text = "A";
  text.rect = {100, 400, 200, 100};
  struct Case {
    const char* what;
    std::vector<UiDraw> ui;
    int batches;
  };
  const Case cases[] = {
      {"a run of plain quads", {plain, plain, plain}, 1},
      {"an outlined quad between plain ones", {plain, outlined, plain}, 3},
      {"a text between plain quads", {plain, text, plain}, 2},
      {"another sprite", {plain, circle, circle, plain}, 3},
      {"each shadow under its own quad", {shadowed, shadowed}, 4},
      {"empty quads draw nothing", {plain, Quad({0, 0, 0, 50}), plain}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RenderFrame frame = Blank();
    frame.ui = c.ui;
    GlTestContext::Render(frame, {270, 480});
    EXPECT_EQ(GlTestContext::Renderer().LastFrame().uiBatches, c.batches);
    EXPECT_EQ(GlTestContext::Renderer().LastFrame().uiDraws, static_cast<int>(c.ui.size()));
  }
}

TEST_F(UiRenderTest, BatchedQuadsKeepThePaintersOrder) {
  const glm::vec4 blue{0.0f, 0.0f, 1.0f, 1.0f};
  const glm::vec4 green{0.0f, 1.0f, 0.0f, 1.0f};
  RenderFrame frame = Blank();
  // Red then blue in one batch, an outlined green over both (another program), then red again over
  // the green's middle in a batch of its own.
  frame.ui.emplace_back(Quad({100, 100, 400, 400}, Red));
  frame.ui.emplace_back(Quad({300, 100, 400, 400}, blue));
  UiQuad outlined = Quad({200, 300, 400, 400}, green);
  outlined.outlineWidth = 4;
  outlined.outlineColour = green;
  frame.ui.emplace_back(outlined);
  frame.ui.emplace_back(Quad({350, 450, 100, 100}, Red));
  const Image image = GlTestContext::Render(frame, {540, 960});
  EXPECT_EQ(GlTestContext::Renderer().LastFrame().uiBatches, 3);
  struct Probe {
    glm::vec2 point;
    glm::vec4 colour;
  };
  for (const Probe& probe : {Probe{{150, 150}, Red}, Probe{{400, 150}, blue}, Probe{{650, 150}, blue},
                             Probe{{250, 350}, green}, Probe{{550, 650}, green}, Probe{{400, 500}, Red}}) {
    EXPECT_LT(ColourDistance(At(image, probe.point), probe.colour), 0.05f) << probe.point.x << "," << probe.point.y;
  }
}

// A sprite drawn far smaller than it is painted reads its smaller mipmap levels: a checkerboard of
// odd size must average to grey there (a wrong or missing level shows black, or the pattern).
TEST_F(UiRenderTest, SpriteDrawnSmallAveragesItsTexels) {
  GlTestContext::Sprites().Register("checker", 75, 45, [](SpriteCanvas& canvas) {
    for (int y = 0; y < 45; ++y)
      for (int x = 0; x < 75; ++x)
        canvas.SetPixel(x, y, (x + y) % 2 ? glm::vec4(1.0f) : glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
  });
  RenderFrame frame = Blank();
  UiQuad small = Quad({500, 900, 40, 24}, glm::vec4(1.0f));
  small.sprite = "checker";
  frame.ui.emplace_back(small);
  const Image image = GlTestContext::Render(frame, {540, 960});  // the quad is 20 x 12 pixels
  for (glm::vec2 p : {glm::vec2(510, 906), glm::vec2(520, 912), glm::vec2(530, 918)}) {
    const glm::vec4 c = At(image, p);
    EXPECT_NEAR(c.x, 0.5f, 0.15f) << p.x << "," << p.y;
    EXPECT_LT(ColourDistance(c, glm::vec4(glm::vec3(c.x), 1.0f)), 0.02f) << "not grey";
  }
}

// A lopsided sprite shows which way it was drawn: a half turn must carry its picture round with the
// quad (the rotate-left button is the rotate-right arrow turned), not only the quad's outline.
TEST_F(UiRenderTest, TurnedSpriteTurnsItsPictureWithTheQuad) {
  GlTestContext::Sprites().Register("left-half", 64, 64, [](SpriteCanvas& canvas) {
    canvas.Clear(glm::vec4(0.0f));
    canvas.FillRoundedRect({0.0f, 0.0f}, {32.0f, 64.0f}, 0.0f, glm::vec4(1.0f));
  });
  struct Case {
    float degrees;
    glm::vec2 filled;
    glm::vec2 empty;
  };
  // The quad spans 400..800 both ways; its painted half starts on the left, unturned.
  for (const Case& c : {Case{0, {500, 600}, {700, 600}}, Case{180, {700, 600}, {500, 600}},
                        Case{90, {600, 500}, {600, 700}}, Case{-90, {600, 700}, {600, 500}}}) {
    SCOPED_TRACE(testing::Message() << c.degrees << " degrees");
    RenderFrame frame = Blank();
    UiQuad arrow = Quad({400, 400, 400, 400});
    arrow.sprite = "left-half";
    arrow.rotationDegrees = c.degrees;
    frame.ui.emplace_back(arrow);
    const Image image = GlTestContext::Render(frame, {540, 960});
    EXPECT_LT(ColourDistance(At(image, c.filled), Red), 0.1f);
    EXPECT_LT(ColourDistance(At(image, c.empty), Black), 0.1f);
  }
}

// A scaled scene is drawn small and stretched; the UI over it still lands on whole window pixels.
TEST_F(UiRenderTest, ScaledSceneKeepsTheUiSharp) {
  GlRenderer& renderer = GlTestContext::Renderer();
  renderer.SetRenderScale(0.5f);
  RenderFrame frame;
  frame.skyTop = frame.skyBottom = glm::vec4(0.0f, 0.0f, 1.0f, 1.0f);
  frame.ui.emplace_back(Quad({540, 0, 540, 1920}));
  const Image image = GlTestContext::Render(frame, {540, 960});
  renderer.SetRenderScale(1.0f);
  EXPECT_LT(ColourDistance(image.At(100, 480), glm::vec4(0.0f, 0.0f, 1.0f, 1.0f)), 0.05f) << "the scene shows";
  // The quad's edge falls at window column 270: the columns either side are wholly one or the other.
  EXPECT_LT(ColourDistance(image.At(269, 480), glm::vec4(0.0f, 0.0f, 1.0f, 1.0f)), 0.05f);
  EXPECT_LT(ColourDistance(image.At(270, 480), Red), 0.05f);

  renderer.SetRenderScale(0.0f);
  EXPECT_EQ(renderer.RenderScale(), GlRenderer::MinimumRenderScale);
  renderer.SetRenderScale(3.0f);
  EXPECT_EQ(renderer.RenderScale(), 1.0f);
}

// Over a scaled scene the UI comes from a kept layer: it must follow every change to the UI or to the
// sprites it draws, and blend over the scene exactly as quads drawn straight onto it do.
TEST_F(UiRenderTest, ScaledSceneUiLayerFollowsTheUiAndBlendsLikeDirectDrawing) {
  GlRenderer& renderer = GlTestContext::Renderer();
  RenderFrame frame;
  frame.skyTop = frame.skyBottom = glm::vec4(0.0f, 0.0f, 1.0f, 1.0f);
  frame.ui.emplace_back(Quad({0, 0, 1080, 960}, glm::vec4(1.0f, 0.0f, 0.0f, 0.5f)));
  UiQuad icon = Quad({0, 960, 1080, 960}, glm::vec4(1.0f));
  icon.sprite = "layer-test";
  frame.ui.emplace_back(icon);
  GlTestContext::Sprites().Register("layer-test", 4, 4, [](SpriteCanvas& c) { c.Clear({0, 1, 0, 1}); });
  const glm::vec4 halfRedOverBlue = GlTestContext::Render(frame, {540, 960}).At(270, 240);

  renderer.SetRenderScale(0.5f);
  const Image first = GlTestContext::Render(frame, {540, 960});
  EXPECT_FALSE(renderer.LastFrame().uiLayerKept);
  EXPECT_LT(ColourDistance(first.At(270, 240), halfRedOverBlue), 0.02f) << "blends as drawn directly";
  GlTestContext::Render(frame, {540, 960});
  EXPECT_TRUE(renderer.LastFrame().uiLayerKept) << "an unchanged UI is not drawn again";

  std::get<UiQuad>(frame.ui[0]).colour = Red;
  const Image recoloured = GlTestContext::Render(frame, {540, 960});
  EXPECT_FALSE(renderer.LastFrame().uiLayerKept);
  EXPECT_LT(ColourDistance(recoloured.At(270, 240), Red), 0.05f) << "a changed quad shows";

  GlTestContext::Sprites().Register("layer-test", 4, 4, [](SpriteCanvas& c) { c.Clear({1, 1, 0, 1}); });
  const Image repainted = GlTestContext::Render(frame, {540, 960});
  renderer.SetRenderScale(1.0f);
  EXPECT_LT(ColourDistance(repainted.At(270, 720), glm::vec4(1.0f, 1.0f, 0.0f, 1.0f)), 0.05f)
      << "a sprite painted anew shows under an unchanged UI";
}

// Where the UI drew nothing the stretch leaves its layer unread: every pixel the UI reaches must still
// come through, text spilling out of its rect, a turned quad's corners and a quad's shadow included.
TEST_F(UiRenderTest, ScaledSceneShowsEveryPixelOfTheUiDrawnDirectly) {
  GlRenderer& renderer = GlTestContext::Renderer();
  const glm::vec4 sky{0.2f, 0.4f, 0.9f, 1.0f};
  RenderFrame frame;
  frame.skyTop = frame.skyBottom = sky;
  UiText spilling;
  spilling.text = "A line far wider than its rect";
  spilling.rect = {440, 300, 200, 80};
  spilling.size = 70;
  frame.ui.emplace_back(spilling);
  UiQuad turned = Quad({300, 900, 480, 120});
  turned.rotationDegrees = 35.0f;
  frame.ui.emplace_back(turned);
  UiQuad shadowed = Quad({700, 1500, 200, 150}, glm::vec4(1.0f));
  shadowed.cornerRadius = 40.0f;
  shadowed.shadow = 30.0f;
  frame.ui.emplace_back(shadowed);
  frame.ui.emplace_back(Quad({1050, 1890, 30, 30}));  // in the window's corner

  const glm::ivec2 size{540, 960};
  const Image direct = GlTestContext::Render(frame, size);
  renderer.SetRenderScale(0.5f);
  const Image layered = GlTestContext::Render(frame, size);
  renderer.SetRenderScale(1.0f);
  const UiScaler scaler{glm::vec2(size)};
  const glm::vec2 pastTheRect = scaler.ReferenceToWindow({spilling.rect.x - 60.0f, spilling.rect.y + 40.0f});
  int spilt = 0;
  for (int y = std::max(0, static_cast<int>(pastTheRect.y) - 20); y < static_cast<int>(pastTheRect.y) + 20; ++y)
    for (int x = 0; x < static_cast<int>(pastTheRect.x); ++x) spilt += ColourDistance(direct.At(x, y), sky) > 0.3f;
  ASSERT_GT(spilt, 20) << "the text does not spill out of its rect, so this shows nothing";
  // The layer keeps the UI's soft edges in 8 bits: a few hundredths off drawing them straight, where a
  // pixel left to the scene alone would lose its ink.
  int differing = 0;
  for (int y = 0; y < size.y; ++y)
    for (int x = 0; x < size.x; ++x)
      if (ColourDistance(direct.At(x, y), layered.At(x, y)) > 0.1f && ++differing <= 5)
        ADD_FAILURE() << "pixel " << x << "," << y << " differs over the scaled scene";
  EXPECT_EQ(differing, 0);
}

TEST_F(UiRenderTest, UnknownSpriteDrawsWhiteAndIsReportedOnce) {
  GlTestContext::Diagnostics().clear();
  RenderFrame frame = Blank();
  UiQuad quad = Quad({300, 300, 200, 200}, glm::vec4(1.0f));
  quad.sprite = "no-such-sprite";
  frame.ui.emplace_back(quad);
  frame.ui.emplace_back(quad);
  const Image image = GlTestContext::Render(frame, {540, 960});
  GlTestContext::Render(frame, {540, 960});
  EXPECT_LT(ColourDistance(At(image, {400, 400}), glm::vec4(1.0f)), 0.05f);
  const auto reports =
      std::count_if(GlTestContext::Diagnostics().begin(), GlTestContext::Diagnostics().end(),
                    [](const std::string& line) { return line.find("no-such-sprite") != std::string::npos; });
  EXPECT_EQ(reports, 1);
}

TEST_F(UiRenderTest, TextLeavesInkInsideItsAlignedLine) {
  const Font* font = GlTestContext::Renderer().Text().FontFor(true);
  ASSERT_NE(font, nullptr) << "DejaVu Sans Bold is needed (fonts-dejavu-core)";
  struct Case {
    TextAlign align;
    const char* what;
  };
  for (const Case& c :
       {Case{TextAlign::Left, "left"}, Case{TextAlign::Center, "center"}, Case{TextAlign::Right, "right"}}) {
    RenderFrame frame = Blank();
    UiText text;
    text.text = "Hello, checkpoint";
    text.rect = {100, 400, 880, 200};
    text.size = 80;
    text.align = c.align;
    text.shadow = false;
    frame.ui.emplace_back(text);
    const Image image = GlTestContext::Render(frame, {540, 960});
    EXPECT_GT(image.CountDiffering(Black, 0.3f), 1500) << c.what;

    // Every inked pixel lies within the laid-out line (one reference pixel of slack for antialiasing).
    const ArrangedText laid = TextLayout::Arrange(*font, text);
    const UiScaler scaler{glm::vec2(image.size)};
    glm::vec2 lo{1e9f};
    glm::vec2 hi{-1e9f};
    for (int y = 0; y < image.size.y; ++y)
      for (int x = 0; x < image.size.x; ++x)
        if (ColourDistance(image.At(x, y), Black) > 0.3f) {
          const glm::vec2 r = scaler.WindowToReference({x + 0.5f, y + 0.5f});
          lo = glm::min(lo, r);
          hi = glm::max(hi, r);
        }
    EXPECT_GE(lo.x, laid.bounds.x - 4.0f) << c.what;
    EXPECT_LE(hi.x, laid.bounds.x + laid.bounds.width + 4.0f) << c.what;
    EXPECT_GE(lo.y, laid.bounds.y - 4.0f) << c.what;
    EXPECT_LE(hi.y, laid.bounds.y + laid.bounds.height + 4.0f) << c.what;
    // And the ink is where the alignment puts it: within a glyph's side bearing of the line's ends.
    EXPECT_NEAR(lo.x, laid.lines[0].left, 12.0f) << c.what;
    EXPECT_NEAR(hi.x, laid.lines[0].left + laid.lines[0].width, 12.0f) << c.what;
  }
}

TEST_F(UiRenderTest, TextOutlineAndShadowAddColourAroundTheGlyphs) {
  RenderFrame plain = Blank();
  plain.skyTop = plain.skyBottom = glm::vec4(0.5f, 0.5f, 0.5f, 1.0f);
  UiText text;
  text.text = "OK";
  text.rect = {0, 700, 1080, 400};
  text.size = 300;
  text.colour = glm::vec4(1.0f);
  text.shadow = false;
  plain.ui.emplace_back(text);
  RenderFrame outlined = plain;
  std::get<UiText>(outlined.ui[0]).outlineWidth = 20;
  std::get<UiText>(outlined.ui[0]).outlineColour = Red;
  RenderFrame shadowed = plain;
  std::get<UiText>(shadowed.ui[0]).shadow = true;

  auto count = [](const Image& image, auto predicate) {
    int n = 0;
    for (int y = 0; y < image.size.y; ++y)
      for (int x = 0; x < image.size.x; ++x) n += predicate(image.At(x, y)) ? 1 : 0;
    return n;
  };
  auto isRed = [](glm::vec4 p) { return p.x > 0.8f && p.y < 0.2f; };
  auto isDarkerThanGrey = [](glm::vec4 p) { return p.x < 0.4f; };
  const Image a = GlTestContext::Render(plain, {540, 960});
  const Image b = GlTestContext::Render(outlined, {540, 960});
  const Image c = GlTestContext::Render(shadowed, {540, 960});
  EXPECT_EQ(count(a, isRed), 0);
  EXPECT_GT(count(b, isRed), 500) << "outline should draw a red band";
  EXPECT_EQ(count(a, isDarkerThanGrey), 0);
  EXPECT_GT(count(c, isDarkerThanGrey), 200) << "shadow should darken the background next to the glyphs";
}

}  // namespace
}  // namespace Platform::Sdl::Testing
