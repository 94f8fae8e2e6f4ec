// A folder of the program's file system that lives on in the browser's IndexedDB across page loads.
#include "platform/backends/web/BrowserStorage.h"

#include <utility>

extern "C" {
void platform_browser_storage_mount(const char* folder, void* self, void (*loaded)(void*, int));
void platform_browser_storage_persist();
}

namespace Platform::Web {

BrowserStorage::BrowserStorage(std::string folder, std::function<void(bool)> loaded)
    : _folder(std::move(folder)), _loaded(std::move(loaded)) {
  platform_browser_storage_mount(_folder.c_str(), this,
                                 [](void* self, int ok) { Loaded(static_cast<BrowserStorage*>(self), ok); });
}

void BrowserStorage::Loaded(BrowserStorage* self, int ok) {
  if (self->_loaded) self->_loaded(ok != 0);
}

void BrowserStorage::Persist() { platform_browser_storage_persist(); }

}  // namespace Platform::Web
