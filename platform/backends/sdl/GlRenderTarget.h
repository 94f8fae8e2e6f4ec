// An offscreen colour (+ depth/stencil) surface, multisampled when asked, readable as a texture or pixels.
#pragma once

#include "platform/backends/sdl/GlFunctions.h"

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace Platform::Sdl {

class GlRenderTarget {
 public:
  explicit GlRenderTarget(const GlFunctions& gl) : _gl(gl) {}
  ~GlRenderTarget();
  GlRenderTarget(const GlRenderTarget&) = delete;
  GlRenderTarget& operator=(const GlRenderTarget&) = delete;

  enum class Attachments { ColourDepthStencil, ColourOnly };
  // Depth is 24 bits and stencil 8, as on screen. False with a reason when the driver refuses.
  bool Create(glm::ivec2 size, int samples, std::string* error,
              Attachments attachments = Attachments::ColourDepthStencil);
  glm::ivec2 Size() const { return _size; }
  // Makes this the draw target and sets the viewport to cover it.
  void Bind() const;
  // Copies the multisampled image into the texture; a no-op without multisampling.
  void Resolve() const;
  // The resolved colour, filtered linearly and clamped at the edges (after Resolve when multisampled).
  GLuint Texture() const { return _texture; }
  // The resolved image, RGBA, first row at the top (GL reads bottom-up; this flips it).
  std::vector<std::uint8_t> ReadPixels() const;

 private:
  void Destroy();

  const GlFunctions& _gl;
  glm::ivec2 _size{0};
  GLuint _texture = 0;  // resolved colour
  GLuint _resolveFramebuffer = 0;
  GLuint _drawFramebuffer = 0;  // same as _resolveFramebuffer without multisampling
  GLuint _colourBuffer = 0;     // multisampled colour
  GLuint _depthStencil = 0;
};

}  // namespace Platform::Sdl
