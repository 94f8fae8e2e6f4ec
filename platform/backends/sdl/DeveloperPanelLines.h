// The game's developer panel as the overlay keeps it: the lines and buttons it drew, one frame at a time.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/backends/IDeveloperWidgets.h"

namespace Platform::Sdl {

// Collects one drawing of the panel. `clicked` is the label of the button the player clicked since
// the last drawing: that button answers true, once.
class DeveloperPanelLines : public IDeveloperWidgets {
 public:
  struct Entry {
    enum class Kind { Text, Button, Separator };
    Kind kind = Kind::Text;
    std::string text;
  };

  explicit DeveloperPanelLines(std::string clicked) : _clicked(std::move(clicked)) {}

  void Text(std::string_view line) override { _entries.push_back({Entry::Kind::Text, std::string(line)}); }
  bool Button(std::string_view label) override {
    _entries.push_back({Entry::Kind::Button, std::string(label)});
    return !_clicked.empty() && label == _clicked;
  }
  void Separator() override { _entries.push_back({Entry::Kind::Separator, {}}); }

  std::vector<Entry> Take() { return std::move(_entries); }

 private:
  std::string _clicked;
  std::vector<Entry> _entries;
};

}  // namespace Platform::Sdl
