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
#include "zor_common/graphics/device/i_device_image_texture_3d.h"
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

// A light volume of no device's 2D texture class.
class ForeignVolume : public zor_core_test::RecordingFake<IDeviceImageTexture3D> {};

// A light volume that is this device's 2D texture underneath.
class OwnVolume : public zor_core_test::RecordingFake<IDeviceImageTexture3D> {
 public:
  explicit OwnVolume(IObject* p_texture) : m_texture(p_texture) {}
  bool_t findClassGUID(const GUID_t& p_classGUID) const override {
    return p_classGUID == ZOR_VULKAN_IMAGE_TEXTURE_2D_CLASS_GUID ||
           RecordingFake<IDeviceImageTexture3D>::findClassGUID(p_classGUID);
  }
  IObject* findInterfaceObjectByClassGUID(const GUID_t& p_classGUID) const override {
    return p_classGUID == ZOR_VULKAN_IMAGE_TEXTURE_2D_CLASS_GUID
               ? m_texture
               : RecordingFake<IDeviceImageTexture3D>::findInterfaceObjectByClassGUID(p_classGUID);
  }

  IObject* m_texture;
};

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

struct Pixel {
  int r, g, b;
};

}  // namespace

class Vulkan3D : public zor_vulkan_test::VulkanDrawTest {
 protected:
  void SetUp() override {
    VulkanDrawTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) {
      return;
    }
    prepare();
    m_width = static_cast<float>(m_device->getSurfaceWidth());
    m_height = static_cast<float>(m_device->getSurfaceHeight());
    m_environment.m_projectionMatrix.setPerspective(90.0f, m_width / m_height, 1.0f, 100.0f);
  }
  void TearDown() override {
    if (m_image != nullptr) {
      m_image->release();
    }
    if (m_buffer != nullptr) {
      m_buffer->release();
    }
    VulkanDrawTest::TearDown();
  }

  IDeviceVertexBuffer* vertices(const std::vector<Vertex>& p_vertices) {
    return hold(m_device->createDeviceVertexBuffer(SortedMap<uint32_t, VertexAttributeInfo>(),
                                                   p_vertices.size() * sizeof(Vertex),
                                                   const_cast<Vertex*>(p_vertices.data())));
  }
  // p_type: UINT16 or UINT32.
  IDeviceIndexBuffer* indices(const std::vector<uint32_t>& p_indices,
                              VariableTypeEnum p_type = VariableTypeEnum::ZOR_VARIABLE_UINT16) {
    const size_t size = p_type == VariableTypeEnum::ZOR_VARIABLE_UINT16 ? 2 : 4;
    std::vector<uint8_t> bytes;
    for (uint32_t index : p_indices) {
      for (size_t b = 0; b < size; ++b) {
        bytes.push_back(static_cast<uint8_t>(index >> (8 * b)));
      }
    }
    return hold(m_device->createDeviceIndexBuffer(p_type, bytes.size(), bytes.data()));
  }
  IDeviceCommandBuffer3D* begin() {
    m_buffer = m_device->beginCommandBuffer3D(m_buffer, m_environment);
    EXPECT_NE(m_buffer, nullptr);
    return m_buffer;
  }
  // A fresh buffer for each case of a table.
  void restart() {
    if (m_buffer != nullptr) {
      m_buffer->release();
      m_buffer = nullptr;
    }
    begin();
  }
  void draw(IDeviceVertexBuffer* p_vertices, IDeviceIndexBuffer* p_indices, IMaterialGraphicsAttribute* p_material,
            const Matrix4x4<float>* p_transform = nullptr, uint32_t p_first = 0, uint32_t p_count = 0) {
    m_device->cmdDraw3DVertexBuffer(m_buffer, p_vertices, p_indices, p_first, p_count, p_transform, p_material,
                                    nullptr, nullptr);
  }
  // Ends the buffer (the spy records what the build records), then shows it.
  void drawFrame() {
    s_spy.m_draws.clear();
    s_spy.m_pushes.clear();
    s_spy.m_writes.clear();
    m_device->endCommandBuffer3D(m_buffer);
    showFrame({m_buffer});
  }
  // The buffers executed in one frame over black, and the frame captured.
  void showFrame(const std::vector<IDeviceCommandBuffer3D*>& p_buffers) {
    ASSERT_TRUE(m_device->beginFrameRendering(ColorRGBA<float>(0, 0, 0, 1), 1.0f));
    for (IDeviceCommandBuffer3D* executed : p_buffers) {
      m_device->execCommandBuffer3D(executed);
    }
    m_device->endFrameRendering(TRUE);
    if (m_image != nullptr) {
      m_image->release();
    }
    m_image = m_device->captureFramebufferToImage(nullptr);
    ASSERT_NE(m_image, nullptr);
  }
  Vector2<float> project(float p_x, float p_y, float p_z, const Matrix4x4<float>* p_model = nullptr) const {
    return zor_draw_3d_test::project(m_environment, m_width, m_height, p_x, p_y, p_z, p_model);
  }
  Pixel at(int p_x, int p_y) const {
    const uint8_t* p = m_image->getData() + p_y * m_image->getPitch() + p_x * 4;
    return Pixel{p[0], p[1], p[2]};
  }
  Pixel at(const Vector2<float>& p_point) const {
    return at(static_cast<int>(std::floor(p_point.x)), static_cast<int>(std::floor(p_point.y)));
  }
  static bool isRGB(const Pixel& p_pixel, int p_r, int p_g, int p_b) {
    return std::abs(p_pixel.r - p_r) <= 2 && std::abs(p_pixel.g - p_g) <= 2 && std::abs(p_pixel.b - p_b) <= 2;
  }
  static bool isBlack(const Pixel& p_pixel) { return isRGB(p_pixel, 0, 0, 0); }
  // The pushes the build recorded at p_offset, in order.
  static std::vector<zor_vulkan_test::PushConstants> pushesAt(uint32_t p_offset) {
    std::vector<zor_vulkan_test::PushConstants> found;
    for (const zor_vulkan_test::PushConstants& push : s_spy.m_pushes) {
      if (push.m_offset == p_offset) {
        found.push_back(push);
      }
    }
    return found;
  }
  VulkanCommandBuffer3D* buffer() const { return static_cast<VulkanCommandBuffer3D*>(m_buffer); }

  IDeviceCommandBuffer3D* m_buffer = nullptr;
  IImage* m_image = nullptr;
  Draw3DEnvironment m_environment;
  float m_width = 0;
  float m_height = 0;
};

TEST_F(Vulkan3D, BeginFillsTheEnvironmentBlockAndKeepsAGivenBuffer) {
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
  EXPECT_EQ(environment->getUniform(5)->getValueColorRGBFloat().g, 0.25f);
  EXPECT_EQ(environment->getUniform(7)->getValueUInt32(), 0u);
  EXPECT_EQ(buffer()->m_lightVolumeTexture, nullptr);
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
  IDeviceCommandBuffer3D* refused = created;
  const std::string refusal = captureStdout([&] { refused = m_device->beginCommandBuffer3D(other, m_environment); });
  EXPECT_EQ(refused, nullptr);
  EXPECT_TRUE(contains(refusal, "is not a Vulkan draw 3D rendering layer")) << refusal;
}

TEST_F(Vulkan3D, ALightVolumeOfThisDevicesTextureIsHeldAndEnabled) {
  VulkanImageTexture2D* lit = texture(4, 4, 255, 255, 255);
  OwnVolume* volume = hold(new OwnVolume(lit));
  m_environment.m_lightVolume = volume;
  const uint32_t references = lit->getRefCount();
  const std::string log = captureStdout([&] { begin(); });
  EXPECT_FALSE(contains(log, "Skipping light volume")) << log;
  EXPECT_EQ(buffer()->m_lightVolumeTexture, lit);
  EXPECT_EQ(lit->getRefCount(), references + 1);
  EXPECT_EQ(buffer()->m_environmentUniformBuffer->getUniform(7)->getValueUInt32(), 1u);
  // Its set samples it at binding 7; binding 6 keeps the default texture.
  draw(vertices(square(0, 0, -3, 1)), indices(squareIndices()), colour(1, 0, 0));
  drawFrame();
  EXPECT_TRUE(isRGB(at(project(0, 0, -3)), 255, 0, 0));
  const VkImageView empty = m_device->getEmptyImageTexture2D()->getVkImageView();
  size_t found = 0;
  for (const zor_vulkan_test::DescriptorWrite& write : s_spy.m_writes) {
    if (write.m_binding == 6 || write.m_binding == 7) {
      EXPECT_EQ(write.m_view, write.m_binding == 7 ? lit->getVkImageView() : empty) << write.m_binding;
      ++found;
    }
  }
  EXPECT_EQ(found, 2u);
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
  // A cube of side 2 (36 UINT16 indices) moved by the draw's transform to z = -4: seen head on its
  // silhouette is the front face at z = -3.
  const Matrix4x4<float> model = translation(0.5f, -0.25f, -4);
  begin();
  draw(vertices(cubeCorners()), indices(cubeFaces()), colour(0, 1, 0), &model);
  drawFrame();
  const Vector2<float> topLeft = project(-1, -1, 1, &model);
  const Vector2<float> bottomRight = project(1, 1, 1, &model);
  ASSERT_LT(topLeft.x, bottomRight.x);
  ASSERT_LT(topLeft.y, bottomRight.y);
  // Moved right: right of the centre.
  EXPECT_GT(topLeft.x + bottomRight.x, m_width);
  const float middleX = (topLeft.x + bottomRight.x) / 2;
  const float middleY = (topLeft.y + bottomRight.y) / 2;
  for (const Vector2<float>& point : {Vector2<float>(topLeft.x + 1.5f, topLeft.y + 1.5f),
                                      Vector2<float>(bottomRight.x - 1.5f, topLeft.y + 1.5f),
                                      Vector2<float>(topLeft.x + 1.5f, bottomRight.y - 1.5f),
                                      Vector2<float>(bottomRight.x - 1.5f, bottomRight.y - 1.5f),
                                      Vector2<float>(middleX, middleY)}) {
    EXPECT_TRUE(isRGB(at(point), 0, 255, 0)) << point.x << ", " << point.y;
  }
  for (const Vector2<float>& point :
       {Vector2<float>(topLeft.x - 1.5f, middleY), Vector2<float>(bottomRight.x + 1.5f, middleY),
        Vector2<float>(middleX, topLeft.y - 1.5f), Vector2<float>(middleX, bottomRight.y + 1.5f)}) {
    EXPECT_TRUE(isBlack(at(point))) << point.x << ", " << point.y;
  }
  ASSERT_EQ(s_spy.m_draws.size(), 1u);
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
    restart();
    draw(row.m_nearFirst ? nearSquare : farSquare, quad, row.m_nearFirst ? red : blue);
    if (row.m_clearBetween) {
      m_device->cmdDraw3DClearDepthBuffer(m_buffer, Rect<float>(-1, -1, 2, 2), 1);
    }
    draw(row.m_nearFirst ? farSquare : nearSquare, quad, row.m_nearFirst ? blue : red);
    drawFrame();
    // The centre is covered by both; the far square alone reaches further out.
    EXPECT_TRUE(isRGB(at(project(0, 0, -4)), row.m_r, 0, row.m_b)) << row.m_nearFirst << row.m_clearBetween;
    EXPECT_TRUE(isRGB(at(project(2, 0, -4)), 0, 0, 255));
  }
}

TEST_F(Vulkan3D, ADepthClearCoversItsRectangleWithinTheScissorOrIsDropped) {
  m_device->setViewport(Rect<int>(0, 0, 800, 600));
  for (const zor_draw_3d_test::DepthClearCase& row : zor_draw_3d_test::depthClearCases()) {
    m_device->setScissor(row.m_scissor);
    restart();
    m_device->cmdDraw3DClearDepthBuffer(m_buffer, row.m_rect, 0.5f);
    const List<DeviceDraw3DCommand*>& commands = m_buffer->getDrawCommands();
    ASSERT_EQ(commands.getSize(), row.m_kept ? 1u : 0u);
    if (row.m_kept) {
      const DeviceDraw3DCommand* command = *commands.beginConst();
      EXPECT_EQ(command->getCommandKind(), 2u);
      EXPECT_EQ(command->getClassName(), String("VulkanDraw3DClearDepthBufferCommand"));
      EXPECT_TRUE(command->findClassGUID(ZOR_VULKAN_DRAW_3D_COMMAND_CLASS_GUID));
      const VulkanDraw3DClearDepthBufferCommand* clear =
          static_cast<const VulkanDraw3DClearDepthBufferCommand*>(command);
      EXPECT_EQ(clear->m_clearRect, row.m_clear);
      EXPECT_EQ(clear->m_depth, 0.5f);
    }
  }
}

TEST_F(Vulkan3D, ABufferOfOnlyDepthClearsHasNoDescriptorPoolAndDrawsCleanly) {
  // A whole clear to depth 1, then the left half to 0.
  Attribute* red = colour(1, 0, 0);
  begin();
  m_device->cmdDraw3DClearDepthBuffer(m_buffer, Rect<float>(-1, -1, 2, 2), 1);
  m_device->cmdDraw3DClearDepthBuffer(m_buffer, Rect<float>(-1, -1, 1, 2), 0);
  drawFrame();
  EXPECT_EQ(buffer()->m_vertexBufferDrawCount, 0u);
  EXPECT_EQ(buffer()->m_descriptorPool, static_cast<VkDescriptorPool>(VK_NULL_HANDLE));
  EXPECT_NE(buffer()->m_secondaryCommandBuffer, static_cast<VkCommandBuffer>(VK_NULL_HANDLE));
  EXPECT_TRUE(s_spy.m_draws.empty());

  // Drawn into a frame whose depth is cleared to 0 on the left half: only the right half shows.
  IDeviceCommandBuffer3D* clears = m_buffer;
  m_buffer = nullptr;
  begin();
  draw(vertices(square(0, 0, -3, 4)), indices(squareIndices()), red);
  drawFrame();
  showFrame({clears, m_buffer});
  const int centreY = static_cast<int>(m_height) / 2;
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
  showFrame({m_buffer});
  EXPECT_TRUE(isBlack(at(project(0, 0, -3))));
  // Ended again with the call working, it draws.
  drawFrame();
  EXPECT_TRUE(isRGB(at(project(0, 0, -3)), 255, 0, 0));
}

TEST_F(Vulkan3D, ADrawTakesItsIndicesFromTheFirstOnAndRefusesAFirstPastTheEnd) {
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
    uint32_t m_drawn;
  } cases[] = {
      {VariableTypeEnum::ZOR_VARIABLE_UINT16, 10, 0, false, true, 54},
      {VariableTypeEnum::ZOR_VARIABLE_UINT32, 10, 0, false, true, 54},
      // Past the end: as many as there are.
      {VariableTypeEnum::ZOR_VARIABLE_UINT32, 10, 0xFFFFFFFFu, false, true, 54},
      {VariableTypeEnum::ZOR_VARIABLE_UINT16, 0, 6, true, false, 6},
  };
  for (const auto& row : cases) {
    restart();
    draw(mesh, indices(list, row.m_type), green, nullptr, row.m_first, row.m_count);
    const std::string log = captureStdout([&] { drawFrame(); });
    EXPECT_EQ(log, "");
    EXPECT_EQ(isRGB(at(leftCentre), 0, 255, 0), row.m_left) << row.m_first << " " << row.m_count;
    EXPECT_EQ(isRGB(at(rightCentre), 0, 255, 0), row.m_right) << row.m_first << " " << row.m_count;
    ASSERT_EQ(s_spy.m_draws.size(), 1u);
    EXPECT_EQ(s_spy.m_draws[0].m_first, row.m_first);
    EXPECT_EQ(s_spy.m_draws[0].m_count, row.m_drawn);
  }

  // First index 64 of 64: skipped with its line, the next draw is not.
  restart();
  draw(mesh, indices(list), green, nullptr, 64, 0);
  draw(mesh, indices(second), green);
  const std::string log = captureStdout([&] { drawFrame(); });
  EXPECT_TRUE(contains(log, "Vulkan draw command first index is out of range. Skipping draw command")) << log;
  EXPECT_TRUE(isBlack(at(leftCentre)));
  EXPECT_TRUE(isRGB(at(rightCentre), 0, 255, 0));
}

TEST_F(Vulkan3D, ADrawWithoutADeviceMaterialKeepsItsSetAndTheNextDrawUsesItsOwn) {
  Attribute* red = colour(1, 0, 0);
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
  EXPECT_EQ(buffer()->m_vertexBufferDrawCount, 3u);
  ASSERT_EQ(buffer()->m_descriptorSets.getSize(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_NE(buffer()->m_descriptorSets[i], static_cast<VkDescriptorSet>(VK_NULL_HANDLE)) << i;
  }
  // Every binding of every set written: 16 writes a set.
  EXPECT_EQ(s_spy.m_writes.size(), 48u);
  ASSERT_EQ(s_spy.m_draws.size(), 1u);
  EXPECT_TRUE(isRGB(at(static_cast<int>(m_width) / 2, static_cast<int>(m_height) / 2), 255, 0, 0));
}

TEST_F(Vulkan3D, EachOperationChecksItsPreconditionsInOrder) {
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
      {"is not a Vulkan command buffer 3D", [&] { record(wrong, mesh, quad); }},
      {"Device vertex buffer is NULL", [&] { record(m_buffer, nullptr, quad); }},
      {"Device vertex buffer has been created by a different graphics device",
       [&] { record(m_buffer, foreign, quad); }},
      {"Index buffer is NULL", [&] { record(m_buffer, mesh, nullptr); }},
      {"Device index buffer has been created by a different graphics device",
       [&] { record(m_buffer, mesh, foreignIndices); }},
      {"The argument commandBuffer is NULL", [&] { m_device->cmdDraw3DClearDepthBuffer(nullptr, all, 1); }},
      {"is not a Vulkan command buffer 3D", [&] { m_device->cmdDraw3DClearDepthBuffer(wrong, all, 1); }},
      {"The argument commandBuffer is NULL", [&] { m_device->endCommandBuffer3D(nullptr); }},
      {"is not a Vulkan command buffer 3D", [&] { m_device->endCommandBuffer3D(wrong); }},
      {"Unable to draw if the frame rendering hasn't been started before",
       [&] { m_device->execCommandBuffer3D(m_buffer); }},
  };
  for (const auto& row : outsideFrame) {
    const std::string log = captureStdout(row.m_call);
    EXPECT_TRUE(contains(log, row.m_line)) << row.m_line << "\n" << log;
  }
  // Only the one good draw was recorded.
  EXPECT_EQ(m_buffer->getDrawCommands().getSize(), 1u);
  EXPECT_EQ(buffer()->m_vertexBufferDrawCount, 1u);
  m_device->endCommandBuffer3D(m_buffer);

  ASSERT_TRUE(m_device->beginFrameRendering(ColorRGBA<float>(0, 0, 0, 1), 1));
  const struct {
    const char* m_line;
    std::function<void()> m_call;
  } insideFrame[] = {
      {"This operation cannot be performed during the rendering", [&] { draw(mesh, quad, red); }},
      {"This operation cannot be performed during the rendering",
       [&] { m_device->cmdDraw3DClearDepthBuffer(m_buffer, all, 1); }},
      {"The argument commandBuffer is NULL", [&] { m_device->execCommandBuffer3D(nullptr); }},
      {"is not a Vulkan command buffer 3D", [&] { m_device->execCommandBuffer3D(wrong); }},
  };
  for (const auto& row : insideFrame) {
    const std::string log = captureStdout(row.m_call);
    EXPECT_TRUE(contains(log, row.m_line)) << row.m_line << "\n" << log;
  }
  EXPECT_EQ(m_buffer->getDrawCommands().getSize(), 1u);
  m_device->execCommandBuffer3D(m_buffer);
  m_device->endFrameRendering(FALSE);

  // An empty buffer ends with a line at DEBUG only and executes nothing.
  IDeviceCommandBuffer3D* empty = m_device->beginCommandBuffer3D(nullptr, m_environment);
  ASSERT_NE(empty, nullptr);
  m_device->endCommandBuffer3D(empty);
  EXPECT_EQ(static_cast<VulkanCommandBuffer3D*>(empty)->m_secondaryCommandBuffer,
            static_cast<VkCommandBuffer>(VK_NULL_HANDLE));
  empty->release();

  VulkanGraphicsDevice* fresh = new VulkanGraphicsDevice();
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

}  // namespace zor_vulkan_3d_test
