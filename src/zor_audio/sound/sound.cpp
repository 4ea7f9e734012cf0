/*
 * Holds a sound as separate channel tracks, grouped in regular, subwoofer and overhead arrays, and
 * converts it from and to a single track with all channels. One table of models drives both
 * directions: it says which channels a model has, in what order they are kept and how the log
 * lines call them. Import takes over the track's description first and then appends channels;
 * export initialises the track first and then fills it channel by channel, so a failure in either
 * can leave a partial result. The arrays are created on first request and released with the level.
 */
#include "zor_audio/sound/sound.h"

#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/audio/audio_vocabulary.h"
#include "zor_common/audio/i_audio_track.h"
#include "zor_common/base/log.h"
#include "zor_common/reflection/class_guids_sample.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/text/string.h"
#include "zor_common/object/outer_object.h"
#include "zor_sample/track/audio_track.h"

namespace zor {

// Explicit instantiation: the members of ResourceT<ISound> are emitted in this translation unit.
template class ResourceT<ISound>;

namespace {

// One model a sound can hold: its texts, the order of the interleaved track it exports to, and
// its channels in the order the sound keeps them.
struct SoundModelRow {
  AudioModelEnum m_model;
  const char* m_words;
  AudioOrderEnum m_order;
  // How many entries of the three arrays below are in use; the rest are NONE-like fillers or null
  // and must not be read as channels.
  uint32_t m_regularCount;
  AudioChannelTypeEnum m_regular[7];
  // Used in log lines only, and null for mono, where the message leaves the channel's name out.
  const char* m_importWords[7];
  const char* m_exportWords[7];
  // NONE when the model has no subwoofer, which import, export and the channel needs all test for.
  AudioChannelTypeEnum m_subwoofer;
};

typedef AudioChannelTypeEnum C;

const SoundModelRow s_modelRows[] = {
    {AudioModelEnum::MONO, "mono", AudioOrderEnum::MONO, 1, {C::MONO}, {nullptr}, {nullptr}, C::NONE},
    {AudioModelEnum::STEREO,
     "stereo",
     AudioOrderEnum::STEREO_L_R,
     2,
     {C::STEREO_LEFT, C::STEREO_RIGHT},
     {"left", "right"},
     {"left", "right"},
     C::NONE},
    {AudioModelEnum::QUADRAPHONIC,
     "quadraphonic",
     AudioOrderEnum::QUADRAPHONIC_FL_FR_BL_BR,
     4,
     {C::QUADRAPHONIC_FRONT_LEFT, C::QUADRAPHONIC_FRONT_RIGHT, C::QUADRAPHONIC_BACK_LEFT, C::QUADRAPHONIC_BACK_RIGHT},
     {"front left", "front right", "back left", "back right"},
     {"front-left", "front-right", "back-left", "back-right"},
     C::NONE},
    {AudioModelEnum::SURROUND_5_1,
     "surround 5.1",
     AudioOrderEnum::SURROUND_5_1_FL_FC_FR_SL_SR_LFE,
     5,
     {C::SURROUND_5_1_FRONT_LEFT, C::SURROUND_5_1_FRONT_RIGHT, C::SURROUND_5_1_FRONT_CENTER,
      C::SURROUND_5_1_SIDE_LEFT, C::SURROUND_5_1_SIDE_RIGHT},
     {"front left", "front right", "front center", "side left", "side right"},
     {"front-left", "front-right", "front-center", "side-left", "side-right"},
     C::SURROUND_5_1_SUBWOOFER},
    {AudioModelEnum::SURROUND_6_1,
     "surround 6.1",
     AudioOrderEnum::SURROUND_6_1_FL_FC_FR_SL_SR_BC_LFE,
     6,
     {C::SURROUND_6_1_FRONT_LEFT, C::SURROUND_6_1_FRONT_RIGHT, C::SURROUND_6_1_FRONT_CENTER,
      C::SURROUND_6_1_SIDE_LEFT, C::SURROUND_6_1_SIDE_RIGHT, C::SURROUND_6_1_BACK_CENTER},
     {"front left", "front right", "front center", "side left", "side right", "back center"},
     {"front-left", "front-right", "front-center", "side-left", "side-right", "back-center"},
     C::SURROUND_6_1_SUBWOOFER},
    {AudioModelEnum::SURROUND_7_1,
     "surround 7.1",
     AudioOrderEnum::SURROUND_7_1_FL_FC_FR_SL_SR_BL_BR_LFE,
     7,
     {C::SURROUND_7_1_FRONT_LEFT, C::SURROUND_7_1_FRONT_RIGHT, C::SURROUND_7_1_FRONT_CENTER,
      C::SURROUND_7_1_SIDE_LEFT, C::SURROUND_7_1_SIDE_RIGHT, C::SURROUND_7_1_BACK_LEFT, C::SURROUND_7_1_BACK_RIGHT},
     {"front left", "front right", "front center", "side left", "side right", "back left", "back right"},
     {"front-left", "front-right", "front-center", "side-left", "side-right", "back-left", "back-right"},
     C::SURROUND_7_1_SUBWOOFER},
};

// Null means the model has no row; the callers test for it before they use the result.
const SoundModelRow* findModelRow(AudioModelEnum p_model) {
  for (const SoundModelRow& row : s_modelRows) {
    if (row.m_model == p_model) {
      return &row;
    }
  }
  return nullptr;
}

// Totals with the subwoofer included, indexed by the model's value less one. They have to agree
// with the rows above: surround 7.1 has 7 regular channels and 1 subwoofer, hence 8.
const uint8_t s_channelCounts[] = {1, 2, 4, 6, 7, 8};

// The field keeps the reference from the creation; with p_addRef the caller gets one of its own to
// release.
IArrayOfObjects* mutableArray(IArrayOfObjects*& p_array, const char* p_assertion, bool_t p_addRef) {
  if (p_array == nullptr) {
    p_array = zor_createObject<IArrayOfObjects>();
    if (p_array == nullptr) {
      zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, p_assertion);
    }
  }
  if (p_addRef) {
    p_array->addRef();
  }
  return p_array;
}

// Setting the field to null makes a second release harmless and lets the next request create a
// fresh array.
void releaseArray(IArrayOfObjects*& p_array) {
  if (p_array != nullptr) {
    p_array->release();
    p_array = nullptr;
  }
}

template <typename T>
T* cloneOf(const T* p_object) {
  if (p_object == nullptr) {
    return nullptr;
  }
  IObject* copy = p_object->clone();
  T* typed = dynamic_cast<T*>(copy);
  // A clone of an unexpected type is released here, since the caller gets null and could not do
  // it.
  if (typed == nullptr && copy != nullptr) {
    copy->release();
  }
  return typed;
}

// The const_cast is there to call get on a const array, for reading. An entry that is null or no
// audio track gives null, which export reports as a failed channel.
const IAudioTrack* trackAt(const IArrayOfObjects* p_array, uint32_t p_index) {
  return dynamic_cast<const IAudioTrack*>(const_cast<IArrayOfObjects*>(p_array)->get(p_index));
}

}  // namespace

uint8_t zor_getSoundModelChannelCount(AudioModelEnum p_model) {
  const uint32_t value = static_cast<uint32_t>(p_model);
  // The range test comes before the subtraction, so 0 cannot wrap to a huge index, and a negative
  // value, made unsigned, is too large to pass. Value 4 reads s_channelCounts[3], which is 6;
  // values outside 1 to 6 give 0.
  return value >= 1 && value <= 6 ? s_channelCounts[value - 1] : 0;
}

// Splits the total by kind: surround 6.1 gives 6 and 1, stereo 2 and 0. On FALSE both outputs keep
// what they held.
bool_t zor_getSoundModelChannelNeeds(AudioModelEnum p_model, uint32_t& p_regular, uint32_t& p_subwoofer) {
  const SoundModelRow* row = findModelRow(p_model);
  if (row == nullptr) {
    return FALSE;
  }
  p_regular = row->m_regularCount;
  p_subwoofer = row->m_subwoofer != AudioChannelTypeEnum::NONE ? 1 : 0;
  return TRUE;
}

// The channel count and the model have to change together: 1 belongs to MONO. The channel arrays
// and the format info are not touched.
void SoundLevel::init_This() {
  m_numOfChannels = 1;
  m_numOfSamples = 0;
  m_samplesPerSec = 14400;
  m_format = AudioFormatEnum::UINT_8;
  m_model = AudioModelEnum::MONO;
}

void SoundLevel::release_This() {
  releaseArray(m_regularChannels);
  releaseArray(m_subwooferChannels);
  releaseArray(m_overheadChannels);
  setDataFormatInfo(nullptr);
}

// The arrays and the format info are cloned, not shared, so a channel added to one sound does not
// appear in the other. p_src has to be another level, because this one's arrays are released
// before the source's are read. A clone that fails leaves its field null without a report.
void SoundLevel::copy_This(const SoundLevel& p_src) {
  m_numOfChannels = p_src.m_numOfChannels;
  m_numOfSamples = p_src.m_numOfSamples;
  m_samplesPerSec = p_src.m_samplesPerSec;
  m_format = p_src.m_format;
  m_model = p_src.m_model;
  releaseArray(m_regularChannels);
  releaseArray(m_subwooferChannels);
  releaseArray(m_overheadChannels);
  m_regularChannels = cloneOf(p_src.m_regularChannels);
  m_subwooferChannels = cloneOf(p_src.m_subwooferChannels);
  m_overheadChannels = cloneOf(p_src.m_overheadChannels);
  IDataFormatInfo* info = cloneOf(p_src.m_dataFormatInfo);
  setDataFormatInfo(info);
  // setDataFormatInfo took its own reference, so the one from the clone is given back; otherwise
  // the info would outlive the sound.
  if (info != nullptr) {
    info->release();
  }
}

void SoundLevel::setDataFormatInfo(IDataFormatInfo* p_info) {
  // Referencing first keeps the info alive when the one already held is set again.
  if (p_info != nullptr) {
    p_info->addRef();
  }
  if (m_dataFormatInfo != nullptr) {
    m_dataFormatInfo->release();
  }
  m_dataFormatInfo = p_info;
}

// An unsupported model is turned away before any field changes, so the old description stays
// whole. Only the description is set; channels already held remain and are the caller's to
// release.
void Sound::init(uint64_t p_numOfSamples, uint32_t p_samplesPerSec, AudioFormatEnum p_format, AudioModelEnum p_model) {
  const uint8_t channels = zor_getSoundModelChannelCount(p_model);
  if (channels == 0) {
    ZOR_LOG_WARN("Unsupported audio model:%s", zor_getAudioModelString(p_model));
    return;
  }
  SoundLevel& level = getLevel();
  level.m_numOfChannels = channels;
  level.m_numOfSamples = p_numOfSamples;
  level.m_samplesPerSec = p_samplesPerSec;
  level.m_format = p_format;
  level.m_model = p_model;
}

// Asking is more than a read: a sound without regular channels has an empty array afterwards, and
// export then refuses it by its size instead of by a null array.
IArrayOfObjects* Sound::getMutableRegularChannels(bool_t p_addRef) {
  return mutableArray(getLevel().m_regularChannels, "m_regularChannels != NULL", p_addRef);
}

void Sound::releaseRegularChannels() { releaseArray(getLevel().m_regularChannels); }

IArrayOfObjects* Sound::getMutableSubwooferChannels(bool_t p_addRef) {
  return mutableArray(getLevel().m_subwooferChannels, "m_subwooferChannels != NULL", p_addRef);
}

void Sound::releaseSubwooferChannels() { releaseArray(getLevel().m_subwooferChannels); }

// Neither import nor export uses the overhead array; it is copied and released with the others.
IArrayOfObjects* Sound::getMutableOverheadChannels(bool_t p_addRef) {
  return mutableArray(getLevel().m_overheadChannels, "m_overheadChannels != NULL", p_addRef);
}

void Sound::releaseOverheadChannels() { releaseArray(getLevel().m_overheadChannels); }

// Unlike the channel arrays, the info is not created on request, so null is a normal answer.
IDataFormatInfo* Sound::getDataFormatInfo(bool_t p_addRef) const {
  IDataFormatInfo* info = getLevel().m_dataFormatInfo;
  if (p_addRef && info != nullptr) {
    info->addRef();
  }
  return info;
}

// The description is overwritten before the model is checked, so even an unsupported track changes
// it. Channels are appended behind those already held: release the arrays first to replace a
// sound's contents.
bool_t Sound::importFromAudioTrack(IAudioTrack* p_track) {
  if (p_track == nullptr) {
    ZOR_LOG_WARN("Unable to import from null audio track");
    return FALSE;
  }
  SoundLevel& level = getLevel();
  level.m_numOfChannels = p_track->getNumOfChannels();
  level.m_numOfSamples = p_track->getNumOfSamples();
  level.m_samplesPerSec = p_track->getSamplesPerSec();
  level.m_format = p_track->getFormat();
  level.m_model = p_track->getModel();
  const SoundModelRow* row = findModelRow(level.m_model);
  if (row == nullptr) {
    ZOR_LOG_WARN("Unable to import from unsupported audio model:%s(%d)", zor_getAudioModelString(level.m_model),
                 static_cast<int>(level.m_model));
    return FALSE;
  }
  ISound* outer = zor_getOuterObject<ISound>(this);
  // Every channel in one pass over the frames, the regular ones in the sound's order, then the
  // subwoofer; the channels before the first that cannot be taken are kept, as the arrays are
  // appended to one channel after the other.
  AudioChannelTypeEnum types[8];
  // At most 7 regular channels and 1 subwoofer, which just fills the 8 places.
  uint32_t count = 0;
  for (uint32_t i = 0; i < row->m_regularCount; ++i) {
    types[count++] = row->m_regular[i];
  }
  if (row->m_subwoofer != AudioChannelTypeEnum::NONE) {
    types[count++] = row->m_subwoofer;
  }
  IAudioTrack* channels[8];
  uint32_t made = 0;
  // Stops at the first track that cannot be created. Entries from made onward are null or unset,
  // so later loops must not go past made. A shortfall here surfaces as a channel that could not be
  // imported, because taken then stays below count.
  while (made < count && (channels[made] = zor_createObjectAs<IAudioTrack>(ZOR_AUDIO_TRACK_CLASS_GUID)) != nullptr) {
    ++made;
  }
  // The number of channels filled from the front, and so also the index of the first one missing.
  const uint32_t taken = made != 0 ? zor_getAudioTrackChannels(p_track, types, channels, made) : 0;
  IArrayOfObjects* regular = outer->getMutableRegularChannels(FALSE);
  for (uint32_t i = 0; i < taken; ++i) {
    // For surround 5.1, indices 0 to 4 go to the regular array and index 5 to the subwoofer's.
    IArrayOfObjects* array = i < row->m_regularCount ? regular : outer->getMutableSubwooferChannels(FALSE);
    array->pushBack(channels[i]);
  }
  if (taken == row->m_regularCount && taken < count) {
    // The subwoofer was reached: its array exists even when its channel cannot be taken.
    (void)outer->getMutableSubwooferChannels(FALSE);
  }
  // Runs to made, not to taken, so that tracks created but not filled are released too.
  for (uint32_t i = 0; i < made; ++i) {
    channels[i]->release();
  }
  if (taken == count) {
    return TRUE;
  }
  // The subwoofer has to be tested first: for surround 7.1 taken is then 7, one past the end of
  // m_importWords.
  if (taken == row->m_regularCount) {
    ZOR_LOG_WARN("Unable to import %s subwoofer channel from audio track data", row->m_words);
  } else if (row->m_importWords[taken] == nullptr) {
    ZOR_LOG_WARN("Unable to import %s channel from audio track data", row->m_words);
  } else {
    ZOR_LOG_WARN("Unable to import %s %s channel from audio track data", row->m_words, row->m_importWords[taken]);
  }
  return FALSE;
}

// Once the track is not null it is initialised, even where the export then fails, so its earlier
// contents should not be counted on after a FALSE. Channels set before the failing one stay set.
bool_t Sound::exportToAudioTrack(IAudioTrack* p_track) const {
  if (p_track == nullptr) {
    ZOR_LOG_WARN("Unable to export to null audio track");
    return FALSE;
  }
  const SoundLevel& level = getLevel();
  const SoundModelRow* row = findModelRow(level.m_model);
  if (row == nullptr) {
    // The track takes the model's own order where it has one; a sound cannot export its channels.
    const bool_t atmos = level.m_model == AudioModelEnum::ATMOS;
    if (!atmos) {
      ZOR_LOG_WARN("Unsupported audio model:%s", zor_getAudioModelString(level.m_model));
    }
    p_track->init(level.m_numOfSamples, level.m_samplesPerSec, level.m_format, level.m_model,
                  atmos ? AudioOrderEnum::ATMOS_R_LFE_O : AudioOrderEnum::MONO);
    ZOR_LOG_WARN("Unsupported audio model:%s", zor_getAudioModelString(level.m_model));
    return FALSE;
  }
  p_track->init(level.m_numOfSamples, level.m_samplesPerSec, level.m_format, level.m_model, row->m_order);
  const IArrayOfObjects* regular = level.m_regularChannels;
  if (regular == nullptr) {
    ZOR_LOG_WARN("No regular channels to export");
    return FALSE;
  }
  // Too few channels refuse the export before any is written; surplus ones are ignored, so a
  // stereo sound with 3 entries exports the first 2.
  if (regular->getSize() < row->m_regularCount) {
    if (row->m_regularCount == 1) {
      ZOR_LOG_WARN("No mono channel to export");
    } else {
      ZOR_LOG_WARN("No %s channels to export", row->m_words);
    }
    return FALSE;
  }
  for (uint32_t i = 0; i < row->m_regularCount; ++i) {
    const IAudioTrack* channel = trackAt(regular, i);
    // The channel goes in by its type, not by its index, which bridges the sound's order and the
    // track's. Each entry must therefore stand in the array at its place in the row.
    if (channel == nullptr || !p_track->setChannel(channel, row->m_regular[i])) {
      if (row->m_exportWords[i] == nullptr) {
        ZOR_LOG_WARN("Unable to export %s channel to audio track data", row->m_words);
      } else {
        ZOR_LOG_WARN("Unable to export %s %s channel to audio track data", row->m_words, row->m_exportWords[i]);
      }
      return FALSE;
    }
  }
  if (row->m_subwoofer != AudioChannelTypeEnum::NONE) {
    const IArrayOfObjects* subwoofer = level.m_subwooferChannels;
    // An empty array counts as none, since asking for the mutable array creates it without a
    // channel.
    if (subwoofer == nullptr || subwoofer->getSize() == 0) {
      ZOR_LOG_WARN("No subwoofer channels to export");
      return FALSE;
    }
    // One subwoofer is exported, the first; further entries are not looked at.
    const IAudioTrack* channel = trackAt(subwoofer, 0);
    if (channel == nullptr || !p_track->setChannel(channel, row->m_subwoofer)) {
      ZOR_LOG_WARN("Unable to export %s subwoofer channel to audio track data", row->m_words);
      return FALSE;
    }
  }
  return TRUE;
}

}  // namespace zor
