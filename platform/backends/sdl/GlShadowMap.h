// A directional-light shadow map: a depth texture fitted around whatever casts shadows, redrawn when they move.
#pragma once

#include "platform/backends/sdl/GlFunctions.h"
#include "platform/render/RenderFrame.h"

#include <optional>
#include <vector>

#include <glm/glm.hpp>

namespace Platform::Sdl {

class GlShadowMap {
 public:
  GlShadowMap(const GlFunctions& gl, int size);
  ~GlShadowMap();
  GlShadowMap(const GlShadowMap&) = delete;
  GlShadowMap& operator=(const GlShadowMap&) = delete;

  bool IsValid() const { return _framebuffer != 0; }
  int Size() const { return _size; }
  GLuint Texture() const { return _texture; }

  // World to light clip space covering every caster's bounds, or nothing when there are no casters.
  // The box is snapped to whole texels and sizes so a moving caster does not make edges crawl.
  static std::optional<glm::mat4> FitLight(glm::vec3 lightDirection, const std::vector<const MeshDraw*>& casters,
                                           int size);

  // False when the light's projection and every caster's mesh and placement are exactly those the map
  // was last drawn with, so the depth it holds is still right; otherwise remembers these as drawn.
  // With an interval above 1, the same casters that only moved a little (the box around them keeps
  // its size and shifts by a few texels at most) are left as drawn for up to interval - 1 frames.
  bool NeedsRender(const glm::mat4& lightViewProjection, const std::vector<const MeshDraw*>& casters, int interval = 1);
  // The projection the map was drawn with: what receivers must look it up with.
  const glm::mat4& DrawnLight() const { return *_drawnLight; }

  // Binds the depth target, sets the viewport and clears it; the caller draws casters, then rebinds.
  void Begin() const;

 private:
  bool CloseTo(const glm::mat4& drawn, const glm::mat4& fitted) const;
  struct DrawnCaster {
    PrimitiveMesh primitive;
    glm::mat4 world;
    bool operator==(const DrawnCaster&) const = default;
  };

  const GlFunctions& _gl;
  int _size;
  GLuint _texture = 0;
  GLuint _framebuffer = 0;
  std::optional<glm::mat4> _drawnLight;
  std::vector<DrawnCaster> _drawnCasters;
  std::vector<DrawnCaster> _casters;  // this frame's, kept between frames so the storage is reused
  int _framesKept = 0;                // frames since the map was drawn for casters that have moved
};

}  // namespace Platform::Sdl
