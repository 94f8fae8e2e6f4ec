// The OpenGL (ES 3.0 subset) entry points the renderer uses, looked up at run time from the context.
#include "platform/backends/sdl/GlFunctions.h"

#include <cstring>

namespace Platform::Sdl {

namespace {

// Object and function pointers may differ in representation in ISO C++; copying the bytes is the
// portable way to turn what the loader hands back into a callable pointer.
template <class Fn>
Fn ToFunction(void* address) {
  Fn fn = nullptr;
  static_assert(sizeof(fn) == sizeof(address));
  std::memcpy(&fn, &address, sizeof(fn));
  return fn;
}

}  // namespace

bool GlFunctions::Load(Lookup lookup, bool isEs, std::string* missing) {
  _isEs = isEs;
  bool complete = true;
#define CHECKPOINT_GL_LOAD(ret, name, params)                   \
  name = ToFunction<ret(APIENTRY*) params>(lookup("gl" #name)); \
  if (!name && complete) {                                      \
    complete = false;                                           \
    if (missing) *missing = "gl" #name;                         \
  }
  CHECKPOINT_GL_FUNCTIONS(CHECKPOINT_GL_LOAD)
#undef CHECKPOINT_GL_LOAD
  _releaseShaderCompiler = ToFunction<void(APIENTRY*)()>(lookup("glReleaseShaderCompiler"));
  return complete;
}

}  // namespace Platform::Sdl
