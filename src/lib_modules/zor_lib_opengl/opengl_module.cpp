/*
 * Brings the OpenGL module up and takes it down. Initialising starts the modules it depends on,
 * opens the GL library and the two optional EGL ones into the shared module state, fills that
 * state's function pointers, and only then registers the classes and the deinitialise function.
 * The GL library handle in that state doubles as the mark that the module is already up. A
 * required symbol that cannot be found ends the start before anything is registered.
 */
#include "lib_modules/zor_lib_opengl/opengl_module.h"

#include <dlfcn.h>

#include "lib_modules/zor_lib_opengl/opengl_functions.h"
#include "zor_common/application/version.h"
#include "zor_common/base/log.h"
#include "zor_common/os/dynamic_library.h"
#include "zor_common/reflection/class_guids_lib_opengl.h"
#include "zor_common/runtime/common_module.h"
#include "zor_common/runtime/module_registration.h"
#include "zor_common/text/string.h"
#include "zor_core/runtime/core_module.h"
#include "zor_graphics/graphics_module.h"
#include "zor_picture/picture_module.h"
// Every header of the module: the class rows name the classes registered here.
#include "zor_lib_opengl_headers.h"

namespace zor {

namespace {

void* openLibrary(const char* p_name) { return zor_loadLibrary(String(p_name), TRUE, FALSE, FALSE, FALSE); }

// F is deduced from the state's own pointer, so the cast follows its declared type. A missing
// symbol also unloads the module's libraries here, which is why callers just return FALSE.
template <typename F>
bool_t resolveSymbol(void* p_library, const char* p_name, F& p_pointer) {
  p_pointer = reinterpret_cast<F>(zor_openGLGetLibrarySymbol(p_library, p_name));
  if (p_pointer == nullptr) {
    ZOR_LOG_WARN("Unable to get function address:%s", p_name);
    zor_openGLUnloadLibraries();
    return FALSE;
  }
  return TRUE;
}

}  // namespace

bool_t libOpenGLInitialize(ApplicationData* p_applicationData) {
  if (!ZOR_START_COMPONENT_MODULE(p_applicationData, "libOpenGL")) {
    return FALSE;
  }
  if (!ZOR_INITIALIZE_MODULE_DEPENDENCY(p_applicationData, core) ||
      !ZOR_INITIALIZE_MODULE_DEPENDENCY(p_applicationData, picture) ||
      !ZOR_INITIALIZE_MODULE_DEPENDENCY(p_applicationData, graphics)) {
    return FALSE;
  }
  OpenGLModuleState& state = zor_openGLState();
  // Tested before the libraries are opened, since opening them again would overwrite the handles
  // held in the state.
  if (state.m_glLibrary != nullptr) {
    ZOR_LOG_WARN("Component module libOpenGL is already initialized");
    return FALSE;
  }
  const OpenGLLibraryNames& names = zor_openGLGetLibraryNames();
  state.m_glLibrary = openLibrary(names.m_gl);
  if (state.m_glLibrary == nullptr) {
    ZOR_LOG_WARN(
        "Unable to load library:%s. Check if your system supports OpenGL libraries, eventually update your graphics "
        "driver",
        names.m_gl);
    return FALSE;
  }
  // A GLX context leaves hooks on the X connection it ran on, which a device released after this
  // module's end still closes: the GL library stays mapped for the process's life once opened, or
  // closing that connection would call unmapped code. The driver it loads goes with the connection.
  void* pinned = dlopen(names.m_gl, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
  // RTLD_NOLOAD opens nothing new but does take another reference on the mapped library. Closing
  // gives that reference back, while the RTLD_NODELETE mark stays on the library.
  if (pinned != nullptr) {
    dlclose(pinned);
  }
  if (!resolveSymbol(state.m_glLibrary, "glXGetProcAddressARB", state.glXGetProcAddressARB)) {
    return FALSE;
  }
  state.m_waylandEGLLibrary = openLibrary(names.m_waylandEGL);
  // The library is optional, its entry points are not: without the file the start goes on with a
  // warning, but a file that lacks one of the listed symbols fails the whole initialisation.
  if (state.m_waylandEGLLibrary != nullptr) {
#define ZOR_OPENGL_RESOLVE(p_name) \
  if (!resolveSymbol(state.m_waylandEGLLibrary, #p_name, state.p_name)) return FALSE;
    ZOR_OPENGL_BRIDGE_ENTRY_POINTS(ZOR_OPENGL_RESOLVE)
#undef ZOR_OPENGL_RESOLVE
  } else {
    ZOR_LOG_WARN("Unable to load library:%s. Wayland/EGL OpenGL contexts will not be available", names.m_waylandEGL);
  }
  state.m_eglLibrary = openLibrary(names.m_egl);
  if (state.m_eglLibrary != nullptr) {
#define ZOR_OPENGL_RESOLVE(p_name) \
  if (!resolveSymbol(state.m_eglLibrary, #p_name, state.p_name)) return FALSE;
    ZOR_OPENGL_EGL_ENTRY_POINTS(ZOR_OPENGL_RESOLVE)
#undef ZOR_OPENGL_RESOLVE
  } else {
    ZOR_LOG_WARN("Unable to load library:%s. Wayland/EGL OpenGL contexts will not be available", names.m_egl);
  }
  ModuleClassRows rows;
  ZOR_REGISTER_MODULE_CLASSES(rows, ZOR_CLASS_GUID_ROWS_LIB_OPENGL);
  // Put in front of the functions already listed, among them any that the dependencies above
  // added.
  p_applicationData->m_deinitializeFunctions.pushFront(&openGLDeinitialize);
  return TRUE;
}

void openGLDeinitialize() {
  if (zor_getApplicationData() == nullptr) {
    ZOR_LOG_WARN("Application data is NULL, cannot deinitialize module: libOpenGL");
    return;
  }
  zor_openGLUnloadLibraries();
}

}  // namespace zor
