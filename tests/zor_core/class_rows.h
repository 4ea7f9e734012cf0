// A module's class rows as test data: every row that carries a class GUID, with whether its kind
// registers the class (every kind but GUID_ONLY, BASE and the RESERVED kinds does). ZOR_CLASS_ROWS_WITH_GUID(rows)
// expands to the initialiser list of a ClassRow array.
#pragma once

#include "zor_common/reflection/class_guids.h"

namespace zor_core_test {

struct ClassRow {
  const char* m_className;
  const zor::GUID_t* m_guid;
  bool m_registered;
};

}  // namespace zor_core_test

#define ZOR_TEST_REGISTERED_ROW(p_class, p_constant, p_text) {#p_class, &ZOR_##p_constant##_CLASS_GUID, true},
#define ZOR_TEST_UNREGISTERED_ROW(p_class, p_constant, p_text) {#p_class, &ZOR_##p_constant##_CLASS_GUID, false},
#define ZOR_TEST_CLASS_ROW(p_kind, p_class, p_constant, p_text) ZOR_TEST_ROW_##p_kind(p_class, p_constant, p_text)
#define ZOR_TEST_ROW_CLASS ZOR_TEST_REGISTERED_ROW
#define ZOR_TEST_ROW_OBJECT_SLOT ZOR_TEST_REGISTERED_ROW
#define ZOR_TEST_ROW_KEYED_12 ZOR_TEST_REGISTERED_ROW
#define ZOR_TEST_ROW_KEYED_11 ZOR_TEST_REGISTERED_ROW
#define ZOR_TEST_ROW_BY_GUID ZOR_TEST_REGISTERED_ROW
#define ZOR_TEST_ROW_BY_NAME ZOR_TEST_REGISTERED_ROW
#define ZOR_TEST_ROW_BASE ZOR_TEST_UNREGISTERED_ROW
#define ZOR_TEST_ROW_TEMPLATE_BY_NAME ZOR_TEST_REGISTERED_ROW
#define ZOR_TEST_ROW_GUID_ONLY ZOR_TEST_UNREGISTERED_ROW
#define ZOR_TEST_ROW_TEMPLATE_CLASS ZOR_TEST_REGISTERED_ROW
#define ZOR_TEST_ROW_RESERVED_CLASS ZOR_TEST_UNREGISTERED_ROW
#define ZOR_TEST_ROW_RESERVED_TEMPLATE ZOR_TEST_UNREGISTERED_ROW
#define ZOR_TEST_ROW_INTERFACE_ONLY(p_class, p_constant, p_text)
#define ZOR_TEST_ROW_FUNCTION(p_class, p_constant, p_text)
#define ZOR_CLASS_ROWS_WITH_GUID(p_rows) p_rows(ZOR_TEST_CLASS_ROW)
