/*
 * Encodes frames to H.264 or AV1 through AMF on a Vulkan context. The encoder object keeps a table
 * of codecs, with a trial component creation as its validator, and proposes or accepts codecs from
 * it. The context creates its own component on the first frame and rebuilds it when the size,
 * input kind or Vulkan device changes. A frame comes in as a BGRA texture or as system memory
 * converted to NV12, is submitted, and the output is copied into a new packed frame. One set of
 * property tables serves both creation and later quality changes.
 */
#include "amf_frame_encoder.h"

#include "zor_common/application/version.h"
#include "zor_common/os/time.h"
#include "zor_common/picture/i_packed_frame_data.h"
#include "zor_common/picture/i_unpacked_frame_data.h"
#include "zor_common/reflection/class_guids_picture.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/text/text_escaping.h"
#include "zor_picture/codec/hardware_encoder_context_guards.h"
#include "zor_picture/yuv/yuv_converters.h"

namespace zor {

namespace {

// Size of the trial component in validateEncoder; a streaming component takes the size of its
// frame instead.
inline constexpr uint32_t VALIDATION_WIDTH = 1920;
inline constexpr uint32_t VALIDATION_HEIGHT = 1080;
inline constexpr int64_t VBV_BUFFER_SIZE = 20 * 1024 * 1024;
inline constexpr const wchar_t* H264_COMPONENT = L"AMFVideoEncoderVCE_AVC";
inline constexpr const wchar_t* AV1_COMPONENT = L"AMFVideoEncoderHW_AV1";
// The H.264 profile numbers: Main is what the encoder asks for (Baseline would be 66).
inline constexpr int64_t H264_PROFILE_MAIN = 77;

// Selects the AMF variant type that rowValue builds from the 64-bit value of a row.
enum class RowKind : uint8_t { INT, BOOL, RATE };

// One property the encoder sets. A refused colour-range row fails the component (a stream in the
// wrong range is worse than none); any other refusal only logs text (with the value for the QP
// rows).
struct PropertyRow {
  const wchar_t* name;
  RowKind kind;
  int64_t value;
  // Left empty in the colour-range rows, because createEncoderAMF logs one fixed message for those
  // and does not reach logRowFailure.
  const char* text;
  // Also marks the row as a quality row: isQualityRow reads this flag, so setting it on another
  // property would make setQuality resend that property on a live component.
  bool valueInText;
  bool colorRange;
};

// Capacity callers must give the array passed to h264Rows or av1Rows. The static_assert in each
// stops the build if a table outgrows it; at present they hold 22 and 20 rows.
inline constexpr uint32_t MAX_ROWS = 24;

// Fills p_rows in the order the properties will be set and returns the count. All four QP rows get
// the same value, which pins the constant QP. The input range and the stream range are separate: a
// texture is full-range BGRA, so with p_gpuInput true and p_fullRange false the input row is true
// while the stream row stays false. Host frames are already converted to the stream's range, so
// there both rows agree.
uint32_t h264Rows(PropertyRow* p_rows, int64_t p_qp, bool p_fullRange, bool p_gpuInput) {
  const PropertyRow rows[] = {
      {L"EncoderMemoryType", RowKind::INT, amf::AMF_MEMORY_VULKAN, "Unable to select Vulkan encoder memory", false,
       false},
      {L"QualityPreset", RowKind::INT, 0, "Unable to set QUALITY_PRESET to BALANCED", false, false},
      {L"Usage", RowKind::INT, 2, "Unable to set ENCODER_USAGE to LOW_LATENCY", false, false},
      {L"LowLatencyInternal", RowKind::INT, 1, "Unable to set LOWLATENCY_MODE to 1", false, false},
      {L"Profile", RowKind::INT, H264_PROFILE_MAIN, "Unable to set PROFILE to MAIN", false, false},
      {L"ProfileLevel", RowKind::INT, 40, "Unable to set PROFILE_LEVEL to 40", false, false},
      {L"BPicturesPattern", RowKind::INT, 0, "Unable to set B_PIC_PATTERN to 0", false, false},
      {L"FrameRate", RowKind::RATE, 60, "Unable to set FRAMERATE to 60", false, false},
      {L"VBVBufferSize", RowKind::INT, VBV_BUFFER_SIZE, "Unable to set VBV_BUFFER_SIZE to 20 MB", false, false},
      {L"DeBlockingFilter", RowKind::INT, 1, "Unable to set DE_BLOCKING_FILTER to 1", false, false},
      {L"SlicesPerFrame", RowKind::INT, 1, "Unable to set SLICES_PER_FRAME to 1", false, false},
      {L"IDRPeriod", RowKind::INT, 0, "Unable to set IDR_PERIOD to 0", false, false},
      {L"RateControlMethod", RowKind::INT, 0, "Unable to set RATE_CONTROL_METHOD to CONSTANT_QP", false, false},
      {L"MinQP", RowKind::INT, p_qp, "Unable to set MIN_QP", true, false},
      {L"MaxQP", RowKind::INT, p_qp, "Unable to set MAX_QP", true, false},
      {L"QPI", RowKind::INT, p_qp, "Unable to set QP_I", true, false},
      {L"QPP", RowKind::INT, p_qp, "Unable to set QP_P", true, false},
      {L"OutColorTransferChar", RowKind::INT, 1, "Unable to set TRANSFER_CHARACTERISTIC to BT709", false, false},
      {L"OutColorPrimaries", RowKind::INT, 1, "Unable to set COLOR_PRIMARIES to BT709", false, false},
      {L"InputFullRangeColor", RowKind::BOOL, p_fullRange || p_gpuInput, "", false, true},
      {L"FullRangeColor", RowKind::BOOL, p_fullRange, "", false, true},
      {L"OutColorProfile", RowKind::INT, p_fullRange ? 7 : 1, "", false, true},
  };
  const uint32_t count = sizeof(rows) / sizeof(rows[0]);
  static_assert(sizeof(rows) / sizeof(rows[0]) <= MAX_ROWS);
  for (uint32_t i = 0; i < count; ++i) {
    p_rows[i] = rows[i];
  }
  return count;
}

// AV1 counterpart of h264Rows, with the same contract and the same split between input and stream
// range. Six rows carry the index, for inter and intra frames: the value itself, its minimum and
// its maximum. Rows are applied from top to bottom, so of the two Av1QualityPreset rows the later
// one, 100, is the last value sent.
uint32_t av1Rows(PropertyRow* p_rows, int64_t p_qIndex, bool p_fullRange, bool p_gpuInput) {
  const PropertyRow rows[] = {
      {L"Av1QualityPreset", RowKind::INT, 70, "Unable to set QUALITY_PRESET to BALANCED", false, false},
      {L"Av1Usage", RowKind::INT, 1, "Unable to set ENCODER_USAGE to LOW_LATENCY", false, false},
      {L"Av1QualityPreset", RowKind::INT, 100, "Unable to set QUALITY_PRESET to PRESET_SPEED", false, false},
      {L"Av1Profile", RowKind::INT, 1, "Unable to set PROFILE to MAIN", false, false},
      {L"Av1Level", RowKind::INT, 0, "Unable to set PROFILE_LEVEL to 0", false, false},
      {L"Av1FrameRate", RowKind::RATE, 60, "Unable to set FRAMERATE to 60", false, false},
      {L"Av1VBVBufferSize", RowKind::INT, VBV_BUFFER_SIZE, "Unable to set VBV_BUFFER_SIZE to 20 MB", false, false},
      {L"Av1RateControlMethod", RowKind::INT, 0, "Unable to set RATE_CONTROL_METHOD to CONSTANT_QP", false, false},
      {L"Av1QIndex_Inter", RowKind::INT, p_qIndex, "Unable to set Q_INDEX_INTER", true, false},
      {L"Av1QIndex_Intra", RowKind::INT, p_qIndex, "Unable to set Q_INDEX_INTRA", true, false},
      {L"Av1MinQIndex_Inter", RowKind::INT, p_qIndex, "Unable to set MIN_Q_INDEX_INTER", true, false},
      {L"Av1MinQIndex_Intra", RowKind::INT, p_qIndex, "Unable to set MIN_Q_INDEX_INTRA", true, false},
      {L"Av1MaxQIndex_Inter", RowKind::INT, p_qIndex, "Unable to set MAX_Q_INDEX_INTER", true, false},
      {L"Av1MaxQIndex_Intra", RowKind::INT, p_qIndex, "Unable to set MAX_Q_INDEX_INTRA", true, false},
      {L"Av1AlignmentMode", RowKind::INT, 3, "Unable to set ALIGNMENT_MODE to NO_RESTRICTIONS", false, false},
      {L"Av1OutputColorTransferChar", RowKind::INT, 1, "Unable to set TRANSFER_CHARACTERISTIC to BT709", false,
       false},
      {L"Av1OutputColorPrimaries", RowKind::INT, 1, "Unable to set COLOR_PRIMARIES to BT709", false, false},
      {L"Av1InputFullRangeColor", RowKind::BOOL, p_fullRange || p_gpuInput, "", false, true},
      {L"Av1NominalRange", RowKind::BOOL, p_fullRange, "", false, true},
      {L"Av1OutputColorProfile", RowKind::INT, p_fullRange ? 7 : 1, "", false, true},
  };
  const uint32_t count = sizeof(rows) / sizeof(rows[0]);
  static_assert(sizeof(rows) / sizeof(rows[0]) <= MAX_ROWS);
  for (uint32_t i = 0; i < count; ++i) {
    p_rows[i] = rows[i];
  }
  return count;
}

// Turns a row into the variant SetProperty expects. A RATE row holds whole frames per second and
// becomes a fraction over 1, so 60 is sent as 60/1.
amf::AMFVariant rowValue(const PropertyRow& p_row) {
  switch (p_row.kind) {
    case RowKind::BOOL:
      return amf::amfBool(p_row.value != 0);
    case RowKind::RATE:
      return amf::amfRate(static_cast<uint32_t>(p_row.value), 1);
    // Leaves the switch so that the integer conversion below is also the result for a kind without
    // a case of its own.
    case RowKind::INT:
      break;
  }
  return amf::amfInt64(p_row.value);
}

// Only the rows that carry the QP (or qIndex); used when the quality changes on a live component.
bool isQualityRow(const PropertyRow& p_row) { return p_row.valueInText; }

// The value is printed as unsigned, which suits the QP and index rows; the other rows already name
// their value in the text.
void logRowFailure(LogLevelEnum p_level, const PropertyRow& p_row, amf::AMF_RESULT p_result) {
  if (p_row.valueInText) {
    ZOR_LOG(p_level, FALSE, "%s to %u with error:0x%X", p_row.text, static_cast<unsigned>(p_row.value),
            static_cast<unsigned>(p_result));
  } else {
    ZOR_LOG(p_level, FALSE, "%s with error:0x%X", p_row.text, static_cast<unsigned>(p_result));
  }
}

// Callback for the encoder table. The entry starts with a codec name, a rating and the adapter;
// whether the codec works is left to validateEncoder.
HardwareEncoderInfo* makeEncoderInfo(const char* p_codecName, uint32_t p_adapter) {
  HardwareEncoderInfo* info = new HardwareEncoderInfo();
  info->m_proposal.m_codecName = p_codecName;
  info->m_proposal.m_rating = FrameCodecRatingEnum::ULTRA_FAST;
  info->m_proposal.m_adapterID = p_adapter;
  return info;
}

// Callback for the encoder table: a codec counts as usable if a complete component can be created,
// configured and initialised with GPU input. The component and its context are released at once,
// so nothing is kept from the trial. Failures are logged at DEBUG, since a machine that lacks the
// codec is an ordinary case here.
bool validateEncoder(const HardwareEncoderInfo& p_info, bool p_fullRange) {
  amf::AMFContext* context = nullptr;
  amf::AMFComponent* component = createEncoderAMF(p_info.m_proposal.m_codecName, VALIDATION_WIDTH, VALIDATION_HEIGHT,
                                                  100, true, nullptr, context, LogLevelEnum::DEBUG, p_fullRange);
  if (component == nullptr) {
    return false;
  }
  zor_releaseAMFObjects(component, context);
  return true;
}

// Where the source bytes of a system-memory image sit, by its format.
bool sourceLayout(PixelFormatEnum p_format, uint32_t& p_bytesPerPixel, bool& p_swap) {
  switch (p_format) {
    case PixelFormatEnum::RGB_24:
      p_bytesPerPixel = 3;
      p_swap = false;
      return true;
    case PixelFormatEnum::BGR_24:
      p_bytesPerPixel = 3;
      p_swap = true;
      return true;
    case PixelFormatEnum::RGBA_32:
    case PixelFormatEnum::RGBX_32:
      p_bytesPerPixel = 4;
      p_swap = false;
      return true;
    case PixelFormatEnum::BGRA_32:
    case PixelFormatEnum::BGRX_32:
      p_bytesPerPixel = 4;
      p_swap = true;
      return true;
    default:
      return false;
  }
}

}  // namespace

// Maps quality to a QP that falls as quality rises: 0 gives 51, 60 gives 51 - 21 = 30 and 100
// gives 16. The product is truncated before the subtraction, so 50 gives 51 - 17 = 34. These
// bounds hold for qualities from 0 to 100.
uint32_t zor_amfH264QP(uint8_t p_quality) {
  const double q = p_quality / 100.0;
  return static_cast<uint32_t>(51 - static_cast<int>(q * 35.0));
}

// Same scheme on the AV1 index scale: 0 gives 255, 60 gives 255 - 123 = 132 and 100 gives 50. It
// also expects a quality from 0 to 100.
uint32_t zor_amfAV1QIndex(uint8_t p_quality) {
  const double q = p_quality / 100.0;
  return static_cast<uint32_t>(255 - static_cast<int>(q * 205.0));
}

// Builds a ready component in a fixed order: context, component, properties, Init. On success the
// caller owns both the returned component and p_context and has to release them together. From the
// component step on, a failure releases what was built before returning null. p_failureLevel lets
// the trial in validateEncoder log quietly while a live stream logs warnings.
amf::AMFComponent* createEncoderAMF(const String& p_codecName, uint32_t p_width, uint32_t p_height, uint8_t p_quality,
                                    bool p_gpuInput, amf::AMFVulkanDevice* p_vulkanDevice,
                                    amf::AMFContext*& p_context, LogLevelEnum p_failureLevel, bool p_fullRange) {
  const bool av1 = p_codecName == String("av1");
  // Checked before a context exists, so an unknown codec returns with p_context untouched.
  if (!av1 && !(p_codecName == String("h264"))) {
    ZOR_LOG(p_failureLevel, FALSE, "Codec type:%s is unsupported", zor_escapeLogText(p_codecName).getData());
    return nullptr;
  }
  AMFContextFailureEnum failure = AMFContextFailureEnum::NONE;
  amf::AMF_RESULT result = zor_createAMFVulkanContext(p_vulkanDevice, p_context, failure);
  if (result != amf::AMF_OK) {
    if (failure == AMFContextFailureEnum::CREATE) {
      ZOR_LOG(p_failureLevel, FALSE, "Unable to create AMF context with error:0x%X", static_cast<unsigned>(result));
    } else {
      ZOR_LOG(p_failureLevel, FALSE, "Unable to initialize Vulkan with error:0x%X", static_cast<unsigned>(result));
    }
    return nullptr;
  }
  amf::AMFComponent* component = nullptr;
  result = lib_zor_amfFactory->CreateComponent(p_context, av1 ? AV1_COMPONENT : H264_COMPONENT, &component);
  if (result != amf::AMF_OK || component == nullptr) {
    ZOR_LOG(p_failureLevel, FALSE, "Unable to create video encoder with error:0x%X", static_cast<unsigned>(result));
    // The pointer is cleared so that the release below deals with the context alone, whatever
    // CreateComponent left in it.
    component = nullptr;
    zor_releaseAMFObjects(component, p_context);
    return nullptr;
  }
  PropertyRow rows[MAX_ROWS];
  const uint32_t count = av1 ? av1Rows(rows, zor_amfAV1QIndex(p_quality), p_fullRange, p_gpuInput)
                             : h264Rows(rows, zor_amfH264QP(p_quality), p_fullRange, p_gpuInput);
  // Properties go in before Init, because AMF fixes part of an encoder's configuration at
  // initialisation. A refused row outside the colour range is logged and the loop goes on, so the
  // component may run with its own setting for that property.
  for (uint32_t i = 0; i < count; ++i) {
    result = component->SetProperty(rows[i].name, rowValue(rows[i]));
    if (result == amf::AMF_OK) {
      continue;
    }
    if (rows[i].colorRange) {
      ZOR_LOG(p_failureLevel, FALSE, "AMF cannot configure the negotiated color range");
      zor_releaseAMFObjects(component, p_context);
      return nullptr;
    }
    logRowFailure(p_failureLevel, rows[i], result);
  }
  // The format has to match what encode submits later: BGRA for an imported texture, NV12 for a
  // surface from createHostSurfaceFromImage. A change of input kind therefore needs a new
  // component.
  result = component->Init(p_gpuInput ? amf::AMF_SURFACE_BGRA : amf::AMF_SURFACE_NV12, static_cast<int32_t>(p_width),
                           static_cast<int32_t>(p_height));
  if (result != amf::AMF_OK) {
    ZOR_LOG(p_failureLevel, FALSE, "Unable to initialize video encoder with error:0x%X", static_cast<unsigned>(result));
    zor_releaseAMFObjects(component, p_context);
    return nullptr;
  }
  return component;
}

// Copies a system-memory image into a new NV12 host surface and returns it with a reference the
// caller must release, or null on failure. p_image must not be null and is not modified: an
// unsupported format is converted on a clone. p_colorSpace has to be the one the component was
// created for, otherwise the pixels would not match its input range property.
amf::AMFSurface* createHostSurfaceFromImage(amf::AMFContext* p_context, IImage* p_image, ColorSpaceEnum p_colorSpace) {
  uint32_t bytesPerPixel = 0;
  bool swap = false;
  IImage* source = p_image;
  IImage* clone = nullptr;
  if (!sourceLayout(p_image->getFormat(), bytesPerPixel, swap)) {
    // The clone belongs to this function, so each return after this point has to release it first.
    // Once it is BGRA_32, the layout is set by hand to what sourceLayout reports for that format.
    clone = dynamic_cast<IImage*>(p_image->clone());
    if (clone == nullptr || !clone->changeFormat(PixelFormatEnum::BGRA_32, PixelFormatEnum::NONE)) {
      ZOR_LOG_WARN("Unable to convert system-memory frame format:%d to BGRA_32", static_cast<int>(p_image->getFormat()));
      if (clone != nullptr) {
        clone->release();
      }
      return nullptr;
    }
    source = clone;
    bytesPerPixel = 4;
    swap = true;
  }
  const uint32_t width = source->getWidth();
  const uint32_t height = source->getHeight();
  amf::AMFSurface* surface = nullptr;
  const amf::AMF_RESULT result = p_context->AllocSurface(amf::AMF_MEMORY_HOST, amf::AMF_SURFACE_NV12,
                                                         static_cast<int32_t>(width), static_cast<int32_t>(height),
                                                         &surface);
  if (result != amf::AMF_OK || surface == nullptr) {
    ZOR_LOG_WARN("Unable to allocate AMF surface for system memory with error:0x%X", static_cast<unsigned>(result));
    if (clone != nullptr) {
      clone->release();
    }
    return nullptr;
  }
  amf::AMFPlane* planeY = surface->GetPlaneAt(0);
  amf::AMFPlane* planeUV = surface->GetPlaneAt(1);
  // The converter writes NV12 chroma rows at the luma pitch and V beside U: a surface laid out
  // otherwise, or smaller than the image, is refused rather than overrun.
  const bool planesFit = planeY != nullptr && planeUV != nullptr && planeY->GetNative() != nullptr &&
                         planeUV->GetNative() != nullptr && source->getData() != nullptr &&
                         planeY->GetHPitch() >= static_cast<int32_t>(width) &&
                         planeUV->GetHPitch() == planeY->GetHPitch() && planeY->GetHeight() >= static_cast<int32_t>(height) &&
                         planeUV->GetHeight() >= static_cast<int32_t>((height + 1) / 2);
  uint8_t* uv = planesFit ? static_cast<uint8_t*>(planeUV->GetNative()) : nullptr;
  // planesFit is tested first, so the null uv is not used when the planes were refused. U and V
  // share one plane, V starting one byte after U.
  const bool converted =
      planesFit && extern_convertRGBToYUV(width, height, source->getData(), bytesPerPixel, source->getPitch(),
                                          swap ? TRUE : FALSE, planeY->GetNative(), uv, uv + 1, 1, 1, 1,
                                          static_cast<uint32_t>(planeY->GetHPitch()),
                                          static_cast<uint32_t>(planeUV->GetHPitch()), 0, PixelPlanesModelEnum::NV12,
                                          p_colorSpace);
  // Released only after the conversion, which reads the pixels through source, and before the
  // result is checked, so that both outcomes free it.
  if (clone != nullptr) {
    clone->release();
  }
  if (!converted) {
    ZOR_LOG_WARN("Unable to convert system-memory frame to NV12");
    surface->Release();
    return nullptr;
  }
  return surface;
}

void AMFFrameEncoderLevel::release_This() {
  zor_releaseHardwareEncoders(m_encoders);
}

const String& AMFFrameEncoder::getLibName() const {
  static const String s_name("amf");
  return s_name;
}

uint64_t AMFFrameEncoder::getLibVersion() const { return zor_encodeVersion64(1, 5, 2); }

// Fills the table for this encoder's adapter. The table must still be empty, so both callers test
// m_encoders first; filling it again would lose the earlier one.
void AMFFrameEncoder::initEncoders() {
  AMFFrameEncoderLevel& level = getLevel();
  ZOR_ASSERT(level.m_encoders == NULL);
  level.m_encoders = zor_newHardwareEncoderTable(getAdapterID(), &makeEncoderInfo, &validateEncoder);
}

// The table is built on first use and kept until release_This, so later calls append proposals
// without building it again.
void AMFFrameEncoder::getCodecProposals(List<FrameCodecProposal*>& p_proposals) {
  if (getLevel().m_encoders == nullptr) {
    initEncoders();
  }
  zor_appendHardwareEncoderProposals(*getLevel().m_encoders, p_proposals);
}

// Accepts the negotiated codec if its first colour space is BT.709, limited or full range, and the
// table offers it. The cheap colour test comes before the table is built. m_codecInfo is written
// last, so a refused call keeps the previous one.
bool_t AMFFrameEncoder::initialize(const FrameCodecInfo& p_info) {
  const ColorSpaceEnum colorSpace = zor_firstColorSpace(p_info);
  if (colorSpace != ColorSpaceEnum::BT_709 && colorSpace != ColorSpaceEnum::BT_709_FR) {
    return FALSE;
  }
  if (getLevel().m_encoders == nullptr) {
    initEncoders();
  }
  AMFFrameEncoderLevel& level = getLevel();
  if (!zor_offersHardwareEncoder(*level.m_encoders, p_info)) {
    return FALSE;
  }
  level.m_codecInfo = p_info;
  return TRUE;
}

// Starts at quality 60, which gives an H.264 QP of 30 or an AV1 index of 132 unless setQuality is
// called before the first frame.
void AMFFrameEncoderContextLevel::init_This() {
  m_quality = 60;
  init_videoEncoder(false);
}

// The component goes first, while the encoder object is still referenced; the fields are then
// cleared so no stale pointer remains.
void AMFFrameEncoderContextLevel::release_This() {
  release_videoEncoder();
  init_videoEncoder(false);
  m_encoder.reset();
}

// Releases the component and its context before the retained texture, since they were created on
// that texture's Vulkan device. The size, device and input fields are left as they were, so
// callers follow with init_videoEncoder.
void AMFFrameEncoderContextLevel::release_videoEncoder() {
  // The producer of the texture must not use the device while the component goes away.
  AMFVulkanTextureLock lock(m_retainedTexture);
  zor_releaseAMFObjects(m_amfEncoder, m_amfContext);
  if (m_retainedTexture != nullptr) {
    m_retainedTexture->release();
    m_retainedTexture = nullptr;
  }
}

// Only overwrites fields and releases nothing: call release_videoEncoder first, or the component,
// context and texture reference leak. m_quality is left alone, so a rebuilt component gets the
// current quality.
void AMFFrameEncoderContextLevel::init_videoEncoder(bool p_keepFrameCounter) {
  m_vulkanDevice = nullptr;
  m_retainedTexture = nullptr;
  m_amfContext = nullptr;
  m_amfEncoder = nullptr;
  m_width = 0;
  m_height = 0;
  if (!p_keepFrameCounter) {
    m_frameCounter = 0;
  }
  m_gpuInput = 0;
}

bool_t AMFFrameEncoderContext::initialize(IFrameEncoder* p_encoder) {
  return zor_takeHardwareEncoder(ZOR_MODULE_NAME, ZOR_FUNCTION, getLevel().m_encoder, p_encoder,
                                 ZOR_AMF_FRAME_ENCODER_CLASS_GUID, "amf");
}

// Drops the encoder reference first; if there was none, it returns FALSE and leaves the rest
// alone. The frame counter restarts here, unlike in a rebuild during encode.
bool_t AMFFrameEncoderContext::deinitialize() {
  AMFFrameEncoderContextLevel& level = getLevel();
  if (!zor_dropHardwareEncoder(ZOR_MODULE_NAME, ZOR_FUNCTION, level.m_encoder)) {
    return FALSE;
  }
  level.release_videoEncoder();
  level.init_videoEncoder(false);
  return TRUE;
}

// Stores the quality, then updates a live component in place, without a rebuild. With no component
// yet, the stored value is used when encode creates one. A refused property is logged and the
// result is still TRUE, so the caller does not learn of it.
bool_t AMFFrameEncoderContext::setQuality(uint8_t p_quality) {
  AMFFrameEncoderContextLevel& level = getLevel();
  level.m_quality = p_quality;
  if (!level.m_encoder || level.m_amfEncoder == nullptr) {
    return TRUE;
  }
  const FrameCodecInfo* info = level.m_encoder->getCodecInfo();
  if (info == nullptr) {
    return TRUE;
  }
  PropertyRow rows[MAX_ROWS];
  uint32_t count = 0;
  // The two range flags affect only the colour rows, which the loop below skips, so false is
  // passed for both. For another codec name count stays 0 and nothing is sent.
  if (info->m_codecName == String("av1")) {
    count = av1Rows(rows, zor_amfAV1QIndex(p_quality), false, false);
  } else if (info->m_codecName == String("h264")) {
    count = h264Rows(rows, zor_amfH264QP(p_quality), false, false);
  }
  for (uint32_t i = 0; i < count; ++i) {
    if (!isQualityRow(rows[i])) {
      continue;
    }
    const amf::AMF_RESULT result = level.m_amfEncoder->SetProperty(rows[i].name, rowValue(rows[i]));
    if (result != amf::AMF_OK) {
      logRowFailure(LogLevelEnum::WARN, rows[i], result);
    }
  }
  return TRUE;
}

// Submits one frame and waits for one output. Returns a new packed frame, or null when the input
// is unusable, a step fails or the output is empty. A failure after the component exists leaves it
// in place for the next frame.
IPackedFrameData* AMFFrameEncoderContext::encode(IUnpackedFrameData* p_frame) {
  if (p_frame == nullptr) {
    ZOR_LOG_WARN("Cannot encode a NULL unpacked frame");
    return nullptr;
  }
  AMFFrameEncoderContextLevel& level = getLevel();
  const FrameCodecInfo* info = level.m_encoder ? level.m_encoder->getCodecInfo() : nullptr;
  if (info == nullptr) {
    ZOR_LOG_WARN("Cannot encode frame: the context is not initialized");
    return nullptr;
  }

  ISharedTexture* texture = p_frame->getGPUMemory(FALSE);
  const AMFVulkanSharedHandle* handle = nullptr;
  if (texture != nullptr) {
    uint32_t deviceType = 0;
    uint32_t ignored = 0;
    texture->getDeviceInfo(deviceType, ignored);
    // The texture path needs a Vulkan device, BGRA_32 pixels, which is the format the component is
    // initialised with for GPU input, and a usable handle. If one is missing, handle stays null
    // and the frame is read from system memory.
    if (deviceType == ZOR_VULKAN_DEVICE_INFO && texture->getFormat() == PixelFormatEnum::BGRA_32) {
      handle = zor_getUsableAMFVulkanHandle(texture->getSharedHandle());
    }
  }
  const bool gpuInput = handle != nullptr;
  IImage* image = nullptr;
  uint32_t width = 0;
  uint32_t height = 0;
  if (gpuInput) {
    width = texture->getWidth();
    height = texture->getHeight();
  } else {
    image = p_frame->getSystemMemory(FALSE, TRUE);
    if (image == nullptr) {
      ZOR_LOG_WARN("Cannot encode frame: no compatible Vulkan texture or system memory");
      return nullptr;
    }
    width = image->getWidth();
    height = image->getHeight();
  }
  // Zero sizes are refused before the keep test, so a bad frame does not tear down a working
  // component.
  if (width == 0) {
    ZOR_LOG_WARN("Cannot encode input image with width:0");
    return nullptr;
  }
  if (height == 0) {
    ZOR_LOG_WARN("Cannot encode input image with height:0");
    return nullptr;
  }

  // Held from the component's creation, or the import of the frame, to the end of the call.
  AMFVulkanTextureLock frameLock(gpuInput ? texture : nullptr);
  // A component is bound to its size, input format and Vulkan device. Going from 1920x1080 to
  // 1280x720, or from texture to system memory, fails this test and forces a rebuild. The device
  // is compared only for textures, since m_vulkanDevice is null for host input.
  const bool keep = level.m_amfEncoder != nullptr && level.m_width == width && level.m_height == height &&
                    (level.m_gpuInput != 0) == gpuInput && (!gpuInput || handle->device == level.m_vulkanDevice);
  if (!keep) {
    level.release_videoEncoder();
    // Passing true keeps the frame counter, so IDs continue across a rebuild: if the last packet
    // was 41, the first one after a resize is 42.
    level.init_videoEncoder(true);
    if (gpuInput) {
      // This reference keeps the texture whose device the component was created on. Later frames
      // on the same device do not replace it; release_videoEncoder gives it back.
      texture->addRef();
      level.m_retainedTexture = texture;
    }
    const bool fullRange = zor_firstColorSpace(*info) == ColorSpaceEnum::BT_709_FR;
    level.m_amfEncoder = createEncoderAMF(info->m_codecName, width, height, level.m_quality, gpuInput,
                                          gpuInput ? handle->device : nullptr, level.m_amfContext, LogLevelEnum::WARN,
                                          fullRange);
    if (level.m_amfEncoder == nullptr) {
      ZOR_LOG_WARN("Unable to create amf encoder");
      // Returns the texture reference taken above and clears the fields. m_amfEncoder is then
      // null, so the next frame tries to create the component again.
      level.release_videoEncoder();
      level.init_videoEncoder(true);
      return nullptr;
    }
    // Recorded only after creation succeeded, because the keep test of the next frame relies on
    // these fields describing a live component.
    level.m_width = width;
    level.m_height = height;
    level.m_gpuInput = gpuInput ? 1 : 0;
    level.m_vulkanDevice = gpuInput ? handle->device : nullptr;
  }

  amf::AMFSurface* surface = nullptr;
  if (gpuInput) {
    // Importing a native Vulkan image is a method of AMFContext1, so that interface is queried for
    // each texture frame and its reference dropped right after the import.
    amf::AMFContext1* context1 = nullptr;
    amf::AMF_RESULT result =
        level.m_amfContext->QueryInterface(amf::AMFInterfaceID::CONTEXT1, reinterpret_cast<void**>(&context1));
    if (result == amf::AMF_OK && context1 != nullptr) {
      result = context1->CreateSurfaceFromVulkanNative(handle->surface, &surface, nullptr);
      context1->Release();
    } else if (result == amf::AMF_OK) {
      // A successful query without an interface is turned into an error code, so that the warning
      // below does not report success.
      result = amf::AMF_NO_INTERFACE;
    }
    if (result != amf::AMF_OK || surface == nullptr) {
      ZOR_LOG_WARN("Unable to create AMF surface from native Vulkan image with error:0x%X",
                   static_cast<unsigned>(result));
      return nullptr;
    }
    surface->AddObserver(new AMFImportedTextureObserver(texture));
  } else {
    // The colour space is the one that chose fullRange at creation, so the converted pixels agree
    // with the range set on the component.
    surface = createHostSurfaceFromImage(level.m_amfContext, image, zor_firstColorSpace(*info));
    if (surface == nullptr) {
      return nullptr;
    }
  }

  // Bounded: a runtime that never drains its queue fails this frame rather than the stream's
  // thread. The texture's device is given back between tries so its producer can go on.
  amf::AMF_RESULT result = amf::AMF_INPUT_FULL;
  for (uint32_t tries = 0; tries < ZOR_AMF_MAX_TRIES; ++tries) {
    result = level.m_amfEncoder->SubmitInput(surface);
    if (result != amf::AMF_INPUT_FULL) {
      break;
    }
    // With no mutex to give back, the loop only sleeps. Otherwise the mutex is locked again before
    // the next try, so AMF is not called without it and frameLock still has a lock to undo at the
    // end.
    RecursiveMutex* mutex = frameLock.getMutex();
    if (mutex != nullptr) {
      mutex->unlock();
    }
    zor_sleep(ZOR_AMF_RETRY_SLEEP_MICROSECONDS);
    if (mutex != nullptr) {
      mutex->lock();
    }
  }
  if (result != amf::AMF_OK) {
    ZOR_LOG_WARN("Unable to submit AMF surface to video encoder with error:0x%X", static_cast<unsigned>(result));
    // The reference from the import or the host copy is still held here, so the error path drops
    // it just as the success path does.
    surface->Release();
    return nullptr;
  }
  surface->Release();

  amf::AMFData* data = nullptr;
  result = amf::AMF_REPEAT;
  for (uint32_t tries = 0; tries < ZOR_AMF_MAX_TRIES; ++tries) {
    // Cleared on each try, so that a pointer from an earlier attempt is not mistaken for this
    // one's output.
    data = nullptr;
    result = level.m_amfEncoder->QueryOutput(&data);
    if (result != amf::AMF_REPEAT) {
      break;
    }
    RecursiveMutex* mutex = frameLock.getMutex();
    if (mutex != nullptr) {
      mutex->unlock();
    }
    zor_sleep(ZOR_AMF_RETRY_SLEEP_MICROSECONDS);
    if (mutex != nullptr) {
      mutex->lock();
    }
  }
  if (result != amf::AMF_OK) {
    ZOR_LOG_WARN("Unable to get encoded data from video encoder with error:0x%X", static_cast<unsigned>(result));
    // Output may be set even with an error code, so it is released if present.
    if (data != nullptr) {
      data->Release();
    }
    return nullptr;
  }
  if (data == nullptr) {
    ZOR_LOG_ERROR("assert(%s)", "amfData != NULL");
    return nullptr;
  }
  amf::AMFBuffer* buffer = nullptr;
  // QueryInterface adds a reference of its own, so from here on buffer and data each need a
  // Release on every way out.
  result = data->QueryInterface(amf::AMFInterfaceID::BUFFER, reinterpret_cast<void**>(&buffer));
  if (result != amf::AMF_OK) {
    ZOR_LOG_WARN("Unable to query buffer from encoded data with error:0x%X", static_cast<unsigned>(result));
    data->Release();
    return nullptr;
  }
  if (buffer == nullptr) {
    ZOR_LOG_ERROR("assert(%s)", "amfBuffer != NULL");
    data->Release();
    return nullptr;
  }
  const size_t size = buffer->GetSize();
  // An empty buffer is not treated as an error: it is logged at DEBUG, yields no packet and uses
  // up no frame ID.
  if (size == 0 || buffer->GetNative() == nullptr) {
    ZOR_LOG_DEBUG("Buffer from encoded data is empty. Nothing to do");
    buffer->Release();
    data->Release();
    return nullptr;
  }
  IPackedFrameData* packed = zor_createObjectAs<IPackedFrameData>(ZOR_PACKED_FRAME_DATA_CLASS_GUID);
  if (packed == nullptr) {
    zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "packedFrame != NULL");
  }
  PackedFrameDataReserved* reserved = packed->getPackedFrameDataReserved();
  reserved->setWidth(width);
  reserved->setHeight(height);
  // Counted only once there is a packet to return, so failed or empty frames leave no gap in the
  // IDs. The first ID after initialisation is 1.
  level.m_frameCounter += 1;
  reserved->setVideoFrameID(level.m_frameCounter);
  Array<uint8_t>* bytes = reserved->getMutablePackedData();
  // Encoded bytes are appended to whatever the array already holds: with 16 bytes present and 1000
  // encoded, it grows to 1016 and the copy starts at offset 16.
  const size_t start = bytes->getSize();
  bytes->resize(start + size);
  // The copy has to come before the releases below, because the source memory belongs to the AMF
  // buffer.
  memcpy(bytes->getData() + start, buffer->GetNative(), size);
  buffer->Release();
  data->Release();
  return packed;
}

}  // namespace zor
