#include "nvenc_nv12_converter.h"

#include "nv_gl_functions.h"

#define ZOR_NV12_FUNCTIONS(X)                                                                                  \
  X(glCreateShader) X(glShaderSource) X(glCompileShader) X(glGetShaderiv) X(glDeleteShader) X(glCreateProgram) \
  X(glAttachShader) X(glLinkProgram) X(glGetProgramiv) X(glDeleteProgram) X(glUseProgram)                      \
  X(glGetUniformLocation) X(glUniform1i) X(glUniform2i) X(glGenTextures) X(glBindTexture) X(glTexImage2D)      \
  X(glTexParameteri) X(glDeleteTextures) X(glActiveTexture) X(glGenFramebuffers) X(glBindFramebuffer)         \
  X(glFramebufferTexture2D) X(glCheckFramebufferStatus) X(glDeleteFramebuffers) X(glGenVertexArrays)          \
  X(glBindVertexArray) X(glDeleteVertexArrays) X(glGenSamplers) X(glSamplerParameteri) X(glBindSampler)       \
  X(glDeleteSamplers) X(glViewport) X(glDisable) X(glDrawArrays) X(glGetError) X(glFlush)

struct NvEncNV12Converter::Functions {
#define ZOR_NV12_MEMBER(p_name) ZOR_NV_GL_FUNCTION(p_name);
  ZOR_NV12_FUNCTIONS(ZOR_NV12_MEMBER)
#undef ZOR_NV12_MEMBER
};

namespace {

const char* const VERTEX_SHADER =
    "#version 330 core\n"
    "void main(){vec2 p=vec2((gl_VertexID<<1)&2,gl_VertexID&2);gl_Position=vec4(p*2.0-1.0,0,1);}";

#define ZOR_NV12_BODY                                                                                                 \
  "uniform ivec2 extent;uniform int lumaHeight;out float value;vec3 rgb(ivec2 p){return "                            \
  "FETCH(min(p,extent-1)).rgb;}void main(){ivec2 p=ivec2(gl_FragCoord.xy);if(p.y<lumaHeight){value=(16.0+219.0*"     \
  "dot(rgb(p),vec3(0.2126,0.7152,0.0722)))/255.0;}else{ivec2 q=ivec2((p.x/2)*2,(p.y-lumaHeight)*2);vec3 "            \
  "c=(rgb(q)+rgb(q+ivec2(1,0))+rgb(q+ivec2(0,1))+rgb(q+ivec2(1,1)))*0.25;float "                                     \
  "y=dot(c,vec3(0.2126,0.7152,0.0722));float uv=(p.x%2==0)?(c.b-y)/1.8556:(c.r-y)/1.5748;value=(128.0+224.0*uv)/" \
  "255.0;}}"

const char* const FRAGMENT_SHADER_2D =
    "#version 330 core\n#define FETCH(p) texelFetch(source,p,0)\nuniform sampler2D source;" ZOR_NV12_BODY;
const char* const FRAGMENT_SHADER_RECT =
    "#version 330 core\n#define FETCH(p) texelFetch(source,p)\nuniform sampler2DRect source;" ZOR_NV12_BODY;

}  // namespace

NvEncNV12Converter::~NvEncNV12Converter() {
  Functions* f = m_functions;
  if (f != nullptr) {
    if (m_texture != 0 && f->glDeleteTextures != nullptr) {
      f->glDeleteTextures(1, &m_texture);
    }
    if (m_framebuffer != 0 && f->glDeleteFramebuffers != nullptr) {
      f->glDeleteFramebuffers(1, &m_framebuffer);
    }
    if (m_vertexArray != 0 && f->glDeleteVertexArrays != nullptr) {
      f->glDeleteVertexArrays(1, &m_vertexArray);
    }
    if (m_sampler != 0 && f->glDeleteSamplers != nullptr) {
      f->glDeleteSamplers(1, &m_sampler);
    }
    if (f->glDeleteProgram != nullptr) {
      if (m_program2D != 0) {
        f->glDeleteProgram(m_program2D);
      }
      if (m_programRect != 0) {
        f->glDeleteProgram(m_programRect);
      }
    }
    delete f;
    m_functions = nullptr;
  }
  zor_freeNvGLLibrary(m_glLibrary);
}

zor::bool_t NvEncNV12Converter::initialize(uint32_t p_width, uint32_t p_height) {
  m_glLibrary = zor_loadNvGLLibrary(ZOR_NV_LIBGL_NAME);
  if (m_glLibrary == nullptr) {
    return FALSE;
  }
  m_functions = new Functions();
  Functions& f = *m_functions;
#define ZOR_NV12_RESOLVE(p_name) &&ZOR_NV_RESOLVE(m_glLibrary, f, p_name)
  if (!(true ZOR_NV12_FUNCTIONS(ZOR_NV12_RESOLVE))) {
    return FALSE;
  }
#undef ZOR_NV12_RESOLVE
  m_program2D = link(VERTEX_SHADER, FRAGMENT_SHADER_2D);
  m_programRect = link(VERTEX_SHADER, FRAGMENT_SHADER_RECT);
  if (m_program2D == 0 || m_programRect == 0) {
    return FALSE;
  }
  f.glGenSamplers(1, &m_sampler);
  f.glSamplerParameteri(m_sampler, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  f.glSamplerParameteri(m_sampler, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  f.glSamplerParameteri(m_sampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  f.glSamplerParameteri(m_sampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  m_width = (p_width + 1) & ~1u;
  m_height = (p_height + 1) & ~1u;
  f.glGenTextures(1, &m_texture);
  f.glBindTexture(GL_TEXTURE_RECTANGLE, m_texture);
  f.glTexImage2D(GL_TEXTURE_RECTANGLE, 0, GL_R8, static_cast<GLsizei>(m_width),
                 static_cast<GLsizei>(m_height + m_height / 2), 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
  f.glTexParameteri(GL_TEXTURE_RECTANGLE, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  f.glTexParameteri(GL_TEXTURE_RECTANGLE, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  f.glGenFramebuffers(1, &m_framebuffer);
  f.glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
  f.glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_RECTANGLE, m_texture, 0);
  const bool complete = f.glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE &&
                        f.glGetError() == GL_NO_ERROR;
  f.glGenVertexArrays(1, &m_vertexArray);
  f.glBindFramebuffer(GL_FRAMEBUFFER, 0);
  f.glBindTexture(GL_TEXTURE_RECTANGLE, 0);
  return complete ? TRUE : FALSE;
}

uint32_t NvEncNV12Converter::link(const char* p_vertexSource, const char* p_fragmentSource) {
  Functions& f = *m_functions;
  auto compile = [&f](GLenum p_type, const char* p_source) -> GLuint {
    GLuint shader = f.glCreateShader(p_type);
    f.glShaderSource(shader, 1, &p_source, nullptr);
    f.glCompileShader(shader);
    GLint compiled = 0;
    f.glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == 0) {
      f.glDeleteShader(shader);
      return 0;
    }
    return shader;
  };
  const GLuint vertex = compile(GL_VERTEX_SHADER, p_vertexSource);
  if (vertex == 0) {
    return 0;
  }
  const GLuint fragment = compile(GL_FRAGMENT_SHADER, p_fragmentSource);
  if (fragment == 0) {
    f.glDeleteShader(vertex);
    return 0;
  }
  GLuint program = f.glCreateProgram();
  f.glAttachShader(program, vertex);
  f.glAttachShader(program, fragment);
  f.glLinkProgram(program);
  f.glDeleteShader(vertex);
  f.glDeleteShader(fragment);
  GLint linked = 0;
  f.glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked == 0) {
    f.glDeleteProgram(program);
    return 0;
  }
  return program;
}

zor::bool_t NvEncNV12Converter::convert(uint32_t p_target, uint32_t p_texture, uint32_t p_width, uint32_t p_height) {
  if (m_functions == nullptr || m_texture == 0 || (p_target != GL_TEXTURE_2D && p_target != GL_TEXTURE_RECTANGLE)) {
    return FALSE;
  }
  Functions& f = *m_functions;
  const GLuint program = p_target == GL_TEXTURE_RECTANGLE ? m_programRect : m_program2D;
  f.glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
  f.glViewport(0, 0, static_cast<GLsizei>(m_width), static_cast<GLsizei>(m_height + m_height / 2));
  f.glDisable(GL_BLEND);
  f.glDisable(GL_DEPTH_TEST);
  f.glDisable(GL_SCISSOR_TEST);
  f.glDisable(GL_DITHER);
  f.glUseProgram(program);
  f.glActiveTexture(GL_TEXTURE0);
  f.glBindSampler(0, m_sampler);
  f.glBindTexture(p_target, p_texture);
  f.glUniform1i(f.glGetUniformLocation(program, "source"), 0);
  f.glUniform2i(f.glGetUniformLocation(program, "extent"), static_cast<GLint>(p_width), static_cast<GLint>(p_height));
  f.glUniform1i(f.glGetUniformLocation(program, "lumaHeight"), static_cast<GLint>(m_height));
  f.glBindVertexArray(m_vertexArray);
  f.glDrawArrays(GL_TRIANGLES, 0, 3);
  f.glFlush();
  f.glBindVertexArray(0);
  f.glBindSampler(0, 0);
  f.glBindTexture(p_target, 0);
  f.glUseProgram(0);
  f.glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return f.glGetError() == GL_NO_ERROR ? TRUE : FALSE;
}
