// Turns a RenderFrame into pixels with OpenGL ES 3.0: sky, lit meshes, shadows, lens reveal, glass, UI.
#include "platform/backends/sdl/GlRenderer.h"

#include "platform/backends/sdl/GlShaderSources.h"
#include "platform/render/CameraMath.h"
#include "platform/render/PngWriter.h"
#include "platform/render/PrimitiveMeshBuilder.h"
#include "platform/render/UiScaler.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <limits>
#include <optional>
#include <tuple>
#include <variant>

#include <glm/gtc/matrix_transform.hpp>

// Index of this file:
//   [SECTION] Sizes, shading modes, culling and bounds
//   [SECTION] Set-up
//   [SECTION] Targets: the window, offscreen pictures, captured sprites
//   [SECTION] Shader programs and their variants
//   [SECTION] Mesh batches: instanced draws of meshes drawn alike
//   [SECTION] Settings
//   [SECTION] The frame: scene, UI layer and the stretch
//   [SECTION] Scene passes 1 to 8 (RenderScene, then one method per pass, as GlRenderer.h orders them)
//   [SECTION] UI (pass 9)

namespace Platform::Sdl {

// [SECTION] Sizes, shading modes, culling and bounds

namespace {

// A 2048 map cost llvmpipe more than the rest of the frame together; 1024 texels over the fitted
// casters is still finer than the soft edge the filter draws.
constexpr int ShadowMapSize = 1024;
constexpr int MinimumShadowMapSize = 256;
constexpr int CaptureSamples = 4;  // screenshots on a GPU
// Captured sprites are drawn at twice their size and averaged down on the CPU: as smooth as four
// samples a pixel, with the scene's own shader variants. Multisampling, its resolve blit and the
// driver's mipmaps made a software renderer build (and keep) pipelines of their own for each.
constexpr int CaptureSupersample = 2;
// How much of a see-through body's opacity is left where a lens looks through it.
constexpr float LensThinning = 0.35f;

// Shadow texels follow the scene's pixels: a half-size scene gets a half-size map, a quarter of the
// memory and of the depth pass's pixels for the same look on screen.
int ShadowMapSizeFor(float renderScale) {
  int size = ShadowMapSize;
  while (size > MinimumShadowMapSize && static_cast<float>(size) > ShadowMapSize * renderScale * 1.01f) size /= 2;
  return size;
}

// A scaled scene has fewer pixels to each triangle, and on a software renderer the triangles' setup
// becomes as dear as their pixels: the round shapes are cut more coarsely there.
MeshDetail MeshDetailFor(float renderScale) { return renderScale <= 0.75f ? CoarseMeshDetail : MeshDetail{}; }

// The coarsest round shapes, for casters in the shadow map and for meshes small on screen. A limb in
// the map is a few texels across and the soft filter hides a twelve-sided outline; on screen a
// twelve-sided circle strays from a round one by a thirtieth of its radius, under half a pixel up to
// SmallMeshPixels. A software renderer sets up every triangle on the main thread, so these count.
// The coarse faces lie inside the smooth ones, so as casters they cannot shadow the surface they
// stand for.
constexpr MeshDetail LowMeshDetail{12, 6};
constexpr float SmallMeshPixels = 14.0f;  // radius on screen, in the scene's pixels

int ModeOf(MeshShading shading) { return static_cast<int>(shading); }

bool IsBlended(const MeshDraw& draw) { return draw.material.transparent || draw.material.xray; }
bool IsInsideLens(const MeshDraw& draw) { return draw.material.stencilOp == FrameMaterial::StencilInsideLens; }
bool IsOutsideLens(const MeshDraw& draw) { return draw.material.stencilOp == FrameMaterial::StencilOutsideLens; }

bool Mirrored(const MeshDraw& draw) { return glm::determinant(glm::mat3(draw.world)) < 0.0f; }

glm::vec3 SrgbToLinear(glm::vec3 c) { return glm::pow(glm::max(c, glm::vec3(0.0f)), glm::vec3(2.2f)); }

struct WorldBounds {
  glm::vec3 lo{std::numeric_limits<float>::max()};
  glm::vec3 hi{std::numeric_limits<float>::lowest()};
};

bool HasLens(const RenderFrame& frame) {
  return std::any_of(frame.meshes.begin(), frame.meshes.end(), [](const MeshDraw& d) { return d.lens; });
}

// The box a draw's vertices lie in, in its own space. A skinned mesh's box is its bind pose's, grown by
// a quarter of its size each way for the limbs' swing.
struct LocalBox {
  glm::vec3 centre{0.0f};
  glm::vec3 half{0.5f};
};

LocalBox BoxOf(const MeshDraw& draw) {
  if (!draw.mesh) return {glm::vec3(0.0f), PrimitiveMeshBuilder::HalfExtents(draw.primitive)};
  const glm::vec3 size = draw.mesh->boundsMax - draw.mesh->boundsMin;
  const float swing = draw.bones ? 0.25f * std::max({size.x, size.y, size.z}) : 0.0f;
  return {(draw.mesh->boundsMin + draw.mesh->boundsMax) * 0.5f, size * 0.5f + swing};
}

glm::vec3 Corner(const LocalBox& box, int corner) {
  return box.centre + glm::vec3((corner & 1) ? box.half.x : -box.half.x, (corner & 2) ? box.half.y : -box.half.y,
                                (corner & 4) ? box.half.z : -box.half.z);
}

// False only when the draw's box lies wholly beyond one side of the view (or behind the eye): what
// is off screen then costs no vertex shading or triangle setup.
bool InView(const MeshDraw& draw, const glm::mat4& viewProjection) {
  const LocalBox box = BoxOf(draw);
  const glm::mat4 toClip = viewProjection * draw.world;
  int outside[6] = {0, 0, 0, 0, 0, 0};
  for (int corner = 0; corner < 8; ++corner) {
    const glm::vec4 p = toClip * glm::vec4(Corner(box, corner), 1.0f);
    outside[0] += p.x < -p.w;
    outside[1] += p.x > p.w;
    outside[2] += p.y < -p.w;
    outside[3] += p.y > p.w;
    outside[4] += p.z < -p.w;
    outside[5] += p.z > p.w;
  }
  return std::none_of(std::begin(outside), std::end(outside), [](int n) { return n == 8; });
}

WorldBounds BoundsOf(const MeshDraw& draw) {
  WorldBounds bounds;
  const LocalBox box = BoxOf(draw);
  for (int corner = 0; corner < 8; ++corner) {
    const glm::vec3 p = glm::vec3(draw.world * glm::vec4(Corner(box, corner), 1.0f));
    bounds.lo = glm::min(bounds.lo, p);
    bounds.hi = glm::max(bounds.hi, p);
  }
  return bounds;
}

}  // namespace

// [SECTION] Set-up

GlRenderer::GlRenderer(const GlFunctions& gl, const SpriteRegistry& sprites, DiagnosticSink log)
    : _gl(gl), _registry(sprites), _log(std::move(log)) {}

GlRenderer::~GlRenderer() {
  if (_quadBuffer) _gl.DeleteBuffers(1, &_quadBuffer);
  if (_instanceBuffer) _gl.DeleteBuffers(1, &_instanceBuffer);
  if (_bonesBuffer) _gl.DeleteBuffers(1, &_bonesBuffer);
  if (_stretchBuffer) _gl.DeleteBuffers(1, &_stretchBuffer);
  if (_quadVertexArray) _gl.DeleteVertexArrays(1, &_quadVertexArray);
  if (_stretchVertexArray) _gl.DeleteVertexArrays(1, &_stretchVertexArray);
  if (_emptyVertexArray) _gl.DeleteVertexArrays(1, &_emptyVertexArray);
}

bool GlRenderer::Initialise(std::string* error) {
  _gl.GenBuffers(1, &_instanceBuffer);
  _meshes = std::make_unique<GlMeshLibrary>(_gl, MeshDetailFor(_renderScale), _instanceBuffer);
  _lowDetailMeshes = std::make_unique<GlMeshLibrary>(_gl, LowMeshDetail, _instanceBuffer);
  _modelMeshes = std::make_unique<GlModelMeshes>(_gl, _instanceBuffer);
  _gl.GenBuffers(1, &_bonesBuffer);
  _sprites = std::make_unique<GlSpriteCache>(_gl, _registry, _log);
  _text = std::make_unique<GlTextRenderer>(_gl, _log);
  _text->Initialise();
  _shadowMap = std::make_unique<GlShadowMap>(_gl, ShadowMapSizeFor(_renderScale));
  if (!_shadowMap->IsValid()) Report(_log, "renderer: no depth texture support; shadow maps fall back to none");

  struct ProgramSource {
    std::unique_ptr<GlShaderProgram>& program;
    std::string vertex;
    std::string fragment;
    const char* what;
  };
  const ProgramSource programs[] = {
      {_depthProgram, GlShaderSources::VertexFor(GlShaderSources::DepthVertex, static_cast<int>(MeshSource::Primitive)),
       GlShaderSources::DepthFragment, "depth"},
      {_skyProgram, GlShaderSources::SkyVertex, GlShaderSources::SkyFragment, "sky"},
      {_stretchProgram, GlShaderSources::StretchVertex,
       GlShaderSources::WithDefines(GlShaderSources::StretchFragment, "#define UI_LAYER 1\n"), "stretch"},
      {_sceneStretchProgram, GlShaderSources::StretchVertex,
       GlShaderSources::WithDefines(GlShaderSources::StretchFragment, "#define UI_LAYER 0\n"), "scene stretch"},
  };
  for (const ProgramSource& source : programs) {
    source.program = std::make_unique<GlShaderProgram>(_gl);
    std::string message;
    if (!source.program->Build(source.vertex, source.fragment, &message)) {
      if (error) *error = std::string(source.what) + " shader: " + message;
      return false;
    }
  }

  // The variants nearly every frame draws with are built now, so a driver that cannot compile them
  // fails here: the shadowed lit mesh (it holds all the unshadowed one does) and the plain UI quad. The
  // rest are built the first time a frame needs them, as each costs a software renderer tens of ms.
  if (!MeshProgram(ModeOf(MeshShading::Lit), true, static_cast<int>(MeshSource::Primitive)) ||
      !UiProgram(UiQuad{}, false)) {
    if (error) *error = "the mesh or UI shader does not build (the log has the compiler's words)";
    return false;
  }
  _current = nullptr;

  _gl.GenVertexArrays(1, &_emptyVertexArray);
  _gl.GenVertexArrays(1, &_quadVertexArray);
  _gl.GenBuffers(1, &_quadBuffer);
  _gl.BindVertexArray(_quadVertexArray);
  _gl.BindBuffer(GL_ARRAY_BUFFER, _quadBuffer);
  struct Attribute {
    GLint size;
    std::size_t offset;
  };
  const Attribute attributes[] = {
      {2, offsetof(UiVertex, position)},      {2, offsetof(UiVertex, local)},
      {4, offsetof(UiVertex, shape)},         {4, offsetof(UiVertex, colour)},
      {4, offsetof(UiVertex, outlineColour)}, {4, offsetof(UiVertex, spriteRect)},
      {4, offsetof(UiVertex, slice)},         {2, offsetof(UiVertex, spriteFlipYAndSpread)},
  };
  for (GLuint index = 0; index < std::size(attributes); ++index) {
    _gl.EnableVertexAttribArray(index);
    _gl.VertexAttribPointer(index, attributes[index].size, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                            reinterpret_cast<const void*>(attributes[index].offset));
  }
  _gl.GenVertexArrays(1, &_stretchVertexArray);
  _gl.GenBuffers(1, &_stretchBuffer);
  _gl.BindVertexArray(_stretchVertexArray);
  _gl.BindBuffer(GL_ARRAY_BUFFER, _stretchBuffer);
  _gl.EnableVertexAttribArray(0);
  _gl.VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(glm::vec2), nullptr);
  _gl.BindVertexArray(0);

  if (const GLenum status = _gl.GetError(); status != GL_NO_ERROR) {
    if (error) *error = "OpenGL error " + std::to_string(status) + " while setting up";
    return false;
  }
  return true;
}

// [SECTION] Targets: the window, offscreen pictures, captured sprites

void GlRenderer::Draw(const RenderFrame& frame) {
  // Given back as the second frame starts rather than as the first ends, which the player waits for.
  if (_windowFrames++ == 1) _gl.ReleaseShaderCompiler();
  Render(
      frame, _viewport, [this] { _gl.BindFramebuffer(GL_FRAMEBUFFER, 0); }, nullptr, _screenDepthStencil);
}

void GlRenderer::DrawTo(const RenderFrame& frame, GlRenderTarget& target) {
  Render(
      frame, target.Size(), [&target] { target.Bind(); }, nullptr);
}

std::vector<std::uint8_t> GlRenderer::RenderPixels(const RenderFrame& frame, glm::ivec2 size) {
  GlRenderTarget target(_gl);
  std::string error;
  // A scaled scene is copied into the target, which a multisampled target cannot take.
  if (!target.Create(size, _renderScale < 1.0f ? 0 : CaptureSamples, &error)) {
    Report(_log, "renderer: " + error);
    return {};
  }
  DrawTo(frame, target);
  return target.ReadPixels();
}

bool GlRenderer::SaveScreenshot(const RenderFrame& frame, glm::ivec2 size, const std::string& pngPath) {
  const std::vector<std::uint8_t> pixels = RenderPixels(frame, size);
  if (pixels.empty() || !PngWriter::Write(pngPath, size.x, size.y, pixels)) {
    Report(_log, "renderer: cannot write screenshot " + pngPath);
    return false;
  }
  return true;
}

bool GlRenderer::CaptureSprite(const SpriteCapture& capture) {
  GlRenderTarget target(_gl);
  std::string error;
  const glm::ivec2 size{capture.width, capture.height};
  if (!target.Create(size * CaptureSupersample, 0, &error)) {
    Report(_log, "renderer: cannot capture sprite " + capture.name + ": " + error);
    return false;
  }
  RenderFrame frame;
  frame.camera = capture.camera;
  frame.light = capture.light;
  frame.meshes = capture.meshes;
  frame.shadows.mode = ShadowMode::None;
  frame.haze = {1e6f, 2e6f};
  Render(
      frame, target.Size(), [&target] { target.Bind(); }, &capture.clearColour);
  static_assert(CaptureSupersample == 2, "one halving takes the capture to its size");
  std::vector<std::uint8_t> pixels = GlSpriteCache::HalfSize(target.ReadPixels(), target.Size());
  _sprites->Adopt(capture.name, _sprites->UploadPremultiplied(std::move(pixels), size));
  return true;
}

// [SECTION] Shader programs and their variants

GlShaderProgram* GlRenderer::UseVariant(VariantSet& set, int key, const std::string& vertex, const char* fragment,
                                        const std::string& defines) {
  ProgramVariant& variant = set[key];
  if (!variant.program) {
    variant.program = std::make_unique<GlShaderProgram>(_gl);
    std::string error;
    if (!variant.program->Build(vertex, GlShaderSources::WithDefines(fragment, defines), &error))
      Report(_log, "renderer: shader variant (" + defines + ") failed: " + error);
    // Skinned programs read their palette at one binding; the others have no such block.
    variant.program->BindBlock("Bones", GlShaderSources::BonesBinding);
    if (_windowFrames > 1) _gl.ReleaseShaderCompiler();
  }
  if (!variant.program->IsValid()) return nullptr;
  if (_current != variant.program.get()) {
    variant.program->Use();
    _current = variant.program.get();
  }
  return variant.program.get();
}

int GlRenderer::MeshVariant(int mode, bool shadowed, int source) {
  // Only the lit shadings look at the shadow map.
  shadowed = shadowed && (mode == ModeOf(MeshShading::Lit) || mode == ModeOf(MeshShading::Xray));
  return source * 64 + mode * 2 + (shadowed ? 1 : 0);
}

int GlRenderer::SourceOf(const MeshDraw& draw) {
  if (draw.bones) return static_cast<int>(MeshSource::Skinned);
  // A model's mesh without vertex colours is read exactly as a built-in shape is (its colour would be
  // a constant white), so it shares the shapes' programs: each program a software renderer builds
  // costs it about a MiB and a compile of its pipelines.
  if (draw.mesh && !draw.mesh->colours.empty()) return static_cast<int>(MeshSource::Model);
  return static_cast<int>(MeshSource::Primitive);
}

GlShaderProgram* GlRenderer::MeshProgram(int mode, bool shadowed, int source) {
  const int key = MeshVariant(mode, shadowed, source);
  shadowed = key % 2 == 1;
  const std::string defines = "#define MODE " + std::to_string(mode) + "\n#define SHADOWED " + (shadowed ? "1" : "0") +
                              "\n#define SHADOW_TAPS " + std::to_string(_shadowTaps) + "\n";
  GlShaderProgram* p = UseVariant(_meshPrograms, key, GlShaderSources::VertexFor(GlShaderSources::MeshVertex, source),
                                  GlShaderSources::MeshFragment, defines);
  // Uniforms shared by the whole frame go to each program once, the first time the frame uses it.
  if (p && _meshPrograms[key].preparedFor != _renderCount) {
    _meshPrograms[key].preparedFor = _renderCount;
    const MeshFrameUniforms& u = _meshFrame;
    p->Set("uViewProjection", u.viewProjection);
    p->Set("uCameraPosition", u.cameraPosition);
    p->Set("uToLight", u.toLight);
    p->Set("uLightColour", u.lightColour);
    p->Set("uSkyAmbient", u.skyAmbient);
    // The ground bounce is a dimmer, warmer copy of the sky light: cheap, and it keeps undersides alive.
    p->Set("uGroundAmbient", u.skyAmbient * glm::vec3(0.62f, 0.55f, 0.48f));
    p->Set("uShadowStrength", u.shadowStrength);
    p->Set("uShadowTexel", glm::vec2(1.0f / static_cast<float>(_shadowMap->Size())));
    p->Set("uLightViewProjection", u.lightViewProjection);
    p->Set("uHazeColour", u.hazeColour);
    p->Set("uHazeRange", u.hazeRange);
    p->Set("uShadowMap", 1);
  }
  return p;
}

GlShaderProgram* GlRenderer::UiProgram(const UiQuad& quad, bool shadowPass) {
  // The shader numbers the modes as the enum does; a full radial sweep is no sweep at all.
  const bool full = quad.fill == FillMode::Radial && quad.fillAmount >= 1.0f;
  const int fill = full ? 0 : static_cast<int>(quad.fill);
  const bool sliced = SlicedQuad(quad);
  const bool outlined = quad.outlineWidth > 0.0f;
  // A plain white sprite multiplies by one: skipping the filtered read is a good part of a software
  // rasteriser's cost for the panels and buttons, which are most of the UI's pixels.
  const bool textured = !_sprites->Get(quad.sprite).plainWhite;
  const int key = shadowPass ? -1 : fill * 8 + (textured ? 4 : 0) + (sliced ? 2 : 0) + (outlined ? 1 : 0);
  const std::string defines = std::string("#define SHADOW_PASS ") + (shadowPass ? "1" : "0") + "\n#define FILL " +
                              std::to_string(shadowPass ? 0 : fill) + "\n#define SLICED " + (sliced ? "1" : "0") +
                              "\n#define OUTLINED " + (outlined ? "1" : "0") + "\n#define TEXTURED " +
                              (textured ? "1" : "0") + "\n";
  return UseVariant(_uiPrograms, key, GlShaderSources::UiVertex, GlShaderSources::UiFragment, defines);
}

GlShaderProgram* GlRenderer::DepthProgram(int source) {
  if (source == static_cast<int>(MeshSource::Primitive)) {
    if (_current != _depthProgram.get()) _depthProgram->Use();
    _current = _depthProgram.get();
    return _depthProgram.get();
  }
  return UseVariant(_modelDepthPrograms, source, GlShaderSources::VertexFor(GlShaderSources::DepthVertex, source),
                    GlShaderSources::DepthFragment, "");
}

bool GlRenderer::SlicedQuad(const UiQuad& quad) const {
  // A fitted sprite keeps its own proportions, so only a stretched one is sliced.
  return !quad.preserveAspect && _sprites->Get(quad.sprite).border > 0;
}

// [SECTION] Mesh batches: instanced draws of meshes drawn alike

std::vector<GlRenderer::MeshItem> GlRenderer::ItemsOf(const std::vector<const MeshDraw*>& draws, int mode) {
  std::vector<MeshItem> items;
  for (const MeshDraw* draw : draws) items.push_back({draw, mode, false});
  return items;
}

bool GlRenderer::Small(const MeshDraw& draw) const {
  // Flat-sided shapes are the same at every detail; a model's mesh has one detail only.
  if (draw.mesh || draw.primitive == PrimitiveMesh::Box || draw.primitive == PrimitiveMesh::Plane) return false;
  const glm::mat3 axes(draw.world);
  const float radius = 0.5f * std::max({glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])});
  const float distance = std::max(glm::distance(glm::vec3(draw.world[3]), _meshFrame.cameraPosition), 1e-3f);
  return radius * _pixelsPerRadian / distance < SmallMeshPixels;
}

void GlRenderer::GatherAlike(std::vector<MeshItem>& items) const {
  // Each kind of draw (shape, detail, program, winding) ranks where its first member stands in the list;
  // a skinned draw is a kind of its own.
  auto kind = [this](const MeshItem& item) {
    const int look = ((static_cast<int>(item.draw->primitive) * 256 +
                       MeshVariant(item.mode, item.receiveShadows, SourceOf(*item.draw))) *
                          2 +
                      (Mirrored(*item.draw) ? 1 : 0)) *
                         2 +
                     (Small(*item.draw) ? 1 : 0);
    const void* shape = item.draw->bones ? static_cast<const void*>(item.draw) : item.draw->mesh.get();
    return std::tuple(shape, item.draw->part, look);
  };
  std::map<std::tuple<const void*, std::uint32_t, int>, size_t> rank;
  for (const MeshItem& item : items) rank.emplace(kind(item), rank.size());
  std::stable_sort(items.begin(), items.end(),
                   [&](const MeshItem& a, const MeshItem& b) { return rank[kind(a)] < rank[kind(b)]; });
}

MeshInstance GlRenderer::InstanceOf(const MeshItem& item) {
  const MeshDraw& draw = *item.draw;
  MeshInstance instance;
  instance.world = draw.world;
  instance.normalMatrix = glm::transpose(glm::inverse(glm::mat3(draw.world)));
  instance.colour = draw.material.colour;
  // Opaque draws write alpha 1 so captured sprites stay correctly premultiplied.
  if (!IsBlended(draw) && !draw.lens && item.mode != ModeOf(MeshShading::Blob)) instance.colour.w = 1.0f;
  instance.base = SrgbToLinear(glm::vec3(instance.colour));
  instance.alphaScale = item.alphaScale;
  return instance;
}

int GlRenderer::UploadInstances() {
  const int count = static_cast<int>(_instances.size());
  // A new store for every draw, so the driver need not wait for the last draw that read the buffer; but
  // of one size, grown in powers of two, as a store of the size it has is reused by the driver where a
  // new size is a new allocation (in a browser's GPU process, one handed back to the system when freed).
  _instanceStoreSize = std::max({_instanceStoreSize, std::bit_ceil(_instances.size()), MinInstanceStore});
  _instances.resize(_instanceStoreSize);
  _gl.BindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
  _gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_instances.size() * sizeof(MeshInstance)), _instances.data(),
                 GL_STREAM_DRAW);
  return count;
}

bool GlRenderer::DrawnAlike(const MeshItem& a, const MeshItem& b) const {
  if (a.draw->bones || b.draw->bones) return false;
  return a.draw->primitive == b.draw->primitive && a.draw->mesh == b.draw->mesh && a.draw->part == b.draw->part &&
         MeshVariant(a.mode, a.receiveShadows, SourceOf(*a.draw)) ==
             MeshVariant(b.mode, b.receiveShadows, SourceOf(*b.draw)) &&
         Mirrored(*a.draw) == Mirrored(*b.draw) && Small(*a.draw) == Small(*b.draw);
}

void GlRenderer::UploadBones(const MeshDraw& draw) {
  // The parts of one skin follow one another, in the shadow pass and in colour, and share a palette.
  if (draw.bones == _bonesInBuffer) return;
  _bonesInBuffer = draw.bones;
  std::array<glm::mat4, GlShaderSources::MaxBones> palette;
  palette.fill(glm::mat4(1.0f));
  std::copy_n(draw.bones->begin(), std::min(draw.bones->size(), palette.size()), palette.begin());
  _gl.BindBuffer(GL_UNIFORM_BUFFER, _bonesBuffer);
  _gl.BufferData(GL_UNIFORM_BUFFER, static_cast<GLsizeiptr>(sizeof(palette)), palette.data(), GL_STREAM_DRAW);
  _gl.BindBufferBase(GL_UNIFORM_BUFFER, GlShaderSources::BonesBinding, _bonesBuffer);
}

void GlRenderer::DrawMeshes(const std::vector<MeshItem>& items) {
  for (size_t first = 0; first < items.size();) {
    const MeshItem& lead = items[first];
    _instances.clear();
    size_t next = first;
    for (; next < items.size() && (next == first || DrawnAlike(lead, items[next])); ++next)
      _instances.push_back(InstanceOf(items[next]));
    first = next;
    if (!MeshProgram(lead.mode, lead.receiveShadows, SourceOf(*lead.draw))) continue;
    const int count = UploadInstances();
    // A mirroring matrix flips the winding, so the side facing out changes with it.
    SetFrontFace(Mirrored(*lead.draw) ? GL_CCW : GL_CW);
    if (lead.draw->bones) UploadBones(*lead.draw);
    if (lead.draw->mesh)
      _modelMeshes->Draw(lead.draw->mesh, lead.draw->part, count);
    else
      (Small(*lead.draw) ? _lowDetailMeshes : _meshes)->Draw(lead.draw->primitive, count);
    ++_stats.meshBatches;
  }
}

void GlRenderer::DrawCasters(std::vector<const MeshDraw*> casters, const glm::mat4& lightViewProjection) {
  // Models' meshes one by one, each with the depth program of its kind.
  const auto models = std::stable_partition(casters.begin(), casters.end(), [](const MeshDraw* d) { return !d->mesh; });
  for (auto it = models; it != casters.end(); ++it) {
    GlShaderProgram* program = DepthProgram(SourceOf(**it));
    if (!program) continue;
    program->Set("uLightViewProjection", lightViewProjection);
    _instances.assign(1, MeshInstance{.world = (*it)->world});
    const int count = UploadInstances();
    if ((*it)->bones) UploadBones(**it);
    _modelMeshes->Draw((*it)->mesh, (*it)->part, count);
  }
  casters.erase(models, casters.end());
  DepthProgram(static_cast<int>(MeshSource::Primitive))->Set("uLightViewProjection", lightViewProjection);
  // Depth alone does not care about order or winding: one draw per shape.
  std::stable_sort(casters.begin(), casters.end(),
                   [](const MeshDraw* a, const MeshDraw* b) { return a->primitive < b->primitive; });
  for (size_t first = 0; first < casters.size();) {
    const PrimitiveMesh primitive = casters[first]->primitive;
    _instances.clear();
    for (; first < casters.size() && casters[first]->primitive == primitive; ++first)
      _instances.push_back(MeshInstance{.world = casters[first]->world});
    _lowDetailMeshes->Draw(primitive, UploadInstances());
  }
}

// [SECTION] Settings

void GlRenderer::SetShadowTaps(int taps) {
  taps = taps <= 1 ? 1 : 4;
  if (taps == _shadowTaps) return;
  _shadowTaps = taps;
  _meshPrograms.clear();  // built with the old count; each is built again when next used
}

void GlRenderer::SetRenderScale(float scale) {
  _renderScale = std::clamp(scale, MinimumRenderScale, 1.0f);
  const MeshDetail detail = MeshDetailFor(_renderScale);
  if (_meshes && _meshes->Detail().around != detail.around)
    _meshes = std::make_unique<GlMeshLibrary>(_gl, detail, _instanceBuffer);
  const int size = ShadowMapSizeFor(_renderScale);
  if (_shadowMap && _shadowMap->Size() != size) {
    _shadowMap = std::make_unique<GlShadowMap>(_gl, size);
    if (!_shadowMap->IsValid()) Report(_log, "renderer: no depth texture support; shadow maps fall back to none");
  }
}

// [SECTION] The frame: scene, UI layer and the stretch

void GlRenderer::Render(const RenderFrame& frame, glm::ivec2 size, const std::function<void()>& bindTarget,
                        const glm::vec4* clearColour, bool targetDepthStencil) {
  _stats = {};
  // What the last frame left in the context is set again rather than trusted.
  _frontFace = 0;
  _bonesInBuffer.reset();
  _stats.uiDraws = static_cast<int>(frame.ui.size());
  size = glm::max(size, glm::ivec2(1));
  // Captured sprites are small and kept, so they always draw at full size.
  const glm::ivec2 sceneSize = glm::max(glm::ivec2(glm::vec2(size) * _renderScale + 0.5f), glm::ivec2(1));
  if (clearColour || (sceneSize == size && targetDepthStencil)) {
    RenderScene(frame, size, bindTarget, clearColour);
    _gl.Viewport(0, 0, size.x, size.y);
    DrawUi(frame, size);
  } else {
    if (!_sceneTarget || _sceneTarget->Size() != sceneSize) {
      _sceneTarget = std::make_unique<GlRenderTarget>(_gl);
      std::string error;
      if (!_sceneTarget->Create(sceneSize, 0, &error)) Report(_log, "renderer: no scaled scene target: " + error);
    }
    RenderScene(
        frame, sceneSize, [this] { _sceneTarget->Bind(); }, nullptr);
    UpdateUiLayer(frame, size);
    bindTarget();
    StretchScene(size);
  }
  _gl.BindVertexArray(0);
}

void GlRenderer::UpdateUiLayer(const RenderFrame& frame, glm::ivec2 size) {
  // The UI changes a few times a second (a clock's digit, a button pressed, a panel sliding in), while
  // drawing its quads costs a software renderer about a quarter of the frame.
  _stats.uiLayerKept =
      _uiLayer && _uiLayer->Size() == size && _uiLayerSprites == _sprites->Revision() && _uiInLayer == frame.ui;
  if (_stats.uiLayerKept) return;
  if (!_uiLayer || _uiLayer->Size() != size) {
    _uiLayer = std::make_unique<GlRenderTarget>(_gl);
    std::string error;
    if (!_uiLayer->Create(size, 0, &error, GlRenderTarget::Attachments::ColourOnly))
      Report(_log, "renderer: no UI layer: " + error);
  }
  _uiLayer->Bind();
  _gl.ClearColor(0.0f, 0.0f, 0.0f, 0.0f);
  _gl.Clear(GL_COLOR_BUFFER_BIT);
  _uiCoverage = UiCoverage(size);
  DrawUi(frame, size, &_uiCoverage);
  _stretchAreasStale = true;
  _uiInLayer = frame.ui;
  _uiLayerSprites = _sprites->Revision();
}

void GlRenderer::StretchScene(glm::ivec2 size) {
  // Rectangles of our own rather than a framebuffer blit: a software renderer builds its blit
  // pipeline on first use (up to a tenth of a second before the first frame) and keeps no copy on
  // disk, while these programs come from the driver's shader cache like every other. Most of a
  // window shows no UI, and there reading the window-sized layer was a third of the stretch's cost.
  if (_stretchAreasStale) UploadStretchAreas();
  _gl.Viewport(0, 0, size.x, size.y);
  _gl.Disable(GL_DEPTH_TEST);
  _gl.Disable(GL_STENCIL_TEST);
  _gl.Disable(GL_CULL_FACE);
  _gl.Disable(GL_BLEND);
  _gl.ActiveTexture(GL_TEXTURE1);
  _gl.BindTexture(GL_TEXTURE_2D, _uiLayer->Texture());
  _gl.ActiveTexture(GL_TEXTURE0);
  _gl.BindTexture(GL_TEXTURE_2D, _sceneTarget->Texture());
  _gl.BindVertexArray(_stretchVertexArray);
  const std::pair<GlShaderProgram*, GLsizei> runs[] = {{_sceneStretchProgram.get(), _stretchClearVertices},
                                                       {_stretchProgram.get(), _stretchCoveredVertices}};
  GLint first = 0;
  for (const auto& [program, count] : runs) {
    if (count > 0) {
      program->Use();
      _current = program;
      program->Set("uScene", 0);
      program->Set("uUi", 1);
      _gl.DrawArrays(GL_TRIANGLES, first, count);
    }
    first += count;
  }
  _gl.Enable(GL_DEPTH_TEST);
}

void GlRenderer::UploadStretchAreas() {
  const glm::vec2 size = glm::max(glm::vec2(_uiCoverage.Size()), glm::vec2(1.0f));
  // Window pixels, y down, to clip space, y up.
  const auto clip = [size](glm::ivec2 pixel) {
    return glm::vec2(2.0f * static_cast<float>(pixel.x) / size.x - 1.0f,
                     1.0f - 2.0f * static_cast<float>(pixel.y) / size.y);
  };
  std::vector<UiCoverage::Area> areas = _uiCoverage.Areas();
  std::stable_partition(areas.begin(), areas.end(), [](const UiCoverage::Area& area) { return !area.covered; });
  std::vector<glm::vec2> corners;
  _stretchClearVertices = 0;
  for (const UiCoverage::Area& area : areas) {
    const glm::vec2 lo = clip(area.lo);
    const glm::vec2 hi = clip(area.hi);
    for (const glm::vec2 corner : {lo, glm::vec2(hi.x, lo.y), hi, lo, hi, glm::vec2(lo.x, hi.y)})
      corners.push_back(corner);
    if (!area.covered) _stretchClearVertices += 6;
  }
  _stretchCoveredVertices = static_cast<GLsizei>(corners.size()) - _stretchClearVertices;
  _gl.BindBuffer(GL_ARRAY_BUFFER, _stretchBuffer);
  _gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners.size() * sizeof(glm::vec2)), corners.data(),
                 GL_STATIC_DRAW);
  _stretchAreasStale = false;
}

// [SECTION] Scene passes 1 to 8

// Passes 1 to 8, in the order listed above the class; each pass leaves the state the next expects.
void GlRenderer::RenderScene(const RenderFrame& frame, glm::ivec2 size, const std::function<void()>& bindTarget,
                             const glm::vec4* clearColour) {
  ScenePasses passes = SortIntoPasses(frame, size);
  DrawShadowMap(frame, passes);
  BeginScene(frame, size, bindTarget, clearColour, passes);
  DrawLensStencil(passes);
  DrawOpaque(passes);
  DrawSky(frame, clearColour);
  DrawBlobShadows(frame, passes);
  DrawLensWindows(passes);
  DrawSeeThrough(passes);
  DrawLensGlass(passes);
}

GlRenderer::ScenePasses GlRenderer::SortIntoPasses(const RenderFrame& frame, glm::ivec2 size) {
  ScenePasses passes;
  const float aspect = static_cast<float>(size.x) / static_cast<float>(size.y);
  passes.view = CameraMath::View(frame.camera);
  passes.viewProjection = CameraMath::Projection(frame.camera, aspect) * passes.view;
  const bool hasLens = HasLens(frame);
  for (const MeshDraw& draw : frame.meshes) {
    // Shadows can fall into view from casters outside it, so only the camera's passes are culled;
    // lenses never are, as whether there is one decides which pass the clothed bodies go to.
    if (draw.material.castShadows && !IsInsideLens(draw) && !draw.lens) passes.casters.push_back(&draw);
    if (!draw.lens && !InView(draw, passes.viewProjection)) {
      ++_stats.culled;
      continue;
    }
    if (draw.lens) {
      passes.lenses.push_back(&draw);
      continue;
    }
    if (IsBlended(draw))
      passes.blended.push_back(&draw);
    else if (IsInsideLens(draw))
      passes.insideLens.push_back(&draw);
    else if (IsOutsideLens(draw) && hasLens)
      passes.outsideLens.push_back(&draw);
    else
      passes.opaque.push_back(&draw);
  }
  _stats.shadowCasters = static_cast<int>(passes.casters.size());
  return passes;
}

int GlRenderer::ShadingOf(const MeshDraw& draw) {
  if (draw.material.unlit) return ModeOf(MeshShading::Unlit);
  return draw.material.xray ? ModeOf(MeshShading::Xray) : ModeOf(MeshShading::Lit);
}

bool GlRenderer::ReceivesShadow(const MeshDraw& draw, const ScenePasses& passes) {
  return passes.lightViewProjection.has_value() && draw.material.receiveShadows && !draw.material.unlit;
}

// Opaque draws go near to far: what is hidden then fails the depth test before it is shaded, which on
// a software rasteriser is most of the saving.
// Meshes drawn alike are then gathered into one instanced draw, placed where the nearest of them
// stood, so the order stays roughly near to far while the draw calls shrink to a handful.
void GlRenderer::DrawNearToFar(const std::vector<const MeshDraw*>& draws, bool receiveShadows,
                               const ScenePasses& passes) {
  std::vector<std::pair<float, const MeshDraw*>> nearFirst;
  for (const MeshDraw* draw : draws) nearFirst.emplace_back((passes.view * draw->world[3]).z, draw);
  std::stable_sort(nearFirst.begin(), nearFirst.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<MeshItem> items;
  for (const auto& [depth, draw] : nearFirst)
    items.push_back({draw, ShadingOf(*draw), receiveShadows && ReceivesShadow(*draw, passes)});
  GatherAlike(items);
  DrawMeshes(items);
  _stats.meshDraws += static_cast<int>(items.size());
}

// 1. The shadow map, kept from an earlier frame when no caster moved out of its light box.
void GlRenderer::DrawShadowMap(const RenderFrame& frame, ScenePasses& passes) {
  if (frame.shadows.mode == ShadowMode::Map && _shadowMap->IsValid())
    passes.lightViewProjection = GlShadowMap::FitLight(frame.light.direction, passes.casters, _shadowMap->Size());
  _gl.Disable(GL_BLEND);
  _gl.Disable(GL_STENCIL_TEST);
  _gl.Disable(GL_CULL_FACE);
  _gl.Enable(GL_DEPTH_TEST);
  _gl.DepthFunc(GL_LEQUAL);
  _gl.DepthMask(GL_TRUE);
  _gl.ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  _gl.StencilMask(0xFF);
  std::optional<glm::mat4>& light = passes.lightViewProjection;
  const bool redraw = light && _shadowMap->NeedsRender(*light, passes.casters, _shadowRedrawInterval);
  if (light) light = _shadowMap->DrawnLight();
  if (!redraw) return;
  _shadowMap->Begin();
  // Slope-scaled offset pushes depth back on surfaces grazing the light, where acne shows first.
  _gl.Enable(GL_POLYGON_OFFSET_FILL);
  _gl.PolygonOffset(2.0f, 4.0f);
  DrawCasters(passes.casters, *light);
  _gl.Disable(GL_POLYGON_OFFSET_FILL);
  _stats.shadowMapRendered = true;
}

// The target cleared, and the mesh uniforms every pass after this one shares.
void GlRenderer::BeginScene(const RenderFrame& frame, glm::ivec2 size, const std::function<void()>& bindTarget,
                            const glm::vec4* clearColour, const ScenePasses& passes) {
  bindTarget();
  _gl.Viewport(0, 0, size.x, size.y);
  const glm::vec4 clear = clearColour ? *clearColour : frame.skyBottom;
  _gl.ClearColor(clear.x, clear.y, clear.z, clear.w);
  _gl.ClearStencil(0);
  _gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);

  // Shared mesh uniforms, handed to each mesh program the first time this frame draws with it.
  ++_renderCount;
  _current = nullptr;
  _meshFrame = {passes.viewProjection,
                frame.camera.position,
                -glm::normalize(frame.light.direction),
                frame.light.colour,
                frame.light.ambient,
                std::clamp(frame.shadows.strength, 0.0f, 1.0f),
                passes.lightViewProjection.value_or(glm::mat4(1.0f)),
                SrgbToLinear(glm::vec3(frame.skyBottom)),
                frame.haze};
  // A sphere of radius r at distance d spans about r / d of this many pixels from its centre.
  _pixelsPerRadian = static_cast<float>(size.y) * 0.5f / std::tan(glm::radians(frame.camera.verticalFovDegrees) * 0.5f);
  _gl.ActiveTexture(GL_TEXTURE1);
  _gl.BindTexture(GL_TEXTURE_2D, _shadowMap->Texture());
  _gl.ActiveTexture(GL_TEXTURE0);
  _gl.Enable(GL_CULL_FACE);
  _gl.CullFace(GL_BACK);
}

// 2. Where a lens covers the view becomes stencil 1, before anything is drawn; then what the lens
// takes away (the clothes) goes first, so the scenery behind it fails the depth test rather than
// being shaded and covered. Scenery in front of a lens hides what the lens would show in any case.
void GlRenderer::DrawLensStencil(const ScenePasses& passes) {
  if (passes.lenses.empty()) return;
  _gl.Enable(GL_STENCIL_TEST);
  _gl.StencilFunc(GL_ALWAYS, 1, 0xFF);
  _gl.StencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
  _gl.ColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  _gl.DepthMask(GL_FALSE);
  DrawMeshes(ItemsOf(passes.lenses, ModeOf(MeshShading::Unlit)));
  _gl.ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  _gl.DepthMask(GL_TRUE);
  _gl.StencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
  _gl.StencilFunc(GL_NOTEQUAL, 1, 0xFF);
  DrawNearToFar(passes.outsideLens, true, passes);
  _gl.Disable(GL_STENCIL_TEST);
}

// 3. Everything else opaque.
void GlRenderer::DrawOpaque(const ScenePasses& passes) { DrawNearToFar(passes.opaque, true, passes); }

// 4. The sky, on the far plane behind what is already drawn: only the pixels it shows are shaded.
// It goes before anything blended, since glass and see-through bodies mix with it. A capture with a
// clear colour of its own has no sky.
void GlRenderer::DrawSky(const RenderFrame& frame, const glm::vec4* clearColour) {
  if (clearColour) return;
  _gl.DepthMask(GL_FALSE);
  _gl.Disable(GL_CULL_FACE);
  _skyProgram->Use();
  _current = _skyProgram.get();
  _skyProgram->Set("uTop", frame.skyTop);
  _skyProgram->Set("uBottom", frame.skyBottom);
  _gl.BindVertexArray(_emptyVertexArray);
  _gl.DrawArrays(GL_TRIANGLES, 0, 3);
  _gl.Enable(GL_CULL_FACE);
  _gl.DepthMask(GL_TRUE);
}

// 5. Blob shadows. Blending starts here and holds for every pass after this one.
void GlRenderer::DrawBlobShadows(const RenderFrame& frame, const ScenePasses& passes) {
  _gl.Enable(GL_BLEND);
  _gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  if (frame.shadows.mode != ShadowMode::Blob) return;
  _gl.DepthMask(GL_FALSE);
  _gl.Enable(GL_POLYGON_OFFSET_FILL);
  _gl.PolygonOffset(-1.0f, -2.0f);
  const float ground = frame.shadows.groundHeight;
  std::vector<MeshDraw> blobs;
  for (const MeshDraw* caster : passes.casters) {
    const WorldBounds b = BoundsOf(*caster);
    const float height = b.lo.y - ground;
    const glm::vec2 footprint = glm::vec2(b.hi.x - b.lo.x, b.hi.z - b.lo.z);
    if (height < -0.05f || b.hi.y < ground) continue;
    // The blob fades and spreads as the object rises, as a real soft shadow would.
    const float lift = std::max(height, 0.0f) / std::max(footprint.x + footprint.y, 0.2f);
    const float fade = std::clamp(1.0f - lift * 0.6f, 0.25f, 1.0f);
    const glm::vec2 spread = footprint * (1.35f + lift * 0.5f);
    MeshDraw blob;
    blob.primitive = PrimitiveMesh::Plane;
    blob.world =
        glm::translate(glm::mat4(1.0f), {(b.lo.x + b.hi.x) * 0.5f, ground + 0.002f, (b.lo.z + b.hi.z) * 0.5f}) *
        glm::scale(glm::mat4(1.0f), {spread.x, 1.0f, spread.y});
    blob.material.colour = {0.0f, 0.0f, 0.0f, std::clamp(frame.shadows.strength, 0.0f, 1.0f) * 0.75f * fade};
    blobs.push_back(blob);
  }
  std::vector<MeshItem> items;
  for (const MeshDraw& blob : blobs) items.push_back({&blob, ModeOf(MeshShading::Blob), false});
  DrawMeshes(items);
  _gl.Disable(GL_POLYGON_OFFSET_FILL);
  _gl.DepthMask(GL_TRUE);
}

// 6. Lens windows: the lens's own colour, by its alpha, is the backdrop what it reveals is seen
// against; then what it shows. See-through things of either kind join the blended pass below.
void GlRenderer::DrawLensWindows(const ScenePasses& passes) {
  if (passes.lenses.empty()) return;
  _gl.BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  _gl.DepthMask(GL_FALSE);
  DrawMeshes(ItemsOf(passes.lenses, ModeOf(MeshShading::Unlit)));
  _gl.Disable(GL_BLEND);
  _gl.DepthMask(GL_TRUE);
  _gl.Enable(GL_STENCIL_TEST);
  _gl.StencilFunc(GL_EQUAL, 1, 0xFF);
  // Revealed things are lit as if the shell around them were not there: the shell's shadow would
  // otherwise dim exactly what the lens is there to show.
  DrawNearToFar(passes.insideLens, false, passes);
  _gl.Disable(GL_STENCIL_TEST);
  _gl.Enable(GL_BLEND);
}

// 7. See-through bodies, far to near so nearer glass blends over farther.
void GlRenderer::DrawSeeThrough(const ScenePasses& passes) {
  const bool hasLens = !passes.lenses.empty();
  std::vector<std::pair<float, const MeshDraw*>> sorted;
  for (const MeshDraw* draw : passes.blended) {
    if (IsInsideLens(*draw) && !hasLens) continue;
    sorted.emplace_back((passes.view * draw->world[3]).z, draw);
  }
  std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  // Under a lens, ordinary see-through bodies thin out so what the lens reveals inside them reads
  // clearly; elsewhere they draw at full strength. That is two draws, split by the stencil.
  _gl.DepthMask(GL_FALSE);
  for (const auto& [depth, draw] : sorted) {
    const bool shadowed = ReceivesShadow(*draw, passes) && !IsInsideLens(*draw);
    if (IsInsideLens(*draw) || (IsOutsideLens(*draw) && hasLens)) {
      _gl.Enable(GL_STENCIL_TEST);
      _gl.StencilFunc(IsInsideLens(*draw) ? GL_EQUAL : GL_NOTEQUAL, 1, 0xFF);
      DrawMeshes({{draw, ShadingOf(*draw), shadowed}});
    } else if (hasLens) {
      _gl.Enable(GL_STENCIL_TEST);
      _gl.StencilFunc(GL_NOTEQUAL, 1, 0xFF);
      DrawMeshes({{draw, ShadingOf(*draw), shadowed}});
      _gl.StencilFunc(GL_EQUAL, 1, 0xFF);
      DrawMeshes({{draw, ShadingOf(*draw), shadowed, LensThinning}});
    } else {
      _gl.Disable(GL_STENCIL_TEST);
      DrawMeshes({{draw, ShadingOf(*draw), shadowed}});
    }
    ++_stats.meshDraws;
  }
  _gl.Disable(GL_STENCIL_TEST);
}

// 8. Lens glass; then the state that the UI and the next frame start from.
void GlRenderer::DrawLensGlass(const ScenePasses& passes) {
  DrawMeshes(ItemsOf(passes.lenses, ModeOf(MeshShading::Lens)));
  _stats.meshDraws += static_cast<int>(passes.lenses.size());
  _gl.DepthMask(GL_TRUE);
  _gl.Disable(GL_CULL_FACE);
  SetFrontFace(GL_CCW);
}

void GlRenderer::SetFrontFace(GLenum winding) {
  if (winding == _frontFace) return;
  _gl.FrontFace(winding);
  _frontFace = winding;
}

// [SECTION] UI (pass 9)

void GlRenderer::DrawUi(const RenderFrame& frame, glm::ivec2 size, UiCoverage* coverage) {
  if (frame.ui.empty()) return;
  const UiScaler scaler{glm::vec2(size)};
  const glm::mat4 referenceToClip = scaler.ReferenceToClip();
  const float pixel = 1.0f / scaler.Scale();  // one screen pixel in reference pixels: the antialiasing width

  // Every quad's corners go into one buffer first; then the batches draw in the frame's order, so
  // merging never moves a quad in front of or behind anything it was not already.
  _uiVertices.clear();
  _uiBatches.clear();
  for (const UiDraw& draw : frame.ui) {
    if (const auto* quad = std::get_if<UiQuad>(&draw))
      AddUiQuad(*quad, pixel);
    else if (const auto* text = std::get_if<UiText>(&draw))
      _uiBatches.push_back(UiBatch{.text = text});
  }

  // Each quad is six corners, already turned: their box is what the quad can reach.
  const auto cover = [&](glm::vec2 lo, glm::vec2 hi) {
    if (coverage) coverage->Add(scaler.ReferenceToWindow(lo), scaler.ReferenceToWindow(hi));
  };
  for (size_t quad = 0; coverage && quad + 6 <= _uiVertices.size(); quad += 6) {
    glm::vec2 lo = _uiVertices[quad].position;
    glm::vec2 hi = lo;
    for (size_t corner = quad + 1; corner < quad + 6; ++corner) {
      lo = glm::min(lo, _uiVertices[corner].position);
      hi = glm::max(hi, _uiVertices[corner].position);
    }
    cover(lo, hi);
  }

  _gl.Disable(GL_DEPTH_TEST);
  _gl.Disable(GL_STENCIL_TEST);
  _gl.Disable(GL_CULL_FACE);
  _gl.Enable(GL_BLEND);
  _gl.BlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  _gl.BindBuffer(GL_ARRAY_BUFFER, _quadBuffer);
  // A new store each frame: the driver need not wait for last frame's draws before it is written.
  _gl.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_uiVertices.size() * sizeof(UiVertex)), _uiVertices.data(),
                 GL_STREAM_DRAW);
  _gl.ActiveTexture(GL_TEXTURE0);
  _current = nullptr;
  for (const UiBatch& batch : _uiBatches) {
    if (batch.text) {
      const GlTextRenderer::Box box = _text->Draw(*batch.text, referenceToClip);
      cover(box.lo, box.hi);
      _current = nullptr;  // the text renderer uses a program and vertex array of its own
      continue;
    }
    if (_current != batch.program) {
      batch.program->Use();
      _current = batch.program;
      _gl.BindVertexArray(_quadVertexArray);
    }
    batch.program->Set("uReferenceToClip", referenceToClip);
    batch.program->Set("uPixel", pixel);
    batch.program->Set("uSprite", 0);
    _gl.BindTexture(GL_TEXTURE_2D, batch.texture);
    _gl.DrawArrays(GL_TRIANGLES, batch.first, batch.count);
    ++_stats.uiBatches;
  }
  _gl.Enable(GL_DEPTH_TEST);
  _gl.Disable(GL_BLEND);
}

void GlRenderer::AddQuad(GlShaderProgram* program, GLuint texture, const glm::vec4& area, glm::vec2 origin,
                         UiVertex look, const UiQuad& quad) {
  if (_uiBatches.empty() || _uiBatches.back().text || _uiBatches.back().program != program ||
      _uiBatches.back().texture != texture)
    _uiBatches.push_back(UiBatch{program, texture, static_cast<int>(_uiVertices.size()), 0, nullptr});
  const glm::vec2 pivot = glm::vec2(quad.rect.x, quad.rect.y) + glm::vec2(quad.rect.width, quad.rect.height) * 0.5f;
  const float angle = glm::radians(quad.rotationDegrees);
  const float c = std::cos(angle);
  const float s = std::sin(angle);
  // Two triangles; y points down, so a positive angle turns clockwise on screen.
  constexpr glm::vec2 Corners[] = {{0, 0}, {1, 0}, {0, 1}, {1, 0}, {1, 1}, {0, 1}};
  for (const glm::vec2 corner : Corners) {
    const glm::vec2 p = glm::vec2(area.x, area.y) + corner * glm::vec2(area.z, area.w);
    const glm::vec2 d = p - pivot;
    look.position = pivot + glm::vec2(c * d.x - s * d.y, s * d.x + c * d.y);
    look.local = p - origin;
    _uiVertices.push_back(look);
  }
  _uiBatches.back().count += 6;
}

void GlRenderer::AddUiQuad(const UiQuad& quad, float pixel) {
  if (quad.rect.width <= 0.0f || quad.rect.height <= 0.0f) return;
  const GlSprite& sprite = _sprites->Get(quad.sprite);
  const glm::vec2 origin{quad.rect.x, quad.rect.y};
  const glm::vec2 size{quad.rect.width, quad.rect.height};
  glm::vec4 spriteRect{0.0f, 0.0f, size.x, size.y};
  if (quad.preserveAspect && sprite.width > 0 && sprite.height > 0) {
    const float spriteAspect = static_cast<float>(sprite.width) / static_cast<float>(sprite.height);
    glm::vec2 fitted = size;
    if (spriteAspect > size.x / size.y)
      fitted.y = size.x / spriteAspect;
    else
      fitted.x = size.y * spriteAspect;
    spriteRect = {(size - fitted) * 0.5f, fitted};
  }
  UiVertex look{};
  look.shape = {size, std::max(quad.cornerRadius, 0.0f), std::max(quad.outlineWidth, 0.0f)};
  look.colour = quad.colour;
  look.outlineColour = quad.outlineColour;
  look.spriteRect = spriteRect;
  look.slice = {sprite.width, sprite.height, static_cast<float>(sprite.border),
                std::clamp(quad.fillAmount, 0.0f, 1.0f)};
  look.spriteFlipYAndSpread = {sprite.flipY ? 1.0f : 0.0f, 0.0f};

  if (quad.shadow > 0.0f) {
    if (GlShaderProgram* shadow = UiProgram(quad, true)) {
      // The shadow is measured from the quad dropped a little, over an area grown by its spread.
      const float spread = quad.shadow;
      const glm::vec2 drop{0.0f, spread * 0.45f};
      UiVertex shadowLook = look;
      shadowLook.spriteFlipYAndSpread.y = spread;
      AddQuad(shadow, sprite.texture, glm::vec4(origin + drop - spread, size + spread * 2.0f), origin + drop,
              shadowLook, quad);
    }
  }
  if (GlShaderProgram* program = UiProgram(quad, false))
    // One extra pixel all round so the antialiased edge is not clipped by the quad itself.
    AddQuad(program, sprite.texture, glm::vec4(origin - pixel, size + pixel * 2.0f), origin, look, quad);
}

}  // namespace Platform::Sdl
