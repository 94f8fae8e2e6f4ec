// A play scene's UI made from the UI root template of the game's content, with the services it is injected with.
#include "tests/ui/UiScene.h"

#include "ads/AdComponents.h"
#include "platform/content/ComponentRegistry.h"
#include "ui/UIComponents.h"
#include "ui/UIWidgetComponents.h"

namespace UiTests {

// Assembles a UI scene in dependency order: ads and audio, then settings values, services and
// container bindings, and last the UI root template with its panels cached as plain pointers for
// the tests. The registry and the content library are function statics shared by every scene in
// the process, while the world, store and services belong to a single scene. Initialize comes at
// the very end, so whatever start-up should see must be in place before it.
Platform::ContentLibrary& UiContent() {
  static Platform::ComponentRegistry registry = [] {
    Platform::ComponentRegistry components;
    Tarvello::UIWidgetComponents::Register(components);
    Tarvello::UIComponents::Register(components);
    Tarvello::AdComponents::Register(components);
    return components;
  }();
  static Platform::ContentLibrary library(CHECKPOINT_TEST_CONTENT, registry);
  return library;
}

UiScene::UiScene(UiSceneOptions options) : StoreHolder(options.stored), ads(world.GetTime(), options.ads) {
  world.AddTickable(ads);
  // Every clip the game plays exists, and what plays is recorded.
  world.Audio().SetOutput(&audio);
  for (std::string_view clip : Tarvello::SoundController::GameClips)
    soundSettings.clips.push_back(std::make_shared<Platform::AudioClip>(std::string(clip), 0.25f));
  // Written straight into the record and only when the test gave a value; otherwise the setting
  // keeps what was loaded from the store. A case such as 2 thus reaches the root unchanged.
  if (options.sound) gameData.Data().Sound = *options.sound;
  if (options.vibration) gameData.Data().Vibration = *options.vibration;
  settings.ranks = {{"rank_a", "Rookie"}, {"rank_b", "Officer"}, {"rank_c", "Chief"}};

  Platform::GameObject& services = world.CreateGameObject("Services");
  async = &services.AddComponent<Tarvello::Services::AsyncService>();
  sound = &services.AddComponent<Tarvello::SoundController>();
  sound->Construct(soundSettings, *async, gameData, haptics);

  // Bound under the interface type, unlike the bindings below, so it is IAdsSdk that has to be
  // asked for.
  container.BindInstance<Platform::IAdsSdk>(ads);
  container.BindInstance(gameData);
  container.BindInstance(progress);
  container.BindInstance(settings);
  container.BindInstance(*sound);
  container.BindInstance(pointer);

  // Injection happens during this call, so a binding added after it would come too late for the
  // template's components.
  canvas = &container.InstantiateInjected(*UiContent().Template("UIRoot"));
  root = canvas->GetComponent<Tarvello::UI::UIController>();
  hud = root->hudPanel.Get();
  settingsPanel = root->settingsPanel.Get();
  controls = root->mainControlsPanel.Get();
  win = root->winPanel.Get();
  claim = win->GetGameObject().GetComponentInChildren<Tarvello::ClaimButton>(true);
  fail = root->failPanel.Get();
  addTime = fail->_addTimeButton.Get();
  skip = fail->_skipButton.Get();
  restart = &fail->restartButton->GetGameObject();
  clipboard = root->clipboardPanel.Get();
  alert = root->alert.Get();
  tutorial = root->tutorialPanel.Get();
  banner = canvas->GetComponentInChildren<Tarvello::AdBanner>(true);
  // What the scene root does once every binding exists.
  root->Initialize();
}

}  // namespace UiTests
