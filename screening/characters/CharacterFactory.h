// Picks a character template (officer, prisoner, or a passenger of a drawn sex) and builds a copy of it.
#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "platform/core/Random.h"
#include "platform/core/Ref.h"
#include "platform/di/Container.h"
#include "platform/di/Injection.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/scene/Template.h"
#include "screening/characters/Character.h"

namespace Tarvello::Characters {

class CharacterFactory final : public Platform::IFactory<Platform::Ref<Character>, glm::vec3, float, bool, bool> {
 public:
  // The character pools, authored in content/records; every template carries a Character on its root.
  struct Settings {
    Platform::TemplateRef copPrefab;
    std::vector<Platform::TemplateRef> prefabs;  // both sexes mixed, each template's `male` tells which
    std::vector<Platform::TemplateRef> prisoners;
    float femaleChance = 0.6f;  // probability that an ordinary passenger is a woman
  };

  using Inject = Platform::Inject<Platform::Container, Settings, Platform::Random>;
  CharacterFactory(Platform::Container& container, const Settings& settings, Platform::Random& random);

  // A copy of the chosen template, injected, at `position` facing `angle` degrees; it has no state yet.
  Platform::Ref<Character> Create(glm::vec3 position, float angle, bool cop, bool prisoner) override;

 private:
  const Platform::Template& Choose(bool cop, bool prisoner);
  const Platform::Template& ChoosePassenger();

  Platform::Container& _container;
  const Settings& _settings;
  Platform::Random& _random;
  // `prefabs` split by sex, in array order; templates never change, so this is done once.
  std::vector<Platform::TemplateRef> _male;
  std::vector<Platform::TemplateRef> _female;
};

}  // namespace Tarvello::Characters
