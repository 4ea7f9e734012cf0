/*
 * Resolves OpenGL entry points by name into one process-wide table and checks the context's
 * version. Linking is all or nothing: the table is either complete and marked linked, or reset to
 * null pointers. A version check links first, because its queries go through the table, and
 * unloading empties the table before it closes the libraries the pointers lead into.
 */
#include "lib_modules/zor_lib_opengl/opengl_functions.h"

#include <cstdlib>
#include <cstring>

#include "zor_common/base/log.h"
#include "zor_common/os/dynamic_library.h"
#include "zor_common/text/string.h"

namespace zor {

namespace {

OpenGLModuleState g_state;
const OpenGLLibraryNames SYSTEM_LIBRARY_NAMES = {"libGL.so.1", "libwayland-egl.so.1", "libEGL.so.1"};
OpenGLLibraryNames g_libraryNames = SYSTEM_LIBRARY_NAMES;
// Only the pointer is kept, so the caller's string must outlive the setting; names are compared by
// content.
const char* g_missingEntryPoint = nullptr;

bool_t isMissing(const char* p_name) {
  return g_missingEntryPoint != nullptr && std::strcmp(g_missingEntryPoint, p_name) == 0;
}

template <typename F>
bool_t resolve(const char* p_name, F& p_pointer) {
  p_pointer = reinterpret_cast<F>(zor_openGLGetProcAddress(p_name));
  if (p_pointer == nullptr) {
    ZOR_LOG_WARN("Unable to get OpenGL function address:%s", p_name);
    return FALSE;
  }
  return TRUE;
}

}  // namespace

OpenGLModuleState& zor_openGLState() { return g_state; }

const OpenGLLibraryNames& zor_openGLGetLibraryNames() { return g_libraryNames; }

void zor_openGLSetLibraryNames(const OpenGLLibraryNames* p_names) {
  // The struct is copied but its strings are not, so they must stay valid as long as these names
  // are in use.
  g_libraryNames = p_names != nullptr ? *p_names : SYSTEM_LIBRARY_NAMES;
}

void zor_openGLSetMissingEntryPoint(const char* p_name) { g_missingEntryPoint = p_name; }

void* zor_openGLGetLibrarySymbol(void* p_library, const char* p_name) {
  if (p_library == nullptr || p_name == nullptr || isMissing(p_name)) {
    return nullptr;
  }
  return zor_getProcAddress(p_library, String(p_name));
}

void* zor_openGLGetProcAddress(const char* p_name) {
  if (p_name == nullptr || isMissing(p_name)) {
    return nullptr;
  }
  void* address = nullptr;
  // Each later source is asked only while the address is still null, and a loader whose own
  // pointer is null is passed over.
  if (g_state.glXGetProcAddressARB != nullptr) {
    address = reinterpret_cast<void*>(g_state.glXGetProcAddressARB(reinterpret_cast<const GLubyte*>(p_name)));
  }
  if (address == nullptr && g_state.eglGetProcAddress != nullptr) {
    address = reinterpret_cast<void*>(g_state.eglGetProcAddress(p_name));
  }
  if (address == nullptr && g_state.m_glLibrary != nullptr) {
    address = zor_getProcAddress(g_state.m_glLibrary, String(p_name));
  }
  return address;
}

bool_t zor_openGLIsLinked() { return g_state.m_linked; }

bool_t zor_openGLLinkFunctions43() {
  // A repeated call costs nothing once linked; after a failure m_linked is still FALSE, so the
  // next call resolves everything again.
  if (g_state.m_linked) {
    return TRUE;
  }
  OpenGLEntryPoints& gl = g_state.m_gl;
#define ZOR_OPENGL_RESOLVE(p_name)    \
  if (!resolve(#p_name, gl.p_name)) { \
    zor_openGLUnlinkFunctions();      \
    return FALSE;                     \
  }
  // Expands to one resolve per listed name. The first failure clears the pointers already stored,
  // so no caller meets a half-filled table.
  ZOR_OPENGL_ENTRY_POINTS(ZOR_OPENGL_RESOLVE)
#undef ZOR_OPENGL_RESOLVE
  g_state.m_linked = TRUE;
  return TRUE;
}

void zor_openGLUnlinkFunctions() {
  g_state.m_gl = OpenGLEntryPoints();
  g_state.m_linked = FALSE;
}

bool_t zor_openGLCompareVersion(int32_t p_major, int32_t p_minor, const char* p_versionText,
                                uint32_t p_requiredMajor, uint32_t p_requiredMinor) {
  // The text is read only when both numbers are 0. For "4.6.0 X" strtol stops at the first dot and
  // gives 4, then reads 6 after it. With null text the version stays 0.0.
  if (p_major == 0 && p_minor == 0 && p_versionText != nullptr) {
    char* end = nullptr;
    p_major = static_cast<int32_t>(std::strtol(p_versionText, &end, 10));
    const char* dot = std::strchr(p_versionText, '.');
    if (dot != nullptr) {
      p_minor = static_cast<int32_t>(std::strtol(dot + 1, &end, 10));
    }
  }
  // In 64 bits the signed and unsigned numbers compare by value; a negative version would
  // otherwise turn into a huge unsigned one. For a required 4.3, both 4.6 and 5.0 pass and 3.3
  // fails.
  const int64_t requiredMajor = p_requiredMajor;
  const int64_t requiredMinor = p_requiredMinor;
  const bool_t passes = requiredMajor < p_major || (requiredMajor == p_major && requiredMinor <= p_minor);
  if (!passes) {
    ZOR_LOG_WARN("OpenGL runtime version %d.%d is lower than required version %u.%u", p_major, p_minor,
                 p_requiredMajor, p_requiredMinor);
  }
  return passes;
}

bool_t zor_openGLCheckVersion(uint32_t p_requiredMajor, uint32_t p_requiredMinor) {
  if (!zor_openGLLinkFunctions43()) {
    return FALSE;
  }
  const OpenGLEntryPoints& gl = g_state.m_gl;
  // Zero must be set beforehand: a context that does not know these queries leaves the variables
  // as they are, and 0.0 is the sign to read the version text.
  GLint major = 0;
  GLint minor = 0;
  gl.glGetIntegerv(GL_MAJOR_VERSION, &major);
  gl.glGetIntegerv(GL_MINOR_VERSION, &minor);
  const char* text = nullptr;
  if (major == 0 && minor == 0) {
    text = reinterpret_cast<const char*>(gl.glGetString(GL_VERSION));
  }
  return zor_openGLCompareVersion(major, minor, text, p_requiredMajor, p_requiredMinor);
}

void zor_openGLUnloadLibraries() {
  zor_openGLUnlinkFunctions();
  g_state.glXGetProcAddressARB = nullptr;
#define ZOR_OPENGL_CLEAR(p_name) g_state.p_name = nullptr;
  ZOR_OPENGL_EGL_ENTRY_POINTS(ZOR_OPENGL_CLEAR)
  ZOR_OPENGL_BRIDGE_ENTRY_POINTS(ZOR_OPENGL_CLEAR)
#undef ZOR_OPENGL_CLEAR
  void** libraries[] = {&g_state.m_waylandEGLLibrary, &g_state.m_eglLibrary, &g_state.m_glLibrary};
  // The handles are taken by address so that each is nulled in the state once closed, which makes
  // a second unload harmless.
  for (void** library : libraries) {
    if (*library != nullptr) {
      zor_freeLibrary(*library);
      *library = nullptr;
    }
  }
}

}  // namespace zor
