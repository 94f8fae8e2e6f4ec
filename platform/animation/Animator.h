// Plays an animation controller on a game object: parameters, states, clip poses, events and turning.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimatorController.h"
#include "platform/core/NameHash.h"
#include "platform/scene/Component.h"

namespace Platform {

// Each frame (after the updates and sequences) the animator, when active and enabled:
//  1. takes at most one transition: from-any-state ones first, then those of the current state, in
//     content order; a trigger stays set until a transition uses it or it is reset;
//  2. advances the state's clip by the frame time (times the state's speed parameter, if it has one),
//     firing every event it passes; a clip that does not loop and reaches its end goes on to its next
//     state with the time left over;
//  3. writes the clip's pose into the local transforms of its targets; during a transition's fade, what
//     both states drive is blended from the state left (still playing, without events) to the new one;
//  4. turns the targets of the controller's turn entries by their parameters.
// Switched off (SetEnabled(false) or an inactive object) it keeps its state and parameters but neither
// advances nor writes anything; switched on again it carries on from where it was.
class Animator : public Component {
 public:
  // Identifiers of parameter names; compute them once per class, not per call.
  static constexpr int StringToHash(std::string_view name) { return HashName(name); }

  // Starts the controller's default state at time 0, parameters at their defaults. The controller must
  // have passed Validate (one that fails leaves the animator idle). Clip paths are looked up among the
  // object's children on the next frame, when a template's whole tree exists.
  void SetController(std::shared_ptr<const AnimatorController> controller);
  const std::shared_ptr<const AnimatorController>& Controller() const { return _controller; }

  // Parameters the controller does not have are ignored (and read 0).
  void SetTrigger(int id);
  void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
  void ResetTrigger(int id);
  void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
  void SetFloat(int id, float value);
  void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
  float GetFloat(int id) const;
  float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
  bool HasParameter(int id) const { return ParameterIndex(id) >= 0; }

  // The playing state and how far into its clip it is (clip seconds).
  std::string_view CurrentStateName() const;
  bool IsInState(std::string_view stateName) const { return CurrentStateName() == stateName; }
  double CurrentStateTime() const { return _time; }

  // One frame of play; the AnimationSystem calls it for every registered animator.
  void Advance(float deltaTime);

  void Awake() override;
  void OnDestroy() override;

 private:
  struct ParameterSlot {
    int id = 0;
    bool trigger = false;
    bool set = false;
    float value = 0.0f;
  };
  struct ConditionSlot {
    int parameter = -1;
    AnimatorController::Comparison comparison = AnimatorController::Comparison::Greater;
    float threshold = 0.0f;
  };
  struct TransitionSlot {
    int from = -1;  // -1: any state
    int to = -1;
    int trigger = -1;
    uint32_t firstCondition = 0;
    uint32_t conditionCount = 0;
    float fade = 0.0f;
  };
  struct StateSlot {
    const AnimatorController::State* state = nullptr;
    int next = -1;
    int speedParameter = -1;  // parameter index, or -1
    uint32_t firstBinding = 0;
    uint32_t bindingCount = 0;
  };
  // The state being left during a transition's fade, and for each binding of the current state the
  // binding of that state driving the same thing (or -1).
  struct Fade {
    int from = -1;  // -1: no fade under way
    double time = 0.0;
    float elapsed = 0.0f;
    float duration = 0.0f;
    std::vector<int> matches;
  };
  struct PoseValue {
    glm::vec3 value{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  };
  struct Binding {
    Ref<GameObject> target;
    const AnimationClip::Curve* curve = nullptr;
  };
  struct TurnSlot {
    int parameter = -1;
    Ref<GameObject> target;
    float degreesPerSecond = 0.0f;
  };

  int ParameterIndex(int id) const;
  GameObject* FindTarget(const std::string& path) const;
  void BindTargets();
  void Enter(int state);
  void StartFade(int from, double fromTime, float seconds);
  void AdvanceFade(float deltaTime);
  double SpeedOf(const StateSlot& slot) const;
  static PoseValue Sample(const AnimationClip::Curve& curve, float time);
  void TakeTransition();
  bool ConditionsHold(const TransitionSlot& transition) const;
  // False when an event handler switched this animator off, destroyed it or gave it another controller.
  bool PlayClip(double seconds);
  bool FireEvents(double from, double to);
  void WritePose() const;
  void ApplyTurns(float deltaTime) const;

  std::shared_ptr<const AnimatorController> _controller;
  uint32_t _controllerSerial = 0;  // changes with every SetController, so a frame can tell it was replaced
  std::vector<ParameterSlot> _parameters;
  std::vector<StateSlot> _states;
  std::vector<TransitionSlot> _transitions;  // from-any-state first
  std::vector<ConditionSlot> _conditions;
  std::vector<Binding> _bindings;
  std::vector<TurnSlot> _turns;
  bool _bound = false;
  int _current = -1;
  double _time = 0.0;
  bool _fresh = false;  // the state was just entered: events at its time 0 are still due
  Fade _fade;
};

}  // namespace Platform
