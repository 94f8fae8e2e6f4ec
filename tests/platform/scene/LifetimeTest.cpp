// Destruction is deferred but handles read none at once; deactivation stops updates and sequences.
#include <gtest/gtest.h>

#include "platform/EngineFixture.h"

namespace {

// Steps a small world frame by frame and checks when objects, components and sequences stop being
// reachable or running. Counter records what reached it: updates, sequence resumes and its
// destruction. The lifetime tests compare those numbers before and after destroying or
// deactivating an object, while the template test uses Counter as the target of a reference. The
// transform tests need no frames and work on a bare world.
struct Counter : Platform::Component {
  int updates = 0;
  int resumes = 0;
  bool destroyed = false;
  void Update() override { ++updates; }
  void OnDestroy() override { destroyed = true; }
  // Never finishes by itself. The wait comes before the increment, so starting the sequence counts
  // nothing and resumes equals the frames it lived through.
  Platform::Sequence Count() {
    for (;;) {
      co_await Platform::NextFrame{};
      ++resumes;
    }
  }
};

TEST(Lifetime, DestroyedObjectReadsNoneAtOnceButStaysUntilFrameEnd) {
  EngineFixture f;
  auto& parent = f.world.CreateGameObject("parent");
  auto& child = f.world.CreateGameObject("child", &parent.GetTransform());
  auto& counter = child.AddComponent<Counter>();
  Platform::Ref<Platform::GameObject> parentRef = parent;
  Platform::Ref<Counter> counterRef = counter;
  f.Step(1);

  f.world.Destroy(parent);
  EXPECT_TRUE(parentRef == nullptr);
  EXPECT_TRUE(counterRef == nullptr) << "a handle to a component under a destroyed object reads none";
  // The plain references may still be read here because removal waits for the frame's end. After
  // the next Step they must not be used, so the last check asks the world instead.
  EXPECT_FALSE(counter.destroyed) << "OnDestroy waits for the end of the frame";
  EXPECT_EQ(parent.GetTransform().ChildCount(), 1) << "the object stays in the tree until the end of the frame";
  EXPECT_EQ(parent.GetComponentInChildren<Counter>(true), nullptr);
  EXPECT_EQ(f.world.FindObjectOfType<Counter>(true), nullptr);
  f.Step(1);
  EXPECT_TRUE(f.world.RootObjects().empty());
}

TEST(Lifetime, DeactivationStopsUpdatesAndSequencesAndReactivationDoesNotRestartThem) {
  EngineFixture f;
  auto& go = f.world.CreateGameObject("counter");
  auto& counter = go.AddComponent<Counter>();
  counter.StartSequence(counter.Count());
  f.Step(3);
  EXPECT_EQ(counter.updates, 3);
  EXPECT_EQ(counter.resumes, 3);

  go.SetActive(false);
  // The sequence is gone as soon as SetActive returns, before another frame runs.
  EXPECT_EQ(f.world.Sequences().RunningCount(), 0u);
  f.Step(3);
  go.SetActive(true);
  f.Step(2);
  // Three updates before the pause and two after it make 5; the three inactive frames add none.
  // Resumes stay at 3 because reactivation doesn't bring the sequence back.
  EXPECT_EQ(counter.updates, 5);
  EXPECT_EQ(counter.resumes, 3);
}

TEST(Lifetime, ParentDeactivationReachesChildrenAndSequenceOnInactiveObjectDoesNotStart) {
  EngineFixture f;
  auto& parent = f.world.CreateGameObject("parent");
  auto& child = f.world.CreateGameObject("child", &parent.GetTransform());
  auto& counter = child.AddComponent<Counter>();
  counter.StartSequence(counter.Count());
  parent.SetActive(false);
  // The child's own flag is untouched; it is inactive through its parent alone.
  EXPECT_TRUE(child.ActiveSelf());
  EXPECT_FALSE(child.ActiveInHierarchy());
  EXPECT_EQ(f.world.Sequences().RunningCount(), 0u);
  EXPECT_FALSE(counter.StartSequence(counter.Count()).IsRunning());
}

TEST(Lifetime, InstantiateResolvesReferencesToTheNewCopy) {
  // Awake notes whether the reference was already filled in, which fixes the order inside
  // Instantiate: the setup function has to run before Awake.
  struct Pointer : Platform::Component {
    Platform::Ref<Counter> target;
    bool targetSetBeforeAwake = false;
    void Awake() override { targetSetBeforeAwake = target != nullptr; }
  };
  Platform::Template source;
  source.name = "root";
  // The path starts below the root, so "root" isn't part of it. The lookup needs the Hand object
  // to exist, so children must be created before this function runs.
  source.With<Pointer>(
      [](Pointer& p, const Platform::InstanceContext& ctx) { p.target = ctx.FindComponent<Counter>("Arm/Hand"); });
  Platform::Template arm;
  arm.name = "Arm";
  Platform::Template hand;
  hand.name = "Hand";
  hand.With<Counter>();
  // Filled from the inside out, so the result doesn't depend on whether Child copies its argument.
  arm.Child(hand);
  source.Child(arm);

  EngineFixture f;
  auto& a = f.world.Instantiate(source);
  auto& b = f.world.Instantiate(source);
  auto* pa = a.GetComponent<Pointer>();
  auto* pb = b.GetComponent<Pointer>();
  ASSERT_TRUE(pa && pb);
  EXPECT_TRUE(pa->targetSetBeforeAwake);
  EXPECT_EQ(pa->target.Get(), a.GetComponentInChildren<Counter>());
  EXPECT_EQ(pb->target.Get(), b.GetComponentInChildren<Counter>());
  // Two copies of one template must not share a target, as they would if the reference were
  // resolved once for the template.
  EXPECT_NE(pa->target.Get(), pb->target.Get());
}

TEST(Transform, EulerAnglesRoundTripAndForwardFollowsYaw) {
  Platform::World world;
  auto& go = world.CreateGameObject("t");
  auto& t = go.GetTransform();
  t.SetEulerAngles({0, 90, 0});
  EXPECT_NEAR(t.Forward().x, 1.0f, 1e-5f);
  EXPECT_NEAR(t.Forward().z, 0.0f, 1e-5f);
  // Angles must come back within 0 to 360, so 270 may not return as -90. Pitch stays below 90,
  // where yaw and roll can no longer be told apart.
  const glm::vec3 cases[] = {{10, 20, 30}, {0, 270, 0}, {350, 45, 5}, {80, 200, 100}};
  for (const glm::vec3& angles : cases) {
    t.SetEulerAngles(angles);
    const glm::vec3 back = t.EulerAngles();
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(back[i], angles[i], 1e-3f) << "axis " << i << " of case " << angles.y;
  }
}

TEST(Transform, ReparentingKeepsWorldPose) {
  Platform::World world;
  auto& parent = world.CreateGameObject("parent");
  parent.GetTransform().SetPosition({5, 0, 0});
  parent.GetTransform().SetEulerAngles({0, 90, 0});
  auto& child = world.CreateGameObject("child");
  child.GetTransform().SetPosition({1, 2, 3});
  // The parent is both moved and turned, so the child's local pose has to be recomputed. Keeping
  // the local numbers would change x and z, while y would still be 2.
  child.GetTransform().SetParent(&parent.GetTransform());
  const glm::vec3 p = child.GetTransform().Position();
  EXPECT_NEAR(p.x, 1, 1e-5f);
  EXPECT_NEAR(p.y, 2, 1e-5f);
  EXPECT_NEAR(p.z, 3, 1e-5f);
}

}  // namespace
