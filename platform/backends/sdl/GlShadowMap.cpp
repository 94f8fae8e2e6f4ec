// A directional-light shadow map: a depth texture fitted around whatever casts shadows, redrawn when they move.
#include "platform/backends/sdl/GlShadowMap.h"

#include "platform/render/PrimitiveMeshBuilder.h"

#include <cmath>
#include <limits>
#include <utility>

#include <glm/gtc/matrix_transform.hpp>

namespace Platform::Sdl {

GlShadowMap::GlShadowMap(const GlFunctions& gl, int size) : _gl(gl), _size(size) {
  _gl.GenTextures(1, &_texture);
  _gl.BindTexture(GL_TEXTURE_2D, _texture);
  _gl.TexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, _size, _size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
  // Linear filtering on a comparison texture gives a free 2 x 2 blend per tap on most hardware.
  _gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  _gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  _gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  _gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  _gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  _gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  _gl.GenFramebuffers(1, &_framebuffer);
  _gl.BindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  _gl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _texture, 0);
  // Depth only: desktop GL 3.3 calls a framebuffer incomplete if it names a colour buffer it lacks.
  const GLenum none = GL_NONE;
  _gl.DrawBuffers(1, &none);
  _gl.ReadBuffer(GL_NONE);
  const bool complete = _gl.CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  _gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
  if (!complete) {
    _gl.DeleteFramebuffers(1, &_framebuffer);
    _framebuffer = 0;
  }
}

GlShadowMap::~GlShadowMap() {
  if (_framebuffer) _gl.DeleteFramebuffers(1, &_framebuffer);
  if (_texture) _gl.DeleteTextures(1, &_texture);
}

std::optional<glm::mat4> GlShadowMap::FitLight(glm::vec3 lightDirection, const std::vector<const MeshDraw*>& casters,
                                               int size) {
  if (casters.empty()) return std::nullopt;
  const glm::vec3 forward = glm::normalize(lightDirection);
  const glm::vec3 up = std::abs(forward.y) > 0.95f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
  const glm::mat4 view = glm::lookAtLH(glm::vec3(0.0f), forward, up);

  glm::vec3 lo(std::numeric_limits<float>::max());
  glm::vec3 hi(std::numeric_limits<float>::lowest());
  for (const MeshDraw* draw : casters) {
    const glm::vec3 half = PrimitiveMeshBuilder::HalfExtents(draw->primitive);
    for (int corner = 0; corner < 8; ++corner) {
      const glm::vec3 local{(corner & 1) ? half.x : -half.x, (corner & 2) ? half.y : -half.y,
                            (corner & 4) ? half.z : -half.z};
      const glm::vec3 p = glm::vec3(view * draw->world * glm::vec4(local, 1.0f));
      lo = glm::min(lo, p);
      hi = glm::max(hi, p);
    }
  }
  // Square, sized in half-metre steps and positioned on whole texels: the map only changes when it must.
  const float extent = std::ceil(std::max(hi.x - lo.x, hi.y - lo.y) * 2.0f + 1.0f) * 0.5f + 0.5f;
  const float texel = extent / static_cast<float>(size);
  glm::vec2 centre = (glm::vec2(lo) + glm::vec2(hi)) * 0.5f;
  centre = glm::floor(centre / texel) * texel;
  const float halfExtent = extent * 0.5f;
  // Receivers can lie well beyond the last caster (the floor under a table), so depth reaches far past.
  const glm::mat4 projection = glm::orthoLH_NO(centre.x - halfExtent, centre.x + halfExtent, centre.y - halfExtent,
                                               centre.y + halfExtent, lo.z - 1.0f, hi.z + extent + 20.0f);
  return projection * view;
}

bool GlShadowMap::CloseTo(const glm::mat4& drawn, const glm::mat4& fitted) const {
  // The rows giving the map's x and y: equal turn and scale, and an offset within four texels (a
  // texel is 2 / size in clip units). Depth may differ: receivers look the map up as it was drawn.
  const float slack = 8.0f / static_cast<float>(_size);
  for (int row = 0; row < 2; ++row) {
    for (int column = 0; column < 3; ++column)
      if (drawn[column][row] != fitted[column][row]) return false;
    if (std::abs(drawn[3][row] - fitted[3][row]) > slack) return false;
  }
  return true;
}

bool GlShadowMap::NeedsRender(const glm::mat4& lightViewProjection, const std::vector<const MeshDraw*>& casters,
                              int interval) {
  _casters.clear();
  for (const MeshDraw* draw : casters) _casters.push_back({draw->primitive, draw->world});
  if (_drawnLight == lightViewProjection && _casters == _drawnCasters) return false;
  // Only the same casters, in a box of the same size that moved a few texels at most, may be kept:
  // after a cut to another scene the old map would put shadows where nothing stands.
  if (_drawnLight && _casters.size() == _drawnCasters.size() && CloseTo(*_drawnLight, lightViewProjection) &&
      ++_framesKept < interval)
    return false;
  _framesKept = 0;
  _drawnLight = lightViewProjection;
  std::swap(_casters, _drawnCasters);
  return true;
}

void GlShadowMap::Begin() const {
  _gl.BindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  _gl.Viewport(0, 0, _size, _size);
  _gl.Clear(GL_DEPTH_BUFFER_BIT);
}

}  // namespace Platform::Sdl
