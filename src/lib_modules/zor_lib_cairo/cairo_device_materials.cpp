// The software device's materials and uniform buffers: both are read when they are drawn, so
// their updates only keep a static texture or validate.
#include "lib_modules/zor_lib_cairo/cairo_graphics_device.h"
#include "lib_modules/zor_lib_cairo/cairo_material.h"
#include "zor_common/base/log.h"
#include "zor_common/collections/i_hash_map_of_objects.h"
#include "zor_common/graphics/materials/i_base_color_material_stage.h"
#include "zor_common/graphics/materials/i_image_texture_2d_material_node.h"
#include "zor_common/graphics/materials/i_material.h"
#include "zor_common/graphics/materials/i_uniform_buffer.h"
#include "zor_common/graphics/materials/i_uniform_buffer_descriptor.h"
#include "zor_common/reflection/class_guids_graphics.h"

namespace zor {

// Creates, updates and deletes the cairo device's CairoMaterial and CairoUniformBuffer objects.
// Each create method attaches the device and the system object first, then calls the matching
// update method and releases the new object if that refuses it, so a caller gets either an
// accepted object or null. Updating a material walks from its base color stage to an image node
// and looks up that node's resource in the map of device textures. Updating a uniform buffer
// copies no values and only decides whether the buffer, the values and the descriptor fit
// together.
IDeviceMaterial* CairoGraphicsDevice::createDeviceMaterial(IMaterial* p_material,
                                                           const IHashMapOfObjects<IObject*>* p_deviceTextures) {
  if (!m_conventions.checkCreation(ZOR_FUNCTION, p_material, "System resource is NULL. Unable to create device material")) {
    return nullptr;
  }
  CairoMaterial* material = new CairoMaterial();
  material->setGraphicsDevice(this);
  material->setMaterial(p_material);
  if (!updateDeviceMaterial(material, p_material, p_deviceTextures)) {
    material->release();
    return nullptr;
  }
  return material;
}

// Returns FALSE only when the checks or the cast refuse the objects. The later exits return TRUE
// with or without a static texture, because having none is a normal state for a material.
bool_t CairoGraphicsDevice::updateDeviceMaterial(IDeviceMaterial* p_deviceMaterial, IMaterial* p_material,
                                                 const IHashMapOfObjects<IObject*>* p_deviceTextures) {
  if (!zor_checkDeviceResourceUpdate(m_conventions, ZOR_FUNCTION, DeviceResourceOperationEnum::UPDATE_MATERIAL,
                                     p_deviceMaterial, p_material,
                                     "System resource is NULL. Unable to update device material",
                                     ZOR_CAIRO_MATERIAL_CLASS_GUID)) {
    return FALSE;
  }
  CairoMaterial* material = dynamic_cast<CairoMaterial*>(p_deviceMaterial);
  if (material == nullptr) {
    return FALSE;
  }
  // Comes before the early exits below, so a material that has lost its stage or texture since the
  // last update does not go on holding the old resources.
  material->releaseMaterialResources();
  const IBaseColorMaterialStage* stage = p_material->getBaseColorStage();
  if (p_deviceTextures == nullptr || stage == nullptr || !stage->isEnabled()) {
    return TRUE;
  }
  const IImageTexture2DMaterialNode* node =
      dynamic_cast<const IImageTexture2DMaterialNode*>(stage->getInput().getObject());
  // Only a node of exactly this class with no attribute slot has a texture fixed in the material.
  // When a slot is set, staticValue is not looked at.
  if (node == nullptr || node->getClassGUID() != ZOR_IMAGE_TEXTURE_2D_MATERIAL_NODE_CLASS_GUID ||
      node->getTexture().attributeSlot != SamplerControlLevel::NO_SLOT) {
    return TRUE;
  }
  IObject* resource = node->getTexture().staticValue.getObject();
  if (resource == nullptr) {
    return TRUE;
  }
  // The map is keyed by the system resource and holds its device object. A resource without an
  // entry is skipped and does not fail the update.
  IHashMapOfObjects<IObject*>::const_iterator found = p_deviceTextures->findConst(resource);
  if (found == p_deviceTextures->endConst()) {
    return TRUE;
  }
  // A mapped object of another type casts to null, so the material is then handed a null texture
  // and the update still succeeds.
  material->setStaticTexture(dynamic_cast<IDeviceImageTexture2D*>(found->m_second));
  return TRUE;
}

bool_t CairoGraphicsDevice::deleteDeviceMaterial(IDeviceMaterial* p_deviceMaterial) {
  return zor_deleteDeviceResource(m_conventions, ZOR_FUNCTION, DeviceResourceOperationEnum::DELETE_MATERIAL,
                                  p_deviceMaterial, ZOR_CAIRO_MATERIAL_CLASS_GUID, [](IDeviceMaterial* p_resource) {
                                    CairoMaterial* material = dynamic_cast<CairoMaterial*>(p_resource);
                                    if (material != nullptr) {
                                      material->releaseMaterialResources();
                                    }
                                  });
}

IDeviceUniformBuffer* CairoGraphicsDevice::createDeviceUniformBuffer(IUniformBuffer* p_values,
                                                                     const IUniformBufferDescriptor* p_descriptor) {
  if (!m_conventions.checkCreation(ZOR_FUNCTION, p_values, "Uniform buffer is NULL. Unable to create uniform buffer data")) {
    return nullptr;
  }
  CairoUniformBuffer* buffer = new CairoUniformBuffer();
  // Needed before the update call, which refuses a buffer whose graphics device is not this one.
  buffer->setGraphicsDevice(this);
  buffer->setUniformBuffer(p_values);
  if (!updateDeviceUniformBuffer(buffer, p_values, p_descriptor)) {
    buffer->release();
    return nullptr;
  }
  return buffer;
}

bool_t CairoGraphicsDevice::updateDeviceUniformBuffer(IDeviceUniformBuffer* p_buffer, IUniformBuffer* p_values,
                                                      const IUniformBufferDescriptor* p_descriptor) {
  if (!m_conventions.checkInitialized(
          ZOR_FUNCTION, "This graphics device has not been initialized yet. Unable to update device uniform buffer")) {
    return FALSE;
  }
  if (p_values == nullptr) {
    ZOR_LOG_WARN("Uniform buffer is NULL. Unable to update cairo device uniform buffer");
    return FALSE;
  }
  if (p_buffer == nullptr) {
    ZOR_LOG_WARN("Device uniform buffer is NULL. Unable to update device uniform buffer");
    return FALSE;
  }
  // A missing descriptor is refused like a mismatching one.
  if (p_descriptor == nullptr || p_descriptor->getDescriptors().getSize() != p_values->getUniforms().getSize()) {
    ZOR_LOG_WARN("Uniform buffer descriptor:0x%p mismatches uniform buffer:0x%p. Unable to update uniform buffer data",
                 static_cast<const void*>(p_descriptor), static_cast<void*>(p_values));
    return FALSE;
  }
  if (static_cast<const IObject*>(p_buffer->getGraphicsDevice(FALSE)) != getTLIObject()) {
    ZOR_LOG_WARN("Device uniform buffer has been created by a different graphics device. Unable to update");
    return FALSE;
  }
  return TRUE;
}

// The callback is empty because updating a uniform buffer stores nothing that would have to be
// given back.
bool_t CairoGraphicsDevice::deleteDeviceUniformBuffer(IDeviceUniformBuffer* p_buffer) {
  return zor_deleteDeviceResource(m_conventions, ZOR_FUNCTION, DeviceResourceOperationEnum::DELETE_UNIFORM_BUFFER,
                                  p_buffer, ZOR_CAIRO_UNIFORM_BUFFER_CLASS_GUID, [](IDeviceUniformBuffer*) {});
}

}  // namespace zor
