// The headless floor for character tests.
#include "screening/characters/CharacterFixture.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <typeinfo>

#include "platform/scene/Transform.h"

namespace CharacterTesting {

using Platform::AnimatorController;
using Tarvello::Characters::Character;

namespace {

// Builds in code the controller, character tree and wired container that character tests share.
// Floor's constructor binds the settings and then runs the installer. Spawn turns a fresh template
// into an injected copy and places it, and Enter can then resolve state factories from the same
// container. StateLog subscribes to a character's StateChanged and stores each state's short type
// name with the current frame, which tests later read back by order or by frame.
AnimatorController::State ClipState(const std::string& name, bool loop, const std::string& next) {
  AnimatorController::State state;
  state.name = name;
  state.clip.name = name;
  state.clip.duration = 1.0f;
  state.clip.loop = loop;
  state.next = next;
  return state;
}

Platform::Template Node(const std::string& name, const glm::vec3& position = glm::vec3(0.0f)) {
  Platform::Template node;
  node.name = name;
  node.position = position;
  return node;
}

}  // namespace

std::shared_ptr<const AnimatorController> CharacterController() {
  // Built on the first call and then shared by every animator that asks for it, which is why it is
  // handed out as const.
  static const auto controller = [] {
    auto c = std::make_shared<AnimatorController>();
    c->name = "TestCharacter";
    c->parameters.resize(2);
    c->parameters[0].name = "Speed";
    c->parameters[1].name = "Turn";
    c->states.push_back(ClipState("Idle", true, ""));
    // One name serves as trigger parameter, target state and transition. Firing CharPass therefore
    // lands in the state CharPass, which plays for one second without looping and goes on to Idle.
    for (const char* trigger : {"CharPass", "CharPutHandcuffs", "CopPutHandcuffs"}) {
      AnimatorController::Parameter parameter;
      parameter.name = trigger;
      parameter.type = AnimatorController::ParameterType::Trigger;
      c->parameters.push_back(parameter);
      c->states.push_back(ClipState(trigger, false, "Idle"));
      AnimatorController::Transition transition;
      transition.to = trigger;
      transition.trigger = trigger;
      c->transitions.push_back(transition);
    }
    AnimatorController::Turn turn;
    turn.parameter = "Turn";
    turn.degreesPerSecond = TurnAnimationSpeed;
    c->turns.push_back(turn);
    return c;
  }();
  return controller;
}

Platform::Template CharacterTemplate(const std::string& name, bool male) {
  Platform::Template root = Node(name);
  root.With<Platform::Animator>([](Platform::Animator& animator, const Platform::InstanceContext&) {
    animator.SetController(CharacterController());
  });
  // male is captured by value because the lambda is stored in the template and runs after this
  // function has returned.
  root.With<Character>([male](Character& character, const Platform::InstanceContext&) { character.male = male; });
  Platform::Template leftArm = Node("TP L UpperArm");
  leftArm.Child(Node("TP L Hand", {0.0f, -0.5f, 0.0f}));
  Platform::Template body = Node("Body", {0.0f, 1.0f, 0.0f});
  body.Child(std::move(leftArm)).Child(Node("TP R UpperArm"));
  root.Child(std::move(body));
  return root;
}

Floor::Floor() {
  settings.characterMovingSpeed = 2.0f;     // 1/32 unit a frame
  settings.characterRotationSpeed = 90.0f;  // 1.40625 degrees a frame
  // Tests change fields of settings after this constructor has run and count on characters seeing
  // the new values.
  container.BindInstance(settings);
  installer.InstallBindings(container);
}

Platform::Ref<Character> Floor::Spawn(const glm::vec3& position, float angle, bool male) {
  templates.push_back(std::make_shared<const Platform::Template>(CharacterTemplate(male ? "Man" : "Woman", male)));
  Platform::GameObject& copy = container.InstantiateInjected(*templates.back());
  copy.GetTransform().SetPosition(position);
  copy.GetTransform().SetEulerAngles({0.0f, angle, 0.0f});
  return copy.GetComponent<Character>();
}

namespace {

std::string ShortTypeName(const Tarvello::StateMachine::IState& state) {
  int status = 0;
  // The demangler returns a malloc'ed buffer that the caller must free, or null on failure, which
  // free accepts. The text is copied into name before the buffer goes.
  char* demangled = abi::__cxa_demangle(typeid(state).name(), nullptr, nullptr, &status);
  std::string name = status == 0 ? demangled : typeid(state).name();
  std::free(demangled);
  // Keeps what follows the last colon, so A::B::IdleState gives IdleState. With no colon, npos + 1
  // wraps to 0 and the whole name stays.
  return name.substr(name.rfind(':') + 1);
}

}  // namespace

void StateLog::Attach(Floor& floor, Character& character) {
  character.StateChanged.Subscribe([this, &floor](const std::shared_ptr<Tarvello::StateMachine::IState>& state) {
    entries.push_back({ShortTypeName(*state), floor.Frame()});
  });
}

std::vector<std::string> StateLog::States() const {
  std::vector<std::string> names;
  for (const Entry& e : entries) names.push_back(e.state);
  return names;
}

int64_t StateLog::FrameOf(const std::string& state) const {
  // Finds the earliest entry only; a state entered twice still reports its first frame.
  const auto it = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.state == state; });
  return it == entries.end() ? -1 : it->frame;
}

float Heading(const Character& character) { return character.GetTransform().EulerAngles().y; }

}  // namespace CharacterTesting
