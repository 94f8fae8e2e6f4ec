// The developer panel's widgets as Dear ImGui draws them, inside the overlay's window of this frame.
#pragma once

#include "platform/backends/IDeveloperWidgets.h"

namespace Platform::Sdl {

// Valid only while the overlay draws its window: ImGui's frame has begun and the window is open.
class ImGuiDeveloperWidgets : public IDeveloperWidgets {
 public:
  void Text(std::string_view line) override;
  bool Button(std::string_view label) override;
  void Separator() override;
};

}  // namespace Platform::Sdl
