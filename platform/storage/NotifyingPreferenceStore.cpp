// A preference store that passes every call to another store and says when a write has gone through.
#include "platform/storage/NotifyingPreferenceStore.h"

#include <utility>

namespace Platform {

// Reads are plain forwards, while a change is forwarded first and announced second, so the
// callback finds it already made in the inner store. The inner store is held by reference and must
// outlive this object. The callback must not be empty, since calling an empty std::function
// throws.
NotifyingPreferenceStore::NotifyingPreferenceStore(IPreferenceStore& inner, std::function<void()> written)
    : _inner(inner), _written(std::move(written)) {}

bool NotifyingPreferenceStore::HasKey(std::string_view key) const { return _inner.HasKey(key); }

int NotifyingPreferenceStore::GetInt(std::string_view key, int defaultValue) const {
  return _inner.GetInt(key, defaultValue);
}

void NotifyingPreferenceStore::SetInt(std::string_view key, int value) {
  _inner.SetInt(key, value);
  // Not reached if the inner store throws. A callback that writes through this object sets off
  // another call.
  _written();
}

std::string NotifyingPreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
  return _inner.GetString(key, defaultValue);
}

void NotifyingPreferenceStore::SetString(std::string_view key, std::string_view value) {
  _inner.SetString(key, value);
  _written();
}

void NotifyingPreferenceStore::DeleteKey(std::string_view key) {
  _inner.DeleteKey(key);
  // Runs even when the key was absent, as DeleteKey returns nothing to tell.
  _written();
}

void NotifyingPreferenceStore::DeleteAll() {
  _inner.DeleteAll();
  // One call covers the whole wipe, however many keys it removed.
  _written();
}

}  // namespace Platform
