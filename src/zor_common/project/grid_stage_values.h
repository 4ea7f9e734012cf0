// One cell of a grid scene stage and its four sides. A block has a floor and a ceiling, each at a
// height, with a speed and the collision and rigid-body attributes of the stage it uses (an index
// into the stage's arrays, NO_ID for none); each edge has a middle, a low and a high section with
// the same ids. Edge 0 lies at the cell's largest x, 1 at its smallest z, 2 at its smallest x and
// 3 at its largest z.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/math/value_type_names.h"
#include "zor_common/project/project_value_fields.h"
#include "zor_common/project/project_value_paths.h"
#include "zor_common/reflection/variable_reference.h"
#include "zor_common/serialization/value_record.h"
#include "zor_common/text/string.h"

namespace zor {

struct GridStageIds {
  // The id of no attribute: 0xFFFFFFFE, not 0 and not 0xFFFFFFFF.
  static constexpr uint32_t NO_ID = 0xFFFFFFFEu;
};

template <typename T>
struct GridStageEdge {
#define ZOR_GRID_STAGE_EDGE_FIELDS(p_row)                                               \
  p_row(Boolean, m_middle, "middle", ATTRIBUTE, FALSE)                                  \
  p_row(UInt32, m_middleCollisionId, "middleCollisionId", ATTRIBUTE, GridStageIds::NO_ID) \
  p_row(UInt32, m_middleRigidBodyId, "middleRigidBodyId", ATTRIBUTE, GridStageIds::NO_ID) \
  p_row(Boolean, m_low, "low", ATTRIBUTE, FALSE)                                        \
  p_row(Scalar<T>, m_lowHeight, "lowHeight", ATTRIBUTE, T())                            \
  p_row(UInt32, m_lowCollisionId, "lowCollisionId", ATTRIBUTE, GridStageIds::NO_ID)     \
  p_row(UInt32, m_lowRigidBodyId, "lowRigidBodyId", ATTRIBUTE, GridStageIds::NO_ID)     \
  p_row(Boolean, m_high, "high", ATTRIBUTE, FALSE)                                      \
  p_row(Scalar<T>, m_highHeight, "highHeight", ATTRIBUTE, T())                          \
  p_row(UInt32, m_highCollisionId, "highCollisionId", ATTRIBUTE, GridStageIds::NO_ID)   \
  p_row(UInt32, m_highRigidBodyId, "highRigidBodyId", ATTRIBUTE, GridStageIds::NO_ID)   \
  p_row(Boolean, m_switchOn, "switchOn", ATTRIBUTE, FALSE)                              \
  p_row(Boolean, m_enabled, "enabled", ATTRIBUTE, FALSE)
  ZOR_VALUE_RECORD(GridStageEdge, ZOR_GRID_STAGE_EDGE_FIELDS)
#undef ZOR_GRID_STAGE_EDGE_FIELDS

  // Each field alone, but "switchOn", which is stored and read like the others and has no path.
  VariableReference* getVariableReferenceByPath(const String& p_path) {
    static const String s_switchOn("switchOn");
    if (p_path == s_switchOn) {
      return nullptr;
    }
    bool_t isRow = FALSE;
    return RecordFieldTable::refer(*this, p_path, isRow);
  }
};

template <typename T>
using GridStageEdges = FixedRecords<GridStageEdge<T>, 4>;
template <typename T>
using FieldGridStageEdges = FieldFixedRecords<GridStageEdge<T>, 4>;

template <typename T>
struct GridStageBlock {
#define ZOR_GRID_STAGE_BLOCK_FIELDS(p_row)                                            \
  p_row(Boolean, m_floor, "floor", ATTRIBUTE, FALSE)                                  \
  p_row(Scalar<T>, m_floorHeight, "floorHeight", ATTRIBUTE, T())                      \
  p_row(Scalar<T>, m_floorSpeed, "floorSpeed", ATTRIBUTE, T())                        \
  p_row(UInt32, m_floorCollisionId, "floorCollisionId", ATTRIBUTE, GridStageIds::NO_ID) \
  p_row(UInt32, m_floorRigidBodyId, "floorRigidBodyId", ATTRIBUTE, GridStageIds::NO_ID) \
  p_row(Boolean, m_ceil, "ceil", ATTRIBUTE, FALSE)                                    \
  p_row(Scalar<T>, m_ceilHeight, "ceilHeight", ATTRIBUTE, T())                        \
  p_row(Scalar<T>, m_ceilSpeed, "ceilSpeed", ATTRIBUTE, T())                          \
  p_row(UInt32, m_ceilCollisionId, "ceilCollisionId", ATTRIBUTE, GridStageIds::NO_ID) \
  p_row(UInt32, m_ceilRigidBodyId, "ceilRigidBodyId", ATTRIBUTE, GridStageIds::NO_ID) \
  p_row(GridStageEdges<T>, m_edges, "edges", ELEMENT, GridStageEdges<T>())
  ZOR_VALUE_RECORD(GridStageBlock, ZOR_GRID_STAGE_BLOCK_FIELDS)
#undef ZOR_GRID_STAGE_BLOCK_FIELDS

  // Each scalar alone; "edges[i].<edge path>" (i below 4) goes into edge i. "edges", an edge
  // alone and anything else is null.
  VariableReference* getVariableReferenceByPath(const String& p_path) {
    static const String s_edges("edges");
    String root;
    String rest;
    String::getStringPathRoot(p_path, root, rest);
    unsigned int index = 0;
    if (ProjectValuePaths::findIndex(root, s_edges, 4, index)) {
      return rest.getLength() != 0 ? m_edges.m_items[index].getVariableReferenceByPath(rest) : nullptr;
    }
    bool_t isRow = FALSE;
    return RecordFieldTable::refer(*this, p_path, isRow);
  }
};

}  // namespace zor

ZOR_DEFINE_MATH_TYPE_NAME(zor::GridStageEdge<float>, "GridStageEdge{float}")
ZOR_DEFINE_MATH_TYPE_NAME(zor::GridStageEdge<double>, "GridStageEdge{double}")
ZOR_DEFINE_MATH_TYPE_NAME(zor::GridStageBlock<float>, "GridStageBlock{float}")
ZOR_DEFINE_MATH_TYPE_NAME(zor::GridStageBlock<double>, "GridStageBlock{double}")
