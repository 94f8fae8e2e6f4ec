// The desktop window's size as the player left it by resizing, kept in the preference store.
#pragma once

#include <glm/vec2.hpp>
#include <optional>

#include "platform/core/Log.h"
#include "platform/storage/IPreferenceStore.h"

namespace Tarvello {

class RememberedWindowSize {
 public:
  static constexpr int Smallest = 64;
  static constexpr int Largest = 16384;

  // The stored size; nothing when none is stored, and nothing with a warning when the stored text is
  // not a size a window can have.
  static std::optional<glm::ivec2> Read(const Platform::IPreferenceStore& store, Platform::Log& log);
  static void Write(Platform::IPreferenceStore& store, glm::ivec2 size);
};

}  // namespace Tarvello
