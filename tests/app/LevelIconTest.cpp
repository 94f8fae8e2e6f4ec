// The control panel's level badge: each mode's scene shows its own painted icon, and a scene that names
// none stops the content at the field.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/GameFixture.h"
#include "app/GameSprites.h"
#include "platform/TempFolder.h"
#include "platform/content/ContentError.h"
#include "platform/render/SpriteRegistry.h"
#include "ui/MainControlsPanel.h"

namespace {

// Used for the picture comparison only; the scene test spells out its own four names.
const std::vector<std::string> LevelIcons{"level_airport", "level_club",    "level_prison",
                                          "level_baggage", "level_vehicle", "level_dogs"};

TEST(LevelIcon, EachModesSceneShowsItsOwnPaintedIcon) {
  struct Case {
    int level;  // the levels-sequence entry played first
    int scene;  // the build index it plays in
    std::string icon;
  };
  // Kind 0 plays in the opening scene, while kinds 3, 4 and 5 play in scenes 1, 2 and 3, so the
  // kind and the build index must not be mixed up.
  const Case cases[] = {
      {0, 0, "level_airport"}, {3, 1, "level_baggage"}, {4, 2, "level_vehicle"}, {5, 3, "level_dogs"}};
  Platform::SpriteRegistry sprites;
  Tarvello::GameSprites::RegisterAll(sprites);
  for (const Case& c : cases) {
    GameFixture game;
    // Set before Start, which builds the session and runs its project root. With a single entry,
    // no other kind can be played first.
    game.content.GameConfig().gameSettings.levelsSequence = {c.level};
    game.Start();
    // The session opens in scene 0 and a mode may then load a scene of its own, so a few frames
    // pass before anything is looked up.
    game.Step(5);
    // Stops here on the wrong scene, since the panel found there would belong to another mode.
    ASSERT_EQ(game.World().ActiveSceneIndex(), c.scene) << c.icon;
    const auto* panel = game.World().FindObjectOfType<Tarvello::UI::MainControlsPanel>(true);
    ASSERT_NE(panel, nullptr) << c.icon;
    EXPECT_EQ(panel->levelImg->Sprite(), c.icon) << "scene " << c.scene;
    // The panel holds only a sprite name, which would match even if nothing were registered to
    // paint it, so the registry is asked separately.
    EXPECT_TRUE(sprites.Contains(c.icon)) << c.icon << " is painted for a window";
  }
}

// A painter registered under the wrong name would show one mode's picture for another.
TEST(LevelIcon, TheLevelIconsAreSixDifferentPictures) {
  Platform::SpriteRegistry sprites;
  Tarvello::GameSprites::RegisterAll(sprites);
  std::vector<std::vector<std::uint8_t>> painted;  // each icon painted once: painting is slow
  for (const std::string& icon : LevelIcons) painted.push_back(sprites.Paint(icon).Pixels());
  // Starting b after a compares each pair once, 15 pairs for six icons, and never an icon with
  // itself.
  for (size_t a = 0; a < LevelIcons.size(); ++a)
    for (size_t b = a + 1; b < LevelIcons.size(); ++b)
      EXPECT_NE(painted[a], painted[b]) << LevelIcons[a] << " and " << LevelIcons[b];
}

// Copies every character, whitespace included, so the text can be written back with just one field
// changed. A file that cannot be opened gives an empty string.
std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(LevelIcon, AnEmptyOrMissingIconNamesTheSceneAndTheField) {
  struct Case {
    std::string scene;
    // Must match the scene file to the character, spacing included, or the search below stops the
    // test.
    std::string field;  // as written in the shipped scene
  };
  const Case cases[] = {{"BaggageClaim", R"("levelIcon": "level_baggage")"},
                        {"VehicleInspection", R"("levelIcon": "level_vehicle")"},
                        {"SnifferDog", R"("levelIcon": "level_dogs")"}};
  // Each scene is tried twice: once with the field present but empty, once with the key misspelt
  // so that levelIcon itself is absent.
  for (const Case& c : cases)
    for (const std::string replacement : {R"("levelIcon": "")", R"("levelIconName": "level_x")"}) {
      PlatformTests::TempFolder folder;
      const std::filesystem::path root = folder.Path() / "content";
      std::filesystem::copy(CHECKPOINT_TEST_CONTENT, root, std::filesystem::copy_options::recursive);
      const std::filesystem::path file = root / "scenes" / (c.scene + ".json");
      std::string text = ReadAll(file);
      const size_t at = text.find(c.field);
      ASSERT_NE(at, std::string::npos) << c.scene;
      std::ofstream(file) << text.replace(at, c.field.size(), replacement);
      try {
        Tarvello::GameContent content(root);
        // The error may come from the load or from this check; the test accepts either, as both
        // lie inside the try.
        content.Library().Validate();
        ADD_FAILURE() << c.scene << " with " << replacement << " passed";
      } catch (const Platform::ContentError& e) {
        EXPECT_NE(e.File().find("scenes/" + c.scene + ".json"), std::string::npos) << e.what();
        // "levelIcon" is also the start of "levelIconName", so an error naming either the absent
        // field or the misspelt key passes.
        EXPECT_NE(std::string(e.what()).find("levelIcon"), std::string::npos) << e.what();
      }
    }
}

}  // namespace
