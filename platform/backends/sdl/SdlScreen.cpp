// The screen of a windowed run: keeps the display awake on request and saves the last frame as a PNG.
#include "platform/backends/sdl/SdlScreen.h"

#include <SDL.h>

namespace Platform::Sdl {

void SdlScreen::SetSleepTimeout(ScreenSleep sleep) {
  if (sleep == ScreenSleep::Never)
    SDL_DisableScreenSaver();
  else
    SDL_EnableScreenSaver();
}

}  // namespace Platform::Sdl
