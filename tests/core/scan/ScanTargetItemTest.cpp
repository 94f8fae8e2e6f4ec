// Items: the stencil operation written into shared materials, and item fields read off a template.
#include <gtest/gtest.h>

#include "core/scan/ScanTargetItem.h"
#include "core/scan/ScanTargetItemPrefab.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/scene/World.h"
#include "screening/NamedTemplate.h"

namespace {

// Counts wake-ups of the copies it is on.
struct WakeProbe : Platform::Component {
  // Has to point at a counter before the probe wakes, since Awake writes through it unchecked.
  int* awakened = nullptr;
  void Awake() override { ++*awakened; }
};

using Tarvello::Characters::ScanItemType;
using Tarvello::Characters::ScanTargetItem;
using Tarvello::Characters::ScanTargetItemPrefab;

// The item itself has no renderer: its two renderers sit on child objects, so the operation has to
// travel down the hierarchy. Blade carries two materials, which shows that a renderer's later
// slots are written as well as its first.
TEST(ScanTargetItem, SetStencilOpWritesEverySharedMaterialOfMeshAndSkinnedRenderers) {
  Platform::World world;
  auto steel = std::make_shared<Platform::Material>("Steel");
  auto grip = std::make_shared<Platform::Material>("Grip");
  auto skin = std::make_shared<Platform::Material>("Skin");
  Platform::GameObject& item = world.CreateGameObject("Knife");
  auto& component = item.AddComponent<ScanTargetItem>();
  world.CreateGameObject("Blade", &item.GetTransform())
      .AddComponent<Platform::MeshRenderer>()
      .SetSharedMaterials({steel, grip});
  world.CreateGameObject("Glove", &item.GetTransform())
      .AddComponent<Platform::SkinnedMeshRenderer>()
      .SetSharedMaterial(skin);
  // Another object with the same material changes too: the materials are shared.
  auto& bystander = world.CreateGameObject("Spoon").AddComponent<Platform::MeshRenderer>();
  bystander.SetSharedMaterial(steel);

  component.SetStencilOp(3);
  for (const auto& material : {steel, grip, skin}) EXPECT_EQ(material->GetInt("_StencilOp"), 3) << material->Name();
  // Read through the constant here and through the literal "_StencilOp" above, which ties the
  // constant to the property name the materials use.
  EXPECT_EQ(bystander.SharedMaterial()->GetInt(ScanTargetItem::StencilOp), 3);
}

// The fields are set by a function attached to the template, so reading them means applying that
// function without bringing a live copy into a world. The probe's counter would show any wake-up
// on the way.
TEST(ScanTargetItemPrefab, ReadsTheItemFieldsOffATemplateWithoutWakingAnything) {
  Platform::Template knife = ScreeningTests::Named("Knife");
  knife.With<ScanTargetItem>([](ScanTargetItem& item, const Platform::InstanceContext&) {
    item.sprite = "icon_knife";
    item.itemType = ScanItemType::Restricted;
    item.itemName = "Kitchen knife";
  });
  int awakened = 0;
  knife.With<WakeProbe>(
      [&awakened](WakeProbe& probe, const Platform::InstanceContext&) { probe.awakened = &awakened; });
  // The template is copied here, so both With calls have to come before this line. The prefab then
  // keeps this same pointer, as the source comparison below checks.
  const auto source = std::make_shared<const Platform::Template>(knife);
  const auto prefab = ScanTargetItemPrefab::Of(source);
  ASSERT_TRUE(prefab);
  EXPECT_EQ(prefab->source, source);
  EXPECT_EQ(prefab->name, "Knife");
  EXPECT_EQ(prefab->sprite, "icon_knife");
  EXPECT_EQ(prefab->itemType, ScanItemType::Restricted);
  EXPECT_EQ(prefab->itemName, "Kitchen knife");
  EXPECT_EQ(awakened, 0);
  // Rock has no ScanTargetItem, and a template without one gives an empty result rather than a
  // prefab with default fields.
  EXPECT_FALSE(ScanTargetItemPrefab::Of(std::make_shared<const Platform::Template>(ScreeningTests::Named("Rock"))));
}

}  // namespace
