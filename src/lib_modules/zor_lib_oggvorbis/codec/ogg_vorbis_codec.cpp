/*
 * Carries audio tracks as Ogg Vorbis packets, optionally packed with LZ4 or ZIP, and negotiates
 * what both ends accept. The decoder offers requests, the encoder answers one with a proposal, and
 * each side's matchCodec yields the codec info that initialize stores. Contexts made afterwards
 * hold a reference to their decoder or encoder and read that info for every packet, so initialize
 * has to come before the first encode or decode. Encoding converts the track if needed, exports it
 * to Ogg and packs the bytes; decoding checks the packet against the info, unpacks it and loads
 * the track.
 */
#include "lib_modules/zor_lib_oggvorbis/codec/ogg_vorbis_codec.h"

#include "zor_common/audio/audio_vocabulary.h"
#include "zor_common/audio/i_audio_track.h"
#include "zor_common/audio/i_ogg_vorbis_format_info.h"
#include "zor_common/audio/i_packed_audio_data.h"
#include "zor_common/base/log.h"
#include "zor_common/compression/decompress_bound.h"
#include "zor_common/reflection/class_guids_sample.h"
#include "zor_common/reflection/variable_type_enum.h"
#include "zor_common/runtime/compression_registry.h"
#include "zor_common/runtime/import_export_registry.h"
#include "zor_common/runtime/object_factory.h"
#include "lib_modules/zor_lib_oggvorbis/files/ogg_vorbis_track_files.h"

namespace zor {

namespace {

typedef RequestTypeEnum L;

const String& getOggName() {
  static const String s_name("ogg");
  return s_name;
}

// Both records but for the packings, which only the request takes.
template <typename T>
void fillCommon(T& p_record) {
  p_record.m_codecName = getOggName();
  p_record.m_formatUInt8 = L::OPTIONAL;
  p_record.m_formatInt16 = L::OPTIONAL;
  p_record.m_formatInt32 = L::OPTIONAL;
  p_record.m_formatFloat32 = L::OPTIONAL;
  p_record.m_format = TRUE;
  p_record.m_modelMono = L::OPTIONAL;
  p_record.m_modelStereo = L::OPTIONAL;
  p_record.m_modelQuadraphonic = L::OPTIONAL;
  p_record.m_modelSurround51 = L::OPTIONAL;
  p_record.m_modelSurround61 = L::OPTIONAL;
  p_record.m_modelSurround71 = L::OPTIONAL;
  p_record.m_model = TRUE;
  // Variable quality is the one mandatory entry; the sample types and channel models are all
  // optional.
  p_record.m_variableQuality = L::MANDATORY;
}

// The packing of the Ogg bytes on the wire: the first agreed one, "lz4" for LZ4 and "zip" for
// ZIP; null for none, RLE or an empty set.
const char* getPackingName(const AudioCodecInfo& p_info) {
  if (p_info.m_compressions.getSize() == 0) {
    return nullptr;
  }
  // Only the first element of the set counts, and a later LZ4 or ZIP is not looked for. encode and
  // decode both derive the packing from their own codec info, so the two ends have to agree on
  // that first element.
  switch (*p_info.m_compressions.beginConst()) {
    case CompressionTypeEnum::LZ4:
      return "lz4";
    case CompressionTypeEnum::ZIP:
      return "zip";
    default:
      return nullptr;
  }
}

// The little-endian track format for an agreed sample type, the reverse of the switch at the start
// of encode.
AudioFormatEnum getWorkingFormat(AudioTypeBitsEnum p_type) {
  switch (p_type) {
    case AudioTypeBitsEnum::UINT_8:
      return AudioFormatEnum::UINT_8;
    case AudioTypeBitsEnum::INT_16:
      return AudioFormatEnum::INT_16_LE;
    case AudioTypeBitsEnum::INT_32:
      return AudioFormatEnum::INT_32_LE;
    case AudioTypeBitsEnum::FLOAT_32:
      return AudioFormatEnum::FLOAT_32_LE;
    default:
      return AudioFormatEnum::NONE;
  }
}

// The interleaving order Vorbis takes for each model.
AudioOrderEnum getVorbisOrder(AudioModelEnum p_model) {
  // The model's numeric value is the index, so the entries have to follow the enum's order: value
  // 2 gives STEREO_L_R. Value 0 and values from 8 up give NONE, which encode refuses.
  static const AudioOrderEnum s_orders[] = {AudioOrderEnum::NONE,
                                            AudioOrderEnum::MONO,
                                            AudioOrderEnum::STEREO_L_R,
                                            AudioOrderEnum::QUADRAPHONIC_FL_FR_BL_BR,
                                            AudioOrderEnum::SURROUND_5_1_FL_FC_FR_SL_SR_LFE,
                                            AudioOrderEnum::SURROUND_6_1_FL_FC_FR_SL_SR_BC_LFE,
                                            AudioOrderEnum::SURROUND_7_1_FL_FC_FR_SL_SR_BL_BR_LFE,
                                            AudioOrderEnum::ATMOS_R_LFE_O};
  const uint32_t value = static_cast<uint32_t>(p_model);
  return value < 8 ? s_orders[value] : AudioOrderEnum::NONE;
}

}  // namespace

AudioCodecRequest zor_makeOggVorbisCodecRequest() {
  AudioCodecRequest request;
  fillCommon(request);
  request.m_compressionLz4 = L::OPTIONAL;
  request.m_compressionZip = L::OPTIONAL_1;
  return request;
}

AudioCodecProposal zor_makeOggVorbisCodecProposal() {
  AudioCodecProposal proposal;
  fillCommon(proposal);
  return proposal;
}

// ---- Decoder ----

const String& OggVorbisAudioDecoder::getLibName() const {
  static const String s_name("oggvorbis");
  return s_name;
}

// The request is allocated here and belongs to the caller, who deletes it as matchCodec does.
void OggVorbisAudioDecoder::getCodecRequests(List<AudioCodecRequest*>& p_requests) {
  p_requests.pushBack(new AudioCodecRequest(zor_makeOggVorbisCodecRequest()));
}

// Takes the first of the decoder's own requests that the proposal matches; p_info is written only
// then.
bool_t OggVorbisAudioDecoder::matchCodec(const AudioCodecProposal& p_proposal, AudioCodecInfo& p_info) {
  List<AudioCodecRequest*> requests;
  getCodecRequests(requests);
  bool_t matched = FALSE;
  for (List<AudioCodecRequest*>::iterator it = requests.begin(); it != requests.end(); ++it) {
    ZOR_ASSERT(*it != NULL);
    if (!matched) {
      // Each attempt fills a new record, so a failed match leaves no trace in p_info. The loop
      // runs on after a match because the remaining requests still have to be deleted.
      AudioCodecInfo fresh;
      if (p_proposal.matchWithCodecRequest(**it, fresh)) {
        p_info = fresh;
        matched = TRUE;
      }
    }
    delete *it;
  }
  return matched;
}

bool_t OggVorbisAudioDecoder::initialize(const AudioCodecInfo& p_info) {
  getLevel().m_codecInfo = p_info;
  return TRUE;
}

IAudioDecoderContext* OggVorbisAudioDecoder::createAudioDecoderContext() {
  OggVorbisAudioDecoderContext* context = new OggVorbisAudioDecoderContext();
  // The context is tied to the object getTLIObject returns when that is a decoder, and to this one
  // otherwise, so the codec info is asked of that outer object.
  IObject* top = getTLIObject();
  IAudioDecoder* decoder = top != nullptr ? dynamic_cast<IAudioDecoder*>(top) : nullptr;
  context->initialize(decoder != nullptr ? decoder : this);
  return context;
}

OggVorbisAudioDecoderContextLevel::~OggVorbisAudioDecoderContextLevel() { setDecoder(nullptr); }

// The new decoder is referenced before the old one is released, so setting the same decoder again
// cannot drop its last reference in between. Null just lets go of the current one, as the
// destructor does.
void OggVorbisAudioDecoderContextLevel::setDecoder(IAudioDecoder* p_decoder) {
  if (p_decoder != nullptr) {
    p_decoder->addRef();
  }
  if (m_decoder != nullptr) {
    m_decoder->release();
  }
  m_decoder = p_decoder;
}

// Returns a track the caller has to release, or null after a logged warning when the packet is
// refused. The checks run from cheap to costly: the agreed format and model, then the sizes, then
// unpacking and Vorbis decoding.
IAudioTrack* OggVorbisAudioDecoderContext::decode(IPackedAudioData* p_packedAudio) {
  if (p_packedAudio == nullptr) {
    ZOR_LOG_WARN("Cannot decode from NULL packedAudio");
    return nullptr;
  }
  IAudioDecoder* decoder = getLevel().m_decoder;
  const AudioCodecInfo* codecInfo = decoder != nullptr ? decoder->getCodecInfo() : nullptr;
  // A context is usable only with a decoder that has codec info.
  ZOR_ASSERT(codecInfo != NULL);
  const AudioTypeBitsEnum format = p_packedAudio->getCodecAudioFormat();
  if (!codecInfo->m_formats.check(format)) {
    ZOR_LOG_WARN("Audio format:%s is not in the codec info list", zor_getAudioTypeBitsString(format));
    return nullptr;
  }
  const AudioModelEnum model = p_packedAudio->getCodecAudioModel();
  if (!codecInfo->m_models.check(model)) {
    ZOR_LOG_WARN("Audio model:%s is not in the codec info list", zor_getAudioModelString(model));
    return nullptr;
  }
  const Array<uint8_t>& packed = *p_packedAudio->getPackedData();
  Array<uint8_t> unpacked;
  // Points at the packet's bytes or at the unpacked copy, which is declared outside the block
  // below because it has to live until the track is loaded.
  const Array<uint8_t>* ogg = &packed;
  if (const char* packing = getPackingName(*codecInfo)) {
    // The Ogg size travels beside the packed bytes and sizes the output buffer, so a packed packet
    // without it cannot be decoded.
    const uint32_t size = p_packedAudio->getUncompressedSize();
    if (size == 0) {
      ZOR_LOG_WARN("Unable to retrieve original data size. Cannot decode");
      return nullptr;
    }
    // The size is the peer's word: bounded by what a packet carries and by what the packed bytes
    // can hold before a buffer of that size is made.
    const String name(packing);
    if (size > ZOR_OGG_VORBIS_MAX_PACKET_BYTES || size > zor_getDecompressBound(name, packed.getSize())) {
      ZOR_LOG_WARN("Unable to decode a packet of %u bytes packed in %llu bytes of %s", size,
                   static_cast<unsigned long long>(packed.getSize()), packing);
      return nullptr;
    }
    if (!unpacked.resize(size)) {
      ZOR_LOG_WARN("Unable to decode a packet of %u bytes: no room", size);
      return nullptr;
    }
    const size_t got = zor_decompressData(name, packed.getData(), packed.getSize(), unpacked.getData(), size);
    // The size has to match exactly: a packet announcing 4096 bytes that unpacks to 4000 is
    // refused, since the rest of the buffer would not be Ogg data.
    if (got != size) {
      ZOR_LOG_WARN("Original uncompressed data size:%u is different than decompressed data size:%u. Cannot decode",
                   size, static_cast<uint32_t>(got));
      return nullptr;
    }
    ogg = &unpacked;
  }
  // A tracker sends 350 ms at a time: a packet that claims more than seconds of sound is refused
  // before its samples are allocated.
  IObject* object = oggVorbisLoadAudioTrackFromDataWithin(*ogg, ZOR_OGG_VORBIS_MAX_PACKET_SECONDS);
  if (object == nullptr) {
    ZOR_LOG_WARN("Unable to decode ogg data. Decoded object is NULL");
    return nullptr;
  }
  IAudioTrack* track = dynamic_cast<IAudioTrack*>(object);
  // The exact class is required, not just the interface. The loaded object's reference passes to
  // the caller on success and is dropped here on refusal.
  if (track == nullptr || !(object->getClassGUID() == ZOR_AUDIO_TRACK_CLASS_GUID)) {
    ZOR_LOG_WARN("Unable to decode ogg data. Decoded object is not an audio track");
    object->release();
    return nullptr;
  }
  return track;
}

// ---- Encoder ----

const String& OggVorbisAudioEncoder::getLibName() const { return getOggName(); }

// The mirror of the decoder's match: the proposal is fixed and the request comes from outside.
// p_proposal is written only on success.
bool_t OggVorbisAudioEncoder::matchCodec(const AudioCodecRequest& p_request, AudioCodecProposal& p_proposal,
                                         AudioCodecInfo& p_info) {
  if (!(p_request.m_codecName == getOggName())) {
    return FALSE;
  }
  const AudioCodecProposal proposal = zor_makeOggVorbisCodecProposal();
  if (!proposal.matchWithCodecRequest(p_request, p_info)) {
    return FALSE;
  }
  p_proposal = proposal;
  return TRUE;
}

bool_t OggVorbisAudioEncoder::initialize(const AudioCodecInfo& p_info) {
  getLevel().m_codecInfo = p_info;
  return TRUE;
}

IAudioEncoderContext* OggVorbisAudioEncoder::createAudioEncoderContext() {
  OggVorbisAudioEncoderContext* context = new OggVorbisAudioEncoderContext();
  // As in the decoder, the outer object is preferred, so the context asks it for the codec info.
  IObject* top = getTLIObject();
  IAudioEncoder* encoder = top != nullptr ? dynamic_cast<IAudioEncoder*>(top) : nullptr;
  context->initialize(encoder != nullptr ? encoder : this);
  return context;
}

OggVorbisAudioEncoderContextLevel::~OggVorbisAudioEncoderContextLevel() { setEncoder(nullptr); }

// References before releasing, for the same reason as setDecoder.
void OggVorbisAudioEncoderContextLevel::setEncoder(IAudioEncoder* p_encoder) {
  if (p_encoder != nullptr) {
    p_encoder->addRef();
  }
  if (m_encoder != nullptr) {
    m_encoder->release();
  }
  m_encoder = p_encoder;
}

// Returns a packet the caller has to release, or null after a logged warning. p_track must not be
// null; it is left unaltered, because conversion works on a clone.
IPackedAudioData* OggVorbisAudioEncoderContext::encode(IAudioTrack* p_track) {
  IAudioEncoder* encoder = getLevel().m_encoder;
  const AudioCodecInfo* codecInfo = encoder != nullptr ? encoder->getCodecInfo() : nullptr;
  ZOR_ASSERT(codecInfo != NULL);
  ZOR_ASSERT(codecInfo->m_formats.getSize() > 0);
  ZOR_ASSERT(codecInfo->m_models.getSize() > 0);
  AudioTypeBitsEnum asked = AudioTypeBitsEnum::NONE;
  switch (p_track->getFormat()) {
    case AudioFormatEnum::UINT_8:
      asked = AudioTypeBitsEnum::UINT_8;
      break;
    case AudioFormatEnum::INT_16_LE:
      asked = AudioTypeBitsEnum::INT_16;
      break;
    case AudioFormatEnum::INT_32_LE:
      asked = AudioTypeBitsEnum::INT_32;
      break;
    case AudioFormatEnum::FLOAT_32_LE:
      asked = AudioTypeBitsEnum::FLOAT_32;
      break;
    default:
      ZOR_LOG_WARN("Unsupported audio track format:%s", zor_getAudioFormatString(p_track->getFormat()));
      return nullptr;
  }
  // The asked type when agreed, else the first agreed type above it, else the first below it.
  AudioTypeBitsEnum chosen = AudioTypeBitsEnum::NONE;
  if (codecInfo->m_formats.check(asked)) {
    chosen = asked;
  } else {
    // Among several agreed types above the asked one, the set's iteration order decides, so the
    // pick need not be the nearest. The second loop has an effect only when this one found
    // nothing, since both stop once a type is chosen.
    for (HashSet<AudioTypeBitsEnum>::const_iterator it = codecInfo->m_formats.beginConst();
         it != codecInfo->m_formats.endConst() && chosen == AudioTypeBitsEnum::NONE; ++it) {
      if (*it > asked) {
        chosen = *it;
      }
    }
    for (HashSet<AudioTypeBitsEnum>::const_iterator it = codecInfo->m_formats.beginConst();
         it != codecInfo->m_formats.endConst() && chosen == AudioTypeBitsEnum::NONE; ++it) {
      if (*it < asked) {
        chosen = *it;
      }
    }
  }
  if (chosen == AudioTypeBitsEnum::NONE) {
    ZOR_LOG_WARN("Unable to select a valid codec audio format");
    return nullptr;
  }
  const AudioFormatEnum working = getWorkingFormat(chosen);
  const AudioModelEnum model = p_track->getModel();
  // Sample types can be converted but channel models cannot: a track whose model was not agreed is
  // refused, not mixed to another.
  if (!codecInfo->m_models.check(model)) {
    ZOR_LOG_WARN("Unsupported codec audio model:%s", zor_getAudioModelString(model));
    return nullptr;
  }
  const AudioOrderEnum order = getVorbisOrder(model);
  if (order == AudioOrderEnum::NONE) {
    ZOR_LOG_WARN("Unexpected codec audio model:%s", zor_getAudioModelString(model));
    return nullptr;
  }
  IAudioTrack* source = p_track;
  IAudioTrack* clone = nullptr;
  // A track already in the working format and in Vorbis channel order is encoded directly: an
  // INT_16_LE track ordered STEREO_L_R needs no clone when INT_16 is agreed.
  if (p_track->getFormat() != working || p_track->getOrder() != order) {
    IObject* copy = p_track->clone();
    clone = copy != nullptr ? dynamic_cast<IAudioTrack*>(copy) : nullptr;
    if (clone == nullptr || !clone->changeFormat(0, working, model, order)) {
      ZOR_LOG_WARN("Unable to change audio format");
      // Released through copy, because clone is null when the cast is what failed.
      if (copy != nullptr) {
        copy->release();
      }
      return nullptr;
    }
    // From here on each way out has to release the clone as well.
    source = clone;
  }
  IPackedAudioData* packet = zor_createObjectAs<IPackedAudioData>(ZOR_PACKED_AUDIO_DATA_CLASS_GUID);
  ZOR_ASSERT(packet != NULL);
  PackedAudioDataReserved* reserved = packet->getPackedAudioDataReserved();
  reserved->setNumOfSamples(source->getNumOfSamples());
  IOggVorbisFormatInfo* info = zor_createObjectAs<IOggVorbisFormatInfo>(ZOR_OGG_VORBIS_FORMAT_INFO_CLASS_GUID);
  ZOR_ASSERT(info != NULL);
  info->setQuality(getLevel().m_quality);
  // The exporter is found by the track class and the name "ogg", and writes into the packet's own
  // buffer. The format info only carries the quality, so it is released whatever the result.
  const bool_t exported =
      zor_exportToData(ZOR_AUDIO_TRACK_CLASS_GUID, source, *reserved->getMutablePackedData(), getOggName(), info);
  info->release();
  if (!exported) {
    ZOR_LOG_WARN("Unable to encode audio track to data");
    packet->release();
    if (clone != nullptr) {
      clone->release();
    }
    return nullptr;
  }
  if (const char* packing = getPackingName(*codecInfo)) {
    Array<uint8_t> oggBytes;
    // Swapping moves the Ogg bytes out without a copy and frees the packet's buffer to receive the
    // packed ones.
    oggBytes.swap(*reserved->getMutablePackedData());
    // The uncompressed size is stored in 32 bits, so more Ogg bytes than that can express count as
    // a failure, like a compressor result of 0.
    const size_t size =
        oggBytes.getSize() <= UINT32_MAX
            ? zor_compressData(String(packing), oggBytes.getData(), oggBytes.getSize(), *reserved->getMutablePackedData(),
                               TRUE)
            : 0;
    if (size == 0) {
      ZOR_LOG_WARN("Unable to encode audio track to data");
      packet->release();
      if (clone != nullptr) {
        clone->release();
      }
      return nullptr;
    }
    // The buffer is set to the length the compressor reported. If 10000 Ogg bytes pack into 9000,
    // the packet holds 9000 bytes and records 10000, the exact count decode insists on.
    reserved->getMutablePackedData()->resize(size);
    reserved->setUncompressedSize(static_cast<uint32_t>(oggBytes.getSize()));
  }
  // These describe the source that was encoded, possibly the clone, so they are read before the
  // clone is released. The sample type and model are the ones decode checks against its codec
  // info.
  reserved->setNumOfChannels(source->getNumOfChannels());
  reserved->setNumOfSamples(source->getNumOfSamples());
  reserved->setSamplesPerSec(source->getSamplesPerSec());
  reserved->setCodecAudioFormat(chosen);
  reserved->setCodecAudioModel(model);
  if (clone != nullptr) {
    clone->release();
  }
  return packet;
}

}  // namespace zor
