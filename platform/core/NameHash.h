// Stable integer identifiers for names (animator parameters, material properties), computable at compile time.
#pragma once

#include <cstdint>
#include <string_view>

namespace Platform {

// 32-bit FNV-1a: cheap, stable across runs and platforms, so identifiers can be computed once per class.
constexpr int HashName(std::string_view name) {
  uint32_t hash = 2166136261u;
  for (const char c : name) {
    hash ^= static_cast<uint8_t>(c);
    hash *= 16777619u;
  }
  return static_cast<int>(hash);
}

}  // namespace Platform
