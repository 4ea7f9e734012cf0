// The AMD plug-in's hardware video encoder: AMFFrameEncoder proposes H.264 and AV1 when the runtime
// can open an encoder of each on a Vulkan device of its own, and keeps the agreed parameters;
// AMFFrameEncoderContext, one per frame stream, keeps one encoder component at a constant QP from
// its quality and encodes either a host Vulkan texture, handed to the runtime without a copy, or a
// system-memory image converted to NV12 on the CPU. The component is rebuilt when the frame size,
// the input kind or the Vulkan device changes.
#pragma once

#include <cstdint>

#include "amd_class_guids.h"
#include "amf_support.h"
#include "zor_common/base/log.h"
#include "zor_common/base/ref_ptr.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/list.h"
#include "zor_common/negotiation/frame_codec_info.h"
#include "zor_common/negotiation/frame_codec_proposal.h"
#include "zor_common/picture/frame_codec_enums.h"
#include "zor_common/picture/i_image.h"
#include "zor_common/picture/i_shared_texture.h"
#include "zor_common/text/string.h"
#include "zor_common/wrappers/w_frame_encoder.h"
#include "zor_common/wrappers/w_frame_encoder_context.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"
#include "zor_picture/codec/frame_codec_classes.h"
#include "zor_picture/codec/hardware_encoder_table.h"

namespace zor {

// 51 - trunc(quality / 100 * 35) for H.264, 255 - trunc(quality / 100 * 205) for AV1.
uint32_t zor_amfH264QP(uint8_t p_quality);
uint32_t zor_amfAV1QIndex(uint8_t p_quality);

// A component of the codec, set up and initialised, with its new context in p_context; null, with
// the reason logged at p_failureLevel and nothing left open, when a step fails.
amf::AMFComponent* createEncoderAMF(const String& p_codecName, uint32_t p_width, uint32_t p_height, uint8_t p_quality,
                                    bool p_gpuInput, amf::AMFVulkanDevice* p_vulkanDevice,
                                    amf::AMFContext*& p_context, LogLevelEnum p_failureLevel, bool p_fullRange);

// A host NV12 surface holding the image; null with the reason logged.
amf::AMFSurface* createHostSurfaceFromImage(amf::AMFContext* p_context, IImage* p_image, ColorSpaceEnum p_colorSpace);

struct AMFFrameEncoderLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("AMFFrameEncoder", ZOR_AMF_FRAME_ENCODER_CLASS_GUID)

  AMFFrameEncoderLevel() = default;
  AMFFrameEncoderLevel(const AMFFrameEncoderLevel&) = delete;
  AMFFrameEncoderLevel& operator=(const AMFFrameEncoderLevel&) = delete;

  void release_This();

  FrameCodecInfo m_codecInfo;
  HardwareEncoderTable* m_encoders = nullptr;
};

struct AMFFrameEncoderContextLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("AMFFrameEncoderContext", ZOR_AMF_FRAME_ENCODER_CONTEXT_CLASS_GUID)

  AMFFrameEncoderContextLevel() = default;
  AMFFrameEncoderContextLevel(const AMFFrameEncoderContextLevel&) = delete;
  AMFFrameEncoderContextLevel& operator=(const AMFFrameEncoderContextLevel&) = delete;

  void init_This();
  void release_This();
  void release_videoEncoder();
  // Zeroes the component state; p_keepFrameCounter keeps the frame IDs going across a rebuild.
  void init_videoEncoder(bool p_keepFrameCounter);

  uint8_t m_quality = 60;
  RefPtr<IFrameEncoder> m_encoder;
  amf::AMFVulkanDevice* m_vulkanDevice = nullptr;
  ISharedTexture* m_retainedTexture = nullptr;
  amf::AMFContext* m_amfContext = nullptr;
  amf::AMFComponent* m_amfEncoder = nullptr;
  uint32_t m_width = 0;
  uint32_t m_height = 0;
  uint64_t m_frameCounter = 0;
  uint8_t m_gpuInput = 0;
};

class AMFFrameEncoderContext
    : public WrapperLevelT<AMFFrameEncoderContext, WFrameEncoderContext, AMFFrameEncoderContextLevel> {
 public:
  bool_t initialize(IFrameEncoder* p_encoder) override;
  bool_t deinitialize() override;
  // A new packed frame of the input's size holding the runtime's bitstream; null with the reason
  // logged.
  IPackedFrameData* encode(IUnpackedFrameData* p_frame) override;
  IFrameEncoder* getEncoder() const override { return getLevel().m_encoder.get(); }
  uint8_t getQuality() const override { return getLevel().m_quality; }
  // Sets the new QP on a live component; refusals are logged.
  bool_t setQuality(uint8_t p_quality) override;
};

class AMFFrameEncoder : public FrameEncoderT<WrapperLevelT<AMFFrameEncoder, WFrameEncoder, AMFFrameEncoderLevel>,
                                             AMFFrameEncoderContext> {
 public:
  // "amf", 1.5.2.
  const String& getLibName() const override;
  uint64_t getLibVersion() const override;
  void getCodecProposals(List<FrameCodecProposal*>& p_proposals) override;
  // BT.709 or full-range BT.709 first, of a proved entry of the same codec and implementation.
  bool_t initialize(const FrameCodecInfo& p_info) override;

 private:
  // Opens four encoders to prove both codecs in both ranges.
  void initEncoders();
};

}  // namespace zor
