// ZbfSerializer, the writer of the self-describing binary format zbf, the format of every remote
// message body and of the zbf data files. A document is written in two passes over the object
// tree: the header pass describes every structure (the class of each object, each structure
// type) with its fields and ends by emitting the structure table; the value pass then appends the
// values without names, each located later from its end by the reader: fixed-width values, a
// reversed Base128 for the wider integers, and blocks (content followed by its size) for
// strings, arrays, structure values and objects. Nothing is measured in advance or patched
// afterwards: the output is only ever appended to.
//
// One instance writes one document: begin, the header pass, the value pass, the output taken,
// then end.
#pragma once

#include <cstddef>
#include <cstdint>

#include "zor_common/base/pair.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/containers/list.h"
#include "zor_common/runtime/class_guids.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/serialization/serialization_converter.h"
#include "zor_common/text/string.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/serialization/binary_writer.h"
#include "zor_core/serialization/serializer.h"
#include "zor_core/serialization/zbf_format.h"

namespace zor {

// The zbf serializer level: the writer of the document and the structures being described.
struct ZbfSerializerLevel {
  ZOR_CLASS_IDENTITY("ZbfSerializer", ZOR_ZBF_SERIALIZER_CLASS_GUID)

  // Created by begin; holds the output. Null while idle.
  BinaryWriter* m_binaryWriter = nullptr;
  // The structures being described, innermost last, each with the number of declarations made
  // in this description: the next field index.
  List<Pair<ZbfStructureReadingKey*, uint32_t>> m_structureStack;
  // The structures described so far, by name, in the order of their first description; emptied
  // by endWriteHeader, which hands them to m_structuresById.
  HashMap<String, ZbfStructureReadingKey*> m_structureRegistry;
  // Element k-1 is the structure with id k.
  Array<ZbfStructureReadingKey*> m_structuresById;

  void init_This() {}
  // Drops the writer with its output and deletes every structure, whether it reached the table
  // or not.
  void release_This();
  // A copy is idle: documents are not copied.
  void copy_This(const ZbfSerializerLevel&) {}
  bool_t readSerialized_This(IDeserializer*) { return TRUE; }
  bool_t writeSerialized_This(ISerializer*, bool_t, bool_t, bool_t&) { return TRUE; }
};

class ZbfSerializer : public ObjectLevelT<ZbfSerializer, Serializer, ZbfSerializerLevel> {
 public:
  ZbfSerializer() {}
  ~ZbfSerializer() override {}
  ZbfSerializer(const ZbfSerializer&) = delete;
  ZbfSerializer& operator=(const ZbfSerializer&) = delete;

  IObject* clone() const override;

  bool_t begin() override;
  bool_t end() override;

  bool_t beginWriteHeader() override;
  // Assigns the ids ("main_header" 1, the others in the order of their first description) and
  // writes the structure table.
  void endWriteHeader() override;
  // Always true for a name that fits the table: a structure described again declares its fields
  // again, and they are merged by name.
  bool_t beginWriteHeaderStructure(const String& p_typeName) override;
  void endWriteHeaderStructure() override;
  bool_t writeHeaderVariable(const String& p_name, uint8_t p_type, uint8_t p_itemType,
                             const String& p_typeName) override;

  bool_t beginWriteSingleVariable(const String& p_name, bool_t p_declaration) override;
  bool_t beginWriteUnknownSingleVariable(const String& p_name, const String& p_typeName,
                                         bool_t p_declaration) override;
  void endWriteSingleVariable() override;
  bool_t beginWriteSingleObject(const String& p_name, const String& p_className, const String& p_classGUID) override;
  void endWriteSingleObject() override;
  bool_t beginWriteMultipleVariables(const String& p_name, uint32_t p_count, uint8_t p_itemType) override;
  void endWriteMultipleVariables() override;
  bool_t beginWriteSingleVariableItem(uint32_t p_index) override;
  bool_t beginWriteUnknownSingleVariableItem(uint32_t p_index, const String& p_typeName) override;
  void endWriteSingleVariableItem() override;
  bool_t beginWriteSingleObjectItem(uint32_t p_index, const String& p_className, const String& p_classGUID) override;
  void endWriteSingleObjectItem() override;
  bool_t writeNumberOfItems(const uint32_t& p_count) override;

  const uint8_t* getOutputData() const override;
  size_t getOutputDataSize() const override;
  bool_t isBinary() const override { return TRUE; }
  bool_t isHeaderRequired() const override { return TRUE; }
  bool_t writeSingleString(const String& p_value) override;

  // Values carry neither names nor type bytes; the hexadecimal, attribute and converter arguments
  // belong to the text formats.
  bool_t writeSingleBooleanVariable(const String& p_name, const bool_t& p_value, bool_t p_attribute,
                                    SerializationConverter_FUNC<bool_t> p_converter) override;
#define ZOR_ZBF_SERIALIZER_DECLARE_INTEGER(p_kind, p_type, p_code)                                          \
  bool_t writeSingle##p_kind##Variable(const String& p_name, const p_type& p_value, bool_t p_hexadecimal,   \
                                       bool_t p_attribute, SerializationConverter_FUNC<p_type> p_converter) \
      override;
  ZOR_SERIALIZER_INTEGER_TYPES(ZOR_ZBF_SERIALIZER_DECLARE_INTEGER)
#undef ZOR_ZBF_SERIALIZER_DECLARE_INTEGER
  bool_t writeSingleFloatVariable(const String& p_name, const float& p_value, bool_t p_attribute,
                                  SerializationConverter_FUNC<float> p_converter) override;
  bool_t writeSingleDoubleVariable(const String& p_name, const double& p_value, bool_t p_attribute,
                                   SerializationConverter_FUNC<double> p_converter) override;
  bool_t writeSingleStringVariable(const String& p_name, const String& p_value, bool_t p_attribute,
                                   SerializationConverter_FUNC<String> p_converter) override;

  // A null p_values is written as an empty array whatever p_count says.
  bool_t writeMultipleBooleanVariables(const String& p_name, uint32_t p_count, const bool_t* p_values,
                                       uint32_t p_valuesPerLine) override;
#define ZOR_ZBF_SERIALIZER_DECLARE_MULTIPLE_INTEGER(p_kind, p_type, p_code)                                  \
  bool_t writeMultiple##p_kind##Variables(const String& p_name, uint32_t p_count, const p_type* p_values,    \
                                          uint32_t p_valuesPerLine, bool_t p_hexadecimal) override;
  ZOR_SERIALIZER_MULTIPLE_INTEGER_TYPES(ZOR_ZBF_SERIALIZER_DECLARE_MULTIPLE_INTEGER)
#undef ZOR_ZBF_SERIALIZER_DECLARE_MULTIPLE_INTEGER
  bool_t writeMultipleUInt8Variables(const String& p_name, uint32_t p_count, const uint8_t* p_values,
                                     uint32_t p_valuesPerLine, bool_t p_hexadecimal,
                                     SerializationConverter_FUNC<uint8_t> p_converter) override;
  bool_t writeMultipleFloatVariables(const String& p_name, uint32_t p_count, const float* p_values,
                                     uint32_t p_valuesPerLine) override;
  bool_t writeMultipleDoubleVariables(const String& p_name, uint32_t p_count, const double* p_values,
                                      uint32_t p_valuesPerLine) override;
  bool_t writeMultipleStringVariables(const String& p_name, uint32_t p_count, const String* p_values,
                                      uint32_t p_valuesPerLine) override;
  bool_t writeNullObject() override;
  bool_t writeEmptyVariable() override;

 private:
  // The text of p_value (its base64 form) after its length, a UInt16 Base128 for names and a
  // UInt32 Base128 for string values. A name whose text does not fit a UInt16 is refused with a
  // log line rather than written with a truncated length.
  bool_t writeText(const String& p_value, bool_t p_name);
  // Opens a block and writes the object header: class name, 16 GUID bytes, the byte 0.
  bool_t beginObjectBlock(const String& p_className, const String& p_classGUID);
  // Opens a block and writes the type name before the structure value.
  bool_t beginTypedBlock(const String& p_typeName);
  // Closes the innermost block; without a writer nothing happens.
  void closeBlock();
  // Count, values, closing; a null p_values writes no values and a count of 0.
  template <typename T, typename W>
  bool_t writeMultipleValues(const String& p_name, uint32_t p_count, const T* p_values, uint8_t p_itemType,
                             W p_write);
  // Assigns the ids and moves the registered structures into m_structuresById.
  void assignStructureIds();
  void writeStructureTable();
};

}  // namespace zor
