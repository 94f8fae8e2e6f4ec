// How content describes the passenger camera and its drag box.
#pragma once

#include "platform/content/ComponentRegistry.h"
#include "platform/content/ContentLibrary.h"
#include "screening/camera/CameraController.h"

namespace Tarvello::Components {

class CameraContent {
 public:
  // "CameraController": no fields; its object also needs a Camera and an Animator.
  static void Register(Platform::ComponentRegistry& registry);
  static CameraController::Settings ReadCameraSettings(Platform::ContentLibrary& content);
};

}  // namespace Tarvello::Components
