// BinaryReader, the core implementation of IBinaryReader: a reader that embeds a byte stream and
// forwards every read to it, one to one. The raw and zbf deserializers create one for each
// document. The stream holds the input array as a reference of its own, handed to it with the
// reader's.
#pragma once

#include <cstddef>
#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/serialization/bytes_stream_reader.h"
#include "zor_common/serialization/i_binary_reader.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/serialization/raw_type_enum.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/serialization/reader.h"

namespace zor {

// The binary reader level: its byte stream and steps.
class BinaryReaderLevel : public TransientLevelSteps {
 public:
  ZOR_CLASS_IDENTITY("BinaryReader", ZOR_BINARY_READER_CLASS_GUID)

  void init_This();
  // Clears the byte stream, which gives back its reference to the input.
  void release_This();
  // The input that the reader level shares with the source is handed to this stream too, so the
  // copy reads it from its first byte instead of failing every read.
  void copy_This(const BinaryReaderLevel& p_src);

  // Holds the read position and the groups of blocks. BinaryReaderT keeps no state beside it, so
  // reads of every type move through the same input.
  BytesStreamReader m_bytesStream;
};

// The forwarding is written over an interface type I, and BinaryReader below picks IBinaryReader.
// ObjectLevelT lays BinaryReaderLevel over ReaderT<I>, and the methods reach it with
// this->getLevel(). The this-> is required: the base class depends on I, so a bare getLevel()
// would not be looked up there and would not compile. An input must be set before the first read.
template <typename I>
class BinaryReaderT : public ObjectLevelT<BinaryReaderT<I>, ReaderT<I>, BinaryReaderLevel> {
 public:
  // The stream starts again from byte 0 and forgets every group of blocks.
  void setInputData(Array<unsigned char>* p_data) override {
    // The qualified name runs the reader's own version; an unqualified call would come back to
    // this override and recurse without end.
    ReaderT<I>::setInputData(p_data);
    // The reader part and the stream each need the array. Without this line the reader would hold
    // the new input while the reads still went to whatever the stream had before.
    this->getLevel().m_bytesStream.setInputData(p_data);
  }

  // p_size counts bytes, while the readMultiple methods count values: four int32_t fill 16 bytes
  // here, but are p_count 4 for readMultipleInt32.
  bool_t readBytes(void* p_dst, size_t p_size) override {
    return this->getLevel().m_bytesStream.readBytes(p_dst, p_size);
  }
  // The value comes back through p_value and success through the return value, which is the
  // stream's own answer. Callers of the single reads test it before they use p_value.
  bool_t readSingleBoolean(bool_t& p_value) override {
    return this->getLevel().m_bytesStream.readSingleBoolean(p_value);
  }
  bool_t readSingleInt8(int8_t& p_value) override { return this->getLevel().m_bytesStream.readSingleInt8(p_value); }
  bool_t readSingleUInt8(uint8_t& p_value) override { return this->getLevel().m_bytesStream.readSingleUInt8(p_value); }
  // p_value is a non-const reference, so the variable passed must have exactly this type: an
  // int32_t does not bind to the int16_t read, and the compiler refuses it.
  bool_t readSingleInt16(int16_t& p_value) override { return this->getLevel().m_bytesStream.readSingleInt16(p_value); }
  bool_t readSingleUInt16(uint16_t& p_value) override {
    return this->getLevel().m_bytesStream.readSingleUInt16(p_value);
  }
  // Nothing in this layer compares the type asked for with the type that was written. The caller
  // has to repeat the types and the order used on the writing side, or later reads start at the
  // wrong byte.
  bool_t readSingleInt32(int32_t& p_value) override { return this->getLevel().m_bytesStream.readSingleInt32(p_value); }
  bool_t readSingleUInt32(uint32_t& p_value) override {
    return this->getLevel().m_bytesStream.readSingleUInt32(p_value);
  }
  bool_t readSingleInt64(int64_t& p_value) override { return this->getLevel().m_bytesStream.readSingleInt64(p_value); }
  bool_t readSingleUInt64(uint64_t& p_value) override {
    return this->getLevel().m_bytesStream.readSingleUInt64(p_value);
  }
  bool_t readSingleFloat(float& p_value) override { return this->getLevel().m_bytesStream.readSingleFloat(p_value); }
  bool_t readSingleDouble(double& p_value) override { return this->getLevel().m_bytesStream.readSingleDouble(p_value); }
  // p_backwards goes to the stream as given, and this class sets no default for it. Base128 is a
  // form of its own, apart from the plain read of the same type. For Boolean, int8 and uint8
  // BinaryWriterT declares no matching Base128 write; its integer ones start at 16 bits.
  bool_t readSingleBooleanBase128(bool_t& p_value, bool_t p_backwards) override {
    return this->getLevel().m_bytesStream.readSingleBooleanBase128(p_value, p_backwards);
  }
  bool_t readSingleInt8Base128(int8_t& p_value, bool_t p_backwards) override {
    return this->getLevel().m_bytesStream.readSingleInt8Base128(p_value, p_backwards);
  }
  bool_t readSingleUInt8Base128(uint8_t& p_value, bool_t p_backwards) override {
    return this->getLevel().m_bytesStream.readSingleUInt8Base128(p_value, p_backwards);
  }
  bool_t readSingleInt16Base128(int16_t& p_value, bool_t p_backwards) override {
    return this->getLevel().m_bytesStream.readSingleInt16Base128(p_value, p_backwards);
  }
  bool_t readSingleUInt16Base128(uint16_t& p_value, bool_t p_backwards) override {
    return this->getLevel().m_bytesStream.readSingleUInt16Base128(p_value, p_backwards);
  }
  bool_t readSingleInt32Base128(int32_t& p_value, bool_t p_backwards) override {
    return this->getLevel().m_bytesStream.readSingleInt32Base128(p_value, p_backwards);
  }
  bool_t readSingleUInt32Base128(uint32_t& p_value, bool_t p_backwards) override {
    return this->getLevel().m_bytesStream.readSingleUInt32Base128(p_value, p_backwards);
  }
  bool_t readSingleInt64Base128(int64_t& p_value, bool_t p_backwards) override {
    return this->getLevel().m_bytesStream.readSingleInt64Base128(p_value, p_backwards);
  }
  bool_t readSingleUInt64Base128(uint64_t& p_value, bool_t p_backwards) override {
    return this->getLevel().m_bytesStream.readSingleUInt64Base128(p_value, p_backwards);
  }
  // The float and double Base128 reads also have no counterpart declared in BinaryWriterT, which
  // writes these two types in plain form.
  bool_t readSingleFloatBase128(float& p_value, bool_t p_backwards) override {
    return this->getLevel().m_bytesStream.readSingleFloatBase128(p_value, p_backwards);
  }
  bool_t readSingleDoubleBase128(double& p_value, bool_t p_backwards) override {
    return this->getLevel().m_bytesStream.readSingleDoubleBase128(p_value, p_backwards);
  }
  // The Ext form exists for the two 32-bit integers and takes no direction flag. It pairs with
  // writeSingleInt32Ext, so a value written that way is read here and not with readSingleInt32.
  bool_t readSingleInt32Ext(int32_t& p_value) override {
    return this->getLevel().m_bytesStream.readSingleInt32Ext(p_value);
  }
  bool_t readSingleUInt32Ext(uint32_t& p_value) override {
    return this->getLevel().m_bytesStream.readSingleUInt32Ext(p_value);
  }
  // p_count is a number of values, and p_values must point to room for that many, because a bare
  // pointer carries no length. Three doubles, for example, need 24 bytes at p_values.
  bool_t readMultipleBooleans(uint32_t p_count, bool_t* p_values) override {
    return this->getLevel().m_bytesStream.readMultipleBooleans(p_count, p_values);
  }
  bool_t readMultipleInt8(uint32_t p_count, int8_t* p_values) override {
    return this->getLevel().m_bytesStream.readMultipleInt8(p_count, p_values);
  }
  bool_t readMultipleUInt8(uint32_t p_count, uint8_t* p_values) override {
    return this->getLevel().m_bytesStream.readMultipleUInt8(p_count, p_values);
  }
  bool_t readMultipleInt16(uint32_t p_count, int16_t* p_values) override {
    return this->getLevel().m_bytesStream.readMultipleInt16(p_count, p_values);
  }
  bool_t readMultipleUInt16(uint32_t p_count, uint16_t* p_values) override {
    return this->getLevel().m_bytesStream.readMultipleUInt16(p_count, p_values);
  }
  bool_t readMultipleInt32(uint32_t p_count, int32_t* p_values) override {
    return this->getLevel().m_bytesStream.readMultipleInt32(p_count, p_values);
  }
  bool_t readMultipleUInt32(uint32_t p_count, uint32_t* p_values) override {
    return this->getLevel().m_bytesStream.readMultipleUInt32(p_count, p_values);
  }
  // The count is 32 bits wide for each element type. A larger size_t would be cut to its low 32
  // bits on the way in, 4294967297 becoming 1, so a longer array has to be read in parts.
  bool_t readMultipleInt64(uint32_t p_count, int64_t* p_values) override {
    return this->getLevel().m_bytesStream.readMultipleInt64(p_count, p_values);
  }
  bool_t readMultipleUInt64(uint32_t p_count, uint64_t* p_values) override {
    return this->getLevel().m_bytesStream.readMultipleUInt64(p_count, p_values);
  }
  bool_t readMultipleFloat(uint32_t p_count, float* p_values) override {
    return this->getLevel().m_bytesStream.readMultipleFloat(p_count, p_values);
  }
  bool_t readMultipleDouble(uint32_t p_count, double* p_values) override {
    return this->getLevel().m_bytesStream.readMultipleDouble(p_count, p_values);
  }
  // The multiple Base128 reads take no p_backwards. A caller that has to choose the direction
  // reads the values one at a time.
  bool_t readMultipleBooleanBase128(uint32_t p_count, bool_t* p_values) override {
    return this->getLevel().m_bytesStream.readMultipleBooleanBase128(p_count, p_values);
  }
  bool_t readMultipleInt8Base128(uint32_t p_count, int8_t* p_values) override {
    return this->getLevel().m_bytesStream.readMultipleInt8Base128(p_count, p_values);
  }
  bool_t readMultipleUInt8Base128(uint32_t p_count, uint8_t* p_values) override {
    return this->getLevel().m_bytesStream.readMultipleUInt8Base128(p_count, p_values);
  }
  bool_t readMultipleInt16Base128(uint32_t p_count, int16_t* p_values) override {
    return this->getLevel().m_bytesStream.readMultipleInt16Base128(p_count, p_values);
  }
  bool_t readMultipleUInt16Base128(uint32_t p_count, uint16_t* p_values) override {
    return this->getLevel().m_bytesStream.readMultipleUInt16Base128(p_count, p_values);
  }
  bool_t readMultipleInt32Base128(uint32_t p_count, int32_t* p_values) override {
    return this->getLevel().m_bytesStream.readMultipleInt32Base128(p_count, p_values);
  }
  bool_t readMultipleUInt32Base128(uint32_t p_count, uint32_t* p_values) override {
    return this->getLevel().m_bytesStream.readMultipleUInt32Base128(p_count, p_values);
  }
  bool_t readMultipleInt64Base128(uint32_t p_count, int64_t* p_values) override {
    return this->getLevel().m_bytesStream.readMultipleInt64Base128(p_count, p_values);
  }
  bool_t readMultipleUInt64Base128(uint32_t p_count, uint64_t* p_values) override {
    return this->getLevel().m_bytesStream.readMultipleUInt64Base128(p_count, p_values);
  }
  bool_t readMultipleFloatBase128(uint32_t p_count, float* p_values) override {
    return this->getLevel().m_bytesStream.readMultipleFloatBase128(p_count, p_values);
  }
  bool_t readMultipleDoubleBase128(uint32_t p_count, double* p_values) override {
    return this->getLevel().m_bytesStream.readMultipleDoubleBase128(p_count, p_values);
  }
  // The five group methods work on state kept in the stream, so they depend on each other's order
  // and must run on the same reader. A setInputData between them drops the groups.
  bool_t beginGroupOfBlocks() override { return this->getLevel().m_bytesStream.beginGroupOfBlocks(); }
  bool_t pushBlock(RawTypeEnum p_type) override { return this->getLevel().m_bytesStream.pushBlock(p_type); }
  // Returns nothing, so a failure cannot be reported from here; the other four group methods
  // return the stream's result.
  void endGroupOfBlocks() override { this->getLevel().m_bytesStream.endGroupOfBlocks(); }
  // The index is not tested in this layer; the stream's answer is the only sign of whether the
  // block could be used.
  bool_t readFromBlockIndex(size_t p_index) override {
    return this->getLevel().m_bytesStream.readFromBlockIndex(p_index);
  }
  bool_t popGroupOfBlocks() override { return this->getLevel().m_bytesStream.popGroupOfBlocks(); }
  // The reserved object of the binary reader level, not the one of the reader level below it.
  ObjectReserved* getBinaryReaderReserved() const override { return this->getLevelReserved(); }
};

// Ties the template to IBinaryReader and adds only clone, which has to name the concrete class it
// creates.
class BinaryReader final : public BinaryReaderT<IBinaryReader> {
 public:
  // The clone shares the input array but has its own position: if this reader has already read 12
  // bytes, the clone still starts at byte 0.
  IObject* clone() const override;
};

}  // namespace zor
