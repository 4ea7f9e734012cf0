// A writer into an output byte array, as a framework object: the base of the binary writer and of
// the text writers. The array is shared by reference, so it outlives the writer while the caller
// holds it.
//
// The operations follow IObject's and their order is the dispatch-table layout shared by the
// program and every plug-in: it is frozen, like IObject's.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

#define ZOR_WRITER_OPERATIONS(X)                                                                                       \
  /* Retained for the caller when p_addRef is true and there is an array. */                                           \
  X(PLAIN, Array<unsigned char>*, getOutputData, (bool_t p_addRef), (p_addRef), const)                                 \
  /* Retains p_data and releases the array held before; null leaves the writer without output. */                      \
  X(PLAIN, void, setOutputData, (Array<unsigned char>* p_data), (p_data), )                                            \
  /* The companion of the writer level. */                                                                             \
  X(PLAIN, ObjectReserved*, getWriterReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IWriter, IObject, ZOR_WRITER_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS(IWriter, "Writer", Core, WRITER)
