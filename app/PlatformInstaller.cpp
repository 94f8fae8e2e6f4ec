// Each platform service bound under the type the game asks for.
#include "app/PlatformInstaller.h"

#include "platform/ui/EventSystem.h"

void PlatformInstaller::InstallBindings(Platform::Container& container) {
  container.BindInstance(_services.world);
  container.BindInstance(_services.pointer);
  container.BindInstance(_services.log);
  container.BindInstance(_services.store);
  container.BindInstance(_services.random);
  container.BindInstance(_services.content);
  container.BindInstance(_services.analytics);
  container.BindInstance(_services.ads);
  container.BindInstance(_services.remoteConfig);
  container.BindInstance(_services.social);
  container.BindInstance(_services.haptics);
  container.BindInstance(_services.screen);
  container.BindInstance(_services.icons);
  // Button presses and clicks for every scene's canvases, delivered before the components' Update.
  container.BindInterfacesAndSelfTo<Platform::EventSystem>();
}
