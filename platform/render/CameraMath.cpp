// View and projection matrices for a FrameCamera in the left-handed, Y-up world, plus screen-to-world rays.
#include "platform/render/CameraMath.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Platform {

glm::mat4 CameraMath::View(const FrameCamera& camera) {
  // The camera's own pose is translate * rotate; the view is its inverse. Rotation is inverted by
  // conjugation, which is exact for unit quaternions and cheaper than a general matrix inverse.
  const glm::quat inverse = glm::conjugate(glm::normalize(camera.rotation));
  return glm::mat4_cast(inverse) * glm::translate(glm::mat4(1.0f), -camera.position);
}

glm::mat4 CameraMath::Projection(const FrameCamera& camera, float aspect) {
  const float safeAspect = aspect > 0.0f ? aspect : 1.0f;
  return glm::perspectiveLH_NO(glm::radians(camera.verticalFovDegrees), safeAspect, camera.nearPlane, camera.farPlane);
}

Ray CameraMath::ScreenPointToRay(const FrameCamera& camera, glm::vec2 pixel, glm::vec2 viewportSize) {
  const glm::mat4 inverse = glm::inverse(ViewProjection(camera, viewportSize.x / viewportSize.y));
  const glm::vec2 ndc{pixel.x / viewportSize.x * 2.0f - 1.0f, 1.0f - pixel.y / viewportSize.y * 2.0f};
  glm::vec4 nearPoint = inverse * glm::vec4(ndc, -1.0f, 1.0f);
  glm::vec4 farPoint = inverse * glm::vec4(ndc, 1.0f, 1.0f);
  nearPoint /= nearPoint.w;
  farPoint /= farPoint.w;
  return Ray{glm::vec3(nearPoint), glm::normalize(glm::vec3(farPoint - nearPoint))};
}

glm::vec3 CameraMath::WorldToScreenPoint(const FrameCamera& camera, glm::vec3 world, glm::vec2 viewportSize) {
  const glm::vec4 viewPoint = View(camera) * glm::vec4(world, 1.0f);
  const glm::vec4 clip = Projection(camera, viewportSize.x / viewportSize.y) * viewPoint;
  const glm::vec2 ndc = glm::vec2(clip) / clip.w;
  return {(ndc.x * 0.5f + 0.5f) * viewportSize.x, (0.5f - ndc.y * 0.5f) * viewportSize.y, viewPoint.z};
}

}  // namespace Platform
