// The built-in frame codecs work a stream's frames in memory they keep: once warm a frame takes
// nothing from the heap on either side (QOI plain, with LZ4 or zip, and JPEG, whole pictures and
// packed blocks), a picture or packed frame someone still holds is never written, and a frame of
// another size gets a picture of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "zor_common/memory/heap_counts.h"
#include "zor_common/negotiation/frame_codec_info.h"
#include "zor_common/reflection/class_guids_picture.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_core/core_test_support.h"
#include "zor_picture/codec/jpeg_frame_decoder.h"
#include "zor_picture/codec/jpeg_frame_encoder.h"
#include "zor_picture/codec/qoi_frame_decoder.h"
#include "zor_picture/codec/qoi_frame_encoder.h"
#include "zor_picture/diffmap/diffmap.h"
#include "zor_picture/frame/unpacked_frame_data.h"
#include "zor_picture/image/image.h"
#include "zor_picture/picture_module.h"

namespace zor_frame_buffer_reuse_test {

using zor::CompressionTypeEnum;
using zor::IFrameDecoder;
using zor::IFrameDecoderContext;
using zor::IFrameEncoder;
using zor::IFrameEncoderContext;
using zor::IImage;
using zor::IObject;
using zor::IPackedFrameData;
using zor::IUnpackedFrameData;

typedef std::vector<uint8_t> Bytes;

class FrameBufferReuse : public zor_core_test::InstalledApplicationData {
 protected:
  void SetUp() override {
    InstalledApplicationData::SetUp();
    ASSERT_TRUE(zor::pictureInitialize(m_appData));
  }

  void TearDown() override {
    releaseCodec();
    InstalledApplicationData::TearDown();
  }

  void makeQoiCodec(std::vector<CompressionTypeEnum> p_compressions) { makeCodec("qoi", p_compressions); }

  void makeCodec(const char* p_name, std::vector<CompressionTypeEnum> p_compressions = {},
                 bool p_packedBlocks = false) {
    zor::FrameCodecInfo info;
    info.m_codecName = p_name;
    info.m_packedBlocks = p_packedBlocks ? TRUE : FALSE;
    for (CompressionTypeEnum compression : p_compressions) {
      info.m_compressions.pushBack(compression, nullptr);
    }
    const bool qoi = std::string(p_name) == "qoi";
    m_encoder = dynamic_cast<IFrameEncoder*>(zor_createObjectFromGUIDAndTypeName(
        qoi ? ZOR_QOI_FRAME_ENCODER_CLASS_GUID : ZOR_JPEG_FRAME_ENCODER_CLASS_GUID, zor::String()));
    m_decoder = dynamic_cast<IFrameDecoder*>(zor_createObjectFromGUIDAndTypeName(
        qoi ? ZOR_QOI_FRAME_DECODER_CLASS_GUID : ZOR_JPEG_FRAME_DECODER_CLASS_GUID, zor::String()));
    ASSERT_NE(m_encoder, nullptr);
    ASSERT_NE(m_decoder, nullptr);
    ASSERT_TRUE(m_encoder->initialize(info));
    ASSERT_TRUE(m_decoder->initialize(info));
    m_encoderContext = m_encoder->createFrameEncoderContext();
    m_decoderContext = m_decoder->createFrameDecoderContext();
    ASSERT_NE(m_encoderContext, nullptr);
    ASSERT_NE(m_decoderContext, nullptr);
  }

  // RGBA pixels that differ from one seed to the next almost everywhere.
  static Bytes pixelsOf(uint32_t p_width, uint32_t p_height, uint32_t p_seed) {
    Bytes pixels(size_t{p_width} * p_height * 4);
    uint32_t state = p_seed;
    for (size_t i = 0; i < pixels.size(); ++i) {
      state = state * 1103515245u + 12345u;
      pixels[i] = (i % 4 == 3) ? 255 : static_cast<uint8_t>((i / 64) * p_seed + (state >> 28));
    }
    return pixels;
  }

  // A frame of those pixels (as BGRA when asked: the bytes are the same, only named otherwise),
  // for the caller.
  static IUnpackedFrameData* frameOf(uint32_t p_width, uint32_t p_height, uint32_t p_seed, bool p_bgra = false) {
    zor::Image* image = new zor::Image();
    image->init(p_width, p_height, 0, p_bgra ? zor::PixelFormatEnum::BGRA_32 : zor::PixelFormatEnum::RGBA_32,
                zor::ColorSpaceEnum::RGB, zor::PixelFormatEnum::NONE, 0);
    const Bytes pixels = pixelsOf(p_width, p_height, p_seed);
    std::copy(pixels.begin(), pixels.end(), image->getData());
    zor::UnpackedFrameData* frame = new zor::UnpackedFrameData();
    frame->getUnpackedFrameDataReserved()->setWidth(p_width);
    frame->getUnpackedFrameDataReserved()->setHeight(p_height);
    frame->getUnpackedFrameDataReserved()->setSystemMemory(image);
    image->release();
    return frame;
  }

  // The packed frame of those pixels, for the caller.
  IPackedFrameData* encode(uint32_t p_width, uint32_t p_height, uint32_t p_seed) {
    IUnpackedFrameData* frame = frameOf(p_width, p_height, p_seed);
    IPackedFrameData* packed = m_encoderContext->encode(frame);
    frame->release();
    return packed;
  }

  // The packed frame of those pixels with the blocks of p_flagged (a row-major byte a block of 32
  // x 32 pixels) packed, carrying its map as the encoding stage gives it; for the caller.
  IPackedFrameData* encodeBlocks(uint32_t p_width, uint32_t p_height, uint32_t p_seed,
                                 const std::vector<uint8_t>& p_flagged) {
    zor::Diffmap* map = new zor::Diffmap();
    EXPECT_TRUE(map->init(p_width, p_height, 32, 32, 0));
    EXPECT_EQ(map->getSize(), p_flagged.size());
    std::copy(p_flagged.begin(), p_flagged.end(), map->getData());
    IUnpackedFrameData* frame = frameOf(p_width, p_height, p_seed);
    frame->getUnpackedFrameDataReserved()->setDiffmap(map);
    IPackedFrameData* packed = m_encoderContext->encode(frame);
    if (packed != nullptr) {
      packed->getPackedFrameDataReserved()->setDiffmap(map);
    }
    frame->release();
    map->release();
    return packed;
  }

  // Whether every byte of the 32 x 32 block at p_column, p_row of p_image is zero.
  static bool blockIsBlank(const IImage* p_image, uint32_t p_column, uint32_t p_row) {
    const uint32_t bytesPerPixel = p_image->getBitsPerPixel() / 8;
    const uint32_t left = p_column * 32 * bytesPerPixel;
    const uint32_t right = std::min(p_image->getWidth(), p_column * 32 + 32) * bytesPerPixel;
    for (uint32_t y = p_row * 32; y < std::min(p_image->getHeight(), p_row * 32 + 32); ++y) {
      const uint8_t* line = p_image->getData() + size_t{y} * p_image->getPitch();
      for (uint32_t x = left; x < right; ++x) {
        if (line[x] != 0) {
          return false;
        }
      }
    }
    return true;
  }

  // The pixels a context that never decoded before gives for p_packed.
  Bytes decodedAfresh(IPackedFrameData* p_packed) {
    IFrameDecoderContext* fresh = m_decoder->createFrameDecoderContext();
    IUnpackedFrameData* frame = fresh->decode(p_packed);
    Bytes pixels = frame != nullptr ? pixelsIn(frame->getSystemMemory(FALSE, FALSE)) : Bytes();
    if (frame != nullptr) {
      frame->release();
    }
    fresh->release();
    return pixels;
  }

  static Bytes bytesOf(const IPackedFrameData* p_packed) {
    return Bytes(p_packed->getPackedData().getData(),
                 p_packed->getPackedData().getData() + p_packed->getPackedData().getSize());
  }

  void releaseCodec() {
    for (IObject** object : std::vector<IObject**>{reinterpret_cast<IObject**>(&m_encoderContext),
                                                   reinterpret_cast<IObject**>(&m_decoderContext),
                                                   reinterpret_cast<IObject**>(&m_encoder),
                                                   reinterpret_cast<IObject**>(&m_decoder)}) {
      if (*object != nullptr) {
        (*object)->release();
        *object = nullptr;
      }
    }
  }

  static Bytes pixelsIn(const IImage* p_image) {
    return Bytes(p_image->getData(), p_image->getData() + p_image->getSize());
  }

  IFrameEncoder* m_encoder = nullptr;
  IFrameDecoder* m_decoder = nullptr;
  IFrameEncoderContext* m_encoderContext = nullptr;
  IFrameDecoderContext* m_decoderContext = nullptr;
};

TEST_F(FrameBufferReuse, AWarmStreamDecodesWithoutTakingAnythingFromTheHeap) {
  const struct {
    const char* m_name;
    const char* m_codec;
    std::vector<CompressionTypeEnum> m_compressions;
  } cases[] = {{"qoi", "qoi", {}}, {"qoi lz4", "qoi", {CompressionTypeEnum::LZ4}},
               {"qoi zip", "qoi", {CompressionTypeEnum::ZIP}},
               {"jpeg", "jpeg", {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.m_name);
    makeCodec(c.m_codec, c.m_compressions);
    IPackedFrameData* packed[2] = {encode(64, 48, 1), encode(64, 48, 2)};
    ASSERT_NE(packed[0], nullptr);
    ASSERT_NE(packed[1], nullptr);
    for (int warm = 0; warm < 2; ++warm) {
      IUnpackedFrameData* frame = m_decoderContext->decode(packed[warm]);
      ASSERT_NE(frame, nullptr);
      frame->release();
    }
    const uint64_t before = zor_getThreadAllocationCount();
    for (int i = 0; i < 8; ++i) {
      IUnpackedFrameData* frame = m_decoderContext->decode(packed[i % 2]);
      ASSERT_NE(frame, nullptr);
      frame->release();
    }
    EXPECT_EQ(zor_getThreadAllocationCount() - before, 0u);
    // The reused picture carries the frame it was last given, not the one before, as a decoder that
    // never decoded before gives it (for QOI, the very pixels encoded).
    IUnpackedFrameData* frame = m_decoderContext->decode(packed[1]);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(pixelsIn(frame->getSystemMemory(FALSE, FALSE)), decodedAfresh(packed[1]));
    if (std::string(c.m_codec) == "qoi") {
      EXPECT_EQ(pixelsIn(frame->getSystemMemory(FALSE, FALSE)), pixelsOf(64, 48, 2));
    }
    frame->release();
    for (IPackedFrameData* p : packed) {
      p->release();
    }
    releaseCodec();
  }
}

TEST_F(FrameBufferReuse, AWarmStreamEncodesWithoutTakingAnythingFromTheHeap) {
  const struct {
    const char* m_name;
    const char* m_codec;
    std::vector<CompressionTypeEnum> m_compressions;
    bool m_bgra;
  } cases[] = {{"qoi rgba", "qoi", {}, false},
               {"qoi bgra", "qoi", {}, true},
               {"qoi lz4 bgra", "qoi", {CompressionTypeEnum::LZ4}, true},
               {"jpeg rgba", "jpeg", {}, false},
               {"jpeg bgra", "jpeg", {}, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.m_name);
    makeCodec(c.m_codec, c.m_compressions);
    IUnpackedFrameData* frames[2] = {frameOf(64, 48, 1, c.m_bgra), frameOf(64, 48, 2, c.m_bgra)};
    Bytes firstBytes[2];
    for (int warm = 0; warm < 2; ++warm) {
      IPackedFrameData* packed = m_encoderContext->encode(frames[warm]);
      ASSERT_NE(packed, nullptr);
      firstBytes[warm] = bytesOf(packed);
      packed->release();
    }
    const uint64_t before = zor_getThreadAllocationCount();
    for (int i = 0; i < 8; ++i) {
      IPackedFrameData* packed = m_encoderContext->encode(frames[i % 2]);
      ASSERT_NE(packed, nullptr);
      packed->release();
    }
    EXPECT_EQ(zor_getThreadAllocationCount() - before, 0u);
    // A reused packed frame holds its own frame's bytes, sized to them, with the size it states.
    IPackedFrameData* packed = m_encoderContext->encode(frames[1]);
    ASSERT_NE(packed, nullptr);
    EXPECT_EQ(bytesOf(packed), firstBytes[1]);
    EXPECT_NE(firstBytes[0], firstBytes[1]);
    EXPECT_EQ(packed->getWidth(), 64u);
    EXPECT_EQ(packed->getHeight(), 48u);
    packed->release();
    for (IUnpackedFrameData* frame : frames) {
      frame->release();
    }
    releaseCodec();
  }
}

// The road's frames carry packed blocks: they are drawn into the stream's pooled pictures too,
// and a reused picture shows the blocks its map leaves unflagged blank, not the last frame's.
TEST_F(FrameBufferReuse, PackedBlockFramesAreDrawnIntoThePooledPictures) {
  const struct {
    const char* m_name;
    const char* m_codec;
    std::vector<CompressionTypeEnum> m_compressions;
  } cases[] = {{"qoi", "qoi", {}}, {"qoi lz4", "qoi", {CompressionTypeEnum::LZ4}}, {"jpeg", "jpeg", {}}};
  // 96 x 64 pixels: three blocks across, two down.
  const std::vector<uint8_t> every = {1, 1, 1, 1, 1, 1};
  const std::vector<uint8_t> some = {1, 0, 1, 0, 1, 0};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.m_name);
    makeCodec(c.m_codec, c.m_compressions, true);
    IPackedFrameData* whole = encodeBlocks(96, 64, 1, every);
    IPackedFrameData* packed[2] = {encodeBlocks(96, 64, 2, some), encodeBlocks(96, 64, 3, some)};
    ASSERT_NE(whole, nullptr);
    ASSERT_NE(packed[0], nullptr);
    ASSERT_NE(packed[1], nullptr);

    IUnpackedFrameData* frame = m_decoderContext->decode(whole);
    ASSERT_NE(frame, nullptr);
    const IImage* picture = frame->getSystemMemory(FALSE, FALSE);
    frame->release();
    frame = m_decoderContext->decode(packed[0]);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getSystemMemory(FALSE, FALSE), picture);
    EXPECT_EQ(frame->getDiffmap(FALSE), packed[0]->getDiffmap(FALSE));
    EXPECT_EQ(pixelsIn(frame->getSystemMemory(FALSE, FALSE)), decodedAfresh(packed[0]));
    for (uint32_t block = 0; block < some.size(); ++block) {
      EXPECT_EQ(blockIsBlank(frame->getSystemMemory(FALSE, FALSE), block % 3, block / 3), some[block] == 0)
          << "block " << block;
    }
    if (std::string(c.m_codec) == "qoi") {
      Bytes expected = pixelsOf(96, 64, 2);
      for (size_t i = 0; i < expected.size(); ++i) {
        const size_t x = (i / 4) % 96;
        const size_t y = (i / 4) / 96;
        if (some[(y / 32) * 3 + x / 32] == 0) {
          expected[i] = 0;
        }
      }
      EXPECT_EQ(pixelsIn(frame->getSystemMemory(FALSE, FALSE)), expected);
    }
    frame->release();

    for (int warm = 0; warm < 2; ++warm) {
      frame = m_decoderContext->decode(packed[warm]);
      ASSERT_NE(frame, nullptr);
      frame->release();
    }
    const uint64_t before = zor_getThreadAllocationCount();
    for (int i = 0; i < 8; ++i) {
      frame = m_decoderContext->decode(packed[i % 2]);
      ASSERT_NE(frame, nullptr);
      frame->release();
    }
    EXPECT_EQ(zor_getThreadAllocationCount() - before, 0u);
    frame = m_decoderContext->decode(packed[1]);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(pixelsIn(frame->getSystemMemory(FALSE, FALSE)), decodedAfresh(packed[1]));
    frame->release();
    whole->release();
    for (IPackedFrameData* p : packed) {
      p->release();
    }
    releaseCodec();
  }
}

TEST_F(FrameBufferReuse, APackedFrameStillHeldKeepsItsBytes) {
  makeQoiCodec({CompressionTypeEnum::LZ4});
  IPackedFrameData* held = encode(32, 16, 1);
  ASSERT_NE(held, nullptr);
  const Bytes heldBytes = bytesOf(held);
  const uint32_t heldSize = held->getUncompressedSize();
  for (int i = 0; i < 10; ++i) {
    IPackedFrameData* packed = encode(32, 16, 2 + i);
    ASSERT_NE(packed, nullptr);
    EXPECT_NE(packed, held);
    packed->release();
  }
  EXPECT_EQ(bytesOf(held), heldBytes);
  EXPECT_EQ(held->getUncompressedSize(), heldSize);
  held->release();
}

TEST_F(FrameBufferReuse, APictureStillHeldIsNeverWrittenAndAFreedOneComesBack) {
  for (const char* codec : {"qoi", "jpeg"}) {
    SCOPED_TRACE(codec);
    makeCodec(codec);
    IPackedFrameData* first = encode(32, 16, 1);
    IPackedFrameData* other = encode(32, 16, 2);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(other, nullptr);
    const Bytes firstPixels = decodedAfresh(first);
    const Bytes otherPixels = decodedAfresh(other);
    ASSERT_NE(firstPixels, otherPixels);
    // Held as a frame, then as its picture alone (the frame let go): both keep their pixels while
    // the stream decodes more frames than the decoder keeps.
    for (bool imageOnly : {false, true}) {
      SCOPED_TRACE(imageOnly ? "picture held" : "frame held");
      IUnpackedFrameData* held = m_decoderContext->decode(first);
      ASSERT_NE(held, nullptr);
      IImage* heldImage = held->getSystemMemory(TRUE, FALSE);
      if (imageOnly) {
        held->release();
        held = nullptr;
      }
      for (int i = 0; i < 10; ++i) {
        IUnpackedFrameData* frame = m_decoderContext->decode(other);
        ASSERT_NE(frame, nullptr);
        EXPECT_NE(frame->getSystemMemory(FALSE, FALSE), heldImage);
        frame->release();
      }
      EXPECT_EQ(pixelsIn(heldImage), firstPixels);
      if (held != nullptr) {
        held->release();
      }
      heldImage->release();
    }
    // Once let go, a picture serves the next frame of its stream.
    IUnpackedFrameData* frame = m_decoderContext->decode(first);
    ASSERT_NE(frame, nullptr);
    const IImage* picture = frame->getSystemMemory(FALSE, FALSE);
    frame->release();
    frame = m_decoderContext->decode(other);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getSystemMemory(FALSE, FALSE), picture);
    EXPECT_EQ(pixelsIn(frame->getSystemMemory(FALSE, FALSE)), otherPixels);
    frame->release();
    first->release();
    other->release();
    releaseCodec();
  }
}

TEST_F(FrameBufferReuse, AFrameOfAnotherSizeGetsAPictureOfItsOwn) {
  makeQoiCodec({});
  const struct {
    uint32_t m_width;
    uint32_t m_height;
  } sizes[] = {{32, 16}, {16, 32}, {40, 20}, {32, 16}};
  for (const auto& s : sizes) {
    SCOPED_TRACE(testing::Message() << s.m_width << "x" << s.m_height);
    IPackedFrameData* packed = encode(s.m_width, s.m_height, s.m_width);
    ASSERT_NE(packed, nullptr);
    IUnpackedFrameData* frame = m_decoderContext->decode(packed);
    ASSERT_NE(frame, nullptr);
    const IImage* image = frame->getSystemMemory(FALSE, FALSE);
    EXPECT_EQ(frame->getWidth(), s.m_width);
    EXPECT_EQ(frame->getHeight(), s.m_height);
    EXPECT_EQ(image->getWidth(), s.m_width);
    EXPECT_EQ(image->getHeight(), s.m_height);
    EXPECT_EQ(pixelsIn(image), pixelsOf(s.m_width, s.m_height, s.m_width));
    frame->release();
    packed->release();
  }
}

}  // namespace zor_frame_buffer_reuse_test
