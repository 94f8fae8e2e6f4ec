// The restricted-items clipboard: entries cycle through three placeholders, the banner steps aside, closing starts the
// level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/content/ContentError.h"
#include "tests/platform/content/ContentFixture.h"
#include "tests/ui/UiScene.h"
#include "ui/UIComponents.h"
#include "ui/UIWidgetComponents.h"

namespace UiTests {
namespace {

using Tarvello::Characters::ScanTargetItemPrefab;

// Shows lists of items on a clipboard inside a UI scene and reads back which entries ended up
// under which placeholder. Items makes the input, giving each name a matching "icon_" sprite, and
// EntriesByPlaceholder relies on that pairing when it checks each entry's picture against its
// label. The later tests follow the banner and the close event frame by frame, and load a board
// with too few placeholders from written content.
std::vector<ScanTargetItemPrefab> Items(std::initializer_list<const char*> names) {
  std::vector<ScanTargetItemPrefab> items;
  for (const char* name : names) {
    ScanTargetItemPrefab item;
    item.name = name;
    item.sprite = std::string("icon_") + name;
    item.itemName = name;
    items.push_back(item);
  }
  return items;
}

// The item names of the entries under each placeholder, in order.
std::vector<std::vector<std::string>> EntriesByPlaceholder(const Tarvello::Clipboard& clipboard) {
  std::vector<std::vector<std::string>> names;
  for (const auto& place : clipboard.itemPlaceholders) {
    // A placeholder without entries still gets an empty list, so an index in the result is also
    // the placeholder's index.
    names.emplace_back();
    for (auto* entry : place->GetComponentsInChildren<Tarvello::ClipboardItem>(true)) {
      EXPECT_EQ(entry->picture->Sprite(), "icon_" + entry->label->GetText());
      names.back().push_back(entry->label->GetText());
    }
  }
  return names;
}

// The placeholder is the item's index modulo 3: "drugs" at index 3 returns to placeholder 0 and
// "money" at index 4 to placeholder 1.
TEST(Clipboard, FiveItemsGoToPlaceholdersZeroOneTwoZeroOne) {
  UiScene scene;
  scene.clipboard->Show(Items({"knife", "gun", "bomb", "drugs", "money"}));
  EXPECT_TRUE(scene.clipboard->GetGameObject().ActiveSelf());
  EXPECT_EQ(EntriesByPlaceholder(*scene.clipboard),
            (std::vector<std::vector<std::string>>{{"knife", "drugs"}, {"gun", "money"}, {"bomb"}}));
}

TEST(Clipboard, EarlierEntriesStayAndAnEmptyListShowsAnEmptyClipboard) {
  UiScene scene;
  scene.clipboard->Show({});
  EXPECT_TRUE(scene.clipboard->GetGameObject().ActiveSelf());
  // Each Show starts again at placeholder 0, so "gun" joins "knife" there. If the count ran on
  // between calls, "gun" would land under placeholder 1.
  scene.clipboard->Show(Items({"knife"}));
  scene.clipboard->Show(Items({"gun"}));
  EXPECT_EQ(EntriesByPlaceholder(*scene.clipboard)[0], (std::vector<std::string>{"knife", "gun"}));
}

TEST(Clipboard, HidesTheBannerWhileUpAndClosingStartsTheLevel) {
  UiScene scene;
  int hidden = 0;
  scene.root->ClipboardHidden.Subscribe([&] { ++hidden; });
  scene.Step(3);
  // The banner must be up first, or its absence after Show would prove nothing.
  ASSERT_TRUE(scene.BannerVisible());

  scene.clipboard->Show(Items({"knife", "gun", "bomb"}));
  scene.Step();
  EXPECT_FALSE(scene.BannerVisible());

  ASSERT_TRUE(UiScene::Click(*scene.clipboard->closeButton));
  scene.Step();
  EXPECT_TRUE(scene.BannerVisible());
  EXPECT_FALSE(scene.clipboard->GetGameObject().ActiveSelf());
  EXPECT_EQ(hidden, 1);
}

TEST(ClipboardContent, FewerThanThreePlaceholdersIsNamedWhereItIsWritten) {
  ContentFixture folder;
  // The entry template is complete, which leaves the board's two placeholders as the fault to be
  // reported.
  folder.Write("templates/entry.json",
               R"({"name": "Entry", "components": [{"type": "ClipboardItem", "picture": "P", "label": "L"}],
    "children": [{"name": "P", "components": [{"type": "Image"}]}, {"name": "L", "components": [{"type": "Text"}]}]})");
  folder.Write(
      "templates/board.json",
      R"({"name": "Board", "children": [{"name": "A"}, {"name": "B"}, {"name": "Close", "components": [{"type": "Button"}]}],
    "components": [{"type": "Clipboard", "itemPrefab": "Entry", "itemPlaceholders": ["A", "B"], "closeButton": "Close"}]})");
  Platform::ComponentRegistry registry;
  Tarvello::UIWidgetComponents::Register(registry);
  Tarvello::UIComponents::Register(registry);
  Platform::ContentLibrary library(folder.Root(), registry);
  try {
    // The error is expected from this call, while the library is built outside the try block, so
    // an error thrown there would fail the test.
    library.Template("Board");
    FAIL() << "two placeholders were accepted";
  } catch (const Platform::ContentError& error) {
    EXPECT_EQ(error.File(), "content/templates/board.json");
    EXPECT_EQ(error.Path(), "/components/0/itemPlaceholders");
  }
}

}  // namespace
}  // namespace UiTests
