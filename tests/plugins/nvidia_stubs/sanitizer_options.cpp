// Mesa's software driver keeps a few allocations for the life of the process (LLVM's option
// strings, its screen caches) and is unloaded with the last display that used it, after which the
// leak checker can no longer name it. The program keeps the driver loaded for its whole life, so
// those allocations are attributed to it and left out of the leak report; libEGL likewise, whose
// device list Mesa keeps until the process ends.
#include <dlfcn.h>

extern "C" const char* __lsan_default_suppressions() {
  return "leak:swrast_dri.so\nleak:libLLVM\nleak:libGLX_mesa.so\nleak:libEGL_mesa.so\nleak:libglapi.so\nleak:libXext.so\n";
}

// The driver is not built for ThreadSanitizer either: the locks its render threads share with the
// calling thread are invisible to it, and so are those of the compiler it draws with, so what it
// reports from inside them is not ours; nor is the order of the unwinder's lock, which its compiler
// takes to register the code it makes, against ours.
#if defined(__SANITIZE_THREAD__)
extern "C" const char* __tsan_default_suppressions() { 
  return "called_from_lib:swrast_dri.so\ncalled_from_lib:libLLVM-15.so.1\ndeadlock:__register_frame_info_bases\n";
}
#endif

namespace {

__attribute__((constructor)) void keepTheSoftwareDriverLoaded() {
  dlopen("libEGL.so.1", RTLD_NOW | RTLD_NODELETE);
  dlopen("/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so", RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
}

}  // namespace
