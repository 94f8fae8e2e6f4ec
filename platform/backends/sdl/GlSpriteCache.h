// Sprite textures by name: registry sprites painted and uploaded on first use, plus captured renders.
#pragma once

#include "platform/backends/sdl/GlFunctions.h"
#include "platform/render/SpriteRegistry.h"
#include "platform/services/DiagnosticSink.h"

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace Platform::Sdl {

struct GlSprite {
  GLuint texture = 0;  // premultiplied alpha
  int width = 0;
  int height = 0;
  bool flipY = false;       // rows stored bottom-up (rendered captures)
  int border = 0;           // nine-slice border in pixels (SpriteDefinition::border)
  bool plainWhite = false;  // every texel opaque white: the UI draws it without reading the texture
};

class GlSpriteCache {
 public:
  GlSpriteCache(const GlFunctions& gl, const SpriteRegistry& registry, DiagnosticSink log);
  ~GlSpriteCache();
  GlSpriteCache(const GlSpriteCache&) = delete;
  GlSpriteCache& operator=(const GlSpriteCache&) = delete;

  // Captured sprites win over registry sprites of the same name. An unknown name reports once and
  // gives "white", so a typo shows up as a plain box rather than nothing.
  const GlSprite& Get(std::string_view name);
  // Takes ownership of a texture rendered elsewhere.
  void Adopt(const std::string& name, const GlSprite& sprite);
  // A mipmapped texture of premultiplied RGBA rows, top first, of `size`.
  GlSprite UploadPremultiplied(std::vector<std::uint8_t> rgba, glm::ivec2 size) const;
  // The next mipmap level of premultiplied RGBA rows of `size`.
  static std::vector<std::uint8_t> HalfSize(const std::vector<std::uint8_t>& rgba, glm::ivec2 size);
  bool Has(std::string_view name) const;
  // Changes whenever a name may now give a different image (a registration or a capture).
  int Revision() const { return _registry.Revision() + _adoptions; }

 private:
  struct Entry {
    GlSprite sprite;
    int revision = 0;
  };
  GlSprite Upload(const SpriteCanvas& canvas) const;
  void Release(GlSprite& sprite) const;

  const GlFunctions& _gl;
  const SpriteRegistry& _registry;
  DiagnosticSink _log;
  std::map<std::string, Entry, std::less<>> _painted;
  std::map<std::string, GlSprite, std::less<>> _captured;
  std::set<std::string, std::less<>> _reportedMissing;
  GlSprite _fallback;
  int _adoptions = 0;
};

}  // namespace Platform::Sdl
