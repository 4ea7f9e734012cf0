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
#include "zor_common/graphics/materials/i_uniform_buffer.h"
#include "zor_common/graphics/materials/i_uniform_buffer_descriptor.h"
#include "zor_common/variant/variable_descriptor.h"
#include "zor_common/variant/variable_value.h"
#include "zor_lib_opengl/opengl_3d_fixture.h"

namespace zor_opengl_3d_test {

namespace {

using zor_draw_3d_test::ForeignBuffer;
using zor_draw_3d_test::ForeignIndexBuffer;
using zor_draw_3d_test::ForeignTexture;
using zor_draw_3d_test::ForeignVertexBuffer;
using zor_draw_3d_test::translation;

}  // namespace

// The matrix is stored column by column, so elements 1, 5, 9 and 13 make up the row that yields y.
// Negating them turns the picture upside down: element 5 goes in as 6 and comes out as -6, while
// element 4 stays 5.
TEST_F(OpenGL3D, BeginFlipsTheProjectionRowOfYAndResetsAGivenBuffer) {
  // Each element gets a number of its own, and the two matrices use separate ranges, so a
  // transposed or swapped copy cannot pass.
  for (int i = 0; i < 16; ++i) {
    m_environment.m_projectionMatrix.v[i] = static_cast<float>(i + 1);
    m_environment.m_worldViewMatrix.v[i] = static_cast<float>(100 + i);
  }
  m_environment.m_time = 2.5f;
  m_environment.m_fogStart = 3;
  m_environment.m_fogEnd = 9;
  m_environment.m_fogMaxDecay = ColorRGB<float>(0.25f, 0.5f, 0.75f);
  // The volume carries a translation of (1, 2, 3), so the check for an identity further down shows
  // that nothing of the rejected volume was kept.
  m_environment.m_lightVolumes.pushBack(LightVolume{hold(new ForeignTexture()), translation(1, 2, 3)});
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
    // The secondary transform holds the flipped projection and the transform holds the world view
    // matrix unchanged.
    EXPECT_EQ(buffer->getSecondaryTransform().v[i], (flipped ? -1.0f : 1.0f) * static_cast<float>(i + 1)) << i;
    EXPECT_EQ(buffer->getTransform().v[i], static_cast<float>(100 + i)) << i;
  }
  // The level is held by reference, so the check after the second begin sees the new time without
  // fetching it again.
  const OpenGLCommandBuffer3DLevel& level = static_cast<OpenGLCommandBuffer3D*>(buffer)->getLevel();
  EXPECT_EQ(level.m_time, 2.5f);
  EXPECT_EQ(level.m_fogStartDistance, 3.0f);
  EXPECT_EQ(level.m_fogEndDistance, 9.0f);
  EXPECT_EQ(level.m_fogMaxDecay, ColorRGB<float>(0.25f, 0.5f, 0.75f));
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
  // The recorded draw gives the second begin something to empty; a buffer that was empty already
  // would prove nothing.
  EXPECT_EQ(buffer->getDrawCommands().getSize(), 1u);
  // Begun again: the same buffer, emptied, with the new environment.
  m_environment.m_projectionMatrix.setIdentity();
  m_environment.m_time = 7;
  EXPECT_EQ(begin(), buffer);
  EXPECT_EQ(buffer->getDrawCommands().getSize(), 0u);
  // Element 5 of an identity is 1, so -1 shows that the flip is applied again to the new
  // projection, not carried over from the old one.
  EXPECT_EQ(buffer->getSecondaryTransform().v[5], -1.0f);
  EXPECT_EQ(level.m_time, 7.0f);

  ForeignBuffer* other = hold(new ForeignBuffer());
  // The variable starts as a valid buffer, so the nullptr checked below must come from the refused
  // call.
  IDeviceCommandBuffer3D* refused = buffer;
  const std::string refusal = captureStdout([&] { refused = m_device->beginCommandBuffer3D(other, m_environment); });
  EXPECT_EQ(refused, nullptr);
  EXPECT_TRUE(contains(refusal, "is not an OpenGL command buffer 3D")) << refusal;
}

// The list passes a foreign texture and two of this device's. The foreign one must be stepped over
// without ending the search, and the second own texture must be left unused.
TEST_F(OpenGL3D, TheFirstLightVolumeOfThisDevicesTexturesIsHeldWithItsTransform) {
  IDeviceImageTexture2D* own = texture();
  IDeviceImageTexture2D* later = texture();
  m_environment.m_lightVolumes = zor_draw_3d_test::lightVolumes(hold(new ForeignTexture()), own, later);
  // The count is taken after the environment has been filled, so any reference held by the
  // environment is already in it, and the increase of one checked below comes from the buffer.
  const uint32_t references = own->getRefCount();
  EXPECT_EQ(captureStdout([&] { begin(); }), "");
  const OpenGLCommandBuffer3DLevel& level = static_cast<OpenGLCommandBuffer3D*>(m_buffer)->getLevel();
  EXPECT_EQ(level.m_lightVolumeTexture, own);
  EXPECT_EQ(level.m_lightVolumeEnabled, 1u);
  const Matrix4x4<float> transform = zor_draw_3d_test::lightVolumeTransform();
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(level.m_lightVolumeTransform.v[i], transform.v[i]) << i;
  }
  EXPECT_EQ(own->getRefCount(), references + 1);
  // The unchanged count shows that the buffer took no reference to the texture it did not choose.
  EXPECT_EQ(later->getRefCount(), references);
  // Drawn with it bound, and given back with the buffer.
  draw(vertices(square(0, 0, -3, 1)), indices(squareIndices()), colour(1, 0, 0));
  drawFrame();
  EXPECT_TRUE(isRGB(at(project(0, 0, -3)), 255, 0, 0));
  m_device->endFrameRendering(FALSE);
  // The buffer is released by hand so that the count can be checked afterwards. The pointer must
  // then be cleared, or TearDown would release the same buffer a second time.
  m_buffer->release();
  m_buffer = nullptr;
  EXPECT_EQ(own->getRefCount(), references);
}

TEST_F(OpenGL3D, ACubeUnderAPerspectiveCoversTheSilhouetteItsProjectionGives) {
  // The fixture passes itself to the shared check, which records, draws and reads back through the
  // fixture's public methods.
  zor_draw_3d_test::expectCubeSilhouette(*this, colour(0, 1, 0));
  // The depth test is looked up in the context after the drawing, as a single cube could show the
  // right silhouette even without it.
  EXPECT_TRUE(zor_gl().glIsEnabled(GL_DEPTH_TEST));
  // GL keeps an error flag until it is asked for, so a clean answer here also speaks for the calls
  // made while drawing.
  EXPECT_EQ(zor_gl().glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(OpenGL3D, TheDepthTestKeepsTheNearerSquareUntilADepthClear) {
  // The two colours stand for the two squares, so the colour read back tells which of them won the
  // pixel.
  zor_draw_3d_test::expectNearerSquareWinsUntilADepthClear(*this, colour(1, 0, 0), colour(0, 0, 1));
}

TEST_F(OpenGL3D, TheEnvironmentsFogReachesTheShaders) {
  // Eye distance 3 of a fog from 2 to 4 with a decay of 0.75 in red and blue: a factor of
  // 0.25 ^ 0.5, half lit; green, without decay, stays whole.
  m_environment.m_fogStart = 2;
  // The square lies halfway through the fog, (3 - 2) / (4 - 2) = 0.5, and that is the exponent.
  // The base for red and blue is 1 - 0.75 = 0.25, and for green 1 - 0 = 1.
  m_environment.m_fogEnd = 4;
  m_environment.m_fogMaxDecay = ColorRGB<float>(0.75f, 0, 0.75f);
  begin();
  draw(vertices(square(0, 0, -3, 1)), indices(squareIndices()), colour(1, 1, 1));
  drawFrame();
  // The middle of the frame is read because the depth and the straight distance to the eye agree
  // there, so the distance is 3 by either measure.
  const PixelRGB pixel = at(kSize / 2, kSize / 2);
  // Half of 255 is 127.5, and isRGB allows a difference of 2 per channel, so rounding either way
  // passes.
  EXPECT_TRUE(isRGB(pixel, 128, 255, 128)) << pixel.r << " " << pixel.g << " " << pixel.b;
}

TEST_F(OpenGL3D, ADrawWithATransformBlockOfItsOwnIsPlacedByIt) {
  // TransformUBO: the model matrix moves the square to the right, the normal matrix is unused.
  IUniformBufferDescriptor* descriptor = hold(zor_createObject<IUniformBufferDescriptor>());
  descriptor->setName(String("transform"));
  descriptor->setTypeName(String("TransformUBO"));
  descriptor->setBindingPoint(1);
  // The order of the names sets the index of each uniform: modelMatrix becomes 0 and normalMatrix
  // 1, and the loop that fills in the values below relies on it.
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
  // The matrix argument is null, so the placement can come only from the block passed near the end
  // of the call.
  m_device->cmdDraw3DVertexBuffer(m_buffer, vertices(square(0, 0, -3, 1)), indices(squareIndices()), 0, 0, nullptr,
                                  colour(0, 1, 1), block, nullptr);
  drawFrame();
  // At depth 3 under a 90 degree view, one unit to the right is 64 / 3, about 21 pixels. The
  // square is expected there, and its unmoved centre must be black, which fails if the block is
  // ignored.
  EXPECT_TRUE(isRGB(at(project(0, 0, -3, &model)), 0, 255, 255));
  EXPECT_TRUE(isBlack(at(project(0, 0, -3))));
}

TEST_F(OpenGL3D, TheLastDrawsMaterialBlockAndStorageStayBound) {
  IUniformBufferDescriptor* descriptor = hold(zor_createObject<IUniformBufferDescriptor>());
  descriptor->setName(String("materialBlock"));
  descriptor->setTypeName(String("MaterialBlock"));
  // The binding point chosen here is the index queried after the draw.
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
  // The block travels with the material, while the storage buffer is an argument of the draw
  // itself. The test covers both ways.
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
  // The indexed query is used because each uniform binding point has its own buffer; the plain
  // query would return the general binding instead.
  gl.glGetIntegeri_v(GL_UNIFORM_BUFFER_BINDING, 2, &bound);
  EXPECT_EQ(static_cast<GLuint>(bound), static_cast<OpenGLUniformBuffer*>(block)->m_buffer);
  // The storage is kept either in a texture or in a shader storage buffer, and each form is bound
  // elsewhere: the texture on unit 3, the buffer at binding 3.
  if (storage->m_textureMode) {
    // The texture query answers for the active unit, so unit 3 is selected first, and unit 0 is
    // selected again for the code that follows.
    gl.glActiveTexture(GL_TEXTURE3);
    gl.glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    gl.glActiveTexture(GL_TEXTURE0);
    EXPECT_EQ(static_cast<GLuint>(bound), storage->m_texture);
  } else {
    gl.glGetIntegeri_v(GL_SHADER_STORAGE_BUFFER_BINDING, 3, &bound);
    EXPECT_EQ(static_cast<GLuint>(bound), storage->m_buffer);
    // Bindings 4 and 5 must hold some buffer, but not the one given to the draw, so the draw's
    // storage must not spill over into its neighbours.
    for (GLuint binding : {4u, 5u}) {
      gl.glGetIntegeri_v(GL_SHADER_STORAGE_BUFFER_BINDING, binding, &bound);
      EXPECT_NE(bound, 0) << binding;
      EXPECT_NE(static_cast<GLuint>(bound), storage->m_buffer) << binding;
    }
  }
  // The blocks made for the draw and the environment's are gone again.
  for (GLuint binding : {0u, 12u, 13u}) {
    // A binding reads 0 once its buffer has been deleted or unbound, so a leftover block would
    // show up here as a nonzero name.
    gl.glGetIntegeri_v(GL_UNIFORM_BUFFER_BINDING, binding, &bound);
    EXPECT_EQ(bound, 0) << binding;
  }
}

TEST_F(OpenGL3D, ADepthClearCoversItsRectangleWithinTheScissorOrIsDropped) {
  zor_draw_3d_test::expectDepthClearRecords<OpenGLDraw3DClearDepthBufferCommand>(
      *this, "OpenGLDraw3DClearDepthBufferCommand", ZOR_OPENGL_DRAW_3D_COMMAND_CLASS_GUID);
  // Not a number and values past the int range make no pixels of their own.
  Rect<int> clear;
  // A NaN fails ordinary range comparisons, so it has to be refused explicitly, and the result is
  // false instead of a rectangle.
  EXPECT_FALSE(zor_computeDepthClearRect(Rect<float>(0, 0, NAN, 1), Rect<int>(0, 0, 800, 600),
                                         Rect<int>(0, 0, 800, 600), clear));
  // The rectangle is in coordinates from -1 to 1, so y from -1 with height 2 covers all 600 rows.
  // The width of 1e30 does not fit an int and must be cut to 800 before it is converted.
  EXPECT_TRUE(zor_computeDepthClearRect(Rect<float>(-1, -1, 1e30f, 2), Rect<int>(0, 0, 800, 600),
                                        Rect<int>(0, 0, 800, 600), clear));
  EXPECT_EQ(clear, Rect<int>(0, 0, 800, 600));
}

TEST_F(OpenGL3D, ADrawTakesItsIndicesFromTheFirstOnAndRefusesAFirstPastTheEnd) {
  // An index type the buffer cannot draw is skipped as the first past the end is.
  Attribute* green = colour(0, 1, 0);
  // The shared check runs its table of index ranges and returns the output it captured, so the
  // line for the unsupported type can be looked for afterwards.
  const std::string log = zor_draw_3d_test::expectIndexRanges(
      *this, green, true,
      [](const zor_draw_3d_test::IndexRangeCase&) {
        // glGetError clears the flag it returns, so an error seen here was raised after the
        // previous query.
        EXPECT_EQ(zor_gl().glGetError(), static_cast<GLenum>(GL_NO_ERROR));
      },
      "OpenGL draw command first index is out of range. Skipping draw command",
      [&](IDeviceVertexBuffer* p_mesh) {
        // The buffer is made with a valid type and relabelled afterwards, so the draw meets a type
        // that GL cannot take: element indices are unsigned bytes, shorts or ints.
        IDeviceIndexBuffer* unsupported = indices(zor_draw_3d_test::indexRangeScene().m_indices);
        unsupported->setIndexType(VariableTypeEnum::ZOR_VARIABLE_INT32);
        draw(p_mesh, unsupported, green);
      });
  EXPECT_TRUE(contains(log, "Unsupported OpenGL index buffer type. Skipping draw command")) << log;
}

TEST_F(OpenGL3D, AVertexLayoutSetsTheStrideAndLeavesOutWhatItCannotRead) {
  // Position and first texture coordinate only: 20 bytes a vertex.
  struct Packed {
    // Five floats make 20 bytes, with the position at offset 0 and the texture coordinate at
    // offset 12. The layouts below must agree with this struct.
    float x, y, z, u, v;
  };
  std::vector<Packed> packed = {{-1, -1, -3, 0, 0}, {1, -1, -3, 0, 0}, {1, 1, -3, 0, 0}, {-1, 1, -3, 0, 0}};
  SortedMap<uint32_t, VertexAttributeInfo> layout;
  // The last two numbers are the offset and the size in bytes. Position ends at 0 + 12 and the
  // texture coordinate at 12 + 8 = 20, which is the stride the draw has to use.
  layout.insert(0, VertexAttributeInfo(0, VertexAttributeFormatEnum::POSITION,
                                       VariableTypeEnum::ZOR_VARIABLE_VECTOR3_FLOAT, 1, 0, 12));
  layout.insert(6, VertexAttributeInfo(0, VertexAttributeFormatEnum::TEXCOORD1,
                                       VariableTypeEnum::ZOR_VARIABLE_VECTOR2_FLOAT, 1, 12, 8));
  SortedMap<uint32_t, VertexAttributeInfo> withUnreadable = layout;
  // The added normal reads the same 8 bytes as the texture coordinate, so the vertex stays 20
  // bytes long and the two layouts differ only in the attribute that is left out.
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
    // The output is captured around the execution because the attribute is refused when the draw
    // is carried out, not when it is recorded.
    const std::string log = captureStdout([&] { drawFrame(); });
    // The line must appear for the second layout and must be absent for the first, so one
    // comparison checks both directions.
    EXPECT_EQ(contains(log, "Unsupported OpenGL vertex attribute type:8. Skipping attribute"),
              attributes == &withUnreadable)
        << log;
    EXPECT_TRUE(isRGB(at(centre), 255, 255, 0));
    // The corner projects to about 64 - 64 / 3 = 42.7 on both axes. Adding 1.5 gives pixel 44,
    // inside the square, and subtracting 1.5 gives pixel 41, outside it. A wrong stride would pull
    // the later vertices out of place and uncover one of these points.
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
  // The device's buffer is deleted while the object stays held by the fixture, so the draw below
  // gets a valid pointer with nothing behind it.
  ASSERT_TRUE(m_device->deleteDeviceVertexBuffer(emptied));
  IDeviceVertexBuffer* centreSquare = vertices(square(0, 0, -3, 1));
  begin();
  // Recording accepts these draws; the reasons for skipping them come out when the buffer is
  // executed in drawFrame.
  draw(centreSquare, quad, nullptr);
  draw(centreSquare, quad, notOurs);
  draw(emptied, quad, red);
  // A record of no kind this device draws.
  m_buffer->getMutableDrawCommands().pushBack(new DeviceDraw3DCommand());
  // The valid draw comes last, so its red at the centre shows that none of the skipped records
  // ended the execution early.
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
  // The two strings are the parts of the refusal expected for a foreign buffer, before and after
  // its address, which changes from run to run. The first callback is empty because this device
  // has nothing to add at that step.
  zor_draw_3d_test::expectRefusalsInOrder<OpenGLDevice>(
      *this, colour(1, 0, 0), "The argument commandBuffer:0x", "is not an OpenGL command buffer 3D", [] {},
      [&] {
        // Ending inside a frame is allowed and changes nothing.
        EXPECT_EQ(captureStdout([&] { m_device->endCommandBuffer3D(m_buffer); }), "");
        // The count of one shows that ending the buffer kept its recorded draw.
        EXPECT_EQ(m_buffer->getDrawCommands().getSize(), 1u);
      });
}

}  // namespace zor_opengl_3d_test
