/*
 * Exercises AudioTrack in memory: creation and init, rate changes, appending, taking and writing
 * channels, and the mute check. Most tests build a track with makeTrack, call one operation and
 * compare the raw bytes read by dataOf with values worked out by hand. The call for several
 * channels is checked against getChannel, so the one-channel path, itself tested against fixed
 * bytes, is the reference for the other. Refusals are run inside captureStdout so that their log
 * text can be matched. Several tests pass a track as its own source or destination, where reading
 * after writing would change the result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zor_sample/sample_test_support.h"
#include "zor_common/audio/audio_vocabulary.h"

namespace zor_audio_track_test {

using zor::AudioChannelTypeEnum;
using zor::AudioFormatEnum;
using zor::AudioModelEnum;
using zor::AudioOrderEnum;
using zor::AudioTrack;
using zor_core_test::captureStdout;
using zor_sample_test::dataOf;
using zor_sample_test::makeTrack;

class AudioTrackTest : public zor_sample_test::SampleTest {};

TEST_F(AudioTrackTest, ANewTrackIsAnEmptyMuteMonoByteTrackAndInitSizesTheData) {
  AudioTrack* track = new AudioTrack();
  EXPECT_EQ(track->getNumOfChannels(), 1u);
  EXPECT_EQ(track->getNumOfSamples(), 0u);
  EXPECT_EQ(track->getSamplesPerSec(), 14400u);
  EXPECT_EQ(track->getFormat(), AudioFormatEnum::UINT_8);
  EXPECT_EQ(track->getModel(), AudioModelEnum::MONO);
  EXPECT_EQ(track->getOrder(), AudioOrderEnum::MONO);
  EXPECT_EQ(track->getSize(), 0u);
  EXPECT_EQ(track->getData(), nullptr);
  EXPECT_TRUE(track->isMute());

  // The size is samples x channels x bytes per sample: 480 x 2 x 2 = 1920. A sample count here
  // means frames, not single values.
  track->init(480, 48000, AudioFormatEnum::INT_16_LE, AudioModelEnum::STEREO, AudioOrderEnum::STEREO_L_R);
  EXPECT_EQ(track->getNumOfChannels(), 2u);
  EXPECT_EQ(track->getSize(), 1920u);
  // The same track is initialised again, so the old stereo layout has to be replaced in full: 10 x
  // 7 x 4 = 280 bytes.
  track->init(10, 48000, AudioFormatEnum::FLOAT_32_LE, AudioModelEnum::SURROUND_6_1,
              AudioOrderEnum::SURROUND_6_1_FL_FC_FR_SL_SR_BC_LFE);
  EXPECT_EQ(track->getNumOfChannels(), 7u);
  EXPECT_EQ(track->getSize(), 280u);
  // Takes a count of frames, not bytes, and keeps the layout: 5 x 7 x 4 = 140.
  track->changeSize(5);
  EXPECT_EQ(track->getNumOfSamples(), 5u);
  EXPECT_EQ(track->getSize(), 140u);

  struct Case {
    AudioFormatEnum format;
    AudioModelEnum model;
    const char* message;
  } cases[] = {
      {AudioFormatEnum::INT_16_LE, AudioModelEnum::ATMOS, "Unsupported audio model:Atmos"},
      {AudioFormatEnum::NONE, AudioModelEnum::STEREO, "Unable to init from unsupported audio format:None(0)"},
  };
  for (const Case& c : cases) {
    // A refused init does not leave the earlier layout standing. The first case starts from the
    // 7-channel track of five frames, and the checks below expect the values of a newly made
    // track.
    const std::string log = captureStdout([&] { track->init(100, 48000, c.format, c.model, AudioOrderEnum::STEREO_L_R); });
    EXPECT_NE(log.find(c.message), std::string::npos) << log;
    EXPECT_EQ(track->getNumOfChannels(), 1u);
    EXPECT_EQ(track->getNumOfSamples(), 0u);
    EXPECT_EQ(track->getSamplesPerSec(), 14400u);
    EXPECT_EQ(track->getSize(), 0u);
  }
  track->release();
}

TEST_F(AudioTrackTest, ChangeFormatScalesTheLengthByTheRatesAndRefusesARateOfZero) {
  struct Case {
    uint64_t samples;
    uint32_t from;
    uint32_t to;
    // Samples x to / from, rounded down: 441 x 48000 / 44100 = 480, and 1000 x 44100 / 48000 =
    // 918.75 gives 918. A target rate of 0 means no change of rate, so the 100 samples stay.
    uint64_t expected;
  } cases[] = {{100, 44100, 0, 100}, {100, 44100, 22050, 50}, {441, 44100, 48000, 480}, {1000, 48000, 44100, 918}};
  for (const Case& c : cases) {
    AudioTrack* track = makeTrack(c.samples, c.from, AudioFormatEnum::INT_16_LE, AudioModelEnum::STEREO,
                                  AudioOrderEnum::STEREO_L_R);
    // NONE for the format, model and order keeps the current ones, so only the rate and the length
    // may change.
    ASSERT_TRUE(track->changeFormat(c.to, AudioFormatEnum::NONE, AudioModelEnum::NONE, AudioOrderEnum::NONE));
    EXPECT_EQ(track->getNumOfSamples(), c.expected);
    // Four bytes a frame: two channels of 16 bits.
    EXPECT_EQ(track->getSize(), c.expected * 4);
    EXPECT_EQ(track->getFormat(), AudioFormatEnum::INT_16_LE);
    track->release();
  }

  // Here the track's own rate is 0. It would be the divisor of the scaling, so the call has to
  // refuse before it computes a length.
  AudioTrack* silent = makeTrack(10, 0, AudioFormatEnum::INT_16_LE, AudioModelEnum::MONO, AudioOrderEnum::MONO);
  const std::vector<uint8_t> before = dataOf(silent);
  // Starts as true so that the false expected below can only come from the call.
  bool changed = true;
  const std::string log = captureStdout([&] {
    changed = silent->changeFormat(48000, AudioFormatEnum::NONE, AudioModelEnum::NONE, AudioOrderEnum::NONE);
  });
  EXPECT_FALSE(changed);
  EXPECT_NE(log.find("WARN"), std::string::npos) << log;
  EXPECT_EQ(silent->getNumOfSamples(), 10u);
  // A refusal leaves both the length and the bytes as they were.
  EXPECT_EQ(dataOf(silent), before);
  silent->release();
}

TEST_F(AudioTrackTest, AppendRequiresTheSameLayoutAndATrackAppendedToItselfDoubles) {
  AudioTrack* track = makeTrack(3, 48000, AudioFormatEnum::INT_16_LE, AudioModelEnum::STEREO, AudioOrderEnum::STEREO_L_R);
  const std::vector<uint8_t> original = dataOf(track);
  // Differs from the first track only in its order (and length), so the order alone must cause the
  // refusal. Joining them would swap left and right from the fourth frame on.
  AudioTrack* other = makeTrack(2, 48000, AudioFormatEnum::INT_16_LE, AudioModelEnum::STEREO, AudioOrderEnum::STEREO_R_L);
  bool appended = true;
  std::string log = captureStdout([&] { appended = track->append(other); });
  EXPECT_FALSE(appended);
  EXPECT_NE(log.find("Unable to append audio track with order:Stereo {Right, Left}(3) not equal to audio track "
                     "order:Stereo {Left, Right}(2)"),
            std::string::npos)
      << log;
  other->release();

  // A track of no samples with an equal layout is accepted and adds nothing, unlike the mismatch
  // above.
  AudioTrack* empty = makeTrack(0, 48000, AudioFormatEnum::INT_16_LE, AudioModelEnum::STEREO, AudioOrderEnum::STEREO_L_R);
  EXPECT_TRUE(track->append(empty));
  EXPECT_EQ(dataOf(track), original);
  empty->release();

  // Source and destination are one object, so its length and data change during the call. The
  // append must copy the three original frames once, to six in all, and not follow the growing
  // length.
  ASSERT_TRUE(track->append(track));
  EXPECT_EQ(track->getNumOfSamples(), 6u);
  // Built from the copy taken before any append, since the track no longer holds its old contents.
  std::vector<uint8_t> doubled = original;
  doubled.insert(doubled.end(), original.begin(), original.end());
  EXPECT_EQ(dataOf(track), doubled);
  track->release();
}

TEST_F(AudioTrackTest, ChannelsComeOutAndGoInAtTheirOrdersPositions) {
  // Frames (R, L) of 16-bit samples: R = 0x0101 * frame, L = 0x1111 * frame + 1.
  std::vector<uint8_t> bytes;
  for (int frame = 0; frame < 3; ++frame) {
    // Frame 1 has right 0x0101 and left 0x1112, stored as the bytes 01 01 12 11. The channels
    // differ in each frame, so a mix-up of positions shows.
    const uint16_t right = static_cast<uint16_t>(0x0101 * frame);
    const uint16_t left = static_cast<uint16_t>(0x1111 * frame + 1);
    for (uint16_t sample : {right, left}) {
      // Low byte first, as INT_16_LE requires.
      bytes.push_back(static_cast<uint8_t>(sample & 0xFF));
      bytes.push_back(static_cast<uint8_t>(sample >> 8));
    }
  }
  AudioTrack* track = makeTrack(3, 48000, AudioFormatEnum::INT_16_LE, AudioModelEnum::STEREO,
                                AudioOrderEnum::STEREO_R_L, bytes);
  // Begins as an empty default track; getChannel has to give it the mono model, the source's rate
  // and the size.
  AudioTrack* right = new AudioTrack();
  ASSERT_TRUE(track->getChannel(right, AudioChannelTypeEnum::STEREO_RIGHT));
  EXPECT_EQ(right->getModel(), AudioModelEnum::MONO);
  EXPECT_EQ(right->getSamplesPerSec(), 48000u);
  // The right samples 0x0000, 0x0101 and 0x0202, two bytes each.
  EXPECT_EQ(dataOf(right), (std::vector<uint8_t>{0, 0, 1, 1, 2, 2}));

  bool got = true;
  // Channel types belong to a model: a front left of the quadraphonic kind is not matched to the
  // stereo left, so the call fails.
  const std::string log = captureStdout([&] { got = track->getChannel(right, AudioChannelTypeEnum::QUADRAPHONIC_FRONT_LEFT); });
  EXPECT_FALSE(got);
  EXPECT_NE(log.find("Unable to get channel of type:QUADRAPHONIC_FRONT_LEFT(4) from audio order:Stereo {Right, Left}(3)"),
            std::string::npos)
      << log;

  // The right channel written over the left one.
  ASSERT_TRUE(track->getChannel(right, AudioChannelTypeEnum::STEREO_RIGHT));
  // In right, left order the left channel is the second sample of a frame, so bytes 2 and 3 of
  // every four are replaced. Frame 1 goes from 01 01 12 11 to 01 01 01 01.
  ASSERT_TRUE(track->setChannel(right, AudioChannelTypeEnum::STEREO_LEFT));
  EXPECT_EQ(dataOf(track), (std::vector<uint8_t>{0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2}));
  right->release();
  track->release();
}

TEST_F(AudioTrackTest, ATrackServesChannelCallsWithItselfAsTheOtherTrack) {
  AudioTrack* mono = makeTrack(4, 8000, AudioFormatEnum::UINT_8, AudioModelEnum::MONO, AudioOrderEnum::MONO,
                               {9, 8, 7, 6});
  ASSERT_TRUE(mono->getChannel(mono, AudioChannelTypeEnum::MONO));
  EXPECT_EQ(dataOf(mono), (std::vector<uint8_t>{9, 8, 7, 6}));

  AudioTrack* stereo = makeTrack(2, 8000, AudioFormatEnum::UINT_8, AudioModelEnum::STEREO, AudioOrderEnum::STEREO_L_R,
                                 {1, 2, 3, 4});
  // The destination turns into a mono track of half the size while it is also the source. The
  // second byte of each frame, 2 and 4, must be read before the old data is given up.
  ASSERT_TRUE(stereo->getChannel(stereo, AudioChannelTypeEnum::STEREO_RIGHT));
  EXPECT_EQ(stereo->getModel(), AudioModelEnum::MONO);
  EXPECT_EQ(dataOf(stereo), (std::vector<uint8_t>{2, 4}));

  // Its own first two samples (1, 2) taken as the right channel.
  AudioTrack* again = makeTrack(2, 8000, AudioFormatEnum::UINT_8, AudioModelEnum::STEREO, AudioOrderEnum::STEREO_L_R,
                                {1, 2, 3, 4});
  // The left samples 1 and 3 stay, and 1 and 2 go to the right positions. Without a copy of the
  // source, the first write would replace the 2 by 1 before it is read, and the result would be 1,
  // 1, 3, 1.
  ASSERT_TRUE(again->setChannel(again, AudioChannelTypeEnum::STEREO_RIGHT));
  EXPECT_EQ(dataOf(again), (std::vector<uint8_t>{1, 1, 3, 2}));
  again->release();
  stereo->release();
  mono->release();
}

// Channel types of a model in enum order, enough to ask any choice of them.
std::vector<AudioChannelTypeEnum> channelsFrom(AudioChannelTypeEnum p_first, uint32_t p_count) {
  std::vector<AudioChannelTypeEnum> channels;
  for (uint32_t i = 0; i < p_count; ++i) {
    // Relies on the channel types of one model having consecutive numbers: from
    // QUADRAPHONIC_FRONT_LEFT, which is 4, a count of 4 gives types 4 to 7.
    channels.push_back(static_cast<AudioChannelTypeEnum>(static_cast<uint32_t>(p_first) + i));
  }
  return channels;
}

TEST_F(AudioTrackTest, ChannelsTakenTogetherEqualChannelsTakenOneByOne) {
  typedef AudioChannelTypeEnum C;
  // Each case at 7 frames (fewer than one vector step of any width), 16 (whole steps, no tail)
  // and 37 (whole steps and a tail), so the vector kernels and the loops that finish them are
  // both compared with the one-channel path.
  struct Case {
    const char* name;
    AudioFormatEnum format;
    AudioModelEnum model;
    AudioOrderEnum order;
    // The channels asked for, in the order of the destinations. They may differ from the order
    // within a frame, leave channels out or repeat one, as the subwoofer case does.
    std::vector<AudioChannelTypeEnum> channels;
  } cases[] = {
      {"stereo 16-bit, right first", AudioFormatEnum::INT_16_LE, AudioModelEnum::STEREO, AudioOrderEnum::STEREO_R_L,
       {C::STEREO_LEFT, C::STEREO_RIGHT}},
      {"stereo float", AudioFormatEnum::FLOAT_32_LE, AudioModelEnum::STEREO, AudioOrderEnum::STEREO_L_R,
       {C::STEREO_LEFT, C::STEREO_RIGHT}},
      {"quadraphonic 8-bit", AudioFormatEnum::UINT_8, AudioModelEnum::QUADRAPHONIC,
       AudioOrderEnum::QUADRAPHONIC_FL_FR_BL_BR, channelsFrom(C::QUADRAPHONIC_FRONT_LEFT, 4)},
      {"5.1 float, the sound's order", AudioFormatEnum::FLOAT_32_LE, AudioModelEnum::SURROUND_5_1,
       AudioOrderEnum::SURROUND_5_1_FL_FR_FC_LFE_SL_SR, channelsFrom(C::SURROUND_5_1_FRONT_LEFT, 6)},
      {"6.1 16-bit, seven channels", AudioFormatEnum::INT_16_LE, AudioModelEnum::SURROUND_6_1,
       AudioOrderEnum::SURROUND_6_1_FL_FC_FR_SL_SR_BC_LFE, channelsFrom(C::SURROUND_6_1_FRONT_LEFT, 7)},
      {"7.1 double", AudioFormatEnum::DOUBLE_64_LE, AudioModelEnum::SURROUND_7_1,
       AudioOrderEnum::SURROUND_7_1_FL_FR_FC_LFE_BL_BR_SL_SR, channelsFrom(C::SURROUND_7_1_FRONT_LEFT, 8)},
      {"two of 5.1, one twice", AudioFormatEnum::INT_16_LE, AudioModelEnum::SURROUND_5_1,
       AudioOrderEnum::SURROUND_5_1_FL_FC_FR_SL_SR_LFE,
       {C::SURROUND_5_1_SUBWOOFER, C::SURROUND_5_1_FRONT_LEFT, C::SURROUND_5_1_SUBWOOFER}},
      {"mono", AudioFormatEnum::INT_32_LE, AudioModelEnum::MONO, AudioOrderEnum::MONO, {C::MONO, C::MONO}},
  };
  for (const uint64_t frames : {7u, 16u, 37u}) {
    for (const Case& c : cases) {
      AudioTrack* track = makeTrack(frames, 44100, c.format, c.model, c.order);
      const uint32_t count = static_cast<uint32_t>(c.channels.size());
      std::vector<zor::IAudioTrack*> together;
      for (uint32_t i = 0; i < count; ++i) {
        together.push_back(new AudioTrack());
      }
      // The return value is the number of channels taken, so anything below count means that the
      // call stopped early.
      ASSERT_EQ(zor::zor_getAudioTrackChannels(track, c.channels.data(), together.data(), count), count)
          << c.name << ", " << frames << " frames";
      for (uint32_t i = 0; i < count; ++i) {
        // Takes the same channel alone, into a fresh track, as the expected value.
        AudioTrack* alone = new AudioTrack();
        ASSERT_TRUE(track->getChannel(alone, c.channels[i])) << c.name;
        EXPECT_EQ(together[i]->getModel(), AudioModelEnum::MONO) << c.name;
        EXPECT_EQ(together[i]->getSamplesPerSec(), 44100u) << c.name;
        EXPECT_EQ(together[i]->getNumOfSamples(), frames) << c.name;
        EXPECT_EQ(dataOf(together[i]), dataOf(alone)) << c.name << ", " << frames << " frames, channel " << i;
        alone->release();
        together[i]->release();
      }
      track->release();
    }
  }

  // One destination named twice ends with the later channel, as one call after the other leaves it.
  AudioTrack* track = makeTrack(37, 8000, AudioFormatEnum::INT_16_LE, AudioModelEnum::STEREO, AudioOrderEnum::STEREO_L_R);
  AudioTrack* both = new AudioTrack();
  AudioTrack* right = new AudioTrack();
  // Right is written first and left second into the same track, so left has to remain.
  zor::IAudioTrack* destinations[] = {both, both};
  const C channels[] = {C::STEREO_RIGHT, C::STEREO_LEFT};
  ASSERT_EQ(zor::zor_getAudioTrackChannels(track, channels, destinations, 2), 2u);
  ASSERT_TRUE(track->getChannel(right, C::STEREO_LEFT));
  // Despite its name, the track right holds the left channel at this point.
  EXPECT_EQ(dataOf(both), dataOf(right));

  // A destination that is the track itself: every channel still comes from the frames as they were.
  ASSERT_TRUE(track->getChannel(right, C::STEREO_RIGHT));
  AudioTrack* left = new AudioTrack();
  ASSERT_TRUE(track->getChannel(left, C::STEREO_LEFT));
  // The first destination is the source itself, so the left channel for the second one is wanted
  // after the frames may already have been replaced.
  zor::IAudioTrack* selfFirst[] = {track, both};
  ASSERT_EQ(zor::zor_getAudioTrackChannels(track, channels, selfFirst, 2), 2u);
  EXPECT_EQ(dataOf(track), dataOf(right));
  EXPECT_EQ(dataOf(both), dataOf(left));
  left->release();
  right->release();
  both->release();
  track->release();
}

TEST_F(AudioTrackTest, ChannelsTakenTogetherStopAtTheFirstThatCannotBeTaken) {
  typedef AudioChannelTypeEnum C;
  AudioTrack* track = makeTrack(5, 8000, AudioFormatEnum::INT_16_LE, AudioModelEnum::SURROUND_5_1,
                                AudioOrderEnum::SURROUND_5_1_FL_FC_FR_SL_SR_LFE);
  AudioTrack* first = new AudioTrack();
  AudioTrack* second = new AudioTrack();
  AudioTrack* third = new AudioTrack();
  zor::IAudioTrack* destinations[] = {first, second, third};
  // The first type is valid, the second belongs to another model, and the third is valid again but
  // must not be reached.
  const C wrong[] = {C::SURROUND_5_1_FRONT_RIGHT, C::QUADRAPHONIC_FRONT_LEFT, C::SURROUND_5_1_FRONT_LEFT};
  // A value the call could not return for three channels, so the 1 below has to come from the
  // call.
  uint32_t taken = 9;
  std::string log = captureStdout([&] { taken = zor::zor_getAudioTrackChannels(track, wrong, destinations, 3); });
  EXPECT_EQ(taken, 1u);
  EXPECT_NE(log.find("Unable to get channel of type:QUADRAPHONIC_FRONT_LEFT(4) from audio order:"), std::string::npos)
      << log;
  // The channel taken before the failure is kept, while the destination behind it stays empty.
  EXPECT_EQ(first->getNumOfSamples(), 5u);
  EXPECT_EQ(third->getSize(), 0u);

  // Frames of two channels that name an order of eight (set field by field, as a reader could):
  // the back right channel would lie past the end of every frame.
  AudioTrack* stereo = makeTrack(4, 8000, AudioFormatEnum::INT_16_LE, AudioModelEnum::STEREO,
                                 AudioOrderEnum::STEREO_L_R);
  // Changes the order alone; the data stays at two channels a frame.
  stereo->getAudioTrackReserved()->setOrder(AudioOrderEnum::SURROUND_7_1_FL_FC_FR_SL_SR_BL_BR_LFE);
  // Front left is at position 0 and fits into a frame of two samples, so one channel is taken.
  // Back right is at position 6 of the named order and is refused.
  const C beyond[] = {C::SURROUND_7_1_FRONT_LEFT, C::SURROUND_7_1_BACK_RIGHT};
  log = captureStdout([&] { taken = zor::zor_getAudioTrackChannels(stereo, beyond, destinations, 2); });
  EXPECT_EQ(taken, 1u);
  EXPECT_NE(log.find("Unable to get channel of type:SURROUND_7_1_BACK_RIGHT(27) at position 6 of frames of 2 channels"),
            std::string::npos)
      << log;
  bool got = true;
  // The one-channel call must keep the same bound as the call for several.
  log = captureStdout([&] { got = stereo->getChannel(second, C::SURROUND_7_1_BACK_RIGHT); });
  EXPECT_FALSE(got);

  // Too few bytes for the frames it states: nothing is taken.
  stereo->getAudioTrackReserved()->setOrder(AudioOrderEnum::STEREO_L_R);
  // The track holds 4 x 2 x 2 = 16 bytes, but five frames need 20. The order is set back first so
  // that the length is the only mismatch left.
  stereo->getAudioTrackReserved()->setNumOfSamples(5);
  // The temporary vector lives until the end of the full expression, so the pointer from data() is
  // valid throughout the call.
  log = captureStdout([&] { taken = zor::zor_getAudioTrackChannels(stereo, channelsFrom(C::STEREO_LEFT, 2).data(), destinations, 2); });
  EXPECT_EQ(taken, 0u);
  EXPECT_NE(log.find("5 samples are not held by the track"), std::string::npos) << log;
  stereo->release();
  third->release();
  second->release();
  first->release();
  track->release();
}

TEST_F(AudioTrackTest, OnlyAllZeroBytesAreMute) {
  // 3 stereo 16-bit frames: 12 bytes, one whole word and a partial one.
  AudioTrack* track = makeTrack(3, 48000, AudioFormatEnum::INT_16_LE, AudioModelEnum::STEREO,
                                AudioOrderEnum::STEREO_L_R, {0});
  EXPECT_TRUE(track->isMute());
  // Sets one byte at a time and clears it again, so each of the 12 positions is the only non-zero
  // one once. A check that skipped the bytes behind the last whole word would miss positions 8 to
  // 11.
  for (size_t i = 0; i < 12; ++i) {
    track->getData()[i] = 1;
    EXPECT_FALSE(track->isMute()) << i;
    track->getData()[i] = 0;
  }
  // Mute is decided by zero bytes, not by a level that stays constant: four equal bytes of 127 do
  // not count.
  AudioTrack* silence = makeTrack(4, 8000, AudioFormatEnum::UINT_8, AudioModelEnum::MONO, AudioOrderEnum::MONO, {127});
  EXPECT_FALSE(silence->isMute());
  silence->release();
  track->release();
}

}  // namespace zor_audio_track_test
