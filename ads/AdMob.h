// Starts the advertising SDK when a scene's ad placements come alive.
#pragma once

#include "platform/scene/Component.h"
#include "platform/services/IAdsSdk.h"

namespace Tarvello {

// One per scene, so every scene load starts the SDK again; nothing waits for it to be ready, because
// the SDK takes load requests before its start-up has finished.
class AdMob : public Platform::Component {
 public:
  void Construct(Platform::IAdsSdk& sdk) { _sdk = &sdk; }

  void Awake() override;

 private:
  Platform::IAdsSdk* _sdk = nullptr;
};

}  // namespace Tarvello
