/*
 * Turns engine values and enums into GLSL text and decides which names and numbers from a material
 * may enter a shader. Numbers should pass acceptFinite before a writer formats them, since the
 * writers print whatever they get. Names pass a check of their characters and length first and a
 * comparison with the reserved words second; the second step depends on the first, as it works on
 * plain C strings. Each failed check sets the conversion's m_refused, which nothing here clears
 * again, so one bad field marks the whole conversion.
 */
#include "zor_graphics/glsl/glsl_shader_text.h"

#include <cmath>
#include <cstring>

#include "zor_common/base/log.h"

namespace zor {

String zor_writeGLSLFloat(float p_value) {
  String text = String::newFormatted("%.9g", static_cast<double>(p_value));
  const char* data = text.getData();
  for (size_t i = 0; i < text.getLength(); ++i) {
    // A point or an exponent already makes the text a floating literal. "1e+10" has to leave here,
    // because "1e+10.0" would not be valid GLSL.
    if (data[i] == '.' || data[i] == 'e' || data[i] == 'E') {
      return text;
    }
  }
  // Without this, 1.0f would be written as the integer literal "1", and an expression joining two
  // such values with " / " would divide as integers: 1 / 2 is 0, while 1.0 / 2.0 is 0.5.
  text += ".0";
  return text;
}

namespace {

// Builds a constructor call from p_count consecutive floats: "vec2" with 1 and 0.5 gives
// "vec2(1.0, 0.5)". Nothing compares the count with the type, so the caller has to pass the number
// of components p_type takes, and p_components must hold at least that many.
String vectorOf(const char* p_type, const float* p_components, unsigned int p_count) {
  String text(p_type);
  text += "(";
  for (unsigned int i = 0; i < p_count; ++i) {
    // The separator goes before each component but the first, so no comma is left hanging before
    // the closing bracket.
    if (i != 0) {
      text += ", ";
    }
    text += zor_writeGLSLFloat(p_components[i]);
  }
  text += ")";
  return text;
}

}  // namespace

String zor_writeGLSLVector(const Vector2<float>& p_value) {
  // The components are copied by name into a local array, so the text does not depend on how the
  // vector class lays out its members. The other vector and colour overloads do the same.
  const float components[] = {p_value.x, p_value.y};
  return vectorOf("vec2", components, 2);
}

String zor_writeGLSLVector(const Vector3<float>& p_value) {
  const float components[] = {p_value.x, p_value.y, p_value.z};
  return vectorOf("vec3", components, 3);
}

String zor_writeGLSLVector(const Vector4<float>& p_value) {
  const float components[] = {p_value.x, p_value.y, p_value.z, p_value.w};
  return vectorOf("vec4", components, 4);
}

// GLSL has no colour type, so a colour is written as the vector of the same size. An RGB colour
// and a Vector3 with equal numbers give identical text.
String zor_writeGLSLVector(const ColorRGB<float>& p_value) {
  const float components[] = {p_value.r, p_value.g, p_value.b};
  return vectorOf("vec3", components, 3);
}

String zor_writeGLSLVector(const ColorRGBA<float>& p_value) {
  const float components[] = {p_value.r, p_value.g, p_value.b, p_value.a};
  return vectorOf("vec4", components, 4);
}

String zor_writeGLSLMatrix(const Matrix3x3<float>& p_value) {
  // The elements are written in the order in which v stores them, and GLSL's mat3 constructor
  // fills column after column, so the first three become the first column. Any change to the
  // storage order would transpose the matrix in the shader.
  return vectorOf("mat3", p_value.v, Matrix3x3<float>::ELEMENT_COUNT);
}

// The result is a literal and never null. A type counts as supported exactly when it has a case
// here: adding one makes the uniform block and the material inputs declare entries of that type at
// once, so the name must be one that GLSL can declare in both places.
const char* zor_getGLSLTypeName(VariableTypeEnum p_type) {
  switch (p_type) {
    case VariableTypeEnum::ZOR_VARIABLE_BOOL:
      return "bool";
    case VariableTypeEnum::ZOR_VARIABLE_INT32:
      return "int";
    case VariableTypeEnum::ZOR_VARIABLE_UINT32:
      return "uint";
    case VariableTypeEnum::ZOR_VARIABLE_FLOAT:
      return "float";
    case VariableTypeEnum::ZOR_VARIABLE_DOUBLE:
      return "double";
    case VariableTypeEnum::ZOR_VARIABLE_VECTOR2_UINT32:
      return "uvec2";
    case VariableTypeEnum::ZOR_VARIABLE_VECTOR2_INT32:
      return "ivec2";
    case VariableTypeEnum::ZOR_VARIABLE_VECTOR2_FLOAT:
      return "vec2";
    case VariableTypeEnum::ZOR_VARIABLE_VECTOR2_DOUBLE:
      return "dvec2";
    case VariableTypeEnum::ZOR_VARIABLE_VECTOR3_UINT32:
      return "uvec3";
    case VariableTypeEnum::ZOR_VARIABLE_VECTOR3_INT32:
      return "ivec3";
    // Vectors and colours of the same size and component type share a case, in step with
    // zor_writeGLSLVector, which writes both as the same constructor.
    case VariableTypeEnum::ZOR_VARIABLE_VECTOR3_FLOAT:
    case VariableTypeEnum::ZOR_VARIABLE_COLOR_RGB_FLOAT:
      return "vec3";
    case VariableTypeEnum::ZOR_VARIABLE_VECTOR3_DOUBLE:
    case VariableTypeEnum::ZOR_VARIABLE_COLOR_RGB_DOUBLE:
      return "dvec3";
    case VariableTypeEnum::ZOR_VARIABLE_VECTOR4_UINT32:
      return "uvec4";
    case VariableTypeEnum::ZOR_VARIABLE_VECTOR4_INT32:
      return "ivec4";
    case VariableTypeEnum::ZOR_VARIABLE_VECTOR4_FLOAT:
    case VariableTypeEnum::ZOR_VARIABLE_COLOR_RGBA_FLOAT:
      return "vec4";
    case VariableTypeEnum::ZOR_VARIABLE_VECTOR4_DOUBLE:
    case VariableTypeEnum::ZOR_VARIABLE_COLOR_RGBA_DOUBLE:
      return "dvec4";
    case VariableTypeEnum::ZOR_VARIABLE_MATRIX3x3_FLOAT:
      return "mat3";
    case VariableTypeEnum::ZOR_VARIABLE_MATRIX4x4_FLOAT:
      return "mat4";
    default:
      // Callers compare the result with this very word to skip an entry or refuse a conversion. If
      // it were changed here alone, they would take the new word for a type name and write it into
      // the shader.
      return "unknown";
  }
}

const char* zor_getGLSLVertexAttributeName(VertexAttributeFormatEnum p_format) {
  // The position in this table is the enum's numeric value, from 0 for "Position" to 12 for
  // "BoneTotal". A format inserted in the middle of the enum needs its name at the same place
  // here, or each later attribute would be read under its neighbour's name.
  static const char* const NAMES[] = {"Position",  "Normal",    "Tangent",   "Bitangent",  "Color1",
                                      "Color2",    "TexCoord1", "TexCoord2", "TexCoord3",  "TexCoord4",
                                      "BoneWeight", "BoneIndex", "BoneTotal"};
  const int32_t value = static_cast<int32_t>(p_format);
  // The cast accepts numbers outside the enum, so both ends are checked before indexing. The first
  // value past the table, 13 at present, also serves as the stop mark for the loop in
  // zor_isGLSLReservedName.
  if (value < 0 || value >= static_cast<int32_t>(sizeof(NAMES) / sizeof(NAMES[0]))) {
    return "unknown";
  }
  return NAMES[value];
}

// Checks form only: ASCII letters, digits and underscores, with no digit in front. "vec3" passes,
// since reserved words are the business of zor_isGLSLReservedName.
bool_t zor_isGLSLIdentifier(const String& p_name) {
  const char* data = p_name.getData();
  const size_t length = p_name.getLength();
  // Both limits are settled before the loop: an empty name would pass it without a single test,
  // and one of exactly GLSL_MAX_NAME_LENGTH characters is still taken.
  if (length == 0 || length > GLSL_MAX_NAME_LENGTH) {
    return FALSE;
  }
  for (size_t i = 0; i < length; ++i) {
    const char c = data[i];
    // Plain range comparisons keep the answer independent of the locale, and the bytes of a
    // non-ASCII letter fall outside each range.
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
    const bool digit = c >= '0' && c <= '9';
    // "a9" passes and "9a" fails, because a digit counts only after the first character. Spaces,
    // quotes, semicolons and line breaks fail too, so an accepted name cannot end the statement it
    // is written into. A zero byte within the length is turned down as well, which lets later code
    // treat the name as a C string.
    if (!letter && !(digit && i != 0)) {
      return FALSE;
    }
  }
  return TRUE;
}

namespace {

// The words that are no identifier wherever they stand, in either form the texts are compiled in
// (SPIR-V for Vulkan from "#version 450", GLSL under "#version 430 compatibility" for OpenGL):
// the keywords of GLSL 4.60 and of its Vulkan form, those the compilers take as keywords without
// any extension turned on, the words reserved for later use, and the macros that are no "GL_" or
// "__" names. The generator tests hold this list to the compiler's own verdict on every word of
// the compiler's program.
const char* const GLSL_KEYWORDS[] = {
    // Keywords.
    "attribute", "const", "uniform", "varying", "buffer", "shared", "coherent", "volatile", "restrict", "readonly",
    "writeonly", "atomic_uint", "layout", "centroid", "flat", "smooth", "noperspective", "patch", "sample", "invariant",
    "precise", "break", "continue", "do", "for", "while", "switch", "case", "default", "if", "else", "subroutine", "in",
    "out", "inout", "int", "void", "bool", "true", "false", "float", "double", "discard", "return", "vec2", "vec3",
    "vec4", "ivec2", "ivec3", "ivec4", "bvec2", "bvec3", "bvec4", "uint", "uvec2", "uvec3", "uvec4", "dvec2", "dvec3",
    "dvec4", "mat2", "mat3", "mat4", "mat2x2", "mat2x3", "mat2x4", "mat3x2", "mat3x3", "mat3x4", "mat4x2", "mat4x3",
    "mat4x4", "dmat2", "dmat3", "dmat4", "dmat2x2", "dmat2x3", "dmat2x4", "dmat3x2", "dmat3x3", "dmat3x4", "dmat4x2",
    "dmat4x3", "dmat4x4", "lowp", "mediump", "highp", "precision", "sampler1D", "sampler1DShadow", "sampler1DArray",
    "sampler1DArrayShadow", "isampler1D", "isampler1DArray", "usampler1D", "usampler1DArray", "sampler2D",
    "sampler2DShadow", "sampler2DArray", "sampler2DArrayShadow", "isampler2D", "isampler2DArray", "usampler2D",
    "usampler2DArray", "sampler2DRect", "sampler2DRectShadow", "isampler2DRect", "usampler2DRect", "sampler2DMS",
    "isampler2DMS", "usampler2DMS", "sampler2DMSArray", "isampler2DMSArray", "usampler2DMSArray", "sampler3D",
    "isampler3D", "usampler3D", "samplerCube", "samplerCubeShadow", "isamplerCube", "usamplerCube", "samplerCubeArray",
    "samplerCubeArrayShadow", "isamplerCubeArray", "usamplerCubeArray", "samplerBuffer", "isamplerBuffer",
    "usamplerBuffer", "image1D", "iimage1D", "uimage1D", "image1DArray", "iimage1DArray", "uimage1DArray", "image2D",
    "iimage2D", "uimage2D", "image2DArray", "iimage2DArray", "uimage2DArray", "image2DRect", "iimage2DRect",
    "uimage2DRect", "image2DMS", "iimage2DMS", "uimage2DMS", "image2DMSArray", "iimage2DMSArray", "uimage2DMSArray",
    "image3D", "iimage3D", "uimage3D", "imageCube", "iimageCube", "uimageCube", "imageCubeArray", "iimageCubeArray",
    "uimageCubeArray", "imageBuffer", "iimageBuffer", "uimageBuffer", "struct",
    // Keywords of the Vulkan form.
    "texture1D", "texture1DArray", "itexture1D", "itexture1DArray", "utexture1D", "utexture1DArray", "texture2D",
    "texture2DArray", "itexture2D", "itexture2DArray", "utexture2D", "utexture2DArray", "texture2DRect",
    "itexture2DRect", "utexture2DRect", "texture2DMS", "itexture2DMS", "utexture2DMS", "texture2DMSArray",
    "itexture2DMSArray", "utexture2DMSArray", "texture3D", "itexture3D", "utexture3D", "textureCube", "itextureCube",
    "utextureCube", "textureCubeArray", "itextureCubeArray", "utextureCubeArray", "textureBuffer", "itextureBuffer",
    "utextureBuffer", "sampler", "samplerShadow", "subpassInput", "isubpassInput", "usubpassInput", "subpassInputMS",
    "isubpassInputMS", "usubpassInputMS",
    // Memory and interpolation qualifiers that the compilers keep as keywords from 4.50 on.
    "devicecoherent", "queuefamilycoherent", "workgroupcoherent", "subgroupcoherent", "shadercallcoherent",
    "nonprivate", "pervertexNV", "pervertexEXT",
    // Reserved for later use.
    "common", "partition", "active", "asm", "class", "union", "enum", "typedef", "template", "this", "resource", "goto",
    "inline", "noinline", "public", "static", "extern", "external", "interface", "long", "short", "half", "fixed",
    "unsigned", "superp", "input", "output", "hvec2", "hvec3", "hvec4", "fvec2", "fvec3", "fvec4", "filter", "sizeof",
    "cast", "namespace", "using", "sampler3DRect",
    // The preprocessor's operator, and the macros of the compilers and the texts.
    "defined", "VULKAN", "ATTRIBUTE_BIT_APPLY_TRANSFORM", "ATTRIBUTE_BIT_TEX_COORDS_IN_PIXELS",
    "ATTRIBUTE_BIT_USE_TEXTURE_MASK", "ATTRIBUTE_BIT_UV_MAPPING_TEXTURE_1", "ATTRIBUTE_BIT_USE_TEXTURE_MATRIX",
    "ATTRIBUTE_BIT_SCREEN_SPACE_2D", "ATTRIBUTE_BIT_PATH_RENDERING", "ATTRIBUTE_BIT_PATH_STROKE"};

// The built-in functions, those of the compatibility profile too, since the OpenGL device compiles
// the texts as "#version 430 compatibility". A global of a function's name hides the function from
// every call the texts make of it.
const char* const BUILT_IN_FUNCTIONS[] = {"radians",
                                          "degrees",
                                          "sin",
                                          "cos",
                                          "tan",
                                          "asin",
                                          "acos",
                                          "atan",
                                          "sinh",
                                          "cosh",
                                          "tanh",
                                          "asinh",
                                          "acosh",
                                          "atanh",
                                          "pow",
                                          "exp",
                                          "log",
                                          "exp2",
                                          "log2",
                                          "sqrt",
                                          "inversesqrt",
                                          "abs",
                                          "sign",
                                          "floor",
                                          "trunc",
                                          "round",
                                          "roundEven",
                                          "ceil",
                                          "fract",
                                          "mod",
                                          "modf",
                                          "min",
                                          "max",
                                          "clamp",
                                          "mix",
                                          "step",
                                          "smoothstep",
                                          "isnan",
                                          "isinf",
                                          "floatBitsToInt",
                                          "floatBitsToUint",
                                          "intBitsToFloat",
                                          "uintBitsToFloat",
                                          "fma",
                                          "frexp",
                                          "ldexp",
                                          "packUnorm2x16",
                                          "packSnorm2x16",
                                          "packUnorm4x8",
                                          "packSnorm4x8",
                                          "unpackUnorm2x16",
                                          "unpackSnorm2x16",
                                          "unpackUnorm4x8",
                                          "unpackSnorm4x8",
                                          "packHalf2x16",
                                          "unpackHalf2x16",
                                          "packDouble2x32",
                                          "unpackDouble2x32",
                                          "length",
                                          "distance",
                                          "dot",
                                          "cross",
                                          "normalize",
                                          "ftransform",
                                          "faceforward",
                                          "reflect",
                                          "refract",
                                          "matrixCompMult",
                                          "outerProduct",
                                          "transpose",
                                          "determinant",
                                          "inverse",
                                          "lessThan",
                                          "lessThanEqual",
                                          "greaterThan",
                                          "greaterThanEqual",
                                          "equal",
                                          "notEqual",
                                          "any",
                                          "all",
                                          "not",
                                          "uaddCarry",
                                          "usubBorrow",
                                          "umulExtended",
                                          "imulExtended",
                                          "bitfieldExtract",
                                          "bitfieldInsert",
                                          "bitfieldReverse",
                                          "bitCount",
                                          "findLSB",
                                          "findMSB",
                                          "textureSize",
                                          "textureQueryLod",
                                          "textureQueryLevels",
                                          "textureSamples",
                                          "texture",
                                          "textureProj",
                                          "textureLod",
                                          "textureOffset",
                                          "texelFetch",
                                          "texelFetchOffset",
                                          "textureProjOffset",
                                          "textureLodOffset",
                                          "textureProjLod",
                                          "textureProjLodOffset",
                                          "textureGrad",
                                          "textureGradOffset",
                                          "textureProjGrad",
                                          "textureProjGradOffset",
                                          "textureGather",
                                          "textureGatherOffset",
                                          "textureGatherOffsets",
                                          "texture1DProj",
                                          "texture1DLod",
                                          "texture1DProjLod",
                                          "texture2DProj",
                                          "texture2DLod",
                                          "texture2DProjLod",
                                          "texture3DProj",
                                          "texture3DLod",
                                          "texture3DProjLod",
                                          "textureCubeLod",
                                          "shadow1D",
                                          "shadow2D",
                                          "shadow1DProj",
                                          "shadow2DProj",
                                          "shadow1DLod",
                                          "shadow2DLod",
                                          "shadow1DProjLod",
                                          "shadow2DProjLod",
                                          "atomicCounterIncrement",
                                          "atomicCounterDecrement",
                                          "atomicCounter",
                                          "atomicCounterAdd",
                                          "atomicCounterSubtract",
                                          "atomicCounterMin",
                                          "atomicCounterMax",
                                          "atomicCounterAnd",
                                          "atomicCounterOr",
                                          "atomicCounterXor",
                                          "atomicCounterExchange",
                                          "atomicCounterCompSwap",
                                          "atomicAdd",
                                          "atomicMin",
                                          "atomicMax",
                                          "atomicAnd",
                                          "atomicOr",
                                          "atomicXor",
                                          "atomicExchange",
                                          "atomicCompSwap",
                                          "imageSize",
                                          "imageSamples",
                                          "imageLoad",
                                          "imageStore",
                                          "imageAtomicAdd",
                                          "imageAtomicMin",
                                          "imageAtomicMax",
                                          "imageAtomicAnd",
                                          "imageAtomicOr",
                                          "imageAtomicXor",
                                          "imageAtomicExchange",
                                          "imageAtomicCompSwap",
                                          "EmitStreamVertex",
                                          "EndStreamPrimitive",
                                          "EmitVertex",
                                          "EndPrimitive",
                                          "dFdx",
                                          "dFdy",
                                          "dFdxFine",
                                          "dFdyFine",
                                          "dFdxCoarse",
                                          "dFdyCoarse",
                                          "fwidth",
                                          "fwidthFine",
                                          "fwidthCoarse",
                                          "interpolateAtCentroid",
                                          "interpolateAtSample",
                                          "interpolateAtOffset",
                                          "noise1",
                                          "noise2",
                                          "noise3",
                                          "noise4",
                                          "barrier",
                                          "memoryBarrier",
                                          "memoryBarrierAtomicCounter",
                                          "memoryBarrierBuffer",
                                          "memoryBarrierShared",
                                          "memoryBarrierImage",
                                          "groupMemoryBarrier",
                                          "subpassLoad",
                                          "anyInvocation",
                                          "allInvocations",
                                          "allInvocationsEqual"};

// Every name the texts declare, the locals and parameters of their functions among them: a
// material's global of one of them is hidden inside that function, or collides at the top
// level, so none is left for a material to declare there. A name the generator starts to write
// joins this list; the generator tests hold every name of their texts to it.
const char* const GENERATED_NAMES[] = {
    // The blocks and their members, the stage interface and the output.
    "EnvironmentUBO", "environment", "projectionMatrix", "worldViewMatrix", "time", "fogStartDistance",
    "fogEndDistance", "fogMaxDecay", "lightVolumeTransformMatrix", "lightVolumeEnabled", "TransformUBO", "transform",
    "modelMatrix", "normalMatrix", "BonesMatricesSSBO", "bonesMatrices", "zorBonesMatricesTexture", "PushConsts",
    "pushConsts", "transformMatrix", "attributeBits", "viewportWidth", "viewportHeight", "pathSegmentsCount",
    "pathStrokeRadius", "pathLineCap", "pathLineJoin", "VertexPushConsts", "FragmentPushConsts", "outUV", "outUVMask",
    "outNormal", "outEyePos", "outWorldPos", "outPathPosition", "outTbnMatrix", "inUV", "inUVMask", "inNormal",
    "inEyePos", "inWorldPos", "inPathPosition", "inTbnMatrix", "inunknown", "outFragColor", "main",
    // The vertex main and the bones.
    "lightDir", "vertexPosition", "vertexNormal", "vertexTangent", "vertexBitangent", "curIndex", "curWeight", "i",
    "m44", "m33", "screenPos", "framebufferSize", "ndc", "modelView", "tangent", "bitangent", "pos", "lightPos",
    "zorGetBoneMatrix", "boneIndex", "baseTexel",
    // The node functions, the lighting function and the fragment main.
    "textureMatrix", "texPos", "size", "patternPos", "t", "startPoint", "endPoint", "gradient", "gradientLength2",
    "color", "zorPatternRadialParameter", "lightingMaterialStage", "ambient", "diffuse", "specular", "normalMap",
    "lightVector", "highlight", "normal", "halfVector", "specVal", "outColor", "outBaseColor", "outLightingColor",
    "pathDistance", "pathDx", "pathDy", "pathAA", "pathCoverage", "pathInside", "signedPathDistance", "lightVolumePos",
    "lightVolume", "fogFactor", "fogEndLightFactor", "fogLightFactor",
    // The path library.
    "ZORGPUPathContour", "ZORGPUPathSegment", "bounds", "startEnd", "firstSegment", "segmentsCount", "closed",
    "reserved0", "reserved1", "p0p1", "p2p3", "type", "contourIndex", "ZORGPUPathContoursSSBO",
    "ZORGPUPathSegmentsSSBO", "zorGPUPathContours", "zorGPUPathSegments", "zorGPUPathContoursTexture",
    "zorGPUPathSegmentsTexture", "zorReadStorageTexel", "storageTexture", "texelIndex", "textureWidth",
    "zorGetGPUPathContour", "zorGetGPUPathSegment", "segmentIndex", "contour", "segment", "t0", "t1", "t2", "t3",
    "zorGPUPathCubicPoint", "zorGPUPathSegmentEndPoint", "zorGPUPathSegmentStartDir", "zorGPUPathSegmentEndDir",
    "zorGPUPathLineDistance", "zorGPUPathLineStrokeDistance", "zorGPUPathLineWinding", "zorGPUPathPointInTriangle",
    "zorGPUPathVisibleEdgeDistance", "zorGPUPathJoinDistance", "zorGPUPathDistance", "zorGPUPathContains", "a", "ab",
    "b", "c", "c0", "c1", "c2", "cap", "chordStartCap", "chordEndCap", "crossings", "cur", "contourEnd", "d", "d0",
    "d1", "dc", "denom", "dir", "dr", "best", "endCap", "incomingDir", "inside", "len", "m", "miter", "n0", "n1",
    "next", "nextSegment", "outgoingDir", "p", "p0", "p1", "p2", "p3", "pc", "prev", "r0", "r1", "radius", "rel", "s",
    "side", "startCap", "u", "v", "x", "y"};

// The generator's numbered names, each a prefix and a number.
const char* const NUMBERED_NAMES[] = {"imageTextureMask",
                                      "lightVolumeTexture",
                                      "imageTexture",
                                      "textureMatrixV",
                                      "inMaterialInput",
                                      "outMaterialInput",
                                      "imageTexture2DMaterialNode",
                                      "patternTexture2DMaterialNode",
                                      "shaderProgramTexture2DMaterialNode"};

// The comparison stops at the end of a text shorter than the prefix, so "i" against "in" is simply
// no match. Callers may step over the prefix once this returns true.
bool startsWith(const char* p_text, const char* p_prefix) {
  return std::strncmp(p_text, p_prefix, std::strlen(p_prefix)) == 0;
}

// Judges the digits as text without converting them, so a long row of digits cannot overflow and
// leading zeros count: both "7" and "007" are numbers.
bool isNumber(const char* p_text) {
  // Without this test the loop would accept an empty rest, and a bare prefix such as
  // "lightVolumeTexture" would count as a numbered name.
  if (*p_text == '\0') {
    return false;
  }
  for (; *p_text != '\0'; ++p_text) {
    if (*p_text < '0' || *p_text > '9') {
      return false;
    }
  }
  return true;
}

// Compares whole names and respects case, as GLSL does: "sample" is found among the keywords and
// "Sample" is not. The count is passed along because the list arrives as a bare pointer that no
// longer knows its size.
bool isListed(const char* p_name, const char* const* p_list, size_t p_count) {
  for (size_t i = 0; i < p_count; ++i) {
    if (std::strcmp(p_name, p_list[i]) == 0) {
      return true;
    }
  }
  return false;
}

}  // namespace

// The tests run from the widest rule to the narrowest. Words that are no identifier anywhere come
// first and hold for both kinds of declaration; the names that matter only at the top level come
// after the return for block members.
bool_t zor_isGLSLReservedName(const String& p_name, GLSLDeclarationEnum p_declaration) {
  if (p_name.getLength() == 0) {
    // An empty name clashes with nothing. Refusing it is left to zor_isGLSLIdentifier, which
    // acceptDeclaredName consults first.
    return FALSE;
  }
  const char* name = p_name.getData();
  // The compilers define macros under these ("GL_core_profile", "GL_SPIRV", "__VERSION__").
  if (startsWith(name, "gl_") || startsWith(name, "GL_") || std::strstr(name, "__") != nullptr ||
      isListed(name, GLSL_KEYWORDS, sizeof(GLSL_KEYWORDS) / sizeof(GLSL_KEYWORDS[0]))) {
    return TRUE;
  }
  // A member lives in the scope of its block and is read through the instance name, so it can
  // neither hide a built-in function nor collide with a generated global. Even "length" passes
  // here; zor_resolveGLSLUniformInput is what refuses to read it.
  if (p_declaration == GLSLDeclarationEnum::BLOCK_MEMBER) {
    return FALSE;
  }
  if (isListed(name, BUILT_IN_FUNCTIONS, sizeof(BUILT_IN_FUNCTIONS) / sizeof(BUILT_IN_FUNCTIONS[0])) ||
      isListed(name, GENERATED_NAMES, sizeof(GENERATED_NAMES) / sizeof(GENERATED_NAMES[0]))) {
    return TRUE;
  }
  // Some prefixes begin with others, so a failed rest must not end the search.
  // "imageTexture2DMaterialNode5" starts with "imageTexture", but "2DMaterialNode5" is no number;
  // the longer prefix further down leaves "5" and matches. As each prefix gets its turn, their
  // order does not matter.
  for (const char* prefix : NUMBERED_NAMES) {
    if (startsWith(name, prefix) && isNumber(name + std::strlen(prefix))) {
      return TRUE;
    }
  }
  // The vertex inputs: "in" and an attribute's name.
  if (startsWith(name, "in")) {
    // Has no bound of its own: it asks for names from 0 upwards until the table is exhausted, so
    // an attribute added there is reserved here without further work.
    for (int32_t format = 0;; ++format) {
      const char* attribute = zor_getGLSLVertexAttributeName(static_cast<VertexAttributeFormatEnum>(format));
      // The end mark is tested before the comparison, so "inunknown" is not caught by this loop;
      // GENERATED_NAMES lists it instead.
      if (std::strcmp(attribute, "unknown") == 0) {
        break;
      }
      // Skips the two letters of "in" and compares the rest: "inNormal" leaves "Normal" and is
      // reserved, while "index" leaves "dex" and stays free.
      if (std::strcmp(name + 2, attribute) == 0) {
        return TRUE;
      }
    }
  }
  return FALSE;
}

// The layout is fetched once and kept, so it stands for the material as it was at this moment. A
// null material gives a null layout, which attribute collection takes as nothing to read; the
// uniform block functions, however, use m_material without a test and need a real one. The
// initialiser reads the parameter and not m_material, so it does not depend on the order in which
// the members are declared.
GLSLConversion::GLSLConversion(const IDeviceMaterial* p_deviceMaterial, const IMaterial* p_material)
    : m_deviceMaterial(p_deviceMaterial),
      m_material(p_material),
      m_layout(p_material != nullptr ? p_material->getVertexAttributesLayout() : nullptr) {}

// Tests the form of a name without regard to reserved words, so it suits a name that the text uses
// but does not declare. Each failing name gets its own WARN, even when the conversion is already
// refused, which lets one run report several bad fields.
bool_t GLSLConversion::acceptName(const String& p_name, const char* p_field) {
  if (zor_isGLSLIdentifier(p_name)) {
    return TRUE;
  }
  // A name that is too long is reported by its length alone, so the log does not have to carry the
  // whole of it. This comes before the general message, which prints the name.
  if (p_name.getLength() > GLSL_MAX_NAME_LENGTH) {
    ZOR_LOG_WARN("Material field %s is a name of %llu characters, more than the %llu a shader's compiler takes: no "
                 "shaders are written",
                 p_field, static_cast<unsigned long long>(p_name.getLength()),
                 static_cast<unsigned long long>(GLSL_MAX_NAME_LENGTH));
    m_refused = TRUE;
    return FALSE;
  }
  ZOR_LOG_WARN("Material field %s is not an identifier and cannot be written into a shader: \"%s\"", p_field,
               p_name.getLength() == 0 ? "" : p_name.getData());
  // Set directly and not through refuse, which would keep quiet once an earlier field had failed.
  m_refused = TRUE;
  return FALSE;
}

// For a name the shader text will declare. The form is checked first, so the reserved lists see
// only a non-empty name of plain characters. "9a" stops at the first step, "vec3" at the second,
// and either way one WARN is logged for the field.
bool_t GLSLConversion::acceptDeclaredName(const String& p_name, const char* p_field,
                                          GLSLDeclarationEnum p_declaration) {
  if (!acceptName(p_name, p_field)) {
    return FALSE;
  }
  // p_declaration decides how much is reserved: "normal" is refused at the top level, where the
  // generated texts use it, and accepted as a block member.
  if (!zor_isGLSLReservedName(p_name, p_declaration)) {
    return TRUE;
  }
  ZOR_LOG_WARN("Material field %s is \"%s\", a name GLSL or the shaders keep for their own: no shaders are written",
               p_field, p_name.getData());
  m_refused = TRUE;
  return FALSE;
}

// Logs only the first reason. Once the conversion is refused, by this method or by one of the
// accept methods, later calls add no message, so a follow-up problem does not bury its cause.
void GLSLConversion::refuse(const char* p_reason) {
  if (!m_refused) {
    // The reason goes in as an argument and not as the format, because it may contain names from
    // the material, and a percent sign in it must not be read as a conversion.
    ZOR_LOG_WARN("%s", p_reason);
  }
  m_refused = TRUE;
}

// The common end of the acceptFinite overloads. It stops at the first bad component, so a vector
// with three NaNs gives one WARN, and the message shows the value but not its position. A count of
// zero is accepted.
bool_t GLSLConversion::acceptFiniteComponents(const float* p_components, unsigned int p_count, const char* p_place) {
  for (unsigned int i = 0; i < p_count; ++i) {
    // Catches both infinities and NaN. Large finite numbers pass, and zor_writeGLSLFloat can write
    // them with an exponent.
    if (!std::isfinite(p_components[i])) {
      ZOR_LOG_WARN("Material value %s is not a finite number and cannot be written into a shader: %g", p_place,
                   static_cast<double>(p_components[i]));
      m_refused = TRUE;
      return FALSE;
    }
  }
  return TRUE;
}

bool_t GLSLConversion::acceptFinite(float p_value, const char* p_place) {
  // Treats the scalar as an array of one. The pointer refers to the parameter, which outlives the
  // call it is passed to.
  return acceptFiniteComponents(&p_value, 1, p_place);
}

bool_t GLSLConversion::acceptFinite(const Vector2<float>& p_value, const char* p_place) {
  // Lists the components that the matching zor_writeGLSLVector overload writes. The two lists have
  // to stay alike, or a component could reach the text unchecked.
  const float components[] = {p_value.x, p_value.y};
  return acceptFiniteComponents(components, 2, p_place);
}

bool_t GLSLConversion::acceptFinite(const Vector3<float>& p_value, const char* p_place) {
  const float components[] = {p_value.x, p_value.y, p_value.z};
  return acceptFiniteComponents(components, 3, p_place);
}

bool_t GLSLConversion::acceptFinite(const Vector4<float>& p_value, const char* p_place) {
  const float components[] = {p_value.x, p_value.y, p_value.z, p_value.w};
  return acceptFiniteComponents(components, 4, p_place);
}

bool_t GLSLConversion::acceptFinite(const ColorRGB<float>& p_value, const char* p_place) {
  const float components[] = {p_value.r, p_value.g, p_value.b};
  return acceptFiniteComponents(components, 3, p_place);
}

bool_t GLSLConversion::acceptFinite(const ColorRGBA<float>& p_value, const char* p_place) {
  // Alpha is checked like the colour channels, since it is written as the fourth component of the
  // vec4.
  const float components[] = {p_value.r, p_value.g, p_value.b, p_value.a};
  return acceptFiniteComponents(components, 4, p_place);
}

bool_t GLSLConversion::acceptFinite(const Matrix3x3<float>& p_value, const char* p_place) {
  // Covers the same elements that zor_writeGLSLMatrix writes, so one bad element is enough to
  // refuse the whole matrix.
  return acceptFiniteComponents(p_value.v, Matrix3x3<float>::ELEMENT_COUNT, p_place);
}

}  // namespace zor
