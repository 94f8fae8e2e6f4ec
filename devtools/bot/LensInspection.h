// One subject's inspection by a lens riding in front of a panning camera: the sweep, the look, the verdict.
#pragma once

#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "devtools/bot/BotPointer.h"
#include "devtools/bot/BotPolicy.h"
#include "devtools/bot/BotView.h"
#include "platform/core/Ref.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "screening/scan/ScanTargetItem.h"

namespace Tarvello::Characters {
class Detector;
}

namespace Tarvello::Bot {

// For the cameras PanGesture drives (the passenger's and the baggage claim's), one verdict per subject
// through the Pass and Arrest buttons. The perfect policy drags the camera across its whole box row by
// row while every item that shows inside the lens is noted, then arrests only when one of them wears a
// listed icon, after bringing the lens back to rest on it. The rule policies judge by their rule, at
// once or after the same sweep; the idle policy touches nothing.
class LensInspection {
 public:
  // Frames the lens rests on a found item before Arrest, so the detector has felt it.
  static constexpr int RestFrames = 6;

  // What the inspection moves and looks through, as it stands this frame.
  struct Rig {
    glm::vec3 camera{0.0f};        // the camera's position
    glm::vec3 low{0.0f}, high{0.0f};  // the box the camera pans in
    float sensitivity = 0.0f;      // camera travel per window pixel of drag
    const Platform::Transform* lens = nullptr;  // the detector
    float lensRadius = 0.0f;
    const Platform::GameObject* passButton = nullptr;
    const Platform::GameObject* arrestButton = nullptr;
  };

  // `ruleSweepsFirst`: the rule policies sweep before they judge, as the perfect one does.
  LensInspection(BotPolicy policy, uint32_t seed, bool ruleSweepsFirst)
      : _policy(policy), _coin(seed), _ruleSweepsFirst(ruleSweepsFirst) {}

  // The radius the detector's trigger volume reaches around its centre, in world units.
  static float LensRadius(const Characters::Detector& detector);

  // A new subject: nothing of the last one is noted.
  void Begin();
  // Notes `item` when it shows on the X-ray: the detector is on and the item lies inside its lens.
  void Note(const Rig& rig, Characters::ScanTargetItem& item);
  // The next move, while the pointer is free and the verdict buttons take presses; `listed` are the
  // icons an arrest is for.
  void Step(const BotView& view, const Rig& rig, const std::set<std::string>& listed, BotPointer& pointer);

 private:
  enum class Phase { Waiting, Sweeping, Aiming, Judged };

  void Sweep(const BotView& view, const Rig& rig, BotPointer& pointer);
  void Aim(const BotView& view, const Rig& rig, const std::set<std::string>& listed, BotPointer& pointer);
  void Judge(const BotView& view, const Rig& rig, bool arrest, BotPointer& pointer);

  BotPolicy _policy;
  std::mt19937 _coin;
  bool _ruleSweepsFirst;
  Phase _phase = Phase::Waiting;
  std::vector<Platform::Ref<Characters::ScanTargetItem>> _revealed;
};

}  // namespace Tarvello::Bot
