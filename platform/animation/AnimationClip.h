// A clip as content or a model file describes it: its length, key-framed local transforms of child paths, and timed
// events.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

namespace Platform {

struct AnimationClip {
  // The local value of the target that a curve drives. Content keys rotations as Euler angles in
  // degrees, so a key can spin past 180 degrees and the numbers read as an editor shows them; model
  // files key them as quaternions, which turn the short way between keys.
  enum class Property { LocalPosition, LocalEulerAngles, LocalScale, LocalRotation };
  enum class Interpolation { Linear, Step };

  struct Keyframe {
    float time = 0.0f;
    glm::vec3 value{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};  // LocalRotation curves only
  };

  struct Curve {
    std::string path;  // '/'-separated child names from the animator's object; empty: the object itself
    Property property = Property::LocalPosition;
    std::vector<Keyframe> keys;  // sorted by time, at least one
    Interpolation interpolation = Interpolation::Linear;

    // Between keys as the interpolation says, held before the first and after the last.
    glm::vec3 Evaluate(float time) const;
    // LocalRotation curves: spherical between keys, as the interpolation says.
    glm::quat EvaluateRotation(float time) const;
  };

  // When the clip passes `time`, the handler named `function` is called on the animator's object.
  struct Event {
    float time = 0.0f;
    std::string function;
  };

  std::string name;
  float duration = 0.0f;
  bool loop = false;
  std::vector<Curve> curves;
  std::vector<Event> events;  // sorted by time, within [0, duration]
};

}  // namespace Platform
