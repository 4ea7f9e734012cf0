/*
 * Writes small WAV files from a set of fields, imports each through the registry as "wav" and
 * checks the track that results. WavFile builds the bytes, and the fixture's load puts them in a
 * temporary directory, runs the import and hands back the track and the log. One test covers
 * layouts that load with their samples; the other covers those that give an empty default track,
 * with or without a warning, and a file that does not exist. The module has to be initialised
 * before an import, which SetUp does.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

#include "zor_common/reflection/variable_type_enum.h"
#include "zor_common/runtime/import_export_registry.h"
#include "zor_sample/sample_module.h"
#include "zor_sample/sample_test_support.h"

namespace zor_wav_loader_test {

using zor::AudioFormatEnum;
using zor::AudioModelEnum;
using zor::AudioOrderEnum;
using zor::IAudioTrack;
using zor::String;

// RIFF numbers are little-endian, so the low byte goes first: 48000, or 0xBB80, is written as 80
// BB. Bits above the lowest 16 are dropped by the casts.
void put16(std::vector<uint8_t>& p_out, uint32_t p_value) {
  p_out.push_back(static_cast<uint8_t>(p_value));
  p_out.push_back(static_cast<uint8_t>(p_value >> 8));
}

// Low half first, then the high half: 48000 becomes 80 BB 00 00.
void put32(std::vector<uint8_t>& p_out, uint32_t p_value) {
  put16(p_out, p_value & 0xFFFF);
  put16(p_out, p_value >> 16);
}

// Copies exactly four characters without a terminator, so p_id must have at least four.
void putId(std::vector<uint8_t>& p_out, const char* p_id) { p_out.insert(p_out.end(), p_id, p_id + 4); }

// A WAV file's fields, each of which a case may change.
struct WavFile {
  const char* riff = "RIFF";
  // 1 is the WAV tag for plain PCM.
  uint16_t tag = 1;
  uint16_t channels = 2;
  uint32_t rate = 48000;
  // A negative value means that bytes() computes the field, which leaves 0 free to be stated as a
  // case of its own.
  int blockAlign = -1;  // channels x bits / 8
  uint16_t bits = 16;
  uint32_t formatExtra = 0;     // bytes behind the 16 of the format chunk
  bool listBeforeData = false;  // a LIST chunk between the format and the data
  uint32_t dataBytes = 19200;
  int statedDataBytes = -1;  // the data size the header states

  std::vector<uint8_t> bytes() const {
    std::vector<uint8_t> out;
    putId(out, riff);
    // The RIFF size is left at 0 in every file, so the loads that succeed cannot depend on it.
    put32(out, 0);
    putId(out, "WAVE");
    putId(out, "fmt ");
    put32(out, 16 + formatExtra);
    put16(out, tag);
    put16(out, channels);
    put32(out, rate);
    // Bytes per second: 48000 x 2 x 16 / 8 = 192000 for the default fields.
    put32(out, rate * channels * bits / 8);
    put16(out, blockAlign >= 0 ? static_cast<uint32_t>(blockAlign) : channels * bits / 8u);
    put16(out, bits);
    out.insert(out.end(), formatExtra, 0xAB);
    if (listBeforeData) {
      putId(out, "LIST");
      // States 5 bytes but writes 6: RIFF pads a chunk of odd size with one byte that the size
      // does not count. A reader that moved on by 5 would miss the start of the data chunk by one.
      put32(out, 5);
      out.insert(out.end(), {'I', 'N', 'F', 'O', 'x', 0});
    }
    putId(out, "data");
    put32(out, statedDataBytes >= 0 ? static_cast<uint32_t>(statedDataBytes) : dataBytes);
    for (uint32_t i = 0; i < dataBytes; ++i) {
      // The low byte of i * 13 + 5 gives 5, 18, 31 and so on, and repeats only after 256 bytes, so
      // data read from a slightly wrong offset would not match.
      out.push_back(static_cast<uint8_t>(i * 13 + 5));
    }
    return out;
  }
};

class WavLoaderTest : public zor_sample_test::SampleTest {
 protected:
  void SetUp() override {
    SampleTest::SetUp();
    ASSERT_TRUE(zor::sampleInitialize(m_appData));
    // mkdtemp replaces the X characters in place, so the pattern has to be a writable array. Each
    // test gets a directory of its own.
    char pattern[] = "/tmp/zor_wav_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    m_directory = pattern;
  }
  void TearDown() override {
    // The file goes first because rmdir removes only an empty directory. If the file is already
    // gone, the call just fails and its result is ignored.
    std::remove(path().c_str());
    rmdir(m_directory.c_str());
    SampleTest::TearDown();
  }
  std::string path() const { return m_directory + "/sound.wav"; }

  // The file written, then imported as the "wav" format; p_log takes what was logged.
  IAudioTrack* load(const WavFile& p_file, std::string* p_log = nullptr) {
    const std::vector<uint8_t> bytes = p_file.bytes();
    FILE* file = fopen(path().c_str(), "wb");
    EXPECT_NE(file, nullptr);
    fwrite(bytes.data(), 1, bytes.size(), file);
    fclose(file);
    zor::IObject* object = nullptr;
    const std::string log = zor_core_test::captureStdout([&] {
      object = zor_importFromFile(ZOR_AUDIO_TRACK_CLASS_GUID, zor::VariableTypeEnum::ZOR_VARIABLE_NONE,
                                  String(path().c_str()), String("wav"), nullptr);
    });
    if (p_log != nullptr) {
      *p_log = log;
    }
    // Null both when the import gave nothing and when the object is not an audio track. Otherwise
    // the caller releases the track.
    return object != nullptr ? dynamic_cast<IAudioTrack*>(object) : nullptr;
  }

  std::string m_directory;
};

TEST_F(WavLoaderTest, PcmFilesLoadWithTheirBytesWhereverTheirChunksSit) {
  struct Case {
    const char* name;
    WavFile file;
    // Data bytes divided by bytes per frame: 19200 / 4 = 4800 for 16-bit stereo, and 300 / 1 = 300
    // for 8-bit mono.
    uint64_t frames;
    AudioFormatEnum format;
    AudioModelEnum model;
    AudioOrderEnum order;
  } cases[] = {
      {"16-bit stereo", WavFile{}, 4800, AudioFormatEnum::INT_16_LE, AudioModelEnum::STEREO, AudioOrderEnum::STEREO_L_R},
      {"8-bit mono", [] { WavFile f; f.channels = 1; f.bits = 8; f.dataBytes = 300; return f; }(), 300,
       AudioFormatEnum::UINT_8, AudioModelEnum::MONO, AudioOrderEnum::MONO},
      {"longer format chunk", [] { WavFile f; f.formatExtra = 2; return f; }(), 4800, AudioFormatEnum::INT_16_LE,
       AudioModelEnum::STEREO, AudioOrderEnum::STEREO_L_R},
      {"LIST before data", [] { WavFile f; f.listBeforeData = true; return f; }(), 4800, AudioFormatEnum::INT_16_LE,
       AudioModelEnum::STEREO, AudioOrderEnum::STEREO_L_R},
  };
  for (const Case& c : cases) {
    IAudioTrack* track = load(c.file);
    ASSERT_NE(track, nullptr) << c.name;
    EXPECT_EQ(track->getNumOfSamples(), c.frames) << c.name;
    EXPECT_EQ(track->getSamplesPerSec(), 48000u) << c.name;
    EXPECT_EQ(track->getFormat(), c.format) << c.name;
    EXPECT_EQ(track->getModel(), c.model) << c.name;
    EXPECT_EQ(track->getOrder(), c.order) << c.name;
    ASSERT_EQ(track->getSize(), c.file.dataBytes) << c.name;
    const std::vector<uint8_t> file = c.file.bytes();
    // The data chunk is the last one written, so the expected samples are the final dataBytes
    // bytes of the file, whatever chunks come before.
    EXPECT_EQ(zor_sample_test::dataOf(track), std::vector<uint8_t>(file.end() - c.file.dataBytes, file.end()))
        << c.name;
    track->release();
  }
}

TEST_F(WavLoaderTest, OtherLayoutsGiveADefaultTrackAndBrokenHeadersSayWhy) {
  struct Case {
    const char* name;
    WavFile file;
    const char* message;  // null: nothing logged
  } cases[] = {
      {"24-bit", [] { WavFile f; f.bits = 24; return f; }(), nullptr},
      {"6 channels", [] { WavFile f; f.channels = 6; f.dataBytes = 1200; return f; }(), nullptr},
      {"RIFX", [] { WavFile f; f.riff = "RIFX"; return f; }(), nullptr},
      {"block align 0", [] { WavFile f; f.blockAlign = 0; return f; }(), "block align 0"},
      {"block align 3", [] { WavFile f; f.blockAlign = 3; return f; }(), "block align 3"},
      {"data beyond the file", [] { WavFile f; f.statedDataBytes = 1 << 30; return f; }(), "1073741824 data bytes"},
      {"float tag", [] { WavFile f; f.tag = 3; return f; }(), "format tag 3"},
  };
  for (const Case& c : cases) {
    std::string log;
    IAudioTrack* track = load(c.file, &log);
    // A file that exists but has an unsupported or broken layout still gives a track, not null.
    // Its values are those of a newly made AudioTrack: one channel, no samples, rate 14400.
    ASSERT_NE(track, nullptr) << c.name;
    EXPECT_EQ(track->getNumOfChannels(), 1u) << c.name;
    EXPECT_EQ(track->getNumOfSamples(), 0u) << c.name;
    EXPECT_EQ(track->getSamplesPerSec(), 14400u) << c.name;
    if (c.message == nullptr) {
      EXPECT_EQ(log, "") << c.name;
    } else {
      EXPECT_NE(log.find(c.message), std::string::npos) << c.name << "\n" << log;
      EXPECT_NE(log.find("WARN"), std::string::npos) << c.name;
    }
    track->release();
  }
  // With the file gone, the import has to return null, unlike the default track given for a layout
  // it cannot use.
  std::remove(path().c_str());
  EXPECT_EQ(zor_importFromFile(ZOR_AUDIO_TRACK_CLASS_GUID, zor::VariableTypeEnum::ZOR_VARIABLE_NONE,
                               String(path().c_str()), String("wav"), nullptr),
            nullptr);
}

}  // namespace zor_wav_loader_test
