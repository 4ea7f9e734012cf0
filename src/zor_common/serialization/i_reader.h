// A reader over an input byte array, as a framework object: the base of the binary reader and of
// the text parsers. The array is shared by reference, so the caller may keep using it.
//
// The operations follow IObject's and their order is the dispatch-table layout shared by the
// program and every plug-in: it is frozen, like IObject's.
#pragma once

#include "zor_common/containers/array.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

#define ZOR_READER_OPERATIONS(X)                                                                                       \
  /* Not retained for the caller; null when the reader has no input. */                                                \
  X(PLAIN, Array<unsigned char>*, getInputData, (), (), const)                                                         \
  /* Retains p_data and releases the array held before; null leaves the reader without input. */                       \
  X(PLAIN, void, setInputData, (Array<unsigned char>* p_data), (p_data), )                                             \
  /* The companion of the reader level. */                                                                             \
  X(PLAIN, ObjectReserved*, getReaderReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IReader, IObject, ZOR_READER_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS(IReader, "Reader", Core, READER)
