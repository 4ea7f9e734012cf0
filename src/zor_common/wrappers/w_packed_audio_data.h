// The wrapper level of IPackedAudioData, the packed audio data, for classes of other modules that extend it: each own
// operation forwards to the inner object with the same arguments and returns its result unchanged.
// WPackedAudioDataT<I, B> is that level for a class handed out as I that wraps a B; WPackedAudioData wraps and is
// handed out as IPackedAudioData itself. The inner object is the sample module's PackedAudioData, created by its
// class GUID: the sample module has no table of its own.
//
// Its level services run on the inner object's companion for PackedAudioData: init_This and release_This on that level only, the copy, read and write forms on every level of the inner object up to it, base level first.
#pragma once

#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/audio/i_packed_audio_data.h"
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
class WPackedAudioDataT : public WObjectT<I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_PACKED_AUDIO_DATA_OPERATIONS)

  // Creates the inner object once, by the class GUID of PackedAudioData, and makes this object its TLI
  // object; without the sample module's classes the process ends. A second call keeps the first.
  void initObjectInterface() {
    if (this->m_interfaceObject != nullptr) {
      return;
    }
    IObject* object = zor_createObjectFromGUIDAndTypeName(ZOR_PACKED_AUDIO_DATA_CLASS_GUID, String());
    B* created = object != nullptr ? dynamic_cast<B*>(object) : nullptr;
    if (created == nullptr) {
      zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "interfacePackedAudioData != NULL");
    }
    created->setTLIObject(this);
    this->m_interfaceObject = created;
  }

  void init_This() { this->m_interfaceObject->getPackedAudioDataReserved()->init_This(); }
  void release_This() { this->m_interfaceObject->getPackedAudioDataReserved()->release_This(); }
  void copy_Backwards(const WPackedAudioDataT* p_src) {
    if (p_src == nullptr) {
      zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "p_src != NULL");
    }
    this->m_interfaceObject->getPackedAudioDataReserved()->copy_This(p_src->m_interfaceObject);
  }
  bool_t readSerialized_Backwards(IDeserializer* p_deserializer) {
    return this->m_interfaceObject->getPackedAudioDataReserved()->readSerialized_This(p_deserializer);
  }
  bool_t writeSerialized_Backwards(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                                   bool_t& p_flag) {
    return this->m_interfaceObject->getPackedAudioDataReserved()->writeSerialized_This(p_serializer, p_attributePass,
                                                                        p_structurePass, p_flag);
  }
};

typedef WPackedAudioDataT<IPackedAudioData> WPackedAudioData;

}  // namespace zor
