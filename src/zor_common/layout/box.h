// The three-dimensional counterpart of the rectangle: a position and an extent along x, y and z,
// over float and double. Anchored boxes derive from it and resolve into it; as the parent of an
// anchored value its extents are the parent's size and its position serves only "ABSOLUTE".
#pragma once

#include <type_traits>

#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/layout/layout_type_names.h"
#include "zor_common/math/value_services.h"
#include "zor_common/math/vector3.h"
#include "zor_common/math/vector4.h"

namespace zor {

template <typename T>
class Box {
  static_assert(std::is_floating_point_v<T>, "boxes exist for float and double");

 public:
  Box() { init_This(); }
  Box(T p_x, T p_y, T p_z, T p_width, T p_height, T p_depth)
      : x(p_x), y(p_y), z(p_z), width(p_width), height(p_height), depth(p_depth) {}

  void init_This() {
    x = 0;
    y = 0;
    z = 0;
    width = 0;
    height = 0;
    depth = 0;
  }
  void clear() { init_This(); }
  void copy_This(const Box& p_other) {
    x = p_other.x;
    y = p_other.y;
    z = p_other.z;
    width = p_other.width;
    height = p_other.height;
    depth = p_other.depth;
  }

  // Exact IEEE equality field by field: a NaN is unequal even to itself.
  bool_t compare_This(const Box& p_other) const {
    if (!(x == p_other.x) || !(y == p_other.y) || !(z == p_other.z) || !(width == p_other.width) ||
        !(height == p_other.height)) {
      return FALSE;
    }
    return depth == p_other.depth ? TRUE : FALSE;
  }
  bool_t operator==(const Box& p_other) const { return compare_This(p_other); }
  bool_t operator!=(const Box& p_other) const { return compare_This(p_other) ? FALSE : TRUE; }

  const String& getClassName() const { return zor_getNameAssociatedToType<Box<T>>(); }

  // Reflection names are the keys: "x", "y", "z", "width", "height", "depth".
  VariableReference* getVariableReferenceByPath(const String& p_path) {
    T* const fields[] = {&x, &y, &z, &width, &height, &depth};
    return ValueServices::referFields(getFieldNames(), p_path, fields);
  }

  bool_t readSerialized_This(IDeserializer* p_deserializer) {
    T* const fields[] = {&x, &y, &z, &width, &height, &depth};
    return ValueServices::readFields(p_deserializer, getFieldNames(), fields);
  }
  bool_t readSerialized(IDeserializer* p_deserializer) { return readSerialized_This(p_deserializer); }
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_firstPass, bool_t p_header, bool_t& p_flag) const {
    const T* const fields[] = {&x, &y, &z, &width, &height, &depth};
    return ValueServices::writeFields(p_serializer, p_firstPass, p_header, p_flag, getFieldNames(), fields);
  }
  bool_t writeSerialized(ISerializer* p_serializer, bool_t p_header, bool_t& p_flag) const {
    return ValueServices::writeInPasses(*this, p_serializer, p_header, p_flag);
  }

  // The eight corners: the face at z, then the face at z + depth, each turning from its (x, y)
  // corner. An array that refuses 8 entries is left as it was.
  void extractPoints3D(Array<Vector3<T>>& p_points) const {
    if (!p_points.resize(8)) {
      ZOR_LOG_WARN("Unable to hold the 8 corners of the box (%g, %g, %g, %g, %g, %g)", static_cast<double>(x),
                   static_cast<double>(y), static_cast<double>(z), static_cast<double>(width),
                   static_cast<double>(height), static_cast<double>(depth));
      return;
    }
    for (unsigned int i = 0; i < 8; ++i) {
      p_points[i] = getCorner(i);
    }
  }
  // The same corners as homogeneous points, w 1.
  void extractPoints4D(Array<Vector4<T>>& p_points) const {
    if (!p_points.resize(8)) {
      ZOR_LOG_WARN("Unable to hold the 8 corners of the box (%g, %g, %g, %g, %g, %g)", static_cast<double>(x),
                   static_cast<double>(y), static_cast<double>(z), static_cast<double>(width),
                   static_cast<double>(height), static_cast<double>(depth));
      return;
    }
    for (unsigned int i = 0; i < 8; ++i) {
      const Vector3<T> corner = getCorner(i);
      p_points[i] = Vector4<T>(corner.x, corner.y, corner.z, 1);
    }
  }

  T x;
  T y;
  T z;
  T width;
  T height;
  T depth;

 private:
  Vector3<T> getCorner(unsigned int p_index) const {
    const unsigned int turn = p_index & 3u;
    const T cornerX = (turn == 1 || turn == 2) ? x + width : x;
    const T cornerY = (turn >= 2) ? y + height : y;
    const T cornerZ = (p_index >= 4) ? z + depth : z;
    return Vector3<T>(cornerX, cornerY, cornerZ);
  }

  static const ValueFieldNames<6>& getFieldNames() {
    static const char* s_names[] = {"x", "y", "z", "width", "height", "depth"};
    static const ValueFieldNames<6>* const s_fieldNames = new ValueFieldNames<6>(s_names);
    return *s_fieldNames;
  }
};

}  // namespace zor

ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::Box<float>, "Box{float}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::Box<double>, "Box{double}")

ZOR_DEFINE_LAYOUT_VARIABLE_TYPE_ENUM(zor::Box<float>, ZOR_VARIABLE_BOX_FLOAT)
ZOR_DEFINE_LAYOUT_VARIABLE_TYPE_ENUM(zor::Box<double>, ZOR_VARIABLE_BOX_DOUBLE)
