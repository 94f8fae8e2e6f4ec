// Boxes of drawn object trees.
#include "platform/render/DrawnBox.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/render/CameraMath.h"
#include "platform/render/PrimitiveMeshBuilder.h"
#include "platform/render/Renderer.h"

namespace Platform {

namespace {

// Computes the world-space, axis-aligned box around the active renderers of an object tree, and
// tests such a box against a camera or a ray. Local corners are moved to world space one by one
// before the box grows, so a rotated mesh is still enclosed. The first point creates the box,
// which keeps the world origin out of it and leaves the result empty when nothing is drawn.
void Grow(std::optional<DrawnBox>& box, const glm::mat4& world, const glm::vec3& low, const glm::vec3& high) {
  for (const glm::vec3& local : DrawnBox::CornersOf(low, high)) {
    const glm::vec3 point(world * glm::vec4(local, 1.0f));
    if (!box) {
      box = DrawnBox{point, point};
    } else {
      box->min = glm::min(box->min, point);
      box->max = glm::max(box->max, point);
    }
  }
}

}  // namespace

std::optional<DrawnBox> DrawnBox::Of(const GameObject& root) {
  std::optional<DrawnBox> box;
  for (const Renderer* renderer : root.GetComponentsInChildren<Renderer>()) {
    if (!renderer->IsActiveAndEnabled()) continue;
    const glm::mat4 world = renderer->GetTransform().LocalToWorldMatrix();
    if (const auto& mesh = renderer->ModelMesh()) {
      Grow(box, world, mesh->boundsMin, mesh->boundsMax);
    } else {
      // Size 2 x 4 x 2 with half extents of 0.5 gives a half of (1, 2, 1) around the mesh offset.
      const glm::vec3 half = renderer->MeshSize() * PrimitiveMeshBuilder::HalfExtents(renderer->Mesh());
      Grow(box, world, renderer->MeshOffset() - half, renderer->MeshOffset() + half);
    }
  }
  return box;
}

// Tests the centre and the middle of the view, not the full outline. The ray catches a large box
// that fills the view while its centre lies off screen; w above zero rules out a centre behind the
// camera.
bool DrawnBox::InView(const FrameCamera& camera, float aspect) const {
  const glm::vec4 clip = CameraMath::ViewProjection(camera, aspect) * glm::vec4(Centre(), 1.0f);
  const bool centreShown =
      clip.w > 0.0f && std::abs(clip.x) <= clip.w && std::abs(clip.y) <= clip.w && std::abs(clip.z) <= clip.w;
  return centreShown || Hit(camera.position, camera.rotation * glm::vec3(0.0f, 0.0f, 1.0f));
}

bool DrawnBox::Hit(const glm::vec3& origin, const glm::vec3& direction) const {
  // Slabs: the stretch of the ray inside the box on every axis at once.
  float enter = 0.0f;
  // Starting at 0 and the largest float limits the test to points ahead of the origin, at any
  // distance.
  float leave = std::numeric_limits<float>::max();
  for (int axis = 0; axis < 3; ++axis) {
    // Parallel to this slab, so no division: the origin must already lie between its planes.
    if (std::abs(direction[axis]) < 1e-6f) {
      if (origin[axis] < min[axis] || origin[axis] > max[axis]) return false;
      continue;
    }
    float near = (min[axis] - origin[axis]) / direction[axis];
    float far = (max[axis] - origin[axis]) / direction[axis];
    // A negative direction meets the max plane first.
    if (near > far) std::swap(near, far);
    enter = std::max(enter, near);
    leave = std::min(leave, far);
  }
  // For a box from -1 to 1 and a ray along +Z, starting at z -5 gives 4 to 6, a hit; starting at 5
  // gives 0 to -4, a miss.
  return enter <= leave;
}

}  // namespace Platform
