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
  // One line always: a text wider than its rectangle is drawn smaller instead of breaking at its spaces.
  bool ShrinkToFit() const { return _shrinkToFit; }
  void SetShrinkToFit(bool on) { _shrinkToFit = on; }
  // A rim round the glyphs in reference pixels (0 = none); it fades with the text's own alpha.
  float Outline() const { return _outline; }
  void SetOutline(float width) { _outline = width; }
  const glm::vec4& OutlineColor() const { return _outlineColor; }
  void SetOutlineColor(const glm::vec4& color) { _outlineColor = color; }

 private:
  std::string _text;
  float _fontSize = 40.0f;
  TextAlignment _alignment = TextAlignment::MiddleCenter;
  bool _shrinkToFit = false;
  float _outline = 0.0f;
  glm::vec4 _outlineColor{0.0f, 0.0f, 0.0f, 1.0f};
};

}  // namespace Platform
