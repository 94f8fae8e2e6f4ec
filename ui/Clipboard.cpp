// The list of the level's restricted items shown before the action starts; closing it starts the level.
#include "ui/Clipboard.h"

#include <algorithm>
#include <utility>

#include "ads/AdBanner.h"
#include "platform/scene/World.h"
#include "ui/ClipboardItem.h"

namespace Tarvello {

namespace {

void ShowSceneBanner(Platform::World& world, bool state) {
  if (auto* banner = world.FindObjectOfType<AdBanner>()) banner->ShowBanner(state);
}

}  // namespace

void Clipboard::Awake() {
  if (closeButton) closeButton->OnClick.Subscribe([this] { Hide(); });
}

void Clipboard::Show(std::span<const Characters::ScanTargetItemPrefab> items) {
  ShowSceneBanner(GetWorld(), false);
  // Content holds at least three placeholders; the guard keeps a scene built in code from indexing past its own.
  const size_t places = std::min(PlaceholdersUsed, itemPlaceholders.size());
  size_t k = 0;
  if (places > 0)
    for (const Characters::ScanTargetItemPrefab& item : items) {
      AddEntry(item, *itemPlaceholders[k]);
      k = (k + 1) % places;
    }
  GetGameObject().SetActive(true);
}

void Clipboard::AddEntry(const Characters::ScanTargetItemPrefab& item, Platform::GameObject& placeholder) {
  Platform::GameObject& entry = GetWorld().Instantiate(*itemPrefab, &placeholder.GetTransform());
  if (auto* clipboardItem = entry.GetComponentInChildren<ClipboardItem>(true))
    clipboardItem->Init(item.sprite, item.itemName);
}

void Clipboard::SetLine(std::string text) {
  if (line) line->SetText(std::move(text));
}

void Clipboard::Hide() {
  ShowSceneBanner(GetWorld(), true);
  GetGameObject().SetActive(false);
  Hidden.Raise();
}

}  // namespace Tarvello
