// What one frame shows (camera, meshes, light, shadows, UI) as plain data that any backend can draw.
#pragma once

#include "platform/render/MeshAsset.h"
#include "platform/render/PrimitiveMesh.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace Platform {

// World frame: Y up, left-handed, +Z forward, metres. Rotating +Z by +90 degrees about Y gives +X,
// so a camera with that rotation looks along +X with +Z on its left.
struct FrameCamera {
  glm::vec3 position{0.0f, 1.6f, -6.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  float verticalFovDegrees = 50.0f;
  float nearPlane = 0.1f;
  float farPlane = 200.0f;
};

struct FrameMaterial {
  // Stencil behaviours a draw can ask for; any other value draws normally. Together they make the
  // X-ray window: under a lens the clothed body gives way to the X-ray body and its items.
  static constexpr int StencilAlways = 0;
  static constexpr int StencilInsideLens = 3;   // shown only where a lens covers it
  static constexpr int StencilOutsideLens = 6;  // shown only where no lens covers it

  glm::vec4 colour{1.0f};  // sRGB; alpha only matters for transparent and xray draws
  int stencilOp = StencilAlways;
  bool transparent = false;  // blended, sorted back to front, no depth write
  bool xray = false;         // see-through body: glowing rim, faint middle (implies blending)
  bool unlit = false;        // flat colour, no light or shadow
  bool castShadows = true;
  bool receiveShadows = true;
};

// The built-in meshes (PrimitiveMesh) fill the unit cube around their origin; PrimitiveMeshBuilder lists
// their exact shapes. The world matrix sizes them. A model's mesh draws in place of the primitive.
struct MeshDraw {
  PrimitiveMesh primitive = PrimitiveMesh::Box;
  glm::mat4 world{1.0f};                  // local to world, scale included; a mirrored matrix is fine
  std::shared_ptr<const MeshAsset> mesh;  // when set, its part `part` is drawn, not the primitive
  std::uint32_t part = 0;
  // A skinned mesh's bone matrices, in the mesh's own space (before `world`); shared by its parts.
  std::shared_ptr<const std::vector<glm::mat4>> bones;
  FrameMaterial material;
  // A lens marks the screen area where InsideLens draws show, and paints itself as faint glass.
  bool lens = false;
};

struct DirectionalLight {
  glm::vec3 direction{0.35f, -1.0f, 0.45f};  // the way the light travels (from the sun towards the ground)
  glm::vec3 colour{1.0f, 0.96f, 0.9f};       // linear, may exceed 1 for a strong sun
  glm::vec3 ambient{0.42f, 0.47f, 0.56f};    // sky light from above; the ground bounce is derived from it
};

enum class ShadowMode {
  None,
  Blob,  // a soft dark ellipse on the ground plane under every caster: cheapest
  Map,   // a real shadow map fitted around the casters: shadows fall on any receiver
};

struct ShadowSettings {
  ShadowMode mode = ShadowMode::Map;
  float groundHeight = 0.0f;  // where blob shadows lie
  float strength = 0.55f;     // 0 = no darkening, 1 = black
};

// UI space: reference pixels of a portrait 1080 x 1920 screen, origin top-left, y down (see UiScaler).
struct UiRect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;
  friend bool operator==(const UiRect&, const UiRect&) = default;
};

enum class FillMode {
  None,
  Horizontal,  // shows the left `fillAmount` of the quad
  Radial,      // shows a clockwise sweep from twelve o'clock
  Vertical,    // shows the bottom `fillAmount` of the quad
};

struct UiQuad {
  UiRect rect;
  glm::vec4 colour{1.0f};        // sRGB, multiplies the sprite
  std::string sprite = "white";  // a name in the sprite registry, or a captured sprite
  float rotationDegrees = 0.0f;  // about the rect centre, clockwise on screen
  FillMode fill = FillMode::None;
  float fillAmount = 1.0f;      // 0..1
  bool preserveAspect = false;  // fit the sprite inside the rect instead of stretching it
  float cornerRadius = 0.0f;    // rounded corners, computed per pixel so they stay crisp at any size
  float outlineWidth = 0.0f;    // inside the edge, in reference pixels
  glm::vec4 outlineColour{0.0f, 0.0f, 0.0f, 1.0f};
  float shadow = 0.0f;  // soft drop shadow spread in reference pixels (0 = none)
  friend bool operator==(const UiQuad&, const UiQuad&) = default;
};

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

struct UiText {
  std::string text;    // UTF-8; '\n' breaks lines
  UiRect rect;         // the text is aligned inside this rect; it is not clipped to it
  float size = 48.0f;  // line height in reference pixels
  glm::vec4 colour{1.0f};
  TextAlign align = TextAlign::Center;
  TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
  bool bold = true;
  bool wrap = false;          // break at spaces to stay inside rect.width
  bool shrinkToFit = false;   // never break: a line wider than rect.width is drawn smaller until it fits
  float outlineWidth = 0.0f;  // reference pixels, at most about a tenth of `size`
  glm::vec4 outlineColour{0.0f, 0.0f, 0.0f, 1.0f};
  bool shadow = true;  // a soft shadow just below the glyphs, for legibility on busy backgrounds
  friend bool operator==(const UiText&, const UiText&) = default;
};

using UiDraw = std::variant<UiQuad, UiText>;

struct RenderFrame {
  FrameCamera camera;
  DirectionalLight light;
  ShadowSettings shadows;
  glm::vec4 skyTop{0.55f, 0.78f, 0.96f, 1.0f};  // sRGB background gradient behind everything
  glm::vec4 skyBottom{0.93f, 0.96f, 0.99f, 1.0f};
  // Distances (metres from the camera) over which surfaces fade towards skyBottom: gives depth cheaply.
  glm::vec2 haze{30.0f, 90.0f};
  std::vector<MeshDraw> meshes;  // any order: the renderer sorts them into passes
  std::vector<UiDraw> ui;        // painter's order: later entries cover earlier ones
};

// A one-off render of some meshes into a texture that is then usable as a UI sprite under `name`.
struct SpriteCapture {
  std::string name;
  int width = 256;
  int height = 256;
  FrameCamera camera;
  DirectionalLight light;
  std::vector<MeshDraw> meshes;
  glm::vec4 clearColour{0.0f};  // transparent by default, so the icon can sit on any background
};

}  // namespace Platform
