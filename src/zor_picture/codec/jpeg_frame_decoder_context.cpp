#include "zor_picture/codec/jpeg_frame_decoder_context.h"

#include "zor_common/base/log.h"
#include "zor_common/base/ref_ptr.h"
#include "zor_common/picture/i_image.h"
#include "zor_common/text/string.h"
#include "zor_picture/codec/image_frame_codec_steps.h"
#include "zor_picture/io/image_loaders.h"
#include "zor_picture/io/jpeg_decode_into.h"

namespace zor {

namespace {

// The decoding library writes a fourth byte after each pixel of its 3-channel rows, so its output
// block holds one byte past the last row (the library's own block asks for it too).
constexpr uint32_t JPEG_OUTPUT_SLACK_BYTES = 1;

// A frame of the stream's pools for a whole picture of the packed frame's size, or for the picture
// of its packed blocks (whose size the caller has held to the frame's largest); whole pictures of
// another size are left to the loader's own image, which the finishing step checks.
struct PooledPicture {
  DecodedFramePool* m_frames;
  DecodedFramePool* m_packedPictures;
  const IPackedFrameData* m_packed;
  bool_t m_packedBlocks;
  RefPtr<IUnpackedFrameData> m_frame;

  static unsigned char* pixelsFor(void* p_context, uint32_t p_width, uint32_t p_height, int p_channels) {
    PooledPicture& picture = *static_cast<PooledPicture*>(p_context);
    if ((!picture.m_packedBlocks &&
         (p_width != picture.m_packed->getWidth() || p_height != picture.m_packed->getHeight())) ||
        (p_channels != 1 && p_channels != 3)) {
      return nullptr;
    }
    DecodedFramePool* pool = picture.m_packedBlocks ? picture.m_packedPictures : picture.m_frames;
    picture.m_frame = RefPtr<IUnpackedFrameData>::adopt(pool->acquire(
        p_width, p_height, p_channels == 3 ? PixelFormatEnum::RGB_24 : PixelFormatEnum::LUMINANCE_8,
        PictureWritesEnum::EVERY_PIXEL, JPEG_OUTPUT_SLACK_BYTES));
    IImage* image = picture.m_frame != nullptr ? picture.m_frame->getSystemMemory(FALSE, FALSE) : nullptr;
    if (image == nullptr || image->getPitch() != uint64_t{p_width} * static_cast<uint64_t>(p_channels)) {
      return nullptr;
    }
    return image->getData();
  }
};

}  // namespace

IUnpackedFrameData* JpegFrameDecoderContext::decode(IPackedFrameData* p_packed) {
  if (p_packed == nullptr) {
    ZOR_LOG_WARN("Cannot decode from NULL packedFrame");
    return nullptr;
  }
  IFrameDecoder* decoder = getLevel().m_decoder.get();
  const FrameCodecInfo* codecInfo = decoder != nullptr ? decoder->getCodecInfo() : nullptr;
  ZOR_ASSERT(codecInfo != NULL);
  const Array<uint8_t>& bytes = p_packed->getPackedData();
  if (!zor_isEncodedPictureWithinFrame(p_packed, *codecInfo, bytes, "jpeg")) {
    return nullptr;
  }
  JpegFrameDecoderContextLevel& level = getLevel();
  StbBlockCache* blocks = level.m_blocks.take();
  if (blocks == nullptr) {
    return zor_finishFrameDecode(stbLoadJpegFrameFromData(bytes), p_packed, *codecInfo, "jpeg", &level.m_frames);
  }
  const bool_t packedBlocks = codecInfo->m_packedBlocks && p_packed->getDiffmap(FALSE) != nullptr;
  PooledPicture picture{&level.m_frames, &level.m_packedPictures, p_packed, packedBlocks,
                        RefPtr<IUnpackedFrameData>()};
  IObject* image = nullptr;
  const bool_t decoded = stbDecodeJpegFrameInto(bytes, *blocks, {&PooledPicture::pixelsFor, &picture}, image);
  level.m_blocks.give(blocks);
  if (!decoded || image != nullptr) {
    return zor_finishFrameDecode(image, p_packed, *codecInfo, "jpeg", &level.m_frames);
  }
  if (packedBlocks) {
    // The finishing step gives the picture's reference back once the blocks are drawn; with the
    // frame's let go here, the pool has the picture for the next frame.
    IImage* blocksPicture = picture.m_frame->getSystemMemory(TRUE, FALSE);
    picture.m_frame.reset();
    return zor_finishFrameDecode(blocksPicture, p_packed, *codecInfo, "jpeg", &level.m_frames);
  }
  picture.m_frame->getUnpackedFrameDataReserved()->setDiffmap(p_packed->getDiffmap(FALSE));
  return picture.m_frame.detach();
}

}  // namespace zor
