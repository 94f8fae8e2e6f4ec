// A passenger at the inspection point: stands while its X-ray body is inspected, until the verdict.
#pragma once

#include <memory>

#include "platform/core/Ref.h"
#include "platform/di/Injection.h"
#include "platform/di/PlaceholderFactory.h"
#include "screening/camera/CameraController.h"
#include "screening/scan/ScanTarget.h"
#include "screening/statemachine/IState.h"

namespace Tarvello::Characters {

class Character;

class LookupState final : public StateMachine::IState {
 public:
  using Factory = Platform::PlaceholderFactory<std::shared_ptr<LookupState>, Character&>;
  using Inject = Platform::Inject<Characters::ScanTarget::Factory, Components::CameraController>;

  // The camera closes in for the inspection and widens again when it ends.
  static constexpr float InspectionFov = 50.0f;
  static constexpr float FloorFov = 60.0f;

  LookupState(Character& character, Characters::ScanTarget::Factory& scanTargetFactory,
              Components::CameraController& cameraController)
      : _character(character), _scanTargetFactory(scanTargetFactory), _cameraController(cameraController) {}

  // The X-ray body created on entry; none once the state has been left.
  const Platform::Ref<Characters::ScanTarget>& ScanTarget() const { return _scanTarget; }

  void Enter() override;
  void Execute() override {}
  // Whichever verdict follows, the body goes and the camera widens again.
  void Exit() override;

 private:
  Character& _character;
  Platform::Ref<Characters::ScanTarget> _scanTarget;
  Characters::ScanTarget::Factory& _scanTargetFactory;
  Components::CameraController& _cameraController;
};

}  // namespace Tarvello::Characters
