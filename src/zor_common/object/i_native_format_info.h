// The interface of the description of data stored in a native, non-framework file format (an
// image or audio file): the format name it inherits and where the native bytes are. Other modules
// derive their per-format option classes from it through its wrapper.
//
// The operations follow IDataFormatInfo's and their order is frozen.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/object/format_info_reserved.h"
#include "zor_common/object/i_data_format_info.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/object/native_format_access_type_enum.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/text/string.h"

namespace zor {

#define ZOR_NATIVE_FORMAT_INFO_OPERATIONS(X)                                                                           \
  X(PLAIN, NativeFormatAccessTypeEnum, getAccessType, (), (), const)                                                   \
  /* Stored unchecked: the image reader reports a value outside the enumeration. */                                    \
  X(PLAIN, void, setAccessType, (NativeFormatAccessTypeEnum p_accessType), (p_accessType), )                           \
  X(PLAIN, const String&, getFilePath, (), (), const)                                                                  \
  X(PLAIN, void, setFilePath, (const String& p_path), (p_path), )                                                      \
  X(PLAIN, bool_t, isReadOnly, (), (), const)                                                                          \
  X(PLAIN, void, setReadOnly, (bool_t p_readOnly), (p_readOnly), )                                                     \
  X(PLAIN, const Array<unsigned char>&, getOriginalFile, (), (), const)                                                \
  X(PLAIN, Array<unsigned char>&, getMutableOriginalFile, (), (), )                                                    \
  /* Frees the held bytes, then copies the source's; the array stays empty when it cannot take */                      \
  /* the source's size. */                                                                                             \
  X(PLAIN, void, setOriginalFile, (const Array<unsigned char>& p_bytes), (p_bytes), )                                  \
  X(PLAIN, NativeFormatInfoReserved*, getNativeFormatInfoReserved, (), (), const)

ZOR_DECLARE_INTERFACE(INativeFormatInfo, IDataFormatInfo, ZOR_NATIVE_FORMAT_INFO_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS(INativeFormatInfo, "NativeFormatInfo", Core, NATIVE_FORMAT_INFO)
