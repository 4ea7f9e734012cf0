// The frame update: its keys in their wire order in every format, the diffmap carried as four
// counts and zip-compressed blocks, dropped with a WARN when it does not fit the frame, and held by
// one reference that a copy never shares.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <utility>

#include "zor_common/picture/i_diffmap.h"
#include "zor_common/reflection/class_guids_picture.h"
#include "zor_common/remote/i_display_remote_messages.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_remote/remote_test_support.h"

namespace zor_frame_update_test {

using zor::IDiffmap;
using zor::IFrameUpdateDisplayRemoteMessage;
using zor::String;
using zor_core_test::captureStdout;
using zor_core_test::contains;
using zor_remote_test::documentOf;
using zor_remote_test::hexOf;
using zor_remote_test::loadAs;
using zor_remote_test::make;
using zor_remote_test::RemoteModuleReady;

// Cuts off everything before "fileObject", so the expected strings need not pin the file header.
// The cut also drops the "<" of the xml tag and the opening quote of the json key, which is why
// the expected texts start with the bare word. A document without the word comes back whole, so a
// failed comparison shows all of it.
std::string objectOf(const std::string& p_document) {
  const size_t at = p_document.find("fileObject");
  return at == std::string::npos ? p_document : p_document.substr(at);
}

// A p_width x p_height map in blocks of p_block pixels, block i holding i % 251.
IDiffmap* makeDiffmap(uint32_t p_width, uint32_t p_height, uint32_t p_block) {
  // The caller owns the returned map and must release it, also after handing it to a frame.
  IDiffmap* diffmap = zor_createObjectAs<IDiffmap>(ZOR_DIFFMAP_CLASS_GUID);
  // The last argument is the value every block starts with: 0 here, 1 in the wire order test,
  // where both blocks come out flagged.
  EXPECT_TRUE(diffmap->init(p_width, p_height, p_block, p_block, 0));
  // The remainder keeps the value within one byte and gives neighbouring blocks different values,
  // so shifted or swapped blocks show up. Block 250 holds 250 and block 251 starts again at 0.
  for (uint64_t i = 0; i < diffmap->getSize(); ++i) {
    diffmap->getData()[i] = static_cast<uint8_t>(i % 251);
  }
  return diffmap;
}

// Every field gets a fixed value that the tests check by number later; only the size and the
// diffmap vary. The frame takes its own reference to p_diffmap, so the caller still has to release
// the one it holds. A null p_diffmap makes a frame without blocks.
IFrameUpdateDisplayRemoteMessage* makeFrame(uint32_t p_width, uint32_t p_height, IDiffmap* p_diffmap) {
  auto* frame = make<IFrameUpdateDisplayRemoteMessage>("@301");
  // ASSERT_NE returns without a value and so compiles only in void functions; this helper returns
  // the frame and has to use EXPECT_NE.
  EXPECT_NE(frame, nullptr);
  frame->setFrameStreamID(3);
  // One bit above the 32-bit range: 4294967298 in decimal. A format that cut the ID to 32 bits
  // would read back 2.
  frame->setFrameID(0x100000002ull);
  frame->setSlice(1);
  frame->setWidth(p_width);
  frame->setHeight(p_height);
  frame->setVideoFrameID(77);
  frame->setDiffmap(p_diffmap);
  frame->setUncompressedSize(8294400);
  frame->setAckRequested(TRUE);
  return frame;
}

// The ASSERT lines leave only this helper, not the test that called it. They guard the reads below
// them: a null map or a different size ends the comparison before any block is touched.
void expectSameBlocks(IDiffmap* p_got, IDiffmap* p_want) {
  ASSERT_NE(p_got, nullptr);
  EXPECT_EQ(p_got->getHBlocks(), p_want->getHBlocks());
  EXPECT_EQ(p_got->getVBlocks(), p_want->getVBlocks());
  EXPECT_EQ(p_got->getBlockWidth(), p_want->getBlockWidth());
  EXPECT_EQ(p_got->getBlockHeight(), p_want->getBlockHeight());
  ASSERT_EQ(p_got->getSize(), p_want->getSize());
  // The strings are built with an explicit length, so blocks holding 0 do not cut the comparison
  // short.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(p_got->getData()), p_got->getSize()),
            std::string(reinterpret_cast<const char*>(p_want->getData()), p_want->getSize()));
}

TEST_F(RemoteModuleReady, AFrameUpdateWritesItsKeysInWireOrderInEveryFormat) {
  // 2 x 1 blocks, both flagged: the zip stream of {1, 1} is 78 9c 63 64 04 00 00 05 00 03.
  IDiffmap* diffmap = zor_createObjectAs<IDiffmap>(ZOR_DIFFMAP_CLASS_GUID);
  // Counts round up: 100 pixels in blocks of 64 need 2 columns and 50 pixels need 1 row, which
  // gives the 2 and 1 under "@30" and "@31".
  ASSERT_TRUE(diffmap->init(100, 50, 64, 64, 1));
  auto* frame = makeFrame(100, 50, diffmap);
  // The frame keeps the map alive through its own reference, so the test's can go before the
  // documents are written.
  diffmap->release();
  // The ten zip bytes appear in decimal, three to a line, so the last line holds a single 3. The
  // frame ID must come out as 4294967298, not cut to 32 bits.
  EXPECT_EQ(objectOf(documentOf(frame, "xml")),
            "fileObject className=\"@301\" classGUID=\"89d7e0ac-154a-4ac0-a5e7-2a4a7c280b29\" guid=\"\">\n"
            "    <@1> 3 </@1>\n"
            "    <@10> 4294967298 </@10>\n"
            "    <@11> 1 </@11>\n"
            "    <@12> 77 </@12>\n"
            "    <@20> 100 </@20>\n"
            "    <@21> 50 </@21>\n"
            "    <@30> 2 </@30>\n"
            "    <@31> 1 </@31>\n"
            "    <@32> 64 </@32>\n"
            "    <@33> 64 </@33>\n"
            "    <@34>\n"
            "        120 156 99 \n"
            "        100 4 0 \n"
            "        0 5 0 \n"
            "        3 \n"
            "    </@34>\n"
            "    <@60> 8294400 </@60>\n"
            "    <@70> TRUE </@70>\n"
            "</fileObject>");
  // The keys and their order match the xml, but the numbers of the array are separated by commas,
  // and TRUE stands without quotes.
  EXPECT_EQ(objectOf(documentOf(frame, "json")),
            "fileObject\":{\"className\":\"@301\", \"classGUID\":\"89d7e0ac-154a-4ac0-a5e7-2a4a7c280b29\", "
            "\"guid\":\"\", \n"
            "    \"@1\":3, \n"
            "    \"@10\":4294967298, \n"
            "    \"@11\":1, \n"
            "    \"@12\":77, \n"
            "    \"@20\":100, \n"
            "    \"@21\":50, \n"
            "    \"@30\":2, \n"
            "    \"@31\":1, \n"
            "    \"@32\":64, \n"
            "    \"@33\":64, \n"
            "    \"@34\":[\n"
            "        120, 156, 99, \n"
            "        100, 4, 0, \n"
            "        0, 5, 0, \n"
            "        3\n"
            "    ], \n"
            "    \"@60\":8294400, \n"
            "    \"@70\":TRUE\n"
            "}");
  // After the class GUID: the empty guid, 3, the 64-bit frame ID, slice 1, video frame 77, 100
  // and 50, the counts 2, 1, 64 and 64, the ten zip bytes, 8294400 and TRUE.
  const std::string rawTail =
      "89d7e0ac154a4ac0a5e72a4a7c280b29000003000000020000000100000001"
      "4d000000000000006400000032000000020000000100000040000000400000000a789c63640400000500030090"
      "7e0001";
  // The same values in the same order, with numbers taking only the bytes they need: the width 100
  // is the single byte 64 here and 64000000 in raw.
  const std::string zbfTail =
      "89d7e0ac154a4ac0a5e72a4a7c280b29000001031080808082014d6432020140400a789c63640400000500030b03faa080013b";
  // Only the end of each binary document is pinned, from the class GUID on, so a change in the
  // bytes before it does not fail here.
  for (const auto& [format, tail] : {std::pair{"raw", rawTail}, std::pair{"zbf", zbfTail}}) {
    const std::string hex = hexOf(documentOf(frame, format));
    // The sizes are unsigned, so a document shorter than the tail would make the subtraction below
    // wrap; the check stops the test first.
    ASSERT_GE(hex.size(), tail.size()) << format;
    EXPECT_EQ(hex.substr(hex.size() - tail.size()), tail) << format << " " << hex;
  }
  frame->release();
}

TEST_F(RemoteModuleReady, A1080pDiffmapOf30By17BlocksRoundTripsThroughEveryFormat) {
  IDiffmap* diffmap = makeDiffmap(1920, 1080, 64);
  // 1920 / 64 is exactly 30, while 1080 / 64 is 16.875 and rounds up to 17. With one byte per
  // block that makes 30 * 17 = 510 bytes.
  ASSERT_EQ(diffmap->getHBlocks(), 30u);
  ASSERT_EQ(diffmap->getVBlocks(), 17u);
  ASSERT_EQ(diffmap->getSize(), 510u);
  auto* frame = makeFrame(1920, 1080, diffmap);
  // One frame is written and read in each format. The test holds on to its diffmap until the end,
  // because every loaded map is compared with it.
  for (const char* format : {"raw", "zbf", "xml", "json"}) {
    SCOPED_TRACE(format);
    auto* loaded = loadAs<IFrameUpdateDisplayRemoteMessage>(documentOf(frame, format), format);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->getFrameStreamID(), 3u);
    EXPECT_EQ(loaded->getFrameID(), 0x100000002ull);
    EXPECT_EQ(loaded->getSlice(), 1);
    EXPECT_EQ(loaded->getWidth(), 1920u);
    EXPECT_EQ(loaded->getHeight(), 1080u);
    EXPECT_EQ(loaded->getVideoFrameID(), 77u);
    EXPECT_EQ(loaded->getUncompressedSize(), 8294400u);
    EXPECT_TRUE(loaded->isAckRequested());
    // FALSE asks for the pointer without an extra reference, so nothing is released for it; the
    // map is valid only as long as the loaded frame holds it.
    expectSameBlocks(loaded->getDiffmap(FALSE), diffmap);
    loaded->release();
  }
  frame->release();
  diffmap->release();
}

TEST_F(RemoteModuleReady, AFrameUpdateWithoutDiffmapOrWithoutSizeReadsNone) {
  // With no diffmap the four counts are still written, as zeros, and only the block list is
  // missing from the text.
  auto* bare = makeFrame(1920, 1080, nullptr);
  const std::string xml = objectOf(documentOf(bare, "xml"));
  // Text formats leave the empty "@34" out.
  EXPECT_TRUE(contains(xml, "    <@30> 0 </@30>\n    <@31> 0 </@31>\n    <@32> 0 </@32>\n    <@33> 0 </@33>\n"
                            "    <@60> 8294400 </@60>\n"))
      << xml;
  for (const char* format : {"raw", "zbf", "xml", "json"}) {
    SCOPED_TRACE(format);
    auto* loaded = loadAs<IFrameUpdateDisplayRemoteMessage>(documentOf(bare, format), format);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->getDiffmap(FALSE), nullptr);
    EXPECT_EQ(loaded->getUncompressedSize(), 8294400u);
    loaded->release();
  }
  bare->release();

  // The blocks count only while the frame has a width and a height: blocks that do not decompress
  // are then passed over without a word.
  IDiffmap* diffmap = makeDiffmap(1920, 1080, 64);
  auto* frame = makeFrame(1920, 1080, diffmap);
  diffmap->release();
  std::string document = documentOf(frame, "xml");
  frame->release();
  const size_t begin = document.find("<@34>");
  const size_t end = document.find("</@34>");
  ASSERT_NE(end, std::string::npos);
  // The text from the opening tag up to the closing tag is replaced, so the element stays well
  // formed while its three bytes are no zip stream.
  document.replace(begin, end - begin, "<@34> 1 2 3 ");
  // The first two rounds set the width or the height to 0. The empty string leaves the document as
  // it is and serves as the counter-check: the same bad blocks must then be noticed.
  for (const char* side : {"@20> 1920 <", "@21> 1080 <", ""}) {
    SCOPED_TRACE(side);
    std::string changed = document;
    if (*side != 0) {
      // Each search text is 11 characters long and its first 4 are the key, so "@20> 1920 <"
      // becomes "@20> 0 <" and the tags around it stay intact.
      changed.replace(changed.find(side), 11, std::string(side).substr(0, 4) + " 0 <");
    }
    IFrameUpdateDisplayRemoteMessage* loaded = nullptr;
    // The log is read from standard output, so the load runs inside the capture. The pointer is
    // declared outside the lambda to outlive it.
    const std::string log = captureStdout([&] { loaded = loadAs<IFrameUpdateDisplayRemoteMessage>(changed, "xml"); });
    ASSERT_NE(loaded, nullptr) << changed;
    EXPECT_EQ(loaded->getDiffmap(FALSE), nullptr);
    EXPECT_TRUE(loaded->isAckRequested());
    // The warning must appear in the round with the empty string and must be absent in the other
    // two.
    EXPECT_EQ(contains(log, "Unable to decompress diffmap data"), *side == 0) << log;
    loaded->release();
  }
}

// The "@34" element of p_document, tags included.
std::string blocksElementOf(const std::string& p_document) {
  // Both tags have to be in the document, since neither search result is checked. The 6 is the
  // length of the closing tag, so the returned text includes it.
  const size_t begin = p_document.find("<@34>");
  const size_t end = p_document.find("</@34>") + 6;
  return p_document.substr(begin, end - begin);
}

// The frame and the diffmap get separate sizes, which lets a test write a document whose counts
// contradict its width and height.
std::string xmlOfFrame(uint32_t p_width, uint32_t p_height, uint32_t p_diffmapWidth, uint32_t p_diffmapHeight) {
  IDiffmap* diffmap = makeDiffmap(p_diffmapWidth, p_diffmapHeight, 64);
  auto* frame = makeFrame(p_width, p_height, diffmap);
  diffmap->release();
  const std::string document = documentOf(frame, "xml");
  frame->release();
  return document;
}

TEST_F(RemoteModuleReady, ADiffmapThatDoesNotFitTheFrameIsDroppedAndTheRestKept) {
  // The counts still announce 30 x 17 blocks, but the zip data comes from a 1920 x 1024 frame:
  // 1024 / 64 is 16 rows, so 480 bytes unpack where 510 are expected.
  std::string shortBlocks = xmlOfFrame(1920, 1080, 1920, 1080);
  shortBlocks.replace(shortBlocks.find("<@34>"), blocksElementOf(shortBlocks).size(),
                      blocksElementOf(xmlOfFrame(1920, 1024, 1920, 1024)));
  // The opposite case: 1152 / 64 is 18 rows, so 540 bytes are packed for a place of 510. The
  // expected warning reports a size of 0 here, not 540.
  std::string longBlocks = xmlOfFrame(1920, 1080, 1920, 1080);
  longBlocks.replace(longBlocks.find("<@34>"), blocksElementOf(longBlocks).size(),
                     blocksElementOf(xmlOfFrame(1920, 1152, 1920, 1152)));
  struct Case {
    const char* m_name;
    std::string m_document;
    const char* m_warning;
  };
  // The first two cases fail on the counts: 1984 / 64 is 31 columns, and 1089 is one pixel more
  // than 17 rows cover. The next two have matching counts and fail on the unpacked size. In the
  // last one the diffmap fits its frame, so only the limit of 16384 pixels can drop it.
  for (const Case& c : {
           Case{"one block too wide", xmlOfFrame(1920, 1080, 1984, 1080),
                "Diffmap size {hblocks:31, vblocks:17} don't match image size {hblocks:30, vblocks:17,}"},
           Case{"one block too high", xmlOfFrame(1920, 1080, 1920, 1089),
                "Diffmap size {hblocks:30, vblocks:18} don't match image size {hblocks:30, vblocks:17,}"},
           Case{"blocks of a lower frame", shortBlocks,
                "Unable to decompress diffmap data in zip: decompress size:480 is not equal to expected size:510"},
           Case{"blocks of a higher frame", longBlocks,
                "Unable to decompress diffmap data in zip: decompress size:0 is not equal to expected size:510"},
           Case{"a frame above the decoders' limit", xmlOfFrame(20000, 20000, 20000, 20000),
                "Diffmap of image size {width:20000, height:20000} is above the limit of 16384 x 16384 pixels. "
                "Diffmap dropped"},
       }) {
    SCOPED_TRACE(c.m_name);
    IFrameUpdateDisplayRemoteMessage* loaded = nullptr;
    const std::string log = captureStdout([&] { loaded = loadAs<IFrameUpdateDisplayRemoteMessage>(c.m_document, "xml"); });
    ASSERT_NE(loaded, nullptr) << log;
    EXPECT_TRUE(contains(log, c.m_warning)) << log;
    EXPECT_TRUE(contains(log, "WARN")) << log;
    EXPECT_EQ(loaded->getDiffmap(FALSE), nullptr);
    // The frame ID stands before the blocks in the document, the uncompressed size and the flag
    // after them. All three must survive, so dropping the diffmap may not end the reading.
    EXPECT_EQ(loaded->getFrameID(), 0x100000002ull);
    EXPECT_EQ(loaded->getUncompressedSize(), 8294400u);
    EXPECT_TRUE(loaded->isAckRequested());
    loaded->release();
  }
}

TEST_F(RemoteModuleReady, AFrameUpdateHoldsOneReferenceToItsDiffmapAndACopyItsOwnClone) {
  IDiffmap* diffmap = makeDiffmap(640, 480, 64);
  auto* frame = makeFrame(640, 480, diffmap);
  // The count leaves out the creator's own hold: 1 means the frame's reference alone, and 0
  // further down still means a live map that the test must release.
  EXPECT_EQ(diffmap->getRefCount(), 1u);
  // Setting the map the frame already holds must leave the count at 1 and not add a second
  // reference.
  frame->setDiffmap(diffmap);
  EXPECT_EQ(diffmap->getRefCount(), 1u);
  // TRUE hands the caller a reference of its own, which raises the count to 2 and is paid back by
  // the release below.
  EXPECT_EQ(frame->getDiffmap(TRUE), diffmap);
  EXPECT_EQ(diffmap->getRefCount(), 2u);
  diffmap->release();

  auto* copy = dynamic_cast<IFrameUpdateDisplayRemoteMessage*>(frame->clone());
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(copy->getDiffmap(FALSE), nullptr);
  EXPECT_NE(copy->getDiffmap(FALSE), diffmap);
  expectSameBlocks(copy->getDiffmap(FALSE), diffmap);
  EXPECT_EQ(copy->getFrameID(), 0x100000002ull);
  // Block 0 of the original holds 0, so writing 200 into the copy would show there at once if the
  // two shared their memory.
  copy->getDiffmap(FALSE)->getData()[0] = 200;
  EXPECT_EQ(diffmap->getData()[0], 0);
  EXPECT_EQ(diffmap->getRefCount(), 1u);
  copy->release();

  // Clearing gives up the frame's reference and resets its fields. The map itself lives on, which
  // lets the test set it again and then drop it through a null.
  frame->clear();
  EXPECT_EQ(frame->getDiffmap(FALSE), nullptr);
  EXPECT_EQ(frame->getWidth(), 0u);
  EXPECT_EQ(diffmap->getRefCount(), 0u);
  frame->setDiffmap(diffmap);
  frame->setDiffmap(nullptr);
  EXPECT_EQ(diffmap->getRefCount(), 0u);
  frame->release();
  diffmap->release();
}

}  // namespace zor_frame_update_test
