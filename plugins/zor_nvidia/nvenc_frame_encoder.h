// The NVIDIA plug-in's hardware video encoder: NvEncFrameEncoder12_2 proposes H.264 and AV1 when a
// session opens on this machine's runtime and keeps the agreed parameters;
// NvEncFrameEncoderContext12_2, one per frame stream, keeps one encoding session with OpenGL as its
// device and encodes a shared OpenGL texture or an uploaded system-memory image per call, at a
// constant QP from its quality. Full-range BT.709 goes to the runtime as RGB; limited range is
// converted to NV12 on the GPU first.
#pragma once

#include <cstdint>

#include "nvidia_class_guids.h"
#include "runtime/nvenc_api.h"
#include "zor_common/base/log.h"
#include "zor_common/base/ref_ptr.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/list.h"
#include "zor_common/negotiation/frame_codec_info.h"
#include "zor_common/negotiation/frame_codec_proposal.h"
#include "zor_common/picture/i_shared_texture.h"
#include "zor_common/text/string.h"
#include "zor_common/wrappers/w_frame_encoder.h"
#include "zor_common/wrappers/w_frame_encoder_context.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"
#include "zor_picture/codec/frame_codec_classes.h"
#include "zor_picture/codec/hardware_encoder_table.h"

class NvEncNV12Converter;
class NvEncUploadContext;

// The session's codec; 0 before a session exists.
enum class CodecTypeEnum : uint32_t { NONE = 0, AV1 = 1, H264 = 2 };

// Opens and initialises a session of the codec at the size and quality given (an OpenGL context is
// current); null, with the reason logged at p_failureLevel, when any step fails, and no session left.
void* createEncoderNvEnc12_2(const zor::String& p_codecName, CodecTypeEnum& p_codecType, uint32_t p_width,
                             uint32_t p_height, uint8_t p_quality, zor::nvenc::InitializeParams& p_initParams,
                             zor::nvenc::Config& p_encodeConfig, zor::LogLevelEnum p_failureLevel, bool p_fullRange);

namespace zor {

// The state of one session; a new one for every session.
struct ContextContent {
  ContextContent();
  ~ContextContent();
  ContextContent(const ContextContent&) = delete;
  ContextContent& operator=(const ContextContent&) = delete;

  NvEncNV12Converter* m_converter = nullptr;
  CodecTypeEnum m_codecType = CodecTypeEnum::NONE;
  nvenc::InitializeParams m_initParams;
  // m_initParams.encodeConfig points here.
  nvenc::Config m_encodeConfig;
};

struct NvEncFrameEncoderLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("NvEncFrameEncoder12_2", ZOR_NVENC_FRAME_ENCODER_CLASS_GUID)

  void release_This();

  FrameCodecInfo m_codecInfo;
  HardwareEncoderTable* m_encoders = nullptr;
};

struct NvEncFrameEncoderContextLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("NvEncFrameEncoderContext12_2", ZOR_NVENC_FRAME_ENCODER_CONTEXT_CLASS_GUID)

  void init_This();
  void release_This();

  uint8_t m_quality = 60;
  RefPtr<IFrameEncoder> m_encoder;
  void* m_sessionContext = nullptr;
  NvEncUploadContext* m_uploadContext = nullptr;
  NvEncUploadContext* m_sharedContext = nullptr;
  RefPtr<ISharedTexture> m_retainedTexture;
  uint8_t m_forceIDR = 1;
  void* m_session = nullptr;
  ContextContent* m_content = nullptr;
  uint32_t m_width = 0;
  uint32_t m_height = 0;
  uint64_t m_frameCounter = 0;
  uint8_t m_gpuInput = 0;
};

class NvEncFrameEncoderContext12_2
    : public WrapperLevelT<NvEncFrameEncoderContext12_2, WFrameEncoderContext, NvEncFrameEncoderContextLevel> {
 public:
  bool_t initialize(IFrameEncoder* p_encoder) override;
  bool_t deinitialize() override;
  // A new packed frame of the input's size holding one picture; null with the reason logged.
  IPackedFrameData* encode(IUnpackedFrameData* p_frame) override;
  IFrameEncoder* getEncoder() const override { return getLevel().m_encoder.get(); }
  uint8_t getQuality() const override { return getLevel().m_quality; }
  // Reconfigures an open session to the new QP; it takes effect without a new IDR picture.
  bool_t setQuality(uint8_t p_quality) override;
};

class NvEncFrameEncoder12_2
    : public FrameEncoderT<WrapperLevelT<NvEncFrameEncoder12_2, WFrameEncoder, NvEncFrameEncoderLevel>,
                           NvEncFrameEncoderContext12_2> {
 public:
  // "nvenc", 12.2.72.
  const String& getLibName() const override;
  uint64_t getLibVersion() const override;
  void getCodecProposals(List<FrameCodecProposal*>& p_proposals) override;
  // BT.709 or full-range BT.709 first, of a proved entry of the same codec and implementation.
  bool_t initialize(const FrameCodecInfo& p_info) override;

 private:
  // Opens four sessions to prove both codecs on both paths; once, under a lock.
  void initEncoders();
};

}  // namespace zor
