// Bindings of the sniffer-dog scene root.
#include "app/DogsInstaller.h"

#include "app/SceneServices.h"
#include "ui/UIController.h"

void DogsInstaller::InstallBindings(Platform::Container& container) {
  SceneServices::Bind(container);
  container.BindInstance(*soundController);
  // With its roles, so that the scene root initialises it once every binding exists.
  container.BindComponentFromTemplate<Tarvello::UI::UIController>(uiControllerPrefab, true);
  container.BindInstance(*detector);
  container.BindInstance(*dogsController);
  container.BindInstance(*cameraController);
}
