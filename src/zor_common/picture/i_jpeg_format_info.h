// The interface of the JPEG save options of an image: the quality and whether the file is
// progressive, beside the native-format description it extends.
//
// The operations follow INativeFormatInfo's and their order is frozen.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/object/i_native_format_info.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/text/string.h"

namespace zor {

typedef ObjectReserved JpegFormatInfoReserved;

#define ZOR_JPEG_FORMAT_INFO_OPERATIONS(X)                                                                             \
  X(PLAIN, uint8_t, getQuality, (), (), const)                                                                         \
  X(PLAIN, void, setQuality, (uint8_t p_quality), (p_quality), )                                                       \
  X(PLAIN, bool_t, isProgressive, (), (), const)                                                                       \
  X(PLAIN, void, setProgressive, (bool_t p_progressive), (p_progressive), )                                            \
  X(PLAIN, JpegFormatInfoReserved*, getJpegFormatInfoReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IJpegFormatInfo, INativeFormatInfo, ZOR_JPEG_FORMAT_INFO_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS(IJpegFormatInfo, "JpegFormatInfo", Picture, JPEG_FORMAT_INFO)
