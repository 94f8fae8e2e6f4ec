// Animator setup (names resolved once) and its per-frame play.
#include "platform/animation/Animator.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "platform/scene/GameObject.h"
#include "platform/scene/World.h"

namespace Platform {

namespace {

// Clip times are summed from float frame times; an event or a clip end this close to the frame's end
// belongs to this frame, so a one-second clip at 1/60 s frames ends on exactly its 60th frame.
constexpr double TimeEpsilon = 1e-5;
// Zero-length clips chained to each other could otherwise spin forever within one frame.
constexpr int MaxStatesPerFrame = 16;
constexpr int MaxLoopsPerFrame = 16;

}  // namespace

void Animator::Awake() { GetWorld().Animation().Add(*this); }

void Animator::OnDestroy() { GetWorld().Animation().Remove(*this); }

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  if (controller && controller->Validate()) {
    assert(false && "an animator was given a controller that fails Validate; the content check should have stopped it");
    controller = nullptr;  // in a release build the animator stays idle rather than misread the controller
  }
  _controller = std::move(controller);
  ++_controllerSerial;
  _parameters.clear();
  _states.clear();
  _transitions.clear();
  _conditions.clear();
  _bindings.clear();
  _turns.clear();
  _bound = false;
  _current = -1;
  _time = 0.0;
  _fade = {};
  if (!_controller) return;
  const AnimatorController& c = *_controller;

  for (const auto& p : c.parameters)
    _parameters.push_back({StringToHash(p.name), p.type == AnimatorController::ParameterType::Trigger, false,
                           p.type == AnimatorController::ParameterType::Float ? p.defaultValue : 0.0f});
  for (const auto& s : c.states)
    _states.push_back(
        {&s, c.FindState(s.next), s.speedParameter.empty() ? -1 : c.FindParameter(s.speedParameter), 0, 0});
  // Any-state transitions are tried first, each group in content order.
  for (const bool anyState : {true, false}) {
    for (const auto& t : c.transitions) {
      if (t.from.empty() != anyState) continue;
      const int trigger = t.trigger.empty() ? -1 : c.FindParameter(t.trigger);
      _transitions.push_back({anyState ? -1 : c.FindState(t.from), c.FindState(t.to), trigger,
                              static_cast<uint32_t>(_conditions.size()), static_cast<uint32_t>(t.conditions.size()),
                              t.fade});
      for (const auto& condition : t.conditions)
        _conditions.push_back({c.FindParameter(condition.parameter), condition.comparison, condition.threshold});
    }
  }
  const int first = c.defaultState.empty() ? 0 : c.FindState(c.defaultState);
  Enter(std::max(first, 0));
}

int Animator::ParameterIndex(int id) const {
  for (size_t i = 0; i < _parameters.size(); ++i)
    if (_parameters[i].id == id) return static_cast<int>(i);
  return -1;
}

void Animator::SetTrigger(int id) {
  const int i = ParameterIndex(id);
  if (i >= 0 && _parameters[static_cast<size_t>(i)].trigger) _parameters[static_cast<size_t>(i)].set = true;
}

void Animator::ResetTrigger(int id) {
  const int i = ParameterIndex(id);
  if (i >= 0) _parameters[static_cast<size_t>(i)].set = false;
}

void Animator::SetFloat(int id, float value) {
  const int i = ParameterIndex(id);
  if (i >= 0 && !_parameters[static_cast<size_t>(i)].trigger) _parameters[static_cast<size_t>(i)].value = value;
}

float Animator::GetFloat(int id) const {
  const int i = ParameterIndex(id);
  return i >= 0 ? _parameters[static_cast<size_t>(i)].value : 0.0f;
}

std::string_view Animator::CurrentStateName() const {
  return _current >= 0 ? std::string_view(_states[static_cast<size_t>(_current)].state->name) : std::string_view{};
}

GameObject* Animator::FindTarget(const std::string& path) const {
  if (path.empty()) return &GetGameObject();
  Transform* found = GetTransform().Find(path);
  return found ? &found->GetGameObject() : nullptr;
}

void Animator::BindTargets() {
  // Done on the first frame rather than in SetController: a template's children may not exist yet then.
  _bound = true;
  _bindings.clear();
  for (StateSlot& slot : _states) {
    slot.firstBinding = static_cast<uint32_t>(_bindings.size());
    for (const auto& curve : slot.state->clip.curves) _bindings.push_back({FindTarget(curve.path), &curve});
    slot.bindingCount = static_cast<uint32_t>(_bindings.size()) - slot.firstBinding;
  }
  _turns.clear();
  for (const auto& turn : _controller->turns)
    _turns.push_back({ParameterIndex(StringToHash(turn.parameter)), FindTarget(turn.path), turn.degreesPerSecond});
}

void Animator::Enter(int state) {
  _current = state;
  _time = 0.0;
  _fresh = true;
}

void Animator::StartFade(int from, double fromTime, float seconds) {
  _fade = {};
  if (seconds <= 0.0f || from < 0) return;
  _fade.from = from;
  _fade.time = fromTime;
  _fade.duration = seconds;
  const StateSlot& old = _states[static_cast<size_t>(from)];
  const StateSlot& now = _states[static_cast<size_t>(_current)];
  for (uint32_t i = 0; i < now.bindingCount; ++i) {
    const Binding& binding = _bindings[now.firstBinding + i];
    int match = -1;
    for (uint32_t j = 0; j < old.bindingCount && match < 0; ++j) {
      const Binding& other = _bindings[old.firstBinding + j];
      if (other.target.Get() == binding.target.Get() && other.curve->property == binding.curve->property)
        match = static_cast<int>(old.firstBinding + j);
    }
    _fade.matches.push_back(match);
  }
}

void Animator::AdvanceFade(float deltaTime) {
  if (_fade.from < 0) return;
  _fade.elapsed += deltaTime;
  if (_fade.elapsed >= _fade.duration) {
    _fade = {};
    return;
  }
  const StateSlot& old = _states[static_cast<size_t>(_fade.from)];
  const AnimationClip& clip = old.state->clip;
  _fade.time += deltaTime * SpeedOf(old);
  if (clip.loop && clip.duration > 0.0f) _fade.time = std::fmod(_fade.time, static_cast<double>(clip.duration));
}

double Animator::SpeedOf(const StateSlot& slot) const {
  double speed = slot.state->speed;
  if (slot.speedParameter >= 0) speed *= std::max(_parameters[static_cast<size_t>(slot.speedParameter)].value, 0.0f);
  return speed;
}

void Animator::Advance(float deltaTime) {
  if (_current < 0 || !IsActiveAndEnabled()) return;
  if (!_bound) BindTargets();
  TakeTransition();
  AdvanceFade(deltaTime);
  if (!PlayClip(deltaTime)) return;
  WritePose();
  ApplyTurns(deltaTime);
}

bool Animator::ConditionsHold(const TransitionSlot& transition) const {
  for (uint32_t i = 0; i < transition.conditionCount; ++i) {
    const ConditionSlot& c = _conditions[transition.firstCondition + i];
    const float value = _parameters[static_cast<size_t>(c.parameter)].value;
    const bool holds =
        c.comparison == AnimatorController::Comparison::Greater ? value > c.threshold : value < c.threshold;
    if (!holds) return false;
  }
  return true;
}

void Animator::TakeTransition() {
  for (const TransitionSlot& t : _transitions) {
    if (t.from >= 0 && t.from != _current) continue;
    if (t.trigger >= 0 && !_parameters[static_cast<size_t>(t.trigger)].set) continue;
    if (t.trigger < 0 && t.to == _current) continue;  // on conditions alone it would restart every frame
    if (!ConditionsHold(t)) continue;
    if (t.trigger >= 0) _parameters[static_cast<size_t>(t.trigger)].set = false;
    const int from = _current;
    const double fromTime = _time;
    Enter(t.to);
    StartFade(from, fromTime, t.fade);
    return;
  }
}

bool Animator::PlayClip(double seconds) {
  for (int hop = 0; hop < MaxStatesPerFrame; ++hop) {
    const StateSlot& slot = _states[static_cast<size_t>(_current)];
    const AnimationClip& clip = slot.state->clip;
    const double duration = clip.duration;
    const double speed = SpeedOf(slot);
    double to = _time + seconds * speed;

    if (clip.loop) {
      if (duration <= 0.0) return FireEvents(_time, _time);
      for (int loops = 0; to > duration + TimeEpsilon; ++loops) {
        if (!FireEvents(_time, duration)) return false;
        to -= duration;
        if (loops == MaxLoopsPerFrame) to = std::fmod(to, duration);
        Enter(_current);
      }
      return FireEvents(_time, to);
    }

    if (to + TimeEpsilon < duration) return FireEvents(_time, to);
    // The clip ends within this frame: its last events, then the next state with the time left over.
    if (!FireEvents(_time, duration)) return false;
    if (slot.next < 0) return true;
    // The end pose is written before moving on, so what the next state does not animate rests exactly
    // where this clip left it rather than where the previous frame had it.
    WritePose();
    seconds = speed > 0.0 ? (to - duration) / speed : 0.0;
    _fade = {};  // its matches were for the state that just ended
    Enter(slot.next);
  }
  return true;
}

bool Animator::FireEvents(double from, double to) {
  // Each frame covers (from, to], both ends nudged by the same epsilon so that consecutive frames
  // neither miss nor repeat an event; a state just entered also covers its time 0.
  const double low = _fresh ? -1.0 : from + TimeEpsilon;
  const double high = to + TimeEpsilon;
  _fresh = false;
  _time = to;
  const uint32_t serial = _controllerSerial;
  const AnimationClip& clip = _states[static_cast<size_t>(_current)].state->clip;
  for (const AnimationClip::Event& event : clip.events) {
    if (event.time <= low) continue;
    if (event.time > high) break;
    GetGameObject().SendMessage(event.function);
    if (!IsActiveAndEnabled() || serial != _controllerSerial) return false;
  }
  return true;
}

Animator::PoseValue Animator::Sample(const AnimationClip::Curve& curve, float time) {
  PoseValue pose;
  if (curve.property == AnimationClip::Property::LocalRotation)
    pose.rotation = curve.EvaluateRotation(time);
  else
    pose.value = curve.Evaluate(time);
  return pose;
}

void Animator::WritePose() const {
  const StateSlot& slot = _states[static_cast<size_t>(_current)];
  const float time = static_cast<float>(_time);
  const bool fading = _fade.from >= 0 && _fade.matches.size() == slot.bindingCount;
  // The share of the new state's pose, easing in and out so the fade neither jumps nor stops short.
  const float t = fading ? std::clamp(_fade.elapsed / _fade.duration, 0.0f, 1.0f) : 1.0f;
  const float weight = t * t * (3.0f - 2.0f * t);
  for (uint32_t i = 0; i < slot.bindingCount; ++i) {
    const Binding& binding = _bindings[slot.firstBinding + i];
    GameObject* target = binding.target.Get();
    if (!target) continue;
    PoseValue pose = Sample(*binding.curve, time);
    if (fading && _fade.matches[i] >= 0) {
      const PoseValue old =
          Sample(*_bindings[static_cast<size_t>(_fade.matches[i])].curve, static_cast<float>(_fade.time));
      pose.value = glm::mix(old.value, pose.value, weight);
      pose.rotation = glm::slerp(old.rotation, pose.rotation, weight);
    }
    Transform& transform = target->GetTransform();
    switch (binding.curve->property) {
      case AnimationClip::Property::LocalPosition:
        transform.SetLocalPosition(pose.value);
        break;
      case AnimationClip::Property::LocalEulerAngles:
        transform.SetLocalEulerAngles(pose.value);
        break;
      case AnimationClip::Property::LocalScale:
        transform.SetLocalScale(pose.value);
        break;
      case AnimationClip::Property::LocalRotation:
        transform.SetLocalRotation(pose.rotation);
        break;
    }
  }
}

void Animator::ApplyTurns(float deltaTime) const {
  for (const TurnSlot& turn : _turns) {
    if (turn.parameter < 0) continue;
    const float value = _parameters[static_cast<size_t>(turn.parameter)].value;
    GameObject* target = turn.target.Get();
    if (value == 0.0f || !target) continue;
    Transform& transform = target->GetTransform();
    const float radians = glm::radians(turn.degreesPerSecond * value * deltaTime);
    transform.SetLocalRotation(glm::angleAxis(radians, glm::vec3(0, 1, 0)) * transform.LocalRotation());
  }
}

}  // namespace Platform
