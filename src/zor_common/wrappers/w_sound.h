// The wrapper level of ISound, for classes of other modules that extend the sound resource: each
// own operation forwards to the inner object with the same arguments and returns its result
// unchanged. WSoundT<I, B> is that level for a class handed out as I that wraps a B; WSound wraps
// and is handed out as ISound.
//
// Its level services run on the inner object's companion for Sound: init_This and release_This act
// on that level only, the copy, read and write forms on every level of the inner object up to it,
// base level first.
#pragma once

#include <cstdint>

#include "zor_common/audio/i_sound.h"
#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/application/object_factory_slots_audio.h"
#include "zor_common/wrappers/w_resource.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename I, typename B = I>
class WSoundT : public WResourceT<I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_SOUND_OPERATIONS)

  void init_This() { this->m_interfaceObject->getSoundReserved()->init_This(); }
  void release_This() { this->m_interfaceObject->getSoundReserved()->release_This(); }
  void copy_Backwards(const WSoundT* p_src) {
    if (p_src == nullptr) {
      zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "p_src != NULL");
    }
    this->m_interfaceObject->getSoundReserved()->copy_This(p_src->m_interfaceObject);
  }
  bool_t readSerialized_Backwards(IDeserializer* p_deserializer) {
    return this->m_interfaceObject->getSoundReserved()->readSerialized_This(p_deserializer);
  }
  bool_t writeSerialized_Backwards(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                                   bool_t& p_flag) {
    return this->m_interfaceObject->getSoundReserved()->writeSerialized_This(p_serializer, p_attributePass,
                                                                             p_structurePass, p_flag);
  }
};

typedef WSoundT<ISound> WSound;

}  // namespace zor
