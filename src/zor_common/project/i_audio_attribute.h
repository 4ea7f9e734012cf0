// The base of the attributes that tell an audio engine how to play an element. The base
// implementation keeps no state, and no class derives from it yet. Its operations follow
// IObject's; later ones are only appended.
#pragma once

#include "zor_common/object/i_object.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/object/object_reserved.h"
#include "zor_common/reflection/interface_traits.h"

namespace zor {

typedef ObjectReserved AudioAttributeReserved;

#define ZOR_AUDIO_ATTRIBUTE_OPERATIONS(X) X(PLAIN, AudioAttributeReserved*, getAudioAttributeReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IAudioAttribute, IObject, ZOR_AUDIO_ATTRIBUTE_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS(IAudioAttribute, "AudioAttribute", Project, AUDIO_ATTRIBUTE)
