// Level-kind routing between the four scenes.
#include "core/SceneRouter.h"

namespace Tarvello {

// Turns the progress record's slot Env into a level kind through levelsSequence, picks the scene
// to load from it and moves the slot on; Env must lie inside the sequence before a lookup.
int SceneRouter::CurrentLevelKind() const { return _settings.levelsSequence[static_cast<size_t>(_progress.Data.Env)]; }

bool SceneRouter::LoadModeSceneOfCurrentLevel() {
  const int scene = CurrentLevelScene();
  if (scene == SceneList::Passenger) return false;
  _world.LoadScene(scene);
  return true;
}

void SceneRouter::LoadNextLevel() {
  const bool fromPassengerScene = _world.ActiveSceneIndex() == SceneList::Passenger;
  if (fromPassengerScene && CurrentLevelScene() == SceneList::BaggageClaim) {
    _world.LoadScene(SceneList::BaggageClaim);
    return;
  }
  _world.LoadScene(SceneList::Passenger);
}

void SceneRouter::AdvanceLevelSlot() {
  const int next = _progress.Data.Env + 1;
  // With 5 slots, Env 3 becomes 4 and Env 4 goes back to 0.
  _progress.Data.Env = next >= static_cast<int>(_settings.levelsSequence.size()) ? 0 : next;
}

}  // namespace Tarvello
