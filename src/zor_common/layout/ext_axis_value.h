// The common services of the six anchored single-axis values (positions x, y, z and dimensions
// width, height, depth): a number of T and a one-byte anchor that says how the number is taken.
// They differ only in their field names, default anchor and enum text converter, so one macro
// gives each class its service set and the class names its two fields.
#pragma once

#include <cstdint>
#include <type_traits>

#include "zor_common/base/types.h"
#include "zor_common/layout/layout_value_services.h"

// p_class: the class name; p_number, p_anchor: the field names (also keys and reflection names);
// p_defaultAnchor: the anchor after construction and clear; p_converter: the anchor's converter.
#define ZOR_EXT_AXIS_VALUE_SERVICES(p_class, p_number, p_anchor, p_defaultAnchor, p_converter)                        \
  static_assert(std::is_floating_point_v<T>, #p_class " exists for float and double");                                \
                                                                                                                      \
 public:                                                                                                              \
  p_class() { init_This(); }                                                                                          \
  p_class(T p_value, unsigned char p_anchorValue) : p_number(p_value), p_anchor(p_anchorValue) {}                     \
                                                                                                                      \
  void init_This() {                                                                                                  \
    p_number = 0;                                                                                                     \
    p_anchor = p_defaultAnchor;                                                                                       \
  }                                                                                                                   \
  void clear() { init_This(); }                                                                                       \
  void copy_This(const p_class& p_other) {                                                                            \
    p_number = p_other.p_number;                                                                                      \
    p_anchor = p_other.p_anchor;                                                                                      \
  }                                                                                                                   \
                                                                                                                      \
  /* Exact: the number by IEEE equality (a NaN is unequal even to itself), the anchor by byte. */                     \
  bool_t compare_This(const p_class& p_other) const {                                                                 \
    if (!(p_number == p_other.p_number)) {                                                                            \
      return FALSE;                                                                                                   \
    }                                                                                                                 \
    return p_anchor == p_other.p_anchor ? TRUE : FALSE;                                                               \
  }                                                                                                                   \
  bool_t operator==(const p_class& p_other) const { return compare_This(p_other); }                                   \
  bool_t operator!=(const p_class& p_other) const { return compare_This(p_other) ? FALSE : TRUE; }                    \
                                                                                                                      \
  const String& getClassName() const { return zor_getNameAssociatedToType<p_class<T>>(); }                            \
                                                                                                                      \
  VariableReference* getVariableReferenceByPath(const String& p_path) {                                               \
    String rest;                                                                                                      \
    switch (getFieldNames().findCase(p_path, rest)) {                                                                 \
      case 0:                                                                                                         \
        return ValueServices::referField(p_number, rest);                                                             \
      case 1:                                                                                                         \
        return ValueServices::referField(p_anchor, rest);                                                             \
      default:                                                                                                        \
        return nullptr;                                                                                               \
    }                                                                                                                 \
  }                                                                                                                   \
                                                                                                                      \
  /* A missing number keeps its value; a missing anchor becomes 0, not the default. */                                \
  bool_t readSerialized_This(IDeserializer* p_deserializer) {                                                         \
    if (!ValueServices::readField(p_deserializer, getFieldNames().getKey(0), p_number)) {                             \
      return FALSE;                                                                                                   \
    }                                                                                                                 \
    return LayoutSerialization::readEnumField(p_deserializer, getFieldNames().getKey(1), p_anchor, p_converter);      \
  }                                                                                                                   \
  bool_t readSerialized(IDeserializer* p_deserializer) { return readSerialized_This(p_deserializer); }                \
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_firstPass, bool_t p_header, bool_t& p_flag) const { \
    const ValueFieldNames<2>& names = getFieldNames();                                                                \
    if (p_header) {                                                                                                   \
      return (ValueServices::writeHeaderField(p_serializer, names.getKey(0), p_number, p_flag) &&                     \
              LayoutSerialization::writeHeaderEnumField(p_serializer, names.getKey(1), p_anchor, p_flag))             \
                 ? TRUE                                                                                               \
                 : FALSE;                                                                                             \
    }                                                                                                                 \
    if (!LayoutSerialization::writesPlainFields(p_serializer, p_firstPass)) {                                         \
      return TRUE;                                                                                                    \
    }                                                                                                                 \
    return (ValueServices::writeField(p_serializer, names.getKey(0), p_number) &&                                     \
            LayoutSerialization::writeEnumField(p_serializer, names.getKey(1), p_anchor, p_converter))                \
               ? TRUE                                                                                                 \
               : FALSE;                                                                                               \
  }                                                                                                                   \
  bool_t writeSerialized(ISerializer* p_serializer, bool_t p_header, bool_t& p_flag) const {                          \
    return ValueServices::writeInPasses(*this, p_serializer, p_header, p_flag);                                       \
  }                                                                                                                   \
                                                                                                                      \
 private:                                                                                                             \
  static const ValueFieldNames<2>& getFieldNames() {                                                                  \
    static const char* s_names[] = {#p_number, #p_anchor};                                                            \
    static const ValueFieldNames<2>* const s_fieldNames = new ValueFieldNames<2>(s_names);                            \
    return *s_fieldNames;                                                                                             \
  }                                                                                                                   \
                                                                                                                      \
 public:
