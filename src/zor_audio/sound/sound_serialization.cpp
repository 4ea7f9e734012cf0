// The serialized form of a sound: five simple values, then either one audio track in the
// sound's data format (when it has a data format info) or its three channel arrays. Sounds come
// from files, so what is read is checked before the sound is used: see checkReadChannels.
#include "zor_audio/sound/sound.h"

#include "zor_common/audio/audio_vocabulary.h"
#include "zor_common/audio/i_audio_track.h"
#include "zor_common/base/log.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/reflection/class_guids_sample.h"
#include "zor_common/runtime/interface_class_guid.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/text/string.h"
#include "zor_sample/names/audio_enum_names.h"

namespace zor {

namespace {

// The values index the name table in getKey, so both must keep the same order: TRACK is 5 and
// meets "audioTrack", the sixth entry.
enum KeyEnum { CHANNELS, SAMPLES, RATE, FORMAT, MODEL, TRACK, REGULAR, SUBWOOFER, OVERHEAD };

const String& getKey(KeyEnum p_key) {
  static const String s_keys[] = {String("numOfChannels"),   String("numOfSamples"),    String("samplesPerSec"),
                                  String("format"),          String("model"),           String("audioTrack"),
                                  String("regularChannels"), String("subwooferChannels"), String("overheadChannels")};
  return s_keys[p_key];
}

const String& getArrayClassName() {
  static const String s_name("ArrayOfObjects");
  return s_name;
}

// A read object is taken only when it was read whole.
bool_t readArray(IDeserializer* p_deserializer, KeyEnum p_key, IArrayOfObjects*& p_array) {
  bool_t found = FALSE;
  IArrayOfObjects* array = nullptr;
  const bool_t read = p_deserializer->readSingleObject<IArrayOfObjects>(getKey(p_key), found, &array,
                                                                        getArrayClassName());
  // A failed read can still hand back an object; it is released and p_array keeps its former
  // value. A read that succeeds without an object counts as success, and checkReadChannels decides
  // later whether the sound can do without that array.
  if (array != nullptr) {
    if (read) {
      p_array = array;
    } else {
      array->release();
    }
  }
  return read;
}

// p_needed is a minimum: with 2 needed, an array of 3 passes and its third track is checked like
// the others. A null array counts as size 0. The level's sample count, rate and format must be
// final before the call, since every track is compared with them.
bool_t checkArray(const SoundLevel& p_level, const IArrayOfObjects* p_array, uint32_t p_needed, const char* p_kind) {
  const uint64_t size = p_array != nullptr ? p_array->getSize() : 0;
  if (size < p_needed) {
    ZOR_LOG_WARN("Unable to deserialize sound: %llu %s channels, audio model:%s needs %u",
                 static_cast<unsigned long long>(size), p_kind, zor_getAudioModelString(p_level.m_model), p_needed);
    return FALSE;
  }
  for (uint64_t i = 0; i < size; ++i) {
    // The cast gives null both for an empty slot and for an object that is no audio track, so one
    // null test covers both before the track is used.
    const IAudioTrack* track =
        dynamic_cast<const IAudioTrack*>(const_cast<IArrayOfObjects*>(p_array)->get(static_cast<uint32_t>(i)));
    if (track == nullptr || track->getNumOfChannels() != 1 || track->getNumOfSamples() != p_level.m_numOfSamples ||
        track->getSamplesPerSec() != p_level.m_samplesPerSec || track->getFormat() != p_level.m_format) {
      ZOR_LOG_WARN("Unable to deserialize sound: %s channel %llu is not a mono audio track of the sound's layout",
                   p_kind, static_cast<unsigned long long>(i));
      return FALSE;
    }
  }
  return TRUE;
}

// The sound's channels as one interleaved track, or null when they cannot be exported.
IAudioTrack* exportTrack(const SoundLevel& p_level) {
  IAudioTrack* track = zor_createObjectAs<IAudioTrack>(ZOR_AUDIO_TRACK_CLASS_GUID);
  if (track == nullptr) {
    return nullptr;
  }
  // The export is a method of the whole sound, not of this level, hence the way through m_owner,
  // which must be set.
  if (!p_level.m_owner->exportToAudioTrack(track)) {
    ZOR_LOG_WARN("Unable to serialize sound: its channels cannot be exported to an audio track");
    track->release();
    return nullptr;
  }
  // The format info travels on the track, where readSerialized_This finds it again. The caller
  // owns the returned track and has to release it.
  track->setDataFormatInfo(p_level.m_dataFormatInfo);
  return track;
}

}  // namespace

// The model is judged before the arrays: a sound must be able to hold it and the stored channel
// count must agree with it, so a mono model with a count of 2 is refused.
bool_t SoundLevel::checkReadChannels() const {
  uint32_t regular = 0;
  uint32_t subwoofer = 0;
  if (!zor_getSoundModelChannelNeeds(m_model, regular, subwoofer) ||
      m_numOfChannels != zor_getSoundModelChannelCount(m_model)) {
    ZOR_LOG_WARN("Unable to deserialize sound with %u channels in audio model:%s", m_numOfChannels,
                 zor_getAudioModelString(m_model));
    return FALSE;
  }
  // A sound that holds no channels at all is an empty sound: nothing can be played from it, and
  // every user of its channels finds the arrays missing.
  if (m_regularChannels == nullptr && m_subwooferChannels == nullptr && m_overheadChannels == nullptr) {
    return TRUE;
  }
  // One array present makes the full needs apply: with 5 regular and 1 subwoofer needed, a sound
  // that has only its regular array fails at the second test. Overhead channels are optional, but
  // those present must still match the sound.
  return checkArray(*this, m_regularChannels, regular, "regular") &&
         checkArray(*this, m_subwooferChannels, subwoofer, "subwoofer") &&
         checkArray(*this, m_overheadChannels, 0, "overhead");
}

// Most values go straight into the fields, so a failure part way leaves the sound partly changed.
// A track that was read ends the reading; the arrays are read only without one.
bool_t SoundLevel::readSerialized_This(IDeserializer* p_deserializer) {
  bool_t found = FALSE;
  // The deserializer fills bytes, so the two enums pass through locals and are stored only once
  // all five reads have succeeded. The found flag is not consulted; the return values decide.
  uint8_t format = static_cast<uint8_t>(m_format);
  uint8_t model = static_cast<uint8_t>(m_model);
  if (!p_deserializer->readSingleUInt8Variable(getKey(CHANNELS), found, m_numOfChannels, nullptr) ||
      !p_deserializer->readSingleUInt64Variable(getKey(SAMPLES), found, m_numOfSamples, nullptr) ||
      !p_deserializer->readSingleUInt32Variable(getKey(RATE), found, m_samplesPerSec, nullptr) ||
      !p_deserializer->readSingleUInt8Variable(getKey(FORMAT), found, format, &zor_convertAudioFormatEnum) ||
      !p_deserializer->readSingleUInt8Variable(getKey(MODEL), found, model, &zor_convertAudioModelEnum)) {
    return FALSE;
  }
  m_format = static_cast<AudioFormatEnum>(format);
  m_model = static_cast<AudioModelEnum>(model);

  bool_t trackFound = FALSE;
  IAudioTrack* track = nullptr;
  if (!p_deserializer->readSingleObject<IAudioTrack>(getKey(TRACK), trackFound, &track, String())) {
    if (track != nullptr) {
      track->release();
    }
    return FALSE;
  }
  if (track != nullptr) {
    // The info is borrowed from the track, with no reference added, so it is handed to the sound
    // before the track is released.
    IDataFormatInfo* info = track->getDataFormatInfo(FALSE);
    setDataFormatInfo(info);
    // The track's own layout replaces the values read before it; the import checks the model.
    const bool_t imported = m_owner->importFromAudioTrack(track);
    track->release();
    return imported && checkReadChannels();
  }
  if (!readArray(p_deserializer, REGULAR, m_regularChannels) ||
      !readArray(p_deserializer, SUBWOOFER, m_subwooferChannels) ||
      !readArray(p_deserializer, OVERHEAD, m_overheadChannels)) {
    return FALSE;
  }
  return checkReadChannels();
}

// The structure pass is tested first and writes headers only. Otherwise the attribute pass writes
// the five simple values, and the remaining pass writes the objects, preceded by the simple values
// in a binary format.
bool_t SoundLevel::writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                                        bool_t& p_flag) {
  const uint8_t format = static_cast<uint8_t>(m_format);
  const uint8_t model = static_cast<uint8_t>(m_model);
  IAudioTrack* track = nullptr;
  // Outside the attribute pass each call exports its own track, so a structure pass and a content
  // pass export twice. A failed export returns before this call has written anything.
  if (m_dataFormatInfo != nullptr && !p_attributePass) {
    track = exportTrack(*this);
    if (track == nullptr) {
      return FALSE;
    }
  }
  // The samples go out in one form: with a track the arrays are written as null, without one the
  // track is null.
  IArrayOfObjects* regular = track == nullptr ? m_regularChannels : nullptr;
  IArrayOfObjects* subwoofer = track == nullptr ? m_subwooferChannels : nullptr;
  IArrayOfObjects* overhead = track == nullptr ? m_overheadChannels : nullptr;
  bool_t written = TRUE;
  if (p_structurePass) {
    // The nine headers follow the order of the values written below. A member added here also
    // belongs there and in readSerialized_This.
    written = p_serializer->writeHeaderSingleUInt8Variable(getKey(CHANNELS), m_numOfChannels, p_flag) &&
              p_serializer->writeHeaderSingleUInt64Variable(getKey(SAMPLES), m_numOfSamples, p_flag) &&
              p_serializer->writeHeaderSingleUInt32Variable(getKey(RATE), m_samplesPerSec, p_flag) &&
              p_serializer->writeHeaderSingleUInt8Variable(getKey(FORMAT), format, p_flag) &&
              p_serializer->writeHeaderSingleUInt8Variable(getKey(MODEL), model, p_flag) &&
              p_serializer->writeHeaderSingleObject<IAudioTrack>(getKey(TRACK), track, p_flag) &&
              p_serializer->writeHeaderSingleObject<IArrayOfObjects>(getKey(REGULAR), regular, p_flag) &&
              p_serializer->writeHeaderSingleObject<IArrayOfObjects>(getKey(SUBWOOFER), subwoofer, p_flag) &&
              p_serializer->writeHeaderSingleObject<IArrayOfObjects>(getKey(OVERHEAD), overhead, p_flag);
  } else {
    // The five simple values are the attributes of the text formats; the binary formats write
    // everything in order in one pass.
    if (p_attributePass || p_serializer->isBinary()) {
      written =
          p_serializer->writeSingleUInt8Variable(getKey(CHANNELS), m_numOfChannels, FALSE, TRUE, nullptr) &&
          p_serializer->writeSingleUInt64Variable(getKey(SAMPLES), m_numOfSamples, FALSE, TRUE, nullptr) &&
          p_serializer->writeSingleUInt32Variable(getKey(RATE), m_samplesPerSec, FALSE, TRUE, nullptr) &&
          p_serializer->writeSingleUInt8Variable(getKey(FORMAT), format, FALSE, TRUE, &zor_convertAudioFormatEnum) &&
          p_serializer->writeSingleUInt8Variable(getKey(MODEL), model, FALSE, TRUE, &zor_convertAudioModelEnum);
    }
    if (written && !p_attributePass) {
      written = p_serializer->writeSingleObject<IAudioTrack>(getKey(TRACK), track) &&
                p_serializer->writeSingleObject<IArrayOfObjects>(getKey(REGULAR), regular) &&
                p_serializer->writeSingleObject<IArrayOfObjects>(getKey(SUBWOOFER), subwoofer) &&
                p_serializer->writeSingleObject<IArrayOfObjects>(getKey(OVERHEAD), overhead);
    }
  }
  // A failed write only clears written and still arrives here, so the exported track is released
  // on both outcomes.
  if (track != nullptr) {
    track->release();
  }
  return written;
}

}  // namespace zor
