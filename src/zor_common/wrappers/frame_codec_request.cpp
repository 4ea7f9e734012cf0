#include "zor_common/wrappers/frame_codec_request.h"

#include "zor_common/records/negotiation_enum_names.h"
#include "zor_common/serialization/record_fields.h"
#include "zor_common/wrappers/frame_codec_features.h"
#include "zor_common/wrappers/frame_codec_fields.h"
#include "zor_common/wrappers/frame_codec_info.h"

namespace zor {

namespace {

// The request's levels of one family reduced to the values p_info agreed. FALSE when a family
// flag set in p_request finds nothing of its kind kept.
template <typename E, size_t N>
bool_t filterFamily(const FrameCodecFamily<E, N>& p_family, const FrameCodecRequest& p_request,
                    const FrameCodecInfo& p_info, FrameCodecRequest& p_filtered) {
  const HashSet<E>& agreed = p_info.*p_family.m_agreed;
  bool_t kept = FALSE;
  bool_t keptYUV = FALSE;
  for (const FrameCodecFeature<E>& feature : p_family.m_features) {
    if (agreed.check(feature.m_value)) {
      p_filtered.*feature.m_request = p_request.*feature.m_request;
      kept = TRUE;
      keptYUV = keptYUV || feature.m_yuv;
    } else {
      p_filtered.*feature.m_request = RequestTypeEnum::NONE;
    }
  }
  if (p_family.m_requestYUV != nullptr) {
    if (p_request.*p_family.m_requestYUV && !keptYUV) {
      return FALSE;
    }
    p_filtered.*p_family.m_requestYUV = p_request.*p_family.m_requestYUV;
  }
  if (p_request.*p_family.m_requestAny && !kept) {
    return FALSE;
  }
  p_filtered.*p_family.m_requestAny = p_request.*p_family.m_requestAny;
  return TRUE;
}

}  // namespace

FrameCodecRequest::FrameCodecRequest()
    : m_rating(FrameCodecRatingEnum::NONE)
#define ZOR_INIT_LEVEL(p_name) , m_##p_name(RequestTypeEnum::NONE)
#define ZOR_INIT_FLAG(p_name) , m_##p_name(FALSE)
          ZOR_FRAME_CODEC_FEATURE_KEYS(ZOR_INIT_LEVEL, ZOR_INIT_FLAG)
#undef ZOR_INIT_LEVEL
#undef ZOR_INIT_FLAG
{
}

FrameCodecRequest::~FrameCodecRequest() {}

bool_t FrameCodecRequest::readSerialized(IDeserializer* p_deserializer) {
  const FrameCodecKeys& keys = FrameCodecKeys::get();
  typedef FrameCodecFields F;
  IDeserializer* d = p_deserializer;
  return F::readString(d, keys.m_codecName, m_codecName) &&
         F::readString(d, keys.m_codecImplementation, m_codecImplementation) &&
         F::readString(d, keys.m_codecOptions, m_codecOptions) &&
         F::readString(d, keys.m_hardwareDeviceName, m_hardwareDeviceName) &&
         F::readEnum(d, keys.m_rating, m_rating, &zor_convertFrameCodecRatingEnumName)
#define ZOR_READ_LEVEL(p_name) &&F::readEnum(d, keys.m_##p_name, m_##p_name, &zor_convertRequestTypeEnumName)
#define ZOR_READ_FLAG(p_name) &&F::readFlag(d, keys.m_##p_name, m_##p_name)
             ZOR_FRAME_CODEC_FEATURE_KEYS(ZOR_READ_LEVEL, ZOR_READ_FLAG);
#undef ZOR_READ_LEVEL
#undef ZOR_READ_FLAG
}

bool_t FrameCodecRequest::writeSerialized(ISerializer* p_serializer, bool_t p_structurePass, bool_t& p_flag) const {
  const FrameCodecKeys& keys = FrameCodecKeys::get();
  typedef FrameCodecFields F;
  ISerializer* s = p_serializer;
  const bool_t structure = p_structurePass;
  return RecordFields::writeInPasses(p_serializer, [&](bool_t p_attributePass) {
    const bool_t a = p_attributePass;
    return F::writeString(s, keys.m_codecName, m_codecName, a, structure, p_flag) &&
           F::writeString(s, keys.m_codecImplementation, m_codecImplementation, a, structure, p_flag) &&
           F::writeString(s, keys.m_codecOptions, m_codecOptions, a, structure, p_flag) &&
           F::writeString(s, keys.m_hardwareDeviceName, m_hardwareDeviceName, a, structure, p_flag) &&
           F::writeEnum(s, keys.m_rating, static_cast<uint8_t>(m_rating), &zor_convertFrameCodecRatingEnumName, a,
                        structure, p_flag)
#define ZOR_WRITE_LEVEL(p_name)                                                                               \
  &&F::writeEnum(s, keys.m_##p_name, static_cast<uint8_t>(m_##p_name), &zor_convertRequestTypeEnumName, a, \
                 structure, p_flag)
#define ZOR_WRITE_FLAG(p_name) &&F::writeFlag(s, keys.m_##p_name, m_##p_name, a, structure, p_flag)
               ZOR_FRAME_CODEC_FEATURE_KEYS(ZOR_WRITE_LEVEL, ZOR_WRITE_FLAG);
#undef ZOR_WRITE_LEVEL
#undef ZOR_WRITE_FLAG
  });
}

bool_t FrameCodecRequest::filterWithCodecInfo(const FrameCodecInfo& p_info, FrameCodecRequest& p_filtered) const {
  p_filtered.m_codecName = m_codecName;
  if (!filterFamily(FRAME_CODEC_PLANES_MODELS, *this, p_info, p_filtered) ||
      !filterFamily(FRAME_CODEC_COLOR_SPACES, *this, p_info, p_filtered) ||
      !filterFamily(FRAME_CODEC_PROFILES, *this, p_info, p_filtered)) {
    return FALSE;
  }
  for (const FrameCodecSingleFeature& feature : FRAME_CODEC_SINGLE_FEATURES) {
    p_filtered.*feature.m_request = (p_info.*feature.m_agreed) ? this->*feature.m_request : RequestTypeEnum::NONE;
  }
  return filterFamily(FRAME_CODEC_COMPRESSIONS, *this, p_info, p_filtered);
}

}  // namespace zor
