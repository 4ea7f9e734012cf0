/*
 * Turns a packed JPEG picture into an RGBA_32 frame with the TurboJPEG library and answers the
 * plug-in's codec negotiation. Decoding checks the stated size and the JPEG header before it
 * allocates pixels, then takes one of two routes. A whole picture of the frame's own size is
 * decompressed straight into a pooled frame; anything else goes through a temporary image that the
 * shared finishing step turns into a frame. The agreed codec parameters come from the decoder that
 * the context holds, so that decoder has to be set before decoding starts.
 */
#include "turbojpeg_frame_decoder.h"

#include <turbojpeg.h>

#include "zor_common/application/version.h"
#include "zor_common/base/log.h"
#include "zor_common/base/ref_ptr.h"
#include "zor_common/picture/i_unpacked_frame_data.h"
#include "zor_common/picture/i_image.h"
#include "zor_common/reflection/class_guids_picture.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_picture/codec/image_frame_codec_steps.h"
#include "zor_picture/image/image_size_limit.h"

namespace zor {

// The function-local static is built on the first call and lives on, so the returned reference
// stays valid.
const String& TurboJpegFrameDecoder::getLibName() const {
  static const String s_name("turbojpeg");
  return s_name;
}

// A fixed number, not a query of the library that is actually loaded.
uint64_t TurboJpegFrameDecoder::getLibVersion() const { return zor_encodeVersion64(3, 1, 0); }

// Uses the same rating with which TurboJpegFrameEncoder proposes the codec.
void TurboJpegFrameDecoder::getCodecRequests(List<FrameCodecRequest*>& p_requests) {
  p_requests.pushBack(zor_newJpegCodecRequest(FrameCodecRatingEnum::SUPER_FAST));
}

namespace {

// One decompressor for the length of a call.
class Decompressor {
 public:
  // tjInitDecompress returns null on failure, so get() has to be checked before the handle is
  // used.
  Decompressor() : m_handle(tjInitDecompress()) {}
  ~Decompressor() {
    if (m_handle != nullptr) {
      tjDestroy(m_handle);
    }
  }
  // A copy would hold the same handle, and the second destructor would destroy it again.
  Decompressor(const Decompressor&) = delete;
  Decompressor& operator=(const Decompressor&) = delete;

  tjhandle get() const { return m_handle; }
  // The text belongs to the handle, so it has to be read before this object goes out of scope.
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
  // Reads only the header. The subsampling and colour space have to be received but are not used
  // afterwards, because the output is requested as RGBA whatever the source holds.
  if (tjDecompressHeader3(decompressor.get(), bytes.getData(), static_cast<unsigned long>(bytes.getSize()), &width,
                          &height, &subsampling, &colorSpace) != 0) {
    ZOR_LOG_WARN("Unable to decode jpeg data. The header cannot be read:%s", decompressor.error());
    return nullptr;
  }
  // The sign is tested first because the casts would turn -1 into 18446744073709551615.
  if (width <= 0 || height <= 0 || !zor_isDecodedImageSizeAllowed(static_cast<uint64_t>(width),
                                                                   static_cast<uint64_t>(height))) {
    ZOR_LOG_WARN("Unable to decode jpeg data. Picture size:%dx%d is beyond the decoders' limit", width, height);
    return nullptr;
  }
  // The direct route needs matching sizes and no packed blocks. A 1920x1080 picture for a
  // 1920x1080 frame qualifies, even with a diffmap, as long as m_packedBlocks is off; with it on,
  // a diffmap means the picture holds only changed blocks and has to be unpacked.
  if (!(codecInfo->m_packedBlocks && p_packed->getDiffmap(FALSE) != nullptr) &&
      static_cast<uint32_t>(width) == p_packed->getWidth() && static_cast<uint32_t>(height) == p_packed->getHeight()) {
    // EVERY_PIXEL holds because the sizes are equal and the decompression covers the whole frame.
    // Adopting the reference releases the frame on the failure returns below.
    RefPtr<IUnpackedFrameData> frame = RefPtr<IUnpackedFrameData>::adopt(getLevel().m_frames.acquire(
        static_cast<uint32_t>(width), static_cast<uint32_t>(height), PixelFormatEnum::RGBA_32,
        PictureWritesEnum::EVERY_PIXEL));
    if (frame == nullptr) {
      ZOR_LOG_WARN("Unable to decode jpeg data. No memory for a %dx%d frame", width, height);
      return nullptr;
    }
    IImage* target = frame->getSystemMemory(FALSE, FALSE);
    // The target's own pitch is passed, so rows need not be exactly width * 4 bytes long. The
    // library also reports failure for damage it can decode past, such as a truncated stream, so
    // such a picture is dropped and not shown in part.
    if (tjDecompress2(decompressor.get(), bytes.getData(), static_cast<unsigned long>(bytes.getSize()),
                      static_cast<unsigned char*>(target->getData()), width, static_cast<int>(target->getPitch()),
                      height, TJPF_RGBA, TJFLAG_FASTUPSAMPLE | TJFLAG_FASTDCT) != 0) {
      ZOR_LOG_WARN("Unable to decode jpeg data. The picture cannot be decompressed:%s", decompressor.error());
      return nullptr;
    }
    frame->getUnpackedFrameDataReserved()->setDiffmap(p_packed->getDiffmap(FALSE));
    // Hands the reference to the caller; without detaching, the frame would be released on return.
    return frame.detach();
  }
  // Held as a plain pointer, unlike the pooled frame, so a failure before the finishing step has
  // to release it by hand.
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
  return zor_finishFrameDecode(image, p_packed, *codecInfo, "jpeg", &getLevel().m_frames);
}

}  // namespace zor
