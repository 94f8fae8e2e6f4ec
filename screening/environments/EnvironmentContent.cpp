// Readers of the environments and of their controller.
#include "screening/environments/EnvironmentContent.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/ContentRanges.h"
#include "platform/content/ContentError.h"
#include "platform/content/FieldTable.h"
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
  // Each subclass is registered under its own C++ type through this one table, as the subclasses
  // declare no data of their own. A value added to Level needs one more entry here, and all three
  // kinds then read it.
  registry.Register<L>(
      std::move(typeName),
      Platform::FieldTable<L>()
          .Field("levelIcon", &L::levelIcon, Platform::NonEmpty{})
          .Field("ambientSound", &L::ambientSound, Platform::NonEmpty{})
          .Field("ambientVolume", &L::ambientVolume, Platform::Optional{}, ContentRanges::Volume)
          // Only these two start a camera intro, and the level starts when the intro ends.
          .Field("intro", &L::intro, Platform::Within<int>{0, 1, "the intro, 0 the standard one or 1 the prison's,"})
          .Field("queuePoints", &L::queuePoints, ContentRanges::Position)
          .Field("queueSpawnAngle", &L::queueSpawnAngle, ContentRanges::Heading));
}

}  // namespace

void EnvironmentContent::Register(Platform::ComponentRegistry& registry) {
  RegisterLevel<AirportLevel>(registry, "AirportLevel");
  RegisterLevel<ClubLevel>(registry, "ClubLevel");
  RegisterLevel<PrisonLevel>(registry, "PrisonLevel");
  // {"type": "EnvironmentController", "levels": [paths of the environments, by environment number]}
  registry.Register<EnvironmentController>(
      "EnvironmentController", Platform::FieldTable<EnvironmentController>().Field(
                                   "levels", &EnvironmentController::levels, Platform::AtLeast{1, "the environments"}));
}

// Two passes over one temporary copy of the environments: first the requested numbers against the
// length of the level list, then each level's ambience against the clip names.
void EnvironmentContent::Check(Platform::ContentLibrary& content, const std::vector<int>& environments,
                               const SoundController::Settings& sounds) {
  // A sleeping copy tells what the controller's level list resolves to.
  Platform::Template asleep = *content.Template(EnvironmentsTemplate);
  // Cleared before Instantiate, so that the copy is created switched off. Only the local Template
  // is changed, not the one the library holds.
  asleep.active = false;
  // Owns the copy, so it has to outlive every use of controller and of the levels reached through
  // it, down to the end of the function.
  Platform::World scratch;
  const auto* controller = scratch.Instantiate(asleep).GetComponent<EnvironmentController>();
  const std::string where = "template '" + std::string(EnvironmentsTemplate) + "'";
  if (!controller) throw Platform::ContentError("content/templates", "", where + " has no EnvironmentController");
  // With three levels, 0 to 2 pass while -1 and 3 do not. The failure is raised at the
  // levelsSequence entry holding the same number, so the message points at the content to edit;
  // this relies on the numbers having been taken from that sequence.
  for (int env : environments)
    if (env < 0 || static_cast<size_t>(env) >= controller->levels.size())
      for (const Platform::ContentNode& kind : content.RecordNode(LevelsRecord).Child("levelsSequence").Items())
        if (kind.AsInt() == env)
          kind.Fail("a passenger level in environment " + std::to_string(env) + ", which " + where + " does not have");
  // Serves only as the place to report at; the names compared below come from the settings already
  // read.
  const Platform::ContentNode clips = content.RecordNode(SoundsRecord).Child("clips");
  for (const auto& level : controller->levels) {
    const auto& clipList = sounds.clips;
    // Names must match exactly, and an empty clip list fails at the first level. Levels that the
    // sequence does not play are checked too.
    if (std::none_of(clipList.begin(), clipList.end(),
                     [&](const auto& clip) { return clip->Name() == level->ambientSound; }))
      clips.Fail("the ambience '" + level->ambientSound + "' of environment '" + level->GetGameObject().Name() +
                 "' is not listed");
  }
}

}  // namespace Tarvello::Levels
