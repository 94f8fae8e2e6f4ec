// What the game needs from any renderer: draw a frame, make sprites from meshes, know the screen size.
#pragma once

#include "platform/render/RenderFrame.h"

#include <glm/glm.hpp>

namespace Platform {

class IFrameRenderer {
 public:
  virtual ~IFrameRenderer() = default;
  // Draws into the window's back buffer; presenting it is the window's job.
  virtual void Draw(const RenderFrame& frame) = 0;
  // Renders the meshes once and makes the result usable as UiQuad::sprite == capture.name.
  virtual bool CaptureSprite(const SpriteCapture& capture) = 0;
  // Size of the surface Draw writes to, in pixels.
  virtual glm::ivec2 ViewportSize() const = 0;
};

}  // namespace Platform
