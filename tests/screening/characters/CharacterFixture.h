// A headless floor for character tests: 1/64 s frames (exact in binary, so 2.0 s is exactly 128 frames),
// the level settings, a scene container with the character-state bindings, and code-made templates.
#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "app/CharacterStatesInstaller.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/backends/headless/HeadlessBackend.h"
#include "platform/core/Random.h"
#include "platform/di/Container.h"
#include "platform/engine/Engine.h"
#include "platform/scene/Template.h"
#include "platform/scene/World.h"
#include "screening/GameController.h"
#include "screening/characters/Character.h"
#include "screening/characters/CharacterFactory.h"

namespace CharacterTesting {

constexpr double FrameSeconds = 1.0 / 64.0;

// The parameters every character controller has; each trigger leads to a state named after it, so a
// test can see that the trigger fired. "Turn" turns the character at TurnAnimationSpeed degrees a second.
constexpr float TurnAnimationSpeed = 45.0f;
std::shared_ptr<const Platform::AnimatorController> CharacterController();

// A character tree: root with Character and Animator, a body, two arms, the left hand bone.
Platform::Template CharacterTemplate(const std::string& name, bool male);

struct Floor {
  Floor();

  // A character built the way the factory builds one: a copy injected by the scene container.
  Platform::Ref<Tarvello::Characters::Character> Spawn(const glm::vec3& position, float angle, bool male = true);
  template <class State>
  void Enter(Tarvello::Characters::Character& character) {
    character.ChangeState(container.Resolve<typename State::Factory>().Create(character));
  }
  void Step(int frames = 1) { engine.Run(frames); }
  int64_t Frame() const { return world.GetTime().frameCount; }

  Platform::World world;
  Platform::HeadlessBackend backend{FrameSeconds};
  Platform::Engine engine{world, backend};
  Tarvello::GameController::Settings settings;
  Platform::Container container{world};
  CharacterStatesInstaller installer;
  std::vector<Platform::TemplateRef> templates;
};

// Which states a character entered, with the frame each was entered in.
struct StateLog {
  struct Entry {
    std::string state;
    int64_t frame;
  };
  void Attach(Floor& floor, Tarvello::Characters::Character& character);
  std::vector<std::string> States() const;
  int64_t FrameOf(const std::string& state) const;

  std::vector<Entry> entries;
};

float Heading(const Tarvello::Characters::Character& character);

}  // namespace CharacterTesting
