// An arrested passenger holds out the hands, gets the handcuffs and is walked off.
#pragma once

#include <glm/glm.hpp>
#include <memory>

#include "platform/animation/Animator.h"
#include "platform/di/Injection.h"
#include "platform/di/PlaceholderFactory.h"
#include "screening/characters/CharMoveOutState.h"
#include "screening/characters/TimedState.h"

namespace Tarvello::Characters {

class CharPutHandcuffsState final : public TimedState<CharMoveOutState> {
 public:
  using Factory = Platform::PlaceholderFactory<std::shared_ptr<CharPutHandcuffsState>, Character&>;
  using Inject = Platform::Inject<GameController::Settings, CharMoveOutState::Factory>;

  static constexpr int CharPutHandcuffsTriggerHash = Platform::Animator::StringToHash("CharPutHandcuffs");
  static constexpr double StateDelay = 2.0;
  // Strictly more than this much time after entering, the handcuffs appear in the passenger's hand.
  static constexpr double HandcuffsDelay = 1.0;
  // Where the handcuffs sit on the hand bone: fitted to the character skeletons' scale.
  static constexpr const char* HandcuffsBone = "TP L Hand";
  static constexpr glm::vec3 HandcuffsPosition{0.038f, 0.053f, 0.012f};
  static constexpr glm::vec3 HandcuffsRotation{6.9f, 29.289f, -119.104f};
  static constexpr glm::vec3 HandcuffsScale{15.177f, 15.177f, 15.177f};

  CharPutHandcuffsState(Character& character, const GameController::Settings& gameSettings,
                        CharMoveOutState::Factory& charMoveOutStateFactory)
      : TimedState(character, gameSettings, charMoveOutStateFactory, CharPutHandcuffsTriggerHash, StateDelay) {}

 private:
  void WhileWaiting(double elapsed) override;

  bool _handcuffsOn = false;
};

}  // namespace Tarvello::Characters
