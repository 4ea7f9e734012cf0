// Any bytes decoded the way a received audio packet is, by the Ogg Vorbis decoder context: the
// first byte picks the source (a peer's serialized packet, or the bytes as the Ogg stream of a
// packet) and the agreed packing (none, LZ4 or zip). A track that decodes holds exactly the
// 16-bit samples its layout describes, at most 10 s of them, in the Vorbis order of its model.
#include <cstdint>

#include "fuzz_check.h"
#include "fuzz_core_module.h"
#include "fuzz_structure_record.h"
#include "lib_modules/zor_lib_oggvorbis/codec/ogg_vorbis_codec.h"
#include "lib_modules/zor_lib_oggvorbis/ogg_vorbis_module.h"
#include "zor_common/audio/audio_vocabulary.h"
#include "zor_common/audio/i_audio_decoder.h"
#include "zor_common/audio/i_audio_decoder_context.h"
#include "zor_common/audio/i_audio_track.h"
#include "zor_common/audio/i_packed_audio_data.h"
#include "zor_common/application/application_data.h"
#include "zor_common/containers/array.h"
#include "zor_common/runtime/compression_registry.h"
#include "zor_sample/codec/audio_codec_records.h"
#include "zor_sample/packed/packed_audio_data.h"
#include "zor_sample/track/audio_track.h"

namespace zor_audio_packet_decoder_fuzzer {

// Checks that the track's fields agree with each other, whatever the packet claimed. The caller
// keeps its reference.
void checkTrack(zor::IAudioTrack* p_track) {
  ZOR_FUZZ_CHECK(p_track->getFormat() == zor::AudioFormatEnum::INT_16_LE);
  ZOR_FUZZ_CHECK(zor_getAudioModelChannelCount(p_track->getModel()) == p_track->getNumOfChannels());
  ZOR_FUZZ_CHECK(zor_getAudioOrderModel(p_track->getOrder()) == p_track->getModel());
  uint64_t size = 0;
  ZOR_FUZZ_CHECK(zor_getAudioTrackByteSize(p_track->getNumOfSamples(), p_track->getNumOfChannels(),
                                           p_track->getFormat(), size));
  ZOR_FUZZ_CHECK(size == p_track->getSize());
  // The rate is widened before multiplying, because ten times a large 32-bit rate would wrap. At
  // 48000 samples per second the limit is 480001, one sample of slack included.
  ZOR_FUZZ_CHECK(p_track->getNumOfSamples() <= uint64_t{p_track->getSamplesPerSec()} * 10 + 1);
  // Either answer is fine; only the call itself is exercised.
  p_track->isMute();
}

}  // namespace zor_audio_packet_decoder_fuzzer

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size) {
  using namespace zor_audio_packet_decoder_fuzzer;
  zor_installFuzzCoreModule();
  static const bool s_initialized = [] { return zor::libOggVorbisInitialize(zor_getApplicationData()) != FALSE; }();
  ZOR_FUZZ_CHECK(s_initialized);
  if (p_size == 0) {
    return 0;
  }
  // Bit 0 picks the source, bits 1 and 2 the packing, and the rest are ignored. For example, 3
  // means a serialized packet with LZ4 agreed, and 4 means a raw Ogg stream packed with zip.
  const uint8_t setup = p_data[0];
  zor::AudioCodecProposal proposal = zor::zor_makeOggVorbisCodecProposal();
  zor::AudioCodecRequest request = zor::zor_makeOggVorbisCodecRequest();
  zor::AudioCodecInfo info;
  // The codec's own proposal must match its own request; the match fills the info the decoder is
  // set up with.
  ZOR_FUZZ_CHECK(proposal.matchWithCodecRequest(request, info));
  // Four entries keep the two-bit index in range, so both 0 and 3 mean no packing.
  static const zor::CompressionTypeEnum PACKINGS[] = {zor::CompressionTypeEnum::NONE, zor::CompressionTypeEnum::LZ4,
                                                      zor::CompressionTypeEnum::ZIP, zor::CompressionTypeEnum::NONE};
  const zor::CompressionTypeEnum packing = PACKINGS[(setup >> 1) & 3];
  // Has to happen before the decoder is initialized with this info.
  if (packing != zor::CompressionTypeEnum::NONE) {
    info.m_compressions.pushBack(packing, nullptr);
  }
  zor::OggVorbisAudioDecoder* decoder = new zor::OggVorbisAudioDecoder();
  ZOR_FUZZ_CHECK(decoder->initialize(info));
  zor::IAudioDecoderContext* context = decoder->createAudioDecoderContext();
  ZOR_FUZZ_CHECK(context != nullptr);

  zor::IPackedAudioData* packet = nullptr;
  if ((setup & 1) != 0) {
    // Gives null when the bytes do not load as a packet, and decoding is then skipped. Nothing
    // makes a loaded packet keep to the packing agreed above.
    packet = zor_fuzzLoadObject<zor::IPackedAudioData>(p_data + 1, p_size - 1, nullptr);
  } else {
    zor::PackedAudioData* made = new zor::PackedAudioData();
    zor::PackedAudioDataReserved* reserved = made->getPackedAudioDataReserved();
    // The packet states 16-bit stereo whatever the Ogg stream inside says, so the two may
    // disagree.
    reserved->setCodecAudioFormat(zor::AudioTypeBitsEnum::INT_16);
    reserved->setCodecAudioModel(zor::AudioModelEnum::STEREO);
    zor::Array<uint8_t> ogg;
    ogg.pushBackRange(p_data + 1, p_size - 1);
    // An input of one byte leaves the stream empty: it is then set as it is without packing, while
    // with a packing neither the data nor the uncompressed size is set.
    if (packing == zor::CompressionTypeEnum::NONE) {
      reserved->setPackedData(ogg);
    } else if (ogg.getSize() != 0) {
      const zor::String name(packing == zor::CompressionTypeEnum::LZ4 ? "lz4" : "zip");
      const size_t packed = zor_compressData(name, ogg.getData(), ogg.getSize(), *reserved->getMutablePackedData(), TRUE);
      ZOR_FUZZ_CHECK(packed != 0);
      // Sets the array to the byte count the compressor returned, so the packet holds the
      // compressed bytes and nothing after them.
      reserved->getMutablePackedData()->resize(packed);
      reserved->setUncompressedSize(static_cast<uint32_t>(ogg.getSize()));
    }
    packet = made;
  }
  if (packet != nullptr) {
    zor::IAudioTrack* track = context->decode(packet);
    // Null is an accepted result for bytes that do not decode; only a returned track is checked,
    // and it must be released here.
    if (track != nullptr) {
      checkTrack(track);
      track->release();
    }
    packet->release();
  }
  // The context goes before the decoder that created it.
  context->release();
  decoder->release();
  return 0;
}
