// A drawing attribute over a real material for the software device's drawing tests.
#pragma once

#include <gtest/gtest.h>

#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/application/object_factory_slots_graphics.h"
#include "zor_common/collections/i_hash_map_of_objects.h"
#include "zor_common/graphics/device/i_device_material.h"
#include "zor_common/graphics/device/i_drawing_attribute.h"
#include "zor_common/graphics/device/i_graphics_device.h"
#include "zor_common/graphics/materials/i_base_color_material_stage.h"
#include "zor_common/graphics/materials/i_color_rgba_material_node.h"
#include "zor_common/graphics/materials/i_material.h"
#include "zor_common/records/object_input_guid_reference.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_core/recording_fakes.h"

namespace zor_cairo_test {

using namespace zor;

// A drawing attribute whose material's base colour comes from one node, its device material made
// by the device under test with the given resources map, or a plain one for a colour.
class MaterialAttribute : public zor_core_test::RecordingFake<IDrawingAttribute> {
 public:
  MaterialAttribute(IGraphicsDevice* p_device, IMaterialNode* p_node, const IHashMapOfObjects<IObject*>* p_resources) {
    m_material = zor_createObject<IMaterial>();
    // The node is stored under its own GUID, and the collection has to keep it alive, because
    // colour() gives up its reference straight after construction.
    EXPECT_TRUE(m_material->getMutableNodes(FALSE)->pushBack(p_node->getGUID(), p_node, nullptr));
    IBaseColorMaterialStage* stage = m_material->getMutableBaseColorStage(FALSE);
    // The input refers to the node by GUID and not by pointer, using the key it was stored under
    // just before.
    stage->setInput(ObjectInputGUIDReference(nullptr, p_node->getGUID(), 0));
    stage->setEnabled(TRUE);
    // Comes after both the node and the input are in place, and before a device material is made
    // from the material.
    m_material->relocateMaterialNodes();
    if (p_device != nullptr) {
      m_deviceMaterial = p_device->createDeviceMaterial(m_material, p_resources);
    } else {
      // Without a device a plain device material is linked to the material by hand, which is
      // enough for a fixed colour.
      m_deviceMaterial = zor_createObject<IDeviceMaterial>();
      m_deviceMaterial->setMaterial(m_material);
    }
  }
  // Builds an attribute that paints one constant colour; the caller owns it and releases it.
  static MaterialAttribute* colour(const ColorRGBA<float>& p_colour) {
    IColorRGBAMaterialNode* node = zor_createObject<IColorRGBAMaterialNode>();
    node->getMutableValue().staticValue = p_colour;
    MaterialAttribute* attribute = new MaterialAttribute(nullptr, node, nullptr);
    node->release();
    return attribute;
  }
  ~MaterialAttribute() override {
    // The device may have returned no material, so this pointer can be null while m_material is
    // set by the constructor.
    if (m_deviceMaterial != nullptr) {
      m_deviceMaterial->release();
    }
    m_material->release();
  }
  // With p_addRef set the caller receives a reference of its own to release; otherwise the pointer
  // is only lent.
  IDeviceMaterial* getDeviceMaterial(bool_t p_addRef) const override {
    if (p_addRef && m_deviceMaterial != nullptr) {
      m_deviceMaterial->addRef();
    }
    return m_deviceMaterial;
  }
  IDeviceUniformBuffer* getDeviceUniformBuffer(bool_t) const override { return nullptr; }
  const UVMapping2D& getUVMapping() const override { return m_mapping; }
  // These getters return references, so the empty arrays are members and not temporaries.
  const Array<int16_t>& getExtendSlots() const override { return m_none; }
  const Array<int16_t>& getFilteringSlots() const override { return m_none; }
  const Array<uint32_t>& getSubImageIDSlots() const override { return m_noSubImages; }
  float getThickness() const override { return m_thickness; }
  bool_t getThicknessDS() const override { return FALSE; }
  int32_t getLineCap() const override { return 0; }
  int32_t getLineJoin() const override { return 0; }

  // Public so that a test can widen the stroke after construction, as the graph drawing test does
  // with 4.
  float m_thickness = 1;
  UVMapping2D m_mapping;

 private:
  IMaterial* m_material = nullptr;
  IDeviceMaterial* m_deviceMaterial = nullptr;
  Array<int16_t> m_none;
  Array<uint32_t> m_noSubImages;
};

}  // namespace zor_cairo_test
