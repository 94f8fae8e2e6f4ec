// Application life-cycle glue.
#include "core/FBManager.h"

namespace Tarvello {

void FBManager::Construct(GameProgress& progress, Platform::ISocialSdk& social) {
  _progress = &progress;
  _social = &social;
}

void FBManager::Awake() { ActivateSocialSdk(); }

void FBManager::OnApplicationPause(bool paused) {
  if (paused) {
    _progress->Save();
    return;
  }
  ActivateSocialSdk();
}

void FBManager::OnApplicationQuit() { _progress->Save(); }

void FBManager::ActivateSocialSdk() {
  if (_social->IsInitialized()) {
    _social->ActivateApp();
    return;
  }
  // The callback holds the SDK, not this object: it may run on a later frame.
  _social->Init([&social = *_social] { social.ActivateApp(); });
}

}  // namespace Tarvello
