// How content describes characters, and the record of the character pools.
#pragma once

#include "platform/content/ComponentRegistry.h"
#include "platform/content/ContentLibrary.h"
#include "screening/characters/CharacterFactory.h"

namespace Tarvello::Characters {

// The routines drive any character template the same way, so the record is checked for what they
// need: a Character and an animation controller on the root, and a hand bone on whoever can be
// arrested. A gap stops the game at load with the file and path of the entry.
class CharacterContent {
 public:
  // "Character": {"male": true or false}.
  static void Register(Platform::ComponentRegistry& registry);
  // "CharacterFactorySettings": {"copPrefab", "prefabs", "prisoners", "femaleChance" (0.6 when left out)}.
  static CharacterFactory::Settings ReadCharacterFactorySettings(Platform::ContentLibrary& content);
};

}  // namespace Tarvello::Characters
