// The interface of the LZ4 compression settings: an acceleration value that is stored, copied and
// serialized with the settings. The compressor itself always runs at the library's default.
//
// The operations follow ICompressionInfo's and their order is frozen.
#pragma once

#include <cstdint>

#include "zor_common/object/format_info_reserved.h"
#include "zor_common/object/i_compression_info.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/text/string.h"

namespace zor {

#define ZOR_LZ4_COMPRESSION_INFO_OPERATIONS(X)                                                                         \
  X(PLAIN, uint32_t, getAcceleration, (), (), const)                                                                   \
  X(PLAIN, void, setAcceleration, (uint32_t p_acceleration), (p_acceleration), )                                       \
  X(PLAIN, Lz4CompressionInfoReserved*, getLz4CompressionInfoReserved, (), (), const)

ZOR_DECLARE_INTERFACE(ILz4CompressionInfo, ICompressionInfo, ZOR_LZ4_COMPRESSION_INFO_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS(ILz4CompressionInfo, "Lz4CompressionInfo", Core, LZ4_COMPRESSION_INFO)
