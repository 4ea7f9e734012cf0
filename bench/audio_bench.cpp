// The audio codec and the resampler against the libraries called directly: a 350 ms 48 kHz
// stereo track (a tracker's batch) encoded through the Ogg Vorbis encoder context and decoded
// through its decoder context, against libvorbisenc and libvorbisfile at the same quality (0.6),
// each half starting from the same 16-bit samples and making a new stream per iteration; and 1 s
// of 44100 Hz stereo resampled to 48000 Hz by the track conversion against speexdsp at the same
// quality (4), a new resampler per iteration as the conversion makes one.
#include <benchmark/benchmark.h>
#include <ogg/ogg.h>
#include <speex/speex_resampler.h>
#include <vorbis/codec.h>
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "bench_core.h"
#include "bench_pairs.h"
#include "lib_modules/zor_lib_oggvorbis/codec/ogg_vorbis_codec.h"
#include "lib_modules/zor_lib_oggvorbis/ogg_vorbis_module.h"
#include "zor_common/application/application_data.h"
#include "zor_common/audio/i_packed_audio_data.h"
#include "zor_sample/codec/audio_codec_records.h"
#include "zor_sample/track/audio_track.h"

namespace {

const uint32_t RATE = 48000;
// 48000 * 350 / 1000 = 16,800 frames; multiplying first keeps the division exact.
const uint32_t FRAMES = RATE * 350 / 1000;
// Only libraryEncode reads this. The encoder context is set up from the matched codec info in
// bench(), so a change here alone makes the two halves do different work.
const float QUALITY = 0.6f;

// Makes an interleaved 16-bit stereo track, 440 Hz on the left and 660 Hz on the right, which the
// caller owns. The peaks of 12000 and 9000 stay well inside the 16-bit range, so the casts lose
// nothing.
zor::AudioTrack* makeTone(uint64_t p_frames, uint32_t p_rate) {
  zor::AudioTrack* track = new zor::AudioTrack();
  track->init(p_frames, p_rate, zor::AudioFormatEnum::INT_16_LE, zor::AudioModelEnum::STEREO,
              zor::AudioOrderEnum::STEREO_L_R);
  int16_t* samples = reinterpret_cast<int16_t*>(track->getData());
  for (uint64_t i = 0; i < p_frames; ++i) {
    samples[2 * i] = static_cast<int16_t>(std::lround(12000 * std::sin(2 * M_PI * 440.0 * i / p_rate)));
    samples[2 * i + 1] = static_cast<int16_t>(std::lround(9000 * std::sin(2 * M_PI * 660.0 * i / p_rate)));
  }
  return track;
}

// Objects made once and shared by all the benchmarks: m_track feeds both encoders, m_packet both
// decoders and m_second both resamplers. The benchmarks must leave them unchanged, or later ones
// measure other input.
struct Bench {
  zor::IAudioEncoderContext* m_encoder = nullptr;
  zor::IAudioDecoderContext* m_decoder = nullptr;
  zor::AudioTrack* m_track = nullptr;
  zor::IPackedAudioData* m_packet = nullptr;
  zor::AudioTrack* m_second = nullptr;
};

// Sets everything up on the first call, before any timed loop, and aborts if a checked step fails.
// The module is initialised first, then the codec is matched, and the contexts come from the
// initialised encoder and decoder.
Bench& bench() {
  static Bench* s_bench = [] {
    zor::ApplicationData* appData = installBenchApplicationData();
    if (!zor::libOggVorbisInitialize(appData)) {
      std::abort();
    }
    Bench* b = new Bench();
    zor::AudioCodecInfo info;
    // The match fills info, and the encoder and decoder are both initialised from it, so they
    // agree on the codec settings.
    if (!zor::zor_makeOggVorbisCodecProposal().matchWithCodecRequest(zor::zor_makeOggVorbisCodecRequest(), info)) {
      std::abort();
    }
    zor::OggVorbisAudioEncoder* encoder = new zor::OggVorbisAudioEncoder();
    zor::OggVorbisAudioDecoder* decoder = new zor::OggVorbisAudioDecoder();
    encoder->initialize(info);
    decoder->initialize(info);
    b->m_encoder = encoder->createAudioEncoderContext();
    b->m_decoder = decoder->createAudioDecoderContext();
    b->m_track = makeTone(FRAMES, RATE);
    // Encoded once here, so both decoding halves read the very same stream.
    b->m_packet = b->m_encoder->encode(b->m_track);
    b->m_second = makeTone(44100, 44100);
    if (b->m_packet == nullptr) {
      std::abort();
    }
    return b;
  }();
  return *s_bench;
}

// ---- Encoding ----

void oursEncode(benchmark::State& p_state) {
  Bench& b = bench();
  size_t bytes = 0;
  for (auto _ : p_state) {
    zor::IPackedAudioData* packet = b.m_encoder->encode(b.m_track);
    if (packet == nullptr) {
      p_state.SkipWithError("encode failed");
      break;
    }
    // The size is read before the release, after which the packet must not be used. Reported as a
    // counter, it can be set against the library's size to see that both halves encode at a like
    // quality.
    bytes = packet->getPackedData()->getSize();
    packet->release();
  }
  p_state.counters["encodedBytes"] = static_cast<double>(bytes);
}

// Copies the page at once, because its header and body point into the stream's own buffers, which
// later stream calls reuse.
void appendPage(std::vector<unsigned char>& p_out, const ogg_page& p_page) {
  p_out.insert(p_out.end(), p_page.header, p_page.header + p_page.header_len);
  p_out.insert(p_out.end(), p_page.body, p_page.body + p_page.body_len);
}

// A direct caller of libvorbisenc: the same samples scaled to floats into the analysis buffers,
// 100 ms at a time, pages appended to a buffer.
void libraryEncode(benchmark::State& p_state) {
  Bench& b = bench();
  const int16_t* samples = reinterpret_cast<const int16_t*>(b.m_track->getData());
  size_t bytes = 0;
  for (auto _ : p_state) {
    std::vector<unsigned char> out;
    vorbis_info info;
    vorbis_info_init(&info);
    vorbis_encode_init_vbr(&info, 2, RATE, QUALITY);
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "ENCODER", "bench");
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    // The serial number only tells apart streams that share a file; with a single stream any value
    // does.
    ogg_stream_init(&stream, 7);
    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    vorbis_comment_clear(&comment);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    ogg_page page;
    // Flushing, unlike pageout, forces out pages that are not full. The three header packets thus
    // end on their own page and audio starts on a fresh one, as Ogg Vorbis requires.
    while (ogg_stream_flush(&stream, &page) != 0) {
      appendPage(out, page);
    }
    const uint32_t chunk = RATE / 10;
    for (uint32_t done = 0;; done += chunk) {
      // With chunks of 4800 the rounds take 4800, 4800, 4800, 2400 and 0 frames. The end is tested
      // first because FRAMES - done is unsigned and would wrap in the last round, where done is
      // 19,200.
      const uint32_t count = done >= FRAMES ? 0 : (FRAMES - done < chunk ? FRAMES - done : chunk);
      if (count != 0) {
        float** buffers = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
        for (uint32_t i = 0; i < count; ++i) {
          // Scales 16-bit samples to the range -1 to 1 that libvorbis expects: 12000 becomes about
          // 0.366.
          buffers[0][i] = samples[2 * (done + i)] * (1.0f / 32768.0f);
          buffers[1][i] = samples[2 * (done + i) + 1] * (1.0f / 32768.0f);
        }
      }
      // The last round announces the end of the stream.
      vorbis_analysis_wrote(&dsp, static_cast<int>(count));
      // Drains every block that is ready, which may be none after a given chunk. Each block passes
      // through analysis and the bitrate manager before it comes out as packets.
      while (vorbis_analysis_blockout(&dsp, &block) == 1) {
        vorbis_analysis(&block, nullptr);
        vorbis_bitrate_addblock(&block);
        ogg_packet packet;
        while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
          ogg_stream_packetin(&stream, &packet);
          // Normally yields only pages that have filled up. The final packet carries the
          // end-of-stream mark, which makes pageout release the remainder too, so no closing flush
          // is needed.
          while (ogg_stream_pageout(&stream, &page) != 0) {
            appendPage(out, page);
          }
        }
      }
      if (count == 0) {
        break;
      }
    }
    // Cleared in the reverse order of setup; info goes last because dsp refers to it.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_info_clear(&info);
    bytes = out.size();
    benchmark::DoNotOptimize(out.data());
  }
  p_state.counters["encodedBytes"] = static_cast<double>(bytes);
}

// ---- Decoding ----

void oursDecode(benchmark::State& p_state) {
  Bench& b = bench();
  for (auto _ : p_state) {
    zor::IAudioTrack* track = b.m_decoder->decode(b.m_packet);
    if (track == nullptr) {
      p_state.SkipWithError("decode failed");
      break;
    }
    track->release();
  }
}

// A read cursor over borrowed bytes. The callbacks keep position between 0 and size, and the
// subtraction in readMemory relies on that.
struct Reading {
  const unsigned char* data;
  size_t size;
  size_t position;
};

// Works like fread, cut to what is left: with 100 bytes and position 90, a request for 64 copies
// 10. At the end it returns 0, which libvorbisfile takes as end of file. It returns bytes, not
// items, which is the same for an item size of 1.
size_t readMemory(void* p_out, size_t p_size, size_t p_count, void* p_source) {
  Reading* reading = static_cast<Reading*>(p_source);
  size_t bytes = p_size * p_count;
  if (bytes > reading->size - reading->position) {
    bytes = reading->size - reading->position;
  }
  memcpy(p_out, reading->data + reading->position, bytes);
  reading->position += bytes;
  return bytes;
}

// Any whence other than SEEK_SET and SEEK_CUR counts from the end. Seeking exactly to the end is
// allowed; a target outside the data returns -1 and leaves the position alone.
int seekMemory(void* p_source, ogg_int64_t p_offset, int p_whence) {
  Reading* reading = static_cast<Reading*>(p_source);
  const int64_t base = p_whence == SEEK_SET ? 0 : p_whence == SEEK_CUR ? int64_t(reading->position) : int64_t(reading->size);
  if (base + p_offset < 0 || base + p_offset > int64_t(reading->size)) {
    return -1;
  }
  reading->position = static_cast<size_t>(base + p_offset);
  return 0;
}

long tellMemory(void* p_source) { return static_cast<long>(static_cast<Reading*>(p_source)->position); }

// A direct caller of libvorbisfile: the same stream opened from memory, its length read and its
// 16-bit samples decoded into a buffer of that length.
void libraryDecode(benchmark::State& p_state) {
  Bench& b = bench();
  const zor::Array<uint8_t>& packed = *b.m_packet->getPackedData();
  // Seek and tell make the stream seekable, which ov_pcm_total needs. There is no close callback,
  // since the packet owns the bytes.
  const ov_callbacks callbacks = {&readMemory, &seekMemory, nullptr, &tellMemory};
  for (auto _ : p_state) {
    Reading reading = {packed.getData(), packed.getSize(), 0};
    OggVorbis_File file;
    if (ov_open_callbacks(&reading, &file, nullptr, 0, callbacks) != 0) {
      p_state.SkipWithError("open failed");
      break;
    }
    const vorbis_info* info = ov_info(&file, -1);
    // ov_pcm_total counts frames, so it is multiplied by the channels and two bytes a sample:
    // 16,800 stereo frames take 67,200 bytes.
    const size_t total = static_cast<size_t>(ov_pcm_total(&file, -1)) * info->channels * 2;
    std::vector<char> pcm(total);
    size_t done = 0;
    int section = 0;
    // ov_read may return far less than asked, hence the loop; 0 at the end or a negative error
    // stops it. The arguments 0, 2, 1 ask for little-endian, 16-bit, signed samples.
    for (long got; done < total && (got = ov_read(&file, pcm.data() + done, static_cast<int>(total - done), 0, 2, 1,
                                                  &section)) > 0;) {
      done += static_cast<size_t>(got);
    }
    benchmark::DoNotOptimize(pcm.data());
    ov_clear(&file);
  }
}

// ---- Resampling ----

void oursResample(benchmark::State& p_state) {
  Bench& b = bench();
  for (auto _ : p_state) {
    zor::AudioTrack destination;
    // One second at the new rate, 48000 frames for the 44100 of the source. Making the destination
    // is part of the timed work, as the output vector is in speexResample.
    destination.init(48000, 48000, zor::AudioFormatEnum::INT_16_LE, zor::AudioModelEnum::STEREO,
                     zor::AudioOrderEnum::STEREO_L_R);
    if (!b.m_second->convert(&destination)) {
      p_state.SkipWithError("convert failed");
      break;
    }
    benchmark::DoNotOptimize(destination.getData());
  }
}

void speexResample(benchmark::State& p_state) {
  Bench& b = bench();
  const spx_int16_t* in = reinterpret_cast<const spx_int16_t*>(b.m_second->getData());
  for (auto _ : p_state) {
    std::vector<spx_int16_t> out(48000 * 2);
    int error = 0;
    SpeexResamplerState* resampler = speex_resampler_init(2, 44100, 48000, 4, &error);
    // Both counts are per channel and are overwritten with the frames consumed and produced, so
    // they are set afresh for each pass.
    spx_uint32_t inFrames = 44100;
    spx_uint32_t outFrames = 48000;
    speex_resampler_process_interleaved_int(resampler, in, &inFrames, out.data(), &outFrames);
    speex_resampler_destroy(resampler);
    benchmark::DoNotOptimize(out.data());
  }
}

void configure(benchmark::internal::Benchmark* p_benchmark) { p_benchmark->Unit(benchmark::kMicrosecond); }

// Each pair names the project's own half first and the direct library caller second.
const zor_bench::BenchPair OGG_ENCODE("OggVorbisEncode/350ms", oursEncode, libraryEncode, configure);
const zor_bench::BenchPair OGG_DECODE("OggVorbisDecode/350ms", oursDecode, libraryDecode, configure);
const zor_bench::BenchPair RESAMPLE("Resample44100To48000/1s", oursResample, speexResample, configure);

}  // namespace
