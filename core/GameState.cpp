// Flag and counter keys of the store.
#include "core/GameState.h"

#include "core/PreferenceKeys.h"

namespace Tarvello {

// Reads and writes single integers in the preference store. The getters share ReadInt, which turns
// a missing key into a stored 0, while the setters write directly.
int GameState::ReadInt(std::string_view key) {
  if (!_store.HasKey(key)) _store.SetInt(key, 0);
  return _store.GetInt(key);
}

bool GameState::Sex() { return ReadFlag(PreferenceKeys::Sex.key); }
void GameState::SetSex(bool male) { WriteFlag(PreferenceKeys::Sex.key, male); }
bool GameState::Fail() { return ReadFlag(PreferenceKeys::Fail.key); }
void GameState::SetFail(bool failed) { WriteFlag(PreferenceKeys::Fail.key, failed); }

int GameState::CarsLookupProgress() { return ReadInt(PreferenceKeys::CarsStart.key); }
void GameState::SetCarsLookupProgress(int position) { _store.SetInt(PreferenceKeys::CarsStart.key, position); }
int GameState::CarsLookupCurrentProgress() { return ReadInt(PreferenceKeys::CarsCurrent.key); }
void GameState::SetCarsLookupCurrentProgress(int position) { _store.SetInt(PreferenceKeys::CarsCurrent.key, position); }

int GameState::GetLoop(int env) { return ReadLoop(PreferenceKeys::LoopKey(env)); }

void GameState::NextLoop(int env) {
  const std::string key = PreferenceKeys::LoopKey(env);
  // A missing key starts the cycle at 0, not 1.
  int next = _store.HasKey(key) ? ReadLoop(key) + 1 : 0;
  if (next >= LoopVariants) next = 0;
  _store.SetInt(key, next);
}

// The variant picks one of the item-set tables, so it is brought back to the first one when out of range.
int GameState::ReadLoop(const std::string& key) {
  const int loop = ReadInt(key);
  if (loop >= 0 && loop < LoopVariants) return loop;
  _log.Warning("save", "the stored " + key + " " + std::to_string(loop) + " is outside 0-" +
                           std::to_string(LoopVariants - 1) + "; using 0");
  _store.SetInt(key, 0);
  return 0;
}

}  // namespace Tarvello
