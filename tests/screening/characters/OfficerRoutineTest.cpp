// The officer's arrest round: walk up, handcuff, lead off, come back, turn and idle; and a second arrest
// ordered before the round is over.
#include <gtest/gtest.h>

#include "screening/characters/CharacterFixture.h"
#include "screening/characters/CopMovingToArrestPointState.h"

namespace {

using CharacterTesting::Floor;
using CharacterTesting::Heading;
using CharacterTesting::StateLog;
using Tarvello::Characters::Character;
using Tarvello::Characters::CopMovingToArrestPointState;

// Spawns an officer at the resting place, logs the states it enters, and runs frames until a named
// state shows up in the log. The tests start a round by entering the walk to the arrest point and
// let the states lead on from one to the next. They then compare the log, positions and frame gaps
// with the level settings.
struct OfficerRoutineTest : ::testing::Test {
  OfficerRoutineTest() {
    floor.settings.copSpawnPoint = {2, 0, 1};
    floor.settings.copSpawnPointAngle = 270.0f;
    floor.settings.copTarget = {0.5f, 0, 1};
    floor.settings.copOutTarget = {0.5f, 0, 5};
    cop = floor.Spawn(floor.settings.copSpawnPoint, floor.settings.copSpawnPointAngle);
    log.Attach(floor, *cop);
    floor.Step(2);
  }

  // Looks for the first entry of the state, so it returns at once if the state was ever entered
  // before. The cap of 5000 frames turns a state that never comes into failed checks instead of an
  // endless loop.
  void RunUntil(const std::string& state) {
    while (log.FrameOf(state) < 0 && floor.Frame() < 5000) floor.Step(1);
  }

  Floor floor;
  Platform::Ref<Character> cop;
  StateLog log;
};

TEST_F(OfficerRoutineTest, FullRoundEndsIdleAtTheSpawnPointWithTheLastTurnFinishingWhileIdle) {
  floor.Enter<CopMovingToArrestPointState>(*cop);
  RunUntil("CopPutHandcuffsState");
  EXPECT_LE(glm::distance(cop->GetTransform().Position(), floor.settings.copTarget), 0.01f);
  EXPECT_TRUE(cop->Animator().IsInState("CopPutHandcuffs"));

  RunUntil("IdleState");
  EXPECT_EQ(log.States(), (std::vector<std::string>{"CopMovingToArrestPointState", "CopPutHandcuffsState",
                                                    "CopMoveOutState", "CopReturnToSpawnState", "IdleState"}));
  EXPECT_EQ(log.FrameOf("CopMoveOutState") - log.FrameOf("CopPutHandcuffsState"), 128) << "2.0 s at the arrest point";
  EXPECT_LE(glm::distance(cop->GetTransform().Position(), floor.settings.copSpawnPoint), 0.01f);
  EXPECT_TRUE(cop->IsTurning()) << "the turn to the resting heading only starts as the officer goes idle";

  floor.Step(60);
  EXPECT_FALSE(cop->IsTurning());
  EXPECT_NEAR(Heading(*cop), 270.0f, 1.0f);
  EXPECT_EQ(log.States().size(), 5u) << "idle is where the round rests";
}

TEST_F(OfficerRoutineTest, ArrestDuringTheReturnWalkSendsTheOfficerStraightBack) {
  floor.Enter<CopMovingToArrestPointState>(*cop);
  RunUntil("CopReturnToSpawnState");
  floor.Step(20);
  ASSERT_TRUE(cop->IsMoving());

  floor.Enter<CopMovingToArrestPointState>(*cop);
  // The frame cap counts from the new order, as the first round has already used up many frames.
  const int64_t ordered = floor.Frame();
  float distance = glm::distance(cop->GetTransform().Position(), floor.settings.copTarget);
  while (cop->IsMoving() && floor.Frame() < ordered + 1000) {
    floor.Step(1);
    const float now = glm::distance(cop->GetTransform().Position(), floor.settings.copTarget);
    // Strict on every frame: any leftover movement towards the spawn point would show as a step
    // that does not close in.
    EXPECT_LT(now, distance) << "frame " << floor.Frame() << ": every step closes in on the arrest point";
    distance = now;
  }
  EXPECT_LE(distance, 0.01f);
  // The walk ends in one frame and the state reacts in the next. The log already holds this state
  // from the first round, so the last entry is checked and not FrameOf.
  floor.Step(1);
  EXPECT_EQ(log.States().back(), "CopPutHandcuffsState");
}

}  // namespace
