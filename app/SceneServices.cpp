// Per-scene service bindings shared by every scene installer.
#include "app/SceneServices.h"

#include "core/GameDataStorageService.h"
#include "core/services/AsyncService.h"
#include "core/services/InputService.h"
#include "level/LevelCompletion.h"
#include "ui/UIController.h"  // the rule is built with the UI root

void SceneServices::Bind(Platform::Container& container) {
  container.BindSingle<Tarvello::Services::InputService>();
  container.BindAs<Tarvello::Services::IInputSource, Tarvello::Services::InputService>();
  container.BindNewComponentOnNewGameObject<Tarvello::Services::AsyncService>();
  container.BindSingle<Tarvello::GameDataStorageService>();
  // Every scene completes levels. The UI root reaches the rule through the factory, built on first use.
  container.BindSingle<Tarvello::LevelCompletion>();
  container.BindFactory<Tarvello::ILevelCompletion::Factory>(
      [&container]() -> Tarvello::ILevelCompletion& { return container.Resolve<Tarvello::LevelCompletion>(); });
}
