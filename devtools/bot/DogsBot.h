// The bot of the sniffer-dog mode: pans over the bag belt so the dog sniffs, holds still, judges the finds.
#pragma once

#include <random>
#include <set>
#include <string>

#include <glm/vec3.hpp>

#include "app/BotPolicy.h"
#include "devtools/bot/IModeBot.h"

namespace Tarvello {
class DogDetector;
class DogsCameraController;
class ItemPreview;
}  // namespace Tarvello

namespace Tarvello::Bot {

// As a player does: a brisk drag from one corner of the camera's reach to the other starts a sniff, then
// the bot keeps its finger off until the dog reports a find. An allowed find passes by itself; the Pass
// and Arrest buttons come up for a restricted one, and the perfect policy arrests when the item on the
// preview stand wears one of the level's restricted icons. The other policies press by their rule; the
// idle one never pans, so the dog never sniffs and the time runs out.
class DogsBot : public IModeBot {
 public:
  // Frames after a pan before the bot would pan again: a movement check falls within them, and with it
  // the sniff that starts the meter.
  static constexpr int SettleFrames = 75;
  // Frames the bot looks at a find before pressing a verdict.
  static constexpr int ReactionFrames = 20;

  DogsBot(BotPolicy policy, uint32_t seed) : _policy(policy), _coin(seed) {}

  std::string Environment(const BotView&) const override { return "-"; }
  void BeginAttempt() override;
  void Play(const BotView& view, BotPointer& pointer) override;
  // The dog and the bag on show.
  std::vector<Platform::GameObject*> Bodies(const BotView& view) const override;
  Platform::GameObject* Subject(const BotView& view) const override;
  int SelfJudged() const override { return _selfJudged; }

 private:
  struct Scene {
    DogsCameraController* camera = nullptr;
    DogDetector* meter = nullptr;
    ItemPreview* preview = nullptr;
    Platform::GameObject* passButton = nullptr;
    Platform::GameObject* arrestButton = nullptr;
  };
  static Scene Look(const BotView& view);
  void PanAcross(const BotView& view, const Scene& scene, BotPointer& pointer);
  void Judge(const BotView& view, const Scene& scene, BotPointer& pointer);
  // The sprite of the item on the preview stand; empty when none is shown.
  static std::string ShownSprite(const Scene& scene);

  BotPolicy _policy;
  std::mt19937 _coin;
  bool _started = false;  // the camera's start position is noted
  glm::vec3 _start{0.0f};
  bool _towardsHigh = true;     // which corner the next pan heads for
  bool _looked = false;         // the bot has looked at the find on show
  bool _allowedOnShow = false;  // an allowed find was on show last frame
  int _selfJudged = 0;          // allowed finds that came up this attempt
};

}  // namespace Tarvello::Bot
