// AudioTrack::convert: resampling to the destination's rate and length, sample conversion to its
// format and byte order, and the channel reorder to its order. The destination decides the
// result; the source is not changed.
#include <speex/speex_resampler.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "zor_common/audio/audio_vocabulary.h"
#include "zor_common/base/log.h"
#include "zor_sample/track/audio_track.h"

namespace zor {

namespace {

// ---- Samples ----

enum class KindEnum { U8, I16, I32, F32, F64 };

// Works on a byte copy through memcpy, so T may be floating point and no pointer is cast to
// another type. Outer pairs are exchanged up to the middle: a 16-bit 0x1234 becomes 0x3412. A
// one-byte T has no pair and comes back unchanged.
template <typename T>
T swapBytes(T p_value) {
  uint8_t bytes[sizeof(T)];
  memcpy(bytes, &p_value, sizeof(T));
  for (size_t i = 0; i < sizeof(T) / 2; ++i) {
    const uint8_t byte = bytes[i];
    bytes[i] = bytes[sizeof(T) - 1 - i];
    bytes[sizeof(T) - 1 - i] = byte;
  }
  memcpy(&p_value, bytes, sizeof(T));
  return p_value;
}

// A big-endian sample's bytes are reversed before its bits are taken as the value.
template <typename T, bool BIG>
T load(const uint8_t* p_in) {
  // p_in may have any alignment, because the value is copied out with memcpy and not read through
  // a cast pointer.
  T value;
  memcpy(&value, p_in, sizeof(T));
  if constexpr (BIG) {
    value = swapBytes(value);
  }
  return value;
}

// The mirror of load. Without BIG the value goes out in the host's own byte order, so the
// little-endian formats rely on a little-endian host here and in load.
template <typename T, bool BIG>
void store(uint8_t* p_out, T p_value) {
  if constexpr (BIG) {
    p_value = swapBytes(p_value);
  }
  memcpy(p_out, &p_value, sizeof(T));
}

// Clamps to the range of T before the cast, so an overshoot stops at the limit and doesn't wrap
// round. saturate<int16_t>(32896) gives 32767 and saturate<uint8_t>(-1) gives 0. The limits are
// compared as int64_t, so T has to be a type whose limits fit there.
template <typename T>
T saturate(int64_t p_value) {
  if (p_value < static_cast<int64_t>(std::numeric_limits<T>::min())) {
    return std::numeric_limits<T>::min();
  }
  if (p_value > static_cast<int64_t>(std::numeric_limits<T>::max())) {
    return std::numeric_limits<T>::max();
  }
  return static_cast<T>(p_value);
}

// Maps a kind to the C++ type of its samples. The general template has no body, so a kind added
// without its own specialization fails to compile where it is used.
template <KindEnum K>
struct Kind;
template <>
struct Kind<KindEnum::U8> {
  typedef uint8_t T;
};
template <>
struct Kind<KindEnum::I16> {
  typedef int16_t T;
};
template <>
struct Kind<KindEnum::I32> {
  typedef int32_t T;
};
template <>
struct Kind<KindEnum::F32> {
  typedef float T;
};
template <>
struct Kind<KindEnum::F64> {
  typedef double T;
};

// Floating samples scaled to 8 and 16 bits: the same rules for float and double, in the source's
// own precision. A sample that is not a number is silence.
template <typename F>
uint8_t floatToU8(F p_value) {
  // This test has to come first: a NaN compares false with both limits below and would reach the
  // integer cast, whose result is undefined for it. 127 is the centre of the unsigned samples.
  if (std::isnan(p_value)) {
    return 127;
  }
  // The range tests keep infinities and very large values away from the cast to int64_t, which is
  // undefined for values that don't fit.
  if (p_value < F(-1)) {
    return 0;
  }
  if (p_value > F(1)) {
    return 254;
  }
  // Maps -1 to 0, 0 to 127 and 1 to 254, so 255 is never produced. 0.5 gives 63.5 + 127 = 190.5,
  // cut to 190.
  return saturate<uint8_t>(static_cast<int64_t>(std::trunc(p_value * F(127) + F(127))));
}

template <typename F>
int16_t floatToI16(F p_value) {
  if (std::isnan(p_value)) {
    return 0;
  }
  // The lower limit is -32767 and not -32768, to agree with the scale below, where -1 also gives
  // -32767.
  if (p_value < F(-1)) {
    return -32767;
  }
  if (p_value > F(1)) {
    return 32767;
  }
  // trunc cuts towards zero, so both signs behave alike: 0.5 gives 16383.5 and then 16383, and
  // -0.5 gives -16383.
  return saturate<int16_t>(static_cast<int64_t>(std::trunc(p_value * F(32767))));
}

// The conversion table, one source kind and one destination kind; unsigned 8-bit samples are
// centred on 127.
template <KindEnum FROM, KindEnum TO>
typename Kind<TO>::T convertSample(typename Kind<FROM>::T p_value) {
  typedef typename Kind<TO>::T Out;
  // Equal kinds pass through untouched, which is the case when only the byte order changes. A NaN
  // is kept here, while the branches between float and double and those to integers replace it.
  if constexpr (FROM == TO) {
    return p_value;
  } else if constexpr (FROM == KindEnum::U8) {
    // The subtraction is done in 64 bits, so bytes 0 to 255 become -127 to 128. The range is one
    // longer on the positive side, and the saturation below takes care of that.
    const int64_t centred = static_cast<int64_t>(p_value) - 127;
    if constexpr (TO == KindEnum::I16) {
      // 127 * 257 = 32639 for byte 254. Byte 255 gives 128 * 257 = 32896, which is above the
      // 16-bit range and is held at 32767.
      return saturate<int16_t>(centred * 257);
    } else if constexpr (TO == KindEnum::I32) {
      // The same pattern in 32 bits: byte 255 gives 128 * 16843009 = 2155905152, which is past the
      // largest int32_t and is held at 2147483647.
      return saturate<int32_t>(centred * 16843009);
    } else {
      return static_cast<Out>(static_cast<Out>(centred) * static_cast<Out>(0.00390625));
    }
  } else if constexpr (FROM == KindEnum::I16) {
    if constexpr (TO == KindEnum::U8) {
      // Integer division cuts towards zero. 32767 / 256 = 127 gives 254, and -32768 / 256 = -128
      // gives -1, which saturate raises to 0.
      return saturate<uint8_t>(static_cast<int64_t>(p_value) / 256 + 127);
    } else if constexpr (TO == KindEnum::I32) {
      // 32767 * 65537 = 2147450879 still fits, but -32768 * 65537 = -2147516416 doesn't and is
      // held at -2147483648. The product is formed in 64 bits so that it can pass the limit before
      // it is clamped.
      return saturate<int32_t>(static_cast<int64_t>(p_value) * 65537);
    } else {
      // Dividing by a power of two is exact here: -32768 gives -1.0 and 32767 gives just under
      // 1.0. The way back multiplies by 32767 and truncates, so 32767 returns as 32766.
      return static_cast<Out>(p_value) * static_cast<Out>(1.0 / 32768.0);
    }
  } else if constexpr (FROM == KindEnum::I32) {
    if constexpr (TO == KindEnum::U8) {
      // Keeps the top eight bits' worth of the value: 2147483647 / 16777216 = 127 gives 254, and
      // the lowest int32_t gives -128 + 127 = -1, raised to 0.
      return saturate<uint8_t>(static_cast<int64_t>(p_value) / 16777216 + 127);
    } else if constexpr (TO == KindEnum::I16) {
      return saturate<int16_t>(static_cast<int64_t>(p_value) / 65536);
    } else {
      // A float has 24 bits of precision, so large values are rounded: 2147483647 becomes exactly
      // 1.0f. A double holds every int32_t exactly.
      return static_cast<Out>(p_value) * static_cast<Out>(1.0 / 2147483648.0);
    }
  } else if constexpr (FROM == KindEnum::F32) {
    if constexpr (TO == KindEnum::U8) {
      return floatToU8(p_value);
    } else if constexpr (TO == KindEnum::I16) {
      return floatToI16(p_value);
    } else if constexpr (TO == KindEnum::I32) {
      if (std::isnan(p_value)) {
        return 0;
      }
      if (p_value < -1.0f) {
        return std::numeric_limits<int32_t>::min();
      }
      // The test includes 1.0f itself, because 1.0f * 2147483648 is one more than the largest
      // int32_t. On the negative side -1.0f scales exactly to the lowest int32_t, so the test
      // above can be a strict one.
      if (p_value >= 1.0f) {
        return std::numeric_limits<int32_t>::max();
      }
      // The scale is a power of two, which a float can hold; 2147483647 it can't. The largest
      // float below 1 gives 2147483520, so what gets here fits.
      return saturate<int32_t>(static_cast<int64_t>(std::trunc(p_value * 2147483648.0f)));
    } else {
      return std::isnan(p_value) ? 0.0 : static_cast<double>(p_value);
    }
  } else {
    if constexpr (TO == KindEnum::U8) {
      return floatToU8(p_value);
    } else if constexpr (TO == KindEnum::I16) {
      return floatToI16(p_value);
    } else if constexpr (TO == KindEnum::I32) {
      if (std::isnan(p_value)) {
        return 0;
      }
      // From double the range is symmetric, unlike the float branch above: -1.0 and everything
      // below it give -2147483647, to match the scale of 2147483647 that a double holds exactly.
      if (p_value < -1.0) {
        return -2147483647;
      }
      if (p_value > 1.0) {
        return std::numeric_limits<int32_t>::max();
      }
      return saturate<int32_t>(static_cast<int64_t>(std::trunc(p_value * 2147483647.0)));
    } else {
      return std::isnan(p_value) ? 0.0f : static_cast<float>(p_value);
    }
  }
}

// One loop a combination of kinds and byte orders, so that no sample branches on them.
template <KindEnum FROM, bool FROM_BIG, KindEnum TO, bool TO_BIG>
void convertRun(const uint8_t* p_in, uint8_t* p_out, uint64_t p_count) {
  // p_count is in samples, not frames, and each side advances by its own sample size. From 16-bit
  // integers to 32-bit floats, sample 3 is read at byte 6 and written at byte 12, so the two
  // buffers must not overlap.
  typedef typename Kind<FROM>::T In;
  typedef typename Kind<TO>::T Out;
  for (uint64_t i = 0; i < p_count; ++i) {
    store<Out, TO_BIG>(p_out + i * sizeof(Out),
                       convertSample<FROM, TO>(load<In, FROM_BIG>(p_in + i * sizeof(In))));
  }
}

// A format split into the two choices that the dispatch functions below turn into template
// arguments, first for the source and then for the destination.
struct SampleLayout {
  KindEnum kind = KindEnum::U8;
  bool big = false;
};

// Returns false, with p_layout left as it was, for a format without a KindEnum entry, such as the
// half floats. convert turns those away before it asks for a layout and so doesn't look at the
// result.
bool getLayout(AudioFormatEnum p_format, SampleLayout& p_layout) {
  switch (p_format) {
    case AudioFormatEnum::UINT_8:
      p_layout = {KindEnum::U8, false};
      return true;
    case AudioFormatEnum::INT_16_LE:
    case AudioFormatEnum::INT_16_BE:
      p_layout = {KindEnum::I16, p_format == AudioFormatEnum::INT_16_BE};
      return true;
    case AudioFormatEnum::INT_32_LE:
    case AudioFormatEnum::INT_32_BE:
      p_layout = {KindEnum::I32, p_format == AudioFormatEnum::INT_32_BE};
      return true;
    case AudioFormatEnum::FLOAT_32_LE:
    case AudioFormatEnum::FLOAT_32_BE:
      p_layout = {KindEnum::F32, p_format == AudioFormatEnum::FLOAT_32_BE};
      return true;
    case AudioFormatEnum::DOUBLE_64_LE:
    case AudioFormatEnum::DOUBLE_64_BE:
      p_layout = {KindEnum::F64, p_format == AudioFormatEnum::DOUBLE_64_BE};
      return true;
    default:
      return false;
  }
}

// The last step of the dispatch: the run-time byte order picks one of two compiled loops. The
// order is tested once a run and not once a sample.
template <KindEnum FROM, bool FROM_BIG, KindEnum TO>
void dispatchToOrder(bool p_toBig, const uint8_t* p_in, uint8_t* p_out, uint64_t p_count) {
  if (p_toBig) {
    convertRun<FROM, FROM_BIG, TO, true>(p_in, p_out, p_count);
  } else {
    convertRun<FROM, FROM_BIG, TO, false>(p_in, p_out, p_count);
  }
}

template <KindEnum FROM, bool FROM_BIG>
void dispatchTo(const SampleLayout& p_to, const uint8_t* p_in, uint8_t* p_out, uint64_t p_count) {
  switch (p_to.kind) {
    case KindEnum::U8:
      // Single bytes have no order, so this kind needs one loop where the others need two.
      convertRun<FROM, FROM_BIG, KindEnum::U8, false>(p_in, p_out, p_count);
      break;
    case KindEnum::I16:
      dispatchToOrder<FROM, FROM_BIG, KindEnum::I16>(p_to.big, p_in, p_out, p_count);
      break;
    case KindEnum::I32:
      dispatchToOrder<FROM, FROM_BIG, KindEnum::I32>(p_to.big, p_in, p_out, p_count);
      break;
    case KindEnum::F32:
      dispatchToOrder<FROM, FROM_BIG, KindEnum::F32>(p_to.big, p_in, p_out, p_count);
      break;
    case KindEnum::F64:
      dispatchToOrder<FROM, FROM_BIG, KindEnum::F64>(p_to.big, p_in, p_out, p_count);
      break;
  }
}

template <KindEnum FROM>
void dispatchFromOrder(bool p_fromBig, const SampleLayout& p_to, const uint8_t* p_in, uint8_t* p_out,
                       uint64_t p_count) {
  if (p_fromBig) {
    dispatchTo<FROM, true>(p_to, p_in, p_out, p_count);
  } else {
    dispatchTo<FROM, false>(p_to, p_in, p_out, p_count);
  }
}

// Turns two run-time layouts into one convertRun call by fixing source kind, source order,
// destination kind and destination order in turn. Nine layouts on either side make 81 compiled
// loops, so a new kind needs a case here, in dispatchTo and in getLayout, besides its branches in
// convertSample.
void convertSamples(const SampleLayout& p_from, const SampleLayout& p_to, const uint8_t* p_in, uint8_t* p_out,
                    uint64_t p_count) {
  switch (p_from.kind) {
    case KindEnum::U8:
      dispatchTo<KindEnum::U8, false>(p_to, p_in, p_out, p_count);
      break;
    case KindEnum::I16:
      dispatchFromOrder<KindEnum::I16>(p_from.big, p_to, p_in, p_out, p_count);
      break;
    case KindEnum::I32:
      dispatchFromOrder<KindEnum::I32>(p_from.big, p_to, p_in, p_out, p_count);
      break;
    case KindEnum::F32:
      dispatchFromOrder<KindEnum::F32>(p_from.big, p_to, p_in, p_out, p_count);
      break;
    case KindEnum::F64:
      dispatchFromOrder<KindEnum::F64>(p_from.big, p_to, p_in, p_out, p_count);
      break;
  }
}

// These formats have no conversion in the table above. They can be copied between tracks of the
// same format but not converted to or from another one.
bool isHalfFloat(AudioFormatEnum p_format) {
  return p_format == AudioFormatEnum::HALF_FLOAT_16_LE || p_format == AudioFormatEnum::HALF_FLOAT_16_BE;
}

// ---- Channel reorder ----

struct NamedChannel {
  AudioChannelTypeEnum type;
  const char* name;
};

typedef AudioChannelTypeEnum C;

// The channels of a model in the sequence the reorder takes them, with the names its messages use.
bool getReorderSequence(AudioModelEnum p_model, const NamedChannel*& p_channels, uint32_t& p_count) {
  // The tables are static because the caller keeps a pointer into them after the return. Each
  // p_count below has to equal the length of its table, and reorder has room for eight channels.
  static const NamedChannel s_stereo[] = {{C::STEREO_LEFT, "left"}, {C::STEREO_RIGHT, "right"}};
  static const NamedChannel s_quad[] = {{C::QUADRAPHONIC_FRONT_LEFT, "front-left"},
                                        {C::QUADRAPHONIC_FRONT_RIGHT, "front-right"},
                                        {C::QUADRAPHONIC_BACK_LEFT, "back-left"},
                                        {C::QUADRAPHONIC_BACK_RIGHT, "back-right"}};
  static const NamedChannel s_51[] = {{C::SURROUND_5_1_FRONT_LEFT, "front-left"},
                                      {C::SURROUND_5_1_FRONT_RIGHT, "front-right"},
                                      {C::SURROUND_5_1_FRONT_CENTER, "front-center"},
                                      {C::SURROUND_5_1_SIDE_LEFT, "side-left"},
                                      {C::SURROUND_5_1_SIDE_RIGHT, "side-right"},
                                      {C::SURROUND_5_1_SUBWOOFER, "subwoofer"}};
  static const NamedChannel s_61[] = {{C::SURROUND_6_1_FRONT_LEFT, "front-left"},
                                      {C::SURROUND_6_1_FRONT_RIGHT, "front-right"},
                                      {C::SURROUND_6_1_FRONT_CENTER, "front-center"},
                                      {C::SURROUND_6_1_SIDE_LEFT, "side-left"},
                                      {C::SURROUND_6_1_SIDE_RIGHT, "side-right"},
                                      {C::SURROUND_6_1_BACK_CENTER, "back-center"},
                                      {C::SURROUND_6_1_SUBWOOFER, "subwoofer"}};
  static const NamedChannel s_71[] = {{C::SURROUND_7_1_FRONT_LEFT, "front-left"},
                                      {C::SURROUND_7_1_FRONT_RIGHT, "front-right"},
                                      {C::SURROUND_7_1_FRONT_CENTER, "front-center"},
                                      {C::SURROUND_7_1_SIDE_LEFT, "side-left"},
                                      {C::SURROUND_7_1_SIDE_RIGHT, "side-right"},
                                      {C::SURROUND_7_1_BACK_LEFT, "back-left"},
                                      {C::SURROUND_7_1_BACK_RIGHT, "back-right"},
                                      {C::SURROUND_7_1_SUBWOOFER, "subwoofer"}};
  switch (p_model) {
    case AudioModelEnum::STEREO:
      p_channels = s_stereo;
      p_count = 2;
      return true;
    case AudioModelEnum::QUADRAPHONIC:
      p_channels = s_quad;
      p_count = 4;
      return true;
    case AudioModelEnum::SURROUND_5_1:
      p_channels = s_51;
      p_count = 6;
      return true;
    case AudioModelEnum::SURROUND_6_1:
      p_channels = s_61;
      p_count = 7;
      return true;
    case AudioModelEnum::SURROUND_7_1:
      p_channels = s_71;
      p_count = 8;
      return true;
    // MONO lands here too, since a single channel has nothing to reorder. The outputs are left
    // unset, so the caller must test the result.
    default:
      return false;
  }
}

// The destination's samples, still in the source's order, moved to its own order channel by
// channel through one-channel tracks.
bool_t reorder(AudioModelEnum p_model, AudioOrderEnum p_sourceOrder, IAudioTrack* p_destination) {
  const NamedChannel* channels = nullptr;
  uint32_t count = 0;
  if (!getReorderSequence(p_model, channels, count)) {
    ZOR_LOG_WARN("Unsupported audio model:%s for changing channel order", zor_getAudioModelString(p_model));
    return FALSE;
  }
  // The wanted order is saved first, because the next step overwrites it in the destination.
  const AudioOrderEnum destinationOrder = p_destination->getOrder();
  AudioTrackReserved* reserved = p_destination->getAudioTrackReserved();
  // getChannel finds a channel through the track's order, and the samples still lie in the
  // source's order, so the destination has to state that order while the channels are taken out.
  reserved->setOrder(p_sourceOrder);
  IAudioTrack* tracks[8] = {};
  bool_t done = TRUE;
  // Every channel is copied out before one is written back; writing earlier would overwrite
  // samples that are still to be read. If one can't be taken, the destination keeps the source's
  // order, which still describes its samples.
  for (uint32_t i = 0; i < count && done; ++i) {
    tracks[i] = new AudioTrack();
    if (!p_destination->getChannel(tracks[i], channels[i].type)) {
      ZOR_LOG_WARN("Unable to get %s channel", channels[i].name);
      done = FALSE;
    }
  }
  if (done) {
    // From here setChannel places each channel by the wanted order. A stereo frame (10, 20) stored
    // right before left gives left 20 and right 10, and is written as (20, 10) for left before
    // right.
    reserved->setOrder(destinationOrder);
    for (uint32_t i = 0; i < count && done; ++i) {
      if (!p_destination->setChannel(tracks[i], channels[i].type)) {
        ZOR_LOG_WARN("Unable to set %s channel", channels[i].name);
        done = FALSE;
      }
    }
  }
  // Runs on success and failure alike. After an early stop the later entries are still null and
  // are skipped.
  for (uint32_t i = 0; i < count; ++i) {
    if (tracks[i] != nullptr) {
      tracks[i]->release();
    }
  }
  return done;
}

}  // namespace

bool_t AudioTrack::convert(IAudioTrack* p_destination) const {
  if (p_destination == nullptr) {
    ZOR_LOG_WARN("Unable to convert to NULL destination audio track");
    return FALSE;
  }
  const AudioTrackLevel& source = getLevel();
  AudioFormatInfo sourceInfo;
  if (!zor_getAudioFormatInfo(source.m_format, sourceInfo)) {
    ZOR_LOG_WARN("Unable to convert from unsupported source audio format:%s(%d)",
                 zor_getAudioFormatString(source.m_format), static_cast<int>(source.m_format));
    return FALSE;
  }
  const AudioFormatEnum destinationFormat = p_destination->getFormat();
  AudioFormatInfo destinationInfo;
  if (!zor_getAudioFormatInfo(destinationFormat, destinationInfo)) {
    ZOR_LOG_WARN("Unable to convert to unsupported destination audio format:%s(%d)",
                 zor_getAudioFormatString(destinationFormat), static_cast<int>(destinationFormat));
    return FALSE;
  }
  const uint32_t channels = source.m_numOfChannels;
  // Channels are reordered but never mixed or split, so count and model must agree. The mismatch
  // is reported by the result alone, without a log line.
  if (p_destination->getNumOfChannels() != channels || p_destination->getModel() != source.m_model) {
    return FALSE;
  }
  const uint32_t rate = p_destination->getSamplesPerSec();
  const uint64_t count = p_destination->getNumOfSamples();
  // Makes the destination's buffer fit its own stated length and format, which the companion's
  // setters may have changed one by one. A failure after this point can leave the destination
  // altered.
  p_destination->changeSize(count);
  const uint64_t samples = count * channels;
  // The loops and copies below trust these sizes, so both buffers are checked first. For 1000
  // stereo frames of 16-bit samples each side needs 1000 * 2 * 2 = 4000 bytes; a larger buffer is
  // accepted.
  if (p_destination->getSize() < samples * destinationInfo.bytesPerSample ||
      source.m_data.getSize() < source.m_numOfSamples * channels * sourceInfo.bytesPerSample) {
    ZOR_LOG_WARN("Unable to convert: the tracks do not hold the samples they describe");
    return FALSE;
  }
  // Half floats are refused only when the format changes, since equal formats are copied byte for
  // byte below.
  if (source.m_format != destinationFormat) {
    if (isHalfFloat(source.m_format)) {
      ZOR_LOG_WARN("Source audio track with unsupported audio format:%s(%d)", zor_getAudioFormatString(source.m_format),
                   static_cast<int>(source.m_format));
      return FALSE;
    }
    if (isHalfFloat(destinationFormat)) {
      ZOR_LOG_WARN("Destination audio track with unsupported audio format:%s(%d)",
                   zor_getAudioFormatString(destinationFormat), static_cast<int>(destinationFormat));
      return FALSE;
    }
  }

  Array<uint8_t> resampled;
  // The samples the last step reads: the source's own, or the resampled ones. The array is
  // declared outside the block so that it outlives this pointer.
  const uint8_t* working = source.m_data.getData();
  // A different length at the same rate also goes through the resampler. The destination's frame
  // count is taken as given and isn't derived from the ratio of the rates.
  if (source.m_numOfSamples != count || source.m_samplesPerSec != rate) {
    int error = 0;
    SpeexResamplerState* resampler = speex_resampler_init(channels, source.m_samplesPerSec, rate, 4, &error);
    if (error != 0 || resampler == nullptr) {
      ZOR_LOG_WARN("Unable to initialize Speex resampler: %d", error);
      if (resampler != nullptr) {
        speex_resampler_destroy(resampler);
      }
      return FALSE;
    }
    // The two Speex calls below take 16-bit integers or floats in the host's byte order, so other
    // source formats are refused and not converted beforehand. Each exit from here has to destroy
    // the resampler.
    if (source.m_format != AudioFormatEnum::INT_16_LE && source.m_format != AudioFormatEnum::FLOAT_32_LE) {
      ZOR_LOG_WARN("Unsupported format for resampler:%d", static_cast<int>(source.m_format));
      speex_resampler_destroy(resampler);
      return FALSE;
    }
    // The resampled samples keep the source's format; only their number is the destination's. One
    // second of 16-bit stereo taken to 48000 Hz needs 48000 * 2 * 2 = 192000 bytes.
    const uint64_t bytes = samples * sourceInfo.bytesPerSample;
    if (bytes > SIZE_MAX || !resampled.resize(static_cast<size_t>(bytes))) {
      ZOR_LOG_WARN("Unable to resample: no room for %llu bytes", static_cast<unsigned long long>(bytes));
      speex_resampler_destroy(resampler);
      return FALSE;
    }
    // Speex counts frames per channel and uses both variables in two directions: they go in as the
    // frames available and the room for output, and come back as the frames consumed and written.
    spx_uint32_t inFrames = static_cast<spx_uint32_t>(source.m_numOfSamples);
    spx_uint32_t outFrames = static_cast<spx_uint32_t>(count);
    int result = 0;
    if (source.m_format == AudioFormatEnum::INT_16_LE) {
      result = speex_resampler_process_interleaved_int(
          resampler, reinterpret_cast<const spx_int16_t*>(source.m_data.getData()), &inFrames,
          reinterpret_cast<spx_int16_t*>(resampled.getData()), &outFrames);
    } else {
      result = speex_resampler_process_interleaved_float(
          resampler, reinterpret_cast<const float*>(source.m_data.getData()), &inFrames,
          reinterpret_cast<float*>(resampled.getData()), &outFrames);
    }
    // Destroyed before the result is looked at, so that success and failure both free it.
    speex_resampler_destroy(resampler);
    if (result != 0) {
      if (source.m_format == AudioFormatEnum::INT_16_LE) {
        ZOR_LOG_WARN("Resampling 16-bit int from %llu (%u Hz) to %llu (%u Hz) failed: %d",
                     static_cast<unsigned long long>(source.m_numOfSamples), source.m_samplesPerSec,
                     static_cast<unsigned long long>(count), rate, result);
      } else {
        ZOR_LOG_WARN("Resampling 32-bit float from %llu (%u Hz) to %llu (%u Hz) failed: %d",
                     static_cast<unsigned long long>(source.m_numOfSamples), source.m_samplesPerSec,
                     static_cast<unsigned long long>(count), rate, result);
      }
      return FALSE;
    }
    // Frames the resampler did not deliver are silence.
    const uint64_t written = uint64_t{outFrames} * channels * sourceInfo.bytesPerSample;
    // With room for 48000 stereo 16-bit frames and 47990 written, the last 40 bytes are cleared.
    // Zero bytes mean silence in both formats that get this far; in unsigned 8-bit samples they
    // would not.
    if (written < bytes) {
      memset(resampled.getData() + written, 0, static_cast<size_t>(bytes - written));
    }
    working = resampled.getData();
  }

  // An empty track has no bytes to move, and its buffers need not exist, so neither the copy nor
  // the loops are entered.
  if (samples != 0) {
    if (source.m_format == destinationFormat) {
      memcpy(p_destination->getData(), working, static_cast<size_t>(samples * sourceInfo.bytesPerSample));
    } else {
      SampleLayout from;
      SampleLayout to;
      getLayout(source.m_format, from);
      getLayout(destinationFormat, to);
      convertSamples(from, to, working, p_destination->getData(), samples);
    }
  }
  // The samples written so far lie in the source's channel order. Equal orders are done; otherwise
  // they are rearranged inside the destination, and a failure there comes after its samples have
  // been replaced.
  if (source.m_order == p_destination->getOrder()) {
    return TRUE;
  }
  return reorder(source.m_model, source.m_order, p_destination);
}

}  // namespace zor
