// Local social SDK: deferred start-up and logged activations.
#include "platform/services/LocalSocialSdk.h"

namespace Platform {

void LocalSocialSdk::Init(std::function<void()> onInitialized) {
  // The flag is set before the callback, so the callback may already call ActivateApp. A repeated
  // Init runs its callback too, but the note appears only once.
  _calls.Post([this, onInitialized = std::move(onInitialized)] {
    if (!_initialized) Note("social: initialised");
    _initialized = true;
    if (onInitialized) onInitialized();
  });
}

void LocalSocialSdk::ActivateApp() {
  // Dropped events are not counted or replayed later.
  if (!_initialized) {
    Note("social: activate-app before initialisation, dropped");
    return;
  }
  ++_activations;
  Note("social: app activated");
}

void LocalSocialSdk::Note(const char* line) const {
  if (_diagnostics) _diagnostics(line);
}

}  // namespace Platform
