// One compiled and linked GLSL program, with uniform lookups cached by name and each uniform's value
// remembered, so that setting a value it already holds costs no call to the driver.
#pragma once

#include "platform/backends/sdl/GlFunctions.h"

#include <array>
#include <map>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

namespace Platform::Sdl {

class GlShaderProgram {
 public:
  explicit GlShaderProgram(const GlFunctions& gl) : _gl(gl) {}
  ~GlShaderProgram();
  GlShaderProgram(const GlShaderProgram&) = delete;
  GlShaderProgram& operator=(const GlShaderProgram&) = delete;

  // Sources start with "#version 300 es"; on desktop GL that line is swapped for the context's own.
  // False with the compiler's log in `error` on failure.
  bool Build(std::string_view vertexSource, std::string_view fragmentSource, std::string* error);
  bool IsValid() const { return _program != 0; }
  void Use() const;

  // Unknown names are ignored (the driver drops unused uniforms), so callers need not care. A value the
  // uniform already holds is not sent again: in a browser every call crosses to another process.
  void Set(const char* name, int value);
  void Set(const char* name, float value);
  void Set(const char* name, glm::vec2 value);
  void Set(const char* name, glm::vec3 value);
  void Set(const char* name, glm::vec4 value);
  void Set(const char* name, const glm::mat3& value);
  void Set(const char* name, const glm::mat4& value);
  // Points the uniform block of that name at a uniform buffer binding; nothing when there is no such block.
  void BindBlock(const char* name, GLuint binding);

  // Replaces the first line when it is a "#version" line, otherwise prepends the given one.
  static std::string WithVersionLine(std::string_view source, std::string_view versionLine);

 private:
  struct Uniform {
    GLint location = -1;
    int length = 0;  // floats in `value`; 0 until first set
    std::array<float, 16> value{};
  };
  // The uniform of that name, looked up the first time it is asked for.
  Uniform& Find(const char* name);
  // The location to send `values` to, which the uniform holds from now on; -1 when there is no such
  // uniform or it holds them already.
  GLint Changed(const char* name, const float* values, int length);
  GLuint Compile(GLenum type, std::string_view source, std::string* error);

  const GlFunctions& _gl;
  GLuint _program = 0;
  std::map<std::string, Uniform, std::less<>> _uniforms;
};

}  // namespace Platform::Sdl
