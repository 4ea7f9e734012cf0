/*
 * Checks that a packed audio packet survives saving and loading in the raw, zbf, xml and json
 * formats, that a clone does not share its bytes, and that a small packet is written exactly as
 * pinned here. Packets are filled through the reserved interface, which holds the setters, and
 * read through the getters of the public one. A save turns the packet into a byte array, and a
 * load turns that array into a new object that is cast back to the packet interface. The objects
 * are released by hand, so each new, clone or load needs its own release.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "zor_common/containers/array.h"
#include "zor_common/runtime/data_file.h"
#include "zor_sample/sample_test_support.h"

namespace zor_packed_audio_data_test {

using zor::Array;
using zor::AudioModelEnum;
using zor::AudioTypeBitsEnum;
using zor::IObject;
using zor::IPackedAudioData;
using zor::PackedAudioData;
using zor::String;

// The base class initializes the core module and registers the allocators of the sample classes
// before each test.
class PackedAudioDataTest : public zor_sample_test::SampleTest {};

// The caller owns the returned packet and must release it. The numeric fields all get different
// values, such as 48000 for the sample rate and 44100 for the codec's, so two fields swapped by a
// reader or writer would be noticed.
PackedAudioData* makePacket() {
  PackedAudioData* packet = new PackedAudioData();
  zor::PackedAudioDataReserved* reserved = packet->getPackedAudioDataReserved();
  reserved->setNumOfChannels(2);
  reserved->setNumOfSamples(16800);
  reserved->setSamplesPerSec(48000);
  reserved->setCodecSampleRate(44100);
  reserved->setCodecAudioFormat(AudioTypeBitsEnum::FLOAT_32);
  reserved->setCodecAudioModel(AudioModelEnum::STEREO);
  reserved->setTimeWindow(350);
  Array<uint8_t> bytes;
  // The cast keeps the low 8 bits, so the values repeat every 256 bytes and the last one, at index
  // 999, is 999 - 3 * 256 = 231.
  for (int i = 0; i < 1000; ++i) {
    bytes.pushBack(static_cast<uint8_t>(i));
  }
  reserved->setPackedData(bytes);
  reserved->setUncompressedSize(4000);
  reserved->setKeyTrack(TRUE);
  return packet;
}

// Each format gets two passes with the same packet: first full, then cleared. The second shows
// that empty data and zero values are also written in a form that reads back.
TEST_F(PackedAudioDataTest, APacketRoundTripsInEveryFormatAndTextFormatsNameItsEnums) {
  for (const char* format : {"raw", "zbf", "xml", "json"}) {
    SCOPED_TRACE(format);
    PackedAudioData* packet = makePacket();
    Array<unsigned char> bytes;
    ASSERT_TRUE(zor_saveToData(packet, bytes, String(format), FALSE, String()));
    // The length is passed explicitly because binary formats can contain zero bytes, at which a
    // plain C string would end.
    const std::string text(reinterpret_cast<const char*>(bytes.getData()), bytes.getSize());
    const bool isText = std::string(format) == "xml" || std::string(format) == "json";
    // The equality works both ways: the text formats must contain the enum's name, and the binary
    // ones must not.
    EXPECT_EQ(text.find("FLOAT_32") != std::string::npos, isText);
    IObject* loaded = zor_loadFromData(bytes, String(format), String());
    // The cast gives null both for a failed load and for an object of another class, so the
    // assertion below covers both before anything is read.
    IPackedAudioData* read = dynamic_cast<IPackedAudioData*>(loaded);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->getNumOfChannels(), 2u);
    EXPECT_EQ(read->getNumOfSamples(), 16800u);
    EXPECT_EQ(read->getSamplesPerSec(), 48000u);
    EXPECT_EQ(read->getCodecSampleRate(), 44100u);
    EXPECT_EQ(read->getCodecAudioFormat(), AudioTypeBitsEnum::FLOAT_32);
    EXPECT_EQ(read->getCodecAudioModel(), AudioModelEnum::STEREO);
    EXPECT_EQ(read->getTimeWindow(), 350u);
    ASSERT_EQ(read->getPackedData()->getSize(), 1000u);
    // The last byte is checked along with the size, so data that was cut short or shifted would
    // fail.
    EXPECT_EQ((*read->getPackedData())[999], static_cast<uint8_t>(999));
    EXPECT_EQ(read->getUncompressedSize(), 4000u);
    EXPECT_TRUE(read->isKeyTrack());
    // Both pointers refer to the one loaded object, so it is released once.
    loaded->release();

    // A cleared packet reads back cleared.
    packet->clear();
    // Emptied so that the second load cannot see bytes of the first document, whatever a save does
    // with an array that already holds data.
    bytes.clear();
    ASSERT_TRUE(zor_saveToData(packet, bytes, String(format), FALSE, String()));
    loaded = zor_loadFromData(bytes, String(format), String());
    read = dynamic_cast<IPackedAudioData*>(loaded);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->getNumOfSamples(), 0u);
    EXPECT_EQ(read->getPackedData()->getSize(), 0u);
    EXPECT_FALSE(read->isKeyTrack());
    loaded->release();
    packet->release();
  }
}

// Byte 0 of the source packet is 0. After 200 is written into the clone the source must still read
// 0, which would fail if the two shared one array.
TEST_F(PackedAudioDataTest, ACloneOwnsItsBytes) {
  PackedAudioData* packet = makePacket();
  IPackedAudioData* copy = dynamic_cast<IPackedAudioData*>(packet->clone());
  ASSERT_NE(copy, nullptr);
  (*copy->getPackedAudioDataReserved()->getMutablePackedData())[0] = 200;
  EXPECT_EQ((*packet->getPackedData())[0], 0u);
  EXPECT_EQ((*copy->getPackedData())[0], 200u);
  EXPECT_EQ(copy->getNumOfSamples(), 16800u);
  copy->release();
  packet->release();
}

// The documents a small packet makes, byte for byte, in every format.
TEST_F(PackedAudioDataTest, APacketWritesTheSameBytesInEveryFormat) {
  PackedAudioData* packet = new PackedAudioData();
  zor::PackedAudioDataReserved* reserved = packet->getPackedAudioDataReserved();
  reserved->setNumOfChannels(2);
  reserved->setNumOfSamples(960);
  reserved->setSamplesPerSec(48000);
  reserved->setCodecSampleRate(44100);
  reserved->setCodecAudioFormat(AudioTypeBitsEnum::INT_16);
  reserved->setCodecAudioModel(AudioModelEnum::MONO);
  reserved->setTimeWindow(20);
  // The values 0, 127 and 255 take in both ends of the byte range. A writer that treated bytes as
  // signed would show the last one as -1 in the text formats.
  Array<uint8_t> data;
  data.pushBack(0x00);
  data.pushBack(0x7F);
  data.pushBack(0xFF);
  reserved->setPackedData(data);
  reserved->setUncompressedSize(3840);
  reserved->setKeyTrack(TRUE);
  // The binary documents are pinned as lowercase hex and the text ones as they are, with the
  // adjacent literals joined into one string. Field order, spacing, number widths and the class
  // GUID are all fixed by this, so a change to a writer that alters its output fails here even if
  // its own reader still accepts the result.
  const std::pair<const char*, const char*> expected[] = {
      {"raw",
       "98880ce68e7d4d8889a88a97997c03b11840cca8cbb09774510000000000000004636d46336400000000145547466a61"
         "32566b5158566b61573945595852686c99b6a6341e49e7a300b2ef0e9cdf35000002c00300000000000080bb000044ac"
         "000002011400000003007fff000f000001"},
      {"zbf",
       "b136dd6d3d1d45e681ab6897c140739b3feccf7c8266500ce00100000000000003011062574670626c396f5a57466b5a"
         "58493d02105a6d6c735a55686c5957526c63673d3dfe01000002105a6d6c735a553969616d566a64413d3dff01000100"
         "0218526d6c735a555a76636d31686445686c5957526c63673d3d03085a6d3979625746300f0000000c646d567963326c"
         "7662673d3d10000100086157356d62773d3d0f00020003145547466a6132566b5158566b61573945595852680b085a33"
         "56705a413d3d0f00000014626e567454325a4461474675626d567363773d3d0300010010626e567454325a5459573177"
         "6247567a1000020014633246746347786c6331426c636c4e6c59773d3d10000300145932396b5a574e54595731776247"
         "56535958526c10000400185932396b5a574e426457527062305a76636d316864413d3d03000500145932396b5a574e42"
         "64575270623031765a475673030006001064476c745a566470626d527664773d3d10000700106347466a6132566b5247"
         "463059513d3dfd01030800186457356a62323177636d567a6332566b55326c365a513d3d100009000c6132563556484a"
         "685932733d01000a0004656d4a6d0564000109145547466a6132566b5158566b61573945595852686c99b6a6341e49e7"
         "a300b2ef0e9cdf350000010207c002f78002d8c402011403007fff041e80013c"},
      {"xml",
       "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<fileHeader format=\"xml\" version=\"100\">\n    <in"
         "fo> \"\" </info>\n</fileHeader>\n<fileObject className=\"PackedAudioData\" classGUID=\"6c99b6a6-"
         "341e-49e7-a300-b2ef0e9cdf35\" guid=\"\" numOfChannels=\"2\" numOfSamples=\"960\" samplesPerSec="
         "\"48000\" codecSampleRate=\"44100\" codecAudioFormat=\"INT_16\" codecAudioModel=\"MONO\" timeWin"
         "dow=\"20\" uncompressedSize=\"3840\" keyTrack=\"TRUE\">\n    <packedData>\n        0 \n        1"
         "27 \n        255 \n    </packedData>\n</fileObject>"},
      {"json",
       "\"fileHeader\":{\"format\":\"json\", \"version\":100, \n    \"info\":\"\"}, \n\"fileObject\":{\""
         "className\":\"PackedAudioData\", \"classGUID\":\"6c99b6a6-341e-49e7-a300-b2ef0e9cdf35\", \"guid"
         "\":\"\", \"numOfChannels\":2, \"numOfSamples\":960, \"samplesPerSec\":48000, \"codecSampleRate\""
         ":44100, \"codecAudioFormat\":\"INT_16\", \"codecAudioModel\":\"MONO\", \"timeWindow\":20, \"unco"
         "mpressedSize\":3840, \"keyTrack\":TRUE, \n    \"packedData\":[\n        0, \n        127, \n    "
         "    255\n    ]\n}"}};
  for (const auto& [format, pinned] : expected) {
    SCOPED_TRACE(format);
    Array<unsigned char> bytes;
    ASSERT_TRUE(zor_saveToData(packet, bytes, String(format), FALSE, String()));
    std::string written;
    const bool isText = std::string(format) == "xml" || std::string(format) == "json";
    if (isText) {
      written.assign(reinterpret_cast<const char*>(bytes.getData()), bytes.getSize());
    } else {
      // Each byte becomes two digits, the high four bits first, so 0x7F gives "7f". The digits
      // must stay lowercase to compare equal with the table.
      static const char DIGITS[] = "0123456789abcdef";
      for (size_t i = 0; i < bytes.getSize(); ++i) {
        written += DIGITS[bytes[i] >> 4];
        written += DIGITS[bytes[i] & 0xF];
      }
    }
    // A mismatch does not end the test, so the remaining formats are still compared.
    EXPECT_EQ(written, pinned);
  }
  packet->release();
}

}  // namespace zor_packed_audio_data_test
