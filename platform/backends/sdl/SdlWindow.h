// The game window: SDL2 window plus an OpenGL ES 3.0 (or desktop 3.3 core) context, vsync and frame pacing.
#pragma once

#include "platform/backends/sdl/GlFunctions.h"
#include "platform/services/DiagnosticSink.h"

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

namespace Platform::Sdl {

struct WindowOptions {
  std::string title = "Checkpoint";
  // Logical size; the drawable can be larger on high-DPI screens. Either one 0: the largest 9:16
  // window that fits the display's usable bounds with its title bar and borders (PortraitFit).
  int width = 720;
  int height = 1280;
  bool fullscreen = false;  // desktop fullscreen: no mode switch, the window covers the screen
  bool resizable = true;
  bool hidden = false;        // for tests and tools that only render offscreen
  int msaaSamples = 4;        // asked for, dropped if the driver refuses or renders in software
  bool softwareMsaa = false;  // keep multisampling on a software rasteriser, where it costs every pixel twice over
  bool vsync = true;
  int frameCap = 60;    // frames per second when vsync is off or unavailable; 0 = uncapped (vsync still paces)
  bool allowEs = true;  // false goes straight to desktop GL 3.3 core (to test that path)
};

enum class WindowError {
  None,
  NoDisplay,         // no video driver that shows a window: tell the user to try headless mode
  NoContext,         // a window but no usable OpenGL ES 3.0 or OpenGL 3.3 context
  MissingFunctions,  // the context lacks an entry point the renderer needs
};

enum class VsyncMode { Adaptive, On, Off };

class SdlWindow {
 public:
  struct OpenResult {
    std::unique_ptr<SdlWindow> window;
    WindowError error = WindowError::None;
    std::string message;  // one line saying what failed, for the caller to print
  };

  // Never throws or exits: on failure `window` is null and `error` says why.
  static OpenResult Open(const WindowOptions& options, DiagnosticSink log = {});
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  SDL_Window* Handle() const { return _window; }
  const GlFunctions& Gl() const { return _gl; }
  // "OpenGL ES 3.0 Mesa ..." and the like, for the log.
  const std::string& ContextDescription() const { return _description; }
  int MsaaSamples() const { return _msaaSamples; }
  // True when the context draws on the CPU (Mesa's llvmpipe or softpipe, SwiftShader and the like).
  bool SoftwareRenderer() const { return _software; }
  // Names of software rasterisers as GL_RENDERER reports them.
  static bool IsSoftwareRenderer(std::string_view rendererName);
  // Before any context exists: true when the environment leaves the driver only the CPU (Mesa told
  // to render in software, or no GPU device at all). A wrong "false" costs one context made twice.
  static bool ExpectSoftwareRenderer();
  VsyncMode Vsync() const { return _vsync; }
  // False when the window has no depth buffer or 8-bit stencil (left out for a software renderer):
  // the scene must then be drawn offscreen.
  bool HasDepthStencil() const { return _depthStencil; }

  glm::ivec2 WindowSize() const;    // logical points: what mouse and touch events use
  glm::ivec2 DrawableSize() const;  // pixels: what the renderer draws into
  void SetFullscreen(bool fullscreen);
  bool IsFullscreen() const;
  void ToggleFullscreen() { SetFullscreen(!IsFullscreen()); }
  void Show();
  // Makes this window's context the current one again (after another context was made current).
  void MakeCurrent();

  // Swaps buffers, then sleeps out the rest of the frame when vsync is not pacing us.
  void Present();

 private:
  SdlWindow() = default;
  // Frames per second Present holds the loop to (0: unpaced).
  int PacingRate() const;
  // Waits until the frame before the one just swapped is drawn, so at most one frame is queued.
  void WaitForFrameBefore();

  SDL_Window* _window = nullptr;
  SDL_GLContext _context = nullptr;
  GlFunctions _gl;
  std::string _description;
  int _msaaSamples = 0;
  bool _software = false;
  bool _depthStencil = false;
  VsyncMode _vsync = VsyncMode::Off;
  int _frameCap = 60;
  std::uint64_t _nextFrame = 0;  // performance-counter tick the next frame may start at
  GLsync _frameDrawn = nullptr;  // signalled when the last presented frame's commands are done
  DiagnosticSink _log;
};

}  // namespace Platform::Sdl
