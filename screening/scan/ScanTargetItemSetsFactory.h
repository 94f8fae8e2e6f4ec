// The item source of the passenger scene: copies the prepared item set of the current passenger onto the body.
#pragma once

#include <cassert>
#include <vector>

#include "core/GameProgress.h"
#include "core/GameState.h"
#include "core/scan/ScanTargetItem.h"
#include "platform/core/Ref.h"
#include "platform/di/Container.h"
#include "platform/di/Injection.h"
#include "screening/GameController.h"
#include "screening/scan/CharItemSetPrefab.h"
#include "screening/scan/ILevelQueue.h"

namespace Tarvello::UI {
class UIController;
}

namespace Tarvello::Characters {

// Item sets by environment number, then by the environment's loop number, then by sex, then by the
// passenger's place in the level. Content must cover every environment levelsSequence plays, every
// loop number and every place up to charactersPerLevel - 1; nothing is checked at run time.
// Named at namespace level, as ScanTargetItemSetsFactory::Settings, so that headers which cannot see
// the factory (the passenger controller's) can still name the record.
struct ScanTargetItemSetsSettings {
  struct LevelItemSets {
    std::vector<CharItemSetPrefab> male;
    std::vector<CharItemSetPrefab> female;
  };
  struct EnvironmentLevels {
    std::vector<LevelItemSets> variants;
  };

  std::vector<EnvironmentLevels> environments;

  // The set of passenger `place` (0 for the first) of a level in environment `env` on loop `loop`.
  // Content is checked at load for every index the game can ask for.
  const CharItemSetPrefab& SetFor(int env, int loop, bool male, int place) const {
    assert(env >= 0 && static_cast<size_t>(env) < environments.size() && "no item sets for this environment");
    const auto& variants = environments[static_cast<size_t>(env)].variants;
    assert(loop >= 0 && static_cast<size_t>(loop) < variants.size() && "no item sets for this loop");
    const LevelItemSets& level = variants[static_cast<size_t>(loop)];
    const std::vector<CharItemSetPrefab>& sets = male ? level.male : level.female;
    assert(place >= 0 && static_cast<size_t>(place) < sets.size() && "no item set for this passenger");
    return sets[static_cast<size_t>(place)];
  }
};

class ScanTargetItemSetsFactory {
 public:
  using Settings = ScanTargetItemSetsSettings;

  using Inject = Platform::Inject<Platform::Container, Settings, UI::UIController, GameProgress,
                                  GameController::Settings, GameState, ILevelQueue>;
  ScanTargetItemSetsFactory(Platform::Container& container, const Settings& settings, UI::UIController& uiController,
                            GameProgress& gameProgress, const GameController::Settings& gameSettings,
                            GameState& gameState, const ILevelQueue& controller)
      : _container(container),
        _settings(settings),
        _uiController(uiController),
        _gameProgress(gameProgress),
        _gameSettings(gameSettings),
        _gameState(gameState),
        _controller(controller) {}

  // The sockets only lead to the body: the set's items keep the places its template gives them. Shows
  // the set's restricted icons on the controls and returns the set's active items in hierarchy order.
  std::vector<Platform::Ref<ScanTargetItem>> Create(const std::vector<Platform::Transform*>& sockets);

 private:
  Platform::Container& _container;
  const Settings& _settings;
  UI::UIController& _uiController;
  GameProgress& _gameProgress;
  const GameController::Settings& _gameSettings;
  GameState& _gameState;
  const ILevelQueue& _controller;
};

}  // namespace Tarvello::Characters
