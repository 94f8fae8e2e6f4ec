// Named procedural sprites: each is a size and a function that paints it, rasterised on demand.
#pragma once

#include "platform/render/SpriteCanvas.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

using SpritePainter = std::function<void(SpriteCanvas& canvas)>;

struct SpriteDefinition {
  int width = 0;
  int height = 0;
  SpritePainter painter;
  // Pixels at each edge that keep their size when the sprite is stretched (nine-slice): a panel's
  // rounded corners stay round at any size. 0 stretches the whole sprite.
  int border = 0;
  int revision = 0;  // bumped on every re-registration so texture caches know to repaint
};

// Starts with the built-ins (see BuiltinSprites). Registering an existing name replaces it.
class SpriteRegistry {
 public:
  SpriteRegistry();

  void Register(std::string name, int width, int height, SpritePainter painter, int border = 0);
  bool Contains(std::string_view name) const { return Find(name) != nullptr; }
  const SpriteDefinition* Find(std::string_view name) const;
  // Paints the sprite into a fresh canvas; a 1 x 1 transparent canvas for an unknown name.
  SpriteCanvas Paint(std::string_view name) const;
  std::vector<std::string> Names() const;
  // Bumped on every registration: something drawn from these sprites may now look different.
  int Revision() const { return _revision; }

 private:
  std::map<std::string, SpriteDefinition, std::less<>> _sprites;
  int _revision = 0;
};

}  // namespace Platform
