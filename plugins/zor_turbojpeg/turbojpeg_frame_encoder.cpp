#include "turbojpeg_frame_encoder.h"

#include <turbojpeg.h>

#include "zor_common/application/version.h"
#include "zor_common/base/log.h"
#include "zor_common/containers/try_size_array.h"
#include "zor_common/picture/i_image.h"
#include "zor_common/picture/pixel_format_enum.h"
#include "zor_picture/codec/image_frame_codec_steps.h"

namespace zor {

const String& TurboJpegFrameEncoder::getLibName() const {
  static const String s_name("turbojpeg");
  return s_name;
}

uint64_t TurboJpegFrameEncoder::getLibVersion() const { return zor_encodeVersion64(3, 1, 0); }

void TurboJpegFrameEncoder::getCodecProposals(List<FrameCodecProposal*>& p_proposals) {
  p_proposals.pushBack(zor_newJpegCodecProposal(FrameCodecRatingEnum::SUPER_FAST, getAdapterID()));
}

bool_t TurboJpegFrameEncoderContext::setQuality(uint8_t p_quality) {
  getLevel().m_quality = p_quality > 100 ? 100 : p_quality;
  return TRUE;
}

namespace {

// The library's pixel format for each 8-bit RGB layout; -1 for a format it has no form of.
int toTurboJpegFormat(PixelFormatEnum p_format) {
  switch (p_format) {
    case PixelFormatEnum::RGB_24:
      return TJPF_RGB;
    case PixelFormatEnum::BGR_24:
      return TJPF_BGR;
    case PixelFormatEnum::RGBA_32:
      return TJPF_RGBA;
    case PixelFormatEnum::RGBX_32:
      return TJPF_RGBX;
    case PixelFormatEnum::ARGB_32:
      return TJPF_ARGB;
    case PixelFormatEnum::XRGB_32:
      return TJPF_XRGB;
    case PixelFormatEnum::BGRA_32:
      return TJPF_BGRA;
    case PixelFormatEnum::BGRX_32:
      return TJPF_BGRX;
    case PixelFormatEnum::ABGR_32:
      return TJPF_ABGR;
    case PixelFormatEnum::XBGR_32:
      return TJPF_XBGR;
    default:
      return -1;
  }
}

// One compressor for the length of a call.
class Compressor {
 public:
  Compressor() : m_handle(tjInitCompress()) {}
  ~Compressor() {
    if (m_handle != nullptr) {
      tjDestroy(m_handle);
    }
  }
  Compressor(const Compressor&) = delete;
  Compressor& operator=(const Compressor&) = delete;

  tjhandle get() const { return m_handle; }

 private:
  tjhandle m_handle;
};

}  // namespace

IPackedFrameData* TurboJpegFrameEncoderContext::encode(IUnpackedFrameData* p_frame) {
  TurboJpegFrameEncoderContextLevel& level = getLevel();
  IImage* frameImage = p_frame != nullptr ? p_frame->getSystemMemory(FALSE, TRUE) : nullptr;
  if (frameImage == nullptr) {
    ZOR_LOG_WARN("Cannot encode frame data with NULL content");
    return nullptr;
  }
  IFrameEncoder* encoder = level.m_encoder.get();
  const FrameCodecInfo* codecInfo = encoder != nullptr ? encoder->getCodecInfo() : nullptr;
  ZOR_ASSERT(codecInfo != NULL);
  // The whole frame, or its changed blocks packed into one image (one blank block when none
  // changed); the packed image is this call's to release.
  IImage* packedBlocks = nullptr;
  IImage* source = zor_getImageToEncode(p_frame, *codecInfo, packedBlocks);
  const RefPtr<IImage> packedBlocksHeld = RefPtr<IImage>::adopt(packedBlocks);
  if (source == nullptr) {
    return nullptr;
  }
  const int pixelFormat = toTurboJpegFormat(source->getFormat());
  if (pixelFormat < 0) {
    ZOR_LOG_WARN("Image format:%d incompatible with turbojpeg formats", static_cast<int>(source->getFormat()));
    return nullptr;
  }
  // The packed frame states the whole frame's size, also when it carries only packed blocks.
  RefPtr<IPackedFrameData> compressedFrame =
      RefPtr<IPackedFrameData>::adopt(zor_createPackedFrameFor(frameImage, "compressedFrame != NULL"));
  Compressor compressor;
  if (compressor.get() == nullptr) {
    ZOR_LOG_WARN("Unable to encode jpeg data. No compressor can be created");
    return nullptr;
  }
  const int width = static_cast<int>(source->getWidth());
  const int height = static_cast<int>(source->getHeight());
  // Written straight into the packed frame's bytes, sized to the library's bound so that it
  // never reallocates them, then cut to what it wrote. The bound is a frame's worth: without the
  // memory for it this frame is dropped.
  Array<uint8_t>& bytes = *compressedFrame->getPackedFrameDataReserved()->getMutablePackedData();
  const unsigned long bound = tjBufSize(width, height, TJSAMP_420);
  if (bound == static_cast<unsigned long>(-1) || !zor_trySizeArray(bytes, bound)) {
    ZOR_LOG_WARN("Unable to encode jpeg data. No buffer for a picture of %dx%d", width, height);
    return nullptr;
  }
  unsigned char* output = bytes.getData();
  unsigned long size = bound;
  if (tjCompress2(compressor.get(), static_cast<const unsigned char*>(source->getData()), width,
                  static_cast<int>(source->getPitch()), height, pixelFormat, &output, &size, TJSAMP_420,
                  level.m_quality, TJFLAG_NOREALLOC | TJFLAG_FASTDCT) != 0) {
    ZOR_LOG_WARN("Unable to encode jpeg data. The picture cannot be compressed:%s", tjGetErrorStr2(compressor.get()));
    return nullptr;
  }
  bytes.setAllocationModel(6, 1);
  bytes.resize(size);
  return compressedFrame.detach();
}

}  // namespace zor
