// The device's shader path: the generated GLSL rewritten for the OpenGL profile, compiled and
// linked by the software driver, the std140 layout its push blocks take there, the messages of a
// shader that does not compile or link, and the two fixed 2D programs.
#include <gtest/gtest.h>

#include <string>

#include "zor_lib_opengl/opengl_test_support.h"

namespace zor_opengl_shaders_test {

using namespace zor;
using zor_opengl_test::captureStdout;
using zor_opengl_test::contains;

// Runs GLSL text through the device and checks what comes out at each step. The first test calls
// the static rewrite on plain strings and needs no device; the other two use the OpenGLShaders
// fixture, whose device must be initialized before zor_gl() is queried. There, compileShader
// yields a shader name per stage, linkProgram joins two of them, and the tests read either the
// linked program's layout or the captured log. A name of 0 means failure, and the tests delete the
// shaders and programs they build themselves.
TEST(OpenGLShaderAdaptation, TheGeneratedTextBecomesTheCompatibilityProfilesOnce) {
  struct Case {
    ShaderStageEnum m_stage;
    const char* m_source;
    const char* m_adapted;
  };
  // The sources are fragments, since the rewrite works on text alone. The two stages get different
  // block names and bindings because one program holds both, and GLSL requires uniform blocks of
  // the same name to match across its stages.
  const Case cases[] = {
      {ShaderStageEnum::VERTEX, "#version 450\nvoid main() {}\n", "#version 430 compatibility\nvoid main() {}\n"},
      {ShaderStageEnum::VERTEX, "layout(push_constant) uniform PushConsts {\n",
       "layout(std140, binding = 12) uniform VertexPushConsts {\n"},
      {ShaderStageEnum::FRAGMENT, "layout(push_constant) uniform PushConsts {\n",
       "layout(std140, binding = 13) uniform FragmentPushConsts {\n"},
      {ShaderStageEnum::VERTEX, "  layout(offset = 100) uint attributeBits;\n", "  uint attributeBits;\n"},
      {ShaderStageEnum::VERTEX, "layout(offset = 0) mat4 a; layout(offset = 64) uint b;", "mat4 a; uint b;"},
      // Without a closing ") " the scan ends and the rest stays.
      {ShaderStageEnum::VERTEX, "x layout(offset = 4)uint b;", "x layout(offset = 4)uint b;"},
      // The fixed programs' sources pass unchanged.
      {ShaderStageEnum::FRAGMENT, "#version 430 compatibility\nuniform vec4 uColor;\n",
       "#version 430 compatibility\nuniform vec4 uColor;\n"},
      {ShaderStageEnum::VERTEX, "", ""},
  };
  for (const Case& c : cases) {
    const String once = OpenGLDevice::adaptShaderSource(String(c.m_source), c.m_stage);
    EXPECT_STREQ(once.getData(), c.m_adapted) << c.m_source;
    // Feeds the first result back in: a second pass must find nothing left to rewrite, so text
    // that is already adapted can safely be passed again.
    EXPECT_STREQ(OpenGLDevice::adaptShaderSource(once, c.m_stage).getData(), c.m_adapted) << c.m_source;
  }
}

// The vertex push block as the generator writes it, with a fragment shader that reads nothing.
const char GENERATED_VERTEX[] =
    "#version 450\n"
    "layout(push_constant) uniform PushConsts {\n"
    "  layout(offset = 0) mat4 transformMatrix;\n"
    "  layout(offset = 100) uint attributeBits;\n"
    "  layout(offset = 104) float viewportWidth;\n"
    "  layout(offset = 108) float viewportHeight;\n"
    "} pushConsts;\n"
    "layout(location = 0) in vec2 inPosition;\n"
    "void main() {\n"
    "  gl_Position = pushConsts.transformMatrix * vec4(inPosition, float(pushConsts.attributeBits),\n"
    "                                                  pushConsts.viewportWidth + pushConsts.viewportHeight);\n"
    "}\n";
// Has no inputs, so it links with a vertex shader that writes only gl_Position.
const char PLAIN_FRAGMENT[] = "#version 450\nlayout(location = 0) out vec4 outColor;\nvoid main() { outColor = vec4(1.0); }\n";

class OpenGLShaders : public zor_opengl_test::OpenGLX11Test {
 protected:
  void SetUp() override {
    OpenGLX11Test::SetUp();
    // A skip or fatal failure in the base SetUp only returns from that function. Without this
    // check startDevice would go on to use a display that may still be null.
    if (!IsSkipped() && !HasFatalFailure()) {
      startDevice(64, 64);
    }
  }
};

TEST_F(OpenGLShaders, TheVertexPushBlockTakesItsStd140OffsetsAtBinding12) {
  const GLuint vertex = m_device->compileShader(ShaderStageEnum::VERTEX, String(GENERATED_VERTEX));
  const GLuint fragment = m_device->compileShader(ShaderStageEnum::FRAGMENT, String(PLAIN_FRAGMENT));
  ASSERT_NE(vertex, 0u);
  ASSERT_NE(fragment, 0u);
  const GLuint program = m_device->linkProgram(vertex, fragment);
  ASSERT_NE(program, 0u);
  const OpenGLEntryPoints& gl = zor_gl();
  // The lookup takes the block's name, not the instance name pushConsts.
  const GLuint block = gl.glGetUniformBlockIndex(program, "VertexPushConsts");
  ASSERT_NE(block, GL_INVALID_INDEX);
  GLint binding = -1;
  GLint size = 0;
  gl.glGetActiveUniformBlockiv(program, block, GL_UNIFORM_BLOCK_BINDING, &binding);
  gl.glGetActiveUniformBlockiv(program, block, GL_UNIFORM_BLOCK_DATA_SIZE, &size);
  EXPECT_EQ(binding, 12);
  // The last float ends at 72 + 4 = 76, which std140 rounds up to a multiple of 16: 80.
  EXPECT_EQ(size, 80);
  // Members of a block with an instance name are queried as block name, dot, member.
  const char* names[] = {"VertexPushConsts.transformMatrix", "VertexPushConsts.attributeBits",
                         "VertexPushConsts.viewportWidth", "VertexPushConsts.viewportHeight"};
  GLuint indices[4] = {};
  gl.glGetUniformIndices(program, 4, names, indices);
  GLint offsets[4] = {-1, -1, -1, -1};
  gl.glGetActiveUniformsiv(program, 4, indices, GL_UNIFORM_OFFSET, offsets);
  EXPECT_EQ(offsets[0], 0);
  // The mat4 fills four columns of 16 bytes, so the next member starts at 64, not at the 100
  // written in the source. The two floats follow at 68 and 72, and data for this block must use
  // these offsets.
  EXPECT_EQ(offsets[1], 64);
  EXPECT_EQ(offsets[2], 68);
  EXPECT_EQ(offsets[3], 72);
  gl.glDeleteProgram(program);
  gl.glDeleteShader(vertex);
  gl.glDeleteShader(fragment);
}

TEST_F(OpenGLShaders, AShaderThatDoesNotBuildIsLoggedWithItsTextAndTheDeviceGoesOn) {
  // Starts nonzero so that the 0 expected below must come from the call.
  GLuint shader = 1;
  std::string log = captureStdout([&] {
    shader = m_device->compileShader(ShaderStageEnum::FRAGMENT, String("#version 450\nvoid main() { broken }\n"));
  });
  EXPECT_EQ(shader, 0u);
  EXPECT_TRUE(contains(log, "Unable to compile OpenGL fragment shader:\n")) << log;
  // The logged source is the rewritten text, hence 430 although 450 was passed in.
  EXPECT_TRUE(contains(log, "\nShader source:\n#version 430 compatibility\nvoid main() { broken }")) << log;

  // The text itself compiles as a fragment shader, so only the stage can cause the refusal.
  log = captureStdout([&] { shader = m_device->compileShader(ShaderStageEnum::COMPUTE, String(PLAIN_FRAGMENT)); });
  EXPECT_EQ(shader, 0u);
  EXPECT_TRUE(contains(log, "Unsupported OpenGL shader stage:3")) << log;

  // A fragment input no vertex output feeds compiles, and fails the link.
  const GLuint vertex = m_device->compileShader(ShaderStageEnum::VERTEX, String(GENERATED_VERTEX));
  const GLuint fragment = m_device->compileShader(
      ShaderStageEnum::FRAGMENT,
      String("#version 450\nlayout(location = 0) in vec3 vMissing;\nlayout(location = 0) out vec4 outColor;\n"
             "void main() { outColor = vec4(vMissing, 1.0); }\n"));
  // Both stages must compile, or the failure below would not be the link's.
  ASSERT_NE(vertex, 0u);
  ASSERT_NE(fragment, 0u);
  GLuint program = 1;
  log = captureStdout([&] { program = m_device->linkProgram(vertex, fragment); });
  EXPECT_EQ(program, 0u);
  EXPECT_TRUE(contains(log, "Unable to link OpenGL shader program")) << log;
  zor_gl().glDeleteShader(vertex);
  zor_gl().glDeleteShader(fragment);

  // Still usable: the fixed programs build, each once, with the environment block at binding 0.
  ASSERT_TRUE(m_device->createFixedPrograms(FALSE));
  // FALSE leaves the textured program unbuilt; the next call, with TRUE, adds it.
  EXPECT_EQ(m_device->getTexturedProgram(), 0u);
  ASSERT_TRUE(m_device->createFixedPrograms(TRUE));
  const GLuint solid = m_device->getSolidColorProgram();
  const GLuint textured = m_device->getTexturedProgram();
  EXPECT_NE(solid, 0u);
  EXPECT_NE(textured, 0u);
  ASSERT_TRUE(m_device->createFixedPrograms(TRUE));
  EXPECT_EQ(m_device->getSolidColorProgram(), solid);
  EXPECT_EQ(m_device->getTexturedProgram(), textured);
  for (GLuint fixed : {solid, textured}) {
    GLint binding = -1;
    // If the block were absent, the index would be GL_INVALID_INDEX, the query would fail and
    // binding would stay -1.
    zor_gl().glGetActiveUniformBlockiv(fixed, zor_gl().glGetUniformBlockIndex(fixed, "EnvironmentUBO"),
                                       GL_UNIFORM_BLOCK_BINDING, &binding);
    EXPECT_EQ(binding, 0);
    // The location is -1 for a uniform that is missing or that the linker dropped as unused, so
    // this also shows the program uses it.
    EXPECT_GE(zor_gl().glGetUniformLocation(fixed, "uColor"), 0);
  }
  EXPECT_GE(zor_gl().glGetUniformLocation(textured, "uUseRedAsAlpha"), 0);
}

}  // namespace zor_opengl_shaders_test
