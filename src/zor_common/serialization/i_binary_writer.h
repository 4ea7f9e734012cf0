// The writer of the binary object formats: a writer whose primitive writes (fixed-width values,
// Base128 and Ext integers, runs of values, blocks) are those of the byte stream it embeds, one
// to one.
//
// The operations follow IWriter's and their order is frozen, like IObject's.
#pragma once

#include <cstddef>
#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/serialization/i_writer.h"

namespace zor {

class IBinaryWriter : public IWriter {
 public:
  ~IBinaryWriter() override = 0;

  // Each works as the byte stream's operation of the same name.
  virtual bool_t writeBytes(const void* p_src, size_t p_size) = 0;
  virtual bool_t writeSingleBoolean(const bool_t& p_value) = 0;
  virtual bool_t writeSingleInt8(const int8_t& p_value) = 0;
  virtual bool_t writeSingleUInt8(const uint8_t& p_value) = 0;
  virtual bool_t writeSingleInt16(const int16_t& p_value) = 0;
  virtual bool_t writeSingleUInt16(const uint16_t& p_value) = 0;
  virtual bool_t writeSingleInt32(const int32_t& p_value) = 0;
  virtual bool_t writeSingleUInt32(const uint32_t& p_value) = 0;
  virtual bool_t writeSingleInt64(const int64_t& p_value) = 0;
  virtual bool_t writeSingleUInt64(const uint64_t& p_value) = 0;
  virtual bool_t writeSingleFloat(const float& p_value) = 0;
  virtual bool_t writeSingleDouble(const double& p_value) = 0;
  virtual bool_t writeSingleInt16Base128(const int16_t& p_value, bool_t p_backwards) = 0;
  virtual bool_t writeSingleUInt16Base128(const uint16_t& p_value, bool_t p_backwards) = 0;
  virtual bool_t writeSingleInt32Base128(const int32_t& p_value, bool_t p_backwards) = 0;
  virtual bool_t writeSingleUInt32Base128(const uint32_t& p_value, bool_t p_backwards) = 0;
  virtual bool_t writeSingleInt64Base128(const int64_t& p_value, bool_t p_backwards) = 0;
  virtual bool_t writeSingleUInt64Base128(const uint64_t& p_value, bool_t p_backwards) = 0;
  virtual uint8_t getSizeSingleUInt32Ext(const uint32_t& p_value, size_t* p_prefixSize) const = 0;
  virtual bool_t writeSingleInt32Ext(const int32_t& p_value) = 0;
  virtual bool_t writeSingleUInt32Ext(const uint32_t& p_value) = 0;
  virtual bool_t writeMultipleBooleans(uint32_t p_count, const bool_t* p_values) = 0;
  virtual bool_t writeMultipleInt8(uint32_t p_count, const int8_t* p_values) = 0;
  virtual bool_t writeMultipleUInt8(uint32_t p_count, const uint8_t* p_values) = 0;
  virtual bool_t writeMultipleInt16(uint32_t p_count, const int16_t* p_values) = 0;
  virtual bool_t writeMultipleUInt16(uint32_t p_count, const uint16_t* p_values) = 0;
  virtual bool_t writeMultipleInt32(uint32_t p_count, const int32_t* p_values) = 0;
  virtual bool_t writeMultipleUInt32(uint32_t p_count, const uint32_t* p_values) = 0;
  virtual bool_t writeMultipleInt64(uint32_t p_count, const int64_t* p_values) = 0;
  virtual bool_t writeMultipleUInt64(uint32_t p_count, const uint64_t* p_values) = 0;
  virtual bool_t writeMultipleFloat(uint32_t p_count, const float* p_values) = 0;
  virtual bool_t writeMultipleDouble(uint32_t p_count, const double* p_values) = 0;
  virtual bool_t writeMultipleInt16Base128(uint32_t p_count, const int16_t* p_values) = 0;
  virtual bool_t writeMultipleUInt16Base128(uint32_t p_count, const uint16_t* p_values) = 0;
  virtual bool_t writeMultipleInt32Base128(uint32_t p_count, const int32_t* p_values) = 0;
  virtual bool_t writeMultipleUInt32Base128(uint32_t p_count, const uint32_t* p_values) = 0;
  virtual bool_t writeMultipleInt64Base128(uint32_t p_count, const int64_t* p_values) = 0;
  virtual bool_t writeMultipleUInt64Base128(uint32_t p_count, const uint64_t* p_values) = 0;
  virtual bool_t beginBlock() = 0;
  virtual bool_t endBlock() = 0;
  // The companion of the binary writer level.
  virtual ObjectReserved* getBinaryWriterReserved() const = 0;
};

inline IBinaryWriter::~IBinaryWriter() {}

}  // namespace zor

ZOR_INTERFACE_TRAITS(IBinaryWriter, "BinaryWriter", Core, BINARY_WRITER)
