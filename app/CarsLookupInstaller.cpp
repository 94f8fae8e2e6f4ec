// Bindings of the vehicle (and baggage) scene root.
#include "app/CarsLookupInstaller.h"

#include "app/SceneServices.h"

void CarsLookupInstaller::InstallBindings(Platform::Container& container) {
  SceneServices::Bind(container);
  container.BindInstance(*soundController);
  // With its roles, so that the scene root initialises it once every binding exists.
  container.BindInstance(*uiController, true);
  container.BindInstance(*detector);
}
