// What the 3D command buffer tests of the GPU devices share: hand-built meshes in the generated
// shaders' 28-byte default vertex, where a point lands through an environment's matrices (in
// frame pixels from the top left, as the environment's projection gives it), the depth clears
// with the pixels they cover, buffers of no device, and the checks every device passes the same
// way. A check takes the device's fixture F, which gives:
//   m_device, m_buffer, m_environment;
//   vertices(std::vector<Vertex>), indices(std::vector<uint32_t>, VariableTypeEnum);
//   restart(): a buffer begun afresh; draw(vertices, indices, material, transform, first, count);
//   drawFrame(): the buffer ended and drawn over black, the frame readable;
//   closeFrame(): what drawFrame left open closed; at(Vector2<float>): a pixel's RGB;
//   project(x, y, z, model), frameWidth(), and the static isRGB(pixel, r, g, b).
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <cstdint>
#include <string>
#include <vector>

#include "zor_common/graphics/device/device_draw_commands.h"
#include "zor_common/graphics/device/i_device_command_buffer_3d.h"
#include "zor_common/graphics/device/i_device_image_texture_2d.h"
#include "zor_common/graphics/device/i_device_index_buffer.h"
#include "zor_common/graphics/device/i_device_vertex_buffer.h"
#include "zor_common/graphics/device/i_graphics_device.h"
#include "zor_common/graphics/values/graphics_records.h"
#include "zor_common/layout/rect.h"
#include "zor_common/math/matrix4x4.h"
#include "zor_common/math/vector2.h"
#include "zor_common/math/vector4.h"
#include "zor_core/recording_fakes.h"
#include "zor_core/core_test_support.h"

namespace zor_draw_3d_test {

// The generated shaders' default vertex: position, then two texture coordinates.
struct Vertex {
  float x, y, z;
  float u1, v1;
  float u2, v2;
};
static_assert(sizeof(Vertex) == 28, "the default vertex layout is 28 bytes");

// The axis-aligned square of side p_side centred on (p_x, p_y) at depth p_z, as two triangles.
inline std::vector<Vertex> square(float p_x, float p_y, float p_z, float p_side) {
  const float h = p_side / 2;
  return {{p_x - h, p_y - h, p_z, 0, 0, 0, 0},
          {p_x + h, p_y - h, p_z, 0, 0, 0, 0},
          {p_x + h, p_y + h, p_z, 0, 0, 0, 0},
          {p_x - h, p_y + h, p_z, 0, 0, 0, 0}};
}
inline std::vector<uint32_t> squareIndices(uint32_t p_base = 0) {
  return {p_base, p_base + 1, p_base + 2, p_base, p_base + 2, p_base + 3};
}

// The cube of side 2 around the origin and its six faces as 36 indices.
inline std::vector<Vertex> cubeCorners() {
  std::vector<Vertex> corners;
  for (int i = 0; i < 8; ++i) {
    corners.push_back({(i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f, 0, 0, 0, 0});
  }
  return corners;
}
inline std::vector<uint32_t> cubeFaces() {
  return {0, 1, 3, 0, 3, 2, 4, 6, 7, 4, 7, 5, 0, 4, 5, 0, 5, 1,
          2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 5, 7, 1, 7, 3};
}

// Where a point of the model lands in a frame of p_width x p_height, in pixels from the top left.
inline zor::Vector2<float> project(const zor::Draw3DEnvironment& p_environment, float p_width, float p_height,
                                   float p_x, float p_y, float p_z, const zor::Matrix4x4<float>* p_model = nullptr) {
  zor::Vector4<float> point(p_x, p_y, p_z, 1);
  if (p_model != nullptr) {
    point = *p_model * point;
  }
  const zor::Vector4<float> clip = p_environment.m_projectionMatrix * (p_environment.m_worldViewMatrix * point);
  return zor::Vector2<float>((clip.x / clip.w + 1) * 0.5f * p_width, (clip.y / clip.w + 1) * 0.5f * p_height);
}

// A depth clear in normalised device coordinates on an 800 x 600 viewport under a scissor, and
// the pixels it keeps (none when it is dropped).
struct DepthClearCase {
  zor::Rect<float> m_rect;
  zor::Rect<int> m_scissor;
  bool m_kept;
  zor::Rect<int> m_clear;
};
inline const std::vector<DepthClearCase>& depthClearCases() {
  using zor::Rect;
  static const std::vector<DepthClearCase> s_cases = {
      {Rect<float>(-1, -1, 2, 2), Rect<int>(0, 0, 800, 600), true, Rect<int>(0, 0, 800, 600)},
      {Rect<float>(-1, -1, 2, 2), Rect<int>(100, 50, 200, 100), true, Rect<int>(100, 50, 200, 100)},
      {Rect<float>(0, 0, 1, 1), Rect<int>(0, 0, 800, 600), true, Rect<int>(400, 300, 400, 300)},
      {Rect<float>(-1, -1, 0.5f, 0.5f), Rect<int>(400, 300, 400, 300), false, Rect<int>()},
      {Rect<float>(-1, -1, 2, 2), Rect<int>(0, 0, 0, 0), false, Rect<int>()},
  };
  return s_cases;
}

// A 3D command buffer of no device, and vertex and index buffers no device made.
class ForeignBuffer : public zor_core_test::RecordingFake<zor::IDeviceCommandBuffer3D> {};
class ForeignVertexBuffer : public zor_core_test::RecordingFake<zor::IDeviceVertexBuffer> {
 public:
  zor::IGraphicsDevice* getGraphicsDevice(zor::bool_t) const override { return nullptr; }
};
class ForeignIndexBuffer : public zor_core_test::RecordingFake<zor::IDeviceIndexBuffer> {
 public:
  zor::IGraphicsDevice* getGraphicsDevice(zor::bool_t) const override { return nullptr; }
};

inline zor::Matrix4x4<float> translation(float p_x, float p_y, float p_z) {
  zor::Matrix4x4<float> m;
  m.setTranslation(zor::Vector3<float>(p_x, p_y, p_z));
  return m;
}

// A texture of no device.
class ForeignTexture : public zor_core_test::RecordingFake<zor::IDeviceImageTexture2D> {};

// Light volumes in the order a device walks them: an empty entry, p_foreign, then p_own with the
// transform lightVolumeTransform() (the one a device takes), then p_later with another.
inline zor::Matrix4x4<float> lightVolumeTransform() { return translation(1, 2, 3); }
inline zor::List<zor::LightVolume> lightVolumes(zor::IDeviceImageTexture2D* p_foreign, zor::IDeviceImageTexture2D* p_own,
                                                zor::IDeviceImageTexture2D* p_later) {
  zor::List<zor::LightVolume> volumes;
  zor::Matrix4x4<float> identity;
  identity.setIdentity();
  volumes.pushBack(zor::LightVolume{nullptr, translation(9, 9, 9)});
  volumes.pushBack(zor::LightVolume{p_foreign, translation(8, 8, 8)});
  volumes.pushBack(zor::LightVolume{p_own, lightVolumeTransform()});
  volumes.pushBack(zor::LightVolume{p_later, translation(7, 7, 7)});
  return volumes;
}

// A cube of side 2 (36 UINT16 indices) moved by the draw's transform to z = -4: seen head on its
// silhouette is the front face at z = -3, right of the centre. Inside it is p_green, 1.5 px
// beyond each side black.
template <typename F>
void expectCubeSilhouette(F& p_fixture, zor::IMaterialGraphicsAttribute* p_green) {
  using zor::Vector2;
  const zor::Matrix4x4<float> model = translation(0.5f, -0.25f, -4);
  p_fixture.restart();
  p_fixture.draw(p_fixture.vertices(cubeCorners()), p_fixture.indices(cubeFaces(), zor::VariableTypeEnum::ZOR_VARIABLE_UINT16),
                 p_green, &model, 0, 0);
  p_fixture.drawFrame();
  const Vector2<float> topLeft = p_fixture.project(-1, -1, 1, &model);
  const Vector2<float> bottomRight = p_fixture.project(1, 1, 1, &model);
  ASSERT_LT(topLeft.x, bottomRight.x);
  ASSERT_LT(topLeft.y, bottomRight.y);
  EXPECT_GT(topLeft.x + bottomRight.x, p_fixture.frameWidth());
  const float middleX = (topLeft.x + bottomRight.x) / 2;
  const float middleY = (topLeft.y + bottomRight.y) / 2;
  for (const Vector2<float>& point : {Vector2<float>(topLeft.x + 1.5f, topLeft.y + 1.5f),
                                      Vector2<float>(bottomRight.x - 1.5f, topLeft.y + 1.5f),
                                      Vector2<float>(topLeft.x + 1.5f, bottomRight.y - 1.5f),
                                      Vector2<float>(bottomRight.x - 1.5f, bottomRight.y - 1.5f),
                                      Vector2<float>(middleX, middleY)}) {
    EXPECT_TRUE(F::isRGB(p_fixture.at(point), 0, 255, 0)) << point.x << ", " << point.y;
  }
  for (const Vector2<float>& point :
       {Vector2<float>(topLeft.x - 1.5f, middleY), Vector2<float>(bottomRight.x + 1.5f, middleY),
        Vector2<float>(middleX, topLeft.y - 1.5f), Vector2<float>(middleX, bottomRight.y + 1.5f)}) {
    EXPECT_TRUE(F::isRGB(p_fixture.at(point), 0, 0, 0)) << point.x << ", " << point.y;
  }
}

// A small red square at z = -2 and a large blue one at z = -4: the red wins in the centre whichever
// is drawn first, until a depth clear between the two lets the blue through; the blue alone
// reaches further out.
template <typename F>
void expectNearerSquareWinsUntilADepthClear(F& p_fixture, zor::IMaterialGraphicsAttribute* p_red,
                                            zor::IMaterialGraphicsAttribute* p_blue) {
  zor::IDeviceIndexBuffer* quad = p_fixture.indices(squareIndices(), zor::VariableTypeEnum::ZOR_VARIABLE_UINT16);
  zor::IDeviceVertexBuffer* nearSquare = p_fixture.vertices(square(0, 0, -2, 1));
  zor::IDeviceVertexBuffer* farSquare = p_fixture.vertices(square(0, 0, -4, 6));
  const struct {
    bool m_nearFirst;
    bool m_clearBetween;
    int m_r, m_b;
  } cases[] = {{true, false, 255, 0}, {false, false, 255, 0}, {true, true, 0, 255}};
  for (const auto& row : cases) {
    p_fixture.restart();
    p_fixture.draw(row.m_nearFirst ? nearSquare : farSquare, quad, row.m_nearFirst ? p_red : p_blue, nullptr, 0, 0);
    if (row.m_clearBetween) {
      p_fixture.m_device->cmdDraw3DClearDepthBuffer(p_fixture.m_buffer, zor::Rect<float>(-1, -1, 2, 2), 1);
    }
    p_fixture.draw(row.m_nearFirst ? farSquare : nearSquare, quad, row.m_nearFirst ? p_blue : p_red, nullptr, 0, 0);
    p_fixture.drawFrame();
    EXPECT_TRUE(F::isRGB(p_fixture.at(p_fixture.project(0, 0, -4, nullptr)), row.m_r, 0, row.m_b))
        << row.m_nearFirst << row.m_clearBetween;
    EXPECT_TRUE(F::isRGB(p_fixture.at(p_fixture.project(2, 0, -4, nullptr)), 0, 0, 255));
    p_fixture.closeFrame();
  }
}

// Each case of depthClearCases() on an 800 x 600 viewport: one record of kind 2 of the device's
// clear class (C, named p_className, of the device's record class p_recordGUID) with the pixels
// and depth, or none.
template <typename C, typename F>
void expectDepthClearRecords(F& p_fixture, const char* p_className, const zor::GUID_t& p_recordGUID) {
  p_fixture.m_device->setViewport(zor::Rect<int>(0, 0, 800, 600));
  for (const DepthClearCase& row : depthClearCases()) {
    p_fixture.m_device->setScissor(row.m_scissor);
    p_fixture.restart();
    p_fixture.m_device->cmdDraw3DClearDepthBuffer(p_fixture.m_buffer, row.m_rect, 0.5f);
    const zor::List<zor::DeviceDraw3DCommand*>& commands = p_fixture.m_buffer->getDrawCommands();
    ASSERT_EQ(commands.getSize(), row.m_kept ? 1u : 0u);
    if (row.m_kept) {
      const zor::DeviceDraw3DCommand* command = *commands.beginConst();
      EXPECT_EQ(command->getCommandKind(), 2u);
      EXPECT_EQ(command->getClassName(), zor::String(p_className));
      EXPECT_TRUE(command->findClassGUID(p_recordGUID));
      const C* clear = static_cast<const C*>(command);
      EXPECT_EQ(clear->m_clearRect, row.m_clear);
      EXPECT_EQ(clear->m_depth, 0.5f);
    }
  }
}

// 64 indices over two squares: the first 10 paint the left square, the next 6 the right one, the
// rest nothing.
struct IndexRangeScene {
  std::vector<Vertex> m_vertices;
  std::vector<uint32_t> m_indices;
  std::vector<uint32_t> m_rightOnly;
};
inline IndexRangeScene indexRangeScene() {
  IndexRangeScene scene;
  scene.m_vertices = square(-1, 0, -3, 1.5f);
  const std::vector<Vertex> right = square(1, 0, -3, 1.5f);
  scene.m_vertices.insert(scene.m_vertices.end(), right.begin(), right.end());
  scene.m_indices = {0, 1, 2, 0, 2, 3, 0, 1, 2, 3};
  scene.m_rightOnly = squareIndices(4);
  scene.m_indices.insert(scene.m_indices.end(), scene.m_rightOnly.begin(), scene.m_rightOnly.end());
  scene.m_indices.resize(64, 0);
  return scene;
}
// A draw of the scene from m_first, m_count indices (0: the rest), the squares it paints and the
// indices it draws.
struct IndexRangeCase {
  zor::VariableTypeEnum m_type;
  uint32_t m_first;
  uint32_t m_count;
  bool m_left;
  bool m_right;
  uint32_t m_drawn;
};
inline const std::vector<IndexRangeCase>& indexRangeCases() {
  using zor::VariableTypeEnum;
  static const std::vector<IndexRangeCase> s_cases = {
      {VariableTypeEnum::ZOR_VARIABLE_UINT16, 10, 0, false, true, 54},
      {VariableTypeEnum::ZOR_VARIABLE_UINT8, 10, 0, false, true, 54},
      {VariableTypeEnum::ZOR_VARIABLE_UINT32, 10, 0, false, true, 54},
      // Past the end: as many as there are.
      {VariableTypeEnum::ZOR_VARIABLE_UINT32, 10, 0xFFFFFFFFu, false, true, 54},
      {VariableTypeEnum::ZOR_VARIABLE_UINT16, 0, 6, true, false, 6},
  };
  return s_cases;
}

// Every case of indexRangeCases() whose index type the device takes (8-bit indices only where
// p_eightBit) drawn without a line; p_drawn checks what the device recorded for the case. Then a
// first index 64 of 64 is skipped with p_outOfRangeLine, as is what p_alsoSkipped adds, and the
// draw after them is made. Gives the log of that frame.
template <typename F>
std::string expectIndexRanges(F& p_fixture, zor::IMaterialGraphicsAttribute* p_green, bool p_eightBit,
                              const std::function<void(const IndexRangeCase&)>& p_drawn,
                              const char* p_outOfRangeLine,
                              const std::function<void(zor::IDeviceVertexBuffer*)>& p_alsoSkipped) {
  const IndexRangeScene scene = indexRangeScene();
  zor::IDeviceVertexBuffer* mesh = p_fixture.vertices(scene.m_vertices);
  const zor::Vector2<float> leftCentre = p_fixture.project(-1, 0, -3, nullptr);
  const zor::Vector2<float> rightCentre = p_fixture.project(1, 0, -3, nullptr);
  for (const IndexRangeCase& row : indexRangeCases()) {
    if (row.m_type == zor::VariableTypeEnum::ZOR_VARIABLE_UINT8 && !p_eightBit) {
      continue;
    }
    p_fixture.restart();
    p_fixture.draw(mesh, p_fixture.indices(scene.m_indices, row.m_type), p_green, nullptr, row.m_first, row.m_count);
    const std::string log = zor_core_test::captureStdout([&] { p_fixture.drawFrame(); });
    EXPECT_EQ(log, "");
    EXPECT_EQ(F::isRGB(p_fixture.at(leftCentre), 0, 255, 0), row.m_left) << row.m_first << " " << row.m_count;
    EXPECT_EQ(F::isRGB(p_fixture.at(rightCentre), 0, 255, 0), row.m_right) << row.m_first << " " << row.m_count;
    p_drawn(row);
    p_fixture.closeFrame();
  }

  p_fixture.restart();
  p_fixture.draw(mesh, p_fixture.indices(scene.m_indices, zor::VariableTypeEnum::ZOR_VARIABLE_UINT16), p_green, nullptr,
                 64, 0);
  p_alsoSkipped(mesh);
  p_fixture.draw(mesh, p_fixture.indices(scene.m_rightOnly, zor::VariableTypeEnum::ZOR_VARIABLE_UINT16), p_green,
                 nullptr, 0, 0);
  const std::string log = zor_core_test::captureStdout([&] { p_fixture.drawFrame(); });
  EXPECT_TRUE(zor_core_test::contains(log, p_outOfRangeLine)) << log;
  EXPECT_TRUE(F::isRGB(p_fixture.at(leftCentre), 0, 0, 0));
  EXPECT_TRUE(F::isRGB(p_fixture.at(rightCentre), 0, 255, 0));
  return log;
}

// A call and the line it logs.
struct LineCase {
  const char* m_line;
  std::function<void()> m_call;
};
inline void expectLines(const std::vector<LineCase>& p_cases) {
  for (const LineCase& row : p_cases) {
    const std::string log = zor_core_test::captureStdout(row.m_call);
    EXPECT_TRUE(zor_core_test::contains(log, row.m_line)) << row.m_line << "\n" << log;
  }
}

// What the refusals of the 3D operations are tried with: a begun buffer of the device, a mesh and a
// material of it, buffers of no device, and the device's lines for a buffer that is not its own
// (when recording a draw, and elsewhere).
struct RefusalScene {
  zor::IGraphicsDevice* m_device;
  zor::IDeviceCommandBuffer3D* m_buffer;
  zor::IDeviceVertexBuffer* m_mesh;
  zor::IDeviceIndexBuffer* m_quad;
  zor::IMaterialGraphicsAttribute* m_material;
  ForeignVertexBuffer* m_foreignVertices;
  ForeignIndexBuffer* m_foreignIndices;
  ForeignBuffer* m_foreignBuffer;
  const char* m_foreignDrawLine;
  const char* m_foreignBufferLine;
};

// In order: the buffer, the vertex buffer, the index buffer of a draw; the buffer of a depth clear
// and of an end; an execution outside a frame.
inline std::vector<LineCase> refusalsOutsideAFrame(const RefusalScene& p_scene) {
  const RefusalScene s = p_scene;
  const auto record = [s](zor::IDeviceCommandBuffer3D* p_buffer, zor::IDeviceVertexBuffer* p_vertices,
                          zor::IDeviceIndexBuffer* p_indices) {
    s.m_device->cmdDraw3DVertexBuffer(p_buffer, p_vertices, p_indices, 0, 0, nullptr, s.m_material, nullptr, nullptr);
  };
  const zor::Rect<float> all(-1, -1, 2, 2);
  return {
      {"The argument commandBuffer is NULL", [=] { record(nullptr, s.m_mesh, s.m_quad); }},
      {s.m_foreignDrawLine, [=] { record(s.m_foreignBuffer, s.m_mesh, s.m_quad); }},
      {"Device vertex buffer is NULL", [=] { record(s.m_buffer, nullptr, s.m_quad); }},
      {"Device vertex buffer has been created by a different graphics device",
       [=] { record(s.m_buffer, s.m_foreignVertices, s.m_quad); }},
      {"Index buffer is NULL", [=] { record(s.m_buffer, s.m_mesh, nullptr); }},
      {"Device index buffer has been created by a different graphics device",
       [=] { record(s.m_buffer, s.m_mesh, s.m_foreignIndices); }},
      {"The argument commandBuffer is NULL", [=] { s.m_device->cmdDraw3DClearDepthBuffer(nullptr, all, 1); }},
      {s.m_foreignBufferLine, [=] { s.m_device->cmdDraw3DClearDepthBuffer(s.m_foreignBuffer, all, 1); }},
      {"The argument commandBuffer is NULL", [=] { s.m_device->endCommandBuffer3D(nullptr); }},
      {s.m_foreignBufferLine, [=] { s.m_device->endCommandBuffer3D(s.m_foreignBuffer); }},
      {"Unable to draw if the frame rendering hasn't been started before",
       [=] { s.m_device->execCommandBuffer3D(s.m_buffer); }},
  };
}

// Inside a frame: recording is refused, and an execution checks its buffer.
inline std::vector<LineCase> refusalsInsideAFrame(const RefusalScene& p_scene) {
  const RefusalScene s = p_scene;
  return {
      {"This operation cannot be performed during the rendering",
       [=] {
         s.m_device->cmdDraw3DVertexBuffer(s.m_buffer, s.m_mesh, s.m_quad, 0, 0, nullptr, s.m_material, nullptr,
                                           nullptr);
       }},
      {"This operation cannot be performed during the rendering",
       [=] { s.m_device->cmdDraw3DClearDepthBuffer(s.m_buffer, zor::Rect<float>(-1, -1, 2, 2), 1); }},
      {"The argument commandBuffer is NULL", [=] { s.m_device->execCommandBuffer3D(nullptr); }},
      {s.m_foreignBufferLine, [=] { s.m_device->execCommandBuffer3D(s.m_foreignBuffer); }},
  };
}

// A device D that was never started refuses each of the five operations with its line.
template <typename D>
void expectAnUnstartedDeviceRefusesEach(const RefusalScene& p_scene, const zor::Draw3DEnvironment& p_environment) {
  D* fresh = new D();
  const RefusalScene& s = p_scene;
  const std::string log = zor_core_test::captureStdout([&] {
    EXPECT_EQ(fresh->beginCommandBuffer3D(nullptr, p_environment), nullptr);
    fresh->cmdDraw3DVertexBuffer(s.m_buffer, s.m_mesh, s.m_quad, 0, 0, nullptr, s.m_material, nullptr, nullptr);
    fresh->cmdDraw3DClearDepthBuffer(s.m_buffer, zor::Rect<float>(-1, -1, 2, 2), 1);
    fresh->endCommandBuffer3D(s.m_buffer);
    fresh->execCommandBuffer3D(s.m_buffer);
  });
  size_t lines = 0;
  for (size_t at = log.find("This graphics device has not been initialized yet"); at != std::string::npos;
       at = log.find("This graphics device has not been initialized yet", at + 1)) {
    ++lines;
  }
  EXPECT_EQ(lines, 5u) << log;
  fresh->release();
}

// The refusals of every operation in a buffer begun afresh that holds one good draw: outside a
// frame, then (after p_beforeFrame) inside one, where p_insideFrame closes what the device does
// there; the buffer keeps its one draw throughout. Then a device D never started refuses each.
template <typename D, typename F>
void expectRefusalsInOrder(F& p_fixture, zor::IMaterialGraphicsAttribute* p_material, const char* p_foreignDrawLine,
                           const char* p_foreignBufferLine, const std::function<void()>& p_beforeFrame,
                           const std::function<void()>& p_insideFrame) {
  p_fixture.restart();
  const RefusalScene scene = {p_fixture.m_device,
                              p_fixture.m_buffer,
                              p_fixture.vertices(square(0, 0, -2, 1)),
                              p_fixture.indices(squareIndices(), zor::VariableTypeEnum::ZOR_VARIABLE_UINT16),
                              p_material,
                              p_fixture.hold(new ForeignVertexBuffer()),
                              p_fixture.hold(new ForeignIndexBuffer()),
                              p_fixture.hold(new ForeignBuffer()),
                              p_foreignDrawLine,
                              p_foreignBufferLine};
  p_fixture.draw(scene.m_mesh, scene.m_quad, p_material, nullptr, 0, 0);
  expectLines(refusalsOutsideAFrame(scene));
  EXPECT_EQ(scene.m_buffer->getDrawCommands().getSize(), 1u);
  p_beforeFrame();
  ASSERT_TRUE(scene.m_device->beginFrameRendering(zor::ColorRGBA<float>(0, 0, 0, 1), 1));
  expectLines(refusalsInsideAFrame(scene));
  EXPECT_EQ(scene.m_buffer->getDrawCommands().getSize(), 1u);
  p_insideFrame();
  scene.m_device->endFrameRendering(FALSE);
  expectAnUnstartedDeviceRefusesEach<D>(scene, p_fixture.m_environment);
}

}  // namespace zor_draw_3d_test
