// The interface of the zip (zlib-format deflate) compression settings: a level that is stored,
// copied and serialized with the settings. The compressor itself always runs at the library's
// default level.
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

#define ZOR_ZIP_COMPRESSION_INFO_OPERATIONS(X)                                                                         \
  X(PLAIN, uint32_t, getLevel, (), (), const)                                                                          \
  X(PLAIN, void, setLevel, (uint32_t p_level), (p_level), )                                                            \
  X(PLAIN, ZipCompressionInfoReserved*, getZipCompressionInfoReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IZipCompressionInfo, ICompressionInfo, ZOR_ZIP_COMPRESSION_INFO_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS(IZipCompressionInfo, "ZipCompressionInfo", Core, ZIP_COMPRESSION_INFO)
