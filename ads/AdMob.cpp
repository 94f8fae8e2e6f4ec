// Starts the advertising SDK when a scene's ad placements come alive.
#include "ads/AdMob.h"

namespace Tarvello {

void AdMob::Awake() {
  if (_sdk) _sdk->Initialize({});
}

}  // namespace Tarvello
