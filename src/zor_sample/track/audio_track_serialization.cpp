// The serialized form of an audio track: six simple values, the data-format descriptor, then the
// samples, stored as they are, compressed, or as a file in a native audio format, as the
// descriptor says. Tracks come from files and peers, so the reader checks the layout the values
// describe against the bytes that arrive before the track is used, and bounds every size it
// allocates for.
#include <cstring>

#include "zor_common/audio/audio_vocabulary.h"
#include "zor_common/base/log.h"
#include "zor_common/compression/decompress_bound.h"
#include "zor_common/object/i_compression_info.h"
#include "zor_common/object/i_native_format_info.h"
#include "zor_common/object/outer_object.h"
#include "zor_common/reflection/variable_type_enum.h"
#include "zor_common/runtime/compression_registry.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/runtime/import_export_registry.h"
#include "zor_common/runtime/interface_class_guid.h"
#include "zor_common/serialization/record_fields.h"
#include "zor_common/text/text_escaping.h"
#include "zor_sample/names/audio_enum_names.h"
#include "zor_sample/track/audio_track.h"

namespace zor {

namespace {

// The values index the name table in getKey, so both lists must keep the same sequence. It is also
// the sequence in which the fields are written and read.
enum KeyEnum { CHANNELS, SAMPLES, RATE, FORMAT, MODEL, ORDER, INFO, DATA };

const String& getKey(KeyEnum p_key) {
  // Built once, on the first call, and returned by reference afterwards.
  static const String s_keys[] = {String("numOfChannels"), String("numOfSamples"), String("samplesPerSec"),
                                  String("format"),        String("model"),        String("order"),
                                  String("dataFormatInfo"), String("data")};
  return s_keys[p_key];
}

// Joins a relative path to the document's directory with exactly one separator added where none is
// there: "a.wav" with "/music" or "/music/" gives "/music/a.wav". An absolute path, or an empty
// directory, leaves the path as it is; the length test also protects the index of the last
// character below.
String resolvePath(const String& p_path, const String& p_directory) {
  if (p_path.isAbsolutePath() || p_directory.getLength() == 0) {
    return p_path;
  }
  const char last = p_directory.getData()[p_directory.getLength() - 1];
  if (last == '/' || last == '\\') {
    return p_directory + p_path;
  }
  return p_directory + "/" + p_path;
}

// ---- Reading ----

// The sample bytes the read values describe, once they describe a track that can exist.
bool_t getDescribedSize(const AudioTrackLevel& p_level, uint64_t& p_size) {
  // The values are still raw input here, the enums being bytes cast without a check. The format is
  // tested first because the size at the end depends on it, and p_size may be used only after
  // TRUE.
  AudioFormatInfo info;
  if (!zor_getAudioFormatInfo(p_level.m_format, info)) {
    ZOR_LOG_WARN("Unable to deserialize audio track with unsupported audio format:%s(%d)",
                 zor_getAudioFormatString(p_level.m_format), static_cast<int>(p_level.m_format));
    return FALSE;
  }
  // The channel count is stored beside the model but has to agree with it: a stereo track that
  // states 3 channels is refused. A count of 0 stands for a model that can't be used.
  const uint32_t channels = zor_getAudioModelChannelCount(p_level.m_model);
  if (channels == 0 || channels != p_level.m_numOfChannels) {
    ZOR_LOG_WARN("Unable to deserialize audio track with %u channels in audio model:%s", p_level.m_numOfChannels,
                 zor_getAudioModelString(p_level.m_model));
    return FALSE;
  }
  if (p_level.m_order == AudioOrderEnum::NONE || static_cast<uint32_t>(p_level.m_order) > 11) {
    ZOR_LOG_WARN("Unable to deserialize audio track with unsupported audio order:%s(%d)",
                 zor_getAudioOrderString(p_level.m_order), static_cast<int>(p_level.m_order));
    return FALSE;
  }
  // The size is compared with the cap only when the product fitted 64 bits. 48000 stereo frames of
  // 16-bit samples describe 192000 bytes; the cap is 536870912, and a size equal to it still
  // passes.
  if (!zor_getAudioTrackByteSize(p_level.m_numOfSamples, channels, p_level.m_format, p_size) ||
      p_size > ZOR_MAX_AUDIO_TRACK_BYTES) {
    ZOR_LOG_WARN("Unable to deserialize audio track of %llu samples: more than %llu bytes",
                 static_cast<unsigned long long>(p_level.m_numOfSamples),
                 static_cast<unsigned long long>(ZOR_MAX_AUDIO_TRACK_BYTES));
    return FALSE;
  }
  return TRUE;
}

// Only the result of the read counts; whether the name was found is not passed on. The callers
// judge the array by its length or by what can be decoded from it.
bool_t readBytes(IDeserializer* p_deserializer, Array<uint8_t>& p_bytes) {
  bool_t found = FALSE;
  return p_deserializer->readMultipleUInt8Variables(getKey(DATA), found, p_bytes, nullptr);
}

// The samples laid out as the values describe (already checked), zeroed; FALSE when the room
// cannot be had.
bool_t initDescribed(AudioTrackLevel& p_level) {
  // The result is ignored because getDescribedSize has accepted the same values. The channel count
  // used here equals the model's by then, and the size is within the cap, so the cast to size_t
  // below loses nothing.
  uint64_t size = 0;
  zor_getAudioTrackByteSize(p_level.m_numOfSamples, p_level.m_numOfChannels, p_level.m_format, size);
  if (!p_level.m_data.resize(static_cast<size_t>(size))) {
    ZOR_LOG_WARN("Unable to deserialize audio track: no room for %llu bytes", static_cast<unsigned long long>(size));
    return FALSE;
  }
  if (size != 0) {
    memset(p_level.m_data.getData(), 0, static_cast<size_t>(size));
  }
  return TRUE;
}

bool_t readCompressed(IDeserializer* p_deserializer, AudioTrackLevel& p_level, ICompressionInfo* p_info,
                      uint64_t p_size) {
  const String& format = p_info->getFormatName();
  // The stated size is a word of the document: it must be what the header needs and what the
  // compressed bytes can hold before a buffer of that size is made.
  if (p_info->getDecompressSize() != p_size) {
    ZOR_LOG_WARN("Unable to decompress audio track data with %s: %llu bytes stated, the track needs %llu",
                 zor_escapeLogText(format).getData(), static_cast<unsigned long long>(p_info->getDecompressSize()),
                 static_cast<unsigned long long>(p_size));
    return FALSE;
  }
  // Read only after the stated size has matched, so a wrong statement costs no read of the
  // samples.
  Array<uint8_t> stored;
  if (!readBytes(p_deserializer, stored)) {
    return FALSE;
  }
  // Compares the claim with the most this format could unpack from the bytes that really arrived.
  // A few stored bytes therefore can't make the resize below reserve hundreds of megabytes.
  if (p_size > zor_getDecompressBound(format, stored.getSize())) {
    ZOR_LOG_WARN("Unable to decompress audio track data with %s", zor_escapeLogText(format).getData());
    return FALSE;
  }
  if (!p_level.m_data.resize(static_cast<size_t>(p_size))) {
    ZOR_LOG_WARN("Unable to deserialize audio track: no room for %llu bytes", static_cast<unsigned long long>(p_size));
    return FALSE;
  }
  // The output must be exactly p_size bytes, neither fewer nor an error value. An empty track
  // skips the decompressor, as writeData skips the compressor for it, though its stored array has
  // been read above.
  if (p_size != 0 && zor_decompressData(format, stored.getData(), stored.getSize(), p_level.m_data.getData(),
                                        p_level.m_data.getSize()) != p_size) {
    ZOR_LOG_WARN("Unable to decompress audio track data with %s", zor_escapeLogText(format).getData());
    // A failed run may have filled part of the buffer, so its contents are dropped and not left as
    // samples.
    p_level.m_data.clear();
    return FALSE;
  }
  return TRUE;
}

// p_bytes is the stored "data", which only the DATA access type imports.
IObject* importNative(IDeserializer* p_deserializer, INativeFormatInfo* p_info, const Array<uint8_t>& p_bytes,
                      bool_t& p_unsupported) {
  // Returns an object the caller must release, or null. Null alone means the import failed; null
  // with p_unsupported set means the access type is unknown, which readNative doesn't treat as an
  // error.
  const String& format = p_info->getFormatName();
  p_unsupported = FALSE;
  switch (p_info->getAccessType()) {
    case NativeFormatAccessTypeEnum::ZOR_NATIVE_FORMAT_ACCESS_DATA: {
      IObject* imported =
          zor_importFromData(ZOR_AUDIO_TRACK_CLASS_GUID, VariableTypeEnum::ZOR_VARIABLE_NONE, p_bytes, format, p_info);
      if (imported == nullptr) {
        ZOR_LOG_WARN("Unable to deserialize audio track from native file data with format: %s",
                     zor_escapeLogText(format).getData());
      }
      return imported;
    }
    case NativeFormatAccessTypeEnum::ZOR_NATIVE_FORMAT_ACCESS_ORIGINAL_FILE: {
      // The bytes come from the descriptor, not from the document's "data" array, which the writer
      // leaves empty for this type.
      IObject* imported = zor_importFromData(ZOR_AUDIO_TRACK_CLASS_GUID, VariableTypeEnum::ZOR_VARIABLE_NONE,
                                             p_info->getOriginalFile(), format, p_info);
      if (imported == nullptr) {
        ZOR_LOG_WARN("Unable to deserialize audio track from original file data with format: %s",
                     zor_escapeLogText(format).getData());
      }
      return imported;
    }
    case NativeFormatAccessTypeEnum::ZOR_NATIVE_FORMAT_ACCESS_FILE_PATH: {
      // An empty path names no file (resolved, it would name the document's own directory).
      const String path = p_info->getFilePath().getLength() == 0
                              ? String()
                              : resolvePath(p_info->getFilePath(), p_deserializer->getWorkingDirectory());
      // An empty path skips the import but shares the failure branch below, so it is logged and
      // refused like a file that can't be imported.
      IObject* imported = path.getLength() == 0 ? nullptr
                                                : zor_importFromFile(ZOR_AUDIO_TRACK_CLASS_GUID,
                                                                     VariableTypeEnum::ZOR_VARIABLE_NONE, path, format,
                                                                     p_info);
      if (imported == nullptr) {
        ZOR_LOG_WARN("Unable to deserialize audio track from physical file %s with format: %s",
                     zor_escapeLogText(path).getData(), zor_escapeLogText(format).getData());
      }
      return imported;
    }
    default:
      ZOR_LOG_WARN("Unsupported native format access type: %d for audio track",
                   static_cast<int>(p_info->getAccessType()));
      p_unsupported = TRUE;
      return nullptr;
  }
}

bool_t readNative(IDeserializer* p_deserializer, AudioTrackLevel& p_level, INativeFormatInfo* p_info) {
  // The writer stores "data" for every access type, empty where the file is kept outside the
  // document, so it is read for every one: raw stores no names, and an array left unread would be
  // taken for whatever the document holds after the track.
  Array<uint8_t> bytes;
  if (!readBytes(p_deserializer, bytes)) {
    return FALSE;
  }
  bool_t unsupported = FALSE;
  IObject* imported = importNative(p_deserializer, p_info, bytes, unsupported);
  // An unknown access type still gives a usable track: the described length, filled with zero
  // bytes, and a successful read. The array has been consumed, so the reader stands at the right
  // place for what follows.
  if (unsupported) {
    return initDescribed(p_level);
  }
  if (imported == nullptr) {
    return FALSE;
  }
  // The importer returns a general object. One that isn't an audio track still has to be released
  // before leaving.
  IAudioTrack* track = dynamic_cast<IAudioTrack*>(imported);
  if (track == nullptr) {
    ZOR_LOG_WARN("Unable to deserialize audio track: the native file did not give an audio track");
    imported->release();
    return FALSE;
  }
  // The level is laid out first because convert takes its target from the destination. A document
  // that states 48000 Hz with a file of 44100 Hz gets the file resampled to the stated rate and
  // length; a file with another channel count or model makes convert fail.
  bool_t read = initDescribed(p_level);
  if (read) {
    // Goes through the owner's outer object, since convert needs an IAudioTrack and the level is
    // only its storage. The samples end up in p_level.m_data, which belongs to that owner.
    read = track->convert(zor_getOuterObject<IAudioTrack>(p_level.m_owner));
    if (!read) {
      ZOR_LOG_WARN("Unable to deserialize audio track: the native file's samples cannot be converted");
    }
  }
  // The imported track was only a source of samples, so it is released whether the conversion
  // worked or not.
  imported->release();
  return read;
}

// A read object is taken only when it was read whole.
bool_t readInfo(IDeserializer* p_deserializer, AudioTrackLevel& p_level) {
  bool_t found = FALSE;
  IDataFormatInfo* info = nullptr;
  const bool_t read = p_deserializer->readSingleObject<IDataFormatInfo>(getKey(INFO), found, &info, String());
  // The release below gives up this function's reference in both cases, so setDataFormatInfo has
  // to hold one of its own for the level to go on using the descriptor. A partly read object is
  // released without being set.
  if (info != nullptr) {
    if (read) {
      p_level.setDataFormatInfo(info);
    }
    info->release();
  }
  return read;
}

// ---- Writing ----

bool_t writeBytes(ISerializer* p_serializer, const uint8_t* p_data, uint64_t p_size) {
  // The array's length is written as 32 bits, so 4294967295 bytes is the most. A larger size is
  // refused here, before the cast below would cut it to a smaller and wrong length.
  if (p_size > UINT32_MAX) {
    ZOR_LOG_WARN("Unable to serialize audio track: %llu bytes do not fit one array",
                 static_cast<unsigned long long>(p_size));
    return FALSE;
  }
  return p_serializer->writeMultipleUInt8Variables(getKey(DATA), static_cast<uint32_t>(p_size), p_data,
                                                   zor_getBytesPerTextLine(static_cast<size_t>(p_size)), FALSE,
                                                   nullptr);
}

bool_t writeNative(ISerializer* p_serializer, AudioTrackLevel& p_level, const INativeFormatInfo* p_info) {
  const String& format = p_info->getFormatName();
  // The exporter is given the top-level object if there is one, so that it works on the whole
  // object the track is part of; otherwise the track itself.
  IObject* top = p_level.m_owner->getTLIObject();
  IObject* track = top != nullptr ? top : p_level.m_owner;
  switch (p_info->getAccessType()) {
    case NativeFormatAccessTypeEnum::ZOR_NATIVE_FORMAT_ACCESS_DATA: {
      Array<uint8_t> encoded;
      // The only access type whose encoded file goes into "data". The other branches write an
      // empty array, because readNative reads one for every type.
      if (!zor_exportToData(ZOR_AUDIO_TRACK_CLASS_GUID, track, encoded, format, p_info)) {
        ZOR_LOG_WARN("Unable to serialize audio track to native file data with file format: %s",
                     zor_escapeLogText(format).getData());
        return FALSE;
      }
      return writeBytes(p_serializer, encoded.getData(), encoded.getSize());
    }
    case NativeFormatAccessTypeEnum::ZOR_NATIVE_FORMAT_ACCESS_ORIGINAL_FILE:
      // Only a warning: the write goes on and succeeds. The original bytes belong to the
      // descriptor, which has been written before this, so the array here stays empty in both
      // cases.
      if (p_info->getOriginalFile().getSize() == 0) {
        ZOR_LOG_WARN("Unable to serialize audio track with file format: %s. Original file data is null",
                     zor_escapeLogText(format).getData());
      }
      return writeBytes(p_serializer, nullptr, 0);
    case NativeFormatAccessTypeEnum::ZOR_NATIVE_FORMAT_ACCESS_FILE_PATH:
      // The outside file is written only when the serializer is asked to save such files and the
      // descriptor allows it. In other cases the document is still written and its path points to
      // whatever the file holds.
      if (p_serializer->getSaveDeferredFiles() && !p_info->isReadOnly()) {
        const String path = resolvePath(p_info->getFilePath(), p_serializer->getWorkingDirectory());
        if (!zor_exportToFile(ZOR_AUDIO_TRACK_CLASS_GUID, track, path, format, p_info)) {
          ZOR_LOG_WARN("Unable to serialize audio track data to physical file %s with format: %s",
                       zor_escapeLogText(path).getData(), zor_escapeLogText(format).getData());
          return FALSE;
        }
      }
      return writeBytes(p_serializer, nullptr, 0);
    default:
      ZOR_LOG_WARN("Unsupported native format access type: %d for audio track",
                   static_cast<int>(p_info->getAccessType()));
      // An empty array and success, matched on reading by a zeroed track of the described length.
      return writeBytes(p_serializer, nullptr, 0);
  }
}

bool_t writeData(ISerializer* p_serializer, AudioTrackLevel& p_level) {
  // The type of the descriptor chooses the stored form, tested in the same order as in
  // readSerialized_This: none, compression, native format, anything else. A new form needs a
  // branch in both places.
  IDataFormatInfo* info = p_level.m_dataFormatInfo;
  if (info == nullptr) {
    return writeBytes(p_serializer, p_level.m_data.getData(), p_level.m_data.getSize());
  }
  if (ICompressionInfo* compression = dynamic_cast<ICompressionInfo*>(info)) {
    Array<uint8_t> compressed;
    // An empty track stores an empty array without calling the compressor. That also makes the
    // size test below clear, since a result of 0 can then only mean failure.
    if (p_level.m_data.getSize() != 0) {
      const size_t size = zor_compressData(compression->getFormatName(), p_level.m_data.getData(),
                                           p_level.m_data.getSize(), compressed, TRUE);
      if (size == 0) {
        ZOR_LOG_WARN("Unable to compress audio track data with %s", compression->getFormatName().getData());
        return FALSE;
      }
      // The buffer may have been made larger than the result, so it is cut to the bytes really
      // produced; the spare end would otherwise be stored as data.
      compressed.resize(size);
    }
    return writeBytes(p_serializer, compressed.getData(), compressed.getSize());
  }
  if (INativeFormatInfo* native = dynamic_cast<INativeFormatInfo*>(info)) {
    return writeNative(p_serializer, p_level, native);
  }
  ZOR_LOG_WARN("Unsupported data format info: %s for audio track", info->getClassName().getData());
  // zbf locates each declared field from the values around it: an empty value stands in.
  return p_serializer->isHeaderRequired() ? p_serializer->writeEmptyVariable() : TRUE;
}

}  // namespace

bool_t AudioTrackLevel::readSerialized_This(IDeserializer* p_deserializer) {
  bool_t found = FALSE;
  // The reader works on bytes, so the enums pass through these locals. They start with the present
  // values, so a variable that the call leaves alone keeps its setting.
  uint8_t format = static_cast<uint8_t>(m_format);
  uint8_t model = static_cast<uint8_t>(m_model);
  uint8_t order = static_cast<uint8_t>(m_order);
  // The reads stop at the first failure, and the sequence must be the writer's, since a format
  // without names depends on it. The three converters translate enum names. On failure the fields
  // read so far stay changed.
  if (!p_deserializer->readSingleUInt8Variable(getKey(CHANNELS), found, m_numOfChannels, nullptr) ||
      !p_deserializer->readSingleUInt64Variable(getKey(SAMPLES), found, m_numOfSamples, nullptr) ||
      !p_deserializer->readSingleUInt32Variable(getKey(RATE), found, m_samplesPerSec, nullptr) ||
      !p_deserializer->readSingleUInt8Variable(getKey(FORMAT), found, format, &zor_convertAudioFormatEnum) ||
      !p_deserializer->readSingleUInt8Variable(getKey(MODEL), found, model, &zor_convertAudioModelEnum) ||
      !p_deserializer->readSingleUInt8Variable(getKey(ORDER), found, order, &zor_convertAudioOrderEnum)) {
    return FALSE;
  }
  // The casts accept whatever byte was read; getDescribedSize below is what rejects values that
  // name no usable format, model or order.
  m_format = static_cast<AudioFormatEnum>(format);
  m_model = static_cast<AudioModelEnum>(model);
  m_order = static_cast<AudioOrderEnum>(order);
  // The descriptor has to be known before "data" is read, because it decides what the bytes in
  // that array mean.
  if (!readInfo(p_deserializer, *this)) {
    return FALSE;
  }
  uint64_t size = 0;
  // Done before the samples are read, so that the branches below allocate from a size that has
  // been checked and capped.
  if (!getDescribedSize(*this, size)) {
    return FALSE;
  }
  IDataFormatInfo* info = m_dataFormatInfo;
  if (info == nullptr) {
    if (!readBytes(p_deserializer, m_data)) {
      return FALSE;
    }
    // Plain samples must match exactly, longer or shorter. 1000 stereo frames of 16-bit samples
    // need 4000 bytes, so 3999 are refused, and the data is cleared so that no buffer of the wrong
    // length stays behind.
    if (m_data.getSize() != size) {
      ZOR_LOG_WARN("Unable to deserialize audio track: %llu data bytes, %llu samples of %u channels need %llu",
                   static_cast<unsigned long long>(m_data.getSize()), static_cast<unsigned long long>(m_numOfSamples),
                   m_numOfChannels, static_cast<unsigned long long>(size));
      m_data.clear();
      return FALSE;
    }
    return TRUE;
  }
  if (ICompressionInfo* compression = dynamic_cast<ICompressionInfo*>(info)) {
    return readCompressed(p_deserializer, *this, compression, size);
  }
  if (INativeFormatInfo* native = dynamic_cast<INativeFormatInfo*>(info)) {
    return readNative(p_deserializer, *this, native);
  }
  ZOR_LOG_WARN("Unsupported data format info: %s for audio track", info->getClassName().getData());
  // An unknown kind of descriptor gives a zeroed track and success. "data" isn't read here, which
  // fits writeData: it stores no samples in this case.
  return initDescribed(*this);
}

bool_t AudioTrackLevel::writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                                             bool_t& p_flag) {
  const uint8_t format = static_cast<uint8_t>(m_format);
  const uint8_t model = static_cast<uint8_t>(m_model);
  const uint8_t order = static_cast<uint8_t>(m_order);
  if (p_structurePass) {
    // With a descriptor the stored length differs from the sample bytes, so the header states 0. A
    // buffer too long for 32 bits also gives 0 here, and writeBytes refuses it later.
    const uint32_t count = m_dataFormatInfo == nullptr && m_data.getSize() <= UINT32_MAX
                               ? static_cast<uint32_t>(m_data.getSize())
                               : 0;
    // Declares the eight fields in the sequence in which they are later written, and stops at the
    // first that fails. No samples are encoded in this pass.
    return p_serializer->writeHeaderSingleUInt8Variable(getKey(CHANNELS), m_numOfChannels, p_flag) &&
           p_serializer->writeHeaderSingleUInt64Variable(getKey(SAMPLES), m_numOfSamples, p_flag) &&
           p_serializer->writeHeaderSingleUInt32Variable(getKey(RATE), m_samplesPerSec, p_flag) &&
           p_serializer->writeHeaderSingleUInt8Variable(getKey(FORMAT), format, p_flag) &&
           p_serializer->writeHeaderSingleUInt8Variable(getKey(MODEL), model, p_flag) &&
           p_serializer->writeHeaderSingleUInt8Variable(getKey(ORDER), order, p_flag) &&
           p_serializer->writeHeaderSingleObject<IDataFormatInfo>(getKey(INFO), m_dataFormatInfo, p_flag) &&
           p_serializer->writeHeaderMultipleUInt8Variables(getKey(DATA), count, m_data.getData(), p_flag);
  }
  // The six simple values are the attributes of the text formats; the binary formats write
  // everything in order in one pass.
  if (p_attributePass || p_serializer->isBinary()) {
    // Must stay in step with the reads in readSerialized_This, in sequence and in width. The enum
    // values go with the same converters that the reader uses.
    if (!p_serializer->writeSingleUInt8Variable(getKey(CHANNELS), m_numOfChannels, FALSE, TRUE, nullptr) ||
        !p_serializer->writeSingleUInt64Variable(getKey(SAMPLES), m_numOfSamples, FALSE, TRUE, nullptr) ||
        !p_serializer->writeSingleUInt32Variable(getKey(RATE), m_samplesPerSec, FALSE, TRUE, nullptr) ||
        !p_serializer->writeSingleUInt8Variable(getKey(FORMAT), format, FALSE, TRUE, &zor_convertAudioFormatEnum) ||
        !p_serializer->writeSingleUInt8Variable(getKey(MODEL), model, FALSE, TRUE, &zor_convertAudioModelEnum) ||
        !p_serializer->writeSingleUInt8Variable(getKey(ORDER), order, FALSE, TRUE, &zor_convertAudioOrderEnum)) {
      return FALSE;
    }
  }
  // For a text format the attribute pass ends here; a later call without the flag skips the simple
  // values and writes the descriptor and the samples.
  if (p_attributePass) {
    return TRUE;
  }
  // The size has to be set before the descriptor is written below, because readCompressed compares
  // it with the size the values describe and refuses a difference. 48000 stereo 16-bit frames
  // store 192000. A null descriptor makes the cast null, and the step is skipped.
  if (ICompressionInfo* compression = dynamic_cast<ICompressionInfo*>(m_dataFormatInfo)) {
    compression->setDecompressSize(m_data.getSize());
  }
  // The descriptor goes before the samples, as the reader needs it to choose how to take them. If
  // it can't be written, the samples aren't attempted.
  return p_serializer->writeSingleObject<IDataFormatInfo>(getKey(INFO), m_dataFormatInfo) &&
         writeData(p_serializer, *this);
}

}  // namespace zor
