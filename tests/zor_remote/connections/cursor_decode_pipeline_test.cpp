// The viewer connection's cursor pipeline over real QOI and LZ4 bytes: a monochrome cursor's two
// stacked masks become LUMINANCE_1 AND and XOR masks eight times as wide, a colour cursor keeps
// its image, and a cursor whose bytes are off, too large or in another format is not delivered
// while the next one is.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "zor_common/picture/i_image.h"
#include "zor_common/reflection/class_guids_picture.h"
#include "zor_common/runtime/compression_registry.h"
#include "zor_common/runtime/import_export_registry.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/system/i_pointer_cursor_data.h"
#include "zor_common/zor_threading/thread_pool.h"
#include "zor_core/transport/data_message.h"
#include "zor_remote/connections/client_to_server_remote_connection.h"
#include "zor_remote/remote_test_support.h"

namespace zor_cursor_pipeline_test {

using namespace zor;
using zor_core_test::captureStdout;
using zor_core_test::contains;

struct Delivered {
  std::mutex m_mutex;
  std::condition_variable m_changed;
  std::vector<uint64_t> m_frames;
  std::vector<IPointerCursorData*> m_cursors;
};

Delivered& delivered() {
  static Delivered s_delivered;
  return s_delivered;
}

bool_t recordCursor(IClientToServerRemoteConnection*, uint32_t, uint64_t p_frameID, IPointerCursorData* p_cursor) {
  std::lock_guard<std::mutex> lock(delivered().m_mutex);
  delivered().m_frames.push_back(p_frameID);
  p_cursor->addRef();
  delivered().m_cursors.push_back(p_cursor);
  delivered().m_changed.notify_all();
  return TRUE;
}

// The QOI bytes of a p_width x p_height RGBA_32 image whose pixel i is grey i*7 % 256.
Array<unsigned char> qoiOf(uint32_t p_width, uint32_t p_height) {
  IImage* image = zor_createObjectAs<IImage>(ZOR_IMAGE_CLASS_GUID);
  image->init(p_width, p_height, 0, PixelFormatEnum::RGBA_32, ColorSpaceEnum::RGB, PixelFormatEnum::NONE, 0);
  for (uint32_t y = 0; y < p_height; ++y) {
    for (uint32_t x = 0; x < p_width; ++x) {
      uint8_t* pixel = image->getData() + y * image->getPitch() + x * 4;
      const uint8_t grey = static_cast<uint8_t>(((y * p_width + x) * 7) % 256);
      pixel[0] = pixel[1] = pixel[2] = grey;
      pixel[3] = 255;
    }
  }
  Array<unsigned char> bytes;
  EXPECT_TRUE(zor_exportToData(ZOR_IMAGE_CLASS_GUID, image, bytes, String("qoi"), nullptr));
  image->release();
  return bytes;
}

class CursorPipelineTest : public zor_remote_test::RemoteModuleReady {
 protected:
  void SetUp() override {
    RemoteModuleReady::SetUp();
    {
      std::lock_guard<std::mutex> lock(delivered().m_mutex);
      delivered().m_frames.clear();
      delivered().m_cursors.clear();
    }
    m_connection = new ClientToServerRemoteConnection();
    m_connection->setEventReceivePointerCursorData(&recordCursor);
    m_pool = new ThreadPool(2);
    ASSERT_TRUE(m_pool->start());
  }
  void TearDown() override {
    m_connection->release();
    m_pool->stop();
    m_pool->release();
    for (IPointerCursorData* cursor : delivered().m_cursors) {
      cursor->release();
    }
    RemoteModuleReady::TearDown();
  }
  void request(uint64_t p_frameID, PointerCursorTypeEnum p_type, const char* p_format, const char* p_compression,
               const Array<unsigned char>& p_payload, uint32_t p_uncompressedSize) {
    DataMessage* message = new DataMessage();
    message->setPayload(p_payload.getSize(), p_payload.getData());
    EXPECT_TRUE(m_connection->cursorFrameDecodeRequest(0, p_frameID, String(p_format), Vector2<int>(3, 4), p_type,
                                                       String(p_compression), p_uncompressedSize, m_pool, message));
    message->release();
  }

  ClientToServerRemoteConnection* m_connection = nullptr;
  ThreadPool* m_pool = nullptr;
};

TEST_F(CursorPipelineTest, AMonochromeCursorBecomesAndAndXorMasksEightTimesAsWide) {
  const Array<unsigned char> qoi = qoiOf(4, 64);
  Array<unsigned char> compressed;
  const size_t size = zor_compressData(String("lz4"), qoi.getData(), qoi.getSize(), compressed, TRUE);
  ASSERT_GT(size, 0u);
  request(1, PointerCursorTypeEnum::MONOCHROME, "qoi", "lz4", compressed, static_cast<uint32_t>(qoi.getSize()));
  m_connection->getCursorPipeline().stop();
  ASSERT_EQ(delivered().m_cursors.size(), 1u);
  IPointerCursorData* cursor = delivered().m_cursors[0];
  EXPECT_EQ(cursor->getType(), PointerCursorTypeEnum::MONOCHROME);
  EXPECT_EQ(cursor->getHotSpot().x, 3);
  IImage* masks[2] = {cursor->getANDMaskImage(FALSE), cursor->getXORMaskImage(FALSE)};
  for (int half = 0; half < 2; ++half) {
    SCOPED_TRACE(half);
    ASSERT_NE(masks[half], nullptr);
    EXPECT_EQ(masks[half]->getWidth(), 32u);
    EXPECT_EQ(masks[half]->getHeight(), 32u);
    EXPECT_EQ(masks[half]->getFormat(), PixelFormatEnum::LUMINANCE_1);
    // Row 1 of each mask holds the greys of that row of its half, a byte a pixel.
    const uint8_t* row = masks[half]->getData() + masks[half]->getPitch();
    for (uint32_t x = 0; x < 4; ++x) {
      EXPECT_EQ(row[x], static_cast<uint8_t>((((half * 32 + 1) * 4 + x) * 7) % 256)) << x;
    }
  }
}

TEST_F(CursorPipelineTest, ACursorThatCannotBeDecodedIsNotDeliveredAndTheNextOneIs) {
  const Array<unsigned char> qoi = qoiOf(8, 8);
  Array<unsigned char> compressed;
  const size_t size = zor_compressData(String("lz4"), qoi.getData(), qoi.getSize(), compressed, TRUE);
  ASSERT_GT(size, 0u);
  const std::string log = captureStdout([&] {
    request(1, PointerCursorTypeEnum::TYPE_COLOR, "qoi", "lz4", compressed, static_cast<uint32_t>(qoi.getSize()) + 1);
    request(2, PointerCursorTypeEnum::TYPE_COLOR, "png", "", qoi, static_cast<uint32_t>(qoi.getSize()));
    request(3, PointerCursorTypeEnum::TYPE_COLOR, "qoi", "lz4", compressed, ZOR_REMOTE_CURSOR_MAX_BYTES + 1);
    request(4, PointerCursorTypeEnum::MASKED_COLOR, "qoi", "", qoi, static_cast<uint32_t>(qoi.getSize()));
    m_connection->getCursorPipeline().stop();
  });
  EXPECT_EQ(delivered().m_frames, (std::vector<uint64_t>{4}));
  EXPECT_TRUE(contains(log, "Original uncompressed data size:" + std::to_string(qoi.getSize() + 1) +
                                " is different than decompressed data size:")) << log;
  EXPECT_TRUE(contains(log, "Refusing pointer cursor of 5242903 bytes")) << log;
  ASSERT_EQ(delivered().m_cursors.size(), 1u);
  IImage* color = delivered().m_cursors[0]->getColorImage(FALSE);
  ASSERT_NE(color, nullptr);
  EXPECT_EQ(color->getWidth(), 8u);
}

}  // namespace zor_cursor_pipeline_test
