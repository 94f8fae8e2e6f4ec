// Scene 0's bindings.
#include "app/GameInstaller.h"

#include "app/PassengerSceneRouting.h"
#include "app/SceneServices.h"

void GameInstaller::InstallBindings(Platform::Container& container) {
  container.BindInterfacesAndSelfTo<Tarvello::PassengerSceneRouting>();
  SceneServices::Bind(container);
  container.BindInstance(*soundController);
}
