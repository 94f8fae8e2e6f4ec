// Binds the project's configuration record: the version token that marks the preference store.
#pragma once

#include <string>
#include <utility>

#include "app/IInstaller.h"
#include "core/PreferenceKeys.h"
#include "platform/json/JsonRecord.h"

class ProjectConfigInstaller : public IInstaller {
 public:
  struct ProjectConfig {
    // Name of the store key that marks a store as this release's (content/records/ProjectConfig.json).
    std::string VersionToken{Tarvello::PreferenceKeys::VersionToken.key};
  };

  explicit ProjectConfigInstaller(ProjectConfig config) : projectConfig(std::move(config)) {}
  void InstallBindings(Platform::Container& container) override { container.BindInstance(projectConfig); }

  ProjectConfig projectConfig;
};

PLATFORM_JSON_RECORD(ProjectConfigInstaller::ProjectConfig, VersionToken)
