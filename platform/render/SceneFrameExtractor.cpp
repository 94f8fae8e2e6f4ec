// Turns the live scene into the frame a renderer draws: the active camera and sky, every drawn renderer, every canvas.
#include "platform/render/SceneFrameExtractor.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/Camera.h"
#include "platform/render/CanvasFrameExtractor.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/Sky.h"
#include "platform/scene/World.h"

namespace Platform {

namespace {

// Extract walks the world once for each kind of object and copies what it finds into a
// RenderFrame: one camera, one sky, the mesh draws, then the canvases. Meshes go through
// AppendMeshes, which decides whether a renderer counts, to AppendDraws, which picks between a
// draw per material slot for a primitive and a draw per part for a model. Both paths take their
// colours and flags from MaterialOf. Materials are read through the shared list and not through
// Materials(), which would give the renderer its own copies as a side effect of drawing.
const int StencilOpId = Material::PropertyToId("_StencilOp");

// A model's mesh: one draw per part, with the material of the same slot (white when there is none).
void AppendModelDraws(const Renderer& renderer, std::vector<MeshDraw>& out) {
  // The caller has checked that this is not null; the loop below reads the parts without a test.
  const auto& mesh = renderer.ModelMesh();
  std::shared_ptr<const std::vector<glm::mat4>> bones;
  // The palette is computed once and shared by every part's draw. It stays null for a rigid mesh,
  // including a SkinnedMeshRenderer that has no bones.
  if (const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(&renderer); skinned && skinned->IsSkinned())
    bones = std::make_shared<const std::vector<glm::mat4>>(skinned->BonePalette());
  const glm::mat4 world = renderer.GetTransform().LocalToWorldMatrix();
  for (size_t part = 0; part < mesh->parts.size(); ++part) {
    // A part with no slot, or with an empty one, is still drawn: three parts and two slots leave
    // part 2 with MaterialOf's defaults. Primitives differ, as AppendDraws skips their empty
    // slots.
    const auto& material = part < renderer.SharedMaterials().size() ? renderer.SharedMaterials()[part] : nullptr;
    MeshDraw draw;
    draw.world = world;
    draw.mesh = mesh;
    draw.part = static_cast<std::uint32_t>(part);
    draw.bones = bones;
    draw.material = SceneFrameExtractor::MaterialOf(renderer, part);
    draw.lens = material && material->Surface() == MaterialSurface::Lens;
    out.push_back(draw);
  }
}

void AppendDraws(const Renderer& renderer, std::vector<MeshDraw>& out) {
  if (renderer.ModelMesh()) {
    AppendModelDraws(renderer, out);
    return;
  }
  // Applied right to left: scale, shift, then the object's transform, so the shift is not
  // multiplied by the mesh size. With size 2 and offset 1, a local x of 0.5 goes to 2.
  const glm::mat4 world = renderer.GetTransform().LocalToWorldMatrix() *
                          glm::translate(glm::mat4(1.0f), renderer.MeshOffset()) *
                          glm::scale(glm::mat4(1.0f), renderer.MeshSize());
  // At least one pass, so a renderer without slots still gives a draw. Slot 0 is then out of
  // range, which the tests below allow for.
  const size_t slots = std::max<size_t>(renderer.SharedMaterials().size(), 1);
  for (size_t slot = 0; slot < slots; ++slot) {
    if (slot < renderer.SharedMaterials().size() && !renderer.SharedMaterials()[slot]) continue;
    MeshDraw draw;
    draw.primitive = renderer.Mesh();
    draw.world = world;
    draw.material = SceneFrameExtractor::MaterialOf(renderer, slot);
    const auto& material = slot < renderer.SharedMaterials().size() ? renderer.SharedMaterials()[slot] : nullptr;
    draw.lens = material && material->Surface() == MaterialSurface::Lens;
    out.push_back(draw);
  }
}

}  // namespace

FrameMaterial SceneFrameExtractor::MaterialOf(const Renderer& renderer, size_t slot) {
  FrameMaterial frame;
  frame.castShadows = renderer.CastShadows();
  frame.receiveShadows = renderer.ReceiveShadows();
  // The shadow switches are copied before this exit, so they hold even for a slot without a
  // material.
  if (slot >= renderer.SharedMaterials().size() || !renderer.SharedMaterials()[slot]) return frame;
  const Material& material = *renderer.SharedMaterials()[slot];
  frame.colour = material.Color();
  frame.stencilOp = material.GetInt(StencilOpId);
  switch (material.Surface()) {
    case MaterialSurface::Opaque:
      break;
    case MaterialSurface::Unlit:
      frame.unlit = true;
      break;
    case MaterialSurface::Transparent:
      frame.transparent = true;
      break;
    case MaterialSurface::XRay:
      frame.xray = true;
      break;
    case MaterialSurface::Lens:
      // Overrides the renderer's own switch copied above. The lens flag itself is on the MeshDraw
      // and is set by the callers.
      frame.castShadows = false;
      break;
  }
  return frame;
}

FrameCamera SceneFrameExtractor::CameraOf(const Camera& camera) {
  FrameCamera frame;
  frame.position = camera.GetTransform().Position();
  frame.rotation = camera.GetTransform().Rotation();
  frame.verticalFovDegrees = camera.FieldOfView();
  frame.nearPlane = camera.NearClipPlane();
  frame.farPlane = camera.FarClipPlane();
  return frame;
}

void SceneFrameExtractor::AppendMeshes(const Renderer& renderer, std::vector<MeshDraw>& out) {
  if (renderer.IsActiveAndEnabled()) AppendDraws(renderer, out);
}

void SceneFrameExtractor::AppendMeshes(const GameObject& root, bool includeInactive, std::vector<MeshDraw>& out) {
  for (const Renderer* renderer : root.GetComponentsInChildren<Renderer>(includeInactive)) {
    // The single-renderer overload would drop inactive and disabled renderers again, so this case
    // goes straight to AppendDraws.
    if (includeInactive)
      AppendDraws(*renderer, out);
    else
      AppendMeshes(*renderer, out);
  }
}

RenderFrame SceneFrameExtractor::Extract(World& world, glm::vec2 windowSize) {
  RenderFrame frame;
  // The first active camera in creation order; a scene without one keeps the default view.
  for (const Camera* camera : world.FindObjectsOfType<Camera>())
    if (camera->IsActiveAndEnabled()) {
      frame.camera = CameraOf(*camera);
      break;
    }
  for (const Sky* sky : world.FindObjectsOfType<Sky>())
    if (sky->IsActiveAndEnabled()) {
      sky->ApplyTo(frame);
      break;
    }
  // Every renderer is offered here; AppendMeshes drops the ones that are switched off.
  for (const Renderer* renderer : world.FindObjectsOfType<Renderer>()) AppendMeshes(*renderer, frame.meshes);
  CanvasFrameExtractor::Append(world, windowSize, frame.ui);
  return frame;
}

}  // namespace Platform
