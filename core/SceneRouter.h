// Which scene the current level slot plays, and which scene next level and restart load.
#pragma once

#include "core/GameControllerSettings.h"
#include "core/GameProgress.h"
#include "core/SceneList.h"
#include "platform/di/Injection.h"
#include "platform/scene/World.h"

namespace Tarvello {

// One per process. Every load it asks for happens at the end of the frame, so the scene that asked
// finishes its frame first.
class SceneRouter {
 public:
  using Inject = Platform::Inject<Platform::World, GameControllerSettings, GameProgress>;
  SceneRouter(Platform::World& world, const GameControllerSettings& settings, GameProgress& progress)
      : _world(world), _settings(settings), _progress(progress) {}

  // levelsSequence at the slot Env of the progress record.
  int CurrentLevelKind() const;
  int CurrentLevelScene() const { return SceneList::SceneForLevelKind(CurrentLevelKind()); }

  // Scene 0 on start-up: a level of another mode loads that mode's scene at once. True when it did, and
  // scene 0 then does nothing else.
  bool LoadModeSceneOfCurrentLevel();
  // The slot has already been advanced by the level's completion. From scene 0 a baggage level loads
  // scene 1 directly; everything else goes through scene 0, whose start-up routes the other kinds.
  void LoadNextLevel();
  // Replays the same slot: Env moves only when a level is completed.
  void RestartLevel() { _world.ReloadActiveScene(); }
  // The completion step of the level sequence: the next slot, back to the first after the last.
  void AdvanceLevelSlot();

 private:
  Platform::World& _world;
  const GameControllerSettings& _settings;
  GameProgress& _progress;
};

}  // namespace Tarvello
