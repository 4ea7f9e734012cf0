// RawDeserializer, the reader of the raw object format (see RawSerializer): it takes the next
// bytes for every variable asked for, since the format stores no names, so the caller asks for
// exactly what was written, in the same order and types, and found is true for each of them.
//
// One document per run: begin binds a binary reader to the caller's bytes, which are neither
// copied nor owned and must stay unchanged until end.
//
// Everything read is checked against the input: a stored length or count is compared with the
// input's size before anything is made for it, a string or name whose text is not base64 fails
// the read, and a class or type name longer than a writer may store is refused.
#pragma once

#include <cstddef>
#include <cstdint>

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/serialization/i_binary_reader.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/serialization/serialization_converter.h"
#include "zor_common/text/string.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/serialization/object_header_cache.h"
#include "zor_core/serialization/deserializer.h"

namespace zor {

// The raw deserializer level: the reader of the current run and the size of its input.
struct RawDeserializerLevel : TransientLevelSteps {
  ZOR_CLASS_IDENTITY("RawDeserializer", ZOR_RAW_DESERIALIZER_CLASS_GUID)

  // Owned; null outside a run.
  IBinaryReader* m_reader = nullptr;
  // The bound on every length and count read.
  size_t m_inputSize = 0;
  // The last object header's class, as stored and as read: the members of an array are mostly of
  // one class, whose name is then decoded and whose GUID text is made once.
  ObjectHeaderCache m_header;

  void init_This();
  void release_This();
  // A copy holds no run.
  void copy_This(const RawDeserializerLevel& p_src);
};

class RawDeserializer : public ObjectLevelT<RawDeserializer, Deserializer, RawDeserializerLevel> {
 public:
  // Raw keeps no object's size: an object entered and not made fails the read
  // (DeserializerReserved::passesOverUnmadeObjects).
  RawDeserializer();

  IObject* clone() const override;

  // A null p_data counts as no bytes.
  bool_t begin(const void* p_data, size_t p_size) override;
  bool_t end() override;

  bool_t beginReadSingleVariable(const String& p_name, bool_t& p_found) override;
  bool_t beginReadUnknownSingleVariable(const String& p_name, String& p_typeName) override;
  void endReadSingleVariable() override {}
  // A null object gives found false and TRUE, with the current class name and GUID text empty.
  bool_t beginReadSingleObject(const String& p_name, bool_t& p_found) override;
  void endReadSingleObject() override {}
  // The stored count becomes getNumberOfItems; no item type is stored.
  bool_t beginReadMultipleVariables(const String& p_name, bool_t& p_found, uint8_t* p_itemType) override;
  void endReadMultipleVariables(uint8_t) override {}
  bool_t beginReadSingleVariableItem(uint32_t p_index, bool_t& p_found) override;
  bool_t beginReadUnknownSingleVariableItem(uint32_t p_index, String& p_typeName) override;
  void endReadSingleVariableItem() override {}
  bool_t beginReadSingleObjectItem(uint32_t p_index, bool_t& p_found) override;
  void endReadSingleObjectItem() override {}
  bool_t readNumberOfItems() override;

  bool_t isBinary() const override { return TRUE; }
  bool_t isHeaderRequired() const override { return FALSE; }
  bool_t readSingleString(String& p_value) override;

  // The caller-sized forms fail, found unchanged, when the stored count is not p_count. The array
  // forms end holding exactly the stored values (none for a stored count of 0).
#define ZOR_RAW_DESERIALIZER_DECLARE(p_kind, p_type, p_code)                                                        \
  bool_t readSingle##p_kind##Variable(const String& p_name, bool_t& p_found, p_type& p_value,                       \
                                      SerializationConverter_FUNC<p_type> p_converter) override;                    \
  bool_t readMultiple##p_kind##Variables(const String& p_name, bool_t& p_found, uint32_t p_count, p_type* p_values, \
                                         SerializationConverter_FUNC<p_type> p_converter) override;                 \
  bool_t readMultiple##p_kind##Variables(const String& p_name, bool_t& p_found, Array<p_type>& p_values,            \
                                         SerializationConverter_FUNC<p_type> p_converter) override;
  ZOR_SERIALIZER_ALL_TYPES(ZOR_RAW_DESERIALIZER_DECLARE)
#undef ZOR_RAW_DESERIALIZER_DECLARE

 private:
  // The reader of the run, null (with the reason logged in the name of p_function) outside one.
  IBinaryReader* getRunReader(const char* p_function);
  // A stored count or length (32-bit Base128 rules, which the 16-bit lengths follow too).
  bool_t readCount(IBinaryReader* p_reader, uint32_t& p_count);
  // p_count items of at least p_itemSize bytes each fit the input; the reason is logged when not.
  bool_t checkCount(uint32_t p_count, size_t p_itemSize, const char* p_function) const;
  // p_length bytes of base64 text, decoded into p_value.
  bool_t readText(IBinaryReader* p_reader, uint32_t p_length, String& p_value, const char* p_function);
  bool_t readStringValue(IBinaryReader* p_reader, String& p_value, const char* p_function);
  bool_t readTypeName(String& p_typeName, const char* p_message, const char* p_function)
      __attribute__((format(printf, 3, 0)));
  bool_t readObjectHeader(bool_t& p_found, const char* p_function);
};

}  // namespace zor
