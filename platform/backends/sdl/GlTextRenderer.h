// Draws UiText runs with signed-distance glyphs from DejaVu Sans, cached in one texture as they are met.
#pragma once

#include "platform/backends/sdl/GlFunctions.h"
#include "platform/backends/sdl/GlShaderProgram.h"
#include "platform/render/Font.h"
#include "platform/render/RenderFrame.h"
#include "platform/services/DiagnosticSink.h"

#include <limits>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include <glm/glm.hpp>

namespace Platform::Sdl {

class GlTextRenderer {
 public:
  GlTextRenderer(const GlFunctions& gl, DiagnosticSink log);
  ~GlTextRenderer();
  GlTextRenderer(const GlTextRenderer&) = delete;
  GlTextRenderer& operator=(const GlTextRenderer&) = delete;

  // Empty paths mean "find DejaVu Sans / Sans Bold on this system". Without any usable font this
  // reports one line, returns false, and Draw does nothing from then on; the rest of the game runs.
  bool Initialise(const std::string& regularPath = {}, const std::string& boldPath = {});
  bool IsAvailable() const { return _regular || _bold; }
  // The font a run with this weight is drawn in (the other weight stands in when one is missing).
  const Font* FontFor(bool bold) const;

  // Expects premultiplied blending to be set; draws the shadow, then the outlined glyphs. Returns the box
  // the glyphs' quads cover, shadow included, in reference pixels (lo past hi when nothing was drawn):
  // a text is not clipped to its rect.
  struct Box {
    glm::vec2 lo{std::numeric_limits<float>::max()};
    glm::vec2 hi{std::numeric_limits<float>::lowest()};
  };
  Box Draw(const UiText& text, const glm::mat4& referenceToClip);

 private:
  struct Glyph {
    bool empty = true;
    glm::vec2 offset{0.0f};  // base-size pixels from the pen to the bitmap's top-left
    glm::vec2 size{0.0f};    // base-size pixels
    glm::vec2 uvMin{0.0f};
    glm::vec2 uvMax{0.0f};
  };
  const Glyph& GlyphFor(const Font& font, bool bold, char32_t codepoint);

  static constexpr float BaseSize = 48.0f;  // glyphs are rasterised once at this size and scaled
  static constexpr int Padding = 8;         // distance ramp around each glyph, also the outline limit
  static constexpr int AtlasSize = 1024;

  const GlFunctions& _gl;
  DiagnosticSink _log;
  std::unique_ptr<Font> _regular;
  std::unique_ptr<Font> _bold;
  GlShaderProgram _program;
  GLuint _atlas = 0;
  GLuint _vertexArray = 0;
  GLuint _vertexBuffer = 0;
  std::map<std::pair<bool, char32_t>, Glyph> _glyphs;
  glm::ivec2 _shelfCursor{1};  // next free spot on the current shelf
  int _shelfHeight = 0;
  bool _reportedFull = false;
};

}  // namespace Platform::Sdl
