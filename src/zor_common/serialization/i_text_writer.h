// The common base of the text writers (XML, JSON): they write their text into the output array of
// the writer part.
//
// The operations follow IWriter's and their order is frozen, like IObject's.
#pragma once

#include "zor_common/object/interface_operations.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/serialization/i_writer.h"

namespace zor {

#define ZOR_TEXT_WRITER_OPERATIONS(X)                                                                                  \
  /* The companion of the text writer level. */                                                                        \
  X(PLAIN, ObjectReserved*, getTextWriterReserved, (), (), const)

ZOR_DECLARE_INTERFACE(ITextWriter, IWriter, ZOR_TEXT_WRITER_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS(ITextWriter, "TextWriter", Core, TEXT_WRITER)
