// Bindings of the vehicle (and baggage) scene root.
#include "app/CarsLookupInstaller.h"

#include "app/ModeSceneStandIn.h"
#include "app/SceneServices.h"

void CarsLookupInstaller::InstallBindings(Platform::Container& container) {
  SceneServices::Bind(container);
  container.BindInstance(*soundController);
  // With its roles, so that the scene root initialises it once every binding exists.
  if (uiController) {
    container.BindInstance(*uiController, true);
  } else {
    container.BindComponentFromTemplate<Tarvello::UI::UIController>(uiControllerPrefab, true);
    container.BindInterfacesAndSelfTo<Tarvello::ModeSceneStandIn>();
  }
  if (detector) container.BindInstance(*detector);
}
