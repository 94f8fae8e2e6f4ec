// Shared and per-renderer materials.
#include "platform/render/Renderer.h"

namespace Platform {

// Keeps a flag beside each material slot that says whether this renderer already holds a private
// copy. Materials and GetMaterialInstance go through MakeOwn, which copies a slot only while its
// flag is clear; setting shared materials clears the flags again.
void Renderer::SetSharedMaterials(MaterialList materials) {
  _materials = std::move(materials);
  _own.assign(_materials.size(), false);
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  if (_materials.empty()) {
    SetSharedMaterials({std::move(material)});
    return;
  }
  _materials.front() = std::move(material);
  _own.front() = false;
}

void Renderer::MakeOwn(size_t slot) {
  // A null slot stays null and unflagged, so a material set there later can still be copied.
  if (_own[slot] || !_materials[slot]) return;
  auto copy = std::make_shared<Material>(*_materials[slot]);
  copy->SetName(copy->Name() + " (Instance)");
  _materials[slot] = std::move(copy);
  _own[slot] = true;
}

const Renderer::MaterialList& Renderer::Materials() {
  for (size_t slot = 0; slot < _materials.size(); ++slot) MakeOwn(slot);
  return _materials;
}

std::shared_ptr<Material> Renderer::GetMaterialInstance() {
  if (_materials.empty()) return nullptr;
  MakeOwn(0);
  return _materials.front();
}

}  // namespace Platform
