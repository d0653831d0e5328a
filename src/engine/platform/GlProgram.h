#pragma once
#include <string>

#include "engine/platform/Gl.h"

namespace engine {

// A linked GLSL program. Invalid (id 0) when compiling or linking failed; error() says why.
class GlProgram {
 public:
  GlProgram(const char* vertexSource, const char* fragmentSource);
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  bool valid() const { return id_ != 0; }
  const std::string& error() const { return error_; }
  GLuint id() const { return id_; }
  GLint uniform(const char* name) const { return glGetUniformLocation(id_, name); }

 private:
  GLuint compile(GLenum stage, const char* source);
  GLuint id_ = 0;
  std::string error_;
};

}  // namespace engine
