// An RGBA pixel buffer with antialiased shape fills, for painting sprites and icons in code.
#include "platform/render/SpriteCanvas.h"

#include <algorithm>
#include <cmath>

namespace Platform {

namespace {

// Paints shapes by measuring, at each pixel's centre, the signed distance to the shape's edge. The
// shape fills wrap a distance function in a lambda for Fill, which turns distance into coverage
// and hands covered pixels to Blend, which mixes them with the buffer and stores them through
// SetPixel. Colours are floats from 0 to 1 in the calls and bytes in the buffer, so each blend
// starts from rounded values. Fills stack in call order, while Clear and SetPixel replace what was
// there.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

// Sizes below 1 become 1, so the buffer is never empty; it starts fully transparent. The buffer's
// size is computed from _width and _height, which must stay declared before _pixels.
SpriteCanvas::SpriteCanvas(int width, int height)
    : _width(std::max(width, 1)),
      _height(std::max(height, 1)),
      _pixels(static_cast<size_t>(_width) * static_cast<size_t>(_height) * 4, 0) {}

glm::vec4 SpriteCanvas::PixelAt(int x, int y) const {
  // No bounds check here, unlike SetPixel: the caller keeps x and y inside. In a canvas 10 wide,
  // pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
  const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(_width) + static_cast<size_t>(x)) * 4;
  return glm::vec4(_pixels[i], _pixels[i + 1], _pixels[i + 2], _pixels[i + 3]) / 255.0f;
}

void SpriteCanvas::SetPixel(int x, int y, glm::vec4 colour) {
  // Pixels outside the canvas are silently dropped.
  if (x < 0 || y < 0 || x >= _width || y >= _height) return;
  const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(_width) + static_cast<size_t>(x)) * 4;
  for (int c = 0; c < 4; ++c) _pixels[i + static_cast<size_t>(c)] = ToByte(colour[c]);
}

void SpriteCanvas::Clear(glm::vec4 colour) {
  for (int y = 0; y < _height; ++y)
    for (int x = 0; x < _width; ++x) SetPixel(x, y, colour);
}

void SpriteCanvas::Blend(int x, int y, glm::vec4 colour, float coverage) {
  const float a = colour.w * coverage;
  if (a <= 0.0f) return;
  const glm::vec4 dst = PixelAt(x, y);
  // Half coverage of an opaque colour over a pixel of alpha 0.5 gives 0.5 + 0.5 * 0.5 = 0.75.
  const float outA = a + dst.w * (1.0f - a);
  glm::vec3 rgb = glm::vec3(colour);
  // Straight alpha "over": weight by each side's alpha, then divide back out. Where the destination
  // is fully transparent the new colour wins outright, so edges never pick up a dark fringe.
  if (outA > 0.0f) rgb = (glm::vec3(colour) * a + glm::vec3(dst) * dst.w * (1.0f - a)) / outA;
  SetPixel(x, y, glm::vec4(rgb, outA));
}

void SpriteCanvas::Fill(const Distance& distance, glm::vec4 colour) {
  for (int y = 0; y < _height; ++y) {
    for (int x = 0; x < _width; ++x) {
      const float d = distance({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
      // A distance of -0.5 or less covers the pixel fully, 0 covers half and 0.5 or more covers
      // nothing.
      const float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
      if (coverage > 0.0f) Blend(x, y, colour, coverage);
    }
  }
}

void SpriteCanvas::FillCircle(glm::vec2 centre, float radius, glm::vec4 colour) {
  Fill([&](glm::vec2 p) { return CircleDistance(p, centre, radius); }, colour);
}

void SpriteCanvas::FillRing(glm::vec2 centre, float radius, float thickness, glm::vec4 colour) {
  // The radius is the outer edge: radius 10 and thickness 4 put the middle line at 8 and the band
  // from 6 to 10.
  const float mid = radius - thickness * 0.5f;
  Fill([&](glm::vec2 p) { return std::abs(glm::length(p - centre) - mid) - thickness * 0.5f; }, colour);
}

void SpriteCanvas::FillRoundedRect(glm::vec2 min, glm::vec2 max, float radius, glm::vec4 colour) {
  Fill([&](glm::vec2 p) { return RoundedRectDistance(p, min, max, radius); }, colour);
}

void SpriteCanvas::FillCapsule(glm::vec2 a, glm::vec2 b, float radius, glm::vec4 colour) {
  Fill([&](glm::vec2 p) { return CapsuleDistance(p, a, b, radius); }, colour);
}

void SpriteCanvas::FillPolygon(const std::vector<glm::vec2>& points, glm::vec4 colour, float rounding) {
  // Subtracting from the distance grows the shape outwards by that many pixels and rounds its
  // outer corners.
  Fill([&](glm::vec2 p) { return PolygonDistance(p, points) - rounding; }, colour);
}

float SpriteCanvas::CircleDistance(glm::vec2 p, glm::vec2 centre, float radius) {
  return glm::length(p - centre) - radius;
}

float SpriteCanvas::RoundedRectDistance(glm::vec2 p, glm::vec2 min, glm::vec2 max, float radius) {
  const glm::vec2 half = (max - min) * 0.5f;
  // Limits the radius to half the shorter side: a 20 by 10 box asked for radius 8 gets 5.
  const float r = std::min({radius, half.x, half.y});
  const glm::vec2 q = glm::abs(p - (min + half)) - (half - glm::vec2(r));
  // The first term measures points beyond the inner box, the second those within it; one of them
  // is always zero.
  return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - r;
}

float SpriteCanvas::CapsuleDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b, float radius) {
  const glm::vec2 pa = p - a;
  const glm::vec2 ba = b - a;
  const float len2 = glm::dot(ba, ba);
  // The nearest point's place along the segment, from 0 at a to 1 at b. When both ends coincide it
  // stays 0 and the shape is a circle.
  const float h = len2 > 0.0f ? std::clamp(glm::dot(pa, ba) / len2, 0.0f, 1.0f) : 0.0f;
  return glm::length(pa - ba * h) - radius;
}

float SpriteCanvas::PolygonDistance(glm::vec2 p, const std::vector<glm::vec2>& v) {
  // Too few points to enclose an area: a huge distance, so a fill paints nothing.
  if (v.size() < 3) return 1e9f;
  // Distance to the nearest edge, signed by a winding (crossing) test: works for any simple polygon.
  float d = glm::dot(p - v[0], p - v[0]);
  float sign = 1.0f;
  for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
    const glm::vec2 e = v[j] - v[i];
    const glm::vec2 w = p - v[i];
    const glm::vec2 b = w - e * std::clamp(glm::dot(w, e) / glm::dot(e, e), 0.0f, 1.0f);
    d = std::min(d, glm::dot(b, b));
    const bool c1 = p.y >= v[i].y;
    const bool c2 = p.y < v[j].y;
    const bool c3 = e.x * w.y > e.y * w.x;
    // Flips for each edge that crosses the point's row on one side of it; an odd number of flips
    // means inside. The mixed >= and < tests count a shared corner once and ignore level edges.
    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
  }
  return sign * std::sqrt(d);
}

}  // namespace Platform
