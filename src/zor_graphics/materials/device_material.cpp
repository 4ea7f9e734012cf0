/*
 * Makes the map of a device material's image textures on the first request and hands out that same
 * map afterwards; the level keeps it until release_This.
 */
#include "zor_graphics/materials/device_material.h"

#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/base/log.h"
#include "zor_common/runtime/object_factory.h"

namespace zor {

IHashMapOfObjects<uint32_t>* DeviceMaterial::getMutableImageTextures(bool_t p_addRef) {
  // A reference to the level's pointer, so the assignment below stores the new map in the level.
  IHashMapOfObjects<uint32_t>*& textures = getLevel().m_imageTextures;
  if (textures == nullptr) {
    textures = zor_createObject<IHashMapOfObjects<uint32_t>>();
    if (textures == nullptr) {
      zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "m_imageTextures != NULL");
    }
  }
  return zor_handOut(textures, p_addRef);
}

}  // namespace zor
