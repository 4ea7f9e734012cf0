// The viewer's graphics tests start the GPU devices on Mesa's software drivers, which keep
// allocations for the life of the process; the drivers stay loaded so that the leak report can
// name them, and are left out of it. Their compiler's thread-local block is also left out of the
// scan at exit, which misreads it under this C library.
#include <dlfcn.h>

extern "C" const char* __lsan_default_suppressions() {
  return "leak:swrast_dri.so\nleak:libLLVM\nleak:libGLX_mesa.so\nleak:libEGL_mesa.so\nleak:libglapi.so\n"
         "leak:libXext.so\nleak:libvulkan_lvp.so\n";
}

#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif

namespace {

__attribute__((constructor)) void keepTheSoftwareDriversLoaded() {
  dlopen("libEGL.so.1", RTLD_NOW | RTLD_NODELETE);
  dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
  dlopen("libvulkan_lvp.so", RTLD_NOW | RTLD_NODELETE);
}

}  // namespace
