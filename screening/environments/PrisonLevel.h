// The prison dressing of the passenger checkpoint.
#pragma once

#include "screening/environments/Level.h"

namespace Tarvello::Levels {

// Passengers inspected here are created as prisoners.
class PrisonLevel : public Level {};

}  // namespace Tarvello::Levels
