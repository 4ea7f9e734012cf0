/*
 * Pins the results of the audio lookup functions: format layouts, display texts, conversion
 * between channel index and channel type, source channels for a target, panning gains, speaker
 * places and channel names. Most tests walk a local table and feed each row to one free function.
 * Where a refused call must leave its output alone, the output is first filled with a marker value
 * that is checked afterwards. Printed warnings are caught through captureLog, and mapped builds on
 * it to turn a list result into a vector that gtest can compare and print. The tests share no
 * state, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zor_common/audio/audio_vocabulary.h"

namespace zor_audio_vocabulary_test {

using zor::AudioChannelKindEnum;
using zor::AudioChannelTypeEnum;
using zor::AudioEndiannessEnum;
using zor::AudioFormatEnum;
using zor::AudioFormatInfo;
using zor::AudioModelEnum;
using zor::AudioOrderEnum;
using zor::AudioSampleTypeEnum;
typedef AudioChannelTypeEnum C;

// Redirects standard output while p_call runs and returns the text. gtest allows one stdout
// capture at a time, so p_call must not start another. The message of an EXPECT that fails inside
// p_call also lands in the returned text instead of on the console, though the test still counts
// as failed.
template <typename F>
std::string captureLog(F p_call) {
  testing::internal::CaptureStdout();
  p_call();
  return testing::internal::GetCapturedStdout();
}

// Runs the mapping into a fresh list, so the returned vector holds exactly what one call appended,
// in list order. Output is captured even when p_log is null, which keeps expected warnings out of
// the test's own output.
std::vector<C> mapped(C p_target, AudioModelEnum p_source, std::string* p_log = nullptr) {
  zor::List<C> sources;
  const std::string log = captureLog([&] { zor_mapTargetChannelToSourceChannel(p_target, p_source, sources); });
  if (p_log != nullptr) {
    *p_log = log;
  }
  std::vector<C> out;
  for (zor::List<C>::iterator it = sources.begin(); it != sources.end(); ++it) {
    out.push_back(*it);
  }
  return out;
}

TEST(AudioVocabularyTest, FormatLayoutsAndUnknownFormatsLeaveTheRecord) {
  // One record serves three successful calls, so a field that a call failed to overwrite would
  // still show the previous format's value. The byte counts follow from the widths: 8 bits give 1,
  // 16 give 2, 64 give 8.
  AudioFormatInfo info;
  ASSERT_TRUE(zor_getAudioFormatInfo(AudioFormatEnum::UINT_8, info));
  EXPECT_EQ(info.bytesPerSample, 1u);
  EXPECT_EQ(info.sampleType, AudioSampleTypeEnum::UINT);
  EXPECT_EQ(info.endianness, AudioEndiannessEnum::NONE);
  ASSERT_TRUE(zor_getAudioFormatInfo(AudioFormatEnum::HALF_FLOAT_16_BE, info));
  EXPECT_EQ(info.bytesPerSample, 2u);
  EXPECT_EQ(info.format, AudioFormatEnum::HALF_FLOAT_16_BE);
  EXPECT_EQ(info.sampleType, AudioSampleTypeEnum::HALF_FLOAT);
  EXPECT_EQ(info.endianness, AudioEndiannessEnum::BIG);
  ASSERT_TRUE(zor_getAudioFormatInfo(AudioFormatEnum::DOUBLE_64_LE, info));
  EXPECT_EQ(info.bytesPerSample, 8u);
  EXPECT_EQ(info.sampleType, AudioSampleTypeEnum::DOUBLE);

  // Both values lie outside the known formats; 12 is also the value that must display as
  // "Unknown". The refusal is silent here, unlike the index lookups further down, which must print
  // a warning.
  for (uint32_t value : {0u, 12u}) {
    AudioFormatInfo untouched;
    untouched.bytesPerSample = 77;
    std::string log = captureLog([&] { EXPECT_FALSE(zor_getAudioFormatInfo(static_cast<AudioFormatEnum>(value), untouched)); });
    EXPECT_EQ(untouched.bytesPerSample, 77u) << value;
    EXPECT_EQ(log, "") << value;
  }
}

TEST(AudioVocabularyTest, DisplayTexts) {
  // EXPECT_STREQ compares the characters; EXPECT_EQ on two char pointers would compare addresses.
  // The values forced in by static_cast check the fallback text for numbers that have no
  // enumerator.
  EXPECT_STREQ(zor_getAudioFormatString(AudioFormatEnum::INT_16_LE), "Int16(LittleEndian)");
  EXPECT_STREQ(zor_getAudioFormatString(AudioFormatEnum::DOUBLE_64_BE), "Double(BigEndian)");
  EXPECT_STREQ(zor_getAudioFormatString(static_cast<AudioFormatEnum>(12)), "Unknown");
  EXPECT_STREQ(zor_getAudioTypeBitsString(zor::AudioTypeBitsEnum::DOUBLE_64), "double64");
  EXPECT_STREQ(zor_getAudioSampleTypeString(AudioSampleTypeEnum::FLOAT), "float");
  EXPECT_STREQ(zor_getAudioModelString(AudioModelEnum::SURROUND_5_1), "Surround 5.1");
  EXPECT_STREQ(zor_getAudioModelString(static_cast<AudioModelEnum>(8)), "Unknown");
  // The full layout text is part of the contract: the refusal messages in
  // IndexLookupsRefuseWithTheirTextsAndLeaveTheOutValue contain the same string, so a change of
  // wording must be made in both tests.
  EXPECT_STREQ(zor_getAudioOrderString(AudioOrderEnum::SURROUND_5_1_FL_FR_FC_LFE_SL_SR),
               "Surround 5.1 {Front-Left, Front-Right, Front-Center, Subwoofer, Back-Left, Back-Right}");
  EXPECT_STREQ(zor_getAudioChannelTypeString(C::ATMOS_REGULAR_32), "ATMOS_REGULAR_32");
  EXPECT_STREQ(zor_getAudioChannelTypeString(C::ATMOS_OVERHEAD_1), "ATMOS_OVERHEAD_1");
  EXPECT_STREQ(zor_getAudioChannelTypeString(static_cast<C>(94)), "Unknown");
  EXPECT_STREQ(zor_getAudioChannelKindString(AudioChannelKindEnum::OVERHEAD), "Overhead");
  EXPECT_STREQ(zor_getAudioQualityTypeString(zor::AudioQualityTypeEnum::LOSSLESS), "Lossless");
}

TEST(AudioVocabularyTest, EveryIndexOfEveryOrderGoesToItsTypeAndBack) {
  // Channel counts for the orders numbered 2 to 10, so an order is looked up at order - 2: order
  // 6, a 5.1 layout, reads counts[4], which is 6. Orders 1 (mono) and 11 (Atmos) are left out
  // because the index lookup refuses them. Renumbering the enum or inserting an order means
  // changing this array and the loop bounds together.
  const uint32_t counts[] = {2, 2, 4, 6, 6, 7, 7, 8, 8};
  for (uint32_t order = 2; order <= 10; ++order) {
    for (uint32_t index = 0; index < counts[order - 2]; ++index) {
      C type = C::NONE;
      ASSERT_TRUE(zor_getAudioChannelTypeFromIndex(static_cast<AudioOrderEnum>(order), index, type)) << order;
      // 99 is no valid index in any of these orders, so a call that returned true without writing
      // the index would fail the comparison.
      uint32_t back = 99;
      ASSERT_TRUE(zor_getAudioChannelIndexFromType(static_cast<AudioOrderEnum>(order), type, back)) << order;
      EXPECT_EQ(back, index) << order;
    }
  }
  // The round trip alone would still pass if two channels were swapped in the same way in both
  // directions, so a few places are fixed by hand. In FL FR FC LFE SL SR the subwoofer sits at
  // index 3 and side left at 4.
  C type = C::NONE;
  ASSERT_TRUE(zor_getAudioChannelTypeFromIndex(AudioOrderEnum::SURROUND_5_1_FL_FR_FC_LFE_SL_SR, 3, type));
  EXPECT_EQ(type, C::SURROUND_5_1_SUBWOOFER);
  ASSERT_TRUE(zor_getAudioChannelTypeFromIndex(AudioOrderEnum::SURROUND_5_1_FL_FR_FC_LFE_SL_SR, 4, type));
  EXPECT_EQ(type, C::SURROUND_5_1_SIDE_LEFT);
  // With the right channel first, left has index 1. In the 7.1 order that puts the back pair at 4
  // and 5, side left comes at 6.
  uint32_t index = 0;
  ASSERT_TRUE(zor_getAudioChannelIndexFromType(AudioOrderEnum::STEREO_R_L, C::STEREO_LEFT, index));
  EXPECT_EQ(index, 1u);
  ASSERT_TRUE(zor_getAudioChannelIndexFromType(AudioOrderEnum::SURROUND_7_1_FL_FR_FC_LFE_BL_BR_SL_SR,
                                               C::SURROUND_7_1_SIDE_LEFT, index));
  EXPECT_EQ(index, 6u);
}

TEST(AudioVocabularyTest, IndexLookupsRefuseWithTheirTextsAndLeaveTheOutValue) {
  // fromIndex picks the function under test. Rows with true use index and ignore type; rows with
  // false use type and ignore index. The message is searched for as a part of the log, so it may
  // stop early, as the 7.1 row does right after "Surround 7.1". The numbers in parentheses are
  // enum values. Index 6 is the first one past a six-channel order, whose indices run from 0 to 5.
  struct Case {
    bool fromIndex;
    AudioOrderEnum order;
    uint32_t index;
    C type;
    const char* message;
  } cases[] = {
      {true, AudioOrderEnum::MONO, 0, C::NONE, "Unsupported audio order:Mono(1)"},
      {true, AudioOrderEnum::ATMOS_R_LFE_O, 0, C::NONE, "Unsupported audio order:Atmos {Regular, Subwoofer, Overhead}(11)"},
      {true, AudioOrderEnum::SURROUND_5_1_FL_FR_FC_LFE_SL_SR, 6, C::NONE,
       "Unsupported channel index:6 in audio order:Surround 5.1 {Front-Left, Front-Right, Front-Center, Subwoofer, "
       "Back-Left, Back-Right}(6)"},
      {false, AudioOrderEnum::NONE, 0, C::MONO, "Unsupported audio order:None(0)"},
      {false, AudioOrderEnum::SURROUND_7_1_FL_FC_FR_SL_SR_BL_BR_LFE, 0, C::SURROUND_5_1_FRONT_LEFT,
       "Unsupported channel type:SURROUND_5_1_FRONT_LEFT(8) in audio order:Surround 7.1"},
      {false, AudioOrderEnum::QUADRAPHONIC_FL_FR_BL_BR, 0, C::SURROUND_5_1_FRONT_LEFT,
       "Unsupported channel type:SURROUND_5_1_FRONT_LEFT(8) from audio order:Quadraphonic"},
  };
  for (const Case& c : cases) {
    // Markers for both outputs. A case passes just one of them to its call, and that one must come
    // back unchanged because the lookup is refused.
    C type = C::ATMOS_SUBWOOFER;
    uint32_t index = 77;
    const std::string log = captureLog([&] {
      if (c.fromIndex) {
        EXPECT_FALSE(zor_getAudioChannelTypeFromIndex(c.order, c.index, type));
      } else {
        EXPECT_FALSE(zor_getAudioChannelIndexFromType(c.order, c.type, index));
      }
    });
    EXPECT_NE(log.find(c.message), std::string::npos) << log;
    EXPECT_NE(log.find("WARN"), std::string::npos) << log;
    EXPECT_EQ(type, C::ATMOS_SUBWOOFER);
    EXPECT_EQ(index, 77u);
  }
}

TEST(AudioVocabularyTest, TargetChannelsMapToTheirSources) {
  // The expected lists are compared element by element, so the order in which sources are appended
  // is fixed too. A target gathers the sources on its side plus shared ones: stereo left from 7.1
  // takes front left, front center, side left, back left and the subwoofer. A mono source answers
  // with its one channel even for the value 200, which names no channel. Target NONE from 6.1
  // yields all seven channels of that model.
  struct Case {
    C target;
    AudioModelEnum source;
    std::vector<C> expected;
  } cases[] = {
      {C::SURROUND_5_1_FRONT_CENTER, AudioModelEnum::MONO, {C::MONO}},
      {static_cast<C>(200), AudioModelEnum::MONO, {C::MONO}},
      {C::MONO, AudioModelEnum::STEREO, {C::STEREO_LEFT, C::STEREO_RIGHT}},
      {C::SURROUND_7_1_FRONT_RIGHT, AudioModelEnum::STEREO, {C::STEREO_RIGHT}},
      {C::STEREO_LEFT, AudioModelEnum::QUADRAPHONIC, {C::QUADRAPHONIC_FRONT_LEFT, C::QUADRAPHONIC_BACK_LEFT}},
      {C::SURROUND_5_1_SIDE_RIGHT, AudioModelEnum::QUADRAPHONIC, {C::QUADRAPHONIC_BACK_RIGHT}},
      {C::SURROUND_7_1_BACK_LEFT, AudioModelEnum::QUADRAPHONIC, {C::QUADRAPHONIC_BACK_LEFT}},
      {C::STEREO_RIGHT,
       AudioModelEnum::SURROUND_5_1,
       {C::SURROUND_5_1_FRONT_RIGHT, C::SURROUND_5_1_FRONT_CENTER, C::SURROUND_5_1_SIDE_RIGHT,
        C::SURROUND_5_1_SUBWOOFER}},
      {C::QUADRAPHONIC_BACK_LEFT, AudioModelEnum::SURROUND_5_1, {C::SURROUND_5_1_SIDE_LEFT, C::SURROUND_5_1_SUBWOOFER}},
      {C::SURROUND_7_1_SUBWOOFER, AudioModelEnum::SURROUND_5_1, {C::SURROUND_5_1_SUBWOOFER}},
      {C::QUADRAPHONIC_BACK_RIGHT,
       AudioModelEnum::SURROUND_6_1,
       {C::SURROUND_6_1_SIDE_RIGHT, C::SURROUND_6_1_BACK_CENTER, C::SURROUND_6_1_SUBWOOFER}},
      {C::SURROUND_5_1_SIDE_LEFT, AudioModelEnum::SURROUND_6_1, {C::SURROUND_6_1_SIDE_LEFT, C::SURROUND_6_1_BACK_CENTER}},
      {C::SURROUND_7_1_SIDE_LEFT, AudioModelEnum::SURROUND_6_1, {C::SURROUND_6_1_SIDE_LEFT}},
      {C::SURROUND_7_1_BACK_LEFT, AudioModelEnum::SURROUND_6_1, {C::SURROUND_6_1_BACK_CENTER}},
      {C::SURROUND_6_1_BACK_CENTER, AudioModelEnum::SURROUND_7_1, {C::SURROUND_7_1_BACK_LEFT, C::SURROUND_7_1_BACK_RIGHT}},
      {C::SURROUND_5_1_SIDE_RIGHT, AudioModelEnum::SURROUND_7_1, {C::SURROUND_7_1_SIDE_RIGHT, C::SURROUND_7_1_BACK_RIGHT}},
      {C::STEREO_LEFT,
       AudioModelEnum::SURROUND_7_1,
       {C::SURROUND_7_1_FRONT_LEFT, C::SURROUND_7_1_FRONT_CENTER, C::SURROUND_7_1_SIDE_LEFT, C::SURROUND_7_1_BACK_LEFT,
        C::SURROUND_7_1_SUBWOOFER}},
      {C::NONE,
       AudioModelEnum::SURROUND_6_1,
       {C::SURROUND_6_1_FRONT_LEFT, C::SURROUND_6_1_FRONT_RIGHT, C::SURROUND_6_1_FRONT_CENTER,
        C::SURROUND_6_1_SIDE_LEFT, C::SURROUND_6_1_SIDE_RIGHT, C::SURROUND_6_1_BACK_CENTER, C::SURROUND_6_1_SUBWOOFER}},
  };
  for (const Case& c : cases) {
    std::string log;
    EXPECT_EQ(mapped(c.target, c.source, &log), c.expected)
        << zor_getAudioChannelTypeString(c.target) << " from " << zor_getAudioModelString(c.source);
    // A mapping that finds sources must print nothing; output is reserved for the refusals in the
    // next test.
    EXPECT_EQ(log, "");
  }
}

TEST(AudioVocabularyTest, TargetsWithoutSourcesLogAndAppendNothingAndEntriesAreKept) {
  // Whether a target is supported depends on the source model. SURROUND_5_1_FRONT_CENTER can be
  // fed from mono but not from stereo, and SURROUND_7_1_SIDE_LEFT from 6.1 but not from
  // quadraphonic. The last two rows fail on the source model itself, and their message names the
  // model instead of the target.
  struct Case {
    C target;
    AudioModelEnum source;
    const char* message;
  } cases[] = {
      {C::SURROUND_5_1_FRONT_CENTER, AudioModelEnum::STEREO, "Unsupported target channel:SURROUND_5_1_FRONT_CENTER"},
      {C::SURROUND_7_1_SIDE_LEFT, AudioModelEnum::QUADRAPHONIC, "Unsupported target channel:SURROUND_7_1_SIDE_LEFT"},
      {C::SURROUND_6_1_BACK_CENTER, AudioModelEnum::SURROUND_5_1, "Unsupported target channel:SURROUND_6_1_BACK_CENTER"},
      {C::ATMOS_SUBWOOFER, AudioModelEnum::SURROUND_7_1, "Unsupported target channel:ATMOS_SUBWOOFER"},
      {C::MONO, AudioModelEnum::ATMOS, "Unsupported source model:Atmos"},
      {C::MONO, AudioModelEnum::NONE, "Unsupported source model:None"},
  };
  for (const Case& c : cases) {
    std::string log;
    EXPECT_TRUE(mapped(c.target, c.source, &log).empty());
    EXPECT_NE(log.find(c.message), std::string::npos) << log;
  }
  // The mapping appends to the list and does not clear it. One entry is present beforehand and
  // stereo right adds one, so the size is 2 and the old entry stays in front. A caller that wants
  // just the new sources has to pass an empty list.
  zor::List<C> sources;
  sources.pushBack(C::ATMOS_OVERHEAD_1);
  zor_mapTargetChannelToSourceChannel(C::STEREO_RIGHT, AudioModelEnum::STEREO, sources);
  ASSERT_EQ(sources.getSize(), 2u);
  EXPECT_EQ(*sources.begin(), C::ATMOS_OVERHEAD_1);
}

TEST(AudioVocabularyTest, GainsFromPanning) {
  // The expected gain is 1 minus the size of the panning component that leads away from the
  // channel. With x at 0.5 the left channel drops to 1 - 0.5 = 0.5 while the right keeps 1.0; x at
  // -0.25 leaves the right at 0.75. With z at 0.5 the front and 5.1 side channels drop to 0.5 and
  // the 7.1 and 6.1 back channels keep 1.0. A y of 0.25 takes the subwoofers to 0.75, and mono
  // ignores panning altogether.
  struct Case {
    zor::Vector3<float> panning;
    C target;
    float gain;
  } cases[] = {
      {{0.5f, 0, 0}, C::STEREO_LEFT, 0.5f},
      {{0.5f, 0, 0}, C::STEREO_RIGHT, 1.0f},
      {{-0.25f, 0, 0}, C::STEREO_RIGHT, 0.75f},
      {{0, 0, 0.5f}, C::QUADRAPHONIC_FRONT_LEFT, 0.5f},
      {{0, 0, 0.5f}, C::SURROUND_6_1_FRONT_CENTER, 0.5f},
      {{0, 0, 0.5f}, C::SURROUND_5_1_SIDE_RIGHT, 0.5f},
      {{0, 0, 0.5f}, C::SURROUND_7_1_BACK_LEFT, 1.0f},
      {{0, 0, 0.5f}, C::SURROUND_6_1_BACK_CENTER, 1.0f},
      {{0, 0, -0.5f}, C::QUADRAPHONIC_BACK_RIGHT, 0.5f},
      {{0, 0.25f, 0}, C::SURROUND_5_1_SUBWOOFER, 0.75f},
      {{0, 0.25f, 0}, C::SURROUND_7_1_SUBWOOFER, 0.75f},
      {{0.9f, 0.9f, 0.9f}, C::MONO, 1.0f},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(zor_getGainFromPanning(c.panning, c.target), c.gain) << zor_getAudioChannelTypeString(c.target);
  }
  // Starts at 1 so that the 0 seen afterwards must come from the call: a channel without a gain
  // rule is muted and reported.
  float gain = 1;
  const std::string log = captureLog([&] { gain = zor_getGainFromPanning({0, 0, 0}, C::ATMOS_SUBWOOFER); });
  EXPECT_EQ(gain, 0.0f);
  EXPECT_NE(log.find("Unsupported target channel:ATMOS_SUBWOOFER"), std::string::npos) << log;
}

TEST(AudioVocabularyTest, SpeakerPlacesAndUnknownChannelsLeaveTheVectors) {
  // The components start at 7, a value no expected place contains, so a component left unwritten
  // shows up as a mismatch.
  float position[3] = {7, 7, 7};
  float direction[3] = {7, 7, 7};
  zor_getSpeakerPositionFromAudioChannel(C::SURROUND_7_1_BACK_RIGHT, position, direction);
  // The arrays are copied into vectors because comparing raw arrays would compare addresses. The
  // expected direction is the negated position, pointing from the speaker back to the origin. It
  // is not scaled to length 1: (-1, 0, 1) has length √2.
  EXPECT_EQ(std::vector<float>(position, position + 3), (std::vector<float>{1, 0, -1}));
  EXPECT_EQ(std::vector<float>(direction, direction + 3), (std::vector<float>{-1, 0, 1}));
  zor_getSpeakerPositionFromAudioChannel(C::SURROUND_5_1_SIDE_LEFT, position, direction);
  EXPECT_EQ(std::vector<float>(position, position + 3), (std::vector<float>{-1, 0, 0}));
  EXPECT_EQ(std::vector<float>(direction, direction + 3), (std::vector<float>{1, 0, 0}));

  // A channel without a place must leave both arrays as they were. One component of each is
  // sampled, at opposite ends.
  float kept[3] = {5, 5, 5};
  float keptDirection[3] = {5, 5, 5};
  const std::string log = captureLog([&] { zor_getSpeakerPositionFromAudioChannel(C::NONE, kept, keptDirection); });
  EXPECT_EQ(kept[0], 5.0f);
  EXPECT_EQ(keptDirection[2], 5.0f);
  EXPECT_NE(log.find("Unsupported audio channel:NONE"), std::string::npos) << log;
}

TEST(AudioVocabularyTest, ChannelNamesByModelKindAndIndex) {
  // Indices count from 0 within one kind, while the Atmos names count from 1, so overhead index 31
  // is ATMOS_OVERHEAD_32. The subwoofer is a kind of its own and takes no regular index: 5.1 has
  // regular indices 0 to 4, and 4 is side right, whereas index 4 in the 5.1 channel order tested
  // above is side left. A kind the model lacks, an index out of range and a NONE model or kind
  // each have their own fallback name.
  struct Case {
    AudioModelEnum model;
    AudioChannelKindEnum kind;
    uint32_t index;
    const char* name;
  } cases[] = {
      {AudioModelEnum::SURROUND_5_1, AudioChannelKindEnum::SUBWOOFER, 1, "SURROUND_5_1_SUBWOOFER_UNSUPPORTED_INDEX"},
      {AudioModelEnum::SURROUND_5_1, AudioChannelKindEnum::SUBWOOFER, 0, "SURROUND_5_1_SUBWOOFER"},
      {AudioModelEnum::SURROUND_5_1, AudioChannelKindEnum::REGULAR, 4, "SURROUND_5_1_SIDE_RIGHT"},
      {AudioModelEnum::SURROUND_5_1, AudioChannelKindEnum::REGULAR, 5, "SURROUND_5_1_UNSUPPORTED_INDEX"},
      {AudioModelEnum::SURROUND_7_1, AudioChannelKindEnum::REGULAR, 6, "SURROUND_7_1_BACK_RIGHT"},
      {AudioModelEnum::SURROUND_6_1, AudioChannelKindEnum::REGULAR, 5, "SURROUND_6_1_BACK_CENTER"},
      {AudioModelEnum::STEREO, AudioChannelKindEnum::SUBWOOFER, 0, "STEREO_SUBWOOFER_UNSUPPORTED"},
      {AudioModelEnum::MONO, AudioChannelKindEnum::REGULAR, 1, "MONO_UNSUPPORTED_INDEX"},
      {AudioModelEnum::ATMOS, AudioChannelKindEnum::OVERHEAD, 31, "ATMOS_OVERHEAD_32"},
      {AudioModelEnum::ATMOS, AudioChannelKindEnum::REGULAR, 32, "ATMOS_REGULAR_UNSUPPORTED_INDEX"},
      {AudioModelEnum::NONE, AudioChannelKindEnum::REGULAR, 0, "Unknown"},
      {AudioModelEnum::STEREO, AudioChannelKindEnum::NONE, 0, "Unknown"},
  };
  for (const Case& c : cases) {
    EXPECT_STREQ(zor_getAudioChannelTypeStringFromModel(c.model, c.kind, c.index), c.name);
  }
}

}  // namespace zor_audio_vocabulary_test
