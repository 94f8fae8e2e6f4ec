// Composes the game per scene load: the project root once, then each scene's root over the scene's content.
#pragma once

#include <memory>

#include "app/GameConfigInstaller.h"
#include "app/PlatformServices.h"
#include "app/ProjectConfigInstaller.h"
#include "platform/di/Container.h"
#include "platform/scene/World.h"

namespace Tarvello {

// The project container is built at the first scene load and lives until Shutdown; each scene load gets
// a child container that is disposed before the scene's objects are destroyed.
class SceneDirector : public Platform::ISceneDirector {
 public:
  SceneDirector(const PlatformServices& services, ProjectConfigInstaller& projectConfig,
                GameConfigInstaller& gameConfig);

  int SceneCount() const override;
  void BuildScene(Platform::World& world, int buildIndex) override;
  void TearDownScene(Platform::World& world, int buildIndex) override;

  // Process end: the last scene goes, then the project container (its disposal saves the progress record).
  void Shutdown(Platform::World& world);

  Platform::Container* ProjectContainer() const { return _project.get(); }
  Platform::Container* SceneContainer() const { return _scene.get(); }

 private:
  void BuildProject(Platform::World& world);
  // Builds the scene's roots under a held-back parent, so the scene's installers have run and every
  // object is injected before any of them wakes; then the roots are set free in file order.
  void BuildSceneObjects(Platform::World& world, int buildIndex);

  const PlatformServices& _services;
  ProjectConfigInstaller& _projectConfig;
  GameConfigInstaller& _gameConfig;
  std::unique_ptr<Platform::Container> _project;
  std::unique_ptr<Platform::Container> _scene;
};

}  // namespace Tarvello
