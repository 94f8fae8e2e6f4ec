// The UI root of a play scene: holds the panels and turns the player's presses into the events the modes follow.
#include "ui/UIController.h"

#include "platform/scene/World.h"

namespace Tarvello::UI {

// Passes panel events upward: the handlers attached in Initialize either raise one of the root's
// own events or, for the settings screen and its two switches, act here. Construct has to run
// before Initialize, which reads the stored settings through the pointer kept here. The pointers
// are plain and not owned, so what they point to must outlive their use.
void UIController::Construct(GameDataStorageService& gameData, GameProgress& progress,
                             const GameControllerSettings& settings, ILevelCompletion::Factory* levelCompletion) {
  _gameData = &gameData;
  _progress = &progress;
  _settings = &settings;
  _levelCompletion = levelCompletion;
}

void UIController::Initialize() {
  settingsPanel->soundSwitch->StateChanged.Subscribe([this](bool state) { SoundSwitchOnStateChanged(state); });
  settingsPanel->vibrationSwitch->StateChanged.Subscribe([this](bool state) { VibrationSwitchOnStateChanged(state); });
  // SetState raises StateChanged even for an unchanged value, so each of these two calls also
  // writes its setting back and saves the record. A stored 1 stays 1; any other number counts as
  // off and becomes 0.
  settingsPanel->soundSwitch->SetState(_gameData->Data().Sound == 1);
  settingsPanel->vibrationSwitch->SetState(_gameData->Data().Vibration == 1);

  mainControlsPanel->RotateLeft.Subscribe([this](bool state) { RotateLeft.Raise(state); });
  mainControlsPanel->RotateRight.Subscribe([this](bool state) { RotateRight.Raise(state); });
  mainControlsPanel->Pass.Subscribe([this](bool pass) { Pass.Raise(pass); });
  hudPanel->ShowSettingsClicked.Subscribe([this] { OnShowSettings(); });
  settingsPanel->HideSettingsClicked.Subscribe([this] { OnHideSettings(); });
  failPanel->RestartClicked.Subscribe([this] { RestartLevel.Raise(); });
  winPanel->NextLevelClicked.Subscribe([this] { NextLevel.Raise(); });
  clipboardPanel->Hidden.Subscribe([this] { OnClipboardHidden(); });
}

// Does nothing when Construct was given a null factory.
void UIController::Dev_CompleteLevel() {
  if (_levelCompletion) _levelCompletion->Create().Complete();
}

void UIController::SoundSwitchOnStateChanged(bool state) {
  // Sounds already playing are not stopped by the sound service; the master volume silences them.
  GetWorld().Audio().SetMasterVolume(state ? 1.0f : 0.0f);
  _gameData->Data().Sound = state ? 1 : 0;
  _gameData->SaveData();
}

void UIController::VibrationSwitchOnStateChanged(bool state) {
  _gameData->Data().Vibration = state ? 1 : 0;
  _gameData->SaveData();
}

void UIController::OnShowSettings() {
  settingsPanel->Show(true);
  hudPanel->Show(false);
}

void UIController::OnHideSettings() {
  settingsPanel->Show(false);
  hudPanel->Show(true);
}

}  // namespace Tarvello::UI
