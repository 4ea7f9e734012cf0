/*
 * Expands the class table into a static array whose rows hold the addresses of the GUID constants,
 * not copies, and hands it out with its length.
 */
#include "zor_common/runtime/class_guids.h"

namespace {
#define ZOR_CLASS_GUID_ROW(p_class, p_constant, p_text) {#p_class, p_text, &ZOR_##p_constant##_CLASS_GUID},
const zor::ClassGUIDEntry g_classGUIDTable[] = {ZOR_CLASS_GUID_TABLE(ZOR_CLASS_GUID_ROW)};
#undef ZOR_CLASS_GUID_ROW
}  // namespace

// The count is written unconditionally, so p_count must not be null; the array has no terminating
// row, so a walk needs it.
const zor::ClassGUIDEntry* zor_getClassGUIDTable(size_t* p_count) {
  *p_count = sizeof(g_classGUIDTable) / sizeof(g_classGUIDTable[0]);
  return g_classGUIDTable;
}
