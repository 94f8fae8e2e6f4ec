// The X-ray detector the player sweeps over a body, bag or car: notes the restricted item under it, beeps, flashes.
#pragma once

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "core/SoundController.h"
#include "core/scan/ScanTargetItem.h"
#include "platform/core/Ref.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Component.h"
#include "platform/sequence/Sequence.h"

namespace Tarvello::Characters {

// One per scene that uses it, on the object that carries its trigger volume. CurrentItem follows the
// trigger events, so it only changes while the detector is shown.
class Detector : public Platform::Component {
 public:
  // At most one beep this often, however many colliders stay inside.
  static constexpr float BeepInterval = 1.5f;
  static constexpr std::string_view BeepClip = "scanner";
  // The flash: this many times the highlight, then the item's own materials, each shown this long.
  static constexpr int FlashCount = 5;
  static constexpr float FlashStep = 0.1f;

  // Set when the detector is created, from the material asset of this name.
  static constexpr std::string_view HighlightedMaterialName = "HighlightedMaterial";
  std::shared_ptr<Platform::Material> HighlightedMaterial;

  void Construct(SoundController& soundController);

  void Show(bool state);
  // The restricted item whose collider entered last and has not left; none otherwise, and none once
  // that item is destroyed.
  ScanTargetItem* CurrentItem() const { return _currentItem.Get(); }
  // Flashes CurrentItem's mesh renderers; without a CurrentItem there is nothing to flash.
  void HighlightItem();

  void OnTriggerEnter(Platform::Collider& other) override;
  void OnTriggerExit(Platform::Collider& other) override;
  void OnTriggerStay(Platform::Collider& other) override;
  // Hiding the detector stops a flash under way; the item gets its own materials back.
  void OnDisable() override;

 private:
  using Flashed = std::vector<std::pair<Platform::Ref<Platform::MeshRenderer>, Platform::Renderer::MaterialList>>;

  Platform::Sequence HighlightItemAnim();
  void ShowHighlight();
  void RestoreMaterials();
  void EndFlash();

  SoundController* _soundController = nullptr;
  Platform::Ref<ScanTargetItem> _currentItem;
  double _beepTime = 0.0;
  Platform::SequenceHandle _flash;
  Flashed _flashed;  // the renderers of the flash under way, with their own materials
};

}  // namespace Tarvello::Characters
