// Writes the stencil operation into an item's shared materials.
#include "core/scan/ScanTargetItem.h"

#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/scene/GameObject.h"

namespace Tarvello::Characters {

namespace {

// Sets one stencil operation value on the shared materials of the renderers found from the item's
// object, in one pass for each renderer type.
template <class RendererType>
void WriteStencilOp(const Platform::GameObject& root, int op) {
  for (RendererType* renderer : root.GetComponentsInChildren<RendererType>()) {
    Platform::Renderer::MaterialList materials = renderer->SharedMaterials();
    for (const auto& material : materials)
      if (material) material->SetInt(ScanTargetItem::StencilOp, op);
    // An empty material slot is skipped above but stays in the list, so the renderer gets its
    // slots back in the same number and order.
    renderer->SetSharedMaterials(std::move(materials));
  }
}

}  // namespace

void ScanTargetItem::SetStencilOp(int op) {
  WriteStencilOp<Platform::MeshRenderer>(GetGameObject(), op);
  WriteStencilOp<Platform::SkinnedMeshRenderer>(GetGameObject(), op);
}

}  // namespace Tarvello::Characters
