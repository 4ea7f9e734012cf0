// One frame codec's encoder and decoder with their contexts, made by class GUID and agreed on the
// plain form (no packed blocks, no packing over the picture), as the picture benchmarks use them.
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

  FrameCodec(const zor::GUID_t& p_encoderGUID, const zor::GUID_t& p_decoderGUID, const char* p_name) {
    m_encoder = dynamic_cast<zor::IFrameEncoder*>(zor_createObjectFromGUIDAndTypeName(p_encoderGUID, zor::String()));
    m_decoder = dynamic_cast<zor::IFrameDecoder*>(zor_createObjectFromGUIDAndTypeName(p_decoderGUID, zor::String()));
    zor::FrameCodecInfo info;
    info.m_codecName = p_name;
    if (m_encoder == nullptr || m_decoder == nullptr || !m_encoder->initialize(info) ||
        !m_decoder->initialize(info)) {
      std::fprintf(stderr, "The %s frame codec cannot be made\n", p_name);
      std::abort();
    }
    m_encoderContext = m_encoder->createFrameEncoderContext();
    m_decoderContext = m_decoder->createFrameDecoderContext();
  }
};

}  // namespace zor_bench
