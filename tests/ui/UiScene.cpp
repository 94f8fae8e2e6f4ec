// A play scene's UI built in code, panel by panel as the UI root template has it, with the services it is injected with.
#include "tests/ui/UiScene.h"

#include "platform/scene/Template.h"

namespace UiTests {

using Platform::GameObject;

UiScene::UiScene(UiSceneOptions options) : StoreHolder(options.stored), ads(world.GetTime(), options.ads) {
  world.AddTickable(ads);
  if (options.sound) gameData.Data().Sound = *options.sound;
  if (options.vibration) gameData.Data().Vibration = *options.vibration;
  settings.ranks = {{"rank_a", "Rookie"}, {"rank_b", "Officer"}, {"rank_c", "Chief"}};

  GameObject& services = world.CreateGameObject("Services");
  async = &services.AddComponent<Tarvello::Services::AsyncService>();
  sound = &services.AddComponent<Tarvello::SoundController>();
  sound->Construct(soundSettings, *async, gameData, haptics);

  container.BindInstance<Platform::IAdsSdk>(ads);
  container.BindInstance(gameData);
  container.BindInstance(progress);
  container.BindInstance(settings);
  container.BindInstance(*sound);
  container.BindInstance(pointer);

  // Held inactive until every reference is set and injected, as a copy of a template is.
  GameObject& canvas = world.CreateGameObject("UIRoot");
  canvas.SetActive(false);
  root = &canvas.AddComponent<Tarvello::UI::UIController>();
  BuildHudAndSettings(canvas);
  BuildControls(canvas);
  BuildWin(canvas);
  BuildFail(canvas);
  BuildGuides(canvas);
  BuildAds(canvas);
  container.InjectGameObject(canvas);
  canvas.SetActive(true);
  // What the scene root does once every binding exists.
  root->Initialize();
}

GameObject& UiScene::Child(GameObject& parent, std::string name, bool active) {
  GameObject& child = world.CreateGameObject(std::move(name), &parent.GetTransform());
  child.AddComponent<Platform::RectTransform>();
  child.SetActive(active);
  return child;
}

Platform::Image& UiScene::ImageOn(GameObject& object, std::string sprite) {
  auto& image = object.AddComponent<Platform::Image>();
  image.SetSprite(std::move(sprite));
  return image;
}

Platform::Text& UiScene::TextOn(GameObject& object) { return object.AddComponent<Platform::Text>(); }

GameObject& UiScene::ButtonOn(GameObject& parent, std::string name, bool active) {
  GameObject& object = Child(parent, std::move(name), active);
  ImageOn(object, "rounded-rect");
  object.AddComponent<Platform::Button>();
  return object;
}

Tarvello::UI::UISwitch& UiScene::Switch(GameObject& parent, std::string name, std::string caption) {
  GameObject& object = ButtonOn(parent, std::move(name));
  auto& control = object.AddComponent<Tarvello::UI::UISwitch>();
  control.image = object.GetComponent<Platform::Image>();
  control.spriteOn = "switch_on";
  control.spriteOff = "switch_off";
  control.label = TextOn(Child(object, "Label"));
  control.labelText = std::move(caption);
  return control;
}

void UiScene::BuildHudAndSettings(GameObject& canvas) {
  GameObject& hudObject = Child(canvas, "HUD");
  hud = &hudObject.AddComponent<Tarvello::UI::HUDPanel>();
  hud->settingsButton = ButtonOn(hudObject, "SettingsButton").GetComponent<Platform::Button>();

  GameObject& settingsObject = Child(canvas, "Settings", false);
  settingsPanel = &settingsObject.AddComponent<Tarvello::UI::SettingsPanel>();
  settingsPanel->soundSwitch = Switch(settingsObject, "SoundSwitch", "Sound");
  settingsPanel->vibrationSwitch = Switch(settingsObject, "VibrationSwitch", "Vibration");
  settingsPanel->closeButton = ButtonOn(settingsObject, "CloseButton").GetComponent<Platform::Button>();

  root->hudPanel = hud;
  root->settingsPanel = settingsPanel;
}

void UiScene::BuildControls(GameObject& canvas) {
  GameObject& object = Child(canvas, "MainControls", false);
  controls = &object.AddComponent<Tarvello::UI::MainControlsPanel>();
  controls->levelImg = ImageOn(Child(object, "LevelIcon"));
  GameObject& timer = Child(object, "Timer");
  controls->Timer = timer;
  controls->timerLabel = TextOn(Child(timer, "Label"));
  for (const char* slot : {"Slot0", "Slot1", "Slot2"}) controls->restrictedItemIcons.emplace_back(ImageOn(Child(object, slot), ""));
  controls->PassBtn = ButtonOn(object, "PassBtn");
  controls->ArrrestBtn = ButtonOn(object, "ArrestBtn");
  controls->RotateLeftBtn = ButtonOn(object, "RotateLeftBtn");
  controls->RotateRightBtn = ButtonOn(object, "RotateRightBtn");
  root->mainControlsPanel = controls;
}

void UiScene::BuildWin(GameObject& canvas) {
  GameObject& object = Child(canvas, "Win", false);
  win = &object.AddComponent<Tarvello::UI::WinPanel>();
  win->scoreLabel = TextOn(Child(object, "Score"));
  win->totalScoreLabel = TextOn(Child(object, "Total"));
  win->rankIcon = ImageOn(Child(object, "RankIcon"));
  win->rankLabel = TextOn(Child(object, "RankName"));
  win->rankProgress = ImageOn(Child(object, "RankBar"));
  win->rankProgressLabel = TextOn(Child(object, "RankPercent"));
  GameObject& next = ButtonOn(object, "NextLevelButton");
  win->nextLevelButton = next;
  GameObject& claimObject = ButtonOn(object, "ClaimButton");
  claim = &claimObject.AddComponent<Tarvello::ClaimButton>();
  claim->nextLevelBtn = next;
  root->winPanel = win;
}

void UiScene::BuildFail(GameObject& canvas) {
  GameObject& object = Child(canvas, "Fail", false);
  fail = &object.AddComponent<Tarvello::UI::FailPanel>();
  fail->messageLabel = TextOn(Child(object, "Message"));
  restart = &ButtonOn(object, "RestartButton");
  fail->restartButton = restart->GetComponent<Platform::Button>();
  addTime = &ButtonOn(object, "AddTimeButton", false).AddComponent<Tarvello::AddTimeButton>();
  addTime->restartBtn = *restart;
  skip = &ButtonOn(object, "SkipButton", false).AddComponent<Tarvello::SkipButton>();
  skip->restartBtn = *restart;
  fail->_addTimeButton = addTime;
  fail->_skipButton = skip;
  root->failPanel = fail;
}

void UiScene::BuildGuides(GameObject& canvas) {
  GameObject& clipboardObject = Child(canvas, "Clipboard", false);
  clipboard = &clipboardObject.AddComponent<Tarvello::Clipboard>();
  Platform::Template entry;
  entry.name = "Entry";
  entry.With<Platform::RectTransform>().With<Tarvello::ClipboardItem>(
      [](Tarvello::ClipboardItem& item, const Platform::InstanceContext& copy) {
        item.picture = copy.FindComponent<Platform::Image>("Picture");
        item.label = copy.FindComponent<Platform::Text>("Label");
      });
  Platform::Template picture;
  picture.name = "Picture";
  picture.With<Platform::Image>();
  Platform::Template label;
  label.name = "Label";
  label.With<Platform::Text>();
  entry.Child(std::move(picture)).Child(std::move(label));
  clipboard->itemPrefab = std::make_shared<const Platform::Template>(std::move(entry));
  for (const char* place : {"Place0", "Place1", "Place2"}) clipboard->itemPlaceholders.emplace_back(Child(clipboardObject, place));
  clipboard->closeButton = ButtonOn(clipboardObject, "CloseButton").GetComponent<Platform::Button>();

  GameObject& alertObject = Child(canvas, "Alert", false);
  alert = &alertObject.AddComponent<Tarvello::UI::UIAlert>();
  alert->image = ImageOn(alertObject);

  tutorial = &Child(canvas, "Tutorial", false).AddComponent<Tarvello::UI::TutorialPanel>();

  root->clipboardPanel = clipboard;
  root->alert = alert;
  root->tutorialPanel = tutorial;
}

void UiScene::BuildAds(GameObject& canvas) {
  GameObject& object = world.CreateGameObject("Ads", &canvas.GetTransform());
  object.AddComponent<Tarvello::AdMob>();
  banner = &object.AddComponent<Tarvello::AdBanner>();
  banner->bannedIdAndroid = "banner-unit";
  object.AddComponent<Tarvello::AdInterstitial>().idAndroid = "interstitial-unit";
  object.AddComponent<Tarvello::AdRewarded>().idAndroid = "rewarded-unit";
}

}  // namespace UiTests
