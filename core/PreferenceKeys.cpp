// Keys built from a pattern of the key table.
#include "core/PreferenceKeys.h"

namespace Tarvello {

std::string PreferenceKeys::LoopKey(int env) {
  std::string key(Loop.key);
  key.replace(key.find("{0}"), 3, std::to_string(env));
  return key;
}

}  // namespace Tarvello
