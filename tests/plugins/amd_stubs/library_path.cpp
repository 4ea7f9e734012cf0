// The AMD plug-in opens its runtime by name, as the dynamic loader finds it: the test program
// runs itself again with the stub's directory in front of the library path, which the loader reads
// only when a program starts. A test that needs the runtime absent starts the program with the
// marker set and a path of its own.
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace {

__attribute__((constructor)) void putStubsOnTheLibraryPath(int, char** p_argv, char**) {
  if (getenv("ZOR_AMD_STUB_PATH_SET") != nullptr) {
    return;
  }
  const char* current = getenv("LD_LIBRARY_PATH");
  std::string path = ZOR_AMD_STUB_DIR;
  if (current != nullptr && *current != '\0') {
    path += std::string(":") + current;
  }
  setenv("LD_LIBRARY_PATH", path.c_str(), 1);
  setenv("ZOR_AMD_STUB_PATH_SET", "1", 1);
  execv("/proc/self/exe", p_argv);
}

}  // namespace
