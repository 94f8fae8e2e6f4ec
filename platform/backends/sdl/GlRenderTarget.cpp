// An offscreen colour + depth/stencil surface, multisampled when asked, readable as a texture or pixels.
#include "platform/backends/sdl/GlRenderTarget.h"

#include <algorithm>

namespace Platform::Sdl {

// Keeps one or two framebuffers behind a single interface: drawing goes to _drawFramebuffer, while
// sampling and pixel reads use _resolveFramebuffer, which has the texture attached. Without
// multisampling both names are the same object, and that equality is what Resolve and Destroy
// test. Create comes first, then Bind and the draws, then Resolve before Texture is sampled;
// ReadPixels resolves by itself. Create, Resolve past its early return, and ReadPixels leave
// framebuffer 0 bound, so Bind is needed again before more drawing here.
GlRenderTarget::~GlRenderTarget() { Destroy(); }

// Zeroing the names afterwards makes a second call harmless, so Create can start with it and the
// destructor can follow a failed Create. A shared framebuffer is deleted once, through the resolve
// name. _size is left as it was.
void GlRenderTarget::Destroy() {
  if (_texture) _gl.DeleteTextures(1, &_texture);
  if (_drawFramebuffer && _drawFramebuffer != _resolveFramebuffer) _gl.DeleteFramebuffers(1, &_drawFramebuffer);
  if (_resolveFramebuffer) _gl.DeleteFramebuffers(1, &_resolveFramebuffer);
  if (_colourBuffer) _gl.DeleteRenderbuffers(1, &_colourBuffer);
  if (_depthStencil) _gl.DeleteRenderbuffers(1, &_depthStencil);
  _texture = _drawFramebuffer = _resolveFramebuffer = _colourBuffer = _depthStencil = 0;
}

bool GlRenderTarget::Create(glm::ivec2 size, int samples, std::string* error, Attachments attachments) {
  Destroy();
  // A zero or negative side becomes 1, so 0 x 300 is created as 1 x 300.
  _size = glm::max(size, glm::ivec2(1));
  GLint maxSamples = 0;
  _gl.GetIntegerv(GL_MAX_SAMPLES, &maxSamples);
  samples = std::min(samples, static_cast<int>(maxSamples));

  _gl.GenTextures(1, &_texture);
  _gl.BindTexture(GL_TEXTURE_2D, _texture);
  _gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _size.x, _size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  _gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  _gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  _gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  _gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  _gl.GenFramebuffers(1, &_resolveFramebuffer);
  _gl.BindFramebuffer(GL_FRAMEBUFFER, _resolveFramebuffer);
  _gl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture, 0);

  // Sharing is the default; above one sample, GenFramebuffers overwrites this copy with a name of
  // its own.
  _drawFramebuffer = _resolveFramebuffer;
  if (samples > 1) {
    _gl.GenFramebuffers(1, &_drawFramebuffer);
    _gl.BindFramebuffer(GL_FRAMEBUFFER, _drawFramebuffer);
    _gl.GenRenderbuffers(1, &_colourBuffer);
    _gl.BindRenderbuffer(GL_RENDERBUFFER, _colourBuffer);
    _gl.RenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, _size.x, _size.y);
    _gl.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _colourBuffer);
  }
  if (attachments == Attachments::ColourDepthStencil) {
    _gl.GenRenderbuffers(1, &_depthStencil);
    _gl.BindRenderbuffer(GL_RENDERBUFFER, _depthStencil);
    // Depth must have the same sample count as the colour attachment, or the framebuffer is
    // incomplete.
    if (samples > 1)
      _gl.RenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, _size.x, _size.y);
    else
      _gl.RenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, _size.x, _size.y);
    _gl.FramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _depthStencil);
  }
  // Tests the framebuffer still bound, which is the one drawn into.
  const GLenum status = _gl.CheckFramebufferStatus(GL_FRAMEBUFFER);
  _gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
  if (status != GL_FRAMEBUFFER_COMPLETE) {
    if (error) *error = "offscreen target incomplete (status " + std::to_string(status) + ")";
    Destroy();
    return false;
  }
  return true;
}

void GlRenderTarget::Bind() const {
  _gl.BindFramebuffer(GL_FRAMEBUFFER, _drawFramebuffer);
  _gl.Viewport(0, 0, _size.x, _size.y);
}

void GlRenderTarget::Resolve() const {
  if (_drawFramebuffer == _resolveFramebuffer) return;
  _gl.BindFramebuffer(GL_READ_FRAMEBUFFER, _drawFramebuffer);
  _gl.BindFramebuffer(GL_DRAW_FRAMEBUFFER, _resolveFramebuffer);
  // Resolving samples needs source and destination rectangles of equal size.
  _gl.BlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  _gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
}

std::vector<std::uint8_t> GlRenderTarget::ReadPixels() const {
  Resolve();
  std::vector<std::uint8_t> pixels(static_cast<size_t>(_size.x) * static_cast<size_t>(_size.y) * 4);
  _gl.BindFramebuffer(GL_FRAMEBUFFER, _resolveFramebuffer);
  _gl.PixelStorei(GL_PACK_ALIGNMENT, 1);
  _gl.ReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  _gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
  const size_t row = static_cast<size_t>(_size.x) * 4;
  // Swaps rows from the outside in: with height 5, rows 0 and 4 then 1 and 3 trade places, and row
  // 2 stays.
  for (int y = 0; y < _size.y / 2; ++y)
    std::swap_ranges(pixels.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(y) * row),
                     pixels.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(y + 1) * row),
                     pixels.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(_size.y - 1 - y) * row));
  return pixels;
}

}  // namespace Platform::Sdl
