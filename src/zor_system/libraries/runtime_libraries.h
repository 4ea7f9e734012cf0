// The libraries the Wayland back end reaches only at run time (wayland-client, wayland-cursor,
// xkbcommon), each bound all or nothing: its handle and one slot per function, every one an
// atomic word written with release order and read with acquire order, so a thread that reads a
// slot sees null or a complete pointer. A null handle means the library is not in use; a null
// slot, that the function is not available. The Wayland code calls only through these slots.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"

namespace zor {

enum class RuntimeLibraryEnum : uint32_t { WAYLAND_CLIENT = 0, WAYLAND_CURSOR = 1, XKB_COMMON = 2 };

constexpr uint32_t ZOR_RUNTIME_LIBRARY_COUNT = 3;

// Opens each library whose handle is null, in table order, by its file name with lazy binding and
// local symbols, and looks its functions up in order. A library that does not open logs "Unable to
// load library:<file>"; a function that is missing logs "Unable to get function address:<name>.
// Skip", then the library's error line again, and the library is closed with every slot null. A
// library still open is not opened again.
void zor_bindRuntimeLibraries();
// Closes every open library, xkbcommon first, and sets its handle and slots to null.
void zor_unbindRuntimeLibraries();

// The library's handle, null when it is not in use.
void* zor_getRuntimeLibraryHandle(RuntimeLibraryEnum p_library);
// The function in slot p_index of the library's row (in the row's order), null when not bound.
void* zor_getRuntimeLibraryFunction(RuntimeLibraryEnum p_library, uint32_t p_index);
// The number of functions in the library's row (41, 6, 31) and the name of one.
uint32_t zor_getRuntimeLibraryFunctionCount(RuntimeLibraryEnum p_library);
const char* zor_getRuntimeLibraryFunctionName(RuntimeLibraryEnum p_library, uint32_t p_index);
const char* zor_getRuntimeLibraryFileName(RuntimeLibraryEnum p_library);

}  // namespace zor
