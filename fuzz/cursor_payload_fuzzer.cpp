// Any bytes decoded the way a received pointer-cursor update is: the first byte picks the cursor
// type, the packing (none, the bytes as a peer's lz4 block, the bytes lz4-compressed here so that
// the image decoder sees them, or the bytes as a peer's zip stream), whether the stated size is the
// true one and whether the image is named "png" in place of "qoi"; the next four bytes are the
// stated uncompressed size otherwise, and the rest is the payload.
// A cursor that decodes has the stated type, and its images keep to the cursor bounds: a colour
// image of at most 1024 x 1024 pixels, or two one-bit masks eight times the image's width and half
// its height. A stated size above the bound, one the bytes do not decompress to, or an image not
// named "qoi" gives none.
#include <cstdint>

#include "fuzz_check.h"
#include "fuzz_core_module.h"
#include "zor_common/application/application_data.h"
#include "zor_common/containers/array.h"
#include "zor_common/picture/i_image.h"
#include "zor_common/runtime/compression_registry.h"
#include "zor_common/system/i_pointer_cursor_data.h"
#include "zor_core/transport/data_message.h"
#include "zor_remote/pipelines/cursor_decode_stage.h"
#include "zor_remote/remote_module.h"

namespace zor_cursor_payload_fuzzer {

using zor::IImage;
using zor::PointerCursorTypeEnum;

void checkImage(const IImage* p_image) {
  ZOR_FUZZ_CHECK(p_image != nullptr);
  ZOR_FUZZ_CHECK(p_image->getWidth() <= zor::ZOR_MAX_CURSOR_SIDE && p_image->getHeight() <= zor::ZOR_MAX_CURSOR_SIDE);
}

void checkCursor(zor::IPointerCursorData* p_cursor, PointerCursorTypeEnum p_type, bool p_hasBytes) {
  ZOR_FUZZ_CHECK(p_cursor->getType() == p_type);
  ZOR_FUZZ_CHECK(p_cursor->getHotSpot().x == 1 && p_cursor->getHotSpot().y == 2);
  if (!p_hasBytes) {
    ZOR_FUZZ_CHECK(p_cursor->getColorImage(FALSE) == nullptr && p_cursor->getANDMaskImage(FALSE) == nullptr);
    return;
  }
  if (p_type == PointerCursorTypeEnum::MONOCHROME) {
    const IImage* andMask = p_cursor->getANDMaskImage(FALSE);
    const IImage* xorMask = p_cursor->getXORMaskImage(FALSE);
    ZOR_FUZZ_CHECK(andMask != nullptr && xorMask != nullptr);
    for (const IImage* mask : {andMask, xorMask}) {
      ZOR_FUZZ_CHECK(mask->getFormat() == zor::PixelFormatEnum::LUMINANCE_1);
      ZOR_FUZZ_CHECK(mask->getWidth() % 8 == 0 && mask->getWidth() <= zor::ZOR_MAX_CURSOR_SIDE * 8);
      ZOR_FUZZ_CHECK(mask->getHeight() <= zor::ZOR_MAX_CURSOR_SIDE / 2);
    }
    return;
  }
  // Only the colour types decode bytes; the others are refused.
  ZOR_FUZZ_CHECK(p_type == PointerCursorTypeEnum::TYPE_COLOR || p_type == PointerCursorTypeEnum::MASKED_COLOR);
  checkImage(p_cursor->getColorImage(FALSE));
}

uint32_t readLittleEndian32(const uint8_t* p_bytes) {
  return uint32_t{p_bytes[0]} | (uint32_t{p_bytes[1]} << 8) | (uint32_t{p_bytes[2]} << 16) | (uint32_t{p_bytes[3]} << 24);
}

}  // namespace zor_cursor_payload_fuzzer

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size) {
  using namespace zor_cursor_payload_fuzzer;
  zor_installFuzzCoreModule();
  static const bool s_initialized = [] {
    zor::ApplicationData* appData = zor_getApplicationData();
    if (appData->m_remoteInitializeFunction == nullptr) {
      appData->m_remoteInitializeFunction = &zor::remoteInitialize;
    }
    return appData->remoteInitialize() != FALSE;
  }();
  ZOR_FUZZ_CHECK(s_initialized);
  if (p_size < 5) {
    return 0;
  }
  const uint8_t setup = p_data[0];
  const PointerCursorTypeEnum type = static_cast<PointerCursorTypeEnum>(setup % 6);
  const uint32_t packing = (setup >> 3) & 3;
  const bool statedTruly = (setup & 0x20) != 0;
  const bool namedPng = (setup & 0x40) != 0;
  const uint8_t* bytes = p_data + 5;
  const size_t byteCount = p_size - 5;

  zor::Array<unsigned char> payload;
  uint32_t uncompressedSize = readLittleEndian32(p_data + 1);
  if (packing == 2 && byteCount != 0) {
    ZOR_FUZZ_CHECK(zor_compressData(zor::String("lz4"), bytes, byteCount, payload, TRUE) != 0);
  } else {
    payload.pushBackRange(bytes, byteCount);
  }
  if (statedTruly) {
    uncompressedSize = static_cast<uint32_t>(byteCount);
  }
  const bool compressed = packing != 0;
  static const char* const COMPRESSIONS[] = {"", "lz4", "lz4", "zip"};
  zor::DataMessage* message = new zor::DataMessage();
  message->setPayload(payload.getSize(), payload.isEmpty() ? nullptr : payload.getData());
  const zor::CursorPayload cursorPayload{message, zor::String(namedPng ? "png" : "qoi"), type,
                                         zor::String(COMPRESSIONS[packing]), uncompressedSize};
  zor::IPointerCursorData* cursor = zor::zor_decodeCursorPayload(cursorPayload, 7, 0, zor::Vector2<int>(1, 2));
  const bool hasBytes = !payload.isEmpty() && uncompressedSize != 0;
  if (compressed && hasBytes && uncompressedSize > zor::ZOR_MAX_CURSOR_UNCOMPRESSED_SIZE) {
    ZOR_FUZZ_CHECK(cursor == nullptr);
  }
  if (namedPng && hasBytes) {
    ZOR_FUZZ_CHECK(cursor == nullptr);
  }
  if (cursor != nullptr) {
    checkCursor(cursor, type, hasBytes);
    cursor->release();
  }
  message->release();
  return 0;
}
