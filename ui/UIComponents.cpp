// The UI root, its panels and widgets of the game as content names them, with the readers of their fields.
#include "ui/UIComponents.h"

#include <string>
#include <vector>

#include "platform/content/ObjectPath.h"
#include "platform/content/TemplateScope.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/AddTimeButton.h"
#include "ui/BlinkHint.h"
#include "ui/ClaimButton.h"
#include "ui/Clipboard.h"
#include "ui/ClipboardItem.h"
#include "ui/FailPanel.h"
#include "ui/HUDPanel.h"
#include "ui/MainControlsPanel.h"
#include "ui/SettingsPanel.h"
#include "ui/SkipButton.h"
#include "ui/TutorialPanel.h"
#include "ui/UIAlert.h"
#include "ui/UIController.h"
#include "ui/UISwitch.h"
#include "ui/WinPanel.h"

namespace Tarvello {

namespace {

using Platform::ComponentPath;
using Platform::ContentNode;
using Platform::InstanceContext;
using Platform::ObjectPath;
using Platform::Ref;
using Platform::TemplateScope;

// Fills the UI components from content in two stages. The outer lambda given to Register reads an
// entry's fields into paths and plain values; the lambda it returns keeps those by value and,
// given a component and an InstanceContext, resolves the paths and assigns the component's public
// fields. The list helpers split the same way, one pair collecting paths and the other resolving
// them. Register at the end runs the group functions, which share nothing but the registry passed
// through them. The key strings are part of the content format, so renaming a C++ field does not
// rename its key.
template <class T>
std::vector<ComponentPath<T>> ComponentsAt(TemplateScope& scope, const ContentNode& list) {
  std::vector<ComponentPath<T>> paths;
  for (const ContentNode& item : list.Items()) paths.push_back(scope.ComponentAt<T>(item));
  return paths;
}

// Gives one path per list item in list order, and an empty list gives an empty vector. A minimum
// length is for the caller to check, as the Clipboard reader does.
std::vector<ObjectPath> ObjectsAt(TemplateScope& scope, const ContentNode& list) {
  std::vector<ObjectPath> paths;
  for (const ContentNode& item : list.Items()) paths.push_back(scope.ObjectAt(item));
  return paths;
}

// Adds one Ref per path and skips none, so index i of the result still belongs to item i of the
// content list. Code that treats the index as a slot number depends on this.
template <class T>
std::vector<Ref<T>> ResolveAll(const std::vector<ComponentPath<T>>& paths, const InstanceContext& copy) {
  std::vector<Ref<T>> found;
  for (const auto& path : paths) found.emplace_back(path.Resolve(copy));
  return found;
}

// A separate overload because ObjectPath is not a template: it leads to a whole GameObject, where
// ComponentPath<T> leads to one component.
std::vector<Ref<Platform::GameObject>> ResolveAll(const std::vector<ObjectPath>& paths, const InstanceContext& copy) {
  std::vector<Ref<Platform::GameObject>> found;
  for (const auto& path : paths) found.emplace_back(path.Resolve(copy));
  return found;
}

// The three reward buttons differ only in the name of the plain button beside them.
template <class Button>
void RegisterRewardButton(Platform::ComponentRegistry& registry, std::string name, std::string plainField,
                          Ref<Platform::GameObject> Button::*plain) {
  // The reader can run after this function has returned, so it captures plainField and the member
  // pointer by value. The name is not captured and can be moved into the call.
  registry.Register<Button>(std::move(name), [plainField, plain](const ContentNode& entry, TemplateScope& scope) {
    const ObjectPath path = scope.ObjectAt(entry.Child(plainField));
    // The member pointer selects which Ref to write, and that is the one the button's
    // PlainButton() override returns. RewardButton then uses it without knowing the field's name.
    return [path, plain](Button& button, const InstanceContext& copy) { button.*plain = path.Resolve(copy); };
  });
}

void RegisterRoot(Platform::ComponentRegistry& registry) {
  registry.Register<UI::UIController>("UIController", [](const ContentNode& entry, TemplateScope& scope) {
    const auto hud = scope.ComponentAt<UI::HUDPanel>(entry.Child("hudPanel"));
    const auto controls = scope.ComponentAt<UI::MainControlsPanel>(entry.Child("mainControlsPanel"));
    const auto settings = scope.ComponentAt<UI::SettingsPanel>(entry.Child("settingsPanel"));
    const auto win = scope.ComponentAt<UI::WinPanel>(entry.Child("winPanel"));
    const auto fail = scope.ComponentAt<UI::FailPanel>(entry.Child("failPanel"));
    const auto alert = scope.ComponentAt<UI::UIAlert>(entry.Child("alert"));
    const auto tutorial = scope.ComponentAt<UI::TutorialPanel>(entry.Child("tutorialPanel"));
    const auto clipboard = scope.ComponentAt<Clipboard>(entry.Child("clipboardPanel"));
    // Capturing by value copies the paths and leaves out entry and scope, which are references
    // that may no longer be valid when this lambda runs. All eight fields are resolved against the
    // same copy.
    return [=](UI::UIController& root, const InstanceContext& copy) {
      root.hudPanel = hud.Resolve(copy);
      root.mainControlsPanel = controls.Resolve(copy);
      root.settingsPanel = settings.Resolve(copy);
      root.winPanel = win.Resolve(copy);
      root.failPanel = fail.Resolve(copy);
      root.alert = alert.Resolve(copy);
      root.tutorialPanel = tutorial.Resolve(copy);
      root.clipboardPanel = clipboard.Resolve(copy);
    };
  });
}

void RegisterHudAndSettings(Platform::ComponentRegistry& registry) {
  registry.Register<UI::HUDPanel>("HUDPanel", [](const ContentNode& entry, TemplateScope& scope) {
    const auto button = scope.ComponentAt<Platform::Button>(entry.Child("settingsButton"));
    // The field has to be set before HUDPanel::Awake runs, because Awake is where the click is
    // bound and a null button is skipped there. The same holds for closeButton of the settings
    // panel and the clipboard.
    return [=](UI::HUDPanel& hud, const InstanceContext& copy) { hud.settingsButton = button.Resolve(copy); };
  });
  registry.Register<UI::SettingsPanel>("SettingsPanel", [](const ContentNode& entry, TemplateScope& scope) {
    const auto sound = scope.ComponentAt<UI::UISwitch>(entry.Child("soundSwitch"));
    const auto vibration = scope.ComponentAt<UI::UISwitch>(entry.Child("vibrationSwitch"));
    const auto close = scope.ComponentAt<Platform::Button>(entry.Child("closeButton"));
    return [=](UI::SettingsPanel& panel, const InstanceContext& copy) {
      panel.soundSwitch = sound.Resolve(copy);
      panel.vibrationSwitch = vibration.Resolve(copy);
      panel.closeButton = close.Resolve(copy);
    };
  });
  registry.Register<UI::UISwitch>("UISwitch", [](const ContentNode& entry, TemplateScope& scope) {
    const auto image = scope.ComponentAt<Platform::Image>(entry.Child("image"));
    const std::string spriteOn = entry.String("spriteOn");
    const std::string spriteOff = entry.String("spriteOff");
    const auto label = scope.ComponentAt<Platform::Text>(entry.Child("label"));
    const std::string labelText = entry.String("labelText");
    // Only image and label depend on the copy and need resolving. The sprite names and the label
    // text are plain strings, assigned to every switch as they were read.
    return [=](UI::UISwitch& control, const InstanceContext& copy) {
      control.image = image.Resolve(copy);
      control.spriteOn = spriteOn;
      control.spriteOff = spriteOff;
      control.label = label.Resolve(copy);
      control.labelText = labelText;
    };
  });
}

void RegisterMainControls(Platform::ComponentRegistry& registry) {
  registry.Register<UI::MainControlsPanel>("MainControlsPanel", [](const ContentNode& entry, TemplateScope& scope) {
    const auto timerLabel = scope.ComponentAt<Platform::Text>(entry.Child("timerLabel"));
    const auto levelImg = scope.ComponentAt<Platform::Image>(entry.Child("levelImg"));
    // The buttons and the timer are read as objects, not components, because ShowActionButtons
    // switches whole objects on and off. Awake looks up the Button component on each of the four
    // button objects itself.
    const ObjectPath pass = scope.ObjectAt(entry.Child("PassBtn"));
    // The key has three r's, like the member it fills, and must stay in step with the content.
    const ObjectPath arrest = scope.ObjectAt(entry.Child("ArrrestBtn"));
    const ObjectPath left = scope.ObjectAt(entry.Child("RotateLeftBtn"));
    const ObjectPath right = scope.ObjectAt(entry.Child("RotateRightBtn"));
    const ObjectPath timer = scope.ObjectAt(entry.Child("Timer"));
    const auto icons = ComponentsAt<Platform::Image>(scope, entry.Child("restrictedItemIcons"));
    return [=](UI::MainControlsPanel& panel, const InstanceContext& copy) {
      panel.timerLabel = timerLabel.Resolve(copy);
      panel.levelImg = levelImg.Resolve(copy);
      panel.PassBtn = pass.Resolve(copy);
      panel.ArrrestBtn = arrest.Resolve(copy);
      panel.RotateLeftBtn = left.Resolve(copy);
      panel.RotateRightBtn = right.Resolve(copy);
      panel.Timer = timer.Resolve(copy);
      // List order becomes slot order: SetRestrictedItemnIcons puts sprites[i] into slot i, and
      // the pulses are kept by the same index. With three icons listed and two sprites given,
      // slots 0 and 1 change and slot 2 keeps its look.
      panel.restrictedItemIcons = ResolveAll(icons, copy);
    };
  });
}

void RegisterEndScreens(Platform::ComponentRegistry& registry) {
  registry.Register<UI::WinPanel>("WinPanel", [](const ContentNode& entry, TemplateScope& scope) {
    // The key here is nextLevelButton, while ClaimButton reads its own reference under
    // nextLevelBtn, so the two names cannot be swapped in content.
    const ObjectPath next = scope.ObjectAt(entry.Child("nextLevelButton"));
    const auto score = scope.ComponentAt<Platform::Text>(entry.Child("scoreLabel"));
    const auto total = scope.ComponentAt<Platform::Text>(entry.Child("totalScoreLabel"));
    const auto rankIcon = scope.ComponentAt<Platform::Image>(entry.Child("rankIcon"));
    const auto rankLabel = scope.ComponentAt<Platform::Text>(entry.Child("rankLabel"));
    const auto bar = scope.ComponentAt<Platform::Image>(entry.Child("rankProgress"));
    const auto barLabel = scope.ComponentAt<Platform::Text>(entry.Child("rankProgressLabel"));
    return [=](UI::WinPanel& panel, const InstanceContext& copy) {
      panel.nextLevelButton = next.Resolve(copy);
      panel.scoreLabel = score.Resolve(copy);
      panel.totalScoreLabel = total.Resolve(copy);
      panel.rankIcon = rankIcon.Resolve(copy);
      panel.rankLabel = rankLabel.Resolve(copy);
      panel.rankProgress = bar.Resolve(copy);
      panel.rankProgressLabel = barLabel.Resolve(copy);
    };
  });
  registry.Register<UI::FailPanel>("FailPanel", [](const ContentNode& entry, TemplateScope& scope) {
    const auto message = scope.ComponentAt<Platform::Text>(entry.Child("messageLabel"));
    const auto addTime = scope.ComponentAt<AddTimeButton>(entry.Child("_addTimeButton"));
    const auto skip = scope.ComponentAt<SkipButton>(entry.Child("_skipButton"));
    const auto restart = scope.ComponentAt<Platform::Button>(entry.Child("restartButton"));
    // Awake tests restartButton before binding it, but ShowMessage, ShowAddTime and ShowSkip use
    // the label and the two reward buttons directly. Those three must therefore be resolved before
    // the panel is asked to show anything.
    return [=](UI::FailPanel& panel, const InstanceContext& copy) {
      panel.messageLabel = message.Resolve(copy);
      panel._addTimeButton = addTime.Resolve(copy);
      panel._skipButton = skip.Resolve(copy);
      panel.restartButton = restart.Resolve(copy);
    };
  });
  // The first two types share the key restartBtn, yet each fills a member of its own class, so the
  // key and the member pointer have to be chosen together.
  RegisterRewardButton<AddTimeButton>(registry, "AddTimeButton", "restartBtn", &AddTimeButton::restartBtn);
  RegisterRewardButton<SkipButton>(registry, "SkipButton", "restartBtn", &SkipButton::restartBtn);
  RegisterRewardButton<ClaimButton>(registry, "ClaimButton", "nextLevelBtn", &ClaimButton::nextLevelBtn);
}

void RegisterGuides(Platform::ComponentRegistry& registry) {
  registry.Register<Clipboard>("Clipboard", [](const ContentNode& entry, TemplateScope& scope) {
    const Platform::TemplateRef item = scope.TemplateNamed(entry.Child("itemPrefab"));
    const ContentNode placeholderList = entry.Child("itemPlaceholders");
    // Checked while the content is read, before any clipboard is filled. A list of two ends in
    // Fail; a list of five passes, but Show takes min(3, 5) = 3 places, so the last two receive no
    // entries.
    if (placeholderList.Items().size() < Clipboard::PlaceholdersUsed)
      placeholderList.Fail("the clipboard cycles its entries through three placeholders; list at least three");
    const std::vector<ObjectPath> placeholders = ObjectsAt(scope, placeholderList);
    const auto close = scope.ComponentAt<Platform::Button>(entry.Child("closeButton"));
    return [=](Clipboard& clipboard, const InstanceContext& copy) {
      // Assigned without Resolve because it refers to a template, not to an object inside this
      // copy. AddEntry instantiates it once for each restricted item.
      clipboard.itemPrefab = item;
      clipboard.itemPlaceholders = ResolveAll(placeholders, copy);
      clipboard.closeButton = close.Resolve(copy);
    };
  });
  registry.Register<ClipboardItem>("ClipboardItem", [](const ContentNode& entry, TemplateScope& scope) {
    const auto picture = scope.ComponentAt<Platform::Image>(entry.Child("picture"));
    const auto label = scope.ComponentAt<Platform::Text>(entry.Child("label"));
    // Clipboard::AddEntry looks for this component in each new entry and calls Init, which writes
    // to both references without a test, so both must be set by then.
    return [=](ClipboardItem& item, const InstanceContext& copy) {
      item.picture = picture.Resolve(copy);
      item.label = label.Resolve(copy);
    };
  });
  registry.Register<UI::UIAlert>("UIAlert", [](const ContentNode& entry, TemplateScope& scope) {
    const auto image = scope.ComponentAt<Platform::Image>(entry.Child("image"));
    return [=](UI::UIAlert& alert, const InstanceContext& copy) { alert.image = image.Resolve(copy); };
  });
  registry.Register<BlinkHint>("BlinkHint", [](const ContentNode& entry, TemplateScope& scope) {
    const auto images = ComponentsAt<Platform::Image>(scope, entry.Child("images"));
    const glm::vec4 normalColor = entry.Color("normalColor");
    const auto touchButtons = ComponentsAt<Platform::Button>(scope, entry.Child("touchButtons"));
    // Only the images, the colour to return to and the buttons that restart the wait come from
    // content; the delay and flash timing are constants of the class. The buttons must be in place
    // before Awake, which subscribes to their presses.
    return [=](BlinkHint& hint, const InstanceContext& copy) {
      hint.images = ResolveAll(images, copy);
      hint.normalColor = normalColor;
      hint.touchButtons = ResolveAll(touchButtons, copy);
    };
  });
  // Registered without a reader because the panel takes no field from content here. Its pointer
  // service arrives through Construct, and Update does nothing until then.
  registry.Register<UI::TutorialPanel>("TutorialPanel");
}

}  // namespace

// The group functions are local to this source file, so this is their one way in. A new component
// type needs a Register call in one of them, or in a new group that is called from here.
void UIComponents::Register(Platform::ComponentRegistry& registry) {
  RegisterRoot(registry);
  RegisterHudAndSettings(registry);
  RegisterMainControls(registry);
  RegisterEndScreens(registry);
  RegisterGuides(registry);
}

}  // namespace Tarvello
