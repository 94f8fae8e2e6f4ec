// Project and scene composition, and their teardown.
#include "app/SceneDirector.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/IInstaller.h"
#include "app/PlatformInstaller.h"
#include "app/ProjectInstaller.h"
#include "core/SceneList.h"

namespace Tarvello {

// Builds and tears down the dependency containers around scene loads. The first scene load also
// makes the project container, which later scenes share; each scene then gets a container of its
// own with the project's as parent. A scene's objects are created, bound and injected before its
// container is initialised. Teardown runs the other way, scene before project, because the scene
// container holds a plain pointer to its parent.
SceneDirector::SceneDirector(const PlatformServices& services, ProjectConfigInstaller& projectConfig,
                             GameConfigInstaller& gameConfig)
    : _services(services), _projectConfig(projectConfig), _gameConfig(gameConfig) {}

int SceneDirector::SceneCount() const { return SceneList::Count; }

void SceneDirector::BuildScene(Platform::World& world, int buildIndex) {
  if (!_project) BuildProject(world);
  _scene = std::make_unique<Platform::Container>(world, _project.get());
  BuildSceneObjects(world, buildIndex);
  _scene->Initialize();
}

void SceneDirector::TearDownScene(Platform::World& /*world*/, int /*buildIndex*/) {
  if (!_scene) return;
  _scene->Dispose();
  _scene.reset();
}

void SceneDirector::Shutdown(Platform::World& world) {
  world.Shutdown();  // tears the active scene down through this director first
  if (!_project) return;
  _project->Dispose();
  _project.reset();
}

void SceneDirector::BuildProject(Platform::World& world) {
  _project = std::make_unique<Platform::Container>(world);
  // Snapshot for the comparison below: with roots {A} here and {A, B} after the installers ran,
  // only B is kept across loads.
  const std::vector<Platform::GameObject*> before = world.RootObjects();

  PlatformInstaller platform(_services);
  ProjectInstaller project;
  // Order matters: ProjectInstaller resolves the preference store and the project configuration
  // while it installs, so both must be bound by then.
  IInstaller* installers[] = {&platform, &_projectConfig, &project, &_gameConfig};
  for (IInstaller* installer : installers) installer->InstallBindings(*_project);
  _project->Initialize();

  // The project's own objects (the SDK glue) were made during a scene load; they belong to the process.
  for (Platform::GameObject* root : world.RootObjects())
    if (std::find(before.begin(), before.end(), root) == before.end()) world.DontDestroyOnLoad(*root);
}

void SceneDirector::BuildSceneObjects(Platform::World& world, int buildIndex) {
  const std::string name(SceneList::ContentNames[static_cast<size_t>(buildIndex)]);
  Platform::GameObject& holder = world.CreateGameObject(name);
  // Under an inactive holder the components don't wake before their dependencies are injected.
  holder.SetActive(false);
  for (const Platform::Template& root : _services.content.Scene(name)) world.Instantiate(root, &holder.GetTransform());

  // All installers bind before anything is injected, so a component may depend on a binding from
  // any of them.
  for (IInstaller* installer : holder.GetComponentsInChildren<IInstaller>(true)) installer->InstallBindings(*_scene);
  _scene->InjectGameObject(holder);

  // Held as a separate list because reparenting changes the holder's children; the roots must
  // leave before the holder is destroyed, or they would go with it.
  const std::vector<Platform::Transform*> roots = holder.GetTransform().Children();
  for (Platform::Transform* root : roots) root->SetParent(nullptr);
  world.Destroy(holder);
}

}  // namespace Tarvello
