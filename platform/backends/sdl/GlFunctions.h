// The OpenGL (ES 3.0 subset) entry points the renderer uses, looked up at run time from the context.
#pragma once

#include <SDL_opengl.h>

#include <string>

namespace Platform::Sdl {

// Only functions present in both OpenGL ES 3.0 and desktop OpenGL 3.3 core, so one code path serves
// phones, WebGL 2 and desktops. Keep the list sorted by area; each entry is (return, name, parameters).
#define CHECKPOINT_GL_FUNCTIONS(X)                                                                       \
  X(void, ActiveTexture, (GLenum))                                                                       \
  X(void, AttachShader, (GLuint, GLuint))                                                                \
  X(void, BindBuffer, (GLenum, GLuint))                                                                  \
  X(void, BindBufferBase, (GLenum, GLuint, GLuint))                                                      \
  X(void, BindFramebuffer, (GLenum, GLuint))                                                             \
  X(void, BindRenderbuffer, (GLenum, GLuint))                                                            \
  X(void, BindTexture, (GLenum, GLuint))                                                                 \
  X(void, BindVertexArray, (GLuint))                                                                     \
  X(void, BlendFuncSeparate, (GLenum, GLenum, GLenum, GLenum))                                           \
  X(void, BlitFramebuffer, (GLint, GLint, GLint, GLint, GLint, GLint, GLint, GLint, GLbitfield, GLenum)) \
  X(void, BufferData, (GLenum, GLsizeiptr, const void*, GLenum))                                         \
  X(GLenum, CheckFramebufferStatus, (GLenum))                                                            \
  X(void, Clear, (GLbitfield))                                                                           \
  X(void, ClearColor, (GLfloat, GLfloat, GLfloat, GLfloat))                                              \
  X(void, ClearStencil, (GLint))                                                                         \
  X(void, ColorMask, (GLboolean, GLboolean, GLboolean, GLboolean))                                       \
  X(void, CompileShader, (GLuint))                                                                       \
  X(GLuint, CreateProgram, ())                                                                           \
  X(GLuint, CreateShader, (GLenum))                                                                      \
  X(void, CullFace, (GLenum))                                                                            \
  X(void, DeleteBuffers, (GLsizei, const GLuint*))                                                       \
  X(void, DeleteFramebuffers, (GLsizei, const GLuint*))                                                  \
  X(void, DeleteProgram, (GLuint))                                                                       \
  X(void, DeleteRenderbuffers, (GLsizei, const GLuint*))                                                 \
  X(void, DeleteShader, (GLuint))                                                                        \
  X(void, DetachShader, (GLuint, GLuint))                                                                \
  X(void, DeleteTextures, (GLsizei, const GLuint*))                                                      \
  X(void, DeleteVertexArrays, (GLsizei, const GLuint*))                                                  \
  X(void, DepthFunc, (GLenum))                                                                           \
  X(void, DepthMask, (GLboolean))                                                                        \
  X(void, Disable, (GLenum))                                                                             \
  X(void, DrawArrays, (GLenum, GLint, GLsizei))                                                          \
  X(void, DrawBuffers, (GLsizei, const GLenum*))                                                         \
  X(void, DrawElements, (GLenum, GLsizei, GLenum, const void*))                                          \
  X(void, DrawElementsInstanced, (GLenum, GLsizei, GLenum, const void*, GLsizei))                        \
  X(void, Enable, (GLenum))                                                                              \
  X(void, EnableVertexAttribArray, (GLuint))                                                             \
  X(GLenum, ClientWaitSync, (GLsync, GLbitfield, GLuint64))                                              \
  X(void, DeleteSync, (GLsync))                                                                          \
  X(GLsync, FenceSync, (GLenum, GLbitfield))                                                             \
  X(void, Finish, ())                                                                                    \
  X(void, Flush, ())                                                                                     \
  X(void, FramebufferRenderbuffer, (GLenum, GLenum, GLenum, GLuint))                                     \
  X(void, FramebufferTexture2D, (GLenum, GLenum, GLenum, GLuint, GLint))                                 \
  X(void, FrontFace, (GLenum))                                                                           \
  X(void, GenBuffers, (GLsizei, GLuint*))                                                                \
  X(void, GenFramebuffers, (GLsizei, GLuint*))                                                           \
  X(void, GenRenderbuffers, (GLsizei, GLuint*))                                                          \
  X(void, GenTextures, (GLsizei, GLuint*))                                                               \
  X(void, GenVertexArrays, (GLsizei, GLuint*))                                                           \
  X(GLenum, GetError, ())                                                                                \
  X(void, GetIntegerv, (GLenum, GLint*))                                                                 \
  X(void, GetProgramInfoLog, (GLuint, GLsizei, GLsizei*, GLchar*))                                       \
  X(void, GetProgramiv, (GLuint, GLenum, GLint*))                                                        \
  X(void, GetShaderInfoLog, (GLuint, GLsizei, GLsizei*, GLchar*))                                        \
  X(void, GetShaderiv, (GLuint, GLenum, GLint*))                                                         \
  X(const GLubyte*, GetString, (GLenum))                                                                 \
  X(GLuint, GetUniformBlockIndex, (GLuint, const GLchar*))                                               \
  X(GLint, GetUniformLocation, (GLuint, const GLchar*))                                                  \
  X(void, LinkProgram, (GLuint))                                                                         \
  X(void, PixelStorei, (GLenum, GLint))                                                                  \
  X(void, PolygonOffset, (GLfloat, GLfloat))                                                             \
  X(void, ReadBuffer, (GLenum))                                                                          \
  X(void, ReadPixels, (GLint, GLint, GLsizei, GLsizei, GLenum, GLenum, void*))                           \
  X(void, RenderbufferStorage, (GLenum, GLenum, GLsizei, GLsizei))                                       \
  X(void, RenderbufferStorageMultisample, (GLenum, GLsizei, GLenum, GLsizei, GLsizei))                   \
  X(void, ShaderSource, (GLuint, GLsizei, const GLchar* const*, const GLint*))                           \
  X(void, StencilFunc, (GLenum, GLint, GLuint))                                                          \
  X(void, StencilMask, (GLuint))                                                                         \
  X(void, StencilOp, (GLenum, GLenum, GLenum))                                                           \
  X(void, TexImage2D, (GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum, const void*))      \
  X(void, TexParameteri, (GLenum, GLenum, GLint))                                                        \
  X(void, TexSubImage2D, (GLenum, GLint, GLint, GLint, GLsizei, GLsizei, GLenum, GLenum, const void*))   \
  X(void, Uniform1f, (GLint, GLfloat))                                                                   \
  X(void, Uniform1i, (GLint, GLint))                                                                     \
  X(void, Uniform2f, (GLint, GLfloat, GLfloat))                                                          \
  X(void, Uniform3f, (GLint, GLfloat, GLfloat, GLfloat))                                                 \
  X(void, Uniform4f, (GLint, GLfloat, GLfloat, GLfloat, GLfloat))                                        \
  X(void, UniformMatrix3fv, (GLint, GLsizei, GLboolean, const GLfloat*))                                 \
  X(void, UniformBlockBinding, (GLuint, GLuint, GLuint))                                                 \
  X(void, UniformMatrix4fv, (GLint, GLsizei, GLboolean, const GLfloat*))                                 \
  X(void, UseProgram, (GLuint))                                                                          \
  X(void, VertexAttrib4f, (GLuint, GLfloat, GLfloat, GLfloat, GLfloat))                                  \
  X(void, VertexAttribDivisor, (GLuint, GLuint))                                                         \
  X(void, VertexAttribPointer, (GLuint, GLint, GLenum, GLboolean, GLsizei, const void*))                 \
  X(void, Viewport, (GLint, GLint, GLsizei, GLsizei))

// Holds the table of OpenGL calls as public function pointers, so that code given a reference to
// it writes gl.BindBuffer(...) much as it would write the plain call. The members and the lookups
// in Load are generated from the one list above, which keeps the two in step. Load has to succeed
// before a member is called, since each pointer is null until then. It tries the whole list even
// after a failure, so a false result may leave the table partly filled. Beside the table sit the
// kind of context, which picks the shader version line, and one optional entry point.
class GlFunctions {
 public:
  using Lookup = void* (*)(const char* name);

// Turns a list entry into a pointer member that starts out null. For example X(void, BindTexture,
// (GLenum, GLuint)) becomes void(APIENTRY* BindTexture)(GLenum, GLuint) = nullptr. The parameter
// list is written in its own parentheses so that its commas don't split it into several macro
// arguments. APIENTRY carries the platform's calling convention for OpenGL, which on 32-bit
// Windows differs from the default, so it must stay in the pointer type here and in the cast in
// Load. The members leave out the gl prefix, and Load puts it back when it builds the name to look
// up.
#define CHECKPOINT_GL_MEMBER(ret, name, params) ret(APIENTRY* name) params = nullptr;
  // Adding a line to the list is enough to get both the member and its lookup, but it also makes
  // the function required: Load returns false on a context that lacks it. A function that only
  // some contexts offer therefore stays out of the list and gets its own pointer and null check,
  // as _releaseShaderCompiler does. The order of the list is the order of the lookups, so it
  // decides which name is reported when several are absent. The return and parameter types must
  // match the real function exactly, because Load casts from an untyped address and the compiler
  // can't check them.
  CHECKPOINT_GL_FUNCTIONS(CHECKPOINT_GL_MEMBER)
#undef CHECKPOINT_GL_MEMBER

  // Fills every entry; false (with the first missing name in `missing`) if any is absent.
  bool Load(Lookup lookup, bool isEs, std::string* missing = nullptr);

  // Lets the driver free what its shader compiler holds between compiles (Mesa keeps several MiB of
  // built-in functions); a later compile brings it back. Not in desktop OpenGL 3.3, so it may be absent,
  // and then this does nothing.
  void ReleaseShaderCompiler() const {
    // The check covers both a context without the function and a call made before Load. Load looks
    // this one up after the list and ignores a null result, so its absence doesn't change what
    // Load returns. The method can be const because it calls through the pointer without changing
    // it. As with the other entry points, the context must be current on the calling thread.
    if (_releaseShaderCompiler) _releaseShaderCompiler();
  }

  // True on an OpenGL ES context; false on desktop core, where shaders get a different version line.
  bool IsEs() const { return _isEs; }
  // Shaders are written for GLSL ES 3.00; this is the line that replaces their "#version 300 es".
  const char* VersionLine() const { return _isEs ? "#version 300 es" : "#version 330 core"; }

 private:
  // Load copies this from its argument and doesn't ask the context, so the caller has to know
  // which kind it created. It is set before the lookups and so holds even when Load returns false.
  // Until Load runs, the default makes VersionLine answer "#version 300 es". A wrong value doesn't
  // affect the lookups, which are the same for both kinds; it shows up later, when shaders are
  // compiled with the other version line.
  bool _isEs = true;
  // Written by hand in the same form that the member macro produces, and kept private so that
  // callers go through ReleaseShaderCompiler and its null check. The listed pointers have no such
  // check and are called directly. Each Load assigns this again, so loading from a context without
  // the function puts it back to null instead of keeping the earlier address.
  void(APIENTRY* _releaseShaderCompiler)() = nullptr;
};

}  // namespace Platform::Sdl
