// ZbfDeserializer, the reader of the self-describing binary format zbf, through which every
// message body from a peer and every zbf data file passes. begin reads the structure table at the
// head of the document, refuses a table that could mislead the reader (a structure id outside the
// table, field indices that repeat or leave a gap, an unknown type code, a name that runs past the
// input), and locates the top-level values from the document's end. The objects' readSerialized
// then enter variables, objects and arrays by name and index: each value is located from the end
// of the value that encloses it, so fields that the reading class does not know are stepped over
// unread and fields it knows but the document lacks read as absent.
//
// A value that cannot be located fails the operation that asked for it; no read ever takes bytes
// from a position that was not located. Scalar values stored with another type than the one asked
// for are converted (zbf_deserializer_values.cpp).
//
// One instance reads one document: begin on bytes that stay alive and unchanged until end, the
// reads, then end.
#pragma once

#include <cstddef>
#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/containers/list.h"
#include "zor_common/base/guid.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/serialization/serialization_converter.h"
#include "zor_common/text/string.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/serialization/object_header_cache.h"
#include "zor_core/serialization/binary_reader.h"
#include "zor_core/serialization/deserializer.h"
#include "zor_core/serialization/serializer.h"
#include "zor_core/serialization/zbf_format.h"

namespace zor {

// The zbf deserializer level: the reader over the document and the structure table.
// A copy is idle: documents are not copied.
struct ZbfDeserializerLevel : TransientLevelSteps {
  ZOR_CLASS_IDENTITY("ZbfDeserializer", ZOR_ZBF_DESERIALIZER_CLASS_GUID)

  // Created by begin over the caller's bytes, which it neither copies nor owns. Null while idle.
  BinaryReader* m_binaryReader = nullptr;
  // The document's size: no length or count read from it can describe more bytes than this, so
  // nothing larger is allocated on its word.
  size_t m_inputSize = 0;
  // The structures whose reading was interrupted to enter a nested one, innermost last. Every
  // object of a document enters and leaves once: grow-only, so that neither allocates.
  Array<ZbfStructureReadingKey*> m_keyStack;
  // The structures of the table by name; the first entry of a name wins.
  HashMap<String, ZbfStructureReadingKey*> m_structureRegistry;
  // Element k-1 is the k-th entry of the table. Owns every structure.
  Array<ZbfStructureReadingKey*> m_structuresById;
  // The structure whose fields are being read; null before begin and after unbalanced ends.
  ZbfStructureReadingKey* m_curStructureReadingKey = nullptr;
  // The stored item type of every array entered and not yet left, innermost last. What an array
  // pushed on the reader is decided by what is stored, not by what the caller expects, so a field
  // whose type changed between versions cannot unbalance the reading of its neighbours.
  Array<uint8_t> m_openArrayItemTypes;
  // The last object header's class, as stored and as read, with its structure: the members of an
  // array are mostly of one class, whose name is then decoded, looked up and its GUID made text
  // once. The structure is one of m_structuresById, or null when the table has none of the name.
  ObjectHeaderCache m_header;
  ZbfStructureReadingKey* m_headerStructure = nullptr;

  void init_This() {}
  // Drops the reader and deletes every structure, also one whose entry was being read when begin
  // failed.
  void release_This();
};

class ZbfDeserializer : public ObjectLevelT<ZbfDeserializer, Deserializer, ZbfDeserializerLevel> {
 public:
  ZbfDeserializer() {}
  ~ZbfDeserializer() override {}
  ZbfDeserializer(const ZbfDeserializer&) = delete;
  ZbfDeserializer& operator=(const ZbfDeserializer&) = delete;

  IObject* clone() const override;

  // False on a begun deserializer, and for a document whose table is truncated or inconsistent,
  // lacks "main_header", or whose top-level values cannot all be located. A failed begin leaves
  // the deserializer begun: the caller ends or releases it.
  bool_t begin(const void* p_data, size_t p_size) override;
  bool_t end() override;

  bool_t beginReadSingleVariable(const String& p_name, bool_t& p_found) override;
  bool_t beginReadUnknownSingleVariable(const String& p_name, String& p_typeName) override;
  void endReadSingleVariable() override;
  // A null object, or a class that the table does not describe, reads as not found; nothing is
  // entered then, and the caller does not end it.
  bool_t beginReadSingleObject(const String& p_name, bool_t& p_found) override;
  void endReadSingleObject() override;
  // An empty array reads as absent: p_found and p_itemType are left as the caller set them.
  bool_t beginReadMultipleVariables(const String& p_name, bool_t& p_found, uint8_t* p_itemType) override;
  void endReadMultipleVariables(uint8_t p_itemType) override;
  bool_t beginReadSingleVariableItem(uint32_t p_index, bool_t& p_found) override;
  bool_t beginReadUnknownSingleVariableItem(uint32_t p_index, String& p_typeName) override;
  void endReadSingleVariableItem() override;
  bool_t beginReadSingleObjectItem(uint32_t p_index, bool_t& p_found) override;
  void endReadSingleObjectItem() override;
  bool_t readNumberOfItems() override;

  bool_t isBinary() const override { return TRUE; }
  bool_t isHeaderRequired() const override { return TRUE; }
  bool_t readSingleString(String& p_value) override;

  // The scalar reads convert a value stored with another scalar type; a stored string, structure,
  // object or array makes them fail with found true. The converters belong to the text formats.
#define ZOR_ZBF_DESERIALIZER_DECLARE_READS(p_kind, p_type, p_code)                                                 \
  bool_t readSingle##p_kind##Variable(const String& p_name, bool_t& p_found, p_type& p_value,                      \
                                      SerializationConverter_FUNC<p_type> p_converter) override;                   \
  bool_t readMultiple##p_kind##Variables(const String& p_name, bool_t& p_found, uint32_t p_count, p_type* p_values, \
                                         SerializationConverter_FUNC<p_type> p_converter) override;                \
  bool_t readMultiple##p_kind##Variables(const String& p_name, bool_t& p_found, Array<p_type>& p_values,           \
                                         SerializationConverter_FUNC<p_type> p_converter) override;
  ZOR_SERIALIZER_ALL_TYPES(ZOR_ZBF_DESERIALIZER_DECLARE_READS)
#undef ZOR_ZBF_DESERIALIZER_DECLARE_READS

 private:
  // The field p_name of the current structure, null when it has none.
  const ZbfStructureField* findField(const String& p_name) const;
  // Moves the reader to the located value p_index of the group on top.
  bool_t positionOn(size_t p_index);
  // Moves the reader to the value of p_field; p_present is false when that value is the empty
  // block, which no value of a string, an array, an object or a structure with fields is: the
  // writer's stand-in for a field that the value of the structure leaves out.
  bool_t positionOnField(const ZbfStructureField* p_field, bool_t& p_present);
  // positionOnField for the field p_name when the current structure has it with type p_type;
  // otherwise p_field is null, p_present false and the answer TRUE, as for an absent value.
  bool_t positionOnFieldOfType(const String& p_name, uint8_t p_type, const ZbfStructureField*& p_field,
                               bool_t& p_present);
  // A text of p_length characters at the current position, decoded into p_value. A length beyond
  // the input, a short read or a text that is no base64 fails and leaves p_value alone.
  bool_t readText(uint32_t p_length, String& p_value);
  // A text after its UInt32 Base128 length, read forwards.
  bool_t readLengthAndText(String& p_value);
  // The type-name prefix of a structure value: its length (refused above 1024 characters with
  // p_message) and its text. p_typeName is emptied first.
  bool_t readTypeName(String& p_typeName, const char* p_message);
  // Locates the values of p_structure's fields in the value the reader is positioned on, as a
  // group on the reader. On failure no group is left behind.
  bool_t locateFields(const ZbfStructureReadingKey* p_structure);
  // Locates p_count items of p_itemType as a group, with the same guarantee.
  bool_t locateItems(uint32_t p_count, uint8_t p_itemType);
  // Pushes the current key and makes p_structure current over its located fields.
  bool_t enterStructure(ZbfStructureReadingKey* p_structure);
  // The structure of table id p_id; null for 0 or an id beyond the table.
  ZbfStructureReadingKey* findStructureById(uint32_t p_id) const;
  // Pops the group and restores the enclosing key.
  void leaveStructure();
  // Whether the innermost open array holds items of p_itemType; refusals are logged.
  bool_t isInArrayOf(uint8_t p_itemType, uint32_t p_index) const;
  // Reads the object header at the current position and enters the class's structure.
  bool_t readObjectHeader(bool_t& p_found);
  // One entry of the table; the structure is owned by m_structuresById as soon as it exists.
  bool_t readStructureEntry(uint32_t p_count);
  bool_t readTable();

  // The value reads (zbf_deserializer_values.cpp); R names the requested type and its type code,
  // since Boolean and UInt8 share a C++ type.
  template <typename R>
  bool_t readSingleValue(const String& p_name, bool_t& p_found, typename R::Type& p_value, const char* p_label);
  template <typename R>
  bool_t readMultipleValues(const String& p_name, bool_t& p_found, uint32_t p_count, typename R::Type* p_values);
  template <typename R>
  bool_t readMultipleValues(const String& p_name, bool_t& p_found, Array<typename R::Type>& p_values);
  bool_t readSingleStringValue(const String& p_name, bool_t& p_found, String& p_value);
  bool_t readMultipleStrings(const String& p_name, bool_t& p_found, uint32_t p_count, String* p_values);
  bool_t readMultipleStrings(const String& p_name, bool_t& p_found, Array<String>& p_values);
};

}  // namespace zor
