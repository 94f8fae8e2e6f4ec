// The player's settings record: sound and vibration switches and the first-launch flag (1 means on / true).
#pragma once

#include "platform/json/JsonRecord.h"

namespace Tarvello {

struct GameData {
  int Sound = 0;
  int Vibration = 0;
  int FirstLaunch = 0;
};

PLATFORM_JSON_RECORD(GameData, Sound, Vibration, FirstLaunch)

}  // namespace Tarvello
