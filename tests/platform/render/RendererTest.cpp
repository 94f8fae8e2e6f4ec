// Shared materials against per-renderer copies, material properties, and the camera's projection.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/EngineFixture.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace {

using Platform::Material;

// Runs two separate checks on small worlds built through EngineFixture: who sees a material edit,
// and where a camera's matrices put world points. The material test gives one shared material to
// three renderers, takes a private instance from one of them, then edits each side and reads the
// other. Order matters there, since the instance keeps the values of the moment it was made.
const int StencilOp = Material::PropertyToId("_StencilOp");

TEST(Renderer, SharedMaterialChangeReachesEveryHolderButNotAnInstance) {
  EngineFixture f;
  auto shared = std::make_shared<Material>("Underwear", glm::vec4(1, 1, 1, 1));
  auto& prop = f.world.CreateGameObject("prop").AddComponent<Platform::MeshRenderer>();
  auto& body = f.world.CreateGameObject("body").AddComponent<Platform::SkinnedMeshRenderer>();
  auto& preview = f.world.CreateGameObject("preview").AddComponent<Platform::MeshRenderer>();
  for (Platform::Renderer* r : {static_cast<Platform::Renderer*>(&prop), static_cast<Platform::Renderer*>(&body),
                                static_cast<Platform::Renderer*>(&preview)})
    r->SetSharedMaterials({shared});

  const auto instance = preview.GetMaterialInstance();
  ASSERT_NE(instance, shared);
  EXPECT_EQ(preview.GetMaterialInstance(), instance) << "the copy is made once";
  EXPECT_EQ(preview.SharedMaterial(), instance) << "the renderer now holds its copy";
  EXPECT_EQ(instance->Name(), "Underwear (Instance)");

  // These edits must follow GetMaterialInstance: the copy has to be taken while the colour is
  // white and _StencilOp is unset.
  shared->SetColor({1, 0, 0, 1});
  shared->SetInt("_StencilOp", 3);
  for (Platform::Renderer* r : {static_cast<Platform::Renderer*>(&prop), static_cast<Platform::Renderer*>(&body)}) {
    EXPECT_EQ(r->SharedMaterial()->Color(), glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(r->SharedMaterial()->GetInt(StencilOp), 3);
  }
  EXPECT_EQ(instance->Color(), glm::vec4(1, 1, 1, 1));
  EXPECT_FALSE(instance->HasProperty("_StencilOp"));
  EXPECT_EQ(instance->GetInt(StencilOp), 0);

  instance->SetInt(StencilOp, 0);
  EXPECT_EQ(shared->GetInt("_StencilOp"), 3) << "a change to the copy stays with it";

  // Reassigning drops the earlier instance. The fresh copy is taken after the edits, so it reads
  // 3, not the 0 written to the old copy.
  preview.SetSharedMaterials({shared});
  const auto fresh = preview.Materials();
  ASSERT_EQ(fresh.size(), 1u);
  EXPECT_NE(fresh[0], shared);
  EXPECT_NE(fresh[0], instance) << "new shared materials are copied afresh";
  EXPECT_EQ(fresh[0]->GetInt(StencilOp), 3);
}

// Bones standing on the vertical axis at the given heights, with the inverse binds of that pose.
struct Skeleton {
  Skeleton(EngineFixture& f, const std::vector<std::pair<std::string, float>>& joints) {
    std::vector<glm::mat4> binds;
    for (const auto& [name, height] : joints) {
      Platform::GameObject& bone = f.world.CreateGameObject(name);
      bone.GetTransform().SetPosition({0.0f, height, 0.0f});
      bones.emplace_back(&bone);
      binds.push_back(glm::translate(glm::mat4(1.0f), {0.0f, -height, 0.0f}));
    }
    inverseBinds = std::make_shared<const std::vector<glm::mat4>>(binds);
  }
  std::vector<Platform::Ref<Platform::GameObject>> bones;
  std::shared_ptr<const std::vector<glm::mat4>> inverseBinds;
};

// A skin made on one build follows another skeleton's bones of the same names at that skeleton's
// build: stretched per axis by the best fit of the two bind poses (an axis on which every joint lies at
// zero keeps its size); a bone the other skeleton lacks stays the skin's own.
TEST(Renderer, ASkinFollowsAnotherSkeletonsBonesOfTheSameNamesAtItsBuild) {
  EngineFixture f;
  const Skeleton own(f, {{"Hips", 1.0f}, {"Head", 1.5f}, {"Tail", 0.8f}});
  const Skeleton taller(f, {{"Head", 1.8f}, {"Hips", 1.2f}, {"Hand", 1.0f}});
  auto& body = f.world.CreateGameObject("body").AddComponent<Platform::SkinnedMeshRenderer>();
  body.SetBones(own.bones, own.inverseBinds);
  auto& passenger = f.world.CreateGameObject("passenger").AddComponent<Platform::SkinnedMeshRenderer>();
  passenger.SetBones(taller.bones, taller.inverseBinds);

  body.FollowSkeleton(passenger);
  ASSERT_EQ(body.Bones().size(), 3u);
  EXPECT_EQ(body.Bones()[0], taller.bones[1]);
  EXPECT_EQ(body.Bones()[1], taller.bones[0]);
  EXPECT_EQ(body.Bones()[2], own.bones[2]);

  taller.bones[0]->GetTransform().SetPosition({0.3f, 1.9f, 0.0f});
  const std::vector<glm::mat4> palette = body.BonePalette();
  // 0.1 beside and above the body's head joint: 1.2 times as high above the passenger's head, as wide.
  const glm::vec3 nearHead = palette[1] * glm::vec4(0.1f, 1.6f, 0.0f, 1.0f);
  EXPECT_NEAR(glm::distance(nearHead, glm::vec3(0.4f, 2.02f, 0.0f)), 0.0f, 1e-4f);
  const glm::vec3 tail = palette[2] * glm::vec4(0.0f, 0.8f, 0.0f, 1.0f);
  EXPECT_NEAR(glm::distance(tail, glm::vec3(0.0f, 0.8f, 0.0f)), 0.0f, 1e-4f);
}

TEST(Camera, ProjectsWhatItFacesToTheCentreWithRightAndUpKept) {
  EngineFixture f;
  auto& go = f.world.CreateGameObject("camera");
  auto& camera = go.AddComponent<Platform::Camera>();
  go.GetTransform().SetPosition({0, 1, -10});
  go.GetTransform().SetEulerAngles({0, 90, 0});  // looks along +X
  // Dividing by w turns clip space into normalised coordinates, where the frame spans -1 to 1.
  const auto project = [&](const glm::vec3& world) {
    const glm::vec4 clip = camera.ProjectionMatrix(1.0f) * camera.ViewMatrix() * glm::vec4(world, 1.0f);
    return glm::vec3(clip) / clip.w;
  };

  const glm::vec3 ahead = project({5, 1, -10});
  EXPECT_NEAR(ahead.x, 0.0f, 1e-5f);
  EXPECT_NEAR(ahead.y, 0.0f, 1e-5f);
  EXPECT_GT(ahead.z, -1.0f);
  EXPECT_LT(ahead.z, 1.0f);
  // A point exactly on the near plane lands at depth -1, so depth also runs from -1 to 1.
  EXPECT_NEAR(project({camera.NearClipPlane(), 1, -10}).z, -1.0f, 1e-4f);
  EXPECT_GT(project({5, 1, -11}).x, 0.0f) << "-Z is to the right when facing +X";
  EXPECT_GT(project({5, 2, -10}).y, 0.0f);

  // At 60 degrees a point tan(30°) off the axis per unit of depth sits on the frame's edge; narrowing widens it.
  const glm::vec3 edge{5, 1 + 5 * std::tan(glm::radians(30.0f)), -10};
  EXPECT_NEAR(project(edge).y, 1.0f, 1e-4f);
  // Half of 30 degrees gives tan(15°) ≈ 0.268, so the same point moves to about 0.577 / 0.268 ≈
  // 2.15, outside the frame.
  camera.SetFieldOfView(30.0f);
  EXPECT_GT(project(edge).y, 1.0f);
}

}  // namespace
