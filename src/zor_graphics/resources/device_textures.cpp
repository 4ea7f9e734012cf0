/*
 * Creates a 2D image texture's atlas array on first demand through the object factory and keeps it
 * in the level, so later calls return the same array until it is deleted.
 */
#include "zor_graphics/resources/device_textures.h"

#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/runtime/object_factory.h"

namespace zor {

IArrayOfObjects* DeviceImageTexture2D::getMutableTextureAtlas(bool_t p_addRef) {
  IArrayOfObjects*& atlas = getLevel().m_textureAtlas;
  if (atlas == nullptr) {
    atlas = zor_createObject<IArrayOfObjects>();
    if (atlas == nullptr) {
      zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "m_textureAtlas != NULL");
    }
  }
  return zor_handOut(atlas, p_addRef);
}

}  // namespace zor
