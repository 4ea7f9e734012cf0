// OggVorbisFormatInfo, the Ogg Vorbis save options of an audio track: the quality, 0 to 100, that
// the "ogg" export encodes at (quality / 100 as the Vorbis quality), on top of the native-format
// description. The native-format levels live in the core module, so this class extends them
// through their wrapper.
#pragma once

#include <cstdint>

#include "zor_common/audio/i_ogg_vorbis_format_info.h"
#include "zor_common/base/types.h"
#include "zor_common/object/i_native_format_info.h"
#include "zor_common/object/i_object.h"
#include "zor_common/reflection/class_guids_sample.h"
#include "zor_common/serialization/record_field_table.h"
#include "zor_common/wrappers/w_native_format_info.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/wrapper_level.h"

namespace zor {

struct OggVorbisFormatInfoLevel {
  ZOR_CLASS_IDENTITY("OggVorbisFormatInfo", ZOR_OGG_VORBIS_FORMAT_INFO_CLASS_GUID)

  // Quality 80 until set, and again after clear.
#define ZOR_OGG_VORBIS_FORMAT_INFO_FIELDS(p_row) p_row(UInt8, m_quality, "quality", ATTRIBUTE, 80, GET_SET(getQuality, setQuality))
  ZOR_RECORD_FIELDS(OggVorbisFormatInfoLevel, ZOR_OGG_VORBIS_FORMAT_INFO_FIELDS)
#undef ZOR_OGG_VORBIS_FORMAT_INFO_FIELDS
};

class OggVorbisFormatInfo : public WrapperLevelT<OggVorbisFormatInfo,
                                                 WNativeFormatInfoT<IOggVorbisFormatInfo, INativeFormatInfo>,
                                                 OggVorbisFormatInfoLevel> {
 public:
  OggVorbisFormatInfoReserved* getOggVorbisFormatInfoReserved() const override { return getLevelReserved(); }
};

}  // namespace zor
