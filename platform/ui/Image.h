// A sprite drawn in its rectangle: tint, partial fill (bars, meters), aspect-preserving fit.
#pragma once

#include <string>
#include <utility>

#include "platform/ui/Graphic.h"

namespace Platform {

// Which part of the sprite a fill amount below 1 shows.
enum class FillMethod {
  Horizontal,  // from the left edge
  Vertical,    // from the bottom edge
  Radial,      // clockwise from twelve o'clock, about the centre
};

// Sprites are addressed by name; the renderer looks them up in its atlas, and game code may compare
// names. An empty name draws a plain rectangle in the image's colour.
class Image : public Graphic {
 public:
  Image() : Graphic({1.0f, 1.0f, 1.0f, 1.0f}) {}

  const std::string& Sprite() const { return _sprite; }
  void SetSprite(std::string sprite) { _sprite = std::move(sprite); }

  // 0..1; values outside are clamped, so a meter can keep adding to it without checking.
  float FillAmount() const { return _fillAmount; }
  void SetFillAmount(float amount);
  FillMethod GetFillMethod() const { return _fillMethod; }
  void SetFillMethod(FillMethod method) { _fillMethod = method; }

  // Fit the sprite inside the rectangle at its own aspect ratio instead of stretching it.
  bool PreserveAspect() const { return _preserveAspect; }
  void SetPreserveAspect(bool on) { _preserveAspect = on; }

 private:
  std::string _sprite;
  float _fillAmount = 1.0f;
  FillMethod _fillMethod = FillMethod::Horizontal;
  bool _preserveAspect = false;
};

}  // namespace Platform
