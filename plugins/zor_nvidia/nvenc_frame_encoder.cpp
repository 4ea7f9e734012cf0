/*
 * Encodes frames to H.264 or AV1 with NVENC, which is fed with OpenGL textures. The encoder object
 * offers the codecs in its hardware table and accepts one codec choice; the context object opens
 * its session only when the first frame arrives, and opens another when frame size, input kind or
 * OpenGL context changes. GPU frames are read through a context shared with their producer, CPU
 * images go through a reusable upload context, and limited-range output passes an NV12 conversion
 * first. Session work runs with the encoding context current, so guards, session, converter and
 * contexts must be torn down in that order of dependence.
 */
#include "nvenc_frame_encoder.h"

#include <cstring>

#include "nv_opengl_shared_handle.h"
#include "nvenc_nv12_converter.h"
#include "nvenc_runtime.h"
#include "nvenc_upload_context.h"
#include "zor_common/application/version.h"
#include "zor_common/graphics/values/graphics_device_type_enum.h"
#include "zor_common/picture/i_image.h"
#include "zor_common/picture/i_packed_frame_data.h"
#include "zor_common/picture/i_unpacked_frame_data.h"
#include "zor_common/reflection/class_guids_picture.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/text/text_escaping.h"
#include "zor_common/zor_threading/mutex_guard.h"
#include "zor_picture/codec/hardware_encoder_context_guards.h"

namespace {

using namespace zor;

// The OpenGL names the encoder hands the runtime (the GL headers stay out of this file).
constexpr uint32_t TEXTURE_2D = 0x0DE1;
constexpr uint32_t TEXTURE_RECTANGLE = 0x84F5;

// Size and quality of the trial session; quality 90 gives QP 20 for H.264 and 71 for AV1.
constexpr uint32_t VALIDATION_WIDTH = 1920;
constexpr uint32_t VALIDATION_HEIGHT = 1080;
constexpr uint8_t VALIDATION_QUALITY = 90;

// One mutex for the tables of all encoder objects, built on first use. It is held while a table is
// created or read and while the chosen codec info is stored.
Mutex& tableMutex() {
  static Mutex s_mutex;
  return s_mutex;
}

// 1 to 7 for the presets P1 to P7, 0 for any other.
uint32_t nvEncPresetIndex(const nvenc::Guid& p_guid) {
  for (uint32_t i = 0; i < 7; ++i) {
    if (p_guid == nvenc::PRESET_GUIDS[i]) {
      return i + 1;
    }
  }
  return 0;
}

// Turns a missing runtime function or a null text into an empty string, so the result can go
// straight into a %s.
const char* lastError(void* p_session) {
  const nvenc::GetLastErrorStringFunction function = nvEncodeFunctions().nvEncGetLastErrorString;
  const char* text = function != nullptr ? function(p_session) : nullptr;
  return text != nullptr ? text : "";
}

// Maps quality to a constant QP, where a higher quality means a lower QP. From quality 0 to 100
// AV1 runs from 255 down to 50 and H.264 from 51 down to 16. The cast drops the fraction before
// the subtraction: quality 90 on H.264 gives 31.5, then 31, then QP 20.
uint32_t qpFor(CodecTypeEnum p_codecType, uint8_t p_quality) {
  const double q = static_cast<double>(p_quality) / 100.0;
  if (p_codecType == CodecTypeEnum::AV1) {
    return static_cast<uint32_t>(255 - static_cast<int>(q * 205.0));
  }
  return static_cast<uint32_t>(51 - static_cast<int>(q * 35.0));
}

// Changes only the structure; a running session sees the new QP once the configuration is passed
// to nvEncReconfigureEncoder.
void setConstQP(nvenc::Config& p_config, uint32_t p_qp) {
  p_config.rcParams.constQP.qpInterP = p_qp;
  p_config.rcParams.constQP.qpInterB = p_qp;
  p_config.rcParams.constQP.qpIntra = p_qp;
}

// What one picture holds of the runtime's resources; whatever was taken goes back in reverse order
// when it leaves scope, on the failure paths as on success.
class PictureResources {
 public:
  // The session is borrowed, not owned, and must still be open when this object is destroyed.
  explicit PictureResources(void* p_session) : m_session(p_session) {}
  ~PictureResources() {
    const nvenc::FunctionList& f = nvEncodeFunctions();
    // The order mirrors encode: the bitstream is unlocked before it is destroyed, and the input is
    // unmapped before it is unregistered. A null member was never obtained, so an early return
    // gives back just what had been reached.
    if (m_locked) {
      f.nvEncUnlockBitstream(m_session, m_bitstream);
    }
    if (m_bitstream != nullptr) {
      f.nvEncDestroyBitstreamBuffer(m_session, m_bitstream);
    }
    if (m_mapped != nullptr) {
      f.nvEncUnmapInputResource(m_session, m_mapped);
    }
    if (m_registered != nullptr) {
      f.nvEncUnregisterResource(m_session, m_registered);
    }
  }
  PictureResources(const PictureResources&) = delete;
  PictureResources& operator=(const PictureResources&) = delete;

  void* m_session;
  void* m_registered = nullptr;
  void* m_mapped = nullptr;
  void* m_bitstream = nullptr;
  // Locking yields no handle of its own, hence a flag instead of a pointer.
  bool m_locked = false;
};

// Describes one codec on one adapter as a heap object that passes to the caller. initEncoders
// hands this function to the table builder together with validateEncoder.
HardwareEncoderInfo* makeEncoderInfo(const char* p_codecName, uint32_t p_adapter) {
  HardwareEncoderInfo* info = new HardwareEncoderInfo();
  FrameCodecProposal& proposal = info->m_proposal;
  proposal.m_codecName = p_codecName;
  proposal.m_rating = FrameCodecRatingEnum::ULTRA_FAST;
  proposal.m_adapterID = p_adapter;
  proposal.m_planesModel420 = ProposalTypeEnum::MANDATORY;
  proposal.m_colorSpace = TRUE;
  proposal.m_codecProfileBaseline = ProposalTypeEnum::OPTIONAL;
  proposal.m_codecProfileMain = ProposalTypeEnum::OPTIONAL;
  proposal.m_codecProfileHigh = ProposalTypeEnum::OPTIONAL;
  proposal.m_codecProfile = TRUE;
  proposal.m_variableQuality = ProposalTypeEnum::MANDATORY;
  proposal.m_video = ProposalTypeEnum::MANDATORY;
  return info;
}

// Tries the codec for real in a throwaway offscreen context. Full range passes as soon as a
// session opens; limited range must also get the converter's NV12 texture registered, because
// encode depends on that step for each limited-range frame.
bool validateEncoder(const HardwareEncoderInfo& p_info, bool p_fullRange) {
  NvEncUploadContext* upload = new NvEncUploadContext();
  if (!upload->initializeOffscreen()) {
    ZOR_LOG_DEBUG("Unable to create an OpenGL context for NvEnc validation");
    delete upload;
    return false;
  }
  const NvOpenGLSharedHandle& handle = upload->getHandle();
  // A null drawable and context release the context from this thread; the guard below then makes
  // it current again with the handle's mutex held.
  handle.makeCurrent(handle.display, 0, nullptr);
  bool valid = false;
  {
    // The inner scope ends the guard before upload is deleted, since the guard keeps a pointer to
    // the handle that came from upload.
    NvEncOpenGLContextGuard guard;
    if (guard.makeCurrent(&handle)) {
      ContextContent content;
      void* session = createEncoderNvEnc12_2(p_info.m_proposal.m_codecName, content.m_codecType, VALIDATION_WIDTH,
                                             VALIDATION_HEIGHT, VALIDATION_QUALITY, content.m_initParams,
                                             content.m_encodeConfig, LogLevelEnum::DEBUG, p_fullRange);
      if (session != nullptr) {
        // Full range feeds BGRA textures directly and needs no converter, so the open session is
        // proof enough.
        valid = p_fullRange;
        if (!p_fullRange) {
          NvEncNV12Converter* converter = new NvEncNV12Converter();
          if (converter->initialize(VALIDATION_WIDTH, VALIDATION_HEIGHT)) {
            nvenc::InputResourceOpenGLTex texture = {converter->getTexture(), TEXTURE_RECTANGLE};
            nvenc::RegisterResource resource = {};
            resource.version = nvenc::REGISTER_RESOURCE_VERSION;
            resource.resourceType = nvenc::INPUT_RESOURCE_TYPE_OPENGL_TEX;
            resource.width = VALIDATION_WIDTH;
            resource.height = VALIDATION_HEIGHT;
            // NV12 has one byte per luma sample, so the pitch in bytes equals the width.
            resource.pitch = VALIDATION_WIDTH;
            resource.resourceToRegister = &texture;
            resource.bufferFormat = nvenc::BUFFER_FORMAT_NV12;
            resource.bufferUsage = nvenc::BUFFER_USAGE_INPUT_IMAGE;
            if (nvEncodeFunctions().nvEncRegisterResource(session, &resource) == nvenc::SUCCESS) {
              valid = true;
              // The registration is undone before the converter's texture and the session go away.
              nvEncodeFunctions().nvEncUnregisterResource(session, resource.registeredResource);
            }
          }
          delete converter;
        }
        nvEncodeFunctions().nvEncDestroyEncoder(session);
      }
    }
  }
  delete upload;
  return valid;
}

// Makes the session's encoding context current: the shared context of GPU input, else the upload
// context. False when there is neither or it cannot be made current.
bool makeEncodingContextCurrent(NvEncFrameEncoderContextLevel& p_level, NvEncOpenGLContextGuard& p_guard) {
  const NvEncUploadContext* context = p_level.m_sharedContext != nullptr ? p_level.m_sharedContext
                                                                          : p_level.m_uploadContext;
  // The guard keeps the address of this handle, so the chosen context must outlive the guard.
  return context != nullptr && p_guard.makeCurrent(&context->getHandle());
}

// Puts the per-session fields back to their starting values with a fresh, empty content. It closes
// nothing: an open session has to go through release_videoEncoder first, or its pointer would be
// lost here.
void init_videoEncoder(NvEncFrameEncoderContextLevel& p_level, bool p_keepCounter) {
  p_level.m_session = nullptr;
  delete p_level.m_content;
  p_level.m_content = new ContextContent();
  p_level.m_sessionContext = nullptr;
  // A new session has no earlier picture to refer to, so its first one is forced to be an IDR
  // picture.
  p_level.m_forceIDR = 1;
  p_level.m_width = 0;
  p_level.m_height = 0;
  // encode keeps the counter when it swaps sessions, so frame IDs run on across a size change;
  // init_This and deinitialize start it again from 0.
  if (!p_keepCounter) {
    p_level.m_frameCounter = 0;
  }
  p_level.m_gpuInput = 0;
}

// Closes the session and drops what belongs to it, in order of dependence: session, converter,
// shared context, then the producer's texture. The upload context stays, so CPU frames can reuse
// it in the next session.
void release_videoEncoder(NvEncFrameEncoderContextLevel& p_level) {
  {
    NvEncOpenGLContextGuard guard;
    makeEncodingContextCurrent(p_level, guard);
    if (p_level.m_session != nullptr) {
      nvEncodeFunctions().nvEncDestroyEncoder(p_level.m_session);
      p_level.m_session = nullptr;
    }
    // The converter's OpenGL objects go while the context is still current.
    delete p_level.m_content;
    p_level.m_content = nullptr;
  }
  // The guard has ended by now; it pointed to this context's handle and could not have released it
  // after the delete.
  delete p_level.m_sharedContext;
  p_level.m_sharedContext = nullptr;
  p_level.m_retainedTexture.reset();
}

// The texture of GPU input, or null when the frame's texture is not one the encoder can take.
ISharedTexture* usableTexture(IUnpackedFrameData* p_frame) {
  ISharedTexture* texture = p_frame->getGPUMemory(FALSE);
  if (texture == nullptr) {
    return nullptr;
  }
  uint32_t major = 0;
  uint32_t minor = 0;
  // An OpenGL texture name is a 32-bit number, carried here in a pointer. Zero names no texture,
  // and a larger value would be cut off by the cast to uint32_t in encode.
  const uintptr_t name = reinterpret_cast<uintptr_t>(texture->getOriginalTexture());
  if (texture->getDeviceInfo(major, minor) != static_cast<bool_t>(GraphicsDeviceTypeEnum::OPENGL) ||
      texture->getFormat() != PixelFormatEnum::BGRA_32 || name == 0 || name > 0xffffffffu) {
    return nullptr;
  }
  // The shared handle is read as this record only after the device type has proved to be OpenGL;
  // the record's own size and fields are checked next.
  const auto* handle = static_cast<const NvOpenGLSharedHandle*>(texture->getSharedHandle());
  return zor_isUsableNvOpenGLSharedHandle(handle) ? texture : nullptr;
}

}  // namespace

// Opens and initialises a session on the OpenGL context current on the calling thread. Null means
// failure, logged at p_failureLevel: the trial passes DEBUG, encode passes WARN. On success the
// caller owns the session, and p_initParams points to p_encodeConfig, so both must stay at their
// addresses as long as the parameters are used.
void* createEncoderNvEnc12_2(const zor::String& p_codecName, CodecTypeEnum& p_codecType, uint32_t p_width,
                             uint32_t p_height, uint8_t p_quality, zor::nvenc::InitializeParams& p_initParams,
                             zor::nvenc::Config& p_encodeConfig, zor::LogLevelEnum p_failureLevel, bool p_fullRange) {
  const nvenc::FunctionList& f = nvEncodeFunctions();
  nvenc::Guid codec;
  CodecTypeEnum codecType = CodecTypeEnum::NONE;
  if (p_codecName == "av1") {
    codec = nvenc::CODEC_AV1_GUID;
    codecType = CodecTypeEnum::AV1;
  } else if (p_codecName == "h264") {
    codec = nvenc::CODEC_H264_GUID;
    codecType = CodecTypeEnum::H264;
  } else {
    ZOR_LOG(p_failureLevel, FALSE, "Codec type:%s is unsupported", zor_escapeLogText(p_codecName).getData());
    return nullptr;
  }
  // Without this entry point no session can exist, so the failure is reported under the name of an
  // invalid call and with no session text.
  if (f.nvEncOpenEncodeSessionEx == nullptr) {
    ZOR_LOG(p_failureLevel, FALSE, "Unable to open encode session with error:%s (%s)",
            nvEncStatusName(nvenc::ERR_INVALID_CALL), "");
    return nullptr;
  }
  nvenc::OpenEncodeSessionExParams open = {};
  open.version = nvenc::OPEN_ENCODE_SESSION_EX_PARAMS_VERSION;
  open.deviceType = nvenc::DEVICE_TYPE_OPENGL;
  // For an OpenGL device NVENC takes no device pointer; it uses the context that is current on
  // this thread.
  open.device = nullptr;
  open.apiVersion = nvenc::API_VERSION;
  void* session = nullptr;
  nvenc::Status status = f.nvEncOpenEncodeSessionEx(&open, &session);
  if (status != nvenc::SUCCESS || session == nullptr) {
    ZOR_LOG(p_failureLevel, FALSE, "Unable to open encode session with error:%s (%s)", nvEncStatusName(status),
            lastError(session));
    return nullptr;
  }
  // From here on the session is open, and each failure has to destroy it before returning null.
  auto fail = [&](void* p_session) -> void* {
    f.nvEncDestroyEncoder(p_session);
    return nullptr;
  };
  uint32_t count = 0;
  status = f.nvEncGetEncodePresetCount(session, codec, &count);
  if (status != nvenc::SUCCESS) {
    ZOR_LOG(p_failureLevel, FALSE, "Unable to get preset count with error:%s (%s)", nvEncStatusName(status),
            lastError(session));
    return fail(session);
  }
  // Stops before an empty array is passed on to be filled.
  if (count == 0) {
    ZOR_LOG(p_failureLevel, FALSE, "Cannot initialize an encoder with 0 presets");
    return fail(session);
  }
  Array<nvenc::Guid> presets;
  if (!presets.resize(count)) {
    ZOR_LOG(p_failureLevel, FALSE, "Unable to get preset GUIDs with error:%s (%s)",
            nvEncStatusName(nvenc::ERR_OUT_OF_MEMORY), "");
    return fail(session);
  }
  uint32_t returned = 0;
  status = f.nvEncGetEncodePresetGUIDs(session, codec, presets.getData(), count, &returned);
  if (status != nvenc::SUCCESS) {
    ZOR_LOG(p_failureLevel, FALSE, "Unable to get preset GUIDs with error:%s (%s)", nvEncStatusName(status),
            lastError(session));
    return fail(session);
  }
  // Keeps the loop below within the array, whatever count the runtime reports back.
  if (returned > count) {
    returned = count;
  }
  // The preset closest to P1: the fastest the runtime offers.
  nvenc::Guid preset = returned > 0 ? presets[0] : nvenc::PRESET_GUIDS[0];
  uint32_t best = UINT32_MAX;
  for (uint32_t i = 0; i < returned; ++i) {
    const uint32_t index = nvEncPresetIndex(presets[i]);
    // P1 has distance 0 and P7 has 6; an unknown preset counts as 1, level with P2. With P4, an
    // unknown one and P1 on offer the distances are 3, 1 and 0, and P1 wins. On a tie the earlier
    // one stays, as the comparison is strict.
    const uint32_t distance = index == 0 ? 1 : index - 1;
    if (distance < best) {
      best = distance;
      preset = presets[i];
    }
  }
  // The runtime fills in a complete configuration for the preset; the code below changes selected
  // fields and leaves the others as the preset has them.
  nvenc::PresetConfig* presetConfig = new nvenc::PresetConfig();
  memset(presetConfig, 0, sizeof(*presetConfig));
  presetConfig->version = nvenc::PRESET_CONFIG_VERSION;
  // The nested configuration carries a version of its own, and NVENC expects both to be filled in
  // before the call.
  presetConfig->presetCfg.version = nvenc::CONFIG_VERSION;
  status = f.nvEncGetEncodePresetConfigEx(session, codec, preset, nvenc::TUNING_INFO_ULTRA_LOW_LATENCY, presetConfig);
  if (status != nvenc::SUCCESS) {
    ZOR_LOG(p_failureLevel, FALSE, "Unable to get encode preset config with error:%s (%s)", nvEncStatusName(status),
            lastError(session));
    delete presetConfig;
    return fail(session);
  }
  memset(&p_initParams, 0, sizeof(p_initParams));
  p_encodeConfig = presetConfig->presetCfg;
  delete presetConfig;
  p_initParams.version = nvenc::INITIALIZE_PARAMS_VERSION;
  p_initParams.encodeGUID = codec;
  p_initParams.presetGUID = preset;
  // Display aspect values equal the encoded size, which gives square pixels.
  p_initParams.encodeWidth = p_width;
  p_initParams.darWidth = p_width;
  p_initParams.encodeHeight = p_height;
  p_initParams.darHeight = p_height;
  p_initParams.frameRateNum = 60;
  p_initParams.frameRateDen = 1;
  p_initParams.enableEncodeAsync = 0;
  // The runtime decides the picture types itself, so encode sets no type and only asks for an IDR
  // picture when it needs one.
  p_initParams.enablePTD = 1;
  // Points to the caller's structure, not to a copy. setQuality relies on this: it edits the
  // configuration and passes the same parameters again.
  p_initParams.encodeConfig = &p_encodeConfig;
  p_initParams.tuningInfo = nvenc::TUNING_INFO_ULTRA_LOW_LATENCY;

  // With an endless GOP and a P interval of 1, the stream is one intra picture followed by P
  // pictures, with no B pictures to wait for. Further IDR pictures come when encode forces them.
  p_encodeConfig.gopLength = nvenc::INFINITE_GOPLENGTH;
  p_encodeConfig.frameIntervalP = 1;
  p_encodeConfig.frameFieldMode = nvenc::FRAME_FIELD_MODE_FRAME;
  p_encodeConfig.rcParams.rateControlMode = nvenc::RC_CONSTQP;
  setConstQP(p_encodeConfig, qpFor(codecType, p_quality));
  p_encodeConfig.rcParams.qpMapMode = nvenc::QP_MAP_DELTA;
  if (codecType == CodecTypeEnum::H264) {
    nvenc::H264Config& h264 = p_encodeConfig.encodeCodecConfig.h264Config;
    p_encodeConfig.profileGUID = nvenc::H264_PROFILE_MAIN_GUID;
    p_encodeConfig.rcParams.zeroReorderDelay = 1;
    h264.level = nvenc::LEVEL_AUTOSELECT;
    h264.disableSPSPPS = 0;
    // Repeats the parameter sets with each IDR picture, so a decoder can start at any of them.
    h264.repeatSPSPPS = 1;
    h264.idrPeriod = nvenc::INFINITE_GOPLENGTH;
    h264.chromaFormatIDC = 1;
    nvenc::H264VuiParameters& vui = h264.h264VUIParameters;
    vui.videoSignalTypePresentFlag = 1;
    // Tells the decoder which range the samples use. It has to agree with the input encode
    // chooses: BGRA textures for full range, converted NV12 for limited range.
    vui.videoFullRangeFlag = p_fullRange ? 1 : 0;
    vui.colourDescriptionPresentFlag = 1;
    vui.colourPrimaries = 1;
    vui.transferCharacteristics = 2;
    vui.colourMatrix = 1;
    vui.bitstreamRestrictionFlag = 1;
  } else {
    // The same colour description and endless IDR period as for H.264; AV1 holds them directly in
    // its configuration instead of in VUI parameters.
    nvenc::AV1Config& av1 = p_encodeConfig.encodeCodecConfig.av1Config;
    p_encodeConfig.profileGUID = nvenc::AV1_PROFILE_MAIN_GUID;
    av1.level = nvenc::LEVEL_AV1_AUTOSELECT;
    av1.chromaFormatIDC = 1;
    av1.idrPeriod = nvenc::INFINITE_GOPLENGTH;
    av1.colorPrimaries = 1;
    av1.transferCharacteristics = 2;
    av1.matrixCoefficients = 1;
    av1.colorRange = p_fullRange ? 1 : 0;
  }
  status = f.nvEncInitializeEncoder(session, &p_initParams);
  if (status != nvenc::SUCCESS) {
    ZOR_LOG(p_failureLevel, FALSE, "Unable to initialize encoder with error:%s (%s)", nvEncStatusName(status),
            lastError(session));
    return fail(session);
  }
  // Written only on success, so a failed call leaves the caller's codec type as it was.
  p_codecType = codecType;
  return session;
}

namespace zor {

// Zeroes both structures, so nothing in them is undefined before createEncoderNvEnc12_2 fills
// them.
ContextContent::ContextContent() {
  memset(&m_initParams, 0, sizeof(m_initParams));
  memset(&m_encodeConfig, 0, sizeof(m_encodeConfig));
}

// Deletes the converter with its OpenGL objects, so a content that has one must be destroyed while
// the encoding context is current.
ContextContent::~ContextContent() { delete m_converter; }

void NvEncFrameEncoderLevel::release_This() {
  zor_releaseHardwareEncoders(m_encoders);
}

const String& NvEncFrameEncoder12_2::getLibName() const {
  // Static because the caller receives a reference, which must stay valid after the call.
  static const String s_name("nvenc");
  return s_name;
}

uint64_t NvEncFrameEncoder12_2::getLibVersion() const { return zor_encodeVersion64(12, 2, 72); }

// The caller holds tableMutex and has seen that there is no table yet.
void NvEncFrameEncoder12_2::initEncoders() {
  NvEncFrameEncoderLevel& level = getLevel();
  ZOR_ASSERT(level.m_encoders == NULL);
  level.m_encoders = zor_newHardwareEncoderTable(getAdapterID(), &makeEncoderInfo, &validateEncoder);
}

// The table is built on first demand, by this method or by initialize, whichever comes first;
// later calls reuse it.
void NvEncFrameEncoder12_2::getCodecProposals(List<FrameCodecProposal*>& p_proposals) {
  MutexGuard guard(tableMutex());
  if (getLevel().m_encoders == nullptr) {
    initEncoders();
  }
  ZOR_ASSERT(getLevel().m_encoders != NULL);
  zor_appendHardwareEncoderProposals(*getLevel().m_encoders, p_proposals);
}

bool_t NvEncFrameEncoder12_2::initialize(const FrameCodecInfo& p_info) {
  // The colour space is checked before the table is touched, so an unsupported one never triggers
  // building it. BT_709 leads to the NV12 path in encode and BT_709_FR to the direct one.
  const ColorSpaceEnum colorSpace = zor_firstColorSpace(p_info);
  if (colorSpace != ColorSpaceEnum::BT_709 && colorSpace != ColorSpaceEnum::BT_709_FR) {
    return FALSE;
  }
  MutexGuard guard(tableMutex());
  if (getLevel().m_encoders == nullptr) {
    initEncoders();
  }
  NvEncFrameEncoderLevel& level = getLevel();
  if (!zor_offersHardwareEncoder(*level.m_encoders, p_info)) {
    return FALSE;
  }
  // Stored only after the table has confirmed the codec, so a refused request leaves the earlier
  // choice in place.
  level.m_codecInfo = p_info;
  return TRUE;
}

void NvEncFrameEncoderContextLevel::init_This() {
  // The starting quality of 60 gives QP 30 for H.264 and 132 for AV1.
  m_quality = 60;
  m_sessionContext = nullptr;
  m_uploadContext = nullptr;
  m_sharedContext = nullptr;
  // init_videoEncoder deletes the old content, so this pointer has to be null before the first
  // call.
  m_content = nullptr;
  init_videoEncoder(*this, false);
}

void NvEncFrameEncoderContextLevel::release_This() {
  // Goes before the upload context is deleted, because for CPU input that is the context the
  // session is closed in.
  release_videoEncoder(*this);
  delete m_uploadContext;
  m_uploadContext = nullptr;
  m_encoder.reset();
  delete m_content;
  m_content = nullptr;
}

bool_t NvEncFrameEncoderContext12_2::initialize(IFrameEncoder* p_encoder) {
  return zor_takeHardwareEncoder(ZOR_MODULE_NAME, ZOR_FUNCTION, getLevel().m_encoder, p_encoder,
                                 ZOR_NVENC_FRAME_ENCODER_CLASS_GUID, "NvEnc");
}

// Tears down only when the encoder could be dropped. Afterwards the context is as after init_This,
// except that the quality set by the caller is kept.
bool_t NvEncFrameEncoderContext12_2::deinitialize() {
  NvEncFrameEncoderContextLevel& level = getLevel();
  if (!zor_dropHardwareEncoder(ZOR_MODULE_NAME, ZOR_FUNCTION, level.m_encoder)) {
    return FALSE;
  }
  release_videoEncoder(level);
  delete level.m_uploadContext;
  level.m_uploadContext = nullptr;
  init_videoEncoder(level, false);
  return TRUE;
}

// Stores the quality in any case. With no session open that is enough, since encode passes it on
// when it creates one; an open session is reconfigured in place. The stored value also survives a
// failed reconfiguration and applies to the next session.
bool_t NvEncFrameEncoderContext12_2::setQuality(uint8_t p_quality) {
  NvEncFrameEncoderContextLevel& level = getLevel();
  level.m_quality = p_quality;
  if (level.m_session == nullptr) {
    return TRUE;
  }
  NvEncOpenGLContextGuard guard;
  if (!makeEncodingContextCurrent(level, guard)) {
    ZOR_LOG_WARN("Unable to make the encoder OpenGL context current for NvEnc reconfiguration");
    return FALSE;
  }
  ZOR_ASSERT(level.m_content != NULL);
  ContextContent& content = *level.m_content;
  // Edits the live configuration. m_initParams.encodeConfig points to it, so the copy made below
  // carries the new QP; on H.264, going from quality 60 to 90 moves it from 30 to 20.
  setConstQP(content.m_encodeConfig, qpFor(content.m_codecType, p_quality));
  nvenc::ReconfigureParams* reconfigure = new nvenc::ReconfigureParams();
  memset(reconfigure, 0, sizeof(*reconfigure));
  reconfigure->version = nvenc::RECONFIGURE_PARAMS_VERSION;
  reconfigure->reInitEncodeParams = content.m_initParams;
  // No reset and no IDR picture: the stream goes on with its references, and only the QP changes.
  reconfigure->resetEncoder = 0;
  reconfigure->forceIDR = 0;
  const nvenc::Status status = nvEncodeFunctions().nvEncReconfigureEncoder(level.m_session, reconfigure);
  delete reconfigure;
  if (status != nvenc::SUCCESS) {
    ZOR_LOG_WARN("Unable to reconfigure the encoder with error:%s (%s)", nvEncStatusName(status),
                 lastError(level.m_session));
    return FALSE;
  }
  return TRUE;
}

// Encodes one frame and returns it as a new packed object, or null after a failure. It picks the
// input, replaces the session if it no longer fits, makes the contexts current, then registers,
// maps, encodes and copies the result out. A forced IDR stays pending until a frame has really
// come out, so a failure midway does not lose it.
IPackedFrameData* NvEncFrameEncoderContext12_2::encode(IUnpackedFrameData* p_frame) {
  NvEncFrameEncoderContextLevel& level = getLevel();
  const IFrameEncoder* encoder = level.m_encoder.get();
  const FrameCodecInfo* codecInfo = encoder != nullptr ? encoder->getCodecInfo() : nullptr;
  ZOR_ASSERT(codecInfo != NULL);
  const bool fullRange = zor_firstColorSpace(*codecInfo) == ColorSpaceEnum::BT_709_FR;

  ISharedTexture* texture = p_frame != nullptr ? usableTexture(p_frame) : nullptr;
  IImage* image = nullptr;
  const NvOpenGLSharedHandle* input = nullptr;
  uint32_t width = 0;
  uint32_t height = 0;
  if (texture != nullptr) {
    input = static_cast<const NvOpenGLSharedHandle*>(texture->getSharedHandle());
    width = texture->getWidth();
    height = texture->getHeight();
  } else {
    // Reached when there is no texture or usableTexture refused it; the image in system memory is
    // then the only source left.
    image = p_frame != nullptr ? p_frame->getSystemMemory(FALSE, TRUE) : nullptr;
    if (image == nullptr) {
      ZOR_LOG_WARN("NvEnc input has neither a usable OpenGL texture nor a CPU image");
      return nullptr;
    }
    // Created with the first CPU frame and kept across sessions until deinitialize or
    // release_This.
    if (level.m_uploadContext == nullptr) {
      NvEncUploadContext* upload = new NvEncUploadContext();
      if (!upload->initializeOffscreen()) {
        ZOR_LOG_WARN("Unable to create an OpenGL upload context for NvEnc");
        delete upload;
        return nullptr;
      }
      // Detaches the new context from this thread; encodingGuard makes it current later, with its
      // mutex held.
      upload->getHandle().makeCurrent(upload->getHandle().display, 0, nullptr);
      level.m_uploadContext = upload;
      ZOR_LOG_INFO("Created reusable OpenGL upload context for NvEnc CPU frames");
    }
    input = &level.m_uploadContext->getHandle();
    width = image->getWidth();
    height = image->getHeight();
  }
  if (width == 0) {
    ZOR_LOG_WARN("Cannot encode input image with width:0");
    return nullptr;
  }
  if (height == 0) {
    ZOR_LOG_WARN("Cannot encode input image with height:0");
    return nullptr;
  }
  const bool gpuInput = texture != nullptr;
  bool newSession = false;
  // A session is tied to its size, its input kind and the context it was opened for. The
  // comparison uses the frame's own size, not the rounded session size, so a steady 1919x1079
  // stream does not reopen it each time.
  if (level.m_session == nullptr || width != level.m_width || height != level.m_height ||
      gpuInput != (level.m_gpuInput != 0) || input->context != level.m_sessionContext) {
    // This also deletes the shared context, so GPU input builds a new one below from the current
    // producer's context.
    release_videoEncoder(level);
    init_videoEncoder(level, true);
    newSession = true;
  }

  // Held until the picture is out; the encoding context's guard is released first.
  NvEncOpenGLContextGuard inputGuard;
  NvEncOpenGLContextGuard encodingGuard;
  if (gpuInput) {
    // The producer's context must be current before the shared one is created from it. Its mutex
    // stays held to the end, so others who take that mutex wait until the picture is finished.
    if (!inputGuard.makeCurrent(input)) {
      ZOR_LOG_WARN("Unable to make the input OpenGL context current for NvEnc");
      return nullptr;
    }
    if (level.m_sharedContext == nullptr) {
      NvEncUploadContext* shared = new NvEncUploadContext();
      if (!shared->initializeShared()) {
        delete shared;
        ZOR_LOG_WARN("Unable to share the input OpenGL context for NvEnc");
        return nullptr;
      }
      level.m_sharedContext = shared;
      // Keeps the texture behind the shared context alive for as long as that context exists;
      // release_videoEncoder lets it go afterwards.
      level.m_retainedTexture = RefPtr<ISharedTexture>::share(texture);
    }
    if (!encodingGuard.makeCurrent(&level.m_sharedContext->getHandle())) {
      ZOR_LOG_WARN("Unable to share the input OpenGL context for NvEnc");
      return nullptr;
    }
  } else {
    if (!encodingGuard.makeCurrent(input)) {
      ZOR_LOG_WARN("Unable to make the input OpenGL context current for NvEnc");
      return nullptr;
    }
    // Needs the upload context current, which encodingGuard has just ensured.
    if (!level.m_uploadContext->upload(image)) {
      ZOR_LOG_WARN("Unable to upload CPU image for NvEnc");
      return nullptr;
    }
  }

  // Taken only now, because init_videoEncoder may have replaced the content above.
  ContextContent& content = *level.m_content;
  if (newSession) {
    // NV12 shares one chroma sample between two columns and two rows, so limited range needs even
    // sizes: 1919x1079 becomes 1920x1080, while 1920x1080 stays as it is. Full range goes in as
    // BGRA and keeps its size.
    const uint32_t sessionWidth = fullRange ? width : (width + 1) & ~1u;
    const uint32_t sessionHeight = fullRange ? height : (height + 1) & ~1u;
    level.m_session = createEncoderNvEnc12_2(codecInfo->m_codecName, content.m_codecType, sessionWidth, sessionHeight,
                                             level.m_quality, content.m_initParams, content.m_encodeConfig,
                                             LogLevelEnum::WARN, fullRange);
    if (level.m_session == nullptr) {
      ZOR_LOG_WARN("Unable to create nvenc encoder");
      return nullptr;
    }
    if (!fullRange) {
      content.m_converter = new NvEncNV12Converter();
      if (!content.m_converter->initialize(width, height)) {
        ZOR_LOG_WARN("Cannot initialize NVENC GPU conversion to limited-range NV12");
        return nullptr;
      }
    }
    // Recorded last. If session or converter creation fails, the width is still 0, which no
    // accepted frame has, so the next call starts over with a new session.
    level.m_width = width;
    level.m_height = height;
    level.m_gpuInput = gpuInput ? 1 : 0;
    level.m_sessionContext = input->context;
  }

  // The producer's texture name is also valid in the shared context, because the two share their
  // objects.
  const uint32_t inputTexture = gpuInput ? static_cast<uint32_t>(reinterpret_cast<uintptr_t>(texture->getOriginalTexture()))
                                         : level.m_uploadContext->getTexture();
  const uint32_t target = input->textureTarget;
  nvenc::InputResourceOpenGLTex resourceTexture = {inputTexture, target};
  nvenc::RegisterResource* resource = new nvenc::RegisterResource();
  memset(resource, 0, sizeof(*resource));
  resource->version = nvenc::REGISTER_RESOURCE_VERSION;
  resource->resourceType = nvenc::INPUT_RESOURCE_TYPE_OPENGL_TEX;
  resource->bufferUsage = nvenc::BUFFER_USAGE_INPUT_IMAGE;
  if (fullRange) {
    resource->width = width;
    resource->height = height;
    // Four bytes per pixel, so a width of 1920 gives a pitch of 7680.
    resource->pitch = width * 4;
    resource->bufferFormat = nvenc::BUFFER_FORMAT_ARGB;
  } else {
    NvEncNV12Converter* converter = content.m_converter;
    if ((target != TEXTURE_2D && target != TEXTURE_RECTANGLE) ||
        !converter->convert(target, inputTexture, width, height)) {
      delete resource;
      return nullptr;
    }
    // From here the encoder reads the converter's texture instead of the frame's, with the
    // converter's dimensions.
    resourceTexture = {converter->getTexture(), TEXTURE_RECTANGLE};
    resource->width = converter->getWidth();
    resource->height = converter->getHeight();
    resource->pitch = converter->getWidth();
    resource->bufferFormat = nvenc::BUFFER_FORMAT_NV12;
  }
  resource->resourceToRegister = &resourceTexture;

  const nvenc::FunctionList& f = nvEncodeFunctions();
  void* session = level.m_session;
  // Declared after both guards and so destroyed before them: the resources go back while the
  // context is still current and the mutexes are held.
  PictureResources picture(session);
  nvenc::Status status = f.nvEncRegisterResource(session, resource);
  // Copied out because the structure is deleted before the picture parameters need the size.
  const uint32_t registeredWidth = resource->width;
  const uint32_t registeredHeight = resource->height;
  picture.m_registered = status == nvenc::SUCCESS ? resource->registeredResource : nullptr;
  delete resource;
  if (status != nvenc::SUCCESS) {
    ZOR_LOG_WARN("Unable to register OpenGL texture with error:%s (%s)", nvEncStatusName(status), lastError(session));
    return nullptr;
  }
  nvenc::MapInputResource* map = new nvenc::MapInputResource();
  memset(map, 0, sizeof(*map));
  map->version = nvenc::MAP_INPUT_RESOURCE_VERSION;
  map->registeredResource = picture.m_registered;
  status = f.nvEncMapInputResource(session, map);
  // The picture has to name the format the runtime mapped the input to, so that value is kept
  // rather than the requested one.
  const uint32_t mappedFormat = map->mappedBufferFmt;
  picture.m_mapped = status == nvenc::SUCCESS ? map->mappedResource : nullptr;
  delete map;
  if (status != nvenc::SUCCESS) {
    ZOR_LOG_WARN("Unable to map input resource with error:%s (%s)", nvEncStatusName(status), lastError(session));
    return nullptr;
  }
  nvenc::CreateBitstreamBuffer* buffer = new nvenc::CreateBitstreamBuffer();
  memset(buffer, 0, sizeof(*buffer));
  buffer->version = nvenc::CREATE_BITSTREAM_BUFFER_VERSION;
  status = f.nvEncCreateBitstreamBuffer(session, buffer);
  picture.m_bitstream = status == nvenc::SUCCESS ? buffer->bitstreamBuffer : nullptr;
  delete buffer;
  if (status != nvenc::SUCCESS) {
    ZOR_LOG_WARN("Unable to create bitstream buffer with error:%s (%s)", nvEncStatusName(status), lastError(session));
    return nullptr;
  }
  nvenc::PicParams* pic = new nvenc::PicParams();
  memset(pic, 0, sizeof(*pic));
  pic->version = nvenc::PIC_PARAMS_VERSION;
  pic->inputWidth = registeredWidth;
  pic->inputHeight = registeredHeight;
  pic->inputBuffer = picture.m_mapped;
  pic->outputBitstream = picture.m_bitstream;
  pic->bufferFmt = mappedFormat;
  pic->pictureStruct = nvenc::PIC_STRUCT_FRAME;
  if (level.m_forceIDR != 0) {
    pic->encodePicFlags = nvenc::PIC_FLAG_FORCEIDR;
    // AV1 has no SPS or PPS, so the flag is added for H.264 only.
    if (!(codecInfo->m_codecName == "av1")) {
      pic->encodePicFlags |= nvenc::PIC_FLAG_OUTPUT_SPSPPS;
    }
  }
  status = f.nvEncEncodePicture(session, pic);
  delete pic;
  if (status != nvenc::SUCCESS) {
    ZOR_LOG_WARN("Unable to create output bitstream buffer with error:%s (%s)", nvEncStatusName(status),
                 lastError(session));
    return nullptr;
  }
  nvenc::LockBitstream* lock = new nvenc::LockBitstream();
  memset(lock, 0, sizeof(*lock));
  lock->version = nvenc::LOCK_BITSTREAM_VERSION;
  // Makes the lock call wait until the picture is encoded, so the output can be read as soon as it
  // returns.
  lock->doNotWait = 0;
  lock->outputBitstream = picture.m_bitstream;
  status = f.nvEncLockBitstream(session, lock);
  if (status != nvenc::SUCCESS) {
    delete lock;
    ZOR_LOG_WARN("Unable to lock output bitstream buffer with error:%s (%s)", nvEncStatusName(status),
                 lastError(session));
    return nullptr;
  }
  // Set directly after the lock succeeds, so that each later way out unlocks the buffer.
  picture.m_locked = true;
  IPackedFrameData* packed = zor_createObjectAs<IPackedFrameData>(ZOR_PACKED_FRAME_DATA_CLASS_GUID);
  if (packed == nullptr) {
    delete lock;
  }
  ZOR_ASSERT(packed != NULL);
  PackedFrameDataReserved* reserved = packed->getPackedFrameDataReserved();
  // Reports the frame's own size, not the even size the session may have been opened with.
  reserved->setWidth(width);
  reserved->setHeight(height);
  // Counts only frames that reached this point, so failed ones leave no gap; the first ID is 1.
  level.m_frameCounter += 1;
  reserved->setVideoFrameID(level.m_frameCounter);
  level.m_forceIDR = 0;
  Array<uint8_t>& bytes = *reserved->getMutablePackedData();
  const size_t size = lock->bitstreamSizeInBytes;
  if (size > 0 && lock->bitstreamBufferPtr != nullptr && bytes.resize(size)) {
    // The data must be copied here: the pointer belongs to the locked buffer, which
    // PictureResources unlocks and destroys on return.
    memcpy(bytes.getData(), lock->bitstreamBufferPtr, size);
  }
  delete lock;
  return packed;
}

}  // namespace zor
