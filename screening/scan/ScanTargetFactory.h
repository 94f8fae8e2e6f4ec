// Creates the X-ray body for an inspected passenger: which body, where it stands, and its injection.
#pragma once

#include <glm/glm.hpp>

#include "core/AppConfigGlobal.h"
#include "platform/core/Ref.h"
#include "platform/di/Container.h"
#include "platform/di/Injection.h"
#include "platform/scene/Template.h"
#include "screening/scan/ScanTarget.h"

namespace Tarvello::Characters {

class ScanTargetFactory {
 public:
  struct Settings {
    Platform::TemplateRef malePrefab;
    Platform::TemplateRef femalePrefab;
    Platform::TemplateRef skeleton;
  };

  using Inject = Platform::Inject<Platform::Container, Settings, AppConfigGlobal>;
  ScanTargetFactory(Platform::Container& container, const Settings& settings, const AppConfigGlobal& appConfigGlobal)
      : _container(container), _settings(settings), _appConfigGlobal(appConfigGlobal) {}

  // The remote flag Naked picks the body of the passenger's sex; without it both sexes get the skeleton.
  // The body has no parent: it only stands where the passenger stands.
  Platform::Ref<ScanTarget> Create(bool male, glm::vec3 position, float angle);

 private:
  const Platform::Template& BodyFor(bool male) const;

  Platform::Container& _container;
  const Settings& _settings;
  const AppConfigGlobal& _appConfigGlobal;
};

}  // namespace Tarvello::Characters
