/*
 * Turns a device material into the GLSL text of a vertex and a fragment shader, joining fixed
 * blocks of text with lines that depend on the vertex layout, the binding counts and the
 * material's nodes. The layout is checked first, then one GLSLConversion is carried through both
 * stages. Writing the vertex inputs sets the layout flags in it, and the skinning, the stage
 * interface and the fragment text follow those flags, so the vertex stage has to be written before
 * the fragment stage. Both texts are built in local strings and reach the caller only when nothing
 * was refused.
 */
#include "zor_graphics/glsl/glsl_generator.h"

#include <cstring>

#include "zor_common/base/log.h"
#include "zor_common/base/pair.h"
#include "zor_common/graphics/materials/i_texture.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/graphics/device/i_device_material.h"
#include "zor_common/graphics/materials/i_material.h"
#include "zor_graphics/glsl/glsl_material_expressions.h"
#include "zor_graphics/glsl/glsl_material_inputs.h"
#include "zor_graphics/glsl/glsl_path_library.h"
#include "zor_graphics/glsl/glsl_shader_text.h"

namespace zor {

namespace {

// Each value is a separate power of two, so flags can be combined in the one attributeBits word.
// Both stages get the same defines from this table, and whoever fills the push constants has to
// use the same values.
const char* const ATTRIBUTE_BITS[][2] = {
    {"ATTRIBUTE_BIT_APPLY_TRANSFORM", "0x00000001u"},      {"ATTRIBUTE_BIT_TEX_COORDS_IN_PIXELS", "0x00000002u"},
    {"ATTRIBUTE_BIT_USE_TEXTURE_MASK", "0x00000004u"},     {"ATTRIBUTE_BIT_UV_MAPPING_TEXTURE_1", "0x00000008u"},
    {"ATTRIBUTE_BIT_USE_TEXTURE_MATRIX", "0x00000010u"},   {"ATTRIBUTE_BIT_SCREEN_SPACE_2D", "0x00000020u"},
    {"ATTRIBUTE_BIT_PATH_RENDERING", "0x00000040u"},       {"ATTRIBUTE_BIT_PATH_STROKE", "0x00000080u"}};

// Goes into both stages, so a change here reaches both. std140 fixes the offsets the filled buffer
// must match: the matrices at 0 and 64, time at 128, the fog distances at 132 and 136, fogMaxDecay
// at 144 because a vec3 aligns to 16, the light matrix at 160 and lightVolumeEnabled at 224.
const char* const ENVIRONMENT_BLOCK =
    "layout(std140, binding = 0) uniform EnvironmentUBO\n"
    "{\n"
    "    mat4 projectionMatrix;\n"
    "    mat4 worldViewMatrix;\n"
    "    float time;\n"
    "    float fogStartDistance;\n"
    "    float fogEndDistance;\n"
    "    vec3 fogMaxDecay;\n"
    "    mat4 lightVolumeTransformMatrix;\n"
    "    uint lightVolumeEnabled;\n"
    "} environment;\n"
    "\n";

const char* const TRANSFORM_BLOCK =
    "layout(std140, binding = 1) uniform TransformUBO\n"
    "{\n"
    "    mat4 modelMatrix;\n"
    "    mat4 normalMatrix;\n"
    "} transform;\n"
    "\n";

// Defines zorGetBoneMatrix with the same signature as the texture variant below, so the skinning
// text calls it without knowing where the matrices are stored. Only one of the two variants may be
// written into a shader.
const char* const BONES_FROM_BUFFER =
    "layout(std430, binding = 3) buffer BonesMatricesSSBO\n"
    "{\n"
    "    mat4 bonesMatrices[];\n"
    "};\n"
    "\n"
    "mat4 zorGetBoneMatrix(uint boneIndex)\n"
    "{\n"
    "    return bonesMatrices[boneIndex];\n"
    "}\n"
    "\n";

// Kept apart from the access function because the texel reader is written between the two: GLSL
// needs zorReadStorageTexel declared before the function that calls it.
const char* const BONES_FROM_TEXTURE_SAMPLER = "layout(binding = 3) uniform highp usampler2D zorBonesMatricesTexture;\n\n";

// A matrix takes four texels, one per column, so bone 5 is read from texels 20 to 23. The texels
// are unsigned integers holding the bits of floats, which uintBitsToFloat takes back without
// converting the value.
const char* const BONES_FROM_TEXTURE_ACCESS =
    "mat4 zorGetBoneMatrix(uint boneIndex)\n"
    "{\n"
    "    uint baseTexel = boneIndex * 4u;\n"
    "    return mat4(uintBitsToFloat(zorReadStorageTexel(zorBonesMatricesTexture, baseTexel)),\n"
    "                uintBitsToFloat(zorReadStorageTexel(zorBonesMatricesTexture, baseTexel + 1u)),\n"
    "                uintBitsToFloat(zorReadStorageTexel(zorBonesMatricesTexture, baseTexel + 2u)),\n"
    "                uintBitsToFloat(zorReadStorageTexel(zorBonesMatricesTexture, baseTexel + 3u)));\n"
    "}\n"
    "\n";

// The matrix fills bytes 0 to 63, and bytes 64 to 99 belong to the texture matrix of the fragment
// stage. Both stages read attributeBits at 100, so that offset can only move in both blocks
// together. From 104 on the two stages give the bytes different meanings.
const char* const VERTEX_PUSH_CONSTANTS =
    "layout(push_constant) uniform PushConsts {\n"
    "    layout(offset = 0) mat4 transformMatrix;\n"
    "    layout(offset = 100) uint attributeBits;\n"
    "    layout(offset = 104) float viewportWidth;\n"
    "    layout(offset = 108) float viewportHeight;\n"
    "} pushConsts;\n"
    "\n";

// Maps pixels to clip space and returns before the model and view matrices are used, so an output
// that 2D draws need has to be assigned ahead of this block or inside it. For a width of 800, x =
// 200 gives 0.25 * 2 - 1 = -0.5. The lower bound of 1 on the framebuffer size keeps the division
// from being by zero.
const char* const SCREEN_SPACE_BRANCH =
    "    if ((pushConsts.attributeBits & ATTRIBUTE_BIT_SCREEN_SPACE_2D) != 0) {\n"
    "        vec4 screenPos = vertexPosition;\n"
    "        if ((pushConsts.attributeBits & ATTRIBUTE_BIT_APPLY_TRANSFORM) != 0) {\n"
    "            screenPos = pushConsts.transformMatrix * screenPos;\n"
    "        }\n"
    "        outNormal = vec3(0.0, 0.0, 1.0);\n"
    "        outEyePos = vec3(0.0);\n"
    "        outWorldPos = screenPos.xyz;\n"
    "        vec2 framebufferSize = max(vec2(pushConsts.viewportWidth, pushConsts.viewportHeight), vec2(1.0, 1.0));\n"
    "        vec2 ndc = (screenPos.xy / framebufferSize) * 2.0 - 1.0;\n"
    // Vulkan's clip space has y pointing down, as the frame's rows and the pixels given here go;
    // OpenGL's points it up.
    "#ifndef VULKAN\n"
    "        ndc.y = -ndc.y;\n"
    "#endif\n"
    "        gl_Position = vec4(ndc, screenPos.z, 1.0);\n"
    "        return;\n"
    "    }\n"
    "\n";

// Closes the block that convertDeviceMaterialToShaders opens with the nine texture matrix floats,
// the last of which ends at byte 100, where this text goes on.
const char* const FRAGMENT_PUSH_CONSTANTS_TAIL =
    "    layout(offset = 100) uint attributeBits;\n"
    "    layout(offset = 104) uint pathSegmentsCount;\n"
    "    layout(offset = 108) float pathStrokeRadius;\n"
    "    layout(offset = 112) uint pathLineCap;\n"
    "    layout(offset = 116) uint pathLineJoin;\n"
    "} pushConsts;\n"
    "\n"
    "layout(location = 0) out vec4 outFragColor;\n"
    "\n";

// Turns a distance to the path into coverage over about one pixel, with pathAA as the size of a
// pixel in path units. With pathAA = 0.5, a filled path gives 0.5 on its edge, 1 at 0.25 inside,
// and 0 at 0.25 outside, where the fragment is discarded. The floor of 0.000001 avoids dividing by
// zero where the position does not change between pixels.
const char* const PATH_COVERAGE =
    "    if ((pushConsts.attributeBits & ATTRIBUTE_BIT_PATH_RENDERING) != 0) {\n"
    "        float pathDistance = zorGPUPathDistance(inPathPosition);\n"
    "        vec2 pathDx = dFdx(inPathPosition);\n"
    "        vec2 pathDy = dFdy(inPathPosition);\n"
    "        float pathAA = max(max(length(pathDx), length(pathDy)), 0.000001);\n"
    "        float pathCoverage;\n"
    "        if ((pushConsts.attributeBits & ATTRIBUTE_BIT_PATH_STROKE) != 0) {\n"
    "            pathCoverage = clamp((pushConsts.pathStrokeRadius - pathDistance) / pathAA + 0.5, 0.0, 1.0);\n"
    "        } else {\n"
    "            bool pathInside = zorGPUPathContains(inPathPosition);\n"
    "            float signedPathDistance = pathInside ? pathDistance : -pathDistance;\n"
    "            pathCoverage = clamp(signedPathDistance / pathAA + 0.5, 0.0, 1.0);\n"
    "        }\n"
    "        if (pathCoverage <= 0.0) discard;\n"
    "        outColor.a *= pathCoverage;\n"
    "    }\n";

// Reads the first mask sampler by name, so it may only be written when writeSamplers has declared
// at least one mask. Only the alpha is scaled, by the red channel.
const char* const MASK =
    "    if ((pushConsts.attributeBits & ATTRIBUTE_BIT_USE_TEXTURE_MASK) != 0) {\n"
    "        outColor.a *= texture(imageTextureMask1, vec2(inUVMask.x, inUVMask.y), 0).r;\n"
    "    }\n";

// Ends inside an open else-if branch: PLAIN_FOG must follow directly, as it supplies the body and
// the closing brace. The volume is sampled by x and z alone, its rgb scaling the colour and its
// alpha scaling the fog decay.
const char* const LIGHT_VOLUME =
    "    if (environment.lightVolumeEnabled != 0) {\n"
    "        vec4 lightVolumePos = environment.lightVolumeTransformMatrix * vec4(inWorldPos, 1.0);\n"
    "        vec4 lightVolume = texture(lightVolumeTexture1, vec2(lightVolumePos.x, lightVolumePos.z), 0);\n"
    "        outColor.rgb *= lightVolume.rgb;\n"
    "        if (environment.fogEndDistance > environment.fogStartDistance) {\n"
    "            float fogFactor = clamp((inEyePos.z - environment.fogStartDistance) / (environment.fogEndDistance - "
    "environment.fogStartDistance), 0.0, 1.0);\n"
    "            vec3 fogEndLightFactor = clamp(vec3(1.0) - environment.fogMaxDecay * lightVolume.a, vec3(0.000001), "
    "vec3(1.0));\n"
    "            vec3 fogLightFactor = pow(fogEndLightFactor, vec3(fogFactor));\n"
    "            outColor.rgb *= fogLightFactor;\n"
    "        }\n"
    "    } else if (environment.fogEndDistance > environment.fogStartDistance) {\n";

// Only the body and closing brace of a fog test, whose opening line comes from LIGHT_VOLUME or
// from writeFragmentMain. With fog from 10 to 30 and a depth of 20 the factor is 0.5, and a decay
// of 0.75 leaves pow(0.25, 0.5) = 0.5 of the light. The lower clamp keeps the base of pow above
// zero, since pow(0, 0) is undefined in GLSL.
const char* const PLAIN_FOG =
    "        float fogFactor = clamp((inEyePos.z - environment.fogStartDistance) / (environment.fogEndDistance - "
    "environment.fogStartDistance), 0.0, 1.0);\n"
    "        vec3 fogEndLightFactor = clamp(vec3(1.0) - environment.fogMaxDecay, vec3(0.000001), vec3(1.0));\n"
    "        vec3 fogLightFactor = pow(fogEndLightFactor, vec3(fogFactor));\n"
    "        outColor.rgb *= fogLightFactor;\n"
    "    }\n";

// The generator's settings, read once so that both stages are written from the same values. It is
// filled by position in convertDeviceMaterialToShaders, so the order of the fields has to follow
// the order of the getters there.
struct Settings {
  // Receives getStorageBindingBase(); the samplers are numbered from this plus m_storageBuffers.
  unsigned long long m_uniformBuffers;
  unsigned long long m_storageBuffers;
  // Any value but 0 makes the shaders read bones and path data through textures instead of storage
  // buffers.
  uint32_t m_storageAsTextures;
  unsigned long long m_masks;
  unsigned long long m_lightVolumes;
};

void writeDefines(String& p_text) {
  p_text += "\n";
  for (const auto& bit : ATTRIBUTE_BITS) {
    // The width of 34 is the length of the longest names in the table, which lines up the values.
    p_text += String::newFormatted("#define %-34s %s\n", bit[0], bit[1]);
  }
  p_text += "\n";
}

// The interface between the stages, locations 0, 1, 2, 3, 7, 8 and, with a tangent space, 4.
void writeStageInterface(String& p_text, const char* p_direction, const char* p_prefix, bool_t p_tangentSpace) {
  // The gap between 3 and 7 is for the tangent space matrix: a mat3 takes one location per column,
  // so at location 4 it also fills 5 and 6.
  static const char* const ROWS[][3] = {{"0", "vec2", "UV"},       {"1", "vec2", "UVMask"},
                                        {"2", "vec3", "Normal"},   {"3", "vec3", "EyePos"},
                                        {"7", "vec3", "WorldPos"}, {"8", "vec2", "PathPosition"}};
  for (const auto& row : ROWS) {
    p_text += String::newFormatted("layout (location = %s) %s %s %s%s;\n", row[0], p_direction, row[1], p_prefix,
                                   row[2]);
  }
  // Both stages have to pass the same flag, or the fragment stage would declare an input that the
  // vertex stage does not write.
  if (p_tangentSpace) {
    p_text += String::newFormatted("layout (location = 4) %s mat3 %sTbnMatrix;\n", p_direction, p_prefix);
  }
}

// Declares the inputs and records in m_flags what the layout holds. The rest of the vertex text
// and the tangent input of the fragment stage depend on these flags, so this has to run before
// them.
void writeVertexInputs(GLSLConversion& p_conversion, String& p_text) {
  const IVertexAttributesLayout* layout = p_conversion.m_layout;
  // Without a layout a fixed set of inputs is declared and no flag is set here, so inTexCoord2 is
  // declared but gives no reason to read the path position from it.
  if (layout == nullptr || layout->getVertexAttributesDescriptors().isEmpty()) {
    p_text += "layout(location = 0) in vec3 inPosition;\n";
    p_text += "layout(location = 6) in vec2 inTexCoord1;\n";
    p_text += "layout(location = 7) in vec2 inTexCoord2;\n";
    return;
  }
  const SortedMap<uint32_t, VertexAttributeInfo>& attributes = layout->getVertexAttributesDescriptors();
  GLSLLayoutFlags& flags = p_conversion.m_flags;
  for (SortedMap<uint32_t, VertexAttributeInfo>::const_iterator it = attributes.beginConst();
       it != attributes.endConst(); ++it) {
    const VertexAttributeFormatEnum format = it->m_value.format;
    p_text += String::newFormatted("layout(location = %u) in %s in%s;\n", it->m_key, zor_getGLSLTypeName(it->m_value.type),
                                   zor_getGLSLVertexAttributeName(format));
    switch (format) {
      case VertexAttributeFormatEnum::NORMAL:
        flags.m_hasNormal = TRUE;
        break;
      // One flag stands for the pair, because acceptLayout has already refused a layout that has
      // one without the other. The bone attributes below share a flag for the same reason.
      case VertexAttributeFormatEnum::TANGENT:
      case VertexAttributeFormatEnum::BITANGENT:
        flags.m_hasTangentSpace = TRUE;
        break;
      // Has a flag of its own besides the common one, since writeVertexShader takes the path
      // position from this attribute when it is present.
      case VertexAttributeFormatEnum::TEXCOORD2:
        flags.m_hasTexCoord2 = TRUE;
        flags.m_hasTexCoords = TRUE;
        break;
      case VertexAttributeFormatEnum::TEXCOORD1:
      case VertexAttributeFormatEnum::TEXCOORD3:
      case VertexAttributeFormatEnum::TEXCOORD4:
        flags.m_hasTexCoords = TRUE;
        break;
      case VertexAttributeFormatEnum::BONE_WEIGHT:
      case VertexAttributeFormatEnum::BONE_INDEX:
      case VertexAttributeFormatEnum::BONE_TOTAL:
        flags.m_hasBones = TRUE;
        break;
      default:
        break;
    }
  }
}

// The format's name as layouts store it ("POSITION").
String formatName(VertexAttributeFormatEnum p_format) {
  String name;
  int16_t value = static_cast<int16_t>(p_format);
  return zor_convertVertexAttributeFormatName(name, value, FALSE) ? name : String("CUSTOM");
}

// How many locations an input of the type takes: a column per location for the matrices, two
// for the wide double vectors.
uint64_t locationsOf(VariableTypeEnum p_type) {
  const char* type = zor_getGLSLTypeName(p_type);
  if (std::strcmp(type, "mat3") == 0 || std::strcmp(type, "mat4") == 0) {
    // The fourth character is the matrix size, so "mat3" gives 3 and "mat4" gives 4.
    return type[3] == '3' ? 3 : 4;
  }
  return std::strcmp(type, "dvec3") == 0 || std::strcmp(type, "dvec4") == 0 ? 2 : 1;
}

// This is 4078, whose material-input output would land on 4094. The check in acceptLayout counts
// every location of a type: a mat4 at 4075 ends on 4078 and passes, while one at 4076 is refused.
constexpr uint64_t LAST_INPUT_LOCATION = 4094 - 16;

// What the vertex text reads of the attributes it names: the type each must have (null for an
// input it only declares), and the attributes that must come with it.
struct ReadAttribute {
  VertexAttributeFormatEnum m_format;
  // Entries left out of an initializer are null and are skipped when comparing. The first entry is
  // the type named in the WARN.
  const char* m_types[3];
  VertexAttributeFormatEnum m_with[2];
  // Needed because an unused entry of m_with is zero, which cannot be told from a format whose
  // value is 0.
  unsigned int m_withCount;
};

// Attributes that belong together name each other in every row, so a layout is refused whichever
// of them is missing. The texture coordinates may have two to four components because the vertex
// text reads only their xy.
const ReadAttribute READ_ATTRIBUTES[] = {
    {VertexAttributeFormatEnum::POSITION, {"vec3"}, {}, 0},
    {VertexAttributeFormatEnum::NORMAL, {"vec3"}, {}, 0},
    {VertexAttributeFormatEnum::TANGENT, {"vec3"}, {VertexAttributeFormatEnum::BITANGENT}, 1},
    {VertexAttributeFormatEnum::BITANGENT, {"vec3"}, {VertexAttributeFormatEnum::TANGENT}, 1},
    {VertexAttributeFormatEnum::TEXCOORD1, {"vec2", "vec3", "vec4"}, {}, 0},
    {VertexAttributeFormatEnum::TEXCOORD2, {"vec2", "vec3", "vec4"}, {}, 0},
    {VertexAttributeFormatEnum::BONE_WEIGHT,
     {"vec4"},
     {VertexAttributeFormatEnum::BONE_INDEX, VertexAttributeFormatEnum::BONE_TOTAL},
     2},
    {VertexAttributeFormatEnum::BONE_INDEX,
     {"uvec4"},
     {VertexAttributeFormatEnum::BONE_WEIGHT, VertexAttributeFormatEnum::BONE_TOTAL},
     2},
    {VertexAttributeFormatEnum::BONE_TOTAL,
     {"uint"},
     {VertexAttributeFormatEnum::BONE_WEIGHT, VertexAttributeFormatEnum::BONE_INDEX},
     2},
};

// Whether the vertex text the layout gives compiles as far as the layout decides it: each
// attribute declared once, of a type a vertex input can have, on locations of its own; POSITION
// and TEXCOORD1, which the text always reads; the tangent pair and the three bone attributes
// together; each read attribute of the type the text reads it as. Otherwise a WARN naming the
// attribute, before anything is written.
bool_t acceptLayout(const IVertexAttributesLayout* p_layout) {
  // Accepted because writeVertexInputs then declares its own inputs, which do not depend on a
  // layout.
  if (p_layout == nullptr || p_layout->getVertexAttributesDescriptors().isEmpty()) {
    return TRUE;
  }
  const SortedMap<uint32_t, VertexAttributeInfo>& attributes = p_layout->getVertexAttributesDescriptors();
  // Slot 0 collects the formats outside the known range and a known format sits at its value plus
  // one, which is why the size is the value of BONE_TOTAL plus 2. A format added after BONE_TOTAL
  // would fall into slot 0 until this bound is moved.
  const VertexAttributeInfo* byFormat[static_cast<int>(VertexAttributeFormatEnum::BONE_TOTAL) + 2] = {};
  // The first location past the previous attribute. The map is walked in key order, so comparing
  // with this one number finds an overlap: a mat4 at 2 sets it to 6, and an attribute at 5 is then
  // refused. It is 64 bits wide so that a key near the 32-bit limit does not wrap when the count
  // is added.
  uint64_t nextFree = 0;
  for (SortedMap<uint32_t, VertexAttributeInfo>::const_iterator it = attributes.beginConst();
       it != attributes.endConst(); ++it) {
    const VertexAttributeInfo& info = it->m_value;
    const String name = formatName(info.format);
    const char* type = zor_getGLSLTypeName(info.type);
    if (std::strcmp(type, "unknown") == 0 || std::strcmp(type, "bool") == 0) {
      ZOR_LOG_WARN("Vertex attribute %s at location %u has a type no vertex input can have: no shaders are written",
                   name.getData(), it->m_key);
      return FALSE;
    }
    // Compilers hold a location in 12 bits (4095 and above are refused), and the material-input
    // output of an attribute sits 16 locations past it.
    if (uint64_t{it->m_key} + locationsOf(info.type) > LAST_INPUT_LOCATION + 1) {
      ZOR_LOG_WARN("Vertex attribute %s at location %u is past the locations a shader can declare: no shaders are "
                   "written",
                   name.getData(), it->m_key);
      return FALSE;
    }
    if (it->m_key < nextFree) {
      ZOR_LOG_WARN("Vertex attribute %s at location %u overlaps the locations of the one before it: no shaders are "
                   "written",
                   name.getData(), it->m_key);
      return FALSE;
    }
    nextFree = uint64_t{it->m_key} + locationsOf(info.type);
    // Every format outside the table, CUSTOM among them, takes the one name "unknown".
    const int32_t value = static_cast<int32_t>(info.format);
    const int32_t slot = value >= 0 && value <= static_cast<int32_t>(VertexAttributeFormatEnum::BONE_TOTAL) ? value + 1 : 0;
    // Covers slot 0 as well: two attributes of unlisted formats would both be declared as
    // "inunknown", which does not compile, so a layout can hold one at most.
    if (byFormat[slot] != nullptr) {
      ZOR_LOG_WARN("Vertex attribute %s is in the layout twice: no shaders are written", name.getData());
      return FALSE;
    }
    byFormat[slot] = &info;
  }
  // Does no range check, so it may only be asked for formats up to BONE_TOTAL, as the callers
  // below do.
  const auto find = [&byFormat](VertexAttributeFormatEnum p_format) {
    return byFormat[static_cast<int32_t>(p_format) + 1];
  };
  for (VertexAttributeFormatEnum required : {VertexAttributeFormatEnum::POSITION, VertexAttributeFormatEnum::TEXCOORD1}) {
    if (find(required) == nullptr) {
      ZOR_LOG_WARN("Vertex attributes layout has no %s attribute, which the vertex shader reads: no shaders are written",
                   formatName(required).getData());
      return FALSE;
    }
  }
  // Runs after the whole layout has been gathered, because an attribute may come before or after
  // the ones it needs. Attributes the layout lacks are passed over here, the required two having
  // been checked above.
  for (const ReadAttribute& read : READ_ATTRIBUTES) {
    const VertexAttributeInfo* info = find(read.m_format);
    if (info == nullptr) {
      continue;
    }
    for (unsigned int i = 0; i < read.m_withCount; ++i) {
      if (find(read.m_with[i]) == nullptr) {
        ZOR_LOG_WARN("Vertex attributes layout has %s without %s, which the vertex shader reads with it: no shaders "
                     "are written",
                     formatName(read.m_format).getData(), formatName(read.m_with[i]).getData());
        return FALSE;
      }
    }
    const char* type = zor_getGLSLTypeName(info->type);
    bool typed = false;
    for (const char* expected : read.m_types) {
      typed = typed || (expected != nullptr && std::strcmp(type, expected) == 0);
    }
    if (!typed) {
      ZOR_LOG_WARN("Vertex attribute %s is a %s, not the %s the vertex shader reads: no shaders are written",
                   formatName(read.m_format).getData(), type, read.m_types[0]);
      return FALSE;
    }
  }
  return TRUE;
}

// Declares vertexPosition and, by the flags, the normal and tangent vectors that the rest of main
// reads, so it has to come before any text that uses them. With or without bones the names are the
// same, which lets the later text ignore skinning.
void writeSkinning(const GLSLLayoutFlags& p_flags, String& p_text) {
  if (!p_flags.m_hasBones) {
    p_text += "    vec4 vertexPosition = vec4(inPosition, 1);\n";
    if (p_flags.m_hasNormal) {
      p_text += "    vec3 vertexNormal = inNormal;\n";
    }
    if (p_flags.m_hasTangentSpace) {
      p_text += "    vec3 vertexTangent = inTangent;\n";
      p_text += "    vec3 vertexBitangent = inBitangent;\n";
    }
    return;
  }
  // Declared outside the branches and filled in each of them, since a variable declared inside a
  // GLSL branch ends with it.
  p_text += "    vec4 vertexPosition;\n";
  if (p_flags.m_hasNormal) {
    p_text += "    vec3 vertexNormal;\n";
  }
  if (p_flags.m_hasTangentSpace) {
    p_text += "    vec3 vertexTangent;\n";
    p_text += "    vec3 vertexBitangent;\n";
  }
  // A vertex with a bone total of 0 takes the other branch and keeps its own position; the sum
  // over no bones would leave it at zero.
  p_text += "    if (inBoneTotal > 0u) {\n";
  p_text += "        vertexPosition = vec4(0.0, 0.0, 0.0, 0.0);\n";
  if (p_flags.m_hasNormal) {
    p_text += "        vertexNormal = vec3(0.0, 0.0, 0.0);\n";
  }
  if (p_flags.m_hasTangentSpace) {
    p_text += "        vertexTangent = vec3(0.0, 0.0, 0.0);\n";
    p_text += "        vertexBitangent = vec3(0.0, 0.0, 0.0);\n";
  }
  // Copied because vertex inputs cannot be written, and the loop rotates both vectors.
  p_text += "        uvec4 curIndex = inBoneIndex;\n";
  p_text += "        vec4 curWeight = inBoneWeight;\n";
  p_text += "        for (uint i = 0u; i < inBoneTotal; i++) {\n";
  p_text += "            mat4 m44 = zorGetBoneMatrix(curIndex.x);\n";
  // The weights are used as given, not normalised. Weights of 0.75 and 0.25 with affine matrices
  // add up to a w of 1; a different total would give a different w and so shift the projected
  // point.
  p_text += "            vertexPosition += m44 * vec4(inPosition, 1.0) * curWeight.x;\n";
  // Drops the translation of the bone, which must move positions but not directions.
  p_text += "            mat3 m33 = mat3(m44[0].xyz, m44[1].xyz, m44[2].xyz);\n";
  if (p_flags.m_hasNormal) {
    p_text += "            vertexNormal += m33 * inNormal * curWeight.x;\n";
  }
  if (p_flags.m_hasTangentSpace) {
    p_text += "            vertexTangent += m33 * inTangent * curWeight.x;\n";
    p_text += "            vertexBitangent += m33 * inBitangent * curWeight.x;\n";
  }
  // Brings the next bone into x, so the loop body can read x each time. After four steps the first
  // bone is back in x, so the vectors hold four distinct bones at most.
  p_text += "            curIndex = curIndex.yzwx;\n";
  p_text += "            curWeight = curWeight.yzwx;\n";
  p_text += "        }\n";
  p_text += "    } else {\n";
  p_text += "        vertexPosition = vec4(inPosition, 1.0);\n";
  if (p_flags.m_hasNormal) {
    p_text += "        vertexNormal = inNormal;\n";
  }
  if (p_flags.m_hasTangentSpace) {
    p_text += "        vertexTangent = inTangent;\n";
    p_text += "        vertexBitangent = inBitangent;\n";
  }
  p_text += "    }\n\n";
}

void writeVertexShader(GLSLConversion& p_conversion, const Settings& p_settings, String& p_text) {
  p_text += "#version 450\n\n";
  writeDefines(p_text);
  // Comes before the bone access, the stage interface and the skinning because it sets the flags
  // they test.
  writeVertexInputs(p_conversion, p_text);
  p_text += ENVIRONMENT_BLOCK;
  p_text += TRANSFORM_BLOCK;
  const GLSLLayoutFlags& flags = p_conversion.m_flags;
  if (flags.m_hasBones) {
    if (p_settings.m_storageAsTextures != 0) {
      p_text += BONES_FROM_TEXTURE_SAMPLER;
      zor_writeGLSLStorageTexelReader(p_text);
      p_text += BONES_FROM_TEXTURE_ACCESS;
    } else {
      p_text += BONES_FROM_BUFFER;
    }
  }
  writeStageInterface(p_text, "out", "out", flags.m_hasTangentSpace);
  zor_writeGLSLMaterialInputOutputs(p_conversion, p_text);
  p_text += "\nout gl_PerVertex\n{\n    vec4 gl_Position;\n};\n\n";
  p_text += VERTEX_PUSH_CONSTANTS;
  p_text += "void main()\n{\n";
  p_text += "    vec3 lightDir = normalize(vec3(1.0, 1.0, 1.0));\n";
  writeSkinning(flags, p_text);
  // Stands ahead of the screen-space branch, which returns from main: material outputs assigned
  // after it would be left unset for 2D draws. The path position and both UV outputs are assigned
  // before it for the same reason.
  zor_writeGLSLMaterialInputAssignments(p_conversion, p_text);
  // For paths the second texture coordinate carries the position within the path, so the geometry
  // drawn need not have the path's own coordinates.
  if (flags.m_hasTexCoord2) {
    p_text += "    if ((pushConsts.attributeBits & ATTRIBUTE_BIT_PATH_RENDERING) != 0u) {\n";
    p_text += "        outPathPosition = inTexCoord2.xy;\n";
    p_text += "    } else {\n";
    p_text += "        outPathPosition = vertexPosition.xy;\n";
    p_text += "    }\n";
  } else {
    p_text += "    outPathPosition = vertexPosition.xy;\n";
  }
  p_text += "    if ((pushConsts.attributeBits & ATTRIBUTE_BIT_UV_MAPPING_TEXTURE_1) != 0) {\n";
  p_text += "        outUV = vertexPosition.xy;\n";
  p_text += "    } else {\n";
  p_text += "        outUV = inTexCoord1.xy;\n";
  p_text += "    }\n\n";
  p_text += "    outUVMask = inTexCoord1.xy;\n";
  p_text += SCREEN_SPACE_BRANCH;
  p_text += "    mat4 modelView = environment.worldViewMatrix * transform.modelMatrix;\n";
  p_text += "    mat4 modelMatrix = transform.modelMatrix;\n";
  p_text += "    if ((pushConsts.attributeBits & ATTRIBUTE_BIT_APPLY_TRANSFORM) != 0) {\n";
  // Multiplied on the right, so the pushed transform acts on the vertex first, then the model
  // matrix, then the view.
  p_text += "        modelView *= pushConsts.transformMatrix;\n";
  p_text += "        modelMatrix *= pushConsts.transformMatrix;\n";
  p_text += "    }\n";
  // The inverse transpose keeps normals perpendicular to a surface that is scaled unevenly. A
  // scale of 2 along x turns into 0.5 for the x of a normal, which is then normalised.
  p_text += "    mat4 normalMatrix = transpose(inverse(modelView));\n";
  if (flags.m_hasNormal) {
    p_text += "    outNormal = normalize(mat3(normalMatrix) * vertexNormal);\n";
  }
  if (flags.m_hasTangentSpace) {
    p_text += "    vec3 tangent = normalize(mat3(normalMatrix) * vertexTangent);\n";
    p_text += "    vec3 bitangent = normalize(mat3(normalMatrix) * vertexBitangent);\n";
    // GLSL fills a mat3 by columns, so tangent, bitangent and normal end up as its rows:
    // multiplying a vector by it gives the dot product with each, which is the vector in tangent
    // space. It reads outNormal and therefore follows its assignment.
    p_text += "    outTbnMatrix = mat3(tangent.x, bitangent.x, outNormal.x,\n";
    p_text += "                        tangent.y, bitangent.y, outNormal.y,\n";
    p_text += "                        tangent.z, bitangent.z, outNormal.z);\n";
  }
  p_text += "    vec4 pos = modelView * vertexPosition;\n";
  // Negated, so it points from the vertex to the eye. The fog text uses its z as a depth that
  // grows ahead of a view looking down negative z.
  p_text += "    outEyePos = -vec3(pos);\n";
  p_text += "    outWorldPos = vec3(modelMatrix * vertexPosition);\n";
  p_text += "    vec4 lightPos = vec4(lightDir, 1.0) * modelView;\n";
  p_text += "    gl_Position = environment.projectionMatrix * pos;\n";
  p_text += "}\n";
}

void writeSamplers(GLSLConversion& p_conversion, const Settings& p_settings, String& p_text) {
  // Samplers are numbered after the buffers: masks, then light volumes, then material textures.
  // With a base of 4, 3 storage bindings, 1 mask and 1 light volume, the mask gets 7, the volume
  // 8, and the textures start at 9.
  unsigned long long binding = p_settings.m_uniformBuffers + p_settings.m_storageBuffers;
  for (unsigned long long k = 1; k <= p_settings.m_masks; ++k) {
    p_text += String::newFormatted("layout (binding = %llu) uniform sampler2D imageTextureMask%llu;\n\n", binding++, k);
  }
  for (unsigned long long k = 1; k <= p_settings.m_lightVolumes; ++k) {
    p_text += String::newFormatted("layout (binding = %llu) uniform sampler2D lightVolumeTexture%llu;\n\n", binding++, k);
  }
  const HashMap<Pair<ITexture*, uint32_t>, uint32_t>& indices = p_conversion.m_deviceMaterial->getTextureBindings();
  for (HashMap<Pair<ITexture*, uint32_t>, uint32_t>::const_iterator it = indices.beginConst(); it != indices.endConst();
       ++it) {
    // The stored index is an offset from the first texture binding, so index 2 becomes
    // imageTexture3 at binding 11 when the textures start at 9. As each line carries its own
    // number, the order in which the hash map is walked does not matter.
    p_text += String::newFormatted("layout (binding = %llu) uniform sampler2D imageTexture%llu;\n\n",
                                   binding + it->m_second, static_cast<unsigned long long>(it->m_second) + 1);
  }
}

// The path coverage needs the path library, which exists only with the path storage bindings.
void writeFragmentMain(GLSLConversion& p_conversion, const Settings& p_settings, const String& p_baseColor,
                       const String& p_lightingCall, String& p_text) {
  p_text += "void main()\n{\n";
  if (p_lightingCall.getLength() == 0) {
    p_text += "    vec4 outColor = " + p_baseColor + ";\n";
  } else {
    p_text += "    vec4 outBaseColor = " + p_baseColor + ";\n";
    p_text += "    vec4 outLightingColor = " + p_lightingCall + ";\n";
    // Light is added to the colour while the alphas are multiplied: alphas of 0.5 and 1 give 0.5,
    // so a lighting alpha of 1 leaves the transparency of the base as it is.
    p_text += "    vec4 outColor = vec4(outBaseColor.rgb + outLightingColor.rgb, outBaseColor.a * outLightingColor.a);\n";
  }
  if (p_settings.m_storageBuffers >= 3) {
    p_text += PATH_COVERAGE;
  }
  if (p_settings.m_masks != 0) {
    p_text += MASK;
  }
  if (p_settings.m_lightVolumes != 0) {
    p_text += LIGHT_VOLUME;
  } else {
    // Opens the test that PLAIN_FOG closes, in place of the else-if at the end of LIGHT_VOLUME.
    // Exactly one of the two must be written or the braces would not match.
    p_text += "    if (environment.fogEndDistance > environment.fogStartDistance) {\n";
  }
  p_text += PLAIN_FOG;
  const float threshold = p_conversion.m_material->getDiscardAlphaThreshold();
  // The test is written after coverage and mask, so it sees the final alpha. A NaN threshold fails
  // this comparison and writes no test, while infinity passes it and is left to acceptFinite.
  if (threshold > 0.0f) {
    p_conversion.acceptFinite(threshold, "discard alpha threshold");
    // %g keeps six significant digits, so 0.1234567 is written as 0.123457. A threshold of 1
    // becomes the integer 1, which GLSL 4.50 converts to float in the comparison.
    p_text += String::newFormatted("    if (outColor.a < %g) {\n", static_cast<double>(threshold));
    p_text += "        discard;\n";
    p_text += "    }\n";
  }
  p_text += "    outFragColor = outColor;\n";
  p_text += "}\n";
}

// The path library takes signed counts; a setting past their range is as good as the largest.
int32_t settingOf(unsigned long long p_value) {
  // Compared before the cast, since a value such as 0x80000000 would otherwise become negative.
  return p_value > 0x7FFFFFFFull ? 0x7FFFFFFF : static_cast<int32_t>(p_value);
}

}  // namespace

String GLSLGenerator::getVertexAttributeName(VertexAttributeFormatEnum p_format) const {
  return String(zor_getGLSLVertexAttributeName(p_format));
}

String GLSLGenerator::getVariableTypeName(VariableTypeEnum p_type) const { return String(zor_getGLSLTypeName(p_type)); }

// Appends to the two strings rather than replacing them, so text the caller already put there
// stays in front. On FALSE neither string has been touched.
bool_t GLSLGenerator::convertDeviceMaterialToShaders(IDeviceMaterial* p_deviceMaterial, String& p_vertexShader,
                                                     String& p_fragmentShader) {
  const IMaterial* material = p_deviceMaterial != nullptr ? p_deviceMaterial->getMaterial(FALSE) : nullptr;
  if (material == nullptr) {
    ZOR_LOG_WARN("Device material has no material: no shaders are written");
    return FALSE;
  }
  const Settings settings{getStorageBindingBase(), getStorageBindingCount(), getStorageInTextures(),
                          getImageTextureMaskCount(), getLightVolumeTextureCount()};
  GLSLConversion conversion(p_deviceMaterial, material);
  // Both checks come before any text is written, and a layout that is refused keeps the uniform
  // block from being checked at all.
  if (!acceptLayout(conversion.m_layout) || !zor_acceptGLSLMaterialUniformBlock(conversion)) {
    return FALSE;
  }
  // Done once, before either stage, so that the vertex outputs and the fragment inputs for the
  // material are written from the same collected set.
  zor_collectGLSLMaterialInputs(material->getNodes(), conversion);

  String vertex;
  writeVertexShader(conversion, settings, vertex);

  String fragment = "#version 450\n\n";
  writeDefines(fragment);
  fragment += ENVIRONMENT_BLOCK;
  zor_writeGLSLMaterialUniformBlock(conversion, fragment);
  writeSamplers(conversion, settings, fragment);
  writeStageInterface(fragment, "in", "in", conversion.m_flags.m_hasTangentSpace);
  zor_writeGLSLMaterialInputInputs(conversion, fragment);
  fragment += "\nlayout(push_constant) uniform PushConsts {\n";
  for (unsigned int i = 0; i < 9; ++i) {
    // Nine floats take bytes 64 to 99 and leave 100 for attributeBits. A mat3 would pad each
    // column to 16 bytes and run on to 112.
    fragment += String::newFormatted("    layout(offset = %u) float textureMatrixV%u;\n", 64 + 4 * i, i);
  }
  fragment += FRAGMENT_PUSH_CONSTANTS_TAIL;
  zor_writeGLSLGPUPathLibrary(fragment, settingOf(settings.m_uniformBuffers), settingOf(settings.m_storageBuffers),
                              static_cast<int32_t>(settings.m_storageAsTextures != 0));
  // Node functions and the lighting stage go into the text ahead of main, because GLSL needs a
  // function declared before it is called. The base colour and the lighting call come back as
  // expressions for main to use.
  GLSLMaterialExpressions expressions(conversion);
  expressions.writeNodeFunctions(fragment);
  const String baseColor = expressions.solveBaseColor();
  String lightingCall;
  expressions.writeLightingStage(fragment, lightingCall);
  writeFragmentMain(conversion, settings, baseColor, lightingCall, fragment);
  // Tested only now because some values are checked while they are being written, the discard
  // threshold in main among the last of them.
  if (conversion.m_refused) {
    return FALSE;
  }
  p_vertexShader += vertex;
  p_fragmentShader += fragment;
  return TRUE;
}

}  // namespace zor
