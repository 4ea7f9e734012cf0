// The type name of a remote settings record: its own name, the structure type name under which the
// serializers declare and write it. One function-local String per record, built on first use.
#pragma once

#include "zor_common/reflection/type_names.h"
#include "zor_common/text/string.h"

#define ZOR_DEFINE_REMOTE_RECORD_TYPE_NAME(p_record)                                    \
  template <>                                                                           \
  inline const zor::String& zor_getNameAssociatedToType<zor::p_record>(zor::p_record const*) { \
    static const zor::String s_name(#p_record);                                         \
    return s_name;                                                                      \
  }
