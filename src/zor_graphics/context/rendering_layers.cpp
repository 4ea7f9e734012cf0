/*
 * Gives the mutable list getters of both layers their bodies, all through one macro. It binds a
 * reference to the level's own pointer, so a list made there stays in the layer, and later calls
 * hand out the same one until the matching delete method or release_This empties the slot. The
 * macro declares a local and ends in a return, so it must be the last statement of a getter and
 * can stand only once in a scope.
 */
#include "zor_graphics/context/rendering_layers.h"

#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/base/log.h"
#include "zor_common/runtime/object_factory.h"

// Creates a layer's list on first mutable access; a list that cannot be made is a fault of the
// installation, reported with the member's name.
#define ZOR_LAYER_LIST(p_member, p_addRef)                                             \
  IListOfObjects*& list = getLevel().p_member;                                         \
  if (list == nullptr) {                                                               \
    list = zor_createObject<IListOfObjects>();                                         \
    if (list == nullptr) {                                                             \
      zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, #p_member " != NULL");          \
    }                                                                                  \
  }                                                                                    \
  return zor_handOut(list, p_addRef)

namespace zor {

IListOfObjects* Draw2DRenderingLayer::getMutableComposedDrawCommands(bool_t p_addRef) {
  ZOR_LAYER_LIST(m_composedDrawCommands, p_addRef);
}

// Asking for the list is enough to create it, so code that only checks for materials should call
// getMaterials(), which leaves a null slot null.
IListOfObjects* Draw3DRenderingLayer::getMutableMaterials(bool_t p_addRef) { ZOR_LAYER_LIST(m_materials, p_addRef); }

IListOfObjects* Draw3DRenderingLayer::getMutableLights(bool_t p_addRef) { ZOR_LAYER_LIST(m_lights, p_addRef); }

IListOfObjects* Draw3DRenderingLayer::getMutableComposedDrawCommands(bool_t p_addRef) {
  ZOR_LAYER_LIST(m_composedDrawCommands, p_addRef);
}

}  // namespace zor
