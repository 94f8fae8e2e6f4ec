// Readers of the environments and of their controller.
#include "screening/environments/EnvironmentContent.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/content/ContentError.h"
#include "platform/content/TemplateScope.h"
#include "platform/scene/World.h"
#include "screening/environments/AirportLevel.h"
#include "screening/environments/ClubLevel.h"
#include "screening/environments/EnvironmentController.h"
#include "screening/environments/PrisonLevel.h"

namespace Tarvello::Levels {

namespace {

// {"type": "AirportLevel", "levelIcon": sprite, "ambientSound": clip name, "ambientVolume": 1.0,
//  "intro": 0 | 1, "queuePoints": [[x, y, z], ...], "queueSpawnAngle": degrees}
template <class L>
void RegisterLevel(Platform::ComponentRegistry& registry, std::string typeName) {
  // Fields are read and checked here, before any level is filled in, so a bad entry fails at the
  // field that caused it.
  registry.Register<L>(std::move(typeName), [](const Platform::ContentNode& entry, Platform::TemplateScope&) {
    const std::string levelIcon = entry.String("levelIcon");
    const std::string ambientSound = entry.String("ambientSound");
    if (levelIcon.empty()) entry.Child("levelIcon").Fail("must not be empty");
    if (ambientSound.empty()) entry.Child("ambientSound").Fail("must not be empty");
    const float ambientVolume = entry.Float("ambientVolume", 1.0f);
    // Both ends are allowed, and an omitted volume reads as 1.0 and passes.
    if (ambientVolume < 0.0f || ambientVolume > 1.0f) entry.Child("ambientVolume").Fail("expected a volume from 0 to 1");
    // Only these two start a camera intro, and the level starts when the intro ends.
    const int intro = entry.Int("intro");
    if (intro != 0 && intro != 1) entry.Child("intro").Fail("expected 0 (the standard intro) or 1 (the prison intro)");
    std::vector<glm::vec3> queuePoints;
    for (const Platform::ContentNode& point : entry.Child("queuePoints").Items()) queuePoints.push_back(point.AsVec3());
    const float queueSpawnAngle = entry.Float("queueSpawnAngle");
    // Captured by value because the locals above are gone by the time this setter runs.
    return [=](L& level, const Platform::InstanceContext&) {
      level.levelIcon = levelIcon;
      level.ambientSound = ambientSound;
      level.ambientVolume = ambientVolume;
      level.intro = intro;
      level.queuePoints = queuePoints;
      level.queueSpawnAngle = queueSpawnAngle;
    };
  });
}

}  // namespace

// The three kinds share one reader, so a field or check added to RegisterLevel applies to each of
// them.
void EnvironmentContent::Register(Platform::ComponentRegistry& registry) {
  RegisterLevel<AirportLevel>(registry, "AirportLevel");
  RegisterLevel<ClubLevel>(registry, "ClubLevel");
  RegisterLevel<PrisonLevel>(registry, "PrisonLevel");
  // {"type": "EnvironmentController", "levels": [paths of the environments, by environment number]}
  registry.Register<EnvironmentController>(
      "EnvironmentController", [](const Platform::ContentNode& entry, Platform::TemplateScope& scope) {
        // The order of the list must be kept, since a level's position in it becomes its
        // environment number.
        std::vector<Platform::ComponentPath<Level>> levels;
        for (const Platform::ContentNode& path : entry.Child("levels").Items()) levels.push_back(scope.ComponentAt<Level>(path));
        if (levels.empty()) entry.Child("levels").Fail("needs at least one environment");
        return [levels](EnvironmentController& controller, const Platform::InstanceContext& copy) {
          // Paths are resolved against the copy being set up, so a controller refers to the levels
          // created along with it.
          for (const auto& level : levels) controller.levels.emplace_back(&level.Resolve(copy));
        };
      });
}

// Builds a throwaway copy of the environments to learn the real level list, then checks the
// environment numbers against its size and each level's ambience against the sound clips.
void EnvironmentContent::Check(Platform::ContentLibrary& content, const std::vector<int>& environments,
                               const SoundController::Settings& sounds) {
  // A sleeping copy tells what the controller's level list resolves to.
  Platform::Template asleep = *content.Template(EnvironmentsTemplate);
  // Changed on the local copy of the template, so the one in the library keeps its own active
  // flag.
  asleep.active = false;
  Platform::World scratch;
  const auto* controller = scratch.Instantiate(asleep).GetComponent<EnvironmentController>();
  const std::string where = "template '" + std::string(EnvironmentsTemplate) + "'";
  if (!controller) throw Platform::ContentError("content/templates", "", where + " has no EnvironmentController");
  // With three levels, 0 to 2 pass; a 3 is looked up in the level sequence so that the error lands
  // on the entry holding it. The negative test comes first because the cast would turn -1 into a
  // huge index.
  for (int env : environments)
    if (env < 0 || static_cast<size_t>(env) >= controller->levels.size())
      for (const Platform::ContentNode& kind : content.RecordNode(LevelsRecord).Child("levelsSequence").Items())
        if (kind.AsInt() == env) kind.Fail("a passenger level in environment " + std::to_string(env) + ", which " + where + " does not have");
  // Serves only to place the error; the names compared come from `sounds`.
  const Platform::ContentNode clips = content.RecordNode(SoundsRecord).Child("clips");
  for (const auto& level : controller->levels) {
    const auto& clipList = sounds.clips;
    // Names must match exactly, and an empty clip list fails at the first level.
    if (std::none_of(clipList.begin(), clipList.end(), [&](const auto& clip) { return clip->Name() == level->ambientSound; }))
      clips.Fail("the ambience '" + level->ambientSound + "' of environment '" + level->GetGameObject().Name() +
                 "' is not listed");
  }
}

}  // namespace Tarvello::Levels
