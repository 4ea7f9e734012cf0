// The fixture of the OpenGL device's 3D tests: a started device on a square window, colour
// materials made by the device, the shared hand-built meshes with indices of any of the three
// types, a perspective environment, one 3D command buffer drawn into a frame cleared to black, and
// the frame read back with glReadPixels on the device's thread. Where a vertex lands is computed
// from the same matrices by the shared projection, with y counted from the top of the frame.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "lib_modules/zor_lib_opengl/opengl_command_buffer_3d.h"
#include "lib_modules/zor_lib_opengl/opengl_device.h"
#include "zor_common/application/object_factory_slots_picture.h"
#include "zor_common/containers/sorted_map.h"
#include "zor_common/graphics/device/i_device_index_buffer.h"
#include "zor_common/graphics/device/i_device_vertex_buffer.h"
#include "zor_common/graphics/device/i_device_image_texture_2d.h"
#include "zor_common/graphics/values/vertex_attribute_info.h"
#include "zor_common/picture/i_image.h"
#include "zor_graphics/backend/draw_3d_test_scenes.h"
#include "zor_graphics/backend/one_node_material.h"
#include "zor_lib_opengl/opengl_2d_fixture.h"

namespace zor_opengl_3d_test {

using namespace zor;
using zor_opengl_2d_test::Attribute;
using zor_opengl_test::captureStdout;
using zor_opengl_test::contains;
using zor_opengl_test::PixelRGB;
using zor_opengl_test::readPixel;
using zor_draw_3d_test::cubeCorners;
using zor_draw_3d_test::cubeFaces;
using zor_draw_3d_test::square;
using zor_draw_3d_test::squareIndices;
using zor_draw_3d_test::Vertex;

class OpenGL3D : public zor_opengl_test::OpenGLX11Test {
 public:
  // What the shared 3D checks use of the fixture is public.
  using OpenGLX11Test::m_device;
  // Above the smallest window the X server makes.
  static constexpr int kSize = 128;

  void SetUp() override {
    OpenGLX11Test::SetUp();
    if (IsSkipped() || HasFatalFailure()) {
      return;
    }
    startDevice(kSize, kSize);
    m_drawable = m_device->createWindowDrawable(m_window);
    ASSERT_NE(m_drawable, nullptr);
    ASSERT_TRUE(m_device->setDrawableForRendering(m_drawable));
    ASSERT_EQ(m_device->getFramebufferHeight(), kSize);
    m_device->setViewport(Rect<int>(0, 0, kSize, kSize));
    m_device->setScissor(Rect<int>(0, 0, kSize, kSize));
    m_environment.m_projectionMatrix.setPerspective(90.0f, 1.0f, 1.0f, 100.0f);
  }
  void TearDown() override {
    if (m_device != nullptr && m_device->getConventions().getState().m_frameRendering) {
      m_device->endFrameRendering(FALSE);
    }
    if (m_buffer != nullptr) {
      m_buffer->release();
    }
    for (IObject* object : m_held) {
      object->release();
    }
    if (m_drawable != nullptr) {
      m_drawable->release();
    }
    OpenGLX11Test::TearDown();
  }
  template <typename T>
  T* hold(T* p_object) {
    if (p_object != nullptr) {
      m_held.push_back(p_object);
    }
    return p_object;
  }

  // A material whose base colour is one colour, made into a program by the device.
  Attribute* colour(float p_r, float p_g, float p_b) {
    IColorRGBAMaterialNode* node = zor_createObject<IColorRGBAMaterialNode>();
    node->getMutableValue().staticValue = ColorRGBA<float>(p_r, p_g, p_b, 1);
    IMaterial* material = zor_graphics_test::oneNodeMaterial(node);
    IDeviceMaterial* deviceMaterial = m_device->createDeviceMaterial(material, nullptr);
    EXPECT_NE(deviceMaterial, nullptr);
    node->release();
    material->release();
    Attribute* attribute = hold(new Attribute(deviceMaterial));
    attribute->m_materialAttribute = TRUE;
    return attribute;
  }

  IDeviceVertexBuffer* vertices(std::vector<Vertex> p_vertices,
                                const SortedMap<uint32_t, VertexAttributeInfo>& p_attributes = {}) {
    return hold(m_device->createDeviceVertexBuffer(p_attributes, p_vertices.size() * sizeof(Vertex),
                                                   p_vertices.data()));
  }
  // p_type: UINT8, UINT16 or UINT32.
  IDeviceIndexBuffer* indices(const std::vector<uint32_t>& p_indices,
                              VariableTypeEnum p_type = VariableTypeEnum::ZOR_VARIABLE_UINT16) {
    std::vector<uint8_t> bytes;
    for (uint32_t index : p_indices) {
      const size_t size = p_type == VariableTypeEnum::ZOR_VARIABLE_UINT8    ? 1
                          : p_type == VariableTypeEnum::ZOR_VARIABLE_UINT16 ? 2
                                                                            : 4;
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
  void draw(IDeviceVertexBuffer* p_vertices, IDeviceIndexBuffer* p_indices, IMaterialGraphicsAttribute* p_material,
            const Matrix4x4<float>* p_transform = nullptr, uint32_t p_first = 0, uint32_t p_count = 0) {
    m_device->cmdDraw3DVertexBuffer(m_buffer, p_vertices, p_indices, p_first, p_count, p_transform, p_material,
                                    nullptr, nullptr);
  }
  // Ends the buffer and draws it in a frame cleared to black; the frame stays open for reading.
  void drawFrame() {
    m_device->endCommandBuffer3D(m_buffer);
    ASSERT_TRUE(m_device->beginFrameRendering(ColorRGBA<float>(0, 0, 0, 1), 1));
    m_device->execCommandBuffer3D(m_buffer);
  }
  // The buffer begun again (which empties it) for the next case of a table.
  void restart() { begin(); }
  void closeFrame() { m_device->endFrameRendering(FALSE); }
  float frameWidth() const { return static_cast<float>(kSize); }

  // A 4 x 4 white texture of the device.
  IDeviceImageTexture2D* texture() {
    std::vector<uint8_t> pixels(4 * 4 * 4, 255);
    IImage* image = zor_createObjectAs<IImage>(ZOR_IMAGE_CLASS_GUID, String(""));
    image->bindFixedSizeData(pixels.data(), 4, 4, 16, PixelFormatEnum::RGBA_32, ColorSpaceEnum::RGB,
                             PixelFormatEnum::NONE, 0);
    IDeviceImageTexture2D* created = m_device->createDeviceImageTexture2DFromImage(4, 4, PixelFormatEnum::RGBA_32, image);
    image->release();
    EXPECT_NE(created, nullptr);
    return hold(created);
  }

  // Where a point of the model lands, in frame pixels from the top left.
  Vector2<float> project(float p_x, float p_y, float p_z, const Matrix4x4<float>* p_model = nullptr) const {
    return zor_draw_3d_test::project(m_environment, static_cast<float>(kSize), static_cast<float>(kSize), p_x, p_y,
                                     p_z, p_model);
  }
  PixelRGB at(int p_x, int p_y) const { return readPixel(p_x, p_y, kSize); }
  PixelRGB at(const Vector2<float>& p_point) const {
    return at(static_cast<int>(std::floor(p_point.x)), static_cast<int>(std::floor(p_point.y)));
  }
  static bool isRGB(const PixelRGB& p_pixel, int p_r, int p_g, int p_b) {
    return std::abs(p_pixel.r - p_r) <= 2 && std::abs(p_pixel.g - p_g) <= 2 && std::abs(p_pixel.b - p_b) <= 2;
  }
  static bool isBlack(const PixelRGB& p_pixel) { return isRGB(p_pixel, 0, 0, 0); }

  IDeviceDrawable* m_drawable = nullptr;
  IDeviceCommandBuffer3D* m_buffer = nullptr;
  Draw3DEnvironment m_environment;
  std::vector<IObject*> m_held;
};

}  // namespace zor_opengl_3d_test
