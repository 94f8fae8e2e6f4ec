// The UI root of a play scene: holds the panels and turns the player's presses into the events the modes follow.
#pragma once

#include "core/GameControllerSettings.h"
#include "core/GameDataStorageService.h"
#include "core/GameProgress.h"
#include "core/ILevelCompletion.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/di/IInitializable.h"
#include "platform/scene/Component.h"
#include "ui/Clipboard.h"
#include "ui/EarningsPopup.h"
#include "ui/FailPanel.h"
#include "ui/HUDPanel.h"
#include "ui/MainControlsPanel.h"
#include "ui/SettingsPanel.h"
#include "ui/TutorialPanel.h"
#include "ui/UIAlert.h"
#include "ui/WinPanel.h"

namespace Tarvello::UI {

// The UI never calls a mode controller: the modes subscribe to these events when their scene starts,
// and call panel operations through the panel references below. The scene root binds this object and
// initialises it once, after every binding exists.
class UIController : public Platform::Component, public Platform::IInitializable {
 public:
  Platform::Event<> ClipboardHidden;
  Platform::Event<> NextLevel;
  Platform::Event<> RestartLevel;
  Platform::Event<bool> RotateLeft;   // pressed (true) or released (false)
  Platform::Event<bool> RotateRight;  // pressed (true) or released (false)
  Platform::Event<bool> Pass;         // true = Pass, false = Arrest
  Platform::Ref<HUDPanel> hudPanel;
  Platform::Ref<MainControlsPanel> mainControlsPanel;
  Platform::Ref<SettingsPanel> settingsPanel;
  Platform::Ref<WinPanel> winPanel;
  Platform::Ref<FailPanel> failPanel;
  Platform::Ref<UIAlert> alert;
  Platform::Ref<TutorialPanel> tutorialPanel;
  Platform::Ref<Clipboard> clipboardPanel;
  Platform::Ref<EarningsPopup> earningsPopup;  // optional: "+250" as each right verdict is paid

  // The level-completion rule is optional: a scene without it has no developer skip.
  void Construct(GameDataStorageService& gameData, GameProgress& progress, const GameControllerSettings& settings,
                 ILevelCompletion::Factory* levelCompletion);

  // Wires the panels to the root's events and the switches to the settings record; the switches are
  // set from the record only after their handlers are attached, so every scene start applies the
  // stored sound setting to the master volume.
  void Initialize() override;
  void SetLevelIcon(const std::string& icon) { mainControlsPanel->SetLevelIcon(icon); }
  // Developer level skip: completes the current level at once, as a won level, and shows the win
  // screen; the level itself runs on behind it. Unlike a won passenger level it marks no analytics
  // start event for the next level.
  void Dev_CompleteLevel();

 private:
  void OnClipboardHidden() { ClipboardHidden.Raise(); }
  void SoundSwitchOnStateChanged(bool state);
  void VibrationSwitchOnStateChanged(bool state);
  void OnShowSettings();
  void OnHideSettings();

  GameDataStorageService* _gameData = nullptr;
  // The developer level skip completes a level on these.
  GameProgress* _progress = nullptr;
  const GameControllerSettings* _settings = nullptr;
  ILevelCompletion::Factory* _levelCompletion = nullptr;
};

}  // namespace Tarvello::UI
