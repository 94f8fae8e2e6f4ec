// The game's own procedural art: the environments' and modes' level icons and the rank badges, by their content names.
#pragma once

#include "platform/render/SpriteRegistry.h"

namespace Tarvello {

// Painted in code like the built-in sprites, so they stay sharp at any size; content names them
// ("level_airport", "level_baggage", "rank_1" ... "rank_9"). A window registers them at start; headless runs draw
// nothing.
class GameSprites {
 public:
  static constexpr int RankCount = 9;
  static void RegisterAll(Platform::SpriteRegistry& sprites);
};

}  // namespace Tarvello
