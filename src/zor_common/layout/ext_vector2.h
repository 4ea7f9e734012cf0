// An anchored 2D point over int32, int64, float and double: a Vector2 whose components are
// instructions, each with a position anchor that says what it is measured from (an edge, the
// centre or a percentage of a parent rectangle, the parent's own position, or a reference point).
// Shapes, materials and elements resolve their anchored points with solveVector; an anchored
// rectangle carries one as its origin.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/layout/layout_arithmetic.h"
#include "zor_common/layout/layout_enums.h"
#include "zor_common/layout/layout_type_names.h"
#include "zor_common/layout/layout_value_services.h"
#include "zor_common/layout/rect.h"
#include "zor_common/math/vector2.h"

namespace zor {

// One axis of an anchored vector. Anchors above 5 are not resolved here.
template <typename T>
struct ExtVectorAxisSolver {
  static constexpr uint8_t LAST_RESOLVED_ANCHOR = 5;

  static bool_t solve(T p_value, uint8_t p_anchor, T p_origin, T p_extent, T p_reference, T& p_out) {
    typedef LayoutArithmetic<T> Arithmetic;
    switch (p_anchor) {
      case 0:
        p_out = p_value;
        return TRUE;
      case 1:
        p_out = Arithmetic::add(p_extent, p_value);
        return TRUE;
      case 2:
        p_out = Arithmetic::add(Arithmetic::half(p_extent), p_value);
        return TRUE;
      case 3:
        p_out = Arithmetic::percent(p_extent, p_value);
        return TRUE;
      case 4:
        p_out = Arithmetic::add(p_origin, p_value);
        return TRUE;
      case LAST_RESOLVED_ANCHOR:
        p_out = Arithmetic::add(p_reference, p_value);
        return TRUE;
      default:
        return FALSE;
    }
  }
};

template <typename T>
class ExtVector2 : public Vector2<T> {
  typedef LayoutMemberServices<Vector2<T>> VectorLevel;

 public:
  ExtVector2() : Vector2<T>() { init_This(); }
  ExtVector2(const Vector2<T>& p_vector, unsigned char p_xAnchor, unsigned char p_yAnchor)
      : Vector2<T>(p_vector), xAnchor(p_xAnchor), yAnchor(p_yAnchor) {}
  ExtVector2(const ExtVector2& p_other) : Vector2<T>() { copy_Backwards(p_other); }

  // The components belong to the vector level and are left alone.
  void init_This() {
    xAnchor = 0;
    yAnchor = 0;
  }
  void clear() {
    Vector2<T>::clear();
    init_This();
  }
  void copy_Backwards(const ExtVector2& p_other) {
    Vector2<T>::copy_This(p_other);
    xAnchor = p_other.xAnchor;
    yAnchor = p_other.yAnchor;
  }
  ExtVector2& operator=(const ExtVector2& p_other) {
    if (this != &p_other) {
      clear();
      copy_Backwards(p_other);
    }
    return *this;
  }

  // Components first (exactly: a NaN component makes a vector unequal even to itself), then the
  // anchors.
  bool_t compare_Backwards(const ExtVector2& p_other) const {
    if (!Vector2<T>::operator==(p_other)) {
      return FALSE;
    }
    return (xAnchor == p_other.xAnchor && yAnchor == p_other.yAnchor) ? TRUE : FALSE;
  }
  bool_t operator==(const ExtVector2& p_other) const { return compare_Backwards(p_other); }
  bool_t operator!=(const ExtVector2& p_other) const { return compare_Backwards(p_other) ? FALSE : TRUE; }

  const String& getClassName() const { return zor_getNameAssociatedToType<ExtVector2<T>>(); }

  // Resolves x, then y, against the parent rectangle, in the parent's frame; p_reference serves
  // the anchor 5. An anchor above 5 ends the call with FALSE, the axes before it already written.
  bool_t solveVector(Vector2<T>& p_out, const Vector2<T>& p_reference, const Rect<T>& p_rect) const {
    if (!ExtVectorAxisSolver<T>::solve(this->x, xAnchor, p_rect.x, p_rect.width, p_reference.x, p_out.x)) {
      return FALSE;
    }
    return ExtVectorAxisSolver<T>::solve(this->y, yAnchor, p_rect.y, p_rect.height, p_reference.y, p_out.y);
  }

  // The anchors by name; every other path goes whole to the vector level.
  VariableReference* getVariableReferenceByPath(const String& p_path) {
    String rest;
    switch (getFieldNames().findCase(p_path, rest)) {
      case 0:
        return LayoutSerialization::referField(xAnchor, rest);
      case 1:
        return LayoutSerialization::referField(yAnchor, rest);
      default:
        return VectorLevel::getVariableReferenceByPath(*this, p_path);
    }
  }

  bool_t readSerialized_Backwards(IDeserializer* p_deserializer) {
    if (!VectorLevel::readSerialized_This(*this, p_deserializer)) {
      return FALSE;
    }
    const LayoutFieldNames<2>& names = getFieldNames();
    if (!LayoutSerialization::readEnumField(p_deserializer, names.getKey(0), xAnchor, zor_convertPositionXAnchorEnum)) {
      return FALSE;
    }
    return LayoutSerialization::readEnumField(p_deserializer, names.getKey(1), yAnchor, zor_convertPositionYAnchorEnum);
  }
  bool_t readSerialized(IDeserializer* p_deserializer) { return readSerialized_Backwards(p_deserializer); }

  bool_t writeSerialized_Backwards(ISerializer* p_serializer, bool_t p_firstPass, bool_t p_header,
                                   bool_t& p_flag) const {
    if (!VectorLevel::writeSerialized_This(*this, p_serializer, p_firstPass, p_header, p_flag)) {
      return FALSE;
    }
    const LayoutFieldNames<2>& names = getFieldNames();
    if (p_header) {
      return (LayoutSerialization::writeHeaderEnumField(p_serializer, names.getKey(0), xAnchor, p_flag) &&
              LayoutSerialization::writeHeaderEnumField(p_serializer, names.getKey(1), yAnchor, p_flag))
                 ? TRUE
                 : FALSE;
    }
    if (!LayoutSerialization::writesPlainFields(p_serializer, p_firstPass)) {
      return TRUE;
    }
    return (LayoutSerialization::writeEnumField(p_serializer, names.getKey(0), xAnchor,
                                                zor_convertPositionXAnchorEnum) &&
            LayoutSerialization::writeEnumField(p_serializer, names.getKey(1), yAnchor, zor_convertPositionYAnchorEnum))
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

 private:
  static const LayoutFieldNames<2>& getFieldNames() {
    static const char* s_names[] = {"xAnchor", "yAnchor"};
    static const LayoutFieldNames<2>* const s_fieldNames = new LayoutFieldNames<2>(s_names);
    return *s_fieldNames;
  }
};

}  // namespace zor

ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::ExtVector2<int>, "ExtVector2{int32}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::ExtVector2<long>, "ExtVector2{int64}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::ExtVector2<float>, "ExtVector2{float}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::ExtVector2<double>, "ExtVector2{double}")

ZOR_DEFINE_LAYOUT_VARIABLE_TYPE_ENUM(zor::ExtVector2<int>, ZOR_VARIABLE_EXT_VECTOR2_INT32)
ZOR_DEFINE_LAYOUT_VARIABLE_TYPE_ENUM(zor::ExtVector2<long>, ZOR_VARIABLE_EXT_VECTOR2_INT64)
ZOR_DEFINE_LAYOUT_VARIABLE_TYPE_ENUM(zor::ExtVector2<float>, ZOR_VARIABLE_EXT_VECTOR2_FLOAT)
ZOR_DEFINE_LAYOUT_VARIABLE_TYPE_ENUM(zor::ExtVector2<double>, ZOR_VARIABLE_EXT_VECTOR2_DOUBLE)
