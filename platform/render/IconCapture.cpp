// Builds the sprite capture of a template: its meshes in their own colours, framed by a camera that fits them.
#include "platform/render/IconCapture.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/render/PrimitiveMeshBuilder.h"
#include "platform/render/SceneFrameExtractor.h"
#include "platform/scene/World.h"

namespace Platform {

namespace {

constexpr float FieldOfView = 24.0f;  // narrow, so the icon has little perspective distortion
constexpr float Margin = 1.1f;        // room around the model inside the picture

MeshDraw Solid(MeshDraw draw) {
  draw.material.stencilOp = FrameMaterial::StencilAlways;
  draw.material.transparent = false;
  draw.material.xray = false;
  draw.material.colour.w = 1.0f;
  return draw;
}

// The box a draw fills in its own space: a model's mesh has bounds of its own, a primitive fills
// the unit cube around its origin.
std::pair<glm::vec3, glm::vec3> LocalBounds(const MeshDraw& draw) {
  if (draw.mesh) return {draw.mesh->boundsMin, draw.mesh->boundsMax};
  const glm::vec3 half = PrimitiveMeshBuilder::HalfExtents(draw.primitive);
  return {-half, half};
}

}  // namespace

FrameCamera IconCapture::Frame(const std::vector<MeshDraw>& meshes) {
  std::vector<glm::vec3> corners;
  for (const MeshDraw& draw : meshes) {
    const auto [lo, hi] = LocalBounds(draw);
    for (int corner = 0; corner < 8; ++corner) {
      const glm::vec3 local{corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y, corner & 4 ? hi.z : lo.z};
      corners.push_back(glm::vec3(draw.world * glm::vec4(local, 1.0f)));
    }
  }
  FrameCamera camera;
  camera.verticalFovDegrees = FieldOfView;
  if (corners.empty()) return camera;
  glm::vec3 lo(std::numeric_limits<float>::max());
  glm::vec3 hi(std::numeric_limits<float>::lowest());
  for (const glm::vec3& p : corners) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  const glm::vec3 centre = (lo + hi) * 0.5f;
  camera.rotation =
      glm::angleAxis(glm::radians(25.0f), glm::vec3(0, 1, 0)) * glm::angleAxis(glm::radians(22.0f), glm::vec3(1, 0, 0));
  // The camera backs away from the centre along its view until the last corner is inside the
  // square picture: a corner at (x, y, z) from the centre, seen from d behind it, needs
  // |x| and |y| <= tan(fov / 2) * (z + d).
  const float slope = std::tan(glm::radians(FieldOfView * 0.5f)) / Margin;
  const glm::quat toCamera = glm::conjugate(camera.rotation);
  float distance = 0.0f;
  float nearest = std::numeric_limits<float>::max();
  float farthest = std::numeric_limits<float>::lowest();
  for (const glm::vec3& p : corners) {
    const glm::vec3 v = toCamera * (p - centre);
    distance = std::max({distance, std::abs(v.x) / slope - v.z, std::abs(v.y) / slope - v.z});
    nearest = std::min(nearest, v.z);
    farthest = std::max(farthest, v.z);
  }
  distance = std::max(distance, 1e-3f);
  camera.position = centre - camera.rotation * glm::vec3(0, 0, distance);
  camera.nearPlane = std::max((distance + nearest) * 0.5f, distance * 0.01f);
  camera.farPlane = (distance + farthest) * 1.5f + 0.01f;
  return camera;
}

SpriteCapture IconCapture::Build(const std::string& spriteName, const Template& model) {
  World scratch;
  GameObject& holder = scratch.CreateGameObject("icon");
  holder.SetActive(false);
  const GameObject& root = scratch.Instantiate(model, &holder.GetTransform());
  std::vector<MeshDraw> meshes;
  SceneFrameExtractor::AppendMeshes(root, true, meshes);

  SpriteCapture capture;
  capture.name = spriteName;
  capture.width = Size;
  capture.height = Size;
  for (const MeshDraw& draw : meshes)
    if (!draw.lens) capture.meshes.push_back(Solid(draw));
  capture.camera = Frame(capture.meshes);
  // Light from over the viewer's left shoulder, so the lit faces are the ones the icon shows.
  capture.light.direction = capture.camera.rotation * glm::vec3(0.5f, -0.6f, 1.0f);
  return capture;
}

}  // namespace Platform
