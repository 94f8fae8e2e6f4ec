// The dog scene as shipped: presets, the bag belt's clips, the preview models, the dog's clips; and the
// clear stop on a presets record the level could not play.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "platform/TempFolder.h"
#include "platform/content/ContentError.h"
#include "platform/render/CameraMath.h"
#include "platform/render/DrawnBox.h"
#include "platform/render/SceneFrameExtractor.h"
#include "platform/ui/Canvas.h"
#include "tests/modes/dogs/DogsGame.h"

namespace DogsTests {
namespace {

// Checks the shipped dog level data and scene against what play needs from them. The tests of the
// record load GameContent alone, the last one from a temporary copy whose presets it overwrites.
// The others start a DogsGame, whose Play must come first because it fills in the controller,
// camera and ui pointers they read. From there they drive the preview, animator or bag belt
// directly, or go through a real sniff and verdict. Picture and WorldRectOf bring drawn models and
// UI objects into the same reference pixels, so that they can be compared.
TEST(DogsContent, FourPresetsOfCatalogueItemsWhoseRestrictedItemsAreAmongTheFinds) {
  Tarvello::GameContent content(CHECKPOINT_TEST_CONTENT);
  const auto& presets = content.GameConfig().dogsSettings.Presets;
  ASSERT_GE(presets.size(), 4u);
  for (size_t i = 0; i < presets.size(); ++i) {
    const Tarvello::DogsLevelPreset& preset = presets[i];
    EXPECT_FALSE(preset.Restricted.empty()) << "preset " << i << " has something to arrest";
    EXPECT_LE(preset.Restricted.size(), 3u) << "preset " << i << ": the controls show three icons";
    for (const auto& restricted : preset.Restricted) {
      // Matches by itemName, the name the player is shown, while the failure message prints the
      // template's own name.
      bool found = false;
      for (const auto& item : preset.Items) found = found || item.itemName == restricted.itemName;
      EXPECT_TRUE(found) << "preset " << i << ": " << restricted.name << " is never found";
    }
  }
}

TEST(DogsContent, EveryPresetItemHasAPreviewModelAndTheDogPlaysItsThreeClips) {
  DogsGame game;
  game.Play();
  Tarvello::ItemPreview& preview = *game.controller->ItemPreview;
  for (const auto& preset : game.content.GameConfig().dogsSettings.Presets)
    for (const auto& item : preset.Items) {
      // Clears the preview first, so that the count below sees what this ShowItem turned on and
      // nothing left from the item before.
      preview.HideItems();
      preview.ShowItem(item.name);
      int shown = 0;
      // Adds 1 for each active model of that name, so a missing model gives 0 and two models
      // sharing a name give 2; both fail.
      for (const auto& model : preview.Items) shown += model->ActiveSelf() && model->Name() == item.name;
      EXPECT_EQ(shown, 1) << item.name;
    }
  // No model stays on show from the loop when the real find comes below.
  preview.HideItems();

  Platform::Animator& dog = *game.controller->DogAnimator;
  for (const char* trigger : {"Sniff", "FoundRestricted", "FoundAllowed"})
    EXPECT_TRUE(dog.HasParameter(Platform::Animator::StringToHash(trigger))) << trigger;
  EXPECT_TRUE(dog.IsInState("Idle"));
  ASSERT_TRUE(game.SniffOut());
  // Play() kept the content's own presets, so the draw may give either kind of item; the expected
  // state follows from the item drawn.
  const bool restricted = game.controller->IsRestricted(*game.controller->Item());
  game.Step(2);
  EXPECT_TRUE(dog.IsInState(restricted ? "FoundRestricted" : "FoundAllowed")) << dog.CurrentStateName();
}

// Where what `body` draws shows through the dog camera, in canvas reference pixels (y up).
Platform::Rect Picture(const Platform::GameObject& body, const Platform::Camera& camera, glm::vec2 window) {
  // The object passed in must draw something, since the result is dereferenced unchecked.
  const Platform::DrawnBox box = *Platform::DrawnBox::Of(body);
  const Platform::FrameCamera lens = Platform::SceneFrameExtractor::CameraOf(camera);
  // Starts inside out, so that the first corner replaces both min and max.
  Platform::Rect picture{glm::vec2(1e9f), glm::vec2(-1e9f)};
  for (const glm::vec3& world : box.Corners()) {
    // Two steps: world to window pixels through the lens, then window pixels to reference pixels,
    // the unit of the UI rectangles.
    const glm::vec2 point = Platform::Canvas::ScreenToReference(
        glm::vec2(Platform::CameraMath::WorldToScreenPoint(lens, world, window)), window);
    picture = {glm::min(picture.min, point), glm::max(picture.max, point)};
  }
  // This bounds the projected corners of the box, so it can be somewhat larger than the visible
  // shape, which makes the checks for overlap stricter.
  return picture;
}

// The object must carry a RectTransform; the component is used without a null check.
Platform::Rect WorldRectOf(const Platform::GameObject& object) {
  return object.GetComponent<Platform::RectTransform>()->WorldRect();
}

// Every preset's finds on phone, tall, browser and landscape windows, wherever the pan has left the camera
// and however far the turntable has turned the model: the model is seen whole, below the pop-up, above the
// verdict buttons, clear of the dog, and big enough to read.
TEST(DogsContent, AFindIsSeenWholeBesideTheDogBetweenThePopupAndTheButtons) {
  DogsGame game;
  game.Play();
  Tarvello::DogsController& level = *game.controller;
  Tarvello::ItemPreview& preview = *level.ItemPreview;
  const Platform::Camera& camera = *game.camera->GetGameObject().GetComponent<Platform::Camera>();
  Platform::Transform& turntable = *preview.GetTransform().Find("Turntable");
  const Tarvello::UI::MainControlsPanel& controls = *game.ui->mainControlsPanel;
  // A set, because presets may share items and each needs measuring once per window and pan.
  std::set<std::string> items;
  for (const auto& preset : game.content.GameConfig().dogsSettings.Presets)
    for (const auto& item : preset.Items) items.insert(item.name);

  for (const glm::vec2 window :
       {glm::vec2{720, 1280}, glm::vec2{1080, 1920}, glm::vec2{390, 844}, glm::vec2{1280, 720}})
    for (const float pan : {0.0f, -0.45f, 0.45f}) {
      // The canvases take the new size before any rectangle is read, as the pop-up and button
      // edges below depend on it.
      for (Platform::Canvas* canvas : game.World().FindObjectsOfType<Platform::Canvas>(true))
        canvas->SetWindowSize(window);
      // Offsets from the start position, not from the last one, so the pans do not add up.
      game.camera->GetTransform().SetPosition(game.start + glm::vec3{pan, 0.0f, 0.0f});
      const glm::vec2 screen = Platform::Canvas::SizeFor(window);
      // With y up, the pop-up's min.y is its lower edge; the buttons count by the higher of their
      // two top edges.
      const float popup = WorldRectOf(*level.ItemFoundPopup).min.y;
      const float buttons = std::max(WorldRectOf(*controls.PassBtn).max.y, WorldRectOf(*controls.ArrrestBtn).max.y);
      // Measured again for every pan, because moving the camera shifts the dog's picture too.
      const Platform::Rect dog = Picture(level.DogAnimator->GetGameObject(), camera, window);
      for (const std::string& name : items) {
        preview.HideItems();
        preview.ShowItem(name);
        // The models are shown here without a real find, so the test itself asks the level to
        // place this one for the window.
        level.StandFindIn(window);
        const auto model = std::find_if(preview.Items.begin(), preview.Items.end(),
                                        [](const auto& item) { return item->ActiveSelf(); });
        Platform::Rect seen{glm::vec2(1e9f), glm::vec2(-1e9f)};
        // Steps of 15 degrees give 24 poses, 0 to 345, and `seen` grows to cover them all: a model
        // that fits at one angle but sticks out at another still fails.
        for (float angle = 0.0f; angle < 360.0f; angle += 15.0f) {
          turntable.SetLocalEulerAngles({0.0f, angle, 0.0f});
          const Platform::Rect picture = Picture(**model, camera, window);
          seen = {glm::min(seen.min, picture.min), glm::max(seen.max, picture.max)};
        }
        std::ostringstream where;
        where << name << " on " << window.x << "x" << window.y << ", pan " << pan << ": seen x " << seen.min.x << ".."
              << seen.max.x << ", y " << seen.min.y << ".." << seen.max.y << "; dog x " << dog.min.x << ".."
              << dog.max.x;
        EXPECT_TRUE(seen.min.x >= 0.0f && seen.max.x <= screen.x) << "on screen: " << where.str();
        EXPECT_LE(seen.max.y, popup) << "below the pop-up: " << where.str();
        EXPECT_GE(seen.min.y, buttons) << "above the buttons: " << where.str();
        // Either side of the dog will do, as long as the two x ranges do not overlap.
        EXPECT_TRUE(seen.min.x >= dog.max.x || seen.max.x <= dog.min.x) << "beside the dog: " << where.str();
        // The longer side decides, so a thin item seen 260 wide and 40 high passes.
        EXPECT_GE(std::max(seen.max.x - seen.min.x, seen.max.y - seen.min.y), 250.0f) << "readable: " << where.str();
      }
    }
}

// What a player reads from the dog's clips: the nose goes down to the bag to sniff, and at a restricted find
// the dog points, a front paw lifted. Each is measured at a point of the model (the nose, a front paw)
// carried by the bone that moves it.
TEST(DogsContent, TheDogPutsItsNoseDownToSniffAndLiftsAPawToPointAtARestrictedFind) {
  DogsGame game;
  game.Play();
  Platform::Animator& dog = *game.controller->DogAnimator;
  const Platform::Transform& root = dog.GetTransform();
  const Platform::Transform& head = *root.Find("Body/Head");
  const Platform::Transform& leg = *root.Find("Body/LegFL");
  // In the dog's own space, facing +z: the tip of the nose and the front of the left front paw.
  const glm::vec3 nose = head.InverseTransformPoint(root.TransformPoint({0.0f, 0.608f, 0.572f}));
  // Stored in the bone's own space, the point moves with the bone; transforming it back later
  // tells where the animation has carried it.
  const glm::vec3 paw = leg.InverseTransformPoint(root.TransformPoint({-0.075f, 0.03f, 0.29f}));
  // Standing heights, read before any trigger so that the later poses have something to compare
  // with.
  const float noseStanding = head.TransformPoint(nose).y, pawStanding = leg.TransformPoint(paw).y;

  // Triggers go straight to the animator, so no find or verdict interferes with the timing.
  dog.SetTrigger("Sniff");
  game.Wait(0.5);
  EXPECT_LT(head.TransformPoint(nose).y, noseStanding - 0.08f) << "sniffing, the nose is down at the bag";
  dog.SetTrigger("FoundRestricted");
  // Long enough for the FoundRestricted clip to give way to the Alert state, in which the paw is
  // measured.
  game.Wait(1.6);
  ASSERT_TRUE(dog.IsInState("Alert")) << dog.CurrentStateName();
  EXPECT_GT(leg.TransformPoint(paw).y, pawStanding + 0.1f) << "pointing, a front paw is lifted";
}

TEST(DogsContent, ARightVerdictCarriesTheBagOffAndBringsTheNextOneOnTheBelt) {
  DogsGame game;
  // Both items are allowed, so JudgeRight just waits for the automatic pass, and the second item
  // keeps the level going after the first verdict.
  game.Play(0, {{{"Apple", "Book"}, {}}});
  Tarvello::Bags& bags = *game.controller->Bag;
  Platform::Transform& slot = *bags.GetTransform().Find("Slot");
  int placed = 0;
  // Subscribed after Play, so the count covers only placements from here on.
  bags.BagPlaced.Subscribe([&] { ++placed; });
  EXPECT_TRUE(bags.BagObjs[0]->ActiveSelf());
  for (size_t i = 1; i < bags.BagObjs.size(); ++i) EXPECT_FALSE(bags.BagObjs[i]->ActiveSelf()) << "bag " << i;

  ASSERT_TRUE(game.SniffOut());
  game.JudgeRight();
  game.Wait(0.3);
  EXPECT_GT(slot.LocalPosition().x, 0.5f) << "on its way off to the right";
  EXPECT_EQ(bags.CurrentBag(), 0);
  // Now 0.7 s after the verdict: the bag index has changed and the slot has jumped from the right
  // side to the left.
  game.Wait(0.4);
  EXPECT_EQ(bags.CurrentBag(), 1);
  EXPECT_TRUE(bags.BagObjs[1]->ActiveSelf());
  EXPECT_FALSE(bags.BagObjs[0]->ActiveSelf());
  EXPECT_LT(slot.LocalPosition().x, 0.0f) << "the next one comes in from the left";
  game.Wait(0.7);
  // At 1.4 s the slot must rest at exactly zero, with one BagPlaced raised for the whole exchange.
  EXPECT_FLOAT_EQ(slot.LocalPosition().x, 0.0f);
  EXPECT_EQ(placed, 1);
}

TEST(DogsContent, APresetsRecordTheLevelCouldNotPlayStopsTheGameAtItsEntry) {
  struct Case {
    std::string presets;
    std::string message;  // after "content/records/DogsLevelPresets.json: "
  };
  // An empty message marks the record that must load; it shows that the wrapper written below is
  // valid, so the other cases fail for their presets alone.
  const Case cases[] = {
      {R"([{"Items": ["Knife"], "Restricted": ["Knife"]}])", ""},
      {"[]", "/DogsLevelPresets/Presets: needs at least one preset"},
      {R"([{"Items": [], "Restricted": []}])",
       "/DogsLevelPresets/Presets/0/Items: a preset needs at least one item for the dog to find"},
      {R"([{"Items": ["Knife", "Sword"], "Restricted": []}])", "/DogsLevelPresets/Presets/0/Items/1: "},
      {R"([{"Items": ["Knife"], "Restricted": ["BagTote"]}])",
       "/DogsLevelPresets/Presets/0/Restricted/0: template 'BagTote' has no ScanTargetItem on its root"},
      {R"([{"Items": ["Knife"]}])", "/DogsLevelPresets/Presets/0: "},
  };
  for (const Case& c : cases) {
    // A new folder per case keeps the edits away from the shipped content and from the other
    // cases.
    PlatformTests::TempFolder folder;
    const std::filesystem::path root = folder / "content";
    std::filesystem::copy(CHECKPOINT_TEST_CONTENT, root, std::filesystem::copy_options::recursive);
    // The stream is a temporary, closed at the end of this statement, so the record is fully
    // written before GameContent reads it.
    std::ofstream(root / "records" / "DogsLevelPresets.json")
        << R"({"DogsLevelPresets": {"Presets": )" << c.presets << "}}";
    const std::string prefix = "content/records/DogsLevelPresets.json: " + c.message;
    try {
      Tarvello::GameContent content(root);
      // Reached only when loading did not throw, which is right for the empty message alone.
      EXPECT_EQ(c.message, "") << "loaded";
    } catch (const Platform::ContentError& error) {
      EXPECT_NE(c.message, "") << error.what();
      // rfind from position 0 matches only at the very start, so a case ending in "Items/1: "
      // fixes the place of the error and leaves the wording after it free.
      EXPECT_EQ(std::string(error.what()).rfind(prefix, 0), 0u) << error.what();
    }
  }
}

}  // namespace
}  // namespace DogsTests
