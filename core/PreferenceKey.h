// One entry of the preference store's key table: the key, what a missing key means, and what it holds.
#pragma once

#include <string_view>

namespace Tarvello {

struct PreferenceKey {
  std::string_view key;
  std::string_view defaultValue;  // what a reader makes of the key when it is missing
  std::string_view description;
};

}  // namespace Tarvello
