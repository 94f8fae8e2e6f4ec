// The game window: SDL2 window plus an OpenGL ES 3.0 (or desktop 3.3 core) context, vsync and frame pacing.
#include "platform/backends/sdl/SdlWindow.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/backends/sdl/PortraitFit.h"

#ifdef __EMSCRIPTEN__
#include "platform/backends/web/BrowserGraphics.h"
#endif

namespace Platform::Sdl {

namespace {

struct ContextAttempt {
  bool es;
  int samples;
  bool depthStencil;
};

void SetContextAttributes(const ContextAttempt& attempt) {
  SDL_GL_ResetAttributes();
  if (attempt.es) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  } else {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  }
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attempt.depthStencil ? 24 : 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attempt.depthStencil ? 8 : 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, attempt.samples > 1 ? 1 : 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, attempt.samples > 1 ? attempt.samples : 0);
}

const char* Text(const GLubyte* s) { return s ? reinterpret_cast<const char*>(s) : "?"; }

// The rasteriser behind the current context. A browser masks WebGL's GL_RENDERER ("WebKit WebGL"), so
// there the page is asked for the real one.
std::string RendererName(const GlFunctions& gl) {
#ifdef __EMSCRIPTEN__
  (void)gl;
  return Web::BrowserGraphics::RendererName();
#else
  return Text(gl.GetString(GL_RENDERER));
#endif
}

}  // namespace

bool SdlWindow::ExpectSoftwareRenderer() {
#ifdef __EMSCRIPTEN__
  // A canvas keeps the attributes of its first context, so a multisampled one could not be traded for a
  // plain one afterwards: the page's renderer is known before any context of the game's exists.
  return IsSoftwareRenderer(Web::BrowserGraphics::RendererName());
#else
  const char* always = SDL_getenv("LIBGL_ALWAYS_SOFTWARE");
  if (always && std::string_view(always) != "0" && std::string_view(always) != "") return true;
  const char* gallium = SDL_getenv("GALLIUM_DRIVER");
  if (gallium && IsSoftwareRenderer(gallium)) return true;
#ifdef __linux__
  // With no GPU device node Mesa has nothing to draw with but the CPU.
  std::error_code ignored;
  return !std::filesystem::exists("/dev/dri", ignored) && !std::filesystem::exists("/dev/nvidia0", ignored);
#else
  return false;
#endif
#endif
}

bool SdlWindow::IsSoftwareRenderer(std::string_view rendererName) {
  for (std::string_view name : {"llvmpipe", "softpipe", "swrast", "SwiftShader", "Software Rasterizer"})
    if (rendererName.find(name) != std::string_view::npos) return true;
  return false;
}

namespace {

// The usable area when the display does not say (offscreen drivers): the phone shape of old.
constexpr glm::ivec2 FallbackSize{720, 1280};

// The title bar and borders are known only once the window exists: the client area shrinks by them, so
// the whole window, decorations included, lies inside the usable bounds, and it is centred there.
void FitWithDecorations(SDL_Window* window, const SDL_Rect& usable) {
  int top = 0, left = 0, bottom = 0, right = 0;
  if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0 || top + left + bottom + right == 0) return;
  const glm::ivec2 size = PortraitFit::Largest({usable.w, usable.h}, {left + right, top + bottom});
  SDL_SetWindowSize(window, size.x, size.y);
  SDL_SetWindowPosition(window, usable.x + left + (usable.w - left - right - size.x) / 2,
                        usable.y + top + (usable.h - top - bottom - size.y) / 2);
}

}  // namespace

SdlWindow::OpenResult SdlWindow::Open(const WindowOptions& options, DiagnosticSink log) {
  OpenResult result;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    result.error = WindowError::NoDisplay;
    result.message = std::string("no display: ") + SDL_GetError();
    return result;
  }
  // Without a display SDL falls back to drivers that show nothing. A player would get an invisible
  // game, so those count only when asked for by name (tests, screenshot tours).
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    result.error = WindowError::NoDisplay;
    result.message = "no display (SDL found only its " + driver + " driver)";
    return result;
  }

  std::unique_ptr<SdlWindow> self(new SdlWindow());
  self->_log = std::move(log);
  self->_frameCap = options.frameCap;

  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;

  // ES 3.0 first because that is what phones and browsers run, so desktops test the same path;
  // multisampling is the first thing to give up because some drivers have no such pixel format.
  // When the driver is sure to be a software one, a multisampled context would only be made to be
  // thrown away (a context costs a software renderer tens of milliseconds of start-up).
  // A software renderer draws the scene at a reduced scale offscreen, so the window itself needs no
  // depth or stencil buffer: 4 bytes a pixel that would be held and never used.
  const bool software = ExpectSoftwareRenderer();
#ifdef __EMSCRIPTEN__
  if (software) Web::BrowserGraphics::PreserveDrawingBuffer();
#endif
  const bool msaa = options.msaaSamples > 1 && (options.softwareMsaa || !software);
  std::vector<ContextAttempt> attempts;
  for (bool es : {true, false}) {
    if (es && !options.allowEs) continue;
    if (msaa) attempts.push_back({es, options.msaaSamples, true});
    attempts.push_back({es, 0, !software});
  }
  std::string lastError = "no attempt made";
  const bool fit = options.width <= 0 || options.height <= 0;
  SDL_Rect usable{0, 0, FallbackSize.x, FallbackSize.y};
  if (fit && SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, FallbackSize.x, FallbackSize.y};
  const glm::ivec2 size = fit ? PortraitFit::Largest({usable.w, usable.h}) : glm::ivec2(options.width, options.height);
  for (const ContextAttempt& attempt : attempts) {
    SetContextAttributes(attempt);
    SDL_Window* window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    if (!window) {
      lastError = SDL_GetError();
      continue;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
      lastError = SDL_GetError();
      SDL_DestroyWindow(window);
      continue;
    }
    self->_window = window;
    self->_context = context;
    self->_msaaSamples = attempt.samples;
    std::string missing;
    if (!self->_gl.Load(&SDL_GL_GetProcAddress, attempt.es, &missing)) {
      result.error = WindowError::MissingFunctions;
      result.message = "the OpenGL context has no " + missing;
      return result;  // the destructor releases the window and context
    }
    self->_software = IsSoftwareRenderer(RendererName(self->_gl));
    // On a CPU rasteriser every sample is shaded and resolved in software: the next attempt asks
    // for the same context without it.
    if (self->_software && attempt.samples > 1 && !options.softwareMsaa) {
      Report(self->_log, "window: software renderer, multisampling left off");
      SDL_GL_DeleteContext(context);
      SDL_DestroyWindow(window);
      self->_context = nullptr;
      self->_window = nullptr;
      continue;
    }
    break;
  }
  if (!self->_window) {
    result.error = WindowError::NoContext;
    result.message = "cannot create an OpenGL ES 3.0 or OpenGL 3.3 context: " + lastError;
    return result;
  }
  if (fit && !options.fullscreen) FitWithDecorations(self->_window, usable);

  const GlFunctions& gl = self->_gl;
  self->_description = std::string(Text(gl.GetString(GL_VERSION))) + " on " + RendererName(gl);
  int depth = 0;
  int stencil = 0;
  SDL_GL_GetAttribute(SDL_GL_DEPTH_SIZE, &depth);
  SDL_GL_GetAttribute(SDL_GL_STENCIL_SIZE, &stencil);
  self->_depthStencil = depth > 0 && stencil >= 8;
  if (!self->_depthStencil && !software)
    Report(self->_log, "window: no depth and stencil buffer on screen; the scene is drawn offscreen");

  // Adaptive vsync tears instead of stalling when a frame runs late; not every driver has it.
  if (!options.vsync) {
    SDL_GL_SetSwapInterval(0);
    self->_vsync = VsyncMode::Off;
  } else if (SDL_GL_SetSwapInterval(-1) == 0) {
    self->_vsync = VsyncMode::Adaptive;
  } else if (SDL_GL_SetSwapInterval(1) == 0) {
    self->_vsync = VsyncMode::On;
  } else {
    SDL_GL_SetSwapInterval(0);
    self->_vsync = VsyncMode::Off;
  }
  Report(self->_log, "window: " + self->_description + (self->_msaaSamples > 1 ? ", msaa " : ", no msaa") +
                         (self->_msaaSamples > 1 ? std::to_string(self->_msaaSamples) : std::string()) +
                         (self->_vsync == VsyncMode::Off ? ", vsync off" : ", vsync on") + ", " +
                         std::to_string(self->WindowSize().x) + "x" + std::to_string(self->WindowSize().y) + " points");
  result.window = std::move(self);
  return result;
}

SdlWindow::~SdlWindow() {
  if (_frameDrawn) _gl.DeleteSync(_frameDrawn);
  if (_context) SDL_GL_DeleteContext(_context);
  if (_window) SDL_DestroyWindow(_window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 SdlWindow::WindowSize() const {
  glm::ivec2 size{0};
  SDL_GetWindowSize(_window, &size.x, &size.y);
  return size;
}

glm::ivec2 SdlWindow::DrawableSize() const {
  glm::ivec2 size{0};
  SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
  return size;
}

void SdlWindow::SetFullscreen(bool fullscreen) {
  if (SDL_SetWindowFullscreen(_window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
    Report(_log, std::string("window: cannot change fullscreen: ") + SDL_GetError());
}

bool SdlWindow::IsFullscreen() const {
  return (SDL_GetWindowFlags(_window) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0;
}

void SdlWindow::Show() { SDL_ShowWindow(_window); }

void SdlWindow::MakeCurrent() { SDL_GL_MakeCurrent(_window, _context); }

int SdlWindow::PacingRate() const {
  if (_vsync == VsyncMode::Off) return _frameCap;
  // Vsync paces the loop itself; the cap only catches swaps that do not wait (offscreen and
  // virtual displays accept a swap interval and then ignore it), a little above the display's rate.
  SDL_DisplayMode mode{};
  const int refresh = SDL_GetWindowDisplayMode(_window, &mode) == 0 && mode.refresh_rate > 0 ? mode.refresh_rate : 60;
  return refresh + refresh / 10;
}

void SdlWindow::WaitForFrameBefore() {
#ifndef __EMSCRIPTEN__
  // Swapping an offscreen surface or a software renderer's window waits for nothing, so the driver
  // would queue frame after frame of commands (hundreds of megabytes on a software rasteriser).
  // Waiting for the frame before this one bounds that as a GPU's swap chain does, and still lets
  // the rasteriser draw one frame while the next is being built. (A browser paces frames itself.)
  constexpr GLuint64 OneSecond = 1'000'000'000;
  if (_frameDrawn) {
    _gl.ClientWaitSync(_frameDrawn, GL_SYNC_FLUSH_COMMANDS_BIT, OneSecond);
    _gl.DeleteSync(_frameDrawn);
  }
  _frameDrawn = _gl.FenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  _gl.Flush();
#endif
}

void SdlWindow::Present() {
  SDL_GL_SwapWindow(_window);
  WaitForFrameBefore();
  const int rate = PacingRate();
  if (rate <= 0) return;
  const std::uint64_t frequency = SDL_GetPerformanceFrequency();
  const std::uint64_t frame = frequency / static_cast<std::uint64_t>(rate);
  std::uint64_t now = SDL_GetPerformanceCounter();
  // After a long stall start pacing afresh instead of racing to catch up on missed frames.
  if (_nextFrame == 0 || now > _nextFrame + frame) _nextFrame = now;
  if (now < _nextFrame) {
    SDL_Delay(static_cast<Uint32>((_nextFrame - now) * 1000 / frequency));
  }
  _nextFrame += frame;
}

}  // namespace Platform::Sdl
