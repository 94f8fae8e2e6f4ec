// The character actor: walking and its stopping rule, turning and its angle measure, rotate buttons,
// fastening objects to bones, shadows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "screening/characters/CharacterFixture.h"

namespace {

using CharacterTesting::Floor;
using CharacterTesting::Heading;
using Tarvello::Characters::Character;

// Steps a character frame by frame and compares its position, heading and animator parameters with
// values worked out by hand. Walks and turns advance by a fixed amount per 1/64 s frame, so the
// tests can name the exact frame in which each one ends. Both stop short of the goal once the rest
// is within a tolerance. The later tests cover the rotate buttons, objects fastened to bones and
// shadow switches.
float SpeedOf(const Character& c) { return c.Animator().GetFloat(Character::AnimatorSpeedParameter); }
float TurnOf(const Character& c) { return c.Animator().GetFloat(Character::TurnParameterHash); }
// The shorter way round the circle, so headings on both sides of 0 compare correctly: 350 and 10
// differ by 340, and min(340, 20) gives 20. The result has no sign and does not tell which way a
// turn went.
float AngularDistance(float a, float b) {
  const float d = std::fmod(std::abs(a - b), 360.0f);
  return std::min(d, 360.0f - d);
}

TEST(CharacterTest, WalkEndsWithinStoppingDistanceAndDropsSpeedInThatFrame) {
  Floor floor;
  floor.settings.characterMovingSpeed = 0.5f;  // 0.0078125 a frame: 0.1 is left 0.00625 short after 12 frames
  auto walker = floor.Spawn({0, 0, 0}, 90.0f);
  walker->MoveTo({0.1f, 0, 0});
  EXPECT_EQ(SpeedOf(*walker), 1.0f);

  // 11 frames of 0.0078125 cover 0.0859375, which leaves more than the 0.01 stopping distance. The
  // twelfth reaches 0.09375 and ends the walk.
  floor.Step(11);
  EXPECT_TRUE(walker->IsMoving()) << "0.0140625 left: still walking";
  EXPECT_EQ(SpeedOf(*walker), 1.0f);
  floor.Step(1);
  EXPECT_FALSE(walker->IsMoving()) << "0.00625 left is within 0.01";
  EXPECT_EQ(SpeedOf(*walker), 0.0f);
  EXPECT_NEAR(walker->GetTransform().Position().x, 0.09375f, 1e-6f) << "the walk stops short, it does not snap";
  floor.Step(5);
  EXPECT_NEAR(walker->GetTransform().Position().x, 0.09375f, 1e-6f);
}

TEST(CharacterTest, WalkFacesItsGoalOnceAtPlainSpeed) {
  struct Case {
    glm::vec3 target;
    float heading;
  };
  // Headings run from +z towards +x, so {1, 0, 1} is 45 and {-2, 0, 0} is 270. The last case has a
  // height of 5 and still gives 0, because height plays no part in the heading.
  for (const Case& c :
       {Case{{1, 0, 1}, 45.0f}, Case{{-2, 0, 0}, 270.0f}, Case{{0, 0, -3}, 180.0f}, Case{{0, 5, 2}, 0.0f}}) {
    Floor floor;
    auto walker = floor.Spawn({0, 0, 0}, 0.0f);
    walker->MoveTo(c.target);
    EXPECT_TRUE(walker->IsTurning());
    floor.Step(1);
    // Plain speed is 90 degrees a second, or 1.40625 a frame. The min covers the goal of heading
    // 0, where there is nothing to turn and the expected change is 0.
    EXPECT_NEAR(AngularDistance(Heading(*walker), 0.0f), std::min(1.40625f, AngularDistance(c.heading, 0.0f)), 0.01f)
        << "one frame of plain-speed turning towards " << c.heading;
    // The longest turn here, 180 degrees, takes 128 frames at plain speed, so 200 are enough for
    // each case.
    floor.Step(200);
    EXPECT_FALSE(walker->IsTurning());
    EXPECT_LE(AngularDistance(Heading(*walker), c.heading), 1.0f);
  }
}

TEST(CharacterTest, WalkToWhereItStandsEndsInTheFirstFrameAndHeadsToZero) {
  Floor floor;
  auto walker = floor.Spawn({2, 0, 3}, 90.0f);
  walker->MoveTo({2, 0, 3});
  floor.Step(1);
  EXPECT_FALSE(walker->IsMoving());
  EXPECT_EQ(SpeedOf(*walker), 0.0f);
  EXPECT_TRUE(walker->IsTurning()) << "a zero direction aims at heading 0";
  // From 90 back to 0 takes 64 frames at plain speed.
  floor.Step(100);
  EXPECT_LE(AngularDistance(Heading(*walker), 0.0f), 1.0f);
}

TEST(CharacterTest, TurnEndsWithinOneDegreeAndClearsTurnEvenWhileARotateButtonIsHeld) {
  Floor floor;
  auto turner = floor.Spawn({0, 0, 0}, 0.0f);
  turner->Turn(89.5f, 1.0f);  // 1.40625 a frame: 0.90625 left after 63 frames
  floor.Step(62);
  EXPECT_TRUE(turner->IsTurning()) << "2.3 degrees left";
  floor.Step(1);
  EXPECT_FALSE(turner->IsTurning());
  EXPECT_NEAR(Heading(*turner), 88.59375f, 0.01f) << "the turn stops short of its goal";

  // The same with the rotate button down: the button's "Turn" is cleared when the turn ends, so the
  // turning animation stops with it although the button is still held.
  turner->Turn(120.0f, 1.0f);
  turner->RotateLeft(true);
  EXPECT_EQ(TurnOf(*turner), 1.0f);
  while (turner->IsTurning() && floor.Frame() < 1000) floor.Step(1);
  EXPECT_EQ(TurnOf(*turner), 0.0f);
  const float settled = Heading(*turner);
  // Had "Turn" stayed set, the turning animation would add about 21 degrees in these 30 frames (45
  // degrees a second for 30/64 s).
  floor.Step(30);
  EXPECT_EQ(Heading(*turner), settled);
}

TEST(CharacterTest, TurnToIsInstantWhateverTheMultiplierAndLeavesATurnUnderWayGoing) {
  for (const float multiplier : {0.0f, 1.0f, 5.0f}) {
    Floor floor;
    auto c = floor.Spawn({0, 0, 0}, 0.0f);
    c->TurnTo(45.0f, multiplier);
    EXPECT_NEAR(Heading(*c), 45.0f, 1e-3f);
    EXPECT_FALSE(c->IsTurning());
  }
  Floor floor;
  auto c = floor.Spawn({0, 0, 0}, 0.0f);
  c->Turn(90.0f, 1.0f);
  c->TurnTo(45.0f, 1.0f);
  EXPECT_TRUE(c->IsTurning());
  // The goal of 90 outlives the jump to 45. If TurnTo had cancelled the turn, the heading would
  // stay at 45.
  floor.Step(200);
  EXPECT_NEAR(Heading(*c), 90.0f, 1.0f);
}

TEST(CharacterTest, RotateButtonsOutsideTheInspectionDriveOnlyTheCharactersOwnTurn) {
  Floor floor;
  auto c = floor.Spawn({0, 0, 0}, 0.0f);
  c->RotateRight(true);
  EXPECT_EQ(TurnOf(*c), -1.0f);
  // 64 frames are one second, so the animation turns the character by 45 degrees. To the right is
  // negative, which reads as 315.
  floor.Step(64);
  EXPECT_NEAR(Heading(*c), 360.0f - CharacterTesting::TurnAnimationSpeed, 0.1f) << "the turning animation turns it";
  c->RotateRight(false);
  EXPECT_EQ(TurnOf(*c), 0.0f);
  c->RotateLeft(true);
  EXPECT_EQ(TurnOf(*c), 1.0f);
  c->RotateLeft(false);
  EXPECT_EQ(TurnOf(*c), 0.0f);
}

TEST(CharacterTest, AttachObjectUsesTheLastMatchingNodeDepthFirstAndLeavesObjectsWithoutAMatch) {
  Floor floor;
  auto c = floor.Spawn({0, 0, 0}, 0.0f);
  // A second node of the hand's name, later in depth-first order than the real one.
  Platform::GameObject& decoy = floor.world.CreateGameObject("TP L Hand", c->GetTransform().Find("Body/TP R UpperArm"));
  Platform::GameObject& cuffs = floor.world.CreateGameObject("Cuffs");

  c->AttachObject("TP L Hand", cuffs, {0.1f, 0.2f, 0.3f}, {0, 90, 0}, {2, 2, 2});
  // The real hand also matches the name but comes earlier, so the cuffs end up on the decoy. A
  // search that stopped at its first match would fail here.
  EXPECT_EQ(cuffs.GetTransform().Parent(), &decoy.GetTransform());
  EXPECT_EQ(cuffs.GetTransform().LocalPosition(), glm::vec3(0.1f, 0.2f, 0.3f));
  EXPECT_NEAR(cuffs.GetTransform().LocalEulerAngles().y, 90.0f, 1e-3f);
  EXPECT_EQ(cuffs.GetTransform().LocalScale(), glm::vec3(2.0f));

  Platform::GameObject& loose = floor.world.CreateGameObject("Loose");
  loose.GetTransform().SetLocalPosition({5, 0, 0});
  c->AttachObject("tp l hand", loose, {0, 0, 0}, {0, 0, 0}, {1, 1, 1});
  EXPECT_EQ(loose.GetTransform().Parent(), nullptr) << "names match exactly";
  // Without a match the object keeps its own offset as well as its missing parent: the zero offset
  // passed in is not applied.
  EXPECT_EQ(loose.GetTransform().LocalPosition(), glm::vec3(5, 0, 0));
}

TEST(CharacterTest, EnableShadowsSwitchesEverySkinnedRendererAndNothingElse) {
  Floor floor;
  auto c = floor.Spawn({0, 0, 0}, 0.0f);
  Platform::GameObject& hidden = floor.world.CreateGameObject("Coat", c->GetTransform().Find("Body"));
  // The coat is inactive when shadows are switched, so the search for renderers must include
  // inactive objects.
  hidden.SetActive(false);
  auto& body = c->GetTransform().Find("Body")->GetGameObject().AddComponent<Platform::SkinnedMeshRenderer>();
  auto& coat = hidden.AddComponent<Platform::SkinnedMeshRenderer>();
  auto& badge = c->GetGameObject().AddComponent<Platform::MeshRenderer>();

  c->EnableShadows(false);
  for (Platform::Renderer* r : {static_cast<Platform::Renderer*>(&body), static_cast<Platform::Renderer*>(&coat)}) {
    EXPECT_FALSE(r->CastShadows());
    EXPECT_FALSE(r->ReceiveShadows());
  }
  // A plain MeshRenderer on the same character keeps its shadows, which shows that the switch
  // picks renderers by type.
  EXPECT_TRUE(badge.CastShadows());
  c->EnableShadows(true);
  EXPECT_TRUE(body.CastShadows());
  EXPECT_TRUE(coat.ReceiveShadows());
}

}  // namespace
