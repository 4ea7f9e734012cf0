/*
 * Builds audio tracks, saves them to bytes in the raw, zbf, xml and json formats, loads those
 * bytes back and compares the result with the source. Each case goes through the fixture's save
 * and load; text and hex turn the bytes into strings that can be compared or edited. The refusal
 * tests change either the track before it is saved or the document after it, then expect a null
 * object and, in most of them, a given log message. Two import callbacks stand in for native file
 * readers in the last test. Tracks and loaded objects are reference counted, so a test releases
 * what it makes or loads.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "zor_common/containers/array.h"
#include "zor_common/object/i_compression_info.h"
#include "zor_common/runtime/data_file.h"
#include "zor_common/runtime/import_export_registry.h"
#include "zor_core/format_info/lz4_compression_info.h"
#include "zor_core/format_info/native_format_info.h"
#include "zor_sample/sample_test_support.h"

namespace zor_audio_track_serialization_test {

using zor::Array;
using zor::AudioFormatEnum;
using zor::AudioModelEnum;
using zor::AudioOrderEnum;
using zor::AudioTrack;
using zor::IAudioTrack;
using zor::IObject;
using zor::String;
using zor_core_test::captureStdout;
using zor_sample_test::dataOf;
using zor_sample_test::makeTrack;

class AudioTrackSerializationTest : public zor_sample_test::SampleTest {
 protected:
  // Uses EXPECT_TRUE because the ASSERT macros need a function that returns void. A failed save is
  // therefore recorded, but the bytes gathered so far still go back to the caller, whose own
  // checks go on.
  static Array<unsigned char> save(IObject* p_object, const char* p_format) {
    Array<unsigned char> bytes;
    EXPECT_TRUE(zor_saveToData(p_object, bytes, String(p_format), FALSE, String()));
    return bytes;
  }
  // Gives null when the document is refused. Otherwise the caller owns a reference to the object
  // and has to release it.
  static IObject* load(const Array<unsigned char>& p_bytes, const char* p_format) {
    return zor_loadFromData(p_bytes, String(p_format), String());
  }
  // Passes the size explicitly, so a zero byte within the document does not cut the string short.
  static std::string text(const Array<unsigned char>& p_bytes) {
    return std::string(reinterpret_cast<const char*>(p_bytes.getData()), p_bytes.getSize());
  }
  static std::string hex(const Array<unsigned char>& p_bytes) {
    std::string out;
    // Two hex digits and the terminating zero that snprintf writes.
    char digits[3];
    for (size_t i = 0; i < p_bytes.getSize(); ++i) {
      // The width of two keeps the leading zero: byte 5 becomes "05", so each byte takes exactly
      // two characters and the strings line up with the expected ones.
      snprintf(digits, sizeof(digits), "%02x", p_bytes[i]);
      out += digits;
    }
    return out;
  }
};

const char* const FORMATS[] = {"raw", "zbf", "xml", "json"};

TEST_F(AudioTrackSerializationTest, ATrackRoundTripsInEveryFormat) {
  for (const char* format : FORMATS) {
    SCOPED_TRACE(format);
    // Five frames of two 4-byte samples, 40 bytes. The values differ from those of a newly made
    // track (mono, UINT_8, 14400), so a field that a format failed to store or read would show.
    AudioTrack* track = makeTrack(5, 44100, AudioFormatEnum::FLOAT_32_LE, AudioModelEnum::STEREO,
                                  AudioOrderEnum::STEREO_R_L);
    IObject* loaded = load(save(track, format), format);
    IAudioTrack* read = dynamic_cast<IAudioTrack*>(loaded);
    // Leaves the test at once on null, since the next lines call through the pointer.
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->getNumOfChannels(), 2u);
    EXPECT_EQ(read->getNumOfSamples(), 5u);
    EXPECT_EQ(read->getSamplesPerSec(), 44100u);
    EXPECT_EQ(read->getFormat(), AudioFormatEnum::FLOAT_32_LE);
    EXPECT_EQ(read->getModel(), AudioModelEnum::STEREO);
    EXPECT_EQ(read->getOrder(), AudioOrderEnum::STEREO_R_L);
    // The source track is released only after this, because its bytes are the expected value.
    EXPECT_EQ(dataOf(read), dataOf(track));
    loaded->release();
    track->release();
  }
}

// One sample of float bytes 01 02 03 04: the whole document of each format, by hand from the
// layout: the six values (the enums by number in the binary formats, by name in the text ones),
// no descriptor, the four bytes.
TEST_F(AudioTrackSerializationTest, EachFormatWritesTheTrackExactly) {
  struct Case {
    // Holds hex digits for a binary format and the document itself for a text one; the binary flag
    // picks the matching helper below.
    const char* format;
    std::string expected;
    bool binary;
  } cases[] = {
      {"raw",
      "98880ce68e7d4d8889a88a97997c03b1c42057361fef797a430000000000000004636d46336400000000105158566b61"
      "573955636d466a61773d3da62f4c5569e943e2b8b258ad93d122650000010100000000000000401f0000080101000401"
      "020304",
       true},
      {"zbf",
      "b136dd6d3d1d45e681ab6897c140739bdf415b0866db9b7f7a0100000000000003011062574670626c396f5a57466b5a"
      "58493d02105a6d6c735a55686c5957526c63673d3dfe01000002105a6d6c735a553969616d566a64413d3dff01000100"
      "0218526d6c735a555a76636d31686445686c5957526c63673d3d03085a6d3979625746300f0000000c646d567963326c"
      "7662673d3d10000100086157356d62773d3d0f00020003105158566b61573955636d466a61773d3d09085a3356705a41"
      "3d3d0f00000014626e567454325a4461474675626d567363773d3d0300010010626e567454325a54595731776247567a"
      "1000020014633246746347786c6331426c636c4e6c59773d3d10000300085a6d39796257463003000400086257396b5a"
      "57773d030005000862334a6b5a58493d03000600145a47463059555a76636d316864456c755a6d383dff01000700085a"
      "47463059513d3dfd0103080004656d4a6d0564000109105158566b61573955636d466a61773d3da62f4c5569e943e2b8"
      "b258ad93d1226500000101013ec0080101000104010203040533",
       true},
      {"xml",
       "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<fileHeader format=\"xml\" version=\"100\">\n    <info> \"\" "
       "</info>\n</fileHeader>\n<fileObject className=\"AudioTrack\" "
       "classGUID=\"a62f4c55-69e9-43e2-b8b2-58ad93d12265\" guid=\"\" numOfChannels=\"1\" numOfSamples=\"1\" "
       "samplesPerSec=\"8000\" format=\"FLOAT_32_LE\" model=\"MONO\" order=\"MONO\">\n    <data>\n        1 2 \n        "
       "3 4 \n    </data>\n</fileObject>",
       false},
      {"json",
       "\"fileHeader\":{\"format\":\"json\", \"version\":100, \n    \"info\":\"\"}, \n\"fileObject\":{\"className\":"
       "\"AudioTrack\", \"classGUID\":\"a62f4c55-69e9-43e2-b8b2-58ad93d12265\", \"guid\":\"\", \"numOfChannels\":1, "
       "\"numOfSamples\":1, \"samplesPerSec\":8000, \"format\":\"FLOAT_32_LE\", \"model\":\"MONO\", \"order\":\"MONO\", "
       "\n    \"data\":[\n        1, 2, \n        3, 4\n    ]\n}",
       false},
  };
  for (const Case& c : cases) {
    // One mono float frame is four bytes, so the four given bytes fill the track exactly.
    AudioTrack* track = makeTrack(1, 8000, AudioFormatEnum::FLOAT_32_LE, AudioModelEnum::MONO, AudioOrderEnum::MONO,
                                  {1, 2, 3, 4});
    const Array<unsigned char> bytes = save(track, c.format);
    // Comparing strings, not byte arrays, makes a mismatch print in a form that can be read and
    // copied.
    EXPECT_EQ(c.binary ? hex(bytes) : text(bytes), c.expected) << c.format;
    track->release();
  }
}

TEST_F(AudioTrackSerializationTest, AnUnknownFormatNameFailsATextRead) {
  AudioTrack* track = makeTrack(1, 8000, AudioFormatEnum::FLOAT_32_LE, AudioModelEnum::MONO, AudioOrderEnum::MONO);
  std::string document = text(save(track, "xml"));
  // The name is 11 characters long and so is its replacement, so nothing else in the document
  // moves. If the name were absent, find would give npos and replace would throw
  // std::out_of_range, so the test cannot pass on an unchanged document.
  document.replace(document.find("FLOAT_32_LE"), 11, "FLOAT_33_LE");
  Array<unsigned char> bytes;
  for (char c : document) {
    bytes.pushBack(static_cast<unsigned char>(c));
  }
  IObject* loaded = nullptr;
  // The captured output is dropped; only the null result counts here.
  captureStdout([&] { loaded = load(bytes, "xml"); });
  EXPECT_EQ(loaded, nullptr);
  track->release();
}

TEST_F(AudioTrackSerializationTest, CompressedSamplesRoundTripAndACorruptedPayloadIsRefused) {
  for (const char* format : {"raw", "zbf", "json"}) {
    SCOPED_TRACE(format);
    // 200 stereo 16-bit frames are 800 bytes. The four given bytes make one frame, left 0 and
    // right 1, and repeating them gives data that compresses well.
    AudioTrack* track = makeTrack(200, 48000, AudioFormatEnum::INT_16_LE, AudioModelEnum::STEREO,
                                  AudioOrderEnum::STEREO_L_R, {0, 0, 1, 0});
    zor::Lz4CompressionInfo* info = new zor::Lz4CompressionInfo();
    info->setFormatName(String("lz4"));
    track->setDataFormatInfo(info);
    // Drops the test's own reference once the track has been given the info. The save below has to
    // find the compression settings through the track alone.
    info->release();
    Array<unsigned char> bytes = save(track, format);
    IObject* loaded = load(bytes, format);
    IAudioTrack* read = dynamic_cast<IAudioTrack*>(loaded);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(dataOf(read), dataOf(track));
    // The loaded track must still carry the compression info, not just the unpacked samples.
    ASSERT_NE(read->getDataFormatInfo(FALSE), nullptr);
    loaded->release();
    track->release();
  }
  // The compressed payload damaged inside a well-formed document (the binary formats' checksums
  // would catch it first): the LZ4 block's first token asks for more literals than it holds.
  AudioTrack* track = makeTrack(200, 48000, AudioFormatEnum::INT_16_LE, AudioModelEnum::STEREO,
                                AudioOrderEnum::STEREO_L_R, {0, 0, 1, 0});
  zor::Lz4CompressionInfo* info = new zor::Lz4CompressionInfo();
  info->setFormatName(String("lz4"));
  track->setDataFormatInfo(info);
  info->release();
  std::string document = text(save(track, "json"));
  // Finds the start of the sample array. The key itself contains no digit, so the search for a
  // digit that follows lands on the first payload byte.
  const size_t data = document.find("\"data\":[");
  ASSERT_NE(data, std::string::npos);
  const size_t first = document.find_first_of("0123456789", data);
  // The byte may be printed with one to three digits, so the end of the run is searched for and
  // the whole number replaced.
  const size_t end = document.find_first_not_of("0123456789", first);
  // In an LZ4 block the high four bits of the token are the literal count, and 15 there means that
  // more length bytes follow. 255 sets all of them, so the bytes behind the token are read as a
  // length far from the true one.
  document.replace(first, end - first, "255");
  Array<unsigned char> bytes;
  for (char c : document) {
    bytes.pushBack(static_cast<unsigned char>(c));
  }
  IObject* loaded = nullptr;
  const std::string log = captureStdout([&] { loaded = load(bytes, "json"); });
  EXPECT_EQ(loaded, nullptr);
  // A null object alone could also come from a parse error; the message shows that the document
  // was read and the decompression failed.
  EXPECT_NE(log.find("Unable to decompress audio track data with lz4"), std::string::npos) << log;
  track->release();
}

// A peer's track whose values do not describe its bytes: every one is refused with a WARN before
// anything reads past the samples.
TEST_F(AudioTrackSerializationTest, AForgedLayoutIsRefused) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas below capture nothing.
    void (*forge)(AudioTrack*);
    const char* message;
  } cases[] = {
      {"channels", [](AudioTrack* p_track) { p_track->getAudioTrackReserved()->setNumOfChannels(8); },
       "Unable to deserialize audio track with 8 channels in audio model:Stereo"},
      {"samples", [](AudioTrack* p_track) { p_track->getAudioTrackReserved()->setNumOfSamples(6); },
       "Unable to deserialize audio track: 20 data bytes, 6 samples of 2 channels need 24"},
      {"format", [](AudioTrack* p_track) { p_track->getAudioTrackReserved()->setFormat(static_cast<AudioFormatEnum>(40)); },
       "Unable to deserialize audio track with unsupported audio format:Unknown(40)"},
      {"model", [](AudioTrack* p_track) { p_track->getAudioTrackReserved()->setModel(AudioModelEnum::ATMOS); },
       "in audio model:Atmos"},
      {"order", [](AudioTrack* p_track) { p_track->getAudioTrackReserved()->setOrder(AudioOrderEnum::NONE); },
       "Unable to deserialize audio track with unsupported audio order:None(0)"},
      {"huge", [](AudioTrack* p_track) { p_track->getAudioTrackReserved()->setNumOfSamples(1ull << 40); },
       "Unable to deserialize audio track of 1099511627776 samples"},
  };
  for (const char* format : {"raw", "zbf", "xml"}) {
    for (const Case& c : cases) {
      // Five stereo 16-bit frames hold 5 x 2 x 2 = 20 bytes. With the count forged to 6, the need
      // becomes 6 x 2 x 2 = 24, the two numbers in the "samples" message.
      AudioTrack* track = makeTrack(5, 48000, AudioFormatEnum::INT_16_LE, AudioModelEnum::STEREO,
                                    AudioOrderEnum::STEREO_L_R);
      // The reserved setters change one field and leave the bytes as they are, which init would
      // not do. The forged count of 1ull << 40 therefore allocates nothing here and reaches the
      // document as 1099511627776.
      c.forge(track);
      // Saving must accept the forged track, since save expects success; the refusal under test
      // belongs to the load.
      const Array<unsigned char> bytes = save(track, format);
      IObject* loaded = nullptr;
      const std::string log = captureStdout([&] { loaded = load(bytes, format); });
      EXPECT_EQ(loaded, nullptr) << format << " " << c.name;
      EXPECT_NE(log.find(c.message), std::string::npos) << format << " " << c.name << "\n" << log;
      // Reached only when a case has already failed. The checks above are EXPECTs, so the object
      // is released and the other cases still run.
      if (loaded != nullptr) {
        loaded->release();
      }
      track->release();
    }
  }
}

// Ignores its input and returns an object that is not an audio track, to reach the check on the
// type of what a callback gives.
IObject* importPacket(zor::VariableTypeEnum, const Array<unsigned char>&, const String&, zor::IDataFormatInfo*) {
  return new zor::PackedAudioData();
}

IObject* importShortTrack(zor::VariableTypeEnum, const Array<unsigned char>&, const String&, zor::IDataFormatInfo*) {
  // Three mono samples of bytes 10 00, whatever the input was. The values identify the callback's
  // data in the loaded track.
  return makeTrack(3, 8000, AudioFormatEnum::INT_16_LE, AudioModelEnum::MONO, AudioOrderEnum::MONO, {0x10, 0x00});
}

TEST_F(AudioTrackSerializationTest, ANativeFileMustGiveATrackThatConvertsIntoTheStoredLayout) {
  // The second argument is the format name that the cases put in their NativeFormatInfo. Both
  // callbacks must be registered before the first load looks for them.
  zor_addImportFromDataCallback(ZOR_AUDIO_TRACK_CLASS_GUID, String("packet"), &importPacket);
  zor_addImportFromDataCallback(ZOR_AUDIO_TRACK_CLASS_GUID, String("short"), &importShortTrack);
  struct Case {
    const char* native;
    // Layout of the stored track, which the callback's track has to be converted into. "short"
    // gives mono, so the mono case loads and the stereo case is refused.
    zor::AudioModelEnum model;
    zor::AudioOrderEnum order;
    bool read;
    const char* message;
  } cases[] = {
      {"packet", AudioModelEnum::MONO, AudioOrderEnum::MONO, false, "the native file did not give an audio track"},
      {"short", AudioModelEnum::STEREO, AudioOrderEnum::STEREO_L_R, false, "samples cannot be converted"},
      {"short", AudioModelEnum::MONO, AudioOrderEnum::MONO, true, ""},
  };
  for (const Case& c : cases) {
    AudioTrack* track = makeTrack(3, 8000, AudioFormatEnum::INT_16_LE, c.model, c.order);
    zor::NativeFormatInfo* info = new zor::NativeFormatInfo();
    info->setFormatName(String(c.native));
    info->setAccessType(zor::NativeFormatAccessTypeEnum::ZOR_NATIVE_FORMAT_ACCESS_ORIGINAL_FILE);
    track->setDataFormatInfo(info);
    info->release();
    const Array<unsigned char> bytes = save(track, "zbf");
    IObject* loaded = nullptr;
    const std::string log = captureStdout([&] { loaded = load(bytes, "zbf"); });
    EXPECT_EQ(loaded != nullptr, c.read) << c.native << "\n" << log;
    EXPECT_NE(log.find(c.message), std::string::npos) << log;
    if (loaded != nullptr) {
      IAudioTrack* read = dynamic_cast<IAudioTrack*>(loaded);
      ASSERT_NE(read, nullptr);
      // The six bytes are the three 16-bit samples made by importShortTrack, so the samples came
      // through the callback.
      EXPECT_EQ(dataOf(read), (std::vector<uint8_t>{0x10, 0, 0x10, 0, 0x10, 0}));
      loaded->release();
    }
    track->release();
  }
}

}  // namespace zor_audio_track_serialization_test
