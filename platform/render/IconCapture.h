// Builds the sprite capture of a template: its meshes in their own colours, framed by a camera that fits them.
#pragma once

#include <string>
#include <vector>

#include "platform/render/RenderFrame.h"

namespace Platform {

struct Template;

class IconCapture {
 public:
  static constexpr int Size = 256;

  // The template is built in a scratch world of its own, under a switched-off parent, so none of its
  // components wake and the game's world never sees it. Items that only show under a lens, and
  // see-through shells, are drawn solid: an icon shows the thing itself.
  static SpriteCapture Build(const std::string& spriteName, const Template& model);
  // A camera looking slightly down from the front-left that fits every mesh inside the picture.
  static FrameCamera Frame(const std::vector<MeshDraw>& meshes);
};

}  // namespace Platform
