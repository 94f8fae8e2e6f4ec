// Camera matrices.
#include "platform/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/scene/Transform.h"

namespace Platform {

glm::mat4 Camera::ViewMatrix() const {
  const Transform& t = GetTransform();
  const glm::mat4 pose = glm::translate(glm::mat4(1.0f), t.Position()) * glm::mat4_cast(t.Rotation());
  return glm::inverse(pose);
}

glm::mat4 Camera::ProjectionMatrix(float aspect) const {
  // Left-handed: depth grows along the camera's +Z, the scene's forward.
  return glm::perspectiveLH_NO(glm::radians(_fieldOfView), aspect, _near, _far);
}

}  // namespace Platform
