// An anchored 3D point over float and double: a Vector3 whose components are instructions, each
// with a position anchor, resolved against a parent box and a reference point. An anchored box
// carries one as its origin.
#pragma once

#include <cstdint>
#include <type_traits>

#include "zor_common/base/types.h"
#include "zor_common/layout/box.h"
#include "zor_common/layout/ext_vector2.h"
#include "zor_common/layout/layout_enums.h"
#include "zor_common/layout/layout_type_names.h"
#include "zor_common/layout/layout_value_services.h"
#include "zor_common/math/vector3.h"

namespace zor {

template <typename T>
class ExtVector3 : public Vector3<T> {
  static_assert(std::is_floating_point_v<T>, "anchored 3D vectors exist for float and double");
  typedef LayoutMemberServices<Vector3<T>> VectorLevel;

 public:
  ExtVector3() : Vector3<T>() { init_This(); }
  ExtVector3(const Vector3<T>& p_vector, unsigned char p_xAnchor, unsigned char p_yAnchor, unsigned char p_zAnchor)
      : Vector3<T>(p_vector), xAnchor(p_xAnchor), yAnchor(p_yAnchor), zAnchor(p_zAnchor) {}
  ExtVector3(const ExtVector3& p_other) : Vector3<T>() { copy_Backwards(p_other); }

  // The components belong to the vector level and are left alone.
  void init_This() {
    xAnchor = 0;
    yAnchor = 0;
    zAnchor = 0;
  }
  void clear() {
    Vector3<T>::clear();
    init_This();
  }
  void copy_Backwards(const ExtVector3& p_other) {
    Vector3<T>::copy_This(p_other);
    xAnchor = p_other.xAnchor;
    yAnchor = p_other.yAnchor;
    zAnchor = p_other.zAnchor;
  }
  ExtVector3& operator=(const ExtVector3& p_other) {
    if (this != &p_other) {
      clear();
      copy_Backwards(p_other);
    }
    return *this;
  }

  bool_t compare_Backwards(const ExtVector3& p_other) const {
    if (!Vector3<T>::operator==(p_other)) {
      return FALSE;
    }
    return (xAnchor == p_other.xAnchor && yAnchor == p_other.yAnchor && zAnchor == p_other.zAnchor) ? TRUE : FALSE;
  }
  bool_t operator==(const ExtVector3& p_other) const { return compare_Backwards(p_other); }
  bool_t operator!=(const ExtVector3& p_other) const { return compare_Backwards(p_other) ? FALSE : TRUE; }

  // A String of its own with the type name's text.
  const String& getClassName() const {
    static const String s_className(zor_getNameAssociatedToType<ExtVector3<T>>());
    return s_className;
  }

  // Resolves x, y, then z against the parent box, in the box's frame; p_reference serves the
  // anchor 5. An anchor above 5 ends the call with FALSE, the axes before it already written.
  bool_t solveVector(Vector3<T>& p_out, const Vector3<T>& p_reference, const Box<T>& p_box) const {
    if (!ExtVectorAxisSolver<T>::solve(this->x, xAnchor, p_box.x, p_box.width, p_reference.x, p_out.x)) {
      return FALSE;
    }
    if (!ExtVectorAxisSolver<T>::solve(this->y, yAnchor, p_box.y, p_box.height, p_reference.y, p_out.y)) {
      return FALSE;
    }
    return ExtVectorAxisSolver<T>::solve(this->z, zAnchor, p_box.z, p_box.depth, p_reference.z, p_out.z);
  }

  // The anchors by name; every other path goes whole to the vector level.
  VariableReference* getVariableReferenceByPath(const String& p_path) {
    String rest;
    switch (getFieldNames().findCase(p_path, rest)) {
      case 0:
        return LayoutSerialization::referField(xAnchor, rest);
      case 1:
        return LayoutSerialization::referField(yAnchor, rest);
      case 2:
        return LayoutSerialization::referField(zAnchor, rest);
      default:
        return VectorLevel::getVariableReferenceByPath(*this, p_path);
    }
  }

  bool_t readSerialized_Backwards(IDeserializer* p_deserializer) {
    if (!VectorLevel::readSerialized_This(*this, p_deserializer)) {
      return FALSE;
    }
    const LayoutFieldNames<3>& names = getFieldNames();
    if (!LayoutSerialization::readEnumField(p_deserializer, names.getKey(0), xAnchor, zor_convertPositionXAnchorEnum) ||
        !LayoutSerialization::readEnumField(p_deserializer, names.getKey(1), yAnchor, zor_convertPositionYAnchorEnum)) {
      return FALSE;
    }
    return LayoutSerialization::readEnumField(p_deserializer, names.getKey(2), zAnchor, zor_convertPositionZAnchorEnum);
  }
  bool_t readSerialized(IDeserializer* p_deserializer) { return readSerialized_Backwards(p_deserializer); }

  bool_t writeSerialized_Backwards(ISerializer* p_serializer, bool_t p_firstPass, bool_t p_header,
                                   bool_t& p_flag) const {
    if (!VectorLevel::writeSerialized_This(*this, p_serializer, p_firstPass, p_header, p_flag)) {
      return FALSE;
    }
    const LayoutFieldNames<3>& names = getFieldNames();
    if (p_header) {
      return (LayoutSerialization::writeHeaderEnumField(p_serializer, names.getKey(0), xAnchor, p_flag) &&
              LayoutSerialization::writeHeaderEnumField(p_serializer, names.getKey(1), yAnchor, p_flag) &&
              LayoutSerialization::writeHeaderEnumField(p_serializer, names.getKey(2), zAnchor, p_flag))
                 ? TRUE
                 : FALSE;
    }
    if (!LayoutSerialization::writesPlainFields(p_serializer, p_firstPass)) {
      return TRUE;
    }
    return (LayoutSerialization::writeEnumField(p_serializer, names.getKey(0), xAnchor,
                                                zor_convertPositionXAnchorEnum) &&
            LayoutSerialization::writeEnumField(p_serializer, names.getKey(1), yAnchor,
                                                zor_convertPositionYAnchorEnum) &&
            LayoutSerialization::writeEnumField(p_serializer, names.getKey(2), zAnchor, zor_convertPositionZAnchorEnum))
               ? TRUE
               : FALSE;
  }
  bool_t writeSerialized(ISerializer* p_serializer, bool_t p_header, bool_t& p_flag) const {
    return LayoutSerialization::writeInPasses(p_serializer, [&](bool_t p_firstPass) {
      return writeSerialized_Backwards(p_serializer, p_firstPass, p_header, p_flag);
    });
  }

  uint8_t xAnchor;
  uint8_t yAnchor;
  uint8_t zAnchor;

 private:
  static const LayoutFieldNames<3>& getFieldNames() {
    static const char* s_names[] = {"xAnchor", "yAnchor", "zAnchor"};
    static const LayoutFieldNames<3>* const s_fieldNames = new LayoutFieldNames<3>(s_names);
    return *s_fieldNames;
  }
};

}  // namespace zor

ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::ExtVector3<float>, "ExtVector3{float}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::ExtVector3<double>, "ExtVector3{double}")

ZOR_DEFINE_LAYOUT_VARIABLE_TYPE_ENUM(zor::ExtVector3<float>, ZOR_VARIABLE_EXT_VECTOR3_FLOAT)
ZOR_DEFINE_LAYOUT_VARIABLE_TYPE_ENUM(zor::ExtVector3<double>, ZOR_VARIABLE_EXT_VECTOR3_DOUBLE)
