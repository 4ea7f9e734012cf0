#include "zor_common/os/dynamic_library.h"

#include <dlfcn.h>

#include "zor_common/base/log.h"
#include "zor_common/text/string.h"
#include "zor_common/text/text_escaping.h"

void* zor_loadLibrary(const zor::String& p_path, zor::bool_t p_lazy, zor::bool_t p_global, zor::bool_t p_flag,
                      zor::bool_t p_quiet) {
  (void)p_flag;
  const int mode = (p_lazy ? RTLD_LAZY : RTLD_NOW) | (p_global ? RTLD_GLOBAL : RTLD_LOCAL);
  void* handle = dlopen(p_path.getData(), mode);
  if (handle == nullptr && !p_quiet) {
    const char* error = dlerror();
    // The loader's text already names the path; the message itself names only the file.
    const zor::String fileName = p_path.getFileName(nullptr);
    ZOR_LOG_WARN("Unable to load library:%s with error:%s", zor_escapeLogText(fileName).getData(),
                 zor_escapeLogText(error != nullptr ? error : "").getData());
  }
  return handle;
}

void* zor_getProcAddress(void* p_handle, const zor::String& p_name) {
  if (p_handle == nullptr) {
    ZOR_LOG_WARN("Unable to getProcAddress from NULL handle");
    return nullptr;
  }
  return dlsym(p_handle, p_name.getData());
}

void zor_freeLibrary(void* p_handle) {
  if (p_handle == nullptr) {
    ZOR_LOG_WARN("Trying to freeLibrary with NULL handle: nothing to do");
    return;
  }
  dlclose(p_handle);
}

zor::bool_t zor_setDefaultLibraryDirectories(uint32_t p_directories) {
  (void)p_directories;
  return FALSE;
}
