// One frame codec's encoder and decoder with their contexts, made by class GUID and agreed on the
// plain form (no packed blocks, no packing over the picture) or on the parameters given, as the
// picture benchmarks use them.
#pragma once

#include <cstdio>
#include <cstdlib>

#include "zor_common/base/guid.h"
#include "zor_common/negotiation/frame_codec_info.h"
#include "zor_common/picture/i_frame_decoder.h"
#include "zor_common/picture/i_frame_decoder_context.h"
#include "zor_common/picture/i_frame_encoder.h"
#include "zor_common/picture/i_frame_encoder_context.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/text/string.h"

namespace zor_bench {

struct FrameCodec {
  zor::IFrameEncoder* m_encoder = nullptr;
  zor::IFrameDecoder* m_decoder = nullptr;
  zor::IFrameEncoderContext* m_encoderContext = nullptr;
  zor::IFrameDecoderContext* m_decoderContext = nullptr;

  FrameCodec(const zor::GUID_t& p_encoderGUID, const zor::GUID_t& p_decoderGUID, const char* p_name)
      : FrameCodec(p_encoderGUID, p_decoderGUID, plainInfo(p_name), plainInfo(p_name)) {}

  // Each side agreed on its own parameters, as a video codec's encoder and decoder may name other
  // implementations of one codec.
  FrameCodec(const zor::GUID_t& p_encoderGUID, const zor::GUID_t& p_decoderGUID,
             const zor::FrameCodecInfo& p_encoderInfo, const zor::FrameCodecInfo& p_decoderInfo) {
    m_encoder = dynamic_cast<zor::IFrameEncoder*>(zor_createObjectFromGUIDAndTypeName(p_encoderGUID, zor::String()));
    m_decoder = dynamic_cast<zor::IFrameDecoder*>(zor_createObjectFromGUIDAndTypeName(p_decoderGUID, zor::String()));
    if (m_encoder == nullptr || m_decoder == nullptr || !m_encoder->initialize(p_encoderInfo) ||
        !m_decoder->initialize(p_decoderInfo)) {
      std::fprintf(stderr, "The %s frame codec cannot be made\n", p_encoderInfo.m_codecName.getData());
      std::abort();
    }
    m_encoderContext = m_encoder->createFrameEncoderContext();
    m_decoderContext = m_decoder->createFrameDecoderContext();
  }

  static zor::FrameCodecInfo plainInfo(const char* p_name) {
    zor::FrameCodecInfo info;
    info.m_codecName = p_name;
    return info;
  }
};

}  // namespace zor_bench
