// The forwarding wrapper of IBinaryWriter, for classes of other modules that extend the binary
// writer: every write goes to the inner binary writer, created through the core module's table.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "zor_common/base/types.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/runtime/object_factory_slots_core.h"
#include "zor_common/serialization/i_binary_writer.h"
#include "zor_common/wrappers/w_writer.h"

namespace zor {

template <typename I, typename B = I>
class WBinaryWriterT : public WWriterT<I, B> {
  static_assert(std::is_base_of_v<IBinaryWriter, B>, "a binary writer wrapper holds a binary writer");

 public:
  bool_t writeBytes(const void* p_src, size_t p_size) override {
    return this->m_interfaceObject->writeBytes(p_src, p_size);
  }
  bool_t writeSingleBoolean(const bool_t& p_value) override {
    return this->m_interfaceObject->writeSingleBoolean(p_value);
  }
  bool_t writeSingleInt8(const int8_t& p_value) override { return this->m_interfaceObject->writeSingleInt8(p_value); }
  bool_t writeSingleUInt8(const uint8_t& p_value) override {
    return this->m_interfaceObject->writeSingleUInt8(p_value);
  }
  bool_t writeSingleInt16(const int16_t& p_value) override {
    return this->m_interfaceObject->writeSingleInt16(p_value);
  }
  bool_t writeSingleUInt16(const uint16_t& p_value) override {
    return this->m_interfaceObject->writeSingleUInt16(p_value);
  }
  bool_t writeSingleInt32(const int32_t& p_value) override {
    return this->m_interfaceObject->writeSingleInt32(p_value);
  }
  bool_t writeSingleUInt32(const uint32_t& p_value) override {
    return this->m_interfaceObject->writeSingleUInt32(p_value);
  }
  bool_t writeSingleInt64(const int64_t& p_value) override {
    return this->m_interfaceObject->writeSingleInt64(p_value);
  }
  bool_t writeSingleUInt64(const uint64_t& p_value) override {
    return this->m_interfaceObject->writeSingleUInt64(p_value);
  }
  bool_t writeSingleFloat(const float& p_value) override { return this->m_interfaceObject->writeSingleFloat(p_value); }
  bool_t writeSingleDouble(const double& p_value) override {
    return this->m_interfaceObject->writeSingleDouble(p_value);
  }
  bool_t writeSingleInt16Base128(const int16_t& p_value, bool_t p_backwards) override {
    return this->m_interfaceObject->writeSingleInt16Base128(p_value, p_backwards);
  }
  bool_t writeSingleUInt16Base128(const uint16_t& p_value, bool_t p_backwards) override {
    return this->m_interfaceObject->writeSingleUInt16Base128(p_value, p_backwards);
  }
  bool_t writeSingleInt32Base128(const int32_t& p_value, bool_t p_backwards) override {
    return this->m_interfaceObject->writeSingleInt32Base128(p_value, p_backwards);
  }
  bool_t writeSingleUInt32Base128(const uint32_t& p_value, bool_t p_backwards) override {
    return this->m_interfaceObject->writeSingleUInt32Base128(p_value, p_backwards);
  }
  bool_t writeSingleInt64Base128(const int64_t& p_value, bool_t p_backwards) override {
    return this->m_interfaceObject->writeSingleInt64Base128(p_value, p_backwards);
  }
  bool_t writeSingleUInt64Base128(const uint64_t& p_value, bool_t p_backwards) override {
    return this->m_interfaceObject->writeSingleUInt64Base128(p_value, p_backwards);
  }
  uint8_t getSizeSingleUInt32Ext(const uint32_t& p_value, size_t* p_prefixSize) const override {
    return this->m_interfaceObject->getSizeSingleUInt32Ext(p_value, p_prefixSize);
  }
  bool_t writeSingleInt32Ext(const int32_t& p_value) override {
    return this->m_interfaceObject->writeSingleInt32Ext(p_value);
  }
  bool_t writeSingleUInt32Ext(const uint32_t& p_value) override {
    return this->m_interfaceObject->writeSingleUInt32Ext(p_value);
  }
  bool_t writeMultipleBooleans(uint32_t p_count, const bool_t* p_values) override {
    return this->m_interfaceObject->writeMultipleBooleans(p_count, p_values);
  }
  bool_t writeMultipleInt8(uint32_t p_count, const int8_t* p_values) override {
    return this->m_interfaceObject->writeMultipleInt8(p_count, p_values);
  }
  bool_t writeMultipleUInt8(uint32_t p_count, const uint8_t* p_values) override {
    return this->m_interfaceObject->writeMultipleUInt8(p_count, p_values);
  }
  bool_t writeMultipleInt16(uint32_t p_count, const int16_t* p_values) override {
    return this->m_interfaceObject->writeMultipleInt16(p_count, p_values);
  }
  bool_t writeMultipleUInt16(uint32_t p_count, const uint16_t* p_values) override {
    return this->m_interfaceObject->writeMultipleUInt16(p_count, p_values);
  }
  bool_t writeMultipleInt32(uint32_t p_count, const int32_t* p_values) override {
    return this->m_interfaceObject->writeMultipleInt32(p_count, p_values);
  }
  bool_t writeMultipleUInt32(uint32_t p_count, const uint32_t* p_values) override {
    return this->m_interfaceObject->writeMultipleUInt32(p_count, p_values);
  }
  bool_t writeMultipleInt64(uint32_t p_count, const int64_t* p_values) override {
    return this->m_interfaceObject->writeMultipleInt64(p_count, p_values);
  }
  bool_t writeMultipleUInt64(uint32_t p_count, const uint64_t* p_values) override {
    return this->m_interfaceObject->writeMultipleUInt64(p_count, p_values);
  }
  bool_t writeMultipleFloat(uint32_t p_count, const float* p_values) override {
    return this->m_interfaceObject->writeMultipleFloat(p_count, p_values);
  }
  bool_t writeMultipleDouble(uint32_t p_count, const double* p_values) override {
    return this->m_interfaceObject->writeMultipleDouble(p_count, p_values);
  }
  bool_t writeMultipleInt16Base128(uint32_t p_count, const int16_t* p_values) override {
    return this->m_interfaceObject->writeMultipleInt16Base128(p_count, p_values);
  }
  bool_t writeMultipleUInt16Base128(uint32_t p_count, const uint16_t* p_values) override {
    return this->m_interfaceObject->writeMultipleUInt16Base128(p_count, p_values);
  }
  bool_t writeMultipleInt32Base128(uint32_t p_count, const int32_t* p_values) override {
    return this->m_interfaceObject->writeMultipleInt32Base128(p_count, p_values);
  }
  bool_t writeMultipleUInt32Base128(uint32_t p_count, const uint32_t* p_values) override {
    return this->m_interfaceObject->writeMultipleUInt32Base128(p_count, p_values);
  }
  bool_t writeMultipleInt64Base128(uint32_t p_count, const int64_t* p_values) override {
    return this->m_interfaceObject->writeMultipleInt64Base128(p_count, p_values);
  }
  bool_t writeMultipleUInt64Base128(uint32_t p_count, const uint64_t* p_values) override {
    return this->m_interfaceObject->writeMultipleUInt64Base128(p_count, p_values);
  }
  bool_t beginBlock() override { return this->m_interfaceObject->beginBlock(); }
  bool_t endBlock() override { return this->m_interfaceObject->endBlock(); }
  ObjectReserved* getBinaryWriterReserved() const override {
    return this->m_interfaceObject->getBinaryWriterReserved();
  }
};

typedef WBinaryWriterT<IBinaryWriter> WBinaryWriter;

}  // namespace zor
