// Turns 3D models into UI sprites: the game names the sprite and hands over the template to draw.
#pragma once

#include <string>

namespace Platform {

struct Template;

class IIconRenderer {
 public:
  virtual ~IIconRenderer() = default;
  // From then on an Image whose sprite is `spriteName` shows the model, seen from the front and a
  // little above, on a clear background. Call it at start, before the sprite is first shown; a
  // headless run draws nothing.
  virtual void RenderIcon(const std::string& spriteName, const Template& model) = 0;
};

}  // namespace Platform
