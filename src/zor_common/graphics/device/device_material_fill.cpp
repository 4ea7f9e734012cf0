/*
 * Rebuilds a device material's texture tables from a material's list of texture nodes. Everything
 * is emptied first, then each usable node is turned into a key, and a key not seen before receives
 * the next index. That index ties together the binding, the device texture and the five sampler
 * controls, so they are filled in the same step.
 */
#include "zor_common/graphics/device/device_material_fill.h"

#include <cstdint>

#include "zor_common/base/pair.h"
#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/graphics/materials/i_image_texture_2d_material_node.h"
#include "zor_common/graphics/materials/i_texture.h"
#include "zor_common/graphics/values/sampler_control.h"
#include "zor_common/reflection/class_guids_graphics.h"
#include "zor_common/variant/object_guid_reference.h"

namespace zor {

namespace {

// The node's key, and the device texture of a static texture; FALSE when the node takes no index.
bool_t textureKeyOf(const IImageTexture2DMaterialNode& p_node, const IHashMapOfObjects<IObject*>* p_deviceTextures,
                    Pair<ITexture*, uint32_t>& p_key, IObject*& p_deviceTexture) {
  const SamplerControl<ObjectGUIDReference>& control = p_node.getTexture();
  p_deviceTexture = nullptr;
  // A slot wins over a static value and needs no device texture, so it works even when
  // p_deviceTextures is null.
  if (control.attributeSlot != SamplerControlLevel::NO_SLOT) {
    p_key = Pair<ITexture*, uint32_t>(nullptr, control.attributeSlot);
    return TRUE;
  }
  IObject* resource = control.staticValue.getObject();
  ITexture* texture = resource != nullptr ? dynamic_cast<ITexture*>(resource) : nullptr;
  if (texture == nullptr || p_deviceTextures == nullptr) {
    return FALSE;
  }
  // The search uses the IObject pointer, the map's key type, while the texture key holds the
  // ITexture pointer from the cast. An entry with a null value counts as missing.
  IHashMapOfObjects<IObject*>::const_iterator it = p_deviceTextures->findConst(resource);
  if (it == p_deviceTextures->endConst() || it->m_second == nullptr) {
    return FALSE;
  }
  p_key = Pair<ITexture*, uint32_t>(texture, SamplerControlLevel::NO_SLOT);
  p_deviceTexture = it->m_second;
  return TRUE;
}

}  // namespace

void zor_fillDeviceMaterial(IDeviceMaterial* p_deviceMaterial, const IMaterial* p_material,
                            const IHashMapOfObjects<IObject*>* p_deviceTextures) {
  // Emptying comes before the null test below, so a null material or node list leaves no entries
  // from an earlier fill.
  p_deviceMaterial->setImageTextures(nullptr);
  HashMap<Pair<ITexture*, uint32_t>, uint32_t>& bindings = p_deviceMaterial->getMutableTextureBindings();
  HashMap<uint32_t, SamplerControl<uint32_t>>& subImageIDs = p_deviceMaterial->getMutableSubImageIDControls();
  HashMap<uint32_t, SamplerControl<int16_t>>& hExtends = p_deviceMaterial->getMutableHExtendControls();
  HashMap<uint32_t, SamplerControl<int16_t>>& vExtends = p_deviceMaterial->getMutableVExtendControls();
  HashMap<uint32_t, SamplerControl<int16_t>>& filterings = p_deviceMaterial->getMutableFilteringControls();
  HashMap<uint32_t, SamplerControl<int16_t>>& subsamplings = p_deviceMaterial->getMutableSubsamplingControls();
  bindings.clear();
  subImageIDs.clear();
  hExtends.clear();
  vExtends.clear();
  filterings.clear();
  subsamplings.clear();
  const IListOfObjects* nodes = p_material != nullptr ? p_material->getMaterialNodesWithTextures() : nullptr;
  if (nodes == nullptr) {
    return;
  }
  uint32_t next = 0;
  for (IListOfObjects::const_iterator it = nodes->beginConst(); it != nodes->endConst(); ++it) {
    IObject* object = *it;
    // The exact class GUID is compared, so a node with another GUID is skipped even if it
    // implements the interface.
    if (object == nullptr || object->getClassGUID() != ZOR_IMAGE_TEXTURE_2D_MATERIAL_NODE_CLASS_GUID) {
      continue;
    }
    const IImageTexture2DMaterialNode* node = dynamic_cast<const IImageTexture2DMaterialNode*>(object);
    Pair<ITexture*, uint32_t> key;
    IObject* deviceTexture = nullptr;
    if (node == nullptr || !textureKeyOf(*node, p_deviceTextures, key, deviceTexture)) {
      continue;
    }
    const uint32_t index = next;
    // A repeated key is refused and next stays put, so the indices have no gaps: textures A, A, B
    // get 0, none, 1. The second A's sampler controls are dropped with it.
    if (!bindings.pushBack(key, index, nullptr)) {
      continue;
    }
    ++next;
    // A slot node adds nothing here, so the image textures can lack an index that the control maps
    // below hold.
    if (deviceTexture != nullptr) {
      (void)p_deviceMaterial->getMutableImageTextures(FALSE)->pushBack(index, deviceTexture, nullptr);
    }
    (void)subImageIDs.pushBack(index, node->getSubImageID(), nullptr);
    (void)hExtends.pushBack(index, node->getHExtend(), nullptr);
    (void)vExtends.pushBack(index, node->getVExtend(), nullptr);
    (void)filterings.pushBack(index, node->getFiltering(), nullptr);
    (void)subsamplings.pushBack(index, node->getSubsampling(), nullptr);
  }
}

}  // namespace zor
