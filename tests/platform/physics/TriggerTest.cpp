// Trigger volumes over fixed steps: enter, stay and exit, colliders leaving the simulation, who hears about it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/EngineFixture.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"

namespace {

using Platform::Collider;

// Writes "enter a", "stay a", "exit a" into a shared log; the tag tells apart several listeners.
struct TriggerLog : Platform::Component {
  std::vector<std::string>* log = nullptr;
  std::string tag;
  void Note(const char* what, Collider& other) {
    log->push_back(tag + what + " " + other.GetGameObject().Name() + (other.IsAlive() ? "" : " (dead)"));
  }
  void OnTriggerEnter(Collider& other) override { Note("enter", other); }
  void OnTriggerStay(Collider& other) override { Note("stay", other); }
  void OnTriggerExit(Collider& other) override { Note("exit", other); }
};

struct TriggerFixture : EngineFixture {
  std::vector<std::string> log;
  Platform::GameObject& volume = world.CreateGameObject("volume");
  Platform::SphereCollider& trigger = volume.AddComponent<Platform::SphereCollider>();

  TriggerFixture() {
    trigger.SetIsTrigger(true);
    trigger.SetRadius(1.0f);
    volume.AddComponent<TriggerLog>().log = &log;
  }
  Platform::GameObject& Box(const char* name, float x) {
    auto& go = world.CreateGameObject(name);
    go.AddComponent<Platform::BoxCollider>();
    go.GetTransform().SetPosition({x, 0, 0});
    return go;
  }
  // One fixed step; what the trigger heard during it, joined by commas.
  std::string StepLog() {
    log.clear();
    world.Physics().Step(world.GetTime().fixedDeltaTime);
    return Joined();
  }
  std::string Joined() const {
    std::string joined;
    for (const auto& line : log) joined += (joined.empty() ? "" : ", ") + line;
    return joined;
  }
};

TEST(Trigger, EnterAndStayOnTheSameStepThenStayEachStepThenExitOnce) {
  TriggerFixture f;
  auto& a = f.Box("a", 5.0f);
  EXPECT_EQ(f.StepLog(), "");
  a.GetTransform().SetPosition({1.2f, 0, 0});  // the box's face touches the sphere
  EXPECT_EQ(f.StepLog(), "enter a, stay a");
  EXPECT_EQ(f.StepLog(), "stay a");
  a.GetTransform().SetPosition({1.6f, 0, 0});
  EXPECT_EQ(f.StepLog(), "exit a");
  EXPECT_EQ(f.StepLog(), "");
}

TEST(Trigger, CollidersAreReportedInCreationOrderAndTheTriggersOwnObjectIsSkipped) {
  TriggerFixture f;
  auto& a = f.Box("a", 5.0f);
  f.Box("b", 0.0f);
  f.volume.AddComponent<Platform::BoxCollider>();
  EXPECT_EQ(f.StepLog(), "enter b, stay b");
  a.GetTransform().SetPosition({0.5f, 0, 0});
  EXPECT_EQ(f.StepLog(), "enter a, stay a, stay b");
}

TEST(Trigger, ColliderLeavingTheSimulationWhileInsideExitsOnce) {
  // Deactivated or disabled: exit on the next step, enter again when back. Destroyed between steps: the
  // exit comes as it is freed at the end of the frame, the collider still readable but reading dead.
  enum class Leave { Deactivate, Disable, Destroy };
  for (const Leave leave : {Leave::Deactivate, Leave::Disable, Leave::Destroy}) {
    SCOPED_TRACE(static_cast<int>(leave));
    TriggerFixture f;
    auto& a = f.Box("a", 0.0f);
    EXPECT_EQ(f.StepLog(), "enter a, stay a");
    f.log.clear();
    switch (leave) {
      case Leave::Deactivate:
        a.SetActive(false);
        break;
      case Leave::Disable:
        a.GetComponent<Platform::BoxCollider>()->SetEnabled(false);
        break;
      case Leave::Destroy:
        f.world.Destroy(a);
        EXPECT_TRUE(f.log.empty());
        f.world.FlushDestroys();
        EXPECT_EQ(f.Joined(), "exit a (dead)");
        EXPECT_EQ(f.StepLog(), "");
        EXPECT_EQ(f.world.Physics().Count(), 1u);
        continue;
    }
    EXPECT_EQ(f.StepLog(), "exit a");
    EXPECT_EQ(f.StepLog(), "");
    leave == Leave::Deactivate ? a.SetActive(true) : a.GetComponent<Platform::BoxCollider>()->SetEnabled(true);
    EXPECT_EQ(f.StepLog(), "enter a, stay a");
  }
}

TEST(Trigger, ColliderDestroyedByAnEarlierTriggersHandlerExitsInTheSameStep) {
  struct Destroyer : Platform::Component {
    void OnTriggerEnter(Collider& other) override { GetWorld().Destroy(other.GetGameObject()); }
  };
  EngineFixture f;
  std::vector<std::string> log;
  const auto sphereTrigger = [&](const char* name, float x) -> Platform::GameObject& {
    auto& go = f.world.CreateGameObject(name);
    go.GetTransform().SetPosition({x, 0, 0});
    auto& sphere = go.AddComponent<Platform::SphereCollider>();
    sphere.SetIsTrigger(true);
    return go;
  };
  auto& killer = sphereTrigger("killer", 10.0f);  // made first, so it has its turn first
  killer.AddComponent<Destroyer>();
  sphereTrigger("logger", 0.0f).AddComponent<TriggerLog>().log = &log;
  f.world.CreateGameObject("a").AddComponent<Platform::BoxCollider>().GetTransform().SetPosition({0.9f, 0, 0});
  f.world.Physics().Step(0.02f);
  EXPECT_EQ(log, (std::vector<std::string>{"enter a", "stay a"}));

  log.clear();
  killer.GetTransform().SetPosition({1.5f, 0, 0});  // touches a, not the logger
  f.world.Physics().Step(0.02f);
  EXPECT_EQ(log, (std::vector<std::string>{"exit a (dead)"}));
  f.world.FlushDestroys();
  EXPECT_EQ(log.size(), 1u) << "no second exit when it is freed";
}

TEST(Trigger, SwitchedOffTriggerForgetsItsContentsSilently) {
  TriggerFixture f;
  f.Box("a", 0.0f);
  EXPECT_EQ(f.StepLog(), "enter a, stay a");
  f.volume.SetActive(false);
  EXPECT_EQ(f.StepLog(), "");
  f.volume.SetActive(true);
  EXPECT_EQ(f.StepLog(), "enter a, stay a");
  f.trigger.SetEnabled(false);
  EXPECT_EQ(f.StepLog(), "");
  f.trigger.SetEnabled(true);
  EXPECT_EQ(f.StepLog(), "enter a, stay a");
}

TEST(Trigger, EveryEnabledComponentOfTheTriggersObjectHearsIt) {
  TriggerFixture f;
  auto& second = f.volume.AddComponent<TriggerLog>();
  second.log = &f.log;
  second.tag = "2:";
  auto& muted = f.volume.AddComponent<TriggerLog>();
  muted.log = &f.log;
  muted.tag = "muted:";
  muted.SetEnabled(false);
  auto& a = f.Box("a", 0.0f);
  a.AddComponent<TriggerLog>().log = &f.log;  // not a trigger: hears nothing
  EXPECT_EQ(f.StepLog(), "enter a, 2:enter a, stay a, 2:stay a");
}

TEST(Trigger, EngineRunsOneStepPerFixedTick) {
  TriggerFixture f;
  f.Box("a", 0.0f);
  f.Step(60);  // one second of 1/60 s frames at the default 0.02 s step
  int stays = 0;
  for (const auto& line : f.log) stays += line == "stay a";
  EXPECT_EQ(stays, 50);
  EXPECT_EQ(f.log.front(), "enter a");
}

}  // namespace
