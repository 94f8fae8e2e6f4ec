// How the bot judges what it inspects: the policies the command line names.
#pragma once

#include <optional>
#include <random>
#include <string_view>

namespace Tarvello::Bot {

enum class BotPolicy {
  Perfect,  // sweeps the detector and stops exactly the carriers, resting the detector on the item
  Random,   // a seeded coin per verdict
  AlwaysPass,
  AlwaysArrest,
  Idle,  // gives no verdict: the time runs out
};

class BotPolicies {
 public:
  // "perfect", "random", "always-pass", "always-arrest" or "idle".
  static std::optional<BotPolicy> Parse(std::string_view name);
  static std::string_view Names() { return "perfect, random, always-pass, always-arrest, idle"; }
  // The verdict of a policy that judges without looking: always-arrest arrests, random arrests on an odd
  // toss of `coin` (one toss per verdict), always-pass passes.
  static bool ArrestsByRule(BotPolicy policy, std::mt19937& coin);
};

}  // namespace Tarvello::Bot
