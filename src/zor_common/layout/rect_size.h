// A width and height pair: the size of a monitor, a window, an image or an element's content,
// over int32, int64, float and double.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/layout/layout_type_names.h"
#include "zor_common/math/component_fields.h"
#include "zor_common/math/value_services.h"

namespace zor {

template <typename T>
class RectSize : public ComponentFields<RectSize<T>, T, 2> {
  friend class ComponentFields<RectSize<T>, T, 2>;

 public:
  RectSize() { this->init_This(); }
  RectSize(T p_width, T p_height) : width(p_width), height(p_height) {}

  // Exact: floating fields by IEEE equality, so a NaN is unequal even to itself.
  bool_t compare_This(const RectSize& p_other) const { return *this == p_other; }

  const String& getClassName() const { return zor_getNameAssociatedToType<RectSize<T>>(); }

  T width;
  T height;

 private:
  // The fields in key order.
  static constexpr T RectSize::*FIELDS[2] = {&RectSize::width, &RectSize::height};

  static const ValueFieldNames<2>& getFieldNames() {
    static const char* s_names[] = {"width", "height"};
    static const ValueFieldNames<2>* const s_fieldNames = new ValueFieldNames<2>(s_names);
    return *s_fieldNames;
  }
};

}  // namespace zor

ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::RectSize<int>, "RectSize{int32}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::RectSize<long>, "RectSize{int64}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::RectSize<float>, "RectSize{float}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::RectSize<double>, "RectSize{double}")

ZOR_DEFINE_LAYOUT_VARIABLE_TYPE_ENUM(zor::RectSize<int>, ZOR_VARIABLE_RECT_SIZE_INT32)
ZOR_DEFINE_LAYOUT_VARIABLE_TYPE_ENUM(zor::RectSize<long>, ZOR_VARIABLE_RECT_SIZE_INT64)
ZOR_DEFINE_LAYOUT_VARIABLE_TYPE_ENUM(zor::RectSize<float>, ZOR_VARIABLE_RECT_SIZE_FLOAT)
ZOR_DEFINE_LAYOUT_VARIABLE_TYPE_ENUM(zor::RectSize<double>, ZOR_VARIABLE_RECT_SIZE_DOUBLE)
