// What every device's update puts into a device material from its source material, written once
// over the interfaces so that a back end fills it without linking the graphics module: the image
// texture nodes that relocateMaterialNodes listed, numbered densely from 0 in list order, each
// under its texture key with its sampler controls, and the device texture of each static texture.
#pragma once

#include "zor_common/collections/i_hash_map_of_objects.h"
#include "zor_common/graphics/device/i_device_material.h"
#include "zor_common/graphics/materials/i_material.h"
#include "zor_common/object/i_object.h"

namespace zor {

// Empties p_deviceMaterial's image textures and its six maps, then numbers the nodes of
// p_material's list of image texture nodes. A node whose texture names an attribute slot takes
// the key (null, slot): its texture comes from the drawing attribute at draw time. A node with a
// static texture takes the key (texture, NO_SLOT) and the device texture that p_deviceTextures
// holds under the texture resource; a static reference that is unbound, or whose resource has no
// device texture there, gets no index. A key already numbered keeps its first index, so two nodes
// over one texture sample it through one binding.
void zor_fillDeviceMaterial(IDeviceMaterial* p_deviceMaterial, const IMaterial* p_material,
                            const IHashMapOfObjects<IObject*>* p_deviceTextures);

}  // namespace zor
