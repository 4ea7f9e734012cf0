// Material inputs that take their value per vertex or from the material's uniform block: the
// vertex attributes they read are collected first, carried from the vertex to the fragment shader
// at location 16 + key, and the uniform block is declared at binding 2 under the descriptor's type
// name, whatever binding the descriptor holds (the OpenGL device binds it there by that name).
#pragma once

#include <cstdint>

#include "zor_common/base/guid.h"
#include "zor_common/base/types.h"
#include "zor_common/collections/i_hash_map_of_objects.h"
#include "zor_common/containers/array.h"
#include "zor_common/graphics/materials/i_color_rgb_material_node.h"
#include "zor_common/graphics/materials/i_color_rgba_material_node.h"
#include "zor_common/graphics/materials/i_scalar_material_node.h"
#include "zor_common/graphics/materials/i_uniform_buffer_descriptor.h"
#include "zor_common/graphics/materials/i_vector2_material_node.h"
#include "zor_common/graphics/materials/i_vector3_material_node.h"
#include "zor_common/graphics/materials/i_vector4_material_node.h"
#include "zor_common/object/i_object.h"
#include "zor_common/reflection/class_guids_graphics.h"
#include "zor_common/graphics/values/material_input.h"
#include "zor_common/text/string.h"
#include "zor_common/variant/variable_descriptor.h"
#include "zor_graphics/glsl/glsl_shader_text.h"

namespace zor {

// The attribute p_input reads, when it reads one the layout has, joins the collected attributes
// under its key.
template <typename T>
void zor_collectGLSLMaterialInputVertexAttribute(const MaterialInput<T>& p_input,
                                                 const IVertexAttributesLayout* p_layout,
                                                 GLSLCollectedAttributes& p_collected);

// p_visit(value input, node name) for a node handed out as I; FALSE, nothing called, otherwise.
template <typename I, typename F>
bool_t zor_visitGLSLValueNodeAs(IObject* p_node, const char* p_nodeName, F& p_visit) {
  I* node = dynamic_cast<I*>(p_node);
  if (node == nullptr) {
    return FALSE;
  }
  p_visit(node->getValue(), p_nodeName);
  return TRUE;
}

// p_visit(value input, node name) for a node of one of the six value classes that a material
// input feeds, told by its class GUID; FALSE, nothing called, for any other object.
template <typename F>
bool_t zor_visitGLSLValueNode(IObject* p_node, F&& p_visit) {
  if (p_node == nullptr) {
    return FALSE;
  }
  const GUID_t& guid = p_node->getClassGUID();
  if (guid == ZOR_SCALAR_MATERIAL_NODE_CLASS_GUID) {
    return zor_visitGLSLValueNodeAs<IScalarMaterialNode>(p_node, "scalarMaterialNode", p_visit);
  }
  if (guid == ZOR_VECTOR_2_MATERIAL_NODE_CLASS_GUID) {
    return zor_visitGLSLValueNodeAs<IVector2MaterialNode>(p_node, "vector2MaterialNode", p_visit);
  }
  if (guid == ZOR_VECTOR_3_MATERIAL_NODE_CLASS_GUID) {
    return zor_visitGLSLValueNodeAs<IVector3MaterialNode>(p_node, "vector3MaterialNode", p_visit);
  }
  if (guid == ZOR_VECTOR_4_MATERIAL_NODE_CLASS_GUID) {
    return zor_visitGLSLValueNodeAs<IVector4MaterialNode>(p_node, "vector4MaterialNode", p_visit);
  }
  if (guid == ZOR_COLOR_RGB_MATERIAL_NODE_CLASS_GUID) {
    return zor_visitGLSLValueNodeAs<IColorRGBMaterialNode>(p_node, "colorRGBMaterialNode", p_visit);
  }
  if (guid == ZOR_COLOR_RGBA_MATERIAL_NODE_CLASS_GUID) {
    return zor_visitGLSLValueNodeAs<IColorRGBAMaterialNode>(p_node, "colorRGBAMaterialNode", p_visit);
  }
  return FALSE;
}

// The first pass: the attributes read by the value nodes of p_nodes.
void zor_collectGLSLMaterialInputs(const IHashMapOfObjects<GUID_t>* p_nodes, GLSLConversion& p_conversion);

// "<instance>.<member>" of uniform entry p_index into p_out, whose names
// zor_acceptGLSLMaterialUniformBlock accepted. FALSE, p_out unchanged, and the conversion refused
// with a WARN naming p_nodeName, for an entry the block does not declare (without a descriptor,
// past the entries, null, or of a type GLSL lacks) and for a member named "length".
bool_t zor_resolveGLSLUniformInput(uint32_t p_index, const Array<VariableDescriptor*>* p_descriptors,
                                   const IUniformBufferDescriptor* p_descriptor, const char* p_nodeName,
                                   GLSLConversion& p_conversion, String& p_out);

// The vertex outputs, their assignments in main, and the fragment inputs of the collected
// attributes, in key order.
void zor_writeGLSLMaterialInputOutputs(GLSLConversion& p_conversion, String& p_vertexShader);
void zor_writeGLSLMaterialInputAssignments(GLSLConversion& p_conversion, String& p_vertexShader);
void zor_writeGLSLMaterialInputInputs(GLSLConversion& p_conversion, String& p_fragmentShader);

// Whether the material's uniform block can be declared as it stands, checked before anything is
// written: the name of each member it declares is one it may declare inside the block
// (GLSLConversion::acceptDeclaredName), no two members share a name, and, for a descriptor with
// any entry, declared or not, the type and instance names are names the text may declare at its
// top level and differ. Otherwise a WARN naming the name, and the conversion is refused. A
// descriptor without entries writes no block, and nothing of it is checked.
bool_t zor_acceptGLSLMaterialUniformBlock(GLSLConversion& p_conversion);

// The material's uniform block, when it has a descriptor with at least one entry of a GLSL type;
// its names are those zor_acceptGLSLMaterialUniformBlock accepted.
void zor_writeGLSLMaterialUniformBlock(GLSLConversion& p_conversion, String& p_fragmentShader);

}  // namespace zor
