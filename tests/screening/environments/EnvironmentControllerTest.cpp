// Environments: exactly one shown, the accessors follow it, and showing it again hides and shows it.
#include <gtest/gtest.h>

#include "platform/scene/World.h"
#include "screening/environments/AirportLevel.h"
#include "screening/environments/ClubLevel.h"
#include "screening/environments/EnvironmentController.h"
#include "screening/environments/PrisonLevel.h"

namespace {

using namespace Tarvello::Levels;

// Counts the times its environment was hidden and shown.
struct Switches : Platform::Component {
  // The counts run from the component's creation and include whatever switching the setup causes,
  // so tests compare differences and not totals.
  int enabled = 0;
  int disabled = 0;
  void OnEnable() override { ++enabled; }
  void OnDisable() override { ++disabled; }
};

struct EnvironmentControllerTest : ::testing::Test {
  // Appends to the controller's list, so the order of the calls decides the environment number.
  // Each environment also gets a Switches to record how it is shown and hidden.
  template <class L>
  void Add(const char* name, const char* icon, int intro) {
    Platform::GameObject& go = world.CreateGameObject(name, &root.GetTransform());
    L& level = go.AddComponent<L>();
    level.levelIcon = icon;
    level.intro = intro;
    go.AddComponent<Switches>();
    controller.levels.emplace_back(&level);
  }
  Switches& SwitchesOf(int env) { return *controller.levels[env]->GetGameObject().GetComponent<Switches>(); }
  // Reads the object's own flag, which is separate from the state of the root above it.
  bool Shown(int env) { return controller.levels[env]->GetGameObject().ActiveSelf(); }

  // The prison alone has intro 1, so a stale answer from another environment would be noticed. The
  // icons differ for the same reason.
  EnvironmentControllerTest() {
    Add<AirportLevel>("Airport", "icon_airport", 0);
    Add<ClubLevel>("Club", "icon_club", 0);
    Add<PrisonLevel>("Prison", "icon_prison", 1);
  }

  // The order of these three matters: the root is created in the world and the controller is added
  // to the root, each while the fixture's members are being initialized.
  Platform::World world;
  Platform::GameObject& root = world.CreateGameObject("Environments");
  EnvironmentController& controller = root.AddComponent<EnvironmentController>();
};

TEST_F(EnvironmentControllerTest, ShowsOnlyTheAskedEnvironmentAndAnswersFromIt) {
  controller.ShowEnv(1);
  EXPECT_FALSE(Shown(0));
  EXPECT_TRUE(Shown(1));
  EXPECT_FALSE(Shown(2));
  EXPECT_EQ(controller.Intro(), 0);
  EXPECT_EQ(controller.LevelIcon(), "icon_club");
  // Switching on to the prison must change the answers as well: the intro goes from 0 to 1 and the
  // current environment is of the prison's type.
  controller.ShowEnv(2);
  EXPECT_EQ(controller.Intro(), 1);
  EXPECT_NE(dynamic_cast<PrisonLevel*>(&controller.CurrentEnvironment()), nullptr);
}

TEST_F(EnvironmentControllerTest, ShowingTheShownEnvironmentAgainHidesAndShowsIt) {
  controller.ShowEnv(1);
  // Taken after the first ShowEnv, so that setup and first showing are left out and the second
  // call alone accounts for the difference.
  const int enabled = SwitchesOf(1).enabled;
  const int disabled = SwitchesOf(1).disabled;
  controller.ShowEnv(1);
  EXPECT_TRUE(Shown(1));
  // One more of each proves a real off and on. Checking Shown alone would also pass if the second
  // call did nothing.
  EXPECT_EQ(SwitchesOf(1).disabled, disabled + 1);
  EXPECT_EQ(SwitchesOf(1).enabled, enabled + 1);
}

}  // namespace
