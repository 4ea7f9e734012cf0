// The built-in frame codecs work a stream's frames in memory they keep: once warm a frame takes
// nothing from the heap on either side (QOI plain, with LZ4 or zip, and JPEG, whole pictures and
// packed blocks), a picture or packed frame someone still holds is never written, and a frame of
// another size gets a picture of that size, in a free picture's block where one has room. A
// packed-block frame, a slice of a frame among them, writes its own blocks only, and the frames of
// a stream put together by their maps show exactly their pictures, whatever the reused pictures
// held before, and never a byte nobody wrote. A stream given back as the viewer gives it back makes
// no picture after its first frames, whatever sizes its slices' packed pictures take, and the
// pictures a burst made go once the stream no longer needs them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "zor_common/memory/heap_counts.h"
#include "zor_common/negotiation/frame_codec_info.h"
#include "zor_common/reflection/class_guids_picture.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_core/core_test_support.h"
#include "zor_picture/codec/decoded_frame_pool.h"
#include "zor_picture/codec/jpeg_frame_decoder.h"
#include "zor_picture/codec/jpeg_frame_decoder_context.h"
#include "zor_picture/codec/jpeg_frame_encoder.h"
#include "zor_picture/codec/qoi_frame_decoder.h"
#include "zor_picture/codec/qoi_frame_decoder_context.h"
#include "zor_picture/codec/qoi_frame_encoder.h"
#include "zor_picture/diffmap/diffmap.h"
#include "zor_picture/frame/unpacked_frame_data.h"
#include "zor_picture/image/image.h"
#include "zor_picture/picture_module.h"

namespace zor_frame_buffer_reuse_test {

using zor::CompressionTypeEnum;
using zor::IDiffmap;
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

  // RGBA pixels that differ from one seed to the next almost everywhere; the last ones made are kept,
  // since a frame's slices are each encoded from its whole picture.
  static const Bytes& pixelsOf(uint32_t p_width, uint32_t p_height, uint32_t p_seed) {
    static uint64_t s_key = 0;
    static Bytes s_pixels;
    const uint64_t key = (uint64_t{p_width} << 44) | (uint64_t{p_height} << 24) | p_seed;
    if (key != s_key) {
      s_pixels = makePixels(p_width, p_height, p_seed);
      s_key = key;
    }
    return s_pixels;
  }
  static Bytes makePixels(uint32_t p_width, uint32_t p_height, uint32_t p_seed) {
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
    const Bytes& pixels = pixelsOf(p_width, p_height, p_seed);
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
    IPackedFrameData* packed = encodeWithMap(p_width, p_height, p_seed, map);
    map->release();
    return packed;
  }

  // The packed frame of those pixels with the blocks p_map flags packed, carrying p_map; for the
  // caller.
  IPackedFrameData* encodeWithMap(uint32_t p_width, uint32_t p_height, uint32_t p_seed, IDiffmap* p_map) {
    IUnpackedFrameData* frame = frameOf(p_width, p_height, p_seed);
    frame->getUnpackedFrameDataReserved()->setDiffmap(p_map);
    IPackedFrameData* packed = m_encoderContext->encode(frame);
    if (packed != nullptr) {
      packed->getPackedFrameDataReserved()->setDiffmap(p_map);
    }
    frame->release();
    return packed;
  }

  // The slices of a frame as the server cuts them: p_count maps that share the blocks p_map flags
  // out in row order, each a run of about the same count; for the caller.
  static std::vector<IDiffmap*> slicesOf(IDiffmap* p_map, uint32_t p_count) {
    const uint32_t flagged = p_map->getNumOfBlocks();
    std::vector<IDiffmap*> slices;
    for (uint32_t k = 0; k < p_count; ++k) {
      slices.push_back(p_map->createSlice(flagged * k / p_count, flagged * (k + 1) / p_count - 1));
    }
    return slices;
  }

  // Calls p_visit(offset, length, flagged) for each stretch of p_image's pixel rows that one block
  // covers, flagged when p_map flags the block.
  template <typename F>
  static void walkBlockRows(const IImage* p_image, const IDiffmap* p_map, F p_visit) {
    const size_t bytesPerPixel = p_image->getBitsPerPixel() / 8;
    const uint32_t blockWidth = p_map->getBlockWidth();
    const uint8_t* blocks = p_map->getData();
    for (uint32_t y = 0; y < p_image->getHeight(); ++y) {
      const uint8_t* row = blocks + size_t{y / p_map->getBlockHeight()} * p_map->getHBlocks();
      for (uint32_t x = 0; x < p_image->getWidth(); x += blockWidth) {
        const uint32_t width = std::min(blockWidth, p_image->getWidth() - x);
        p_visit(size_t{y} * p_image->getPitch() + x * bytesPerPixel, width * bytesPerPixel, row[x / blockWidth] != 0);
      }
    }
  }

  // p_pixels (the bytes of a picture of p_image's shape) in the blocks p_map flags, in row order.
  static Bytes flaggedBytesOf(const uint8_t* p_pixels, const IImage* p_image, const IDiffmap* p_map) {
    Bytes bytes;
    walkBlockRows(p_image, p_map, [&](size_t p_at, size_t p_length, bool p_flagged) {
      if (p_flagged) {
        bytes.insert(bytes.end(), p_pixels + p_at, p_pixels + p_at + p_length);
      }
    });
    return bytes;
  }
  static Bytes flaggedBytes(const IImage* p_image, const IDiffmap* p_map) {
    return flaggedBytesOf(p_image->getData(), p_image, p_map);
  }

  // The bytes of p_image outside the blocks p_map flags that no longer hold p_was.
  static uint64_t changedOutside(const IImage* p_image, const IDiffmap* p_map, uint8_t p_was) {
    uint64_t changed = 0;
    walkBlockRows(p_image, p_map, [&](size_t p_at, size_t p_length, bool p_flagged) {
      if (!p_flagged) {
        const uint8_t* bytes = p_image->getData() + p_at;
        changed += static_cast<uint64_t>(std::count_if(bytes, bytes + p_length, [&](uint8_t p_byte) {
          return p_byte != p_was;
        }));
      }
    });
    return changed;
  }

  // Copies the blocks p_frame's map flags into p_picture (of the frame's shape), as the viewer
  // puts a frame's changed blocks on its screen.
  static void composeFlagged(Bytes& p_picture, IUnpackedFrameData* p_frame) {
    const IImage* image = p_frame->getSystemMemory(FALSE, FALSE);
    walkBlockRows(image, p_frame->getDiffmap(FALSE), [&](size_t p_at, size_t p_length, bool p_flagged) {
      if (p_flagged) {
        std::copy(image->getData() + p_at, image->getData() + p_at + p_length, p_picture.begin() + p_at);
      }
    });
  }

  // The pixels a context that never decoded before gives for p_packed; with packed blocks, those of
  // the blocks its map flags, in row order.
  Bytes decodedAfresh(IPackedFrameData* p_packed) {
    IFrameDecoderContext* fresh = m_decoder->createFrameDecoderContext();
    IUnpackedFrameData* frame = fresh->decode(p_packed);
    Bytes pixels;
    if (frame != nullptr) {
      const IImage* image = frame->getSystemMemory(FALSE, FALSE);
      pixels = frame->getDiffmap(FALSE) != nullptr ? flaggedBytes(image, frame->getDiffmap(FALSE)) : pixelsIn(image);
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

  // The pictures the stream's decoder context has made so far, whole frames and packed blocks'.
  uint64_t picturesMade() const {
    if (const auto* qoi = dynamic_cast<const zor::QoiFrameDecoderContext*>(m_decoderContext)) {
      return qoi->getLevel().m_frames.getPicturesMade() + qoi->getLevel().m_packedPictures.getPicturesMade();
    }
    const auto* jpeg = dynamic_cast<const zor::JpegFrameDecoderContext*>(m_decoderContext);
    EXPECT_NE(jpeg, nullptr);
    return jpeg != nullptr
               ? jpeg->getLevel().m_frames.getPicturesMade() + jpeg->getLevel().m_packedPictures.getPicturesMade()
               : 0;
  }

  static void releaseAll(std::vector<IUnpackedFrameData*>& p_frames) {
    for (IUnpackedFrameData* frame : p_frames) {
      frame->release();
    }
    p_frames.clear();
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

// The road's frames carry packed blocks: they are drawn into the stream's pooled pictures too, over
// what the picture held before, which stays where the frame's map flags nothing.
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
    const Bytes wholePixels = pixelsIn(picture);
    frame->release();
    frame = m_decoderContext->decode(packed[0]);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getSystemMemory(FALSE, FALSE), picture);
    EXPECT_EQ(frame->getDiffmap(FALSE), packed[0]->getDiffmap(FALSE));
    // Byte for byte: the new frame's blocks where its map flags them, the whole frame's elsewhere.
    Bytes expected = wholePixels;
    IFrameDecoderContext* fresh = m_decoder->createFrameDecoderContext();
    IUnpackedFrameData* reference = fresh->decode(packed[0]);
    ASSERT_NE(reference, nullptr);
    composeFlagged(expected, reference);
    reference->release();
    fresh->release();
    EXPECT_EQ(pixelsIn(picture), expected);
    if (std::string(c.m_codec) == "qoi") {
      EXPECT_EQ(wholePixels, pixelsOf(96, 64, 1));
      EXPECT_EQ(flaggedBytes(picture, frame->getDiffmap(FALSE)),
                flaggedBytesOf(pixelsOf(96, 64, 2).data(), picture, frame->getDiffmap(FALSE)));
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
    EXPECT_EQ(flaggedBytes(frame->getSystemMemory(FALSE, FALSE), frame->getDiffmap(FALSE)), decodedAfresh(packed[1]));
    frame->release();
    whole->release();
    for (IPackedFrameData* p : packed) {
      p->release();
    }
    releaseCodec();
  }
}

// A 1920 x 1080 frame in four slices, each decoded into the stream's one pooled picture: a slice
// writes the blocks it carries and not one byte beside them (the picture was filled with a mark
// before each slice), and those blocks are the slice's own.
TEST_F(FrameBufferReuse, EachSliceOfAFullHdFrameWritesOnlyItsOwnBlocks) {
  constexpr uint32_t WIDTH = 1920;
  constexpr uint32_t HEIGHT = 1080;
  constexpr uint8_t MARK = 0x5A;
  for (const char* codec : {"qoi", "jpeg"}) {
    SCOPED_TRACE(codec);
    makeCodec(codec, {}, true);
    zor::Diffmap* map = new zor::Diffmap();
    ASSERT_TRUE(map->init(WIDTH, HEIGHT, 32, 32, 1));
    const std::vector<IDiffmap*> slices = slicesOf(map, 4);
    std::vector<IPackedFrameData*> packed;
    for (IDiffmap* slice : slices) {
      packed.push_back(encodeWithMap(WIDTH, HEIGHT, 7, slice));
      ASSERT_NE(packed.back(), nullptr);
    }
    IUnpackedFrameData* frame = m_decoderContext->decode(packed[0]);
    ASSERT_NE(frame, nullptr);
    IImage* picture = frame->getSystemMemory(FALSE, FALSE);
    frame->release();
    for (size_t k = 0; k < packed.size(); ++k) {
      SCOPED_TRACE(testing::Message() << "slice " << k);
      std::fill(picture->getData(), picture->getData() + picture->getSize(), MARK);
      frame = m_decoderContext->decode(packed[k]);
      ASSERT_NE(frame, nullptr);
      ASSERT_EQ(frame->getSystemMemory(FALSE, FALSE), picture);
      EXPECT_EQ(changedOutside(picture, slices[k], MARK), 0u);
      const Bytes drawn = flaggedBytes(picture, slices[k]);
      EXPECT_EQ(drawn, decodedAfresh(packed[k]));
      if (std::string(codec) == "qoi") {
        EXPECT_EQ(drawn, flaggedBytesOf(pixelsOf(WIDTH, HEIGHT, 7).data(), picture, slices[k]));
      }
      frame->release();
    }
    for (size_t k = 0; k < packed.size(); ++k) {
      packed[k]->release();
      slices[k]->release();
    }
    map->release();
    releaseCodec();
  }
}

// A stream of frames in four slices, each frame's slices decoded and held together as the viewer
// holds them until its turn, so that the pooled pictures go round and each is reused for a slice of
// another frame: the frames put together by their maps show, after each frame, exactly its picture
// (for QOI the very pixels encoded, for JPEG what a fresh decoder gives), never a block of an
// earlier frame that a reused picture still holds.
TEST_F(FrameBufferReuse, MultiSliceFramesThroughReusedPicturesShowExactlyTheirPictures) {
  constexpr uint32_t WIDTH = 1920;
  constexpr uint32_t HEIGHT = 1080;
  const uint32_t hBlocks = 60;
  const uint32_t vBlocks = 34;
  // Each frame's changed blocks: all of them, a band of rows, a checkerboard, one column.
  const std::vector<std::function<bool(uint32_t, uint32_t)>> changes = {
      [](uint32_t, uint32_t) { return true; },
      [](uint32_t, uint32_t p_row) { return p_row >= 8 && p_row < 20; },
      [](uint32_t p_column, uint32_t p_row) { return (p_column + p_row) % 2 == 0; },
      [](uint32_t p_column, uint32_t) { return p_column == 59; },
  };
  for (const char* codec : {"qoi", "jpeg"}) {
    SCOPED_TRACE(codec);
    makeCodec(codec, {}, true);
    Bytes shown(size_t{WIDTH} * HEIGHT * 4, 0);
    Bytes expected = shown;
    for (uint32_t f = 0; f < changes.size(); ++f) {
      SCOPED_TRACE(testing::Message() << "frame " << f);
      const uint32_t seed = 11 + f;
      zor::Diffmap* map = new zor::Diffmap();
      ASSERT_TRUE(map->init(WIDTH, HEIGHT, 32, 32, 0));
      for (uint32_t r = 0; r < vBlocks; ++r) {
        for (uint32_t c = 0; c < hBlocks; ++c) {
          map->getData()[size_t{r} * hBlocks + c] = changes[f](c, r) ? 1 : 0;
        }
      }
      const std::vector<IDiffmap*> slices = slicesOf(map, 4);
      std::vector<IUnpackedFrameData*> held;
      for (IDiffmap* slice : slices) {
        IPackedFrameData* packed = encodeWithMap(WIDTH, HEIGHT, seed, slice);
        ASSERT_NE(packed, nullptr);
        held.push_back(m_decoderContext->decode(packed));
        ASSERT_NE(held.back(), nullptr);
        // What the slice's blocks are, as a fresh decoder gives them, in the expected picture.
        IFrameDecoderContext* fresh = m_decoder->createFrameDecoderContext();
        IUnpackedFrameData* reference = fresh->decode(packed);
        ASSERT_NE(reference, nullptr);
        composeFlagged(expected, reference);
        reference->release();
        fresh->release();
        packed->release();
      }
      for (IUnpackedFrameData* frame : held) {
        composeFlagged(shown, frame);
        frame->release();
      }
      EXPECT_TRUE(shown == expected);
      if (std::string(codec) == "qoi") {
        const Bytes& source = pixelsOf(WIDTH, HEIGHT, seed);
        uint64_t wrong = 0;
        for (size_t i = 0; i < source.size(); ++i) {
          const size_t block = (i / 4 / WIDTH / 32) * hBlocks + (i / 4 % WIDTH) / 32;
          wrong += map->getData()[block] != 0 && shown[i] != source[i] ? 1 : 0;
        }
        EXPECT_EQ(wrong, 0u);
      }
      for (IDiffmap* slice : slices) {
        slice->release();
      }
      map->release();
    }
    releaseCodec();
  }
}

// A stream of one size given back as the viewer's main loop gives it back: the slices of a frame
// wait until the frame is whole, and a turn takes every frame whole when it begins and lets them
// all go after their upload, while the stream decodes the next frame; one turn in four comes a
// frame late (its drawing took longer than a frame) and takes two. Once the first frames have made
// the pictures that takes (up to three frames of four slices held at once), no frame makes one,
// also where what changes differs from frame to frame, so that each slice's packed picture has a
// size of its own among a few that recur, as on the viewer's road.
TEST_F(FrameBufferReuse, AStreamGivenBackAsTheViewerDoesMakesNoPictureAfterItsFirstFrames) {
  constexpr uint32_t WIDTH = 256;
  constexpr uint32_t HEIGHT = 128;
  constexpr uint32_t FIRST_FRAMES = 8;
  constexpr uint32_t FRAMES = 200;
  typedef std::function<bool(uint32_t, uint32_t)> Change;
  // Of the 8 x 4 blocks: every one, as on a desktop that changes whole.
  const std::vector<Change> whole = {[](uint32_t, uint32_t) { return true; }};
  // A band, every block, a column, a window and a checkerboard: 16, 32, 4, 15 and 16 blocks, cut
  // into slices of 1 to 8 blocks whose packed pictures take four sizes between them.
  const std::vector<Change> changing = {
      [](uint32_t, uint32_t p_row) { return p_row == 1 || p_row == 2; },
      [](uint32_t, uint32_t) { return true; },
      [](uint32_t p_column, uint32_t) { return p_column == 5; },
      [](uint32_t p_column, uint32_t p_row) { return p_column >= 2 && p_column < 7 && p_row < 3; },
      [](uint32_t p_column, uint32_t p_row) { return (p_column + p_row) % 2 == 0; },
  };
  const struct {
    const char* m_name;
    const char* m_codec;
    std::vector<CompressionTypeEnum> m_compressions;
    uint32_t m_slices;
    const std::vector<Change>* m_changes;
  } cases[] = {{"qoi, four slices", "qoi", {}, 4, &whole},
               {"jpeg, four slices", "jpeg", {}, 4, &whole},
               {"qoi, whole frames", "qoi", {}, 1, &whole},
               {"qoi, four slices changing", "qoi", {}, 4, &changing},
               {"qoi lz4, four slices changing", "qoi", {CompressionTypeEnum::LZ4}, 4, &changing},
               {"jpeg, four slices changing", "jpeg", {}, 4, &changing}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.m_name);
    const bool sliced = c.m_slices > 1;
    makeCodec(c.m_codec, c.m_compressions, sliced);
    // Each pattern's frame, encoded once and sent again each time the pattern comes round.
    std::vector<std::vector<IPackedFrameData*>> packed;
    std::vector<IDiffmap*> maps;
    for (uint32_t k = 0; k < c.m_changes->size(); ++k) {
      zor::Diffmap* map = new zor::Diffmap();
      ASSERT_TRUE(map->init(WIDTH, HEIGHT, 32, 32, 0));
      for (uint32_t block = 0; block < map->getSize(); ++block) {
        map->getData()[block] = (*c.m_changes)[k](block % map->getHBlocks(), block / map->getHBlocks()) ? 1 : 0;
      }
      maps.push_back(map);
      packed.emplace_back();
      for (IDiffmap* slice : sliced ? slicesOf(map, c.m_slices) : std::vector<IDiffmap*>{}) {
        packed.back().push_back(encodeWithMap(WIDTH, HEIGHT, k + 1, slice));
        maps.push_back(slice);
      }
      if (!sliced) {
        packed.back().push_back(encode(WIDTH, HEIGHT, k + 1));
      }
      for (IPackedFrameData* p : packed.back()) {
        ASSERT_NE(p, nullptr);
      }
    }
    std::vector<IUnpackedFrameData*> waiting;
    uint64_t afterFirstFrames = 0;
    for (uint32_t f = 0; f < FIRST_FRAMES + FRAMES; ++f) {
      std::vector<IUnpackedFrameData*> frame;
      for (IPackedFrameData* p : packed[f % packed.size()]) {
        frame.push_back(m_decoderContext->decode(p));
        ASSERT_NE(frame.back(), nullptr);
      }
      if (f % 4 != 3) {
        releaseAll(waiting);
      }
      waiting.insert(waiting.end(), frame.begin(), frame.end());
      if (f + 1 == FIRST_FRAMES) {
        afterFirstFrames = picturesMade();
      }
    }
    releaseAll(waiting);
    EXPECT_GT(afterFirstFrames, 0u);
    EXPECT_EQ(picturesMade(), afterFirstFrames);
    for (std::vector<IPackedFrameData*>& frames : packed) {
      for (IPackedFrameData* p : frames) {
        p->release();
      }
    }
    for (IDiffmap* map : maps) {
      map->release();
    }
    releaseCodec();
  }
}

// A free picture with room serves a smaller frame, and a packed-block frame drawn into a picture
// whose block a smaller whole picture wrote only in part shows nothing but zeros beside its own
// blocks, never bytes that nobody wrote.
TEST_F(FrameBufferReuse, APictureWithRoomServesASmallerFrameAndShowsNoByteNobodyWrote) {
  for (const char* codec : {"qoi", "jpeg"}) {
    SCOPED_TRACE(codec);
    makeCodec(codec, {}, true);
    // 96 x 64 pixels: three blocks across, two down; the packed frame carries one of them.
    IPackedFrameData* large = encode(96, 64, 1);
    IPackedFrameData* small = encode(32, 16, 2);
    IPackedFrameData* block = encodeBlocks(96, 64, 3, {0, 0, 0, 0, 1, 0});
    ASSERT_NE(large, nullptr);
    ASSERT_NE(small, nullptr);
    ASSERT_NE(block, nullptr);
    // The large picture is held, so the small one is made (to hold the large size) and then taken.
    IUnpackedFrameData* held = m_decoderContext->decode(large);
    ASSERT_NE(held, nullptr);
    IUnpackedFrameData* frame = m_decoderContext->decode(small);
    ASSERT_NE(frame, nullptr);
    const IImage* picture = frame->getSystemMemory(FALSE, FALSE);
    frame->release();
    frame = m_decoderContext->decode(block);
    ASSERT_NE(frame, nullptr);
    const IImage* drawn = frame->getSystemMemory(FALSE, FALSE);
    EXPECT_EQ(drawn, picture);
    EXPECT_EQ(drawn->getWidth(), 96u);
    EXPECT_EQ(drawn->getHeight(), 64u);
    EXPECT_EQ(changedOutside(drawn, frame->getDiffmap(FALSE), 0), 0u);
    EXPECT_EQ(flaggedBytes(drawn, frame->getDiffmap(FALSE)), decodedAfresh(block));
    const uint64_t made = picturesMade();
    frame->release();
    // The small frame again, into the same block shaped back to it.
    frame = m_decoderContext->decode(small);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(picturesMade(), made);
    EXPECT_EQ(pixelsIn(frame->getSystemMemory(FALSE, FALSE)), decodedAfresh(small));
    frame->release();
    held->release();
    for (IPackedFrameData* p : {large, small, block}) {
      p->release();
    }
    releaseCodec();
  }
}

// The pictures a burst made (twenty frames held at once) go once the stream has run a while
// needing one at a time: the next burst makes them again, all but the one still in use, rather
// than finding the first burst's memory kept.
TEST_F(FrameBufferReuse, PicturesABurstMadeGoOnceTheStreamNoLongerNeedsThem) {
  constexpr uint32_t BURST = 20;
  makeQoiCodec({});
  IPackedFrameData* packed = encode(32, 16, 1);
  ASSERT_NE(packed, nullptr);
  auto burst = [&] {
    std::vector<IUnpackedFrameData*> held;
    for (uint32_t i = 0; i < BURST; ++i) {
      held.push_back(m_decoderContext->decode(packed));
      ASSERT_NE(held.back(), nullptr);
    }
    releaseAll(held);
  };
  burst();
  const uint64_t afterBurst = picturesMade();
  EXPECT_EQ(afterBurst, BURST);
  for (uint64_t i = 0; i <= zor::DecodedFramePool::IDLE_ACQUIRES; ++i) {
    IUnpackedFrameData* frame = m_decoderContext->decode(packed);
    ASSERT_NE(frame, nullptr);
    frame->release();
  }
  EXPECT_EQ(picturesMade(), afterBurst);
  burst();
  EXPECT_EQ(picturesMade(), afterBurst + BURST - 1);
  packed->release();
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
