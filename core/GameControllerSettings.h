// The tuning record of every mode: spawn points, speeds, time per passenger, ranks and the level sequence.
#pragma once

#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "platform/scene/Template.h"

namespace Tarvello {

// Tuning values of every mode, authored in content/records/GameControllerSettings.json, bound once per
// process and never written at run time. Positions are world units, angles degrees about the vertical.
struct GameControllerSettings {
  // The floor of the inspection time when the record leaves it out, in seconds.
  static constexpr float DefaultMinTimePerCharacter = 10.0f;

  struct Rank {
    std::string icon;  // sprite name
    std::string name;
  };

  glm::vec3 spawnPoint{0.0f};
  glm::vec3 walkThroughFramePoint{0.0f};
  glm::vec3 lookupPoint{0.0f};
  float characterSpawnAgnleAngle = 0.0f;
  glm::vec3 copSpawnPoint{0.0f};
  float copSpawnPointAngle = 0.0f;
  glm::vec3 copTarget{0.0f};
  glm::vec3 copOutTarget{0.0f};
  glm::vec3 charOutTarget{0.0f};
  float arrestCharAngle = 0.0f;
  float arrestCopAngle = 0.0f;
  float characterMovingSpeed = 0.0f;    // units per second
  float characterRotationSpeed = 0.0f;  // degrees per second
  int charactersPerLevel = 0;
  float timePerCharacter = 0.0f;    // seconds at Level 0
  float timeDecreaseAmount = 0.0f;  // seconds taken off per completed level
  // The inspection time never shrinks below this, so every level stays winnable.
  float minTimePerCharacter = DefaultMinTimePerCharacter;
  std::vector<Rank> ranks;
  Platform::TemplateRef handcuffsPrefab;
  // Level kind of each slot: 3, 4, 5 the baggage, vehicle and dog modes; any other value a passenger
  // level in the environment of that number.
  std::vector<int> levelsSequence;
};

}  // namespace Tarvello
