// Matching a find to its preview model, the models' own always-drawn materials, and fitting the model on
// show into a part of the screen.
#include "modes/dogs/ItemPreview.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "core/scan/ScanTargetItem.h"
#include "platform/render/CameraMath.h"
#include "platform/render/DrawnBox.h"
#include "platform/render/Renderer.h"
#include "platform/render/SceneFrameExtractor.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"

namespace Tarvello {

namespace {

constexpr int FitSteps = 24;  // halvings of the scale range: far finer than a pixel
constexpr float LargestScale = 64.0f;

}  // namespace

void ItemPreview::ShowItem(std::string_view itemName) {
  for (const auto& item : Items) {
    if (itemName.find(item->Name()) == std::string_view::npos) continue;
    item->SetActive(true);
    return;
  }
}

void ItemPreview::HideItems() {
  for (const auto& item : Items) item->SetActive(false);
}

void ItemPreview::StandWithin(const Platform::Camera& camera, glm::vec2 windowSize, const Platform::Rect& area) {
  const std::optional<Box> box = TurningBox();
  if (!box || !GetTransform().Parent()) return;
  // The line of sight through the middle of the area, taken to the stand's own distance ahead.
  const Platform::FrameCamera lens = Platform::SceneFrameExtractor::CameraOf(camera);
  const glm::vec2 middle = Platform::Canvas::ReferenceToScreen(area.Center(), windowSize);
  const glm::vec3 sight = Platform::CameraMath::ScreenPointToRay(lens, middle, windowSize).direction;
  const Platform::Transform& view = camera.GetTransform();
  const glm::vec3 ahead = lens.position + sight * (_depth / glm::dot(sight, view.Forward()));
  const glm::vec3 aim = GetTransform().Parent()->InverseTransformPoint(ahead);
  // The largest scale whose picture fits: the picture grows steadily with the scale.
  float fits = 0.0f, tooLarge = LargestScale;
  for (int step = 0; step < FitSteps; ++step) {
    const float scale = (fits + tooLarge) * 0.5f;
    Place(*box, scale, aim);
    if (SeenWithin(*box, camera, windowSize, area))
      fits = scale;
    else
      tooLarge = scale;
  }
  Place(*box, fits, aim);
}

std::optional<ItemPreview::Box> ItemPreview::TurningBox() const {
  const auto shown = std::find_if(Items.begin(), Items.end(), [](const auto& item) { return item->ActiveSelf(); });
  if (shown == Items.end()) return std::nullopt;
  const Platform::Transform& stand = GetTransform();
  float radius = 0.0f, bottom = INFINITY, top = -INFINITY;
  for (const Platform::Renderer* renderer : (*shown)->GetComponentsInChildren<Platform::Renderer>()) {
    const auto& mesh = renderer->ModelMesh();
    if (!mesh) continue;
    for (const glm::vec3& corner : Platform::DrawnBox::CornersOf(mesh->boundsMin, mesh->boundsMax)) {
      const glm::vec3 onStand = stand.InverseTransformPoint(renderer->GetTransform().TransformPoint(corner));
      radius = std::max(radius, std::hypot(onStand.x, onStand.z));
      bottom = std::min(bottom, onStand.y);
      top = std::max(top, onStand.y);
    }
  }
  if (bottom > top) return std::nullopt;
  return Box{{-radius, bottom, -radius}, {radius, top, radius}};
}

void ItemPreview::Place(const Box& box, float scale, glm::vec3 aim) {
  Platform::Transform& stand = GetTransform();
  const glm::vec3 middle = (box.min + box.max) * 0.5f;
  stand.SetLocalScale(glm::vec3(scale));
  stand.SetLocalPosition(aim - stand.LocalRotation() * (middle * scale));
}

bool ItemPreview::SeenWithin(const Box& box, const Platform::Camera& camera, glm::vec2 windowSize,
                             const Platform::Rect& area) const {
  const Platform::FrameCamera lens = Platform::SceneFrameExtractor::CameraOf(camera);
  for (const glm::vec3& corner : Platform::DrawnBox::CornersOf(box.min, box.max)) {
    const glm::vec3 world = GetTransform().TransformPoint(corner);
    const glm::vec3 pixel = Platform::CameraMath::WorldToScreenPoint(lens, world, windowSize);
    if (pixel.z < lens.nearPlane) return false;
    if (!area.Contains(Platform::Canvas::ScreenToReference(glm::vec2(pixel), windowSize))) return false;
  }
  return true;
}

void ItemPreview::Awake() {
  _depth = GetTransform().LocalPosition().z;
  // The scanned items' shared materials carry the hiding stencil value; changing them would reveal every
  // item of the scene, so each preview renderer changes its own copies only, of every part it draws. The
  // stand floats in front of the camera: a shadow of its model would land on the floor far from it.
  for (const auto& item : Items)
    for (Platform::Renderer* renderer : item->GetComponentsInChildren<Platform::Renderer>()) {
      renderer->SetCastShadows(false);
      for (const auto& material : renderer->Materials())
        if (material) material->SetInt(Characters::ScanTargetItem::StencilOp, 0);
    }
  HideItems();
}

}  // namespace Tarvello
