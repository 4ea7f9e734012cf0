/*
 * Loads the PCM samples of a RIFF WAVE file into a new audio track. One stream is read front to
 * back: load checks the 12-byte RIFF header, findChunks walks the chunks to "data", the format is
 * checked, and the samples are read straight into the track's own buffer. The order matters,
 * because load reads on from the exact place where findChunks stopped. A check that fails ends the
 * load early, and the track is still returned.
 */
#include "zor_sample/wav/wav_loader.h"

#include <cstring>

#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/audio/audio_enums.h"
#include "zor_common/base/log.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/stream/i_input_stream_file.h"
#include "zor_sample/track/audio_track.h"

namespace zor {

namespace {

// Each byte is widened to uint32_t before its shift, so a top byte of 0x80 or more cannot land in
// the sign bit of an int. The bytes 44 AC 00 00 give 0xAC44, which is 44100.
uint32_t readLE32(const uint8_t* p_bytes) {
  return uint32_t{p_bytes[0]} | (uint32_t{p_bytes[1]} << 8) | (uint32_t{p_bytes[2]} << 16) |
         (uint32_t{p_bytes[3]} << 24);
}

uint16_t readLE16(const uint8_t* p_bytes) { return static_cast<uint16_t>(p_bytes[0] | (p_bytes[1] << 8)); }

struct WavFormat {
  uint16_t tag = 0;
  uint16_t channels = 0;
  uint32_t rate = 0;
  uint16_t blockAlign = 0;
  uint16_t bits = 0;
};

// The file's chunks walked from the first after "WAVE" to "data", which the stream is then left
// at; p_format from "fmt " on the way. FALSE, logged, when a chunk is missing or runs past the
// file.
bool_t findChunks(IInputStreamFile* p_stream, uint64_t p_fileSize, WavFormat& p_format, uint32_t& p_dataSize) {
  bool_t haveFormat = FALSE;
  // The 12 bytes of the RIFF header were read by load. From here position mirrors the stream's
  // offset, so each read and seek below needs the matching addition.
  uint64_t position = 12;
  uint8_t header[8];
  while (position + 8 <= p_fileSize && p_stream->readBytes(header, 8) == 8) {
    position += 8;
    const uint32_t size = readLE32(header + 4);
    if (memcmp(header, "data", 4) == 0) {
      if (!haveFormat) {
        break;
      }
      // The loop condition keeps position at or below the file size here, so the subtraction
      // cannot wrap.
      if (size > p_fileSize - position) {
        ZOR_LOG_WARN("Unable to load WAV file: %u data bytes, the file holds %llu after the header", size,
                     static_cast<unsigned long long>(p_fileSize - position));
        return FALSE;
      }
      p_dataSize = size;
      return TRUE;
    }
    if (size > p_fileSize - position) {
      break;
    }
    // A "fmt " chunk under 16 bytes is skipped like an unknown chunk, and the walk goes on.
    if (memcmp(header, "fmt ", 4) == 0 && size >= 16) {
      uint8_t fields[16];
      if (p_stream->readBytes(fields, 16) != 16) {
        break;
      }
      p_format.tag = readLE16(fields);
      p_format.channels = readLE16(fields + 2);
      p_format.rate = readLE32(fields + 4);
      p_format.blockAlign = readLE16(fields + 12);
      p_format.bits = readLE16(fields + 14);
      haveFormat = TRUE;
      position += 16;
      // What follows the 16 bytes already read, plus the pad byte: a size of 16 leaves 0, 17
      // leaves 2 and 18 leaves 2.
      const uint64_t rest = size - 16 + (size & 1);
      if (rest != 0 && !p_stream->seek(static_cast<int64_t>(rest), 1)) {
        break;
      }
      position += rest;
      continue;
    }
    // Chunks are padded to an even size.
    const uint64_t skip = uint64_t{size} + (size & 1);
    // The pad of an odd last chunk may lie one byte past the end of the file. Whether the seek
    // fails or the loop condition does, the walk ends in the warning below.
    if (!p_stream->seek(static_cast<int64_t>(skip), 1)) {
      break;
    }
    position += skip;
  }
  // Once a format was read, whatever stopped the walk is reported as a missing data chunk.
  ZOR_LOG_WARN("Unable to load WAV file: no %s chunk", haveFormat ? "data" : "format");
  return FALSE;
}

// The track's layout for the four supported layouts; FALSE for any other.
bool_t getLayout(const WavFormat& p_format, AudioFormatEnum& p_audioFormat, AudioModelEnum& p_model,
                 AudioOrderEnum& p_order) {
  if (p_format.bits != 8 && p_format.bits != 16) {
    return FALSE;
  }
  if (p_format.channels != 1 && p_format.channels != 2) {
    return FALSE;
  }
  // 8-bit WAV samples are unsigned, 16-bit ones signed and little-endian.
  p_audioFormat = p_format.bits == 8 ? AudioFormatEnum::UINT_8 : AudioFormatEnum::INT_16_LE;
  p_model = p_format.channels == 1 ? AudioModelEnum::MONO : AudioModelEnum::STEREO;
  p_order = p_format.channels == 1 ? AudioOrderEnum::MONO : AudioOrderEnum::STEREO_L_R;
  return TRUE;
}

void load(IInputStreamFile* p_stream, IAudioTrack* p_track) {
  const uint64_t fileSize = p_stream->getFileSize();
  uint8_t riff[12];
  if (fileSize < 12 || p_stream->readBytes(riff, 12) != 12 || memcmp(riff, "RIFF", 4) != 0 ||
      memcmp(riff + 8, "WAVE", 4) != 0) {
    return;
  }
  WavFormat format;
  uint32_t dataSize = 0;
  if (!findChunks(p_stream, fileSize, format, dataSize)) {
    return;
  }
  if (format.tag != 1) {
    ZOR_LOG_WARN("Unable to load WAV file with format tag %u: only PCM (1) is read", format.tag);
    return;
  }
  // Zero is refused first because the block align is the divisor below. 16-bit stereo passes with
  // 4 * 8 == 2 * 16. The factors are widened since 65535 * 65535 does not fit an int.
  if (format.blockAlign == 0 || uint32_t{format.blockAlign} * 8 != uint32_t{format.channels} * format.bits) {
    ZOR_LOG_WARN("Unable to load WAV file with block align %u for %u channels of %u bits", format.blockAlign,
                 format.channels, format.bits);
    return;
  }
  AudioFormatEnum audioFormat = AudioFormatEnum::NONE;
  AudioModelEnum model = AudioModelEnum::NONE;
  AudioOrderEnum order = AudioOrderEnum::NONE;
  // A consistent but unsupported layout, such as 24-bit stereo with a block align of 6, ends here
  // without a warning.
  if (!getLayout(format, audioFormat, model, order)) {
    return;
  }
  // The division drops an incomplete last frame: 10 data bytes with a block align of 4 give 2
  // frames, so 8 bytes are read.
  const uint64_t frames = dataSize / format.blockAlign;
  p_track->init(frames, format.rate, audioFormat, model, order);
  // The frame count read back shows whether init took the size; nothing is written to the track's
  // buffer otherwise.
  if (p_track->getNumOfSamples() != frames) {
    return;
  }
  const uint64_t bytes = frames * format.blockAlign;
  if (bytes != 0 && p_stream->readBytes(p_track->getData(), bytes) != bytes) {
    // What the file did not hold is silence; the data size was checked against the file.
    memset(p_track->getData(), 0, static_cast<size_t>(bytes));
  }
}

}  // namespace

IObject* wavLoadAudioTrackFromFile(VariableTypeEnum, const String& p_filePath, const String&, IDataFormatInfo*) {
  IAudioTrack* track = zor_createObjectAs<IAudioTrack>(ZOR_AUDIO_TRACK_CLASS_GUID);
  if (track == nullptr) {
    zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "dstAudioTrack != NULL");
  }
  IInputStreamFile* stream = zor_createObject<IInputStreamFile>();
  if (stream == nullptr) {
    zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "inputWavFile != NULL");
  }
  if (!stream->open(p_filePath)) {
    stream->release();
    track->release();
    return nullptr;
  }
  load(stream, track);
  stream->release();
  return track;
}

}  // namespace zor
