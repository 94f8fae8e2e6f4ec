// Sprite textures by name: registry sprites painted and uploaded on first use, plus captured renders.
#include "platform/backends/sdl/GlSpriteCache.h"

#include <algorithm>
#include <vector>

namespace Platform::Sdl {

GlSpriteCache::GlSpriteCache(const GlFunctions& gl, const SpriteRegistry& registry, DiagnosticSink log)
    : _gl(gl), _registry(registry), _log(std::move(log)) {}

GlSpriteCache::~GlSpriteCache() {
  for (auto& entry : _painted) Release(entry.second.sprite);
  for (auto& entry : _captured) Release(entry.second);
  Release(_fallback);
}

void GlSpriteCache::Release(GlSprite& sprite) const {
  if (sprite.texture) _gl.DeleteTextures(1, &sprite.texture);
  sprite.texture = 0;
}

GlSprite GlSpriteCache::Upload(const SpriteCanvas& canvas) const {
  // Premultiply here once so every UI blend is a plain "one, one minus source alpha".
  std::vector<std::uint8_t> pixels = canvas.Pixels();
  for (size_t i = 0; i < pixels.size(); i += 4) {
    const unsigned a = pixels[i + 3];
    for (size_t c = 0; c < 3; ++c) pixels[i + c] = static_cast<std::uint8_t>((pixels[i + c] * a + 127) / 255);
  }
  GlSprite sprite;
  sprite.plainWhite = std::all_of(pixels.begin(), pixels.end(), [](std::uint8_t v) { return v == 255; });
  sprite.width = canvas.Width();
  sprite.height = canvas.Height();
  _gl.GenTextures(1, &sprite.texture);
  _gl.BindTexture(GL_TEXTURE_2D, sprite.texture);
  _gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
  _gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, sprite.width, sprite.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data());
  // Mipmaps keep small icons drawn from large sprites smooth instead of sparkly.
  _gl.GenerateMipmap(GL_TEXTURE_2D);
  _gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  _gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  _gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  _gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return sprite;
}

const GlSprite& GlSpriteCache::Get(std::string_view name) {
  if (const auto captured = _captured.find(name); captured != _captured.end()) return captured->second;
  const SpriteDefinition* definition = _registry.Find(name);
  if (!definition) {
    if (_reportedMissing.emplace(name).second)
      Report(_log, "sprites: no sprite named \"" + std::string(name) + "\"; drawing it as white");
    if (name != "white") return Get("white");
    // Only reachable if "white" itself was never registered: a one-pixel white stands in for it.
    if (!_fallback.texture) {
      SpriteCanvas white(1, 1);
      white.Clear(glm::vec4(1.0f));
      _fallback = Upload(white);
    }
    return _fallback;
  }
  auto it = _painted.find(name);
  if (it != _painted.end() && it->second.revision == definition->revision) return it->second.sprite;
  if (it == _painted.end()) it = _painted.emplace(std::string(name), Entry{}).first;
  Release(it->second.sprite);
  it->second.sprite = Upload(_registry.Paint(name));
  it->second.sprite.border = definition->border;
  it->second.revision = definition->revision;
  return it->second.sprite;
}

void GlSpriteCache::Adopt(const std::string& name, const GlSprite& sprite) {
  auto it = _captured.find(name);
  if (it != _captured.end()) {
    Release(it->second);
    it->second = sprite;
  } else {
    _captured.emplace(name, sprite);
  }
}

bool GlSpriteCache::Has(std::string_view name) const {
  return _captured.count(name) > 0 || _registry.Contains(name);
}

}  // namespace Platform::Sdl
