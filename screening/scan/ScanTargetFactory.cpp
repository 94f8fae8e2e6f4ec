// Picks, copies and places an X-ray body.
#include "screening/scan/ScanTargetFactory.h"

#include "platform/scene/GameObject.h"

namespace Tarvello::Characters {

const Platform::Template& ScanTargetFactory::BodyFor(bool male) const {
  if (!_appConfigGlobal.Naked()) return *_settings.skeleton;
  return male ? *_settings.malePrefab : *_settings.femalePrefab;
}

Platform::Ref<ScanTarget> ScanTargetFactory::Create(bool male, glm::vec3 position, float angle) {
  // Through the container, so the body's Construct runs before its first frame.
  Platform::GameObject& body = _container.InstantiateInjected(BodyFor(male));
  body.GetTransform().SetPosition(position);
  body.GetTransform().SetLocalEulerAngles({0.0f, angle, 0.0f});
  return body.GetComponent<ScanTarget>();
}

}  // namespace Tarvello::Characters
