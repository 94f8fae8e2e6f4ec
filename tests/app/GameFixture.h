// A whole game session on the headless backend, over the real content, with an in-memory store.
#pragma once

#include <memory>
#include <string>

#include "app/GameContent.h"
#include "app/GameSession.h"
#include "core/GameProgress.h"
#include "core/SceneRouter.h"
#include "platform/LogCapture.h"
#include "platform/TempFolder.h"
#include "platform/backends/headless/HeadlessBackend.h"
#include "platform/storage/MemoryPreferenceStore.h"

struct GameFixture {
  Tarvello::GameContent content{CHECKPOINT_TEST_CONTENT};
  Platform::MemoryPreferenceStore store;
  Platform::Log log{false};
  PlatformTests::LogCapture lines{log};
  PlatformTests::TempFolder data;
  Platform::HeadlessBackend backend;
  std::unique_ptr<Tarvello::GameSession> session;

  // The project root runs here, with scene 0.
  Tarvello::GameSession& Start() {
    session = std::make_unique<Tarvello::GameSession>(content, store, log, backend, Options(data.Path()));
    session->Start();
    return *session;
  }
  // Ends the session (the application quits) and starts a new one over the same store: a relaunch.
  Tarvello::GameSession& Restart() {
    session.reset();
    return Start();
  }
  void Step(int frames = 1) { session->Run(frames); }

  // A seeded session that writes no analytics; the remote-configuration file would be read from `dataDir`.
  static Tarvello::GameSession::Options Options(const std::filesystem::path& dataDir) {
    Tarvello::GameSession::Options options;
    options.dataDir = dataDir;
    options.seed = 7;
    options.analytics = false;
    return options;
  }

  Platform::World& World() { return session->GetWorld(); }
  Platform::Container& Project() { return *session->Director().ProjectContainer(); }
  Platform::Container& Scene() { return *session->Director().SceneContainer(); }
  Tarvello::GameProgress& Progress() { return Project().Resolve<Tarvello::GameProgress>(); }
  Tarvello::SceneRouter& Router() { return Project().Resolve<Tarvello::SceneRouter>(); }

  int LinesSaying(const std::string& text) const {
    int count = 0;
    for (const auto& line : lines.Lines()) count += line.message == text;
    return count;
  }
};
