// Timed sequences: when each kind of wait resumes, nesting, stopping, owners.
#include <gtest/gtest.h>

#include <vector>

#include "platform/EngineFixture.h"

namespace {

using Platform::Sequence;

// Runs coroutine sequences on a component and records the frame number each time one resumes, so
// the tests can compare exact frames. StartSequence hands a sequence to the world, and each
// fixture step then advances the clock by one 1/60 s frame and resumes what is due. Sequences end
// by finishing, by StopSequence, or with the destruction of their game object.
struct Host : Platform::Component {
  std::vector<int64_t> marks;
  void Mark() { marks.push_back(GameTime().frameCount); }

  Sequence WaitSeconds(float seconds) {
    co_await Platform::Seconds{seconds};
    Mark();
  }
  Sequence Chain(float step, int count) {
    for (int i = 0; i < count; ++i) {
      co_await Platform::Seconds{step};
      Mark();
    }
  }
  Sequence Inner() {
    co_await Platform::NextFrame{};
    Mark();
  }
  Sequence Outer() {
    co_await Inner();
    Mark();
    co_await Inner();
    Mark();
  }
  Sequence Forever() {
    for (;;) {
      co_await Platform::NextFrame{};
      Mark();
    }
  }
};

struct SequenceTest : ::testing::Test {
  EngineFixture f;
  // Built from f.world, so it must stay declared after f.
  Host& host = f.world.CreateGameObject("host").AddComponent<Host>();
};

TEST_F(SequenceTest, SecondsResumeInTheFirstFrameAtOrAfterTheDeadline) {
  // Started before frame 1 (time 0); frame n runs at n/60 s.
  struct Case {
    float seconds;
    int64_t frame;
  } cases[] = {{2.0f, 120}, {0.0f, 1}, {1.0f / 60.0f, 1}, {0.5f, 30}, {0.51f, 31}};
  // Each case gets its own fixture, so frame counting starts afresh. 0.51 s is 30.6 frames and
  // resumes in frame 31; a wait of zero still takes until frame 1.
  for (const Case& c : cases) {
    EngineFixture g;
    auto& h = g.world.CreateGameObject("h").AddComponent<Host>();
    h.StartSequence(h.WaitSeconds(c.seconds));
    g.Step(130);
    ASSERT_EQ(h.marks.size(), 1u) << c.seconds;
    EXPECT_EQ(h.marks[0], c.frame) << "Seconds{" << c.seconds << "}";
  }
}

TEST_F(SequenceTest, ChainedWaitsDoNotDrift) {
  // 0.025 s never lands on a 1/60 s frame; each wait keeps the previous overshoot.
  host.StartSequence(host.Chain(0.025f, 40));
  // Each wait is 1.5 frames. Rounded up separately they would take 2 frames each, and 61 steps
  // would give just 30 marks instead of 40.
  f.Step(61);
  ASSERT_EQ(host.marks.size(), 40u);
  EXPECT_EQ(host.marks.back(), 60) << "forty waits of 0.025 s end at 1.0 s, frame 60";
}

TEST_F(SequenceTest, AwaitingAnotherSequenceRunsItInsideAndContinuesAfter) {
  host.StartSequence(host.Outer());
  f.Step(3);
  // Inner marks in frame 1 and Outer goes on in that same frame; the second Inner then waits for
  // frame 2. Returning from an awaited sequence costs no extra frame.
  EXPECT_EQ(host.marks, (std::vector<int64_t>{1, 1, 2, 2}));
}

TEST_F(SequenceTest, WaitingOnAHandleResumesAfterThatSequenceEnds) {
  auto timer = host.StartSequence(host.WaitSeconds(0.1f));
  // Captures would live in the lambda object and not in the coroutine, so what is needed after the
  // wait is passed as parameters.
  auto waiter = [](Host& h, Platform::SequenceHandle other) -> Sequence {
    co_await other;
    h.Mark();
  };
  host.StartSequence(waiter(host, timer));
  f.Step(10);
  // 0.1 s is 6 frames; the waiter follows one frame after the timer has ended.
  EXPECT_EQ(host.marks, (std::vector<int64_t>{6, 7}));
}

TEST_F(SequenceTest, StoppedByHandleAndEndedWithTheirOwner) {
  auto handle = host.StartSequence(host.Forever());
  f.Step(2);
  host.StopSequence(handle);
  f.Step(2);
  // Two marks from the steps before the stop, none from the two after it.
  EXPECT_EQ(host.marks.size(), 2u);
  EXPECT_FALSE(handle.IsRunning());

  host.StartSequence(host.Forever());
  f.world.Destroy(host.GetGameObject());
  f.Step(1);
  EXPECT_EQ(f.world.Sequences().RunningCount(), 0u);
}

}  // namespace
