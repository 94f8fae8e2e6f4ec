// The install marker.
#include "core/ATTR.h"

#include "core/PreferenceKeys.h"

namespace Tarvello {

void ATTR::Awake() {
  if (!_store->HasKey(PreferenceKeys::Attr.key)) _store->SetInt(PreferenceKeys::Attr.key, 1);
}

}  // namespace Tarvello
