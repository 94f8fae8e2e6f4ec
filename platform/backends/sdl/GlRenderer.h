// Turns a RenderFrame into pixels with OpenGL ES 3.0: sky, lit meshes, shadows, lens reveal, glass, UI.
#pragma once

#include "platform/backends/sdl/GlFunctions.h"
#include "platform/backends/sdl/GlMeshLibrary.h"
#include "platform/backends/sdl/GlModelMeshes.h"
#include "platform/backends/sdl/GlRenderTarget.h"
#include "platform/backends/sdl/GlShaderProgram.h"
#include "platform/backends/sdl/GlShadowMap.h"
#include "platform/backends/sdl/GlSpriteCache.h"
#include "platform/backends/sdl/GlTextRenderer.h"
#include "platform/render/IFrameRenderer.h"
#include "platform/render/SpriteRegistry.h"
#include "platform/render/UiCoverage.h"
#include "platform/services/DiagnosticSink.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Platform::Sdl {

// Pass order within a frame, and why:
//   1. shadow map       depth of every caster from the light (InsideLens draws and lenses cast none,
//                       or hidden things would give themselves away); skipped while no caster moved
//   2. lens stencil     lens draws write stencil 1 and nothing else, before anything is drawn; then
//                       OutsideLens draws only where stencil != 1, first among the opaque ones so
//                       the scenery they cover fails the depth test instead of being shaded
//   3. opaque           ordinary draws, depth written; alike ones instanced (see DrawMeshes)
//   4. sky              gradient on the far plane, after the opaque draws so that only the pixels
//                       it shows are shaded, and before anything blended over it
//   5. blob shadows     when ShadowMode::Blob: soft ellipses on the ground under casters
//   6. lens windows     lens draws lay their colour over what is behind them (the X-ray screen's
//                       backdrop), then InsideLens draws only where stencil == 1, unshadowed
//   7. see-through      transparent and xray draws, far to near, blended, no depth write; thinned
//                       where a lens looks through them
//   8. lens glass       the lenses' faint tint and rim, last so the glass sits over what it reveals
//   9. UI               in reference space, premultiplied alpha, painter's order; over a scene drawn
//                       at a reduced scale, from a kept layer that the stretch lays over the scene
//                       where the UI drew (elsewhere the stretch reads the scene alone)
class GlRenderer : public IFrameRenderer {
 public:
  struct Statistics {
    int meshDraws = 0;    // meshes drawn in colour (shadow and stencil passes not counted)
    int meshBatches = 0;  // draw calls for meshes in colour and stencil: meshes drawn alike share one
    int culled = 0;       // meshes left out of the camera's passes: wholly outside the view
    int shadowCasters = 0;
    bool shadowMapRendered = false;  // false when the casters and light were as last time and the map was kept
    int uiDraws = 0;
    int uiBatches = 0;         // draw calls for the UI's quads: a run sharing program and sprite is one
    bool uiLayerKept = false;  // a scaled scene's UI was as last frame, so its layer was not redrawn
  };

  GlRenderer(const GlFunctions& gl, const SpriteRegistry& sprites, DiagnosticSink log = {});
  ~GlRenderer() override;
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  // Compiles shaders and uploads meshes; false with the reason in `error`. A missing font is not
  // fatal: it is reported once and text is skipped.
  bool Initialise(std::string* error);

  // The size Draw renders at: call with the window's DrawableSize() each frame (or on resize).
  void SetViewportSize(glm::ivec2 size) { _viewport = size; }
  glm::ivec2 ViewportSize() const override { return _viewport; }

  void Draw(const RenderFrame& frame) override;
  // Same frame into an offscreen target, at the target's size.
  void DrawTo(const RenderFrame& frame, GlRenderTarget& target);
  bool CaptureSprite(const SpriteCapture& capture) override;

  // Renders the frame offscreen at `size` and returns RGBA rows top first. Reading the screen back
  // directly is not allowed on multisampled ES surfaces, so screenshots always take this path.
  std::vector<std::uint8_t> RenderPixels(const RenderFrame& frame, glm::ivec2 size);
  bool SaveScreenshot(const RenderFrame& frame, glm::ivec2 size, const std::string& pngPath);

  const Statistics& LastFrame() const { return _stats; }

  // The share of the target's width and height the 3D scene is drawn at before it is stretched over
  // the target (bilinear); the UI always draws at full size, so text stays crisp. 1 draws the scene
  // at full size. Meant for software rasterisers and screens of high pixel ratios, where the scene's
  // pixels are the frame's cost; the scene itself is then drawn without multisampling. The shadow map
  // shrinks with the scale, and round meshes are cut more coarsely below 0.75. May be called before
  // Initialise.
  static constexpr float MinimumRenderScale = 0.25f;
  void SetRenderScale(float scale);
  float RenderScale() const { return _renderScale; }
  // Frames that may pass between shadow map redraws while the casters only move within the same light
  // box (1, the default: every frame something moved). Meant for software rasterisers, where the map's
  // geometry is main-thread time; a shadow a frame behind an idle sway is not seen.
  void SetShadowRedrawInterval(int frames) { _shadowRedrawInterval = std::max(frames, 1); }
  // Filtered shadow-map reads per lit pixel: 4 (the default) soften a shadow's edge over a few texels,
  // 1 over one texel, at a quarter of the reads.
  void SetShadowTaps(int taps);
  // Whether the window has depth and stencil buffers (true by default); without them Draw renders the
  // scene offscreen even at full scale.
  void SetScreenDepthStencil(bool present) { _screenDepthStencil = present; }
  GlSpriteCache& Sprites() { return *_sprites; }
  GlTextRenderer& Text() { return *_text; }

 private:
  void Render(const RenderFrame& frame, glm::ivec2 size, const std::function<void()>& bindTarget,
              const glm::vec4* clearColour, bool targetDepthStencil = true);
  // Brings _uiLayer up to this frame's UI at `size`, redrawing it only when the UI changed.
  void UpdateUiLayer(const RenderFrame& frame, glm::ivec2 size);
  // Covers the bound target, `size` pixels, with the scene drawn at a reduced scale into _sceneTarget
  // under _uiLayer.
  void StretchScene(glm::ivec2 size);
  // The stretch's rectangles from _uiCoverage, the clear ones first, into _stretchBuffer.
  void UploadStretchAreas();
  // One program per shader variant, built on first use; the value keeps the frame whose shared
  // uniforms it last received.
  struct ProgramVariant {
    std::unique_ptr<GlShaderProgram> program;
    std::uint64_t preparedFor = 0;
  };
  using VariantSet = std::map<int, ProgramVariant>;
  // What every mesh draw of a frame shares.
  struct MeshFrameUniforms {
    glm::mat4 viewProjection{1.0f};
    glm::vec3 cameraPosition{0.0f};
    glm::vec3 toLight{0.0f, 1.0f, 0.0f};
    glm::vec3 lightColour{1.0f};
    glm::vec3 skyAmbient{0.0f};
    float shadowStrength = 0.0f;
    glm::mat4 lightViewProjection{1.0f};
    glm::vec3 hazeColour{1.0f};
    glm::vec2 hazeRange{1e6f, 2e6f};
  };

  // The variant under `key`, built from the sources and defines when first asked for, and made the
  // current program; null (reported once) when it does not build.
  GlShaderProgram* UseVariant(VariantSet& set, int key, const std::string& vertex, const char* fragment,
                              const std::string& defines);
  // The key of the mesh program a mode, shadowing and mesh source (a MeshSource value) use; shadowing
  // matters to lit modes only.
  static int MeshVariant(int mode, bool shadowed, int source);
  static int SourceOf(const MeshDraw& draw);
  GlShaderProgram* MeshProgram(int mode, bool shadowed, int source);
  // The depth program for casters of a mesh source.
  GlShaderProgram* DepthProgram(int source);
  GlShaderProgram* UiProgram(const UiQuad& quad, bool shadowPass);
  bool SlicedQuad(const UiQuad& quad) const;
  // One mesh to draw in a pass, with the shading it gets there.
  struct MeshItem {
    const MeshDraw* draw;
    int mode;
    bool receiveShadows;
    float alphaScale = 1.0f;
  };
  static std::vector<MeshItem> ItemsOf(const std::vector<const MeshDraw*>& draws, int mode);
  // Moves items drawn alike next to each other, each run where its first member was.
  void GatherAlike(std::vector<MeshItem>& items) const;
  // Whether two items can go in one instanced draw: same mesh, program and winding; never skinned ones.
  bool DrawnAlike(const MeshItem& a, const MeshItem& b) const;
  // Puts a skinned draw's palette in the bones buffer (a whole block's worth, as the shader reads it),
  // unless the buffer holds that palette already.
  void UploadBones(const MeshDraw& draw);
  // glFrontFace, only on a change.
  void SetFrontFace(GLenum winding);
  // Whether the mesh is small enough on screen this frame to be drawn with the coarsest round shapes.
  bool Small(const MeshDraw& draw) const;
  static MeshInstance InstanceOf(const MeshItem& item);
  // Uploads _instances (padded to the store's size) and returns how many there were.
  int UploadInstances();
  // Draws the items in order; neighbours sharing shape, program and winding go as one instanced draw.
  void DrawMeshes(const std::vector<MeshItem>& items);
  void DrawCasters(std::vector<const MeshDraw*> casters, const glm::mat4& lightViewProjection);

  // This frame's draws sorted into the passes that take them, and what every pass sees them through.
  struct ScenePasses {
    glm::mat4 view{1.0f};
    glm::mat4 viewProjection{1.0f};
    std::optional<glm::mat4> lightViewProjection;  // set while a shadow map shades this frame
    std::vector<const MeshDraw*> opaque;
    std::vector<const MeshDraw*> insideLens;
    std::vector<const MeshDraw*> outsideLens;  // only while a lens is in the frame
    std::vector<const MeshDraw*> blended;
    std::vector<const MeshDraw*> lenses;
    std::vector<const MeshDraw*> casters;  // culled or not: shadows fall into view from outside it
  };
  // Passes 1 to 8, into whatever bindTarget binds, at `size`: the methods below, in this order.
  void RenderScene(const RenderFrame& frame, glm::ivec2 size, const std::function<void()>& bindTarget,
                   const glm::vec4* clearColour);
  ScenePasses SortIntoPasses(const RenderFrame& frame, glm::ivec2 size);
  void DrawShadowMap(const RenderFrame& frame, ScenePasses& passes);
  void BeginScene(const RenderFrame& frame, glm::ivec2 size, const std::function<void()>& bindTarget,
                  const glm::vec4* clearColour, const ScenePasses& passes);
  void DrawLensStencil(const ScenePasses& passes);
  void DrawOpaque(const ScenePasses& passes);
  void DrawSky(const RenderFrame& frame, const glm::vec4* clearColour);
  void DrawBlobShadows(const RenderFrame& frame, const ScenePasses& passes);
  void DrawLensWindows(const ScenePasses& passes);
  void DrawSeeThrough(const ScenePasses& passes);
  void DrawLensGlass(const ScenePasses& passes);
  static int ShadingOf(const MeshDraw& draw);
  static bool ReceivesShadow(const MeshDraw& draw, const ScenePasses& passes);
  // Opaque draws, near to far, alike ones gathered into instanced draws.
  void DrawNearToFar(const std::vector<const MeshDraw*>& draws, bool receiveShadows, const ScenePasses& passes);
  // One corner of a UI quad, carrying the quad's whole look so that quads drawn alike share a draw.
  struct UiVertex {
    glm::vec2 position;  // reference pixels, turned about the quad's centre
    glm::vec2 local;     // from the quad's top-left, unturned
    glm::vec4 shape;     // size, corner radius, outline width
    glm::vec4 colour;
    glm::vec4 outlineColour;
    glm::vec4 spriteRect;
    glm::vec4 slice;  // sprite size in texels, slice border, fill amount
    glm::vec2 spriteFlipYAndSpread;
  };
  // A run of quads drawn with one program and one sprite, or a text in its place in the order.
  struct UiBatch {
    GlShaderProgram* program = nullptr;
    GLuint texture = 0;
    int first = 0;
    int count = 0;
    const UiText* text = nullptr;
  };
  // With `coverage`, marks there every window pixel the UI's quads and texts reach.
  void DrawUi(const RenderFrame& frame, glm::ivec2 size, UiCoverage* coverage = nullptr);
  // Adds corners over `area` (reference pixels, measured from `origin`), turned as `quad` is, to the
  // frame's UI vertices, joining the last batch when it has the same program and sprite.
  void AddQuad(GlShaderProgram* program, GLuint texture, const glm::vec4& area, glm::vec2 origin, UiVertex look,
               const UiQuad& quad);
  void AddUiQuad(const UiQuad& quad, float pixel);

  const GlFunctions& _gl;
  const SpriteRegistry& _registry;
  DiagnosticSink _log;
  glm::ivec2 _viewport{720, 1280};
  float _renderScale = 1.0f;
  int _shadowRedrawInterval = 1;
  int _shadowTaps = 4;
  bool _screenDepthStencil = true;
  std::unique_ptr<GlRenderTarget> _sceneTarget;  // the scene at a reduced scale, made when first needed
  // Over a scaled scene the UI is drawn into a layer of its own, kept while the UI, the target's size
  // and the sprites stay as they were.
  std::unique_ptr<GlRenderTarget> _uiLayer;
  std::vector<UiDraw> _uiInLayer;
  int _uiLayerSprites = -1;  // GlSpriteCache::Revision() when the layer was drawn
  UiCoverage _uiCoverage;    // where the layer's UI drew
  // The stretch's rectangles, in clip space: where the layer is clear, then where the UI drew.
  GLuint _stretchVertexArray = 0;
  GLuint _stretchBuffer = 0;
  GLsizei _stretchClearVertices = 0;
  GLsizei _stretchCoveredVertices = 0;
  bool _stretchAreasStale = true;
  Statistics _stats;

  std::unique_ptr<GlMeshLibrary> _meshes;
  std::unique_ptr<GlMeshLibrary> _lowDetailMeshes;  // shadow casters, and meshes small on screen
  std::unique_ptr<GlModelMeshes> _modelMeshes;
  std::unique_ptr<GlSpriteCache> _sprites;
  std::unique_ptr<GlTextRenderer> _text;
  std::unique_ptr<GlShadowMap> _shadowMap;
  std::unique_ptr<GlShaderProgram> _depthProgram;
  std::unique_ptr<GlShaderProgram> _skyProgram;
  std::unique_ptr<GlShaderProgram> _stretchProgram;       // the scene under the UI's layer
  std::unique_ptr<GlShaderProgram> _sceneStretchProgram;  // the scene alone, where the layer is clear
  VariantSet _meshPrograms;
  VariantSet _modelDepthPrograms;  // by mesh source; primitives use _depthProgram
  VariantSet _uiPrograms;
  MeshFrameUniforms _meshFrame;
  float _pixelsPerRadian = 1.0f;  // this frame's target height over the view's angle, for Small
  std::uint64_t _renderCount = 0;
  // Frames drawn to the window. The first builds most of the programs, and rebuilding the shader
  // compiler's built-in functions for each would cost llvmpipe about 2 ms a program before the first
  // picture. After that frame each program built on first use hands them back at once: on llvmpipe
  // they were several MiB, held through the driver's own compiling of its pipelines at draw time,
  // which is when memory peaks.
  int _windowFrames = 0;
  const GlShaderProgram* _current = nullptr;  // the program in use, so switching happens only on a change
  GLuint _emptyVertexArray = 0;               // core profiles refuse to draw with no vertex array bound
  GLuint _quadVertexArray = 0;
  GLuint _quadBuffer = 0;
  GLuint _instanceBuffer = 0;
  GLuint _bonesBuffer = 0;
  std::shared_ptr<const std::vector<glm::mat4>> _bonesInBuffer;  // the palette _bonesBuffer holds
  GLenum _frontFace = 0;                                         // the winding set last; 0 when unknown
  std::vector<MeshInstance> _instances;                          // kept between draws so the storage is reused
  static constexpr size_t MinInstanceStore = 16;
  size_t _instanceStoreSize = 0;      // instances the instance buffer's store holds
  std::vector<UiVertex> _uiVertices;  // kept between frames so the storage is reused
  std::vector<UiBatch> _uiBatches;
};

}  // namespace Platform::Sdl
