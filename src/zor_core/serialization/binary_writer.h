// BinaryWriter, the core implementation of IBinaryWriter: a writer that embeds a byte stream and
// forwards every write to it, one to one. The raw and zbf serializers create one for each
// document. The stream holds the output array as a reference of its own, handed to it with the
// writer's.
#pragma once

#include <cstddef>
#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/serialization/bytes_stream_writer.h"
#include "zor_common/serialization/i_binary_writer.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_core/object/object.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/serialization/writer.h"

namespace zor {

// The binary writer level: its byte stream and steps.
// A copy holds no output, as a copied writer does not.
class BinaryWriterLevel : public TransientLevelSteps {
 public:
  ZOR_CLASS_IDENTITY("BinaryWriter", ZOR_BINARY_WRITER_CLASS_GUID)

  void init_This();
  // Clears the byte stream, which gives back its reference to the output and forgets open blocks.
  void release_This();

  // Keeps the byte count and the open blocks. All writes go through this one stream, so their
  // order of calls is the order of the output.
  BytesStreamWriter m_bytesStream;
};

template <typename I>
class BinaryWriterT : public ObjectLevelT<BinaryWriterT<I>, WriterT<I>, BinaryWriterLevel> {
 public:
  // Only the byte stream lets the output go: the writer part keeps its array, which the caller
  // may still take with getOutputData, until the writer is destroyed or given another one. Writes
  // fail until then.
  void clear() override {
    // Release, base clear and init run in this order, so the level gives up what it holds before
    // it is set up again.
    this->getLevel().release_This();
    // Naming ObjectT<I> passes over the WriterT<I> step, which is why the writer part still has
    // its array afterwards. Calling WriterT<I>::clear() here could take that array from a caller
    // who clears first and fetches the output later.
    ObjectT<I>::clear();
    this->getLevel().init_This();
  }

  // The stream's byte count restarts at 0 and its open blocks are forgotten.
  void setOutputData(Array<unsigned char>* p_data) override {
    // Qualified so that the writer's version runs instead of this override calling itself.
    WriterT<I>::setOutputData(p_data);
    // Both parts must get the same array: the caller fetches the output from the writer part,
    // while the bytes are written by the stream.
    this->getLevel().m_bytesStream.setOutputData(p_data);
  }

  // p_size is in bytes, unlike p_count in the writeMultiple methods, which is in values.
  bool_t writeBytes(const void* p_src, size_t p_size) override {
    return this->getLevel().m_bytesStream.writeBytes(p_src, p_size);
  }
  // The stream's writeBytesWithinCapacity, for the serializers that gather a value's bytes.
  [[gnu::always_inline]] bool_t writeBytesWithinCapacity(const void* p_src, size_t p_size) {
    // Not an override like its neighbours, so a serializer must hold the writer by its class, not
    // through the interface, to call it.
    return this->getLevel().m_bytesStream.writeBytesWithinCapacity(p_src, p_size);
  }
  bool_t writeSingleBoolean(const bool_t& p_value) override {
    return this->getLevel().m_bytesStream.writeSingleBoolean(p_value);
  }
  bool_t writeSingleInt8(const int8_t& p_value) override {
    return this->getLevel().m_bytesStream.writeSingleInt8(p_value);
  }
  // The const reference also binds to a converted temporary, so a wider argument compiles and is
  // narrowed before it gets here: 300 passed as the value arrives as 44.
  bool_t writeSingleUInt8(const uint8_t& p_value) override {
    return this->getLevel().m_bytesStream.writeSingleUInt8(p_value);
  }
  bool_t writeSingleInt16(const int16_t& p_value) override {
    return this->getLevel().m_bytesStream.writeSingleInt16(p_value);
  }
  bool_t writeSingleUInt16(const uint16_t& p_value) override {
    return this->getLevel().m_bytesStream.writeSingleUInt16(p_value);
  }
  // The method chosen fixes the type in the output, and this layer adds no mark of it. Changing
  // one of these calls in a serializer means changing the matching read as well.
  bool_t writeSingleInt32(const int32_t& p_value) override {
    return this->getLevel().m_bytesStream.writeSingleInt32(p_value);
  }
  bool_t writeSingleUInt32(const uint32_t& p_value) override {
    return this->getLevel().m_bytesStream.writeSingleUInt32(p_value);
  }
  bool_t writeSingleInt64(const int64_t& p_value) override {
    return this->getLevel().m_bytesStream.writeSingleInt64(p_value);
  }
  bool_t writeSingleUInt64(const uint64_t& p_value) override {
    return this->getLevel().m_bytesStream.writeSingleUInt64(p_value);
  }
  bool_t writeSingleFloat(const float& p_value) override {
    return this->getLevel().m_bytesStream.writeSingleFloat(p_value);
  }
  bool_t writeSingleDouble(const double& p_value) override {
    return this->getLevel().m_bytesStream.writeSingleDouble(p_value);
  }
  // The Base128 writes cover the integers from 16 to 64 bits. p_backwards is passed on as given,
  // and the multiple forms below do not offer it.
  bool_t writeSingleInt16Base128(const int16_t& p_value, bool_t p_backwards) override {
    return this->getLevel().m_bytesStream.writeSingleInt16Base128(p_value, p_backwards);
  }
  bool_t writeSingleUInt16Base128(const uint16_t& p_value, bool_t p_backwards) override {
    return this->getLevel().m_bytesStream.writeSingleUInt16Base128(p_value, p_backwards);
  }
  bool_t writeSingleInt32Base128(const int32_t& p_value, bool_t p_backwards) override {
    return this->getLevel().m_bytesStream.writeSingleInt32Base128(p_value, p_backwards);
  }
  bool_t writeSingleUInt32Base128(const uint32_t& p_value, bool_t p_backwards) override {
    return this->getLevel().m_bytesStream.writeSingleUInt32Base128(p_value, p_backwards);
  }
  bool_t writeSingleInt64Base128(const int64_t& p_value, bool_t p_backwards) override {
    return this->getLevel().m_bytesStream.writeSingleInt64Base128(p_value, p_backwards);
  }
  bool_t writeSingleUInt64Base128(const uint64_t& p_value, bool_t p_backwards) override {
    return this->getLevel().m_bytesStream.writeSingleUInt64Base128(p_value, p_backwards);
  }
  // Const, so a serializer can ask for the size of a value before writing it. The size is the
  // return value, and p_prefixSize is a second output, handed to the stream as it comes. The
  // signed Ext write has no such query in this class.
  uint8_t getSizeSingleUInt32Ext(const uint32_t& p_value, size_t* p_prefixSize) const override {
    return this->getLevel().m_bytesStream.getSizeSingleUInt32Ext(p_value, p_prefixSize);
  }
  // To be read back with readSingleInt32Ext; the plain and Base128 forms are separate methods on
  // both sides.
  bool_t writeSingleInt32Ext(const int32_t& p_value) override {
    return this->getLevel().m_bytesStream.writeSingleInt32Ext(p_value);
  }
  bool_t writeSingleUInt32Ext(const uint32_t& p_value) override {
    return this->getLevel().m_bytesStream.writeSingleUInt32Ext(p_value);
  }
  // p_values must hold at least p_count values. The count itself is not passed on as a value to
  // write, so a reader has to learn it in another way, such as a uint32 written first.
  bool_t writeMultipleBooleans(uint32_t p_count, const bool_t* p_values) override {
    return this->getLevel().m_bytesStream.writeMultipleBooleans(p_count, p_values);
  }
  bool_t writeMultipleInt8(uint32_t p_count, const int8_t* p_values) override {
    return this->getLevel().m_bytesStream.writeMultipleInt8(p_count, p_values);
  }
  bool_t writeMultipleUInt8(uint32_t p_count, const uint8_t* p_values) override {
    return this->getLevel().m_bytesStream.writeMultipleUInt8(p_count, p_values);
  }
  bool_t writeMultipleInt16(uint32_t p_count, const int16_t* p_values) override {
    return this->getLevel().m_bytesStream.writeMultipleInt16(p_count, p_values);
  }
  bool_t writeMultipleUInt16(uint32_t p_count, const uint16_t* p_values) override {
    return this->getLevel().m_bytesStream.writeMultipleUInt16(p_count, p_values);
  }
  bool_t writeMultipleInt32(uint32_t p_count, const int32_t* p_values) override {
    return this->getLevel().m_bytesStream.writeMultipleInt32(p_count, p_values);
  }
  bool_t writeMultipleUInt32(uint32_t p_count, const uint32_t* p_values) override {
    return this->getLevel().m_bytesStream.writeMultipleUInt32(p_count, p_values);
  }
  // As the count has 32 bits, an array of more than 4294967295 values must be written in several
  // calls.
  bool_t writeMultipleInt64(uint32_t p_count, const int64_t* p_values) override {
    return this->getLevel().m_bytesStream.writeMultipleInt64(p_count, p_values);
  }
  bool_t writeMultipleUInt64(uint32_t p_count, const uint64_t* p_values) override {
    return this->getLevel().m_bytesStream.writeMultipleUInt64(p_count, p_values);
  }
  bool_t writeMultipleFloat(uint32_t p_count, const float* p_values) override {
    return this->getLevel().m_bytesStream.writeMultipleFloat(p_count, p_values);
  }
  bool_t writeMultipleDouble(uint32_t p_count, const double* p_values) override {
    return this->getLevel().m_bytesStream.writeMultipleDouble(p_count, p_values);
  }
  bool_t writeMultipleInt16Base128(uint32_t p_count, const int16_t* p_values) override {
    return this->getLevel().m_bytesStream.writeMultipleInt16Base128(p_count, p_values);
  }
  bool_t writeMultipleUInt16Base128(uint32_t p_count, const uint16_t* p_values) override {
    return this->getLevel().m_bytesStream.writeMultipleUInt16Base128(p_count, p_values);
  }
  bool_t writeMultipleInt32Base128(uint32_t p_count, const int32_t* p_values) override {
    return this->getLevel().m_bytesStream.writeMultipleInt32Base128(p_count, p_values);
  }
  bool_t writeMultipleUInt32Base128(uint32_t p_count, const uint32_t* p_values) override {
    return this->getLevel().m_bytesStream.writeMultipleUInt32Base128(p_count, p_values);
  }
  bool_t writeMultipleInt64Base128(uint32_t p_count, const int64_t* p_values) override {
    return this->getLevel().m_bytesStream.writeMultipleInt64Base128(p_count, p_values);
  }
  bool_t writeMultipleUInt64Base128(uint32_t p_count, const uint64_t* p_values) override {
    return this->getLevel().m_bytesStream.writeMultipleUInt64Base128(p_count, p_values);
  }
  // The stream remembers the open block, so the matching endBlock has to come on the same writer,
  // before clear or setOutputData, as both forget open blocks.
  bool_t beginBlock() override { return this->getLevel().m_bytesStream.beginBlock(); }
  // Can fail like a write, so its result needs the same test before the output is used.
  bool_t endBlock() override { return this->getLevel().m_bytesStream.endBlock(); }
  // The reserved object of this level, not the one that belongs to the writer level.
  ObjectReserved* getBinaryWriterReserved() const override { return this->getLevelReserved(); }
};

// The concrete writer over IBinaryWriter; it adds only clone, as everything else comes from the
// template.
class BinaryWriter final : public BinaryWriterT<IBinaryWriter> {
 public:
  // The clone has no output array, so it needs a setOutputData of its own before it can write.
  IObject* clone() const override;
};

}  // namespace zor
