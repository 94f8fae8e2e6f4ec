// Turns the live scene into the frame a renderer draws: the active camera and sky, every drawn renderer, every canvas.
#pragma once

#include <glm/vec2.hpp>
#include <vector>

#include "platform/render/RenderFrame.h"

namespace Platform {

class Camera;
class GameObject;
class Renderer;
class World;

// Backend-agnostic, so headless tests can check what a window would show. The extractor reads the
// model only; the frame it returns owns copies of everything it needs.
class SceneFrameExtractor {
 public:
  // `windowSize` is in window pixels, as the pointer reports them. Canvases are laid out for it first
  // (as the event system does each frame), so a scene without an event system still lays out right.
  static RenderFrame Extract(World& world, glm::vec2 windowSize);

  // One draw per material slot of an active, enabled renderer, in slot order; an empty slot draws
  // nothing and a renderer with no slots draws in plain white. A model's mesh draws one per part.
  static void AppendMeshes(const Renderer& renderer, std::vector<MeshDraw>& out);
  // The renderers in a tree, parents before children. `includeInactive` also takes renderers of
  // inactive objects and disabled renderers: captures of templates that are built switched off.
  static void AppendMeshes(const GameObject& root, bool includeInactive, std::vector<MeshDraw>& out);

  static FrameMaterial MaterialOf(const Renderer& renderer, size_t slot);
  static FrameCamera CameraOf(const Camera& camera);
};

}  // namespace Platform
