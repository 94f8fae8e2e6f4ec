// Starts the analytics SDK with its settings object; the level events themselves come from the mode controllers.
#pragma once

#include <string_view>

#include "platform/content/ContentLibrary.h"
#include "platform/di/IInitializable.h"
#include "platform/scene/Component.h"
#include "platform/services/IAnalytics.h"

namespace Tarvello {

// One per process, on a project-level object of its own.
class GameAnalyticsManager : public Platform::Component, public Platform::IInitializable {
 public:
  // The template that carries the SDK's settings (content/templates/GameAnalytics.json).
  static constexpr std::string_view SettingsTemplate = "GameAnalytics";

  void Construct(Platform::IAnalytics& analytics, Platform::ContentLibrary& content);
  void Initialize() override;

 private:
  Platform::IAnalytics* _analytics = nullptr;
  Platform::ContentLibrary* _content = nullptr;
};

}  // namespace Tarvello
