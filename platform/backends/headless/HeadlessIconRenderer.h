// Icons without a screen: remembers which sprites the game asked for and draws nothing.
#pragma once

#include <string>
#include <vector>

#include "platform/render/IIconRenderer.h"

namespace Platform {

class HeadlessIconRenderer : public IIconRenderer {
 public:
  void RenderIcon(const std::string& spriteName, const Template&) override { _names.push_back(spriteName); }
  const std::vector<std::string>& Names() const { return _names; }

 private:
  std::vector<std::string> _names;
};

}  // namespace Platform
