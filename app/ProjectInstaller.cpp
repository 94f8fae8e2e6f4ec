// Project-wide bindings, in the order the long-lived services are built.
#include "app/ProjectInstaller.h"

#include "app/ProgressRangeCheck.h"
#include "app/ProjectConfigInstaller.h"
#include "core/AppConfigGlobal.h"
#include "core/FBManager.h"
#include "core/GameAnalyticsManager.h"
#include "core/GameProgress.h"
#include "core/GameState.h"
#include "core/SceneRouter.h"

void ProjectInstaller::InstallBindings(Platform::Container& container) {
  const auto& projectConfig = container.Resolve<ProjectConfigInstaller::ProjectConfig>();
  // First, before any binding below can read the store: progress and settings are read lazily, after this.
  CheckVersionToken(container.Resolve<Platform::IPreferenceStore>(), projectConfig.VersionToken);

  // On objects of their own so that they hear the application's pause and quit.
  container.BindNewComponentOnNewGameObject<Tarvello::FBManager>(true);
  container.BindNewComponentOnNewGameObject<Tarvello::GameAnalyticsManager>(true);
  container.BindInterfacesAndSelfTo<Tarvello::AppConfigGlobal>();
  // Disposed with this container, which saves the progress record.
  container.BindInterfacesAndSelfTo<Tarvello::GameProgress>();
  // Initialised right after the record is read, before anything asks it for a level slot or a rank.
  container.BindInterfacesAndSelfTo<Tarvello::ProgressRangeCheck>();
  // Process-wide state that outlives every scene load: the stored flags with the bonus time, and routing.
  container.BindSingle<Tarvello::GameState>();
  container.BindSingle<Tarvello::SceneRouter>();
}

void ProjectInstaller::CheckVersionToken(Platform::IPreferenceStore& store, std::string_view versionToken) {
  if (store.HasKey(versionToken)) return;
  store.DeleteAll();
  store.SetInt(versionToken, 0);
}
