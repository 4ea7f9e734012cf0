// The interface of the record a document holds in place of an object stored compressed: the
// compression settings (the object-level ones, IObject::getCompressionInfo) and the compressed
// bytes of a complete nested document of the object.
//
// The operations follow IObject's and their order is frozen.
#pragma once

#include "zor_common/containers/array.h"
#include "zor_common/object/format_info_reserved.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/text/string.h"

namespace zor {

#define ZOR_COMPRESSED_OBJECT_OPERATIONS(X)                                                                            \
  X(PLAIN, const Array<unsigned char>&, getCompressedData, (), (), const)                                              \
  X(PLAIN, Array<unsigned char>&, getMutableCompressedData, (), (), )                                                  \
  /* Frees the held bytes, then copies the source's; the array stays empty when it cannot take */                      \
  /* the source's size. */                                                                                             \
  X(PLAIN, void, setCompressedData, (const Array<unsigned char>& p_data), (p_data), )                                  \
  X(PLAIN, CompressedObjectReserved*, getCompressedObjectReserved, (), (), const)

ZOR_DECLARE_INTERFACE(ICompressedObject, IObject, ZOR_COMPRESSED_OBJECT_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS(ICompressedObject, "CompressedObject", Core, COMPRESSED_OBJECT)
