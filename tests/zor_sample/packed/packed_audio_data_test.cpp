#include <gtest/gtest.h>

#include <string>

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

class PackedAudioDataTest : public zor_sample_test::SampleTest {};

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
  for (int i = 0; i < 1000; ++i) {
    bytes.pushBack(static_cast<uint8_t>(i));
  }
  reserved->setPackedData(bytes);
  reserved->setUncompressedSize(4000);
  reserved->setKeyTrack(TRUE);
  return packet;
}

TEST_F(PackedAudioDataTest, APacketRoundTripsInEveryFormatAndTextFormatsNameItsEnums) {
  for (const char* format : {"raw", "zbf", "xml", "json"}) {
    SCOPED_TRACE(format);
    PackedAudioData* packet = makePacket();
    Array<unsigned char> bytes;
    ASSERT_TRUE(zor_saveToData(packet, bytes, String(format), FALSE, String()));
    const std::string text(reinterpret_cast<const char*>(bytes.getData()), bytes.getSize());
    const bool isText = std::string(format) == "xml" || std::string(format) == "json";
    EXPECT_EQ(text.find("FLOAT_32") != std::string::npos, isText);
    IObject* loaded = zor_loadFromData(bytes, String(format), String());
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
    EXPECT_EQ((*read->getPackedData())[999], static_cast<uint8_t>(999));
    EXPECT_EQ(read->getUncompressedSize(), 4000u);
    EXPECT_TRUE(read->isKeyTrack());
    loaded->release();

    // A cleared packet reads back cleared.
    packet->clear();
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

}  // namespace zor_packed_audio_data_test
