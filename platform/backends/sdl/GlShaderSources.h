// GLSL ES 3.00 source of every shader the renderer uses (the same text serves WebGL 2 unchanged).
#pragma once

#include "platform/render/SkinnedMeshRenderer.h"

#include <string>
#include <string_view>

namespace Platform::Sdl {

class GlShaderSources {
 public:
  // Meshes: lit, unlit, see-through body, lens glass and blob shadow, chosen at compile time by the
  // MODE define (a MeshShading value) and SHADOWED (0 or 1). The vertex shaders (this one and the
  // depth one) are built through VertexFor, which says what kind of mesh they draw.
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

  // Skinning by a palette of up to MaxBones bones in a uniform block at binding BonesBinding.
  static const char* const Skinning;
  static constexpr int MaxBones = SkinnedMeshRenderer::MaxBones;
  static constexpr unsigned BonesBinding = 0;

  // The source with `defines` ("#define NAME VALUE" lines) put just after its #version line.
  static std::string WithDefines(std::string_view source, std::string_view defines);
  // A mesh or depth vertex shader for one kind of mesh (a MeshSource value).
  static std::string VertexFor(std::string_view source, int meshSource);
};

// What a mesh draw's vertices come from: a built-in shape, a model's mesh, or a model's skinned mesh.
enum class MeshSource { Primitive = 0, Model = 1, Skinned = 2 };

// Values of the mesh shader's MODE.
enum class MeshShading { Lit = 0, Unlit = 1, Xray = 2, Lens = 3, Blob = 4 };

}  // namespace Platform::Sdl
