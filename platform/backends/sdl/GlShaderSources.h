// GLSL ES 3.00 source of every shader the renderer uses (the same text serves WebGL 2 unchanged).
#pragma once

#include <string>
#include <string_view>

namespace Platform::Sdl {

class GlShaderSources {
 public:
  // Meshes: lit, unlit, see-through body, lens glass and blob shadow, chosen at compile time by the
  // MODE define (a MeshShading value) and SHADOWED (0 or 1).
  static const char* const MeshVertex;
  static const char* const MeshFragment;
  // Depth only, for the shadow map.
  static const char* const DepthVertex;
  static const char* const DepthFragment;
  // The sky gradient behind the scene, a single triangle covering the screen.
  static const char* const SkyVertex;
  static const char* const SkyFragment;
  // The scene drawn at a reduced scale, stretched over the whole target with one triangle.
  static const char* const StretchVertex;
  static const char* const StretchFragment;
  // UI quads: sprites, rounded corners, outlines, fills and drop shadows; defines SHADOW_PASS, FILL
  // (a FillMode value), SLICED and OUTLINED pick what one program draws.
  static const char* const UiVertex;
  static const char* const UiFragment;
  // Signed-distance text with outline and soft shadow.
  static const char* const TextVertex;
  static const char* const TextFragment;

  // The source with `defines` ("#define NAME VALUE" lines) put just after its #version line.
  static std::string WithDefines(std::string_view source, std::string_view defines);
};

// Values of the mesh shader's MODE.
enum class MeshShading { Lit = 0, Unlit = 1, Xray = 2, Lens = 3, Blob = 4 };

}  // namespace Platform::Sdl
