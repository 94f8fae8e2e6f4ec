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

std::vector<std::uint8_t> GlSpriteCache::HalfSize(const std::vector<std::uint8_t>& rgba, glm::ivec2 size) {
  // Each texel of the next level is the mean of the (up to) 2 x 2 it covers; premultiplied, so the
  // plain average is the right one. An odd last row or column folds into its neighbour.
  const glm::ivec2 half = glm::max(size / 2, glm::ivec2(1));
  std::vector<std::uint8_t> out(static_cast<size_t>(half.x) * static_cast<size_t>(half.y) * 4);
  auto index = [](int x, int y, int width, int c) {
    return (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4 + static_cast<size_t>(c);
  };
  auto at = [&](int x, int y, int c) {
    return static_cast<unsigned>(rgba[index(std::min(x, size.x - 1), std::min(y, size.y - 1), size.x, c)]);
  };
  for (int y = 0; y < half.y; ++y)
    for (int x = 0; x < half.x; ++x)
      for (int c = 0; c < 4; ++c) {
        const unsigned sum =
            at(2 * x, 2 * y, c) + at(2 * x + 1, 2 * y, c) + at(2 * x, 2 * y + 1, c) + at(2 * x + 1, 2 * y + 1, c);
        out[index(x, y, half.x, c)] = static_cast<std::uint8_t>((sum + 2) / 4);
      }
  return out;
}

GlSprite GlSpriteCache::Upload(const SpriteCanvas& canvas) const {
  // Premultiply here once so every UI blend is a plain "one, one minus source alpha".
  std::vector<std::uint8_t> pixels = canvas.Pixels();
  for (size_t i = 0; i < pixels.size(); i += 4) {
    const unsigned a = pixels[i + 3];
    for (size_t c = 0; c < 3; ++c) pixels[i + c] = static_cast<std::uint8_t>((pixels[i + c] * a + 127) / 255);
  }
  return UploadPremultiplied(std::move(pixels), {canvas.Width(), canvas.Height()});
}

GlSprite GlSpriteCache::UploadPremultiplied(std::vector<std::uint8_t> pixels, glm::ivec2 size) const {
  GlSprite sprite;
  sprite.plainWhite = std::all_of(pixels.begin(), pixels.end(), [](std::uint8_t v) { return v == 255; });
  sprite.width = size.x;
  sprite.height = size.y;
  _gl.GenTextures(1, &sprite.texture);
  _gl.BindTexture(GL_TEXTURE_2D, sprite.texture);
  _gl.PixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // Mipmaps keep small icons drawn from large sprites smooth instead of sparkly. They are averaged
  // here rather than by the driver: a software renderer compiles its mipmap pipeline on first use,
  // which cost about 100 ms before the first frame.
  for (GLint level = 0;; ++level) {
    _gl.TexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    if (size.x == 1 && size.y == 1) break;
    pixels = HalfSize(pixels, size);
    size = glm::max(size / 2, glm::ivec2(1));
  }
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
  if (definition->border > 0) {
    // A nine-sliced sprite keeps its border at about one texel a pixel and stretches its middle, so
    // its smaller levels are never wanted: one filtered read instead of two levels' worth, which on a
    // software rasteriser is the dearest part of every panel and button.
    _gl.BindTexture(GL_TEXTURE_2D, it->second.sprite.texture);
    _gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  }
  it->second.revision = definition->revision;
  return it->second.sprite;
}

void GlSpriteCache::Adopt(const std::string& name, const GlSprite& sprite) {
  ++_adoptions;
  auto it = _captured.find(name);
  if (it != _captured.end()) {
    Release(it->second);
    it->second = sprite;
  } else {
    _captured.emplace(name, sprite);
  }
}

bool GlSpriteCache::Has(std::string_view name) const { return _captured.count(name) > 0 || _registry.Contains(name); }

}  // namespace Platform::Sdl
