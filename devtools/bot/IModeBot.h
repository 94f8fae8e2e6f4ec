// What a play mode's bot does inside a level; the runner handles the screens every mode shares.
#pragma once

#include <string>
#include <vector>

#include "devtools/bot/BotPointer.h"
#include "devtools/bot/BotView.h"
#include "platform/scene/GameObject.h"

namespace Tarvello::Bot {

// One per play mode. The runner closes the clipboard and the tutorial and answers the win and fail
// screens; the mode bot plays what lies between, through the pointer only.
class IModeBot {
 public:
  virtual ~IModeBot() = default;

  // The level's dressing as the attempt report names it, or "-" for a mode without one.
  virtual std::string Environment(const BotView& view) const = 0;
  // A level attempt starts on a fresh scene: whatever was noted of the last one is gone.
  virtual void BeginAttempt() = 0;
  // Every frame of play, before the frame's input is collected. A new gesture may start only while
  // `pointer` is not busy; looking is allowed every frame.
  virtual void Play(const BotView& view, BotPointer& pointer) = 0;
  // Verdicts the level gave by itself since BeginAttempt, without a press.
  virtual int SelfJudged() const { return 0; }
  // The characters, bags and cars on the floor this frame.
  virtual std::vector<Platform::GameObject*> Bodies(const BotView& view) const = 0;
  // The passenger, bag or car a verdict given now would be about; none while nothing is judged.
  virtual Platform::GameObject* Subject(const BotView& view) const = 0;
  // A judged subject whose object stays in the scene (a car rig that brings the next car) has left.
  virtual bool Left(const Platform::GameObject&) const { return false; }
};

}  // namespace Tarvello::Bot
