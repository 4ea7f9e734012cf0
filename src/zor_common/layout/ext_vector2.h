// An anchored 2D point over int32, int64, float and double: a Vector2 whose components are
// instructions, each with a position anchor that says what it is measured from (an edge, the
// centre or a percentage of a parent rectangle, the parent's own position, or a reference point).
// Shapes, materials and elements resolve their anchored points with solveVector; an anchored
// rectangle carries one as its origin.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/layout/anchor_level.h"
#include "zor_common/layout/ext_axis_solver.h"
#include "zor_common/layout/layout_enums.h"
#include "zor_common/layout/layout_type_names.h"
#include "zor_common/layout/layout_value_services.h"
#include "zor_common/layout/rect.h"
#include "zor_common/math/vector2.h"

namespace zor {

template <typename T>
class ExtVector2 : public Vector2<T> {
 public:
  ExtVector2() : Vector2<T>() { init_This(); }
  ExtVector2(const Vector2<T>& p_vector, unsigned char p_xAnchor, unsigned char p_yAnchor)
      : Vector2<T>(p_vector), xAnchor(p_xAnchor), yAnchor(p_yAnchor) {}

  // The components belong to the vector level and are left alone.
  void init_This() { Level::init(levelFields()); }
  void clear() {
    Vector2<T>::clear();
    init_This();
  }

  ZOR_DERIVED_LAYOUT_VALUE_SERVICES(ExtVector2, Vector2<T>)

  const String& getClassName() const { return zor_getNameAssociatedToType<ExtVector2<T>>(); }

  // Resolves x, then y, against the parent rectangle, in the parent's frame; p_reference serves
  // the anchor 5. An anchor above 5 ends the call with FALSE, the axes before it already written.
  bool_t solveVector(Vector2<T>& p_out, const Vector2<T>& p_reference, const Rect<T>& p_rect) const {
    if (!ExtAxisSolver<T>::solveWithReference(this->x, xAnchor, p_rect.x, p_rect.width, p_reference.x, p_out.x)) {
      return FALSE;
    }
    return ExtAxisSolver<T>::solveWithReference(this->y, yAnchor, p_rect.y, p_rect.height, p_reference.y, p_out.y);
  }

  uint8_t xAnchor;
  uint8_t yAnchor;

 private:
  typedef AnchorLevel<2> Level;
  static constexpr SerializationConverter_FUNC<uint8_t> CONVERTERS[2] = {zor_convertPositionXAnchorEnum,
                                                                         zor_convertPositionYAnchorEnum};

  static const ValueFieldNames<2>& getFieldNames() {
    static const char* s_names[] = {"xAnchor", "yAnchor"};
    static const ValueFieldNames<2>* const s_fieldNames = new ValueFieldNames<2>(s_names);
    return *s_fieldNames;
  }
  typename Level::Fields levelFields() { return {{&xAnchor, &yAnchor}}; }
  // Only read through.
  typename Level::Fields levelFields() const { return const_cast<ExtVector2*>(this)->levelFields(); }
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
