// Icons from templates: the model is drawn solid and whole, framed inside the picture, without waking its components.
#include <gtest/gtest.h>

#include <memory>

#include "platform/render/CameraMath.h"
#include "platform/render/IconCapture.h"
#include "platform/render/Material.h"
#include "platform/render/MeshAsset.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PrimitiveMeshBuilder.h"
#include "platform/scene/Template.h"

namespace {

// A knife template with a child handle is turned into a SpriteCapture, whose draws and camera are
// then inspected without rendering anything. The blade's material starts out see-through and
// special, so the checks show that the capture overrides it. Waker counts Awake calls in a static,
// which is never reset and so must still be zero after the build. Framing is verified by
// projecting the corners of each drawn mesh through the captured camera.
struct Waker : Platform::Component {
  static inline int awoken = 0;
  void Awake() override { ++awoken; }
};

std::shared_ptr<Platform::Material> Hidden() {
  // The alpha of 0.5, the stencil setting and the XRay surface each oppose one of the blade checks
  // below, so none of those can pass by default.
  auto material = std::make_shared<Platform::Material>("Hidden", glm::vec4(0.9f, 0.2f, 0.2f, 0.5f));
  material->SetInt("_StencilOp", 3);
  material->SetSurface(Platform::MaterialSurface::XRay);
  return material;
}

// Every corner of every drawn box lands inside the picture, between the clip planes, and together
// they fill most of it.
void ExpectFramed(const Platform::SpriteCapture& capture) {
  const glm::vec2 picture(static_cast<float>(capture.width), static_cast<float>(capture.height));
  glm::vec2 lo(1e9f), hi(-1e9f);
  for (const Platform::MeshDraw& draw : capture.meshes) {
    const glm::vec3 half = Platform::PrimitiveMeshBuilder::HalfExtents(draw.primitive);
    const glm::vec3 low = draw.mesh ? draw.mesh->boundsMin : -half;
    const glm::vec3 high = draw.mesh ? draw.mesh->boundsMax : half;
    for (int corner = 0; corner < 8; ++corner) {
      const glm::vec3 local{corner & 1 ? high.x : low.x, corner & 2 ? high.y : low.y, corner & 4 ? high.z : low.z};
      const glm::vec3 screen = Platform::CameraMath::WorldToScreenPoint(
          capture.camera, glm::vec3(draw.world * glm::vec4(local, 1.0f)), picture);
      EXPECT_GT(screen.z, capture.camera.nearPlane);
      EXPECT_LT(screen.z, capture.camera.farPlane);
      lo = glm::min(lo, glm::vec2(screen));
      hi = glm::max(hi, glm::vec2(screen));
    }
  }
  EXPECT_GE(lo.x, 0.0f);
  EXPECT_GE(lo.y, 0.0f);
  EXPECT_LE(hi.x, picture.x);
  EXPECT_LE(hi.y, picture.y);
  EXPECT_GT(std::max(hi.x - lo.x, hi.y - lo.y), picture.x * 0.6f) << "the model fills most of the icon";
}

TEST(IconCaptureTest, TheModelIsSolidWholeAndFramed) {
  Platform::Template knife;
  knife.name = "Knife";
  knife.position = {40, 0, 7};  // wherever the template was authored, the icon frames it
  knife.With<Platform::MeshRenderer>([](Platform::MeshRenderer& r, const Platform::InstanceContext&) {
    r.SetMeshSize({0.05f, 0.02f, 0.5f});
    r.SetSharedMaterial(Hidden());
  });
  knife.With<Waker>();
  Platform::Template handle;
  handle.name = "Handle";
  handle.active = false;  // parts switched off in the template still belong in the picture
  handle.position = {0, 0, -0.35f};
  handle.With<Platform::MeshRenderer>([](Platform::MeshRenderer& r, const Platform::InstanceContext&) {
    r.SetMesh(Platform::PrimitiveMesh::Cylinder);
    r.SetMeshSize({0.06f, 0.2f, 0.06f});
  });
  knife.Child(handle);

  const Platform::SpriteCapture capture = Platform::IconCapture::Build("icon_knife", knife);
  EXPECT_EQ(Waker::awoken, 0) << "the template's components must not wake";
  EXPECT_EQ(capture.name, "icon_knife");
  ASSERT_EQ(capture.meshes.size(), 2u);
  const Platform::MeshDraw& blade = capture.meshes[0];
  EXPECT_EQ(blade.material.stencilOp, Platform::FrameMaterial::StencilAlways);
  EXPECT_FALSE(blade.material.xray);
  EXPECT_FLOAT_EQ(blade.material.colour.w, 1.0f);

  ExpectFramed(capture);
}

TEST(IconCaptureTest, AModelMeshIsFramedByItsOwnBounds) {
  // A model's mesh sits wherever its author put it, far from the unit cube a primitive fills.
  auto mesh = std::make_shared<Platform::MeshAsset>();
  mesh->positions = {{0.40f, 0.10f, 0.0f}, {0.46f, 0.10f, 0.0f}, {0.40f, 0.30f, 0.01f}};
  mesh->boundsMin = {0.40f, 0.10f, 0.0f};
  mesh->boundsMax = {0.46f, 0.30f, 0.01f};
  mesh->indices = {0, 1, 2};
  mesh->parts = {{0, 3}};
  Platform::Template pen;
  pen.name = "Pen";
  pen.With<Platform::MeshRenderer>(
      [mesh](Platform::MeshRenderer& r, const Platform::InstanceContext&) { r.SetModelMesh(mesh); });
  ExpectFramed(Platform::IconCapture::Build("icon_pen", pen));
}

}  // namespace
