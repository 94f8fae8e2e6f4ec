// Readers of the Character component and of the character pools.
#include "screening/characters/CharacterContent.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/ContentRanges.h"
#include "core/scan/PrefabView.h"
#include "core/utils/TransformExtensions.h"
#include "platform/animation/Animator.h"
#include "platform/content/FieldTable.h"
#include "platform/content/TemplateScope.h"
#include "screening/characters/CharPutHandcuffsState.h"

namespace Tarvello::Characters {

namespace {

using ParameterType = Platform::AnimatorController::ParameterType;

// Reads the record of the character pools and rejects at load what the routines could not work
// with later. Each entry's name is resolved to a template, and a copy of it is inspected for a
// Character, the animator parameters and, for passengers, the hand bone; a gap is reported at the
// entry itself. The tables pair each parameter name with its type and must be kept in step with
// the parameters that the states and Character set.
struct Parameter {
  std::string_view name;
  ParameterType type;
};

constexpr Parameter CommonParameters[] = {{"Speed", ParameterType::Float}, {"Turn", ParameterType::Float}};
// What the routines fire; a trigger the controller lacks would be ignored without a word.
constexpr Parameter PassengerTriggers[] = {{"CharPass", ParameterType::Trigger},
                                           {"CharPutHandcuffs", ParameterType::Trigger}};
constexpr Parameter OfficerTriggers[] = {{"CopPutHandcuffs", ParameterType::Trigger}};

// Decides which triggers and bones are required; prisoners are checked as Passenger too.
enum class Role { Officer, Passenger };

// What a copy of the template shows; nothing when its root has no Character.
struct Shape {
  bool male = false;
  std::string missingParameter;  // empty when the controller has everything
  bool hasHand = false;
};

std::string MissingParameter(const Platform::Animator* animator, Role role) {
  const auto lacks = [&](const Parameter& p) {
    const Platform::AnimatorController* controller = animator ? animator->Controller().get() : nullptr;
    // -1 covers a missing Animator, a missing controller and an unknown name alike, so the line
    // below stops before it touches a null controller.
    const int index = controller ? controller->FindParameter(p.name) : -1;
    return index < 0 || controller->parameters[static_cast<size_t>(index)].type != p.type;
  };
  // The first gap is the one returned, so a template with no Animator at all is reported as
  // lacking "Speed".
  for (const Parameter& p : CommonParameters)
    if (lacks(p)) return std::string(p.name);
  const std::span<const Parameter> triggers = role == Role::Officer ? std::span<const Parameter>(OfficerTriggers)
                                                                    : std::span<const Parameter>(PassengerTriggers);
  for (const Parameter& p : triggers)
    if (lacks(p)) return std::string(p.name);
  return {};
}

std::optional<Shape> Inspect(const Platform::Template& source, Role role) {
  return PrefabView::Inspect<Character>(source, [role](Character& character) {
    Shape shape;
    shape.male = character.male;
    shape.missingParameter = MissingParameter(character.GetGameObject().GetComponent<Platform::Animator>(), role);
    Utils::TransformExtensions::WalkTrnasformTree(character.GetTransform(), [&](Platform::Transform& node) {
      // The earlier result is kept with the or; otherwise nodes visited after the hand would reset
      // it to false. The name has to match exactly.
      shape.hasHand = shape.hasHand || node.GetGameObject().Name() == CharPutHandcuffsState::HandcuffsBone;
    });
    return shape;
  });
}

// The finished template an entry names, checked for `role`; unknown names fail at the entry itself.
Platform::TemplateRef CharacterTemplate(Platform::TemplateScope& scope, const Platform::ContentNode& name, Role role,
                                        bool* male = nullptr) {
  scope.TemplateNamed(name);
  Platform::TemplateRef source = scope.Library().Template(name.AsString());
  const std::string quoted = "template '" + name.AsString() + "'";
  const std::optional<Shape> shape = Inspect(*source, role);
  // Has to precede the other checks, which read through shape.
  if (!shape) name.Fail(quoted + " has no Character on its root");
  // The message derives the type from the name: "Speed" and "Turn" are called floats, anything
  // else a trigger. A new float parameter in the tables must be added to that test as well.
  if (!shape->missingParameter.empty())
    name.Fail(quoted + " needs an Animator on its root whose controller has the " +
              (shape->missingParameter == "Speed" || shape->missingParameter == "Turn" ? "float" : "trigger") + " \"" +
              shape->missingParameter + "\"");
  if (role == Role::Passenger && !shape->hasHand)
    name.Fail(quoted + " has no node named \"" + std::string(CharPutHandcuffsState::HandcuffsBone) +
              "\" for the handcuffs");
  if (male) *male = shape->male;
  return source;
}

}  // namespace

void CharacterContent::Register(Platform::ComponentRegistry& registry) {
  registry.Register<Character>("Character", PLATFORM_CONTENT_FIELDS(Character, male));
}

CharacterFactory::Settings CharacterContent::ReadCharacterFactorySettings(Platform::ContentLibrary& content) {
  return content.ReadRecord("CharacterFactorySettings", [&content](const Platform::ContentNode& node) {
    Platform::TemplateScope scope(content);
    CharacterFactory::Settings s;
    s.copPrefab = CharacterTemplate(scope, node.Child("copPrefab"), Role::Officer);
    int men = 0;
    int women = 0;
    for (const Platform::ContentNode& name : node.Child("prefabs").Items()) {
      bool male = false;
      // A template listed twice is stored twice, and so is drawn twice as often among those of its
      // sex.
      s.prefabs.push_back(CharacterTemplate(scope, name, Role::Passenger, &male));
      // Counts by the same `male` flag that CharacterFactory later uses to split the pool, so
      // passing the check below means neither half is empty.
      ++(male ? men : women);
    }
    // Each draw picks a sex first; a sex without templates would have nothing to pick from.
    if (men == 0 || women == 0) node.Child("prefabs").Fail("needs at least one man and one woman");
    // Prisoners are drawn from one pool whatever their sex, so `male` is not asked for and a
    // single entry is enough.
    for (const Platform::ContentNode& name : node.Child("prisoners").Items())
      s.prisoners.push_back(CharacterTemplate(scope, name, Role::Passenger));
    if (s.prisoners.empty()) node.Child("prisoners").Fail("needs at least one prisoner");
    // The value already in the settings serves as the default when the field is absent.
    s.femaleChance = node.Float("femaleChance", s.femaleChance);
    // Only an authored value is range-checked, because the check reports at the field's own node.
    if (auto chance = node.Optional("femaleChance"))
      Platform::CheckWithin(*chance, s.femaleChance, ContentRanges::Probability);
    return s;
  });
}

}  // namespace Tarvello::Characters
