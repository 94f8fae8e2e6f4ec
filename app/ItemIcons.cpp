// Icons of the inspectable items, rendered from their templates at start and named as the items' sprites.
#include "app/ItemIcons.h"

#include <algorithm>

#include "core/scan/ScanTargetItem.h"
#include "platform/scene/World.h"

namespace Tarvello {

namespace {

constexpr const char* ItemComponent = "ScanTargetItem";

// The sprite is a field the item's setup writes: read it from a copy built where nothing wakes.
std::string SpriteOf(const Platform::Template& item) {
  Platform::World scratch;
  Platform::GameObject& holder = scratch.CreateGameObject("icons");
  holder.SetActive(false);
  const auto* component = scratch.Instantiate(item, &holder.GetTransform()).GetComponent<Characters::ScanTargetItem>();
  return component ? component->sprite : std::string();
}

}  // namespace

int ItemIcons::RenderAll(Platform::ContentLibrary& content, Platform::IIconRenderer& icons) {
  int rendered = 0;
  for (const std::string& name : content.TemplateNames()) {
    const Platform::TemplateRef item = content.Template(name);
    const bool isItem = std::any_of(item->components.begin(), item->components.end(),
                                    [](const Platform::ComponentSpec& spec) { return spec.type == ItemComponent; });
    if (!isItem) continue;
    const std::string sprite = SpriteOf(*item);
    if (sprite.empty()) continue;
    icons.RenderIcon(sprite, *item);
    ++rendered;
  }
  return rendered;
}

}  // namespace Tarvello
