// The shipped environments: airport, club and prison in that order, each dressed and set up its own way;
// the load stops when the level sequence plays an environment that is not there or an ambience is unlisted.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameContent.h"
#include "platform/TempFolder.h"
#include "platform/content/ContentError.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/World.h"
#include "screening/environments/AirportLevel.h"
#include "screening/environments/ClubLevel.h"
#include "screening/environments/EnvironmentController.h"
#include "screening/environments/PrisonLevel.h"

namespace {

using namespace Tarvello::Levels;

TEST(EnvironmentContent, AirportClubAndPrisonEachWithTheirOwnDressingQueueAndIntro) {
  Tarvello::GameContent content(CHECKPOINT_TEST_CONTENT);
  Platform::World world;
  auto& controller =
      *world.Instantiate(*content.Library().Template("Environments")).GetComponent<EnvironmentController>();
  ASSERT_EQ(controller.levels.size(), 3u);
  EXPECT_NE(dynamic_cast<AirportLevel*>(controller.levels[0].Get()), nullptr);
  EXPECT_NE(dynamic_cast<ClubLevel*>(controller.levels[1].Get()), nullptr);
  EXPECT_NE(dynamic_cast<PrisonLevel*>(controller.levels[2].Get()), nullptr);
  EXPECT_EQ(controller.levels[0]->intro, 0);
  EXPECT_EQ(controller.levels[1]->intro, 0);
  EXPECT_EQ(controller.levels[2]->intro, 1) << "the prison has its own intro";

  std::set<std::string> icons, ambience;
  std::set<float> angles;
  std::set<std::set<std::string>> dressings;
  std::set<std::vector<float>> queues;
  for (const auto& level : controller.levels) {
    icons.insert(level->levelIcon);
    ambience.insert(level->ambientSound);
    angles.insert(level->queueSpawnAngle);
    EXPECT_GE(level->queuePoints.size(), 3u) << level->GetGameObject().Name();
    std::vector<float> queue;
    for (const glm::vec3& p : level->queuePoints) queue.insert(queue.end(), {p.x, p.y, p.z});
    queues.insert(queue);
    std::set<std::string> materials;
    const auto renderers = level->GetGameObject().GetComponentsInChildren<Platform::MeshRenderer>(true);
    EXPECT_GE(renderers.size(), 8u) << level->GetGameObject().Name();
    for (const auto* renderer : renderers) materials.insert(renderer->SharedMaterial()->Name());
    dressings.insert(materials);
  }
  EXPECT_EQ(icons.size(), 3u);
  EXPECT_EQ(ambience.size(), 3u);
  EXPECT_EQ(angles.size(), 3u);
  EXPECT_EQ(queues.size(), 3u);
  EXPECT_EQ(dressings.size(), 3u);
}

std::string Read(const std::filesystem::path& file) {
  std::stringstream text;
  text << std::ifstream(file).rdbuf();
  return text.str();
}

TEST(EnvironmentContent, TheLoadStopsAtAnEnvironmentThatIsNotThereAndAtAnUnlistedAmbience) {
  struct Case {
    const char* record;
    const char* from;
    const char* to;
    const char* message;
  };
  const Case cases[] = {
      {"GameControllerSettings.json", "\"levelsSequence\": [0, 0, 1,", "\"levelsSequence\": [0, 0, 6,",
       "content/records/GameControllerSettings.json: /GameControllerSettings/levelsSequence/2: a passenger level in "
       "environment 6"},
      {"SoundControllerSettings.json", "\"ambience_club\", ", "",
       "content/records/SoundControllerSettings.json: /SoundControllerSettings/clips: the ambience 'ambience_club'"},
  };
  for (const Case& c : cases) {
    PlatformTests::TempFolder folder;
    const std::filesystem::path root = folder / "content";
    std::filesystem::copy(CHECKPOINT_TEST_CONTENT, root, std::filesystem::copy_options::recursive);
    const std::filesystem::path file = root / "records" / c.record;
    std::string json = Read(file);
    ASSERT_NE(json.find(c.from), std::string::npos) << c.from;
    json.replace(json.find(c.from), std::string(c.from).size(), c.to);
    std::ofstream(file) << json;
    try {
      Tarvello::GameContent loaded(root);
      ADD_FAILURE() << "loaded with " << c.to;
    } catch (const Platform::ContentError& error) {
      EXPECT_EQ(std::string(error.what()).rfind(c.message, 0), 0u) << error.what();
    }
  }
}

}  // namespace
