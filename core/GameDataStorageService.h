// The settings record of one scene load, read from the store when built and written at once on every change.
#pragma once

#include <string_view>

#include "core/GameData.h"
#include "core/PreferenceKeys.h"
#include "platform/core/Log.h"
#include "platform/di/Injection.h"
#include "platform/storage/IPreferenceStore.h"

namespace Tarvello {

// Every scene builds its own instance; since every change is stored at once, two instances never disagree.
class GameDataStorageService {
 public:
  static constexpr std::string_view GameDataToken = PreferenceKeys::GameData.key;

  using Inject = Platform::Inject<Platform::IPreferenceStore, Platform::Log>;
  // On a first run (or after an unreadable record) stores Sound 1, Vibration 1, FirstLaunch 1 at once.
  GameDataStorageService(Platform::IPreferenceStore& store, Platform::Log& log);

  // The record itself stays in place; callers change its fields and then call SaveData.
  GameData& Data() { return _data; }
  const GameData& Data() const { return _data; }
  void SaveData();

 private:
  Platform::IPreferenceStore& _store;
  GameData _data;
};

}  // namespace Tarvello
