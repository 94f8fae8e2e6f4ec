// Bindings of the sniffer-dog scene root.
#include "app/DogsInstaller.h"

#include "app/SceneServices.h"

void DogsInstaller::InstallBindings(Platform::Container& container) {
  SceneServices::Bind(container);
  container.BindInstance(*soundController);
}
