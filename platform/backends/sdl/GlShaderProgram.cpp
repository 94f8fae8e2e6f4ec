// One compiled and linked GLSL program, with uniform lookups cached by name.
#include "platform/backends/sdl/GlShaderProgram.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cstring>
#include <vector>

namespace Platform::Sdl {

// Compiles a vertex and a fragment source, links them into one program, and sends uniform values
// to it while skipping those it already holds. Build comes first: the other calls work on the
// program it stores. Each Set goes through Changed, which finds the entry by name and returns a
// location only when the driver needs a call. Those calls reach whichever program is current, so
// Use must come before Set, while BindBlock names its program and needs no Use.
GlShaderProgram::~GlShaderProgram() {
  if (_program) _gl.DeleteProgram(_program);
}

std::string GlShaderProgram::WithVersionLine(std::string_view source, std::string_view versionLine) {
  std::string out(versionLine);
  out += '\n';
  if (source.starts_with("#version")) {
    const size_t end = source.find('\n');
    // With no newline the version line is the whole source, so nothing is left to keep; npos + 1
    // would wrap to 0 and keep the old line.
    source = end == std::string_view::npos ? std::string_view() : source.substr(end + 1);
  }
  out += source;
  return out;
}

GLuint GlShaderProgram::Compile(GLenum type, std::string_view source, std::string* error) {
  const std::string text = WithVersionLine(source, _gl.VersionLine());
  const GLuint shader = _gl.CreateShader(type);
  // The null length array below makes the driver read up to a terminating zero, which a
  // string_view need not have.
  const GLchar* pointer = text.c_str();
  _gl.ShaderSource(shader, 1, &pointer, nullptr);
  _gl.CompileShader(shader);
  GLint ok = 0;
  _gl.GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    GLint length = 0;
    _gl.GetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // The reported length counts the terminating zero. When there is no log, one zeroed character
    // still makes log.data() a valid empty string.
    std::vector<GLchar> log(static_cast<size_t>(length > 1 ? length : 1));
    _gl.GetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
    if (error) *error = std::string(type == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") + log.data();
    _gl.DeleteShader(shader);
    return 0;
  }
  return shader;
}

// Members change only after the link check, so a failed build leaves an earlier program and its
// remembered uniforms in use.
bool GlShaderProgram::Build(std::string_view vertexSource, std::string_view fragmentSource, std::string* error) {
  const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource, error);
  if (!vertex) return false;
  const GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource, error);
  if (!fragment) {
    _gl.DeleteShader(vertex);
    return false;
  }
  const GLuint program = _gl.CreateProgram();
  _gl.AttachShader(program, vertex);
  _gl.AttachShader(program, fragment);
  _gl.LinkProgram(program);
  // Shaders can go as soon as they are linked; the program keeps what it needs. Detached, they are
  // freed now (source and compiled form) rather than with the program.
  _gl.DetachShader(program, vertex);
  _gl.DetachShader(program, fragment);
  _gl.DeleteShader(vertex);
  _gl.DeleteShader(fragment);
  GLint ok = 0;
  _gl.GetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    GLint length = 0;
    _gl.GetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
    std::vector<GLchar> log(static_cast<size_t>(length > 1 ? length : 1));
    _gl.GetProgramInfoLog(program, static_cast<GLsizei>(log.size()), nullptr, log.data());
    if (error) *error = std::string("link: ") + log.data();
    _gl.DeleteProgram(program);
    return false;
  }
  if (_program) _gl.DeleteProgram(_program);
  _program = program;
  // A new program starts with its own locations and initial values; an old entry could make
  // Changed hold back a value this program never received.
  _uniforms.clear();
  return true;
}

void GlShaderProgram::Use() const { _gl.UseProgram(_program); }

// A name the program lacks is stored too, with location -1, so the driver is asked once per name
// until the next successful Build.
GlShaderProgram::Uniform& GlShaderProgram::Find(const char* name) {
  const auto it = _uniforms.find(std::string_view(name));
  if (it != _uniforms.end()) return it->second;
  return _uniforms.emplace(name, Uniform{.location = _gl.GetUniformLocation(_program, name)}).first->second;
}

// A new entry has length 0, so its first value is sent even if it is all zeros. The value is
// recorded before it is sent, so the caller must send it whenever it gets a location. At most 16
// floats fit, which a mat4 fills.
GLint GlShaderProgram::Changed(const char* name, const float* values, int length) {
  Uniform& uniform = Find(name);
  if (uniform.location < 0) return -1;
  const float* end = values + length;
  if (uniform.length == length && std::equal(values, end, uniform.value.begin())) return -1;
  std::copy(values, end, uniform.value.begin());
  uniform.length = length;
  return uniform.location;
}

void GlShaderProgram::Set(const char* name, int value) {
  float bits;  // the int held as a float's bytes: only compared, never read as a number
  std::memcpy(&bits, &value, sizeof bits);
  if (const GLint at = Changed(name, &bits, 1); at >= 0) _gl.Uniform1i(at, value);
}
void GlShaderProgram::Set(const char* name, float value) {
  if (const GLint at = Changed(name, &value, 1); at >= 0) _gl.Uniform1f(at, value);
}
void GlShaderProgram::Set(const char* name, glm::vec2 v) {
  if (const GLint at = Changed(name, glm::value_ptr(v), 2); at >= 0) _gl.Uniform2f(at, v.x, v.y);
}
void GlShaderProgram::Set(const char* name, glm::vec3 v) {
  if (const GLint at = Changed(name, glm::value_ptr(v), 3); at >= 0) _gl.Uniform3f(at, v.x, v.y, v.z);
}
void GlShaderProgram::Set(const char* name, glm::vec4 v) {
  if (const GLint at = Changed(name, glm::value_ptr(v), 4); at >= 0) _gl.Uniform4f(at, v.x, v.y, v.z, v.w);
}
void GlShaderProgram::Set(const char* name, const glm::mat3& m) {
  if (const GLint at = Changed(name, glm::value_ptr(m), 9); at >= 0)
    _gl.UniformMatrix3fv(at, 1, GL_FALSE, glm::value_ptr(m));
}
void GlShaderProgram::Set(const char* name, const glm::mat4& m) {
  if (const GLint at = Changed(name, glm::value_ptr(m), 16); at >= 0)
    _gl.UniformMatrix4fv(at, 1, GL_FALSE, glm::value_ptr(m));
}

// Bindings belong to the program and are not remembered here, so they must be set again after each
// successful Build.
void GlShaderProgram::BindBlock(const char* name, GLuint binding) {
  const GLuint index = _gl.GetUniformBlockIndex(_program, name);
  if (index != GL_INVALID_INDEX) _gl.UniformBlockBinding(_program, index, binding);
}

}  // namespace Platform::Sdl
