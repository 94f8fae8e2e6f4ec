// Item icons come from every item template, under the sprite names the clipboard and the slots ask for.
#include <gtest/gtest.h>

#include <set>

#include "app/GameContent.h"
#include "app/ItemIcons.h"
#include "platform/backends/headless/HeadlessIconRenderer.h"

namespace {

TEST(ItemIcons, EveryItemTemplateGetsItsSpriteNamedIcon) {
  Tarvello::GameContent content(CHECKPOINT_TEST_CONTENT);
  Platform::HeadlessIconRenderer icons;
  const int rendered = Tarvello::ItemIcons::RenderAll(content.Library(), icons);
  const std::set<std::string> names(icons.Names().begin(), icons.Names().end());
  EXPECT_EQ(rendered, static_cast<int>(icons.Names().size()));
  EXPECT_EQ(names.size(), icons.Names().size()) << "two items share a sprite name";
  for (const char* sprite : {"icon_apple", "icon_knife"}) EXPECT_TRUE(names.contains(sprite)) << sprite;
  for (const std::string& name : names) EXPECT_EQ(name.rfind("icon_", 0), 0u) << name << " is not an item icon";
}

}  // namespace
