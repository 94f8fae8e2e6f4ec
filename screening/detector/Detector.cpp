// Trigger bookkeeping, the beep cadence and the highlight flash of the X-ray detector.
#include "screening/detector/Detector.h"

#include <algorithm>

#include "platform/engine/Time.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"

namespace Tarvello::Characters {

void Detector::Construct(SoundController& soundController) { _soundController = &soundController; }

void Detector::Show(bool state) { GetGameObject().SetActive(state); }

void Detector::OnTriggerEnter(Platform::Collider& other) {
  ScanTargetItem* item = other.GetGameObject().GetComponent<ScanTargetItem>();
  if (item && item->itemType == ScanItemType::Restricted) _currentItem = item;
}

void Detector::OnTriggerExit(Platform::Collider& other) {
  // A collider freed with its object reads as carrying nothing, as does the current item once destroyed.
  const Platform::Ref<ScanTargetItem> leaving = other.GetGameObject().GetComponent<ScanTargetItem>();
  if (leaving == _currentItem) _currentItem = nullptr;
}

void Detector::OnTriggerStay(Platform::Collider&) {
  const double now = GameTime().time;
  if (now - _beepTime < BeepInterval) return;
  _beepTime = now;
  _soundController->PlaySound(BeepClip, 1.0f, false);
}

void Detector::HighlightItem() {
  if (!_currentItem) return;
  EndFlash();  // a flash still under way ends before the new one records the materials
  // Collected once, so the flash stays on this item even if CurrentItem changes meanwhile. Skinned
  // renderers are not flashed.
  for (Platform::MeshRenderer* renderer :
       _currentItem->GetGameObject().GetComponentsInChildren<Platform::MeshRenderer>())
    _flashed.emplace_back(renderer, renderer->SharedMaterials());
  _flash = StartSequence(HighlightItemAnim());
}

void Detector::OnDisable() { EndFlash(); }

void Detector::EndFlash() {
  StopSequence(_flash);
  RestoreMaterials();
  _flashed.clear();
}

void Detector::ShowHighlight() {
  // Every slot: a model's mesh draws each of its parts with its own slot, and the whole item flashes.
  for (auto& [renderer, own] : _flashed) {
    if (!renderer) continue;
    const size_t slots = std::max<size_t>(own.size(), 1);
    renderer->SetSharedMaterials(Platform::Renderer::MaterialList(slots, HighlightedMaterial));
  }
}

void Detector::RestoreMaterials() {
  // Renderers are held weakly: the item may have been destroyed mid-flash.
  for (auto& [renderer, own] : _flashed)
    if (renderer) renderer->SetSharedMaterials(own);
}

Platform::Sequence Detector::HighlightItemAnim() {
  for (int flash = 0; flash < FlashCount; ++flash) {
    ShowHighlight();
    co_await Platform::Seconds{FlashStep};
    RestoreMaterials();
    co_await Platform::Seconds{FlashStep};
  }
  _flashed.clear();
}

}  // namespace Tarvello::Characters
