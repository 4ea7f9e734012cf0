// The interface of the Ogg Vorbis save options of an audio track: the quality, 0 to 100, beside
// the native-format description it extends.
//
// The operations follow INativeFormatInfo's and their order is frozen.
#pragma once

#include <cstdint>

#include "zor_common/audio/audio_codec_types.h"
#include "zor_common/audio/audio_types.h"
#include "zor_common/base/types.h"
#include "zor_common/object/i_native_format_info.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/text/string.h"

namespace zor {

#define ZOR_OGG_VORBIS_FORMAT_INFO_OPERATIONS(X)                                                                       \
  X(PLAIN, uint8_t, getQuality, (), (), const)                                                                         \
  X(PLAIN, void, setQuality, (uint8_t p_quality), (p_quality), )                                                       \
  X(PLAIN, OggVorbisFormatInfoReserved*, getOggVorbisFormatInfoReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IOggVorbisFormatInfo, INativeFormatInfo, ZOR_OGG_VORBIS_FORMAT_INFO_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS_BY_GUID(IOggVorbisFormatInfo, "OggVorbisFormatInfo", Sample, OGG_VORBIS_FORMAT_INFO)
