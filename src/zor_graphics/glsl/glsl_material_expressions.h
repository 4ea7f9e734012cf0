// The GLSL of a material's node graph: one expression per node that yields something, a function
// per texture node, the base colour expression and the lighting function. Graphs come from data
// files, so the walk that joins the expressions keeps the nodes on its way: a node met again on
// its own path gives nothing (with one WARN), a graph nested past MAX_DEPTH or whose expressions
// outgrow MAX_TEXT refuses the conversion, and each node's expression is joined once however many
// nodes share it.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/object/i_object.h"
#include "zor_common/records/object_input_guid_reference.h"
#include "zor_common/text/string.h"
#include "zor_graphics/glsl/glsl_shader_text.h"

namespace zor {

// What a node contributes: its expression, joined with the expressions of its operands by
// m_operator (0 not at all, 1 as an argument list after the expression, 2 to 5 with " + ", " - ",
// " * ", " / ").
struct MaterialNodeOutput {
  String m_expression;
  int32_t m_operator = 0;
  Array<IObject*> m_inputs;
};

class GLSLMaterialExpressions {
 public:
  static constexpr uint32_t MAX_DEPTH = 256;
  static constexpr uint64_t MAX_TEXT = 1u << 22;

  explicit GLSLMaterialExpressions(GLSLConversion& p_conversion);
  ~GLSLMaterialExpressions();
  GLSLMaterialExpressions(const GLSLMaterialExpressions&) = delete;
  GLSLMaterialExpressions& operator=(const GLSLMaterialExpressions&) = delete;

  // The second pass over the material's nodes, in map order: the outputs, and the functions of
  // the texture nodes appended to p_fragmentShader.
  void writeNodeFunctions(String& p_fragmentShader);
  // The whole expression of p_node; empty for a node without output (null included).
  String solveMaterialNodeOutputs(IObject* p_node);
  // The base colour stage's expression, "vec4(0.0, 0.0, 0.0, 1.0)" when it yields nothing.
  String solveBaseColor();
  // The lighting function appended to p_fragmentShader and its call in p_call; neither when the
  // stage is missing, disabled, or has none of ambient, diffuse and specular bound.
  void writeLightingStage(String& p_fragmentShader, String& p_call);

 private:
  MaterialNodeOutput* pushOutput(IObject* p_node, const String& p_expression, int32_t p_operator);
  void pushOperands(MaterialNodeOutput* p_output, const Array<ObjectInputGUIDReference>& p_inputs);
  String solveOnce(IObject* p_node, const MaterialNodeOutput& p_output);
  void writeValueNode(IObject* p_node);
  void writePatternNode(IObject* p_node, String& p_fragmentShader);
  void writeShaderProgramNode(IObject* p_node, String& p_fragmentShader);
  void writeImageNode(IObject* p_node, String& p_fragmentShader);

  GLSLConversion& m_conversion;
  HashMap<IObject*, MaterialNodeOutput*> m_outputs;
  HashMap<IObject*, String> m_solved;
  Array<IObject*> m_path;
  uint64_t m_solvedText = 0;
  uint32_t m_patternCount = 0;
  uint32_t m_shaderProgramCount = 0;
  uint32_t m_imageCount = 0;
  bool_t m_radialWritten = FALSE;
  bool_t m_cycleLogged = FALSE;
};

}  // namespace zor
