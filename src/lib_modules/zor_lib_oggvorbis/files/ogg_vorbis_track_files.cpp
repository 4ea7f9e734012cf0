/*
 * Turns audio tracks into Ogg Vorbis streams and back through libvorbis, libvorbisenc and
 * libvorbisfile. Both saves to data and to file check the object first, open an output stream and
 * meet in oggVorbisSaveAudioTrack, which converts to floats, writes the three headers and then
 * encodes chunk by chunk, draining finished pages after each. The loads open an input stream and
 * meet in oggVorbisLoadAudioTrackWithin, which settles layout and length before it allocates a
 * track and decodes 16-bit samples into it. A stream opened here is also released here, on failure
 * too, while one passed in by the caller stays open.
 */
#include "lib_modules/zor_lib_oggvorbis/files/ogg_vorbis_track_files.h"

#include <ogg/ogg.h>
#include <vorbis/codec.h>
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <climits>
#include <cstdlib>
#include <cstring>

#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/audio/audio_vocabulary.h"
#include "zor_common/audio/i_ogg_vorbis_format_info.h"
#include "zor_common/base/log.h"
#include "zor_common/reflection/class_guids_sample.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/stream/i_input_stream_file.h"
#include "zor_common/stream/i_input_stream_memory.h"
#include "zor_common/stream/i_output_stream_file.h"
#include "zor_common/stream/i_output_stream_memory.h"
#include "zor_common/text/text_escaping.h"
#include "zor_sample/track/audio_track.h"

namespace zor {

namespace {

// ---- Saving ----

bool writeAll(IOutputStream* p_stream, const void* p_bytes, long p_count) {
  // An empty header or body counts as written; otherwise a short write is a failure and is not
  // retried.
  return p_count <= 0 || p_stream->writeBytes(p_bytes, static_cast<uint64_t>(p_count)) == static_cast<uint64_t>(p_count);
}

// The header must come out right before its body; when the header fails, the body is not
// attempted.
bool writePage(IOutputStream* p_stream, const ogg_page& p_page) {
  return writeAll(p_stream, p_page.header, p_page.header_len) && writeAll(p_stream, p_page.body, p_page.body_len);
}

// The encoder's state for one stream, cleared in the order it was made.
struct Encoder {
  vorbis_info info;
  vorbis_dsp_state dsp;
  vorbis_block block;
  ogg_stream_state ogg;
  // Set once dsp and block are both initialised, so the destructor clears them only then.
  bool analysing = false;
  // The same for ogg. If the encoder setup fails, both flags are still false and only info is
  // cleared.
  bool framing = false;

  Encoder() { vorbis_info_init(&info); }
  // Teardown follows the pointers between the structures: block refers to dsp and dsp to info, so
  // info goes last.
  ~Encoder() {
    if (framing) {
      ogg_stream_clear(&ogg);
    }
    if (analysing) {
      vorbis_block_clear(&block);
      vorbis_dsp_clear(&dsp);
    }
    vorbis_info_clear(&info);
  }
  // A copy would hold a dsp and block still pointing into the original, and both destructors would
  // free the same libvorbis memory.
  Encoder(const Encoder&) = delete;
  Encoder& operator=(const Encoder&) = delete;

  // Every block that is ready analysed and its packets written out as complete pages.
  bool drain(IOutputStream* p_stream) {
    // Samples become blocks, blocks become packets and packets become pages; each loop runs until
    // its stage has nothing ready. The second argument of vorbis_analysis is null because the
    // packets are fetched through the bitrate calls instead.
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
        ogg_stream_packetin(&ogg, &packet);
        ogg_page page;
        // Gives a page only once enough data has gathered, so a remainder stays in ogg for a later
        // call. The packet marked as end of stream forces that remainder out.
        while (ogg_stream_pageout(&ogg, &page) != 0) {
          if (!writePage(p_stream, page)) {
            // Gives up with packets still queued; the caller must stop encoding, and the
            // destructor frees what is left.
            return false;
          }
        }
      }
    }
    return true;
  }
};

// The track's samples as little-endian floats: the track itself, or a new track the caller
// releases; null, logged, when they cannot be converted.
IAudioTrack* getFloatTrack(IAudioTrack* p_track, bool& p_made) {
  p_made = false;
  // Float input is used in place and p_made stays false, so the caller does not release a track it
  // was only lent.
  if (p_track->getFormat() == AudioFormatEnum::FLOAT_32_LE) {
    return p_track;
  }
  IAudioTrack* floats = zor_createObjectAs<IAudioTrack>(ZOR_AUDIO_TRACK_CLASS_GUID);
  if (floats == nullptr) {
    zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "floatAudioTrack != NULL");
  }
  // Same length, rate and channel layout as the source, so the conversion changes only the sample
  // format.
  floats->init(p_track->getNumOfSamples(), p_track->getSamplesPerSec(), AudioFormatEnum::FLOAT_32_LE,
               p_track->getModel(), p_track->getOrder());
  if (!p_track->convert(floats)) {
    floats->release();
    return nullptr;
  }
  p_made = true;
  return floats;
}

// The Ogg Vorbis quality of a save: an Ogg Vorbis format info's quality / 100, else 0.5.
float getQuality(const IDataFormatInfo* p_info) {
  // An info of another type is treated like a missing one. A quality of 60 gives 0.6, a missing
  // info 0.5.
  const IOggVorbisFormatInfo* info = p_info != nullptr ? dynamic_cast<const IOggVorbisFormatInfo*>(p_info) : nullptr;
  return info != nullptr ? static_cast<float>(info->getQuality()) / 100.0f : 0.5f;
}

// The checks both saves make before any stream is created; the track, or null, logged.
IAudioTrack* getSavedTrack(IObject* p_object) {
  if (p_object == nullptr) {
    ZOR_LOG_WARN("Cannot save NULL object");
    return nullptr;
  }
  if (!(p_object->getClassGUID() == ZOR_AUDIO_TRACK_CLASS_GUID)) {
    ZOR_LOG_WARN("Object is not an audio track");
    return nullptr;
  }
  IAudioTrack* track = dynamic_cast<IAudioTrack*>(p_object);
  if (track == nullptr) {
    ZOR_LOG_WARN("Object is not an audio track");
    return nullptr;
  }
  // Tested ahead of the size so that missing data and an empty track log different reasons. A
  // track that passes has data and a size above 0, which oggVorbisSaveAudioTrack asserts.
  if (track->getData() == nullptr && track->getSize() != 0) {
    ZOR_LOG_WARN("Cannot save audio track with NULL data");
    return nullptr;
  }
  if (track->getSize() == 0) {
    ZOR_LOG_WARN("Cannot save audio track with 0 size");
    return nullptr;
  }
  return track;
}

// ---- Loading ----

size_t readCallback(void* p_buffer, size_t p_size, size_t p_count, void* p_source) {
  if (p_size == 0 || p_count == 0) {
    return 0;
  }
  // Returns bytes where fread would return items; the two agree because libvorbisfile reads in
  // items of one byte.
  return static_cast<size_t>(static_cast<IInputStream*>(p_source)->readBytes(p_buffer, p_size * p_count));
}

// Follows fseek: 0 for success, -1 for failure. libvorbisfile also tries a seek while opening, and
// a failure there marks the stream as not seekable.
int seekCallback(void* p_source, ogg_int64_t p_offset, int p_origin) {
  return static_cast<IInputStream*>(p_source)->seek(p_offset, p_origin) ? 0 : -1;
}

// ov_clear calls this, but the stream belongs to whoever passed it in, so it is left open.
int closeCallback(void*) { return 0; }

long tellCallback(void* p_source) { return static_cast<long>(static_cast<IInputStream*>(p_source)->tell()); }

// The orders are those Vorbis defines for each channel count, so decoded samples go into the track
// without being rearranged. Counts without a case, such as 3 and 5, return false and leave both
// outputs untouched.
bool getLayout(int p_channels, AudioModelEnum& p_model, AudioOrderEnum& p_order) {
  switch (p_channels) {
    case 1:
      p_model = AudioModelEnum::MONO;
      p_order = AudioOrderEnum::MONO;
      return true;
    case 2:
      p_model = AudioModelEnum::STEREO;
      p_order = AudioOrderEnum::STEREO_L_R;
      return true;
    case 4:
      p_model = AudioModelEnum::QUADRAPHONIC;
      p_order = AudioOrderEnum::QUADRAPHONIC_FL_FR_BL_BR;
      return true;
    case 6:
      p_model = AudioModelEnum::SURROUND_5_1;
      p_order = AudioOrderEnum::SURROUND_5_1_FL_FC_FR_SL_SR_LFE;
      return true;
    case 7:
      p_model = AudioModelEnum::SURROUND_6_1;
      p_order = AudioOrderEnum::SURROUND_6_1_FL_FC_FR_SL_SR_BC_LFE;
      return true;
    case 8:
      p_model = AudioModelEnum::SURROUND_7_1;
      p_order = AudioOrderEnum::SURROUND_7_1_FL_FC_FR_SL_SR_BL_BR_LFE;
      return true;
    default:
      return false;
  }
}

}  // namespace

bool_t oggVorbisSaveAudioTrack(IAudioTrack* p_audioTrack, IOutputStream* p_stream, float p_quality) {
  if (!(p_audioTrack->getSize() > 0)) {
    zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "p_audioTrack->getSize() > 0");
  }
  AudioFormatInfo formatInfo;
  // Looked up only to turn away an unknown format before a conversion is tried.
  if (!zor_getAudioFormatInfo(p_audioTrack->getFormat(), formatInfo)) {
    ZOR_LOG_WARN("Unsupported audio format:%s(%d)", zor_getAudioFormatString(p_audioTrack->getFormat()),
                 static_cast<int>(p_audioTrack->getFormat()));
    return FALSE;
  }
  bool made = false;
  IAudioTrack* floats = getFloatTrack(p_audioTrack, made);
  if (floats == nullptr) {
    ZOR_LOG_WARN("Unable to convert audio into floating-point format");
    return FALSE;
  }
  const uint32_t channels = floats->getNumOfChannels();
  const uint32_t rate = floats->getSamplesPerSec();
  const uint64_t frames = floats->getNumOfSamples();
  bool_t saved = FALSE;
  {
    Encoder encoder;
    if (vorbis_encode_init_vbr(&encoder.info, static_cast<long>(channels), static_cast<long>(rate), p_quality) != 0) {
      ZOR_LOG_WARN("Vorbis encoding init failed.");
    } else {
      vorbis_comment comment;
      vorbis_comment_init(&comment);
      vorbis_comment_add_tag(&comment, "ENCODER", "Ogg Vorbis Exporter");
      vorbis_analysis_init(&encoder.dsp, &encoder.info);
      vorbis_block_init(&encoder.dsp, &encoder.block);
      encoder.analysing = true;
      // The serial number marks the pages of one logical stream; this output holds a single one.
      ogg_stream_init(&encoder.ogg, rand());
      encoder.framing = true;
      ogg_packet header;
      ogg_packet commentHeader;
      ogg_packet codeHeader;
      // The packets carry their own encoded copy of the tags, so the comment can be cleared before
      // they are queued.
      vorbis_analysis_headerout(&encoder.dsp, &comment, &header, &commentHeader, &codeHeader);
      vorbis_comment_clear(&comment);
      // Vorbis fixes this order: identification, comment, codebooks. A decoder cannot start
      // without all three.
      ogg_stream_packetin(&encoder.ogg, &header);
      ogg_stream_packetin(&encoder.ogg, &commentHeader);
      ogg_stream_packetin(&encoder.ogg, &codeHeader);
      bool written = true;
      ogg_page page;
      // Flush, not pageout, pushes the headers out although their pages are not full, so that
      // audio begins on a fresh page as the format demands.
      while (written && ogg_stream_flush(&encoder.ogg, &page) != 0) {
        written = writePage(p_stream, page);
      }
      // 100 ms a chunk; a rate below 10 still moves on by a frame at a time.
      const uint64_t chunk = rate / 10 != 0 ? rate / 10 : 1;
      const float* samples = reinterpret_cast<const float*>(floats->getData());
      // At 44100 Hz a chunk is 4410 frames, so 10000 frames go in as 4410, 4410 and 1180. Small
      // chunks keep the analysis buffer small, and a failed write ends the loop early.
      for (uint64_t done = 0; written && done < frames; done += chunk) {
        const uint64_t count = frames - done < chunk ? frames - done : chunk;
        float** buffers = vorbis_analysis_buffer(&encoder.dsp, static_cast<int>(count));
        for (uint64_t i = 0; i < count; ++i) {
          // The track is interleaved while libvorbis wants one array per channel: in stereo, frame
          // 3 starts at sample 6, which goes to buffers[0] and sample 7 to buffers[1].
          const float* frame = samples + (done + i) * channels;
          for (uint32_t c = 0; c < channels; ++c) {
            buffers[c][i] = frame[c];
          }
        }
        vorbis_analysis_wrote(&encoder.dsp, static_cast<int>(count));
        written = encoder.drain(p_stream);
      }
      if (written) {
        // A count of 0 tells libvorbis that the input has ended. The drain after it brings out the
        // last blocks and the final page; without it the stream would lose its tail.
        vorbis_analysis_wrote(&encoder.dsp, 0);
        written = encoder.drain(p_stream);
      }
      if (!written) {
        ZOR_LOG_WARN("Unable to write the Ogg Vorbis stream: the output stream took fewer bytes than given");
      }
      saved = written ? TRUE : FALSE;
    }
  }
  if (made) {
    floats->release();
  }
  return saved;
}

bool_t oggVorbisSaveAudioTrackToData(IObject* p_object, Array<unsigned char>& p_bytes, const String& p_format,
                                     const IDataFormatInfo* p_info) {
  // The format only has to be present; its text plays no part in the encoding.
  if (p_format.getLength() == 0) {
    ZOR_LOG_WARN("File format is not specified");
    return FALSE;
  }
  IAudioTrack* track = getSavedTrack(p_object);
  if (track == nullptr) {
    return FALSE;
  }
  IOutputStreamMemory* stream = zor_createObject<IOutputStreamMemory>();
  if (stream == nullptr) {
    zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "outputStreamMemory != NULL");
  }
  // When the open fails, the encoder is not run and the save counts as failed.
  const bool_t saved = stream->open(&p_bytes) && oggVorbisSaveAudioTrack(track, stream, getQuality(p_info));
  if (!saved) {
    ZOR_LOG_WARN("Unable to save audio track to data");
  }
  stream->release();
  return saved;
}

bool_t oggVorbisSaveAudioTrackToFile(IObject* p_object, const String& p_path, const String&,
                                     const IDataFormatInfo* p_info) {
  IAudioTrack* track = getSavedTrack(p_object);
  if (track == nullptr) {
    return FALSE;
  }
  IOutputStreamFile* stream = zor_createObject<IOutputStreamFile>();
  if (stream == nullptr) {
    zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "outputStreamFile != NULL");
  }
  if (!stream->open(p_path)) {
    ZOR_LOG_WARN("Unable to open file for writing audio track: %s", zor_escapeLogText(p_path).getData());
    stream->release();
    return FALSE;
  }
  bool_t saved = oggVorbisSaveAudioTrack(track, stream, getQuality(p_info));
  // Read before the release, since the stream cannot be asked afterwards.
  const uint64_t length = stream->tell();
  // The stream keeps the last bytes until it is closed: the file must then hold all of them.
  stream->release();
  if (saved) {
    IInputStreamFile* check = zor_createObject<IInputStreamFile>();
    // Reopening the file shows what really reached it: if tell gave 48000 and the file holds 47000
    // bytes, the save is reported as failed.
    saved = check != nullptr && check->open(p_path) && check->getFileSize() == length ? TRUE : FALSE;
    if (check != nullptr) {
      check->release();
    }
  }
  if (!saved) {
    ZOR_LOG_WARN("Unable to save audio track to file: %s", zor_escapeLogText(p_path).getData());
  }
  return saved;
}

// Returns a track the caller releases, or null. p_maxSeconds of 0 sets no time limit, though the
// byte limit still holds.
IObject* oggVorbisLoadAudioTrackWithin(IInputStream* p_stream, uint32_t p_maxSeconds) {
  OggVorbis_File file;
  const ov_callbacks callbacks = {&readCallback, &seekCallback, &closeCallback, &tellCallback};
  // No ov_clear on this path: a failed open has already cleaned up the file structure.
  if (ov_open_callbacks(p_stream, &file, nullptr, 0, callbacks) != 0) {
    ZOR_LOG_WARN("Unable to set ogg vorbis callbacks");
    return nullptr;
  }
  const vorbis_info* info = ov_info(&file, -1);
  // The total length is known only for a seekable stream, and the track is sized from it.
  if (info == nullptr || ov_seekable(&file) == 0) {
    ov_clear(&file);
    ZOR_LOG_WARN("Input stream is not seekable");
    return nullptr;
  }
  // -1 asks for the whole stream, adding up all links when several are chained.
  const double seconds = ov_time_total(&file, -1);
  // Copied out because info belongs to file and is gone after ov_clear, while the log lines below
  // still need the values.
  const int channels = info->channels;
  const uint32_t rate = info->rate > 0 ? static_cast<uint32_t>(info->rate) : 0;
  AudioModelEnum model = AudioModelEnum::NONE;
  AudioOrderEnum order = AudioOrderEnum::NONE;
  if (!getLayout(channels, model, order)) {
    ov_clear(&file);
    ZOR_LOG_WARN("Unsupported number of channels:%d", channels);
    return nullptr;
  }
  // The length is the stream's own word: bounded before anything is allocated for it.
  const double frames = seconds > 0 ? static_cast<double>(rate) * seconds : 0;
  // Two bytes a sample: 3 s of stereo at 44100 Hz is 132300 frames and 529200 bytes. Worked out in
  // double, so a huge claimed length cannot wrap round to a small one.
  const double bytes = frames * channels * 2;
  // Written as negated <= so that a NaN operand, which fails the comparison, lands on the refusing
  // side.
  if (!(bytes <= static_cast<double>(ZOR_MAX_AUDIO_TRACK_BYTES)) ||
      (p_maxSeconds != 0 && !(seconds <= static_cast<double>(p_maxSeconds)))) {
    ov_clear(&file);
    ZOR_LOG_WARN("Unable to load an Ogg Vorbis stream of %.3f s at %u Hz and %d channels", seconds, rate, channels);
    return nullptr;
  }
  IAudioTrack* track = zor_createObjectAs<IAudioTrack>(ZOR_AUDIO_TRACK_CLASS_GUID);
  if (track == nullptr) {
    zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "dstAudioTrack != NULL");
  }
  const uint64_t count = static_cast<uint64_t>(frames);
  track->init(count, rate, AudioFormatEnum::INT_16_LE, model, order);
  const uint64_t total = track->getSize();
  uint8_t* data = track->getData();
  uint64_t done = 0;
  int section = 0;
  // ov_read hands over at most about one packet's samples however much is asked, so it is called
  // until the track is full.
  while (done < total) {
    const uint64_t left = total - done;
    // Capped at 1 MiB, which keeps the request within an int for any track size, and never beyond
    // the room left.
    const int ask = left > (1u << 20) ? (1 << 20) : static_cast<int>(left);
    // The arguments 0, 2 and 1 mean little-endian, two bytes and signed, matching INT_16_LE above.
    const long got = ov_read(&file, reinterpret_cast<char*>(data + done), ask, 0, 2, 1, &section);
    // 0 is the end of the stream and a negative value an error; both stop the decoding, and the
    // track is still returned.
    if (got <= 0) {
      break;
    }
    done += static_cast<uint64_t>(got);
  }
  // What the decoder did not deliver is silence.
  if (done < total) {
    memset(data + done, 0, static_cast<size_t>(total - done));
  }
  ov_clear(&file);
  return track;
}

IObject* oggVorbisLoadAudioTrack(VariableTypeEnum, IInputStream* p_stream, IDataFormatInfo*) {
  return oggVorbisLoadAudioTrackWithin(p_stream, 0);
}

IObject* oggVorbisLoadAudioTrackFromDataWithin(const Array<unsigned char>& p_bytes, uint32_t p_maxSeconds) {
  IInputStreamMemory* stream = zor_createObject<IInputStreamMemory>();
  if (stream == nullptr) {
    zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "inputStreamMemory != NULL");
  }
  // The stream only reads the bytes it is opened on.
  if (!stream->open(const_cast<Array<unsigned char>*>(&p_bytes))) {
    ZOR_LOG_WARN("Unable to open input stream from data");
    stream->release();
    return nullptr;
  }
  // Samples are decoded into the track's own buffer, so the stream can be released right after.
  IObject* track = oggVorbisLoadAudioTrackWithin(stream, p_maxSeconds);
  stream->release();
  return track;
}

IObject* oggVorbisLoadAudioTrackFromData(VariableTypeEnum, const Array<unsigned char>& p_bytes, const String& p_format,
                                         IDataFormatInfo*) {
  if (p_format.getLength() == 0) {
    ZOR_LOG_WARN("File format is not specified");
    return nullptr;
  }
  // No time limit here; callers that need one use the Within variant directly.
  return oggVorbisLoadAudioTrackFromDataWithin(p_bytes, 0);
}

IObject* oggVorbisLoadAudioTrackFromFile(VariableTypeEnum, const String& p_path, const String&, IDataFormatInfo*) {
  IInputStreamFile* stream = zor_createObject<IInputStreamFile>();
  if (stream == nullptr) {
    zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "inputStreamFile != NULL");
  }
  if (!stream->open(p_path)) {
    ZOR_LOG_WARN("Unable to open input stream from file: %s", zor_escapeLogText(p_path).getData());
    stream->release();
    return nullptr;
  }
  IObject* track = oggVorbisLoadAudioTrackWithin(stream, 0);
  stream->release();
  return track;
}

}  // namespace zor
