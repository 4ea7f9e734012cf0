// 3D command buffers of the OpenGL device on the software driver: the environment a begin keeps,
// meshes drawn through a perspective where their projection says, the depth test and depth
// clears, the index range and vertex layouts of a draw, and the refusals with their lines.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "lib_modules/zor_lib_opengl/opengl_buffers.h"
#include "lib_modules/zor_lib_opengl/opengl_uniform_buffer.h"
#include "zor_common/graphics/device/i_device_image_texture_3d.h"
#include "zor_common/graphics/materials/i_uniform_buffer.h"
#include "zor_common/graphics/materials/i_uniform_buffer_descriptor.h"
#include "zor_common/variant/variable_descriptor.h"
#include "zor_common/variant/variable_value.h"
#include "zor_lib_opengl/opengl_3d_fixture.h"

namespace zor_opengl_3d_test {

namespace {

// A light volume of no device's 2D texture class.
class ForeignVolume : public zor_core_test::RecordingFake<IDeviceImageTexture3D> {};

// A 3D command buffer of no device.
class ForeignBuffer : public zor_core_test::RecordingFake<IDeviceCommandBuffer3D> {};

// Vertex and index buffers no device made.
class ForeignVertexBuffer : public zor_core_test::RecordingFake<IDeviceVertexBuffer> {
 public:
  IGraphicsDevice* getGraphicsDevice(bool_t) const override { return nullptr; }
};
class ForeignIndexBuffer : public zor_core_test::RecordingFake<IDeviceIndexBuffer> {
 public:
  IGraphicsDevice* getGraphicsDevice(bool_t) const override { return nullptr; }
};

Matrix4x4<float> translation(float p_x, float p_y, float p_z) {
  Matrix4x4<float> m;
  m.setTranslation(Vector3<float>(p_x, p_y, p_z));
  return m;
}

}  // namespace

TEST_F(OpenGL3D, BeginFlipsTheProjectionRowOfYAndResetsAGivenBuffer) {
  for (int i = 0; i < 16; ++i) {
    m_environment.m_projectionMatrix.v[i] = static_cast<float>(i + 1);
    m_environment.m_worldViewMatrix.v[i] = static_cast<float>(100 + i);
  }
  m_environment.m_time = 2.5f;
  m_environment.m_fogStart = 3;
  m_environment.m_fogEnd = 9;
  m_environment.m_fogDecay = 0.25f;
  ForeignVolume* volume = hold(new ForeignVolume());
  m_environment.m_lightVolume = volume;
  IDeviceCommandBuffer3D* buffer = nullptr;
  const std::string log = captureStdout([&] { buffer = begin(); });
  ASSERT_NE(buffer, nullptr);
  EXPECT_EQ(log, "");
  EXPECT_EQ(buffer->getClassName(), String("OpenGLCommandBuffer3D"));
  EXPECT_TRUE(buffer->findClassGUID(ZOR_OPENGL_COMMAND_BUFFER_3D_CLASS_GUID));
  EXPECT_TRUE(buffer->findClassGUID(ZOR_DEVICE_COMMAND_BUFFER_3D_CLASS_GUID));
  EXPECT_EQ(static_cast<IObject*>(buffer->getGraphicsDevice(FALSE)), m_device->getTLIObject());
  for (int i = 0; i < 16; ++i) {
    const bool flipped = i == 1 || i == 5 || i == 9 || i == 13;
    EXPECT_EQ(buffer->getSecondaryTransform().v[i], (flipped ? -1.0f : 1.0f) * static_cast<float>(i + 1)) << i;
    EXPECT_EQ(buffer->getTransform().v[i], static_cast<float>(100 + i)) << i;
  }
  const OpenGLCommandBuffer3DLevel& level = static_cast<OpenGLCommandBuffer3D*>(buffer)->getLevel();
  EXPECT_EQ(level.m_time, 2.5f);
  EXPECT_EQ(level.m_fogStartDistance, 3.0f);
  EXPECT_EQ(level.m_fogEndDistance, 9.0f);
  EXPECT_EQ(level.m_fogMaxDecay.g, 0.25f);
  // Not a texture of this device: no light volume, and nothing said.
  EXPECT_EQ(level.m_lightVolumeEnabled, 0u);
  EXPECT_EQ(level.m_lightVolumeTexture, nullptr);
  Matrix4x4<float> identity;
  identity.setIdentity();
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(level.m_lightVolumeTransform.v[i], identity.v[i]) << i;
  }

  Attribute* red = colour(1, 0, 0);
  draw(vertices(square(0, 0, -2, 1)), indices(squareIndices()), red);
  EXPECT_EQ(buffer->getDrawCommands().getSize(), 1u);
  // Begun again: the same buffer, emptied, with the new environment.
  m_environment.m_projectionMatrix.setIdentity();
  m_environment.m_time = 7;
  EXPECT_EQ(begin(), buffer);
  EXPECT_EQ(buffer->getDrawCommands().getSize(), 0u);
  EXPECT_EQ(buffer->getSecondaryTransform().v[5], -1.0f);
  EXPECT_EQ(level.m_time, 7.0f);

  ForeignBuffer* other = hold(new ForeignBuffer());
  IDeviceCommandBuffer3D* refused = buffer;
  const std::string refusal = captureStdout([&] { refused = m_device->beginCommandBuffer3D(other, m_environment); });
  EXPECT_EQ(refused, nullptr);
  EXPECT_TRUE(contains(refusal, "is not an OpenGL command buffer 3D")) << refusal;
}

TEST_F(OpenGL3D, ACubeUnderAPerspectiveCoversTheSilhouetteItsProjectionGives) {
  // A cube of side 2 (UINT16 indices, all six faces) moved by the draw's transform to z = -4:
  // seen head on its silhouette is the front face at z = -3.
  const Matrix4x4<float> model = translation(0.5f, -0.25f, -4);
  begin();
  draw(vertices(cubeCorners()), indices(cubeFaces()), colour(0, 1, 0), &model);
  drawFrame();
  const Vector2<float> topLeft = project(-1, -1, 1, &model);
  const Vector2<float> bottomRight = project(1, 1, 1, &model);
  ASSERT_LT(topLeft.x, bottomRight.x);
  ASSERT_LT(topLeft.y, bottomRight.y);
  // Moved right: right of the centre.
  EXPECT_GT(topLeft.x + bottomRight.x, static_cast<float>(kSize));
  const float middleX = (topLeft.x + bottomRight.x) / 2;
  const float middleY = (topLeft.y + bottomRight.y) / 2;
  const std::vector<Vector2<float>> inside = {Vector2<float>(topLeft.x + 1.5f, topLeft.y + 1.5f),
                                             Vector2<float>(bottomRight.x - 1.5f, topLeft.y + 1.5f),
                                             Vector2<float>(topLeft.x + 1.5f, bottomRight.y - 1.5f),
                                             Vector2<float>(bottomRight.x - 1.5f, bottomRight.y - 1.5f),
                                             Vector2<float>(middleX, middleY)};
  for (const Vector2<float>& point : inside) {
    EXPECT_TRUE(isRGB(at(point), 0, 255, 0)) << point.x << ", " << point.y;
  }
  const std::vector<Vector2<float>> outside = {
      Vector2<float>(topLeft.x - 1.5f, middleY), Vector2<float>(bottomRight.x + 1.5f, middleY),
      Vector2<float>(middleX, topLeft.y - 1.5f), Vector2<float>(middleX, bottomRight.y + 1.5f)};
  for (const Vector2<float>& point : outside) {
    EXPECT_TRUE(isBlack(at(point))) << point.x << ", " << point.y;
  }
  EXPECT_TRUE(zor_gl().glIsEnabled(GL_DEPTH_TEST));
  EXPECT_EQ(zor_gl().glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(OpenGL3D, TheDepthTestKeepsTheNearerSquareUntilADepthClear) {
  Attribute* red = colour(1, 0, 0);
  Attribute* blue = colour(0, 0, 1);
  IDeviceIndexBuffer* quad = indices(squareIndices());
  IDeviceVertexBuffer* nearSquare = vertices(square(0, 0, -2, 1));
  IDeviceVertexBuffer* farSquare = vertices(square(0, 0, -4, 6));
  const struct {
    bool m_nearFirst;
    bool m_clearBetween;
    int m_r, m_b;
  } cases[] = {{true, false, 255, 0}, {false, false, 255, 0}, {true, true, 0, 255}};
  for (const auto& row : cases) {
    begin();
    draw(row.m_nearFirst ? nearSquare : farSquare, quad, row.m_nearFirst ? red : blue);
    if (row.m_clearBetween) {
      m_device->cmdDraw3DClearDepthBuffer(m_buffer, Rect<float>(-1, -1, 2, 2), 1);
    }
    draw(row.m_nearFirst ? farSquare : nearSquare, quad, row.m_nearFirst ? blue : red);
    drawFrame();
    // The centre is covered by both; the far square alone reaches further out.
    EXPECT_TRUE(isRGB(at(kSize / 2, kSize / 2), row.m_r, 0, row.m_b)) << row.m_nearFirst << row.m_clearBetween;
    EXPECT_TRUE(isRGB(at(kSize / 2 + 30, kSize / 2), 0, 0, 255));
    m_device->endFrameRendering(FALSE);
  }
}

TEST_F(OpenGL3D, TheEnvironmentsFogReachesTheShaders) {
  // Eye distance 3 of a fog from 2 to 4 with a decay of 0.75: a factor of 0.25 ^ 0.5, half lit.
  m_environment.m_fogStart = 2;
  m_environment.m_fogEnd = 4;
  m_environment.m_fogDecay = 0.75f;
  begin();
  draw(vertices(square(0, 0, -3, 1)), indices(squareIndices()), colour(1, 1, 1));
  drawFrame();
  const PixelRGB pixel = at(kSize / 2, kSize / 2);
  EXPECT_TRUE(isRGB(pixel, 128, 128, 128)) << pixel.r << " " << pixel.g << " " << pixel.b;
}

TEST_F(OpenGL3D, ADrawWithATransformBlockOfItsOwnIsPlacedByIt) {
  // TransformUBO: the model matrix moves the square to the right, the normal matrix is unused.
  IUniformBufferDescriptor* descriptor = hold(zor_createObject<IUniformBufferDescriptor>());
  descriptor->setName(String("transform"));
  descriptor->setTypeName(String("TransformUBO"));
  descriptor->setBindingPoint(1);
  for (const char* name : {"modelMatrix", "normalMatrix"}) {
    VariableDescriptor* declaration = new VariableDescriptor(VariableTypeEnum::ZOR_VARIABLE_MATRIX4x4_FLOAT,
                                                             VariableCategoryEnum::ZOR_VARIABLE_CATEGORY_SCALAR, TRUE);
    declaration->setName(String(name));
    descriptor->pushBackDescriptor(declaration);
  }
  IUniformBuffer* values = hold(zor_createObject<IUniformBuffer>());
  const Matrix4x4<float> model = translation(1, 0, 0);
  Matrix4x4<float> identity;
  identity.setIdentity();
  for (uint32_t i = 0; i < 2; ++i) {
    VariableValue* value = new VariableValue(VariableTypeEnum::ZOR_VARIABLE_MATRIX4x4_FLOAT);
    value->setValueMatrix4x4Float(i == 0 ? model : identity);
    ASSERT_TRUE(values->setUniform(i, value));
  }
  IDeviceUniformBuffer* block = hold(m_device->createDeviceUniformBuffer(values, descriptor));
  ASSERT_NE(block, nullptr);
  begin();
  m_device->cmdDraw3DVertexBuffer(m_buffer, vertices(square(0, 0, -3, 1)), indices(squareIndices()), 0, 0, nullptr,
                                  colour(0, 1, 1), block, nullptr);
  drawFrame();
  EXPECT_TRUE(isRGB(at(project(0, 0, -3, &model)), 0, 255, 255));
  EXPECT_TRUE(isBlack(at(project(0, 0, -3))));
}

TEST_F(OpenGL3D, TheLastDrawsMaterialBlockAndStorageStayBound) {
  IUniformBufferDescriptor* descriptor = hold(zor_createObject<IUniformBufferDescriptor>());
  descriptor->setName(String("materialBlock"));
  descriptor->setTypeName(String("MaterialBlock"));
  descriptor->setBindingPoint(2);
  VariableDescriptor* declaration = new VariableDescriptor(VariableTypeEnum::ZOR_VARIABLE_FLOAT,
                                                           VariableCategoryEnum::ZOR_VARIABLE_CATEGORY_SCALAR, TRUE);
  declaration->setName(String("strength"));
  descriptor->pushBackDescriptor(declaration);
  IUniformBuffer* values = hold(zor_createObject<IUniformBuffer>());
  ASSERT_TRUE(values->setUniform(0, new VariableValue(VariableTypeEnum::ZOR_VARIABLE_FLOAT)));
  IDeviceUniformBuffer* block = hold(m_device->createDeviceUniformBuffer(values, descriptor));
  ASSERT_NE(block, nullptr);
  Attribute* material = colour(1, 0, 1);
  material->setDeviceUniformBuffer(block);
  uint8_t bones[64] = {};
  OpenGLStorageBuffer* storage =
      static_cast<OpenGLStorageBuffer*>(hold(m_device->createDeviceStorageBuffer(sizeof(bones), bones)));
  ASSERT_NE(storage, nullptr);
  begin();
  m_device->cmdDraw3DVertexBuffer(m_buffer, vertices(square(0, 0, -3, 1)), indices(squareIndices()), 0, 0, nullptr,
                                  material, nullptr, storage);
  drawFrame();
  EXPECT_TRUE(isRGB(at(kSize / 2, kSize / 2), 255, 0, 255));
  const OpenGLEntryPoints& gl = zor_gl();
  GLint bound = 0;
  gl.glGetIntegeri_v(GL_UNIFORM_BUFFER_BINDING, 2, &bound);
  EXPECT_EQ(static_cast<GLuint>(bound), static_cast<OpenGLUniformBuffer*>(block)->m_buffer);
  if (storage->m_textureMode) {
    gl.glActiveTexture(GL_TEXTURE3);
    gl.glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    gl.glActiveTexture(GL_TEXTURE0);
    EXPECT_EQ(static_cast<GLuint>(bound), storage->m_texture);
  } else {
    gl.glGetIntegeri_v(GL_SHADER_STORAGE_BUFFER_BINDING, 3, &bound);
    EXPECT_EQ(static_cast<GLuint>(bound), storage->m_buffer);
    for (GLuint binding : {4u, 5u}) {
      gl.glGetIntegeri_v(GL_SHADER_STORAGE_BUFFER_BINDING, binding, &bound);
      EXPECT_NE(bound, 0) << binding;
      EXPECT_NE(static_cast<GLuint>(bound), storage->m_buffer) << binding;
    }
  }
  // The blocks made for the draw and the environment's are gone again.
  for (GLuint binding : {0u, 12u, 13u}) {
    gl.glGetIntegeri_v(GL_UNIFORM_BUFFER_BINDING, binding, &bound);
    EXPECT_EQ(bound, 0) << binding;
  }
}

TEST_F(OpenGL3D, ADepthClearCoversItsRectangleWithinTheScissorOrIsDropped) {
  m_device->setViewport(Rect<int>(0, 0, 800, 600));
  for (const zor_draw_3d_test::DepthClearCase& row : zor_draw_3d_test::depthClearCases()) {
    m_device->setScissor(row.m_scissor);
    begin();
    m_device->cmdDraw3DClearDepthBuffer(m_buffer, row.m_rect, 0.5f);
    const List<DeviceDraw3DCommand*>& commands = m_buffer->getDrawCommands();
    ASSERT_EQ(commands.getSize(), row.m_kept ? 1u : 0u);
    if (row.m_kept) {
      const DeviceDraw3DCommand* command = *commands.beginConst();
      EXPECT_EQ(command->getCommandKind(), 2u);
      EXPECT_EQ(command->getClassName(), String("OpenGLDraw3DClearDepthBufferCommand"));
      const OpenGLDraw3DClearDepthBufferCommand* clear =
          static_cast<const OpenGLDraw3DClearDepthBufferCommand*>(command);
      EXPECT_EQ(clear->m_clearRect, row.m_clear);
      EXPECT_EQ(clear->m_depth, 0.5f);
    }
  }
  // Not a number and values past the int range make no pixels of their own.
  Rect<int> clear;
  EXPECT_FALSE(zor_computeDepthClearRect(Rect<float>(0, 0, NAN, 1), Rect<int>(0, 0, 800, 600),
                                         Rect<int>(0, 0, 800, 600), clear));
  EXPECT_TRUE(zor_computeDepthClearRect(Rect<float>(-1, -1, 1e30f, 2), Rect<int>(0, 0, 800, 600),
                                        Rect<int>(0, 0, 800, 600), clear));
  EXPECT_EQ(clear, Rect<int>(0, 0, 800, 600));
}

TEST_F(OpenGL3D, ADrawTakesItsIndicesFromTheFirstOnAndRefusesAFirstPastTheEnd) {
  // 64 indices: the first 10 paint the left square, the next 6 the right one, the rest nothing.
  std::vector<Vertex> both = square(-1, 0, -3, 1.5f);
  const std::vector<Vertex> right = square(1, 0, -3, 1.5f);
  both.insert(both.end(), right.begin(), right.end());
  std::vector<uint32_t> list = {0, 1, 2, 0, 2, 3, 0, 1, 2, 3};
  const std::vector<uint32_t> second = squareIndices(4);
  list.insert(list.end(), second.begin(), second.end());
  list.resize(64, 0);
  IDeviceVertexBuffer* mesh = vertices(both);
  Attribute* green = colour(0, 1, 0);
  const Vector2<float> leftCentre = project(-1, 0, -3);
  const Vector2<float> rightCentre = project(1, 0, -3);
  const struct {
    VariableTypeEnum m_type;
    uint32_t m_first;
    uint32_t m_count;
    bool m_left;
    bool m_right;
  } cases[] = {
      {VariableTypeEnum::ZOR_VARIABLE_UINT16, 10, 0, false, true},
      {VariableTypeEnum::ZOR_VARIABLE_UINT8, 10, 0, false, true},
      {VariableTypeEnum::ZOR_VARIABLE_UINT32, 10, 0, false, true},
      // Past the end: as many as there are.
      {VariableTypeEnum::ZOR_VARIABLE_UINT32, 10, 0xFFFFFFFFu, false, true},
      {VariableTypeEnum::ZOR_VARIABLE_UINT16, 0, 6, true, false},
  };
  for (const auto& row : cases) {
    begin();
    draw(mesh, indices(list, row.m_type), green, nullptr, row.m_first, row.m_count);
    std::string log = captureStdout([&] { drawFrame(); });
    EXPECT_EQ(log, "");
    EXPECT_EQ(isRGB(at(leftCentre), 0, 255, 0), row.m_left) << row.m_first << " " << row.m_count;
    EXPECT_EQ(isRGB(at(rightCentre), 0, 255, 0), row.m_right) << row.m_first << " " << row.m_count;
    EXPECT_EQ(zor_gl().glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    m_device->endFrameRendering(FALSE);
  }

  // First index 64 of 64, and an index type the buffer cannot draw: skipped, the next draw is not.
  IDeviceIndexBuffer* unsupported = indices(list);
  unsupported->setIndexType(VariableTypeEnum::ZOR_VARIABLE_INT32);
  IDeviceIndexBuffer* rightOnly = indices(second);
  begin();
  draw(mesh, indices(list), green, nullptr, 64, 0);
  draw(mesh, unsupported, green);
  draw(mesh, rightOnly, green);
  const std::string log = captureStdout([&] { drawFrame(); });
  EXPECT_TRUE(contains(log, "OpenGL draw command first index is out of range. Skipping draw command")) << log;
  EXPECT_TRUE(contains(log, "Unsupported OpenGL index buffer type. Skipping draw command")) << log;
  EXPECT_TRUE(isBlack(at(leftCentre)));
  EXPECT_TRUE(isRGB(at(rightCentre), 0, 255, 0));
}

TEST_F(OpenGL3D, AVertexLayoutSetsTheStrideAndLeavesOutWhatItCannotRead) {
  // Position and first texture coordinate only: 20 bytes a vertex.
  struct Packed {
    float x, y, z, u, v;
  };
  std::vector<Packed> packed = {{-1, -1, -3, 0, 0}, {1, -1, -3, 0, 0}, {1, 1, -3, 0, 0}, {-1, 1, -3, 0, 0}};
  SortedMap<uint32_t, VertexAttributeInfo> layout;
  layout.insert(0, VertexAttributeInfo(0, VertexAttributeFormatEnum::POSITION,
                                       VariableTypeEnum::ZOR_VARIABLE_VECTOR3_FLOAT, 1, 0, 12));
  layout.insert(6, VertexAttributeInfo(0, VertexAttributeFormatEnum::TEXCOORD1,
                                       VariableTypeEnum::ZOR_VARIABLE_VECTOR2_FLOAT, 1, 12, 8));
  SortedMap<uint32_t, VertexAttributeInfo> withUnreadable = layout;
  withUnreadable.insert(1, VertexAttributeInfo(0, VertexAttributeFormatEnum::NORMAL,
                                               VariableTypeEnum::ZOR_VARIABLE_INT64, 1, 12, 8));
  const Vector2<float> corner = project(-1, -1, -3);
  const Vector2<float> centre = project(0, 0, -3);
  for (const SortedMap<uint32_t, VertexAttributeInfo>* attributes : {&layout, &withUnreadable}) {
    IDeviceVertexBuffer* mesh =
        hold(m_device->createDeviceVertexBuffer(*attributes, packed.size() * sizeof(Packed), packed.data()));
    ASSERT_NE(mesh, nullptr);
    begin();
    draw(mesh, indices(squareIndices()), colour(1, 1, 0));
    const std::string log = captureStdout([&] { drawFrame(); });
    EXPECT_EQ(contains(log, "Unsupported OpenGL vertex attribute type:8. Skipping attribute"),
              attributes == &withUnreadable)
        << log;
    EXPECT_TRUE(isRGB(at(centre), 255, 255, 0));
    EXPECT_TRUE(isRGB(at(Vector2<float>(corner.x + 1.5f, corner.y + 1.5f)), 255, 255, 0));
    EXPECT_TRUE(isBlack(at(Vector2<float>(corner.x - 1.5f, corner.y - 1.5f))));
    m_device->endFrameRendering(FALSE);
  }
}

TEST_F(OpenGL3D, ASkippedDrawSaysWhyAndLeavesTheOthersDrawn) {
  Attribute* red = colour(1, 0, 0);
  Attribute* notOurs = hold(Attribute::colour(ColorRGBA<float>(0, 1, 0, 1)));
  IDeviceIndexBuffer* quad = indices(squareIndices());
  IDeviceVertexBuffer* emptied = vertices(square(0, 0, -2, 1));
  ASSERT_TRUE(m_device->deleteDeviceVertexBuffer(emptied));
  IDeviceVertexBuffer* centreSquare = vertices(square(0, 0, -3, 1));
  begin();
  draw(centreSquare, quad, nullptr);
  draw(centreSquare, quad, notOurs);
  draw(emptied, quad, red);
  // A record of no kind this device draws.
  m_buffer->getMutableDrawCommands().pushBack(new DeviceDraw3DCommand());
  draw(centreSquare, quad, red);
  const std::string log = captureStdout([&] { drawFrame(); });
  for (const char* line : {"OpenGL draw command has no valid material program. Skipping draw command",
                           "Device material is not an OpenGL material. Skipping draw command",
                           "OpenGL draw command has invalid vertex or index buffers. Skipping draw command",
                           "has class name:DeviceDraw3DCommand that is not supported"}) {
    EXPECT_TRUE(contains(log, line)) << line << "\n" << log;
  }
  EXPECT_TRUE(isRGB(at(kSize / 2, kSize / 2), 255, 0, 0));
}

TEST_F(OpenGL3D, EachOperationChecksItsPreconditionsInOrder) {
  Attribute* red = colour(1, 0, 0);
  IDeviceVertexBuffer* mesh = vertices(square(0, 0, -2, 1));
  IDeviceIndexBuffer* quad = indices(squareIndices());
  ForeignVertexBuffer* foreign = hold(new ForeignVertexBuffer());
  ForeignIndexBuffer* foreignIndices = hold(new ForeignIndexBuffer());
  ForeignBuffer* wrong = hold(new ForeignBuffer());
  begin();
  draw(mesh, quad, red);
  const Rect<float> all(-1, -1, 2, 2);
  const auto record = [&](IDeviceCommandBuffer3D* p_buffer, IDeviceVertexBuffer* p_vertices,
                          IDeviceIndexBuffer* p_indices) {
    m_device->cmdDraw3DVertexBuffer(p_buffer, p_vertices, p_indices, 0, 0, nullptr, red, nullptr, nullptr);
  };
  const struct {
    const char* m_line;
    std::function<void()> m_call;
  } outsideFrame[] = {
      {"The argument commandBuffer is NULL", [&] { record(nullptr, mesh, quad); }},
      {"The argument commandBuffer:0x", [&] { record(wrong, mesh, quad); }},
      {"Device vertex buffer is NULL", [&] { record(m_buffer, nullptr, quad); }},
      {"Device vertex buffer has been created by a different graphics device",
       [&] { record(m_buffer, foreign, quad); }},
      {"Index buffer is NULL", [&] { record(m_buffer, mesh, nullptr); }},
      {"Device index buffer has been created by a different graphics device",
       [&] { record(m_buffer, mesh, foreignIndices); }},
      {"The argument commandBuffer is NULL", [&] { m_device->cmdDraw3DClearDepthBuffer(nullptr, all, 1); }},
      {"is not an OpenGL command buffer 3D", [&] { m_device->cmdDraw3DClearDepthBuffer(wrong, all, 1); }},
      {"The argument commandBuffer is NULL", [&] { m_device->endCommandBuffer3D(nullptr); }},
      {"is not an OpenGL command buffer 3D", [&] { m_device->endCommandBuffer3D(wrong); }},
      {"Unable to draw if the frame rendering hasn't been started before",
       [&] { m_device->execCommandBuffer3D(m_buffer); }},
  };
  for (const auto& row : outsideFrame) {
    const std::string log = captureStdout(row.m_call);
    EXPECT_TRUE(contains(log, row.m_line)) << row.m_line << "\n" << log;
  }
  // Only the one good draw was recorded.
  EXPECT_EQ(m_buffer->getDrawCommands().getSize(), 1u);

  ASSERT_TRUE(m_device->beginFrameRendering(ColorRGBA<float>(0, 0, 0, 1), 1));
  const struct {
    const char* m_line;
    std::function<void()> m_call;
  } insideFrame[] = {
      {"This operation cannot be performed during the rendering", [&] { draw(mesh, quad, red); }},
      {"This operation cannot be performed during the rendering",
       [&] { m_device->cmdDraw3DClearDepthBuffer(m_buffer, all, 1); }},
      {"The argument commandBuffer is NULL", [&] { m_device->execCommandBuffer3D(nullptr); }},
      {"is not an OpenGL command buffer 3D", [&] { m_device->execCommandBuffer3D(wrong); }},
  };
  for (const auto& row : insideFrame) {
    const std::string log = captureStdout(row.m_call);
    EXPECT_TRUE(contains(log, row.m_line)) << row.m_line << "\n" << log;
  }
  EXPECT_EQ(m_buffer->getDrawCommands().getSize(), 1u);
  // Ending inside a frame is allowed and changes nothing.
  EXPECT_EQ(captureStdout([&] { m_device->endCommandBuffer3D(m_buffer); }), "");
  m_device->endFrameRendering(FALSE);

  OpenGLDevice* fresh = new OpenGLDevice();
  const std::string log = captureStdout([&] {
    EXPECT_EQ(fresh->beginCommandBuffer3D(nullptr, m_environment), nullptr);
    fresh->cmdDraw3DVertexBuffer(m_buffer, mesh, quad, 0, 0, nullptr, red, nullptr, nullptr);
    fresh->cmdDraw3DClearDepthBuffer(m_buffer, all, 1);
    fresh->endCommandBuffer3D(m_buffer);
    fresh->execCommandBuffer3D(m_buffer);
  });
  size_t lines = 0;
  for (size_t at = log.find("This graphics device has not been initialized yet"); at != std::string::npos;
       at = log.find("This graphics device has not been initialized yet", at + 1)) {
    ++lines;
  }
  EXPECT_EQ(lines, 5u) << log;
  fresh->release();
}

}  // namespace zor_opengl_3d_test
