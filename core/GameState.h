// Small flags and counters, each under its own integer key and written at once, plus the per-process bonus time.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "platform/core/Log.h"
#include "platform/di/Injection.h"
#include "platform/storage/IPreferenceStore.h"

namespace Tarvello {

// One instance per process. A flag stores 1 for true and reads true only for a stored 1; a getter that
// finds its key missing stores 0 under it first, so every key the game has looked at exists afterwards.
class GameState {
 public:
  // Time limit in seconds of a baggage, vehicle or dog level.
  static constexpr float InitialTime = 60.0f;

  using Inject = Platform::Inject<Platform::IPreferenceStore, Platform::Log>;
  GameState(Platform::IPreferenceStore& store, Platform::Log& log) : _store(store), _log(log) {}

  bool Sex();
  void SetSex(bool male);
  bool Fail();
  void SetFail(bool failed);
  int CarsLookupProgress();
  void SetCarsLookupProgress(int position);
  int CarsLookupCurrentProgress();
  void SetCarsLookupCurrentProgress(int position);

  // Item-set variants per environment: content holds this many item-set tables for each.
  static constexpr int LoopVariants = 4;
  // Item-set variant of an environment: 0, 1, 2, 3, 0, ... as NextLoop advances it. A stored number
  // outside 0-3 is stored and read as 0, with a warning.
  int GetLoop(int env);
  void NextLoop(int env);

  // Bonus seconds for the next level; not stored, so it lasts only while the process runs.
  int AdditionalTime = 0;
  // What a level start takes: the bonus seconds, which are then used up.
  int TakeAdditionalTime() { return std::exchange(AdditionalTime, 0); }

 private:
  int ReadInt(std::string_view key);
  bool ReadFlag(std::string_view key) { return ReadInt(key) == 1; }
  void WriteFlag(std::string_view key, bool value) { _store.SetInt(key, value ? 1 : 0); }
  int ReadLoop(const std::string& key);

  Platform::IPreferenceStore& _store;
  Platform::Log& _log;
};

}  // namespace Tarvello
