// The writer of the binary object formats: a writer whose primitive writes (fixed-width values,
// Base128 and Ext integers, runs of values, blocks) are those of the byte stream it embeds, one
// to one.
//
// The operations follow IWriter's and their order is frozen, like IObject's.
#pragma once

#include <cstddef>
#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/serialization/i_writer.h"

namespace zor {

// The rows have the same six-part form as the binary reader's, but the two lists do not pair up
// row for row. Base128 writes exist for the 16, 32 and 64 bit integers only, while the reader also
// has Base128 reads for booleans, 8 bit integers, float and double. The p_backwards flag belongs
// to the single Base128 writes; the runs take none. Blocks differ as well: beginBlock and endBlock
// take no argument, whereas the reader's pushBlock is given a type. getSizeSingleUInt32Ext is
// PLAIN and const and returns a size, so its result must not be tested as success or failure.
#define ZOR_BINARY_WRITER_OPERATIONS(X)                                                                                \
  /* Each works as the byte stream's operation of the same name. */                                                    \
  X(CHECKED, bool_t, writeBytes, (const void* p_src, size_t p_size), (p_src, p_size), )                                \
  X(CHECKED, bool_t, writeSingleBoolean, (const bool_t& p_value), (p_value), )                                         \
  X(CHECKED, bool_t, writeSingleInt8, (const int8_t& p_value), (p_value), )                                            \
  X(CHECKED, bool_t, writeSingleUInt8, (const uint8_t& p_value), (p_value), )                                          \
  X(CHECKED, bool_t, writeSingleInt16, (const int16_t& p_value), (p_value), )                                          \
  X(CHECKED, bool_t, writeSingleUInt16, (const uint16_t& p_value), (p_value), )                                        \
  X(CHECKED, bool_t, writeSingleInt32, (const int32_t& p_value), (p_value), )                                          \
  X(CHECKED, bool_t, writeSingleUInt32, (const uint32_t& p_value), (p_value), )                                        \
  X(CHECKED, bool_t, writeSingleInt64, (const int64_t& p_value), (p_value), )                                          \
  X(CHECKED, bool_t, writeSingleUInt64, (const uint64_t& p_value), (p_value), )                                        \
  X(CHECKED, bool_t, writeSingleFloat, (const float& p_value), (p_value), )                                            \
  X(CHECKED, bool_t, writeSingleDouble, (const double& p_value), (p_value), )                                          \
  X(CHECKED, bool_t, writeSingleInt16Base128, (const int16_t& p_value, bool_t p_backwards), (p_value, p_backwards), )  \
  X(CHECKED, bool_t, writeSingleUInt16Base128,                                                                         \
    (const uint16_t& p_value, bool_t p_backwards), (p_value, p_backwards), )                                           \
  X(CHECKED, bool_t, writeSingleInt32Base128, (const int32_t& p_value, bool_t p_backwards), (p_value, p_backwards), )  \
  X(CHECKED, bool_t, writeSingleUInt32Base128,                                                                         \
    (const uint32_t& p_value, bool_t p_backwards), (p_value, p_backwards), )                                           \
  X(CHECKED, bool_t, writeSingleInt64Base128, (const int64_t& p_value, bool_t p_backwards), (p_value, p_backwards), )  \
  X(CHECKED, bool_t, writeSingleUInt64Base128,                                                                         \
    (const uint64_t& p_value, bool_t p_backwards), (p_value, p_backwards), )                                           \
  X(PLAIN, uint8_t, getSizeSingleUInt32Ext,                                                                            \
    (const uint32_t& p_value, size_t* p_prefixSize), (p_value, p_prefixSize), const)                                   \
  X(CHECKED, bool_t, writeSingleInt32Ext, (const int32_t& p_value), (p_value), )                                       \
  X(CHECKED, bool_t, writeSingleUInt32Ext, (const uint32_t& p_value), (p_value), )                                     \
  X(CHECKED, bool_t, writeMultipleBooleans, (uint32_t p_count, const bool_t* p_values), (p_count, p_values), )         \
  X(CHECKED, bool_t, writeMultipleInt8, (uint32_t p_count, const int8_t* p_values), (p_count, p_values), )             \
  X(CHECKED, bool_t, writeMultipleUInt8, (uint32_t p_count, const uint8_t* p_values), (p_count, p_values), )           \
  X(CHECKED, bool_t, writeMultipleInt16, (uint32_t p_count, const int16_t* p_values), (p_count, p_values), )           \
  X(CHECKED, bool_t, writeMultipleUInt16, (uint32_t p_count, const uint16_t* p_values), (p_count, p_values), )         \
  X(CHECKED, bool_t, writeMultipleInt32, (uint32_t p_count, const int32_t* p_values), (p_count, p_values), )           \
  X(CHECKED, bool_t, writeMultipleUInt32, (uint32_t p_count, const uint32_t* p_values), (p_count, p_values), )         \
  X(CHECKED, bool_t, writeMultipleInt64, (uint32_t p_count, const int64_t* p_values), (p_count, p_values), )           \
  X(CHECKED, bool_t, writeMultipleUInt64, (uint32_t p_count, const uint64_t* p_values), (p_count, p_values), )         \
  X(CHECKED, bool_t, writeMultipleFloat, (uint32_t p_count, const float* p_values), (p_count, p_values), )             \
  X(CHECKED, bool_t, writeMultipleDouble, (uint32_t p_count, const double* p_values), (p_count, p_values), )           \
  X(CHECKED, bool_t, writeMultipleInt16Base128, (uint32_t p_count, const int16_t* p_values), (p_count, p_values), )    \
  X(CHECKED, bool_t, writeMultipleUInt16Base128, (uint32_t p_count, const uint16_t* p_values), (p_count, p_values), )  \
  X(CHECKED, bool_t, writeMultipleInt32Base128, (uint32_t p_count, const int32_t* p_values), (p_count, p_values), )    \
  X(CHECKED, bool_t, writeMultipleUInt32Base128, (uint32_t p_count, const uint32_t* p_values), (p_count, p_values), )  \
  X(CHECKED, bool_t, writeMultipleInt64Base128, (uint32_t p_count, const int64_t* p_values), (p_count, p_values), )    \
  X(CHECKED, bool_t, writeMultipleUInt64Base128, (uint32_t p_count, const uint64_t* p_values), (p_count, p_values), )  \
  X(CHECKED, bool_t, beginBlock, (), (), )                                                                             \
  X(CHECKED, bool_t, endBlock, (), (), )                                                                               \
  /* The companion of the binary writer level. */                                                                      \
  X(PLAIN, ObjectReserved*, getBinaryWriterReserved, (), (), const)

// Single values are taken by const reference, so unlike the reader's operations these accept an
// argument of another arithmetic type and convert it into a temporary. The operation's name, not
// the variable's type, decides the width: an int32_t of 300 passed to writeSingleUInt8 arrives as
// 44, which is 300 - 256, and the call can still return TRUE. Check the range before choosing a
// narrower write. The writeMultiple operations take pointers, which do not convert this way, so
// there a mismatched element type fails to compile. They read p_count elements from p_values,
// which must hold at least that many.
ZOR_DECLARE_INTERFACE(IBinaryWriter, IWriter, ZOR_BINARY_WRITER_OPERATIONS)

}  // namespace zor

// Needs the declaration above and file scope, as the reader's traits do. The reader and writer are
// described separately, each with its own text and its own token, so a line copied from one to the
// other needs the type, the text and the last token changed together. Only the text would slip
// through if forgotten, since the compiler has nothing to compare a string with.
ZOR_INTERFACE_TRAITS(IBinaryWriter, "BinaryWriter", Core, BINARY_WRITER)
