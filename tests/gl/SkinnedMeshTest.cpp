// Skinned meshes on the GPU: vertices land where the CPU's skinning puts them, in colour, in the
// shadow map and under the lens.
#include "GlTestContext.h"

#include "platform/EngineFixture.h"
#include "platform/content/GltfModel.h"
#include "platform/render/CameraMath.h"
#include "platform/render/SceneFrameExtractor.h"
#include "platform/render/SkinnedMeshRenderer.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

namespace Platform::Sdl::Testing {
namespace {

constexpr glm::ivec2 Size{200, 200};
const glm::vec4 Grey{0.5f, 0.5f, 0.5f, 1.0f};
const glm::vec4 Blue{0.1f, 0.3f, 0.9f, 1.0f};

// The two-bone fixture (tests/platform/content/models/TwoBones.gltf) posed as its animation ends: Root
// moved to (2,0,0), Tip turned 90 degrees about z. Its triangle (0, 2, 1) then spans (2,0,0),
// (2.5,1.5,0) and (1,1,0); in the bind pose it spans (0,0,0), (1,1,0) and (0,2,0).
class SkinnedMeshTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { GlTestContext::Open(); }
  static void TearDownTestSuite() { GlTestContext::Close(); }
  void SetUp() override {
    if (!GlTestContext::Open()) FAIL() << "no GL context: " << GlTestContext::Error();
    model = GltfModel::Load(CHECKPOINT_TEST_SOURCE "/platform/content/models/TwoBones.gltf", "TwoBones.gltf");
    rig = &engine.world.Instantiate(model->NodeTemplate(model->FindNode("Rig"), [this](const auto& part) {
      material = std::make_shared<Material>(part.name, Blue);
      material->SetSurface(MaterialSurface::Unlit);
      return material;
    }));
    rig->GetTransform().Find("Root")->SetLocalPosition({2.0f, 0.0f, 0.0f});
    rig->GetTransform().Find("Root/Tip")->SetLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));
    body = rig->GetTransform().Find("Body")->GetGameObject().GetComponent<SkinnedMeshRenderer>();
  }

  // Seen from +z, where the triangle's front faces.
  RenderFrame Frame() const {
    RenderFrame frame;
    frame.camera.position = {1.0f, 1.0f, 6.0f};
    frame.camera.rotation = glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0));
    frame.skyTop = frame.skyBottom = Grey;
    frame.shadows.mode = ShadowMode::None;
    SceneFrameExtractor::AppendMeshes(*rig, false, frame.meshes);
    return frame;
  }
  glm::vec2 PixelOf(const RenderFrame& frame, glm::vec3 world) const {
    return glm::vec2(CameraMath::WorldToScreenPoint(frame.camera, world, glm::vec2(Size)));
  }
  // Where the CPU puts the middle of the triangle (0, 2, 1): skinning is per vertex, and the triangle
  // between the skinned corners is what the GPU fills.
  glm::vec3 SkinnedCentre() const {
    const std::vector<glm::mat4> palette = body->BonePalette();
    const MeshAsset& mesh = *body->ModelMesh();
    return (mesh.SkinnedPosition(0, palette) + mesh.SkinnedPosition(2, palette) + mesh.SkinnedPosition(1, palette)) /
           3.0f;
  }

  EngineFixture engine;
  std::shared_ptr<const GltfModel> model;
  std::shared_ptr<Material> material;
  GameObject* rig = nullptr;
  SkinnedMeshRenderer* body = nullptr;
};

TEST_F(SkinnedMeshTest, TheGpuDrawsTheTriangleWhereTheCpuSkinsIt) {
  const RenderFrame frame = Frame();
  ASSERT_EQ(frame.meshes.size(), 1u);
  ASSERT_TRUE(frame.meshes[0].bones);
  const glm::vec3 centre = SkinnedCentre();
  ASSERT_LT(glm::distance(centre, glm::vec3(11.0f / 6.0f, 5.0f / 6.0f, 0.0f)), 1e-4f) << "the CPU's own answer moved";
  const Image image = GlTestContext::Render(frame, Size);
  EXPECT_LT(ColourDistance(image.At(PixelOf(frame, centre)), Blue), 0.05f) << "nothing drawn where the CPU skins it";
  // The bind pose's second triangle (0, 1, 3) around (-1/3, 1, 0) collapses onto a line once posed.
  EXPECT_LT(ColourDistance(image.At(PixelOf(frame, {-1.0f / 3.0f, 1.0f, 0.0f})), Grey), 0.05f)
      << "the mesh was drawn unskinned";
}

TEST_F(SkinnedMeshTest, SkinsDrawnInOneFrameEachFollowTheirOwnBones) {
  // The same mesh twice, posed and in its bind pose (a palette of identities), in both orders: each
  // draw must bring its own palette, however the renderer keeps the one it uploaded last.
  const glm::vec3 bindPoseOnly{-1.0f / 3.0f, 1.0f, 0.0f};  // covered in the bind pose, empty once posed
  for (const bool bindPoseFirst : {false, true}) {
    RenderFrame frame = Frame();
    ASSERT_EQ(frame.meshes.size(), 1u);
    MeshDraw bindPose = frame.meshes[0];
    bindPose.bones = std::make_shared<const std::vector<glm::mat4>>(frame.meshes[0].bones->size(), glm::mat4(1.0f));
    frame.meshes.insert(bindPoseFirst ? frame.meshes.begin() : frame.meshes.end(), bindPose);
    const Image image = GlTestContext::Render(frame, Size);
    EXPECT_LT(ColourDistance(image.At(PixelOf(frame, SkinnedCentre())), Blue), 0.05f)
        << "the posed skin is missing, bind pose first: " << bindPoseFirst;
    EXPECT_LT(ColourDistance(image.At(PixelOf(frame, bindPoseOnly)), Blue), 0.05f)
        << "the bind-pose skin took the other's bones, bind pose first: " << bindPoseFirst;
  }
}

TEST_F(SkinnedMeshTest, TheLensRevealsASkinnedBodyAsItDoesARigidOne) {
  material->SetInt("_StencilOp", FrameMaterial::StencilInsideLens);
  for (const bool lens : {false, true}) {
    RenderFrame frame = Frame();
    if (lens) {
      // A thin disc facing the camera, between it and the mesh, as the detector's lens is.
      MeshDraw glass;
      glass.lens = true;
      glass.primitive = PrimitiveMesh::Cylinder;
      glass.world = glm::rotate(glm::translate(glm::mat4(1.0f), {1.5f, 1.0f, 3.0f}), glm::radians(90.0f), {1, 0, 0}) *
                    glm::scale(glm::mat4(1.0f), {3.0f, 0.02f, 3.0f});
      glass.material.colour = {0.85f, 0.95f, 1.0f, 0.5f};
      frame.meshes.push_back(glass);
    }
    const Image image = GlTestContext::Render(frame, Size);
    const glm::vec4 centre = image.At(PixelOf(frame, SkinnedCentre()));
    if (lens)
      EXPECT_GT(centre.z, centre.x + 0.2f) << "the lens did not reveal the skinned body";
    else
      EXPECT_LT(ColourDistance(centre, Grey), 0.05f) << "the skinned body shows without a lens";
  }
}

TEST_F(SkinnedMeshTest, ASkinnedBodyCastsItsPosedShadow) {
  material->SetSurface(MaterialSurface::Opaque);
  RenderFrame frame = Frame();
  frame.shadows.mode = ShadowMode::Map;
  frame.shadows.strength = 1.0f;
  frame.light.direction = {0.0f, 0.0f, -1.0f};  // from the camera's side onto a wall behind the mesh
  MeshDraw wall;
  wall.primitive = PrimitiveMesh::Box;
  wall.world = glm::scale(glm::translate(glm::mat4(1.0f), {1.0f, 1.0f, -1.0f}), {8.0f, 8.0f, 0.1f});
  wall.material.colour = {1.0f, 1.0f, 1.0f, 1.0f};
  wall.material.castShadows = false;
  frame.meshes.push_back(wall);
  const Image image = GlTestContext::Render(frame, Size);
  // Straight behind the posed triangle's middle the wall is in its shadow; behind the bind pose's
  // empty place it is lit.
  const glm::vec3 centre = SkinnedCentre();
  const glm::vec4 shadowed = image.At(PixelOf(frame, {centre.x, centre.y, -0.95f}));
  const glm::vec4 lit = image.At(PixelOf(frame, {-1.0f / 3.0f, 1.0f, -0.95f}));
  EXPECT_GT(ColourDistance(lit, shadowed), 0.2f) << "lit " << lit.x << ", shadowed " << shadowed.x;
}

}  // namespace
}  // namespace Platform::Sdl::Testing
