// The generic sprites every game gets for free: white, circle, rounded-rect, ring, star, arrow, hand.
#include "platform/render/BuiltinSprites.h"

#include "platform/render/SpriteRegistry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Platform {

namespace {

constexpr glm::vec4 White{1.0f};
constexpr glm::vec4 OutlineInk{0.16f, 0.18f, 0.26f, 1.0f};

void PaintStar(SpriteCanvas& c) {
  const glm::vec2 centre = c.Size() * 0.5f + glm::vec2(0.0f, c.Size().y * 0.03f);
  const float outer = c.Size().x * 0.47f;
  const float inner = outer * 0.47f;
  std::vector<glm::vec2> points;
  for (int i = 0; i < 10; ++i) {
    const float angle = static_cast<float>(i) * std::numbers::pi_v<float> / 5.0f;
    const float r = (i % 2 == 0) ? outer : inner;
    points.push_back(centre + glm::vec2(std::sin(angle), -std::cos(angle)) * r);
  }
  // Shrinking then rounding by the same amount keeps the size but softens the tips.
  const float rounding = c.Size().x * 0.03f;
  std::vector<glm::vec2> shrunk;
  for (const glm::vec2& p : points) shrunk.push_back(centre + (p - centre) * (1.0f - rounding / outer * 1.6f));
  c.FillPolygon(shrunk, White, rounding);
}

void PaintArrow(SpriteCanvas& c) {
  const float w = c.Size().x;
  const float h = c.Size().y;
  const float r = w * 0.03f;
  const std::vector<glm::vec2> head{{w * 0.52f, h * 0.12f}, {w * 0.92f, h * 0.5f}, {w * 0.52f, h * 0.88f}};
  c.Fill(
      [&](glm::vec2 p) {
        const float shaft =
            SpriteCanvas::RoundedRectDistance(p, {w * 0.08f, h * 0.34f}, {w * 0.62f, h * 0.66f}, w * 0.08f);
        return std::min(shaft, SpriteCanvas::PolygonDistance(p, head) - r);
      },
      White);
}

// Built from capsules and rounded boxes in unit coordinates so the shape scales with the canvas.
float HandDistance(glm::vec2 p, float s) {
  auto at = [s](float x, float y) { return glm::vec2(x, y) * s; };
  float d = SpriteCanvas::CapsuleDistance(p, at(0.44f, 0.13f), at(0.44f, 0.52f), 0.085f * s);            // index finger
  d = std::min(d, SpriteCanvas::RoundedRectDistance(p, at(0.34f, 0.44f), at(0.80f, 0.84f), 0.14f * s));  // palm
  for (int i = 0; i < 3; ++i) {  // curled fingers: knuckles bulge past the palm's right side
    const float y = 0.50f + 0.11f * static_cast<float>(i);
    d = std::min(d, SpriteCanvas::CapsuleDistance(p, at(0.55f, y), at(0.78f, y + 0.01f), 0.062f * s));
  }
  d = std::min(d, SpriteCanvas::CapsuleDistance(p, at(0.37f, 0.66f), at(0.22f, 0.52f), 0.075f * s));     // thumb
  d = std::min(d, SpriteCanvas::RoundedRectDistance(p, at(0.40f, 0.80f), at(0.78f, 0.97f), 0.04f * s));  // wrist
  return d;
}

void PaintHand(SpriteCanvas& c) {
  const float s = std::min(c.Size().x, c.Size().y);
  const float outline = s * 0.035f;
  c.Fill([&](glm::vec2 p) { return HandDistance(p, s) - outline; }, OutlineInk);
  c.Fill([&](glm::vec2 p) { return HandDistance(p, s); }, White);
  // Creases between the curled fingers and across the cuff, so it reads as a hand and not a blob.
  const glm::vec4 crease{OutlineInk.x, OutlineInk.y, OutlineInk.z, 0.7f};
  for (int i = 0; i < 2; ++i) {
    const float y = (0.555f + 0.11f * static_cast<float>(i)) * s;
    c.FillCapsule({0.58f * s, y}, {0.76f * s, y + 0.01f * s}, s * 0.008f, crease);
  }
  c.FillCapsule({0.43f * s, 0.84f * s}, {0.75f * s, 0.84f * s}, s * 0.009f, crease);
}

}  // namespace

void BuiltinSprites::RegisterAll(SpriteRegistry& registry) {
  registry.Register("white", 4, 4, [](SpriteCanvas& c) { c.Clear(White); });
  registry.Register("circle", 128, 128, [](SpriteCanvas& c) { c.FillCircle(c.Size() * 0.5f, 63.0f, White); });
  // Sliced: the 28-pixel corners keep their size however the panel is stretched.
  registry.Register(
      "rounded-rect", 128, 128,
      [](SpriteCanvas& c) {
        c.FillRoundedRect({1.0f, 1.0f}, c.Size() - 1.0f, 28.0f, White);
      },
      32);
  registry.Register("ring", 128, 128, [](SpriteCanvas& c) { c.FillRing(c.Size() * 0.5f, 62.0f, 12.0f, White); });
  registry.Register("star", 128, 128, PaintStar);
  registry.Register("arrow", 128, 128, PaintArrow);
  registry.Register("hand", 256, 256, PaintHand);
}

}  // namespace Platform
