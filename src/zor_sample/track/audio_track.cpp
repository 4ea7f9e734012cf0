#include "zor_sample/track/audio_track.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include <cstring>

#include "zor_common/audio/audio_vocabulary.h"
#include "zor_common/base/processor.h"
#include "zor_common/object/object_clone.h"
#include "zor_common/object/outer_object.h"

namespace zor {

namespace {

int asInt(uint64_t p_value) { return static_cast<int>(static_cast<uint32_t>(p_value)); }

// Whether p_other is this track itself, seen through any wrapper.
bool isSameTrack(const IAudioTrack* p_other, const AudioTrack* p_track) {
  return p_other->findInterfaceObjectByClassGUID(ZOR_AUDIO_TRACK_CLASS_GUID) == p_track;
}

// Every frame's sample at p_position, p_width bytes wide, into consecutive samples, or back.
template <uint32_t W>
void extractSamples(const uint8_t* p_frames, uint8_t* p_samples, uint64_t p_count, uint32_t p_channels,
                    uint32_t p_position) {
  const uint64_t stride = uint64_t{p_channels} * W;
  const uint8_t* in = p_frames + uint64_t{p_position} * W;
  for (uint64_t i = 0; i < p_count; ++i, in += stride) {
    memcpy(p_samples + i * W, in, W);
  }
}

template <uint32_t W>
void insertSamples(uint8_t* p_frames, const uint8_t* p_samples, uint64_t p_count, uint32_t p_channels,
                   uint32_t p_position) {
  const uint64_t stride = uint64_t{p_channels} * W;
  uint8_t* out = p_frames + uint64_t{p_position} * W;
  for (uint64_t i = 0; i < p_count; ++i, out += stride) {
    memcpy(out, p_samples + i * W, W);
  }
}

// One channel of C-channel frames.
template <uint32_t W, uint32_t C>
void extractFixed(const uint8_t* p_frames, uint8_t* p_samples, uint64_t p_count, uint32_t p_position) {
  const uint8_t* in = p_frames + uint64_t{p_position} * W;
  for (uint64_t i = 0; i < p_count; ++i) {
    memcpy(p_samples + i * W, in + i * (uint64_t{C} * W), W);
  }
}

// The most channels taken apart in one pass; more are taken in further passes.
constexpr uint32_t CHANNELS_PER_PASS = 8;

// Every channel of C-channel frames at once, position c into p_byPosition[c] (distinct buffers,
// none of them the frames). With the widths known to the compiler the loop becomes a few vector
// shuffles: the playback road takes every channel of every received track apart this way.
template <uint32_t W, uint32_t C>
void splitAll(const uint8_t* __restrict p_frames, uint8_t* const* p_byPosition, uint64_t p_count) {
  uint8_t* __restrict out[C];
  for (uint32_t c = 0; c < C; ++c) {
    out[c] = p_byPosition[c];
  }
  for (uint64_t i = 0; i < p_count; ++i) {
    for (uint32_t c = 0; c < C; ++c) {
      memcpy(out[c] + i * W, p_frames + (i * C + c) * W, W);
    }
  }
}

// Any choice of channels, in the order asked, frame by frame: a buffer asked for twice ends with
// the later channel, as taking them one after the other would leave it.
template <uint32_t W>
void splitSome(const uint8_t* p_frames, uint64_t p_count, uint32_t p_channels, const uint32_t* p_positions,
               uint8_t* const* p_outs, uint32_t p_taken) {
  const uint64_t stride = uint64_t{p_channels} * W;
  for (uint64_t i = 0; i < p_count; ++i, p_frames += stride) {
    for (uint32_t j = 0; j < p_taken; ++j) {
      memcpy(p_outs[j] + i * W, p_frames + uint64_t{p_positions[j]} * W, W);
    }
  }
}

#if defined(__x86_64__)
// Stereo frames with AVX2, 2-byte samples 16 frames a step and 4-byte ones 8: each register's
// samples gathered as [left | right], then the halves of two registers paired. Each returns the
// frames done; the caller finishes the rest.
__attribute__((target("avx2"))) uint64_t splitStereo16Avx2(const uint8_t* p_frames, uint8_t* p_left, uint8_t* p_right,
                                                          uint64_t p_count) {
  const __m256i byChannel = _mm256_setr_epi8(0, 1, 4, 5, 8, 9, 12, 13, 2, 3, 6, 7, 10, 11, 14, 15, 0, 1, 4, 5, 8, 9,
                                             12, 13, 2, 3, 6, 7, 10, 11, 14, 15);
  uint64_t i = 0;
  for (; i + 16 <= p_count; i += 16) {
    __m256i low = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p_frames + i * 4));
    __m256i high = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p_frames + i * 4 + 32));
    // Per lane: four left samples, then four right ones; then each register's halves as
    // [left 8 | right 8].
    low = _mm256_permute4x64_epi64(_mm256_shuffle_epi8(low, byChannel), 0xD8);
    high = _mm256_permute4x64_epi64(_mm256_shuffle_epi8(high, byChannel), 0xD8);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(p_left + i * 2), _mm256_permute2x128_si256(low, high, 0x20));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(p_right + i * 2), _mm256_permute2x128_si256(low, high, 0x31));
  }
  return i;
}

__attribute__((target("avx2"))) uint64_t splitStereo32Avx2(const uint8_t* p_frames, uint8_t* p_left, uint8_t* p_right,
                                                          uint64_t p_count) {
  const __m256i byChannel = _mm256_setr_epi32(0, 2, 4, 6, 1, 3, 5, 7);
  uint64_t i = 0;
  for (; i + 8 <= p_count; i += 8) {
    // Each register: four frames, as [left 4 | right 4].
    const __m256i low = _mm256_permutevar8x32_epi32(
        _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p_frames + i * 8)), byChannel);
    const __m256i high = _mm256_permutevar8x32_epi32(
        _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p_frames + i * 8 + 32)), byChannel);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(p_left + i * 4), _mm256_permute2x128_si256(low, high, 0x20));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(p_right + i * 4), _mm256_permute2x128_si256(low, high, 0x31));
  }
  return i;
}

#endif

// Stereo frames into their two buffers: the vector kernel where the processor has one for the
// width, the portable loop for what is left.
template <uint32_t W>
void splitStereo(const uint8_t* p_frames, uint8_t* const* p_byPosition, uint64_t p_count) {
  uint64_t done = 0;
#if defined(__x86_64__)
  if constexpr (W == 2 || W == 4) {
    if (zor_hasAVX2()) {
      done = W == 2 ? splitStereo16Avx2(p_frames, p_byPosition[0], p_byPosition[1], p_count)
                    : splitStereo32Avx2(p_frames, p_byPosition[0], p_byPosition[1], p_count);
    }
  }
#endif
  uint8_t* rest[2] = {p_byPosition[0] + done * W, p_byPosition[1] + done * W};
  splitAll<W, 2>(p_frames + done * 2 * W, rest, p_count - done);
}

template <uint32_t W>
void splitWidth(const uint8_t* p_frames, uint64_t p_count, uint32_t p_channels, const uint32_t* p_positions,
                uint8_t* const* p_outs, uint32_t p_taken) {
  if (p_taken == 1) {
    // The common frame widths known to the compiler: the loop becomes a few vector shuffles.
    switch (p_channels) {
      case 2:
        extractFixed<W, 2>(p_frames, p_outs[0], p_count, p_positions[0]);
        return;
      case 6:
        extractFixed<W, 6>(p_frames, p_outs[0], p_count, p_positions[0]);
        return;
      case 8:
        extractFixed<W, 8>(p_frames, p_outs[0], p_count, p_positions[0]);
        return;
      default:
        extractSamples<W>(p_frames, p_outs[0], p_count, p_channels, p_positions[0]);
        return;
    }
  }
  // Every channel once, each into a buffer of its own: one output per position.
  uint8_t* byPosition[CHANNELS_PER_PASS] = {};
  bool all = p_taken == p_channels;
  for (uint32_t j = 0; j < p_taken && all; ++j) {
    for (uint32_t k = 0; k < j && all; ++k) {
      all = p_outs[k] != p_outs[j];
    }
    all = all && byPosition[p_positions[j]] == nullptr;
    byPosition[p_positions[j]] = p_outs[j];
  }
  if (all) {
    switch (p_channels) {
      case 2:
        splitStereo<W>(p_frames, byPosition, p_count);
        return;
      case 4:
        splitAll<W, 4>(p_frames, byPosition, p_count);
        return;
      case 6:
        splitAll<W, 6>(p_frames, byPosition, p_count);
        return;
      case 8:
        splitAll<W, 8>(p_frames, byPosition, p_count);
        return;
      default:
        break;
    }
  }
  splitSome<W>(p_frames, p_count, p_channels, p_positions, p_outs, p_taken);
}

void split(uint32_t p_width, const uint8_t* p_frames, uint64_t p_count, uint32_t p_channels,
           const uint32_t* p_positions, uint8_t* const* p_outs, uint32_t p_taken) {
  switch (p_width) {
    case 1:
      splitWidth<1>(p_frames, p_count, p_channels, p_positions, p_outs, p_taken);
      break;
    case 2:
      splitWidth<2>(p_frames, p_count, p_channels, p_positions, p_outs, p_taken);
      break;
    case 4:
      splitWidth<4>(p_frames, p_count, p_channels, p_positions, p_outs, p_taken);
      break;
    default:
      splitWidth<8>(p_frames, p_count, p_channels, p_positions, p_outs, p_taken);
      break;
  }
}

// A track's samples and layout as the channel extraction reads them.
struct ChannelSource {
  const uint8_t* m_frames;
  uint64_t m_size;
  uint64_t m_count;
  uint32_t m_channels;
  uint32_t m_rate;
  AudioFormatEnum m_format;
  AudioModelEnum m_model;
  AudioOrderEnum m_order;
};

// Where p_type sits in a frame of p_source; FALSE, logged, for a channel the track does not hold.
bool_t findChannelPosition(const ChannelSource& p_source, AudioChannelTypeEnum p_type, uint32_t& p_position) {
  p_position = 0;
  if (p_source.m_model == AudioModelEnum::MONO) {
    if (p_type != AudioChannelTypeEnum::MONO) {
      ZOR_LOG_WARN("Unable to get channel of type:%s(%d) from audio format:%s(%d)", zor_getAudioChannelTypeString(p_type),
                   static_cast<int>(p_type), zor_getAudioFormatString(p_source.m_format),
                   static_cast<int>(p_source.m_format));
      return FALSE;
    }
  } else if (!zor_getAudioChannelIndexFromType(p_source.m_order, p_type, p_position)) {
    ZOR_LOG_WARN("Unable to get channel of type:%s(%d) from audio order:%s(%d)", zor_getAudioChannelTypeString(p_type),
                 static_cast<int>(p_type), zor_getAudioOrderString(p_source.m_order),
                 static_cast<int>(p_source.m_order));
    return FALSE;
  }
  // A track read from a file may name an order of more channels than its frames hold.
  if (p_position >= p_source.m_channels) {
    ZOR_LOG_WARN("Unable to get channel of type:%s(%d) at position %u of frames of %u channels",
                 zor_getAudioChannelTypeString(p_type), static_cast<int>(p_type), p_position, p_source.m_channels);
    return FALSE;
  }
  return TRUE;
}

// Up to CHANNELS_PER_PASS channels of p_source into their destinations in one pass over the
// frames. The checks run channel by channel in the order asked and the first failure ends the
// list, so the result and the log are those of taking the channels one after the other; the
// result is the number of destinations filled.
uint32_t takeChannelPass(const ChannelSource& p_source, const AudioFormatInfo& p_info,
                         const AudioChannelTypeEnum* p_types, IAudioTrack* const* p_destinations, uint32_t p_count) {
  uint32_t positions[CHANNELS_PER_PASS];
  if (!findChannelPosition(p_source, p_types[0], positions[0])) {
    return 0;
  }
  const uint64_t count = p_source.m_count;
  const uint32_t channels = p_source.m_channels;
  if (count > p_source.m_size / (uint64_t{channels} * p_info.bytesPerSample)) {
    ZOR_LOG_WARN("Unable to get channel: %llu samples are not held by the track", static_cast<unsigned long long>(count));
    return 0;
  }
  const uint8_t* frames = p_source.m_frames;
  const uint64_t bytes = count * p_info.bytesPerSample;
  uint32_t taken = 0;
  for (; taken < p_count; ++taken) {
    if (taken != 0 && !findChannelPosition(p_source, p_types[taken], positions[taken])) {
      break;
    }
    IAudioTrack* destination = p_destinations[taken];
    destination->clear();
    destination->init(count, p_source.m_rate, p_source.m_format, AudioModelEnum::MONO, AudioOrderEnum::MONO);
    if (count != 0 && destination->getSize() < bytes) {
      break;
    }
  }
  if (count == 0 || taken == 0) {
    return taken;
  }
  // Taken after every destination is set up: one asked for twice has only its last buffer.
  uint8_t* outs[CHANNELS_PER_PASS];
  for (uint32_t j = 0; j < taken; ++j) {
    outs[j] = p_destinations[j]->getData();
  }
  if (channels == 1) {
    for (uint32_t j = 0; j < taken; ++j) {
      memcpy(outs[j], frames, static_cast<size_t>(bytes));
    }
  } else {
    split(p_info.bytesPerSample, frames, count, channels, positions, outs, taken);
  }
  return taken;
}

uint32_t takeChannels(const ChannelSource& p_source, const AudioChannelTypeEnum* p_types,
                      IAudioTrack* const* p_destinations, uint32_t p_count) {
  if (p_count == 0) {
    return 0;
  }
  AudioFormatInfo info;
  if (!zor_getAudioFormatInfo(p_source.m_format, info)) {
    ZOR_LOG_WARN("Unable to get channel from unsupported audio format:%s(%d)", zor_getAudioFormatString(p_source.m_format),
                 static_cast<int>(p_source.m_format));
    return 0;
  }
  if (p_source.m_frames == nullptr) {
    ZOR_LOG_WARN("Unable to get channel from NULL data");
    return 0;
  }
  // Setting up a destination that holds the very samples read would free them: they are read
  // from a copy, so every channel comes from the track as it was.
  ChannelSource source = p_source;
  Array<uint8_t> ownFrames;
  for (uint32_t j = 0; j < p_count; ++j) {
    if (p_destinations[j]->getData() == p_source.m_frames) {
      if (!ownFrames.resize(static_cast<size_t>(p_source.m_size))) {
        ZOR_LOG_WARN("Unable to get channel: no room for a copy of %llu bytes",
                     static_cast<unsigned long long>(p_source.m_size));
        return 0;
      }
      memcpy(ownFrames.getData(), p_source.m_frames, static_cast<size_t>(p_source.m_size));
      source.m_frames = ownFrames.getData();
      break;
    }
  }
  uint32_t taken = 0;
  while (taken < p_count) {
    const uint32_t pass = p_count - taken < CHANNELS_PER_PASS ? p_count - taken : CHANNELS_PER_PASS;
    const uint32_t done = takeChannelPass(source, info, p_types + taken, p_destinations + taken, pass);
    taken += done;
    if (done != pass) {
      break;
    }
  }
  return taken;
}

void insert(uint32_t p_width, uint8_t* p_frames, const uint8_t* p_samples, uint64_t p_count, uint32_t p_channels,
            uint32_t p_position) {
  switch (p_width) {
    case 1:
      insertSamples<1>(p_frames, p_samples, p_count, p_channels, p_position);
      break;
    case 2:
      insertSamples<2>(p_frames, p_samples, p_count, p_channels, p_position);
      break;
    case 4:
      insertSamples<4>(p_frames, p_samples, p_count, p_channels, p_position);
      break;
    default:
      insertSamples<8>(p_frames, p_samples, p_count, p_channels, p_position);
      break;
  }
}

}  // namespace

bool_t zor_getAudioTrackByteSize(uint64_t p_numOfSamples, uint32_t p_channels, AudioFormatEnum p_format,
                                 uint64_t& p_size) {
  AudioFormatInfo info;
  if (!zor_getAudioFormatInfo(p_format, info)) {
    return FALSE;
  }
  const uint64_t frame = uint64_t{p_channels} * info.bytesPerSample;
  if (frame != 0 && p_numOfSamples > UINT64_MAX / frame) {
    return FALSE;
  }
  p_size = p_numOfSamples * frame;
  return TRUE;
}

void AudioTrackLevel::init_This() {
  m_numOfChannels = 1;
  m_numOfSamples = 0;
  m_samplesPerSec = 14400;
  m_format = AudioFormatEnum::UINT_8;
  m_model = AudioModelEnum::MONO;
  m_order = AudioOrderEnum::MONO;
  m_dataFormatInfo = nullptr;
}

void AudioTrackLevel::release_This() {
  m_data.clear();
  if (m_dataFormatInfo != nullptr) {
    m_dataFormatInfo->release();
    m_dataFormatInfo = nullptr;
  }
}

void AudioTrackLevel::copy_This(const AudioTrackLevel& p_src) {
  m_numOfChannels = p_src.m_numOfChannels;
  m_numOfSamples = p_src.m_numOfSamples;
  m_samplesPerSec = p_src.m_samplesPerSec;
  m_format = p_src.m_format;
  m_model = p_src.m_model;
  m_order = p_src.m_order;
  m_data.copy(&p_src.m_data);
  IDataFormatInfo* info = zor_cloneAs(p_src.m_dataFormatInfo);
  setDataFormatInfo(info);
  if (info != nullptr) {
    // setDataFormatInfo took the track's own reference.
    info->release();
  }
}

void AudioTrackLevel::setDataFormatInfo(IDataFormatInfo* p_info) {
  if (p_info != nullptr) {
    p_info->addRef();
  }
  if (m_dataFormatInfo != nullptr) {
    m_dataFormatInfo->release();
  }
  m_dataFormatInfo = p_info;
}

IDataFormatInfo* AudioTrack::getDataFormatInfo(bool_t p_addReference) const {
  IDataFormatInfo* info = getLevel().m_dataFormatInfo;
  if (p_addReference && info != nullptr) {
    info->addRef();
  }
  return info;
}

void AudioTrack::init(uint64_t p_numOfSamples, uint32_t p_samplesPerSec, AudioFormatEnum p_format,
                      AudioModelEnum p_model, AudioOrderEnum p_order) {
  clear();
  AudioTrackLevel& level = getLevel();
  AudioFormatInfo info;
  if (!zor_getAudioFormatInfo(p_format, info)) {
    ZOR_LOG_WARN("Unable to init from unsupported audio format:%s(%d)", zor_getAudioFormatString(p_format),
                 static_cast<int>(p_format));
    return;
  }
  const uint32_t channels = zor_getAudioModelChannelCount(p_model);
  if (channels == 0) {
    ZOR_LOG_WARN("Unsupported audio model:%s", zor_getAudioModelString(p_model));
    return;
  }
  // Sized exactly: a track is mostly filled once and kept as it is (each channel of a played
  // stream until it has been heard), where a block of the next power of two would nearly double
  // it and end 16 bytes short of a 4 KiB boundary, so that copying it into the block allocated
  // after it runs many times slower on some processors. Appending grows by powers of two again.
  level.m_data.setAllocationModel(ArrayBase::ALLOC_CONDITION_FOLLOW_SIZE, 0);
  uint64_t size = 0;
  if (!zor_getAudioTrackByteSize(p_numOfSamples, channels, p_format, size) || size > SIZE_MAX ||
      !level.m_data.resize(static_cast<size_t>(size))) {
    ZOR_LOG_WARN("Unable to init an audio track of %llu samples of %u channels",
                 static_cast<unsigned long long>(p_numOfSamples), channels);
    level.m_data.clear();
    return;
  }
  level.m_numOfChannels = static_cast<uint8_t>(channels);
  level.m_numOfSamples = p_numOfSamples;
  level.m_samplesPerSec = p_samplesPerSec;
  level.m_format = p_format;
  level.m_model = p_model;
  level.m_order = p_order;
}

void AudioTrack::changeSize(uint64_t p_numOfSamples) {
  AudioTrackLevel& level = getLevel();
  uint64_t size = 0;
  if (!zor_getAudioTrackByteSize(p_numOfSamples, level.m_numOfChannels, level.m_format, size)) {
    ZOR_LOG_WARN("Unable to change size with unsupported source audio format:%s(%d)",
                 zor_getAudioFormatString(level.m_format), static_cast<int>(level.m_format));
    return;
  }
  if (size > SIZE_MAX || !level.m_data.resize(static_cast<size_t>(size))) {
    ZOR_LOG_WARN("Unable to change size to %llu samples", static_cast<unsigned long long>(p_numOfSamples));
    return;
  }
  level.m_numOfSamples = p_numOfSamples;
}

bool_t AudioTrack::changeFormat(uint32_t p_samplesPerSec, AudioFormatEnum p_format, AudioModelEnum p_model,
                                AudioOrderEnum p_order) {
  AudioTrackLevel& level = getLevel();
  AudioFormatInfo info;
  if (!zor_getAudioFormatInfo(level.m_format, info)) {
    ZOR_LOG_WARN("Unable to change from unsupported source audio format:%s(%d)",
                 zor_getAudioFormatString(level.m_format), static_cast<int>(level.m_format));
    return FALSE;
  }
  // The new length is the old one scaled by the rates: a rate of 0 gives none.
  if (level.m_samplesPerSec == 0) {
    ZOR_LOG_WARN("Unable to change format of an audio track whose samples per sec is 0");
    return FALSE;
  }
  const uint32_t rate = p_samplesPerSec != 0 ? p_samplesPerSec : level.m_samplesPerSec;
  const AudioFormatEnum format = p_format != AudioFormatEnum::NONE ? p_format : level.m_format;
  const AudioModelEnum model = p_model != AudioModelEnum::NONE ? p_model : level.m_model;
  const AudioOrderEnum order = p_order != AudioOrderEnum::NONE ? p_order : level.m_order;
  const uint64_t count = static_cast<uint64_t>(static_cast<double>(level.m_numOfSamples) * rate /
                                               static_cast<double>(level.m_samplesPerSec));

  AudioTrack* source = new AudioTrack();
  AudioTrackLevel& moved = source->getLevel();
  moved.m_numOfChannels = level.m_numOfChannels;
  moved.m_numOfSamples = level.m_numOfSamples;
  moved.m_samplesPerSec = level.m_samplesPerSec;
  moved.m_format = level.m_format;
  moved.m_model = level.m_model;
  moved.m_order = level.m_order;
  moved.m_data.swap(level.m_data);

  IAudioTrack* destination = zor_getOuterObject<IAudioTrack>(this);
  destination->init(count, rate, format, model, order);
  const bool_t converted = source->convert(destination);
  source->release();
  if (!converted) {
    ZOR_LOG_WARN("Unable to change format");
  }
  return converted;
}

bool_t AudioTrack::isMute() const {
  const AudioTrackLevel& level = getLevel();
  uint64_t size = 0;
  if (!zor_getAudioTrackByteSize(level.m_numOfSamples, level.m_numOfChannels, level.m_format, size)) {
    ZOR_LOG_WARN("Unsupported source audio format:%s(%d)", zor_getAudioFormatString(level.m_format),
                 static_cast<int>(level.m_format));
    return TRUE;
  }
  // Never past the bytes the track holds, whatever its fields say.
  if (size > level.m_data.getSize()) {
    size = level.m_data.getSize();
  }
  const uint8_t* data = level.m_data.getData();
  uint64_t i = 0;
  for (; i + 8 <= size; i += 8) {
    uint64_t word;
    memcpy(&word, data + i, 8);
    if (word != 0) {
      return FALSE;
    }
  }
  for (; i < size; ++i) {
    if (data[i] != 0) {
      return FALSE;
    }
  }
  return TRUE;
}

bool_t AudioTrack::append(IAudioTrack* p_source) {
  AudioTrackLevel& level = getLevel();
  if (p_source->getNumOfChannels() != level.m_numOfChannels) {
    ZOR_LOG_WARN(
        "Unable to append audio track with a number of channels:%d not equal to the audio track number of "
        "channels:%d",
        static_cast<int>(p_source->getNumOfChannels()), static_cast<int>(level.m_numOfChannels));
    return FALSE;
  }
  if (p_source->getSamplesPerSec() != level.m_samplesPerSec) {
    ZOR_LOG_WARN("Unable to append audio track with samples per sec:%d not equal to the audio track samples per sec:%d",
                 asInt(p_source->getSamplesPerSec()), asInt(level.m_samplesPerSec));
    return FALSE;
  }
  if (p_source->getFormat() != level.m_format) {
    ZOR_LOG_WARN("Unable to append audio track with format:%s(%d) not equal to audio track format:%s(%d)",
                 zor_getAudioFormatString(p_source->getFormat()), static_cast<int>(p_source->getFormat()),
                 zor_getAudioFormatString(level.m_format), static_cast<int>(level.m_format));
    return FALSE;
  }
  if (p_source->getModel() != level.m_model) {
    ZOR_LOG_WARN("Unable to append audio track with model:%s(%d) not equal to audio track model:%s(%d)",
                 zor_getAudioModelString(p_source->getModel()), static_cast<int>(p_source->getModel()),
                 zor_getAudioModelString(level.m_model), static_cast<int>(level.m_model));
    return FALSE;
  }
  if (p_source->getOrder() != level.m_order) {
    ZOR_LOG_WARN("Unable to append audio track with order:%s(%d) not equal to audio track order:%s(%d)",
                 zor_getAudioOrderString(p_source->getOrder()), static_cast<int>(p_source->getOrder()),
                 zor_getAudioOrderString(level.m_order), static_cast<int>(level.m_order));
    return FALSE;
  }
  uint64_t size = 0;
  if (!zor_getAudioTrackByteSize(level.m_numOfSamples + p_source->getNumOfSamples(), level.m_numOfChannels,
                                 level.m_format, size)) {
    ZOR_LOG_WARN("Unable to append audio track to unsupported audio format:%s(%d)",
                 zor_getAudioFormatString(level.m_format), static_cast<int>(level.m_format));
    return FALSE;
  }
  // Taken before the resize: a track appended to itself doubles.
  const uint64_t oldSize = level.m_data.getSize();
  level.m_data.setAllocationModel(ArrayBase::ALLOC_CONDITION_FOLLOW_SIZE, ArrayBase::ALLOC_STEP_POWER_OF_TWO);
  const uint64_t sourceSize = p_source->getSize();
  const uint64_t sourceSamples = p_source->getNumOfSamples();
  const bool self = isSameTrack(p_source, this);
  if (oldSize + sourceSize > SIZE_MAX || !level.m_data.resize(static_cast<size_t>(oldSize + sourceSize))) {
    ZOR_LOG_WARN("Unable to append %llu bytes to an audio track", static_cast<unsigned long long>(sourceSize));
    return FALSE;
  }
  if (sourceSize != 0) {
    const uint8_t* from = self ? level.m_data.getData() : p_source->getData();
    memcpy(level.m_data.getData() + oldSize, from, static_cast<size_t>(sourceSize));
  }
  level.m_numOfSamples += sourceSamples;
  return TRUE;
}

bool_t AudioTrack::getChannel(IAudioTrack* p_destination, AudioChannelTypeEnum p_channelType) const {
  const AudioTrackLevel& level = getLevel();
  const ChannelSource source = {level.m_data.getData(), level.m_data.getSize(), level.m_numOfSamples,
                                level.m_numOfChannels, level.m_samplesPerSec, level.m_format,
                                level.m_model,         level.m_order};
  return takeChannels(source, &p_channelType, &p_destination, 1) == 1;
}

uint32_t zor_getAudioTrackChannels(IAudioTrack* p_source, const AudioChannelTypeEnum* p_channelTypes,
                                   IAudioTrack* const* p_destinations, uint32_t p_count) {
  const ChannelSource source = {p_source->getData(),       p_source->getSize(),   p_source->getNumOfSamples(),
                                p_source->getNumOfChannels(), p_source->getSamplesPerSec(), p_source->getFormat(),
                                p_source->getModel(),      p_source->getOrder()};
  return takeChannels(source, p_channelTypes, p_destinations, p_count);
}

bool_t AudioTrack::setChannel(const IAudioTrack* p_source, AudioChannelTypeEnum p_channelType) {
  AudioTrackLevel& level = getLevel();
  if (p_source->getNumOfSamples() != level.m_numOfSamples) {
    ZOR_LOG_WARN(
        "Unable to set audio channel with a number of samples:%d not equal to the audio track number of samples:%d",
        asInt(p_source->getNumOfSamples()), asInt(level.m_numOfSamples));
    return FALSE;
  }
  if (p_source->getSamplesPerSec() != level.m_samplesPerSec) {
    ZOR_LOG_WARN("Unable to set audio channel with samples per sec:%d not equal to the audio track samples per sec:%d",
                 asInt(p_source->getSamplesPerSec()), asInt(level.m_samplesPerSec));
    return FALSE;
  }
  if (p_source->getFormat() != level.m_format) {
    ZOR_LOG_WARN("Unable to set audio channel with format:%s(%d) not equal to audio track format:%s(%d)",
                 zor_getAudioFormatString(p_source->getFormat()), static_cast<int>(p_source->getFormat()),
                 zor_getAudioFormatString(level.m_format), static_cast<int>(level.m_format));
    return FALSE;
  }
  AudioFormatInfo info;
  if (!zor_getAudioFormatInfo(level.m_format, info)) {
    ZOR_LOG_WARN("Unable to set channel to unsupported audio format:%s(%d)", zor_getAudioFormatString(level.m_format),
                 static_cast<int>(level.m_format));
    return FALSE;
  }
  uint32_t position = 0;
  if (level.m_model == AudioModelEnum::MONO) {
    if (p_channelType != AudioChannelTypeEnum::MONO) {
      ZOR_LOG_WARN("Unable to set channel of type:%s(%d) to audio format:%s(%d)",
                   zor_getAudioChannelTypeString(p_channelType), static_cast<int>(p_channelType),
                   zor_getAudioFormatString(level.m_format), static_cast<int>(level.m_format));
      return FALSE;
    }
  } else if (!zor_getAudioChannelIndexFromType(level.m_order, p_channelType, position)) {
    ZOR_LOG_WARN("Unable to set channel of type:%s(%d) from audio order:%s(%d)",
                 zor_getAudioChannelTypeString(p_channelType), static_cast<int>(p_channelType),
                 zor_getAudioOrderString(level.m_order), static_cast<int>(level.m_order));
    return FALSE;
  }
  const uint64_t count = level.m_numOfSamples;
  const uint64_t channelBytes = count * info.bytesPerSample;
  // Neither side is read past its bytes.
  if (p_source->getSize() < channelBytes || level.m_data.getSize() < channelBytes * level.m_numOfChannels) {
    ZOR_LOG_WARN("Unable to set channel: %llu samples are not held by the tracks", static_cast<unsigned long long>(count));
    return FALSE;
  }
  if (count == 0) {
    return TRUE;
  }
  // The source's samples are taken before any is written when the source is this track.
  IAudioTrack* source = const_cast<IAudioTrack*>(p_source);
  Array<uint8_t> samples;
  const uint8_t* from = source->getData();
  if (isSameTrack(p_source, this)) {
    samples.resize(static_cast<size_t>(channelBytes));
    memcpy(samples.getData(), level.m_data.getData(), static_cast<size_t>(channelBytes));
    from = samples.getData();
  }
  if (level.m_numOfChannels == 1) {
    memmove(level.m_data.getData(), from, static_cast<size_t>(channelBytes));
  } else {
    insert(info.bytesPerSample, level.m_data.getData(), from, count, level.m_numOfChannels, position);
  }
  return TRUE;
}

}  // namespace zor
