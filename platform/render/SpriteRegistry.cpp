// Named procedural sprites: each is a size and a function that paints it, rasterised on demand.
#include "platform/render/SpriteRegistry.h"

#include "platform/render/BuiltinSprites.h"

namespace Platform {

// Maps names to a size and a paint function, starting with the built-ins. Register edits the entry
// and raises its revision and the registry's, while Paint runs the painter anew on each call and
// stores nothing, so a caller that keeps the pixels needs the revisions to notice a change.
SpriteRegistry::SpriteRegistry() { BuiltinSprites::RegisterAll(*this); }

void SpriteRegistry::Register(std::string name, int width, int height, SpritePainter painter, int border) {
  // Finds or creates the entry and edits it in place, so its revision carries on: 1 after the
  // first registration, 2 after the next.
  SpriteDefinition& definition = _sprites[std::move(name)];
  definition.width = width;
  definition.height = height;
  definition.painter = std::move(painter);
  definition.border = border;
  ++definition.revision;
  ++_revision;
}

const SpriteDefinition* SpriteRegistry::Find(std::string_view name) const {
  const auto it = _sprites.find(name);
  return it == _sprites.end() ? nullptr : &it->second;
}

SpriteCanvas SpriteRegistry::Paint(std::string_view name) const {
  const SpriteDefinition* definition = Find(name);
  if (!definition) return SpriteCanvas(1, 1);
  SpriteCanvas canvas(definition->width, definition->height);
  if (definition->painter) definition->painter(canvas);
  return canvas;
}

std::vector<std::string> SpriteRegistry::Names() const {
  std::vector<std::string> names;
  names.reserve(_sprites.size());
  for (const auto& entry : _sprites) names.push_back(entry.first);
  return names;
}

}  // namespace Platform
