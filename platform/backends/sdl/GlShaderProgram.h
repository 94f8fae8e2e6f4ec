// One compiled and linked GLSL program, with uniform lookups cached by name.
#pragma once

#include "platform/backends/sdl/GlFunctions.h"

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

  // Unknown names are ignored (the driver drops unused uniforms), so callers need not care.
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
  GLint Location(const char* name);
  GLuint Compile(GLenum type, std::string_view source, std::string* error);

  const GlFunctions& _gl;
  GLuint _program = 0;
  std::map<std::string, GLint, std::less<>> _locations;
};

}  // namespace Platform::Sdl
