// The project-wide root: wipes a store of another release once, then binds the services that live for the process.
#pragma once

#include <string_view>

#include "app/IInstaller.h"
#include "platform/storage/IPreferenceStore.h"

class ProjectInstaller : public IInstaller {
 public:
  void InstallBindings(Platform::Container& container) override;

  // A store without a key named `versionToken` (a new installation, or a release with a new token) loses
  // every key and then holds only that key, with 0. Runs before anything reads the store.
  static void CheckVersionToken(Platform::IPreferenceStore& store, std::string_view versionToken);
};
