// Any bytes taken the way a received frame update slice is taken up to and through the decoder:
// the first byte says whether a changed-block map comes with it, the next four the stated width
// and height (16 bits each, so beyond the decoders' limit too), the next two the map's block
// sizes, and the rest is the payload, decoded by the built-in QOI decoder.
// A frame that results has the stated size, within 16384 x 16384, and a map (when there is one)
// that describes that size; a slice without payload is an opaque black RGBA_32 frame.
#include <cstdint>

#include "fuzz_check.h"
#include "fuzz_core_module.h"
#include "zor_common/application/application_data.h"
#include "zor_common/negotiation/frame_codec_info.h"
#include "zor_common/object/i_object.h"
#include "zor_common/picture/i_diffmap.h"
#include "zor_common/picture/i_frame_decoder.h"
#include "zor_common/picture/i_frame_decoder_context.h"
#include "zor_common/picture/i_image.h"
#include "zor_common/picture/i_unpacked_frame_data.h"
#include "zor_common/reflection/class_guids_picture.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_core/transport/data_message.h"
#include "zor_picture/diffmap/diffmap.h"
#include "zor_picture/picture_module.h"
#include "zor_remote/pipelines/frame_decode_stage.h"

namespace zor_frame_update_fuzzer {

zor::IFrameDecoderContext* makeContext() {
  zor::FrameCodecInfo info;
  info.m_codecName = "qoi";
  zor::IFrameDecoder* decoder = zor_createObjectAs<zor::IFrameDecoder>(ZOR_QOI_FRAME_DECODER_CLASS_GUID);
  ZOR_FUZZ_CHECK(decoder != nullptr && decoder->initialize(info));
  zor::IFrameDecoderContext* context = decoder->createFrameDecoderContext();
  ZOR_FUZZ_CHECK(context != nullptr);
  decoder->release();
  return context;
}

void checkFrame(zor::IUnpackedFrameData* p_frame, const zor::FrameSlice& p_slice, bool p_black) {
  ZOR_FUZZ_CHECK(p_frame->getWidth() == p_slice.m_width && p_frame->getHeight() == p_slice.m_height);
  ZOR_FUZZ_CHECK(p_slice.m_width != 0 && p_slice.m_height != 0);
  ZOR_FUZZ_CHECK(p_slice.m_width <= 16384 && p_slice.m_height <= 16384);
  if (p_slice.m_diffmap != nullptr) {
    const zor::IDiffmap* map = p_slice.m_diffmap;
    ZOR_FUZZ_CHECK(map->getImageWidth() == p_slice.m_width && map->getImageHeight() == p_slice.m_height);
    ZOR_FUZZ_CHECK(map->getHBlocks() == zor::zor_getDiffmapBlockCount(p_slice.m_width, map->getBlockWidth()));
    ZOR_FUZZ_CHECK(map->getVBlocks() == zor::zor_getDiffmapBlockCount(p_slice.m_height, map->getBlockHeight()));
  }
  if (!p_black) {
    return;
  }
  const zor::IImage* image = p_frame->getSystemMemory(FALSE, FALSE);
  ZOR_FUZZ_CHECK(image != nullptr && image->getFormat() == zor::PixelFormatEnum::RGBA_32);
  const uint8_t* first = image->getData();
  ZOR_FUZZ_CHECK(first[0] == 0 && first[1] == 0 && first[2] == 0 && first[3] == 255);
}

}  // namespace zor_frame_update_fuzzer

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size) {
  using namespace zor_frame_update_fuzzer;
  zor_installFuzzCoreModule();
  static const bool s_initialized = [] { return zor::pictureInitialize(zor_getApplicationData()) != FALSE; }();
  ZOR_FUZZ_CHECK(s_initialized);
  if (p_size < 7) {
    return 0;
  }
  static zor::IFrameDecoderContext* const s_context = makeContext();
  const uint32_t width = uint32_t{p_data[1]} | (uint32_t{p_data[2]} << 8);
  const uint32_t height = uint32_t{p_data[3]} | (uint32_t{p_data[4]} << 8);
  // Black frames are made whole: keep them small, a large one is only checked for its refusal.
  const bool hasPayload = p_size > 7;
  if (!hasPayload && width <= 16384 && height <= 16384 && uint64_t{width} * height > 1024 * 1024) {
    return 0;
  }
  zor::IDiffmap* diffmap = nullptr;
  if ((p_data[0] & 1) != 0) {
    diffmap = zor_createObjectAs<zor::IDiffmap>(ZOR_DIFFMAP_CLASS_GUID);
    ZOR_FUZZ_CHECK(diffmap != nullptr);
    // A map of the frame's size or of another, by the byte's second bit.
    const uint32_t mapWidth = (p_data[0] & 2) != 0 ? width : width + 1;
    const uint32_t blockWidth = p_data[5] + 1u;
    const uint32_t blockHeight = p_data[6] + 1u;
    // The message reader bounds a peer's map by its frame; a grid beyond any frame is not built.
    const bool buildable = mapWidth != 0 && height != 0 &&
                           uint64_t{zor::zor_getDiffmapBlockCount(mapWidth, blockWidth)} *
                                   zor::zor_getDiffmapBlockCount(height, blockHeight) <= (1u << 20);
    if (!buildable || !diffmap->init(mapWidth, height, blockWidth, blockHeight, 1)) {
      diffmap->release();
      diffmap = nullptr;
    }
  }
  zor::DataMessage* message = new zor::DataMessage();
  message->setPayload(p_size - 7, hasPayload ? p_data + 7 : nullptr);
  const zor::FrameSlice slice{s_context, message, 1, 0, width, height, 5, diffmap, static_cast<uint32_t>(p_size - 7), nullptr};
  zor::IUnpackedFrameData* frame = zor::zor_decodeFrameSlice(slice);
  if (frame != nullptr) {
    checkFrame(frame, slice, !hasPayload);
    frame->release();
  }
  if (diffmap != nullptr) {
    diffmap->release();
  }
  message->release();
  return 0;
}
