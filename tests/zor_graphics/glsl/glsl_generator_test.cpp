// The GLSL generator over a table of materials: the lines the devices depend on, the expressions
// of the node graph, and every pair compiled by glslangValidator; then the materials it refuses or
// writes around.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "zor_common/graphics/values/material_enums.h"
#include "zor_common/graphics/values/vertex_attribute_info.h"
#include "zor_common/math/color.h"
#include "zor_common/support/required_tool.h"
#include "zor_common/variant/variable_descriptor.h"
#include "zor_core/core_test_support.h"
#include "zor_graphics/glsl/glsl_generator_fixture.h"
#include "zor_graphics/glsl/glsl_shader_text.h"
#include "zor_graphics/graphics_test_support.h"
#include "zor_graphics/materials/combining_material_nodes.h"
#include "zor_graphics/materials/pattern_texture_material_nodes.h"
#include "zor_graphics/materials/texture_material_nodes.h"
#include "zor_graphics/materials/value_material_nodes.h"

namespace zor_glsl_generator_test {

using zor::ColorRGBA;
using zor::MaterialInputTypeEnum;
using zor::MaterialOperatorEnum;
using zor::VariableTypeEnum;
using zor::VertexAttributeFormatEnum;
using zor_core_test::captureStdout;
using zor_core_test::contains;
using zor_glsl_test::Dialect;
using zor_glsl_test::expectCompiles;
using zor_glsl_test::expectLinesInOrder;
using zor_glsl_test::hasLine;
using zor_glsl_test::MaterialFixture;
using zor_glsl_test::referenceTo;
using zor_glsl_test::Settings;

// Builds small materials node by node, runs the GLSL generator on them and checks the vertex and
// fragment texts line by line, then compiles many of them with glslangValidator. The helpers put
// nodes into a MaterialFixture and link them by GUID; generate() binds those links, fills the
// device material and leaves the texts in the fixture, empty when the material is refused. A
// shared table of cases feeds both the compile test and the test of reserved names. The later
// tests cover refusals, and one of them takes the compiler's own vocabulary as the measure of
// which names a uniform block may have.
class GLSLGeneratorTest : public zor_graphics_test::GraphicsTest {};

// The fixture's add() hands the node to the material's node map and drops the caller's reference,
// so the pointer returned is borrowed and valid while the fixture lives. This holds for every
// helper here that returns a node.
zor::ColorRGBAMaterialNode* colour(MaterialFixture& p_fixture, float p_r, float p_g, float p_b, float p_a) {
  zor::ColorRGBAMaterialNode* node = p_fixture.add(new zor::ColorRGBAMaterialNode());
  node->getMutableValue().staticValue = ColorRGBA<float>(p_r, p_g, p_b, p_a);
  return node;
}

zor::ScalarMaterialNode* scalar(MaterialFixture& p_fixture, float p_value) {
  zor::ScalarMaterialNode* node = p_fixture.add(new zor::ScalarMaterialNode());
  node->getMutableValue().staticValue = p_value;
  return node;
}

// Makes a node of type T whose operands are p_inputs, in that order. The links hold GUIDs only and
// no object yet; they are bound when generate() calls relocateMaterialNodes(), so the inputs must
// be nodes of the same fixture.
template <typename T>
T* combining(MaterialFixture& p_fixture, std::vector<zor::IObject*> p_inputs) {
  T* node = p_fixture.add(new T());
  for (zor::IObject* input : p_inputs) {
    node->getMutableInputs().pushBack(referenceTo(input));
  }
  return node;
}

// The operands are joined from left to right: PRODUCT over a colour and an input gives "(colour *
// input)", brackets included, so nested operators keep their grouping in the text.
zor::OperatorMaterialNode* operatorOver(MaterialFixture& p_fixture, MaterialOperatorEnum p_operator,
                                        std::vector<zor::IObject*> p_inputs) {
  zor::OperatorMaterialNode* node = combining<zor::OperatorMaterialNode>(p_fixture, p_inputs);
  node->setOperator(p_operator);
  return node;
}

// The name goes into the text as it stands, before the bracketed operands: "max" over 0.5 and 1
// gives "max(0.5, 1)". Tests of refused names pass strings here that are no identifiers.
zor::FunctionMaterialNode* functionOver(MaterialFixture& p_fixture, const char* p_name,
                                        std::vector<zor::IObject*> p_inputs) {
  zor::FunctionMaterialNode* node = combining<zor::FunctionMaterialNode>(p_fixture, p_inputs);
  node->setFunctionName(zor::String(p_name));
  return node;
}

// An image node over attribute slot p_slot, which the fill numbers; NO_SLOT leaves a static
// texture that is not bound, which it does not.
zor::ImageTexture2DMaterialNode* image(MaterialFixture& p_fixture, uint32_t p_slot) {
  zor::ImageTexture2DMaterialNode* node = p_fixture.add(new zor::ImageTexture2DMaterialNode());
  node->getMutableTexture().attributeSlot = p_slot;
  return node;
}

// Each pair is a colour and its offset along the pattern. The order given is kept: the first stop
// gives the starting colour and each later one is mixed over it.
void stops(zor::IPatternTexture2DMaterialNode* p_node, const std::vector<std::pair<ColorRGBA<float>, float>>& p_stops) {
  zor::Array<zor::ColorRGBAStop<float>> array;
  for (const auto& stop : p_stops) {
    array.pushBack(zor::ColorRGBAStop<float>(stop.first, stop.second));
  }
  p_node->setColorStops(array);
}

// Each attribute lands at the location equal to its format's number, so TEXCOORD1 is at 6 whatever
// its row. Calling this a second time adds to the layout, which is how a broken one is made whole.
void layoutOf(MaterialFixture& p_fixture, std::vector<std::pair<VertexAttributeFormatEnum, VariableTypeEnum>> p_rows) {
  for (const auto& row : p_rows) {
    p_fixture.attribute(row.first, row.second);
  }
}

// The generator refuses the material that p_build makes, with a WARN naming p_line, and writes
// neither text.
void expectRefused(const std::function<void(MaterialFixture&)>& p_build, const std::string& p_line) {
  MaterialFixture fixture;
  p_build(fixture);
  // Starts as true, so that the false expected below has to come from the generator.
  bool answer = true;
  const std::string log = captureStdout([&] { answer = fixture.generate(); });
  EXPECT_FALSE(answer);
  EXPECT_TRUE(contains(log, "WARN")) << log;
  EXPECT_TRUE(contains(log, p_line)) << log;
  EXPECT_TRUE(fixture.m_vertex.empty());
  EXPECT_TRUE(fixture.m_fragment.empty());
}

// Short names for the vector types, to keep the layout rows of the tables readable.
const auto V2 = VariableTypeEnum::ZOR_VARIABLE_VECTOR2_FLOAT;
const auto V3 = VariableTypeEnum::ZOR_VARIABLE_VECTOR3_FLOAT;
const auto V4 = VariableTypeEnum::ZOR_VARIABLE_VECTOR4_FLOAT;

// One material and what its texts must hold. The expected lines are compared as whole lines,
// indentation included, and must come in the order listed, with any others between them; the
// absent ones may stand nowhere in the fragment text. An empty list checks nothing.
struct Case {
  const char* m_name;
  std::function<void(MaterialFixture&)> m_build;
  Settings m_settings;
  std::vector<std::string> m_vertexLines;
  std::vector<std::string> m_fragmentLines;
  std::vector<std::string> m_fragmentAbsent;
};

// The uniform buffer count stays at its default of 3. Bindings are handed out in sequence: uniform
// buffers from 0, storage buffers from 3, then masks, light volumes and images. With the defaults
// of 3 storage buffers, one mask and one light volume, the mask is at 6, the light volume at 7 and
// the first image at 8.
Settings settings(uint32_t p_storage, uint32_t p_asTextures, uint32_t p_masks, uint32_t p_lightVolumes) {
  Settings out;
  out.m_storageBuffers = p_storage;
  out.m_asTextures = p_asTextures;
  out.m_masks = p_masks;
  out.m_lightVolumes = p_lightVolumes;
  return out;
}

// The table is built once, on the first call, and shared by the tests that walk it. Its lambdas
// hold no state and get a new fixture each time, so one entry can be built again and again.
const std::vector<Case>& cases() {
  static const std::vector<Case> s_cases = {
      {"nothing at all", [](MaterialFixture&) {}, Settings(),
       {"layout(location = 0) in vec3 inPosition;", "layout(location = 6) in vec2 inTexCoord1;",
        "layout(location = 7) in vec2 inTexCoord2;", "layout (location = 8) out vec2 outPathPosition;",
        "    vec4 vertexPosition = vec4(inPosition, 1);", "    outPathPosition = vertexPosition.xy;"},
       {"layout (binding = 6) uniform sampler2D imageTextureMask1;",
        "layout (binding = 7) uniform sampler2D lightVolumeTexture1;", "layout(std430, binding = 4) readonly buffer ZORGPUPathContoursSSBO",
        "    vec4 outColor = vec4(0.0, 0.0, 0.0, 1.0);", "        float pathDistance = zorGPUPathDistance(inPathPosition);",
        "        outColor.a *= texture(imageTextureMask1, vec2(inUVMask.x, inUVMask.y), 0).r;",
        "    if (environment.lightVolumeEnabled != 0) {", "    } else if (environment.fogEndDistance > environment.fogStartDistance) {",
        "    outFragColor = outColor;"},
       {"layout (location = 4) in mat3 inTbnMatrix;", "        discard;", "layout(std140, binding = 2) uniform"}},
      {"colour", [](MaterialFixture& f) { f.baseColor(colour(f, 1, 0, 0, 1)); }, Settings(), {},
       {"    vec4 outColor = vec4(1.0, 0.0, 0.0, 1.0);"}, {}},
      {"image with and without a texture index",
       [](MaterialFixture& f) {
         f.plainLayout();
         // Added before the bound image and read by nothing. It takes no number: the image with a
         // slot is still imageTexture1 and its function imageTexture2DMaterialNode1, at binding 3
         // + 3 + 1 + 1 = 8.
         image(f, zor::SamplerControlLevel::NO_SLOT);
         f.baseColor(image(f, 3));
       },
       Settings(), {"layout(location = 6) in vec2 inTexCoord1;"},
       {"layout (binding = 8) uniform sampler2D imageTexture1;", "vec4 imageTexture2DMaterialNode1()",
        "        texPos = textureMatrix * texPos;", "        vec2 size = textureSize(imageTexture1, 0);",
        "    return texture(imageTexture1, vec2(texPos.x, texPos.y), 0);",
        "    vec4 outColor = imageTexture2DMaterialNode1();"},
       {"vec4 imageTexture2DMaterialNode2()"}},
      {"linear and radial patterns",
       [](MaterialFixture& f) {
         f.plainLayout();
         zor::LinearPatternTexture2DMaterialNode* linear = f.add(new zor::LinearPatternTexture2DMaterialNode());
         // Elements 6 and 7 are the translation of the 3x3 matrix, stored by columns. The text
         // holds the inverse, which takes a pattern position back by (10, 20), hence the -10.0 and
         // -20.0 in its last column.
         linear->getMutableTransform().staticValue.v[6] = 10.0f;
         linear->getMutableTransform().staticValue.v[7] = 20.0f;
         linear->getMutableEndPoint() = zor::Vector2<float>(100.0f, 0.0f);
         stops(linear, {{ColorRGBA<float>(1, 0, 0, 1), 0.0f}, {ColorRGBA<float>(0, 0, 1, 1), 1.0f}});
         zor::RadialPatternTexture2DMaterialNode* radial = f.add(new zor::RadialPatternTexture2DMaterialNode());
         // Both circles share a centre, and the radii are left at the defaults of 0 and 50 that
         // the expected call shows.
         radial->getMutableStartCircle().origin.x = 5.0f;
         radial->getMutableStartCircle().origin.y = 5.0f;
         radial->getMutableEndCircle().origin.x = 5.0f;
         radial->getMutableEndCircle().origin.y = 5.0f;
         radial->setExtend(zor::TextureExtendEnum::REPEAT);
         // Two stops at the same offset: their distance is 0, which cannot divide, so the text
         // divides by 1 instead. The linear pattern above has the ordinary case, (t - 0) / 1 for
         // stops at 0 and 1.
         stops(radial, {{ColorRGBA<float>(1, 1, 1, 1), 0.25f}, {ColorRGBA<float>(0, 1, 0, 1), 0.25f}});
         f.baseColor(operatorOver(f, MaterialOperatorEnum::ADDITION, {linear, radial}));
       },
       Settings(), {},
       {"float zorPatternRadialParameter(vec2 p, vec2 c0, float r0, vec2 c1, float r1)",
        "vec4 patternTexture2DMaterialNode1()",
        // The inverse as the matrix class computes it, signed zeros included.
        "        patternPos = textureMatrix * mat3(1.0, -0.0, 0.0, -0.0, 1.0, -0.0, -10.0, -20.0, 1.0) * patternPos;",
        "    vec2 endPoint = vec2(100.0, 0.0);", "    t = clamp(t, 0.0, 1.0);",
        "    vec4 color = vec4(1.0, 0.0, 0.0, 1.0);",
        "    color = mix(color, vec4(0.0, 0.0, 1.0, 1.0), clamp((t - 0) / 1, 0.0, 1.0));",
        "vec4 patternTexture2DMaterialNode2()",
        "    t = zorPatternRadialParameter(patternPos.xy, vec2(5.0, 5.0), 0.0, vec2(5.0, 5.0), 50.0);",
        "    t = fract(t);", "    color = mix(color, vec4(0.0, 1.0, 0.0, 1.0), clamp((t - 0.25) / 1, 0.0, 1.0));",
        "    vec4 outColor = (patternTexture2DMaterialNode1() + patternTexture2DMaterialNode2());"},
       {}},
      {"shader program",
       [](MaterialFixture& f) {
         f.plainLayout();
         zor::ShaderProgramTexture2DMaterialNode* program = f.add(new zor::ShaderProgramTexture2DMaterialNode());
         // The line breaks matter to the check: the function's head has to be a line of its own to
         // be found as a whole line.
         program->setShaderCode(zor::String(
             "vec4 stripes(vec2 p, vec2 size)\n{\n    return vec4(fract(p.x / 8.0), p.y / size.y, 0.0, 1.0);\n}"));
         program->setMainFunction(zor::String("stripes"));
         // The height of 32.5 is written as 32: the size goes into the text in whole pixels.
         program->setTextureSize(zor::RectSize<float>(64.0f, 32.5f));
         program->setTexCoordIndex(0);
         f.baseColor(program);
       },
       Settings(), {},
       {"vec4 stripes(vec2 p, vec2 size)", "vec4 shaderProgramTexture2DMaterialNode1()", "    vec2 size = vec2(64, 32);",
        "        return stripes(inUV, size);", "    return stripes(vec2(inUV.x * size.x, inUV.y * size.y), size);",
        "    vec4 outColor = shaderProgramTexture2DMaterialNode1();"},
       {}},
      {"shader program without texture coordinates",
       [](MaterialFixture& f) {
         // This material has no layout, so there are no texture coordinates for the program to
         // use. Its code is left out and the node's function returns white; the stored words are
         // no GLSL, so pasting them would also fail the compile check.
         zor::ShaderProgramTexture2DMaterialNode* program = f.add(new zor::ShaderProgramTexture2DMaterialNode());
         program->setShaderCode(zor::String("this is never pasted"));
         program->setMainFunction(zor::String("stripes"));
         program->setTexCoordIndex(0);
         f.baseColor(program);
       },
       Settings(), {}, {"vec4 shaderProgramTexture2DMaterialNode1()", "    return vec4(1, 1, 1, 1);"},
       {"this is never pasted"}},
      {"operator chain over a vertex attribute",
       [](MaterialFixture& f) {
         layoutOf(f, {{VertexAttributeFormatEnum::POSITION, V3},
                      {VertexAttributeFormatEnum::COLOR1, V4},
                      {VertexAttributeFormatEnum::TEXCOORD1, V2}});
         zor::Vector4MaterialNode* fed = f.add(new zor::Vector4MaterialNode());
         fed->getMutableValue().inputType = MaterialInputTypeEnum::VERTEX_ATTRIBUTE;
         // The index is the attribute's location, here COLOR1 at 4. The value travels between the
         // stages at location 16 + 4 = 20, which keeps it clear of the fixed outputs at 0 to 8.
         fed->getMutableValue().inputIndex = 4;
         zor::Vector4MaterialNode* shared = f.add(new zor::Vector4MaterialNode());
         // A second node with the same input. Both read inMaterialInput4, and the attribute is
         // passed on through one pair of declarations.
         shared->getMutableValue() = fed->getValue();
         zor::OperatorMaterialNode* product = operatorOver(f, MaterialOperatorEnum::PRODUCT, {colour(f, 1, 0, 0, 1), fed});
         f.baseColor(operatorOver(f, MaterialOperatorEnum::ADDITION, {product, shared}));
       },
       Settings(),
       {"layout(location = 0) in vec3 inPosition;", "layout(location = 4) in vec4 inColor1;",
        "layout(location = 6) in vec2 inTexCoord1;", "layout (location = 20) out vec4 outMaterialInput4;",
        "    outMaterialInput4 = inColor1;"},
       {"layout (location = 20) in vec4 inMaterialInput4;",
        "    vec4 outColor = ((vec4(1.0, 0.0, 0.0, 1.0) * inMaterialInput4) + inMaterialInput4);"},
       {}},
      {"a custom attribute, declared but not assigned",
       [](MaterialFixture& f) {
         f.plainLayout();
         // A custom format has the number -1, which cannot serve as a location as attribute()
         // would have it, so the layout's own insert is called.
         f.m_material->getMutableVertexAttributesLayout(FALSE)->insertVertexAttribute(VertexAttributeFormatEnum::CUSTOM,
                                                                                      V4, 2, 1);
         zor::Vector4MaterialNode* fed = f.add(new zor::Vector4MaterialNode());
         fed->getMutableValue().inputType = MaterialInputTypeEnum::VERTEX_ATTRIBUTE;
         // The location the attribute ends up at, as the expected declaration shows, not the 2
         // given to the insert. Its varying is at 16 + 17 = 33, and with no entry in the name
         // table it is called inunknown.
         fed->getMutableValue().inputIndex = 17;
         f.baseColor(fed);
       },
       Settings(), {"layout(location = 17) in vec4 inunknown;", "layout (location = 33) out vec4 outMaterialInput17;"},
       {"layout (location = 33) in vec4 inMaterialInput17;", "    vec4 outColor = inMaterialInput17;"}, {}},
      {"a vertex attribute input without a layout",
       [](MaterialFixture& f) {
         zor::Vector4MaterialNode* fed = f.add(new zor::Vector4MaterialNode());
         fed->getMutableValue().inputType = MaterialInputTypeEnum::VERTEX_ATTRIBUTE;
         // Nothing is declared at location 4, so the node yields no expression and the colour
         // falls back to opaque black. The material is still accepted.
         fed->getMutableValue().inputIndex = 4;
         f.baseColor(fed);
       },
       Settings(), {}, {"    vec4 outColor = vec4(0.0, 0.0, 0.0, 1.0);"}, {"layout (location = 20) in vec4 inMaterialInput4;"}},
      {"function",
       [](MaterialFixture& f) {
         // The inner call becomes an operand of the outer one. A scalar is written without a
         // trailing ".0", so 1.0f shows as 1, while components of a vector are written as 1.0.
         f.baseColor(functionOver(f, "vec4", {functionOver(f, "max", {scalar(f, 0.5f), scalar(f, 1.0f)})}));
       },
       Settings(), {}, {"    vec4 outColor = vec4(max(0.5, 1));"}, {}},
      {"lighting with a normal map and a tangent space",
       [](MaterialFixture& f) {
         // With NORMAL, TANGENT and BITANGENT together the vertex shader passes on a tangent
         // matrix. A mat3 takes three locations, 4 to 6, which is why the world position sits at 7
         // even in texts without the matrix.
         layoutOf(f, {{VertexAttributeFormatEnum::POSITION, V3},
                      {VertexAttributeFormatEnum::NORMAL, V3},
                      {VertexAttributeFormatEnum::TANGENT, V3},
                      {VertexAttributeFormatEnum::BITANGENT, V3},
                      {VertexAttributeFormatEnum::TEXCOORD1, V2}});
         zor::ILightingMaterialStage* stage = f.lighting();
         // No base colour is set, so the lighting is added to black with an alpha of 1. The four
         // inputs become the arguments of one call, in the order ambient, diffuse, specular,
         // normal map.
         stage->setAmbient(referenceTo(colour(f, 0.25f, 0.25f, 0.25f, 1)));
         stage->setDiffuse(referenceTo(colour(f, 1, 0, 0, 1)));
         stage->setSpecular(referenceTo(colour(f, 1, 1, 1, 1)));
         stage->setNormalMap(referenceTo(colour(f, 0.5f, 0.5f, 1, 1)));
         // Shininess and strength are no arguments: they are written into the function's specular
         // line as constants, 32.0 and 0.5.
         stage->setShininess(32.0f);
         stage->setStrength(0.5f);
       },
       Settings(),
       {"layout (location = 4) out mat3 outTbnMatrix;", "    vec3 vertexTangent = inTangent;",
        "    outNormal = normalize(mat3(normalMatrix) * vertexNormal);",
        "    outTbnMatrix = mat3(tangent.x, bitangent.x, outNormal.x,"},
       {"layout (location = 4) in mat3 inTbnMatrix;",
        "vec4 lightingMaterialStage(vec4 ambient, vec4 diffuse, vec4 specular, vec4 normalMap)",
        "    vec3 normal = normalize(normalMap.xyz * 2.0 - 1.0) * inTbnMatrix;",
        "        float specVal = pow(max(dot(halfVector, normal), 0.0), 32.0) * 0.5;",
        "    vec4 outBaseColor = vec4(0.0, 0.0, 0.0, 1.0);",
        "    vec4 outLightingColor = lightingMaterialStage(vec4(0.25, 0.25, 0.25, 1.0), vec4(1.0, 0.0, 0.0, 1.0), "
        "vec4(1.0, 1.0, 1.0, 1.0), vec4(0.5, 0.5, 1.0, 1.0));",
        "    vec4 outColor = vec4(outBaseColor.rgb + outLightingColor.rgb, outBaseColor.a * outLightingColor.a);"},
       {}},
      {"lighting without a normal map",
       [](MaterialFixture& f) {
         f.baseColor(colour(f, 0, 0, 0.5f, 1));
         // Ambient and specular are left unset, and reach the call as zero vectors so that its
         // signature stays the same. Shininess and strength show their defaults, 15 and 1.
         f.lighting()->setDiffuse(referenceTo(colour(f, 1, 0, 0, 1)));
       },
       Settings(), {},
       {"vec4 lightingMaterialStage(vec4 ambient, vec4 diffuse, vec4 specular)", "    vec3 normal = normalize(inNormal);",
        "        float specVal = pow(max(dot(halfVector, normal), 0.0), 15.0) * 1.0;",
        "    vec4 outBaseColor = vec4(0.0, 0.0, 0.5, 1.0);",
        "    vec4 outLightingColor = lightingMaterialStage(vec4(0.0, 0.0, 0.0, 0.0), vec4(1.0, 0.0, 0.0, 1.0), "
        "vec4(0.0, 0.0, 0.0, 0.0));"},
       {}},
      {"a normal map that yields nothing",
       [](MaterialFixture& f) {
         zor::ILightingMaterialStage* stage = f.lighting();
         stage->setDiffuse(referenceTo(colour(f, 1, 0, 0, 1)));
         // An image without a slot yields no expression. The stage then takes the form without a
         // normal map, with three parameters and the interpolated normal, rather than a fourth
         // argument that is empty.
         stage->setNormalMap(referenceTo(image(f, zor::SamplerControlLevel::NO_SLOT)));
       },
       Settings(), {},
       {"vec4 lightingMaterialStage(vec4 ambient, vec4 diffuse, vec4 specular)", "    vec3 normal = normalize(inNormal);",
        "    vec4 outLightingColor = lightingMaterialStage(vec4(0.0, 0.0, 0.0, 0.0), vec4(1.0, 0.0, 0.0, 1.0), "
        "vec4(0.0, 0.0, 0.0, 0.0));"},
       {}},
      {"lighting with only a normal map",
       [](MaterialFixture& f) { f.lighting()->setNormalMap(referenceTo(colour(f, 0.5f, 0.5f, 1, 1))); }, Settings(), {},
       {"    vec4 outColor = vec4(0.0, 0.0, 0.0, 1.0);"}, {"vec4 lightingMaterialStage(vec4 ambient, vec4 diffuse, vec4 specular)"}},
      {"uniform block",
       [](MaterialFixture& f) {
         zor::IUniformBufferDescriptor* descriptor = f.m_material->getMutableUniformBufferDescriptor(FALSE);
         descriptor->setName(zor::String("material"));
         descriptor->setTypeName(zor::String("MaterialUBO"));
         // The stored binding point does not reach the text: the block is written at binding 2,
         // after the environment at 0 and the transform at 1.
         descriptor->setBindingPoint(5);
         // Entries are counted with those the block leaves out. Here 0 is null, 1 is opacity, 2 is
         // the 64-bit integer and 3 is tint, so the nodes below read 1 and 3 although only two
         // members are declared.
         descriptor->pushBackDescriptor(nullptr);
         const std::pair<VariableTypeEnum, const char*> entries[] = {
             {VariableTypeEnum::ZOR_VARIABLE_FLOAT, "opacity"},
             {VariableTypeEnum::ZOR_VARIABLE_UINT64, "skipped"},
             {V4, "tint"}};
         for (const auto& entry : entries) {
           zor::VariableDescriptor* variable =
               new zor::VariableDescriptor(entry.first, zor::VariableCategoryEnum::ZOR_VARIABLE_CATEGORY_UNKNOWN, FALSE);
           variable->setName(zor::String(entry.second));
           descriptor->pushBackDescriptor(variable);
         }
         zor::ScalarMaterialNode* opacity = scalar(f, 0.0f);
         opacity->getMutableValue().inputType = MaterialInputTypeEnum::UNIFORM_BUFFER;
         opacity->getMutableValue().inputIndex = 1;
         zor::Vector4MaterialNode* tint = f.add(new zor::Vector4MaterialNode());
         tint->getMutableValue().inputType = MaterialInputTypeEnum::UNIFORM_BUFFER;
         tint->getMutableValue().inputIndex = 3;
         f.baseColor(operatorOver(f, MaterialOperatorEnum::PRODUCT, {tint, opacity}));
       },
       Settings(), {},
       {"layout(std140, binding = 0) uniform EnvironmentUBO", "} environment;", "", "layout(std140, binding = 2) uniform MaterialUBO", "{",
        "    float opacity;", "    vec4 tint;", "} material;", "", "layout (binding = 6) uniform sampler2D imageTextureMask1;",
        "    vec4 outColor = (material.tint * material.opacity);"},
       {"    uint64 skipped;"}},
      {"discard threshold",
       [](MaterialFixture& f) { f.m_material->setDiscardAlphaThreshold(0.5f); }, Settings(), {},
       {"    if (outColor.a < 0.5) {", "        discard;", "    }", "    outFragColor = outColor;"}, {}},
      {"without path storage, masks or light volumes",
       [](MaterialFixture& f) {
         f.plainLayout();
         // With two storage buffers and neither mask nor light volume, the first image follows the
         // storage buffers directly, at 3 + 2 = 5. The path functions are left out with the third
         // storage buffer, and the fog test opens a plain "if" because no light volume branch
         // stands before it.
         f.baseColor(image(f, 0));
       },
       settings(2, 0, 0, 0), {},
       {"layout (binding = 5) uniform sampler2D imageTexture1;",
        "    if (environment.fogEndDistance > environment.fogStartDistance) {"},
       {"struct ZORGPUPathContour", "        float pathDistance = zorGPUPathDistance(inPathPosition);",
        "layout (binding = 5) uniform sampler2D imageTextureMask1;", "    if (environment.lightVolumeEnabled != 0) {"}},
      {"bones from a storage buffer",
       [](MaterialFixture& f) {
         // The three bone attributes come together, as the vertex text reads all of them. The
         // matrices take the first storage binding, 3. Position and normal are declared without a
         // value here, since the branch on inBoneTotal gives them one: summed over the bones, or
         // copied from the input when the total is 0.
         layoutOf(f, {{VertexAttributeFormatEnum::POSITION, V3},
                      {VertexAttributeFormatEnum::NORMAL, V3},
                      {VertexAttributeFormatEnum::TEXCOORD1, V2},
                      {VertexAttributeFormatEnum::BONE_WEIGHT, V4},
                      {VertexAttributeFormatEnum::BONE_INDEX, VariableTypeEnum::ZOR_VARIABLE_VECTOR4_UINT32},
                      {VertexAttributeFormatEnum::BONE_TOTAL, VariableTypeEnum::ZOR_VARIABLE_UINT32}});
       },
       Settings(),
       {"layout(location = 11) in uvec4 inBoneIndex;", "layout(std430, binding = 3) buffer BonesMatricesSSBO",
        "    mat4 bonesMatrices[];", "layout (location = 0) out vec2 outUV;", "    vec4 vertexPosition;",
        "    vec3 vertexNormal;", "    if (inBoneTotal > 0u) {", "        for (uint i = 0u; i < inBoneTotal; i++) {",
        "            vertexNormal += m33 * inNormal * curWeight.x;", "    } else {", "        vertexNormal = inNormal;"},
       {}, {}},
      {"bones and path data from textures",
       [](MaterialFixture& f) {
         // The same bindings 3 and 4 now hold textures in place of storage buffers. A bone matrix
         // takes four texels, so bone 5 starts at texel 20.
         layoutOf(f, {{VertexAttributeFormatEnum::POSITION, V3},
                      {VertexAttributeFormatEnum::TEXCOORD1, V2},
                      {VertexAttributeFormatEnum::BONE_WEIGHT, V4},
                      {VertexAttributeFormatEnum::BONE_INDEX, VariableTypeEnum::ZOR_VARIABLE_VECTOR4_UINT32},
                      {VertexAttributeFormatEnum::BONE_TOTAL, VariableTypeEnum::ZOR_VARIABLE_UINT32}});
       },
       settings(3, 1, 1, 1),
       {"layout(binding = 3) uniform highp usampler2D zorBonesMatricesTexture;",
        "uvec4 zorReadStorageTexel(highp usampler2D storageTexture, uint texelIndex)", "    uint baseTexel = boneIndex * 4u;"},
       {"layout(binding = 4) uniform highp usampler2D zorGPUPathContoursTexture;"}, {}},
  };
  return s_cases;
}

// Each case goes through the whole path: build, generate with the case's settings, compare the
// lines of both stages, then compile both. A fixture lasts for one case only, so nodes and numbers
// start afresh.
TEST_F(GLSLGeneratorTest, EveryMaterialOfTheTableGivesItsLinesAndAPairThatCompiles) {
  for (const Case& c : cases()) {
    MaterialFixture fixture;
    c.m_build(fixture);
    ASSERT_TRUE(fixture.generate(c.m_settings)) << c.m_name;
    expectLinesInOrder(fixture.m_vertex, c.m_vertexLines, c.m_name);
    expectLinesInOrder(fixture.m_fragment, c.m_fragmentLines, c.m_name);
    for (const std::string& line : c.m_fragmentAbsent) {
      EXPECT_FALSE(hasLine(fixture.m_fragment, line)) << c.m_name << ": " << line;
    }
    // Functions are written once, however many nodes need them.
    for (const std::string& line : c.m_fragmentLines) {
      // Expected lines that begin in the first column with a return type are heads of functions; a
      // local such as outColor is indented and does not match. A head found twice would be a
      // function defined twice, which GLSL refuses.
      if (line.rfind("vec4 ", 0) == 0 || line.rfind("float zor", 0) == 0) {
        const std::vector<std::string> lines = zor_glsl_test::linesOf(fixture.m_fragment);
        EXPECT_EQ(std::count(lines.begin(), lines.end(), line), 1) << c.m_name << ": " << line;
      }
    }
    // Compiling catches what the line checks cannot see, such as a use before its declaration or
    // an operand of the wrong type.
    expectCompiles(fixture.m_vertex, "vert", c.m_name);
    expectCompiles(fixture.m_fragment, "frag", c.m_name);
  }
}

// The frame the devices feed: the flags, the push-constant offsets of each stage, the fixed
// interface and bindings, whatever the material holds.
TEST_F(GLSLGeneratorTest, BothShadersOpenWithTheFlagsAndDeclareTheBlocksAtTheirOffsetsAndBindings) {
  MaterialFixture fixture;
  ASSERT_TRUE(fixture.generate());
  // The first twelve lines of either text: the version, two blank lines, the eight flags and a
  // blank line. They are compared position by position, so an added line anywhere among them shows
  // up.
  const std::vector<std::string> defines = {
      "#version 450", "", "",
      "#define ATTRIBUTE_BIT_APPLY_TRANSFORM      0x00000001u",
      "#define ATTRIBUTE_BIT_TEX_COORDS_IN_PIXELS 0x00000002u",
      "#define ATTRIBUTE_BIT_USE_TEXTURE_MASK     0x00000004u",
      "#define ATTRIBUTE_BIT_UV_MAPPING_TEXTURE_1 0x00000008u",
      "#define ATTRIBUTE_BIT_USE_TEXTURE_MATRIX   0x00000010u",
      "#define ATTRIBUTE_BIT_SCREEN_SPACE_2D      0x00000020u",
      "#define ATTRIBUTE_BIT_PATH_RENDERING       0x00000040u",
      "#define ATTRIBUTE_BIT_PATH_STROKE          0x00000080u", ""};
  for (const std::string* text : {&fixture.m_vertex, &fixture.m_fragment}) {
    const std::vector<std::string> lines = zor_glsl_test::linesOf(*text);
    // Checked first, as the range built below must not run past the end of a shorter text.
    ASSERT_GE(lines.size(), defines.size());
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + defines.size()), defines);
  }
  // Only the order is required here, so lines may stand between those listed. The vertex stage has
  // its matrix at bytes 0 to 64 and its flags at 100; the bytes between belong to the fragment
  // stage's texture matrix.
  expectLinesInOrder(fixture.m_vertex,
                     {"layout(std140, binding = 0) uniform EnvironmentUBO", "{", "    mat4 projectionMatrix;",
                      "    mat4 worldViewMatrix;", "    float time;", "    float fogStartDistance;",
                      "    float fogEndDistance;", "    vec3 fogMaxDecay;", "    mat4 lightVolumeTransformMatrix;",
                      "    uint lightVolumeEnabled;", "} environment;", "",
                      "layout(std140, binding = 1) uniform TransformUBO", "{", "    mat4 modelMatrix;",
                      "    mat4 normalMatrix;", "} transform;", "", "layout (location = 0) out vec2 outUV;",
                      "layout (location = 1) out vec2 outUVMask;", "layout (location = 2) out vec3 outNormal;",
                      "layout (location = 3) out vec3 outEyePos;", "layout (location = 7) out vec3 outWorldPos;",
                      "layout (location = 8) out vec2 outPathPosition;", "", "out gl_PerVertex", "{",
                      "    vec4 gl_Position;", "};", "", "layout(push_constant) uniform PushConsts {",
                      "    layout(offset = 0) mat4 transformMatrix;", "    layout(offset = 100) uint attributeBits;",
                      "    layout(offset = 104) float viewportWidth;", "    layout(offset = 108) float viewportHeight;",
                      "} pushConsts;", "", "void main()", "{", "    vec3 lightDir = normalize(vec3(1.0, 1.0, 1.0));",
                      "    if ((pushConsts.attributeBits & ATTRIBUTE_BIT_SCREEN_SPACE_2D) != 0) {",
                      "            screenPos = pushConsts.transformMatrix * screenPos;", "        return;",
                      "        modelView *= pushConsts.transformMatrix;", "    gl_Position = environment.projectionMatrix * pos;",
                      "}"},
                     "vertex frame");
  std::vector<std::string> fragment = {"layout(std140, binding = 0) uniform EnvironmentUBO",
                                       "layout (binding = 6) uniform sampler2D imageTextureMask1;", "",
                                       "layout (binding = 7) uniform sampler2D lightVolumeTexture1;", "",
                                       "layout (location = 0) in vec2 inUV;", "layout (location = 8) in vec2 inPathPosition;",
                                       "", "layout(push_constant) uniform PushConsts {"};
  // The texture matrix is nine separate floats at 64, 68 and so on up to 96, which ends at byte
  // 100 where the flags begin. As a mat3 its columns would be padded to 16 bytes each, 48 in all,
  // and it would run over the flags.
  for (int i = 0; i < 9; ++i) {
    fragment.push_back("    layout(offset = " + std::to_string(64 + 4 * i) + ") float textureMatrixV" + std::to_string(i) + ";");
  }
  // The flags at 100 are common to both stages, but the bytes after them are not: 104 is the
  // viewport width for the vertex shader and the number of path segments for the fragment shader.
  // What a device writes there depends on the stage it feeds.
  fragment.insert(fragment.end(), {"    layout(offset = 100) uint attributeBits;", "    layout(offset = 104) uint pathSegmentsCount;",
                                   "    layout(offset = 108) float pathStrokeRadius;", "    layout(offset = 112) uint pathLineCap;",
                                   "    layout(offset = 116) uint pathLineJoin;", "} pushConsts;", "",
                                   "layout(location = 0) out vec4 outFragColor;", "", "struct ZORGPUPathContour",
                                   "void main()"});
  expectLinesInOrder(fixture.m_fragment, fragment, "fragment frame");
}

TEST_F(GLSLGeneratorTest, AttributeAndTypeNamesFollowTheirTablesAndAnythingElseIsUnknown) {
  zor::IGLSLGenerator* generator = zor_createObject<zor::IGLSLGenerator>();
  ASSERT_NE(generator, nullptr);
  EXPECT_EQ(std::string(generator->getClassName().getData()), "GLSLGenerator");
  // The first and last rows lie just outside the named formats, at -1 and 13; the last named one
  // is 12.
  const std::pair<int32_t, const char*> formats[] = {{-1, "unknown"},       {0, "Position"},   {3, "Bitangent"},
                                                     {6, "TexCoord1"},      {9, "TexCoord4"},  {12, "BoneTotal"},
                                                     {13, "unknown"}};
  for (const auto& row : formats) {
    EXPECT_EQ(std::string(generator->getVertexAttributeName(static_cast<VertexAttributeFormatEnum>(row.first)).getData()),
              row.second)
        << row.first;
  }
  // Plain numbers cast to the enum, so that types GLSL has no name for can be tried beside the
  // ones it has. Two numbers may share a name, as 23 and 71 are both vec3.
  const std::pair<int32_t, const char*> types[] = {{0, "unknown"},  {1, "bool"},   {6, "int"},     {7, "uint"},
                                                   {8, "unknown"},  {10, "float"}, {11, "double"}, {12, "unknown"},
                                                   {13, "uvec2"},   {15, "unknown"}, {18, "dvec2"}, {23, "vec3"},
                                                   {71, "vec3"},    {72, "dvec3"}, {73, "vec4"},   {74, "dvec4"},
                                                   {26, "ivec4"},   {31, "mat3"},  {32, "unknown"}, {33, "mat4"},
                                                   {34, "unknown"}, {75, "unknown"}};
  for (const auto& row : types) {
    EXPECT_EQ(std::string(generator->getVariableTypeName(static_cast<VariableTypeEnum>(row.first)).getData()), row.second)
        << row.first;
  }
  generator->release();
}

TEST_F(GLSLGeneratorTest, ADeviceMaterialWithoutAMaterialIsRefusedWithAWarnAndTheTextsStayAsGiven) {
  MaterialFixture fixture;
  zor::IDeviceMaterial* bare = zor_createObject<zor::IDeviceMaterial>();
  for (zor::IDeviceMaterial* deviceMaterial : {bare, static_cast<zor::IDeviceMaterial*>(nullptr)}) {
    zor::IGLSLGenerator* generator = zor_createObject<zor::IGLSLGenerator>();
    // Both texts start with something in them, to show that this refusal leaves the caller's
    // strings as they were instead of emptying them.
    zor::String vertex("kept");
    zor::String fragment("kept");
    bool_t answer = TRUE;
    const std::string log =
        captureStdout([&] { answer = generator->convertDeviceMaterialToShaders(deviceMaterial, vertex, fragment); });
    EXPECT_FALSE(answer);
    // The log folds a repeated line, so only the first call shows it.
    if (deviceMaterial != nullptr) {
      EXPECT_TRUE(contains(log, "WARN")) << log;
      EXPECT_TRUE(contains(log, "Device material has no material")) << log;
    }
    EXPECT_EQ(std::string(vertex.getData()), "kept");
    EXPECT_EQ(std::string(fragment.getData()), "kept");
    generator->release();
  }
  bare->release();
}

// The vertex text reads POSITION and TEXCOORD1 always, the tangent pair together and the three
// bone attributes together, each as one type: a layout that breaks this would give a vertex
// shader that does not compile, so it is refused before anything is written, naming the
// attribute. With the attribute it misses, the same layout compiles.
TEST_F(GLSLGeneratorTest, ALayoutTheVertexTextCannotReadIsRefusedNamingTheAttribute) {
  // Beside V2, V3 and V4, the types the bone index and bone total need: unsigned, as the shader
  // uses them as an index and a count.
  const auto U4 = VariableTypeEnum::ZOR_VARIABLE_VECTOR4_UINT32;
  const auto U1 = VariableTypeEnum::ZOR_VARIABLE_UINT32;
  using Rows = std::vector<std::pair<VertexAttributeFormatEnum, VariableTypeEnum>>;
  // A layout that must be refused, the warning it must give, and the rows that complete it. The
  // last three layouts are wrong in a type, which adding rows cannot cure, so their m_mend is
  // empty and only the refusal is tested.
  struct Row {
    const char* m_name;
    Rows m_layout;
    const char* m_line;
    // What makes the layout whole, or nothing when it cannot be.
    Rows m_mend;
  };
  const Row rows[] = {
      {"no position",
       {{VertexAttributeFormatEnum::NORMAL, V3}, {VertexAttributeFormatEnum::TEXCOORD1, V2}},
       "Vertex attributes layout has no POSITION attribute, which the vertex shader reads",
       {{VertexAttributeFormatEnum::POSITION, V3}}},
      {"tangent without bitangent",
       {{VertexAttributeFormatEnum::POSITION, V3},
        {VertexAttributeFormatEnum::NORMAL, V3},
        {VertexAttributeFormatEnum::TANGENT, V3},
        {VertexAttributeFormatEnum::TEXCOORD1, V2}},
       "Vertex attributes layout has TANGENT without BITANGENT, which the vertex shader reads with it",
       {{VertexAttributeFormatEnum::BITANGENT, V3}}},
      {"bone weight without index and total",
       {{VertexAttributeFormatEnum::POSITION, V3},
        {VertexAttributeFormatEnum::TEXCOORD1, V2},
        {VertexAttributeFormatEnum::BONE_WEIGHT, V4}},
       "Vertex attributes layout has BONE_WEIGHT without BONE_INDEX",
       {{VertexAttributeFormatEnum::BONE_INDEX, U4}, {VertexAttributeFormatEnum::BONE_TOTAL, U1}}},
      {"bone total alone",
       {{VertexAttributeFormatEnum::POSITION, V3},
        {VertexAttributeFormatEnum::TEXCOORD1, V2},
        {VertexAttributeFormatEnum::BONE_INDEX, U4},
        {VertexAttributeFormatEnum::BONE_TOTAL, U1}},
       "Vertex attributes layout has BONE_INDEX without BONE_WEIGHT",
       {{VertexAttributeFormatEnum::BONE_WEIGHT, V4}}},
      {"no first texture coordinates",
       {{VertexAttributeFormatEnum::POSITION, V3}, {VertexAttributeFormatEnum::TEXCOORD2, V2}},
       "Vertex attributes layout has no TEXCOORD1 attribute, which the vertex shader reads",
       {{VertexAttributeFormatEnum::TEXCOORD1, V2}}},
      {"a position of two components",
       {{VertexAttributeFormatEnum::POSITION, V2}, {VertexAttributeFormatEnum::TEXCOORD1, V2}},
       "Vertex attribute POSITION is a vec2, not the vec3 the vertex shader reads",
       {}},
      {"a bone total of floats",
       {{VertexAttributeFormatEnum::POSITION, V3},
        {VertexAttributeFormatEnum::TEXCOORD1, V2},
        {VertexAttributeFormatEnum::BONE_WEIGHT, V4},
        {VertexAttributeFormatEnum::BONE_INDEX, U4},
        {VertexAttributeFormatEnum::BONE_TOTAL, VariableTypeEnum::ZOR_VARIABLE_FLOAT}},
       "Vertex attribute BONE_TOTAL is a float, not the uint the vertex shader reads",
       {}},
      {"a colour of no vertex input type",
       {{VertexAttributeFormatEnum::POSITION, V3},
        {VertexAttributeFormatEnum::COLOR1, VariableTypeEnum::ZOR_VARIABLE_BOOL},
        {VertexAttributeFormatEnum::TEXCOORD1, V2}},
       "Vertex attribute COLOR1 at location 4 has a type no vertex input can have",
       {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.m_name);
    expectRefused([&](MaterialFixture& p_fixture) { layoutOf(p_fixture, row.m_layout); }, row.m_line);
    if (!row.m_mend.empty()) {
      // The completing rows come after the others, yet a POSITION added last still gets location
      // 0, as the location follows from the format. That the pair now compiles shows that the row
      // named in the warning was all that stood in the way.
      MaterialFixture whole;
      layoutOf(whole, row.m_layout);
      layoutOf(whole, row.m_mend);
      ASSERT_TRUE(whole.generate());
      expectCompiles(whole.m_vertex, "vert", row.m_name);
      expectCompiles(whole.m_fragment, "frag", row.m_name);
    }
  }

  // Two attributes on shared locations, or of one format at two locations (as a layout read from
  // a document may hold), declare what does not compile either.
  const struct {
    const char* m_name;
    VertexAttributeFormatEnum m_format;
    VariableTypeEnum m_type;
    // A 4x4 matrix takes four locations, so one at 4 covers 4 to 7 and meets TEXCOORD1 at 6. At
    // 4079 the varying would be at 4079 + 16 = 4095, the largest number 12 bits hold, and that is
    // refused already.
    uint32_t m_location;
    const char* m_line;
  } placed[] = {
      {"a matrix over the next location", VertexAttributeFormatEnum::COLOR1,
       VariableTypeEnum::ZOR_VARIABLE_MATRIX4x4_FLOAT, 4,
       "Vertex attribute TEXCOORD1 at location 6 overlaps the locations of the one before it"},
      {"a second position", VertexAttributeFormatEnum::POSITION, V3, 9,
       "Vertex attribute POSITION is in the layout twice"},
      // A location takes 12 bits in the compiler, and a material input's output sits 16 past it.
      {"a location past what a shader declares", VertexAttributeFormatEnum::COLOR2, V4, 4079,
       "Vertex attribute COLOR2 at location 4079 is past the locations a shader can declare"},
  };
  for (const auto& c : placed) {
    SCOPED_TRACE(c.m_name);
    MaterialFixture fixture;
    fixture.plainLayout();
    // Put straight into the map of descriptors, which is keyed by location, so the test decides
    // the location itself. This is how one format can stand at two locations.
    fixture.m_material->getMutableVertexAttributesLayout(FALSE)->getMutableVertexAttributesDescriptors().insert(
        c.m_location, zor::VertexAttributeInfo(c.m_location, c.m_format, c.m_type, 1, 0, 12));
    bool answer = true;
    const std::string log = captureStdout([&] { answer = fixture.generate(); });
    EXPECT_FALSE(answer);
    EXPECT_TRUE(contains(log, c.m_line)) << log;
  }
}

// A graph that reaches a node again through its own operands, as bindings made outside the
// material's own walk can: the operand closing the cycle yields nothing, once logged, and the
// rest of the expression stands.
TEST_F(GLSLGeneratorTest, AnOperandThatClosesACycleYieldsNothingWithOneWarn) {
  MaterialFixture fixture;
  // The graph is red * (green + blue), and the sum then gets the product itself as a third
  // operand, which closes the cycle.
  zor::OperatorMaterialNode* inner = operatorOver(fixture, MaterialOperatorEnum::ADDITION,
                                                  {colour(fixture, 0, 1, 0, 1), colour(fixture, 0, 0, 1, 1)});
  zor::OperatorMaterialNode* outer =
      operatorOver(fixture, MaterialOperatorEnum::PRODUCT, {colour(fixture, 1, 0, 0, 1), inner});
  inner->getMutableInputs().pushBack(referenceTo(outer));
  fixture.baseColor(outer);
  fixture.m_material->relocateMaterialNodes();
  zor::ObjectInputGUIDReference& closing = inner->getMutableInputs()[2];
  // The material's own walk leaves the closing link unbound, so a cycle cannot come from it. The
  // next line binds the link by hand to reach the generator's own check.
  ASSERT_EQ(closing.getObject(), nullptr);
  closing.refObject(outer, outer->getGUID());
  // run() is called with a device material made here, since generate() would first repeat the walk
  // that binds the nodes and then fill the material from a graph that now loops.
  fixture.m_deviceMaterial = zor_createObject<zor::IDeviceMaterial>();
  fixture.m_deviceMaterial->setMaterial(fixture.m_material);
  bool answer = false;
  const std::string log = captureStdout([&] { answer = fixture.run(Settings(), fixture.m_deviceMaterial); });
  // The cycle of counts is broken before the material goes.
  closing.clear();
  // Asserted only after the link is cleared: a return before that would leave the two nodes
  // holding each other.
  ASSERT_TRUE(answer);
  size_t warnings = 0;
  // Counts every occurrence of the phrase by searching on from one character past the last find.
  for (size_t at = log.find("closes the cycle yields nothing"); at != std::string::npos;
       at = log.find("closes the cycle yields nothing", at + 1)) {
    ++warnings;
  }
  EXPECT_EQ(warnings, 1u) << log;
  // The sum keeps its two sound operands, with no operator left hanging where the third would have
  // been.
  EXPECT_TRUE(hasLine(fixture.m_fragment,
                      "    vec4 outColor = (vec4(1.0, 0.0, 0.0, 1.0) * (vec4(0.0, 1.0, 0.0, 1.0) + vec4(0.0, 0.0, 1.0, 1.0)));"))
      << fixture.m_fragment;
  expectCompiles(fixture.m_fragment, "frag", "cycle");
}

// Only the four arithmetic operators join: 1 would make an argument list under no name.
TEST_F(GLSLGeneratorTest, AnOperatorOutsideTheFourArithmeticOnesYieldsNothingWithAWarn) {
  // For each value the material is still accepted: the operator yields no expression, the base
  // colour falls back to opaque black and the text compiles. The warning gives the number, as the
  // value has no name among the four.
  for (int32_t value : {0, 1, 6}) {
    MaterialFixture fixture;
    fixture.baseColor(operatorOver(fixture, static_cast<MaterialOperatorEnum>(value),
                                   {colour(fixture, 1, 0, 0, 1), colour(fixture, 0, 1, 0, 1)}));
    bool answer = false;
    const std::string log = captureStdout([&] { answer = fixture.generate(); });
    ASSERT_TRUE(answer) << value;
    EXPECT_TRUE(contains(log, "WARN")) << log;
    EXPECT_TRUE(contains(log, "Unsupported operator:" + std::to_string(value))) << log;
    EXPECT_TRUE(hasLine(fixture.m_fragment, "    vec4 outColor = vec4(0.0, 0.0, 0.0, 1.0);")) << value;
    expectCompiles(fixture.m_fragment, "frag", "operator " + std::to_string(value));
  }
}

// A stored name is pasted into the text as an identifier; anything else could end a statement
// or open a block of its own, so the material gets no shaders.
TEST_F(GLSLGeneratorTest, AStoredNameThatIsNoIdentifierRefusesTheMaterialNamingTheField) {
  // A block with one float member, where each of the three names can be the bad one while the
  // other two are good.
  auto uniform = [](MaterialFixture& f, const char* p_name, const char* p_typeName, const char* p_member) {
    zor::IUniformBufferDescriptor* descriptor = f.m_material->getMutableUniformBufferDescriptor(FALSE);
    descriptor->setName(zor::String(p_name));
    descriptor->setTypeName(zor::String(p_typeName));
    zor::VariableDescriptor* variable = new zor::VariableDescriptor(
        VariableTypeEnum::ZOR_VARIABLE_FLOAT, zor::VariableCategoryEnum::ZOR_VARIABLE_CATEGORY_UNKNOWN, FALSE);
    variable->setName(zor::String(p_member));
    descriptor->pushBackDescriptor(variable);
  };
  // Several rows link their node to no stage, and no node reads the uniform blocks: the names are
  // checked even where the colour does not depend on them. The empty function name counts as no
  // identifier either.
  const std::vector<std::pair<std::function<void(MaterialFixture&)>, const char*>> rows = {
      {[](MaterialFixture& f) { f.baseColor(functionOver(f, "a b", {scalar(f, 1.0f)})); }, "functionName"},
      {[](MaterialFixture& f) { f.baseColor(functionOver(f, "x;}", {})); }, "functionName"},
      {[](MaterialFixture& f) { functionOver(f, "", {}); }, "functionName"},
      {[](MaterialFixture& f) {
         f.plainLayout();
         zor::ShaderProgramTexture2DMaterialNode* program = f.add(new zor::ShaderProgramTexture2DMaterialNode());
         // The code itself is sound and the layout has texture coordinates, so the name of the
         // main function is the one thing left to refuse.
         program->setShaderCode(zor::String("vec4 x(vec2 p, vec2 s) { return vec4(1.0); }"));
         program->setMainFunction(zor::String("x;}"));
       },
       "mainFunction"},
      {[uniform](MaterialFixture& f) { uniform(f, "material", "MaterialUBO", "a b"); }, "uniform member name"},
      {[uniform](MaterialFixture& f) { uniform(f, "material", "x;}", "opacity"); }, "uniform buffer typeName"},
      {[uniform](MaterialFixture& f) { uniform(f, "a b", "MaterialUBO", "opacity"); }, "uniform buffer name"},
  };
  for (const auto& row : rows) {
    MaterialFixture fixture;
    row.first(fixture);
    bool answer = true;
    const std::string log = captureStdout([&] { answer = fixture.generate(); });
    EXPECT_FALSE(answer) << row.second;
    EXPECT_TRUE(contains(log, "WARN")) << log;
    // The warning says which field holds the bad name; the second half of each row is that field.
    EXPECT_TRUE(contains(log, std::string("Material field ") + row.second + " is not an identifier")) << log;
    EXPECT_TRUE(fixture.m_vertex.empty()) << row.second;
    EXPECT_TRUE(fixture.m_fragment.empty()) << row.second;
  }
}

// A material's uniform block as a document may hold it: float members under p_members, after the
// first (or alone, without members) a null entry and one of a type GLSL lacks (which the block
// leaves out), and a base colour that reads entry m_read.
struct UniformBlock {
  std::string m_typeName;
  std::string m_name;
  std::vector<std::string> m_members;
  // An entry's index in the descriptor, counting those left out. With members, 0 is the first, 1
  // the null entry, 2 the 64-bit integer and 3 the second member; without members, the null entry
  // is 0 and the integer 1.
  uint32_t m_read = 0;
};

void uniformBlock(MaterialFixture& p_fixture, const UniformBlock& p_block) {
  zor::IUniformBufferDescriptor* descriptor = p_fixture.m_material->getMutableUniformBufferDescriptor(FALSE);
  descriptor->setTypeName(zor::String(p_block.m_typeName.c_str()));
  descriptor->setName(zor::String(p_block.m_name.c_str()));
  const auto leftOut = [descriptor] {
    descriptor->pushBackDescriptor(nullptr);
    zor::VariableDescriptor* skipped = new zor::VariableDescriptor(
        VariableTypeEnum::ZOR_VARIABLE_UINT64, zor::VariableCategoryEnum::ZOR_VARIABLE_CATEGORY_UNKNOWN, FALSE);
    // A keyword, which would be refused as the name of a declared member. Accepted blocks hold
    // this entry too, so they also show that the names of entries left out are not checked.
    skipped->setName(zor::String("float"));
    descriptor->pushBackDescriptor(skipped);
  };
  for (const std::string& member : p_block.m_members) {
    zor::VariableDescriptor* variable = new zor::VariableDescriptor(
        VariableTypeEnum::ZOR_VARIABLE_FLOAT, zor::VariableCategoryEnum::ZOR_VARIABLE_CATEGORY_UNKNOWN, FALSE);
    variable->setName(zor::String(member.c_str()));
    descriptor->pushBackDescriptor(variable);
    // True only right after the first member, so the two extra entries go in once and push each
    // later member two places on.
    if (descriptor->getDescriptors().getSize() == 1) {
      leftOut();
    }
  }
  if (p_block.m_members.empty()) {
    leftOut();
  }
  // The node reads entry m_read of the block, and the product with red puts that read into the
  // colour expression. A fault in reading an entry thus shows apart from a fault in declaring it.
  zor::ScalarMaterialNode* read = scalar(p_fixture, 0.0f);
  read->getMutableValue().inputType = MaterialInputTypeEnum::UNIFORM_BUFFER;
  read->getMutableValue().inputIndex = p_block.m_read;
  p_fixture.baseColor(operatorOver(p_fixture, MaterialOperatorEnum::PRODUCT, {colour(p_fixture, 1, 0, 0, 1), read}));
}

// The block's type name, instance name and members are declared in the fragment text, where a
// keyword, a built-in type, a name the compilers keep, a macro or a name past the compilers' 1024
// characters does not compile, and where at the top level a built-in function's or the texts' own
// name collides with them or hides them from the code that calls them; a member declared twice
// and an instance under the block's own name do not compile either. Each is refused before
// anything is written, naming the name, and the type and instance names are checked even when no
// entry of the block is declared. A node that reads an entry the block leaves out, or a member
// named "length" (which GLSL reads as the length method), is refused naming the node. Names beside
// them compile in both stages and both dialects, and so do members under the texts' own or the
// built-in functions' names, which only code naming the block reaches; an entry the block leaves
// out is not declared, so its name is free.
TEST_F(GLSLGeneratorTest, AUniformBlockNameThatGLSLOrTheTextsReserveIsRefusedNamingIt) {
  if (!zor_glsl_test::glslangValidatorRuns()) {
    ZOR_MISSING_TEST_TOOL("glslangValidator", "glslangValidator --version did not run");
  }
  const struct {
    // Written as type name, instance name, members and the entry read, which is 0 when left out.
    // With one member there are three entries, so reading 1 meets the null entry, 2 the integer
    // and 3 is past the end.
    UniformBlock m_block;
    const char* m_line;
  } refused[] = {
      {{"float", "material", {"opacity"}}, "uniform buffer typeName is \"float\""},
      {{"MaterialUBO", "float", {"opacity"}}, "uniform buffer name is \"float\""},
      {{"sampler2D", "material", {"sampler2D", "sampler2D"}}, "uniform member name is \"sampler2D\""},
      {{"MaterialUBO", "sampler2D", {"opacity"}}, "uniform buffer name is \"sampler2D\""},
      {{"MaterialUBO", "material", {"texture2D"}}, "uniform member name is \"texture2D\""},
      {{"MaterialUBO", "material", {"input"}}, "uniform member name is \"input\""},
      {{"MaterialUBO", "material", {"opacity", "subroutine"}}, "uniform member name is \"subroutine\""},
      {{"MaterialUBO", "texture", {"opacity"}}, "uniform buffer name is \"texture\""},
      {{"normalize", "material", {"opacity"}}, "uniform buffer typeName is \"normalize\""},
      {{"MaterialUBO", "material", {"gl_FragCoord"}}, "uniform member name is \"gl_FragCoord\""},
      {{"MaterialUBO", "gl_material", {"opacity"}}, "uniform buffer name is \"gl_material\""},
      {{"MaterialUBO", "material", {"GL_SPIRV"}}, "uniform member name is \"GL_SPIRV\""},
      {{"MaterialUBO", "material", {"VULKAN"}}, "uniform member name is \"VULKAN\""},
      {{"MaterialUBO", "material", {"__LINE__"}}, "uniform member name is \"__LINE__\""},
      {{"MaterialUBO", "material", {"ATTRIBUTE_BIT_PATH_STROKE"}},
       "uniform member name is \"ATTRIBUTE_BIT_PATH_STROKE\""},
      {{"EnvironmentUBO", "material", {"opacity"}}, "uniform buffer typeName is \"EnvironmentUBO\""},
      {{"PushConsts", "material", {"opacity"}}, "uniform buffer typeName is \"PushConsts\""},
      {{"FragmentPushConsts", "material", {"opacity"}}, "uniform buffer typeName is \"FragmentPushConsts\""},
      {{"ZORGPUPathContour", "material", {"opacity"}}, "uniform buffer typeName is \"ZORGPUPathContour\""},
      {{"MaterialUBO", "environment", {"opacity"}}, "uniform buffer name is \"environment\""},
      {{"MaterialUBO", "outColor", {"opacity"}}, "uniform buffer name is \"outColor\""},
      {{"MaterialUBO", "main", {"opacity"}}, "uniform buffer name is \"main\""},
      {{"MaterialUBO", "imageTexture1", {"opacity"}}, "uniform buffer name is \"imageTexture1\""},
      {{"MaterialUBO", "inMaterialInput4", {"opacity"}}, "uniform buffer name is \"inMaterialInput4\""},
      {{"MaterialUBO", "inTexCoord3", {"opacity"}}, "uniform buffer name is \"inTexCoord3\""},
      {{"MaterialUBO", "zorGPUPathDistance", {"opacity"}}, "uniform buffer name is \"zorGPUPathDistance\""},
      {{"MaterialUBO", "material", {"opacity", "tint", "opacity"}}, "declares the member \"opacity\" twice"},
      {{"MaterialUBO", "MaterialUBO", {"opacity"}}, "has \"MaterialUBO\" as its type name and its instance name"},
      {{"MaterialUBO", "material", {"devicecoherent"}}, "uniform member name is \"devicecoherent\""},
      {{"queuefamilycoherent", "material", {"opacity"}}, "uniform buffer typeName is \"queuefamilycoherent\""},
      {{"MaterialUBO", "workgroupcoherent", {"opacity"}}, "uniform buffer name is \"workgroupcoherent\""},
      {{"MaterialUBO", "material", {"opacity", "subgroupcoherent"}}, "uniform member name is \"subgroupcoherent\""},
      {{"nonprivate", "material", {"opacity"}}, "uniform buffer typeName is \"nonprivate\""},
      {{"MaterialUBO", "shadercallcoherent", {"opacity"}}, "uniform buffer name is \"shadercallcoherent\""},
      {{"MaterialUBO", "material", {"pervertexNV"}}, "uniform member name is \"pervertexNV\""},
      {{"MaterialUBO", "pervertexEXT", {"opacity"}}, "uniform buffer name is \"pervertexEXT\""},
      {{"MaterialUBO", "material", {"opacity", std::string(1025, 'n')}},
       "uniform member name is a name of 1025 characters"},
      {{"M" + std::string(1024, 'x'), "material", {"opacity"}}, "uniform buffer typeName is a name of 1025 characters"},
      {{"MaterialUBO", "material", {"length"}}, "scalarMaterialNode reads the uniform member \"length\""},
      {{"MaterialUBO", "material", {"opacity"}, 1}, "scalarMaterialNode reads uniform entry 1"},
      {{"MaterialUBO", "material", {"opacity"}, 2}, "scalarMaterialNode reads uniform entry 2"},
      {{"MaterialUBO", "material", {"opacity"}, 3}, "scalarMaterialNode reads uniform entry 3"},
      {{"float", "material", {}, 1}, "uniform buffer typeName is \"float\""},
      {{"MaterialUBO", "sampler", {}, 0}, "uniform buffer name is \"sampler\""},
      {{"MaterialUBO", "material", {}, 1}, "scalarMaterialNode reads uniform entry 1"},
  };
  for (const auto& row : refused) {
    SCOPED_TRACE(row.m_line);
    // A new fixture for each row, which must give no text for either stage and a warning that
    // holds the row's own line.
    expectRefused([&](MaterialFixture& p_fixture) { uniformBlock(p_fixture, row.m_block); }, row.m_line);
  }

  // Names just beside refused ones: another letter case, a prefix without its number, one
  // coordinate set past the last, a member called like its own instance. The last row has names of
  // exactly 1024 characters, the longest accepted, where 1025 is refused above.
  const UniformBlock accepted[] = {
      {"MaterialUBO", "material", {"opacity", "tint"}},
      {"Float", "floats", {"sampler2d", "texture_", "glPosition", "GL", "VULKAN2"}},
      {"imageTexture", "inMaterialInput", {"patternTexture2DMaterialNode", "textureMatrixVx", "inTexCoord5"}},
      {"MaterialUBO", "tint", {"tint", "MaterialUBO"}},
      {"materialUBO", "material", {"color", "length", "texture", "time", "environment", "outColor", "main", "i"}},
      {"MaterialUBO", "material", {"opacity", "tint"}, 3},
      {"M" + std::string(1023, 'x'), "m" + std::string(1023, 'x'), {std::string(1024, 'n')}},
  };
  for (const UniformBlock& block : accepted) {
    // Cut to 16 characters each, so that the names of 1024 do not fill the messages.
    const std::string name = block.m_typeName.substr(0, 16) + " " + block.m_name.substr(0, 16);
    SCOPED_TRACE(name);
    MaterialFixture fixture;
    uniformBlock(fixture, block);
    ASSERT_TRUE(fixture.generate());
    EXPECT_TRUE(hasLine(fixture.m_fragment, "layout(std140, binding = 2) uniform " + block.m_typeName));
    EXPECT_TRUE(hasLine(fixture.m_fragment, "} " + block.m_name + ";"));
    EXPECT_FALSE(hasLine(fixture.m_fragment, "    uint64 float;"));
    // Turns the entry index back into a place among the members: 0 stays 0, and 3 becomes 1, as
    // two entries that are not declared stand between the first member and the second.
    const std::string& read = block.m_members[block.m_read == 0 ? 0 : block.m_read - 2];
    EXPECT_TRUE(contains(fixture.m_fragment, "(vec4(1.0, 0.0, 0.0, 1.0) * " + block.m_name + "." + read + ")"));
    // The OpenGL form turns the push constants into a named uniform block and works under the
    // compatibility profile, so a name that is free in one dialect may be taken in the other.
    for (const Dialect dialect : {Dialect::VULKAN, Dialect::OPENGL}) {
      expectCompiles(fixture.m_vertex, "vert", name, dialect);
      expectCompiles(fixture.m_fragment, "frag", name, dialect);
    }
  }
}

// Where a name is tried in a block: as a member that is read, as the block's type name, or as its
// instance name, which is read too.
enum class Place { MEMBER, TYPE_NAME, INSTANCE_NAME };

const char* placeName(Place p_place) {
  return p_place == Place::MEMBER ? "a member" : p_place == Place::TYPE_NAME ? "a type name" : "an instance name";
}

// The words of the compiler's own program: every run of identifier characters of at most 32 in it,
// and each run's tails, as the linker keeps a literal that ends another ("image2D" in "iimage2D")
// only once. Its keyword table and built-in declarations are among them.
std::set<std::string> wordsOfTheCompiler() {
  std::set<std::string> words;
  const char* path = std::getenv("PATH");
  std::string program;
  // Walks the colon-separated directories of PATH from the left and stops at the first that holds
  // an executable of that name, as the shell does for the command the tests run. Each turn cuts
  // one directory off, so the loop ends when one matches or none is left.
  for (std::string rest = path != nullptr ? path : ""; program.empty() && !rest.empty();) {
    const size_t colon = rest.find(':');
    const std::string candidate = rest.substr(0, colon) + "/glslangValidator";
    if (access(candidate.c_str(), X_OK) == 0) {
      program = candidate;
    }
    rest = colon == std::string::npos ? std::string() : rest.substr(colon + 1);
  }
  // If no directory matched, the file does not open and the set stays empty, which the caller's
  // check on the number of words reports.
  std::ifstream in(program, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto isWordCharacter = [](char p_c) {
    // The cast keeps bytes above 127 from reaching isalnum as negative values, for which its
    // behaviour is undefined; a program file is full of them.
    return std::isalnum(static_cast<unsigned char>(p_c)) != 0 || p_c == '_';
  };
  for (size_t at = 0; at < bytes.size();) {
    size_t end = at;
    while (end < bytes.size() && isWordCharacter(bytes[end])) {
      ++end;
    }
    // Longer runs are skipped whole, tails included, which keeps the set to words of a keyword's
    // length.
    if (end - at <= 32) {
      // From "iimage2D" come "iimage2D", "image2D", "mage2D" and so on down to "D". "2D" is passed
      // over, because no identifier starts with a digit.
      for (size_t tail = at; tail < end; ++tail) {
        if (std::isdigit(static_cast<unsigned char>(bytes[tail])) == 0) {
          words.insert(bytes.substr(tail, end - tail));
        }
      }
    }
    // The character at end is known not to belong to a word, or lies past the last byte, so the
    // search goes on after it.
    at = end + 1;
  }
  return words;
}

// A fragment shader that declares p_words at p_place, one a line from p_first, and reads each one
// that names something read; the probe's own names begin with "zorProbe".
std::string probeText(Place p_place, Dialect p_dialect, const std::vector<std::string>& p_words, size_t& p_first,
                      size_t& p_firstRead) {
  std::string text = p_dialect == Dialect::VULKAN ? "#version 450\n" : "#version 430 compatibility\n";
  text += "layout(location = 0) out vec4 zorProbeOut;\n";
  std::string reads;
  if (p_place == Place::MEMBER) {
    text += "layout(std140, binding = 2) uniform zorProbeBlock {\n";
    // All the words share one block, and each is read through the instance in a line of its own,
    // in the same order as the declarations.
    for (const std::string& word : p_words) {
      text += "    float " + word + ";\n";
      reads += "    zorProbeOut += vec4(zorProbeInstance." + word + ");\n";
    }
    text += "} zorProbeInstance;\n";
  } else {
    for (size_t i = 0; i < p_words.size(); ++i) {
      const std::string number = std::to_string(i);
      // The type name is the word, and the instance gets a number so that the blocks do not clash
      // with each other. Nothing can be read through a type name, so this place adds no reads.
      if (p_place == Place::TYPE_NAME) {
        text += "layout(std140, binding = 2) uniform " + p_words[i] + " { float zorProbeMember; } zorProbeInstance" +
                number + ";\n";
      } else {
        text += "layout(std140, binding = 2) uniform zorProbeBlock" + number + " { float zorProbeMember; } " +
                p_words[i] + ";\n";
        reads += "    zorProbeOut += vec4(" + p_words[i] + ".zorProbeMember);\n";
      }
    }
  }
  p_first = 3 + (p_place == Place::MEMBER ? 1 : 0);
  text += "void main() {\n    zorProbeOut = vec4(0.0);\n";
  p_firstRead = p_first + p_words.size() + (p_place == Place::MEMBER ? 1 : 0) + 2;
  text += reads + "}\n";
  return text;
}

// The words of p_words that glslangValidator refuses at p_place in p_dialect, each with the
// message that names its line; a refusal it gives on no word's line comes back under "".
std::map<std::string, std::string> refusedByTheCompiler(Place p_place, Dialect p_dialect,
                                                        std::vector<std::string> p_words) {
  std::map<std::string, std::string> refused;
  // Each round compiles the words still in question and takes out those refused. A round either
  // ends the loop or removes at least one word, so it comes to an end.
  while (!p_words.empty()) {
    size_t first = 0;
    size_t firstRead = 0;
    const zor_glsl_test::Validation validation =
        zor_glsl_test::validate(probeText(p_place, p_dialect, p_words, first, firstRead), "frag", p_dialect);
    // The compiler accepts every word still listed, so what was collected so far is the full
    // answer.
    if (validation.m_status == 0) {
      break;
    }
    std::set<size_t> lines;
    for (const std::string& message : zor_glsl_test::linesOf(validation.m_messages)) {
      // "ERROR: <file>:<line>: ...", the file "0" for OpenGL.
      const size_t open = message.rfind("ERROR: ", 0) == 0 ? message.find(':', 7) : std::string::npos;
      const size_t close = open != std::string::npos ? message.find(':', open + 1) : std::string::npos;
      if (close == std::string::npos || close == open + 1 ||
          message.find_first_not_of("0123456789", open + 1) != close) {
        continue;
      }
      const size_t line = std::stoul(message.substr(open + 1, close - open - 1));
      const size_t index = line >= firstRead ? line - firstRead : line - first;
      if (line >= first && index < p_words.size()) {
        // emplace keeps the first message when a word is refused on several lines.
        refused.emplace(p_words[index], message);
        lines.insert(index);
      }
    }
    // A failure that no word accounts for is handed back under the empty name, with all the
    // messages. Going on would compile the same text again for ever, since no word would leave the
    // list.
    if (lines.empty()) {
      refused.emplace("", validation.m_messages);
      break;
    }
    // The compiler stops at a syntax error, so the words it had not reached are tried again.
    std::vector<std::string> rest;
    for (const std::string& word : p_words) {
      if (refused.count(word) == 0) {
        rest.push_back(word);
      }
    }
    p_words.swap(rest);
  }
  return refused;
}

// The compiler, not the generator's list, judges which names a block may take: every word of
// the compiler's own program that it refuses as a member, a type name or an instance name in
// either dialect the texts are compiled in, the generator refuses there too, naming it. The
// words the generator's list refuses already are not asked about.
TEST_F(GLSLGeneratorTest, EveryNameTheCompilerRefusesInAUniformBlockTheGeneratorRefuses) {
  if (!zor_glsl_test::glslangValidatorRuns()) {
    ZOR_MISSING_TEST_TOOL("glslangValidator", "glslangValidator --version did not run");
  }
  const std::set<std::string> words = wordsOfTheCompiler();
  // An empty or nearly empty set would let the whole test pass without asking the compiler
  // anything.
  ASSERT_GT(words.size(), 10000u);
  // Known words that have to be in the set: a keyword, and two type names that may stand in the
  // program only as the end of a longer one.
  ASSERT_TRUE(words.count("while") == 1 && words.count("image2D") == 1 && words.count("usampler2DMSArray") == 1);

  // One compile job and its answer. m_refused is empty until a worker fills it in.
  struct Batch {
    Place m_place;
    Dialect m_dialect;
    std::vector<std::string> m_words;
    std::map<std::string, std::string> m_refused;
  };
  std::vector<Batch> batches;
  for (const Place place : {Place::MEMBER, Place::TYPE_NAME, Place::INSTANCE_NAME}) {
    // Members and top-level names are held to different rules: a member may be called "texture",
    // since it is reached only through its block, while a type name or an instance name may not.
    const zor::GLSLDeclarationEnum declaration =
        place == Place::MEMBER ? zor::GLSLDeclarationEnum::BLOCK_MEMBER : zor::GLSLDeclarationEnum::TOP_LEVEL;
    std::vector<std::string> open;
    for (const std::string& word : words) {
      const zor::String name(word.c_str());
      // Keeps the words the generator would let through here, as only those can show a gap in its
      // list. The probe's own names are left out, because a clash with them would say nothing
      // about the compiler.
      if (word.rfind("zorProbe", 0) != 0 && zor::zor_isGLSLIdentifier(name) &&
          !zor::zor_isGLSLReservedName(name, declaration)) {
        open.push_back(word);
      }
    }
    for (const Dialect dialect : {Dialect::VULKAN, Dialect::OPENGL}) {
      // At most 2048 words go into one probe: 5000 would make parts of 2048, 2048 and 904. Each
      // place is tried in both dialects.
      for (size_t from = 0; from < open.size(); from += 2048) {
        batches.push_back({place, dialect,
                           std::vector<std::string>(open.begin() + static_cast<std::ptrdiff_t>(from),
                                                    open.begin() + static_cast<std::ptrdiff_t>(std::min(from + 2048, open.size()))),
                           {}});
      }
    }
  }
  // The next job to take. The increment is atomic, so no two workers get the same index, and a
  // worker writes only into its own job. The list of jobs does not change size while they run, so
  // no lock is needed.
  std::atomic<size_t> next{0};
  std::vector<std::thread> workers;
  for (int i = 0; i < 4; ++i) {
    workers.emplace_back([&batches, &next] {
      for (size_t at = next++; at < batches.size(); at = next++) {
        batches[at].m_refused = refusedByTheCompiler(batches[at].m_place, batches[at].m_dialect, batches[at].m_words);
      }
    });
  }
  // All answers are complete after this, and the checks run on the test's own thread alone.
  for (std::thread& worker : workers) {
    worker.join();
  }

  // A word refused in both dialects needs only one run of the generator for each place.
  std::set<std::pair<Place, std::string>> tried;
  for (const Batch& batch : batches) {
    for (const auto& refusal : batch.m_refused) {
      const std::string& word = refusal.first;
      // An empty word is the mark for a failure on no word's line, which means the probe itself
      // did not compile, so the answers of that job cannot be used.
      ASSERT_FALSE(word.empty()) << placeName(batch.m_place) << ", " << zor_glsl_test::dialectName(batch.m_dialect)
                                 << ": the compiler refused the probe on no word's line:\n"
                                 << refusal.second;
      if (!tried.insert({batch.m_place, word}).second) {
        continue;
      }
      // Tried as a member unless the place says otherwise, with the other names known to be good.
      // The block's first entry is read as the probe reads its words, so a name that fails only
      // when read, such as "length", counts too.
      UniformBlock block{"MaterialUBO", "material", {word}};
      if (batch.m_place == Place::TYPE_NAME) {
        block = {word, "material", {"opacity"}};
      } else if (batch.m_place == Place::INSTANCE_NAME) {
        block = {"MaterialUBO", word, {"opacity"}};
      }
      MaterialFixture fixture;
      uniformBlock(fixture, block);
      bool answer = true;
      const std::string log = captureStdout([&] { answer = fixture.generate(); });
      EXPECT_FALSE(answer) << "\"" << word << "\" as " << placeName(batch.m_place) << ", which "
                           << zor_glsl_test::dialectName(batch.m_dialect) << "'s compiler refuses:\n"
                           << refusal.second;
      // The name in quotes has to be in the warning, so a refusal for some other reason does not
      // pass.
      EXPECT_TRUE(contains(log, "\"" + word + "\"")) << log;
    }
  }
}

// The names of a text: an identifier after a '.' selects a member or components, one after a
// '#' is a directive, one after a digit is part of a number, and the words inside "layout(...)"
// qualify a declaration rather than name anything.
void collectNames(const std::string& p_text, std::set<std::string>& p_names) {
  const auto isWordCharacter = [](char p_c) {
    return std::isalnum(static_cast<unsigned char>(p_c)) != 0 || p_c == '_';
  };
  size_t at = 0;
  while (at < p_text.size()) {
    if (!isWordCharacter(p_text[at])) {
      ++at;
      continue;
    }
    size_t end = at;
    while (end < p_text.size() && isWordCharacter(p_text[end])) {
      ++end;
    }
    const std::string word = p_text.substr(at, end - at);
    // The start of the text counts as following a space, which rules nothing out.
    const char before = at == 0 ? ' ' : p_text[at - 1];
    if (std::isdigit(static_cast<unsigned char>(word[0])) == 0 && before != '.' && before != '#' &&
        std::isdigit(static_cast<unsigned char>(before)) == 0) {
      p_names.insert(word);
    }
    // Looks past spaces, since the texts write both "layout(" and "layout (".
    const size_t open = p_text.find_first_not_of(' ', end);
    if (word == "layout" && open != std::string::npos && p_text[open] == '(') {
      // Jumps to the closing bracket, so that words such as std140, binding and location are not
      // collected. Should there be none, end becomes npos and the loop stops.
      end = p_text.find(')', open);
    }
    at = end;
  }
}

// Every name the generator writes in the table's texts, its locals and parameters among them,
// is one a material's uniform block may not take, so that the list of reserved names keeps up
// with what the generator writes.
TEST_F(GLSLGeneratorTest, EveryNameTheTextsWriteIsRefusedAsAUniformBlockName) {
  std::set<std::string> names;
  for (const Case& c : cases()) {
    MaterialFixture fixture;
    c.m_build(fixture);
    ASSERT_TRUE(fixture.generate(c.m_settings)) << c.m_name;
    collectNames(fixture.m_vertex, names);
    collectNames(fixture.m_fragment, names);
  }
  // Names that come from the table's own materials, not from the generator: the uniform block's
  // and the shader program's function. A block may well take them, so they would fail the check
  // below.
  for (const char* ofTheMaterials : {"MaterialUBO", "material", "opacity", "tint", "stripes"}) {
    names.erase(ofTheMaterials);
  }
  // Shows that the collection works: a helper function and an attribute without a table name are
  // in it, while "binding", found only inside layout brackets, is not.
  ASSERT_TRUE(names.count("zorGPUPathContains") == 1 && names.count("inunknown") == 1 && names.count("binding") == 0);
  for (const std::string& name : names) {
    MaterialFixture fixture;
    // Tried as the instance name, which stands at the top level of the fragment text. Names from
    // the vertex text are held to the same rule, as the generator keeps one list for both.
    uniformBlock(fixture, {"MaterialUBO", name.c_str(), {"opacity"}});
    bool answer = true;
    const std::string log = captureStdout([&] { answer = fixture.generate(); });
    EXPECT_FALSE(answer) << name;
    EXPECT_TRUE(contains(log, "uniform buffer name is \"" + name + "\"")) << log;
  }
}

// NaN and infinity read from a material file have no GLSL literal ("nan" and "inf" do not
// compile), so a material storing one where it would be written gets no shaders.
TEST_F(GLSLGeneratorTest, AStoredValueThatIsNotFiniteRefusesTheMaterialNamingItsPlace) {
  // Quiet NaN, infinity and negative infinity are all tried, in nodes, in the lighting stage, in
  // patterns and in the material's own threshold. Each warning names the place of the value.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const std::vector<std::pair<std::function<void(MaterialFixture&)>, const char*>> rows = {
      {[nan](MaterialFixture& f) { f.baseColor(functionOver(f, "max", {scalar(f, nan), scalar(f, 1.0f)})); },
       "scalarMaterialNode"},
      {[inf](MaterialFixture& f) { f.baseColor(colour(f, 1, -inf, 0, 1)); }, "colorRGBAMaterialNode"},
      {[inf](MaterialFixture& f) { f.m_material->setDiscardAlphaThreshold(inf); }, "discard alpha threshold"},
      {[nan](MaterialFixture& f) {
         // The stage needs a diffuse input to be written at all; without one the shininess would
         // reach no text.
         f.lighting()->setDiffuse(referenceTo(colour(f, 1, 0, 0, 1)));
         f.lighting()->setShininess(nan);
       },
       "lighting stage shininess"},
      {[nan](MaterialFixture& f) {
         f.plainLayout();
         zor::LinearPatternTexture2DMaterialNode* linear = f.add(new zor::LinearPatternTexture2DMaterialNode());
         // The stops and the layout are valid, so that the function is written as far as its end
         // point and that alone is refused.
         linear->getMutableEndPoint() = zor::Vector2<float>(nan, 0.0f);
         stops(linear, {{ColorRGBA<float>(1, 0, 0, 1), 0.0f}, {ColorRGBA<float>(0, 0, 1, 1), 1.0f}});
         f.baseColor(linear);
       },
       "linear pattern node end point"},
      {[inf](MaterialFixture& f) {
         f.plainLayout();
         zor::RadialPatternTexture2DMaterialNode* radial = f.add(new zor::RadialPatternTexture2DMaterialNode());
         // The infinite offset belongs to the second stop, so every stop has to be looked at, not
         // just the first.
         stops(radial, {{ColorRGBA<float>(1, 0, 0, 1), 0.0f}, {ColorRGBA<float>(0, 0, 1, 1), inf}});
         f.baseColor(radial);
       },
       "pattern node colour stop offset"},
  };
  for (const auto& row : rows) {
    MaterialFixture fixture;
    row.first(fixture);
    bool answer = true;
    const std::string log = captureStdout([&] { answer = fixture.generate(); });
    EXPECT_FALSE(answer) << row.second;
    EXPECT_TRUE(contains(log, "WARN")) << log;
    EXPECT_TRUE(contains(log, std::string("Material value ") + row.second + " is not a finite number")) << log;
    EXPECT_TRUE(fixture.m_vertex.empty()) << row.second;
    EXPECT_TRUE(fixture.m_fragment.empty()) << row.second;
  }
}

// A graph from a file may nest operands without end, or share them so that the text doubles at
// each level: both are refused before the walk exhausts the stack or the memory.
TEST_F(GLSLGeneratorTest, AGraphNestedTooDeepOrGrowingTooLongIsRefusedWithAWarn) {
  {
    MaterialFixture fixture;
    zor::IObject* node = colour(fixture, 1, 0, 0, 1);
    for (int i = 0; i < 300; ++i) {
      // Each sum takes the last one as its first operand, which gives 300 levels, past the limit
      // of 256. The text grows only by one short colour a level, so it is the depth that is
      // refused, not the length.
      node = operatorOver(fixture, MaterialOperatorEnum::ADDITION, {node, colour(fixture, 0, 0, 0, 0)});
    }
    fixture.baseColor(node);
    bool answer = true;
    const std::string log = captureStdout([&] { answer = fixture.generate(); });
    EXPECT_FALSE(answer);
    EXPECT_TRUE(contains(log, "nests deeper than 256 operands")) << log;
  }
  {
    MaterialFixture fixture;
    zor::IObject* node = colour(fixture, 1, 0, 0, 1);
    for (int i = 0; i < 40; ++i) {
      // Both operands are the same node, so 41 nodes stand for 2 to the power 40 leaves, at a
      // depth well under the limit. A leaf takes 24 characters and each sum adds 5, so level 17
      // has 3801083 characters and level 18, with 7602171, is past the limit of 4194304.
      node = operatorOver(fixture, MaterialOperatorEnum::ADDITION, {node, node});
    }
    fixture.baseColor(node);
    bool answer = true;
    const std::string log = captureStdout([&] { answer = fixture.generate(); });
    EXPECT_FALSE(answer);
    EXPECT_TRUE(contains(log, "grow past 4194304 characters")) << log;
  }
}

}  // namespace zor_glsl_generator_test
