// The TurboJPEG plug-in's decoder context over a peer's frame: the first byte chooses whole
// frames or packed blocks (bit 0) and the block side (bits 1 and 2: 16, 32, 64 or 128), two 16-bit
// sides give the frame's stated size, with packed blocks the next bytes flag the changed blocks one
// bit each, and the rest is the JPEG picture. A frame decodes to nothing or to an RGBA_32 frame of
// exactly the stated size; the context goes on to a second frame after any first one.
#include <cstdint>
#include <cstring>

#include "fuzz_check.h"
#include "fuzz_core_module.h"
#include "turbojpeg_frame_decoder.h"
#include "zor_common/negotiation/frame_codec_info.h"
#include "zor_common/picture/i_frame_decoder_context.h"
#include "zor_common/picture/i_image.h"
#include "zor_common/picture/i_unpacked_frame_data.h"
#include "zor_picture/diffmap/diffmap.h"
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

void checkDecoded(zor::IUnpackedFrameData* p_frame, uint32_t p_width, uint32_t p_height) {
  if (p_frame == nullptr) {
    return;
  }
  ZOR_FUZZ_CHECK(p_frame->getWidth() == p_width && p_frame->getHeight() == p_height);
  const zor::IImage* image = p_frame->getSystemMemory(FALSE, FALSE);
  ZOR_FUZZ_CHECK(image != nullptr);
  ZOR_FUZZ_CHECK(image->getFormat() == zor::PixelFormatEnum::RGBA_32);
  ZOR_FUZZ_CHECK(image->getWidth() == p_width && image->getHeight() == p_height);
  p_frame->release();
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
  const bool packedBlocks = (p_data[0] & 1) != 0;
  const uint32_t blockSide = 16u << ((p_data[0] >> 1) & 3);
  ++p_data;
  --p_size;
  // Sides up to 1024 keep a run fast; the limits of larger ones are the tests'.
  const uint32_t width = readSide(p_data, p_size) % 1025;
  const uint32_t height = readSide(p_data, p_size) % 1025;

  zor::Diffmap* map = nullptr;
  if (packedBlocks && width != 0 && height != 0) {
    map = new zor::Diffmap();
    ZOR_FUZZ_CHECK(map->init(width, height, blockSide, blockSide, 0));
    const uint64_t blocks = uint64_t{map->getHBlocks()} * map->getVBlocks();
    for (uint64_t block = 0; block < blocks && p_size > 0; ++block) {
      map->getData()[block] = (p_data[0] >> (block % 8)) & 1;
      if (block % 8 == 7 || block + 1 == blocks) {
        ++p_data;
        --p_size;
      }
    }
  }

  zor::FrameCodecInfo info;
  info.m_codecName = "jpeg";
  info.m_packedBlocks = packedBlocks ? TRUE : FALSE;
  zor::TurboJpegFrameDecoder* decoder = new zor::TurboJpegFrameDecoder();
  ZOR_FUZZ_CHECK(decoder->initialize(info));
  zor::IFrameDecoderContext* context = decoder->createFrameDecoderContext();
  ZOR_FUZZ_CHECK(context != nullptr);
  for (int round = 0; round < 2; ++round) {
    zor::PackedFrameData* packed = new zor::PackedFrameData();
    zor::PackedFrameDataReserved* reserved = packed->getPackedFrameDataReserved();
    reserved->setWidth(width);
    reserved->setHeight(height);
    reserved->setVideoFrameID(1);
    if (map != nullptr) {
      reserved->setDiffmap(map);
    }
    zor::Array<uint8_t>* bytes = reserved->getMutablePackedData();
    ZOR_FUZZ_CHECK(bytes->resize(p_size));
    if (p_size != 0) {
      memcpy(bytes->getData(), p_data, p_size);
    }
    checkDecoded(context->decode(packed), width, height);
    packed->release();
  }
  if (map != nullptr) {
    map->release();
  }
  context->release();
  decoder->release();
  return 0;
}
