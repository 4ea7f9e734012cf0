// The shader compiler module's class, one row (the kinds: reflection/class_guids.h). The module has
// no table: the compiler is created by name. A GUID once given never changes. Included by the code
// that names this class.
#pragma once

#include "zor_common/reflection/class_guids.h"

#define ZOR_CLASS_GUID_ROWS_LIB_SHADERC(p_row) \
  p_row(BY_NAME, ShadercCompiler, SHADERC_COMPILER, "d9745e1d-3b5e-4cc6-b4fe-e8fb9cb06d87")

ZOR_DECLARE_MODULE_CLASS_GUIDS(LibShaderc, ZOR_CLASS_GUID_ROWS_LIB_SHADERC)
