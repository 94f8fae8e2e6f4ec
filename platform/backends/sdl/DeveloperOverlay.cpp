// The F1 developer overlay: frame rate, draw counts, the context and a few render switches, drawn with Dear ImGui.
#include "platform/backends/sdl/DeveloperOverlay.h"

#include <imgui.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>

#include "platform/backends/sdl/ImGuiDeveloperWidgets.h"
#include "platform/backends/sdl/SdlWindow.h"

namespace Platform::Sdl {

namespace {

// Runs a Dear ImGui window over the game's finished frame. Toggle starts ImGui on the first show,
// TakeEvent feeds it SDL events and tells the caller which ones to keep from the game, and Draw
// builds and renders the window from the caller's numbers. Changes go back through the settings
// object, and the game's panel draws into the same window. While the overlay is hidden, TakeEvent
// and Draw return at once.
bool IsPointerEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL:
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: return true;
    default: return false;
  }
}

}  // namespace

// The two ImGui backends go before the context because their shutdown still uses it. The OpenGL
// one also deletes GL objects, so the GL context must still be current here.
DeveloperOverlay::~DeveloperOverlay() {
  if (!_started) return;
  ImGui_ImplOpenGL3_Shutdown();
  ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext();
}

bool DeveloperOverlay::Start() {
  // Either outcome is remembered, so a failed start is not tried or reported again.
  if (_started || _failed) return _started;
  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGui::GetIO().IniFilename = nullptr;  // no imgui.ini dropped in the player's folder
  ImGui::StyleColorsDark();
  const bool es = _window.ContextDescription().find("OpenGL ES") != std::string::npos;
  if (!ImGui_ImplSDL2_InitForOpenGL(_window.Handle(), SDL_GL_GetCurrentContext()) ||
      !ImGui_ImplOpenGL3_Init(es ? "#version 300 es" : "#version 330 core")) {
    ImGui::DestroyContext();
    _failed = true;
    Report(_log, "developer overlay: Dear ImGui cannot start on this context");
    return false;
  }
  _started = true;
  return true;
}

// Hiding short-circuits before Start; showing succeeds only if Start does.
void DeveloperOverlay::Toggle() { _visible = !_visible && Start(); }

bool DeveloperOverlay::TakeEvent(const SDL_Event& event) {
  if (!_visible) return false;
  ImGui_ImplSDL2_ProcessEvent(&event);
  const ImGuiIO& io = ImGui::GetIO();
  if (IsPointerEvent(event)) return io.WantCaptureMouse;
  // Key releases are passed on even while ImGui has the keyboard, so a key held before the overlay
  // took focus does not stay down for the game.
  return (event.type == SDL_KEYDOWN || event.type == SDL_TEXTINPUT) && io.WantCaptureKeyboard;
}

void DeveloperOverlay::Draw(const DeveloperStats& stats, DeveloperSettings& settings, IDeveloperPanel* panel) {
  if (!_visible) return;
  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  ImGui::NewFrame();
  // The position applies only the first time the window appears, so a window the user has dragged
  // stays where it was put.
  ImGui::SetNextWindowPos(ImVec2(8, 8), ImGuiCond_FirstUseEver);
  ImGui::SetNextWindowBgAlpha(0.8f);
  if (ImGui::Begin("Developer (F1)", nullptr, ImGuiWindowFlags_AlwaysAutoResize)) {
    ImGui::Text("%.0f fps, %.2f ms", stats.framesPerSecond, stats.frameMilliseconds);
    ImGui::Text("meshes %d, shadow casters %d, ui %d", stats.meshDraws, stats.shadowCasters, stats.uiDraws);
    ImGui::Separator();
    ImGui::Text("scene %d, frame %lld, game time %.2f s%s", stats.scene, static_cast<long long>(stats.frame),
                stats.gameTime, stats.paused ? " (paused)" : "");
    ImGui::Text("window %d x %d, drawable %d x %d", stats.windowSize.x, stats.windowSize.y, stats.drawableSize.x,
                stats.drawableSize.y);
    // The description goes in as an argument, not as the format, so a percent sign in it is
    // printed as it is.
    ImGui::TextWrapped("%s", _window.ContextDescription().c_str());
    ImGui::Separator();
    // RadioButton writes its own value into an int when clicked, so the mode makes a round trip
    // through one and comes back unchanged if nothing was clicked.
    int shadows = static_cast<int>(settings.shadows);
    ImGui::Text("shadows");
    ImGui::SameLine();
    ImGui::RadioButton("none", &shadows, static_cast<int>(ShadowMode::None));
    ImGui::SameLine();
    ImGui::RadioButton("blob", &shadows, static_cast<int>(ShadowMode::Blob));
    ImGui::SameLine();
    ImGui::RadioButton("map", &shadows, static_cast<int>(ShadowMode::Map));
    settings.shadows = static_cast<ShadowMode>(shadows);
    if (ImGui::Button("Screenshot")) settings.screenshotRequested = true;
    if (panel) {
      ImGui::Separator();
      ImGuiDeveloperWidgets widgets;
      panel->DrawDeveloperPanel(widgets);
    }
  }
  // End must match Begin even when Begin returns false for a collapsed window, so it stands
  // outside the if.
  ImGui::End();
  ImGui::Render();
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
  // The packaged backend saves and restores desktop-only state (the polygon mode) that ES refuses; the
  // refusal is dropped here, so the renderer's own error checks see only its own calls.
  while (_window.Gl().GetError() != GL_NO_ERROR) {
  }
}

}  // namespace Platform::Sdl
