// The start-up baseline: a bare SDL window with the game's kind of GL context, cleared and presented once.
#include <SDL.h>

#include <cstdio>
#include <cstring>

#include "platform/core/ProcessClock.h"

namespace {

// The same request the game's window makes first: OpenGL ES 3.0, 24-bit depth, 8-bit stencil, 4x MSAA.
void AskForTheGamesContext() {
  // SDL reads these attributes when a window and its context are created, so the whole set has to
  // be in place before either exists.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 1);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 4);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1) {
    // Any argument ends the run before SDL starts: a help request prints to stdout and returns 0,
    // anything else prints the same text to stderr and returns 2.
    const bool help = std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0;
    std::fputs(
        "Usage: checkpoint_bare_sdl\n"
        "Opens a bare SDL window with the game's kind of GL context, presents one cleared frame and prints\n"
        "how long after the process started that was: the window bench's start-up baseline.\n",
        help ? stdout : stderr);
    return help ? 0 : 2;
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "bare_sdl: %s\n", SDL_GetError());
    return 2;
  }
  AskForTheGamesContext();
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 720, 1280,
                                        SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI);
  // A failed window skips the context call, so the single check below covers both failures and
  // SDL_GetError still describes the one that happened.
  SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
  if (!context) {
    std::fprintf(stderr, "bare_sdl: %s\n", SDL_GetError());
    return 2;
  }
  using ClearColor = void (*)(float, float, float, float);
  using Clear = void (*)(unsigned);
  // Creating the context also made it current, which the lookup and the calls through these
  // pointers rely on.
  const auto clearColor = reinterpret_cast<ClearColor>(SDL_GL_GetProcAddress("glClearColor"));
  const auto clear = reinterpret_cast<Clear>(SDL_GL_GetProcAddress("glClear"));
  clearColor(0.55f, 0.78f, 0.96f, 1.0f);
  clear(0x00004000 | 0x00000100 | 0x00000400);  // colour, depth and stencil
  SDL_GL_SwapWindow(window);
  // Read after the swap returns, so the swap's own time is counted. The window bench searches the
  // output for "first frame presented " and parses the number behind it, so keep that wording.
  // Milliseconds are truncated: 0.1239 s prints 123, and a missing reading prints -1.
  const auto seconds = Platform::ProcessClock::SecondsSinceStart();
  std::printf("first frame presented %d ms after the process started\n",
              seconds ? static_cast<int>(*seconds * 1000.0) : -1);
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
