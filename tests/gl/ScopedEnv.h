// Sets (or, with null, removes) an environment variable for the life of the object and puts the old value
// back afterwards; child processes started meanwhile inherit it.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace Platform::Sdl::Testing {

class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : _name(name) {
    if (const char* old = std::getenv(name)) _old = old;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~ScopedEnv() {
    if (_old)
      setenv(_name, _old->c_str(), 1);
    else
      unsetenv(_name);
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* _name;
  std::optional<std::string> _old;
};

}  // namespace Platform::Sdl::Testing
