/*
 * Checks the GLSL text written by zor_writeGLSLGPUPathLibrary, both as text and as source that a
 * real compiler accepts. Each variant test generates the library for one set of buffer counts,
 * matches declarations, signatures and chosen body lines in order, then wraps the text in a small
 * fragment shader for glslangValidator. The buffer and texture variants fetch records differently,
 * while the functions after the two record accessors are held to the same lists. The compile step
 * needs glslangValidator on the PATH and a writable /tmp.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "zor_common/text/string.h"
#include "zor_graphics/glsl/glsl_path_library.h"

namespace zor_glsl_path_library_test {

std::string library(int32_t p_uniformBuffers, int32_t p_storageBuffers, int32_t p_asTextures) {
  zor::String text;
  zor_writeGLSLGPUPathLibrary(text, p_uniformBuffers, p_storageBuffers, p_asTextures);
  return std::string(text.getData(), text.getLength());
}

// Blank lines inside the text survive as empty strings, which the expected lists match with "",
// but the newline ending the text adds no entry: "}\n\n" gives "}" and "".
std::vector<std::string> linesOf(const std::string& p_text) {
  std::vector<std::string> out;
  std::istringstream in(p_text);
  for (std::string line; std::getline(in, line);) {
    out.push_back(line);
  }
  return out;
}

// Each line present as a whole line of the text, in the order given.
void expectLinesInOrder(const std::string& p_text, const std::vector<std::string>& p_expected) {
  const std::vector<std::string> lines = linesOf(p_text);
  // The first line still open to matching. It only moves forward, which makes the order count;
  // lines between two matches are skipped, so a list may leave parts out.
  size_t from = 0;
  for (const std::string& expected : p_expected) {
    size_t i = from;
    while (i < lines.size() && lines[i] != expected) {
      ++i;
    }
    EXPECT_LT(i, lines.size()) << "missing, or out of order: \"" << expected << "\"";
    // A miss leaves the starting point alone, so the later lines are still looked for. After a
    // match the search resumes one line further, so a repeated entry such as "{" needs a line of
    // its own each time.
    if (i < lines.size()) {
      from = i + 1;
    }
  }
}

// The fragment stage's path push constants, which the library reads, around it; then a main that
// calls both entry points, so the compiler checks every function the library writes.
std::string fragmentShaderAround(const std::string& p_library) {
  // The push constant block stands before the library because GLSL needs pushConsts declared
  // before a function uses it. Its five four-byte members run from offset 100 to 120, inside the
  // 128 bytes Vulkan guarantees.
  return "#version 450\n\n"
         "layout(push_constant) uniform PushConsts\n{\n"
         "    layout(offset = 100) uint attributeBits;\n"
         "    layout(offset = 104) uint pathSegmentsCount;\n"
         "    layout(offset = 108) float pathStrokeRadius;\n"
         "    layout(offset = 112) uint pathLineCap;\n"
         "    layout(offset = 116) uint pathLineJoin;\n"
         "} pushConsts;\n\n" +
         p_library +
         "layout(location = 8) in vec2 inPathPosition;\n"
         "layout(location = 0) out vec4 outFragColor;\n\n"
         "void main()\n{\n"
         "    float pathDistance = zorGPUPathDistance(inPathPosition);\n"
         "    bool pathInside = zorGPUPathContains(inPathPosition);\n"
         "    outFragColor = vec4(pathDistance, pathInside ? 1.0 : 0.0, 0.0, 1.0);\n"
         "}\n";
}

// glslangValidator compiles the text to SPIR-V for Vulkan; its messages come back on failure.
void expectCompiles(const std::string& p_shader, const char* p_case) {
  char directory[] = "/tmp/zor_glsl_path_XXXXXX";
  ASSERT_NE(mkdtemp(directory), nullptr);
  const std::string source = std::string(directory) + "/path.frag";
  const std::string log = std::string(directory) + "/log.txt";
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before the compiler reads it.
  std::ofstream(source) << p_shader;
  const std::string command = "glslangValidator -V " + source + " -o " + directory + "/path.spv > " + log + " 2>&1";
  // A shell that cannot find the compiler also gives a non-zero status, so a missing tool fails
  // the test as a compile error does.
  const int status = std::system(command.c_str());
  std::ifstream in(log);
  const std::string messages((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Expected rather than asserted, so a failed compile still reaches the clean-up below.
  EXPECT_EQ(status, 0) << p_case << ":\n" << messages;
  std::remove(source.c_str());
  std::remove(log.c_str());
  std::remove((std::string(directory) + "/path.spv").c_str());
  rmdir(directory);
}

// Positions matter: entries 0 and 1 are the record accessors, which the tests place by index among
// each variant's own lines, and everything from entry 2 on is appended as one block in the order
// the library writes it.
const std::vector<std::string> FUNCTION_LINES = {
    "ZORGPUPathContour zorGetGPUPathContour(uint contourIndex)",
    "ZORGPUPathSegment zorGetGPUPathSegment(uint segmentIndex)",
    "int zorGPUPathLineWinding(vec2 p, vec2 a, vec2 b)",
    "vec2 zorGPUPathCubicPoint(vec2 p0, vec2 p1, vec2 p2, vec2 p3, float t)",
    "float zorGPUPathLineDistance(vec2 p, vec2 a, vec2 b)",
    "float zorGPUPathLineStrokeDistance(vec2 p, vec2 a, vec2 b, bool startCap, bool endCap)",
    "bool zorGPUPathPointInTriangle(vec2 p, vec2 a, vec2 b, vec2 c)",
    "float zorGPUPathVisibleEdgeDistance(vec2 p, vec2 a, vec2 b, bool inside)",
    "float zorGPUPathJoinDistance(vec2 p, vec2 v, vec2 incomingDir, vec2 outgoingDir)",
    "vec2 zorGPUPathSegmentEndPoint(ZORGPUPathSegment segment)",
    "vec2 zorGPUPathSegmentEndDir(ZORGPUPathSegment segment)",
    "vec2 zorGPUPathSegmentStartDir(ZORGPUPathSegment segment)",
    "float zorGPUPathDistance(vec2 p)",
    "bool zorGPUPathContains(vec2 p)",
};

// Lines the devices and the coverage rule depend on: the chord counts, the miter limit, the far
// distance, the cap and join rules and the even-odd answer.
const std::vector<std::string> PINNED_LINES = {
    "    float denom = max(dot(ab, ab), 0.000001);",
    "    float t = clamp(dot(p - a, ab) / denom, 0.0, 1.0);",
    "    float c0 = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);",
    "    return pushConsts.pathStrokeRadius + (inside ? -d : d);",
    "    for (int side = -1; side <= 1; side += 2) {",
    "        vec2 n0 = vec2(-d0.y, d0.x) * s;",
    "        vec2 a = v + n0 * pushConsts.pathStrokeRadius;",
    "        vec2 m = (a + b) * 0.5;",
    "                if (length(miter - v) <= pushConsts.pathStrokeRadius * 10.0) {",
    "    vec2 d = segment.type == 0u ? segment.p0p1.zw - segment.p0p1.xy : segment.p0p1.zw - segment.p0p1.xy;",
    "    float d = 3.402823e38;",
    "        bool startCap = contour.closed == 0u && i == contour.firstSegment;",
    "        bool endCap = contour.closed == 0u && i + 1u == contourEnd;",
    "            for (uint step = 1u; step <= 24u; step++) {",
    "        if (p.y < segment.bounds.y || p.y > segment.bounds.y + segment.bounds.w || p.x > segment.bounds.x + "
    "segment.bounds.z) {",
    "            for (uint step = 1u; step <= 12u; step++) {",
    "    return (crossings & 1u) != 0u;",
};

// Bindings follow from the uniform buffer count: contours at count + 1 and segments at count + 2,
// so 3 uniform buffers give 4 and 5.
TEST(GLSLPathLibraryTest, StorageBuffersAtTheBindingsAfterTheUniformBuffersAndTheFunctionsInOrder) {
  const std::string text = library(3, 3, 0);
  std::vector<std::string> expected = {
      "struct ZORGPUPathContour", "{", "    vec4 bounds;", "    vec4 startEnd;", "    uint firstSegment;",
      "    uint segmentsCount;", "    uint closed;", "    uint reserved0;", "};", "struct ZORGPUPathSegment",
      "    uint contourIndex;", "    uint reserved1;",
      "layout(std430, binding = 4) readonly buffer ZORGPUPathContoursSSBO", "{",
      "    ZORGPUPathContour zorGPUPathContours[];", "};", "",
      "layout(std430, binding = 5) readonly buffer ZORGPUPathSegmentsSSBO", "{",
      "    ZORGPUPathSegment zorGPUPathSegments[];", "};", "", FUNCTION_LINES[0], "{",
      "    return zorGPUPathContours[contourIndex];", "}", "", FUNCTION_LINES[1], "{",
      "    return zorGPUPathSegments[segmentIndex];", "}", ""};
  expected.insert(expected.end(), FUNCTION_LINES.begin() + 2, FUNCTION_LINES.end());
  expectLinesInOrder(text, expected);
  // This search starts again at the top, so the pinned lines are ordered among themselves but not
  // against the signatures.
  expectLinesInOrder(text, PINNED_LINES);
  EXPECT_EQ(text.find("zorReadStorageTexel"), std::string::npos);
  EXPECT_EQ(text.substr(text.size() - 3), "}\n\n");
  expectCompiles(fragmentShaderAround(text), "storage buffers");
}

// A contour is two vec4 and four uints, which fill three four-component texels, so contour 2
// starts at texel 6; a segment takes four, so segment 2 starts at texel 8. The texture holds
// unsigned integers, so vec4 members come back through uintBitsToFloat. With a texture width of
// 1024, for instance, texel 3000 lies at column 952 of row 2.
TEST(GLSLPathLibraryTest, StorageTexturesAreReadThreeAndFourTexelsARecord) {
  const std::string text = library(5, 3, 1);
  std::vector<std::string> expected = {
      "layout(binding = 6) uniform highp usampler2D zorGPUPathContoursTexture;",
      "layout(binding = 7) uniform highp usampler2D zorGPUPathSegmentsTexture;",
      "uvec4 zorReadStorageTexel(highp usampler2D storageTexture, uint texelIndex)",
      "{",
      "    return texelFetch(storageTexture, ivec2(int(texelIndex % textureWidth), int(texelIndex / textureWidth)), 0);",
      "}",
      FUNCTION_LINES[0],
      "    uint baseTexel = contourIndex * 3u;",
      "    contour.bounds = uintBitsToFloat(t0);",
      "    contour.firstSegment = t2.x;",
      "    contour.reserved0 = t2.w;",
      FUNCTION_LINES[1],
      "    uint baseTexel = segmentIndex * 4u;",
      "    segment.bounds = uintBitsToFloat(t2);",
      "    segment.type = t3.x;",
      "    segment.reserved1 = t3.w;"};
  expected.insert(expected.end(), FUNCTION_LINES.begin() + 2, FUNCTION_LINES.end());
  expectLinesInOrder(text, expected);
  expectLinesInOrder(text, PINNED_LINES);
  EXPECT_EQ(text.find("SSBO"), std::string::npos);
  expectCompiles(fragmentShaderAround(text), "storage textures");
}

TEST(GLSLPathLibraryTest, NothingIsWrittenWithFewerThanThreeStorageBuffers) {
  // Starting with content shows that the calls neither append nor clear, whichever way the texture
  // flag is set.
  zor::String text("kept");
  zor_writeGLSLGPUPathLibrary(text, 3, 2, 0);
  zor_writeGLSLGPUPathLibrary(text, 3, 0, 1);
  EXPECT_STREQ(text.getData(), "kept");

  zor::String reader;
  zor_writeGLSLStorageTexelReader(reader);
  const std::string readerText(reader.getData(), reader.getLength());
  EXPECT_EQ(linesOf(readerText).front(), "uvec4 zorReadStorageTexel(highp usampler2D storageTexture, uint texelIndex)");
  // The texture variant must contain the stand-alone reader character for character, so the two
  // have to change together.
  EXPECT_NE(library(3, 3, 1).find(readerText), std::string::npos);
}

}  // namespace zor_glsl_path_library_test
