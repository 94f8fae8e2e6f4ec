// The grid layout aid of bag contents.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "modes/baggage/ItemsArrange.h"
#include "platform/scene/World.h"
#include "screening/NamedTemplate.h"

namespace {

// Gives a holder template twelve children, instantiates it in a bare world and reads back the
// world positions of five of them, picked around the point where one row ends and the next begins.
TEST(ItemsArrange, LaysTheChildrenOutInRowsOfTenAlongX) {
  Platform::World world;
  Platform::Template collection = ScreeningTests::Named("Collection");
  collection.position = {5.0f, 2.0f, 5.0f};  // the grid is in world coordinates, wherever the holder is
  collection.With<Tarvello::ItemsArrange>();
  for (int k = 0; k < 12; ++k) collection.Child(ScreeningTests::Named("Item" + std::to_string(k)));
  const Platform::Transform& copy = world.Instantiate(collection).GetTransform();
  // Column is k % 10 and row is k / 10, each 1.5 units apart: child 11 is column 1 of row 1, so x
  // = 1.5 and z = 1.5.
  const struct {
    int k;
    glm::vec3 at;
  } expected[] = {{0, {0.0f, 0.0f, 0.0f}},
                  {1, {1.5f, 0.0f, 0.0f}},
                  {9, {13.5f, 0.0f, 0.0f}},
                  {10, {0.0f, 0.0f, 1.5f}},
                  {11, {1.5f, 0.0f, 1.5f}}};
  for (const auto& e : expected) {
    const glm::vec3 at = copy.GetChild(e.k).Position();
    EXPECT_NEAR(at.x, e.at.x, 1e-5f) << "child " << e.k;
    EXPECT_NEAR(at.y, e.at.y, 1e-5f) << "child " << e.k;
    EXPECT_NEAR(at.z, e.at.z, 1e-5f) << "child " << e.k;
  }
}

}  // namespace
