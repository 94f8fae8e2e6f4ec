// What the developer overlay shows of the game, and its level-skip button.
#include "devtools/DeveloperPanel.h"

#include <string>

#include "app/SceneList.h"
#include "app/SceneRouter.h"
#include "core/GameProgress.h"
#include "devtools/LevelSkipKey.h"
#include "platform/json/JsonRecord.h"

namespace Tarvello {

namespace {

// Draws the game's lines into the overlay and turns its button into a key press. Drawing only
// queues the press in _pressed; TakeInput later hands the queue over as input events, so the two
// calls share that list and nothing else.
std::string SceneName(int index) {
  // Checked before the cast, since a negative index would become a huge size_t.
  if (index < 0 || index >= SceneList::Count) return "none";
  return std::string(SceneList::ContentNames[static_cast<size_t>(index)]);
}

}  // namespace

void DeveloperPanel::DrawDeveloperPanel(Platform::IDeveloperWidgets& widgets) {
  const int scene = _world.ActiveSceneIndex();
  Platform::Container* project = _director.ProjectContainer();
  // No container means no progress or router to resolve yet, so only the scene line is drawn.
  if (!project) {
    widgets.Text("scene " + std::to_string(scene) + " " + SceneName(scene) + " (starting)");
    return;
  }
  const GameProgress& progress = project->Resolve<GameProgress>();
  const SceneRouter& router = project->Resolve<SceneRouter>();
  widgets.Text("scene " + std::to_string(scene) + " " + SceneName(scene) + ", level slot " +
               std::to_string(progress.Data.Env) + " (kind " + std::to_string(router.CurrentLevelKind()) + ")");
  widgets.Separator();
  widgets.Text("progress " + Platform::WriteJson(progress.Data));
  widgets.Separator();
  if (widgets.Button(SkipButton))
    _pressed.push_back({Platform::InputEvent::Kind::KeyDown, {}, LevelSkipKey::SkipKey});
  widgets.Text("S: screenshot to the desktop folder");
}

void DeveloperPanel::TakeInput(std::vector<Platform::InputEvent>& out) {
  out.insert(out.end(), _pressed.begin(), _pressed.end());
  // Emptied once handed over, so one click gives one key press.
  _pressed.clear();
}

}  // namespace Tarvello
