// The wrapper level of ISharedTexture, the shared GPU texture, from which a device module derives
// its textures: each own operation forwards to the inner object with the same arguments and returns
// its result unchanged. WSharedTextureT<I, B> is that level for a class handed out as I that wraps
// a B; WSharedTexture wraps and is handed out as ISharedTexture itself. The inner object is the
// picture module's SharedTexture, created from its slot in the picture table.
//
// Its level services run on the inner object's companion for SharedTexture: init_This and
// release_This, on that level only.
#pragma once

#include <cstdint>

#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/picture/i_shared_texture.h"
#include "zor_common/reflection/class_guids.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/application/object_factory_slots_picture.h"
#include "zor_common/wrappers/w_object_t.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename I, typename B = I>
class WSharedTextureT : public WObjectT<I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_SHARED_TEXTURE_OPERATIONS)

  void init_This() { this->m_interfaceObject->getSharedTextureReserved()->init_This(); }
  void release_This() { this->m_interfaceObject->getSharedTextureReserved()->release_This(); }
};

typedef WSharedTextureT<ISharedTexture> WSharedTexture;

}  // namespace zor
