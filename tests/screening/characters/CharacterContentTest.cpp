// The character content as shipped: pools, templates that look apart, clips that pose them; and the
// clear stop on a record whose templates the routines could not drive.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "app/GameContent.h"
#include "app/GameFixture.h"
#include "platform/TempFolder.h"
#include "platform/animation/Animator.h"
#include "platform/backends/headless/HeadlessBackend.h"
#include "platform/content/ContentError.h"
#include "platform/engine/Engine.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/scene/World.h"
#include "screening/characters/CharTurnToCopState.h"
#include "screening/characters/Character.h"
#include "screening/characters/CopMovingToArrestPointState.h"
#include "screening/characters/IdleState.h"
#include "screening/characters/LookupState.h"

namespace {

using Tarvello::Characters::Character;
using Tarvello::Characters::CharacterFactory;

// Bone path from a character's root, in the form Transform::Find takes. The last part is also the
// node name that AttachObject and the record check use, so renaming the bone in a model affects
// all of them.
constexpr const char* HandPath = "Hips/Spine/Chest/TP L UpperArm/TP L Forearm/TP L Hand";
constexpr const char* RightHandPath = "Hips/Spine/Chest/TP R UpperArm/TP R Forearm/TP R Hand";

// One template instantiated in a world of its own, without an engine. Nothing animates it, so its
// bones stay in the pose the template gives them.
struct Copy {
  explicit Copy(const Platform::TemplateRef& source) : root(world.Instantiate(*source)) {}
  // Dereferenced without a check because loading the content already refuses a pool entry whose
  // root has no Character.
  const Character& Passenger() const { return *root.GetComponent<Character>(); }
  // The materials the skinned body wears, part by part: the template's look.
  std::multiset<std::string> Look() const {
    // A multiset ignores the order of the parts but counts repeats, so two parts sharing a
    // material add two entries to the look.
    std::multiset<std::string> look;
    for (const auto* r : root.GetComponentsInChildren<Platform::SkinnedMeshRenderer>(true))
      for (const auto& material : r->SharedMaterials()) look.insert(material->Name());
    return look;
  }
  // Must stay declared before root: members are initialised in declaration order, and root is
  // created inside this world.
  Platform::World world;
  Platform::GameObject& root;
};

// The passengers, the prisoners and the officer.
std::vector<Platform::TemplateRef> EveryPersonOfTheGame(Tarvello::GameContent& content) {
  const CharacterFactory::Settings& pools = content.GameConfig().characterFactorySettings;
  // A copy of the pool, so that appending the prisoners and the officer leaves the content's own
  // list as it was loaded.
  std::vector<Platform::TemplateRef> people = pools.prefabs;
  people.insert(people.end(), pools.prisoners.begin(), pools.prisoners.end());
  people.push_back(pools.copPrefab);
  return people;
}

// The head counts are lower bounds, so content can gain people without touching this test. The
// chance of a woman is compared as an exact value, and every passenger added must have a look of
// its own.
TEST(CharacterContent, PoolsHoldThreeOfEachSexTwoPrisonersAndAnOfficerInBlue) {
  Tarvello::GameContent content(CHECKPOINT_TEST_CONTENT);
  const CharacterFactory::Settings& pools = content.GameConfig().characterFactorySettings;
  int men = 0;
  int women = 0;
  // Equal looks collapse into one entry, so the set is as large as the pool only if no two
  // passengers wear the same materials.
  std::set<std::multiset<std::string>> looks;
  for (const Platform::TemplateRef& prefab : pools.prefabs) {
    const Copy copy(prefab);
    // The conditional picks which counter to increment, so each passenger counts exactly once.
    ++(copy.Passenger().male ? men : women);
    EXPECT_GE(copy.Look().size(), 6u) << prefab->name << ": skin, hair, eyes and clothes";
    EXPECT_NE(copy.root.GetTransform().Find(HandPath), nullptr) << prefab->name;
    looks.insert(copy.Look());
  }
  EXPECT_GE(men, 3);
  EXPECT_GE(women, 3);
  EXPECT_EQ(looks.size(), pools.prefabs.size()) << "no two passengers dress alike";
  EXPECT_GE(pools.prisoners.size(), 2u);
  EXPECT_FLOAT_EQ(pools.femaleChance, 0.6f);

  // The officer is the model's skinned body, wearing content's uniform material among its parts.
  const Copy officer(pools.copPrefab);
  const Platform::Transform* body = officer.root.GetTransform().Find("OfficerBody");
  ASSERT_NE(body, nullptr);
  const auto* skin = body->GetGameObject().GetComponent<Platform::SkinnedMeshRenderer>();
  // Stops the test here, because the slots below are read through this pointer.
  ASSERT_TRUE(skin && skin->IsSkinned());
  const auto& slots = skin->SharedMaterials();
  const auto uniform =
      std::find_if(slots.begin(), slots.end(), [](const auto& m) { return m->Name() == "CharUniformBlue"; });
  ASSERT_NE(uniform, slots.end());
  // The colour's x, y and z are red, green and blue. With blue at 0.6, red and green must each
  // stay below 0.4, so a grey or merely bluish uniform fails.
  EXPECT_GT((*uniform)->Color().z, (*uniform)->Color().x + 0.2f) << "blue over red";
  EXPECT_GT((*uniform)->Color().z, (*uniform)->Color().y + 0.2f) << "blue over green";
}

// Every person is built to their own height on the one skeleton, so each must play its own model's
// clips: another's would move its bones to the other's lengths. Their hips keep their own height in
// every state.
TEST(CharacterContent, EveryCharacterPlaysClipsThatKeepItsOwnBoneLengths) {
  Tarvello::GameContent content(CHECKPOINT_TEST_CONTENT);
  const std::vector<Platform::TemplateRef> people = EveryPersonOfTheGame(content);
  std::set<float> heights;
  for (const Platform::TemplateRef& person : people) {
    const Copy copy(person);
    // Read from the fresh copy before any clip has played, so it is the height built into the
    // template and not one that an animation set.
    const float restingHips = copy.root.GetTransform().Find("Hips")->LocalPosition().y;
    heights.insert(restingHips);
    const auto& controller = copy.root.GetComponent<Platform::Animator>()->Controller();
    for (const auto& state : controller->states) {
      for (const Platform::AnimationClip::Curve& curve : state.clip.curves) {
        // Only position curves on the hips are compared, at the start of each clip. The 0.03
        // leaves room for a pose that sits slightly lower or higher, while a clip made for a
        // clearly taller or shorter person falls outside it.
        if (curve.path == "Hips" && curve.property == Platform::AnimationClip::Property::LocalPosition) {
          EXPECT_NEAR(curve.Evaluate(0.0f).y, restingHips, 0.03f) << person->name << " " << state.name;
        }
      }
    }
  }
  // The set counts distinct heights. If everybody were equally tall, clips swapped between two
  // people would pass the check above unnoticed.
  EXPECT_GE(heights.size(), 5u) << "people of several heights, or this proves nothing";
}

// Every person blinks while standing and while walking: the lids' bone stretches down over the eyes
// and back. A point a centimetre below the lids' hinge is carried that far with the eyes open and
// several times as far mid-blink.
TEST(CharacterContent, EveryPersonBlinksStandingAndWalking) {
  Tarvello::GameContent content(CHECKPOINT_TEST_CONTENT);
  const std::vector<Platform::TemplateRef> people = EveryPersonOfTheGame(content);
  for (const Platform::TemplateRef& person : people) {
    for (const float speed : {0.0f, 1.0f}) {
      // A new world for each person and speed, so the walking run does not inherit the animator
      // state or blink timing of the standing one.
      Platform::World world;
      Platform::HeadlessBackend backend;
      Platform::Engine engine(world, backend);
      const Platform::GameObject& copy = world.Instantiate(*person);
      const auto* skin = copy.GetComponentInChildren<Platform::SkinnedMeshRenderer>();
      ASSERT_TRUE(skin && skin->IsSkinned()) << person->name;
      const auto& bones = skin->Bones();
      const auto lids = std::find_if(bones.begin(), bones.end(), [](const auto& b) { return b->Name() == "Eyelids"; });
      ASSERT_NE(lids, bones.end()) << person->name;
      // The bone palette is looked up by the bone's position in Bones(), so the index is kept and
      // not just the bone.
      const size_t index = static_cast<size_t>(lids - bones.begin());
      // Both points are taken in the skin's own space before the first frame, while the lids are
      // still as the template has them.
      const glm::vec3 hinge = skin->GetTransform().InverseTransformPoint((*lids)->GetTransform().Position());
      const glm::vec3 below = hinge - glm::vec3(0.0f, 0.01f, 0.0f);
      // Set before the first frame, so the whole measurement runs at this speed: 0 for standing, 1
      // for walking.
      copy.GetComponent<Platform::Animator>()->SetFloat("Speed", speed);
      // Starting values that the first frame replaces: least begins far above the expected 0.01
      // and most at zero.
      float least = 1.0f;
      float most = 0.0f;
      // The frames must span at least one whole blink, since the largest reach is seen only while
      // the lids are down.
      for (int frame = 0; frame < 150; ++frame) {
        engine.Run(1);
        const glm::mat4 lid = skin->BonePalette()[index];
        // Both points go through the same matrix, so its translation cancels out and a turn does
        // not change the distance. What remains is the stretch: 0.01 with the lids open, and over
        // 0.05 once they are pulled to more than five times their length. The walk's own movement
        // therefore does not count as a blink.
        const float reach =
            glm::distance(glm::vec3(lid * glm::vec4(hinge, 1.0f)), glm::vec3(lid * glm::vec4(below, 1.0f)));
        least = std::min(least, reach);
        most = std::max(most, reach);
      }
      const char* doing = speed > 0.0f ? " walking" : " standing";
      EXPECT_NEAR(least, 0.01f, 0.002f) << person->name << doing << ": open lids keep their size";
      EXPECT_GT(most, 0.05f) << person->name << doing << " never closes the eyes";
    }
  }
}

// Scene 0 as the game composes it, with the shipped templates and settings: what a player would see.
TEST(CharacterContent, ShippedCharactersWalkWithABobAndPlayAWholeArrest) {
  GameFixture game;
  game.Start();
  const Tarvello::GameController::Settings& settings = game.content.GameConfig().gameSettings;
  auto& factory = game.Scene().Resolve<Character::Factory>();
  // The third argument tells the two apart: false creates the passenger, true the officer.
  const Platform::Ref<Character> passenger = factory.Create(settings.lookupPoint, 0.0f, false, false);
  const Platform::Ref<Character> cop = factory.Create(settings.copSpawnPoint, settings.copSpawnPointAngle, true, false);
  // These references point into the passenger's own hierarchy. They go when the passenger is
  // removed, so nothing may use them after the long loop at the end of this test.
  Platform::Transform& hips = *passenger->GetTransform().Find("Hips");
  Platform::Transform& hand = *passenger->GetTransform().Find(HandPath);
  // Measured in the passenger's own space, so walking and turning on the spot do not shift the
  // value and only the pose does.
  const auto handFromRoot = [&] { return passenger->GetTransform().InverseTransformPoint(hand.Position()); };

  passenger->MoveTo(settings.lookupPoint + glm::vec3(0, 0, 1));
  float low = 10.0f;
  float high = 0.0f;
  // The walk must outlast these 30 frames, because the animator is expected to be in Walk still
  // when the loop ends.
  for (int frame = 0; frame < 30; ++frame) {
    game.Step();
    low = std::min(low, hips.LocalPosition().y);
    high = std::max(high, hips.LocalPosition().y);
  }
  EXPECT_TRUE(passenger->Animator().IsInState("Walk"));
  EXPECT_GT(high - low, 0.02f) << "the walk bobs";
  while (passenger->IsMoving()) game.Step();
  // Gives the animator time to get from Walk to Idle before the resting hand is measured, as that
  // position is the baseline for the handcuff check.
  game.Step(30);
  EXPECT_TRUE(passenger->Animator().IsInState("Idle"));
  const glm::vec3 resting = handFromRoot();

  passenger->ChangeState(game.Scene().Resolve<Tarvello::Characters::CharTurnToCopState::Factory>().Create(*passenger));
  cop->ChangeState(game.Scene().Resolve<Tarvello::Characters::CopMovingToArrestPointState::Factory>().Create(*cop));
  // The turn, then 1.5 s of the hands going up and coming down behind the back.
  const Platform::Transform& head = *passenger->GetTransform().Find("Hips/Spine/Chest/Neck/Head");
  // Taken before the hands go up, in the same space as the hand, so the two heights can be
  // compared directly.
  const float headHeight = passenger->GetTransform().InverseTransformPoint(head.Position()).y;
  float highest = 0.0f;
  for (int frame = 0; frame < 120; ++frame) {
    game.Step();
    // The hands are down again by the end of the loop, so the highest point has to be collected
    // frame by frame.
    highest = std::max(highest, handFromRoot().y);
  }
  EXPECT_GT(highest, headHeight) << "hands raised when stopped";
  const glm::vec3 held = handFromRoot();
  // x is the sideways distance from the body's middle, and the absolute value makes the side
  // irrelevant. A hand resting at 0.30 has to end up within 0.15.
  EXPECT_LT(std::abs(held.x), std::abs(resting.x) - 0.15f) << "hands brought together for the handcuffs";
  // Stops the test if nothing is attached, since the next lines read child 0. The exact count also
  // catches a second pair of cuffs.
  ASSERT_EQ(hand.ChildCount(), 1);
  EXPECT_EQ(hand.GetChild(0).GetGameObject().Name(), "Handcuffs");
  // The cuffs close round the wrists, not round the fingers or in the air beside them.
  const Platform::Transform& rightHand = *passenger->GetTransform().Find(RightHandPath);
  // The cuffs hang on the left hand, so CuffL follows that wrist by itself. CuffR meets the right
  // wrist only if the pose brings the two hands together, and it is allowed 0.06 where the left
  // gets 0.03.
  EXPECT_LT(glm::distance(hand.GetChild(0).Find("CuffL")->Position(), hand.Position()), 0.03f);
  EXPECT_LT(glm::distance(hand.GetChild(0).Find("CuffR")->Position(), rightHand.Position()), 0.06f);

  const auto idle = [&] {
    // The cast gives null for a state of another type, so this is true only while the officer is
    // in IdleState.
    return dynamic_cast<Tarvello::Characters::IdleState*>(cop->CurrentState().get()) != nullptr;
  };
  // Runs until the passenger is gone and the officer stands idle and has finished turning. The
  // limit of 3600 frames keeps an arrest that gets stuck from hanging the test; the expectations
  // below then report it.
  for (int frame = 0; frame < 60 * 60 && (passenger || !idle() || cop->IsTurning()); ++frame) game.Step();
  EXPECT_FALSE(passenger) << "led off and removed";
  EXPECT_LE(glm::distance(cop->GetTransform().Position(), settings.copSpawnPoint), 0.01f);
  const float heading = cop->GetTransform().EulerAngles().y;
  EXPECT_NEAR(std::fmod(heading - settings.copSpawnPointAngle + 720.0f, 360.0f), 0.0f, 1.0f);
  EXPECT_TRUE(cop->Animator().IsInState("Idle"));
}

// The inspected passenger's X-ray body is drawn on that passenger's own bones, whoever it is.
TEST(CharacterContent, TheInspectedPassengersXRayBodyIsDrawnOnThatPassengersBones) {
  GameFixture game;
  game.Start();
  const Tarvello::GameController::Settings& settings = game.content.GameConfig().gameSettings;
  const Platform::Ref<Character> passenger =
      game.Scene().Resolve<Character::Factory>().Create(settings.lookupPoint, 0.0f, false, false);
  const auto lookup = game.Scene().Resolve<Tarvello::Characters::LookupState::Factory>().Create(*passenger);
  // The scan target is read only after the passenger has entered the state, so this has to come
  // before the checks below.
  passenger->ChangeState(lookup);
  ASSERT_TRUE(lookup->ScanTarget());
  const auto* skin = lookup->ScanTarget()->GetGameObject().GetComponentInChildren<Platform::SkinnedMeshRenderer>();
  ASSERT_TRUE(skin && skin->IsSkinned());
  for (const auto& bone : skin->Bones()) {
    const Platform::Transform* up = &bone->GetTransform();
    while (up && up != &passenger->GetTransform()) up = up->Parent();
    // The climb ends either at the passenger or, past the topmost parent, at null. Null means that
    // the bone hangs under somebody else, and the X-ray body would not move with this passenger.
    EXPECT_NE(up, nullptr) << bone->Name() << " is not the passenger's";
  }
}

// Headless, the officer's model clips move its bones as in the window: what is fastened to the hand
// swings with the walk, the same way on every run.
TEST(CharacterContent, WhatTheOfficersHandHoldsFollowsTheWalkClipHeadless) {
  // Each call builds and starts a complete game, so the second run shares no state with the first
  // and can be compared with it.
  const auto run = [] {
    GameFixture game;
    game.Start();
    const Tarvello::GameController::Settings& settings = game.content.GameConfig().gameSettings;
    const Platform::Ref<Character> cop = game.Scene().Resolve<Character::Factory>().Create(
        settings.copSpawnPoint, settings.copSpawnPointAngle, true, false);
    Platform::GameObject& held = game.World().CreateGameObject("Held");
    // With no offset, no rotation and unit scale, the held object sits exactly on the hand and its
    // path is the hand's path.
    cop->AttachObject("TP L Hand", held, glm::vec3(0.0f), glm::vec3(0.0f), glm::vec3(1.0f));
    cop->MoveTo(settings.copSpawnPoint + glm::vec3(0, 0, 2));
    std::vector<glm::vec3> path;  // the held object, seen from the officer's root
    for (int frame = 0; frame < 40; ++frame) {
      game.Step();
      // Seen from the root, the officer's progress across the floor drops out and only the swing
      // of the arm is left.
      path.push_back(cop->GetTransform().InverseTransformPoint(held.GetTransform().Position()));
    }
    EXPECT_TRUE(cop->Animator().IsInState("Walk"));
    return path;
  };
  const std::vector<glm::vec3> path = run();
  float swing = 0.0f;
  // The swing is the greatest distance from the first recorded position, so a hand that moves
  // stiffly along with the body gives about zero.
  for (const glm::vec3& p : path) swing = std::max(swing, glm::distance(p, path.front()));
  EXPECT_GT(swing, 0.05f) << "the hand does not swing while walking";
  // An exact comparison of all 40 positions without tolerance: one differing bit of movement in
  // any frame fails it.
  EXPECT_EQ(run(), path) << "a second run moved the hand differently";
}

// Builds the text of a character record. The officer's name is quoted here, but prefabs and
// prisoners are pasted in as ready JSON list items with their own quotes, so an empty string gives
// an empty list. The chance is inserted bare, as a number.
std::string Pools(const std::string& cop, const std::string& prefabs, const std::string& prisoners,
                  const std::string& chance = "0.6") {
  return R"({"CharacterFactorySettings": {"copPrefab": ")" + cop + R"(", "prefabs": [)" + prefabs +
         R"(], "prisoners": [)" + prisoners + R"(], "femaleChance": )" + chance + "}}";
}

// Each case writes one record into a fresh copy of the shipped content and loads it. The expected
// message names the file and the JSON path of the offending entry, with list positions counted
// from zero, so a mistake in the second prefab reads prefabs/1.
TEST(CharacterContent, RecordStopsAtTheEntryWhoseTemplateTheRoutinesCouldNotDrive) {
  // Templates the routines cannot use, beside the real ones.
  const char* broken = R"([
    {"name": "Plain"},
    {"name": "Stiff", "components": [{"type": "Character", "male": true}]},
    {"name": "Mute", "components": [{"type": "Character", "male": true}, {"type": "Animator", "controller": "Mute"}]},
    {"name": "Handless", "components": [{"type": "Character", "male": false}, {"type": "Animator", "controller": "PassengerMan1"}]}
  ])";
  // Has the floats Speed and Turn but no trigger at all, so for an officer the check gets as far
  // as the first missing trigger, CopPutHandcuffs.
  const char* muteController = R"({"animatorController": {"Mute": {
    "parameters": [{"name": "Speed", "type": "Float"}, {"name": "Turn", "type": "Float"}], "states": [{"name": "Stand"}]}}})";
  // The smallest valid passenger pool, one man and one woman, for the cases whose mistake lies
  // elsewhere.
  const std::string both = R"("PassengerMan1", "PassengerWoman1")";
  struct Case {
    std::string record;
    std::string message;  // empty: the record loads
  };
  // Handless appears twice on purpose: it borrows a real controller but has no bones, so it loads
  // as the officer and is refused as a passenger, who needs a hand for the cuffs. Messages that
  // end in a colon and a space fix only the place and leave the wording after it open.
  const Case cases[] = {
      {Pools("Handless", both, R"("PrisonerMan")"), ""},  // the officer is never handcuffed
      {Pools("Officer", R"("PassengerMan1", "Plain")", R"("PrisonerMan")"),
       "/CharacterFactorySettings/prefabs/1: template 'Plain' has no Character on its root"},
      {Pools("Officer", both, R"("Stiff")"),
       "/CharacterFactorySettings/prisoners/0: template 'Stiff' needs an Animator on its root whose controller has the "
       "float \"Speed\""},
      {Pools("Mute", both, R"("PrisonerMan")"),
       "/CharacterFactorySettings/copPrefab: template 'Mute' needs an Animator on its root whose controller has the "
       "trigger \"CopPutHandcuffs\""},
      {Pools("Officer", R"("PassengerMan1", "Handless")", R"("PrisonerMan")"),
       "/CharacterFactorySettings/prefabs/1: template 'Handless' has no node named \"TP L Hand\""},
      {Pools("Officer", R"("PassengerMan1", "PassengerMan2")", R"("PrisonerMan")"),
       "/CharacterFactorySettings/prefabs: needs at least one man and one woman"},
      {Pools("Officer", both, ""), "/CharacterFactorySettings/prisoners: needs at least one prisoner"},
      {Pools("Officer", both, R"("PrisonerMan")", "1.5"), "/CharacterFactorySettings/femaleChance: "},
      {Pools("Officer", R"("PassengerMan9", "PassengerWoman1")", R"("PrisonerMan")"),
       "/CharacterFactorySettings/prefabs/0: "},
  };
  for (const Case& c : cases) {
    PlatformTests::TempFolder folder;
    const std::filesystem::path root = folder / "content";
    // The shipped content is copied first, so the files written below never touch the original and
    // every case starts from the same state.
    std::filesystem::copy(CHECKPOINT_TEST_CONTENT, root, std::filesystem::copy_options::recursive);
    std::ofstream(root / "templates" / "Broken.json") << broken;
    std::ofstream(root / "assets" / "broken.json") << muteController;
    // Replaces the copied record, as opening the stream truncates the file. Each of these streams
    // is a temporary that closes at the end of its statement, so the text is on disk before
    // GameContent reads it.
    std::ofstream(root / "records" / "CharacterFactorySettings.json") << c.record;
    const std::string prefix = "content/records/CharacterFactorySettings.json: " + c.message;
    try {
      Tarvello::GameContent content(root);
      // Reached only when loading did not throw, which is right for the case with the empty
      // message and a failure for the others.
      EXPECT_EQ(c.message, "") << "loaded";
    } catch (const Platform::ContentError& error) {
      // Searching backwards from position 0 can match only at the very start, so this asks whether
      // the error begins with the prefix.
      EXPECT_EQ(std::string(error.what()).rfind(prefix, 0), 0u) << error.what();
    }
  }
}

}  // namespace
