// The few widgets a developer panel draws with; a window backend supplies them over its own overlay.
#pragma once

#include <string_view>

namespace Platform {

// Immediate mode: each call draws one widget in the overlay's window for this frame only.
class IDeveloperWidgets {
 public:
  virtual ~IDeveloperWidgets() = default;
  virtual void Text(std::string_view line) = 0;
  // True on the frame the button was clicked.
  virtual bool Button(std::string_view label) = 0;
  virtual void Separator() = 0;
};

}  // namespace Platform
