// The interface of the compression settings an object carries (IObject::getCompressionInfo): the
// compressor's registered name as format name, and the size of the uncompressed bytes, which the
// decompressing side needs since the block formats carry no size of their own. Set on an object,
// it makes the serializers store that object compressed.
//
// The operations follow IDataFormatInfo's and their order is frozen.
#pragma once

#include <cstdint>

#include "zor_common/object/format_info_reserved.h"
#include "zor_common/object/i_data_format_info.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/text/string.h"

namespace zor {

#define ZOR_COMPRESSION_INFO_OPERATIONS(X)                                                                             \
  X(PLAIN, uint64_t, getDecompressSize, (), (), const)                                                                 \
  /* Stored unchecked. */                                                                                              \
  X(PLAIN, void, setDecompressSize, (uint64_t p_size), (p_size), )                                                     \
  X(PLAIN, CompressionInfoReserved*, getCompressionInfoReserved, (), (), const)

ZOR_DECLARE_INTERFACE(ICompressionInfo, IDataFormatInfo, ZOR_COMPRESSION_INFO_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS(ICompressionInfo, "CompressionInfo", Core, COMPRESSION_INFO)
