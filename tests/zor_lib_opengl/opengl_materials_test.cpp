// Materials, uniform buffers and path buffers of the OpenGL device on the software driver: the
// program's block bindings and the uniform bytes read back with the driver's own queries, the
// refusals with their lines, and the path records in either storage mode.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "lib_modules/zor_lib_opengl/opengl_buffers.h"
#include "lib_modules/zor_lib_opengl/opengl_material.h"
#include "lib_modules/zor_lib_opengl/opengl_path_buffer.h"
#include "lib_modules/zor_lib_opengl/opengl_uniform_buffer.h"
#include "zor_common/graphics/materials/i_image_texture_2d.h"
#include "zor_common/graphics/materials/i_material.h"
#include "zor_common/graphics/materials/i_uniform_buffer.h"
#include "zor_common/graphics/materials/i_uniform_buffer_descriptor.h"
#include "zor_common/math/vector3.h"
#include "zor_common/graphics/device/i_device_storage_buffer.h"
#include "zor_common/shape2d/arc.h"
#include "zor_common/shape2d/rectangle.h"
#include "zor_common/variant/variable_descriptor.h"
#include "zor_common/variant/variable_value.h"
#include "zor_graphics/materials/image_material.h"
#include "zor_lib_opengl/opengl_test_support.h"

namespace zor_opengl_materials_test {

using namespace zor;
using zor_opengl_test::captureStdout;
using zor_opengl_test::contains;

// Fixture that starts a 64x64 device and keeps two lists of references. What a test passes to hold
// or holdShape is released in TearDown, even when a fatal assertion leaves the test early. Device
// objects are not on these lists: the tests release them themselves.
class OpenGLMaterials : public zor_opengl_test::OpenGLX11Test {
 protected:
  void SetUp() override {
    OpenGLX11Test::SetUp();
    // A skip or a fatal failure in the base SetUp returns from that function but not from this
    // one, so both are asked for before a device is started.
    if (!IsSkipped() && !HasFatalFailure()) {
      startDevice(64, 64);
    }
  }
  void TearDown() override {
    // The base TearDown comes last, so the held references are given up before it runs. Clearing
    // the lists afterwards leaves no released pointers in them.
    for (IObject* object : m_held) {
      object->release();
    }
    m_held.clear();
    for (RefCountedData* shape : m_shapes) {
      shape->release();
    }
    m_shapes.clear();
    OpenGLX11Test::TearDown();
  }
  // Takes over the reference the caller got from creation and hands the pointer back in its own
  // type, so it can wrap a creating expression. A test must not release what it passes here, or
  // the object would be released twice.
  template <typename T>
  T* hold(T* p_object) {
    m_held.push_back(p_object);
    return p_object;
  }
  // Appends one scalar member to the block. The order of the calls is the order of the members,
  // and so the index a value takes in setUniform: strength is 0 and tint is 1 in
  // compositionMaterial.
  static void declare(IUniformBufferDescriptor* p_descriptor, VariableTypeEnum p_type, const char* p_name) {
    VariableDescriptor* declaration =
        new VariableDescriptor(p_type, VariableCategoryEnum::ZOR_VARIABLE_CATEGORY_SCALAR, TRUE);
    declaration->setName(String(p_name));
    p_descriptor->pushBackDescriptor(declaration);
  }
  // The viewer's picture material with a block "MaterialBlock" of a float and a vec3.
  IMaterial* compositionMaterial() {
    IImageTexture2D* texture = hold(zor_createObject<IImageTexture2D>());
    IMaterial* material = hold(zor_createImageMaterial(String("CompositionImageMaterial"), texture));
    // The descriptor is reached through the material and is not held, so no test releases it.
    // Changes made to it here are what the generator and the uniform buffers see later.
    IUniformBufferDescriptor* descriptor = material->getMutableUniformBufferDescriptor(FALSE);
    descriptor->setName(String("materialBlock"));
    descriptor->setTypeName(String("MaterialBlock"));
    // The binding checks below count on this 2, both in the linked program and in the uniform
    // buffer's m_bindingPoint.
    descriptor->setBindingPoint(2);
    // This order decides the std140 offsets: the float lies at byte 0, and the vec3, aligned to 16
    // bytes, at byte 16.
    declare(descriptor, VariableTypeEnum::ZOR_VARIABLE_FLOAT, "strength");
    declare(descriptor, VariableTypeEnum::ZOR_VARIABLE_VECTOR3_FLOAT, "tint");
    return material;
  }
  static std::vector<uint8_t> bufferBytes(GLuint p_buffer, size_t p_size) {
    // The fill is neither zero nor an expected value, so a query that fails and writes nothing
    // shows up as a mismatch instead of passing for zeroed padding.
    std::vector<uint8_t> bytes(p_size, 0xCD);
    // The buffer stays bound to GL_UNIFORM_BUFFER after the read.
    zor_gl().glBindBuffer(GL_UNIFORM_BUFFER, p_buffer);
    zor_gl().glGetBufferSubData(GL_UNIFORM_BUFFER, 0, static_cast<GLsizeiptr>(p_size), bytes.data());
    return bytes;
  }

  // The counterpart of hold for shapes, which are kept as RefCountedData and not as IObject and so
  // need a list of their own. The same rule holds: the fixture releases them, not the test.
  template <typename T>
  T* holdShape(T* p_shape) {
    m_shapes.push_back(p_shape);
    return p_shape;
  }

  std::vector<IObject*> m_held;
  std::vector<RefCountedData*> m_shapes;
};

TEST_F(OpenGLMaterials, TheCompositionMaterialLinksWithItsBlocksAtTheFixedBindings) {
  IMaterial* material = compositionMaterial();
  IDeviceMaterial* deviceMaterial = m_device->createDeviceMaterial(material, nullptr);
  ASSERT_NE(deviceMaterial, nullptr);
  // The cast gives access to the program and the generated sources, which the checks below read
  // directly.
  OpenGLMaterial* glMaterial = static_cast<OpenGLMaterial*>(deviceMaterial);
  ASSERT_NE(glMaterial->m_program, 0u);
  EXPECT_TRUE(contains(std::string(glMaterial->m_fragmentSource.getData()), "MaterialBlock"));
  // Block names with the binding each must have after linking. The 2 of MaterialBlock comes from
  // the descriptor; this test sets none of the other four.
  const struct {
    const char* m_block;
    GLint m_binding;
  } rows[] = {{"EnvironmentUBO", 0}, {"TransformUBO", 1}, {"MaterialBlock", 2},
              {"VertexPushConsts", 12}, {"FragmentPushConsts", 13}};
  for (const auto& row : rows) {
    const GLuint index = zor_gl().glGetUniformBlockIndex(glMaterial->m_program, row.m_block);
    // The driver answers GL_INVALID_INDEX for a name that is not an active block of the program.
    // The assertion stops here because the next query would be an error with that index.
    ASSERT_NE(index, GL_INVALID_INDEX) << row.m_block;
    // No block can have binding -1, so a query that writes nothing fails the comparison, also for
    // the row that expects 0.
    GLint binding = -1;
    zor_gl().glGetActiveUniformBlockiv(glMaterial->m_program, index, GL_UNIFORM_BLOCK_BINDING, &binding);
    EXPECT_EQ(binding, row.m_binding) << row.m_block;
  }
  // Deleting empties the device material but does not free the object: its program and source are
  // still read below, and the reference is given up by release at the end.
  EXPECT_TRUE(m_device->deleteDeviceMaterial(deviceMaterial));
  EXPECT_EQ(glMaterial->m_program, 0u);
  EXPECT_EQ(glMaterial->m_vertexSource.getLength(), 0u);
  deviceMaterial->release();
}

TEST_F(OpenGLMaterials, AMaterialTheGeneratorRefusesGetsNoProgram) {
  IMaterial* material = compositionMaterial();
  // Not a GLSL identifier: the generator gives up on the block.
  material->getMutableUniformBufferDescriptor(FALSE)->setTypeName(String("2 bad"));
  IDeviceMaterial* deviceMaterial = nullptr;
  // The creation runs inside the capture so that the refusal's line comes back as text. The result
  // leaves through the captured variable.
  const std::string log = captureStdout([&] { deviceMaterial = m_device->createDeviceMaterial(material, nullptr); });
  EXPECT_EQ(deviceMaterial, nullptr);
  EXPECT_TRUE(contains(log, "Unable to generate GLSL shaders for OpenGL material")) << log;
  // A null material also gives a null result; here only the result is checked, not a line.
  EXPECT_EQ(m_device->createDeviceMaterial(nullptr, nullptr), nullptr);
}

TEST_F(OpenGLMaterials, UniformBytesFollowTheSharedStd140Layout) {
  IMaterial* material = compositionMaterial();
  IUniformBuffer* values = hold(zor_createObject<IUniformBuffer>());
  // The pointers stay in use after setUniform takes them: strength is changed further down, and
  // the update can see the new number because the uniform buffer refers to this same object.
  VariableValue* strength = new VariableValue(VariableTypeEnum::ZOR_VARIABLE_FLOAT);
  strength->setValueFloat(0.25f);
  VariableValue* tint = new VariableValue(VariableTypeEnum::ZOR_VARIABLE_VECTOR3_FLOAT);
  tint->setValueVector3Float(Vector3<float>(1, 2, 3));
  ASSERT_TRUE(values->setUniform(0, strength));
  ASSERT_TRUE(values->setUniform(1, tint));
  const IUniformBufferDescriptor* descriptor = material->getUniformBufferDescriptor();
  IDeviceUniformBuffer* deviceBuffer = m_device->createDeviceUniformBuffer(values, descriptor);
  ASSERT_NE(deviceBuffer, nullptr);
  OpenGLUniformBuffer* buffer = static_cast<OpenGLUniformBuffer*>(deviceBuffer);
  // The float takes bytes 0 to 3 and the vec3 bytes 16 to 27. The end at 28 is rounded up to the
  // next multiple of 16, which gives 32.
  EXPECT_EQ(buffer->m_size, 32u);
  EXPECT_EQ(buffer->m_bindingPoint, 2u);
  // Index 0 is strength, 1 to 3 are the gap before the vec3, 4 to 6 are tint and 7 is the tail.
  // The comparison covers all 32 bytes, so the padding has to be written as zero too.
  float expected[8] = {0.25f, 0, 0, 0, 1, 2, 3, 0};
  std::vector<uint8_t> bytes = bufferBytes(buffer->m_buffer, 32);
  EXPECT_EQ(std::memcmp(bytes.data(), expected, 32), 0);

  // The same length keeps the store, only the content changes.
  const GLuint name = buffer->m_buffer;
  strength->setValueFloat(4.0f);
  ASSERT_TRUE(m_device->updateDeviceUniformBuffer(deviceBuffer, values, descriptor));
  // An unchanged name shows that the update wrote into the existing buffer object and did not make
  // a new one.
  EXPECT_EQ(buffer->m_buffer, name);
  expected[0] = 4.0f;
  bytes = bufferBytes(buffer->m_buffer, 32);
  EXPECT_EQ(std::memcmp(bytes.data(), expected, 32), 0);

  // A direct write makes the buffer forget what the last update wrote: the same values go in again.
  const float other[8] = {9, 9, 9, 9, 9, 9, 9, 9};
  ASSERT_TRUE(buffer->uploadData(0, 32, other));
  // The values equal those of the update before. If the buffer still remembered them, it could
  // skip the write and the nines would stay.
  ASSERT_TRUE(m_device->updateDeviceUniformBuffer(deviceBuffer, values, descriptor));
  bytes = bufferBytes(buffer->m_buffer, 32);
  EXPECT_EQ(std::memcmp(bytes.data(), expected, 32), 0);

  // A length of zero succeeds without looking at the pointer, so null is accepted here.
  EXPECT_TRUE(buffer->uploadData(0, 0, nullptr));
  // Offset 16 and size 32 each fit a 32-byte buffer; their sum of 48 does not, so the range must
  // be checked as a whole.
  std::string log = captureStdout([&] { EXPECT_FALSE(buffer->uploadData(16, 32, expected)); });
  EXPECT_TRUE(contains(log, "Uniform subdata range (offset:16 size:32) is out of uniform buffer range (size:32)"))
      << log;
  EXPECT_TRUE(m_device->deleteDeviceUniformBuffer(deviceBuffer));
  EXPECT_EQ(buffer->m_buffer, 0u);
  // These 4 bytes would lie inside the former 32, so the refusal comes from the missing buffer
  // object and not from the range check.
  log = captureStdout([&] { EXPECT_FALSE(buffer->uploadData(0, 4, expected)); });
  EXPECT_TRUE(contains(log, "OpenGL uniform buffer has no device resource. Unable to upload data")) << log;
  deviceBuffer->release();
}

TEST_F(OpenGLMaterials, UniformBufferMisuseIsRefusedWithItsLine) {
  IMaterial* material = compositionMaterial();
  const IUniformBufferDescriptor* descriptor = material->getUniformBufferDescriptor();
  IUniformBuffer* oneValue = hold(zor_createObject<IUniformBuffer>());
  // One value stands against a descriptor of two members, which is the mismatch the first row
  // expects.
  ASSERT_TRUE(oneValue->setUniform(0, new VariableValue(VariableTypeEnum::ZOR_VARIABLE_FLOAT)));
  IUniformBufferDescriptor* strings = hold(zor_createObject<IUniformBufferDescriptor>());
  // One string member matches the one value in number, so the count check passes. The refusal then
  // comes from the size: a string adds nothing to the block and the total is 0.
  declare(strings, VariableTypeEnum::ZOR_VARIABLE_STRING, "label");
  IDeviceUniformBuffer* made = nullptr;
  // A descriptor, which may be null, and a part of the line its refusal must log.
  struct Row {
    const IUniformBufferDescriptor* m_descriptor;
    const char* m_line;
  };
  const Row rows[] = {
      {descriptor, "mismatches uniform buffer"},
      {strings, "Uniform buffer size is 0. Unable to update uniform buffer data"},
      {nullptr, "Uniform buffer descriptor is NULL. Unable to update uniform buffer data"},
  };
  for (const Row& row : rows) {
    const std::string log = captureStdout([&] { made = m_device->createDeviceUniformBuffer(oneValue, row.m_descriptor); });
    // A refused creation returns null, so there is nothing to release in this loop.
    EXPECT_EQ(made, nullptr) << row.m_line;
    EXPECT_TRUE(contains(log, row.m_line)) << log;
  }
}

// The bytes a storage buffer holds, from its buffer object or its integer texture.
std::vector<uint8_t> storedBytes(IDeviceStorageBuffer* p_storage, size_t p_size) {
  OpenGLStorageBuffer* storage = static_cast<OpenGLStorageBuffer*>(p_storage);
  std::vector<uint8_t> bytes;
  if (storage->m_textureMode) {
    // A texel holds four 32-bit words, 16 bytes. glGetTexImage writes the whole level, so the
    // vector must hold the full texture even when p_size ends inside it.
    bytes.assign(static_cast<size_t>(storage->m_textureWidth) * storage->m_textureHeight * 16, 0);
    zor_gl().glBindTexture(GL_TEXTURE_2D, storage->m_texture);
    // The integer format with unsigned ints hands the stored bits over without conversion, so they
    // can be compared as raw bytes.
    zor_gl().glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA_INTEGER, GL_UNSIGNED_INT, bytes.data());
    zor_gl().glBindTexture(GL_TEXTURE_2D, 0);
  } else {
    bytes.assign(p_size, 0);
    zor_gl().glBindBuffer(GL_SHADER_STORAGE_BUFFER, storage->m_buffer);
    zor_gl().glGetBufferSubData(GL_SHADER_STORAGE_BUFFER, 0, static_cast<GLsizeiptr>(p_size), bytes.data());
  }
  // In texture mode this cuts off the texels beyond the asked size, so both modes return exactly
  // p_size bytes.
  bytes.resize(p_size);
  return bytes;
}

// Reads the 4-byte word at p_index, counted in words and not in bytes. There is no range check: 4
// * p_index + 4 must not pass the vector's size. Copying keeps the read free of alignment rules.
uint32_t word(const std::vector<uint8_t>& p_bytes, size_t p_index) {
  uint32_t value = 0;
  std::memcpy(&value, p_bytes.data() + 4 * p_index, 4);
  return value;
}

// Takes the bits as they are instead of converting the number: 0x41200000 becomes 10.0f.
float asFloat(uint32_t p_bits) {
  float value = 0;
  std::memcpy(&value, &p_bits, 4);
  return value;
}

TEST_F(OpenGLMaterials, PathRecordsLandInStorageInEitherMode) {
  for (int textures = 0; textures < 2; ++textures) {
    SCOPED_TRACE(textures);
    // Pass 0 keeps records in buffers, pass 1 in textures. The mode is set before the path buffer
    // is created, because the storage objects made then carry it in m_textureMode.
    m_device->getGLSLGenerator()->setStorageInTextures(textures);
    Rectangle<float>* square = holdShape(new Rectangle<float>(ExtVector2<float>(Vector2<float>(0, 0), 0, 0), 10, 10));
    IDevicePathBuffer* created = m_device->createDevicePathBufferFromShape2D(square, Rect<float>(0, 0, 10, 10));
    ASSERT_NE(created, nullptr);
    OpenGLPathBuffer* path = static_cast<OpenGLPathBuffer*>(created);
    ASSERT_NE(path->m_contours, nullptr);
    ASSERT_NE(path->m_segments, nullptr);
    EXPECT_EQ(static_cast<OpenGLStorageBuffer*>(path->m_contours)->m_textureMode, textures == 1);
    // One contour is a record of 12 words, 48 bytes. Each of the square's four sides is a segment
    // of 16 words, 64 bytes, which makes 256.
    EXPECT_EQ(static_cast<OpenGLStorageBuffer*>(path->m_contours)->m_size, 48u);
    EXPECT_EQ(static_cast<OpenGLStorageBuffer*>(path->m_segments)->m_size, 256u);
    const std::vector<uint8_t> contour = storedBytes(path->m_contours, 48);
    const float bounds[4] = {0, 0, 10, 10};
    for (size_t i = 0; i < 4; ++i) {
      EXPECT_EQ(asFloat(word(contour, i)), bounds[i]) << "bounds word " << i;
    }
    // Where the outline starts is the builder's choice; then first segment, count, closed, 0.
    const uint32_t counts[4] = {0, 4, 1, 0};
    // Words 8 to 11 are the last 16 bytes of the 48-byte record. Words 4 to 7 are left unchecked,
    // as they depend on the start point.
    for (size_t i = 0; i < 4; ++i) {
      EXPECT_EQ(word(contour, 8 + i), counts[i]) << "contour word " << 8 + i;
    }
    const std::vector<uint8_t> segments = storedBytes(path->m_segments, 256);
    // A segment's record begins at word 16 * s. For the last one, s = 3, the two checked words are
    // 60 and 61 of 64.
    for (size_t s = 0; s < 4; ++s) {
      EXPECT_EQ(word(segments, 16 * s + 12), 0u) << "segment " << s << " is a line";
      EXPECT_EQ(word(segments, 16 * s + 13), 0u) << "segment " << s << " belongs to contour 0";
    }

    // A shape that gives nothing keeps the previous records; deleting twice is harmless.
    IDeviceStorageBuffer* kept = path->m_contours;
    Arc<float>* empty = holdShape(new Arc<float>(ExtVector2<float>(Vector2<float>(0, 0), 0, 0), Vector2<float>(1, 1),
                                                 0.0f, std::numeric_limits<float>::quiet_NaN(), FALSE));
    const std::string log = captureStdout(
        [&] { EXPECT_FALSE(m_device->updateDevicePathBufferFromShape2D(created, empty, Rect<float>(0, 0, 0, 0))); });
    if (textures == 0) {
      // The logger folds the same line repeated into its run, so only the first pass shows it.
      EXPECT_TRUE(contains(log, "Unable to build GPU path data from Shape2D")) << log;
    }
    // The same pointer as before the failed update shows that the contour storage was not replaced
    // or dropped.
    EXPECT_EQ(path->m_contours, kept);
    EXPECT_TRUE(m_device->deleteDevicePathBuffer(created));
    EXPECT_EQ(path->m_contours, nullptr);
    // The first call has emptied the path buffer but the object still lives until the release
    // below, so a second call is valid and reports success.
    EXPECT_TRUE(m_device->deleteDevicePathBuffer(created));
    created->release();
  }
}

}  // namespace zor_opengl_materials_test
