// Scene 0's bindings, in the order the passenger mode expects them.
#include "app/GameInstaller.h"

#include "app/SceneServices.h"
#include "core/GameState.h"
#include "core/SceneRouter.h"
#include "level/LevelCompletion.h"
#include "platform/ui/PointerService.h"
#include "screening/GameController.h"
#include "screening/characters/Character.h"
#include "screening/characters/CharacterFactory.h"
#include "screening/scan/ScanTarget.h"
#include "screening/scan/ScanTargetFactory.h"
#include "screening/scan/ScanTargetItemSetsFactory.h"
#include "ui/UIController.h"

void GameInstaller::InstallBindings(Platform::Container& container) {
  using namespace Tarvello;
  // Factories that copy templates build the copies through this scene's container, so they are injected.
  container.BindInstance(container);
  container.BindInterfacesAndSelfTo<GameController>();
  // The item-set source reads the number of verdicts given so far from the controller.
  container.BindAs<Characters::ILevelQueue, GameController>();
  container.BindFactoryServedBy<Characters::Character::Factory, Characters::CharacterFactory>();
  container.BindInstance(*cameraController);
  container.BindInstance(*detector);
  SceneServices::Bind(container);
  container.BindFactoryServedBy<Characters::ScanTarget::Factory, Characters::ScanTargetFactory>();
  container.BindFactoryServedBy<Characters::ScanTargetItem::Factory, Characters::ScanTargetItemSetsFactory>();
  container.BindComponentFromTemplate<UI::UIController>(uiControllerPrefab, true);
  container.BindInstance(*environmentController);
  container.BindInstance(*soundController);
}
