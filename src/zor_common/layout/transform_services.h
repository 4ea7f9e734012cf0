// The services that the 2D and the 3D transform share. Both hold the five fields "baseMatrix",
// "position", "rotation", "scale" and "skew" in that order, each a nested value of its own, except
// the rotation of the 2D transform: a plain number, which nevertheless goes out as a child value
// in the passes of the nested members, so a text format writes all five in its second pass.
#pragma once

#include <type_traits>

#include "zor_common/base/types.h"
#include "zor_common/layout/layout_value_services.h"
#include "zor_common/math/value_services.h"
#include "zor_common/reflection/variable_reference.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/text/string.h"

// The service set of the transform class template p_class (over T) on top of TransformServices;
// the class adds its constructors, init_This, release_This and clear.
#define ZOR_TRANSFORM_SERVICES(p_class)                                                                                \
  void copy_This(const p_class& p_other) { TransformServices::copy(*this, p_other); }                                  \
  p_class& operator=(const p_class& p_other) {                                                                         \
    if (this != &p_other) {                                                                                            \
      clear();                                                                                                         \
      copy_This(p_other);                                                                                              \
    }                                                                                                                  \
    return *this;                                                                                                      \
  }                                                                                                                    \
                                                                                                                       \
  bool_t compare_This(const p_class& p_other) const { return TransformServices::compare(*this, p_other); }             \
  bool_t operator==(const p_class& p_other) const { return compare_This(p_other); }                                    \
  bool_t operator!=(const p_class& p_other) const { return compare_This(p_other) ? FALSE : TRUE; }                     \
                                                                                                                       \
  const String& getClassName() const { return zor_getNameAssociatedToType<p_class<T>>(); }                             \
                                                                                                                       \
  VariableReference* getVariableReferenceByPath(const String& p_path) {                                                \
    return TransformServices::refer(*this, p_path);                                                                    \
  }                                                                                                                    \
                                                                                                                       \
  bool_t readSerialized_This(IDeserializer* p_deserializer) { return TransformServices::read(*this, p_deserializer); } \
  bool_t readSerialized(IDeserializer* p_deserializer) { return readSerialized_This(p_deserializer); }                 \
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_firstPass, bool_t p_header, bool_t& p_flag) const {  \
    return TransformServices::write(*this, p_serializer, p_firstPass, p_header, p_flag);                               \
  }                                                                                                                    \
  bool_t writeSerialized(ISerializer* p_serializer, bool_t p_header, bool_t& p_flag) const {                           \
    return ValueServices::writeInPasses(*this, p_serializer, p_header, p_flag);                                        \
  }

namespace zor {

struct TransformServices {
  // Field by field in table order (the nested ones by their assignment).
  template <typename X>
  static void copy(X& p_to, const X& p_from) {
    p_to.baseMatrix = p_from.baseMatrix;
    p_to.position = p_from.position;
    p_to.rotation = p_from.rotation;
    p_to.scale = p_from.scale;
    p_to.skew = p_from.skew;
  }

  // Exact, in table order: a NaN anywhere makes a value unequal even to itself.
  template <typename X>
  static bool_t compare(const X& p_a, const X& p_b) {
    if (!(p_a.baseMatrix == p_b.baseMatrix) || !(p_a.position == p_b.position) || !(p_a.rotation == p_b.rotation) ||
        !(p_a.scale == p_b.scale)) {
      return FALSE;
    }
    return (p_a.skew == p_b.skew) ? TRUE : FALSE;
  }

  // A field by name, or what the nested field's own paths give below it; nothing goes on behind a
  // plain rotation.
  template <typename X>
  static VariableReference* refer(X& p_value, const String& p_path) {
    String rest;
    switch (getFieldNames().findCase(p_path, rest)) {
      case 0:
        return LayoutSerialization::referMember(p_value.baseMatrix, rest);
      case 1:
        return LayoutSerialization::referMember(p_value.position, rest);
      case 2:
        return referRotation(p_value.rotation, rest);
      case 3:
        return LayoutSerialization::referMember(p_value.scale, rest);
      case 4:
        return LayoutSerialization::referMember(p_value.skew, rest);
      default:
        return nullptr;
    }
  }

  // A missing key leaves its field as it was.
  template <typename X>
  static bool_t read(X& p_value, IDeserializer* p_deserializer) {
    const ValueFieldNames<5>& names = getFieldNames();
    if (!LayoutSerialization::readMember(p_deserializer, names.getKey(0), p_value.baseMatrix) ||
        !LayoutSerialization::readMember(p_deserializer, names.getKey(1), p_value.position) ||
        !readRotation(p_deserializer, names.getKey(2), p_value.rotation) ||
        !LayoutSerialization::readMember(p_deserializer, names.getKey(3), p_value.scale)) {
      return FALSE;
    }
    return LayoutSerialization::readMember(p_deserializer, names.getKey(4), p_value.skew);
  }

  template <typename X>
  static bool_t write(const X& p_value, ISerializer* p_serializer, bool_t p_firstPass, bool_t p_header,
                      bool_t& p_flag) {
    const ValueFieldNames<5>& names = getFieldNames();
    if (!LayoutSerialization::writeMemberField(p_serializer, p_firstPass, p_header, p_flag, names.getKey(0),
                                               p_value.baseMatrix) ||
        !LayoutSerialization::writeMemberField(p_serializer, p_firstPass, p_header, p_flag, names.getKey(1),
                                               p_value.position) ||
        !writeRotation(p_serializer, p_firstPass, p_header, p_flag, names.getKey(2), p_value.rotation) ||
        !LayoutSerialization::writeMemberField(p_serializer, p_firstPass, p_header, p_flag, names.getKey(3),
                                               p_value.scale)) {
      return FALSE;
    }
    return LayoutSerialization::writeMemberField(p_serializer, p_firstPass, p_header, p_flag, names.getKey(4),
                                                 p_value.skew);
  }

 private:
  // One table for both transforms and both number types: the names are the same.
  static const ValueFieldNames<5>& getFieldNames() {
    static const char* s_names[] = {"baseMatrix", "position", "rotation", "scale", "skew"};
    static const ValueFieldNames<5>* const s_fieldNames = new ValueFieldNames<5>(s_names);
    return *s_fieldNames;
  }

  // The rotation is a nested member unless it is a plain number.
  template <typename R>
  static VariableReference* referRotation(R& p_rotation, const String& p_rest) {
    if constexpr (std::is_arithmetic_v<R>) {
      return ValueServices::referField(p_rotation, p_rest);
    } else {
      return LayoutSerialization::referMember(p_rotation, p_rest);
    }
  }
  template <typename R>
  static bool_t readRotation(IDeserializer* p_deserializer, const String& p_key, R& p_rotation) {
    if constexpr (std::is_arithmetic_v<R>) {
      return ValueServices::readField(p_deserializer, p_key, p_rotation);
    } else {
      return LayoutSerialization::readMember(p_deserializer, p_key, p_rotation);
    }
  }
  template <typename R>
  static bool_t writeRotation(ISerializer* p_serializer, bool_t p_firstPass, bool_t p_header, bool_t& p_flag,
                              const String& p_key, const R& p_rotation) {
    if constexpr (std::is_arithmetic_v<R>) {
      if (p_header) {
        return ValueServices::writeHeaderField(p_serializer, p_key, p_rotation, p_flag);
      }
      if (!LayoutSerialization::writesNestedMembers(p_serializer, p_firstPass)) {
        return TRUE;
      }
      return writeChildNumber(p_serializer, p_key, p_rotation);
    } else {
      return LayoutSerialization::writeMemberField(p_serializer, p_firstPass, p_header, p_flag, p_key, p_rotation);
    }
  }
  // Not as a property: XML makes it a child element of its own.
  static bool_t writeChildNumber(ISerializer* p_serializer, const String& p_key, const float& p_value) {
    return p_serializer->writeSingleFloatVariable(p_key, p_value, FALSE, nullptr);
  }
  static bool_t writeChildNumber(ISerializer* p_serializer, const String& p_key, const double& p_value) {
    return p_serializer->writeSingleDoubleVariable(p_key, p_value, FALSE, nullptr);
  }
};

}  // namespace zor
