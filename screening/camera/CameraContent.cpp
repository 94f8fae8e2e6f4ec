// Reader of the camera rig and of its settings record.
#include "screening/camera/CameraContent.h"

#include "core/ContentRanges.h"
#include "platform/content/FieldTable.h"
#include "platform/content/TemplateScope.h"

namespace Tarvello::Components {

namespace {

using Settings = CameraController::Settings;

const Platform::FieldTable<Settings> SettingsFields =
    Platform::FieldTable<Settings>()
        .Field("min", &Settings::min, ContentRanges::Position)
        .Field("max", &Settings::max, ContentRanges::Position)
        .Field("lookupPos", &Settings::lookupPos, ContentRanges::Position);

}  // namespace

void CameraContent::Register(Platform::ComponentRegistry& registry) {
  registry.Register<CameraController>("CameraController");
}

CameraController::Settings CameraContent::ReadCameraSettings(Platform::ContentLibrary& content) {
  return content.ReadRecord("CameraControllerSettings", [&content](const Platform::ContentNode& node) {
    CameraController::Settings s;
    Platform::TemplateScope scope(content);
    SettingsFields.ReadInto(s, node, scope);
    // Only x and y bound the drag; a box turned inside out would pin the camera to one edge.
    if (s.min.x > s.max.x || s.min.y > s.max.y) node.Child("max").Fail("the drag box needs max >= min in x and y");
    return s;
  });
}

}  // namespace Tarvello::Components
