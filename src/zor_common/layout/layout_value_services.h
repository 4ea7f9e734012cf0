// What the layout values add to the shared value services of math/value_services.h: one-byte enum
// fields, which the text formats store by name, and nested members (another value held by value,
// a child element in the text formats), each under the pass rules of the serializers. Numbers are
// plain fields and go out in the first pass of a text format, nested members in the second; raw
// and zbf get everything in their single pass.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/math/value_services.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/reflection/variable_reference.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/text/string.h"

// The services of a value derived from another (an anchored vector from its vector, an anchored
// rectangle or box from its plain one): the base's level first in every service, then the own
// level, and a path that names no own field goes whole to the base. The class supplies Level (an
// AnchorLevel or AnchoredExtentLevel), levelFields() in a plain and a const form, getFieldNames()
// and CONVERTERS, and its own constructors, init_This, clear and getClassName.
#define ZOR_DERIVED_LAYOUT_VALUE_SERVICES(p_class, p_base)                                                         \
  void copy_Backwards(const p_class& p_other) {                                                                    \
    p_base::copy_This(p_other);                                                                                    \
    Level::copy(levelFields(), p_other.levelFields());                                                             \
  }                                                                                                                \
                                                                                                                   \
  /* Exact: a NaN anywhere makes a value unequal even to itself. */                                                \
  bool_t compare_Backwards(const p_class& p_other) const {                                                         \
    if (!(static_cast<const p_base&>(*this) == static_cast<const p_base&>(p_other))) {                           \
      return FALSE;                                                                                                \
    }                                                                                                              \
    return Level::compare(levelFields(), p_other.levelFields());                                                   \
  }                                                                                                                \
  bool_t operator==(const p_class& p_other) const { return compare_Backwards(p_other); }                           \
  bool_t operator!=(const p_class& p_other) const { return compare_Backwards(p_other) ? FALSE : TRUE; }            \
  /* The base's fields by their bit patterns, then the own level's (zor_compareBitPatterns). */                  \
  bool_t compareBitPatterns(const p_class& p_other) const {                                                        \
    if (!p_base::compareBitPatterns(p_other)) {                                                                    \
      return FALSE;                                                                                                \
    }                                                                                                              \
    return Level::compareBitPatterns(levelFields(), p_other.levelFields());                                        \
  }                                                                                                                \
                                                                                                                   \
  VariableReference* getVariableReferenceByPath(const String& p_path) {                                            \
    VariableReference* reference = nullptr;                                                                        \
    if (Level::refer(getFieldNames(), p_path, levelFields(), reference)) {                                         \
      return reference;                                                                                            \
    }                                                                                                              \
    return p_base::getVariableReferenceByPath(p_path);                                                             \
  }                                                                                                                \
                                                                                                                   \
  bool_t readSerialized_Backwards(IDeserializer* p_deserializer) {                                                 \
    if (!p_base::readSerialized_This(p_deserializer)) {                                                            \
      return FALSE;                                                                                                \
    }                                                                                                              \
    return Level::read(p_deserializer, getFieldNames(), levelFields(), CONVERTERS);                                \
  }                                                                                                                \
  bool_t readSerialized(IDeserializer* p_deserializer) { return readSerialized_Backwards(p_deserializer); }        \
  bool_t writeSerialized_Backwards(ISerializer* p_serializer, bool_t p_firstPass, bool_t p_header, bool_t& p_flag) \
      const {                                                                                                      \
    if (!p_base::writeSerialized_This(p_serializer, p_firstPass, p_header, p_flag)) {                              \
      return FALSE;                                                                                                \
    }                                                                                                              \
    return Level::write(p_serializer, p_firstPass, p_header, p_flag, getFieldNames(), levelFields(), CONVERTERS);  \
  }                                                                                                                \
  bool_t writeSerialized(ISerializer* p_serializer, bool_t p_header, bool_t& p_flag) const {                       \
    return ValueServices::writeInPasses(p_serializer, [&](bool_t p_firstPass) {                                    \
      return writeSerialized_Backwards(p_serializer, p_firstPass, p_header, p_flag);                               \
    });                                                                                                            \
  }

namespace zor {

struct LayoutSerialization {
  // The serializers' own kind code of a nested structure in a structure description.
  static constexpr uint8_t STRUCTURE_KIND = 254;

  static bool_t writesPlainFields(ISerializer* p_serializer, bool_t p_firstPass) {
    return (p_serializer->isBinary() || p_firstPass) ? TRUE : FALSE;
  }
  static bool_t writesNestedMembers(ISerializer* p_serializer, bool_t p_firstPass) {
    return (p_serializer->isBinary() || !p_firstPass) ? TRUE : FALSE;
  }

  // ---- Enum fields. ----
  static bool_t writeHeaderEnumField(ISerializer* p_serializer, const String& p_key, const uint8_t& p_value,
                                     bool_t& p_flag) {
    return p_serializer->writeHeaderSingleUInt8Variable(p_key, p_value, p_flag);
  }
  // Text formats store the converter's name of the byte, or its number when it has none.
  static bool_t writeEnumField(ISerializer* p_serializer, const String& p_key, uint8_t p_value,
                               SerializationConverter_FUNC<uint8_t> p_converter) {
    const uint8_t byte = p_value;
    return p_serializer->writeSingleUInt8Variable(p_key, byte, FALSE, TRUE, p_converter);
  }
  // An enum whose key is missing becomes 0; on a failed read the field keeps its value.
  static bool_t readEnumField(IDeserializer* p_deserializer, const String& p_key, uint8_t& p_value,
                              SerializationConverter_FUNC<uint8_t> p_converter) {
    bool_t found = FALSE;
    uint8_t byte = 0;
    if (!p_deserializer->readSingleUInt8Variable(p_key, found, byte, p_converter)) {
      return FALSE;
    }
    p_value = byte;
    return TRUE;
  }

  // A run of M enum fields under the table's cases from p_firstCase on, each with its converter;
  // in value mode they are plain fields.
  template <unsigned int N, unsigned int M>
  static bool_t writeEnumFields(ISerializer* p_serializer, bool_t p_firstPass, bool_t p_header, bool_t& p_flag,
                                const ValueFieldNames<N>& p_names, unsigned int p_firstCase,
                                const uint8_t* const (&p_fields)[M],
                                const SerializationConverter_FUNC<uint8_t> (&p_converters)[M]) {
    if (!p_header && !writesPlainFields(p_serializer, p_firstPass)) {
      return TRUE;
    }
    for (unsigned int i = 0; i < M; ++i) {
      const String& key = p_names.getKey(p_firstCase + i);
      const bool_t written = p_header ? writeHeaderEnumField(p_serializer, key, *p_fields[i], p_flag)
                                      : writeEnumField(p_serializer, key, *p_fields[i], p_converters[i]);
      if (!written) {
        return FALSE;
      }
    }
    return TRUE;
  }
  template <unsigned int N, unsigned int M>
  static bool_t readEnumFields(IDeserializer* p_deserializer, const ValueFieldNames<N>& p_names,
                               unsigned int p_firstCase, uint8_t* const (&p_fields)[M],
                               const SerializationConverter_FUNC<uint8_t> (&p_converters)[M]) {
    for (unsigned int i = 0; i < M; ++i) {
      if (!readEnumField(p_deserializer, p_names.getKey(p_firstCase + i), *p_fields[i], p_converters[i])) {
        return FALSE;
      }
    }
    return TRUE;
  }

  // ---- Nested members. ----
  // The member's type is described first when the serializer has not described it yet; the
  // result of that description is not looked at.
  template <typename M>
  static bool_t writeHeaderMember(ISerializer* p_serializer, const String& p_key, const M& p_member, bool_t& p_flag) {
    const String& typeName = zor_getNameAssociatedToType<M>();
    if (p_serializer->beginWriteHeaderStructure(typeName)) {
      p_member.writeSerialized(p_serializer, TRUE, p_flag);
      p_serializer->endWriteHeaderStructure();
    }
    return p_serializer->writeHeaderVariable(p_key, STRUCTURE_KIND, 0, typeName);
  }
  // A nested member opens a variable of its own (XML: a child element).
  template <typename M>
  static bool_t writeMember(ISerializer* p_serializer, const String& p_key, const M& p_member) {
    if (!p_serializer->beginWriteSingleVariable(p_key, FALSE)) {
      return FALSE;
    }
    bool_t flag = FALSE;
    const bool_t result = p_member.writeSerialized(p_serializer, FALSE, flag);
    p_serializer->endWriteSingleVariable();
    return result;
  }
  // The member described in header mode, written in the passes that take nested members.
  template <typename M>
  static bool_t writeMemberField(ISerializer* p_serializer, bool_t p_firstPass, bool_t p_header, bool_t& p_flag,
                                 const String& p_key, const M& p_member) {
    if (p_header) {
      return writeHeaderMember(p_serializer, p_key, p_member, p_flag);
    }
    if (!writesNestedMembers(p_serializer, p_firstPass)) {
      return TRUE;
    }
    return writeMember(p_serializer, p_key, p_member);
  }
  // Never resets first: a member whose key is missing keeps its value. A failed read of the
  // member's content ends at once, without leaving the variable.
  template <typename M>
  static bool_t readMember(IDeserializer* p_deserializer, const String& p_key, M& p_member) {
    bool_t present = FALSE;
    if (!p_deserializer->beginReadSingleVariable(p_key, present)) {
      return FALSE;
    }
    if (!present) {
      return TRUE;
    }
    if (!p_member.readSerialized(p_deserializer)) {
      return FALSE;
    }
    p_deserializer->endReadSingleVariable();
    return TRUE;
  }
  // The member itself, or what its own reflection gives for the rest of the path.
  template <typename M>
  static VariableReference* referMember(M& p_member, const String& p_rest) {
    if (p_rest.getLength() == 0) {
      return new VariableReference(zor_getVariableTypeEnum<M>(), &p_member);
    }
    return p_member.getVariableReferenceByPath(p_rest);
  }
};

// How a value's nested members are read, written and reached by path (see ComponentFields).
struct MemberFieldRules {
  template <typename M>
  static bool_t read(IDeserializer* p_deserializer, const String& p_key, M& p_member) {
    return LayoutSerialization::readMember(p_deserializer, p_key, p_member);
  }
  template <typename M>
  static bool_t write(ISerializer* p_serializer, bool_t p_firstPass, bool_t p_header, bool_t& p_flag,
                      const String& p_key, const M& p_member) {
    return LayoutSerialization::writeMemberField(p_serializer, p_firstPass, p_header, p_flag, p_key, p_member);
  }
  template <typename M>
  static VariableReference* refer(M& p_member, const String& p_rest) {
    return LayoutSerialization::referMember(p_member, p_rest);
  }
};

}  // namespace zor
