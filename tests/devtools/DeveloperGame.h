// A whole headless game with the developer tools in it, analytics written to the test's data folder.
#pragma once

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/GameFixture.h"
#include "devtools/DeveloperTools.h"
#include "devtools/LevelSkipKey.h"
#include "devtools/bot/Bot.h"
#include "ui/UIController.h"

struct DeveloperGame : GameFixture {
  ~DeveloperGame() {
    if (bot) backend.Input().SetDriver({});
    session.reset();  // the session's last frames run while the tools still exist
  }

  // A developer session (--dev) unless `developer` says otherwise.
  Tarvello::GameSession& StartWithTools(bool developer = true) {
    Tarvello::GameSession::Options options = Options(data.Path());
    options.analytics = true;
    options.developer = developer;
    session = std::make_unique<Tarvello::GameSession>(content, store, log, backend, options);
    tools = std::make_unique<Tarvello::DeveloperTools>(*session, [this] { return data.Path(); });
    session->Start();
    return *session;
  }

  // The bot closes the clipboard (and the first-launch tutorial) and then gives no verdict, until the
  // first passenger's inspection is under way; from then on nobody touches the game.
  void PlayIntoTheFirstInspection() {
    std::ostream quiet(nullptr);
    bot = std::make_unique<Tarvello::Bot::Bot>(
        *session, Tarvello::Bot::Bot::Options{.attempts = 1, .policy = Tarvello::Bot::BotPolicy::Idle}, quiet);
    backend.Input().SetDriver([this](int64_t, std::vector<Platform::InputEvent>& events) { bot->Drive(events); });
    for (int frame = 0; frame < 6000 && !Inspecting(); ++frame) Step();
    backend.Input().SetDriver({});
    Step(30);  // any gesture the bot left half done is over
  }

  Tarvello::UI::UIController& Ui() { return *World().FindObjectOfType<Tarvello::UI::UIController>(); }
  bool Inspecting() { return Ui().mainControlsPanel->GetGameObject().ActiveInHierarchy(); }
  // The D key, pressed in the coming frame.
  void PressSkipKey() {
    backend.Input().KeyDown(World().GetTime().frameCount + 1, Tarvello::LevelSkipKey::SkipKey);
    Step();
  }
  std::vector<std::string> AnalyticsLines() const {
    std::ifstream in(data / Platform::FileAnalytics::FileName);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  std::unique_ptr<Tarvello::DeveloperTools> tools;
  std::unique_ptr<Tarvello::Bot::Bot> bot;
};
