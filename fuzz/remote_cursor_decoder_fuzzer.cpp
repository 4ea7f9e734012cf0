// Any bytes as the payload of a cursor update through a viewer connection's cursor pipeline: the
// first byte chooses the cursor type (its low three bits), the compression (none, "lz4" or "zip")
// and the image format ("qoi" or another), the next four the stated uncompressed size, the rest is
// the payload. A cursor that is delivered has images of at most 1024 x 1024 pixels, and a
// monochrome one two LUMINANCE_1 masks eight times as wide as its image and half as high.
#include <cstdint>
#include <cstring>

#include "fuzz_check.h"
#include "fuzz_core_module.h"
#include "zor_common/application/application_data.h"
#include "zor_common/math/vector2.h"
#include "zor_common/picture/i_image.h"
#include "zor_common/system/i_pointer_cursor_data.h"
#include "zor_common/text/string.h"
#include "zor_common/zor_threading/thread_pool.h"
#include "zor_core/transport/data_message.h"
#include "zor_remote/connections/client_to_server_remote_connection.h"
#include "zor_remote/remote_module.h"

namespace {

using zor::bool_t;

int g_delivered = 0;

bool_t checkCursor(zor::IClientToServerRemoteConnection*, uint32_t, uint64_t, zor::IPointerCursorData* p_cursor) {
  ++g_delivered;
  zor::IImage* color = p_cursor->getColorImage(FALSE);
  if (color != nullptr) {
    ZOR_FUZZ_CHECK(color->getWidth() <= zor::ZOR_REMOTE_CURSOR_MAX_SIDE);
    ZOR_FUZZ_CHECK(color->getHeight() <= zor::ZOR_REMOTE_CURSOR_MAX_SIDE);
  }
  zor::IImage* andMask = p_cursor->getANDMaskImage(FALSE);
  zor::IImage* xorMask = p_cursor->getXORMaskImage(FALSE);
  ZOR_FUZZ_CHECK((andMask == nullptr) == (xorMask == nullptr));
  if (andMask != nullptr) {
    ZOR_FUZZ_CHECK(p_cursor->getType() == zor::PointerCursorTypeEnum::MONOCHROME);
    ZOR_FUZZ_CHECK(andMask->getFormat() == zor::PixelFormatEnum::LUMINANCE_1);
    ZOR_FUZZ_CHECK(andMask->getWidth() % 8 == 0 && andMask->getWidth() <= 8 * zor::ZOR_REMOTE_CURSOR_MAX_SIDE);
    ZOR_FUZZ_CHECK(andMask->getWidth() == xorMask->getWidth() && andMask->getHeight() == xorMask->getHeight());
  }
  return TRUE;
}

zor::ClientToServerRemoteConnection* connection() {
  static zor::ClientToServerRemoteConnection* s_connection = [] {
    zor_installFuzzCoreModule();
    zor::ApplicationData* appData = zor_getApplicationData();
    if (appData->m_remoteInitializeFunction == nullptr) {
      appData->m_remoteInitializeFunction = &zor::remoteInitialize;
    }
    ZOR_FUZZ_CHECK(appData->remoteInitialize());
    zor::ClientToServerRemoteConnection* made = new zor::ClientToServerRemoteConnection();
    made->setEventReceivePointerCursorData(&checkCursor);
    return made;
  }();
  return s_connection;
}

zor::ThreadPool* pool() {
  static zor::ThreadPool* s_pool = [] {
    zor::ThreadPool* made = new zor::ThreadPool(1);
    ZOR_FUZZ_CHECK(made->start());
    return made;
  }();
  return s_pool;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size) {
  if (p_size < 5) {
    return 0;
  }
  zor::ClientToServerRemoteConnection* viewer = connection();
  static const char* const COMPRESSIONS[] = {"", "lz4", "zip", ""};
  const zor::String compression(COMPRESSIONS[(p_data[0] >> 3) & 3]);
  const zor::String format((p_data[0] & 0x20) != 0 ? "png" : "qoi");
  const auto type = static_cast<zor::PointerCursorTypeEnum>(p_data[0] & 7);
  uint32_t uncompressedSize = 0;
  memcpy(&uncompressedSize, p_data + 1, 4);
  zor::DataMessage* message = new zor::DataMessage();
  message->setPayload(p_size - 5, p_data + 5);
  g_delivered = 0;
  const bool_t requested = viewer->cursorFrameDecodeRequest(0, 1, format, zor::Vector2<int>(0, 0), type, compression,
                                                            uncompressedSize, pool(), message);
  message->release();
  ZOR_FUZZ_CHECK(requested);
  // Every request is released, delivered or not, before the next input.
  viewer->getCursorPipeline().stop();
  ZOR_FUZZ_CHECK(g_delivered <= 1);
  return 0;
}
