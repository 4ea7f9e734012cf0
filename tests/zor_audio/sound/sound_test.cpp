/*
 * Splits interleaved audio tracks into mono channel tracks inside a Sound, joins them again, and
 * checks the result in memory and through the raw, zbf and json formats. The tests build a track
 * with makeTrack, import it, and compare the bytes of an exported track with those of the source.
 * Refusals are checked twice, by the false or null result and by the logged message, so a failure
 * for some other reason is noticed. Objects are reference counted: a test releases what it
 * creates, loads or clones, and an object put into a channel array is released by its creator
 * right afterwards because the array keeps its own reference.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zor_audio/audio_test_support.h"
#include "zor_common/audio/i_audio_track.h"
#include "zor_common/collections/i_array_of_objects.h"
#include "zor_common/containers/array.h"
#include "zor_common/runtime/data_file.h"
#include "zor_common/runtime/import_export_registry.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_core/format_info/lz4_compression_info.h"
#include "zor_core/format_info/native_format_info.h"
#include "zor_sample/packed/packed_audio_data.h"
#include "zor_sample/track/audio_track.h"

namespace zor_sound_test {

using zor::Array;
using zor::AudioChannelTypeEnum;
using zor::AudioFormatEnum;
using zor::AudioModelEnum;
using zor::AudioOrderEnum;
using zor::AudioTrack;
using zor::IArrayOfObjects;
using zor::IAudioTrack;
using zor::IObject;
using zor::Sound;
using zor::String;
using zor_core_test::captureStdout;
using zor_core_test::contains;
using zor_sample_test::dataOf;
using zor_sample_test::makeTrack;

class SoundTest : public zor_audio_test::AudioTest {
 protected:
  // A failed save is only an EXPECT, since the ASSERT macros need a function returning void. The
  // bytes come back either way, and the test then goes on to load them.
  static Array<unsigned char> save(IObject* p_object, const char* p_format) {
    Array<unsigned char> bytes;
    EXPECT_TRUE(zor_saveToData(p_object, bytes, String(p_format), FALSE, String()));
    return bytes;
  }
  // The caller owns the returned object and must release it. The result is null when the document
  // is refused, which the forged documents below rely on.
  static IObject* load(const Array<unsigned char>& p_bytes, const char* p_format) {
    return zor_loadFromData(p_bytes, String(p_format), String());
  }
  // The sound's getters hand out const arrays, hence the const_cast before get. An element that is
  // not an audio track gives null. The pointer is borrowed from the array, so callers do not
  // release it.
  static IAudioTrack* trackAt(const IArrayOfObjects* p_array, uint32_t p_index) {
    return dynamic_cast<IAudioTrack*>(const_cast<IArrayOfObjects*>(p_array)->get(p_index));
  }
};

TEST_F(SoundTest, AFreshSoundHasTheDefaultsAndInitRefusesAModelItCannotHold) {
  Sound* sound = new Sound();
  EXPECT_EQ(sound->getNumOfChannels(), 1u);
  EXPECT_EQ(sound->getNumOfSamples(), 0u);
  EXPECT_EQ(sound->getSamplesPerSec(), 14400u);
  EXPECT_EQ(sound->getFormat(), AudioFormatEnum::UINT_8);
  EXPECT_EQ(sound->getModel(), AudioModelEnum::MONO);
  EXPECT_EQ(sound->getRegularChannels(), nullptr);
  EXPECT_EQ(sound->getSubwooferChannels(), nullptr);
  EXPECT_EQ(sound->getOverheadChannels(), nullptr);
  // The refused call asks for 9 samples, yet the sample count stays 0 and the model stays mono
  // afterwards: a refused init leaves these fields as they were.
  const std::string log = captureStdout([&] { sound->init(9, 48000, AudioFormatEnum::INT_16_LE, AudioModelEnum::ATMOS); });
  EXPECT_TRUE(contains(log, "Unsupported audio model:Atmos")) << log;
  EXPECT_EQ(sound->getNumOfSamples(), 0u);
  EXPECT_EQ(sound->getModel(), AudioModelEnum::MONO);
  // The channel count is not passed in but follows from the model: 6.1 gives 6 + 1 = 7 channels.
  sound->init(9, 48000, AudioFormatEnum::INT_16_LE, AudioModelEnum::SURROUND_6_1);
  EXPECT_EQ(sound->getNumOfChannels(), 7u);
  EXPECT_EQ(sound->getNumOfSamples(), 9u);
  sound->release();
}

// Every model a sound holds: the channels land in the right arrays, each a mono track with the
// interleaved track's samples of that channel, and exporting rebuilds the track byte for byte.
TEST_F(SoundTest, EveryModelImportsIntoMonoChannelsAndExportsBackInOrder) {
  // The counts agree with each other: channels is regular plus subwoofer, for example 5 + 1 = 6
  // for 5.1. The order is the one the exported track must report.
  struct Case {
    AudioModelEnum model;
    AudioOrderEnum order;
    uint32_t channels;
    uint32_t regular;
    uint32_t subwoofer;
  } cases[] = {
      {AudioModelEnum::MONO, AudioOrderEnum::MONO, 1, 1, 0},
      {AudioModelEnum::STEREO, AudioOrderEnum::STEREO_L_R, 2, 2, 0},
      {AudioModelEnum::QUADRAPHONIC, AudioOrderEnum::QUADRAPHONIC_FL_FR_BL_BR, 4, 4, 0},
      {AudioModelEnum::SURROUND_5_1, AudioOrderEnum::SURROUND_5_1_FL_FC_FR_SL_SR_LFE, 6, 5, 1},
      {AudioModelEnum::SURROUND_6_1, AudioOrderEnum::SURROUND_6_1_FL_FC_FR_SL_SR_BC_LFE, 7, 6, 1},
      {AudioModelEnum::SURROUND_7_1, AudioOrderEnum::SURROUND_7_1_FL_FC_FR_SL_SR_BL_BR_LFE, 8, 7, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.model));
    // Each frame holds the channel index in every byte of its sample.
    std::vector<uint8_t> frame;
    // Channel 0 gives the bytes 0x01 0x10, channel 1 gives 0x02 0x20, up to 0x08 0x80 for the
    // eighth. The two bytes of a sample differ and no two channels share a pair, so swapped bytes
    // and swapped channels both show up in the comparison.
    for (uint32_t ch = 0; ch < c.channels; ++ch) {
      frame.push_back(static_cast<uint8_t>(ch + 1));
      frame.push_back(static_cast<uint8_t>(0x10 * (ch + 1)));
    }
    AudioTrack* track = makeTrack(3, 48000, AudioFormatEnum::INT_16_LE, c.model, c.order, frame);
    Sound* sound = new Sound();
    ASSERT_TRUE(sound->importFromAudioTrack(track));
    EXPECT_EQ(sound->getNumOfChannels(), c.channels);
    ASSERT_NE(sound->getRegularChannels(), nullptr);
    EXPECT_EQ(sound->getRegularChannels()->getSize(), c.regular);
    // Models without a subwoofer pass whether the array is absent or empty, as a null array counts
    // as size 0.
    EXPECT_EQ(sound->getSubwooferChannels() != nullptr ? sound->getSubwooferChannels()->getSize() : 0u, c.subwoofer);
    IAudioTrack* first = trackAt(sound->getRegularChannels(), 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getNumOfChannels(), 1u);
    EXPECT_EQ(first->getNumOfSamples(), 3u);
    // Export starts from an empty track, so the order and the samples compared below must come
    // from the sound and not from the source track.
    AudioTrack* exported = new AudioTrack();
    ASSERT_TRUE(sound->exportToAudioTrack(exported));
    EXPECT_EQ(exported->getOrder(), c.order);
    EXPECT_EQ(dataOf(exported), dataOf(track));
    exported->release();
    sound->release();
    track->release();
  }
}

TEST_F(SoundTest, TheFiveOneChannelsKeepTheirPlaces) {
  // FL FC FR SL SR LFE interleaved: the front centre comes second in the track, third in the sound.
  AudioTrack* track = makeTrack(1, 48000, AudioFormatEnum::UINT_8, AudioModelEnum::SURROUND_5_1,
                                AudioOrderEnum::SURROUND_5_1_FL_FC_FR_SL_SR_LFE, {1, 2, 3, 4, 5, 6});
  Sound* sound = new Sound();
  ASSERT_TRUE(sound->importFromAudioTrack(track));
  // The regular array holds FL, FR, FC, SL, SR, so the track's values 1 2 3 4 5 arrive as 1 3 2 4
  // 5, and the sixth, LFE, goes to the subwoofer array. With one 8-bit sample per channel, the
  // first data byte is the whole channel.
  const uint8_t expected[] = {1, 3, 2, 4, 5};
  for (uint32_t i = 0; i < 5; ++i) {
    EXPECT_EQ(trackAt(sound->getRegularChannels(), i)->getData()[0], expected[i]) << i;
  }
  EXPECT_EQ(trackAt(sound->getSubwooferChannels(), 0)->getData()[0], 6u);
  // A second import appends.
  ASSERT_TRUE(sound->importFromAudioTrack(track));
  // The counts double, 5 + 5 and 1 + 1, because import does not clear the arrays. Code that wants
  // only the new track has to start from an empty sound.
  EXPECT_EQ(sound->getRegularChannels()->getSize(), 10u);
  EXPECT_EQ(sound->getSubwooferChannels()->getSize(), 2u);
  sound->release();
  track->release();
}

TEST_F(SoundTest, ExportFailsWithoutTheChannelsItsModelNeeds) {
  // The prepare functions are plain function pointers, so the lambdas cannot capture anything and
  // work only on the sound they receive. Each leaves exactly one thing wrong, so that the expected
  // message names that fault.
  struct Case {
    const char* name;
    void (*prepare)(Sound*);
    const char* message;
  } cases[] = {
      {"no array", [](Sound* p_s) { p_s->init(2, 8000, AudioFormatEnum::UINT_8, AudioModelEnum::MONO); },
       "No regular channels to export"},
      {"stereo with one",
       [](Sound* p_s) {
         p_s->init(2, 8000, AudioFormatEnum::UINT_8, AudioModelEnum::STEREO);
         AudioTrack* mono = makeTrack(2, 8000, AudioFormatEnum::UINT_8, AudioModelEnum::MONO, AudioOrderEnum::MONO);
         // The first case shows that init leaves no regular array behind, so this getter has to
         // supply one on demand; its result is used at once without a null check.
         p_s->getMutableRegularChannels(FALSE)->pushBack(mono);
         mono->release();
       },
       "No stereo channels to export"},
      {"7.1 without subwoofer",
       [](Sound* p_s) {
         p_s->init(2, 8000, AudioFormatEnum::UINT_8, AudioModelEnum::SURROUND_7_1);
         // Seven regular channels are what 7.1 needs, so the export gets past that check and stops
         // at the missing subwoofer.
         for (int i = 0; i < 7; ++i) {
           AudioTrack* mono = makeTrack(2, 8000, AudioFormatEnum::UINT_8, AudioModelEnum::MONO, AudioOrderEnum::MONO);
           p_s->getMutableRegularChannels(FALSE)->pushBack(mono);
           mono->release();
         }
       },
       "No subwoofer channels to export"},
      {"not a track",
       [](Sound* p_s) {
         p_s->init(2, 8000, AudioFormatEnum::UINT_8, AudioModelEnum::MONO);
         // The array takes any object, and one element is the right number for mono. Export
         // therefore fails on the type of the element, not on the count.
         zor::PackedAudioData* packet = new zor::PackedAudioData();
         p_s->getMutableRegularChannels(FALSE)->pushBack(packet);
         packet->release();
       },
       "Unable to export mono channel to audio track data"},
      {"atmos", [](Sound* p_s) { p_s->getLevel().m_model = AudioModelEnum::ATMOS; },
       "Unsupported audio model:Atmos"},
  };
  for (const Case& c : cases) {
    Sound* sound = new Sound();
    c.prepare(sound);
    AudioTrack* track = new AudioTrack();
    // Starting from TRUE means the check below passes only when the export itself returned false.
    zor::bool_t exported = TRUE;
    const std::string log = captureStdout([&] { exported = sound->exportToAudioTrack(track); });
    EXPECT_FALSE(exported) << c.name;
    EXPECT_TRUE(contains(log, c.message)) << c.name << "\n" << log;
    track->release();
    sound->release();
  }
}

TEST_F(SoundTest, ImportRefusesANullTrackAndAModelItCannotHold) {
  Sound* sound = new Sound();
  std::string log = captureStdout([&] { EXPECT_FALSE(sound->importFromAudioTrack(nullptr)); });
  EXPECT_TRUE(contains(log, "Unable to import from null audio track")) << log;
  AudioTrack* track = makeTrack(1, 8000, AudioFormatEnum::UINT_8, AudioModelEnum::MONO, AudioOrderEnum::MONO);
  // The track is built as a valid mono track and its model is changed afterwards through the
  // reserved access, so only the model gives a reason to refuse it.
  track->getAudioTrackReserved()->setModel(AudioModelEnum::ATMOS);
  log = captureStdout([&] { EXPECT_FALSE(sound->importFromAudioTrack(track)); });
  EXPECT_TRUE(contains(log, "Unable to import from unsupported audio model:Atmos(7)")) << log;
  track->release();
  sound->release();

  // Frames of five channels stated as 5.1: the subwoofer would lie past each frame. The channels
  // before it are kept, as the arrays are filled one channel after the other.
  sound = new Sound();
  track = makeTrack(4, 8000, AudioFormatEnum::INT_16_LE, AudioModelEnum::SURROUND_5_1,
                    AudioOrderEnum::SURROUND_5_1_FL_FC_FR_SL_SR_LFE);
  // The stated frame is now 5 channels of 2 bytes, 10 bytes in all. The five regular channels
  // start at bytes 0 to 8 and fit, while the subwoofer would start at byte 10, where the next
  // frame begins.
  track->getAudioTrackReserved()->setNumOfChannels(5);
  log = captureStdout([&] { EXPECT_FALSE(sound->importFromAudioTrack(track)); });
  EXPECT_TRUE(contains(log, "Unable to import surround 5.1 subwoofer channel from audio track data")) << log;
  ASSERT_NE(sound->getRegularChannels(), nullptr);
  EXPECT_EQ(sound->getRegularChannels()->getSize(), 5u);
  ASSERT_NE(sound->getSubwooferChannels(), nullptr);
  // The subwoofer array exists but is empty, so a failed import is not rolled back. A caller has
  // to go by the returned value, not by the presence of the arrays.
  EXPECT_EQ(sound->getSubwooferChannels()->getSize(), 0u);
  track->release();
  sound->release();
}

TEST_F(SoundTest, ASoundRoundTripsWithItsChannelsOrThroughItsDataFormat) {
  AudioTrack* track = makeTrack(40, 48000, AudioFormatEnum::INT_16_LE, AudioModelEnum::STEREO,
                                AudioOrderEnum::STEREO_L_R);
  // Two settings times three formats give six round trips, all from the same source track.
  for (bool compressed : {false, true}) {
    for (const char* format : {"raw", "zbf", "json"}) {
      SCOPED_TRACE(std::string(format) + (compressed ? " lz4" : ""));
      Sound* sound = new Sound();
      ASSERT_TRUE(sound->importFromAudioTrack(track));
      if (compressed) {
        zor::Lz4CompressionInfo* info = new zor::Lz4CompressionInfo();
        info->setFormatName(String("lz4"));
        sound->setDataFormatInfo(info);
        info->release();
      }
      const Array<unsigned char> bytes = save(sound, format);
      // The size is passed explicitly because the binary formats may contain zero bytes, which
      // would otherwise end the string early.
      const std::string text(reinterpret_cast<const char*>(bytes.getData()), bytes.getSize());
      if (std::string(format) == "json") {
        // With a data format the channels travel inside the track; without, in the arrays.
        EXPECT_EQ(contains(text, "\"audioTrack\""), compressed) << text;
        // The opening brace is part of the search text, so a key written with some other value
        // than an object does not count as stored channels.
        EXPECT_EQ(contains(text, "\"regularChannels\":{"), !compressed) << text;
      }
      IObject* loaded = load(bytes, format);
      zor::ISound* read = dynamic_cast<zor::ISound*>(loaded);
      ASSERT_NE(read, nullptr);
      EXPECT_EQ(read->getModel(), AudioModelEnum::STEREO);
      EXPECT_EQ(read->getNumOfSamples(), 40u);
      // The format description has to survive the round trip as well, and it must not appear on a
      // sound saved without one.
      EXPECT_EQ(read->getDataFormatInfo(FALSE) != nullptr, compressed);
      AudioTrack* exported = new AudioTrack();
      ASSERT_TRUE(read->exportToAudioTrack(exported));
      EXPECT_EQ(dataOf(exported), dataOf(track));
      exported->release();
      // Both loaded and read point to the same object, so it is released once.
      loaded->release();
      sound->release();
    }
  }
  track->release();
}

// The samples of a native file kept inside its descriptor: 40 mono samples of 0x0010.
IObject* importFortyMonoSamples(zor::VariableTypeEnum, const Array<unsigned char>&, const String&,
                                zor::IDataFormatInfo*) {
  return makeTrack(40, 48000, AudioFormatEnum::INT_16_LE, AudioModelEnum::MONO, AudioOrderEnum::MONO, {0x10, 0x00});
}

// A channel whose file travels inside its descriptor still stores an empty "data"; raw holds no
// names, so the channel after it is read only when that array is read too.
TEST_F(SoundTest, AChannelKeptAsAnOriginalFileLeavesTheNextChannelReadable) {
  // The callback is found by the pair of class GUID and format name, so this name must equal the
  // one set on the descriptor below.
  zor_addImportFromDataCallback(ZOR_AUDIO_TRACK_CLASS_GUID, String("forty"), &importFortyMonoSamples);
  AudioTrack* track = makeTrack(40, 48000, AudioFormatEnum::INT_16_LE, AudioModelEnum::STEREO,
                                AudioOrderEnum::STEREO_L_R);
  for (const char* format : {"raw", "zbf", "json"}) {
    SCOPED_TRACE(format);
    Sound* sound = new Sound();
    ASSERT_TRUE(sound->importFromAudioTrack(track));
    IAudioTrack* left = trackAt(sound->getRegularChannels(), 0);
    ASSERT_NE(left, nullptr);
    zor::NativeFormatInfo* info = new zor::NativeFormatInfo();
    info->setFormatName(String("forty"));
    info->setAccessType(zor::NativeFormatAccessTypeEnum::ZOR_NATIVE_FORMAT_ACCESS_ORIGINAL_FILE);
    Array<unsigned char> file;
    file.pushBack(1);
    info->setOriginalFile(file);
    // Only the left channel gets the descriptor. The right one keeps its ordinary samples and
    // shows whether reading resumed at the correct position.
    left->setDataFormatInfo(info);
    info->release();
    const Array<unsigned char> bytes = save(sound, format);
    IObject* loaded = nullptr;
    const std::string log = captureStdout([&] { loaded = load(bytes, format); });
    zor::ISound* read = dynamic_cast<zor::ISound*>(loaded);
    ASSERT_NE(read, nullptr) << log;
    ASSERT_EQ(read->getRegularChannels()->getSize(), 2u);
    // The left channel is expected to hold what the callback made, 40 times two bytes or 80 bytes,
    // rather than the samples imported from the source track.
    std::vector<uint8_t> fromFile;
    for (int i = 0; i < 40; ++i) {
      fromFile.insert(fromFile.end(), {0x10, 0x00});
    }
    EXPECT_EQ(dataOf(trackAt(read->getRegularChannels(), 0)), fromFile);
    EXPECT_EQ(dataOf(trackAt(read->getRegularChannels(), 1)), dataOf(trackAt(sound->getRegularChannels(), 1)));
    loaded->release();
    sound->release();
  }
  track->release();
}

// Sound files come from outside: channels that cannot be played as the sound says are refused.
TEST_F(SoundTest, AForgedSoundDocumentIsRefused) {
  // Each forge function damages a valid stereo sound of 4 samples, which is then saved normally.
  // Saving has to succeed, since it is the loader that is being tested.
  struct Case {
    const char* name;
    void (*forge)(Sound*);
    const char* message;
  } cases[] = {
      {"too few", [](Sound* p_s) { p_s->getMutableRegularChannels(FALSE)->replace(1, nullptr); },
       "1 regular channels, audio model:Stereo needs 2"},
      {"not a track",
       [](Sound* p_s) {
         zor::PackedAudioData* packet = new zor::PackedAudioData();
         p_s->getMutableRegularChannels(FALSE)->replace(1, packet);
         packet->release();
       },
       "regular channel 1 is not a mono audio track"},
      {"shorter",
       [](Sound* p_s) {
         // The format, rate and model are right, but the track has 3 samples where the sound
         // states 4. The message is the same as for an object of the wrong type.
         AudioTrack* shorter = makeTrack(3, 48000, AudioFormatEnum::INT_16_LE, AudioModelEnum::MONO, AudioOrderEnum::MONO);
         p_s->getMutableRegularChannels(FALSE)->replace(0, shorter);
         shorter->release();
       },
       "regular channel 0 is not a mono audio track"},
      {"stereo channel",
       [](Sound* p_s) {
         AudioTrack* wide = makeTrack(4, 48000, AudioFormatEnum::INT_16_LE, AudioModelEnum::STEREO,
                                      AudioOrderEnum::STEREO_L_R);
         // A stereo sound needs no subwoofer at all, yet a channel found in that array is still
         // checked. The sample count matches, so the refusal is due to the second channel.
         p_s->getMutableSubwooferChannels(FALSE)->pushBack(wide);
         wide->release();
       },
       "subwoofer channel 0 is not a mono audio track"},
      {"channel count",
       [](Sound* p_s) { p_s->getLevel().m_numOfChannels = 6; },
       "Unable to deserialize sound with 6 channels in audio model:Stereo"},
  };
  AudioTrack* track = makeTrack(4, 48000, AudioFormatEnum::INT_16_LE, AudioModelEnum::STEREO, AudioOrderEnum::STEREO_L_R);
  for (const char* format : {"raw", "zbf"}) {
    for (const Case& c : cases) {
      Sound* sound = new Sound();
      ASSERT_TRUE(sound->importFromAudioTrack(track));
      c.forge(sound);
      const Array<unsigned char> bytes = save(sound, format);
      IObject* loaded = nullptr;
      const std::string log = captureStdout([&] { loaded = load(bytes, format); });
      EXPECT_EQ(loaded, nullptr) << format << " " << c.name;
      EXPECT_TRUE(contains(log, c.message)) << format << " " << c.name << "\n" << log;
      // The checks above do not stop the test, so all ten combinations of format and case run. An
      // object loaded by mistake still has to be released.
      if (loaded != nullptr) {
        loaded->release();
      }
      sound->release();
    }
  }
  track->release();
}

TEST_F(SoundTest, ACopyIsDeepAndTheDeviceSoundHoldsItsReferences) {
  AudioTrack* track = makeTrack(4, 48000, AudioFormatEnum::INT_16_LE, AudioModelEnum::STEREO, AudioOrderEnum::STEREO_L_R);
  Sound* sound = new Sound();
  ASSERT_TRUE(sound->importFromAudioTrack(track));
  IObject* cloned = sound->clone();
  Sound* copy = dynamic_cast<Sound*>(cloned);
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(copy->getRegularChannels(), nullptr);
  // A deep copy means a different array holding different track objects with equal bytes, so the
  // array, the data and the track pointers are compared separately.
  EXPECT_NE(copy->getRegularChannels(), sound->getRegularChannels());
  EXPECT_EQ(dataOf(trackAt(copy->getRegularChannels(), 1)), dataOf(trackAt(sound->getRegularChannels(), 1)));
  EXPECT_NE(trackAt(copy->getRegularChannels(), 1), trackAt(sound->getRegularChannels(), 1));

  zor::DeviceSound* deviceSound = new zor::DeviceSound();
  deviceSound->setSystemResource(sound);
  // The count is 0 while only the creator holds an object, so 1 here stands for the device sound's
  // reference. Replacing the sound by the copy brings it back to 0.
  EXPECT_EQ(sound->getRefCount(), 1u);
  deviceSound->setSystemResource(copy);
  EXPECT_EQ(sound->getRefCount(), 0u);
  // Passing TRUE adds a reference for the caller, which raises the copy's count from 1 to 2. The
  // release two lines further on gives it back.
  EXPECT_EQ(deviceSound->getSystemResource(TRUE), copy);
  EXPECT_EQ(copy->getRefCount(), 2u);
  copy->release();
  deviceSound->release();
  // Releasing the device sound dropped its reference, 1 to 0. The copy is still alive through the
  // reference obtained from clone, which the next line gives up.
  EXPECT_EQ(copy->getRefCount(), 0u);
  copy->release();
  sound->release();
  track->release();
}

}  // namespace zor_sound_test
