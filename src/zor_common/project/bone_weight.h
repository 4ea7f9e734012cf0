// The weight with which one bone moves one point of a mesh's polygon hull.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/math/value_type_names.h"
#include "zor_common/project/project_value_fields.h"
#include "zor_common/reflection/variable_reference.h"
#include "zor_common/serialization/value_record.h"
#include "zor_common/text/string.h"

namespace zor {

template <typename T>
struct BoneWeight {
#define ZOR_BONE_WEIGHT_FIELDS(p_row)                 \
  p_row(Scalar<T>, m_weight, "weight", ATTRIBUTE, T()) \
  p_row(UInt32, m_pointIndex, "pointIndex", ATTRIBUTE, 0u)
  ZOR_VALUE_RECORD(BoneWeight, ZOR_BONE_WEIGHT_FIELDS)
#undef ZOR_BONE_WEIGHT_FIELDS

  // "weight" and "pointIndex", each alone.
  VariableReference* getVariableReferenceByPath(const String& p_path) {
    bool_t isRow = FALSE;
    return RecordFieldTable::refer(*this, p_path, isRow);
  }
};

}  // namespace zor

ZOR_DEFINE_MATH_TYPE_NAME(zor::BoneWeight<float>, "BoneWeight{float}")
ZOR_DEFINE_MATH_TYPE_NAME(zor::BoneWeight<double>, "BoneWeight{double}")
