// The UI root, its panels and widgets of the game as content names them, with the readers of their fields.
#include "ui/UIComponents.h"

#include "platform/content/FieldTable.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/AddTimeButton.h"
#include "ui/BlinkHint.h"
#include "ui/ClaimButton.h"
#include "ui/Clipboard.h"
#include "ui/ClipboardItem.h"
#include "ui/EarningsPopup.h"
#include "ui/FailPanel.h"
#include "ui/HUDPanel.h"
#include "ui/MainControlsPanel.h"
#include "ui/ScreenCover.h"
#include "ui/SettingsPanel.h"
#include "ui/SkipButton.h"
#include "ui/TutorialPanel.h"
#include "ui/UIAlert.h"
#include "ui/UIController.h"
#include "ui/UISwitch.h"
#include "ui/WinPanel.h"

namespace Tarvello {

namespace {

using UI::FailPanel;
using UI::HUDPanel;
using UI::MainControlsPanel;
using UI::SettingsPanel;
using UI::UIAlert;
using UI::UIController;
using UI::UISwitch;
using UI::WinPanel;

// Ties the component names used in content to C++ types, each with a table of the members content
// fills. Register passes one registry through the five group helpers, which sit in an unnamed
// namespace and so cannot be called from elsewhere. Events and injected services are absent from
// the tables because code sets them up: UIController, for one, subscribes to its panels' events in
// Initialize.
void RegisterRoot(Platform::ComponentRegistry& registry) {
  // Initialize uses the HUD, main controls, settings, win, fail and clipboard panels without a
  // null check, so a play scene has to fill those references.
  registry.Register<UIController>(
      "UIController", PLATFORM_CONTENT_FIELDS(UIController, hudPanel, mainControlsPanel, settingsPanel, winPanel,
                                              failPanel, alert, tutorialPanel, clipboardPanel, earningsPopup));
}

void RegisterHudAndSettings(Platform::ComponentRegistry& registry) {
  registry.Register<HUDPanel>("HUDPanel", PLATFORM_CONTENT_FIELDS(HUDPanel, settingsButton));
  registry.Register<SettingsPanel>("SettingsPanel",
                                   PLATFORM_CONTENT_FIELDS(SettingsPanel, soundSwitch, vibrationSwitch, closeButton));
  // The on/off state is no field here, since the root sets it from the saved record. A labelText
  // of "Sound" is shown as "Sound: On" or "Sound: Off".
  registry.Register<UISwitch>("UISwitch",
                              PLATFORM_CONTENT_FIELDS(UISwitch, image, spriteOn, spriteOff, label, labelText));
}

void RegisterMainControls(Platform::ComponentRegistry& registry) {
  registry.Register<MainControlsPanel>(
      "MainControlsPanel",
      PLATFORM_CONTENT_FIELDS(MainControlsPanel, timerLabel, levelImg, PassBtn, ArrrestBtn, RotateLeftBtn,
                              RotateRightBtn, Timer, restrictedItemIcons, progressLabel));
  registry.Register<UI::EarningsPopup>("EarningsPopup", PLATFORM_CONTENT_FIELDS(UI::EarningsPopup, label));
}

void RegisterEndScreens(Platform::ComponentRegistry& registry) {
  registry.Register<WinPanel>(
      "WinPanel", PLATFORM_CONTENT_FIELDS(WinPanel, nextLevelButton, scoreLabel, totalScoreLabel, rankIcon, rankLabel,
                                          rankProgress, rankProgressLabel, nextLevelHint, nextLevelHintBar));
  registry.Register<FailPanel>(
      "FailPanel", PLATFORM_CONTENT_FIELDS(FailPanel, messageLabel, _addTimeButton, _skipButton, restartButton));
  // The list an object is put in decides its fate: ScreenCover reactivates what it hid from
  // hideWhileUp, but not what is in hideForGood.
  registry.Register<UI::ScreenCover>("ScreenCover", PLATFORM_CONTENT_FIELDS(UI::ScreenCover, hideWhileUp, hideForGood));
  registry.Register<AddTimeButton>("AddTimeButton", PLATFORM_CONTENT_FIELDS(AddTimeButton, restartBtn));
  registry.Register<SkipButton>("SkipButton", PLATFORM_CONTENT_FIELDS(SkipButton, restartBtn));
  registry.Register<ClaimButton>("ClaimButton", PLATFORM_CONTENT_FIELDS(ClaimButton, nextLevelBtn));
}

void RegisterGuides(Platform::ComponentRegistry& registry) {
  // Written out row by row because itemPlaceholders carries an extra rule, a minimum count with
  // the reason for it; the other rows have none.
  registry.Register<Clipboard>(
      "Clipboard",
      Platform::FieldTable<Clipboard>()
          .Field("itemPrefab", &Clipboard::itemPrefab)
          .Field("itemPlaceholders", &Clipboard::itemPlaceholders,
                 Platform::AtLeast{Clipboard::PlaceholdersUsed, "the clipboard cycles its entries through them"})
          .Field("closeButton", &Clipboard::closeButton)
          .Field("line", &Clipboard::line));
  registry.Register<ClipboardItem>("ClipboardItem", PLATFORM_CONTENT_FIELDS(ClipboardItem, picture, label));
  // The blink uses image unchecked, while an empty mark is skipped.
  registry.Register<UIAlert>("UIAlert", PLATFORM_CONTENT_FIELDS(UIAlert, image, mark));
  registry.Register<BlinkHint>("BlinkHint", PLATFORM_CONTENT_FIELDS(BlinkHint, images, normalColor, touchButtons));
  // The pointer service comes through Construct instead; until then the panel's Update does
  // nothing.
  registry.Register<UI::TutorialPanel>("TutorialPanel", PLATFORM_CONTENT_FIELDS(UI::TutorialPanel, hand));
}

}  // namespace

void UIComponents::Register(Platform::ComponentRegistry& registry) {
  RegisterRoot(registry);
  RegisterHudAndSettings(registry);
  RegisterMainControls(registry);
  RegisterEndScreens(registry);
  RegisterGuides(registry);
}

}  // namespace Tarvello
