// One record as a peer sends it in zbf: the document of one structure variable "value". Reading it
// back from what it writes gives the same bytes, which the negotiation targets check. An object
// travels the same way as one object variable "value", read untrusted as a received message is.
#pragma once

#include <cstdint>
#include <vector>

#include "fuzz_check.h"
#include "zor_common/containers/array.h"
#include "zor_common/object/i_object.h"
#include "zor_common/runtime/data_file.h"
#include "zor_common/runtime/interface_class_guid.h"
#include "zor_common/serialization/deserializer_trust.h"
#include "zor_common/text/string.h"
#include "zor_core/serialization/zbf_deserializer.h"
#include "zor_core/serialization/zbf_serializer.h"

typedef std::vector<uint8_t> FuzzBytes;

template <typename T>
zor::bool_t zor_fuzzReadRecord(const uint8_t* p_data, size_t p_size, T& p_record) {
  zor::ZbfDeserializer reader;
  zor::bool_t found = FALSE;
  const zor::bool_t read = reader.begin(p_data, p_size) &&
                           reader.readSingleStructureTypeVariable(zor::String("value"), found, p_record, nullptr) &&
                           found;
  reader.end();
  return read;
}

template <typename T>
FuzzBytes zor_fuzzWriteRecord(const T& p_record) {
  zor::ZbfSerializer writer;
  const zor::String name("value");
  ZOR_FUZZ_CHECK(writer.begin());
  ZOR_FUZZ_CHECK(writer.beginWriteHeader());
  zor::bool_t flag = FALSE;
  ZOR_FUZZ_CHECK(writer.writeHeaderSingleStructureTypeVariable(name, &p_record, flag));
  writer.endWriteHeader();
  ZOR_FUZZ_CHECK(writer.writeSingleStructureTypeVariable(name, p_record));
  const uint8_t* output = writer.getOutputData();
  FuzzBytes bytes(output, output + writer.getOutputDataSize());
  ZOR_FUZZ_CHECK(writer.end());
  return bytes;
}

// What reads whole writes and reads back to the same bytes.
template <typename T>
FuzzBytes zor_fuzzCheckRecordRoundTrip(const T& p_record) {
  const FuzzBytes bytes = zor_fuzzWriteRecord(p_record);
  T again;
  ZOR_FUZZ_CHECK(zor_fuzzReadRecord(bytes.data(), bytes.size(), again));
  ZOR_FUZZ_CHECK(zor_fuzzWriteRecord(again) == bytes);
  return bytes;
}

// The object of the document, created through the allocator registry, or null; read as a received
// message is, whatever interface the caller then asks of it.
inline zor::IObject* zor_fuzzReadObject(const uint8_t* p_data, size_t p_size) {
  zor::ZbfDeserializer reader;
  // A reader on the stack has its companion, and untrusted is where it starts anyway.
  static_cast<void>(zor_setDeserializerTrusted(&reader, FALSE));
  zor::bool_t found = FALSE;
  zor::IObject* object = nullptr;
  const zor::bool_t read = reader.begin(p_data, p_size) &&
                           reader.readSingleObject<zor::IObject>(zor::String("value"), found, &object, zor::String()) &&
                           found;
  reader.end();
  if (!read && object != nullptr) {
    object->release();
    object = nullptr;
  }
  return object;
}

inline FuzzBytes zor_fuzzWriteObject(zor::IObject* p_object) {
  zor::ZbfSerializer writer;
  const zor::String name("value");
  ZOR_FUZZ_CHECK(writer.begin());
  ZOR_FUZZ_CHECK(writer.beginWriteHeader());
  zor::bool_t flag = FALSE;
  ZOR_FUZZ_CHECK(writer.writeHeaderSingleObject(name, p_object, flag));
  writer.endWriteHeader();
  ZOR_FUZZ_CHECK(writer.writeSingleObject(name, p_object));
  const uint8_t* output = writer.getOutputData();
  FuzzBytes bytes(output, output + writer.getOutputDataSize());
  ZOR_FUZZ_CHECK(writer.end());
  return bytes;
}

// An object as the sources a reader meets hold it: a peer's message when p_format is null (the zbf
// document above), else a data file of the format p_format ("zbf", "raw", "xml", "json").
inline FuzzBytes zor_fuzzSaveObject(zor::IObject* p_object, const char* p_format) {
  if (p_format == nullptr) {
    return zor_fuzzWriteObject(p_object);
  }
  zor::Array<unsigned char> bytes;
  ZOR_FUZZ_CHECK(zor_saveToData(p_object, bytes, zor::String(p_format), FALSE, zor::String()));
  return FuzzBytes(bytes.getData(), bytes.getData() + bytes.getSize());
}

// The object that p_data holds as the source p_format (as above), when it reads and is an I; null
// otherwise, with nothing left behind.
template <typename I>
I* zor_fuzzLoadObject(const uint8_t* p_data, size_t p_size, const char* p_format) {
  zor::IObject* object = nullptr;
  if (p_format == nullptr) {
    object = zor_fuzzReadObject(p_data, p_size);
  } else {
    zor::Array<unsigned char> data;
    data.pushBackRange(p_data, p_size);
    object = zor_loadFromData(data, zor::String(p_format), zor::String());
  }
  I* typed = dynamic_cast<I*>(object);
  if (typed == nullptr && object != nullptr) {
    object->release();
  }
  return typed;
}
