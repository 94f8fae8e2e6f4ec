// Which template the character factory picks, and what the copy looks like.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "screening/characters/CharacterFixture.h"
#include "screening/characters/IdleState.h"

namespace {

using CharacterTesting::CharacterTemplate;
using CharacterTesting::Floor;
using Tarvello::Characters::Character;
using Tarvello::Characters::CharacterFactory;

// Draws characters through the bound Character::Factory and checks which template name comes back
// for each pair of cop and prisoner flags. The fixture fills the settings and binds them, a random
// source and the container itself before a test resolves the factory. Most tests reduce each draw
// to a name, which they count or compare; the last keeps two copies alive to compare their
// transforms and states.
Platform::TemplateRef Named(const std::string& name, bool male) {
  return std::make_shared<const Platform::Template>(CharacterTemplate(name, male));
}

struct CharacterFactoryTest : ::testing::Test {
  CharacterFactoryTest() {
    settings.copPrefab = Named("Cop", true);
    // Three women and two men, mixed: the draw must sort them by their own flag.
    for (auto [name, male] : {std::pair{"Anna", false}, {"Ben", true}, {"Cara", false}, {"Dan", true}, {"Eva", false}})
      settings.prefabs.push_back(Named(name, male));
    settings.prisoners = {Named("Inmate1", true), Named("Inmate2", false)};
    floor.container.BindInstance(settings);
    floor.container.BindInstance(random);
    floor.container.BindInstance(floor.container);
    floor.container.BindFactoryServedBy<Character::Factory, CharacterFactory>();
  }

  // The name is copied into a string before its object is destroyed. Destroying each copy keeps
  // thousands of draws from piling up in the world.
  std::string Create(bool cop, bool prisoner) {
    Platform::Ref<Character> c = floor.container.Resolve<Character::Factory>().Create({1, 0, 2}, 30.0f, cop, prisoner);
    std::string name = c->GetGameObject().Name();
    floor.world.Destroy(c->GetGameObject());
    return name;
  }

  Floor floor;
  CharacterFactory::Settings settings;
  Platform::Random random{20240611};
};

TEST_F(CharacterFactoryTest, CopWinsOverPrisonerAndPrisonersComeFromTheirOwnPool) {
  EXPECT_EQ(Create(true, true), "Cop");
  EXPECT_EQ(Create(true, false), "Cop");
  std::map<std::string, int> drawn;
  for (int i = 0; i < 400; ++i) ++drawn[Create(false, true)];
  // The size is read before drawn["Inmate1"], because operator[] would add a missing name. Two
  // entries mean that both inmates came up and no other template did.
  EXPECT_EQ(drawn.size(), 2u);
  EXPECT_NEAR(drawn["Inmate1"], 200, 40);
}

TEST_F(CharacterFactoryTest, PassengersAreAboutSixtyPercentWomenAndUniformWithinASex) {
  constexpr int Draws = 3000;
  std::map<std::string, int> drawn;
  for (int i = 0; i < Draws; ++i) ++drawn[Create(false, false)];
  const int women = drawn["Anna"] + drawn["Cara"] + drawn["Eva"];
  EXPECT_NEAR(static_cast<double>(women) / Draws, 0.6, 0.03);
  // Each share is measured against the women actually drawn, not the ideal count: with 1800 women,
  // each name should reach 600, give or take 60.
  for (const char* woman : {"Anna", "Cara", "Eva"}) EXPECT_NEAR(drawn[woman], women / 3.0, women * 0.1 / 3.0) << woman;
  for (const char* man : {"Ben", "Dan"})
    EXPECT_NEAR(drawn[man], (Draws - women) / 2.0, (Draws - women) * 0.1 / 2.0) << man;
}

TEST_F(CharacterFactoryTest, FemaleChanceIsTheAuthorsToSet) {
  // Written after the settings were bound, so the test relies on the binding referring to this
  // object and not to a copy.
  settings.femaleChance = 0.0f;
  for (int i = 0; i < 50; ++i) {
    const std::string name = Create(false, false);
    EXPECT_TRUE(name == "Ben" || name == "Dan") << name;
  }
  settings.femaleChance = 1.0f;
  for (int i = 0; i < 50; ++i) EXPECT_NE(Create(false, false), "Ben");
}

TEST_F(CharacterFactoryTest, CopyStandsWhereAskedWithoutAStateAndWithItsOwnMachine) {
  auto& factory = floor.container.Resolve<Character::Factory>();
  Platform::Ref<Character> a = factory.Create({1, 0, 2}, 30.0f, false, false);
  Platform::Ref<Character> b = factory.Create({4, 0, 0}, 200.0f, true, false);
  EXPECT_EQ(a->GetTransform().Position(), glm::vec3(1, 0, 2));
  EXPECT_NEAR(a->GetTransform().EulerAngles().y, 30.0f, 1e-3f);
  EXPECT_NEAR(b->GetTransform().EulerAngles().y, 200.0f, 1e-3f);
  EXPECT_EQ(a->CurrentState(), nullptr);
  floor.Step(10);
  EXPECT_EQ(a->GetTransform().Position(), glm::vec3(1, 0, 2)) << "no state: it stands still";

  // Only b gets a state, so a machine shared by both copies would show up as a state on a.
  floor.Enter<Tarvello::Characters::IdleState>(*b);
  EXPECT_NE(b->CurrentState(), nullptr);
  EXPECT_EQ(a->CurrentState(), nullptr) << "every character owns its machine";
}

}  // namespace
