// The wrapper level of IAudioDecoder, the audio decoder, for classes of other modules that extend it: each own
// operation forwards to the inner object with the same arguments and returns its result unchanged.
// WAudioDecoderT<I, B> is that level for a class handed out as I that wraps a B; WAudioDecoder wraps and is
// handed out as IAudioDecoder itself. The inner object is the sample module's AudioDecoder, created by its
// class GUID: the sample module has no table of its own.
//
// Its level services run on the inner object's companion for AudioDecoder: init_This and release_This on that level only.
#pragma once

#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/audio/i_audio_decoder.h"
#include "zor_common/object/i_object.h"
#include "zor_common/reflection/class_guids_sample.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/text/string.h"
#include "zor_common/wrappers/w_object_t.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename I, typename B = I>
class WAudioDecoderT : public WObjectT<I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_AUDIO_DECODER_OPERATIONS)

  // Creates the inner object once, by the class GUID of AudioDecoder, and makes this object its TLI
  // object; without the sample module's classes the process ends. A second call keeps the first.
  void initObjectInterface() {
    if (this->m_interfaceObject != nullptr) {
      return;
    }
    IObject* object = zor_createObjectFromGUIDAndTypeName(ZOR_AUDIO_DECODER_CLASS_GUID, String());
    B* created = object != nullptr ? dynamic_cast<B*>(object) : nullptr;
    if (created == nullptr) {
      zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "interfaceAudioDecoder != NULL");
    }
    created->setTLIObject(this);
    this->m_interfaceObject = created;
  }

  void init_This() { this->m_interfaceObject->getAudioDecoderReserved()->init_This(); }
  void release_This() { this->m_interfaceObject->getAudioDecoderReserved()->release_This(); }
};

typedef WAudioDecoderT<IAudioDecoder> WAudioDecoder;

}  // namespace zor
