// A play scene's UI made from the UI root template of the game's content, with the services it is injected with.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ads/AdBanner.h"
#include "ads/AdInterstitial.h"
#include "ads/AdMob.h"
#include "ads/AdRewarded.h"
#include "core/GameDataStorageService.h"
#include "core/GameProgress.h"
#include "core/SoundController.h"
#include "core/services/AsyncService.h"
#include "platform/audio/RecordingAudioOutput.h"
#include "platform/content/ContentLibrary.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/services/LocalAdsProvider.h"
#include "platform/services/RecordingHaptics.h"
#include "platform/storage/MemoryPreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerService.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screening/GameController.h"
#include "tests/platform/EngineFixture.h"
#include "ui/AddTimeButton.h"
#include "ui/ClaimButton.h"
#include "ui/ClipboardItem.h"
#include "ui/SkipButton.h"
#include "ui/UIController.h"

namespace UiTests {

// Ads that fill on the next frame and close by themselves, watched to the end, on the frame after they open.
inline Platform::LocalAdsSettings QuickAds(Platform::LocalAdsMode mode = Platform::LocalAdsMode::Normal) {
  Platform::LocalAdsSettings settings;
  settings.mode = mode;
  settings.fillDelaySeconds = 0.0;
  settings.autoCloseSeconds = 0.0;
  return settings;
}

// Ads that stay up until the test closes them.
inline Platform::LocalAdsSettings ManualAds() {
  Platform::LocalAdsSettings settings = QuickAds();
  settings.autoCloseSeconds = std::nullopt;
  return settings;
}

struct UiSceneOptions {
  Platform::LocalAdsSettings ads = QuickAds();
  Platform::MemoryPreferenceStore::Entries stored{};  // what an earlier scene left in the store
  std::optional<int> sound = std::nullopt;            // written into the settings record before start-up
  std::optional<int> vibration = std::nullopt;
};

// The store comes first, so the records below it read what an earlier scene left.
struct StoreHolder {
  explicit StoreHolder(const Platform::MemoryPreferenceStore::Entries& stored) { store.Replace(stored); }
  Platform::MemoryPreferenceStore store;
};

// The game's content folder, read once for all tests, with the readers the UI root needs.
Platform::ContentLibrary& UiContent();

class UiScene : public StoreHolder, public EngineFixture {
 public:
  explicit UiScene(UiSceneOptions options = {});
  // The scene's objects go first: the placements free their ads in the SDK, as at a scene unload.
  ~UiScene() {
    world.Shutdown();
    world.Audio().SetOutput(nullptr);
    world.RemoveTickable(ads);
  }

  // Runs frames until `done` holds, at most `limit` frames; false when it never did.
  template <class Done>
  bool StepUntil(Done done, int limit = 2000) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      Step();
    }
    return done();
  }
  double Now() const { return world.GetTime().time; }
  // A click as the event system delivers it: only on a button that can be pressed now.
  static bool Click(Platform::GameObject& object) {
    auto* button = object.GetComponent<Platform::Button>();
    if (!button->CanBePressed()) return false;
    button->OnClick.Raise();
    return true;
  }
  static bool Click(Platform::Component& component) { return Click(component.GetGameObject()); }
  bool BannerVisible() const { return ads.VisibleBanner().has_value(); }
  int Plays(std::string_view clip) const {
    int plays = 0;
    for (const auto& call : audio.Calls())
      if (call.kind == Platform::RecordingAudioOutput::Call::Kind::Play && call.clip == clip) ++plays;
    return plays;
  }

  Platform::Log log{false};
  Platform::RecordingHaptics haptics;
  Platform::LocalAdsProvider ads;
  Platform::RecordingAudioOutput audio;
  Tarvello::GameDataStorageService gameData{store, log};
  Tarvello::GameProgress progress{store, log};
  Tarvello::GameController::Settings settings;
  Tarvello::SoundController::Settings soundSettings;
  Platform::PointerService pointer{engine.Input(), {1080.0f, 1920.0f}};
  Platform::Container container{world};

  Tarvello::Services::AsyncService* async = nullptr;
  Tarvello::SoundController* sound = nullptr;
  Tarvello::UI::UIController* root = nullptr;
  Tarvello::UI::HUDPanel* hud = nullptr;
  Tarvello::UI::SettingsPanel* settingsPanel = nullptr;
  Tarvello::UI::MainControlsPanel* controls = nullptr;
  Tarvello::UI::WinPanel* win = nullptr;
  Tarvello::ClaimButton* claim = nullptr;
  Tarvello::UI::FailPanel* fail = nullptr;
  Tarvello::AddTimeButton* addTime = nullptr;
  Tarvello::SkipButton* skip = nullptr;
  Platform::GameObject* restart = nullptr;
  Tarvello::Clipboard* clipboard = nullptr;
  Tarvello::UI::UIAlert* alert = nullptr;
  Tarvello::UI::TutorialPanel* tutorial = nullptr;
  Tarvello::AdBanner* banner = nullptr;
  Platform::GameObject* canvas = nullptr;
};

}  // namespace UiTests
