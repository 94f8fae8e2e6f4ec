// A folder of the program's file system that lives on in the browser's IndexedDB across page loads.
#pragma once

#include <functional>
#include <string>

namespace Platform::Web {

// Files written under the folder are in memory until Persist copies them to IndexedDB; the copy is
// asynchronous and finishes after the call returns. Loading is asynchronous too, so the program
// starts from the `loaded` callback. The page can watch `Module.browserStorage` (saves, failures,
// busy) to know when a copy has landed.
class BrowserStorage {
 public:
  // `loaded(true)` once the folder holds what the last visit saved; `loaded(false)` when it could
  // not be read (the folder then starts empty and saving is still tried).
  BrowserStorage(std::string folder, std::function<void(bool)> loaded);
  BrowserStorage(const BrowserStorage&) = delete;
  BrowserStorage& operator=(const BrowserStorage&) = delete;

  const std::string& Folder() const { return _folder; }
  // Starts a copy of the folder to IndexedDB (one at a time; a request during a copy runs after it).
  void Persist();

 private:
  static void Loaded(BrowserStorage* self, int ok);

  std::string _folder;
  std::function<void(bool)> _loaded;
};

}  // namespace Platform::Web
