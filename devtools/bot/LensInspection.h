// One subject's inspection by a lens riding in front of a panning camera: the sweep, the look, the verdict.
#pragma once

#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "app/BotPolicy.h"
#include "core/scan/ScanTargetItem.h"
#include "devtools/bot/BotPointer.h"
#include "devtools/bot/BotView.h"
#include "platform/core/Ref.h"
#include "platform/scene/GameObject.h"
#include "screening/detector/Detector.h"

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
  // Frames the verdict buttons may stay up after a press before the press counts as lost.
  static constexpr int LostPressFrames = 30;

  // The detector and the verdict buttons of a scene, looked up once per level attempt: looking the scene
  // over every frame would cost more than the game's own frame.
  struct Station {
    Platform::Ref<Characters::Detector> detector;
    float lensRadius = 0.0f;  // how far the detector's trigger volume reaches around its centre
    Platform::Ref<Platform::GameObject> passButton;
    Platform::Ref<Platform::GameObject> arrestButton;

    // The detector is switched off while no subject stands in place: it is looked for among inactive
    // objects too. Incomplete in a scene without the in-level controls.
    static Station Find(const BotView& view);
    // False while a piece is missing, or has gone with its scene.
    bool Complete() const { return detector && passButton && arrestButton; }
  };

  // What the inspection moves and looks through, as it stands this frame.
  struct Rig {
    glm::vec3 camera{0.0f};            // the camera's position
    glm::vec3 low{0.0f}, high{0.0f};   // the box the camera pans in
    float sensitivity = 0.0f;          // camera travel per window pixel of drag
    const Station* station = nullptr;  // complete
  };

  // `ruleSweepsFirst`: the rule policies sweep before they judge, as the perfect one does.
  LensInspection(BotPolicy policy, uint32_t seed, bool ruleSweepsFirst)
      : _policy(policy), _coin(seed), _ruleSweepsFirst(ruleSweepsFirst) {}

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
  int _judgedFor = 0;  // frames the buttons have taken presses since the verdict was pressed
  std::vector<Platform::Ref<Characters::ScanTargetItem>> _revealed;
};

}  // namespace Tarvello::Bot
