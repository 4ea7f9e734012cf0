// The plain axis-aligned rectangle, an origin and an extent over int32, int64, float and double:
// monitors, windows, frames and changed areas are measured with it, anchored rectangles resolve
// into it. It covers x to x + width and y to y + height; nothing keeps the extent positive, and
// every operation takes the fields as they are. Sums are rounded in T before they are compared;
// integer sums and products wrap instead of overflowing.
#pragma once

#include <type_traits>

#include "zor_common/base/types.h"
#include "zor_common/layout/layout_arithmetic.h"
#include "zor_common/layout/layout_type_names.h"
#include "zor_common/math/matrix3x3.h"
#include "zor_common/math/value_services.h"
#include "zor_common/math/vector2.h"
#include "zor_common/math/vector3.h"

namespace zor {

// There are no integer matrices: the integer rectangles take a double matrix and ignore it.
template <typename T, bool = std::is_floating_point_v<T>>
struct RectTransformMatrix {
  typedef Matrix3x3<T> Type;
};
template <typename T>
struct RectTransformMatrix<T, false> {
  typedef Matrix3x3<double> Type;
};

template <typename T>
class Rect {
  typedef LayoutArithmetic<T> Arithmetic;

 public:
  Rect() { init_This(); }
  Rect(T p_x, T p_y, T p_width, T p_height) : x(p_x), y(p_y), width(p_width), height(p_height) {}

  void init_This() {
    x = 0;
    y = 0;
    width = 0;
    height = 0;
  }
  void clear() { init_This(); }
  void copy_This(const Rect& p_other) {
    x = p_other.x;
    y = p_other.y;
    width = p_other.width;
    height = p_other.height;
  }

  // Exact: floating fields by IEEE equality, so a NaN is unequal even to itself.
  bool_t compare_This(const Rect& p_other) const {
    if (!(x == p_other.x) || !(y == p_other.y) || !(width == p_other.width)) {
      return FALSE;
    }
    return height == p_other.height ? TRUE : FALSE;
  }
  bool_t operator==(const Rect& p_other) const { return compare_This(p_other); }
  bool_t operator!=(const Rect& p_other) const { return compare_This(p_other) ? FALSE : TRUE; }

  const String& getClassName() const { return zor_getNameAssociatedToType<Rect<T>>(); }

  // Reflection names are the keys: "x", "y", "width", "height".
  VariableReference* getVariableReferenceByPath(const String& p_path) {
    T* const fields[] = {&x, &y, &width, &height};
    return ValueServices::referFields(getFieldNames(), p_path, fields);
  }

  bool_t readSerialized_This(IDeserializer* p_deserializer) {
    T* const fields[] = {&x, &y, &width, &height};
    return ValueServices::readFields(p_deserializer, getFieldNames(), fields);
  }
  bool_t readSerialized(IDeserializer* p_deserializer) { return readSerialized_This(p_deserializer); }
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_firstPass, bool_t p_header, bool_t& p_flag) const {
    const T* const fields[] = {&x, &y, &width, &height};
    return ValueServices::writeFields(p_serializer, p_firstPass, p_header, p_flag, getFieldNames(), fields);
  }
  bool_t writeSerialized(ISerializer* p_serializer, bool_t p_header, bool_t& p_flag) const {
    return ValueServices::writeInPasses(*this, p_serializer, p_header, p_flag);
  }

  // Rectangles that only touch along an edge or at a corner intersect; a NaN anywhere makes every
  // rejecting test false, so the answer is then TRUE.
  bool_t checkIntersection(const Rect& p_other) const {
    const T right = Arithmetic::add(x, width);
    const T bottom = Arithmetic::add(y, height);
    const T otherRight = Arithmetic::add(p_other.x, p_other.width);
    const T otherBottom = Arithmetic::add(p_other.y, p_other.height);
    if (p_other.x > right || x > otherRight || p_other.y > bottom || y > otherBottom) {
      return FALSE;
    }
    return TRUE;
  }

  // Touching rectangles give 0 through the formula.
  T getIntersectionArea(const Rect& p_other) const {
    if (!checkIntersection(p_other)) {
      return 0;
    }
    const T right = Arithmetic::add(x, width);
    const T bottom = Arithmetic::add(y, height);
    const T otherRight = Arithmetic::add(p_other.x, p_other.width);
    const T otherBottom = Arithmetic::add(p_other.y, p_other.height);
    const T overlapWidth = Arithmetic::subtract(minimum(right, otherRight), maximum(x, p_other.x));
    const T overlapHeight = Arithmetic::subtract(minimum(bottom, otherBottom), maximum(y, p_other.y));
    return Arithmetic::multiply(overlapWidth, overlapHeight);
  }

  // Every edge and corner belongs to the rectangle; a NaN makes the answer FALSE.
  bool_t pointInRect(const Vector2<T>& p_point) const {
    if (p_point.x >= x && p_point.x <= Arithmetic::add(x, width) && p_point.y >= y &&
        p_point.y <= Arithmetic::add(y, height)) {
      return TRUE;
    }
    return FALSE;
  }

  // Clips this rectangle to the other. Disjoint rectangles are not detected: the result then has
  // a zero or negative width or height, which callers test for.
  void intersect(const Rect& p_other) {
    const T otherRight = Arithmetic::add(p_other.x, p_other.width);
    const T otherBottom = Arithmetic::add(p_other.y, p_other.height);
    if (Arithmetic::add(x, width) > otherRight) {
      width = Arithmetic::subtract(otherRight, x);
    }
    if (Arithmetic::add(y, height) > otherBottom) {
      height = Arithmetic::subtract(otherBottom, y);
    }
    if (p_other.x > x) {
      width = Arithmetic::subtract(width, Arithmetic::subtract(p_other.x, x));
      x = p_other.x;
    }
    if (p_other.y > y) {
      height = Arithmetic::subtract(height, Arithmetic::subtract(p_other.y, y));
      y = p_other.y;
    }
  }

  // Grows this rectangle to cover the other; empty rectangles count like any others.
  void boundingRect(const Rect& p_other) {
    const T otherRight = Arithmetic::add(p_other.x, p_other.width);
    const T otherBottom = Arithmetic::add(p_other.y, p_other.height);
    if (otherRight > Arithmetic::add(x, width)) {
      width = Arithmetic::subtract(otherRight, x);
    }
    if (otherBottom > Arithmetic::add(y, height)) {
      height = Arithmetic::subtract(otherBottom, y);
    }
    if (x > p_other.x) {
      width = Arithmetic::add(Arithmetic::subtract(x, p_other.x), width);
      x = p_other.x;
    }
    if (y > p_other.y) {
      height = Arithmetic::add(Arithmetic::subtract(y, p_other.y), height);
      y = p_other.y;
    }
  }

  // The axis-aligned bounds of the four corners after a projective transform (each corner
  // divided by its W; a W of 0 gives infinities or NaN). p_result must be another object, since
  // it holds the running bounds. The integer instances leave p_result as it is.
  void transformIntoBoundingRect(const typename RectTransformMatrix<T>::Type& p_matrix, Rect& p_result) const {
    if constexpr (std::is_floating_point_v<T>) {
      const T right = x + width;
      const T bottom = y + height;
      const T cornersX[4] = {x, right, x, right};
      const T cornersY[4] = {y, y, bottom, bottom};
      for (unsigned int i = 0; i < 4; ++i) {
        const Vector3<T> projected = p_matrix * Vector3<T>(cornersX[i], cornersY[i], static_cast<T>(1));
        const T px = projected.x / projected.z;
        const T py = projected.y / projected.z;
        if (i == 0) {
          p_result.x = px;
          p_result.y = py;
          p_result.width = px;
          p_result.height = py;
        } else {
          p_result.x = minimum(p_result.x, px);
          p_result.y = minimum(p_result.y, py);
          p_result.width = maximum(p_result.width, px);
          p_result.height = maximum(p_result.height, py);
        }
      }
      p_result.width = p_result.width - p_result.x;
      p_result.height = p_result.height - p_result.y;
    } else {
      (void)p_matrix;
      (void)p_result;
    }
  }

  // Grows the rectangle by p_value on every side.
  void expand(T p_value) {
    x = Arithmetic::subtract(x, p_value);
    y = Arithmetic::subtract(y, p_value);
    width = Arithmetic::add(width, Arithmetic::add(p_value, p_value));
    height = Arithmetic::add(height, Arithmetic::add(p_value, p_value));
  }

  T x;
  T y;
  T width;
  T height;

 private:
  static const ValueFieldNames<4>& getFieldNames() {
    static const char* s_names[] = {"x", "y", "width", "height"};
    static const ValueFieldNames<4>* const s_fieldNames = new ValueFieldNames<4>(s_names);
    return *s_fieldNames;
  }
  static T minimum(T p_a, T p_b) { return p_a < p_b ? p_a : p_b; }
  static T maximum(T p_a, T p_b) { return p_a > p_b ? p_a : p_b; }
};

}  // namespace zor

ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::Rect<int>, "Rect{int32}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::Rect<long>, "Rect{int64}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::Rect<float>, "Rect{float}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::Rect<double>, "Rect{double}")

ZOR_DEFINE_LAYOUT_VARIABLE_TYPE_ENUM(zor::Rect<int>, ZOR_VARIABLE_RECT_INT32)
ZOR_DEFINE_LAYOUT_VARIABLE_TYPE_ENUM(zor::Rect<long>, ZOR_VARIABLE_RECT_INT64)
ZOR_DEFINE_LAYOUT_VARIABLE_TYPE_ENUM(zor::Rect<float>, ZOR_VARIABLE_RECT_FLOAT)
ZOR_DEFINE_LAYOUT_VARIABLE_TYPE_ENUM(zor::Rect<double>, ZOR_VARIABLE_RECT_DOUBLE)
