// A text label drawn in its rectangle.
#pragma once

#include <string>
#include <utility>

#include "platform/ui/Graphic.h"

namespace Platform {

// Where the text sits inside its rectangle.
enum class TextAlignment {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

class Text : public Graphic {
 public:
  Text() : Graphic({0.0f, 0.0f, 0.0f, 1.0f}) {}

  // UTF-8.
  const std::string& GetText() const { return _text; }
  void SetText(std::string text) { _text = std::move(text); }
  // Line height in reference pixels.
  float FontSize() const { return _fontSize; }
  void SetFontSize(float size) { _fontSize = size; }
  TextAlignment Alignment() const { return _alignment; }
  void SetAlignment(TextAlignment alignment) { _alignment = alignment; }

 private:
  std::string _text;
  float _fontSize = 40.0f;
  TextAlignment _alignment = TextAlignment::MiddleCenter;
};

}  // namespace Platform
