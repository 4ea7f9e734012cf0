// The two nodes that combine other nodes of the graph: the operator node joins its inputs' values
// in list order with one arithmetic operator, the function node calls a shader function by name
// with them as arguments. The inputs hold GUIDs; the material binds them.
#pragma once

#include "zor_common/containers/array.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/graphics/materials/i_function_material_node.h"
#include "zor_common/graphics/materials/i_operator_material_node.h"
#include "zor_common/graphics/values/graphics_attribute_enum_names.h"
#include "zor_common/graphics/values/material_enums.h"
#include "zor_common/reflection/class_guids_graphics.h"
#include "zor_common/serialization/record_field_table.h"
#include "zor_common/text/string.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_graphics/materials/material_fields.h"
#include "zor_graphics/materials/material_node.h"
#include "zor_graphics/materials/texture_material_nodes.h"

namespace zor {

// A document without "operator" reads 0, which combines nothing; a new node adds.
struct OperatorMaterialNodeLevel {
  // The material's binding compares a node's class GUID with this one and descends into the inputs
  // only on an exact match, so a class with another GUID would keep its inputs unbound even if it
  // derived from this node.
  ZOR_CLASS_IDENTITY("OperatorMaterialNode", ZOR_OPERATOR_MATERIAL_NODE_CLASS_GUID)
#define ZOR_OPERATOR_NODE_FIELDS(p_row)                                                                   \
  p_row(Enum16<MaterialOperatorEnum>, m_operator, "operator", ATTRIBUTE, MaterialOperatorEnum::ADDITION, \
        GET_SET(getOperator, setOperator), &zor_convertMaterialOperatorEnum)                             \
  p_row(InputList, m_inputs, "inputs", ELEMENT, Array<ObjectInputGUIDReference>(), GET_SET(getInputs, setInputs))
  ZOR_RECORD_FIELDS(OperatorMaterialNodeLevel, ZOR_OPERATOR_NODE_FIELDS)
#undef ZOR_OPERATOR_NODE_FIELDS
  void release_This() { m_inputs.clear(); }
};

// Each level of the template chain adds one part: MaterialNodeT the state common to nodes,
// OperatorMaterialNodeLevel the operator and the input list. The overrides here reach the list
// through getLevel().
class OperatorMaterialNode final
    : public MaterialNodeClassT<OperatorMaterialNode, ObjectLevelT<OperatorMaterialNode,
                                                                   MaterialNodeT<IOperatorMaterialNode>,
                                                                   OperatorMaterialNodeLevel>> {
 public:
  // Hands out the level's own array, not a copy: the binder writes the node it finds into these
  // references in place, and they keep it from then on.
  Array<ObjectInputGUIDReference>& getMutableInputs() override { return getLevel().m_inputs; }
  OperatorMaterialNodeReserved* getOperatorMaterialNodeReserved() const override { return getLevelReserved(); }
  // The base runs first for what every node carries, then the input references go through the same
  // map. Both halves are needed: after a deep replacement the material files its nodes under their
  // new GUIDs, so if node B becomes C, an input still naming B would find nothing at the next
  // binding.
  void replaceGUIDsWhereAvailable(bool_t p_recursive, HashMap<GUID_t, GUID_t>& p_map) override {
    MaterialNodeT<IOperatorMaterialNode>::replaceGUIDsWhereAvailable(p_recursive, p_map);
    zor_replaceInputGUIDs(getLevel().m_inputs, p_map);
  }
};

// Unlike the operator level, the defaults here give a node that names no function and has no
// inputs.
struct FunctionMaterialNodeLevel {
  ZOR_CLASS_IDENTITY("FunctionMaterialNode", ZOR_FUNCTION_MATERIAL_NODE_CLASS_GUID)
#define ZOR_FUNCTION_NODE_FIELDS(p_row)                                                                      \
  p_row(String, m_functionName, "functionName", ATTRIBUTE, String(), GET_SET(getFunctionName, setFunctionName)) \
  p_row(InputList, m_inputs, "inputs", ELEMENT, Array<ObjectInputGUIDReference>(), GET_SET(getInputs, setInputs))
  ZOR_RECORD_FIELDS(FunctionMaterialNodeLevel, ZOR_FUNCTION_NODE_FIELDS)
#undef ZOR_FUNCTION_NODE_FIELDS
  void release_This() {
    m_functionName.clear();
    // Clearing the list also drops the references to nodes that a binding left in it.
    m_inputs.clear();
  }
};

class FunctionMaterialNode final
    : public MaterialNodeClassT<FunctionMaterialNode, ObjectLevelT<FunctionMaterialNode,
                                                                   MaterialNodeT<IFunctionMaterialNode>,
                                                                   FunctionMaterialNodeLevel>> {
 public:
  // The binder walks this array by index and asks for its size before each input, so the position
  // of an entry is also the order in which it is bound.
  Array<ObjectInputGUIDReference>& getMutableInputs() override { return getLevel().m_inputs; }
  FunctionMaterialNodeReserved* getFunctionMaterialNodeReserved() const override { return getLevelReserved(); }
  // Same two steps as in the operator node. The function name is not a GUID and stays as it is.
  void replaceGUIDsWhereAvailable(bool_t p_recursive, HashMap<GUID_t, GUID_t>& p_map) override {
    MaterialNodeT<IFunctionMaterialNode>::replaceGUIDsWhereAvailable(p_recursive, p_map);
    zor_replaceInputGUIDs(getLevel().m_inputs, p_map);
  }
};

}  // namespace zor
