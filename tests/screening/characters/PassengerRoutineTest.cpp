// A passenger's routines after the verdict: the pass and the arrest, frame by frame.
#include <gtest/gtest.h>

#include <memory>

#include "screening/characters/CharPassState.h"
#include "screening/characters/CharTurnToCopState.h"
#include "screening/characters/CharacterFixture.h"

namespace {

using CharacterTesting::Floor;
using CharacterTesting::Heading;
using CharacterTesting::StateLog;
using Tarvello::Characters::Character;

// Frames of 1/64 s: 128 frames are exactly 2.0 s and 64 frames exactly 1.0 s.
constexpr int TwoSeconds = 128;
constexpr int OneSecond = 64;

// Starts each test with a passenger standing at the inspection point, facing 0, and a plain
// handcuffs template that can be recognised by name. Three frames have run by then, so tests
// measure from the frame they read themselves and not from zero.
struct PassengerRoutineTest : ::testing::Test {
  PassengerRoutineTest() {
    floor.settings.lookupPoint = {0, 0, 1};
    floor.settings.charOutTarget = {0, 0, 3};
    floor.settings.arrestCharAngle = 90.0f;
    auto handcuffs = std::make_shared<Platform::Template>();
    handcuffs->name = "Handcuffs";
    floor.settings.handcuffsPrefab = handcuffs;
    passenger = floor.Spawn(floor.settings.lookupPoint, 0.0f);
    log.Attach(floor, *passenger);
    floor.Step(3);
  }

  // The path has to match the tree that CharacterTemplate builds; Find starts below the root, so
  // the root's own name is left out.
  Platform::Transform* Hand() const { return passenger->GetTransform().Find("Body/TP L UpperArm/TP L Hand"); }
  int HandcuffsOn() const {
    int count = 0;
    // Adds 1 for each direct child of the hand with the template's name, so a second pair would
    // give 2.
    for (const Platform::Transform* child : Hand()->Children()) count += child->GetGameObject().Name() == "Handcuffs";
    return count;
  }

  Floor floor;
  Platform::Ref<Character> passenger;
  StateLog log;
};

TEST_F(PassengerRoutineTest, PassPlaysWalksOutAtTwoSecondsAndIsRemovedOnceStrictlyAfterTwoMore) {
  // Read before Enter. No frame runs in between, so it is also the frame in which the state is
  // entered.
  const int64_t entered = floor.Frame();
  floor.Enter<Tarvello::Characters::CharPassState>(*passenger);
  floor.Step(1);
  EXPECT_TRUE(passenger->Animator().IsInState("CharPass"));

  // With the frame already run this makes 127, one short of 2.0 s; the next step reaches exactly
  // 128.
  floor.Step(TwoSeconds - 2);
  EXPECT_EQ(log.FrameOf("CharMoveOutState"), -1) << "just before 2.0 s";
  floor.Step(1);
  EXPECT_EQ(log.FrameOf("CharMoveOutState"), entered + TwoSeconds) << "at exactly 2.0 s";

  while (log.FrameOf("CharRemoveState") < 0 && floor.Frame() < 1000) floor.Step(1);
  const int64_t out = log.FrameOf("CharRemoveState");
  EXPECT_LE(glm::distance(passenger->GetTransform().Position(), floor.settings.charOutTarget), 0.01f);
  floor.Step(TwoSeconds);
  // The removal compares with "more than", unlike the walk out, which starts at exactly 2.0 s.
  // Frame 128 must therefore still find the passenger, and frame 129 must not.
  ASSERT_TRUE(passenger) << "exactly 2.0 s after reaching the out point it is still there";
  EXPECT_EQ(floor.Frame(), out + TwoSeconds);
  floor.Step(1);
  EXPECT_FALSE(passenger) << "gone in the first frame more than 2.0 s later";
  floor.Step(5);
  EXPECT_EQ(log.States(), (std::vector<std::string>{"CharPassState", "CharMoveOutState", "CharRemoveState"}));
}

TEST_F(PassengerRoutineTest, ArrestTurnsFastThenCuffsStrictlyAfterOneSecondOnceAndWalksOutAtTwo) {
  const int64_t entered = floor.Frame();
  floor.Enter<Tarvello::Characters::CharTurnToCopState>(*passenger);
  // Five times 90 degrees a second: 7.03125 a frame, so the 90-degree turn ends in its 13th frame.
  floor.Step(13);
  EXPECT_FALSE(passenger->IsTurning());
  // Twelve frames cover 84.375 degrees and leave 5.625, less than one step of 7.03125. A full 13th
  // step would end at 91.40625, outside this tolerance.
  EXPECT_NEAR(Heading(*passenger), 90.0f, 1.0f);
  EXPECT_EQ(log.FrameOf("CharPutHandcuffsState"), -1) << "the state sees the end of the turn a frame later";
  floor.Step(1);
  const int64_t cuffing = log.FrameOf("CharPutHandcuffsState");
  EXPECT_EQ(cuffing, entered + 14);
  EXPECT_TRUE(passenger->Animator().IsInState("CharPutHandcuffs"));

  floor.Step(OneSecond);
  EXPECT_EQ(HandcuffsOn(), 0) << "not at exactly 1.0 s";
  floor.Step(1);
  ASSERT_EQ(HandcuffsOn(), 1) << "in the first frame after 1.0 s";
  const Platform::Transform& cuffs = *Hand()->Children().front();
  EXPECT_NEAR(glm::distance(cuffs.LocalPosition(), glm::vec3(0.038f, 0.053f, 0.012f)), 0.0f, 1e-6f);
  EXPECT_NEAR(glm::distance(cuffs.LocalScale(), glm::vec3(15.177f)), 0.0f, 1e-4f);
  const glm::quat expected = Platform::Transform::FromEuler({6.9f, 29.289f, -119.104f});
  // A quaternion and its negative are the same rotation, so the dot product may be near 1 or -1,
  // and only its size counts.
  EXPECT_GT(std::abs(glm::dot(cuffs.LocalRotation(), expected)), 0.99999f);

  // 64 + 1 + 62 frames make 127 since the cuffing state began, so the walk out must not have
  // started; one more step makes 128.
  floor.Step(TwoSeconds - OneSecond - 2);
  EXPECT_EQ(log.FrameOf("CharMoveOutState"), -1);
  floor.Step(1);
  EXPECT_EQ(log.FrameOf("CharMoveOutState"), cuffing + TwoSeconds);
  floor.Step(30);
  EXPECT_EQ(HandcuffsOn(), 1) << "the handcuffs go on once and stay on";
}

TEST_F(PassengerRoutineTest, PassengerAlreadyFacingTheOfficerLeavesTheTurnInTheSecondFrame) {
  // Leaves 0.5 degrees to the goal of 90, already within the one degree at which a turn ends. The
  // turn is over in the first frame and the state notices in the second, against 14 frames from
  // heading 0.
  passenger->TurnTo(89.5f, 1.0f);
  const int64_t entered = floor.Frame();
  floor.Enter<Tarvello::Characters::CharTurnToCopState>(*passenger);
  floor.Step(2);
  EXPECT_EQ(log.FrameOf("CharPutHandcuffsState"), entered + 2);
}

}  // namespace
