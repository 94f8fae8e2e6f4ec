// What the page's browser tells about its WebGL 2 and its screen: the renderer behind it, the safe area.
#pragma once

#include <string>

#include <glm/vec4.hpp>

namespace Platform::Web {

class BrowserGraphics {
 public:
  // The renderer a WebGL 2 context on this page draws with, as the browser's debug-renderer extension names
  // it ("ANGLE (Google, Vulkan 1.3.0 (SwiftShader Device (Subzero) ...)"); the masked name ("WebKit WebGL")
  // where the browser hides the real one; empty without WebGL 2. Asked once, of a context of its own, so it
  // can be known before the game's context is made.
  static const std::string& RendererName();
  // Asks that the game's WebGL context, made after this call, keep its drawing buffer from frame to frame.
  // On a software rasteriser the browser then copies each finished frame to the page, which costs it less
  // than the fresh buffer it otherwise clears for every frame (the game draws every pixel of each frame).
  static void PreserveDrawingBuffer();
  // The screen's safe area as insets from the canvas's edges in CSS pixels: top, right, bottom, left
  // (notches, rounded corners, a home indicator). Zero where the browser reports none.
  static glm::vec4 SafeAreaInsets();
  // True when the safe area may have changed since the last call (and on the first): cheap enough to
  // ask every frame, unlike SafeAreaInsets.
  static bool SafeAreaChanged();
};

}  // namespace Platform::Web
