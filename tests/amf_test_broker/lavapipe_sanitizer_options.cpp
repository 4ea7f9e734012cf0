// Mesa's software Vulkan driver keeps a few allocations for the life of the process (LLVM's option
// strings, its caches) and is unloaded with the last instance that used it, after which the leak
// checker can no longer name it. The program keeps the driver loaded for its whole life, so those
// allocations are attributed to it and left out of the leak report.
#include <dlfcn.h>

extern "C" const char* __lsan_default_suppressions() { return "leak:libvulkan_lvp.so\nleak:libLLVM\n"; }

namespace {

__attribute__((constructor)) void keepTheSoftwareDriverLoaded() {
  dlopen("libvulkan_lvp.so", RTLD_NOW | RTLD_NODELETE);
}

}  // namespace
