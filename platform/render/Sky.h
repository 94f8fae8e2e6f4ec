// The sky and the sunlight of a scene while its object is active: a place at night brings its own.
#pragma once

#include <glm/glm.hpp>

#include "platform/render/RenderFrame.h"
#include "platform/scene/Component.h"

namespace Platform {

// The frame takes the first active, enabled Sky in creation order; without one it keeps
// RenderFrame's daylight. Colours are sRGB like the frame's sky; the light's are linear.
class Sky : public Component {
 public:
  void SetTop(glm::vec4 colour) { _top = colour; }
  void SetBottom(glm::vec4 colour) { _bottom = colour; }
  void SetSunColour(glm::vec4 colour) { _light.colour = glm::vec3(colour); }
  void SetAmbient(glm::vec4 colour) { _light.ambient = glm::vec3(colour); }

  // The sky gradient and the light's colours go into the frame; the light keeps the frame's direction.
  void ApplyTo(RenderFrame& frame) const {
    frame.skyTop = _top;
    frame.skyBottom = _bottom;
    frame.light.colour = _light.colour;
    frame.light.ambient = _light.ambient;
  }

 private:
  glm::vec4 _top = RenderFrame{}.skyTop;
  glm::vec4 _bottom = RenderFrame{}.skyBottom;
  DirectionalLight _light;
};

}  // namespace Platform
