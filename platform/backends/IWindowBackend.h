// A whole backend: beside the frame loop, its window's size, sound, haptics, screen and item icons.
#pragma once

#include <glm/vec2.hpp>
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/IAudioOutput.h"
#include "platform/backends/IDeveloperPanel.h"
#include "platform/engine/IBackend.h"
#include "platform/input/ScriptedInput.h"
#include "platform/render/IIconRenderer.h"
#include "platform/render/SpriteRegistry.h"
#include "platform/services/IHaptics.h"
#include "platform/services/IScreen.h"

namespace Platform {

class LocalAdsProvider;
class PointerService;

// The app picks one backend at start and wires these into the session. The SDL backend offers a real
// window and its devices; the headless backend a stand-in for each.
class IWindowBackend : public IBackend {
 public:
  // In window pixels, as the pointer reports them.
  virtual glm::vec2 WindowSize() const = 0;
  virtual bool Fullscreen() const = 0;
  virtual IAudioOutput& AudioOutput() = 0;
  virtual IHaptics& Haptics() = 0;
  virtual IScreen& Screen() = 0;
  virtual IIconRenderer& Icons() = 0;
  // The named sprites UI images draw; the game adds its own painters at start.
  virtual SpriteRegistry& Sprites() = 0;
  // Input a program gives in place of the player (the screenshot tour, benchmarks): its events for a
  // frame join the device's, in window pixels, and the ad overlays see them like a player's.
  virtual ScriptedInput& Script() = 0;
  // Synthesises the clips' sounds ahead of their first plays, so those do not stall a frame; a window
  // may do it once its first frame is up, a clip at a time.
  virtual void PreloadClips(const std::vector<std::shared_ptr<const AudioClip>>& clips) = 0;
  // Once the session's services exist: resizes reach the pointer, and the ad overlays read and close
  // the simulated ads. Both must outlive every frame the backend runs.
  virtual void Attach(PointerService& pointer, LocalAdsProvider& ads) = 0;
  // The game's panel in the developer overlay (F1), under the backend's own lines; `show` opens the
  // overlay at once. Without a panel there is no overlay and F1 does nothing. The panel's input joins
  // the device input. It must outlive every frame run.
  virtual void AttachDeveloperPanel(IDeveloperPanel& panel, bool show) = 0;
};

}  // namespace Platform
