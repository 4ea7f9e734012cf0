// ZbfSerializer, the writer of the self-describing binary format zbf, the format of every remote
// message body and of the zbf data files. A document is written in two passes over the object
// tree: the header pass describes every structure (the class of each object, each structure
// type) with its fields and ends by emitting the structure table; the value pass then appends the
// values without names, each located later from its end by the reader: fixed-width values, a
// reversed Base128 for the wider integers, and blocks (content followed by its size) for
// strings, arrays, structure values and objects. Nothing is measured in advance or patched
// afterwards: the output is only ever appended to.
//
// One name has one field list in a document: the union of the fields that the descriptions of a
// structure declare, in the order they are first met, each name at one index. Where a value
// leaves out some of them (variable values of different kinds in one document, each with its
// own value field), the value pass places every value at its field's index and writes a stand-in
// for each field the value leaves out: the empty block for the block forms, which readers take
// for an absent field, and zero bytes for the fixed forms. A document whose every value writes
// the whole list is written as it comes, with no placing.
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
#include "zor_common/base/guid.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/serialization/serialization_converter.h"
#include "zor_common/text/string.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/serialization/object_header_cache.h"
#include "zor_core/serialization/binary_writer.h"
#include "zor_core/serialization/serializer.h"
#include "zor_core/serialization/zbf_format.h"

namespace zor {

// A structure value, or an array, that the value pass is writing, while values are placed.
struct ZbfValueFrame {
  // The structure whose fields are being written; null for an array, or for a value of no
  // described structure, whose values go as they come.
  ZbfStructureReadingKey* m_structure = nullptr;
  // The index of the field whose value comes next.
  uint32_t m_nextIndex = 0;
  // For an array: the structure of its structure-type items, null for other items.
  ZbfStructureReadingKey* m_itemStructure = nullptr;
  bool_t m_array = FALSE;
};

// The zbf serializer level: the writer of the document and the structures being described.
struct ZbfSerializerLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("ZbfSerializer", ZOR_ZBF_SERIALIZER_CLASS_GUID)

  // Created by begin; holds the output. Null while idle.
  BinaryWriter* m_binaryWriter = nullptr;
  // The structures being described, innermost last, each with the number of declarations made
  // in this description: the next field index. Grows only while a header pass runs, so the
  // description of every member of an array reuses its place.
  Array<Pair<ZbfStructureReadingKey*, uint32_t>> m_structureStack;
  // The structures described so far, by name, in the order of their first description; emptied
  // by endWriteHeader, which hands them to m_structuresById.
  HashMap<String, ZbfStructureReadingKey*> m_structureRegistry;
  // The structure of the last description begun, one of m_structureRegistry; null outside the
  // header pass.
  ZbfStructureReadingKey* m_lastDescribed = nullptr;
  // Element k-1 is the structure with id k.
  Array<ZbfStructureReadingKey*> m_structuresById;
  // Set by endWriteHeader when some structure is sparse: the value pass then places values.
  bool_t m_placesValues = FALSE;
  // While values are placed: the structures by name (owned by m_structuresById) and the values
  // being written, innermost last.
  HashMap<String, ZbfStructureReadingKey*> m_structuresByName;
  Array<ZbfValueFrame> m_valueStack;
  // What an object header takes from its class alone, kept from the last header written: the
  // members of an array are mostly of one class, whose name and GUID are then converted once.
  // The empty GUID text stands for the all-zero GUID.
  ObjectHeaderCache m_header;
  // The whole header of m_header's class (name length, name text, GUID bytes, flag) once it has
  // been written; m_headerSize 0 until then, and for a name too long to be gathered.
  uint8_t m_headerBytes[3 + 252 + 16 + 1] = {};
  uint32_t m_headerSize = 0;

  // Drops the writer with its output and deletes every structure, whether it reached the table
  // or not.
  void release_This();
  // A copy is idle: documents are not copied.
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
  // again, and they are merged by name, a new name taking the next index.
  bool_t beginWriteHeaderStructure(const String& p_typeName) override;
  void endWriteHeaderStructure() override;
  bool_t writeHeaderVariable(const String& p_name, uint8_t p_type, uint8_t p_itemType,
                             const String& p_typeName) override;
  // The declarations of the plain fields go straight to the structure, as writeHeaderVariable
  // with no type name: the header pass makes one for every field of every object.
#define ZOR_ZBF_SERIALIZER_DECLARE_HEADER(p_kind, p_type, p_code)                                                   \
  bool_t writeHeaderSingle##p_kind##Variable(const String& p_name, const p_type& p_value, bool_t& p_flag) override; \
  bool_t writeHeaderMultiple##p_kind##Variables(const String& p_name, uint32_t p_count, const p_type* p_values,     \
                                                bool_t& p_flag) override;
  ZOR_SERIALIZER_ALL_TYPES(ZOR_ZBF_SERIALIZER_DECLARE_HEADER)
#undef ZOR_ZBF_SERIALIZER_DECLARE_HEADER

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
  // Whether p_name's text fits the length a reader takes for a class or type name inside a value;
  // the refusal is logged in the name of p_function with p_kind ("className", "typeName"), as the
  // readers name it.
  static bool_t fitsValueNameLength(const String& p_name, const char* p_kind, const char* p_function);
  // Opens a block and writes the object header: class name, 16 GUID bytes, the byte 0.
  bool_t beginObjectBlock(const String& p_className, const String& p_classGUID, const char* p_function);
  // Opens a block and writes the type name before the structure value.
  bool_t beginTypedBlock(const String& p_typeName, const char* p_kind, const char* p_function);
  // Closes the innermost block; without a writer nothing happens.
  void closeBlock();
  // Count, values, closing; a null p_values writes no values and a count of 0.
  template <typename T, typename W>
  bool_t writeMultipleValues(const String& p_name, uint32_t p_count, const T* p_values, uint8_t p_itemType,
                             W p_write);
  // writeHeaderVariable's work, with no type name when p_typeName is null; inline where it is
  // used, in the serializer's own source.
  inline bool_t declareField(const String& p_name, uint8_t p_type, uint8_t p_itemType, const String* p_typeName);
  // The first declaration of p_name in the structure on top of the stack, or one out of the
  // order of its fields.
  bool_t declareNewField(const String& p_name, uint8_t p_type, uint8_t p_itemType, const String& p_typeName);
  // Assigns the ids and moves the registered structures into m_structuresById.
  void assignStructureIds();
  void writeStructureTable();
  // Ends the description on top of the structure stack; notes a structure whose descriptions
  // leave out fields.
  void endDescription();
  // While values are placed: moves to the field p_name of the structure being written (with a
  // null p_name, a value that carries no name, to the next field), writing the stand-ins of the
  // fields before it that were left out; p_field receives the field, null when it is not placed.
  // False, logged, for a field whose place was already passed.
  inline bool_t placeValue(const String* p_name, const ZbfStructureField** p_field, const char* p_function);
  bool_t placeValueInStructure(const String* p_name, const ZbfStructureField** p_field, const char* p_function);
  // Zero bytes, or the empty block, for the fields [p_from, p_to) of p_structure.
  bool_t writeStandIns(const ZbfStructureReadingKey* p_structure, uint32_t p_from, uint32_t p_to);
  // While values are placed: the structure of a structure-type field, and of a class name.
  ZbfStructureReadingKey* findFieldStructure(const ZbfStructureField* p_field) const;
  ZbfStructureReadingKey* findNamedStructure(const String& p_name) const;
  // The item structure of the array being written, null when none.
  ZbfStructureReadingKey* getItemStructure() const;
  void pushValueFrame(ZbfStructureReadingKey* p_structure, bool_t p_array, ZbfStructureReadingKey* p_itemStructure);
  // Writes the stand-ins of the fields the value left out at its end, then drops its frame.
  void popValueFrame();
  // Places the array, opens its block and writes the count.
  bool_t openArray(const String& p_name, uint32_t p_count, const ZbfStructureField** p_field, const char* p_function);
};

}  // namespace zor
