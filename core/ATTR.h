// Scene object that leaves an install marker in the preference store the first time it is created.
#pragma once

#include "platform/scene/Component.h"
#include "platform/storage/IPreferenceStore.h"

namespace Tarvello {

class ATTR : public Platform::Component {
 public:
  void Construct(Platform::IPreferenceStore& store) { _store = &store; }
  void Awake() override;

 private:
  Platform::IPreferenceStore* _store = nullptr;
};

}  // namespace Tarvello
