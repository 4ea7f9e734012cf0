// The names the audio codec interfaces pass without looking inside them: the negotiation records
// (defined by the sample module) and the companions of the codec levels, which have the root
// companion's operations only.
#pragma once

#include "zor_common/audio/audio_types.h"
#include "zor_common/object/object_reserved.h"

namespace zor {

class AudioCodecInfo;
class AudioCodecProposal;
class AudioCodecRequest;
class IAudioDecoder;
class IAudioDecoderContext;
class IAudioEncoder;
class IAudioEncoderContext;
class IAudioTrack;
class IPackedAudioData;

typedef ObjectReserved AudioDecoderReserved;
typedef ObjectReserved AudioDecoderContextReserved;
typedef ObjectReserved AudioEncoderReserved;
typedef ObjectReserved AudioEncoderContextReserved;
typedef ObjectReserved OggVorbisFormatInfoReserved;

}  // namespace zor
