// Readers of the engine components used in scenes and templates.
#include "app/PlatformComponents.h"

#include "platform/render/Camera.h"

namespace Tarvello {

void PlatformComponents::Register(Platform::ComponentRegistry& registry) {
  // {"type": "Camera", "fieldOfView": degrees, "near": units, "far": units}, each optional.
  registry.Register<Platform::Camera>("Camera", [](const Platform::ContentNode& entry, Platform::TemplateScope&) {
    const Platform::Camera defaults;
    const float fieldOfView = entry.Float("fieldOfView", defaults.FieldOfView());
    const float nearPlane = entry.Float("near", defaults.NearClipPlane());
    const float farPlane = entry.Float("far", defaults.FarClipPlane());
    if (fieldOfView <= 0.0f || fieldOfView >= 180.0f) entry.Child("fieldOfView").Fail("expected degrees between 0 and 180");
    if (nearPlane <= 0.0f || farPlane <= nearPlane) entry.Fail("expected 0 < near < far");
    return [=](Platform::Camera& camera, const Platform::InstanceContext&) {
      camera.SetFieldOfView(fieldOfView);
      camera.SetNearClipPlane(nearPlane);
      camera.SetFarClipPlane(farPlane);
    };
  });
}

}  // namespace Tarvello
