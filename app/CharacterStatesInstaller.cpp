// Scene 0's character-state bindings.
#include "app/CharacterStatesInstaller.h"

#include "screening/characters/CharMoveOutState.h"
#include "screening/characters/CharPassState.h"
#include "screening/characters/CharPutHandcuffsState.h"
#include "screening/characters/CharRemoveState.h"
#include "screening/characters/CharTurnToCopState.h"
#include "screening/characters/CharacterStateMachine.h"
#include "screening/characters/CopMoveOutState.h"
#include "screening/characters/CopMovingToArrestPointState.h"
#include "screening/characters/CopPutHandcuffsState.h"
#include "screening/characters/CopReturnToSpawnState.h"
#include "screening/characters/IdleState.h"
#include "screening/characters/LookupState.h"
#include "screening/characters/MovingThroughFrameState.h"
#include "screening/characters/MovingToLookupPointState.h"

namespace {

// Each state's factory builds a fresh state from the character it is given; its settings and the
// factories of its successors come from the container.
template <class... States>
void BindStateFactories(Platform::Container& container) {
  (container.BindFactoryNew<typename States::Factory, States>(), ...);
}

}  // namespace

void CharacterStatesInstaller::InstallBindings(Platform::Container& container) {
  using namespace Tarvello::Characters;
  // New per request: every character owns its machine.
  container.BindTransient<Tarvello::StateMachine::IStateMachine, CharacterStateMachine>();
  BindStateFactories<IdleState, MovingThroughFrameState, MovingToLookupPointState, LookupState, CharTurnToCopState,
                     CharPutHandcuffsState, CharPassState, CharMoveOutState, CharRemoveState,
                     CopMovingToArrestPointState, CopPutHandcuffsState, CopMoveOutState, CopReturnToSpawnState>(
      container);
}
