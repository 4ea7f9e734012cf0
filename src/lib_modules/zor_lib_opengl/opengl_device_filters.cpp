// The OpenGL device's whole-frame filters: colour mask, image mask and separable Gaussian blur.

#include "lib_modules/zor_lib_opengl/opengl_device.h"
#include "lib_modules/zor_lib_opengl/opengl_image_texture_2d.h"
#include "zor_common/base/log.h"
#include "zor_graphics/backend/device_filters.h"

namespace zor {

namespace {

// Positions come from gl_VertexID, so the draw needs no vertex buffer. The corners (-1,-1), (3,-1)
// and (-1,3) make one triangle that covers the whole clip square, and what lies outside is clipped
// away. The texture coordinate at x = 3 is 3 * 0.5 + 0.5 = 2.0, so interpolation reaches exactly
// 1.0 at the right edge of the screen, where x = 1.
const char* const FULL_SCREEN_VERTEX_SHADER =
    "#version 430 compatibility\n"
    "out vec2 vTexCoord;\n"
    "void main()\n"
    "{\n"
    "    vec2 positions[3] = vec2[3](vec2(-1.0, -1.0), vec2(3.0, -1.0), vec2(-1.0, 3.0));\n"
    "    vec2 position = positions[gl_VertexID];\n"
    "    vTexCoord = position * 0.5 + 0.5;\n"
    "    gl_Position = vec4(position, 0.0, 1.0);\n"
    "}\n";

const char* const COLOR_MASK_FRAGMENT_SHADER =
    "#version 430 compatibility\n"
    "uniform vec4 uColor;\n"
    "in vec2 vTexCoord;\n"
    "out vec4 outColor;\n"
    "void main()\n"
    "{\n"
    "    outColor = uColor;\n"
    "}\n";

// Opacity scales the alpha alone. prepareMaskState blends by source alpha, so scaling the colour
// here as well would apply the opacity twice. A texel with alpha 0.8 at opacity 0.5 is blended
// with alpha 0.4.
const char* const IMAGE_MASK_FRAGMENT_SHADER =
    "#version 430 compatibility\n"
    "uniform sampler2D uTexture;\n"
    "uniform float uOpacity;\n"
    "in vec2 vTexCoord;\n"
    "out vec4 outColor;\n"
    "void main()\n"
    "{\n"
    "    vec4 texel = texture(uTexture, vTexCoord);\n"
    "    outColor = vec4(texel.rgb, texel.a * uOpacity);\n"
    "}\n";

// One blur pass along uDirection, with a sigma of half the radius. The loop has fixed bounds and
// skips taps beyond the radius, so the upper clamp of 8 and the loop limits must change together.
// Dividing by the summed weights keeps the brightness although the tails are cut. With radius 2,
// sigma is 1 and the five weights are 0.135, 0.607, 1, 0.607 and 0.135; they add up to about 2.48,
// so the centre texel counts for about 40 percent.
const char* const BLUR_FRAGMENT_SHADER =
    "#version 430 compatibility\n"
    "uniform sampler2D uTexture;\n"
    "uniform vec2 uTexelSize;\n"
    "uniform vec2 uDirection;\n"
    "uniform float uRadius;\n"
    "in vec2 vTexCoord;\n"
    "out vec4 outColor;\n"
    "void main()\n"
    "{\n"
    "    float radius = clamp(uRadius, 1.0, 8.0);\n"
    "    float sigma = max(radius * 0.5, 0.5);\n"
    "    vec4 sum = vec4(0.0);\n"
    "    float weights = 0.0;\n"
    "    for (int i = -8; i <= 8; ++i) {\n"
    "        if (abs(float(i)) > radius) {\n"
    "            continue;\n"
    "        }\n"
    "        float weight = exp(-float(i * i) / (2.0 * sigma * sigma));\n"
    "        sum += texture(uTexture, vTexCoord + uDirection * uTexelSize * float(i)) * weight;\n"
    "        weights += weight;\n"
    "    }\n"
    "    outColor = sum / weights;\n"
    "}\n";

}  // namespace

// Builds the programs on first use and returns at once while all four names exist. After a failure
// at least one name is still zero, so the next filter draw tries again.
bool_t OpenGLDevice::initFilterPrograms() {
  if (m_colorMaskProgram != 0 && m_imageMaskProgram != 0 && m_blurProgram != 0 && m_filterVertexArray != 0) {
    return TRUE;
  }
  const OpenGLEntryPoints& gl = zor_gl();
  const GLuint vertex = compileShader(ShaderStageEnum::VERTEX, String(FULL_SCREEN_VERTEX_SHADER));
  // A compile runs only if the one before it succeeded, so a nonzero blur proves that all four
  // shaders exist. If image fails, blur is 0 while vertex and color still hold names, which is why
  // the cleanup tests them one by one.
  const GLuint color = vertex != 0 ? compileShader(ShaderStageEnum::FRAGMENT, String(COLOR_MASK_FRAGMENT_SHADER)) : 0;
  const GLuint image = color != 0 ? compileShader(ShaderStageEnum::FRAGMENT, String(IMAGE_MASK_FRAGMENT_SHADER)) : 0;
  const GLuint blur = image != 0 ? compileShader(ShaderStageEnum::FRAGMENT, String(BLUR_FRAGMENT_SHADER)) : 0;
  const GLuint shaders[4] = {vertex, color, image, blur};
  if (blur == 0) {
    for (GLuint shader : shaders) {
      if (shader != 0) {
        gl.glDeleteShader(shader);
      }
    }
    return FALSE;
  }
  // Frees a partly built set before its names are overwritten. This also drops the blur textures
  // and framebuffer, so a caller that needs them must call ensureBlurTargets after this method,
  // not before.
  releaseFilterResources();
  m_colorMaskProgram = linkProgram(vertex, color);
  m_imageMaskProgram = linkProgram(vertex, image);
  m_blurProgram = linkProgram(vertex, blur);
  // A linked program keeps its own executable, so the shader objects can go whether or not the
  // links succeeded.
  for (GLuint shader : shaders) {
    gl.glDeleteShader(shader);
  }
  if (m_colorMaskProgram == 0 || m_imageMaskProgram == 0 || m_blurProgram == 0) {
    releaseFilterResources();
    return FALSE;
  }
  gl.glGenVertexArrays(1, &m_filterVertexArray);
  return m_filterVertexArray != 0;
}

// Keeps two colour textures at the size of the framebuffer. A resize keeps the texture names and
// replaces only their storage. It fails when the framebuffer size is zero, which is what
// updateFramebufferSize sets when there is no usable drawable.
bool_t OpenGLDevice::ensureBlurTargets() {
  if (m_framebufferWidth == 0 || m_framebufferHeight == 0) {
    return FALSE;
  }
  if (m_blurTextures[0] != 0 && m_blurTextureWidth == m_framebufferWidth &&
      m_blurTextureHeight == m_framebufferHeight) {
    return TRUE;
  }
  const OpenGLEntryPoints& gl = zor_gl();
  if (m_blurTextures[0] == 0) {
    gl.glGenTextures(2, m_blurTextures);
  }
  if (m_blurFramebuffer == 0) {
    gl.glGenFramebuffers(1, &m_blurFramebuffer);
  }
  if (m_blurTextures[0] == 0 || m_blurTextures[1] == 0 || m_blurFramebuffer == 0) {
    return FALSE;
  }
  for (GLuint texture : m_blurTextures) {
    gl.glBindTexture(GL_TEXTURE_2D, texture);
    // Only level 0 gets storage, and the default minifying filter expects mipmaps, so the textures
    // would be incomplete without GL_LINEAR. Clamping makes taps past the frame's edge repeat the
    // border texel instead of wrapping round to the opposite side.
    gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    gl.glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, m_framebufferWidth, m_framebufferHeight, 0, GL_RGBA,
                    GL_UNSIGNED_BYTE, nullptr);
  }
  gl.glBindTexture(GL_TEXTURE_2D, 0);
  m_blurTextureWidth = m_framebufferWidth;
  m_blurTextureHeight = m_framebufferHeight;
  return TRUE;
}

// Needs the vertex array from initFilterPrograms. The program and vertex array stay bound
// afterwards, so the callers unbind them.
void OpenGLDevice::drawFullScreenTriangle(GLuint p_program) {
  const OpenGLEntryPoints& gl = zor_gl();
  gl.glUseProgram(p_program);
  gl.glBindVertexArray(m_filterVertexArray);
  gl.glDrawArrays(GL_TRIANGLES, 0, 3);
}

// Names are deleted only while OpenGL is linked but zeroed either way, so a second call finds
// nothing to delete and initFilterPrograms knows that it must rebuild.
void OpenGLDevice::releaseFilterResources() {
  const bool_t linked = zor_openGLIsLinked();
  if (linked) {
    const OpenGLEntryPoints& gl = zor_gl();
    if (m_blurTextures[0] != 0 || m_blurTextures[1] != 0) {
      gl.glDeleteTextures(2, m_blurTextures);
    }
    if (m_blurFramebuffer != 0) {
      gl.glDeleteFramebuffers(1, &m_blurFramebuffer);
    }
    if (m_filterVertexArray != 0) {
      gl.glDeleteVertexArrays(1, &m_filterVertexArray);
    }
    for (GLuint program : {m_colorMaskProgram, m_imageMaskProgram, m_blurProgram}) {
      if (program != 0) {
        gl.glDeleteProgram(program);
      }
    }
  }
  m_blurTextures[0] = 0;
  m_blurTextures[1] = 0;
  m_blurFramebuffer = 0;
  m_filterVertexArray = 0;
  m_colorMaskProgram = 0;
  m_imageMaskProgram = 0;
  m_blurProgram = 0;
  m_blurTextureWidth = 0;
  m_blurTextureHeight = 0;
}

namespace {

// The state both masks draw in: over the whole frame within the stored scissor, blended by alpha.
void prepareMaskState(OpenGLDevice& p_device) {
  const OpenGLEntryPoints& gl = zor_gl();
  gl.glDisable(GL_DEPTH_TEST);
  gl.glDisable(GL_STENCIL_TEST);
  // setScissor below has the last word: it turns this test off again when the stored scissor is
  // empty.
  gl.glEnable(GL_SCISSOR_TEST);
  const DeviceState& state = p_device.getConventions().getState();
  const Rect<int> viewport = state.m_viewport;
  const Rect<int> scissor = state.m_scissor;
  p_device.setViewport(viewport);
  p_device.setScissor(scissor);
  gl.glEnable(GL_BLEND);
  gl.glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace

// Draws nothing outside a frame or when zor_getFilterMaskColor returns false. The shader gets the
// colour that helper writes to drawn, not p_color itself.
void OpenGLDevice::drawFilterColorMask(const ColorRGBA<float>& p_color) {
  const DeviceState& state = m_conventions.getState();
  ColorRGBA<float> drawn;
  if (!state.m_initialized || !state.m_frameRendering || !zor_getFilterMaskColor(p_color, drawn) ||
      !zor_openGLIsLinked()) {
    return;
  }
  if (!initFilterPrograms()) {
    ZOR_LOG_WARN("Unable to initialize OpenGL transition filter resources");
    return;
  }
  prepareMaskState(*this);
  const OpenGLEntryPoints& gl = zor_gl();
  gl.glUseProgram(m_colorMaskProgram);
  const GLint color = gl.glGetUniformLocation(m_colorMaskProgram, "uColor");
  if (color >= 0) {
    gl.glUniform4f(color, drawn.r, drawn.g, drawn.b, drawn.a);
  }
  drawFullScreenTriangle(m_colorMaskProgram);
  gl.glBindVertexArray(0);
  gl.glUseProgram(0);
}

void OpenGLDevice::drawFilterImageMask(IDeviceImageTexture2D* p_mask, float p_opacity) {
  const DeviceState& state = m_conventions.getState();
  float drawnOpacity = 0;
  if (!state.m_initialized || !state.m_frameRendering || p_mask == nullptr ||
      !zor_getFilterMaskOpacity(p_opacity, drawnOpacity) || !zor_openGLIsLinked()) {
    return;
  }
  // The static_cast below has no run-time check, so the class must be compared first.
  if (p_mask->getClassGUID() != ZOR_OPENGL_IMAGE_TEXTURE_2D_CLASS_GUID) {
    ZOR_LOG_WARN("The filter image texture is not an OpenGL image texture");
    return;
  }
  const GLuint texture = static_cast<OpenGLImageTexture2D*>(p_mask)->getTextureName();
  if (texture == 0) {
    return;
  }
  if (!initFilterPrograms()) {
    ZOR_LOG_WARN("Unable to initialize OpenGL transition filter resources");
    return;
  }
  prepareMaskState(*this);
  const OpenGLEntryPoints& gl = zor_gl();
  gl.glUseProgram(m_imageMaskProgram);
  const GLint sampler = gl.glGetUniformLocation(m_imageMaskProgram, "uTexture");
  if (sampler >= 0) {
    gl.glUniform1i(sampler, 0);
  }
  const GLint opacity = gl.glGetUniformLocation(m_imageMaskProgram, "uOpacity");
  if (opacity >= 0) {
    gl.glUniform1f(opacity, drawnOpacity);
  }
  // The sampler uniform is set to unit 0, so that unit must be active before the bind; an earlier
  // draw may have left another one selected.
  gl.glActiveTexture(GL_TEXTURE0);
  gl.glBindTexture(GL_TEXTURE_2D, texture);
  drawFullScreenTriangle(m_imageMaskProgram);
  gl.glBindTexture(GL_TEXTURE_2D, 0);
  gl.glBindVertexArray(0);
  gl.glUseProgram(0);
}

// The frame is copied to texture 0, blurred horizontally into texture 1, then blurred vertically
// back into the frame. Splitting the blur keeps it cheap: at radius 8 a pixel takes 17 + 17 = 34
// reads instead of 17 * 17 = 289.
void OpenGLDevice::drawFilterGaussianBlur(float p_radius) {
  const DeviceState& state = m_conventions.getState();
  float drawnRadius = 0;
  if (!state.m_initialized || !state.m_frameRendering || !zor_getFilterBlurRadius(p_radius, drawnRadius) ||
      !zor_openGLIsLinked()) {
    return;
  }
  if (!initFilterPrograms() || !ensureBlurTargets()) {
    ZOR_LOG_WARN("Unable to initialize OpenGL Gaussian blur resources");
    return;
  }
  const OpenGLEntryPoints& gl = zor_gl();
  const int32_t width = m_framebufferWidth;
  const int32_t height = m_framebufferHeight;
  // The frame may be going to a framebuffer other than the default one, so its binding is
  // remembered for the second pass.
  GLint kept = 0;
  gl.glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &kept);
  gl.glActiveTexture(GL_TEXTURE0);
  gl.glBindTexture(GL_TEXTURE_2D, m_blurTextures[0]);
  // The copy reads the framebuffer bound for reading, so it must come before m_blurFramebuffer is
  // bound.
  gl.glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, width, height);
  gl.glDisable(GL_DEPTH_TEST);
  gl.glDisable(GL_STENCIL_TEST);
  // The blurred pixels must replace the sharp ones, not mix with them, and both passes must cover
  // the whole frame whatever scissor is stored.
  gl.glDisable(GL_BLEND);
  gl.glDisable(GL_SCISSOR_TEST);
  gl.glViewport(0, 0, width, height);
  gl.glUseProgram(m_blurProgram);
  const GLint sampler = gl.glGetUniformLocation(m_blurProgram, "uTexture");
  if (sampler >= 0) {
    gl.glUniform1i(sampler, 0);
  }
  const GLint texelSize = gl.glGetUniformLocation(m_blurProgram, "uTexelSize");
  if (texelSize >= 0) {
    // Turns a tap index into a distance in pixels: at width 800 a step is 0.00125, so tap 3 lies
    // three pixels away.
    gl.glUniform2f(texelSize, 1.0f / static_cast<float>(width), 1.0f / static_cast<float>(height));
  }
  const GLint radius = gl.glGetUniformLocation(m_blurProgram, "uRadius");
  if (radius >= 0) {
    gl.glUniform1f(radius, drawnRadius);
  }
  const GLint direction = gl.glGetUniformLocation(m_blurProgram, "uDirection");
  gl.glBindFramebuffer(GL_FRAMEBUFFER, m_blurFramebuffer);
  gl.glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_blurTextures[1], 0);
  // Nothing has been drawn to the frame yet, so on failure it stays sharp and control falls
  // through to the shared clean-up below.
  if (gl.glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    ZOR_LOG_WARN("OpenGL Gaussian blur framebuffer is incomplete");
    gl.glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(kept));
  } else {
    if (direction >= 0) {
      gl.glUniform2f(direction, 1.0f, 0.0f);
    }
    gl.glBindTexture(GL_TEXTURE_2D, m_blurTextures[0]);
    drawFullScreenTriangle(m_blurProgram);
    gl.glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(kept));
    if (direction >= 0) {
      gl.glUniform2f(direction, 0.0f, 1.0f);
    }
    gl.glBindTexture(GL_TEXTURE_2D, m_blurTextures[1]);
    drawFullScreenTriangle(m_blurProgram);
  }
  gl.glBindTexture(GL_TEXTURE_2D, 0);
  gl.glBindVertexArray(0);
  gl.glUseProgram(0);
  gl.glEnable(GL_SCISSOR_TEST);
  // The passes set the viewport and scissor test directly in OpenGL, so the stored rectangles
  // still hold the caller's values and can be applied again.
  const Rect<int> viewport = state.m_viewport;
  const Rect<int> scissor = state.m_scissor;
  setViewport(viewport);
  setScissor(scissor);
}

}  // namespace zor
