// The device's shader path: the generated GLSL rewritten for the 4.3 compatibility profile, shader
// compilation and program linking with the driver's compiler, and the two fixed 2D programs.
#include <cstring>

#include "lib_modules/zor_lib_opengl/opengl_device.h"
#include "zor_common/base/log.h"
#include "zor_common/containers/array.h"

namespace zor {

namespace {

// Every occurrence of p_from in p_text replaced by p_to.
String replaceAll(const String& p_text, const char* p_from, const char* p_to) {
  // Marks the start of the part not yet copied; it only moves forward through p_text.
  const char* text = p_text.getData();
  const size_t length = std::strlen(p_from);
  String result;
  // The search resumes behind each match in the input, so inserted text is never scanned again and
  // a replacement containing p_from cannot loop. p_from must not be empty: strstr would then match
  // at the same place forever.
  for (const char* found = std::strstr(text, p_from); found != nullptr; found = std::strstr(text, p_from)) {
    result.pushBackUTF8SubString(text, static_cast<size_t>(found - text));
    result.pushBackUTF8String(p_to);
    text = found + length;
  }
  // Copies what follows the last match, or the whole text if there was none.
  result.pushBackUTF8String(text);
  return result;
}

// Each "layout(offset = " removed with what follows up to and including the first ") " after it.
String removeOffsets(const String& p_text) {
  static const char OFFSET[] = "layout(offset = ";
  const char* text = p_text.getData();
  String result;
  for (const char* found = std::strstr(text, OFFSET); found != nullptr; found = std::strstr(text, OFFSET)) {
    // sizeof counts the terminating zero, so subtracting 1 skips exactly the 16 characters of the
    // prefix. For "layout(offset = 64) mat4 m;" the search starts at "64" and the output is "mat4
    // m;".
    const char* end = std::strstr(found + sizeof(OFFSET) - 1, ") ");
    // An unclosed qualifier ends the loop with text still in front of it, so the remainder is
    // copied unchanged.
    if (end == nullptr) {
      break;
    }
    result.pushBackUTF8SubString(text, static_cast<size_t>(found - text));
    text = end + 2;
  }
  result.pushBackUTF8String(text);
  return result;
}

// Anything but VERTEX reads as "fragment", which holds because compileShader turns other stages
// away before asking for a name.
const char* stageName(ShaderStageEnum p_stage) { return p_stage == ShaderStageEnum::VERTEX ? "vertex" : "fragment"; }

// Both fixed vertex shaders paste in this block but read projectionMatrix alone. Under std140 the
// order and types fix the offsets: the matrices sit at 0 and 64, the three floats at 128, 132 and
// 136, fogMaxDecay is aligned up to 144, the light matrix starts at 160 and the flag at 224.
// Inserting or reordering a field moves the ones behind it, and the buffer's contents must follow.
#define ZOR_OPENGL_ENVIRONMENT_BLOCK                          \
  "layout(std140, binding = 0) uniform EnvironmentUBO {\n"    \
  "  mat4 projectionMatrix;\n"                                \
  "  mat4 worldViewMatrix;\n"                                 \
  "  float time;\n"                                           \
  "  float fogStartDistance;\n"                               \
  "  float fogEndDistance;\n"                                 \
  "  vec3 fogMaxDecay;\n"                                     \
  "  mat4 lightVolumeTransformMatrix;\n"                      \
  "  uint lightVolumeEnabled;\n"                              \
  "} environment;\n"

const char SOLID_VERTEX_SHADER[] =
    "#version 430 compatibility\n" ZOR_OPENGL_ENVIRONMENT_BLOCK
    "layout(location = 0) in vec2 inPosition;\n"
    "void main() {\n"
    "  gl_Position = environment.projectionMatrix * vec4(inPosition.xy, 0.0, 1.0);\n"
    "}\n";

const char SOLID_FRAGMENT_SHADER[] =
    "#version 430 compatibility\n"
    "uniform vec4 uColor;\n"
    "out vec4 outColor;\n"
    "void main() {\n"
    "  outColor = uColor;\n"
    "}\n";

// Vertex data must supply the position at location 0, as for the solid program, and the texture
// coordinate at location 1. vTexCoord has to keep the same name and type in the fragment shader or
// the link fails.
const char TEXTURED_VERTEX_SHADER[] =
    "#version 430 compatibility\n" ZOR_OPENGL_ENVIRONMENT_BLOCK
    "layout(location = 0) in vec2 inPosition;\n"
    "layout(location = 1) in vec2 inTexCoord;\n"
    "out vec2 vTexCoord;\n"
    "void main() {\n"
    "  vTexCoord = inTexCoord;\n"
    "  gl_Position = environment.projectionMatrix * vec4(inPosition.xy, 0.0, 1.0);\n"
    "}\n";

// With uUseRedAsAlpha set, the texture acts as a coverage mask: colour comes from uColor and red
// scales its alpha, so alpha 0.5 with red 0.5 gives 0.25. Otherwise texel and colour are
// multiplied channel by channel.
const char TEXTURED_FRAGMENT_SHADER[] =
    "#version 430 compatibility\n"
    "uniform sampler2D uTexture;\n"
    "uniform vec4 uColor;\n"
    "uniform int uUseRedAsAlpha;\n"
    "in vec2 vTexCoord;\n"
    "out vec4 outColor;\n"
    "void main() {\n"
    "  vec4 texel = texture(uTexture, vTexCoord);\n"
    "  if (uUseRedAsAlpha != 0) {\n"
    "    outColor = vec4(uColor.rgb, uColor.a * texel.r);\n"
    "  } else {\n"
    "    outColor = texel * uColor;\n"
    "  }\n"
    "}\n";

}  // namespace

// Works by exact text matching, so a push constant block with other spacing or another name passes
// through unchanged. The fixed shaders contain none of the patterns and come out as they went in.
String OpenGLDevice::adaptShaderSource(const String& p_source, ShaderStageEnum p_stage) {
  String text = replaceAll(p_source, "#version 450", "#version 430 compatibility");
  if (p_stage == ShaderStageEnum::VERTEX) {
    // Push constants belong to Vulkan GLSL, so the block becomes an ordinary uniform block. Each
    // stage gets its own name and binding, 12 or 13, because blocks of the same name in one
    // program must match and would share their data.
    text = replaceAll(text, "layout(push_constant) uniform PushConsts {",
                      "layout(std140, binding = 12) uniform VertexPushConsts {");
  } else if (p_stage == ShaderStageEnum::FRAGMENT) {
    text = replaceAll(text, "layout(push_constant) uniform PushConsts {",
                      "layout(std140, binding = 13) uniform FragmentPushConsts {");
  }
  // GLSL 4.30 has no offset qualifier for block members. Once removed, std140 rules alone place
  // the members.
  return removeOffsets(text);
}

// Returns a compiled shader that the caller must delete, or 0 after logging the reason.
GLuint OpenGLDevice::compileShader(ShaderStageEnum p_stage, const String& p_source) {
  if (p_stage != ShaderStageEnum::VERTEX && p_stage != ShaderStageEnum::FRAGMENT) {
    ZOR_LOG_WARN("Unsupported OpenGL shader stage:%u", static_cast<unsigned int>(p_stage));
    return 0;
  }
  const String text = adaptShaderSource(p_source, p_stage);
  const OpenGLEntryPoints& gl = zor_gl();
  const GLuint shader = gl.glCreateShader(p_stage == ShaderStageEnum::VERTEX ? GL_VERTEX_SHADER : GL_FRAGMENT_SHADER);
  if (shader == 0) {
    ZOR_LOG_WARN("glCreateShader returned 0 for %s shader", stageName(p_stage));
    return 0;
  }
  // The null length array tells GL to read up to the terminating zero.
  const GLchar* source = text.getData();
  gl.glShaderSource(shader, 1, &source, nullptr);
  gl.glCompileShader(shader);
  GLint status = GL_FALSE;
  gl.glGetShaderiv(shader, GL_COMPILE_STATUS, &status);
  if (status == GL_TRUE) {
    return shader;
  }
  GLint length = 0;
  gl.glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
  Array<char> log;
  // The reported length includes the terminator, so 0 or 1 means there is no message. The source
  // is then logged alone, as it also is when the log buffer cannot be allocated.
  if (length < 2 || !log.resize(static_cast<size_t>(length))) {
    ZOR_LOG_WARN("Unable to compile OpenGL %s shader:\n%s", stageName(p_stage), text.getData());
  } else {
    gl.glGetShaderInfoLog(shader, length, nullptr, log.getData());
    log[log.getSize() - 1] = 0;
    // Prints the adapted text, not p_source, so line numbers in the driver's message match what it
    // compiled.
    ZOR_LOG_WARN("Unable to compile OpenGL %s shader:\n%s\nShader source:\n%s", stageName(p_stage), log.getData(),
                 text.getData());
  }
  gl.glDeleteShader(shader);
  return 0;
}

// Leaves both shaders to the caller, whether or not the link succeeds. A program that fails to
// link is deleted here and 0 is returned.
GLuint OpenGLDevice::linkProgram(GLuint p_vertexShader, GLuint p_fragmentShader) {
  const OpenGLEntryPoints& gl = zor_gl();
  const GLuint program = gl.glCreateProgram();
  if (program == 0) {
    ZOR_LOG_WARN("glCreateProgram returned 0");
    return 0;
  }
  gl.glAttachShader(program, p_vertexShader);
  gl.glAttachShader(program, p_fragmentShader);
  gl.glLinkProgram(program);
  GLint status = GL_FALSE;
  gl.glGetProgramiv(program, GL_LINK_STATUS, &status);
  if (status == GL_TRUE) {
    return program;
  }
  GLint length = 0;
  gl.glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
  Array<char> log;
  if (length < 2 || !log.resize(static_cast<size_t>(length))) {
    ZOR_LOG_WARN("Unable to link OpenGL shader program");
  } else {
    gl.glGetProgramInfoLog(program, length, nullptr, log.getData());
    log[log.getSize() - 1] = 0;
    ZOR_LOG_WARN("Unable to link OpenGL shader program:\n%s", log.getData());
  }
  gl.glDeleteProgram(program);
  return 0;
}

void OpenGLDevice::bindUniformBlock(GLuint p_program, const char* p_blockName, GLuint p_binding) {
  const GLuint index = zor_gl().glGetUniformBlockIndex(p_program, p_blockName);
  // A block the program lacks, or that the linker dropped as unused, has no index. That is
  // accepted silently.
  if (index != GL_INVALID_INDEX) {
    zor_gl().glUniformBlockBinding(p_program, index, p_binding);
  }
}

// Builds the programs on demand: the solid one on every path, the textured one only if asked for.
// A nonzero member is kept, and a failed one stays 0, so the next call tries again.
bool_t OpenGLDevice::createFixedPrograms(bool_t p_textured) {
  const OpenGLEntryPoints& gl = zor_gl();
  if (m_solidColorProgram == 0) {
    const GLuint vertex = compileShader(ShaderStageEnum::VERTEX, String(SOLID_VERTEX_SHADER));
    // The fragment shader is skipped when the vertex shader failed, so the failure branch has at
    // most the vertex shader to delete.
    const GLuint fragment = vertex != 0 ? compileShader(ShaderStageEnum::FRAGMENT, String(SOLID_FRAGMENT_SHADER)) : 0;
    if (vertex == 0 || fragment == 0) {
      if (vertex != 0) {
        gl.glDeleteShader(vertex);
      }
      return FALSE;
    }
    m_solidColorProgram = linkProgram(vertex, fragment);
    // GL keeps an attached shader alive until its program is gone, so the local names can be
    // dropped straight after linking.
    gl.glDeleteShader(vertex);
    gl.glDeleteShader(fragment);
    if (m_solidColorProgram == 0) {
      return FALSE;
    }
    bindUniformBlock(m_solidColorProgram, "EnvironmentUBO", 0);
  }
  if (!p_textured) {
    return TRUE;
  }
  if (m_texturedProgram == 0) {
    const GLuint vertex = compileShader(ShaderStageEnum::VERTEX, String(TEXTURED_VERTEX_SHADER));
    const GLuint fragment = compileShader(ShaderStageEnum::FRAGMENT, String(TEXTURED_FRAGMENT_SHADER));
    if (vertex != 0 && fragment != 0) {
      m_texturedProgram = linkProgram(vertex, fragment);
      if (m_texturedProgram != 0) {
        bindUniformBlock(m_texturedProgram, "EnvironmentUBO", 0);
      }
    }
    // Both shaders were compiled regardless of each other's result, so either may exist alone and
    // each is deleted separately.
    if (vertex != 0) {
      gl.glDeleteShader(vertex);
    }
    if (fragment != 0) {
      gl.glDeleteShader(fragment);
    }
  }
  return m_texturedProgram != 0;
}

}  // namespace zor
