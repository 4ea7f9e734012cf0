// 3D command buffers of the Vulkan device on lavapipe: the environment block a begin fills,
// meshes drawn through a perspective where their projection says (the frame read back by the
// capture), the depth test and depth clears, the index range of a draw, the push constants and
// descriptor sets of the build (through the dispatch-table spy), and the refusals with their lines.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "lib_modules/zor_lib_vulkan/vulkan_buffer.h"
#include "lib_modules/zor_lib_vulkan/vulkan_command_buffer_3d.h"
#include "zor_common/graphics/device/i_device_command_buffer_3d.h"
#include "zor_common/graphics/device/i_device_image_texture_2d.h"
#include "zor_common/graphics/device/i_device_index_buffer.h"
#include "zor_common/graphics/device/i_device_storage_buffer.h"
#include "zor_common/graphics/device/i_device_vertex_buffer.h"
#include "zor_common/graphics/values/graphics_records.h"
#include "zor_common/variant/variable_value.h"
#include "zor_graphics/backend/draw_3d_test_scenes.h"
#include "zor_lib_vulkan/vulkan_draw_support.h"

namespace zor_vulkan_3d_test {

using namespace zor;
using zor_draw_3d_test::cubeCorners;
using zor_draw_3d_test::cubeFaces;
using zor_draw_3d_test::square;
using zor_draw_3d_test::squareIndices;
using zor_draw_3d_test::Vertex;
using zor_vulkan_test::Attribute;
using zor_vulkan_test::captureStdout;
using zor_vulkan_test::contains;
using zor_vulkan_test::s_spy;

namespace {

using zor_draw_3d_test::ForeignBuffer;
using zor_draw_3d_test::ForeignIndexBuffer;
using zor_draw_3d_test::ForeignTexture;
using zor_draw_3d_test::ForeignVertexBuffer;
using zor_draw_3d_test::translation;

// Channels are widened to int and the alpha byte is left out, since the checks look at colour
// only.
struct Pixel {
  int r, g, b;
};

}  // namespace

// The fixture keeps one current command buffer and the last captured image. A test sets
// m_environment, calls begin(), records draws, then calls drawFrame(), and only after that may it
// read pixels with at() or calls from s_spy. The shared checks receive the fixture itself, so
// renaming or hiding one of its public helpers can break them.
class Vulkan3D : public zor_vulkan_test::VulkanDrawTest {
 public:
  // What the shared 3D checks use of the fixture is public.
  using VulkanDrawTest::hold;
  using VulkanDrawTest::m_device;
  void SetUp() override {
    VulkanDrawTest::SetUp();
    // A skip or fatal failure in the base SetUp() returns from that function only, so it is asked
    // for here before m_device is used.
    if (IsSkipped() || HasFatalFailure()) {
      return;
    }
    prepare();
    m_width = static_cast<float>(m_device->getSurfaceWidth());
    m_height = static_cast<float>(m_device->getSurfaceHeight());
    // Near is 1 and far is 100, so the meshes the tests place at z -2 and -3 lie inside the depth
    // range. The aspect ratio comes from the surface, which is why its size is read first.
    m_environment.m_projectionMatrix.setPerspective(90.0f, m_width / m_height, 1.0f, 100.0f);
  }
  // The image and the command buffer both came from m_device, so they are released before the base
  // class tears down. Either may be null when a test was skipped or never drew.
  void TearDown() override {
    if (m_image != nullptr) {
      m_image->release();
    }
    if (m_buffer != nullptr) {
      m_buffer->release();
    }
    VulkanDrawTest::TearDown();
  }

  // The attribute map is passed empty and the data goes in as raw Vertex records, its size counted
  // in bytes. The const_cast is there because the create call takes a pointer to non-const data.
  IDeviceVertexBuffer* vertices(const std::vector<Vertex>& p_vertices) {
    return hold(m_device->createDeviceVertexBuffer(SortedMap<uint32_t, VertexAttributeInfo>(),
                                                   p_vertices.size() * sizeof(Vertex),
                                                   const_cast<Vertex*>(p_vertices.data())));
  }
  // p_type: UINT16 or UINT32.
  IDeviceIndexBuffer* indices(const std::vector<uint32_t>& p_indices,
                              VariableTypeEnum p_type = VariableTypeEnum::ZOR_VARIABLE_UINT16) {
    // Any type other than UINT16 is written as 4 bytes an index, so an 8-bit type would give a
    // buffer of the wrong layout.
    const size_t size = p_type == VariableTypeEnum::ZOR_VARIABLE_UINT16 ? 2 : 4;
    std::vector<uint8_t> bytes;
    for (uint32_t index : p_indices) {
      for (size_t b = 0; b < size; ++b) {
        // Writes the low byte first: index 258 (0x0102) as UINT16 becomes the bytes 2, 1. Higher
        // bits are dropped without a word, so 65536 as UINT16 would become index 0.
        bytes.push_back(static_cast<uint8_t>(index >> (8 * b)));
      }
    }
    return hold(m_device->createDeviceIndexBuffer(p_type, bytes.size(), bytes.data()));
  }
  IDeviceCommandBuffer3D* begin() {
    // With m_buffer null a new buffer is created from m_environment. With one already begun the
    // same buffer comes back and later changes to m_environment are not taken over, so the
    // environment must be set before the first begin().
    m_buffer = m_device->beginCommandBuffer3D(m_buffer, m_environment);
    // EXPECT rather than ASSERT, because the fatal form can't be used in a function that returns a
    // value. A caller that goes on to use the pointer has to check it itself.
    EXPECT_NE(m_buffer, nullptr);
    return m_buffer;
  }
  // A fresh buffer for each case of a table.
  void restart() {
    // The pointer must be cleared after the release, or begin() would hand the released buffer
    // back to the device as one to continue.
    if (m_buffer != nullptr) {
      m_buffer->release();
      m_buffer = nullptr;
    }
    begin();
  }
  // A p_count of 0 is not an empty draw: the tests leave it at 0 and expect the whole mesh to
  // show. The last null is the storage buffer, so a draw made here gets the empty records at
  // binding 3; a test that wants its own calls the device directly.
  void draw(IDeviceVertexBuffer* p_vertices, IDeviceIndexBuffer* p_indices, IMaterialGraphicsAttribute* p_material,
            const Matrix4x4<float>* p_transform = nullptr, uint32_t p_first = 0, uint32_t p_count = 0) {
    m_device->cmdDraw3DVertexBuffer(m_buffer, p_vertices, p_indices, p_first, p_count, p_transform, p_material,
                                    nullptr, nullptr);
  }
  // Ends the buffer (the spy records what the build records), then shows it.
  void drawFrame() {
    // The descriptor writes, pushes and draws are recorded while the buffer is ended, so clearing
    // the spy just before leaves only this build in the lists. m_buffer stays set, so a test can
    // execute it again or end it a second time.
    s_spy.m_draws.clear();
    s_spy.m_pushes.clear();
    s_spy.m_writes.clear();
    m_device->endCommandBuffer3D(m_buffer);
    showFrame({m_buffer});
  }
  // The buffers executed in one frame over black, and the frame captured.
  void showFrame(const std::vector<IDeviceCommandBuffer3D*>& p_buffers) {
    // A failed ASSERT leaves only this function, not the test that called it. The buffers run in
    // the order of the list, which matters where one clears depth for the next.
    ASSERT_TRUE(m_device->beginFrameRendering(ColorRGBA<float>(0, 0, 0, 1), 1.0f));
    for (IDeviceCommandBuffer3D* executed : p_buffers) {
      m_device->execCommandBuffer3D(executed);
    }
    m_device->endFrameRendering(TRUE);
    // Each frame replaces the captured image, so the previous one is released before its pointer
    // is overwritten. Pixels to be compared across frames must be read before the next frame is
    // shown.
    if (m_image != nullptr) {
      m_image->release();
    }
    m_image = m_device->captureFramebufferToImage(nullptr);
    ASSERT_NE(m_image, nullptr);
  }
  // Uses m_environment as it is at the time of the call, while the command buffer keeps the values
  // from its begin. Changing the matrices in between makes the computed points miss the drawn
  // ones.
  Vector2<float> project(float p_x, float p_y, float p_z, const Matrix4x4<float>* p_model = nullptr) const {
    return zor_draw_3d_test::project(m_environment, m_width, m_height, p_x, p_y, p_z, p_model);
  }
  // drawFrame() leaves nothing open.
  void closeFrame() {}
  float frameWidth() const { return m_width; }
  Pixel at(int p_x, int p_y) const {
    // Rows are stepped by the pitch, which may be larger than width * 4. With a pitch of 256,
    // pixel (10, 2) starts at byte 2 * 256 + 10 * 4 = 552. The position is not checked, so it must
    // lie inside the image.
    const uint8_t* p = m_image->getData() + p_y * m_image->getPitch() + p_x * 4;
    return Pixel{p[0], p[1], p[2]};
  }
  Pixel at(const Vector2<float>& p_point) const {
    // A pixel covers the span from its index up to the next, so 12.9 belongs to pixel 12. floor()
    // also keeps a point just outside, such as -0.5, from being cast to pixel 0.
    return at(static_cast<int>(std::floor(p_point.x)), static_cast<int>(std::floor(p_point.y)));
  }
  static bool isRGB(const Pixel& p_pixel, int p_r, int p_g, int p_b) {
    // Each channel may be off by up to 2 for rounding: 253 passes for 255, 252 does not.
    return std::abs(p_pixel.r - p_r) <= 2 && std::abs(p_pixel.g - p_g) <= 2 && std::abs(p_pixel.b - p_b) <= 2;
  }
  static bool isBlack(const Pixel& p_pixel) { return isRGB(p_pixel, 0, 0, 0); }
  // The pushes the build recorded at p_offset, in order.
  static std::vector<zor_vulkan_test::PushConstants> pushesAt(uint32_t p_offset) {
    // Only the exact start offset matches. If the build merged neighbouring pushes into one, the
    // later members would no longer be found here and the counts in the tests would change.
    std::vector<zor_vulkan_test::PushConstants> found;
    for (const zor_vulkan_test::PushConstants& push : s_spy.m_pushes) {
      if (push.m_offset == p_offset) {
        found.push_back(push);
      }
    }
    return found;
  }
  // The cast is unchecked, so it holds only while m_buffer came from this Vulkan device. A null
  // pointer stays null.
  VulkanCommandBuffer3D* buffer() const { return static_cast<VulkanCommandBuffer3D*>(m_buffer); }

  // Owned by the fixture and released in TearDown(). A test that releases it early or hands it to
  // a local must set it to null.
  IDeviceCommandBuffer3D* m_buffer = nullptr;
  IImage* m_image = nullptr;
  Draw3DEnvironment m_environment;
  float m_width = 0;
  float m_height = 0;
};

TEST_F(Vulkan3D, BeginFillsTheEnvironmentBlockAndKeepsAGivenBuffer) {
  for (int i = 0; i < 16; ++i) {
    // The two matrices get the separate ranges 1 to 16 and 100 to 115, so a swapped matrix or a
    // transposed element shows up as a wrong number.
    m_environment.m_projectionMatrix.v[i] = static_cast<float>(i + 1);
    m_environment.m_worldViewMatrix.v[i] = static_cast<float>(100 + i);
  }
  m_environment.m_time = 2.5f;
  m_environment.m_fogStart = 3;
  m_environment.m_fogEnd = 9;
  m_environment.m_fogMaxDecay = ColorRGB<float>(0.25f, 0.5f, 0.75f);
  m_environment.m_lightVolumes.pushBack(LightVolume{hold(new ForeignTexture()), translation(1, 2, 3)});
  IDeviceCommandBuffer3D* created = nullptr;
  const std::string log = captureStdout([&] { created = begin(); });
  ASSERT_NE(created, nullptr);
  EXPECT_TRUE(contains(log, "is not a Vulkan image texture 2D. Skipping light volume")) << log;
  EXPECT_EQ(created->getClassName(), String("VulkanCommandBuffer3D"));
  EXPECT_TRUE(created->findClassGUID(ZOR_VULKAN_COMMAND_BUFFER_3D_CLASS_GUID));
  EXPECT_TRUE(created->findClassGUID(ZOR_DEVICE_COMMAND_BUFFER_3D_CLASS_GUID));
  EXPECT_EQ(static_cast<IObject*>(created->getGraphicsDevice(FALSE)), m_device->getTLIObject());
  IUniformBuffer* environment = buffer()->m_environmentUniformBuffer;
  ASSERT_NE(environment, nullptr);
  EXPECT_EQ(environment->getName(), String("environment"));
  const char* names[8] = {"projectionMatrix", "worldViewMatrix", "time", "fogStartDistance",
                          "fogEndDistance", "fogMaxDecay", "lightVolumeTransformMatrix", "lightVolumeEnabled"};
  for (uint32_t i = 0; i < 8; ++i) {
    ASSERT_NE(environment->getUniform(i), nullptr) << i;
    EXPECT_EQ(environment->getUniform(i)->getName(), String(names[i])) << i;
  }
  // The only light volume given was a foreign texture, so the block must fall back to an identity
  // transform and an enabled value of 0.
  Matrix4x4<float> identity;
  identity.setIdentity();
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(environment->getUniform(0)->getValueMatrix4x4Float().v[i], static_cast<float>(i + 1)) << i;
    EXPECT_EQ(environment->getUniform(1)->getValueMatrix4x4Float().v[i], static_cast<float>(100 + i)) << i;
    EXPECT_EQ(environment->getUniform(6)->getValueMatrix4x4Float().v[i], identity.v[i]) << i;
  }
  EXPECT_EQ(environment->getUniform(2)->getValueFloat(), 2.5f);
  EXPECT_EQ(environment->getUniform(3)->getValueFloat(), 3.0f);
  EXPECT_EQ(environment->getUniform(4)->getValueFloat(), 9.0f);
  EXPECT_EQ(environment->getUniform(5)->getValueColorRGBFloat(), ColorRGB<float>(0.25f, 0.5f, 0.75f));
  EXPECT_EQ(environment->getUniform(7)->getValueUInt32(), 0u);
  EXPECT_EQ(buffer()->m_lightVolumeTexture, nullptr);
  // The size follows from the member order. Two matrices fill 0 to 128 and three floats end at
  // 140; the colour aligns to 16 and takes 144 to 156; the third matrix starts at 160 and ends at
  // 224; the enabled value ends at 228, and the block is rounded up to 240. Reordering the
  // uniforms can change this number.
  ASSERT_NE(buffer()->m_environmentDeviceUniformBuffer, nullptr);
  // The std140 block: three matrices, four scalars and the colour.
  EXPECT_EQ(buffer()->m_environmentDeviceUniformBuffer->getSize(), 240u);

  draw(vertices(square(0, 0, -2, 1)), indices(squareIndices()), colour(1, 0, 0));
  // Begun again: the same buffer, its environment and commands as they were.
  m_environment.m_time = 7;
  EXPECT_EQ(begin(), created);
  EXPECT_EQ(created->getDrawCommands().getSize(), 1u);
  EXPECT_EQ(environment->getUniform(2)->getValueFloat(), 2.5f);

  ForeignBuffer* other = hold(new ForeignBuffer());
  // Starts out non-null, so the null seen below must come from the refused call. The device is
  // called directly because begin() would overwrite m_buffer with that null.
  IDeviceCommandBuffer3D* refused = created;
  const std::string refusal = captureStdout([&] { refused = m_device->beginCommandBuffer3D(other, m_environment); });
  EXPECT_EQ(refused, nullptr);
  EXPECT_TRUE(contains(refusal, "is not a Vulkan draw 3D rendering layer")) << refusal;
}

TEST_F(Vulkan3D, TheFirstLightVolumeOfThisDevicesTexturesIsHeldWithItsTransform) {
  VulkanImageTexture2D* lit = texture(4, 4, 255, 255, 255);
  VulkanImageTexture2D* later = texture(4, 4, 255, 255, 255);
  ForeignTexture* foreign = hold(new ForeignTexture());
  m_environment.m_lightVolumes = zor_draw_3d_test::lightVolumes(foreign, lit, later);
  // Taken after the environment's list is filled, so any reference held by the list is already
  // counted and the one more expected below belongs to the command buffer.
  const uint32_t references = lit->getRefCount();
  const std::string log = captureStdout([&] { begin(); });
  // The empty entry passed over silently, the foreign one said once, the later one not reached.
  const std::string warning = "Light volume texture:0x";
  ASSERT_TRUE(contains(log, warning)) << log;
  // Searches again from one character past the first match, so only a second warning would be
  // found. The ASSERT above is needed first: without a match, find() + 1 wraps round to 0.
  EXPECT_FALSE(contains(log.substr(log.find(warning) + 1), warning)) << log;
  EXPECT_TRUE(contains(log, "is not a Vulkan image texture 2D. Skipping light volume")) << log;
  EXPECT_EQ(buffer()->m_lightVolumeTexture, lit);
  EXPECT_EQ(lit->getRefCount(), references + 1);
  EXPECT_EQ(later->getRefCount(), references);
  IUniformBuffer* environment = buffer()->m_environmentUniformBuffer;
  EXPECT_EQ(environment->getUniform(7)->getValueUInt32(), 1u);
  const Matrix4x4<float> transform = zor_draw_3d_test::lightVolumeTransform();
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(environment->getUniform(6)->getValueMatrix4x4Float().v[i], transform.v[i]) << i;
  }
  // Its set samples it at binding 7; binding 6 keeps the default texture.
  draw(vertices(square(0, 0, -3, 1)), indices(squareIndices()), colour(1, 0, 0));
  drawFrame();
  EXPECT_TRUE(isRGB(at(project(0, 0, -3)), 255, 0, 0));
  const VkImageView empty = m_device->getEmptyImageTexture2D()->getVkImageView();
  // Counted so that the loop can't pass by matching nothing. One draw makes one set, which gives
  // one write for each of the two bindings.
  size_t found = 0;
  for (const zor_vulkan_test::DescriptorWrite& write : s_spy.m_writes) {
    if (write.m_binding == 6 || write.m_binding == 7) {
      EXPECT_EQ(write.m_view, write.m_binding == 7 ? lit->getVkImageView() : empty) << write.m_binding;
      ++found;
    }
  }
  EXPECT_EQ(found, 2u);
  // Releasing the buffer must give back its reference to the texture. The pointer is cleared so
  // that TearDown() does not release it a second time.
  m_buffer->release();
  m_buffer = nullptr;
  EXPECT_EQ(lit->getRefCount(), references);
}

TEST_F(Vulkan3D, BindingThreeHoldsADrawsStorageBufferElseTheEmptyRecords) {
  std::vector<uint8_t> bones(128, 0);
  IDeviceStorageBuffer* storage = hold(m_device->createDeviceStorageBuffer(bones.size(), bones.data()));
  ASSERT_NE(storage, nullptr);
  IDeviceVertexBuffer* mesh = vertices(square(0, 0, -3, 1));
  IDeviceIndexBuffer* quad = indices(squareIndices());
  Attribute* red = colour(1, 0, 0);
  begin();
  // Both draws use the same mesh and material and differ only in the storage buffer, so the writes
  // at binding 3 must come out in draw order: this one's buffer, then the empty one.
  m_device->cmdDraw3DVertexBuffer(m_buffer, mesh, quad, 0, 0, nullptr, red, nullptr, storage);
  draw(mesh, quad, red);
  drawFrame();
  const VkBuffer own = dynamic_cast<VulkanStorageBuffer*>(storage)->getVkBuffer();
  const VkBuffer empty = m_device->getEmptyPathContoursStorageBuffer()->getVkBuffer();
  std::vector<VkBuffer> bound;
  for (const zor_vulkan_test::DescriptorWrite& write : s_spy.m_writes) {
    if (write.m_binding == 3) {
      EXPECT_EQ(write.m_type, VK_DESCRIPTOR_TYPE_STORAGE_BUFFER);
      bound.push_back(write.m_buffer);
    }
  }
  ASSERT_EQ(bound.size(), 2u);
  EXPECT_EQ(bound[0], own);
  EXPECT_EQ(bound[1], empty);
}

TEST_F(Vulkan3D, ACubeUnderAPerspectiveCoversTheSilhouetteItsProjectionGives) {
  zor_draw_3d_test::expectCubeSilhouette(*this, colour(0, 1, 0));
  ASSERT_EQ(s_spy.m_draws.size(), 1u);
  // Six faces of two triangles with three indices each: 6 * 2 * 3 = 36.
  EXPECT_EQ(s_spy.m_draws[0].m_count, 36u);
  EXPECT_EQ(s_spy.m_draws[0].m_first, 0u);
  EXPECT_EQ(s_spy.m_draws[0].m_stencilReference, 0u);
}

TEST_F(Vulkan3D, ATransformPushesItsBitAndMatrixAndNoTransformPushesNeither) {
  Attribute* red = colour(1, 0, 0);
  IDeviceIndexBuffer* quad = indices(squareIndices());
  IDeviceVertexBuffer* mesh = vertices(square(0, 0, -3, 1));
  const Matrix4x4<float> model = translation(1, 0, 0);
  begin();
  draw(mesh, quad, red);
  draw(mesh, quad, red, &model);
  drawFrame();
  // The word at offset 100 is pushed for every draw, even when it is 0. Push constants persist
  // between draws in a command buffer, so a skipped push would leave an earlier draw's transform
  // bit in force.
  const std::vector<zor_vulkan_test::PushConstants> bits = pushesAt(100);
  ASSERT_EQ(bits.size(), 2u);
  uint32_t values[2] = {};
  std::memcpy(&values[0], bits[0].m_bytes.data(), 4);
  std::memcpy(&values[1], bits[1].m_bytes.data(), 4);
  EXPECT_EQ(values[0], 0u);
  EXPECT_EQ(values[1], 1u);
  EXPECT_EQ(bits[0].m_stages, static_cast<VkShaderStageFlags>(VK_SHADER_STAGE_VERTEX_BIT | VK_SHADER_STAGE_FRAGMENT_BIT));
  // One matrix, of the second draw.
  const std::vector<zor_vulkan_test::PushConstants> matrices = pushesAt(0);
  // Two draws but one matrix: with the bit at 0 the matrix range is not pushed at all.
  ASSERT_EQ(matrices.size(), 1u);
  ASSERT_EQ(matrices[0].m_bytes.size(), 64u);
  EXPECT_EQ(std::memcmp(matrices[0].m_bytes.data(), model.v, 64), 0);
  EXPECT_EQ(matrices[0].m_stages, static_cast<VkShaderStageFlags>(VK_SHADER_STAGE_VERTEX_BIT));
  // The path members keep their neutral values: no segments, stroke radius 0.5, cap and join 0.
  const std::vector<zor_vulkan_test::PushConstants> radius = pushesAt(108);
  ASSERT_EQ(radius.size(), 2u);
  float strokeRadius = 0;
  std::memcpy(&strokeRadius, radius[0].m_bytes.data(), 4);
  EXPECT_EQ(strokeRadius, 0.5f);
  EXPECT_EQ(pushesAt(104).size(), 2u);
  EXPECT_EQ(pushesAt(112).size(), 2u);
  EXPECT_EQ(pushesAt(116).size(), 2u);
  // The untransformed square in the centre, the moved one right of it.
  EXPECT_TRUE(isRGB(at(project(0, 0, -3)), 255, 0, 0));
  EXPECT_TRUE(isRGB(at(project(1, 0, -3)), 255, 0, 0));
  EXPECT_TRUE(isBlack(at(project(2, 0, -3))));
}

TEST_F(Vulkan3D, TheNearerSquareWinsInEitherOrderUntilADepthClear) {
  zor_draw_3d_test::expectNearerSquareWinsUntilADepthClear(*this, colour(1, 0, 0), colour(0, 0, 1));
}

TEST_F(Vulkan3D, ADepthClearCoversItsRectangleWithinTheScissorOrIsDropped) {
  zor_draw_3d_test::expectDepthClearRecords<VulkanDraw3DClearDepthBufferCommand>(
      *this, "VulkanDraw3DClearDepthBufferCommand", ZOR_VULKAN_DRAW_3D_COMMAND_CLASS_GUID);
}

TEST_F(Vulkan3D, ABufferOfOnlyDepthClearsHasNoDescriptorPoolAndDrawsCleanly) {
  // A whole clear to depth 1, then the left half to 0.
  Attribute* red = colour(1, 0, 0);
  begin();
  // The rectangle is x, y, width, height in coordinates from -1 to 1: (-1, -1, 2, 2) spans the
  // whole target and (-1, -1, 1, 2) stops at x = 0. The order matters, as the whole clear coming
  // second would wipe out the left half's 0.
  m_device->cmdDraw3DClearDepthBuffer(m_buffer, Rect<float>(-1, -1, 2, 2), 1);
  m_device->cmdDraw3DClearDepthBuffer(m_buffer, Rect<float>(-1, -1, 1, 2), 0);
  drawFrame();
  EXPECT_EQ(buffer()->m_vertexBufferDrawCount, 0u);
  // Descriptor sets are needed by draws only, so with no draw no pool is made, while the secondary
  // command buffer must still exist to carry the clears.
  EXPECT_EQ(buffer()->m_descriptorPool, static_cast<VkDescriptorPool>(VK_NULL_HANDLE));
  EXPECT_NE(buffer()->m_secondaryCommandBuffer, static_cast<VkCommandBuffer>(VK_NULL_HANDLE));
  EXPECT_TRUE(s_spy.m_draws.empty());

  // Drawn into a frame whose depth is cleared to 0 on the left half: only the right half shows.
  IDeviceCommandBuffer3D* clears = m_buffer;
  // The buffer of clears moves to the local, which now owns it and releases it at the end. With
  // m_buffer null, begin() makes a second buffer instead of continuing this one.
  m_buffer = nullptr;
  begin();
  draw(vertices(square(0, 0, -3, 4)), indices(squareIndices()), red);
  drawFrame();
  // Both buffers are already ended and are only executed again here. The clears must come first:
  // depth 0 is the nearest value, so the square drawn afterwards fails the depth test on the left
  // half.
  showFrame({clears, m_buffer});
  const int centreY = static_cast<int>(m_height) / 2;
  // Sampled 10 pixels to each side of the middle, clear of the column where the two halves meet.
  EXPECT_TRUE(isBlack(at(static_cast<int>(m_width) / 2 - 10, centreY)));
  EXPECT_TRUE(isRGB(at(static_cast<int>(m_width) / 2 + 10, centreY), 255, 0, 0));
  clears->release();
}

TEST_F(Vulkan3D, AFailedEndLeavesNoHalfRecordedBufferToExecute) {
  begin();
  draw(vertices(square(0, 0, -3, 1)), indices(squareIndices()), colour(1, 0, 0));
  VulkanDispatchTable& vk = m_device->getDispatchTable();
  const PFN_vkEndCommandBuffer real = vk.vkEndCommandBuffer;
  vk.vkEndCommandBuffer = [](VkCommandBuffer) -> VkResult { return VK_ERROR_OUT_OF_DEVICE_MEMORY; };
  const std::string log = captureStdout([&] { m_device->endCommandBuffer3D(m_buffer); });
  vk.vkEndCommandBuffer = real;
  EXPECT_TRUE(contains(log, "vkEndCommandBuffer returned error: 0x")) << log;
  EXPECT_EQ(buffer()->m_secondaryCommandBuffer, static_cast<VkCommandBuffer>(VK_NULL_HANDLE));
  // showFrame() and not drawFrame(), which would end the buffer again and so rebuild it. With no
  // secondary command buffer the execution must draw nothing and leave the frame black.
  showFrame({m_buffer});
  EXPECT_TRUE(isBlack(at(project(0, 0, -3))));
  // Ended again with the call working, it draws.
  drawFrame();
  EXPECT_TRUE(isRGB(at(project(0, 0, -3)), 255, 0, 0));
}

TEST_F(Vulkan3D, ADrawTakesItsIndicesFromTheFirstOnAndRefusesAFirstPastTheEnd) {
  // The index buffers here are 16 or 32 bits; the spy sees the range drawn.
  zor_draw_3d_test::expectIndexRanges(
      *this, colour(0, 1, 0), false,
      [](const zor_draw_3d_test::IndexRangeCase& p_row) {
        // A failed ASSERT in here leaves only the lambda. The size has to be checked before the
        // first element is read.
        ASSERT_EQ(s_spy.m_draws.size(), 1u);
        EXPECT_EQ(s_spy.m_draws[0].m_first, p_row.m_first);
        EXPECT_EQ(s_spy.m_draws[0].m_count, p_row.m_drawn);
      },
      "Vulkan draw command first index is out of range. Skipping draw command", [](IDeviceVertexBuffer*) {});
}

TEST_F(Vulkan3D, ADrawWithoutADeviceMaterialKeepsItsSetAndTheNextDrawUsesItsOwn) {
  Attribute* red = colour(1, 0, 0);
  // An attribute that holds no device material, as opposed to no attribute at all. Both cases are
  // recorded below and both must be passed over when the buffer is built.
  Attribute* none = hold(new Attribute(nullptr));
  IDeviceIndexBuffer* quad = indices(squareIndices());
  IDeviceVertexBuffer* centreSquare = vertices(square(0, 0, -3, 1));
  begin();
  draw(centreSquare, quad, none);
  draw(centreSquare, quad, nullptr);
  // A record of no kind this device draws.
  m_buffer->getMutableDrawCommands().pushBack(new DeviceDraw3DCommand());
  draw(centreSquare, quad, red);
  const std::string log = captureStdout([&] { drawFrame(); });
  EXPECT_TRUE(contains(log, "has class name:DeviceDraw3DCommand that is not supported")) << log;
  // The three vertex buffer draws count, the unsupported record does not. Each counted draw keeps
  // its own descriptor set even when it is not drawn, so the red draw still finds the third set
  // and not one meant for an earlier draw.
  EXPECT_EQ(buffer()->m_vertexBufferDrawCount, 3u);
  ASSERT_EQ(buffer()->m_descriptorSets.getSize(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_NE(buffer()->m_descriptorSets[i], static_cast<VkDescriptorSet>(VK_NULL_HANDLE)) << i;
  }
  // Every binding of every set written: 16 writes a set.
  EXPECT_EQ(s_spy.m_writes.size(), 48u);
  // Three draws are counted but only the one with a device material reaches the draw call.
  ASSERT_EQ(s_spy.m_draws.size(), 1u);
  EXPECT_TRUE(isRGB(at(static_cast<int>(m_width) / 2, static_cast<int>(m_height) / 2), 255, 0, 0));
}

TEST_F(Vulkan3D, EachOperationChecksItsPreconditionsInOrder) {
  zor_draw_3d_test::expectRefusalsInOrder<VulkanGraphicsDevice>(
      *this, colour(1, 0, 0), "is not a Vulkan command buffer 3D", "is not a Vulkan command buffer 3D",
      [&] {
        // The count is already 1 before the buffer is ended, so it rises as draws are recorded and
        // not when they are built.
        EXPECT_EQ(buffer()->m_vertexBufferDrawCount, 1u);
        m_device->endCommandBuffer3D(m_buffer);
      },
      [&] { m_device->execCommandBuffer3D(m_buffer); });

  // An empty buffer ends with a line at DEBUG only and executes nothing.
  IDeviceCommandBuffer3D* empty = m_device->beginCommandBuffer3D(nullptr, m_environment);
  // Begun with null and kept in a local, so m_buffer stays as the shared check left it and this
  // buffer needs its own release below.
  ASSERT_NE(empty, nullptr);
  m_device->endCommandBuffer3D(empty);
  EXPECT_EQ(static_cast<VulkanCommandBuffer3D*>(empty)->m_secondaryCommandBuffer,
            static_cast<VkCommandBuffer>(VK_NULL_HANDLE));
  empty->release();
}

}  // namespace zor_vulkan_3d_test
