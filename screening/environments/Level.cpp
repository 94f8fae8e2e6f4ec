// Showing and hiding an environment.
#include "screening/environments/Level.h"

#include "platform/scene/GameObject.h"

namespace Tarvello::Levels {

void Level::Show(bool state) { GetGameObject().SetActive(state); }

}  // namespace Tarvello::Levels
