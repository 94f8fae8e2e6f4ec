// The airport dressing of the passenger checkpoint.
#pragma once

#include "screening/environments/Level.h"

namespace Tarvello::Levels {

class AirportLevel : public Level {};

}  // namespace Tarvello::Levels
