// The plain audio attribute: the inner object of every audio attribute wrapper, which
// an audio attribute stands on. It keeps no state: its document is the root object's, and it passes no GUID
// walk on.
#pragma once

#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/project/i_audio_attribute.h"
#include "zor_common/reflection/class_guids_project.h"
#include "zor_common/wrappers/w_object_t.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"

namespace zor {

struct AudioAttributeLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("AudioAttribute", ZOR_AUDIO_ATTRIBUTE_CLASS_GUID)
};

class AudioAttribute
    : public WrapperLevelT<AudioAttribute, WObjectT<IAudioAttribute, IObject>, AudioAttributeLevel> {
 public:
  AudioAttributeReserved* getAudioAttributeReserved() const override { return this->getLevelReserved(); }
};

}  // namespace zor
