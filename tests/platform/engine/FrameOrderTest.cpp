// The frame loop runs hooks and sequence resumes in its documented order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/EngineFixture.h"

namespace {

using Platform::Sequence;

struct Recorder : Platform::Component {
  std::vector<std::string>* log = nullptr;
  void Note(const std::string& what) { log->push_back(std::to_string(GameTime().frameCount) + " " + what); }

  void Awake() override { log->push_back("awake"); }
  void OnEnable() override { log->push_back("enable"); }
  void Start() override {
    Note("start");
    StartSequence(Waits());
  }
  void Update() override {
    if (GameTime().frameCount <= 2) Note("update");
  }
  void OnDisable() override { log->push_back("disable"); }
  void OnDestroy() override { log->push_back("destroy"); }

  Sequence Waits() {
    Note("seq begin");
    co_await Platform::NextFrame{};
    Note("seq next frame");
    co_await Platform::EndOfFrame{};
    Note("seq end of frame");
  }
};

struct Ticker : Platform::ITickable {
  std::vector<std::string>* log = nullptr;
  Platform::World* world = nullptr;
  void Tick() override {
    if (world->GetTime().frameCount <= 2) log->push_back(std::to_string(world->GetTime().frameCount) + " tick");
  }
};

TEST(FrameOrder, HooksTickablesAndSequencesRunInLoopOrder) {
  std::vector<std::string> log;
  EngineFixture f;
  Ticker ticker;
  ticker.log = &log;
  ticker.world = &f.world;
  f.world.AddTickable(ticker);

  auto& go = f.world.CreateGameObject("recorder");
  go.SetActive(false);
  auto& recorder = go.AddComponent<Recorder>();
  recorder.log = &log;
  go.SetActive(true);
  f.Step(2);
  f.world.Destroy(go);
  f.Step(1);
  f.world.RemoveTickable(ticker);

  const std::vector<std::string> expected = {
      "awake",
      "enable",  // at activation, before any frame
      "1 start",
      "1 seq begin",
      "1 tick",
      "1 update",  // Start before tickables and Update
      "2 tick",
      "2 update",
      "2 seq next frame",    // a frame wait resumes after the updates
      "2 seq end of frame",  // the end-of-frame wait resumes in the same frame
      "disable",
      "destroy",  // flushed at the end of the destroying frame
  };
  EXPECT_EQ(log, expected);
}

TEST(FrameOrder, ComponentCreatedDuringUpdateStartsNextFrame) {
  std::vector<std::string> log;  // outlives the world, whose teardown still calls the hooks
  EngineFixture f;
  struct Spawner : Platform::Component {
    std::vector<std::string>* log = nullptr;
    bool spawned = false;
    void Update() override {
      if (spawned) return;
      spawned = true;
      auto& child = GetWorld().CreateGameObject("child");
      child.SetActive(false);
      child.AddComponent<Recorder>().log = log;
      child.SetActive(true);
    }
  };
  f.world.CreateGameObject("spawner").AddComponent<Spawner>().log = &log;
  f.Step(2);
  ASSERT_GE(log.size(), 4u);
  EXPECT_EQ(log[0], "awake");
  EXPECT_EQ(log[2], "2 start");
  EXPECT_EQ(log[4], "2 update");
}

}  // namespace
