// The fixture of the OpenGL device's 2D tests: a started device on a window of the test's size,
// colour and picture attributes over device materials, one command buffer drawn into a frame
// cleared to black, and the frame read back with glReadPixels on the device's thread.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "lib_modules/zor_lib_opengl/opengl_command_buffer_2d.h"
#include "lib_modules/zor_lib_opengl/opengl_device.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/application/object_factory_slots_graphics.h"
#include "zor_common/collections/i_hash_map_of_objects.h"
#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/containers/list.h"
#include "zor_common/graphics/device/i_device_drawable.h"
#include "zor_common/graphics/device/i_device_material.h"
#include "zor_common/graphics/device/i_drawing_attribute.h"
#include "zor_common/graphics/materials/i_base_color_material_stage.h"
#include "zor_common/graphics/materials/i_color_rgba_material_node.h"
#include "zor_common/graphics/materials/i_image_texture_2d.h"
#include "zor_common/graphics/materials/i_image_texture_2d_material_node.h"
#include "zor_common/picture/i_image.h"
#include "lib_modules/zor_lib_opengl/opengl_image_texture_2d.h"
#include "zor_common/graphics/materials/i_material.h"
#include "zor_common/graphics/values/graphics_records.h"
#include "zor_common/records/object_input_guid_reference.h"
#include "zor_common/reflection/class_guids_graphics.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_lib_opengl/opengl_test_support.h"

namespace zor_opengl_2d_test {

using namespace zor;
using zor_opengl_test::captureStdout;
using zor_opengl_test::contains;
using zor_opengl_test::PixelRGB;
using zor_opengl_test::readPixel;

// A drawing attribute over a device material: a plain one whose base colour is one colour node,
// or one the device under test made (then it also answers as a material graphics attribute).
class Attribute : public zor_core_test::RecordingFake<IDrawingAttribute> {
 public:
  // Takes over the caller's reference without adding one, and the destructor releases it. Null is
  // accepted.
  explicit Attribute(IDeviceMaterial* p_deviceMaterial) : m_deviceMaterial(p_deviceMaterial) {}
  // The node goes into the material's list first, then the base colour stage names it by GUID, and
  // relocateMaterialNodes runs once both are in place. The local references to node and material
  // are dropped at the end; the caller gets an attribute that owns the device material.
  static Attribute* colour(const ColorRGBA<float>& p_colour) {
    IColorRGBAMaterialNode* node = zor_createObject<IColorRGBAMaterialNode>();
    node->getMutableValue().staticValue = p_colour;
    IMaterial* material = zor_createObject<IMaterial>();
    EXPECT_TRUE(material->getMutableNodes(FALSE)->pushBack(node->getGUID(), node, nullptr));
    IBaseColorMaterialStage* stage = material->getMutableBaseColorStage(FALSE);
    stage->setInput(ObjectInputGUIDReference(nullptr, node->getGUID(), 0));
    stage->setEnabled(TRUE);
    material->relocateMaterialNodes();
    IDeviceMaterial* deviceMaterial = zor_createObject<IDeviceMaterial>();
    deviceMaterial->setMaterial(material);
    node->release();
    material->release();
    return new Attribute(deviceMaterial);
  }
  // A material whose base colour is one image node sampling p_resource, made by p_device.
  static Attribute* picture(IGraphicsDevice* p_device, IImageTexture2D* p_resource, IDeviceImageTexture2D* p_texture,
                            int16_t p_filtering) {
    IImageTexture2DMaterialNode* node = zor_createObject<IImageTexture2DMaterialNode>();
    // The node holds the picture as an object together with its GUID, whereas the stage below
    // refers to the node by GUID alone.
    node->getMutableTexture().staticValue.refObject(p_resource, p_resource->getGUID());
    node->getMutableFiltering().staticValue = p_filtering;
    IMaterial* material = zor_createObject<IMaterial>();
    EXPECT_TRUE(material->getMutableNodes(FALSE)->pushBack(node->getGUID(), node, nullptr));
    IBaseColorMaterialStage* stage = material->getMutableBaseColorStage(FALSE);
    stage->setInput(ObjectInputGUIDReference(nullptr, node->getGUID(), 0));
    stage->setEnabled(TRUE);
    material->relocateMaterialNodes();
    IHashMapOfObjects<IObject*>* resources = zor_createObject<IHashMapOfObjects<IObject*>>();
    // Pairs the picture with its device texture, so the device can find p_texture when it meets
    // p_resource in the material.
    EXPECT_TRUE(resources->pushBack(p_resource, p_texture, nullptr));
    // The reference returned by createDeviceMaterial passes straight to the attribute, so it is
    // not released here.
    Attribute* attribute = new Attribute(p_device->createDeviceMaterial(material, resources));
    // Set for device-made materials alone: findClassGUID then also answers to the material
    // attribute's class, which a plain colour attribute denies.
    attribute->m_materialAttribute = TRUE;
    resources->release();
    node->release();
    material->release();
    return attribute;
  }
  // Releases the two references the attribute owns. The pointers in m_textures are not released,
  // so whoever fills that array keeps their references.
  ~Attribute() override {
    if (m_deviceMaterial != nullptr) {
      m_deviceMaterial->release();
    }
    if (m_uniformBuffer != nullptr) {
      m_uniformBuffer->release();
    }
  }
  bool_t findClassGUID(const GUID_t& p_classGUID) const override {
    return (m_materialAttribute && p_classGUID == ZOR_MATERIAL_GRAPHICS_ATTRIBUTE_CLASS_GUID) ||
           RecordingFake<IDrawingAttribute>::findClassGUID(p_classGUID);
  }
  bool_t isEnabled() const override { return m_enabled; }
  // The getters hand out borrowed pointers: no reference is added, so a caller that keeps one must
  // add its own.
  IDeviceMaterial* getDeviceMaterial(bool_t) const override { return m_deviceMaterial; }
  IDeviceUniformBuffer* getDeviceUniformBuffer(bool_t) const override { return m_uniformBuffer; }
  // The new buffer is referenced before the old one is released. If the same buffer is set again
  // while its count is 1, the count goes to 2 and back to 1; the reverse order would destroy it in
  // between. Null clears the slot.
  void setDeviceUniformBuffer(IDeviceUniformBuffer* p_buffer) override {
    if (p_buffer != nullptr) {
      p_buffer->addRef();
    }
    if (m_uniformBuffer != nullptr) {
      m_uniformBuffer->release();
    }
    m_uniformBuffer = p_buffer;
  }
  IUniformBuffer* getMaterialUniforms(bool_t) const override { return nullptr; }
  const Array<IDeviceTexture*>& getDeviceTextures() const override { return m_textures; }
  const UVMapping2D& getUVMapping() const override { return m_mapping; }
  // Both slot lists return the same empty member, because a reference to a local array would
  // dangle.
  const Array<int16_t>& getExtendSlots() const override { return m_none; }
  const Array<int16_t>& getFilteringSlots() const override { return m_none; }
  float getThickness() const override { return m_thickness; }
  bool_t getThicknessDS() const override { return FALSE; }
  int32_t getLineCap() const override { return 0; }
  int32_t getLineJoin() const override { return 0; }

  // Public so that a test can change them on an attribute before recording a draw with it.
  bool_t m_enabled = TRUE;
  bool_t m_materialAttribute = FALSE;
  float m_thickness = 1;
  UVMapping2D m_mapping;
  Array<IDeviceTexture*> m_textures;

 private:
  IDeviceMaterial* m_deviceMaterial = nullptr;
  IDeviceUniformBuffer* m_uniformBuffer = nullptr;
  Array<int16_t> m_none;
};

// A pixel position with its expected colour in 0 to 255 components; y counts down from the top of
// the window.
struct Probe {
  int m_x;
  int m_y;
  int m_r, m_g, m_b;
};

// Keeps the device objects of one test and releases them at its end. The calls go in order:
// start(), then begin(), the draw commands, drawFrame(), and finally the pixel checks, which read
// the frame still open.
class OpenGL2D : public zor_opengl_test::OpenGLX11Test {
 protected:
  // Uses non-fatal checks, so one run reports every probe that is off along with the colour found
  // there.
  void expectProbes(const std::vector<Probe>& p_probes) const {
    for (const Probe& probe : p_probes) {
      const PixelRGB pixel = at(probe.m_x, probe.m_y);
      EXPECT_TRUE(isRGB(pixel, probe.m_r, probe.m_g, probe.m_b))
          << "(" << probe.m_x << ", " << probe.m_y << ") is " << pixel.r << " " << pixel.g << " " << pixel.b;
    }
  }
  // Call this first: the size stored here is used by fullRect and by the row flip when reading
  // back. A failed ASSERT leaves this helper only, not the test that called it.
  void start(int p_width, int p_height) {
    m_width = p_width;
    m_height = p_height;
    startDevice(p_width, p_height);
    m_drawable = m_device->createWindowDrawable(m_window);
    ASSERT_NE(m_drawable, nullptr);
    ASSERT_TRUE(m_device->setDrawableForRendering(m_drawable));
    m_device->setViewport(Rect<int>(0, 0, p_width, p_height));
    m_device->setScissor(Rect<int>(0, 0, p_width, p_height));
  }
  // The buffer, attributes and drawable go before the base class tears down, since they were made
  // for its device. Each pointer is checked because a test may stop before creating it.
  void TearDown() override {
    if (m_buffer != nullptr) {
      m_buffer->release();
    }
    for (Attribute* attribute : m_attributes) {
      attribute->release();
    }
    if (m_drawable != nullptr) {
      m_drawable->release();
    }
    OpenGLX11Test::TearDown();
  }
  // The fixture owns the returned attribute and releases it in TearDown, so a test must not
  // release it. Alpha is fixed at 1.
  Attribute* colour(float p_r, float p_g, float p_b) {
    m_attributes.push_back(Attribute::colour(ColorRGBA<float>(p_r, p_g, p_b, 1)));
    return m_attributes.back();
  }
  IDeviceCommandBuffer2D* begin() {
    // The previous buffer is passed back in, null on the first call, and the result replaces it;
    // m_buffer stays the one pointer TearDown releases.
    m_buffer = m_device->beginCommandBuffer2D(m_buffer, Draw2DEnvironment());
    EXPECT_NE(m_buffer, nullptr);
    return m_buffer;
  }
  // Covers the whole window with the fill alone, using the size given to start().
  void fullRect(IDrawingAttribute* p_fill) {
    m_device->cmdDraw2DRect(m_buffer, Rect<float>(0, 0, 0, 0),
                            Rect<float>(0, 0, static_cast<float>(m_width), static_cast<float>(m_height)), nullptr,
                            nullptr, p_fill, nullptr);
  }
  // Ends the buffer and draws it in a frame cleared to black; the frame stays open for reading.
  void drawFrame() {
    // Recording must end before the buffer is executed. If the frame cannot begin, the ASSERT
    // returns before anything is drawn.
    m_device->endCommandBuffer2D(m_buffer);
    ASSERT_TRUE(m_device->beginFrameRendering(ColorRGBA<float>(0, 0, 0, 1), 1));
    m_device->execCommandBuffer2D(m_buffer);
  }
  PixelRGB at(int p_x, int p_y) const { return readPixel(p_x, p_y, m_height); }
  int stencilAt(int p_x, int p_y) const {
    // A recognisable start value: if the read writes nothing, the result is 205 rather than a
    // believable 0.
    uint8_t value = 0xCD;
    zor_gl().glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // OpenGL counts rows from the bottom, so y is flipped: in a window 100 high, row 0 from the
    // top is read as row 99.
    zor_gl().glReadPixels(p_x, m_height - 1 - p_y, 1, 1, GL_STENCIL_INDEX, GL_UNSIGNED_BYTE, &value);
    return value;
  }
  static bool isRGB(const PixelRGB& p_pixel, int p_r, int p_g, int p_b) {
    // Each channel may differ by 2 to absorb rounding: a component of 0.5 is 127.5 on the 0 to 255
    // scale, and an expected 128 accepts 126 to 130.
    return std::abs(p_pixel.r - p_r) <= 2 && std::abs(p_pixel.g - p_g) <= 2 && std::abs(p_pixel.b - p_b) <= 2;
  }
  // Whether any pixel within one of (x, y) is lit: a line's row or column depends on rounding.
  bool litNear(int p_x, int p_y) const {
    // For (10, 20) this reads columns 9 to 11 and rows 19 to 21. It relies on the black clear, as
    // any nonzero channel counts as lit, and the point should lie at least one pixel inside the
    // window.
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        const PixelRGB pixel = at(p_x + dx, p_y + dy);
        if (pixel.r + pixel.g + pixel.b > 0) {
          return true;
        }
      }
    }
    return false;
  }

  int m_width = 0;
  int m_height = 0;
  IDeviceDrawable* m_drawable = nullptr;
  IDeviceCommandBuffer2D* m_buffer = nullptr;
  // Holds one reference to each attribute made by colour(); attributes a test builds directly are
  // not in here and remain the test's to release.
  std::vector<Attribute*> m_attributes;
};

}  // namespace zor_opengl_2d_test
