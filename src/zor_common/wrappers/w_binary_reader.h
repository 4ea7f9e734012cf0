// The forwarding wrapper of IBinaryReader, for classes of other modules that extend the binary
// reader: every read goes to the inner binary reader, created through the core module's table.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "zor_common/base/types.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/runtime/object_factory_slots_core.h"
#include "zor_common/serialization/i_binary_reader.h"
#include "zor_common/serialization/raw_type_enum.h"
#include "zor_common/wrappers/w_reader.h"

namespace zor {

template <typename I, typename B = I>
class WBinaryReaderT : public WReaderT<I, B> {
  static_assert(std::is_base_of_v<IBinaryReader, B>, "a binary reader wrapper holds a binary reader");

 public:
  bool_t readBytes(void* p_dst, size_t p_size) override { return this->m_interfaceObject->readBytes(p_dst, p_size); }
  bool_t readSingleBoolean(bool_t& p_value) override { return this->m_interfaceObject->readSingleBoolean(p_value); }
  bool_t readSingleInt8(int8_t& p_value) override { return this->m_interfaceObject->readSingleInt8(p_value); }
  bool_t readSingleUInt8(uint8_t& p_value) override { return this->m_interfaceObject->readSingleUInt8(p_value); }
  bool_t readSingleInt16(int16_t& p_value) override { return this->m_interfaceObject->readSingleInt16(p_value); }
  bool_t readSingleUInt16(uint16_t& p_value) override { return this->m_interfaceObject->readSingleUInt16(p_value); }
  bool_t readSingleInt32(int32_t& p_value) override { return this->m_interfaceObject->readSingleInt32(p_value); }
  bool_t readSingleUInt32(uint32_t& p_value) override { return this->m_interfaceObject->readSingleUInt32(p_value); }
  bool_t readSingleInt64(int64_t& p_value) override { return this->m_interfaceObject->readSingleInt64(p_value); }
  bool_t readSingleUInt64(uint64_t& p_value) override { return this->m_interfaceObject->readSingleUInt64(p_value); }
  bool_t readSingleFloat(float& p_value) override { return this->m_interfaceObject->readSingleFloat(p_value); }
  bool_t readSingleDouble(double& p_value) override { return this->m_interfaceObject->readSingleDouble(p_value); }
  bool_t readSingleBooleanBase128(bool_t& p_value, bool_t p_backwards) override {
    return this->m_interfaceObject->readSingleBooleanBase128(p_value, p_backwards);
  }
  bool_t readSingleInt8Base128(int8_t& p_value, bool_t p_backwards) override {
    return this->m_interfaceObject->readSingleInt8Base128(p_value, p_backwards);
  }
  bool_t readSingleUInt8Base128(uint8_t& p_value, bool_t p_backwards) override {
    return this->m_interfaceObject->readSingleUInt8Base128(p_value, p_backwards);
  }
  bool_t readSingleInt16Base128(int16_t& p_value, bool_t p_backwards) override {
    return this->m_interfaceObject->readSingleInt16Base128(p_value, p_backwards);
  }
  bool_t readSingleUInt16Base128(uint16_t& p_value, bool_t p_backwards) override {
    return this->m_interfaceObject->readSingleUInt16Base128(p_value, p_backwards);
  }
  bool_t readSingleInt32Base128(int32_t& p_value, bool_t p_backwards) override {
    return this->m_interfaceObject->readSingleInt32Base128(p_value, p_backwards);
  }
  bool_t readSingleUInt32Base128(uint32_t& p_value, bool_t p_backwards) override {
    return this->m_interfaceObject->readSingleUInt32Base128(p_value, p_backwards);
  }
  bool_t readSingleInt64Base128(int64_t& p_value, bool_t p_backwards) override {
    return this->m_interfaceObject->readSingleInt64Base128(p_value, p_backwards);
  }
  bool_t readSingleUInt64Base128(uint64_t& p_value, bool_t p_backwards) override {
    return this->m_interfaceObject->readSingleUInt64Base128(p_value, p_backwards);
  }
  bool_t readSingleFloatBase128(float& p_value, bool_t p_backwards) override {
    return this->m_interfaceObject->readSingleFloatBase128(p_value, p_backwards);
  }
  bool_t readSingleDoubleBase128(double& p_value, bool_t p_backwards) override {
    return this->m_interfaceObject->readSingleDoubleBase128(p_value, p_backwards);
  }
  bool_t readSingleInt32Ext(int32_t& p_value) override { return this->m_interfaceObject->readSingleInt32Ext(p_value); }
  bool_t readSingleUInt32Ext(uint32_t& p_value) override {
    return this->m_interfaceObject->readSingleUInt32Ext(p_value);
  }
  bool_t readMultipleBooleans(uint32_t p_count, bool_t* p_values) override {
    return this->m_interfaceObject->readMultipleBooleans(p_count, p_values);
  }
  bool_t readMultipleInt8(uint32_t p_count, int8_t* p_values) override {
    return this->m_interfaceObject->readMultipleInt8(p_count, p_values);
  }
  bool_t readMultipleUInt8(uint32_t p_count, uint8_t* p_values) override {
    return this->m_interfaceObject->readMultipleUInt8(p_count, p_values);
  }
  bool_t readMultipleInt16(uint32_t p_count, int16_t* p_values) override {
    return this->m_interfaceObject->readMultipleInt16(p_count, p_values);
  }
  bool_t readMultipleUInt16(uint32_t p_count, uint16_t* p_values) override {
    return this->m_interfaceObject->readMultipleUInt16(p_count, p_values);
  }
  bool_t readMultipleInt32(uint32_t p_count, int32_t* p_values) override {
    return this->m_interfaceObject->readMultipleInt32(p_count, p_values);
  }
  bool_t readMultipleUInt32(uint32_t p_count, uint32_t* p_values) override {
    return this->m_interfaceObject->readMultipleUInt32(p_count, p_values);
  }
  bool_t readMultipleInt64(uint32_t p_count, int64_t* p_values) override {
    return this->m_interfaceObject->readMultipleInt64(p_count, p_values);
  }
  bool_t readMultipleUInt64(uint32_t p_count, uint64_t* p_values) override {
    return this->m_interfaceObject->readMultipleUInt64(p_count, p_values);
  }
  bool_t readMultipleFloat(uint32_t p_count, float* p_values) override {
    return this->m_interfaceObject->readMultipleFloat(p_count, p_values);
  }
  bool_t readMultipleDouble(uint32_t p_count, double* p_values) override {
    return this->m_interfaceObject->readMultipleDouble(p_count, p_values);
  }
  bool_t readMultipleBooleanBase128(uint32_t p_count, bool_t* p_values) override {
    return this->m_interfaceObject->readMultipleBooleanBase128(p_count, p_values);
  }
  bool_t readMultipleInt8Base128(uint32_t p_count, int8_t* p_values) override {
    return this->m_interfaceObject->readMultipleInt8Base128(p_count, p_values);
  }
  bool_t readMultipleUInt8Base128(uint32_t p_count, uint8_t* p_values) override {
    return this->m_interfaceObject->readMultipleUInt8Base128(p_count, p_values);
  }
  bool_t readMultipleInt16Base128(uint32_t p_count, int16_t* p_values) override {
    return this->m_interfaceObject->readMultipleInt16Base128(p_count, p_values);
  }
  bool_t readMultipleUInt16Base128(uint32_t p_count, uint16_t* p_values) override {
    return this->m_interfaceObject->readMultipleUInt16Base128(p_count, p_values);
  }
  bool_t readMultipleInt32Base128(uint32_t p_count, int32_t* p_values) override {
    return this->m_interfaceObject->readMultipleInt32Base128(p_count, p_values);
  }
  bool_t readMultipleUInt32Base128(uint32_t p_count, uint32_t* p_values) override {
    return this->m_interfaceObject->readMultipleUInt32Base128(p_count, p_values);
  }
  bool_t readMultipleInt64Base128(uint32_t p_count, int64_t* p_values) override {
    return this->m_interfaceObject->readMultipleInt64Base128(p_count, p_values);
  }
  bool_t readMultipleUInt64Base128(uint32_t p_count, uint64_t* p_values) override {
    return this->m_interfaceObject->readMultipleUInt64Base128(p_count, p_values);
  }
  bool_t readMultipleFloatBase128(uint32_t p_count, float* p_values) override {
    return this->m_interfaceObject->readMultipleFloatBase128(p_count, p_values);
  }
  bool_t readMultipleDoubleBase128(uint32_t p_count, double* p_values) override {
    return this->m_interfaceObject->readMultipleDoubleBase128(p_count, p_values);
  }
  bool_t beginGroupOfBlocks() override { return this->m_interfaceObject->beginGroupOfBlocks(); }
  bool_t pushBlock(RawTypeEnum p_type) override { return this->m_interfaceObject->pushBlock(p_type); }
  void endGroupOfBlocks() override { this->m_interfaceObject->endGroupOfBlocks(); }
  bool_t readFromBlockIndex(size_t p_index) override { return this->m_interfaceObject->readFromBlockIndex(p_index); }
  bool_t popGroupOfBlocks() override { return this->m_interfaceObject->popGroupOfBlocks(); }
  ObjectReserved* getBinaryReaderReserved() const override {
    return this->m_interfaceObject->getBinaryReaderReserved();
  }
};

typedef WBinaryReaderT<IBinaryReader> WBinaryReader;

}  // namespace zor
