/*
 * Turns the node graph of a material into fragment shader text in two phases. writeNodeFunctions
 * goes first: it visits the nodes, appends a GLSL function for each texture-like node it can
 * write, and records in m_outputs the expression and operands that stand for a node.
 * solveBaseColor and writeLightingStage then expand those records recursively into one nested
 * expression, so they find nothing if run before it. A node that cannot be written has no record
 * and solves to an empty string, which callers skip or replace with a default. A refusal is shared
 * through m_conversion.m_refused and makes the remaining solving return empty text.
 */
#include "zor_graphics/glsl/glsl_material_expressions.h"

#include <cmath>
#include <limits>
#include <type_traits>

#include "zor_common/base/log.h"
#include "zor_common/base/pair.h"
#include "zor_common/collections/i_hash_map_of_objects.h"
#include "zor_common/graphics/materials/i_base_color_material_stage.h"
#include "zor_common/graphics/materials/i_function_material_node.h"
#include "zor_common/graphics/materials/i_image_texture_2d_material_node.h"
#include "zor_common/graphics/materials/i_lighting_material_stage.h"
#include "zor_common/graphics/materials/i_linear_pattern_texture_2d_material_node.h"
#include "zor_common/graphics/materials/i_operator_material_node.h"
#include "zor_common/graphics/materials/i_pattern_texture_2d_material_node.h"
#include "zor_common/graphics/materials/i_radial_pattern_texture_2d_material_node.h"
#include "zor_common/graphics/materials/i_shader_program_texture_2d_material_node.h"
#include "zor_common/graphics/materials/i_texture.h"
#include "zor_common/graphics/values/material_enums.h"
#include "zor_common/graphics/values/sampler_control.h"
#include "zor_common/math/matrix3x3.h"
#include "zor_common/shape2d/circle.h"
#include "zor_common/reflection/class_guids_graphics.h"
#include "zor_graphics/glsl/glsl_material_inputs.h"

namespace zor {

namespace {

// Finds t where p lies on the circle interpolated between the two given ones, |p - (c0 + t*dc)| =
// r0 + t*dr, as the quadratic a*t*t + b*t + c = 0. With both centres at the origin, radii 0 and 10
// and p = (5, 0), a = -100, b = 0 and c = 25, so the roots are 0.5 and -0.5 and 0.5 is returned.
// max is needed because a negative a puts the larger root in t0. A near-zero a leaves a linear
// equation, and a negative discriminant is raised to 0 so that sqrt stays defined.
const char* const RADIAL_PARAMETER_FUNCTION =
    "float zorPatternRadialParameter(vec2 p, vec2 c0, float r0, vec2 c1, float r1)\n"
    "{\n"
    "    vec2 dc = c1 - c0;\n"
    "    float dr = r1 - r0;\n"
    "    vec2 pc = p - c0;\n"
    "    float a = dot(dc, dc) - dr * dr;\n"
    "    float b = -2.0 * (dot(pc, dc) + r0 * dr);\n"
    "    float c = dot(pc, pc) - r0 * r0;\n"
    "    if (abs(a) < 0.000001) {\n"
    "        return abs(b) < 0.000001 ? 0.0 : -c / b;\n"
    "    }\n"
    "    float d = max(b * b - 4.0 * a * c, 0.0);\n"
    "    float s = sqrt(d);\n"
    "    float t0 = (-b - s) / (2.0 * a);\n"
    "    float t1 = (-b + s) / (2.0 * a);\n"
    "    return max(t0, t1);\n"
    "}\n"
    "\n";

// Declares a local textureMatrix, so it has to be pasted inside a block of its own. GLSL fills a
// mat3 column by column, which makes V0 to V2 the first column.
const char* const TEXTURE_MATRIX =
    "        mat3 textureMatrix = mat3(pushConsts.textureMatrixV0, pushConsts.textureMatrixV1, "
    "pushConsts.textureMatrixV2,\n"
    "                                  pushConsts.textureMatrixV3, pushConsts.textureMatrixV4, "
    "pushConsts.textureMatrixV5,\n"
    "                                  pushConsts.textureMatrixV6, pushConsts.textureMatrixV7, "
    "pushConsts.textureMatrixV8);\n";

// Stands in for a lighting colour that solved to nothing. Its zero w matters for diffuse, whose w
// becomes the alpha of the lit result.
const char* const NO_COLOR = "vec4(0.0, 0.0, 0.0, 0.0)";

// Texture sizes are stored floats: a value beyond int32, or none at all, is clamped rather than
// converted with undefined behaviour.
int32_t integerOf(float p_value) {
  // NaN is the one value unequal to itself. It has to be caught first, since it would fail both
  // range tests below and reach the cast.
  if (!(p_value == p_value)) {
    return 0;
  }
  // As a float this literal rounds to 2147483648, so the test catches everything from there up.
  // The largest float below it, 2147483520, converts exactly.
  if (p_value >= 2147483647.0f) {
    return std::numeric_limits<int32_t>::max();
  }
  if (p_value <= -2147483648.0f) {
    return std::numeric_limits<int32_t>::min();
  }
  return static_cast<int32_t>(p_value);
}

// The inverse of p_matrix into p_inverse; FALSE when it has none that can be written.
bool_t invert(const Matrix3x3<float>& p_matrix, Matrix3x3<float>& p_inverse) {
  const float* m = p_matrix.v;
  // Expanded along elements 0, 3 and 6. The result is the same whether the array holds rows or
  // columns, since transposing a matrix keeps its determinant.
  const float determinant = m[0] * (m[4] * m[8] - m[7] * m[5]) - m[3] * (m[1] * m[8] - m[7] * m[2]) +
                            m[6] * (m[1] * m[5] - m[4] * m[2]);
  if (determinant == 0.0f || !std::isfinite(determinant)) {
    return FALSE;
  }
  p_inverse = p_matrix;
  p_inverse.inverse();
  // A nonzero determinant can still be too small to invert within float range: a diagonal of
  // 1e-39, 1, 1 would need 1e39 in the inverse. When this answers FALSE, p_inverse has already
  // been overwritten and must not be used.
  for (unsigned int i = 0; i < Matrix3x3<float>::ELEMENT_COUNT; ++i) {
    if (!std::isfinite(p_inverse.v[i])) {
      return FALSE;
    }
  }
  return TRUE;
}

// Code 1 joins call arguments and 2 to 5 are arithmetic. Null, as for code 0, tells solveOnce that
// the expression stands alone, without operands or parentheses.
const char* separatorOf(int32_t p_operator) {
  switch (p_operator) {
    case 1:
      return ", ";
    case 2:
      return " + ";
    case 3:
      return " - ";
    case 4:
      return " * ";
    case 5:
      return " / ";
    default:
      return nullptr;
  }
}

}  // namespace

GLSLMaterialExpressions::GLSLMaterialExpressions(GLSLConversion& p_conversion) : m_conversion(p_conversion) {}

// The map holds raw pointers allocated in pushOutput, and this object owns them. The nodes used as
// keys are not deleted here.
GLSLMaterialExpressions::~GLSLMaterialExpressions() {
  for (HashMap<IObject*, MaterialNodeOutput*>::iterator it = m_outputs.begin(); it != m_outputs.end(); ++it) {
    delete it->m_second;
  }
}

// Records what a node stands for, and keeps the first record if the node already has one: the new
// expression is then dropped and the earlier record returned. The result can be null, which
// pushOperands accepts.
MaterialNodeOutput* GLSLMaterialExpressions::pushOutput(IObject* p_node, const String& p_expression,
                                                        int32_t p_operator) {
  MaterialNodeOutput** existing = nullptr;
  MaterialNodeOutput* output = new MaterialNodeOutput();
  if (!m_outputs.pushBack(p_node, output, &existing)) {
    delete output;
    return existing != nullptr ? *existing : nullptr;
  }
  output->m_expression = p_expression;
  output->m_operator = p_operator;
  return output;
}

// Keeps the operands in input order, which subtraction, division and call arguments depend on. A
// null operand is stored as it is and yields nothing when solved.
void GLSLMaterialExpressions::pushOperands(MaterialNodeOutput* p_output,
                                           const Array<ObjectInputGUIDReference>& p_inputs) {
  if (p_output == nullptr) {
    return;
  }
  for (size_t i = 0; i < p_inputs.getSize(); ++i) {
    p_output->m_inputs.pushBack(p_inputs[i].getObject());
  }
}

// Only records and defines; no operand is expanded here. The map may therefore hand out a node
// before the nodes it uses, because expansion waits until every record exists.
void GLSLMaterialExpressions::writeNodeFunctions(String& p_fragmentShader) {
  const IHashMapOfObjects<GUID_t>* nodes = m_conversion.m_material->getNodes();
  if (nodes == nullptr) {
    return;
  }
  for (IHashMapOfObjects<GUID_t>::const_iterator it = nodes->beginConst(); it != nodes->endConst(); ++it) {
    IObject* node = it->m_second;
    // After a refusal the loop still runs to its end, but the remaining nodes are skipped.
    if (node == nullptr || m_conversion.m_refused) {
      continue;
    }
    const GUID_t& guid = node->getClassGUID();
    if (guid == ZOR_SCALAR_MATERIAL_NODE_CLASS_GUID || guid == ZOR_VECTOR_2_MATERIAL_NODE_CLASS_GUID ||
        guid == ZOR_VECTOR_3_MATERIAL_NODE_CLASS_GUID || guid == ZOR_VECTOR_4_MATERIAL_NODE_CLASS_GUID ||
        guid == ZOR_COLOR_RGB_MATERIAL_NODE_CLASS_GUID || guid == ZOR_COLOR_RGBA_MATERIAL_NODE_CLASS_GUID) {
      writeValueNode(node);
    } else if (node->findClassGUID(ZOR_PATTERN_TEXTURE_2D_MATERIAL_NODE_CLASS_GUID)) {
      // Patterns are matched with findClassGUID instead of by equality, so the linear and radial
      // kinds both arrive here and are told apart inside.
      writePatternNode(node, p_fragmentShader);
    } else if (guid == ZOR_SHADER_PROGRAM_TEXTURE_2D_MATERIAL_NODE_CLASS_GUID) {
      writeShaderProgramNode(node, p_fragmentShader);
    } else if (guid == ZOR_IMAGE_TEXTURE_2D_MATERIAL_NODE_CLASS_GUID) {
      writeImageNode(node, p_fragmentShader);
    } else if (guid == ZOR_OPERATOR_MATERIAL_NODE_CLASS_GUID) {
      IOperatorMaterialNode* operatorNode = dynamic_cast<IOperatorMaterialNode*>(node);
      if (operatorNode == nullptr) {
        continue;
      }
      const int32_t value = static_cast<int32_t>(operatorNode->getOperator());
      // 1 would join the operands as an argument list under no name, and 0 not at all: neither is
      // arithmetic, so the node yields nothing rather than text that does not compile.
      if (value < 2 || value > 5) {
        ZOR_LOG_WARN("Unsupported operator:%d", value);
        continue;
      }
      // The expression is empty because an operator has no name to put before its parentheses: the
      // text comes wholly from the joined operands.
      pushOperands(pushOutput(node, String(), value), operatorNode->getInputs());
    } else if (guid == ZOR_FUNCTION_MATERIAL_NODE_CLASS_GUID) {
      IFunctionMaterialNode* functionNode = dynamic_cast<IFunctionMaterialNode*>(node);
      // The name is written into the shader as a call, so it has to be accepted first. Without a
      // record the node yields nothing.
      if (functionNode != nullptr && m_conversion.acceptName(functionNode->getFunctionName(), "functionName")) {
        pushOperands(pushOutput(node, functionNode->getFunctionName(), 1), functionNode->getInputs());
      }
    }
  }
}

// Builds the text of a constant, a vertex input or a uniform value. It writes nothing to the
// shader itself: the text is recorded with operator 0 and later pasted wherever the node is used.
void GLSLMaterialExpressions::writeValueNode(IObject* p_node) {
  String expression;
  GLSLConversion& conversion = m_conversion;
  zor_visitGLSLValueNode(p_node, [&expression, &conversion](const auto& p_input, const char* p_nodeName) {
    if (p_input.inputType == MaterialInputTypeEnum::VERTEX_ATTRIBUTE) {
      // An index that was not collected leaves the expression empty, so the node gets no record.
      if (conversion.m_collected.containsKey(p_input.inputIndex)) {
        expression = String::newFormatted("inMaterialInput%u", p_input.inputIndex);
      }
    } else if (p_input.inputType == MaterialInputTypeEnum::UNIFORM_BUFFER) {
      const IUniformBufferDescriptor* descriptor = conversion.m_material->getUniformBufferDescriptor();
      zor_resolveGLSLUniformInput(p_input.inputIndex, descriptor != nullptr ? &descriptor->getDescriptors() : nullptr,
                                  descriptor, p_nodeName, conversion, expression);
    } else if (!conversion.acceptFinite(p_input.staticValue, p_nodeName)) {
      return;
    } else if constexpr (std::is_same_v<std::decay_t<decltype(p_input.staticValue)>, float>) {
      // The choice is made at compile time because the lambda is instantiated for each value type:
      // a float is formatted here, other types go through the vector writer.
      expression = String::newFormatted("%g", static_cast<double>(p_input.staticValue));
    } else {
      expression = zor_writeGLSLVector(p_input.staticValue);
    }
  });
  if (expression.getLength() != 0) {
    pushOutput(p_node, expression, 0);
  }
}

// Writes one parameterless function per pattern: it moves the texture position into pattern space,
// reduces it to a parameter t, wraps t by the extend mode and looks up the colour stops. Recorded
// with operator 1 and no operands, the first one solves to "patternTexture2DMaterialNode1()".
void GLSLMaterialExpressions::writePatternNode(IObject* p_node, String& p_fragmentShader) {
  IPatternTexture2DMaterialNode* pattern = dynamic_cast<IPatternTexture2DMaterialNode*>(p_node);
  if (pattern == nullptr) {
    return;
  }
  // The transform places the pattern in texture space; its inverse brings a texture position back.
  Matrix3x3<float> inverse;
  if (!invert(pattern->getTransform().staticValue, inverse)) {
    ZOR_LOG_WARN("Pattern node transform has no inverse: the node yields nothing");
    return;
  }
  // GLSL needs the helper defined before its use and rejects a second definition, so it is written
  // once, ahead of the first pattern of whichever kind.
  if (!m_radialWritten) {
    p_fragmentShader += RADIAL_PARAMETER_FUNCTION;
    m_radialWritten = TRUE;
  }
  ++m_patternCount;
  const String name = String::newFormatted("patternTexture2DMaterialNode%u", m_patternCount);
  pushOutput(p_node, name, 1);
  m_conversion.acceptFinite(inverse, "pattern node transform");
  const String matrix = zor_writeGLSLMatrix(inverse);
  String text = "vec4 " + name + "()\n{\n";
  text += "    vec3 patternPos = vec3(inUV.x, inUV.y, 1.0);\n";
  text += "    if ((pushConsts.attributeBits & ATTRIBUTE_BIT_USE_TEXTURE_MATRIX) != 0) {\n";
  text += TEXTURE_MATRIX;
  text += "        patternPos = textureMatrix * " + matrix + " * patternPos;\n";
  text += "    } else {\n";
  text += "        patternPos = " + matrix + " * patternPos;\n";
  text += "    }\n";
  text += "    float t = 0.0;\n";
  const GUID_t& guid = p_node->getClassGUID();
  // A pattern that is neither linear nor radial leaves both pointers null, and t keeps its
  // starting value of 0.
  ILinearPatternTexture2DMaterialNode* linear =
      guid == ZOR_LINEAR_PATTERN_TEXTURE_2D_MATERIAL_NODE_CLASS_GUID
          ? dynamic_cast<ILinearPatternTexture2DMaterialNode*>(p_node)
          : nullptr;
  IRadialPatternTexture2DMaterialNode* radial =
      guid == ZOR_RADIAL_PATTERN_TEXTURE_2D_MATERIAL_NODE_CLASS_GUID
          ? dynamic_cast<IRadialPatternTexture2DMaterialNode*>(p_node)
          : nullptr;
  if (linear != nullptr) {
    m_conversion.acceptFinite(linear->getStartPoint(), "linear pattern node start point");
    m_conversion.acceptFinite(linear->getEndPoint(), "linear pattern node end point");
    text += "    vec2 startPoint = " + zor_writeGLSLVector(linear->getStartPoint()) + ";\n";
    text += "    vec2 endPoint = " + zor_writeGLSLVector(linear->getEndPoint()) + ";\n";
    text += "    vec2 gradient = endPoint - startPoint;\n";
    text += "    float gradientLength2 = dot(gradient, gradient);\n";
    // Projects the position on the gradient: from (0, 0) to (10, 0), the point (4, 7) gives 40 /
    // 100 = 0.4. Start and end points that coincide would divide by zero, so they give 0.
    text += "    t = gradientLength2 <= 0.000001 ? 0.0 : dot(patternPos.xy - startPoint, gradient) / gradientLength2;\n";
  } else if (radial != nullptr) {
    const Circle<float>& start = radial->getStartCircle();
    const Circle<float>& end = radial->getEndCircle();
    m_conversion.acceptFinite(Vector3<float>(start.origin.x, start.origin.y, start.radius),
                              "radial pattern node start circle");
    m_conversion.acceptFinite(Vector3<float>(end.origin.x, end.origin.y, end.radius), "radial pattern node end circle");
    text += "    t = zorPatternRadialParameter(patternPos.xy, " + zor_writeGLSLVector(Vector2<float>(start.origin.x, start.origin.y)) +
            ", " + zor_writeGLSLFloat(start.radius) + ", " +
            zor_writeGLSLVector(Vector2<float>(end.origin.x, end.origin.y)) + ", " + zor_writeGLSLFloat(end.radius) +
            ");\n";
  }
  // For t = 1.25, REPEAT gives 0.25, MIRROR gives 0.75 by running back from 1, and the other modes
  // clamp to 1.
  switch (pattern->getExtend()) {
    case TextureExtendEnum::REPEAT:
      text += "    t = fract(t);\n";
      break;
    case TextureExtendEnum::MIRROR:
      text += "    t = 1.0 - abs(fract(t * 0.5) * 2.0 - 1.0);\n";
      break;
    default:
      text += "    t = clamp(t, 0.0, 1.0);\n";
      break;
  }
  const Array<ColorRGBAStop<float>>& stops = pattern->getColorStops();
  // A gradient needs two stops. With none or one, the stops are ignored and the ramp runs from
  // white to opaque black.
  if (stops.getSize() >= 2) {
    for (size_t i = 0; i < stops.getSize(); ++i) {
      m_conversion.acceptFinite(stops[i].color, "pattern node colour stop colour");
      m_conversion.acceptFinite(stops[i].offset, "pattern node colour stop offset");
    }
    text += "    vec4 color = " + zor_writeGLSLVector(stops[0].color) + ";\n";
    // The mixes are chained, each starting from the colour so far, which relies on ascending
    // offsets. With red at 0, green at 0.5 and blue at 1, t = 0.75 makes the first mix fully
    // green, and the second blends in blue by 0.25 / 0.5, one half.
    for (size_t i = 1; i < stops.getSize(); ++i) {
      const double previous = static_cast<double>(stops[i - 1].offset);
      double step = static_cast<double>(stops[i].offset) - previous;
      // Stops at practically the same offset would make the shader divide by zero or nearly so,
      // hence a divisor of 1.
      if (step > -0.000001 && step < 0.000001) {
        step = 1.0;
      }
      text += String::newFormatted("    color = mix(color, %s, clamp((t - %.9g) / %.9g, 0.0, 1.0));\n",
                                   zor_writeGLSLVector(stops[i].color).getData(), previous, step);
    }
  } else {
    text += "    vec4 color = mix(vec4(1.0, 1.0, 1.0, 1.0), vec4(0.0, 0.0, 0.0, 1.0), t);\n";
  }
  text += "    return color;\n}\n\n";
  p_fragmentShader += text;
}

// Pastes the node's own GLSL and wraps it in a numbered function without parameters, so that
// solving can call it like the other texture nodes. The wrapper passes the position in pixels and
// the texture size to the node's main function.
void GLSLMaterialExpressions::writeShaderProgramNode(IObject* p_node, String& p_fragmentShader) {
  IShaderProgramTexture2DMaterialNode* program = dynamic_cast<IShaderProgramTexture2DMaterialNode*>(p_node);
  if (program == nullptr) {
    return;
  }
  // Without texture coordinates, a node that names a coordinate slot has no position to sample at.
  // Its code is then left out and the wrapper returns opaque white.
  const bool_t canSample =
      m_conversion.m_flags.m_hasTexCoords || program->getTexCoordIndex() == SamplerControlLevel::NO_SLOT;
  // The name is checked only when it will be written. This comes before the counter and the
  // record, so a rejected node leaves no trace.
  if (canSample && !m_conversion.acceptName(program->getMainFunction(), "mainFunction")) {
    return;
  }
  ++m_shaderProgramCount;
  const String name = String::newFormatted("shaderProgramTexture2DMaterialNode%u", m_shaderProgramCount);
  pushOutput(p_node, name, 1);
  String text;
  if (canSample) {
    // The node's code is its own GLSL, pasted as given: a pair that then fails to compile is
    // reported by the device that compiles it.
    text += "\n";
    text += program->getShaderCode();
    text += "\n";
  }
  text += "vec4 " + name + "()\n{\n";
  if (canSample) {
    const char* main = program->getMainFunction().getData();
    text += String::newFormatted("    vec2 size = vec2(%d, %d);\n", integerOf(program->getTextureSize().width),
                                 integerOf(program->getTextureSize().height));
    text += "    if ((pushConsts.attributeBits & ATTRIBUTE_BIT_TEX_COORDS_IN_PIXELS) != 0) {\n";
    text += String::newFormatted("        return %s(inUV, size);\n", main);
    text += "    }\n\n";
    // The node's code expects pixels: for a 256 by 128 texture, inUV (0.5, 0.5) becomes (128, 64).
    // The branch above passes inUV unscaled because it is in pixels already.
    text += String::newFormatted("    return %s(vec2(inUV.x * size.x, inUV.y * size.y), size);\n", main);
  } else {
    text += "    return vec4(1, 1, 1, 1);\n";
  }
  text += "}\n\n";
  p_fragmentShader += text;
}

// Writes a function that samples the texture bound for this node. The node yields nothing when the
// device material has no binding for its texture and slot.
void GLSLMaterialExpressions::writeImageNode(IObject* p_node, String& p_fragmentShader) {
  IImageTexture2DMaterialNode* image = dynamic_cast<IImageTexture2DMaterialNode*>(p_node);
  if (image == nullptr) {
    return;
  }
  const SamplerControl<ObjectGUIDReference>& control = image->getTexture();
  // The lookup key is the pair of texture and slot. A node fed by an attribute slot is looked up
  // with a null texture, so its static texture plays no part.
  ITexture* texture = control.attributeSlot == SamplerControlLevel::NO_SLOT
                          ? dynamic_cast<ITexture*>(control.staticValue.getObject())
                          : nullptr;
  const HashMap<Pair<ITexture*, uint32_t>, uint32_t>& indices = m_conversion.m_deviceMaterial->getTextureBindings();
  HashMap<Pair<ITexture*, uint32_t>, uint32_t>::const_iterator found =
      indices.findConst(Pair<ITexture*, uint32_t>(texture, control.attributeSlot));
  if (found == indices.endConst()) {
    return;
  }
  // Sampler names count from 1, so binding 0 is imageTexture1. Widening before the addition keeps
  // the largest 32-bit index from wrapping to 0.
  const unsigned long long sampler = static_cast<unsigned long long>(found->m_second) + 1;
  ++m_imageCount;
  const String name = String::newFormatted("imageTexture2DMaterialNode%u", m_imageCount);
  pushOutput(p_node, name, 1);
  String text = "vec4 " + name + "()\n{\n";
  if (m_conversion.m_flags.m_hasTexCoords || image->getTexCoordIndex() == SamplerControlLevel::NO_SLOT) {
    text += "    vec3 texPos = vec3(inUV.x, inUV.y, 1);\n";
    text += "    if ((pushConsts.attributeBits & ATTRIBUTE_BIT_USE_TEXTURE_MATRIX) != 0) {\n";
    text += TEXTURE_MATRIX;
    // Applied before the division by the texture size below, so the matrix works in the units of
    // inUV, pixels or normalized.
    text += "        texPos = textureMatrix * texPos;\n";
    text += "    }\n\n";
    text += "    if ((pushConsts.attributeBits & ATTRIBUTE_BIT_TEX_COORDS_IN_PIXELS) != 0) {\n";
    // Pixel positions are divided by the size of mip level 0: (64, 32) in a 128 by 64 texture
    // samples at (0.5, 0.5). The last argument of texture() is a level-of-detail bias, here none.
    text += String::newFormatted("        vec2 size = textureSize(imageTexture%llu, 0);\n", sampler);
    text += String::newFormatted(
        "        return texture(imageTexture%llu, vec2(texPos.x / size.x, texPos.y / size.y), 0);\n", sampler);
    text += "    }\n\n";
    text += String::newFormatted("    return texture(imageTexture%llu, vec2(texPos.x, texPos.y), 0);\n", sampler);
  } else {
    text += "    return vec4(1, 1, 1, 1);\n";
  }
  text += "}\n\n";
  p_fragmentShader += text;
}

// Returns the full expression of a node with its operands expanded, or an empty string when it
// yields nothing. It recurses through solveOnce, with m_solved holding finished nodes and m_path
// those still being expanded. An empty result may also mean a refusal, so callers that must tell
// them apart check m_refused.
String GLSLMaterialExpressions::solveMaterialNodeOutputs(IObject* p_node) {
  if (p_node == nullptr || m_conversion.m_refused) {
    return String();
  }
  HashMap<IObject*, MaterialNodeOutput*>::const_iterator found = m_outputs.findConst(p_node);
  if (found == m_outputs.endConst()) {
    return String();
  }
  // A node shared by several others is expanded once. Without this, a chain in which each node
  // uses the previous one twice would double the work at every level.
  HashMap<IObject*, String>::const_iterator solved = m_solved.findConst(p_node);
  if (solved != m_solved.endConst()) {
    return solved->m_second;
  }
  // A node still on the path is waiting for its own operands, so meeting it again means a cycle.
  // Only this operand is dropped; the rest of the expression is still built.
  for (size_t i = 0; i < m_path.getSize(); ++i) {
    if (m_path[i] == p_node) {
      if (!m_cycleLogged) {
        ZOR_LOG_WARN("Material node is reached again through its own inputs: the operand that closes the cycle "
                     "yields nothing");
        m_cycleLogged = TRUE;
      }
      return String();
    }
  }
  // Bounds the native call stack, since each operand level adds a call to solveOnce and one back
  // to here.
  if (m_path.getSize() >= MAX_DEPTH) {
    m_conversion.refuse("Material node graph nests deeper than 256 operands: no shaders are written");
    return String();
  }
  m_path.pushBack(p_node);
  const String result = solveOnce(p_node, *found->m_second);
  // Taken off before the refusal check, so the path is balanced on that exit too.
  m_path.resize(m_path.getSize() - 1);
  if (m_conversion.m_refused) {
    return String();
  }
  // Sums the lengths of all solved nodes, so the limit covers the stored text as a whole.
  // Remembering nodes saves work but not length: a doubled operand still doubles the text.
  m_solvedText += result.getLength();
  if (m_solvedText > MAX_TEXT) {
    m_conversion.refuse("Material node expressions grow past 4194304 characters: no shaders are written");
    return String();
  }
  // Inside a cycle the stored text depends on where solving began: if A and B feed each other and
  // A is asked first, B is kept without A.
  m_solved.pushBack(p_node, result, nullptr);
  return result;
}

// Joins the solved operands around the separator. Operands a and b give "(a + b)" for an addition
// and "f(a, b)" for a function f, while f without operands gives "f()". The parentheses keep the
// grouping when the text is nested, as in "((a + b) * c)".
String GLSLMaterialExpressions::solveOnce(IObject*, const MaterialNodeOutput& p_output) {
  String result = p_output.m_expression;
  const char* separator = separatorOf(p_output.m_operator);
  if (separator == nullptr) {
    return result;
  }
  String joined;
  uint32_t operands = 0;
  for (size_t i = 0; i < p_output.m_inputs.getSize(); ++i) {
    const String operand = solveMaterialNodeOutputs(p_output.m_inputs[i]);
    if (m_conversion.m_refused) {
      return String();
    }
    // Skipped before a separator is written, so a, nothing, c becomes "(a + c)" with no stray
    // operator. For a function, the later arguments move up one place.
    if (operand.getLength() == 0) {
      continue;
    }
    if (operands != 0) {
      joined += separator;
    }
    joined += operand;
    ++operands;
    // Checked after each operand, so a node with many long inputs stops at the first one past the
    // limit.
    if (joined.getLength() > MAX_TEXT) {
      m_conversion.refuse("Material node expressions grow past 4194304 characters: no shaders are written");
      return String();
    }
  }
  // An arithmetic node left with fewer than two operands yields nothing, while a named function is
  // called whatever the number.
  if (operands > 1 || result.getLength() != 0) {
    result += "(";
    result += joined;
    result += ")";
  }
  return result;
}

// The result is never empty: a missing or disabled stage, or an input that yields nothing, gives
// opaque black. That holds after a refusal too, so the caller has to check m_refused.
String GLSLMaterialExpressions::solveBaseColor() {
  const IBaseColorMaterialStage* stage = m_conversion.m_material->getBaseColorStage();
  String base;
  if (stage != nullptr && stage->isEnabled()) {
    base = solveMaterialNodeOutputs(stage->getInput().getObject());
  }
  if (base.getLength() == 0) {
    base = "vec4(0.0, 0.0, 0.0, 1.0)";
  }
  return base;
}

// Appends the definition of the lighting function to the shader and puts the matching call in
// p_call. Both stay untouched when the stage is absent, disabled or without colour inputs, or when
// solving its inputs is refused.
void GLSLMaterialExpressions::writeLightingStage(String& p_fragmentShader, String& p_call) {
  const ILightingMaterialStage* stage = m_conversion.m_material->getLightingStage();
  if (stage == nullptr || !stage->isEnabled()) {
    return;
  }
  IObject* ambient = stage->getAmbient().getObject();
  IObject* diffuse = stage->getDiffuse().getObject();
  IObject* specular = stage->getSpecular().getObject();
  // A normal map alone does not switch lighting on: at least one of the three colours has to be
  // connected.
  if (ambient == nullptr && diffuse == nullptr && specular == nullptr) {
    return;
  }
  String a = solveMaterialNodeOutputs(ambient);
  String d = solveMaterialNodeOutputs(diffuse);
  String s = solveMaterialNodeOutputs(specular);
  // A normal map that yields nothing counts as none: an empty last argument would not compile.
  const String normalMap = solveMaterialNodeOutputs(stage->getNormalMap().getObject());
  if (m_conversion.m_refused) {
    return;
  }
  // This one flag decides both the parameter list and the call, which keeps their argument counts
  // equal.
  const bool_t withNormalMap = normalMap.getLength() != 0;
  String text = "vec4 lightingMaterialStage(vec4 ambient, vec4 diffuse, vec4 specular";
  text += withNormalMap ? ", vec4 normalMap)\n" : ")\n";
  p_call = "lightingMaterialStage(";
  p_call += a.getLength() != 0 ? a : String(NO_COLOR);
  p_call += ", ";
  p_call += d.getLength() != 0 ? d : String(NO_COLOR);
  p_call += ", ";
  p_call += s.getLength() != 0 ? s : String(NO_COLOR);
  if (withNormalMap) {
    p_call += ", ";
    p_call += normalMap;
  }
  p_call += ")";
  text += "{\n";
  text += "    vec3 lightVector = normalize(vec3(-0.3, -0.5, 1.0));\n";
  text += "    vec3 highlight = vec3(0.0, 0.0, 0.0);\n";
  // Channels from 0 to 1 are spread to -1 to 1, so 0.5 means no tilt. The vector stands left of
  // the matrix, which multiplies by its transpose. Without a tangent space the map is still
  // passed, but the interpolated normal is used.
  if (withNormalMap && m_conversion.m_flags.m_hasTangentSpace) {
    text += "    vec3 normal = normalize(normalMap.xyz * 2.0 - 1.0) * inTbnMatrix;\n";
  } else {
    text += "    vec3 normal = normalize(inNormal);\n";
  }
  m_conversion.acceptFinite(stage->getShininess(), "lighting stage shininess");
  m_conversion.acceptFinite(stage->getStrength(), "lighting stage strength");
  // The highlight only on the lit side.
  text += "    if (dot(normal, lightVector) > 0.0) {\n";
  text += "        vec3 halfVector = normalize(lightVector + normalize(inEyePos));\n";
  // GLSL leaves pow undefined for a negative base, hence the max around the dot product.
  text += "        float specVal = pow(max(dot(halfVector, normal), 0.0), " + zor_writeGLSLFloat(stage->getShininess()) +
          ") * " + zor_writeGLSLFloat(stage->getStrength()) + ";\n";
  text += "        highlight = specular.xyz * specVal;\n";
  text += "    }\n";
  // Ambient is added to the light factor and the sum is capped at 1 before it scales diffuse: 0.75
  // and 0.5 give 1.0. The highlight is added outside the cap and can exceed it. Alpha comes from
  // diffuse alone.
  text += "    return vec4(highlight + diffuse.xyz * min(max(dot(normal, lightVector), 0.0) + ambient.xyz, 1.0), diffuse.w);\n";
  text += "}\n\n";
  p_fragmentShader += text;
}

}  // namespace zor
