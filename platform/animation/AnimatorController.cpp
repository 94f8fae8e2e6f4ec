// Controller lookups and the checks that content must pass before an animator can use it.
#include "platform/animation/AnimatorController.h"

#include "platform/core/NameHash.h"

namespace Platform {

namespace {

using Problem = AnimatorController::Problem;

// Checks a controller built from content and finds its states and parameters by name. Validate
// walks parameters, states with their clips, transitions and turns in that order and returns at
// the first problem, whose path is put together from At and the index of the bad element.
// Parameters come first because states, transitions and turns refer to them through FindParameter,
// which returns the first match.
std::string At(std::string_view base, size_t index) { return std::string(base) + "/" + std::to_string(index); }

// Compares each item with the one before it, so empty and single-item lists pass and equal times
// are allowed. Times 0, 0.5, 0.3 are reported at index 2.
template <class T, class TimeOf>
std::optional<Problem> CheckSorted(const std::vector<T>& items, const std::string& base, TimeOf timeOf) {
  for (size_t i = 1; i < items.size(); ++i)
    if (timeOf(items[i]) < timeOf(items[i - 1])) return Problem{At(base, i) + "/time", "times must not decrease"};
  return std::nullopt;
}

std::optional<Problem> CheckClip(const AnimationClip& clip, const std::string& base) {
  // Written as a negated >= so that NaN, for which >= is false, is rejected too; a plain < 0 would
  // let it through.
  if (!(clip.duration >= 0.0f)) return Problem{base + "/duration", "must not be negative"};
  for (size_t c = 0; c < clip.curves.size(); ++c) {
    const std::string curve = At(base + "/curves", c);
    if (clip.curves[c].keys.empty()) return Problem{curve + "/keys", "a curve needs at least one key"};
    if (auto p = CheckSorted(clip.curves[c].keys, curve + "/keys", [](const auto& k) { return k.time; })) return p;
  }
  for (size_t e = 0; e < clip.events.size(); ++e) {
    const AnimationClip::Event& event = clip.events[e];
    if (event.function.empty()) return Problem{At(base + "/events", e) + "/function", "names no handler"};
    // Both ends are allowed: in a 2-second clip an event at 2.0 passes and one at 2.1 does not.
    if (event.time < 0.0f || event.time > clip.duration)
      return Problem{At(base + "/events", e) + "/time", "lies outside the clip (0 to its duration)"};
  }
  return CheckSorted(clip.events, base + "/events", [](const auto& e) { return e.time; });
}

}  // namespace

int AnimatorController::FindState(std::string_view stateName) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == stateName) return static_cast<int>(i);
  return -1;
}

int AnimatorController::FindParameter(std::string_view parameterName) const {
  for (size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].name == parameterName) return static_cast<int>(i);
  return -1;
}

std::optional<AnimatorController::Problem> AnimatorController::Validate() const {
  const auto parameterOfType = [&](const std::string& name, ParameterType type, const std::string& path,
                                   const char* what) -> std::optional<Problem> {
    const int index = FindParameter(name);
    // The test for -1 must come first; converted to size_t, -1 would index far past the end of
    // parameters.
    if (index < 0 || parameters[static_cast<size_t>(index)].type != type)
      return Problem{path, "\"" + name + "\" is not a " + what + " parameter of this controller"};
    return std::nullopt;
  };
  const auto knownState = [&](const std::string& name, const std::string& path) -> std::optional<Problem> {
    if (FindState(name) < 0) return Problem{path, "no state named \"" + name + "\""};
    return std::nullopt;
  };

  for (size_t i = 0; i < parameters.size(); ++i) {
    if (parameters[i].name.empty()) return Problem{At("/parameters", i) + "/name", "must not be empty"};
    // Compares hashes, not text, so two different names that hash alike are rejected as well as
    // plain duplicates. Only earlier entries are compared, so the later one of a pair is reported.
    for (size_t j = 0; j < i; ++j)
      if (HashName(parameters[j].name) == HashName(parameters[i].name))
        return Problem{At("/parameters", i) + "/name", "has the same identifier as " + At("/parameters", j)};
  }

  if (states.empty()) return Problem{"/states", "a controller needs at least one state"};
  for (size_t i = 0; i < states.size(); ++i) {
    const State& state = states[i];
    const std::string base = At("/states", i);
    if (state.name.empty()) return Problem{base + "/name", "must not be empty"};
    // FindState returns the first match, so a repeated name gives a smaller index: if states 0 and
    // 2 share a name, state 2 is reported.
    if (FindState(state.name) != static_cast<int>(i)) return Problem{base + "/name", "another state has this name"};
    if (!(state.speed >= 0.0f)) return Problem{base + "/speed", "must not be negative"};
    if (auto p = CheckClip(state.clip, base + "/clip")) return p;
    if (!state.speedParameter.empty())
      if (auto p = parameterOfType(state.speedParameter, ParameterType::Float, base + "/speedParameter", "float"))
        return p;
    if (!state.next.empty()) {
      if (state.clip.loop) return Problem{base + "/next", "a looping clip never ends, so it has no next state"};
      // The whole list is searched, so next may name a later state or this one.
      if (auto p = knownState(state.next, base + "/next")) return p;
    }
  }
  if (!defaultState.empty())
    if (auto p = knownState(defaultState, "/defaultState")) return p;

  for (size_t i = 0; i < transitions.size(); ++i) {
    const Transition& t = transitions[i];
    const std::string base = At("/transitions", i);
    if (!t.from.empty())
      if (auto p = knownState(t.from, base + "/from")) return p;
    // An empty target fails here too, because the state loop has already refused empty state
    // names.
    if (auto p = knownState(t.to, base + "/to")) return p;
    if (!(t.fade >= 0.0f)) return Problem{base + "/fade", "must not be negative"};
    if (t.trigger.empty() && t.conditions.empty())
      return Problem{base, "a transition needs a trigger or at least one condition"};
    if (!t.trigger.empty())
      if (auto p = parameterOfType(t.trigger, ParameterType::Trigger, base + "/trigger", "trigger")) return p;
    for (size_t c = 0; c < t.conditions.size(); ++c)
      if (auto p = parameterOfType(t.conditions[c].parameter, ParameterType::Float,
                                   At(base + "/conditions", c) + "/parameter", "float"))
        return p;
  }

  for (size_t i = 0; i < turns.size(); ++i)
    if (auto p = parameterOfType(turns[i].parameter, ParameterType::Float, At("/turns", i) + "/parameter", "float"))
      return p;
  return std::nullopt;
}

}  // namespace Platform
