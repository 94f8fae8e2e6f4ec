// Screen sleep and the remote flag.
#include "core/AppConfigGlobal.h"

namespace Tarvello {

void AppConfigGlobal::Initialize() {
  _screen.SetSleepTimeout(Platform::ScreenSleep::Never);
  // Subscribing comes before the fetch, so a fetch that completes inside the call still reaches
  // the handler.
  _remoteConfig.SubscribeFetchCompleted([this](Platform::RemoteConfigOrigin origin) { ApplyRemoteSettings(origin); });
  _remoteConfig.FetchConfigs({}, {});
}

void AppConfigGlobal::ApplyRemoteSettings(Platform::RemoteConfigOrigin /*response*/) {
  // The fallback is false, whatever the flag held before.
  _naked = _remoteConfig.GetBool(NakedKey, false);
}

}  // namespace Tarvello
