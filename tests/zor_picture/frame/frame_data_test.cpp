/*
 * Checks the frames that carry a picture, unpacked or packed, and the texture and read-back
 * context beside them. Values go in through each object's reserved companion and are read back
 * through its public getters. An unpacked frame can fill its system image from its texture, which
 * happens once and is then kept; a packed frame holds bytes, sizes, a frame number and a diffmap,
 * and can be cloned, cleared, saved and loaded. Reference counts run through the tests: a count of
 * 0 means one holder, so an object just made stands at 0 and each further holder adds 1.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "zor_common/containers/array.h"
#include "zor_common/runtime/data_file.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/application/object_factory_slots_picture.h"
#include "zor_common/wrappers/w_shared_texture.h"
#include "zor_core/core_test_support.h"
#include "zor_picture/diffmap/diffmap.h"
#include "zor_picture/frame/packed_frame_data.h"
#include "zor_picture/frame/readback_context.h"
#include "zor_picture/frame/shared_texture.h"
#include "zor_picture/frame/unpacked_frame_data.h"
#include "zor_picture/image/image.h"
#include "zor_picture/palette/palette.h"

namespace zor_frame_data_test {

using zor::Array;
using zor::Diffmap;
using zor::IDiffmap;
using zor::IImage;
using zor::IObject;
using zor::IPackedFrameData;
using zor::PackedFrameData;
using zor::SharedTexture;
using zor::String;
using zor::UnpackedFrameData;

// Pairs each interface with the concrete class to be made for it. Core initialization comes before
// the registrations, and both need the application data set up by the base fixture.
class FrameDataTest : public zor_core_test::InstalledApplicationData {
 protected:
  void SetUp() override {
    InstalledApplicationData::SetUp();
    ASSERT_TRUE(m_appData->coreInitialize());
    zor_addClassAllocators<zor::IDiffmap, Diffmap>(m_appData);
    zor_addClassAllocators<zor::IPalette, zor::Palette>(m_appData);
    zor_addClassAllocators<zor::IImage, zor::Image>(m_appData);
    zor_addClassAllocators<zor::ISharedTexture, SharedTexture>(m_appData);
    zor_addClassAllocators<zor::IReadbackContext, zor::ReadbackContext>(m_appData);
    zor_addClassAllocators<zor::IUnpackedFrameData, UnpackedFrameData>(m_appData);
    zor_addClassAllocators<zor::IPackedFrameData, PackedFrameData>(m_appData);
  }
};

// A device texture that reads back into a new 4 x 2 image and counts its read-backs; its size and
// format come from the base texture.
class CountingTexture : public zor::WSharedTexture {
 public:
  CountingTexture() { initObjectInterface(); }
  // Ignores the image it is offered and returns a new one that the receiver has to release. The
  // attempt is counted before the failure switch is looked at, so a failed read-back counts as
  // well. The counter is a plain int: the threaded test may read it only after joining its
  // threads.
  IImage* copyToSystemMemory(IImage*) const override {
    ++m_copies;
    if (!m_works) {
      return nullptr;
    }
    zor::Image* image = new zor::Image();
    image->init(4, 2, 0, zor::PixelFormatEnum::RGB_24, zor::ColorSpaceEnum::RGB, zor::PixelFormatEnum::NONE, 0);
    return image;
  }
  mutable int m_copies = 0;
  bool_t m_works = TRUE;
};

// One block is flagged as changed by writing to the map's data. For 40 x 20 pixels the 16 x 16
// blocks form a grid of 3 x 2, yet getNumOfBlocks is expected to answer 1 in the tests below: it
// counts the changed blocks, not all six.
Diffmap* makeMap(uint32_t p_width, uint32_t p_height) {
  Diffmap* map = new Diffmap();
  EXPECT_TRUE(map->init(p_width, p_height, 16, 16, 0));
  map->getData()[0] = 1;
  return map;
}

// Each number differs from the others and from zero, so a getter that answers the wrong field, or
// a field lost on the way, is noticed.
PackedFrameData* makePacked() {
  PackedFrameData* frame = new PackedFrameData();
  zor::PackedFrameDataReserved* reserved = frame->getPackedFrameDataReserved();
  reserved->setWidth(40);
  reserved->setHeight(20);
  reserved->setVideoFrameID(7);
  Array<uint8_t> bytes;
  const uint8_t values[3] = {1, 2, 3};
  bytes.pushBackRange(values, 3);
  reserved->setPackedData(bytes);
  Diffmap* map = makeMap(40, 20);
  reserved->setDiffmap(map);
  // The frame took its own reference in setDiffmap. Giving up this one leaves the frame as the
  // map's only holder, so the map goes away with the frame.
  map->release();
  reserved->setUncompressedSize(120);
  return frame;
}

TEST_F(FrameDataTest, ReadingBackFromTheTextureHappensOnceAndTheFrameKeepsTheImage) {
  CountingTexture* texture = new CountingTexture();
  UnpackedFrameData* frame = new UnpackedFrameData();
  // The frame adds its own reference to the texture, which is why the test can still read the
  // texture's counters after the frame is gone.
  frame->getUnpackedFrameDataReserved()->setGPUMemory(texture);
  // The first argument asks for a reference of the caller's own, the second allows a read-back.
  // With the second FALSE and no image held yet, the answer is null and the texture is left alone.
  EXPECT_EQ(frame->getSystemMemory(TRUE, FALSE), nullptr);
  EXPECT_EQ(texture->m_copies, 0);

  IImage* first = frame->getSystemMemory(FALSE, TRUE);
  ASSERT_NE(first, nullptr);
  // A count of 0 is one holder: the frame's.
  EXPECT_EQ(first->getRefCount(), 0u);
  EXPECT_EQ(frame->getSystemMemory(FALSE, TRUE), first);
  // The same image as before, but now with a reference for the caller: the count goes from 0 to 1
  // and held must be released. The pointers got with FALSE are only borrowed and end with the
  // frame.
  IImage* held = frame->getSystemMemory(TRUE, TRUE);
  EXPECT_EQ(held, first);
  EXPECT_EQ(first->getRefCount(), 1u);
  held->release();
  EXPECT_EQ(texture->m_copies, 1);
  frame->release();
  EXPECT_EQ(texture->getRefCount(), 0u);
  texture->release();
}

// Four threads ask a frame that has no image yet. If checking for the image and storing it were
// not one guarded step, two of them could each start a read-back and get different images.
TEST_F(FrameDataTest, ThreadsAskingTogetherMakeOneReadBackAndAFailureIsLogged) {
  CountingTexture* texture = new CountingTexture();
  UnpackedFrameData* frame = new UnpackedFrameData();
  frame->getUnpackedFrameDataReserved()->setGPUMemory(texture);
  std::vector<std::thread> threads;
  // Sized before the threads start, so each one writes its own element and the vector does not
  // move. The index is captured by value because the loop goes on changing it.
  std::vector<IImage*> images(4, nullptr);
  for (int i = 0; i < 4; ++i) {
    threads.emplace_back([&, i] { images[i] = frame->getSystemMemory(FALSE, TRUE); });
  }
  for (std::thread& thread : threads) {
    thread.join();
  }
  EXPECT_EQ(texture->m_copies, 1);
  for (IImage* image : images) {
    EXPECT_EQ(image, images[0]);
  }
  frame->release();

  // Needs a new frame, since the first one already had its image and would not have asked the
  // texture again. The texture is reused with its read-back switched off.
  frame = new UnpackedFrameData();
  texture->m_works = FALSE;
  frame->getUnpackedFrameDataReserved()->setGPUMemory(texture);
  const std::string log = zor_core_test::captureStdout([&] { EXPECT_EQ(frame->getSystemMemory(TRUE, TRUE), nullptr); });
  EXPECT_NE(log.find("Unable to get system memory from GPU memory"), std::string::npos) << log;
  frame->release();
  texture->release();
}

// Follows the counts step by step: the map starts at 0 and reaches 2 with two frames holding it,
// while the image reaches 1 with one frame. Setting the same objects again must leave both numbers
// as they are; a setter that only added a reference would raise them, and one that only released
// would lower them.
TEST_F(FrameDataTest, SettingTheHeldObjectKeepsItAndItsCount) {
  UnpackedFrameData* unpacked = new UnpackedFrameData();
  PackedFrameData* packed = makePacked();
  Diffmap* map = makeMap(40, 20);
  zor::Image* image = new zor::Image();
  unpacked->getUnpackedFrameDataReserved()->setDiffmap(map);
  unpacked->getUnpackedFrameDataReserved()->setSystemMemory(image);
  // Replaces the map that makePacked had put in, so both frames now share this one.
  packed->getPackedFrameDataReserved()->setDiffmap(map);
  EXPECT_EQ(map->getRefCount(), 2u);
  unpacked->getUnpackedFrameDataReserved()->setDiffmap(map);
  packed->getPackedFrameDataReserved()->setDiffmap(map);
  unpacked->getUnpackedFrameDataReserved()->setSystemMemory(image);
  EXPECT_EQ(map->getRefCount(), 2u);
  EXPECT_EQ(image->getRefCount(), 1u);
  IDiffmap* lent = packed->getDiffmap(TRUE);
  EXPECT_EQ(map->getRefCount(), 3u);
  lent->release();
  // Clearing an unpacked frame is Object's: the frame keeps what its producer set.
  unpacked->clear();
  EXPECT_EQ(unpacked->getDiffmap(FALSE), map);
  // Releasing the unpacked frame takes the map from 2 to 1 and the image from 1 to 0. Clearing the
  // packed frame then takes the map to 0, leaving the test as the last holder of both.
  unpacked->release();
  packed->clear();
  EXPECT_EQ(packed->getDiffmap(FALSE), nullptr);
  EXPECT_EQ(packed->getPackedData().getSize(), 0u);
  EXPECT_EQ(map->getRefCount(), 0u);
  EXPECT_EQ(image->getRefCount(), 0u);
  packed->release();
  map->release();
  image->release();
}

// The clone gets a map of its own with the same flagged block, so changing one frame's map does
// not touch the other's. The frame number 7 is not carried over and reads 0, unlike in a save and
// load, which keeps it.
TEST_F(FrameDataTest, ACloneOfAPackedFrameHasItsOwnMapAndNoFrameNumber) {
  PackedFrameData* frame = makePacked();
  IPackedFrameData* copy = dynamic_cast<IPackedFrameData*>(frame->clone());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->getVideoFrameID(), 0u);
  EXPECT_EQ(copy->getWidth(), 40u);
  EXPECT_EQ(copy->getHeight(), 20u);
  EXPECT_EQ(copy->getUncompressedSize(), 120u);
  ASSERT_EQ(copy->getPackedData().getSize(), 3u);
  EXPECT_EQ(copy->getPackedData()[2], 3);
  ASSERT_NE(copy->getDiffmap(FALSE), nullptr);
  EXPECT_NE(copy->getDiffmap(FALSE), frame->getDiffmap(FALSE));
  EXPECT_EQ(copy->getDiffmap(FALSE)->getNumOfBlocks(), 1u);
  copy->release();
  frame->release();
}

TEST_F(FrameDataTest, APackedFrameRoundTripsAndAMapOfAnotherSizeIsRefused) {
  for (const char* format : {"zbf", "raw"}) {
    SCOPED_TRACE(format);
    PackedFrameData* frame = makePacked();
    Array<unsigned char> bytes;
    ASSERT_TRUE(zor_saveToData(frame, bytes, String(format), FALSE, String()));
    IObject* loaded = zor_loadFromData(bytes, String(format), String());
    IPackedFrameData* read = dynamic_cast<IPackedFrameData*>(loaded);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->getVideoFrameID(), 7u);
    EXPECT_EQ(read->getWidth(), 40u);
    EXPECT_EQ(read->getHeight(), 20u);
    EXPECT_EQ(read->getUncompressedSize(), 120u);
    EXPECT_EQ(read->getPackedData().getSize(), 3u);
    ASSERT_NE(read->getDiffmap(FALSE), nullptr);
    EXPECT_EQ(read->getDiffmap(FALSE)->getNumOfBlocks(), 1u);
    // Ends the use of read as well, which points to the same object. The variable loaded is then
    // reused for the refused read.
    loaded->release();

    // The frame claims 41 pixels of width while its map describes 40.
    frame->getPackedFrameDataReserved()->setWidth(41);
    bytes.clear();
    // Saving does not compare the two sizes, so the mismatched frame is written successfully; the
    // refusal comes when it is read.
    ASSERT_TRUE(zor_saveToData(frame, bytes, String(format), FALSE, String()));
    const std::string log = zor_core_test::captureStdout([&] { loaded = zor_loadFromData(bytes, String(format), String()); });
    EXPECT_EQ(loaded, nullptr);
    EXPECT_NE(log.find("Diffmap image size 40x20 is different than frame size 41x20"), std::string::npos) << log;
    frame->release();
  }
}

TEST_F(FrameDataTest, TheBaseTextureAndReadbackContextAnswerNeutrally) {
  // The device texture answers its size and format from the base, as set through the companion.
  CountingTexture* texture = new CountingTexture();
  EXPECT_EQ(texture->getWidth(), 0u);
  texture->getSharedTextureReserved()->setWidth(64);
  texture->getSharedTextureReserved()->setHeight(32);
  // The companion takes the format as a plain number, while the getter answers with the enum.
  texture->getSharedTextureReserved()->setFormat(static_cast<uint32_t>(zor::PixelFormatEnum::RGB_24));
  EXPECT_EQ(texture->getWidth(), 64u);
  EXPECT_EQ(texture->getHeight(), 32u);
  EXPECT_EQ(texture->getFormat(), zor::PixelFormatEnum::RGB_24);
  EXPECT_EQ(texture->getClassName(), String("SharedTexture"));
  texture->release();

  // These two live on the stack and are not released, unlike the texture above.
  SharedTexture base;
  // Starting from 9 shows that both outputs are set to 0 even though the call returns FALSE.
  uint32_t first = 9;
  uint32_t second = 9;
  EXPECT_FALSE(base.getDeviceInfo(first, second));
  EXPECT_EQ(first + second, 0u);
  EXPECT_EQ(base.copyToSystemMemory(nullptr), nullptr);
  EXPECT_EQ(base.getReadbackContext(1), nullptr);
  zor::ReadbackContext context;
  EXPECT_EQ(context.getAdapterID(), 0u);
  EXPECT_FALSE(context.initialize(nullptr));
  EXPECT_NE(context.getReadbackContextReserved(), nullptr);
}

}  // namespace zor_frame_data_test
