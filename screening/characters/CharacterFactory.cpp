// Choosing and building character templates.
#include "screening/characters/CharacterFactory.h"

#include <cassert>

#include "core/scan/PrefabView.h"
#include "platform/scene/GameObject.h"

namespace Tarvello::Characters {

namespace {

template <class List>
const auto& PickUniform(const List& list, Platform::Random& random) {
  assert(!list.empty() && "the character pools hold no template of a kind that was asked for");
  return list[static_cast<size_t>(random.Range(0, static_cast<int>(list.size())))];
}

}  // namespace

CharacterFactory::CharacterFactory(Platform::Container& container, const Settings& settings, Platform::Random& random)
    : _container(container), _settings(settings), _random(random) {
  // The sex is authored on each template's Character; a template shows it only through a copy.
  for (const Platform::TemplateRef& prefab : _settings.prefabs) {
    const auto male = PrefabView::Inspect<Character>(*prefab, [](const Character& c) { return c.male; });
    assert(male && "a passenger template carries no Character on its root");
    (male.value_or(false) ? _male : _female).push_back(prefab);
  }
}

Platform::Ref<Character> CharacterFactory::Create(glm::vec3 position, float angle, bool cop, bool prisoner) {
  Platform::GameObject& copy = _container.InstantiateInjected(Choose(cop, prisoner));
  Character* character = copy.GetComponent<Character>();
  assert(character && "a character template carries no Character on its root");
  copy.GetTransform().SetPosition(position);
  copy.GetTransform().SetEulerAngles({0.0f, angle, 0.0f});
  return character;
}

// The officer wins over the prisoner flag.
const Platform::Template& CharacterFactory::Choose(bool cop, bool prisoner) {
  if (cop) return *_settings.copPrefab;
  if (prisoner) return *PickUniform(_settings.prisoners, _random);
  return ChoosePassenger();
}

// Sex first, then a template of that sex: how many templates each sex has does not skew the mix.
const Platform::Template& CharacterFactory::ChoosePassenger() {
  const bool drawFemale = _random.Value() < _settings.femaleChance;
  return *PickUniform(drawFemale ? _female : _male, _random);
}

}  // namespace Tarvello::Characters
