// The interface of the settings that describe how an object's data is stored: a format name (a
// file-format name for native formats, a compressor name for compression settings). The native
// format description and the compression settings derive from it.
//
// The operations follow IObject's and their order is the dispatch-table layout shared with
// plug-ins: it is frozen.
#pragma once

#include "zor_common/object/format_info_reserved.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/text/string.h"

namespace zor {

#define ZOR_DATA_FORMAT_INFO_OPERATIONS(X)                                                                             \
  X(PLAIN, const String&, getFormatName, (), (), const)                                                                \
  X(PLAIN, void, setFormatName, (const String& p_formatName), (p_formatName), )                                        \
  X(PLAIN, DataFormatInfoReserved*, getDataFormatInfoReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IDataFormatInfo, IObject, ZOR_DATA_FORMAT_INFO_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS(IDataFormatInfo, "DataFormatInfo", Core, DATA_FORMAT_INFO)
