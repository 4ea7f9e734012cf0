#include "nvenc_glx_context.h"

#include "nv_gl_functions.h"

#include <GL/glx.h>
#include <X11/Xlib.h>

namespace {

struct GLXFunctions {
  ZOR_NV_GL_FUNCTION(glXChooseFBConfig);
  ZOR_NV_GL_FUNCTION(glXCreateNewContext);
  ZOR_NV_GL_FUNCTION(glXCreatePbuffer);
};

}  // namespace

zor::bool_t NvEncGLXContext::initialize(Display* p_display, void* p_share) {
  glLibrary = zor_loadNvGLLibrary(ZOR_NV_LIBGL_NAME);
  ownsDisplay = p_display == nullptr ? 1 : 0;
  display = p_display != nullptr ? p_display : XOpenDisplay(nullptr);
  if (glLibrary == nullptr || display == nullptr) {
    return FALSE;
  }
  GLXFunctions f;
  if (!ZOR_NV_RESOLVE(glLibrary, f, glXChooseFBConfig) || !ZOR_NV_RESOLVE(glLibrary, f, glXCreateNewContext) ||
      !ZOR_NV_RESOLVE(glLibrary, f, glXCreatePbuffer) ||
      !zor_resolveNvGLFunction(glLibrary, "glXMakeCurrent", glXMakeCurrent) ||
      !zor_resolveNvGLFunction(glLibrary, "glXDestroyContext", glXDestroyContext) ||
      !zor_resolveNvGLFunction(glLibrary, "glXDestroyPbuffer", glXDestroyPbuffer)) {
    return FALSE;
  }
  const int attributes[] = {GLX_X_RENDERABLE, True, GLX_DRAWABLE_TYPE, GLX_PBUFFER_BIT,
                            GLX_RENDER_TYPE,  GLX_RGBA_BIT, None};
  int count = 0;
  GLXFBConfig* configs = f.glXChooseFBConfig(display, DefaultScreen(display), attributes, &count);
  if (configs == nullptr || count == 0) {
    if (configs != nullptr) {
      XFree(configs);
    }
    return FALSE;
  }
  context = f.glXCreateNewContext(display, configs[0], GLX_RGBA_TYPE, static_cast<GLXContext>(p_share), True);
  if (context != nullptr) {
    const int pbufferAttributes[] = {GLX_PBUFFER_WIDTH, 1, GLX_PBUFFER_HEIGHT, 1, None};
    pbuffer = f.glXCreatePbuffer(display, configs[0], pbufferAttributes);
  }
  XFree(configs);
  if (context == nullptr || pbuffer == 0) {
    return FALSE;
  }
  return glXMakeCurrent(display, pbuffer, context) != 0 ? TRUE : FALSE;
}

void NvEncGLXContext::destroy() {
  if (display != nullptr && glXMakeCurrent != nullptr) {
    glXMakeCurrent(display, None, nullptr);
  }
  if (pbuffer != 0 && glXDestroyPbuffer != nullptr) {
    glXDestroyPbuffer(display, pbuffer);
  }
  if (context != nullptr && glXDestroyContext != nullptr) {
    glXDestroyContext(display, context);
  }
  if (display != nullptr && ownsDisplay != 0) {
    XCloseDisplay(display);
  }
  zor_freeNvGLLibrary(glLibrary);
  display = nullptr;
  context = nullptr;
  pbuffer = 0;
  glXMakeCurrent = nullptr;
  glXDestroyContext = nullptr;
  glXDestroyPbuffer = nullptr;
  ownsDisplay = 1;
}
