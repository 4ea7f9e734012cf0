// The device's buffers and image textures on the software driver: what lands in the driver's
// objects, read back with its own queries; the ranges and rectangles it refuses; opaque sampling
// of formats whose fourth byte is padding; copies through both of the driver's paths; the shared
// texture holder.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "lib_modules/zor_lib_opengl/opengl_buffers.h"
#include "lib_modules/zor_lib_opengl/opengl_image_texture_2d.h"
#include "lib_modules/zor_lib_opengl/opengl_shared_texture.h"
#include "zor_common/application/object_factory_slots_picture.h"
#include "zor_common/containers/sorted_map.h"
#include "zor_common/graphics/device/i_device_index_buffer.h"
#include "zor_common/graphics/device/i_device_storage_buffer.h"
#include "zor_common/graphics/device/i_device_vertex_buffer.h"
#include "zor_common/graphics/materials/i_image_texture_2d.h"
#include "zor_common/graphics/values/vertex_attribute_info.h"
#include "zor_common/picture/frame_codec_enums.h"
#include "zor_common/picture/i_image.h"
#include "zor_lib_opengl/opengl_test_support.h"

namespace zor_opengl_resources_test {

using namespace zor;
using zor_opengl_test::captureStdout;
using zor_opengl_test::contains;
using zor_opengl_test::PixelRGB;
using zor_opengl_test::readPixel;

// Fixture with a 64x64 device, a maker of test images and a reader of textures. Images belong to
// the fixture and are released in TearDown; device buffers and textures are released by the tests.
class OpenGLResources : public zor_opengl_test::OpenGLX11Test {
 protected:
  void SetUp() override {
    OpenGLX11Test::SetUp();
    // The same guard as any derived SetUp needs: after a skip or a fatal failure in the base this
    // function still goes on, and there would be nothing to start a device on.
    if (!IsSkipped() && !HasFatalFailure()) {
      startDevice(64, 64);
    }
  }
  void TearDown() override {
    // Images go before the base teardown runs. Tests must not release what image() returned.
    for (IImage* image : m_images) {
      image->release();
    }
    OpenGLX11Test::TearDown();
  }

  // An image of its own memory, each pixel's bytes from p_pixel(x, y, byte).
  template <typename F>
  IImage* image(uint32_t p_width, uint32_t p_height, PixelFormatEnum p_format, uint32_t p_bytes, F p_pixel) {
    IImage* result = zor_createObject<IImage>();
    // Asks for rows without gaps, p_width * p_bytes each. The loop below still steps by
    // getPitch(), so it writes to the right place whatever pitch the image reports.
    result->init(p_width, p_height, p_width * p_bytes, p_format, ColorSpaceEnum::RGB, PixelFormatEnum::NONE, 0);
    for (uint32_t y = 0; y < p_height; ++y) {
      for (uint32_t x = 0; x < p_width; ++x) {
        for (uint32_t b = 0; b < p_bytes; ++b) {
          // The byte index counts in memory order, not by channel: in BGRA byte 0 is blue and byte
          // 2 is red, in RGBA it is the other way round.
          result->getData()[y * result->getPitch() + x * p_bytes + b] = p_pixel(x, y, b);
        }
      }
    }
    m_images.push_back(result);
    return result;
  }
  // The texture's level 0 in p_format.
  static std::vector<uint8_t> texels(IDeviceImageTexture2D* p_texture, GLenum p_format = GL_BGRA) {
    // Four bytes per texel are assumed, so p_format must name four channels. The default GL_BGRA
    // gives the byte order of a BGRA_32 image, which lets a result be compared with getData()
    // directly.
    std::vector<uint8_t> bytes(static_cast<size_t>(p_texture->getWidth()) * p_texture->getHeight() * 4);
    // An alignment of 1 lets the driver pack rows without gaps, as the vector's size requires. The
    // setting stays in force after the call.
    zor_gl().glPixelStorei(GL_PACK_ALIGNMENT, 1);
    zor_gl().glBindTexture(GL_TEXTURE_2D, static_cast<OpenGLImageTexture2D*>(p_texture)->getTextureName());
    zor_gl().glGetTexImage(GL_TEXTURE_2D, 0, p_format, GL_UNSIGNED_BYTE, bytes.data());
    zor_gl().glBindTexture(GL_TEXTURE_2D, 0);
    return bytes;
  }

  std::vector<IImage*> m_images;
};

TEST_F(OpenGLResources, IndexBuffersCountByTheirTypeAndRefuseOtherTypes) {
  struct Case {
    VariableTypeEnum m_type;
    uint32_t m_count;
  };
  // The count is the whole number of indices in 10 bytes: 10 / 1 = 10, 10 / 2 = 5, and 10 / 4 = 2
  // with two bytes left over.
  const Case cases[] = {{VariableTypeEnum::ZOR_VARIABLE_UINT8, 10},
                        {VariableTypeEnum::ZOR_VARIABLE_UINT16, 5},
                        {VariableTypeEnum::ZOR_VARIABLE_UINT32, 2}};
  uint8_t data[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  for (const Case& c : cases) {
    IDeviceIndexBuffer* buffer = m_device->createDeviceIndexBuffer(c.m_type, sizeof(data), data);
    ASSERT_NE(buffer, nullptr);
    EXPECT_EQ(buffer->getIndexCount(), c.m_count);
    buffer->release();
  }
  const std::string log = captureStdout([&] {
    // A signed 16-bit index has the right width but is refused for its type. The next call has a
    // supported type and fails for its size of 0.
    EXPECT_EQ(m_device->createDeviceIndexBuffer(VariableTypeEnum::ZOR_VARIABLE_INT16, sizeof(data), data), nullptr);
    EXPECT_EQ(m_device->createDeviceIndexBuffer(VariableTypeEnum::ZOR_VARIABLE_UINT16, 0, data), nullptr);
  });
  EXPECT_TRUE(contains(log, "Unsupported OpenGL index buffer type. Only UINT8, UINT16 and UINT32 are supported"))
      << log;
  EXPECT_TRUE(contains(log, "Index buffer size is 0. Unable to create index buffer")) << log;
}

TEST_F(OpenGLResources, BufferWritesLandInTheDriversObjectWithinTheirRange) {
  uint8_t data[16] = {};
  // Each byte holds its own position, so a byte that moved or was overwritten can be told from its
  // value.
  for (uint8_t i = 0; i < 16; ++i) {
    data[i] = i;
  }
  IDeviceVertexBuffer* vertices =
      m_device->createDeviceVertexBuffer(SortedMap<uint32_t, VertexAttributeInfo>(), sizeof(data), data);
  ASSERT_NE(vertices, nullptr);
  uint8_t patch[4] = {0xA0, 0xA1, 0xA2, 0xA3};
  // Offset 12 and size 4 end exactly at 16, the last range that still fits.
  ASSERT_TRUE(m_device->updateDeviceVertexBufferSubData(vertices, 12, 4, patch));
  OpenGLVertexBuffer* buffer = static_cast<OpenGLVertexBuffer*>(vertices);
  uint8_t read[16] = {};
  zor_gl().glBindBuffer(GL_ARRAY_BUFFER, buffer->m_object.m_buffer);
  zor_gl().glGetBufferSubData(GL_ARRAY_BUFFER, 0, 16, read);
  // Byte 11 lies just before the patch and must be untouched; 12 and 15 are the patch's first and
  // last bytes.
  EXPECT_EQ(read[11], 11);
  EXPECT_EQ(read[12], 0xA0);
  EXPECT_EQ(read[15], 0xA3);

  // Ranges beyond the buffer, sums that wrap included, write nothing.
  std::string log = captureStdout([&] {
    // 13 + 4 = 17 is one byte too far. In the next call SIZE_MAX + 2 wraps round to 1, which a
    // plain sum would let pass.
    EXPECT_FALSE(m_device->updateDeviceVertexBufferSubData(vertices, 13, 4, patch));
    EXPECT_FALSE(m_device->updateDeviceVertexBufferSubData(vertices, SIZE_MAX, 2, patch));
    EXPECT_FALSE(m_device->updateDeviceVertexBufferSubData(vertices, 0, 4, nullptr));
    // An empty range at the very end is valid, and with no bytes to read the null pointer does not
    // matter.
    EXPECT_TRUE(m_device->updateDeviceVertexBufferSubData(vertices, 16, 0, nullptr));
  });
  EXPECT_TRUE(contains(log, "Vertex subdata range (offset:13 size:4) is out of vertex buffer range (size:16). Unable "
                            "to update vertex buffer data"))
      << log;
  EXPECT_TRUE(contains(log, "Vertex subdata pointer is NULL. Unable to update vertex buffer data")) << log;
  zor_gl().glGetBufferSubData(GL_ARRAY_BUFFER, 0, 16, read);
  // A refused write at offset 13 would have put the patch's third byte, 0xA2, here, so 0xA3 shows
  // that nothing of it was written.
  EXPECT_EQ(read[15], 0xA3);

  ASSERT_TRUE(m_device->deleteDeviceVertexBuffer(vertices));
  // The delete removed the buffer object but not the C++ object, which can still be passed in
  // until the release below.
  log = captureStdout([&] { EXPECT_FALSE(m_device->updateDeviceVertexBufferSubData(vertices, 0, 4, patch)); });
  EXPECT_TRUE(contains(log, "OpenGL vertex buffer has no device resource. Unable to upload data")) << log;
  vertices->release();

  // A storage buffer in buffer mode is a shader storage buffer holding the same bytes.
  uint8_t bytes[20] = {};
  // The first 16 bytes are the counting pattern and the last four stay zero until the patch
  // replaces them.
  std::memcpy(bytes, data, 16);
  IDeviceStorageBuffer* storage = m_device->createDeviceStorageBuffer(20, bytes);
  ASSERT_NE(storage, nullptr);
  OpenGLStorageBuffer* ssbo = static_cast<OpenGLStorageBuffer*>(storage);
  EXPECT_FALSE(ssbo->m_textureMode);
  // 16 + 4 = 20 again ends exactly at the size, while the later attempt at 17 reaches 21 and is
  // refused.
  ASSERT_TRUE(m_device->updateDeviceStorageBufferSubData(storage, 16, 4, patch));
  uint8_t stored[20] = {};
  zor_gl().glBindBuffer(GL_SHADER_STORAGE_BUFFER, ssbo->m_buffer);
  zor_gl().glGetBufferSubData(GL_SHADER_STORAGE_BUFFER, 0, 20, stored);
  EXPECT_EQ(std::memcmp(stored, data, 16), 0);
  EXPECT_EQ(std::memcmp(stored + 16, patch, 4), 0);
  log = captureStdout([&] { EXPECT_FALSE(m_device->updateDeviceStorageBufferSubData(storage, 17, 4, patch)); });
  EXPECT_TRUE(contains(log, "Storage subdata range (offset:17 size:4) is out of storage buffer range (size:20). "
                            "Unable to update storage buffer data"))
      << log;
  storage->release();
}

TEST_F(OpenGLResources, StorageInTexturesIsAnIntegerTextureOfTheSameBytes) {
  // Has to come before the creation: the generator's setting decides which kind of storage the new
  // buffer gets.
  m_device->getGLSLGenerator()->setStorageInTextures(1);
  uint8_t data[20];
  for (uint8_t i = 0; i < 20; ++i) {
    // Starting at 0x10 keeps zero out of the data, so it cannot be confused with the zero padding
    // checked below.
    data[i] = static_cast<uint8_t>(0x10 + i);
  }
  IDeviceStorageBuffer* storage = m_device->createDeviceStorageBuffer(20, data);
  ASSERT_NE(storage, nullptr);
  OpenGLStorageBuffer* buffer = static_cast<OpenGLStorageBuffer*>(storage);
  EXPECT_TRUE(buffer->m_textureMode);
  // 20 bytes need two texels of 16 bytes, 20 / 16 rounded up, and both fit in one row.
  EXPECT_EQ(buffer->m_textureWidth, 2u);
  EXPECT_EQ(buffer->m_textureHeight, 1u);
  uint8_t patch[4] = {0xEE, 0xEF, 0xF0, 0xF1};
  // Bytes 4 to 7 are the second word of the first texel. The update must keep the texel's other
  // three words.
  ASSERT_TRUE(m_device->updateDeviceStorageBufferSubData(storage, 4, 4, patch));
  // The driver returns the whole level, two texels of four words, so 32 bytes are needed although
  // 20 were stored.
  uint32_t words[8] = {};
  zor_gl().glBindTexture(GL_TEXTURE_2D, buffer->m_texture);
  zor_gl().glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA_INTEGER, GL_UNSIGNED_INT, words);
  // Bytes 20 to 31 stay zero here, so the comparison also requires the unused end of the second
  // texel to be zero.
  uint8_t expected[32] = {};
  std::memcpy(expected, data, 20);
  std::memcpy(expected + 4, patch, 4);
  EXPECT_EQ(std::memcmp(words, expected, sizeof(expected)), 0);
  storage->release();

  // At the fall-back maximum of 1024 texels a side: 16 MiB fits, 16 bytes more do not.
  OpenGLEntryPoints& gl = zor_openGLState().m_gl;
  const auto getIntegerv = gl.glGetIntegerv;
  // With this entry null the device cannot ask for the maximum texture size and uses its
  // fall-back. The table is shared by the whole module, so the old pointer must go back.
  gl.glGetIntegerv = nullptr;
  // 16 MiB is 16777216 bytes, or 1048576 texels, exactly 1024 rows of 1024. The 16 bytes added
  // below make one more texel and would need row 1025.
  IDeviceStorageBuffer* largest = m_device->createDeviceStorageBuffer(16u << 20, nullptr);
  IDeviceStorageBuffer* beyond = nullptr;
  const std::string log =
      captureStdout([&] { beyond = m_device->createDeviceStorageBuffer((16u << 20) + 16, nullptr); });
  // Put back before the assertion, since a failed ASSERT leaves the test at once and the null
  // entry would remain.
  gl.glGetIntegerv = getIntegerv;
  ASSERT_NE(largest, nullptr);
  EXPECT_EQ(static_cast<OpenGLStorageBuffer*>(largest)->m_textureHeight, 1024u);
  largest->release();
  EXPECT_EQ(beyond, nullptr);
  EXPECT_TRUE(contains(log, "Texture-backed storage buffer is too large for max texture size:1024")) << log;
}

TEST_F(OpenGLResources, ImageUploadsReadBackAndPeerRectanglesStayInside) {
  // x * 16 + y * 4 + b differs for every byte of the 8x4 image, so any shift or swap shows. The
  // largest, 112 + 12 + 3 = 127, stays clear of the 0xFF used below.
  IImage* frame = image(8, 4, PixelFormatEnum::BGRA_32, 4,
                        [](uint32_t x, uint32_t y, uint32_t b) { return static_cast<uint8_t>(x * 16 + y * 4 + b); });
  // A size of 0 by 0 and the format NONE leave both to the image, which the width of 8 confirms.
  IDeviceImageTexture2D* texture = m_device->createDeviceImageTexture2DFromImage(0, 0, PixelFormatEnum::NONE, frame);
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->getWidth(), 8u);
  EXPECT_EQ(texels(texture), std::vector<uint8_t>(frame->getData(), frame->getData() + 8 * 4 * 4));

  // Changed rectangles from a peer: one reaching out of the source is cut to it, one of negative
  // size writes nothing.
  IImage* white = image(8, 4, PixelFormatEnum::BGRA_32, 4, [](uint32_t, uint32_t, uint32_t) { return 0xFF; });
  Array<Rect<int>> changed;
  // Spans -2 to 1 on both axes, so just the 2x2 corner at 0, 0 is left of it. The next one has a
  // width of -3 and must not be taken for a large unsigned size.
  changed.pushBack(Rect<int>(-2, -2, 4, 4));
  changed.pushBack(Rect<int>(6, 0, -3, 2));
  ASSERT_TRUE(m_device->updateDeviceTexture2DSubImage(texture, Rect<int>(0, 0, 8, 4), &changed, 0, 0, white));
  const std::vector<uint8_t> updated = texels(texture);
  for (uint32_t y = 0; y < 4; ++y) {
    for (uint32_t x = 0; x < 8; ++x) {
      const bool inside = x < 2 && y < 2;
      // Compares the first byte of each texel: white inside the cut rectangle, the original frame
      // everywhere else.
      EXPECT_EQ(updated[(y * 8 + x) * 4], inside ? 0xFF : frame->getData()[(y * 8 + x) * 4]) << x << "," << y;
    }
  }

  struct Case {
    Rect<int> m_source;
    int32_t m_x;
    int32_t m_y;
    const char* m_message;
  };
  // The logger folds a line that repeats the one before, so no two neighbours share a text.
  const Case cases[] = {
      {Rect<int>(0, 0, 0, 4), 0, 0, "Invalid source rectangle. Unable to update texture data"},
      {Rect<int>(0, 0, 4, 4), -1, 0, "Destination rectangle is outside the OpenGL texture. Unable to update texture data"},
      {Rect<int>(-1, 0, 4, 4), 0, 0, "Invalid source rectangle. Unable to update texture data"},
      {Rect<int>(0, 0, 4, 4), 5, 0, "Destination rectangle is outside the OpenGL texture. Unable to update texture data"},
      {Rect<int>(6, 0, 4, 4), 0, 0, "src x:6 + src width:4 is greater than subimage width:8. Unable to update texture data"},
  };
  // The two destination rows fail on either side: x = -1, and 5 + 4 = 9 in a texture 8 wide. The
  // last row fails on the source, where 6 + 4 = 10 passes the image's width of 8.
  for (const Case& c : cases) {
    bool_t updatedOk = TRUE;
    const std::string log = captureStdout([&] {
      // Null for the changed rectangles means the whole source rectangle is wanted, so its own
      // checks decide.
      updatedOk = m_device->updateDeviceTexture2DSubImage(texture, c.m_source, nullptr, c.m_x, c.m_y, white);
    });
    EXPECT_FALSE(updatedOk) << c.m_message;
    EXPECT_TRUE(contains(log, c.m_message)) << c.m_message << ": " << log;
  }
  // The full read equals the one before the loop, so none of the refused updates wrote a part of
  // its data.
  EXPECT_EQ(texels(texture), updated);
  // With no image to take a size from, 0 by 0 cannot be resolved and no texture is made.
  const std::string log = captureStdout(
      [&] { EXPECT_EQ(m_device->createDeviceImageTexture2DFromImage(0, 0, PixelFormatEnum::NONE, nullptr), nullptr); });
  EXPECT_TRUE(contains(log, "Invalid OpenGL texture dimensions and NULL source image")) << log;
  texture->release();
}

TEST_F(OpenGLResources, AFormatTheDriverCannotReadIsConvertedRectangleByRectangle) {
  // The cast wraps sums above 255: at x = 7, y = 3, byte 3 the value is 140 + 15 + 150 = 305,
  // stored as 49.
  IImage* frame = image(8, 4, PixelFormatEnum::ARGB_32, 4,
                        [](uint32_t x, uint32_t y, uint32_t b) { return static_cast<uint8_t>(x * 20 + y * 5 + b * 50); });
  IImage* reference = image(8, 4, PixelFormatEnum::RGBA_32, 4, [](uint32_t, uint32_t, uint32_t) { return 0; });
  // The expected bytes come from the image's own conversion of the whole frame, so the
  // rectangle-wise upload is measured against it and not against hand-written values.
  ASSERT_TRUE(frame->convert(0, 8, 4, reference, 0, FALSE));
  // The texture begins as zeros, so a texel written outside the changed rectangles can be seen.
  IImage* zero = image(8, 4, PixelFormatEnum::RGBA_32, 4, [](uint32_t, uint32_t, uint32_t) { return 0; });
  IDeviceImageTexture2D* texture = m_device->createDeviceImageTexture2DFromImage(0, 0, PixelFormatEnum::NONE, zero);
  ASSERT_NE(texture, nullptr);
  Array<Rect<int>> changed;
  // Covers x 1 to 2 and y 1 to 2. The second rectangle covers x 5 to 7 over all four rows; the
  // condition inside the loop below states the same two areas.
  changed.pushBack(Rect<int>(1, 1, 2, 2));
  changed.pushBack(Rect<int>(5, 0, 3, 4));
  ASSERT_TRUE(m_device->updateDeviceTexture2DSubImage(texture, Rect<int>(0, 0, 8, 4), &changed, 0, 0, frame));
  // Read as RGBA because the reference is in that order; the default BGRA would swap red and blue
  // in the comparison.
  const std::vector<uint8_t> stored = texels(texture, GL_RGBA);
  for (uint32_t y = 0; y < 4; ++y) {
    for (uint32_t x = 0; x < 8; ++x) {
      const bool inside = (x >= 1 && x < 3 && y >= 1 && y < 3) || x >= 5;
      for (uint32_t b = 0; b < 4; ++b) {
        EXPECT_EQ(stored[(y * 8 + x) * 4 + b], inside ? reference->getData()[(y * 8 + x) * 4 + b] : 0)
            << x << "," << y << " byte " << b;
      }
    }
  }
  texture->release();
}

TEST_F(OpenGLResources, AFrameWhosePaddingIsZeroSamplesOpaque) {
  // Red in BGRX with a padding byte of 0, drawn with blending over a blue clear.
  IImage* frame = image(4, 4, PixelFormatEnum::BGRX_32, 4,
                        [](uint32_t, uint32_t, uint32_t b) { return static_cast<uint8_t>(b == 2 ? 0xFF : 0); });
  IDeviceImageTexture2D* texture = m_device->createDeviceImageTexture2DFromImage(0, 0, PixelFormatEnum::NONE, frame);
  ASSERT_NE(texture, nullptr);
  // The programs must be made before getTexturedProgram is asked for one.
  ASSERT_TRUE(m_device->createFixedPrograms(TRUE));
  const OpenGLEntryPoints& gl = zor_gl();
  float environment[64] = {};
  // Sets the diagonal of the first 16 floats, an identity matrix; the other 48 floats stay zero.
  environment[0] = environment[5] = environment[10] = environment[15] = 1.0f;
  GLuint uniforms = 0;
  ASSERT_TRUE(m_device->createUniformBufferObject(0, sizeof(environment), environment, uniforms));
  // Four vertices of x, y, u, v, 16 bytes each. As a strip they cover clip space from -1 to 1, so
  // the whole viewport is drawn.
  const float quad[] = {-1, -1, 0, 0, 1, -1, 1, 0, -1, 1, 0, 1, 1, 1, 1, 1};
  GLuint vertices = 0;
  ASSERT_TRUE(zor_openGLCreateBuffer(GL_ARRAY_BUFFER, sizeof(quad), quad, GL_STATIC_DRAW, vertices));
  GLuint array = 0;
  gl.glGenVertexArrays(1, &array);
  gl.glBindVertexArray(array);
  gl.glEnableVertexAttribArray(0);
  gl.glEnableVertexAttribArray(1);
  // The pointer calls take the buffer bound to GL_ARRAY_BUFFER at this moment. Nothing binds it
  // here, so the test relies on zor_openGLCreateBuffer leaving the new buffer bound.
  gl.glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 16, nullptr);
  // The texture coordinates follow the two position floats, hence the offset of 8 bytes in the
  // same 16-byte stride.
  gl.glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 16, reinterpret_cast<void*>(8));
  const GLuint program = m_device->getTexturedProgram();
  gl.glUseProgram(program);
  // glUniform calls act on the program in use, so glUseProgram has to come first.
  gl.glUniform4f(gl.glGetUniformLocation(program, "uColor"), 1, 1, 1, 1);
  // The sampler takes the number of a texture unit, not a texture name: 0 is the unit made active
  // below with GL_TEXTURE0.
  gl.glUniform1i(gl.glGetUniformLocation(program, "uTexture"), 0);
  gl.glUniform1i(gl.glGetUniformLocation(program, "uUseRedAsAlpha"), 0);
  gl.glActiveTexture(GL_TEXTURE0);
  gl.glBindTexture(GL_TEXTURE_2D, static_cast<OpenGLImageTexture2D*>(texture)->getTextureName());
  gl.glViewport(0, 0, 64, 64);
  gl.glClearColor(0, 0, 1, 1);
  gl.glClear(GL_COLOR_BUFFER_BIT);
  gl.glEnable(GL_BLEND);
  // With an alpha of 0 the result would be 0 * red + 1 * blue, the clear colour. With an alpha of
  // 1 it is pure red, which is what the pixel check asks for.
  gl.glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  gl.glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  // Waits until the drawing is done before the pixel is read back.
  gl.glFinish();
  const PixelRGB pixel = readPixel(32, 32, 64);
  EXPECT_EQ(pixel.r, 255);
  EXPECT_EQ(pixel.b, 0);
  // Blending, the vertex array and the program are context state and would outlast this drawing,
  // so they are reset before the test ends.
  gl.glDisable(GL_BLEND);
  gl.glBindVertexArray(0);
  gl.glDeleteVertexArrays(1, &array);
  gl.glDeleteBuffers(1, &vertices);
  gl.glDeleteBuffers(1, &uniforms);
  gl.glUseProgram(0);
  texture->release();
}

TEST_F(OpenGLResources, CopiesThroughEitherDriverPathGiveTheSameTexels) {
  IImage* pattern = image(8, 8, PixelFormatEnum::BGRA_32, 4,
                          [](uint32_t x, uint32_t y, uint32_t b) { return static_cast<uint8_t>(x * 30 + y * 7 + b); });
  IImage* black = image(8, 8, PixelFormatEnum::BGRA_32, 4, [](uint32_t, uint32_t, uint32_t) { return 0; });
  IDeviceImageTexture2D* source = m_device->createDeviceImageTexture2DFromImage(0, 0, PixelFormatEnum::NONE, pattern);
  // Two equal black targets, one for each path, so any difference between them at the end comes
  // from the copying.
  IDeviceImageTexture2D* direct = m_device->createDeviceImageTexture2DFromImage(0, 0, PixelFormatEnum::NONE, black);
  IDeviceImageTexture2D* framebuffer =
      m_device->createDeviceImageTexture2DFromImage(0, 0, PixelFormatEnum::NONE, black);
  ASSERT_NE(source, nullptr);
  ASSERT_NE(framebuffer, nullptr);
  Array<Rect<int>> changed;
  changed.pushBack(Rect<int>(0, 0, 2, 2));
  // Changed rectangles count from the corner of the copied rectangle. This one starts at the
  // source's (2 + 3, 1 + 3) = (5, 4) and is cut to the copied area, x 5 to 6 and y 4 to 6.
  changed.pushBack(Rect<int>(3, 3, 9, 9));
  // The source corner (2, 1) lands on (1, 2), so each texel moves one to the left and one down.
  // The first changed rectangle takes source x 2 to 3, y 1 to 2 to target x 1 to 2, y 2 to 3.
  ASSERT_TRUE(m_device->copyDeviceTexture2D(direct, Rect<int>(2, 1, 5, 6), &changed, 1, 2, source));
  OpenGLEntryPoints& gl = zor_openGLState().m_gl;
  const auto copyImageSubData = gl.glCopyImageSubData;
  // Without this entry the device must copy the other way. The source, rectangles and offsets are
  // the same as in the direct copy.
  gl.glCopyImageSubData = nullptr;
  const bool_t copied = m_device->copyDeviceTexture2D(framebuffer, Rect<int>(2, 1, 5, 6), &changed, 1, 2, source);
  // Restored before the result is asserted, so that a failure cannot leave the shared table
  // without the function.
  gl.glCopyImageSubData = copyImageSubData;
  ASSERT_TRUE(copied);
  const std::vector<uint8_t> expected = texels(direct);
  EXPECT_EQ(texels(framebuffer), expected);
  // (1, 2) took the source's (2, 1); (4, 5) took (5, 4); (3, 4) is outside both rectangles.
  EXPECT_EQ(expected[(2 * 8 + 1) * 4], pattern->getData()[(1 * 8 + 2) * 4]);
  EXPECT_EQ(expected[(5 * 8 + 4) * 4], pattern->getData()[(4 * 8 + 5) * 4]);
  EXPECT_EQ(expected[(4 * 8 + 3) * 4], 0);
  const std::string log = captureStdout(
      [&] { EXPECT_FALSE(m_device->copyDeviceTexture2D(direct, Rect<int>(4, 4, 5, 5), nullptr, 0, 0, source)); });
  EXPECT_TRUE(contains(log, "OpenGL texture copy rectangle is out of bounds")) << log;
  source->release();
  direct->release();
  framebuffer->release();
}

TEST_F(OpenGLResources, AnImageTextureFollowsItsResourcesSizeAndSharedTexturesAreNotImported) {
  IImageTexture2D* resource = zor_createObject<IImageTexture2D>();
  resource->initImageData(16, 8, PixelFormatEnum::BGRA_32, PixelFormatEnum::NONE, 0);
  // One value for every byte makes the check independent of channel order; the second size uses
  // another value, so old content cannot pass for new.
  std::memset(resource->getImage()->getData(), 0x5A, 16 * 8 * 4);
  IDeviceImageTexture2D* texture = m_device->createDeviceImageTexture2D(resource);
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texels(texture), std::vector<uint8_t>(16 * 8 * 4, 0x5A));
  // A new size makes the texture anew at that size.
  resource->initImageData(4, 2, PixelFormatEnum::BGRA_32, PixelFormatEnum::NONE, 0);
  std::memset(resource->getImage()->getData(), 0x33, 4 * 2 * 4);
  // The device texture object stays the same and is given its new size here; the caller's pointer
  // remains valid.
  ASSERT_TRUE(m_device->updateImageTexture2D(texture, resource));
  EXPECT_EQ(texture->getWidth(), 4u);
  EXPECT_EQ(texels(texture), std::vector<uint8_t>(4 * 2 * 4, 0x33));
  ASSERT_TRUE(m_device->deleteDeviceImageTexture2D(texture));
  // After the delete the object is empty but alive: name and width read 0 until the release below.
  EXPECT_EQ(static_cast<OpenGLImageTexture2D*>(texture)->getTextureName(), 0u);
  EXPECT_EQ(texture->getWidth(), 0u);
  texture->release();
  resource->release();

  // Made directly and given no texture or handle. It is refused as incompatible, while null in the
  // second call has a line of its own.
  OpenGLSharedTexture* shared = new OpenGLSharedTexture();
  const std::string log = captureStdout([&] {
    EXPECT_EQ(m_device->createDeviceImageTexture2DFromSharedTexture(shared), nullptr);
    EXPECT_EQ(m_device->createDeviceImageTexture2DFromSharedTexture(nullptr), nullptr);
  });
  EXPECT_TRUE(contains(log, "Shared texture is not compatible with the OpenGL device")) << log;
  EXPECT_TRUE(contains(log, "Cannot import an OpenGL shared texture with an uninitialized device or NULL texture"))
      << log;
  shared->release();
}

// Builds on the plain OpenGL test base and starts no device: the holder is used here without one.
class OpenGLSharedTextureHolder : public zor_opengl_test::OpenGLTest {};

TEST_F(OpenGLSharedTextureHolder, KeepsWhatItIsGivenAndCannotReadBack) {
  OpenGLSharedTexture* shared = new OpenGLSharedTexture();
  int texture = 0;
  int handle = 0;
  // Addresses of two local ints serve as markers. The test needs them just to come back unchanged,
  // and two different ones reveal a mix-up of texture and handle.
  shared->setOriginalTexture(&texture);
  shared->setSharedHandle(&handle);
  EXPECT_EQ(shared->getOriginalTexture(), &texture);
  EXPECT_EQ(shared->getSharedHandle(), &handle);
  uint32_t a = 0;
  uint32_t b = 0;
  // Both outputs start at 0, so 4 and 2 must have been written by the call.
  EXPECT_TRUE(shared->getDeviceInfo(a, b));
  EXPECT_EQ(a, 4u);
  EXPECT_EQ(b, 2u);
  // A non-null start value that is never dereferenced: the null checked below can then only come
  // from the call.
  IImage* copy = reinterpret_cast<IImage*>(1);
  const std::string log = captureStdout([&] { copy = shared->copyToSystemMemory(nullptr); });
  EXPECT_EQ(copy, nullptr);
  EXPECT_TRUE(contains(log, "Native OpenGL shared texture readback is not implemented")) << log;
  shared->release();
}

}  // namespace zor_opengl_resources_test
