// What the developer overlay shows of the game, and its level-skip button.
#include "devtools/DeveloperPanel.h"

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/GameProgress.h"
#include "core/SceneList.h"
#include "core/SceneRouter.h"
#include "devtools/LevelSkipKey.h"
#include "platform/json/JsonRecord.h"

namespace Tarvello {

namespace {

// The record's members as "Name value" pairs, a few to a line, in the record's own order.
std::vector<std::string> RecordLines(const std::string& json) {
  // Line length in characters, not a hard limit: a longer pair is never split and takes a line to
  // itself.
  constexpr size_t Width = 44;
  std::vector<std::string> lines{"progress:"};
  const nlohmann::ordered_json record = nlohmann::ordered_json::parse(json);  // items() only refers to it
  for (const auto& [name, value] : record.items()) {
    const std::string pair = name + " " + value.dump();
    // The 2 is the gap between pairs. A 30-character line takes a 12-character pair, reaching
    // exactly 44, while a 13-character one starts a new line. A new line is filled at once, so
    // none stays empty.
    if (lines.back().size() + 2 + pair.size() > Width) lines.emplace_back();
    lines.back() += (lines.back().empty() ? "" : "  ") + pair;
  }
  return lines;
}

// An index outside the scene list gives "none" instead of reading past the names.
std::string SceneName(int index) {
  if (index < 0 || index >= SceneList::Count) return "none";
  return std::string(SceneList::ContentNames[static_cast<size_t>(index)]);
}

}  // namespace

void DeveloperPanel::DrawDeveloperPanel(Platform::IDeveloperWidgets& widgets) {
  const int scene = _world.ActiveSceneIndex();
  Platform::Container* project = _director.ProjectContainer();
  // Progress and router are resolved from this container, so until it exists only the scene line
  // can be drawn.
  if (!project) {
    widgets.Text("scene " + std::to_string(scene) + " " + SceneName(scene) + " (starting)");
    return;
  }
  const GameProgress& progress = project->Resolve<GameProgress>();
  const SceneRouter& router = project->Resolve<SceneRouter>();
  widgets.Text("scene " + std::to_string(scene) + " " + SceneName(scene) + ", level slot " +
               std::to_string(progress.Data.Env) + " (kind " + std::to_string(router.CurrentLevelKind()) + ")");
  widgets.Separator();
  for (const std::string& line : RecordLines(Platform::WriteJson(progress.Data))) widgets.Text(line);
  widgets.Separator();
  // The press waits in the queue until TakeInput collects it.
  if (widgets.Button(SkipButton)) _pressed.push_back({Platform::InputEvent::Kind::KeyDown, {}, LevelSkipKey::SkipKey});
  widgets.Text("S: screenshot to the desktop folder");
}

// Appends to events already gathered, then empties the queue so that each press is delivered once.
void DeveloperPanel::TakeInput(std::vector<Platform::InputEvent>& out) {
  out.insert(out.end(), _pressed.begin(), _pressed.end());
  _pressed.clear();
}

}  // namespace Tarvello
