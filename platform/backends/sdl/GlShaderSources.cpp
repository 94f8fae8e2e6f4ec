// GLSL ES 3.00 source of every shader the renderer uses (the same text serves WebGL 2 unchanged).
#include "platform/backends/sdl/GlShaderSources.h"

#include <string>

namespace Platform::Sdl {

// Holds the renderer's GLSL text and the two helpers that complete it before compiling. VertexFor
// swaps the SKINNING word in the mesh and depth vertex shaders for the bone code, then has
// WithDefines add the switches that code tests. The mesh, stretch and UI fragment shaders also
// test switches, which must be defined even when off, as GLSL ES does not read an unknown name in
// #if as 0. Defines go after the version line because GLSL wants #version first, and they must end
// in a newline or they run into the source.
std::string GlShaderSources::WithDefines(std::string_view source, std::string_view defines) {
  // For a source opening with "#version 300 es" the newline is at index 15, so body is 16 and the
  // defines start the second line. Without a version line they go at the very front.
  const size_t body = source.starts_with("#version") ? source.find('\n') + 1 : 0;
  std::string out(source.substr(0, body));
  out += defines;
  out += source.substr(body);
  return out;
}

// Primitive gives MODEL_MESH 0 and SKINNED 0, Skinned gives 1 and 1, and any other value gives 1
// and 0, a model without bones.
std::string GlShaderSources::VertexFor(std::string_view source, int meshSource) {
  std::string text(source);
  // Only the first match is replaced, so the word must not appear earlier in a source, not even in
  // a comment. The bone code goes in for unskinned meshes too, where its own #if SKINNED removes
  // it.
  const size_t at = text.find("SKINNING");
  if (at != std::string::npos) text.replace(at, std::string_view("SKINNING").size(), Skinning);
  const bool model = meshSource != static_cast<int>(MeshSource::Primitive);
  const bool skinned = meshSource == static_cast<int>(MeshSource::Skinned);
  // MAX_BONES sizes the uBones array. A mat4 takes 64 bytes in std140, so the buffer bound to
  // Bones has to cover MaxBones * 64 bytes even for a mesh with fewer bones.
  return WithDefines(text, std::string("#define MODEL_MESH ") + (model ? "1" : "0") + "\n#define SKINNED " +
                               (skinned ? "1" : "0") + "\n#define MAX_BONES " + std::to_string(MaxBones) + "\n");
}

// Bones move the vertex in object space first, then aWorld places it. A matrix attribute takes one
// location per column: aWorld fills 2 to 5 and aNormalMatrix 6 to 8, which is why the next is 9.
// The vertex colour scales the linear base directly but vColour by its square root, a rough gamma:
// 0.25 scales the base by 0.25 and vColour by 0.5. Vertex alpha goes into vColour.a alone, since
// the fragment shader multiplies that by the alpha scale and would otherwise count it twice.
// vLocal stays the unskinned position.
const char* const GlShaderSources::MeshVertex = R"(#version 300 es
precision highp float;
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
// Per instance: each copy in a draw brings its own placement and colour.
layout(location = 2) in mat4 aWorld;
layout(location = 6) in mat3 aNormalMatrix;
layout(location = 9) in vec4 aColour;
layout(location = 10) in vec4 aBaseAndAlphaScale;
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
out vec3 vWorldPosition;
out vec3 vNormal;
out vec4 vShadowPosition;
out vec3 vLocal;
flat out vec4 vColour;
flat out vec4 vBaseAndAlphaScale;
#if MODEL_MESH
// A model's vertex colour is linear; the colours are flat, so a triangle takes its first vertex's.
layout(location = 11) in vec4 aVertexColour;
#endif
SKINNING
void main() {
#if SKINNED
  mat4 skin = SkinMatrix();
  vec4 world = aWorld * (skin * vec4(aPosition, 1.0));
  vNormal = aNormalMatrix * (mat3(skin) * aNormal);
#else
  vec4 world = aWorld * vec4(aPosition, 1.0);
  vNormal = aNormalMatrix * aNormal;
#endif
  vWorldPosition = world.xyz;
  vColour = aColour;
  vBaseAndAlphaScale = aBaseAndAlphaScale;
#if MODEL_MESH
  vColour.rgb *= sqrt(aVertexColour.rgb);
  vBaseAndAlphaScale.rgb *= aVertexColour.rgb;
  vColour.a *= aVertexColour.a;
#endif
  vShadowPosition = uLightViewProjection * world;
  vLocal = aPosition;
  gl_Position = uViewProjection * world;
}
)";

// Put in place of SKINNING in a vertex shader. A skinned vertex is moved by up to four bones of the
// palette (each bone's world matrix times its inverse bind matrix, seen from the mesh's object).
const char* const GlShaderSources::Skinning = R"(
#if SKINNED
layout(location = 12) in vec4 aJoints;
layout(location = 13) in vec4 aWeights;
layout(std140) uniform Bones {
  mat4 uBones[MAX_BONES];
};
mat4 SkinMatrix() {
  return aWeights.x * uBones[int(aJoints.x)] + aWeights.y * uBones[int(aJoints.y)] +
         aWeights.z * uBones[int(aJoints.z)] + aWeights.w * uBones[int(aJoints.w)];
}
#endif
)";

// Lighting is done in linear space and written back as sRGB, so soft falloff looks soft rather than
// muddy. The diffuse term is wrapped past the terminator and the ambient is a sky/ground blend:
// together they give the gentle, shadow-light look of casual games without any extra lights.
// MODE (the MeshShading value) and SHADOWED are compile-time switches, one program per pair: a
// software rasteriser runs every side of a branch on a uniform, so one shader with all modes paid for
// the shadow taps and all five shadings on every pixel of every draw.
const char* const GlShaderSources::MeshFragment = R"(#version 300 es
precision highp float;
in vec3 vWorldPosition;
in vec3 vNormal;
in vec4 vShadowPosition;
in vec3 vLocal;
flat in vec4 vColour;
flat in vec4 vBaseAndAlphaScale;  // the colour's rgb in linear light (converted once per draw), alpha scale
uniform vec3 uCameraPosition;
uniform vec3 uToLight;
uniform vec3 uLightColour;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform float uShadowStrength;
uniform highp sampler2DShadow uShadowMap;
uniform vec2 uShadowTexel;
uniform vec3 uHazeColour;
uniform vec2 uHazeRange;
out vec4 fragColour;

// Gamma 1/2.2 from a square root, within about 1% of pow() above a twentieth of full light:
// pow is the dearest operation left in the shader on a software rasteriser.
vec3 ToSrgb(vec3 c) {
  vec3 r = sqrt(max(c, vec3(0.0)));
  return r * (1.1375 - 0.1375 * r);
}

// x to the 48th by squaring, exactly as pow() would give and far cheaper.
float Pow48(float x) {
  float x2 = x * x;
  float x4 = x2 * x2;
  float x8 = x4 * x4;
  float x16 = x8 * x8;
  return x16 * x16 * x16;
}

float ShadowLight(vec3 n) {
#if SHADOWED
  vec3 p = vShadowPosition.xyz / vShadowPosition.w * 0.5 + 0.5;
  if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
  // Surfaces turned away from the light need more bias or they shadow themselves in stripes.
  float bias = mix(0.0015, 0.004, 1.0 - clamp(dot(n, uToLight), 0.0, 1.0));
#if SHADOW_TAPS == 1
  float lit = texture(uShadowMap, vec3(p.xy, p.z - bias));
#else
  // Four filtered taps, each itself a 2 x 2 comparison, give a soft edge as wide as a 4 x 4 kernel at
  // a sixth of the lookups: shading on a software renderer is where the frame's time goes.
  float lit = 0.0;
  for (int i = 0; i < 4; ++i) {
    vec2 offset = vec2(i == 0 || i == 3 ? -0.75 : 0.75, i < 2 ? -0.75 : 0.75) * uShadowTexel;
    lit += texture(uShadowMap, vec3(p.xy + offset, p.z - bias));
  }
  lit *= 0.25;
#endif
  return mix(1.0, lit, uShadowStrength);
#else
  return 1.0;
#endif
}

void main() {
  vec4 colour = vColour;
  float alphaScale = vBaseAndAlphaScale.a;
#if MODE == 1
  fragColour = colour;
#elif MODE == 4
  float r = length(vLocal.xz) * 2.0;  // the unit plane: 1 at its edge
  float a = 1.0 - smoothstep(0.15, 1.0, r);
  fragColour = vec4(0.0, 0.0, 0.0, a * colour.a);
#else
  vec3 n = normalize(vNormal);
  if (!gl_FrontFacing) n = -n;
  vec3 v = normalize(uCameraPosition - vWorldPosition);
  vec3 base = vBaseAndAlphaScale.rgb;
  float facing = max(dot(n, v), 0.0);
  vec3 h = normalize(uToLight + v);
#if MODE == 3
  // Lens glass: a faint tint, a bright rim (from the curve on round lenses, from the radius on
  // flat discs) and a soft glint.
  float spec = Pow48(max(dot(n, h), 0.0));
  float radial = smoothstep(0.78, 1.0, length(vLocal.xz) * 2.0);
  float edge = max(pow(1.0 - facing, 2.0), radial);
  float glint = smoothstep(0.16, 0.0, length(vLocal.xz - vec2(-0.2, 0.22))) * 0.5;
  vec3 c = mix(base, vec3(1.0), edge * 0.6 + glint);
  fragColour = vec4(ToSrgb(c), clamp(colour.a * 0.14 + edge * 0.55 + glint + spec * 0.5, 0.0, 0.85));
#else
  vec3 hemi = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
  float wrapped = clamp((dot(n, uToLight) + 0.3) / 1.3, 0.0, 1.0);
  float shadow = ShadowLight(n);
  float spec = Pow48(max(dot(n, h), 0.0)) * shadow;
#if MODE == 2
  // A see-through body: faint in the middle, glowing where it curves away from the eye.
  float edge = pow(1.0 - facing, 1.7);
  vec3 body = base * (hemi + uLightColour * wrapped * 0.6);
  // The rim glows in the body's own colour, lifted a little: white rims vanish on light floors.
  vec3 glow = mix(base, vec3(1.0), 0.2) * 1.15;
  vec3 c = mix(body, glow, edge) + uLightColour * spec * 0.35;
  fragColour = vec4(ToSrgb(c), clamp(colour.a * 0.4 + edge * 0.7 + spec * 0.3, 0.0, 0.92) * alphaScale);
#else
  vec3 c = base * (hemi + uLightColour * wrapped * shadow);
  c += uLightColour * spec * 0.16;
  float rim = 1.0 - facing;
  c += uSkyAmbient * (rim * rim * rim) * 0.22;  // a cool rim separates shapes from the background
  float haze = smoothstep(uHazeRange.x, uHazeRange.y, distance(uCameraPosition, vWorldPosition));
  c = mix(c, uHazeColour, haze * 0.7);
  fragColour = vec4(ToSrgb(c), colour.a * alphaScale);
#endif
#endif
#endif
}
)";

// The position must be worked out just as in MeshVertex, bones, then aWorld, then
// uLightViewProjection, because MeshFragment compares its vShadowPosition with the depth drawn
// here. A change to only one of them would pull shadows away from their casters. Locations 0 and 2
// match MeshVertex as well.
const char* const GlShaderSources::DepthVertex = R"(#version 300 es
precision highp float;
layout(location = 0) in vec3 aPosition;
layout(location = 2) in mat4 aWorld;  // per instance
uniform mat4 uLightViewProjection;
SKINNING
void main() {
#if SKINNED
  gl_Position = uLightViewProjection * (aWorld * (SkinMatrix() * vec4(aPosition, 1.0)));
#else
  gl_Position = uLightViewProjection * (aWorld * vec4(aPosition, 1.0));
#endif
}
)";

// The white carries no information. Depth comes from the rasterised triangle, as the shader does
// not write gl_FragDepth.
const char* const GlShaderSources::DepthFragment = R"(#version 300 es
precision highp float;
out vec4 fragColour;
void main() { fragColour = vec4(1.0); }
)";

// Vertex IDs 0, 1 and 2 give the corners (-1, -1), (3, -1) and (-1, 3), so the draw must start at
// vertex 0. vHeight is 0 at the bottom of the screen and 1 at the top; it reaches 2 only at the
// corner that is clipped away. With z and w both 1 the sky lies on the far plane, so a strict
// "less" depth test against a buffer cleared to 1 would reject it.
const char* const GlShaderSources::SkyVertex = R"(#version 300 es
precision highp float;
out float vHeight;
void main() {
  // Three vertices, no buffer: a triangle twice the screen's size covers it with no seam.
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  vHeight = p.y * 0.5 + 0.5;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

// The blend eases at both ends: a quarter of the way up, t is about 0.16 rather than 0.25. The
// colours are mixed and written as given, without the ToSrgb step of MeshFragment, so they have to
// arrive ready for display. Their alpha is ignored.
const char* const GlShaderSources::SkyFragment = R"(#version 300 es
precision highp float;
in float vHeight;
uniform vec4 uTop;
uniform vec4 uBottom;
out vec4 fragColour;
void main() {
  float t = smoothstep(0.0, 1.0, vHeight);
  fragColour = vec4(mix(uBottom.rgb, uTop.rgb, t), 1.0);
}
)";

// Each corner finds its own place in the scene, so an area covering part of the target shows just
// that part: (-1, 0.5) reads the scene at (0, 0.75). StretchFragment reads the UI layer by
// gl_FragCoord instead, so the layer must line up with the target pixel for pixel.
const char* const GlShaderSources::StretchVertex = R"(#version 300 es
precision highp float;
layout(location = 0) in vec2 aPosition;  // clip space: the corners of one of the target's areas
out vec2 vUv;
void main() {
  vUv = aPosition * 0.5 + 0.5;
  gl_Position = vec4(aPosition, 0.0, 1.0);
}
)";

// The scene, drawn at a reduced scale, stretched over the target with the UI's layer on top: one
// pass writes every pixel once, where drawing the UI's quads over it blended each of theirs again.
// Where the UI drew nothing the layer is clear, and those areas take the scene alone (UI_LAYER 0).
const char* const GlShaderSources::StretchFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
uniform sampler2D uScene;  // filtered as it stretches
uniform sampler2D uUi;     // premultiplied, at the target's size: one texel a pixel
out vec4 fragColour;
void main() {
  vec4 scene = texture(uScene, vUv);
#if UI_LAYER
  vec4 ui = texelFetch(uUi, ivec2(gl_FragCoord.xy), 0);
  fragColour = ui + scene * (1.0 - ui.a);
#else
  fragColour = scene;
#endif
}
)";

// The flat outputs come from one vertex of each triangle, so all corners of a quad must carry the
// same look. Turning affects aPosition only; aLocal stays unturned, which lets UiFragment measure
// the shape as an upright box. With SLICED on, the border in aSlice must be above 0, because
// UiFragment divides by it. A border of 12 on a sprite area 100 by 16 shrinks to 8, so two of them
// just fit the height.
const char* const GlShaderSources::UiVertex = R"(#version 300 es
precision highp float;
// Each quad's corners arrive already placed and turned, with the quad's whole look repeated on every
// vertex, so a run of quads sharing a program and a sprite is one draw.
layout(location = 0) in vec2 aPosition;  // reference pixels
layout(location = 1) in vec2 aLocal;     // from the quad's own top-left, unturned
layout(location = 2) in vec4 aShape;     // size, corner radius, outline width
layout(location = 3) in vec4 aColour;
layout(location = 4) in vec4 aOutlineColour;
layout(location = 5) in vec4 aSpriteRect;
layout(location = 6) in vec4 aSlice;     // sprite size in texels, slice border, fill amount
layout(location = 7) in vec2 aSpriteFlipYAndSpread;
uniform mat4 uReferenceToClip;
out vec2 vLocal;
flat out vec4 vShape;
flat out vec4 vColour;
flat out vec4 vOutlineColour;
flat out vec4 vSpriteRect;
flat out vec4 vSlice;
flat out vec2 vSpriteFlipYAndSpread;
void main() {
  vLocal = aLocal;
  vShape = aShape;
  vColour = aColour;
  vOutlineColour = aOutlineColour;
  vSpriteRect = aSpriteRect;
  vSlice = aSlice;
  vSpriteFlipYAndSpread = aSpriteFlipYAndSpread;
  gl_Position = uReferenceToClip * vec4(aPosition, 0.0, 1.0);
}
)";

// RoundedBox gives the distance to the shape's edge, negative inside. Coverage is 1 half a uPixel
// inside, 0.5 on the edge and 0 half a uPixel outside. The radius is held to half the shorter
// side: 30 on a 100 by 40 quad becomes 20. FILL 1 grows from the left, 3 from the bottom, and 2
// clockwise from the top, where a fill of 0.25 ends at the right. The output is premultiplied, so
// the sprite's texels must be too, and blending must not multiply by alpha again.
const char* const GlShaderSources::UiFragment = R"(#version 300 es
precision highp float;
in vec2 vLocal;
flat in vec4 vShape;
flat in vec4 vColour;
flat in vec4 vOutlineColour;
flat in vec4 vSpriteRect;
flat in vec4 vSlice;
flat in vec2 vSpriteFlipYAndSpread;
uniform sampler2D uSprite;
uniform float uPixel;
out vec4 fragColour;

float RoundedBox(vec2 p, vec2 halfSize, float r) {
  vec2 q = abs(p) - (halfSize - vec2(r));
  return length(max(q, vec2(0.0))) + min(max(q.x, q.y), 0.0) - r;
}

void main() {
  vec2 quadSize = vShape.xy;
  float radius = vShape.z;
  float outlineWidth = vShape.w;
  vec4 colour = vColour;
  vec4 outlineColour = vOutlineColour;
  vec4 spriteRect = vSpriteRect;
  vec2 spriteSize = vSlice.xy;    // texels
  float sliceBorder = vSlice.z;   // texels kept at their size at each edge
  float fillAmount = vSlice.w;
  bool spriteFlipY = vSpriteFlipYAndSpread.x > 0.5;
  float shadowSpread = vSpriteFlipYAndSpread.y;
  vec2 halfSize = quadSize * 0.5;
  vec2 c = vLocal - halfSize;
  float r = min(radius, min(halfSize.x, halfSize.y));
  float d = RoundedBox(c, halfSize, r);
#if SHADOW_PASS
  float a = 1.0 - smoothstep(-shadowSpread * 0.6, shadowSpread, d);
  fragColour = vec4(0.0, 0.0, 0.0, a * a * 0.3 * colour.a);
#else
  float coverage = clamp(0.5 - d / uPixel, 0.0, 1.0);
#if FILL == 1
  coverage *= clamp((fillAmount * quadSize.x - vLocal.x) / uPixel + 0.5, 0.0, 1.0);
#elif FILL == 3
  coverage *= clamp((vLocal.y - (1.0 - fillAmount) * quadSize.y) / uPixel + 0.5, 0.0, 1.0);
#elif FILL == 2
  float turn = atan(c.x, -c.y) / 6.2831853;
  if (turn < 0.0) turn += 1.0;
  float arc = 6.2831853 * length(c);
  coverage *= clamp((fillAmount - turn) * arc / uPixel + 0.5, 0.0, 1.0);
  coverage *= clamp(turn * arc / uPixel + 0.5, 0.0, 1.0);
#endif
  // The sprite's edge texels stretch one pixel outwards so the antialiased rim of the quad is not
  // cut off; further out (around a fitted, aspect-preserving sprite) there is nothing.
  vec2 uv = (vLocal - spriteRect.xy) / spriteRect.zw;
#if SLICED
  // Nine-slice: one texel per reference pixel in the border, shrunk evenly when the quad is too
  // small for two borders; the middle stretches over what is left.
  vec2 local = vLocal - spriteRect.xy;
  vec2 size = spriteRect.zw;
  float b = sliceBorder * min(1.0, min(size.x, size.y) / (2.0 * sliceBorder));
  vec2 t = vec2(sliceBorder) / spriteSize;
  vec2 low = local / b * t;
  vec2 high = 1.0 - (size - local) / b * t;
  vec2 middle = t + (local - b) / max(size - 2.0 * b, vec2(1e-4)) * (1.0 - 2.0 * t);
  uv = mix(mix(low, middle, step(vec2(b), local)), high, step(size - b, local));
#endif
  vec2 margin = vec2(uPixel) / spriteRect.zw;
  vec4 texel = vec4(0.0);
  if (all(greaterThanEqual(uv, -margin)) && all(lessThanEqual(uv, vec2(1.0) + margin))) {
    uv = clamp(uv, 0.0, 1.0);
#if TEXTURED
    if (spriteFlipY) uv.y = 1.0 - uv.y;
    texel = texture(uSprite, uv);
#else
    texel = vec4(1.0);
#endif
  }
  vec4 body = texel * vec4(colour.rgb * colour.a, colour.a);
#if OUTLINED
  float inside = clamp(0.5 - (d + outlineWidth) / uPixel, 0.0, 1.0);
  vec4 outline = vec4(outlineColour.rgb * outlineColour.a, outlineColour.a);
  body = mix(outline, body, inside);
#endif
  fragColour = body * coverage;
#endif
}
)";

// uOffset is added before the matrix, so it is in the same units as aPosition, and the same
// vertices can be drawn again shifted, as for a shadow.
const char* const GlShaderSources::TextVertex = R"(#version 300 es
precision highp float;
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
uniform mat4 uReferenceToClip;
uniform vec2 uOffset;
out vec2 vUv;
void main() {
  vUv = aUv;
  gl_Position = uReferenceToClip * vec4(aPosition + uOffset, 0.0, 1.0);
}
)";

// Atlas values rise towards the inside of a glyph. With uEdge 0.5 and w 0.05, fill is 0 at 0.45,
// one half at 0.5 and 1 at 0.55. fwidth ties w to the change across a pixel, which keeps the edge
// about equally sharp at any text size; the 1e-4 floor keeps smoothstep's two limits apart where
// the distance is constant. Both colours are premultiplied before mixing, so a clear outline fades
// the fill out without tinting it.
const char* const GlShaderSources::TextFragment = R"(#version 300 es
precision highp float;
in vec2 vUv;
uniform sampler2D uAtlas;
uniform vec4 uColour;
uniform vec4 uOutlineColour;
uniform float uEdge;       // distance value on the glyph outline
uniform float uOutlineEdge;  // distance value where the outline ends (<= uEdge)
uniform float uSoftness;   // extra blur, in distance units, for shadows
out vec4 fragColour;
void main() {
  float dist = texture(uAtlas, vUv).r;
  float w = max(fwidth(dist) * 0.75, 1e-4) + uSoftness;
  float fill = smoothstep(uEdge - w, uEdge + w, dist);
  float outer = smoothstep(uOutlineEdge - w, uOutlineEdge + w, dist);
  vec4 inner = vec4(uColour.rgb * uColour.a, uColour.a);
  vec4 ring = vec4(uOutlineColour.rgb * uOutlineColour.a, uOutlineColour.a);
  fragColour = mix(ring * outer, inner, fill);
}
)";

}  // namespace Platform::Sdl
