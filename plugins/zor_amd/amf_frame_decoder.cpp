/*
 * Offers a decoder whose codec negotiation ends empty and whose context produces no frames. The
 * first request builds a candidate list on the decoder's level; later requests reuse it until
 * release_This frees it. The context only tracks which decoder it is bound to, through initialize
 * and deinitialize.
 */
#include "amf_frame_decoder.h"

#include "zor_common/application/version.h"
#include "zor_common/base/log.h"
#include "zor_common/picture/frame_codec_enums.h"

namespace zor {

namespace {

// The caller owns the result; here it goes into m_decoders, whose entries release_This deletes.
AMFDecoderInfo* makeDecoderInfo(const char* p_codecName) {
  AMFDecoderInfo* info = new AMFDecoderInfo();
  info->m_request.m_codecName = p_codecName;
  info->m_request.m_rating = FrameCodecRatingEnum::ULTRA_FAST;
  info->m_request.m_planesModel420 = RequestTypeEnum::MANDATORY;
  info->m_request.m_variableQuality = RequestTypeEnum::MANDATORY;
  return info;
}

// No decoding path exists: a candidate is never valid.
bool_t validateDecoder(const AMFDecoderInfo&) { return FALSE; }

}  // namespace

// Deletes the entries before the list that points to them. Clearing the pointer makes a second
// call harmless and lets getCodecRequests build a new list.
void AMFFrameDecoderLevel::release_This() {
  if (m_decoders == nullptr) {
    return;
  }
  for (AMFDecoderInfo* info : *m_decoders) {
    delete info;
  }
  delete m_decoders;
  m_decoders = nullptr;
}

const String& AMFFrameDecoder::getLibName() const {
  static const String s_name("amf");
  return s_name;
}

uint64_t AMFFrameDecoder::getLibVersion() const { return zor_encodeVersion64(1, 4, 36); }

// Builds and validates the two candidates once, then filters them on each call. Requests are
// copied, so the caller's list does not share objects with m_decoders.
void AMFFrameDecoder::getCodecRequests(List<FrameCodecRequest*>& p_requests) {
  AMFFrameDecoderLevel& level = getLevel();
  if (level.m_decoders == nullptr) {
    level.m_decoders = new List<AMFDecoderInfo*>();
    level.m_decoders->pushBack(makeDecoderInfo("vp9"));
    level.m_decoders->pushBack(makeDecoderInfo("av1"));
    for (AMFDecoderInfo* info : *level.m_decoders) {
      info->m_valid = validateDecoder(*info) ? 1 : 0;
    }
  }
  for (const AMFDecoderInfo* info : *level.m_decoders) {
    if (info->m_valid != 0) {
      p_requests.pushBack(new FrameCodecRequest(info->m_request));
    }
  }
}

// The binding is stored after both checks, so a refused call leaves the context as it was. The
// class GUID decides, not the library name.
bool_t AMFFrameDecoderContext::initialize(IFrameDecoder* p_decoder) {
  AMFFrameDecoderContextLevel& level = getLevel();
  if (level.m_decoder) {
    ZOR_LOG_WARN("Already initialized. Cannot initialize");
    return FALSE;
  }
  if (p_decoder == nullptr || !(p_decoder->getClassGUID() == ZOR_AMF_FRAME_DECODER_CLASS_GUID)) {
    ZOR_LOG_WARN("Frame decoder is not amf. Cannot initialize");
    return FALSE;
  }
  level.m_decoder = RefPtr<IFrameDecoder>::share(p_decoder);
  return TRUE;
}

bool_t AMFFrameDecoderContext::deinitialize() {
  AMFFrameDecoderContextLevel& level = getLevel();
  if (!level.m_decoder) {
    ZOR_LOG_WARN("Not initialized. Cannot deinitialize");
    return FALSE;
  }
  level.m_decoder.reset();
  return TRUE;
}

IUnpackedFrameData* AMFFrameDecoderContext::decode(IPackedFrameData* p_packed) {
  if (p_packed == nullptr) {
    ZOR_LOG_WARN("Cannot decode from NULL packedFrame");
  }
  return nullptr;
}

}  // namespace zor
