/*
 * Tests the conversion of one audio track into another, where the destination's own format, rate
 * and channel order say what is wanted. The tests create both tracks, convert from the source, and
 * look at the destination's bytes. Where leftovers could pass for a result, the destination is
 * filled beforehand with a pattern that would give them away. Sample values, byte order,
 * resampling, refusals and channel order are covered in turn. Expected numbers are taken from host
 * memory, so the little-endian cases need a little-endian host.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "zor_sample/sample_test_support.h"

namespace zor_audio_track_conversion_test {

using zor::AudioChannelTypeEnum;
using zor::AudioFormatEnum;
using zor::AudioModelEnum;
using zor::AudioOrderEnum;
using zor::AudioTrack;
using zor_core_test::captureStdout;
using zor_sample_test::bytesOf;
using zor_sample_test::dataOf;
using zor_sample_test::makeTrack;
typedef AudioFormatEnum F;

class AudioTrackConversionTest : public zor_sample_test::SampleTest {};

// One mono sample of p_from converted to p_to at the same rate and length.
std::vector<uint8_t> convertOne(F p_from, const std::vector<uint8_t>& p_bytes, F p_to) {
  AudioTrack* source = makeTrack(1, 8000, p_from, AudioModelEnum::MONO, AudioOrderEnum::MONO, p_bytes);
  // The 0xEE filling differs from the expected results in the table, so a conversion that reported
  // success without writing would be caught.
  AudioTrack* destination = makeTrack(1, 8000, p_to, AudioModelEnum::MONO, AudioOrderEnum::MONO, {0xEE});
  // A failure here does not leave the function, so both tracks are still released. The fatal kind
  // of assertion could not be used anyway, as it needs a function that returns nothing.
  EXPECT_TRUE(source->convert(destination));
  std::vector<uint8_t> out = dataOf(destination);
  destination->release();
  source->release();
  return out;
}

// Copies the value as it lies in memory, which is little-endian order only on such a host.
template <typename T>
std::vector<uint8_t> le(T p_value) {
  return bytesOf(std::vector<T>{p_value});
}

// Unsigned bytes have their zero at 127, so 255 becomes (255 - 127) / 256 = 0.5 as a float, yet it
// maps to the full 32767 as an int16. Widening an int16 multiplies by 65537, so that -2 gives
// -131074 and full scale stays full scale. Narrowing -196613 gives -3, where an arithmetic shift
// by 16 bits would give -4.
TEST_F(AudioTrackConversionTest, SamplesConvertByTheTable) {
  // Floating-point input is clamped to the range -1 to 1, and NaN becomes 0. The lower end depends
  // on the pair of types: float -2 gives -32767 as an int16 but the minimum as an int32, while
  // double -2 gives -2147483647. For unsigned bytes 2 is clamped to 1 and gives 127 + 127 = 254,
  // and 0.5 gives 127 + 63.5, cut to 190.
  struct Case {
    const char* name;
    F from;
    std::vector<uint8_t> in;
    F to;
    // Holds the bytes in the order of the destination format. The one big-endian case that uses
    // the little-endian helper expects zero, whose bytes are the same in both orders.
    std::vector<uint8_t> out;
  } cases[] = {
      {"u8 127 to int16", F::UINT_8, {127}, F::INT_16_LE, le<int16_t>(0)},
      {"u8 127 to int32", F::UINT_8, {127}, F::INT_32_LE, le<int32_t>(0)},
      {"u8 127 to float", F::UINT_8, {127}, F::FLOAT_32_LE, le<float>(0.0f)},
      {"u8 127 to double", F::UINT_8, {127}, F::DOUBLE_64_BE, le<double>(0.0)},
      {"u8 255 to float", F::UINT_8, {255}, F::FLOAT_32_LE, le<float>(0.5f)},
      {"u8 255 to int16", F::UINT_8, {255}, F::INT_16_LE, le<int16_t>(32767)},
      {"u8 255 to int32", F::UINT_8, {255}, F::INT_32_LE, le<int32_t>(2147483647)},
      {"int16 -32768 to float", F::INT_16_LE, le<int16_t>(-32768), F::FLOAT_32_LE, le<float>(-1.0f)},
      {"int16 -32768 to u8", F::INT_16_LE, le<int16_t>(-32768), F::UINT_8, {0}},
      {"int16 to int32", F::INT_16_LE, le<int16_t>(-2), F::INT_32_LE, le<int32_t>(-131074)},
      {"int32 to int16", F::INT_32_LE, le<int32_t>(-65536 * 3 - 5), F::INT_16_LE, le<int16_t>(-3)},
      {"int32 min to double", F::INT_32_LE, le<int32_t>(std::numeric_limits<int32_t>::min()), F::DOUBLE_64_LE,
       le<double>(-1.0)},
      {"float 1 to int16", F::FLOAT_32_LE, le<float>(1.0f), F::INT_16_LE, le<int16_t>(32767)},
      {"float 1.5 to int16", F::FLOAT_32_LE, le<float>(1.5f), F::INT_16_LE, le<int16_t>(32767)},
      {"float -2 to int16", F::FLOAT_32_LE, le<float>(-2.0f), F::INT_16_LE, le<int16_t>(-32767)},
      {"float 1 to int32", F::FLOAT_32_LE, le<float>(1.0f), F::INT_32_LE, le<int32_t>(2147483647)},
      {"float -2 to int32", F::FLOAT_32_LE, le<float>(-2.0f), F::INT_32_LE, le<int32_t>(-2147483647 - 1)},
      {"double -2 to int32", F::DOUBLE_64_LE, le<double>(-2.0), F::INT_32_LE, le<int32_t>(-2147483647)},
      {"float 2 to u8", F::FLOAT_32_LE, le<float>(2.0f), F::UINT_8, {254}},
      {"double 0.5 to u8", F::DOUBLE_64_LE, le<double>(0.5), F::UINT_8, {190}},
      {"float NaN to int16", F::FLOAT_32_LE, le<float>(std::numeric_limits<float>::quiet_NaN()), F::INT_16_LE,
       le<int16_t>(0)},
      {"double NaN to float", F::DOUBLE_64_LE, le<double>(std::numeric_limits<double>::quiet_NaN()), F::FLOAT_32_LE,
       le<float>(0.0f)},
      {"int16 le to be", F::INT_16_LE, {0x34, 0x12}, F::INT_16_BE, {0x12, 0x34}},
      {"float be to le", F::FLOAT_32_BE, {0x3F, 0x80, 0x00, 0x00}, F::FLOAT_32_LE, le<float>(1.0f)},
      {"int16 be to float", F::INT_16_BE, {0xC0, 0x00}, F::FLOAT_32_LE, le<float>(-0.5f)},
      {"half copy", F::HALF_FLOAT_16_LE, {0x00, 0x3C}, F::HALF_FLOAT_16_LE, {0x00, 0x3C}},
  };
  for (const Case& c : cases) {
    // The last case passes because equal formats are copied as they are. Half floats are refused
    // once a real conversion is needed, as a later test shows.
    EXPECT_EQ(convertOne(c.from, c.in, c.to), c.out) << c.name;
  }
}

TEST_F(AudioTrackConversionTest, EqualLayoutsCopyAndByteOrdersSwapEverySample) {
  AudioTrack* source = makeTrack(50, 44100, F::INT_16_LE, AudioModelEnum::STEREO, AudioOrderEnum::STEREO_L_R);
  AudioTrack* copy = makeTrack(50, 44100, F::INT_16_LE, AudioModelEnum::STEREO, AudioOrderEnum::STEREO_L_R, {0});
  ASSERT_TRUE(source->convert(copy));
  EXPECT_EQ(dataOf(copy), dataOf(source));
  AudioTrack* swapped = makeTrack(50, 44100, F::INT_16_BE, AudioModelEnum::STEREO, AudioOrderEnum::STEREO_L_R, {0});
  ASSERT_TRUE(source->convert(swapped));
  const std::vector<uint8_t> in = dataOf(source);
  const std::vector<uint8_t> out = dataOf(swapped);
  ASSERT_EQ(out.size(), in.size());
  // Steps through the 200 bytes one int16 at a time. The source pattern starts with 1, 8, so the
  // swapped track must start with 8, 1.
  for (size_t i = 0; i < in.size(); i += 2) {
    EXPECT_EQ(out[i], in[i + 1]);
    EXPECT_EQ(out[i + 1], in[i]);
  }
  swapped->release();
  copy->release();
  source->release();
}

TEST_F(AudioTrackConversionTest, ResamplingTakesInt16AndFloatOnlyAndFillsWhatItDoesNotWriteWithSilence) {
  // A 1 kHz tone at 48000 Hz, 480 frames, into 441 float frames at 44100 Hz.
  std::vector<int16_t> tone;
  // A period is 48 frames, so the 480 frames hold ten whole periods, and the peak of 16000 is
  // reached exactly at frame 12. Each value is added twice to give both channels the same signal.
  for (int i = 0; i < 480; ++i) {
    const int16_t value = static_cast<int16_t>(std::lround(16000 * std::sin(2 * M_PI * 1000 * i / 48000.0)));
    tone.push_back(value);
    tone.push_back(value);
  }
  AudioTrack* source = makeTrack(480, 48000, F::INT_16_LE, AudioModelEnum::STEREO, AudioOrderEnum::STEREO_L_R,
                                 bytesOf(tone));
  // Four 0xFF bytes read as a float are NaN, so a sample that the conversion left unwritten fails
  // the check in the loop below.
  AudioTrack* destination = makeTrack(441, 44100, F::FLOAT_32_LE, AudioModelEnum::STEREO, AudioOrderEnum::STEREO_L_R,
                                      {0xFF});
  ASSERT_TRUE(source->convert(destination));
  ASSERT_EQ(destination->getSize(), 441u * 8);
  const float* samples = reinterpret_cast<const float*>(destination->getData());
  float peak = 0;
  for (int i = 0; i < 441 * 2; ++i) {
    ASSERT_FALSE(std::isnan(samples[i])) << i;
    EXPECT_LE(std::fabs(samples[i]), 1.0f) << i;
    peak = std::max(peak, std::fabs(samples[i]));
  }
  // The tone survives at its level (16000 / 32768), scaled by 2^-15.
  EXPECT_NEAR(peak, 16000.0f / 32768.0f, 0.05f);
  destination->release();

  // A destination longer than the source's sound: the frames the resampler does not deliver are
  // silence, whatever the buffer held.
  AudioTrack* longer = makeTrack(600, 44100, F::INT_16_LE, AudioModelEnum::STEREO, AudioOrderEnum::STEREO_L_R, {0x55});
  ASSERT_TRUE(source->convert(longer));
  const int16_t* tail = reinterpret_cast<const int16_t*>(longer->getData());
  // The source lasts 10 ms, which is about 441 frames at 44100 Hz. Checking from frame 500 leaves
  // room for the resampler's exact end, and an untouched sample would read 0x5555 instead of 0.
  for (int i = 500 * 2; i < 600 * 2; ++i) {
    EXPECT_EQ(tail[i], 0) << i;
  }
  longer->release();

  // The rates differ, so the resampler is needed, and it does not take INT_32 even when both
  // tracks have that format.
  AudioTrack* wide = makeTrack(100, 48000, F::INT_32_LE, AudioModelEnum::MONO, AudioOrderEnum::MONO);
  AudioTrack* target = makeTrack(92, 44100, F::INT_32_LE, AudioModelEnum::MONO, AudioOrderEnum::MONO);
  bool converted = true;
  std::string log = captureStdout([&] { converted = wide->convert(target); });
  EXPECT_FALSE(converted);
  EXPECT_NE(log.find("Unsupported format for resampler:4"), std::string::npos) << log;
  target->release();
  wide->release();
  source->release();
}

// A different channel model is refused without any output, while a null destination and half
// floats are refused with a message.
TEST_F(AudioTrackConversionTest, MismatchesAndHalfFloatsAreRefused) {
  AudioTrack* mono = makeTrack(10, 8000, F::INT_16_LE, AudioModelEnum::MONO, AudioOrderEnum::MONO);
  AudioTrack* stereo = makeTrack(10, 8000, F::INT_16_LE, AudioModelEnum::STEREO, AudioOrderEnum::STEREO_L_R);
  // Starts as true, so the false checked below must come from the call.
  bool converted = true;
  std::string log = captureStdout([&] { converted = mono->convert(stereo); });
  EXPECT_FALSE(converted);
  EXPECT_EQ(log, "");
  log = captureStdout([&] { converted = mono->convert(nullptr); });
  EXPECT_FALSE(converted);
  EXPECT_NE(log.find("Unable to convert to NULL destination audio track"), std::string::npos) << log;

  // Rate, length and channels are equal here, so the format alone causes the refusal. Trying both
  // directions shows that source and destination are checked separately, each with its own
  // message.
  AudioTrack* half = makeTrack(10, 8000, F::HALF_FLOAT_16_LE, AudioModelEnum::MONO, AudioOrderEnum::MONO);
  AudioTrack* single = makeTrack(10, 8000, F::FLOAT_32_LE, AudioModelEnum::MONO, AudioOrderEnum::MONO);
  log = captureStdout([&] { converted = half->convert(single); });
  EXPECT_FALSE(converted);
  EXPECT_NE(log.find("Source audio track with unsupported audio format:HalfFloat(LittleEndian)(6)"), std::string::npos)
      << log;
  log = captureStdout([&] { converted = single->convert(half); });
  EXPECT_FALSE(converted);
  EXPECT_NE(log.find("Destination audio track with unsupported audio format:HalfFloat(LittleEndian)(6)"),
            std::string::npos)
      << log;
  single->release();
  half->release();
  stereo->release();
  mono->release();
}

TEST_F(AudioTrackConversionTest, TheReorderPutsEveryChannelAtItsNewPosition) {
  // Source order FL FC FR SL SR LFE; each sample is its channel's position.
  std::vector<uint8_t> frames;
  for (int frame = 0; frame < 4; ++frame) {
    for (uint8_t position = 0; position < 6; ++position) {
      // The tens digit is the frame and the units digit the source position, so 25 is position 5
      // of frame 2. A sample moved to the wrong frame or channel is therefore recognizable.
      frames.push_back(static_cast<uint8_t>(10 * frame + position));
    }
  }
  AudioTrack* source = makeTrack(4, 48000, F::UINT_8, AudioModelEnum::SURROUND_5_1,
                                 AudioOrderEnum::SURROUND_5_1_FL_FC_FR_SL_SR_LFE, frames);
  AudioTrack* destination = makeTrack(4, 48000, F::UINT_8, AudioModelEnum::SURROUND_5_1,
                                      AudioOrderEnum::SURROUND_5_1_FL_FR_FC_LFE_SL_SR, {0});
  ASSERT_TRUE(source->convert(destination));
  // The conversion follows the order that the destination was created with and must leave it
  // unchanged.
  EXPECT_EQ(destination->getOrder(), AudioOrderEnum::SURROUND_5_1_FL_FR_FC_LFE_SL_SR);
  // FL FR FC LFE SL SR from source positions 0 2 1 5 3 4.
  const std::vector<uint8_t> expected = {0, 2, 1, 5, 3, 4};
  const std::vector<uint8_t> out = dataOf(destination);
  for (int frame = 0; frame < 4; ++frame) {
    for (int position = 0; position < 6; ++position) {
      // For frame 1 and position 3, the LFE channel, the source position is 5, so the expected
      // byte is 10 + 5 = 15.
      EXPECT_EQ(out[frame * 6 + position], 10 * frame + expected[position]) << frame << " " << position;
    }
  }
  destination->release();
  source->release();
}

}  // namespace zor_audio_track_conversion_test
