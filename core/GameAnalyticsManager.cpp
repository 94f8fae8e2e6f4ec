// Analytics start-up.
#include "core/GameAnalyticsManager.h"

#include "platform/scene/World.h"

namespace Tarvello {

void GameAnalyticsManager::Construct(Platform::IAnalytics& analytics, Platform::ContentLibrary& content) {
  _analytics = &analytics;
  _content = &content;
}

void GameAnalyticsManager::Initialize() {
  // Under this object, so the settings object lives as long as the manager does.
  GetWorld().Instantiate(*_content->Template(SettingsTemplate), &GetTransform());
  _analytics->Initialize();
}

}  // namespace Tarvello
