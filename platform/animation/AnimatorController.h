// An animation controller as content describes it: parameters, states with their clips, transitions and turning.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimationClip.h"

namespace Platform {

// Plain data, shared by every animator that uses it and never changed once built. States, parameters
// and transitions refer to each other by name; an Animator resolves the names once when it is given
// the controller, so nothing is looked up by name while frames run.
struct AnimatorController {
  enum class ParameterType { Float, Trigger };
  struct Parameter {
    std::string name;
    ParameterType type = ParameterType::Float;
    float defaultValue = 0.0f;  // floats only
  };

  enum class Comparison { Greater, Less };
  struct Condition {
    std::string parameter;  // a float parameter
    Comparison comparison = Comparison::Greater;
    float threshold = 0.0f;
  };

  struct State {
    std::string name;
    AnimationClip clip;
    float speed = 1.0f;  // clip seconds per second, not negative
    std::string next;    // entered when a clip that does not loop ends; empty: the last pose is held
    // A float parameter that scales `speed` (a walk that plays as fast as the character walks);
    // empty: none. A negative value counts as 0.
    std::string speedParameter = {};
  };

  // Taken when its trigger is set (if it names one) and all its conditions hold. A transition into the
  // state that is already playing restarts it only when a trigger fires it; on conditions alone it would
  // restart every frame.
  struct Transition {
    std::string from;  // empty: from any state (these are tried before the others)
    std::string to;
    std::string trigger;  // a trigger parameter, or empty
    std::vector<Condition> conditions;
    // Seconds over which the pose moves from the state left to the state entered; 0 cuts at once.
    float fade = 0.0f;
  };

  // Turns the target about its parent's vertical axis by degreesPerSecond × the parameter every frame,
  // whatever state plays: a "Turn" float of 1 at 90 degrees per second is a quarter turn a second.
  struct Turn {
    std::string parameter;  // a float parameter
    std::string path;       // child path from the animator's object; empty: the object itself
    float degreesPerSecond = 0.0f;
  };

  struct Problem {
    std::string path;  // JSON pointer into the controller ("/states/2/next")
    std::string message;
  };

  std::string name;
  std::vector<Parameter> parameters;
  std::vector<State> states;  // at least one
  std::string defaultState;   // entered first; empty: the first state
  std::vector<Transition> transitions;
  std::vector<Turn> turns;

  // The first thing that makes the controller unusable, or nothing when it is sound.
  std::optional<Problem> Validate() const;
  // Index by name, or -1.
  int FindState(std::string_view stateName) const;
  int FindParameter(std::string_view parameterName) const;
};

}  // namespace Platform
