// An RGBA pixel buffer with antialiased shape fills, for painting sprites and icons in code.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include <glm/glm.hpp>

namespace Platform {

// Straight (not premultiplied) 8-bit RGBA, row 0 at the top. Shape coordinates are in pixels with
// the origin at the top-left corner of the buffer, so pixel (x, y) is centred on (x + 0.5, y + 0.5).
// Every fill is a signed distance (negative inside) turned into coverage one pixel wide, which gives
// smooth edges at no extra cost and lets shapes be combined with min/max before filling.
class SpriteCanvas {
 public:
  using Distance = std::function<float(glm::vec2 point)>;

  SpriteCanvas(int width, int height);

  int Width() const { return _width; }
  int Height() const { return _height; }
  glm::vec2 Size() const { return {static_cast<float>(_width), static_cast<float>(_height)}; }
  std::vector<std::uint8_t>& Pixels() { return _pixels; }
  const std::vector<std::uint8_t>& Pixels() const { return _pixels; }
  glm::vec4 PixelAt(int x, int y) const;  // 0..1 per channel
  void SetPixel(int x, int y, glm::vec4 colour);

  void Clear(glm::vec4 colour);
  // Paints `colour` over the buffer where `distance` < 0, blending by coverage.
  void Fill(const Distance& distance, glm::vec4 colour);
  void FillCircle(glm::vec2 centre, float radius, glm::vec4 colour);
  void FillRing(glm::vec2 centre, float radius, float thickness, glm::vec4 colour);
  void FillRoundedRect(glm::vec2 min, glm::vec2 max, float radius, glm::vec4 colour);
  void FillCapsule(glm::vec2 a, glm::vec2 b, float radius, glm::vec4 colour);
  void FillPolygon(const std::vector<glm::vec2>& points, glm::vec4 colour, float rounding = 0.0f);

  // Signed distances, exposed so painters can union (min) or cut (max with negated) shapes.
  static float CircleDistance(glm::vec2 p, glm::vec2 centre, float radius);
  static float RoundedRectDistance(glm::vec2 p, glm::vec2 min, glm::vec2 max, float radius);
  static float CapsuleDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b, float radius);
  static float PolygonDistance(glm::vec2 p, const std::vector<glm::vec2>& points);

 private:
  void Blend(int x, int y, glm::vec4 colour, float coverage);

  int _width;
  int _height;
  std::vector<std::uint8_t> _pixels;
};

}  // namespace Platform
