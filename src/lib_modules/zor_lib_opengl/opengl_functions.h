// The OpenGL module's process-wide state: the GL, EGL and Wayland EGL bridge libraries it opens at
// run time, the window-system entry points taken from them, and the table of the 534 OpenGL entry
// points, resolved once by name when the first device has a current context. Nothing links a GL
// library: the system headers give types and constants only, and every GL call goes through this
// table. The state is written at module start, at the first link and at shutdown, all on the main
// thread, so it holds no lock.
#pragma once

#define GL_GLEXT_PROTOTYPES 1
#define EGL_EGLEXT_PROTOTYPES 1
#include <EGL/egl.h>
#include <GL/gl.h>
#include <GL/glext.h>
#include <GL/glx.h>
#include <wayland-egl-core.h>

#include <cstdint>

#include "lib_modules/zor_lib_opengl/opengl_entry_points.h"
#include "zor_common/base/types.h"

namespace zor {

// One pointer a function, named after it and typed after its prototype.
struct OpenGLEntryPoints {
#define ZOR_OPENGL_POINTER(p_name) decltype(&::p_name) p_name = nullptr;
  ZOR_OPENGL_ENTRY_POINTS(ZOR_OPENGL_POINTER)
#undef ZOR_OPENGL_POINTER
};

#define ZOR_OPENGL_EGL_ENTRY_POINTS(X)                                                                       \
  X(eglGetProcAddress)                                                                                       \
  X(eglGetDisplay)                                                                                           \
  X(eglInitialize)                                                                                           \
  X(eglTerminate)                                                                                            \
  X(eglBindAPI)                                                                                              \
  X(eglChooseConfig)                                                                                         \
  X(eglGetConfigAttrib)                                                                                      \
  X(eglCreateContext)                                                                                        \
  X(eglDestroyContext)                                                                                       \
  X(eglCreateWindowSurface)                                                                                  \
  X(eglDestroySurface)                                                                                       \
  X(eglMakeCurrent)                                                                                          \
  X(eglSwapBuffers)

#define ZOR_OPENGL_BRIDGE_ENTRY_POINTS(X) \
  X(wl_egl_window_create)                 \
  X(wl_egl_window_destroy)                \
  X(wl_egl_window_resize)

struct OpenGLModuleState {
  void* m_glLibrary = nullptr;
  void* m_waylandEGLLibrary = nullptr;
  void* m_eglLibrary = nullptr;
  decltype(&::glXGetProcAddressARB) glXGetProcAddressARB = nullptr;
#define ZOR_OPENGL_POINTER(p_name) decltype(&::p_name) p_name = nullptr;
  ZOR_OPENGL_EGL_ENTRY_POINTS(ZOR_OPENGL_POINTER)
  ZOR_OPENGL_BRIDGE_ENTRY_POINTS(ZOR_OPENGL_POINTER)
#undef ZOR_OPENGL_POINTER
  OpenGLEntryPoints m_gl;
  bool_t m_linked = FALSE;
};

OpenGLModuleState& zor_openGLState();
// The entry-point table; a pointer is null until the link.
inline const OpenGLEntryPoints& zor_gl() { return zor_openGLState().m_gl; }

// The files the module opens: "libGL.so.1", "libwayland-egl.so.1" and "libEGL.so.1".
struct OpenGLLibraryNames {
  const char* m_gl;
  const char* m_waylandEGL;
  const char* m_egl;
};
const OpenGLLibraryNames& zor_openGLGetLibraryNames();
// Tests point the module at other files; null restores the system's names.
void zor_openGLSetLibraryNames(const OpenGLLibraryNames* p_names);
// Tests stand for a library or a driver that lacks one function: every resolution of that name,
// from a library at module start or through the loaders at link time, answers null. Null clears.
void zor_openGLSetMissingEntryPoint(const char* p_name);
// The symbol p_name of an opened library, or null (also for the missing entry point above).
void* zor_openGLGetLibrarySymbol(void* p_library, const char* p_name);

// The address of an entry point: the GLX loader first, then EGL's, then the GL library's own
// symbol. Null for a null name or when all three fail.
void* zor_openGLGetProcAddress(const char* p_name);
bool_t zor_openGLIsLinked();
// Resolves the table once per module load; FALSE, with the first missing name logged and the table
// empty again, when the driver lacks one.
bool_t zor_openGLLinkFunctions43();
void zor_openGLUnlinkFunctions();
// Links, then compares the current context's version with the required one. Needs a current
// context on the calling thread.
bool_t zor_openGLCheckVersion(uint32_t p_requiredMajor, uint32_t p_requiredMinor);
// The comparison itself over what the context answered: the two integer queries (both 0 when it
// knows none) and its version text, which may be null.
bool_t zor_openGLCompareVersion(int32_t p_major, int32_t p_minor, const char* p_versionText,
                                uint32_t p_requiredMajor, uint32_t p_requiredMinor);
// Unlinks, nulls the window-system entry points and closes the three libraries.
void zor_openGLUnloadLibraries();

}  // namespace zor
