// The extent of a box alone, width, height and depth, over float and double.
#pragma once

#include <type_traits>

#include "zor_common/base/types.h"
#include "zor_common/layout/layout_type_names.h"
#include "zor_common/math/component_fields.h"
#include "zor_common/math/value_services.h"

namespace zor {

template <typename T>
class BoxSize : public ComponentFields<BoxSize<T>, T, 3> {
  friend class ComponentFields<BoxSize<T>, T, 3>;

  static_assert(std::is_floating_point_v<T>, "box sizes exist for float and double");

 public:
  BoxSize() { this->init_This(); }
  BoxSize(T p_width, T p_height, T p_depth) : width(p_width), height(p_height), depth(p_depth) {}

  // Exact: floating fields by IEEE equality, so a NaN is unequal even to itself.
  bool_t compare_This(const BoxSize& p_other) const { return *this == p_other; }

  const String& getClassName() const { return zor_getNameAssociatedToType<BoxSize<T>>(); }

  T width;
  T height;
  T depth;

 private:
  // The fields in key order.
  static constexpr T BoxSize::*FIELDS[3] = {&BoxSize::width, &BoxSize::height, &BoxSize::depth};

  static const ValueFieldNames<3>& getFieldNames() {
    static const char* s_names[] = {"width", "height", "depth"};
    static const ValueFieldNames<3>* const s_fieldNames = new ValueFieldNames<3>(s_names);
    return *s_fieldNames;
  }
};

}  // namespace zor

ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::BoxSize<float>, "BoxSize{float}")
ZOR_DEFINE_LAYOUT_TYPE_NAME(zor::BoxSize<double>, "BoxSize{double}")

ZOR_DEFINE_LAYOUT_VARIABLE_TYPE_ENUM(zor::BoxSize<float>, ZOR_VARIABLE_BOX_SIZE_FLOAT)
ZOR_DEFINE_LAYOUT_VARIABLE_TYPE_ENUM(zor::BoxSize<double>, ZOR_VARIABLE_BOX_SIZE_DOUBLE)
