// Per-scene service bindings shared by every scene installer.
#include "app/SceneServices.h"

#include "core/GameDataStorageService.h"
#include "core/services/AsyncService.h"
#include "core/services/InputService.h"

void SceneServices::Bind(Platform::Container& container) {
  container.BindSingle<Tarvello::Services::InputService>();
  container.BindAs<Tarvello::Services::IInputSource, Tarvello::Services::InputService>();
  container.BindNewComponentOnNewGameObject<Tarvello::Services::AsyncService>();
  container.BindSingle<Tarvello::GameDataStorageService>();
}
