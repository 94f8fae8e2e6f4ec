// Reader of the camera rig and of its settings record.
#include "screening/camera/CameraContent.h"

namespace Tarvello::Components {

void CameraContent::Register(Platform::ComponentRegistry& registry) { registry.Register<CameraController>("CameraController"); }

CameraController::Settings CameraContent::ReadCameraSettings(Platform::ContentLibrary& content) {
  return content.ReadRecord("CameraControllerSettings", [](const Platform::ContentNode& node) {
    CameraController::Settings s{node.Vec3("min"), node.Vec3("max"), node.Vec3("lookupPos")};
    // Only x and y bound the drag; a box turned inside out would pin the camera to one edge.
    if (s.min.x > s.max.x || s.min.y > s.max.y) node.Child("max").Fail("the drag box needs max >= min in x and y");
    return s;
  });
}

}  // namespace Tarvello::Components
