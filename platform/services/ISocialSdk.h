// The social SDK as the game uses it: start-up and the activate-app event.
#pragma once

#include <functional>

namespace Platform {

class ISocialSdk {
 public:
  virtual ~ISocialSdk() = default;
  virtual bool IsInitialized() const = 0;
  // Starts the SDK; `onInitialized` (may be empty) runs once it is ready, on the main thread.
  virtual void Init(std::function<void()> onInitialized) = 0;
  // Reports that the app came to the foreground.
  virtual void ActivateApp() = 0;
};

}  // namespace Platform
