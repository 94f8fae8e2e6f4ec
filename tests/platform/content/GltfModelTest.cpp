// A glTF model read into templates and clips: the two-bone fixture posed by its animation and skinned by hand.
//
// models/TwoBones.gltf: "Rig" holds the bone "Root" (at the origin, with the child bone "Tip" one up)
// and the mesh "Body", skinned to both. Its vertices: 0 at (0,0,0) and 3 at (-1,1,0) on Root, 1 at
// (0,2,0) on Tip, 2 at (1,1,0) half on each. The animation "Bend" turns Tip from no turn to 90 degrees
// about z over one second (linear), and moves Root to (2,0,0) as a step at one second.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <glm/gtc/matrix_transform.hpp>
#include <sstream>

#include "platform/EngineFixture.h"
#include "platform/TempFolder.h"
#include "platform/animation/Animator.h"
#include "platform/content/ContentError.h"
#include "platform/content/GltfModel.h"
#include "platform/render/SkinnedMeshRenderer.h"

namespace {

using Platform::GltfModel;

// Drives the glTF importer from file to posed vertices. Loading yields a model, one of its nodes
// becomes a template, and instantiating that in the fixture's world gives bones and a skinned mesh
// to inspect. A clip cut from the same model is then played through an animator, and vertices
// skinned with the current bone palette are compared with positions computed by hand. The
// remaining tests ask for unsuitable nodes or load damaged copies of the fixture text, and check
// the content error that results.
const std::filesystem::path FixtureFile = CHECKPOINT_TEST_SOURCE "/platform/content/models/TwoBones.gltf";

// Passed to NodeTemplate to turn a part's material description into an engine material. It keeps
// the name and colour unchanged, so the first test can read both back from the renderer.
std::shared_ptr<Platform::Material> OwnColour(const GltfModel::Mesh::PartMaterial& material) {
  return std::make_shared<Platform::Material>(material.name, material.colour);
}

// The members form a chain: each initialiser reads one declared above it, and world comes from the
// base, which is constructed first. Reordering them would read a member before it is initialised.
struct RigFixture : EngineFixture {
  std::shared_ptr<const GltfModel> model = GltfModel::Load(FixtureFile, "TwoBones.gltf");
  Platform::Template rig = model->NodeTemplate(model->FindNode("Rig"), OwnColour);
  Platform::GameObject& root = world.Instantiate(rig, nullptr);
  Platform::SkinnedMeshRenderer& body =
      *root.GetTransform().Find("Body")->GetGameObject().GetComponent<Platform::SkinnedMeshRenderer>();

  // The clip is built relative to "Rig", the node the template was made from, so the animator must
  // sit on root, the copy of that node. Call this before Step, since the frame counts in the tests
  // are measured from here.
  void Play(const char* animation) {
    Platform::AnimatorController controller;
    controller.states.push_back(
        {"Play", model->Clip(*model->FindAnimation(animation), model->FindNode("Rig"), false), 1.0f, ""});
    root.AddComponent<Platform::Animator>().SetController(
        std::make_shared<const Platform::AnimatorController>(controller));
  }
  // The palette is fetched anew on each call, so the result follows the bones' pose at that moment
  // and can be asked for again after more steps.
  glm::vec3 Skinned(size_t vertex) const {
    const std::vector<glm::mat4> palette = body.BonePalette();
    return body.ModelMesh()->SkinnedPosition(vertex, palette);
  }
};

// Compares by distance, not per component, because skinning and trigonometry leave small rounding
// errors. The label tells which vertex or time failed.
void ExpectNear(glm::vec3 actual, glm::vec3 expected, const std::string& what) {
  EXPECT_LT(glm::distance(actual, expected), 1e-4f)
      << what << ": (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

TEST(GltfModel, NodesBecomeATemplateWithTheSkinnedMeshBoundToItsCopysBones) {
  RigFixture f;
  ASSERT_NE(f.root.GetTransform().Find("Root/Tip"), nullptr);
  EXPECT_EQ(f.root.GetTransform().Find("Root/Tip")->LocalPosition(), glm::vec3(0, 1, 0));
  ASSERT_TRUE(f.body.IsSkinned());
  ASSERT_EQ(f.body.Bones().size(), 2u);
  // Compares addresses: the bone must be the very object in this copy's hierarchy, not merely one
  // with the same name. Index 1 is Tip, the second joint of the skin.
  EXPECT_EQ(f.body.Bones()[1].Get(), &f.root.GetTransform().Find("Root/Tip")->GetGameObject());
  // A second copy's mesh follows its own bones, not the first copy's.
  Platform::GameObject& other = f.world.Instantiate(f.rig, nullptr);
  EXPECT_EQ(other.GetTransform()
                .Find("Body")
                ->GetGameObject()
                .GetComponent<Platform::SkinnedMeshRenderer>()
                ->Bones()[1]
                .Get(),
            &other.GetTransform().Find("Root/Tip")->GetGameObject());

  const Platform::MeshAsset& mesh = *f.body.ModelMesh();
  EXPECT_EQ(mesh.positions.size(), 4u);
  ASSERT_EQ(mesh.parts.size(), 1u);
  // Two triangles of three indices each, sharing the four vertices.
  EXPECT_EQ(mesh.parts[0].indexCount, 6u);
  EXPECT_EQ(mesh.boundsMin, glm::vec3(-1, 0, 0));
  EXPECT_EQ(mesh.boundsMax, glm::vec3(1, 2, 0));
  // The model's linear base colour (0.25, 0.5, 1) is kept as the sRGB a content colour is.
  const glm::vec4 colour = f.body.SharedMaterial()->Color();
  // For example, linear 0.25 becomes about 0.533 and 0.5 becomes about 0.730. Blue is 1, which the
  // conversion leaves at 1, so checking it would prove nothing.
  EXPECT_NEAR(colour.x, std::pow(0.25f, 1.0f / 2.2f), 1e-4f);
  EXPECT_NEAR(colour.y, std::pow(0.5f, 1.0f / 2.2f), 1e-4f);
  EXPECT_EQ(f.body.SharedMaterial()->Name(), "Skin");
  // In the bind pose every vertex is where the file put it.
  for (size_t v = 0; v < mesh.positions.size(); ++v)
    ExpectNear(f.Skinned(v), mesh.positions[v], "vertex " + std::to_string(v));
}

TEST(GltfModel, AnimationSampledAtChosenTimesPosesBonesAndSkinAsWorkedByHand) {
  struct Case {
    int frames;  // at 1/60 s
    float tipDegrees;
    float rootX;  // a step key: nothing until the key at one second
    glm::vec3 tipVertex;
    glm::vec3 sharedVertex;
  };
  // Tip's pivot is (0,1,0), so vertex 1 lies (0,1,0) from it, and a turn by t puts it at (-sin t,
  // 1 + cos t). Vertex 2 lies (1,0,0) from the pivot: its Tip half goes to (cos t, 1 + sin t) and
  // its Root half stays at (1,1), which average to ((1 + cos t)/2, (2 + sin t)/2). At 90 degrees
  // that is (0.5, 1.5), and Root's move adds 2 to x, giving (2.5, 1.5).
  const float c22 = std::cos(glm::radians(22.5f));
  const float s22 = std::sin(glm::radians(22.5f));
  const float h = std::sqrt(0.5f);
  const Case cases[] = {
      {15, 22.5f, 0.0f, {-s22, 1.0f + c22, 0.0f}, {(1.0f + c22) / 2.0f, (2.0f + s22) / 2.0f, 0.0f}},
      {30, 45.0f, 0.0f, {-h, 1.0f + h, 0.0f}, {(1.0f + h) / 2.0f, (2.0f + h) / 2.0f, 0.0f}},
      {60, 90.0f, 2.0f, {1.0f, 1.0f, 0.0f}, {2.5f, 1.5f, 0.0f}},
      {90, 90.0f, 2.0f, {1.0f, 1.0f, 0.0f}, {2.5f, 1.5f, 0.0f}},  // held after the clip's end
  };
  for (const Case& c : cases) {
    // A new fixture for each case starts the animation from zero, so frames is the whole time
    // played: 15 frames are 0.25 s, a quarter of the way to 90 degrees.
    RigFixture f;
    f.Play("Bend");
    f.Step(c.frames);
    const std::string at = "after " + std::to_string(c.frames) + " frames";
    const Platform::Transform& tip = *f.root.GetTransform().Find("Root/Tip");
    const glm::quat expected = glm::angleAxis(glm::radians(c.tipDegrees), glm::vec3(0, 0, 1));
    // A quaternion and its negative are the same turn, hence the absolute value. The dot product
    // is the cosine of half the angle between the turns, so this limit allows about half a degree.
    EXPECT_GT(std::abs(glm::dot(tip.LocalRotation(), expected)), 1.0f - 1e-5f) << at;
    EXPECT_EQ(tip.LocalPosition(), glm::vec3(0, 1, 0)) << at << ": an unanimated channel stays put";
    EXPECT_NEAR(f.root.GetTransform().Find("Root")->LocalPosition().x, c.rootX, 1e-6f) << at;
    ExpectNear(f.Skinned(1), c.tipVertex, at + ", the vertex on Tip");
    ExpectNear(f.Skinned(2), c.sharedVertex, at + ", the vertex shared half and half");
  }
}

TEST(GltfModel, BrokenFilesAndNodesOutsideTheChosenOneFailNamingTheModel) {
  const auto model = GltfModel::Load(FixtureFile, "TwoBones.gltf");
  try {
    model->NodeTemplate(model->FindNode("Body"), OwnColour);
    // ADD_FAILURE records the failure without throwing a ContentError, so the handler below does
    // not swallow it.
    ADD_FAILURE() << "a skin whose bones lie outside the node was accepted";
  } catch (const Platform::ContentError& error) {
    EXPECT_EQ(error.Message(), "the skin of \"Body\" uses the bone \"Root\", which is not under \"Body\"");
  }
  try {
    // Tip itself is a valid target here, but "Bend" also drives its parent Root, and one channel
    // outside the chosen node is enough to refuse the clip.
    model->Clip(*model->FindAnimation("Bend"), model->FindNode("Tip"), false);
    ADD_FAILURE() << "a clip driving a node outside its root was accepted";
  } catch (const Platform::ContentError& error) {
    EXPECT_EQ(error.Message(), "animation \"Bend\" drives \"Root\", which is not under \"Tip\"");
  }
  try {
    GltfModel::Load(FixtureFile.parent_path() / "NoSuchModel.glb", "NoSuchModel.glb");
    ADD_FAILURE() << "a missing file was read";
  } catch (const Platform::ContentError& error) {
    // The error carries the name given as the second argument, not the path on disk.
    EXPECT_EQ(error.File(), "NoSuchModel.glb");
  }
}

TEST(GltfModel, AFileThatIsNotAUsableTreeOfTrianglesIsOneContentError) {
  std::stringstream original;
  original << std::ifstream(FixtureFile).rdbuf();
  struct Case {
    std::string from;
    std::string to;
    std::string message;
  };
  // Each edit breaks one thing in otherwise valid text: a joint index past the nodes, a missing
  // animation sampler, primitive mode 1 (lines in glTF), and Tip taking node 0 as its child, which
  // closes the loop Rig, Root, Tip, Rig.
  const Case cases[] = {
      {R"("joints": [1, 2])", R"("joints": [1, 9])", "a skin names a bone the file does not have"},
      {R"("sampler": 1,)", R"("sampler": 5,)",
       "animation sampler 5 is named but the file has no such animation sampler"},
      {R"("indices": 4)", R"("indices": 4, "mode": 1)", "mesh \"Body\" has a part that is not triangles"},
      {R"({"name": "Tip", )", R"({"name": "Tip", "children": [0], )", "node \"Rig\" is its own ancestor"},
  };
  for (const Case& c : cases) {
    std::string text = original.str();
    // Stops if the fixture no longer contains the text to replace, or could not be read. Otherwise
    // replace would be given npos and throw std::out_of_range.
    ASSERT_NE(text.find(c.from), std::string::npos) << c.from;
    text.replace(text.find(c.from), c.from.size(), c.to);
    PlatformTests::TempFolder folder;
    // The temporary stream closes at the end of this statement, so the text is fully written
    // before Load opens the file.
    std::ofstream(folder / "Broken.gltf") << text;
    try {
      GltfModel::Load(folder / "Broken.gltf", "Broken.gltf");
      ADD_FAILURE() << "loaded after " << c.to;
    } catch (const Platform::ContentError& error) {
      EXPECT_EQ(error.Message(), c.message);
    }
  }
}

}  // namespace
