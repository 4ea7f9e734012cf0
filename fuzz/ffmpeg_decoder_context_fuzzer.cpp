// The FFmpeg plug-in's decoder context over a peer's frames, for each software codec: the input
// chooses the codec (first byte: even VP9, odd MPEG-1) and the frames' stated size (two 16-bit
// sides), then carries up to eight packets, each after its 16-bit length. Every frame decodes to
// nothing or to an RGBA_32 frame of exactly the stated size and video frame ID; the context goes
// on after any frame.
#include <cstdint>
#include <cstring>

#include "ffmpeg_frame_decoder.h"
#include "fuzz_check.h"
#include "fuzz_core_module.h"
#include "zor_common/negotiation/frame_codec_info.h"
#include "zor_common/picture/i_frame_decoder_context.h"
#include "zor_common/picture/i_image.h"
#include "zor_common/picture/i_unpacked_frame_data.h"
#include "zor_picture/frame/packed_frame_data.h"
#include "zor_picture/picture_module.h"

namespace {

uint32_t readSide(const uint8_t*& p_data, size_t& p_size) {
  const uint32_t side = p_size >= 2 ? uint32_t{p_data[0]} | uint32_t{p_data[1]} << 8 : 0;
  const size_t taken = p_size >= 2 ? 2 : p_size;
  p_data += taken;
  p_size -= taken;
  return side;
}

zor::FrameCodecInfo codecInfo(bool p_vp9) {
  zor::FrameCodecInfo info;
  info.m_codecName = p_vp9 ? "vp9" : "mpeg1video";
  info.m_codecImplementation = p_vp9 ? "vp9" : "mpeg1video";
  info.m_colorSpaces.pushBack(zor::ColorSpaceEnum::BT_601, nullptr);
  info.m_planesModels.pushBack(zor::PixelPlanesModelEnum::I420, nullptr);
  info.m_video = TRUE;
  return info;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size) {
  zor_installFuzzCoreModule();
  zor::ApplicationData* appData = zor_getApplicationData();
  if (appData->m_pictureInitializeFunction == nullptr) {
    appData->m_pictureInitializeFunction = &zor::pictureInitialize;
  }
  ZOR_FUZZ_CHECK(appData->pictureInitialize());
  if (p_size == 0) {
    return 0;
  }
  const bool vp9 = (p_data[0] & 1) == 0;
  ++p_data;
  --p_size;
  // Sides up to 1024 keep a run fast; the limits of larger ones are the tests'.
  const uint32_t width = readSide(p_data, p_size) % 1025;
  const uint32_t height = readSide(p_data, p_size) % 1025;

  zor::FFmpegFrameDecoder* decoder = new zor::FFmpegFrameDecoder();
  ZOR_FUZZ_CHECK(decoder->initialize(codecInfo(vp9)));
  zor::IFrameDecoderContext* context = decoder->createFrameDecoderContext();
  ZOR_FUZZ_CHECK(context != nullptr);
  for (uint64_t frameID = 1; frameID <= 8 && p_size > 0; ++frameID) {
    size_t length = readSide(p_data, p_size);
    if (length > p_size) {
      length = p_size;
    }
    zor::PackedFrameData* packed = new zor::PackedFrameData();
    zor::PackedFrameDataReserved* reserved = packed->getPackedFrameDataReserved();
    reserved->setWidth(width);
    reserved->setHeight(height);
    reserved->setVideoFrameID(frameID);
    zor::Array<uint8_t>* bytes = reserved->getMutablePackedData();
    ZOR_FUZZ_CHECK(bytes->resize(length));
    if (length != 0) {
      memcpy(bytes->getData(), p_data, length);
    }
    p_data += length;
    p_size -= length;
    zor::IUnpackedFrameData* unpacked = context->decode(packed);
    if (unpacked != nullptr) {
      ZOR_FUZZ_CHECK(unpacked->getWidth() == width && unpacked->getHeight() == height);
      ZOR_FUZZ_CHECK(unpacked->getVideoFrameID() == frameID);
      const zor::IImage* image = unpacked->getSystemMemory(FALSE, FALSE);
      ZOR_FUZZ_CHECK(image != nullptr);
      ZOR_FUZZ_CHECK(image->getFormat() == zor::PixelFormatEnum::RGBA_32);
      ZOR_FUZZ_CHECK(image->getWidth() == width && image->getHeight() == height);
      unpacked->release();
    }
    packed->release();
  }
  context->release();
  decoder->release();
  return 0;
}
