/*
 * Checks saving audio tracks as Ogg Vorbis and loading them back, both through the import/export
 * registry and by calling the module's functions directly. Saved bytes are also read by decoders
 * that share no code with the module: libvorbisfile over a memory buffer, and the oggdec program
 * over a real file. For loading, encodeDirectly() builds streams with libvorbisenc, including
 * channel counts the module does not accept. Files go to a temporary directory that the fixture
 * makes and removes for each test.
 */
#include <gtest/gtest.h>

#include <ogg/ogg.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vorbis/codec.h>
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "zor_common/containers/array.h"
#include "zor_common/reflection/class_guids_sample.h"
#include "zor_common/reflection/variable_type_enum.h"
#include "zor_common/runtime/import_export_registry.h"
#include "lib_modules/zor_lib_oggvorbis/files/ogg_vorbis_track_files.h"
#include "zor_lib_oggvorbis/ogg_vorbis_test_support.h"
#include "zor_sample/format_info/ogg_vorbis_format_info.h"
#include "zor_sample/packed/packed_audio_data.h"

namespace zor_ogg_vorbis_track_files_test {

using zor::Array;
using zor::AudioFormatEnum;
using zor::AudioModelEnum;
using zor::AudioOrderEnum;
using zor::AudioTrack;
using zor::IAudioTrack;
using zor::IObject;
using zor::String;
using zor_core_test::captureStdout;
using zor_ogg_vorbis_test::makeTone;

// Gives each test a directory of its own, so tests running at the same time cannot overwrite each
// other's files.
class OggVorbisTrackFilesTest : public zor_ogg_vorbis_test::OggVorbisTest {
 protected:
  void SetUp() override {
    OggVorbisTest::SetUp();
    // mkdtemp replaces the X characters in place, so the pattern has to be a writable array and
    // not a pointer to a literal.
    char pattern[] = "/tmp/zor_ogg_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    m_directory = pattern;
  }
  void TearDown() override {
    // rmdir removes only an empty directory, so each file name a test writes has to be listed
    // here. Removing a file that was never made just fails, and the result is ignored.
    for (const char* name : {"/a.ogg", "/a.wav"}) {
      std::remove((m_directory + name).c_str());
    }
    rmdir(m_directory.c_str());
    OggVorbisTest::TearDown();
  }
  std::string m_directory;
};

Array<unsigned char> saveToData(IObject* p_object, const zor::IDataFormatInfo* p_info = nullptr) {
  Array<unsigned char> bytes;
  // EXPECT and not ASSERT, since a fatal assertion cannot be used in a function that returns a
  // value. After a failure the caller still receives the array.
  EXPECT_TRUE(zor_exportToData(ZOR_AUDIO_TRACK_CLASS_GUID, p_object, bytes, String("ogg"), p_info));
  return bytes;
}

IAudioTrack* loadFromData(const Array<unsigned char>& p_bytes) {
  IObject* object =
      zor_importFromData(ZOR_AUDIO_TRACK_CLASS_GUID, zor::VariableTypeEnum::ZOR_VARIABLE_NONE, p_bytes, String("ogg"), nullptr);
  // Null stands both for a failed import and for an object that is no audio track. A track that is
  // returned is the caller's to release.
  return object != nullptr ? dynamic_cast<IAudioTrack*>(object) : nullptr;
}

// What libvorbisfile, called directly, reads from a stream in memory.
struct Reading {
  // The bytes are borrowed from the caller's array, which must outlive the reading. The position
  // stays between 0 and size, which readMemory relies on when it subtracts.
  const unsigned char* data;
  size_t size;
  size_t position;
};

size_t readMemory(void* p_out, size_t p_size, size_t p_count, void* p_source) {
  Reading* reading = static_cast<Reading*>(p_source);
  size_t bytes = p_size * p_count;
  // Cuts the request down to what is left: with 100 bytes and position 90, a request for 50 yields
  // 10. The next read returns 0, which libvorbisfile takes as the end of the stream.
  if (bytes > reading->size - reading->position) {
    bytes = reading->size - reading->position;
  }
  memcpy(p_out, reading->data + reading->position, bytes);
  reading->position += bytes;
  return bytes;
}

int seekMemory(void* p_source, ogg_int64_t p_offset, int p_whence) {
  Reading* reading = static_cast<Reading*>(p_source);
  // Signed 64-bit arithmetic lets a target before the start show up as negative. With 100 bytes,
  // SEEK_END and -10 lead to 90, while SEEK_SET and 101 are refused and leave the position alone.
  const int64_t base = p_whence == SEEK_SET ? 0 : p_whence == SEEK_CUR ? int64_t(reading->position) : int64_t(reading->size);
  if (base + p_offset < 0 || base + p_offset > int64_t(reading->size)) {
    return -1;
  }
  reading->position = static_cast<size_t>(base + p_offset);
  return 0;
}

long tellMemory(void* p_source) { return static_cast<long>(static_cast<Reading*>(p_source)->position); }

// What the independent decoder saw; frames counts samples per channel, so it compares directly
// with a track's number of samples.
struct DirectDecode {
  int channels = 0;
  long rate = 0;
  long nominalBitrate = 0;
  std::string encoder;
  int64_t frames = 0;
};

DirectDecode decodeDirectly(const Array<unsigned char>& p_bytes) {
  DirectDecode result;
  Reading reading = {p_bytes.getData(), p_bytes.getSize(), 0};
  OggVorbis_File file;
  // There is no close callback because the memory belongs to the caller. The seek and tell
  // callbacks make the stream seekable for libvorbisfile.
  const ov_callbacks callbacks = {&readMemory, &seekMemory, nullptr, &tellMemory};
  EXPECT_EQ(ov_open_callbacks(&reading, &file, nullptr, 0, callbacks), 0);
  const vorbis_info* info = ov_info(&file, -1);
  result.channels = info->channels;
  result.rate = info->rate;
  result.nominalBitrate = info->bitrate_nominal;
  const char* tag = vorbis_comment_query(ov_comment(&file, -1), "ENCODER", 0);
  // The query returns null when the tag is absent, and a std::string must not be built from null.
  result.encoder = tag != nullptr ? tag : "";
  char buffer[4096];
  int section = 0;
  // Asks for little-endian, 2-byte, signed samples. ov_read returns bytes, so 4096 bytes of stereo
  // are 4096 / (2 * 2) = 1024 frames. Errors are negative and also end the loop, which then shows
  // as a frame count that is too low.
  for (long got; (got = ov_read(&file, buffer, sizeof(buffer), 0, 2, 1, &section)) > 0;) {
    result.frames += got / (2 * info->channels);
  }
  ov_clear(&file);
  return result;
}

// The nominal bitrate libvorbisenc sets up for p_quality, called directly.
long nominalBitrate(int p_channels, long p_rate, float p_quality) {
  vorbis_info info;
  vorbis_info_init(&info);
  EXPECT_EQ(vorbis_encode_init_vbr(&info, p_channels, p_rate, p_quality), 0);
  // Read before vorbis_info_clear, which wipes the structure.
  const long bitrate = info.bitrate_nominal;
  vorbis_info_clear(&info);
  return bitrate;
}

TEST_F(OggVorbisTrackFilesTest, ATrackRoundTripsAndIndependentDecodersReadTheStream) {
  AudioTrack* track = makeTone(44100, 44100, AudioModelEnum::STEREO, AudioOrderEnum::STEREO_L_R);
  const Array<unsigned char> bytes = saveToData(track);
  ASSERT_GT(bytes.getSize(), 0u);
  IAudioTrack* read = loadFromData(bytes);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->getModel(), AudioModelEnum::STEREO);
  EXPECT_EQ(read->getOrder(), AudioOrderEnum::STEREO_L_R);
  EXPECT_EQ(read->getFormat(), AudioFormatEnum::INT_16_LE);
  EXPECT_EQ(read->getNumOfSamples(), 44100u);
  EXPECT_EQ(read->getSamplesPerSec(), 44100u);
  // Lossy, but the tone is still there at its level.
  const int16_t* samples = reinterpret_cast<const int16_t*>(read->getData());
  int peak = 0;
  // The samples are interleaved, so these indices cover frames 5000 to 9999, away from both ends
  // of the track and about 50 periods of the 440 Hz tone. makeTone peaks at 16000, and 10 percent
  // is allowed for the lossy coding.
  for (int i = 10000; i < 20000; ++i) {
    peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
  }
  EXPECT_NEAR(peak, 16000, 1600);
  read->release();

  const DirectDecode direct = decodeDirectly(bytes);
  EXPECT_EQ(direct.channels, 2);
  EXPECT_EQ(direct.rate, 44100);
  EXPECT_EQ(direct.encoder, "Ogg Vorbis Exporter");
  EXPECT_EQ(direct.frames, 44100);

  // oggdec, a separate program, decodes the file the module saved.
  const std::string ogg = m_directory + "/a.ogg";
  const std::string wav = m_directory + "/a.wav";
  ASSERT_TRUE(zor_exportToFile(ZOR_AUDIO_TRACK_CLASS_GUID, track, String(ogg.c_str()), String("ogg"), nullptr));
  const std::string command = std::string(ZOR_OGGDEC) + " -Q -o " + wav + " " + ogg;
  const int status = std::system(command.c_str());
  // std::system returns a wait status, not the exit code, so a normal exit has to be checked
  // before the code is taken out.
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
  FILE* file = fopen(wav.c_str(), "rb");
  ASSERT_NE(file, nullptr);
  fseek(file, 0, SEEK_END);
  // A 44-byte WAV header and 44100 frames of two 16-bit channels: 44 + 44100 * 4 = 176444 bytes.
  EXPECT_EQ(ftell(file), 44 + 44100 * 4);
  fclose(file);
  track->release();
}

TEST_F(OggVorbisTrackFilesTest, EveryFrameIsFedAndTheQualityComesFromTheFormatInfo) {
  // Five frames more than one second, so feeding only whole blocks of a round size would lose the
  // tail and show in the count.
  AudioTrack* track = makeTone(44105, 44100, AudioModelEnum::STEREO, AudioOrderEnum::STEREO_L_R);
  EXPECT_EQ(decodeDirectly(saveToData(track)).frames, 44105);
  // Without a format info the quality is expected to be 0.5; with 60 set below it becomes 0.6. The
  // nominal bitrate in the stream reveals which quality was used.
  EXPECT_EQ(decodeDirectly(saveToData(track)).nominalBitrate, nominalBitrate(2, 44100, 0.5f));
  zor::OggVorbisFormatInfo* info = new zor::OggVorbisFormatInfo();
  info->setQuality(60);
  EXPECT_EQ(decodeDirectly(saveToData(track, info)).nominalBitrate, nominalBitrate(2, 44100, 0.6f));
  // Makes sure the two qualities have different bitrates; otherwise the checks above could not
  // tell them apart.
  EXPECT_NE(nominalBitrate(2, 44100, 0.6f), nominalBitrate(2, 44100, 0.5f));
  info->release();

  AudioTrack* bigEndian = new AudioTrack();
  bigEndian->init(4410, 44100, AudioFormatEnum::FLOAT_32_BE, AudioModelEnum::MONO, AudioOrderEnum::MONO);
  // All-zero bytes are 0.0 in either byte order, so this silent track is valid big-endian input.
  memset(bigEndian->getData(), 0, bigEndian->getSize());
  EXPECT_EQ(decodeDirectly(saveToData(bigEndian)).frames, 4410);
  bigEndian->release();
  track->release();
}

// Each case breaks one condition only, so its message can be tied to that condition. The save
// function is called directly and not through the registry.
TEST_F(OggVorbisTrackFilesTest, SavesRefuseWhatIsNoTrackWithSamples) {
  AudioTrack* track = makeTone(100, 44100, AudioModelEnum::MONO, AudioOrderEnum::MONO);
  AudioTrack* empty = new AudioTrack();
  zor::PackedAudioData* packet = new zor::PackedAudioData();
  struct Case {
    IObject* object;
    const char* format;
    const char* message;
  } cases[] = {
      {track, "", "File format is not specified"},
      {packet, "ogg", "Object is not an audio track"},
      {empty, "ogg", "Cannot save audio track with 0 size"},
      {nullptr, "ogg", "Cannot save NULL object"},
  };
  for (const Case& c : cases) {
    Array<unsigned char> bytes;
    // Starts as TRUE, so the check below passes only if the call really returned false.
    bool_t saved = TRUE;
    const std::string log = captureStdout([&] { saved = zor::oggVorbisSaveAudioTrackToData(c.object, bytes, String(c.format), nullptr); });
    EXPECT_FALSE(saved) << c.message;
    EXPECT_NE(log.find(c.message), std::string::npos) << log;
  }
  // A file save does not look at the format name.
  EXPECT_TRUE(zor::oggVorbisSaveAudioTrackToFile(track, String((m_directory + "/a.ogg").c_str()), String(), nullptr));
  packet->release();
  empty->release();
  track->release();
}

// A stream of p_channels channels made with libvorbisenc directly.
Array<unsigned char> encodeDirectly(int p_channels) {
  vorbis_info info;
  vorbis_info_init(&info);
  EXPECT_EQ(vorbis_encode_init_vbr(&info, p_channels, 44100, 0.4f), 0);
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state dsp;
  vorbis_block block;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  // The serial number only has to tell logical streams within one file apart, and here there is
  // just one.
  ogg_stream_init(&stream, 1);
  ogg_packet packets[3];
  // A Vorbis stream begins with three header packets: identification, comments and set-up. They
  // have to enter the stream before any audio packet.
  vorbis_analysis_headerout(&dsp, &comment, &packets[0], &packets[1], &packets[2]);
  for (ogg_packet& packet : packets) {
    ogg_stream_packetin(&stream, &packet);
  }
  Array<unsigned char> bytes;
  ogg_page page;
  // The page points into memory owned by the stream state and is overwritten by the next page, so
  // its bytes are copied at once.
  auto append = [&](const ogg_page& p_page) {
    bytes.pushBackRange(p_page.header, p_page.header_len);
    bytes.pushBackRange(p_page.body, p_page.body_len);
  };
  // Flushing forces the headers out on pages of their own, because the first audio packet has to
  // begin a new page.
  while (ogg_stream_flush(&stream, &page) != 0) {
    append(page);
  }
  // Room for 4410 floats per channel, a tenth of a second, filled with silence below; the later
  // quadraphonic check expects this same count.
  float** buffers = vorbis_analysis_buffer(&dsp, 4410);
  for (int c = 0; c < p_channels; ++c) {
    memset(buffers[c], 0, 4410 * sizeof(float));
  }
  vorbis_analysis_wrote(&dsp, 4410);
  // Writing zero samples marks the end of the stream, which lets the encoder give out its last
  // blocks.
  vorbis_analysis_wrote(&dsp, 0);
  while (vorbis_analysis_blockout(&dsp, &block) == 1) {
    vorbis_analysis(&block, nullptr);
    vorbis_bitrate_addblock(&block);
    ogg_packet packet;
    while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
      ogg_stream_packetin(&stream, &packet);
      while (ogg_stream_pageout(&stream, &page) != 0) {
        append(page);
      }
    }
  }
  // Pushes out whatever pageout still held back for a fuller page.
  while (ogg_stream_flush(&stream, &page) != 0) {
    append(page);
  }
  // The block refers to the dsp state and the dsp state to the info, so they are cleared in that
  // order.
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return bytes;
}

// Three and five channels are valid Vorbis but have no place among the accepted models, while the
// RIFF bytes are no Ogg stream at all and fail when the stream is opened.
TEST_F(OggVorbisTrackFilesTest, LoadsRefuseWhatTheyCannotRead) {
  struct Case {
    Array<unsigned char> bytes;
    const char* message;
  } cases[] = {
      {encodeDirectly(3), "Unsupported number of channels:3"},
      {encodeDirectly(5), "Unsupported number of channels:5"},
      {[] {
         Array<unsigned char> bytes;
         // Exactly the 16 characters, without the literal's terminating zero.
         bytes.pushBackRange(reinterpret_cast<const unsigned char*>("RIFF....WAVEfmt "), 16);
         return bytes;
       }(),
       "Unable to set ogg vorbis callbacks"},
  };
  for (const Case& c : cases) {
    IAudioTrack* track = nullptr;
    const std::string log = captureStdout([&] { track = loadFromData(c.bytes); });
    EXPECT_EQ(track, nullptr) << c.message;
    EXPECT_NE(log.find(c.message), std::string::npos) << log;
  }
  IObject* missing = nullptr;
  const std::string log = captureStdout([&] {
    missing = zor::oggVorbisLoadAudioTrackFromFile(zor::VariableTypeEnum::ZOR_VARIABLE_NONE,
                                                   String((m_directory + "/none.ogg").c_str()), String("ogg"), nullptr);
  });
  EXPECT_EQ(missing, nullptr);
  EXPECT_NE(log.find("Unable to open input stream from file: " + m_directory + "/none.ogg"), std::string::npos) << log;
  // A 4-channel stream loads as quadraphonic.
  IAudioTrack* quad = loadFromData(encodeDirectly(4));
  ASSERT_NE(quad, nullptr);
  EXPECT_EQ(quad->getModel(), AudioModelEnum::QUADRAPHONIC);
  EXPECT_EQ(quad->getNumOfSamples(), 4410u);
  quad->release();
}

// On Linux /dev/full opens normally, but writes to it fail for lack of space. Buffered output may
// report that only at a flush or close, so both one second and ten seconds of audio have to be
// refused.
TEST_F(OggVorbisTrackFilesTest, ASaveThatCannotWriteEveryByteFails) {
  for (uint64_t frames : {44100ull, 441000ull}) {
    AudioTrack* track = makeTone(frames, 44100, AudioModelEnum::STEREO, AudioOrderEnum::STEREO_L_R);
    bool_t saved = TRUE;
    const std::string log = captureStdout(
        [&] { saved = zor::oggVorbisSaveAudioTrackToFile(track, String("/dev/full"), String("ogg"), nullptr); });
    EXPECT_FALSE(saved) << frames;
    EXPECT_NE(log.find("Unable to save audio track to file: /dev/full"), std::string::npos) << log;
    track->release();
  }
}

}  // namespace zor_ogg_vorbis_track_files_test
