// OpenGL, GLX and EGL are reached only through functions resolved by name from the libraries the
// plug-in opens at run time; the system headers give their types and constants, never a link.
#pragma once

#define GL_GLEXT_PROTOTYPES 1
#define EGL_EGLEXT_PROTOTYPES 1
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GL/gl.h>
#include <GL/glext.h>

#include "zor_common/os/dynamic_library.h"
#include "zor_common/text/string.h"

// The function of that name as the library exports it; false when it has none.
template <typename F>
bool zor_resolveNvGLFunction(void* p_library, const char* p_name, F& p_function) {
  p_function = p_library != nullptr ? reinterpret_cast<F>(zor_getProcAddress(p_library, zor::String(p_name))) : nullptr;
  return p_function != nullptr;
}

// A member named after the function it holds, typed after its prototype.
#define ZOR_NV_GL_FUNCTION(p_name) decltype(&::p_name) p_name = nullptr
#define ZOR_NV_RESOLVE(p_library, p_object, p_name) zor_resolveNvGLFunction((p_library), #p_name, (p_object).p_name)

inline constexpr const char* ZOR_NV_LIBGL_NAME = "libGL.so.1";
inline constexpr const char* ZOR_NV_LIBEGL_NAME = "libEGL.so.1";

inline void* zor_loadNvGLLibrary(const char* p_name) {
  return zor_loadLibrary(zor::String(p_name), TRUE, FALSE, FALSE, TRUE);
}

inline void zor_freeNvGLLibrary(void*& p_library) {
  if (p_library != nullptr) {
    zor_freeLibrary(p_library);
    p_library = nullptr;
  }
}
