// The remote configuration service as the game uses it: fetch, a fetch-completed event, booleans by key.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace Platform {

// Attributes sent with a fetch (the game sends none).
using RemoteAttributes = std::map<std::string, std::string>;

// Where the values of a completed fetch came from.
enum class RemoteConfigOrigin { Fetched, Defaults };

class IRemoteConfig {
 public:
  virtual ~IRemoteConfig() = default;
  // Subscribers run in subscription order on the main thread, once for every completed fetch.
  // Subscriptions last as long as the service.
  virtual void SubscribeFetchCompleted(std::function<void(RemoteConfigOrigin origin)> handler) = 0;
  // Starts a fetch; FetchCompleted follows on a later frame, never inside this call.
  virtual void FetchConfigs(const RemoteAttributes& userAttributes, const RemoteAttributes& appAttributes) = 0;
  // The value of the last completed fetch; `defaultValue` before any fetch completed or for an absent key.
  virtual bool GetBool(std::string_view key, bool defaultValue) const = 0;
};

}  // namespace Platform
