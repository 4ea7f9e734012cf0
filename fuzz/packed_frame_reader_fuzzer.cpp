// Any bytes read as a serialized packed frame, as a peer's message or a data file holds one, and
// then decoded the way a received frame is: the first byte picks the source and the agreed codec
// parameters (QOI or JPEG, packed blocks or whole frames, LZ4 or zip over QOI), the rest is the
// document.
// A frame that reads carries a map of its own size and writes and reads back to the same bytes.
// A frame that decodes is a picture of the frame's size whose unchanged blocks hold the blank
// (never memory nobody wrote), and its packed picture drawn into a fixed-size target changes
// nothing outside the flagged blocks.
#include <cstdint>
#include <cstring>

#include "fuzz_check.h"
#include "fuzz_core_module.h"
#include "fuzz_object_round_trip.h"
#include "zor_common/containers/array.h"
#include "zor_common/negotiation/frame_codec_info.h"
#include "zor_common/object/i_object.h"
#include "zor_common/picture/i_frame_decoder.h"
#include "zor_common/picture/i_frame_decoder_context.h"
#include "zor_common/picture/i_packed_frame_data.h"
#include "zor_common/picture/i_unpacked_frame_data.h"
#include "zor_common/application/application_data.h"
#include "zor_common/reflection/class_guids_picture.h"
#include "zor_common/runtime/import_export_registry.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/text/string.h"
#include "zor_common/picture/i_diffmap.h"
#include "zor_picture/frame/packed_frame_data.h"
#include "zor_picture/image/image.h"
#include "zor_picture/picture_module.h"

namespace zor_packed_frame_reader_fuzzer {

using zor::Array;
using zor::CompressionTypeEnum;
using zor::IDiffmap;
using zor::IImage;
using zor::IObject;
using zor::IPackedFrameData;
using zor::String;

// The first byte: bits 0 and 1 where the document comes from (a peer's message twice as often as
// a zbf or raw file), bit 2 the codec, bit 3 packed blocks, bits 4 and 5 the packing over QOI.
struct Setup {
  // Null for a peer's message: the zbf document of one object, without a file's container.
  const char* m_format;
  bool m_jpeg;
  bool m_packedBlocks;
  CompressionTypeEnum m_compression;
};

Setup setupOf(uint8_t p_byte) {
  static const char* const SOURCES[] = {nullptr, nullptr, "zbf", "raw"};
  static const CompressionTypeEnum PACKINGS[] = {CompressionTypeEnum::NONE, CompressionTypeEnum::LZ4,
                                                 CompressionTypeEnum::ZIP, CompressionTypeEnum::NONE};
  Setup setup;
  setup.m_format = SOURCES[p_byte & 3];
  setup.m_jpeg = (p_byte & 4) != 0;
  setup.m_packedBlocks = (p_byte & 8) != 0;
  setup.m_compression = setup.m_jpeg ? CompressionTypeEnum::NONE : PACKINGS[(p_byte >> 4) & 3];
  return setup;
}

// The target a packed picture is drawn into; its bytes start as a pattern that a draw may change
// only inside the flagged blocks.
const uint32_t TARGET_WIDTH = 48;
const uint32_t TARGET_HEIGHT = 40;
const uint8_t TARGET_PATTERN = 0xA5;

void checkRoundTrip(IPackedFrameData* p_frame, const char* p_format) {
  zor_fuzzCheckObjectRoundTrip(p_frame, p_format);
}

bool hasUsableBlocks(const IDiffmap* p_map) {
  return p_map->getBlockWidth() != 0 && p_map->getBlockHeight() != 0 &&
         p_map->getSize() >= uint64_t{p_map->getHBlocks()} * p_map->getVBlocks();
}

// Whether pixel (p_x, p_y) lies in a block that the map flags; a map without usable blocks flags
// none.
bool isFlagged(const IDiffmap* p_map, uint32_t p_x, uint32_t p_y) {
  if (!hasUsableBlocks(p_map)) {
    return false;
  }
  const uint64_t column = p_x / p_map->getBlockWidth();
  const uint64_t row = p_y / p_map->getBlockHeight();
  if (column >= p_map->getHBlocks() || row >= p_map->getVBlocks()) {
    return false;
  }
  return p_map->getData()[row * p_map->getHBlocks() + column] != 0;
}

void checkDecodedFrame(zor::IUnpackedFrameData* p_decoded, IPackedFrameData* p_frame, const Setup& p_setup) {
  ZOR_FUZZ_CHECK(p_decoded->getWidth() == p_frame->getWidth() && p_decoded->getHeight() == p_frame->getHeight());
  ZOR_FUZZ_CHECK(p_decoded->getDiffmap(FALSE) == p_frame->getDiffmap(FALSE));
  const IImage* picture = p_decoded->getSystemMemory(FALSE, FALSE);
  ZOR_FUZZ_CHECK(picture != nullptr);
  ZOR_FUZZ_CHECK(picture->getWidth() == p_frame->getWidth() && picture->getHeight() == p_frame->getHeight());
  const uint32_t bytesPerPixel = picture->getBitsPerPixel() / 8;
  ZOR_FUZZ_CHECK(bytesPerPixel != 0 && picture->getPitch() >= uint64_t{picture->getWidth()} * bytesPerPixel);
  ZOR_FUZZ_CHECK(picture->getSize() >= uint64_t{picture->getPitch()} * picture->getHeight());
  const IDiffmap* map = p_frame->getDiffmap(FALSE);
  if (!p_setup.m_packedBlocks || map == nullptr) {
    return;
  }
  for (uint32_t y = 0; y < picture->getHeight(); ++y) {
    const uint8_t* row = picture->getData() + uint64_t{y} * picture->getPitch();
    for (uint32_t x = 0; x < picture->getWidth(); ++x) {
      if (!isFlagged(map, x, y)) {
        for (uint32_t b = 0; b < bytesPerPixel; ++b) {
          ZOR_FUZZ_CHECK(row[uint64_t{x} * bytesPerPixel + b] == 0);
        }
      }
    }
  }
}

void decode(IPackedFrameData* p_frame, const Setup& p_setup) {
  zor::FrameCodecInfo info;
  info.m_codecName = p_setup.m_jpeg ? "jpeg" : "qoi";
  info.m_packedBlocks = p_setup.m_packedBlocks ? TRUE : FALSE;
  if (p_setup.m_compression != CompressionTypeEnum::NONE) {
    info.m_compressions.pushBack(p_setup.m_compression, nullptr);
  }
  IObject* object = zor_createObjectFromGUIDAndTypeName(
      p_setup.m_jpeg ? ZOR_JPEG_FRAME_DECODER_CLASS_GUID : ZOR_QOI_FRAME_DECODER_CLASS_GUID, String());
  zor::IFrameDecoder* decoder = dynamic_cast<zor::IFrameDecoder*>(object);
  ZOR_FUZZ_CHECK(decoder != nullptr && decoder->initialize(info));
  zor::IFrameDecoderContext* context = decoder->createFrameDecoderContext();
  ZOR_FUZZ_CHECK(context != nullptr);
  zor::IUnpackedFrameData* decoded = context->decode(p_frame);
  if (decoded != nullptr) {
    checkDecodedFrame(decoded, p_frame, p_setup);
    decoded->release();
  }
  context->release();
  decoder->release();
}

// The frame's picture, decoded as it travels without packing, drawn with the frame's map into a
// target of a size of its own: the draw clips to the target and touches only flagged blocks.
void drawIntoFixedTarget(IPackedFrameData* p_frame, const Setup& p_setup) {
  IDiffmap* map = p_frame->getDiffmap(FALSE);
  if (map == nullptr || p_setup.m_compression != CompressionTypeEnum::NONE) {
    return;
  }
  IObject* object = zor_importFromData(ZOR_IMAGE_CLASS_GUID, zor::VariableTypeEnum(0), p_frame->getPackedData(),
                                       String(p_setup.m_jpeg ? "jpg" : "qoi"), nullptr);
  IImage* packed = dynamic_cast<IImage*>(object);
  if (packed == nullptr) {
    if (object != nullptr) {
      object->release();
    }
    return;
  }
  zor::Image target;
  target.init(TARGET_WIDTH, TARGET_HEIGHT, 0, packed->getFormat(), zor::ColorSpaceEnum::RGB, zor::PixelFormatEnum::NONE,
              0);
  memset(target.getData(), TARGET_PATTERN, target.getSize());
  const bool drawn = target.drawPackedBlocks(packed, map);
  packed->release();
  const uint32_t bytesPerPixel = target.getBitsPerPixel() / 8;
  for (uint32_t y = 0; y < TARGET_HEIGHT; ++y) {
    const uint8_t* row = target.getData() + uint64_t{y} * target.getPitch();
    for (uint32_t x = 0; x < TARGET_WIDTH; ++x) {
      if (drawn && isFlagged(map, x, y)) {
        continue;
      }
      for (uint32_t b = 0; b < bytesPerPixel; ++b) {
        ZOR_FUZZ_CHECK(row[uint64_t{x} * bytesPerPixel + b] == TARGET_PATTERN);
      }
    }
  }
}

}  // namespace zor_packed_frame_reader_fuzzer

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size) {
  using namespace zor_packed_frame_reader_fuzzer;
  zor_installFuzzCoreModule();
  static const bool s_initialized = [] { return zor::pictureInitialize(zor_getApplicationData()) != FALSE; }();
  ZOR_FUZZ_CHECK(s_initialized);
  if (p_size == 0) {
    return 0;
  }
  const Setup setup = setupOf(p_data[0]);
  IPackedFrameData* frame = zor_fuzzLoadObject<IPackedFrameData>(p_data + 1, p_size - 1, setup.m_format);
  if (frame == nullptr) {
    return 0;
  }
  ZOR_FUZZ_CHECK(zor_isDiffmapOfFrameSize(frame->getDiffmap(FALSE), frame->getWidth(), frame->getHeight()));
  checkRoundTrip(frame, setup.m_format);
  decode(frame, setup);
  drawIntoFixedTarget(frame, setup);
  frame->release();
  return 0;
}
