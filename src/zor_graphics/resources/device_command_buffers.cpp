/*
 * Creates a 3D buffer's material and light lists on first mutable access, so a buffer that never
 * needs them holds none.
 */
#include "zor_graphics/resources/device_command_buffers.h"

#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/runtime/object_factory.h"

namespace zor {

IListOfObjects* DeviceCommandBuffer3D::getMutableMaterials(bool_t p_addRef) {
  // A reference to the level's field, so the new list stays there for later calls.
  IListOfObjects*& materials = getLevel().m_materials;
  if (materials == nullptr) {
    materials = zor_createObject<IListOfObjects>();
    if (materials == nullptr) {
      zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "m_materials != NULL");
    }
  }
  return zor_handOut(materials, p_addRef);
}

IListOfObjects* DeviceCommandBuffer3D::getMutableLights(bool_t p_addRef) {
  IListOfObjects*& lights = getLevel().m_lights;
  if (lights == nullptr) {
    // The level keeps this list until deleteLights() or release_This() releases it.
    lights = zor_createObject<IListOfObjects>();
    if (lights == nullptr) {
      zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "m_lights != NULL");
    }
  }
  return zor_handOut(lights, p_addRef);
}

}  // namespace zor
