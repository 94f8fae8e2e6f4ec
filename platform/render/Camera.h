// A perspective camera on a game object: field of view, clip planes, and the matrices a renderer draws with.
#pragma once

#include <glm/glm.hpp>

#include "platform/scene/Component.h"

namespace Platform {

class Camera : public Component {
 public:
  // Vertical field of view in degrees.
  float FieldOfView() const { return _fieldOfView; }
  void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
  float NearClipPlane() const { return _near; }
  void SetNearClipPlane(float distance) { _near = distance; }
  float FarClipPlane() const { return _far; }
  void SetFarClipPlane(float distance) { _far = distance; }

  // World to camera space: the camera's position and rotation undone, its scale ignored. Camera space
  // keeps the scene's frame: +X right, +Y up, +Z forward.
  glm::mat4 ViewMatrix() const;
  // Camera space to OpenGL clip space (depth -1 at the near plane, 1 at the far plane).
  glm::mat4 ProjectionMatrix(float aspect) const;

 private:
  float _fieldOfView = 60.0f;
  float _near = 0.3f;
  float _far = 1000.0f;
};

}  // namespace Platform
