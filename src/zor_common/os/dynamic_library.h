// Loading shared libraries and resolving their symbols by name: the plug-in modules and the
// graphics, audio and vendor libraries are all bound this way, so a missing library or symbol is a
// logged failure of that path, never a crash.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"

namespace zor {
class String;
}  // namespace zor

// Opens the library with lazy or immediate symbol binding, its symbols global or local. The
// fourth flag has no effect on this platform. Returns null on failure, logged unless p_quiet.
void* zor_loadLibrary(const zor::String& p_path, zor::bool_t p_lazy, zor::bool_t p_global, zor::bool_t p_flag,
                      zor::bool_t p_quiet);
// The symbol's address, or null when the library has no such symbol.
void* zor_getProcAddress(void* p_handle, const zor::String& p_name);
void zor_freeLibrary(void* p_handle);
// The platform's search path cannot be changed from here: false, nothing done.
[[nodiscard]] zor::bool_t zor_setDefaultLibraryDirectories(uint32_t p_directories);
