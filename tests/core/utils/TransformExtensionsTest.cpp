// The hierarchy walk visits parents before children, children in index order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/utils/TransformExtensions.h"
#include "platform/scene/World.h"

namespace {

// Builds small trees and records the name of each node WalkTrnasformTree hands to its callback, so
// one comparison covers both which nodes are visited and in what order. The second test changes
// the tree from inside the callback.
TEST(TransformExtensions, WalksDepthFirstParentsFirst) {
  Platform::World world;
  auto& node = world.CreateGameObject("node");
  auto& a = world.CreateGameObject("A", &node.GetTransform());
  world.CreateGameObject("A1", &a.GetTransform());
  world.CreateGameObject("B", &node.GetTransform());

  std::vector<std::string> visited;
  Tarvello::Utils::TransformExtensions::WalkTrnasformTree(
      node.GetTransform(), [&](Platform::Transform& t) { visited.push_back(t.GetGameObject().Name()); });
  // Going level by level would give node, A, B, A1; A1 comes before B only if the walk finishes
  // A's subtree first.
  EXPECT_EQ(visited, (std::vector<std::string>{"node", "A", "A1", "B"}));
}

TEST(TransformExtensions, ACallbackMayAttachObjectsWhileWalking) {
  Platform::World world;
  auto& node = world.CreateGameObject("node");
  auto& bone = world.CreateGameObject("TP L Hand", &node.GetTransform());
  world.CreateGameObject("B", &node.GetTransform());
  auto& handcuffs = world.CreateGameObject("handcuffs");

  std::vector<std::string> visited;
  Tarvello::Utils::TransformExtensions::WalkTrnasformTree(node.GetTransform(), [&](Platform::Transform& t) {
    visited.push_back(t.GetGameObject().Name());
    // The node gains a child while its children are being walked: the walk must still reach B but
    // not go on to the newcomer.
    if (&t == &bone.GetTransform()) handcuffs.GetTransform().SetParent(&node.GetTransform());
  });
  EXPECT_EQ(visited, (std::vector<std::string>{"node", "TP L Hand", "B"}));
  EXPECT_EQ(handcuffs.GetTransform().Parent(), &node.GetTransform());
}

}  // namespace
