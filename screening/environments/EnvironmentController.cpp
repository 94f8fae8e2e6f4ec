// Switching between the environments of the passenger scene.
#include "screening/environments/EnvironmentController.h"

#include <cassert>

namespace Tarvello::Levels {

// Keeps one environment active by hiding all levels before showing the one that the static
// _currentLevel selects, which CurrentEnvironment also reads.
void EnvironmentController::ShowEnv(int env) {
  // Must be set before CurrentEnvironment is called below.
  _currentLevel = env;
  for (const Platform::Ref<Level>& level : levels) level->Show(false);
  CurrentEnvironment().Show(true);
}

Level& EnvironmentController::CurrentEnvironment() const {
  assert(_currentLevel >= 0 && static_cast<size_t>(_currentLevel) < levels.size() &&
         "an environment was read before ShowEnv, or for a number with no environment");
  return *levels[static_cast<size_t>(_currentLevel)];
}

}  // namespace Tarvello::Levels
