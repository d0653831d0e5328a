/*
 * Compiles two shader stages and links them, keeping either a usable program id or the text of the
 * first failure. The constructor runs the steps in order, and a failed step leaves the id at 0.
 */
#include "engine/platform/GlProgram.h"

#include <vector>

namespace engine {

namespace {
template <class Get, class Log>
std::string infoLog(GLuint object, Get get, Log log) {
  GLint length = 0;
  get(object, GL_INFO_LOG_LENGTH, &length);
  // A log length of 0 still gets one zeroed char, so the returned text is a valid empty string.
  std::vector<char> text(static_cast<std::size_t>(std::max(length, 1)));
  log(object, static_cast<GLsizei>(text.size()), nullptr, text.data());
  return text.data();
}
}  // namespace

GlProgram::GlProgram(const char* vertexSource, const char* fragmentSource) {
  const GLuint vs = compile(GL_VERTEX_SHADER, vertexSource);
  // Skipping the fragment stage after a vertex failure keeps the vertex message in error_.
  const GLuint fs = vs ? compile(GL_FRAGMENT_SHADER, fragmentSource) : 0;
  if (vs && fs) {
    id_ = glCreateProgram();
    glAttachShader(id_, vs);
    glAttachShader(id_, fs);
    glLinkProgram(id_);
    GLint ok = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (!ok) {
      error_ = "link: " + infoLog(id_, glGetProgramiv, glGetProgramInfoLog);
      glDeleteProgram(id_);
      id_ = 0;
    }
  }
  // A linked program keeps its attached shaders alive; GL frees them along with it.
  if (vs) glDeleteShader(vs);
  if (fs) glDeleteShader(fs);
}

GlProgram::~GlProgram() {
  if (id_) glDeleteProgram(id_);
}

GLuint GlProgram::compile(GLenum stage, const char* source) {
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok) return shader;
  error_ = (stage == GL_VERTEX_SHADER ? "vertex: " : "fragment: ") + infoLog(shader, glGetShaderiv, glGetShaderInfoLog);
  glDeleteShader(shader);
  return 0;
}

}  // namespace engine
