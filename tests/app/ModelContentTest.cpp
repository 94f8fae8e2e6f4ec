// Content that uses a model: its nodes as templates with content's own materials, its animations as
// state clips, and one error naming the JSON entry for a missing model, node, bone or clip.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/PlatformComponents.h"
#include "platform/animation/AnimatorController.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/ContentError.h"
#include "platform/content/ContentLibrary.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/scene/World.h"
#include "tests/platform/content/ContentFixture.h"

namespace {

// The macro and the path are joined as adjacent literals, so CHECKPOINT_TEST_SOURCE has to be
// defined as a quoted string.
const std::filesystem::path FixtureModel = CHECKPOINT_TEST_SOURCE "/platform/content/models/TwoBones.gltf";

// A folder with the two-bone model, a content material named as the model's, and what the case adds.
struct ModelContent {
  ContentFixture folder;
  Platform::ComponentRegistry registry;

  // Both arguments are raw JSON: the first becomes the whole of Figure.json, the second the "clip"
  // value of the only state in the controller "Bend". Files may still be added to the folder
  // afterwards, because no library is built here.
  explicit ModelContent(
      const std::string& templateText,
      const std::string& controllerClip = R"({"model": "TwoBones", "node": "Rig", "animation": "Bend"})") {
    // copy_file does not create missing folders, so "models" has to exist first.
    std::filesystem::create_directories(folder.Root() / "models");
    std::filesystem::copy_file(FixtureModel, folder.Root() / "models" / "TwoBones.gltf");
    folder.Write("templates/Figure.json", templateText);
    // The material shares its name with the model's, and its _StencilOp of 6 is the mark by which
    // the first test recognises it on the drawn body.
    folder.Write("assets/figure.json", R"({"material": {"Skin": {"color": "#ff0000", "ints": {"_StencilOp": 6}}},
      "animatorController": {"Bend": {"states": [{"name": "Bend", "clip": )" +
                                           controllerClip + "}]}}}");
    Tarvello::PlatformComponents::Register(registry);
  }
  // The message of the content error the library stops at, or "" when everything loads.
  std::string FirstError() {
    // Each call builds a new library, so it sees whatever a test has written to the folder since
    // construction.
    try {
      Platform::ContentLibrary library(folder.Root(), registry);
      // The asset kinds are added to each new library before it is validated; the component types
      // were registered once, in the constructor.
      Tarvello::PlatformComponents::RegisterAssetKinds(library);
      library.Validate();
      return "";
    } catch (const Platform::ContentError& error) {
      // The text is copied into the returned string, so it outlives the caught error.
      return error.what();
    }
  }
};

TEST(ModelContent, ANodeOfAModelIsATemplateThatDrawsWithTheContentMaterialOfTheSameName) {
  // The entry overrides and extends the node: it renames "Rig" to "Figure", moves it, and adds an
  // Animator and a child of its own.
  ModelContent content(R"({"model": "TwoBones", "node": "Rig", "name": "Figure", "position": [1, 0, 0],
    "components": [{"type": "Animator", "controller": "Bend"}], "children": [{"name": "Hat"}]})");
  Platform::ContentLibrary library(content.folder.Root(), content.registry);
  Tarvello::PlatformComponents::RegisterAssetKinds(library);
  library.Validate();
  Platform::World world;
  Platform::GameObject& figure = world.Instantiate(*library.Template("Figure"));
  EXPECT_EQ(figure.Name(), "Figure");
  EXPECT_EQ(figure.GetTransform().LocalPosition(), glm::vec3(1, 0, 0));
  // The path is relative to the figure, so the model's "Root" and "Tip" bones must have kept their
  // nesting below the renamed node.
  EXPECT_NE(figure.GetTransform().Find("Root/Tip"), nullptr);
  EXPECT_NE(figure.GetTransform().Find("Hat"), nullptr) << "the entry's children join the model's";
  auto* body = figure.GetTransform().Find("Body")->GetGameObject().GetComponent<Platform::SkinnedMeshRenderer>();
  ASSERT_NE(body, nullptr);
  // Compares the objects themselves, so an equal copy of the material would not do.
  EXPECT_EQ(body->SharedMaterial(), library.Asset<Platform::Material>("Skin"))
      << "content's material, so the game's stencil operations reach the model";
  EXPECT_EQ(body->SharedMaterial()->GetInt("_StencilOp"), 6);
  const auto controller = library.Asset<Platform::AnimatorController>("Bend");
  // The JSON gives neither curves nor a duration for this clip, so the two curves and the one
  // second below come from the model's animation.
  ASSERT_EQ(controller->states[0].clip.curves.size(), 2u);
  EXPECT_FLOAT_EQ(controller->states[0].clip.duration, 1.0f);
}

TEST(ModelContent, MissingModelNodeBoneOrClipIsOneErrorAtTheEntryThatNamesIt) {
  // This template and the clip `bend` below both load, so each failing case has one wrong part and
  // the error can be traced to it.
  const std::string rig = R"({"model": "TwoBones", "node": "Rig", "name": "Figure"})";
  struct Case {
    std::string templateText;
    std::string clip;
    std::string error;
  };
  const std::string bend = R"({"model": "TwoBones", "node": "Rig", "animation": "Bend"})";
  // "Rig" holds both the body and the bones. Starting at "Body" leaves the bone "Root" outside the
  // template, and starting at "Tip" is too deep, since "Tip" lies under the "Root" that the
  // animation drives. The last case pairs the two good halves and expects no error.
  const Case cases[] = {
      {R"({"model": "Robot", "node": "Rig", "name": "Figure"})", bend,
       "content/templates/Figure.json: /model: no model named 'Robot' (content/models/Robot.glb)"},
      {R"({"model": "TwoBones", "node": "Hand", "name": "Figure"})", bend,
       "content/templates/Figure.json: /node: the model content/models/TwoBones.gltf has no node named \"Hand\""},
      {R"({"model": "TwoBones", "node": "Body", "name": "Figure"})", bend,
       "content/templates/Figure.json: /node: the skin of \"Body\" uses the bone \"Root\", which is not under \"Body\" "
       "(in content/models/TwoBones.gltf)"},
      {rig, R"({"model": "TwoBones", "node": "Rig", "animation": "Walk"})",
       "content/assets/figure.json: /animatorController/Bend/states/0/clip/animation: the model "
       "content/models/TwoBones.gltf has no animation named \"Walk\" (it has: Bend)"},
      {rig, R"({"model": "TwoBones", "node": "Tip", "animation": "Bend"})",
       "content/assets/figure.json: /animatorController/Bend/states/0/clip/node: animation \"Bend\" drives \"Root\", "
       "which is not under \"Tip\" (in content/models/TwoBones.gltf)"},
      {rig, bend, ""},
  };
  for (const Case& c : cases) {
    ModelContent content(c.templateText, c.clip);
    // The whole message is compared, not just its start, so rewording one of these errors means
    // editing the cases too.
    EXPECT_EQ(content.FirstError(), c.error);
  }
}

// A controller made from another for a model plays that model's animations of its states' clip names,
// keeping each clip's looping and events; a name the model lacks, a node outside it or an unknown source
// controller stops the check at the entry.
TEST(ModelContent, AControllerFromAnotherPlaysTheModelsAnimationsOfTheSameNames) {
  // Differs from the model on purpose: it lasts 2 seconds where the model's animation lasts 1, and
  // it has looping and an event but no curves. The checks at the end can therefore tell which side
  // each value came from.
  const std::string written =
      R"({"name": "Bend", "duration": 2, "loop": true, "events": [{"time": 0.5, "function": "Step"}]})";
  struct Case {
    std::string sourceClip;
    std::string derived;
    std::string error;  // empty: it loads
  };
  const std::string onRig = R"({"from": "Bend", "model": "TwoBones", "node": "Rig"})";
  // In the second case the source controller is sound on its own; "Walk" fails only when the model
  // is asked for an animation of that name, so the error lands on the derived entry.
  const Case cases[] = {
      {written, onRig, ""},
      {R"({"name": "Walk", "duration": 1})", onRig,
       "content/assets/derived.json: /animatorController/Bent/model: the model content/models/TwoBones.gltf has no "
       "animation named \"Walk\" (it has: Bend)"},
      {written, R"({"from": "Bend", "model": "TwoBones", "node": "Tip"})",
       "content/assets/derived.json: /animatorController/Bent/node: animation \"Bend\" drives \"Root\", which is not "
       "under \"Tip\" (in content/models/TwoBones.gltf)"},
      {written, R"({"from": "Twist", "model": "TwoBones", "node": "Rig"})",
       "content/assets/derived.json: /animatorController/Bent/from: no animatorController named 'Twist'"},
  };
  for (const Case& c : cases) {
    // The template names no model, which leaves the two controllers as the only users of it in
    // this content.
    ModelContent content(R"({"name": "Figure"})", c.sourceClip);
    // "Bent" sits in a different file from the "Bend" it is made from, so "from" has to be found
    // across asset files.
    content.folder.Write("assets/derived.json", R"({"animatorController": {"Bent": )" + c.derived + "}}");
    EXPECT_EQ(content.FirstError(), c.error) << c.derived;
    // A case that expects an error ends here, since there is no loaded controller to look into.
    if (!c.error.empty()) continue;
    Platform::ContentLibrary library(content.folder.Root(), content.registry);
    Tarvello::PlatformComponents::RegisterAssetKinds(library);
    const Platform::AnimationClip& clip = library.Asset<Platform::AnimatorController>("Bent")->states.at(0).clip;
    EXPECT_EQ(clip.curves.size(), 2u) << "the model's curves";
    // The written clip says 2, so 1 shows that the model's length replaced it.
    EXPECT_FLOAT_EQ(clip.duration, 1.0f) << "the model's length";
    EXPECT_TRUE(clip.loop);
    // Stops the test when the event was lost or doubled, before the first one is read.
    ASSERT_EQ(clip.events.size(), 1u);
    EXPECT_EQ(clip.events[0].function, "Step");
  }
}

TEST(ModelContent, ABrokenModelFileIsReportedEvenBeforeATemplateUsesIt) {
  // Neither the template nor the controller refers to the broken file; its presence in the models
  // folder must be enough to stop the check.
  ModelContent content(R"({"name": "Figure"})");
  std::ofstream(content.folder.Root() / "models" / "Broken.glb") << "not a model";
  const std::string error = content.FirstError();
  // Only the start is compared, leaving the reason that follows free to change.
  EXPECT_EQ(error.rfind("content/models/Broken.glb: cannot read the model: ", 0), 0u) << error;
}

}  // namespace
