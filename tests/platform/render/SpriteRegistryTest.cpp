// Procedural sprites: the built-ins have the shapes their names promise, and re-registering repaints.
#include "platform/render/SpriteRegistry.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace Platform {
namespace {

// Paints sprites through a registry and samples single pixels to check coverage, outline colour,
// soft edges and replacement. Alpha takes a position as a fraction of the canvas, so the shape
// probes don't depend on a sprite's pixel size. Fractions must stay below 1, since 1.0 would index
// one past the last pixel. The outline test uses fixed pixel positions instead and is tied to the
// size the hand is painted at.
float Alpha(const SpriteCanvas& c, float fx, float fy) {
  return c
      .PixelAt(static_cast<int>(fx * static_cast<float>(c.Width())),
               static_cast<int>(fy * static_cast<float>(c.Height())))
      .w;
}

TEST(SpriteRegistryTest, BuiltinsHaveTheirShapes) {
  const SpriteRegistry registry;
  struct Probe {
    const char* sprite;
    float x;
    float y;
    bool opaque;
  };
  // The points pin down direction as well as outline: the star is filled at (0.5, 0.1) but empty
  // at (0.5, 0.9), so a flipped star fails.
  const Probe probes[] = {
      {"white", 0.0f, 0.0f, true},         {"white", 0.99f, 0.99f, true},
      {"circle", 0.5f, 0.5f, true},        {"circle", 0.03f, 0.03f, false},
      {"circle", 0.5f, 0.02f, true},       {"ring", 0.5f, 0.5f, false},
      {"ring", 0.5f, 0.04f, true},         {"ring", 0.02f, 0.02f, false},
      {"rounded-rect", 0.5f, 0.5f, true},  {"rounded-rect", 0.01f, 0.01f, false},
      {"rounded-rect", 0.5f, 0.02f, true}, {"star", 0.5f, 0.1f, true},
      {"star", 0.5f, 0.5f, true},          {"star", 0.5f, 0.9f, false},
      {"star", 0.1f, 0.05f, false},        {"arrow", 0.2f, 0.5f, true},
      {"arrow", 0.85f, 0.5f, true},        {"arrow", 0.2f, 0.15f, false},
      {"arrow", 0.6f, 0.2f, true},         {"hand", 0.44f, 0.2f, true},
      {"hand", 0.2f, 0.2f, false},         {"hand", 0.6f, 0.65f, true},
      {"hand", 0.9f, 0.1f, false},
  };
  std::map<std::string, SpriteCanvas> painted;
  for (const Probe& p : probes) {
    // An unknown name paints a single transparent pixel, which would satisfy the probes that
    // expect emptiness, so a missing sprite has to stop the test here.
    ASSERT_TRUE(registry.Contains(p.sprite)) << p.sprite;
    auto it = painted.find(p.sprite);
    // Probes of one sprite share a canvas, painted at its first probe.
    if (it == painted.end()) it = painted.emplace(p.sprite, registry.Paint(p.sprite)).first;
    const SpriteCanvas& canvas = it->second;
    // Alpha between 0.1 and 0.9 fails either way, so probe points must lie clear of the soft
    // edges.
    if (p.opaque)
      EXPECT_GT(Alpha(canvas, p.x, p.y), 0.9f) << p.sprite << " at " << p.x << "," << p.y;
    else
      EXPECT_LT(Alpha(canvas, p.x, p.y), 0.1f) << p.sprite << " at " << p.x << "," << p.y;
  }
}

TEST(SpriteRegistryTest, HandHasADarkOutlineAroundAWhiteFill) {
  const SpriteCanvas hand = SpriteRegistry().Paint("hand");
  const glm::vec4 palm = hand.PixelAt(150, 180);
  EXPECT_GT(palm.x, 0.9f);
  // Walking left from the fingertip column finds the outline before the transparent outside.
  bool sawInk = false;
  for (int x = 112; x > 60; --x) {
    const glm::vec4 p = hand.PixelAt(x, 60);
    // Pixels with alpha from 0.05 to 0.9 count neither as ink nor as outside, so the walk passes
    // through a blended fringe.
    if (p.w > 0.9f && p.x < 0.3f) sawInk = true;
    if (p.w < 0.05f) break;
  }
  EXPECT_TRUE(sawInk);
}

TEST(SpriteRegistryTest, EdgesAreAntialiased) {
  const SpriteCanvas circle = SpriteRegistry().Paint("circle");
  int partial = 0;
  for (int x = 0; x < circle.Width(); ++x) {
    // A row a quarter of the way down crosses the circle's edge twice, which is where the minimum
    // of two partly covered pixels comes from.
    const float a = circle.PixelAt(x, circle.Height() / 4).w;
    if (a > 0.05f && a < 0.95f) ++partial;
  }
  EXPECT_GE(partial, 2) << "a hard edge would have no partly covered pixels";
}

TEST(SpriteRegistryTest, RegisteringAgainReplacesAndBumpsTheRevision) {
  SpriteRegistry registry;
  registry.Register("badge", 8, 4, [](SpriteCanvas& c) { c.Clear({1, 0, 0, 1}); });
  // The number is copied out before the second Register, so the comparison doesn't rely on what
  // the first Find returned.
  const int first = registry.Find("badge")->revision;
  registry.Register("badge", 16, 16, [](SpriteCanvas& c) { c.Clear({0, 0, 1, 1}); });
  EXPECT_GT(registry.Find("badge")->revision, first);
  const SpriteCanvas canvas = registry.Paint("badge");
  EXPECT_EQ(canvas.Width(), 16);
  // Pixel (3, 3) lies inside both the 8 x 4 and the 16 x 16 canvas, so blue here proves that the
  // new painter ran, not just that the size changed.
  EXPECT_FLOAT_EQ(canvas.PixelAt(3, 3).z, 1.0f);
  EXPECT_EQ(registry.Paint("unknown").Width(), 1);
  EXPECT_FLOAT_EQ(registry.Paint("unknown").PixelAt(0, 0).w, 0.0f);
}

}  // namespace
}  // namespace Platform
