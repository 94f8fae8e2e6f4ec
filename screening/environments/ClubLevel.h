// The club dressing of the passenger checkpoint.
#pragma once

#include "screening/environments/Level.h"

namespace Tarvello::Levels {

class ClubLevel : public Level {};

}  // namespace Tarvello::Levels
