// The shared 3D scenes drawn by the two GPU devices from the same environment: the perspective
// cube moved by its draw's transform, and two squares the depth test sorts, with and without a
// depth clear between them. The frames of OpenGL and Vulkan agree within the tolerance.
#include <gtest/gtest.h>

#include "zor_common/containers/sorted_map.h"
#include "zor_common/graphics/device/i_device_command_buffer_3d.h"
#include "zor_common/graphics/device/i_device_index_buffer.h"
#include "zor_common/graphics/device/i_device_vertex_buffer.h"
#include "zor_common/graphics/values/vertex_attribute_info.h"
#include "zor_graphics/backend/draw_3d_test_scenes.h"
#include "zor_graphics_devices/devices_fixture.h"

namespace zor_graphics_devices_test {

using zor_draw_3d_test::Vertex;

// Each scene is recorded once per device through draw() from the one m_environment, so both frames
// share a camera and differ by device alone. Vertex, index and command buffers are made anew for
// each device and pass through hold(), so the tests release none of them themselves.
class Scenes3D : public DevicesTest {
 public:
  void SetUp() override {
    DevicesTest::SetUp();
    // The cast makes the aspect ratio a float division. The near plane at 1 and the far plane at
    // 100 enclose the squares at depths 2 and 4 and the cube's front face at depth 3.
    m_environment.m_projectionMatrix.setPerspective(90.0f, static_cast<float>(kWidth) / kHeight, 1.0f, 100.0f);
  }

  IDeviceVertexBuffer* vertices(IGraphicsDevice* p_device, std::vector<Vertex> p_vertices) {
    return hold(p_device->createDeviceVertexBuffer(SortedMap<uint32_t, VertexAttributeInfo>(),
                                                   p_vertices.size() * sizeof(Vertex), p_vertices.data()));
  }
  IDeviceIndexBuffer* indices(IGraphicsDevice* p_device, const std::vector<uint32_t>& p_indices) {
    // The scenes list 32-bit indices but the buffer is declared as UINT16, so each index is
    // narrowed first; one above 65535 would wrap. The size passed on is in bytes: six indices give
    // 12.
    std::vector<uint16_t> narrow(p_indices.begin(), p_indices.end());
    return hold(p_device->createDeviceIndexBuffer(VariableTypeEnum::ZOR_VARIABLE_UINT16, narrow.size() * 2,
                                                  narrow.data()));
  }
  // One 3D buffer of p_device, recorded by p_record from the environment, drawn in a frame.
  Frame draw(IGraphicsDevice* p_device, const std::function<void(IDeviceCommandBuffer3D*)>& p_record) {
    // A null first argument asks for a new buffer. The order is fixed: begin, record, end, and
    // then execution inside the frame that show() captures.
    IDeviceCommandBuffer3D* buffer = hold(p_device->beginCommandBuffer3D(nullptr, m_environment));
    EXPECT_NE(buffer, nullptr);
    p_record(buffer);
    p_device->endCommandBuffer3D(buffer);
    return show(p_device, [&] { p_device->execCommandBuffer3D(buffer); });
  }

  Draw3DEnvironment m_environment;
};

TEST_F(Scenes3D, TheCubeOfOpenGLAgreesWithVulkans) {
  const Matrix4x4<float> model = zor_draw_3d_test::translation(0.5f, -0.25f, -4);
  std::vector<Frame> frames;
  for (IGraphicsDevice* device : {static_cast<IGraphicsDevice*>(m_openGL), static_cast<IGraphicsDevice*>(m_vulkan)}) {
    Attribute* green = colour(device, 0, 1, 0);
    IDeviceVertexBuffer* cube = vertices(device, zor_draw_3d_test::cubeCorners());
    IDeviceIndexBuffer* faces = indices(device, zor_draw_3d_test::cubeFaces());
    frames.push_back(draw(device, [&](IDeviceCommandBuffer3D* p_buffer) {
      device->cmdDraw3DVertexBuffer(p_buffer, cube, faces, 0, 0, &model, green, nullptr, nullptr);
    }));
  }
  // The cube shows: its front face covers a good part of the frame.
  const Vector2<float> centre = zor_draw_3d_test::project(m_environment, kWidth, kHeight, 0, 0, 1, &model);
  for (const Frame& frame : frames) {
    EXPECT_TRUE(frame.isRGB(static_cast<int>(centre.x), static_cast<int>(centre.y), 0, 255, 0));
    EXPECT_GT(frame.litPixels(), 1000);
  }
  expectAgree(frames[0], "OpenGL", frames[1], "Vulkan");
}

TEST_F(Scenes3D, TheDepthSortedSquaresOfOpenGLAgreeWithVulkans) {
  for (const bool clearBetween : {false, true}) {
    SCOPED_TRACE(clearBetween);
    std::vector<Frame> frames;
    for (IGraphicsDevice* device :
         {static_cast<IGraphicsDevice*>(m_openGL), static_cast<IGraphicsDevice*>(m_vulkan)}) {
      Attribute* red = colour(device, 1, 0, 0);
      Attribute* blue = colour(device, 0, 0, 1);
      IDeviceIndexBuffer* quad = indices(device, zor_draw_3d_test::squareIndices());
      IDeviceVertexBuffer* nearSquare = vertices(device, zor_draw_3d_test::square(0, 0, -2, 1));
      // With size 5 against an offset of 0.5, the far square still covers the middle of the frame,
      // so both squares compete for the pixel tested below.
      IDeviceVertexBuffer* farSquare = vertices(device, zor_draw_3d_test::square(0.5f, 0, -4, 5));
      frames.push_back(draw(device, [&](IDeviceCommandBuffer3D* p_buffer) {
        device->cmdDraw3DVertexBuffer(p_buffer, nearSquare, quad, 0, 0, nullptr, red, nullptr, nullptr);
        if (clearBetween) {
          device->cmdDraw3DClearDepthBuffer(p_buffer, Rect<float>(-1, -1, 2, 2), 1);
        }
        device->cmdDraw3DVertexBuffer(p_buffer, farSquare, quad, 0, 0, nullptr, blue, nullptr, nullptr);
      }));
    }
    for (const Frame& frame : frames) {
      // The far square is drawn last. Without the clear it fails against the depth the near square
      // left, and the centre stays red (255, 0, 0); after the clear to 1 it passes and the centre
      // turns blue (0, 0, 255).
      EXPECT_TRUE(frame.isRGB(kWidth / 2, kHeight / 2, clearBetween ? 0 : 255, 0, clearBetween ? 255 : 0));
    }
    expectAgree(frames[0], "OpenGL", frames[1], "Vulkan");
  }
}

}  // namespace zor_graphics_devices_test
