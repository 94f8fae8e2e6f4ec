// The shipped baggage content: six or more levels of three bags, clean and packed bags mixed under one list
// per level, and bag models that look apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/BinaryRun.h"
#include "app/GameContent.h"
#include "modes/baggage/BaggageContent.h"
#include "modes/baggage/ItemSet.h"
#include "platform/TempFolder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/World.h"

namespace {

using Tarvello::ItemSet;
using Tarvello::Characters::ScanItemType;
using Tarvello::Characters::ScanTargetItem;

struct BaggageContent : ::testing::Test {
  static void SetUpTestSuite() { content = std::make_unique<Tarvello::GameContent>(CHECKPOINT_TEST_CONTENT); }
  static void TearDownTestSuite() { content.reset(); }

  static std::unique_ptr<Tarvello::GameContent> content;
  Platform::World world;
};
std::unique_ptr<Tarvello::GameContent> BaggageContent::content;

std::vector<std::string> Names(const std::vector<Tarvello::Characters::ScanTargetItemPrefab>& list) {
  std::vector<std::string> names;
  for (const auto& entry : list) names.push_back(entry.name);
  return names;
}

TEST_F(BaggageContent, EveryLevelMixesCleanAndPackedBagsUnderTheListItsClipboardShows) {
  Platform::TemplateScope scope(content->Library());
  const auto levels = Tarvello::BaggageContent::ReadItemSets(scope, "BaggageClaimItemSets");
  EXPECT_GE(levels.size(), 6u);
  std::set<std::vector<std::string>> lists;
  for (size_t level = 0; level < levels.size(); ++level) {
    int packed = 0;
    std::vector<std::string> shown;
    for (size_t bag = 0; bag < 3; ++bag) {
      ItemSet& set = *world.Instantiate(*levels[level].Sets[bag]).GetComponent<ItemSet>();
      set.Init();
      packed += set.Restricted();
      const std::string where = "level " + std::to_string(level + 1) + ", bag " + std::to_string(bag + 1);
      if (bag == 0) shown = Names(set.restrictedItems);
      // The player judges every bag by the first bag's list, on the clipboard.
      EXPECT_EQ(Names(set.restrictedItems), shown) << where;
      const auto items = set.GetGameObject().GetComponentsInChildren<ScanTargetItem>();
      EXPECT_GE(items.size(), 4u) << where;
      // A restricted item the list does not name would make an arrest over it right in a clean bag.
      for (const ScanTargetItem* item : items) {
        if (item->itemType != ScanItemType::Restricted) continue;
        EXPECT_NE(std::find(shown.begin(), shown.end(), item->GetGameObject().Name()), shown.end())
            << where << ": " << item->GetGameObject().Name();
      }
    }
    EXPECT_GE(shown.size(), 3u) << "level " << level + 1 << " fills the three icons";
    EXPECT_GT(packed, 0) << "level " << level + 1;
    EXPECT_LT(packed, 3) << "level " << level + 1;
    lists.insert(shown);
  }
  EXPECT_EQ(lists.size(), levels.size()) << "each level has a list of its own";
}

TEST_F(BaggageContent, TheBagModelsAreASuitcaseADuffelAndABackpackInColoursOfTheirOwn) {
  std::set<std::string> shells;
  for (const char* name : {"Suitcase", "DuffelBag", "Backpack"}) {
    const Platform::GameObject& bag = world.Instantiate(*content->Library().Template(name));
    std::set<std::string> materials;
    for (const auto* part : bag.GetComponentsInChildren<Platform::MeshRenderer>())
      for (const auto& material : part->SharedMaterials()) {
        materials.insert(material->Name());
        // The shell is the see-through material: the items inside have to show through it.
        if (material->Surface() == Platform::MaterialSurface::XRay) shells.insert(material->Name());
      }
    EXPECT_GE(materials.size(), 3u) << name << ": a shell with trim and fittings, not a plain box";
  }
  EXPECT_EQ(shells.size(), 3u) << "each bag shows a see-through shell of its own colour";
}

// The clipboard has three places and deals a longer list round them, the fourth over the first, so the
// briefing would show what the HUD does not: such content is refused at its list, before anything runs.
TEST(BaggageContentCheck, ABagListingMoreRestrictedItemsThanTheClipboardShowsIsRefusedAtItsList) {
  PlatformTests::TempFolder folder;
  const std::filesystem::path root = folder / "content";
  std::filesystem::copy(CHECKPOINT_TEST_CONTENT, root, std::filesystem::copy_options::recursive);
  const std::filesystem::path level = root / "templates" / "baggage" / "BaggageLevel2.json";
  std::ifstream in(level);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string list = R"("restrictedItems": [")";
  const size_t first = text.find(list);
  ASSERT_NE(first, std::string::npos);
  text.insert(first + list.size() - 1, R"("Syringe", )");  // the first bag's list, one item longer
  std::ofstream(level, std::ios::trunc) << text;

  BinaryRun run({"--check-content", "--content", root.string()}, folder.Path());
  EXPECT_EQ(run.Wait(), 2);
  EXPECT_NE(run.Stderr().find("content/templates/baggage/BaggageLevel2.json: /0/components/0/restrictedItems: has 4 "
                              "entries, at most 3: the clipboard shows that many restricted items"),
            std::string::npos)
      << run.Stderr();
}

}  // namespace
