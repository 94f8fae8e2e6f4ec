// Policy names as the command line spells them, and the verdicts of the policies that judge by rule.
#include "app/BotPolicy.h"

#include <array>
#include <utility>

namespace Tarvello::Bot {

std::optional<BotPolicy> BotPolicies::Parse(std::string_view name) {
  static constexpr std::array<std::pair<std::string_view, BotPolicy>, 5> names{{
      {"perfect", BotPolicy::Perfect},
      {"random", BotPolicy::Random},
      {"always-pass", BotPolicy::AlwaysPass},
      {"always-arrest", BotPolicy::AlwaysArrest},
      {"idle", BotPolicy::Idle},
  }};
  for (const auto& [text, policy] : names)
    if (text == name) return policy;
  return std::nullopt;
}

bool BotPolicies::ArrestsByRule(BotPolicy policy, std::mt19937& coin) {
  if (policy == BotPolicy::Random) return (coin() & 1u) != 0;
  return policy == BotPolicy::AlwaysArrest;
}

}  // namespace Tarvello::Bot
