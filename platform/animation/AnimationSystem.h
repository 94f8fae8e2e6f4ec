// Advances every enabled animator once per frame, after the frame's updates and sequences.
#pragma once

#include <cstddef>
#include <vector>

namespace Platform {

class Animator;

class AnimationSystem {
 public:
  // Animators join when they first become active and leave when they are destroyed.
  void Add(Animator& animator);
  void Remove(Animator& animator);
  size_t Count() const { return _animators.size(); }

  // Animators in the order they joined; one created by a clip event this frame starts next frame.
  void Advance(float deltaTime);

 private:
  std::vector<Animator*> _animators;
  bool _advancing = false;
};

}  // namespace Platform
