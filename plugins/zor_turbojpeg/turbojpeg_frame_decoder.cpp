#include "turbojpeg_frame_decoder.h"

#include <turbojpeg.h>

#include "zor_common/application/version.h"
#include "zor_common/base/log.h"
#include "zor_common/picture/i_image.h"
#include "zor_common/reflection/class_guids_picture.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_picture/codec/image_frame_codec_steps.h"
#include "zor_picture/image/image_size_limit.h"

namespace zor {

const String& TurboJpegFrameDecoder::getLibName() const {
  static const String s_name("turbojpeg");
  return s_name;
}

uint64_t TurboJpegFrameDecoder::getLibVersion() const { return zor_encodeVersion64(3, 1, 0); }

void TurboJpegFrameDecoder::getCodecRequests(List<FrameCodecRequest*>& p_requests) {
  FrameCodecRequest* request = new FrameCodecRequest();
  request->m_codecName = "jpeg";
  request->m_rating = FrameCodecRatingEnum::SUPER_FAST;
  request->m_planesModelSingle = RequestTypeEnum::MANDATORY;
  request->m_planesModel420 = RequestTypeEnum::MANDATORY;
  request->m_colorSpaceRGB = RequestTypeEnum::MANDATORY;
  request->m_variableQuality = RequestTypeEnum::MANDATORY;
  request->m_packedBlocks = RequestTypeEnum::OPTIONAL;
  request->m_multiSlice = RequestTypeEnum::OPTIONAL;
  p_requests.pushBack(request);
}

bool_t TurboJpegFrameDecoder::initialize(const FrameCodecInfo& p_info) {
  getLevel().m_codecInfo = p_info;
  return TRUE;
}

IFrameDecoderContext* TurboJpegFrameDecoder::createFrameDecoderContext() {
  TurboJpegFrameDecoderContext* context = new TurboJpegFrameDecoderContext();
  context->initialize(dynamic_cast<IFrameDecoder*>(getTLIObject()));
  return context;
}

bool_t TurboJpegFrameDecoderContext::initialize(IFrameDecoder* p_decoder) {
  getLevel().m_decoder = RefPtr<IFrameDecoder>::share(p_decoder);
  return TRUE;
}

bool_t TurboJpegFrameDecoderContext::deinitialize() {
  getLevel().m_decoder.reset();
  return TRUE;
}

namespace {

// One decompressor for the length of a call.
class Decompressor {
 public:
  Decompressor() : m_handle(tjInitDecompress()) {}
  ~Decompressor() {
    if (m_handle != nullptr) {
      tjDestroy(m_handle);
    }
  }
  Decompressor(const Decompressor&) = delete;
  Decompressor& operator=(const Decompressor&) = delete;

  tjhandle get() const { return m_handle; }
  const char* error() const { return tjGetErrorStr2(m_handle); }

 private:
  tjhandle m_handle;
};

}  // namespace

IUnpackedFrameData* TurboJpegFrameDecoderContext::decode(IPackedFrameData* p_packed) {
  if (p_packed == nullptr) {
    ZOR_LOG_WARN("Cannot decode from NULL packedFrame");
    return nullptr;
  }
  IFrameDecoder* decoder = getLevel().m_decoder.get();
  const FrameCodecInfo* codecInfo = decoder != nullptr ? decoder->getCodecInfo() : nullptr;
  ZOR_ASSERT(codecInfo != NULL);
  const Array<uint8_t>& bytes = p_packed->getPackedData();
  // The header is the peer's word: the size it states is held to what the encoder could have
  // written for this frame before anything is allocated on it.
  if (!zor_isEncodedPictureWithinFrame(p_packed, *codecInfo, bytes, "jpeg")) {
    return nullptr;
  }
  if (bytes.getSize() == 0) {
    ZOR_LOG_WARN("Unable to decode jpeg data. The packed frame holds no bytes");
    return nullptr;
  }
  Decompressor decompressor;
  if (decompressor.get() == nullptr) {
    ZOR_LOG_WARN("Unable to decode jpeg data. No decompressor can be created");
    return nullptr;
  }
  int width = 0;
  int height = 0;
  int subsampling = 0;
  int colorSpace = 0;
  if (tjDecompressHeader3(decompressor.get(), bytes.getData(), static_cast<unsigned long>(bytes.getSize()), &width,
                          &height, &subsampling, &colorSpace) != 0) {
    ZOR_LOG_WARN("Unable to decode jpeg data. The header cannot be read:%s", decompressor.error());
    return nullptr;
  }
  if (width <= 0 || height <= 0 || !zor_isDecodedImageSizeAllowed(static_cast<uint64_t>(width),
                                                                   static_cast<uint64_t>(height))) {
    ZOR_LOG_WARN("Unable to decode jpeg data. Picture size:%dx%d is beyond the decoders' limit", width, height);
    return nullptr;
  }
  IImage* image = zor_createObjectAs<IImage>(ZOR_IMAGE_CLASS_GUID);
  if (image == nullptr) {
    zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "image != NULL");
  }
  image->init(static_cast<uint32_t>(width), static_cast<uint32_t>(height), 0, PixelFormatEnum::RGBA_32,
              ColorSpaceEnum::RGB, PixelFormatEnum::NONE, 0);
  if (tjDecompress2(decompressor.get(), bytes.getData(), static_cast<unsigned long>(bytes.getSize()),
                    static_cast<unsigned char*>(image->getData()), width, static_cast<int>(image->getPitch()), height,
                    TJPF_RGBA, TJFLAG_FASTUPSAMPLE | TJFLAG_FASTDCT) != 0) {
    ZOR_LOG_WARN("Unable to decode jpeg data. The picture cannot be decompressed:%s", decompressor.error());
    image->release();
    return nullptr;
  }
  // The whole frame, or its packed blocks drawn in place over a blank frame; the image's
  // reference goes to the finishing step.
  return zor_finishFrameDecode(image, p_packed, *codecInfo, "jpeg");
}

}  // namespace zor
