// An anchored 3D point over float and double: a Vector3 whose components are instructions, each
// with a position anchor, resolved against a parent box and a reference point. An anchored box
// carries one as its origin.
#pragma once

#include <cstdint>
#include <type_traits>

#include "zor_common/base/types.h"
#include "zor_common/layout/anchor_level.h"
#include "zor_common/layout/box.h"
#include "zor_common/layout/ext_axis_solver.h"
#include "zor_common/layout/layout_enums.h"
#include "zor_common/layout/layout_type_names.h"
#include "zor_common/layout/layout_value_services.h"
#include "zor_common/math/vector3.h"

namespace zor {

template <typename T>
class ExtVector3 : public Vector3<T> {
  static_assert(std::is_floating_point_v<T>, "anchored 3D vectors exist for float and double");

 public:
  ExtVector3() : Vector3<T>() { init_This(); }
  ExtVector3(const Vector3<T>& p_vector, unsigned char p_xAnchor, unsigned char p_yAnchor, unsigned char p_zAnchor)
      : Vector3<T>(p_vector), xAnchor(p_xAnchor), yAnchor(p_yAnchor), zAnchor(p_zAnchor) {}

  // The components belong to the vector level and are left alone.
  void init_This() { Level::init(levelFields()); }
  void clear() {
    Vector3<T>::clear();
    init_This();
  }

  ZOR_DERIVED_LAYOUT_VALUE_SERVICES(ExtVector3, Vector3<T>)

  // A String of its own with the type name's text.
  const String& getClassName() const {
    static const String s_className(zor_getNameAssociatedToType<ExtVector3<T>>());
    return s_className;
  }

  // Resolves x, y, then z against the parent box, in the box's frame; p_reference serves the
  // anchor 5. An anchor above 5 ends the call with FALSE, the axes before it already written.
  bool_t solveVector(Vector3<T>& p_out, const Vector3<T>& p_reference, const Box<T>& p_box) const {
    if (!ExtAxisSolver<T>::solveWithReference(this->x, xAnchor, p_box.x, p_box.width, p_reference.x, p_out.x)) {
      return FALSE;
    }
    if (!ExtAxisSolver<T>::solveWithReference(this->y, yAnchor, p_box.y, p_box.height, p_reference.y, p_out.y)) {
      return FALSE;
    }
    return ExtAxisSolver<T>::solveWithReference(this->z, zAnchor, p_box.z, p_box.depth, p_reference.z, p_out.z);
  }

  uint8_t xAnchor;
  uint8_t yAnchor;
  uint8_t zAnchor;

 private:
  typedef AnchorLevel<3> Level;
  static constexpr SerializationConverter_FUNC<uint8_t> CONVERTERS[3] = {
      zor_convertPositionXAnchorEnum, zor_convertPositionYAnchorEnum, zor_convertPositionZAnchorEnum};

  static const ValueFieldNames<3>& getFieldNames() {
    static const char* s_names[] = {"xAnchor", "yAnchor", "zAnchor"};
    static const ValueFieldNames<3>* const s_fieldNames = new ValueFieldNames<3>(s_names);
    return *s_fieldNames;
  }
  typename Level::Fields levelFields() { return {{&xAnchor, &yAnchor, &zAnchor}}; }
  // Only read through.
  typename Level::Fields levelFields() const { return const_cast<ExtVector3*>(this)->levelFields(); }
};

}  // namespace zor

ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::ExtVector3<float>, "ExtVector3{float}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::ExtVector3<double>, "ExtVector3{double}")

ZOR_DEFINE_LAYOUT_VARIABLE_TYPE_ENUM(zor::ExtVector3<float>, ZOR_VARIABLE_EXT_VECTOR3_FLOAT)
ZOR_DEFINE_LAYOUT_VARIABLE_TYPE_ENUM(zor::ExtVector3<double>, ZOR_VARIABLE_EXT_VECTOR3_DOUBLE)
