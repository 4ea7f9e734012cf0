/*
 * Checks the Ogg Vorbis encoder and decoder as an application meets them: created by class name,
 * matched with each other, then used through contexts that turn a track into a packet and back.
 * The fixture owns the two codecs, and agree() must run before a context is asked to work, since
 * it initializes both from one shared info. Refusals are checked twice, by the null or false
 * result and by the message found in captured stdout. The last test stays outside the fixture
 * because it installs application data of its own and initializes the module by hand. Objects are
 * reference counted, so each test releases the tracks, packets and contexts it obtains.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zor_common/application/version.h"
#include "zor_common/containers/array.h"
#include "zor_common/containers/list.h"
#include "zor_common/runtime/import_export_registry.h"
#include "zor_sample/format_info/ogg_vorbis_format_info.h"
#include "zor_common/reflection/class_guids_lib_oggvorbis.h"
#include "zor_common/runtime/object_factory.h"
#include "lib_modules/zor_lib_oggvorbis/codec/ogg_vorbis_codec.h"
#include "zor_lib_oggvorbis/ogg_vorbis_test_support.h"
#include "zor_sample/packed/packed_audio_data.h"

namespace zor_ogg_vorbis_codec_test {

using zor::AudioCodecInfo;
using zor::AudioCodecProposal;
using zor::AudioCodecRequest;
using zor::AudioFormatEnum;
using zor::AudioModelEnum;
using zor::AudioOrderEnum;
using zor::AudioTrack;
using zor::AudioTypeBitsEnum;
using zor::CompressionTypeEnum;
using zor::IAudioDecoder;
using zor::IAudioDecoderContext;
using zor::IAudioEncoder;
using zor::IAudioEncoderContext;
using zor::IAudioTrack;
using zor::IPackedAudioData;
using zor::String;
using zor_core_test::captureStdout;
using zor_ogg_vorbis_test::makeTone;

// Keeps the set's own iteration order, so comparing the result with a vector checks the order of
// the entries as well as their presence.
template <typename E>
std::vector<E> valuesOf(const zor::HashSet<E>& p_set) {
  std::vector<E> out;
  for (typename zor::HashSet<E>::const_iterator it = p_set.beginConst(); it != p_set.endConst(); ++it) {
    out.push_back(*it);
  }
  return out;
}

// The base SetUp initializes the module and therefore runs before the codecs are looked up by
// name. TearDown goes the other way round and releases the codecs before the base class takes its
// part down.
class OggVorbisCodecTest : public zor_ogg_vorbis_test::OggVorbisTest {
 protected:
  void SetUp() override {
    OggVorbisTest::SetUp();
    // An unknown name and an object of another type both end as null here, and the assertions
    // below then stop the test.
    m_encoder = dynamic_cast<IAudioEncoder*>(zor_createObjectFromName(String("OggVorbisAudioEncoder")));
    m_decoder = dynamic_cast<IAudioDecoder*>(zor_createObjectFromName(String("OggVorbisAudioDecoder")));
    ASSERT_NE(m_encoder, nullptr);
    ASSERT_NE(m_decoder, nullptr);
  }
  // GoogleTest runs TearDown even after a fatal failure in SetUp, so either pointer can still be
  // null.
  void TearDown() override {
    if (m_encoder != nullptr) {
      m_encoder->release();
    }
    if (m_decoder != nullptr) {
      m_decoder->release();
    }
    OggVorbisTest::TearDown();
  }
  // The info both fresh codecs agree on, with p_compressions in place of the agreed packings.
  AudioCodecInfo agree(const std::vector<CompressionTypeEnum>& p_compressions = {}) {
    // The list receives raw pointers: its iterator yields an AudioCodecRequest*, hence the double
    // dereference below and the explicit delete once the match is done.
    zor::List<AudioCodecRequest*> requests;
    m_decoder->getCodecRequests(requests);
    EXPECT_EQ(requests.getSize(), 1u);
    AudioCodecProposal proposal;
    AudioCodecInfo info;
    EXPECT_TRUE(m_encoder->matchCodec(**requests.begin(), proposal, info));
    delete *requests.begin();
    // Packings are added after the match and before either initialize, so that both codecs work
    // from the same list. With the default empty vector the matched info goes through unchanged.
    for (CompressionTypeEnum compression : p_compressions) {
      info.m_compressions.pushBack(compression, nullptr);
    }
    EXPECT_TRUE(m_encoder->initialize(info));
    EXPECT_TRUE(m_decoder->initialize(info));
    return info;
  }

  IAudioEncoder* m_encoder = nullptr;
  IAudioDecoder* m_decoder = nullptr;
};

TEST_F(OggVorbisCodecTest, FreshCodecsAgreeOnOggWithoutPacking) {
  const AudioCodecInfo info = agree();
  EXPECT_EQ(info.m_codecName, String("ogg"));
  // The expected vectors spell out the agreed formats and models in order; a format or model added
  // to the codec has to be added here too.
  EXPECT_EQ(valuesOf(info.m_formats), (std::vector<AudioTypeBitsEnum>{AudioTypeBitsEnum::UINT_8, AudioTypeBitsEnum::INT_16,
                                                                      AudioTypeBitsEnum::INT_32, AudioTypeBitsEnum::FLOAT_32}));
  EXPECT_EQ(valuesOf(info.m_models),
            (std::vector<AudioModelEnum>{AudioModelEnum::MONO, AudioModelEnum::STEREO, AudioModelEnum::QUADRAPHONIC,
                                         AudioModelEnum::SURROUND_5_1, AudioModelEnum::SURROUND_6_1,
                                         AudioModelEnum::SURROUND_7_1}));
  EXPECT_TRUE(info.m_variableQuality);
  EXPECT_EQ(info.m_compressions.getSize(), 0u);
  EXPECT_EQ(m_encoder->getLibName(), String("ogg"));
  EXPECT_EQ(m_decoder->getLibName(), String("oggvorbis"));
  EXPECT_EQ(m_decoder->getCodecName(), String("ogg"));

  // The decoder's own match against the encoder's proposal agrees the same.
  AudioCodecInfo decoded;
  ASSERT_TRUE(m_decoder->matchCodec(zor::zor_makeOggVorbisCodecProposal(), decoded));
  EXPECT_EQ(valuesOf(decoded.m_formats), valuesOf(info.m_formats));

  // A request for another codec must be refused without touching the outputs. The proposal carries
  // a marker beforehand, so an overwrite before the refusal would show.
  AudioCodecRequest other = zor::zor_makeOggVorbisCodecRequest();
  other.m_codecName = String("opus");
  AudioCodecProposal proposal;
  proposal.m_codecImplementation = String("kept");
  AudioCodecInfo untouched;
  EXPECT_FALSE(m_encoder->matchCodec(other, proposal, untouched));
  EXPECT_EQ(proposal.m_codecImplementation, String("kept"));
  EXPECT_EQ(untouched.m_codecName, String(""));
}

// The tone is stored right channel first, while the decoded track is expected left first. The
// encoder therefore has to reorder, and the caller's track must keep both its order and its bytes.
TEST_F(OggVorbisCodecTest, TracksEncodeFromAConvertedCloneAndDecodeAsSixteenBit) {
  agree();
  IAudioEncoderContext* encoder = m_encoder->createAudioEncoderContext();
  IAudioDecoderContext* decoder = m_decoder->createAudioDecoderContext();
  ASSERT_NE(encoder, nullptr);
  ASSERT_NE(decoder, nullptr);
  // 60 is the quality of a context on which setQuality was never called; the packing test relies
  // on the same value.
  EXPECT_EQ(encoder->getQuality(), 60u);
  AudioTrack* track = makeTone(16800, 48000, AudioModelEnum::STEREO, AudioOrderEnum::STEREO_R_L);
  // A copy taken before encoding, since comparing the track with its own buffer afterwards would
  // prove nothing.
  const std::vector<uint8_t> before(track->getData(), track->getData() + track->getSize());
  IPackedAudioData* packet = encoder->encode(track);
  ASSERT_NE(packet, nullptr);
  EXPECT_EQ(track->getOrder(), AudioOrderEnum::STEREO_R_L);
  EXPECT_EQ(std::vector<uint8_t>(track->getData(), track->getData() + track->getSize()), before);
  EXPECT_EQ(packet->getNumOfChannels(), 2u);
  EXPECT_EQ(packet->getNumOfSamples(), 16800u);
  EXPECT_EQ(packet->getSamplesPerSec(), 48000u);
  EXPECT_EQ(packet->getCodecAudioFormat(), AudioTypeBitsEnum::INT_16);
  EXPECT_EQ(packet->getCodecAudioModel(), AudioModelEnum::STEREO);
  // No packing was agreed, so the packet records no uncompressed size. The LZ4 test below expects
  // the opposite.
  EXPECT_EQ(packet->getUncompressedSize(), 0u);
  IAudioTrack* decoded = decoder->decode(packet);
  ASSERT_NE(decoded, nullptr);
  EXPECT_EQ(decoded->getFormat(), AudioFormatEnum::INT_16_LE);
  EXPECT_EQ(decoded->getOrder(), AudioOrderEnum::STEREO_L_R);
  EXPECT_EQ(decoded->getNumOfSamples(), 16800u);
  decoded->release();
  packet->release();

  // The encoder context refuses big-endian samples, whereas saving a big-endian float track as a
  // file format is expected to work in the track files test.
  AudioTrack* bigEndian = new AudioTrack();
  bigEndian->init(100, 48000, AudioFormatEnum::INT_16_BE, AudioModelEnum::MONO, AudioOrderEnum::MONO);
  IPackedAudioData* refused = nullptr;
  // captureStdout hands back the log, so the encoder's result leaves the lambda through a captured
  // variable.
  const std::string log = captureStdout([&] { refused = encoder->encode(bigEndian); });
  EXPECT_EQ(refused, nullptr);
  EXPECT_NE(log.find("Unsupported audio track format:Int16(BigEndian)"), std::string::npos) << log;
  bigEndian->release();
  track->release();
  decoder->release();
  encoder->release();
}

// With LZ4 agreed, the packet holds a compressed Ogg stream and must carry the length of that
// stream, because decoding depends on it.
TEST_F(OggVorbisCodecTest, AnAgreedPackingWrapsTheOggStreamAndItsSizeIsRequired) {
  agree({CompressionTypeEnum::LZ4});
  IAudioEncoderContext* encoder = m_encoder->createAudioEncoderContext();
  IAudioDecoderContext* decoder = m_decoder->createAudioDecoderContext();
  AudioTrack* track = makeTone(16800, 48000, AudioModelEnum::STEREO, AudioOrderEnum::STEREO_L_R);
  IPackedAudioData* packet = encoder->encode(track);
  ASSERT_NE(packet, nullptr);
  // The uncompressed size is the Ogg stream's length: the same track saved plainly.
  zor::Array<unsigned char> plain;
  zor::OggVorbisFormatInfo* info = new zor::OggVorbisFormatInfo();
  // Matches the default quality of the encoder context; another value would give a stream of
  // another size and spoil the comparison.
  info->setQuality(60);
  ASSERT_TRUE(zor_exportToData(ZOR_AUDIO_TRACK_CLASS_GUID, track, plain, String("ogg"), info));
  info->release();
  // The two streams may differ by up to 64 bytes. The casts to double keep the difference signed,
  // where unsigned sizes could wrap around.
  EXPECT_NEAR(static_cast<double>(packet->getUncompressedSize()), static_cast<double>(plain.getSize()), 64.0);
  EXPECT_GT(packet->getUncompressedSize(), 0u);
  IAudioTrack* decoded = decoder->decode(packet);
  ASSERT_NE(decoded, nullptr);
  EXPECT_EQ(decoded->getNumOfSamples(), 16800u);
  decoded->release();

  // Three wrong sizes for one good packet: none at all, one byte too many, and 64 * 1024 * 1024 =
  // 67108864 bytes. The second entry reads the true size while the table is built, before the loop
  // starts to overwrite it.
  struct Case {
    uint32_t size;
    const char* message;
  } cases[] = {
      {0, "Unable to retrieve original data size. Cannot decode"},
      {packet->getUncompressedSize() + 1, "is different than decompressed data size"},
      {64u * 1024 * 1024, "Unable to decode a packet of 67108864 bytes"},
  };
  for (const Case& c : cases) {
    // Alters the packet in place, so it can no longer be decoded properly after this loop; the
    // good decode has to come first.
    packet->getPackedAudioDataReserved()->setUncompressedSize(c.size);
    IAudioTrack* refused = nullptr;
    const std::string log = captureStdout([&] { refused = decoder->decode(packet); });
    EXPECT_EQ(refused, nullptr) << c.message;
    EXPECT_NE(log.find(c.message), std::string::npos) << log;
  }
  packet->release();
  track->release();
  decoder->release();
  encoder->release();
}

// The packet is given a format and a model but no audio data, so these refusals do not depend on
// the content of a stream.
TEST_F(OggVorbisCodecTest, DecodingChecksThePacketAgainstTheAgreedInfo) {
  agree();
  IAudioDecoderContext* decoder = m_decoder->createAudioDecoderContext();
  zor::PackedAudioData* packet = new zor::PackedAudioData();
  // The model is an agreed one and only the format is not, which ties the message to the format.
  // The next step swaps the two roles.
  packet->getPackedAudioDataReserved()->setCodecAudioFormat(AudioTypeBitsEnum::DOUBLE_64);
  packet->getPackedAudioDataReserved()->setCodecAudioModel(AudioModelEnum::STEREO);
  std::string log = captureStdout([&] { EXPECT_EQ(decoder->decode(packet), nullptr); });
  EXPECT_NE(log.find("Audio format:double64 is not in the codec info list"), std::string::npos) << log;
  packet->getPackedAudioDataReserved()->setCodecAudioFormat(AudioTypeBitsEnum::INT_16);
  packet->getPackedAudioDataReserved()->setCodecAudioModel(AudioModelEnum::ATMOS);
  log = captureStdout([&] { EXPECT_EQ(decoder->decode(packet), nullptr); });
  EXPECT_NE(log.find("Audio model:Atmos is not in the codec info list"), std::string::npos) << log;
  log = captureStdout([&] { EXPECT_EQ(decoder->decode(nullptr), nullptr); });
  EXPECT_NE(log.find("Cannot decode from NULL packedAudio"), std::string::npos) << log;
  packet->release();
  decoder->release();
}

// The input order is FL FR FC LFE SL SR and the decoded order FL FC FR SL SR LFE, so the channels
// come back in the Vorbis arrangement and not in that of the source track.
TEST_F(OggVorbisCodecTest, SixChannelsDecodeAsFiveOneInVorbisOrderAndQualityIsClamped) {
  agree();
  IAudioEncoderContext* encoder = m_encoder->createAudioEncoderContext();
  IAudioDecoderContext* decoder = m_decoder->createAudioDecoderContext();
  // At 22050 Hz: libvorbisenc leaks a block of every six-channel set-up at 44100 Hz and above.
  AudioTrack* track = makeTone(2205, 22050, AudioModelEnum::SURROUND_5_1, AudioOrderEnum::SURROUND_5_1_FL_FR_FC_LFE_SL_SR);
  IPackedAudioData* packet = encoder->encode(track);
  ASSERT_NE(packet, nullptr);
  IAudioTrack* decoded = decoder->decode(packet);
  ASSERT_NE(decoded, nullptr);
  EXPECT_EQ(decoded->getModel(), AudioModelEnum::SURROUND_5_1);
  EXPECT_EQ(decoded->getOrder(), AudioOrderEnum::SURROUND_5_1_FL_FC_FR_SL_SR_LFE);
  decoded->release();
  packet->release();
  track->release();

  // Above 100 is kept as 100, which encodes (the Vorbis quality is at most 1).
  EXPECT_TRUE(encoder->setQuality(150));
  // setQuality(150) reports success although it stores 100: an excessive value is clamped, not
  // refused.
  EXPECT_EQ(encoder->getQuality(), 100u);
  AudioTrack* stereo = makeTone(4800, 48000, AudioModelEnum::STEREO, AudioOrderEnum::STEREO_L_R);
  packet = encoder->encode(stereo);
  ASSERT_NE(packet, nullptr);
  packet->release();
  stereo->release();
  decoder->release();
  encoder->release();
}

// Walks the module's start-up in order: no application data, a framework version it does not
// accept, then the matching version.
TEST(OggVorbisModuleTest, InitialisesItsDependenciesAndRefusesAnotherFramework) {
  zor::ApplicationData* appData = new zor::ApplicationData(TRUE, FALSE);
  // Sends the log to stdout, where captureStdout can read the refusal messages.
  appData->m_logStream = stdout;
  appData->m_logFileOpened = TRUE;
  zor_setApplicationData(appData);
  std::string log = captureStdout([&] { EXPECT_FALSE(zor::libOggVorbisInitialize(nullptr)); });
  EXPECT_NE(log.find("Application data is NULL, cannot initialize component module: libOggVorbis"), std::string::npos);
  appData->m_frameworkVersion = zor_encodeVersion64(1, 6, 0);
  log = captureStdout([&] { EXPECT_FALSE(zor::libOggVorbisInitialize(appData)); });
  EXPECT_NE(log.find("Application framework version:1.6.0 is incompatible with module framework version:"),
            std::string::npos)
      << log;
  EXPECT_NE(log.find("Cannot initialize component module: libOggVorbis"), std::string::npos) << log;
  // The same application data is accepted once its version is right, so the earlier refusal leaves
  // nothing behind that blocks a later attempt.
  appData->m_frameworkVersion = zor_getFrameworkVersion();
  ASSERT_TRUE(zor::libOggVorbisInitialize(appData));
  // AudioTrack belongs to the sample library, not to this module; creating it shows that the
  // initialization brought the dependency up as well.
  for (const char* name : {"OggVorbisAudioDecoder", "OggVorbisAudioDecoderContext", "OggVorbisAudioEncoder",
                           "OggVorbisAudioEncoderContext", "AudioTrack"}) {
    zor::IObject* object = zor_createObjectFromName(String(name));
    ASSERT_NE(object, nullptr) << name;
    object->release();
  }
  // Finds the encoder by GUID and checks that it is the class also reached by name above.
  zor::IObject* byGUID = zor_createObjectFromGUIDAndTypeName(ZOR_OGG_VORBIS_AUDIO_ENCODER_CLASS_GUID, String());
  ASSERT_NE(byGUID, nullptr);
  EXPECT_EQ(byGUID->getClassName(), String("OggVorbisAudioEncoder"));
  byGUID->release();
  zor_setApplicationData(nullptr);
}

}  // namespace zor_ogg_vorbis_codec_test
