// Scale tweens: loop counts and yoyo end points, timing in game time, kill, completion, dead targets.
#include "platform/tween/TweenSystem.h"

#include <gtest/gtest.h>

#include "platform/EngineFixture.h"

namespace {

using Platform::Ease;
using Platform::LoopType;

struct TweenTest : ::testing::Test {
  EngineFixture f;
  Platform::GameObject& slot = f.world.CreateGameObject("slot");
  Platform::Transform& target = slot.GetTransform();
  Platform::TweenSystem& tweens = f.world.Tweens();
  float ScaleX() const { return target.LocalScale().x; }
};

// 0.1 s is six frames of 1/60 s; a tween made before frame 1 runs from frame 1.
TEST_F(TweenTest, YoyoEndsAtTheStartAfterAnEvenLoopCountAndAtTheTargetAfterAnOddOne) {
  struct Case {
    int loops;
    LoopType type;
    float end;
  } cases[] = {{6, LoopType::Yoyo, 1.0f}, {2, LoopType::Yoyo, 1.0f},    {5, LoopType::Yoyo, 1.5f},
               {1, LoopType::Yoyo, 1.5f}, {3, LoopType::Restart, 1.5f}, {0, LoopType::Restart, 1.5f}};
  for (const Case& c : cases) {
    EngineFixture g;
    auto& t = g.world.CreateGameObject("slot").GetTransform();
    auto handle = g.world.Tweens().Scale(t, {1.5f, 1.5f, 1.5f}, 0.1f).SetLoops(c.loops, c.type).SetEase(Ease::OutBack);
    const int frames = 6 * std::max(c.loops, 1);
    g.Step(frames - 1);
    EXPECT_TRUE(handle.IsActive()) << c.loops;
    g.Step(1);
    EXPECT_FALSE(handle.IsActive()) << c.loops;
    EXPECT_EQ(t.LocalScale(), glm::vec3(c.end)) << c.loops;  // exactly, not nearly
    g.Step(10);
    EXPECT_EQ(t.LocalScale(), glm::vec3(c.end)) << c.loops;
  }
}

TEST_F(TweenTest, YoyoRunsForwardThenBackThroughTheSameCurve) {
  tweens.Scale(target, {2.0f, 2.0f, 2.0f}, 0.1f).SetLoops(2, LoopType::Yoyo).SetEase(Ease::Linear);
  struct Sample {
    int frame;
    float scale;
  } samples[] = {{3, 1.5f}, {6, 2.0f}, {8, 2.0f - 1.0f / 3.0f}, {9, 1.5f}, {12, 1.0f}};
  for (const Sample& s : samples) {
    f.Step(s.frame - f.Frame());
    EXPECT_NEAR(ScaleX(), s.scale, 1e-4f) << "frame " << s.frame;
  }
}

TEST_F(TweenTest, TheDefaultCurveEasesOut) {
  tweens.Scale(target, {2.0f, 2.0f, 2.0f}, 0.1f);
  f.Step(3);
  EXPECT_NEAR(ScaleX(), 1.75f, 1e-4f);  // OutQuad at half time: three quarters of the way
}

TEST_F(TweenTest, CompletionRunsOnceInTheLastFrame) {
  std::vector<int64_t> completed;
  tweens.Scale(target, {1.5f, 1.5f, 1.5f}, 0.1f).SetLoops(3, LoopType::Yoyo).OnComplete([&] {
    completed.push_back(f.Frame());
  });
  f.Step(40);
  EXPECT_EQ(completed, (std::vector<int64_t>{18}));
  EXPECT_EQ(tweens.Count(), 0u);
}

// 1/50 s as a float is a hair short, so five of them fall just below 0.1 s.
TEST(TweenTiming, FrameTimesThatRoundDownStillEndOnTime) {
  Platform::World world;
  Platform::HeadlessBackend backend(1.0 / 50.0);
  Platform::Engine engine(world, backend);
  auto& target = world.CreateGameObject("slot").GetTransform();
  auto handle = world.Tweens().Scale(target, {1.5f, 1.5f, 1.5f}, 0.1f);
  engine.Run(5);
  EXPECT_FALSE(handle.IsActive());
  EXPECT_EQ(target.LocalScale(), glm::vec3(1.5f));
}

TEST_F(TweenTest, KillStopsWhereItIsWithoutCompleting) {
  bool completed = false;
  auto handle =
      tweens.Scale(target, {3.0f, 3.0f, 3.0f}, 1.0f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { completed = true; });
  f.Step(20);
  const glm::vec3 atKill = target.LocalScale();
  EXPECT_NE(atKill, glm::vec3(1.0f));
  handle.Kill();
  EXPECT_FALSE(handle.IsActive());
  f.Step(30);
  EXPECT_EQ(target.LocalScale(), atKill);
  EXPECT_FALSE(completed);
  EXPECT_EQ(tweens.Count(), 0u);
}

TEST_F(TweenTest, EndlessLoopsNeverComplete) {
  bool completed = false;
  auto handle =
      tweens.Scale(target, {1.5f, 1.5f, 1.5f}, 0.1f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { completed = true; });
  f.Step(1000);
  EXPECT_TRUE(handle.IsActive());
  EXPECT_FALSE(completed);
  EXPECT_GE(ScaleX(), 1.0f);
  EXPECT_LE(ScaleX(), 1.5f);
}

TEST_F(TweenTest, DestroyingTheTargetEndsItsTween) {
  bool completed = false;
  auto handle = tweens.Scale(target, {1.5f, 1.5f, 1.5f}, 0.1f).OnComplete([&] { completed = true; });
  f.Step(2);
  f.world.Destroy(slot);
  EXPECT_FALSE(handle.IsActive());
  f.Step(10);  // the object is freed at the end of the frame; the tween must not touch it
  EXPECT_FALSE(completed);
  EXPECT_EQ(tweens.Count(), 0u);
  handle.Kill();  // a handle to an ended tween is harmless
}

// Like a timed wait, a tween counts from the start of the frame it was made in.
TEST_F(TweenTest, ATweenStartedDuringAFrameFirstMovesInTheNextFrame) {
  struct Starter : Platform::Component {
    Platform::TweenHandle handle;
    void Update() override {
      if (GameTime().frameCount == 2)
        handle = GetWorld().Tweens().Scale(GetTransform(), {2.0f, 2.0f, 2.0f}, 0.1f).SetEase(Ease::Linear);
    }
  };
  auto& starter = slot.AddComponent<Starter>();
  f.Step(2);
  EXPECT_EQ(ScaleX(), 1.0f);
  f.Step(1);
  EXPECT_NEAR(ScaleX(), 1.0f + 1.0f / 6.0f, 1e-4f);
  f.Step(5);
  EXPECT_FALSE(starter.handle.IsActive());  // frame 8: 0.1 s after frame 2 began
  EXPECT_EQ(ScaleX(), 2.0f);
}

// A pulse up and, before it ends, a pulse back down: the newer tween's value is the one that stays.
TEST_F(TweenTest, TheNewerOfTwoTweensOnOneTargetWins) {
  tweens.Scale(target, {1.5f, 1.5f, 1.5f}, 1.0f);
  f.Step(30);
  tweens.Scale(target, {1.0f, 1.0f, 1.0f}, 1.0f);
  f.Step(30);  // the first one ends here at 1.5, and the second one writes after it
  EXPECT_LT(ScaleX(), 1.5f);
  f.Step(30);
  EXPECT_EQ(ScaleX(), 1.0f);
}

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne) {
  for (Ease ease : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InCubic, Ease::OutCubic,
                    Ease::InOutCubic, Ease::InOutSine, Ease::OutBack}) {
    EXPECT_NEAR(Platform::ApplyEase(ease, 0.0f), 0.0f, 1e-6f) << static_cast<int>(ease);
    EXPECT_NEAR(Platform::ApplyEase(ease, 1.0f), 1.0f, 1e-6f) << static_cast<int>(ease);
  }
  EXPECT_GT(Platform::ApplyEase(Ease::OutBack, 0.7f), 1.0f);
}

}  // namespace
