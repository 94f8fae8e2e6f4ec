// What the page shows a test, read the way the bot reads the screen: positions to tap and the saved progress.
#include "program/web/WebProbe.h"

#include <nlohmann/json.hpp>

#include "core/PreferenceKeys.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/PointerService.h"
#include "screening/detector/Detector.h"
#include "ui/UIController.h"

namespace Tarvello {

namespace {

// Hands out a reference into the session's own container, so the probe reads the live services and
// must not outlive the session.
template <class T>
T& FromProject(GameSession& session) {
  return session.Director().ProjectContainer()->Resolve<T>();
}

nlohmann::json Point(glm::vec2 at) { return {{"x", at.x}, {"y", at.y}}; }

// A missing object becomes JSON null, while a hidden or blocked one still gets its centre with the
// flags false, so a test can tell the two apart.
nlohmann::json Target(const Bot::BotView& view, const Platform::GameObject* object) {
  if (!object) return nullptr;
  nlohmann::json target = Point(view.CentreOf(*object));
  target["visible"] = Bot::BotView::Visible(*object);
  target["pressable"] = view.CanPress(*object);
  return target;
}

}  // namespace

WebProbe::WebProbe(GameSession& session, const Platform::IPreferenceStore& store)
    : _session(session),
      _store(store),
      _view(session.GetWorld(), FromProject<Platform::PointerService>(session),
            FromProject<Platform::EventSystem>(session)) {}

std::string WebProbe::Describe() const {
  const Platform::World& world = _session.GetWorld();
  // A braced list of pairs that each start with a string becomes a JSON object, not an array.
  nlohmann::json state = {{"scene", world.ActiveSceneIndex()},
                          {"frame", world.GetTime().frameCount},
                          {"paused", _session.GetEngine().Paused()},
                          {"window", Point(_view.WindowSize())},
                          {"progress", _store.GetString(PreferenceKeys::Progress.key, "")}};
  const glm::vec2 centre = _view.ScreenCentre();
  // The centre is reported even when it is covered, so the flag beside it must be checked before
  // dragging there.
  state["free"] = Point(centre);
  state["freeReachesScene"] = _view.IsFree(centre);
  // Without a UI these keys are absent; with a UI but no panel they are false or null.
  if (const UI::UIController* ui = _view.Ui()) {
    const Clipboard* clipboard = ui->clipboardPanel.Get();
    state["clipboardUp"] = clipboard && Bot::BotView::Visible(clipboard->GetGameObject());
    state["clipboardClose"] =
        clipboard && clipboard->closeButton ? Target(_view, &clipboard->closeButton->GetGameObject()) : nullptr;
    state["tutorialUp"] = ui->tutorialPanel && Bot::BotView::Visible(ui->tutorialPanel->GetGameObject());
    const UI::MainControlsPanel* controls = ui->mainControlsPanel.Get();
    state["pass"] = controls ? Target(_view, controls->PassBtn.Get()) : nullptr;
    state["arrest"] = controls ? Target(_view, controls->ArrrestBtn.Get()) : nullptr;
  }
  if (const auto* detector = world.FindObjectOfType<Characters::Detector>(true)) {
    const glm::vec3 at = detector->GetTransform().Position();
    // Three numbers make an array, so (1, 2, 3) is written [1,2,3], in world coordinates rather
    // than pixels.
    state["detector"] = {at.x, at.y, at.z};
  }
  // Written without line breaks; dump throws if a string, such as the stored progress, is not
  // valid UTF-8.
  return state.dump();
}

}  // namespace Tarvello
