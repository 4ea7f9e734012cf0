// The reader of the binary object formats: a reader whose primitive reads (fixed-width values,
// Base128 and Ext integers, runs of values, and the location of items from the end of a region)
// are those of the byte stream it embeds, one to one.
//
// The operations follow IReader's and their order is frozen, like IObject's.
#pragma once

#include <cstddef>
#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/serialization/i_reader.h"
#include "zor_common/serialization/raw_type_enum.h"

namespace zor {

// Each row hands X six arguments: a kind, the return type, the name, the parenthesised parameters,
// the same parameters as bare names for forwarding, and a trailing qualifier. The qualifier is
// empty except on getBinaryReaderReserved, so the comma before the closing parenthesis has to
// stay. A changed parameter must be changed in both lists, in the same order. Notes between rows
// must be block comments, because a line comment would run on over the backslash and swallow the
// rows after it. Every CHECKED row returns bool_t. The readMultiple rows take no array size beyond
// p_count, so p_values needs room for that many elements.
#define ZOR_BINARY_READER_OPERATIONS(X)                                                                                \
  /* Each works as the byte stream's operation of the same name. */                                                    \
  X(CHECKED, bool_t, readBytes, (void* p_dst, size_t p_size), (p_dst, p_size), )                                       \
  X(CHECKED, bool_t, readSingleBoolean, (bool_t& p_value), (p_value), )                                                \
  X(CHECKED, bool_t, readSingleInt8, (int8_t& p_value), (p_value), )                                                   \
  X(CHECKED, bool_t, readSingleUInt8, (uint8_t& p_value), (p_value), )                                                 \
  X(CHECKED, bool_t, readSingleInt16, (int16_t& p_value), (p_value), )                                                 \
  X(CHECKED, bool_t, readSingleUInt16, (uint16_t& p_value), (p_value), )                                               \
  X(CHECKED, bool_t, readSingleInt32, (int32_t& p_value), (p_value), )                                                 \
  X(CHECKED, bool_t, readSingleUInt32, (uint32_t& p_value), (p_value), )                                               \
  X(CHECKED, bool_t, readSingleInt64, (int64_t& p_value), (p_value), )                                                 \
  X(CHECKED, bool_t, readSingleUInt64, (uint64_t& p_value), (p_value), )                                               \
  X(CHECKED, bool_t, readSingleFloat, (float& p_value), (p_value), )                                                   \
  X(CHECKED, bool_t, readSingleDouble, (double& p_value), (p_value), )                                                 \
  X(CHECKED, bool_t, readSingleBooleanBase128, (bool_t& p_value, bool_t p_backwards), (p_value, p_backwards), )        \
  X(CHECKED, bool_t, readSingleInt8Base128, (int8_t& p_value, bool_t p_backwards), (p_value, p_backwards), )           \
  X(CHECKED, bool_t, readSingleUInt8Base128, (uint8_t& p_value, bool_t p_backwards), (p_value, p_backwards), )         \
  X(CHECKED, bool_t, readSingleInt16Base128, (int16_t& p_value, bool_t p_backwards), (p_value, p_backwards), )         \
  X(CHECKED, bool_t, readSingleUInt16Base128, (uint16_t& p_value, bool_t p_backwards), (p_value, p_backwards), )       \
  X(CHECKED, bool_t, readSingleInt32Base128, (int32_t& p_value, bool_t p_backwards), (p_value, p_backwards), )         \
  X(CHECKED, bool_t, readSingleUInt32Base128, (uint32_t& p_value, bool_t p_backwards), (p_value, p_backwards), )       \
  X(CHECKED, bool_t, readSingleInt64Base128, (int64_t& p_value, bool_t p_backwards), (p_value, p_backwards), )         \
  X(CHECKED, bool_t, readSingleUInt64Base128, (uint64_t& p_value, bool_t p_backwards), (p_value, p_backwards), )       \
  X(CHECKED, bool_t, readSingleFloatBase128, (float& p_value, bool_t p_backwards), (p_value, p_backwards), )           \
  X(CHECKED, bool_t, readSingleDoubleBase128, (double& p_value, bool_t p_backwards), (p_value, p_backwards), )         \
  X(CHECKED, bool_t, readSingleInt32Ext, (int32_t& p_value), (p_value), )                                              \
  X(CHECKED, bool_t, readSingleUInt32Ext, (uint32_t& p_value), (p_value), )                                            \
  X(CHECKED, bool_t, readMultipleBooleans, (uint32_t p_count, bool_t* p_values), (p_count, p_values), )                \
  X(CHECKED, bool_t, readMultipleInt8, (uint32_t p_count, int8_t* p_values), (p_count, p_values), )                    \
  X(CHECKED, bool_t, readMultipleUInt8, (uint32_t p_count, uint8_t* p_values), (p_count, p_values), )                  \
  X(CHECKED, bool_t, readMultipleInt16, (uint32_t p_count, int16_t* p_values), (p_count, p_values), )                  \
  X(CHECKED, bool_t, readMultipleUInt16, (uint32_t p_count, uint16_t* p_values), (p_count, p_values), )                \
  X(CHECKED, bool_t, readMultipleInt32, (uint32_t p_count, int32_t* p_values), (p_count, p_values), )                  \
  X(CHECKED, bool_t, readMultipleUInt32, (uint32_t p_count, uint32_t* p_values), (p_count, p_values), )                \
  X(CHECKED, bool_t, readMultipleInt64, (uint32_t p_count, int64_t* p_values), (p_count, p_values), )                  \
  X(CHECKED, bool_t, readMultipleUInt64, (uint32_t p_count, uint64_t* p_values), (p_count, p_values), )                \
  X(CHECKED, bool_t, readMultipleFloat, (uint32_t p_count, float* p_values), (p_count, p_values), )                    \
  X(CHECKED, bool_t, readMultipleDouble, (uint32_t p_count, double* p_values), (p_count, p_values), )                  \
  X(CHECKED, bool_t, readMultipleBooleanBase128, (uint32_t p_count, bool_t* p_values), (p_count, p_values), )          \
  X(CHECKED, bool_t, readMultipleInt8Base128, (uint32_t p_count, int8_t* p_values), (p_count, p_values), )             \
  X(CHECKED, bool_t, readMultipleUInt8Base128, (uint32_t p_count, uint8_t* p_values), (p_count, p_values), )           \
  X(CHECKED, bool_t, readMultipleInt16Base128, (uint32_t p_count, int16_t* p_values), (p_count, p_values), )           \
  X(CHECKED, bool_t, readMultipleUInt16Base128, (uint32_t p_count, uint16_t* p_values), (p_count, p_values), )         \
  X(CHECKED, bool_t, readMultipleInt32Base128, (uint32_t p_count, int32_t* p_values), (p_count, p_values), )           \
  X(CHECKED, bool_t, readMultipleUInt32Base128, (uint32_t p_count, uint32_t* p_values), (p_count, p_values), )         \
  X(CHECKED, bool_t, readMultipleInt64Base128, (uint32_t p_count, int64_t* p_values), (p_count, p_values), )           \
  X(CHECKED, bool_t, readMultipleUInt64Base128, (uint32_t p_count, uint64_t* p_values), (p_count, p_values), )         \
  X(CHECKED, bool_t, readMultipleFloatBase128, (uint32_t p_count, float* p_values), (p_count, p_values), )             \
  X(CHECKED, bool_t, readMultipleDoubleBase128, (uint32_t p_count, double* p_values), (p_count, p_values), )           \
  X(PLAIN, bool_t, beginGroupOfBlocks, (), (), )                                                                       \
  X(CHECKED, bool_t, pushBlock, (RawTypeEnum p_type), (p_type), )                                                      \
  X(PLAIN, void, endGroupOfBlocks, (), (), )                                                                           \
  X(CHECKED, bool_t, readFromBlockIndex, (size_t p_index), (p_index), )                                                \
  X(PLAIN, bool_t, popGroupOfBlocks, (), (), )                                                                         \
  /* The companion of the binary reader level. */                                                                      \
  X(PLAIN, ObjectReserved*, getBinaryReaderReserved, (), (), const)

// The list is passed by name and expanded here, so a row added above changes the interface without
// any edit to this line, and its implementers have to follow. IReader is the base, which is why
// i_reader.h is included rather than the name merely declared. The single reads take their result
// by non-const reference, so the variable must have exactly the type in the operation's name: an
// int32_t passed to readSingleUInt32 does not compile. A caller that wants another width reads
// into a variable of the stored type first and converts afterwards, checking the range itself.
ZOR_DECLARE_INTERFACE(IBinaryReader, IReader, ZOR_BINARY_READER_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS(IBinaryReader, "BinaryReader", Core, BINARY_READER)
