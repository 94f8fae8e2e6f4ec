// The shipped environments: airport, club and prison in that order, each dressed and set up its own way, with
// nothing of the dressing in the passengers' or the officer's way; the load stops when the level sequence
// plays an environment that is not there or an ambience is unlisted.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameContent.h"
#include "app/GameRecords.h"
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

// Pins the order, the classes and the intros of the levels, then compares their dressing by
// counting distinct values across the three.
TEST(EnvironmentContent, AirportClubAndPrisonEachWithTheirOwnDressingQueueAndIntro) {
  Tarvello::GameContent content(CHECKPOINT_TEST_CONTENT);
  Platform::World world;
  auto& controller =
      *world.Instantiate(*content.Library().Template("Environments")).GetComponent<EnvironmentController>();
  // An assertion rather than an expectation, because the lines below index levels 0 to 2 and must
  // not run on a shorter list.
  ASSERT_EQ(controller.levels.size(), 3u);
  // Ties each index to a concrete class, so reordering the template's list fails here even when
  // all three levels are still present.
  EXPECT_NE(dynamic_cast<AirportLevel*>(controller.levels[0].Get()), nullptr);
  EXPECT_NE(dynamic_cast<ClubLevel*>(controller.levels[1].Get()), nullptr);
  EXPECT_NE(dynamic_cast<PrisonLevel*>(controller.levels[2].Get()), nullptr);
  EXPECT_EQ(controller.levels[0]->intro, 0);
  EXPECT_EQ(controller.levels[1]->intro, 0);
  EXPECT_EQ(controller.levels[2]->intro, 1) << "the prison has its own intro";

  // Each set gathers one value per level and drops repeats, so a size of 3 at the end means that
  // no two levels share that value. Two levels with the same icon would leave 2.
  std::set<std::string> icons, ambience;
  std::set<float> angles;
  std::set<std::set<std::string>> dressings;
  std::set<std::vector<float>> queues;
  for (const auto& level : controller.levels) {
    icons.insert(level->levelIcon);
    ambience.insert(level->ambientSound);
    angles.insert(level->queueSpawnAngle);
    EXPECT_GE(level->queuePoints.size(), 3u) << level->GetGameObject().Name();
    // glm::vec3 has no ordering for std::set to use, so the points are laid out as one run of
    // floats, which a vector compares element by element. Two queues count as equal only when they
    // have the same points in the same order.
    std::vector<float> queue;
    for (const glm::vec3& p : level->queuePoints) queue.insert(queue.end(), {p.x, p.y, p.z});
    queues.insert(queue);
    // A material used by several renderers counts once, so two levels differ here only if one uses
    // a material that the other does not. The same materials arranged differently would still be
    // the same dressing.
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

// Whether a triangle and an axis-aligned box overlap: no separating axis among the box's faces, the
// triangle's plane and the nine edge-by-edge crossings.
bool Overlaps(const std::array<glm::vec3, 3>& triangle, glm::vec3 centre, glm::vec3 half) {
  // Moving the box's centre to the origin makes its shadow on any axis run evenly from -reach to
  // +reach, so one number describes it.
  const std::array<glm::vec3, 3> v{triangle[0] - centre, triangle[1] - centre, triangle[2] - centre};
  const std::array<glm::vec3, 3> edges{v[1] - v[0], v[2] - v[1], v[0] - v[2]};
  const auto separates = [&](glm::vec3 axis) {
    // The cross product of parallel vectors is zero, as for an edge that runs along a box axis.
    // Such an axis separates nothing and would leave only rounding noise to compare, so it is
    // passed over.
    if (glm::dot(axis, axis) < 1e-12f) return false;
    const float a = glm::dot(v[0], axis), b = glm::dot(v[1], axis), c = glm::dot(v[2], axis);
    // The axis need not have unit length, because the triangle's projections are scaled by the
    // same factor. Half sizes (1, 2, 3) on axis (1, -1, 0) give a reach of 1 + 2 = 3.
    const float reach = glm::dot(half, glm::abs(axis));
    // The comparisons are strict, so a triangle that just touches the box counts as overlapping.
    return std::min({a, b, c}) > reach || std::max({a, b, c}) < -reach;
  };
  std::vector<glm::vec3> axes{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, glm::cross(edges[0], edges[1])};
  // Crosses each box axis with each edge; the comparisons turn into 0 or 1, so i = 1 gives (0, 1,
  // 0). With the four axes above that makes 13.
  for (const glm::vec3& edge : edges)
    for (int i = 0; i < 3; ++i) axes.push_back(glm::cross(glm::vec3(i == 0, i == 1, i == 2), edge));
  // Two convex shapes are apart exactly when one of these axes separates them, so finding none
  // proves the overlap.
  return std::none_of(axes.begin(), axes.end(), separates);
}

// A walk from one point to the next, as the room a person needs: shoulders wide, head high, from just
// above the floor (where the lines are painted) up.
struct Walk {
  // Completes the failure text "... stands in ...", so it reads as a noun phrase.
  const char* what;
  glm::vec3 from, to;
};

// Turns the triangle into the walk's own frame, with x sideways, y up and z along the way, so that
// the axis-aligned test in Overlaps serves a walk in any direction.
bool InTheWay(const std::array<glm::vec3, 3>& triangle, const Walk& walk) {
  constexpr float HalfWidth = 0.3f, Floor = 0.05f, Head = 1.9f;
  const glm::vec3 along = walk.to - walk.from;
  // Only the ground distance counts. The two ends must differ in x or z, since the next line
  // divides by this length.
  const float length = glm::length(glm::vec2(along.x, along.z));
  // The side vector is the forward one turned a quarter on the ground: forward (0, 0, 1) gives
  // side (1, 0, 0).
  const glm::vec3 forward = glm::vec3(along.x, 0, along.z) / length, side(forward.z, 0, -forward.x);
  std::array<glm::vec3, 3> local;
  for (size_t i = 0; i < 3; ++i) {
    const glm::vec3 p = triangle[i] - walk.from;
    // Height is measured from the walk's starting point, not from the world's zero.
    local[i] = {glm::dot(p, side), p.y, glm::dot(p, forward)};
  }
  // The box runs from 0.05 to 1.9 in height and half a width past both ends, so a walk of length 4
  // covers -0.3 to 4.3 along the way.
  return Overlaps(local, {0, (Floor + Head) / 2, length / 2}, {HalfWidth, (Head - Floor) / 2, length / 2 + HalfWidth});
}

TEST(EnvironmentContent, NothingOfAPlaceStandsInTheLaneOrOnTheWaysOut) {
  Tarvello::GameContent content(CHECKPOINT_TEST_CONTENT);
  const auto lane = Tarvello::GameRecords::ReadGameSettings(content.Library());
  const Walk walks[] = {
      {"the walk to the frame", lane.spawnPoint, lane.walkThroughFramePoint},
      {"the walk to the inspection", lane.walkThroughFramePoint, lane.lookupPoint},
      {"the passenger's way out", lane.lookupPoint, lane.charOutTarget},
      {"the officer's walk to the arrest", lane.copSpawnPoint, lane.copTarget},
      {"the officer's way out", lane.copTarget, lane.copOutTarget},
      {"the officer's walk back to his post", lane.copOutTarget, lane.copSpawnPoint},
  };
  Platform::World world;
  auto& controller =
      *world.Instantiate(*content.Library().Template("Environments")).GetComponent<EnvironmentController>();
  // A set, because one object can cross a walk with many triangles and should be reported once for
  // that walk.
  std::set<std::string> inTheWay;
  for (const auto& level : controller.levels) {
    size_t triangles = 0;
    for (const auto* renderer : level->GetGameObject().GetComponentsInChildren<Platform::MeshRenderer>(true)) {
      const auto& mesh = renderer->ModelMesh();
      if (!mesh) continue;
      const glm::mat4 toWorld = renderer->GetTransform().LocalToWorldMatrix();
      // Comparing i + 2 with the size ends the loop before an incomplete last triple and skips an
      // empty index list without unsigned wrap-around.
      for (size_t i = 0; i + 2 < mesh->indices.size(); i += 3, ++triangles) {
        std::array<glm::vec3, 3> triangle;
        for (size_t k = 0; k < 3; ++k)
          triangle[k] = glm::vec3(toWorld * glm::vec4(mesh->positions[mesh->indices[i + k]], 1));
        for (const Walk& walk : walks)
          if (InTheWay(triangle, walk))
            inTheWay.insert(level->GetGameObject().Name() + ": " + renderer->GetGameObject().Name() + " stands in " +
                            walk.what);
      }
    }
    // Renderers without a mesh are skipped above, so a level with no geometry at all would
    // otherwise pass unnoticed.
    EXPECT_GT(triangles, 0u) << level->GetGameObject().Name() << " is dressed by its model";
  }
  for (const std::string& problem : inTheWay) ADD_FAILURE() << problem;
}

// A file that cannot be opened gives an empty string, which the search for the expected text then
// catches.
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
  // The first case changes the third entry of the sequence, hence index 2 in the expected path.
  // The second removes a clip's name with its comma, so the JSON stays well formed.
  const Case cases[] = {
      {"GameControllerSettings.json", "\"levelsSequence\": [0, 0, 1,", "\"levelsSequence\": [0, 0, 6,",
       "content/records/GameControllerSettings.json: /GameControllerSettings/levelsSequence/2: a passenger level in "
       "environment 6"},
      {"SoundControllerSettings.json", "\"ambience_club\", ", "",
       "content/records/SoundControllerSettings.json: /SoundControllerSettings/clips: the ambience 'ambience_club'"},
  };
  for (const Case& c : cases) {
    // A fresh copy for each case keeps one case's broken record out of the next.
    PlatformTests::TempFolder folder;
    const std::filesystem::path root = folder / "content";
    std::filesystem::copy(CHECKPOINT_TEST_CONTENT, root, std::filesystem::copy_options::recursive);
    const std::filesystem::path file = root / "records" / c.record;
    std::string json = Read(file);
    // If the shipped record no longer holds this text, the test stops here instead of replacing at
    // a position that does not exist.
    ASSERT_NE(json.find(c.from), std::string::npos) << c.from;
    json.replace(json.find(c.from), std::string(c.from).size(), c.to);
    // The temporary stream closes at the end of this statement, so the record is fully written
    // before the load below reads it.
    std::ofstream(file) << json;
    try {
      Tarvello::GameContent loaded(root);
      ADD_FAILURE() << "loaded with " << c.to;
    } catch (const Platform::ContentError& error) {
      // Searching backwards from position 0 can match only at the start, so the message must begin
      // with the expected text and may go on after it.
      EXPECT_EQ(std::string(error.what()).rfind(c.message, 0), 0u) << error.what();
    }
  }
}

}  // namespace
