#include "zor_common/runtime/class_guids.h"

namespace {
zor::GUID_t makeGUID(const char* p_text) {
  zor::GUID_t guid = {};
  guid.fromString(p_text);
  return guid;
}
}  // namespace

#define ZOR_DEFINE_CLASS_GUID(p_class, p_constant, p_text) \
  const zor::GUID_t ZOR_##p_constant##_CLASS_GUID = makeGUID(p_text);
ZOR_CLASS_GUID_TABLE(ZOR_DEFINE_CLASS_GUID)
#undef ZOR_DEFINE_CLASS_GUID

const zor::GUID_t ZOR_RAW_FORMAT_GUID = makeGUID(ZOR_RAW_FORMAT_GUID_TEXT);
const zor::GUID_t ZOR_ZBF_FORMAT_GUID = makeGUID(ZOR_ZBF_FORMAT_GUID_TEXT);

namespace {
#define ZOR_CLASS_GUID_ROW(p_class, p_constant, p_text) {#p_class, p_text, &ZOR_##p_constant##_CLASS_GUID},
const zor::ClassGUIDEntry g_classGUIDTable[] = {ZOR_CLASS_GUID_TABLE(ZOR_CLASS_GUID_ROW)};
#undef ZOR_CLASS_GUID_ROW
}  // namespace

const zor::ClassGUIDEntry* zor_getClassGUIDTable(size_t* p_count) {
  *p_count = sizeof(g_classGUIDTable) / sizeof(g_classGUIDTable[0]);
  return g_classGUIDTable;
}
