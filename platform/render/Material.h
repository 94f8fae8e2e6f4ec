// A material asset: a name, a colour and integer properties (such as the stencil operation) read by the renderer.
#pragma once

#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/NameHash.h"

namespace Platform {

// How a renderer draws surfaces of this material.
enum class MaterialSurface {
  Opaque,       // lit, casts and receives shadows as the renderer says
  Unlit,        // flat colour, no light or shadow (glows, markers)
  Transparent,  // blended by the colour's alpha (glass, screens)
  XRay,         // a see-through body: bright rim, faint middle, in the material's colour
  Lens,         // a detector lens: marks where materials with _StencilOp 3 show, drawn as faint glass
};

// Held by shared_ptr: renderers that share one Material all change when it changes. A renderer's own
// copy (Renderer::GetMaterialInstance) is a separate Material.
class Material {
 public:
  explicit Material(std::string name = {}, const glm::vec4& color = glm::vec4(1.0f))
      : _name(std::move(name)), _color(color) {}

  // Identifiers of property names; compute them once per class, not per call.
  static constexpr int PropertyToId(std::string_view name) { return HashName(name); }

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  // RGBA as authored (the sRGB values a colour picker shows), each channel 0 to 1.
  const glm::vec4& Color() const { return _color; }
  void SetColor(const glm::vec4& color) { _color = color; }

  MaterialSurface Surface() const { return _surface; }
  void SetSurface(MaterialSurface surface) { _surface = surface; }

  // A property exists once content declares it or code sets it; an unknown one reads 0.
  bool HasProperty(int id) const { return IndexOf(id) >= 0; }
  bool HasProperty(std::string_view name) const { return HasProperty(PropertyToId(name)); }
  int GetInt(int id) const;
  int GetInt(std::string_view name) const { return GetInt(PropertyToId(name)); }
  void SetInt(int id, int value);
  void SetInt(std::string_view name, int value) { SetInt(PropertyToId(name), value); }

 private:
  int IndexOf(int id) const;  // -1 when absent

  std::string _name;
  glm::vec4 _color;
  MaterialSurface _surface = MaterialSurface::Opaque;
  std::vector<std::pair<int, int>> _ints;  // (id, value); a material has only a handful
};

}  // namespace Platform
