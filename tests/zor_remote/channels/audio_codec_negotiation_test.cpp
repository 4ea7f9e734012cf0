// The audio codec negotiation of both channel ends with the real Ogg Vorbis codec beside fake
// codecs: which request the viewer sends per codec name, which encoder the server selects in the
// order of its own lists, the encoder nobody may choose, an encoder that fails to initialise, and
// a whole round from the codec request to a decoded track.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "zor_common/audio/i_audio_track.h"
#include "zor_common/audio/i_packed_audio_data.h"
#include "zor_common/base/ref_ptr.h"
#include "zor_common/reflection/class_guids_remote.h"
#include "zor_common/reflection/class_guids_sample.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_core/core_test_support.h"
#include "zor_core/transport/data_message.h"
#include "lib_modules/zor_lib_oggvorbis/codec/ogg_vorbis_codec.h"
#include "lib_modules/zor_lib_oggvorbis/ogg_vorbis_module.h"
#include "zor_remote/channels/audio_channel_test_support.h"
#include "zor_remote/channels/client_audio_remote_channel.h"
#include "zor_remote/channels/server_audio_remote_channel.h"
#include "zor_remote/fake_client_connection.h"
#include "zor_remote/pipelines/audio_decode_stage.h"
#include "zor_remote/remote_module.h"

namespace zor_audio_negotiation_test {

using namespace zor;
using namespace zor_audio_test;
using zor_core_test::captureStdout;
using zor_core_test::contains;
using zor_remote_test::FakeClientConnection;

// The Ogg Vorbis module first, then the fake codecs: the real codec comes first in every list.
class AudioNegotiation : public zor_core_test::InstalledApplicationData {
 protected:
  // Order matters here: the core comes up first, then the real codec, then the fakes, then the
  // remote module. The fakes offer nothing until a test fills in their settings.
  void SetUp() override {
    InstalledApplicationData::SetUp();
    m_appData->m_remoteInitializeFunction = &remoteInitialize;
    m_appData->m_libOggVorbisInitializeFunction = &libOggVorbisInitialize;
    ASSERT_TRUE(m_appData->coreInitialize());
    captureStdout([&] { ASSERT_TRUE(m_appData->libOggVorbisInitialize()); });
    addFakeCodecs();
    captureStdout([&] { ASSERT_TRUE(m_appData->remoteInitialize()); });
    // The fake codecs' settings are static and would otherwise still hold what an earlier test put
    // there.
    resetCodecConfigs();
    m_grabber = new FakeAudioGrabber();
    m_server = new FakeAudioServerConnection();
    // The connection hands this pointer to the channel, so it is set before startServer can start
    // one.
    m_server->m_grabber = m_grabber;
    m_server->m_settings.m_audio.m_unnamedByte3 = 4;
    m_viewer = new FakeClientConnection();
  }
  // The channels go first, while the connections they were started with still exist, then the
  // connections, and the grabber that the server connection points to goes last. A test may start
  // one side only, hence the null checks.
  void TearDown() override {
    captureStdout([&] {
      if (m_serverChannel != nullptr) {
        m_serverChannel->release();
      }
      if (m_viewerChannel != nullptr) {
        m_viewerChannel->release();
      }
    });
    m_server->release();
    m_viewer->release();
    m_grabber->release();
    InstalledApplicationData::TearDown();
  }

  // The codec request is sent during start, so a test must fill in the decoders' settings before
  // calling this.
  void startViewer() {
    m_viewerChannel = zor_createObjectAs<IClientAudioRemoteChannel>(String("ClientAudioRemoteChannel"));
    captureStdout([&] { ASSERT_TRUE(m_viewerChannel->start(m_viewer)); });
  }
  void startServer(const char* p_lossy, const char* p_lossless) {
    // Both lists are comma-separated codec names in order of preference, the first for lossy and
    // the second for lossless audio.
    m_server->m_settings.m_audio.m_unnamedText2 = p_lossy;
    m_server->m_settings.m_audio.m_unnamedText3 = p_lossless;
    m_serverChannel = zor_createObjectAs<IServerAudioRemoteChannel>(String("ServerAudioRemoteChannel"));
    // Set before start, so that the connection can already answer getAudioChannel while the
    // channel is starting.
    m_server->m_channel = m_serverChannel;
    captureStdout([&] { ASSERT_TRUE(m_serverChannel->start(m_server)); });
  }
  // The server handles a codec request for p_codecs and answers; the log of the handling.
  std::string requestCodecs(const std::vector<std::string>& p_codecs) {
    auto* request =
        zor_createObjectAs<IAudioCodecsAudioRequestRemoteMessage>(ZOR_AUDIO_CODECS_AUDIO_REQUEST_REMOTE_MESSAGE_CLASS_GUID);
    for (const std::string& codec : p_codecs) {
      // The Ogg Vorbis decoder's own request for "ogg".
      AudioCodecRequest one = codec == "ogg" ? zor_makeOggVorbisCodecRequest() : AudioCodecRequest();
      one.m_codecName = codec.c_str();
      request->getMutableCodecs().pushBack(one);
    }
    const std::string log = captureStdout([&] { EXPECT_TRUE(m_serverChannel->handleMessage(request, nullptr)); });
    // The fixture created the request and drops its own reference once the handling is over.
    request->release();
    return log;
  }
  // Reads the latest response alone, so a second round in one test is not mixed with the first. An
  // empty result means either that no response was sent or that it proposed nothing.
  std::vector<std::string> proposedCodecs() {
    std::vector<std::string> names;
    auto responses = m_server->sentOf<IAudioCodecsAudioResponseRemoteMessage>();
    if (!responses.empty()) {
      const Array<AudioCodecProposal>& codecs = responses.back()->getCodecs();
      for (uint64_t i = 0; i < codecs.getSize(); ++i) {
        names.push_back(codecs[i].m_codecName.getData());
      }
    }
    return names;
  }
  std::string encoderName(AudioQualityTypeEnum p_quality) {
    IAudioEncoder* encoder = nullptr;
    captureStdout([&] { encoder = m_serverChannel->getAudioEncoder(p_quality); });
    // The library name tells the fake encoders apart, for example "encoder1"; "none" stands for a
    // null encoder.
    return encoder != nullptr ? encoder->getLibName().getData() : "none";
  }
  // Hands the server's last message of class I to the viewer's channel, with its payload.
  template <typename I>
  void deliverToViewer(RefPtr<DataMessage>& p_data) {
    auto sent = m_server->sentOf<I>();
    ASSERT_FALSE(sent.empty());
    // Names and payloads share their indexes, so the payload belonging to the message is found
    // through its class name.
    const std::vector<std::string> payloads = m_server->payloads();
    const std::vector<std::string> names = m_server->sentClassNames();
    std::string payload;
    // Walks backwards to match sent.back(), the last message of that class. The index is tested
    // before it is decremented: with 3 names the body sees 2, 1 and 0, and with none it does not
    // run.
    for (size_t i = names.size(); i-- > 0;) {
      if (names[i] == sent.back()->getClassName().getData()) {
        payload = payloads[i];
        break;
      }
    }
    // A new data message is made for each delivery and left with the caller, so the payload is
    // still there when the test later decodes from the pointer that the viewer recorded.
    p_data = RefPtr<DataMessage>::adopt(new DataMessage());
    p_data->setPayload(payload.size(), payload.data());
    captureStdout([&] { EXPECT_TRUE(m_viewerChannel->handleMessage(sent.back(), p_data.get())); });
  }
  template <typename I>
  void deliverToServer() {
    auto sent = m_viewer->sentOf<I>();
    ASSERT_FALSE(sent.empty());
    captureStdout([&] { EXPECT_TRUE(m_serverChannel->handleMessage(sent.back(), nullptr)); });
  }

  FakeAudioGrabber* m_grabber = nullptr;
  FakeAudioServerConnection* m_server = nullptr;
  FakeClientConnection* m_viewer = nullptr;
  // Null until startServer, and m_viewerChannel likewise until startViewer; TearDown relies on
  // that.
  IServerAudioRemoteChannel* m_serverChannel = nullptr;
  IClientAudioRemoteChannel* m_viewerChannel = nullptr;
};

TEST_F(AudioNegotiation, TheViewerAsksOncePerCodecWithTheDecoderThatRanksItHighest) {
  // For "flac", decoders 0 and 1 tie at 5 and decoder 2 has 0, so decoder 0 keeps it. For "opus",
  // decoder 2's 9 beats decoder 1's 7, although decoder 1 was met first. The real decoder offers
  // "ogg" ahead of decoder 0.
  decoderConfig(0).m_codecs = {{"ogg", 0}, {"flac", 5}};
  decoderConfig(1).m_codecs = {{"flac", 5}, {"opus", 7}};
  decoderConfig(2).m_codecs = {{"opus", 9}, {"flac", 0}};
  startViewer();
  auto requests = m_viewer->sentOf<IAudioCodecsAudioRequestRemoteMessage>();
  ASSERT_EQ(requests.size(), 1u);
  const Array<AudioCodecRequest>& codecs = requests[0]->getCodecs();
  ASSERT_EQ(codecs.getSize(), 3u);
  // In the order each name was first met; a tie keeps the earlier decoder's request.
  EXPECT_EQ(std::string(codecs[0].m_codecName.getData()), "ogg");
  // Fake requests carry their library name as options, so anything else here means that the real
  // decoder's request was kept.
  EXPECT_NE(std::string(codecs[0].m_codecOptions.getData()), "decoder0");
  EXPECT_EQ(std::string(codecs[1].m_codecName.getData()), "flac");
  EXPECT_EQ(std::string(codecs[1].m_codecOptions.getData()), "decoder0");
  EXPECT_EQ(std::string(codecs[2].m_codecName.getData()), "opus");
  EXPECT_EQ(std::string(codecs[2].m_codecOptions.getData()), "decoder2");
}

TEST_F(AudioNegotiation, TheServerChoosesInTheOrderOfItsOwnListsNotTheRequests) {
  encoderConfig(0).m_codecs = {{"flac", 1}};
  encoderConfig(1).m_codecs = {{"opus", 2}};
  // The space after the comma is deliberate: the name behind it must still be recognised. Lossy
  // picks "opus" because it leads the server's list, even though the viewer names "ogg" first, and
  // "flac" is left to lossless.
  startServer("opus, ogg", "flac");
  std::string log = requestCodecs({"ogg", "flac", "opus"});
  EXPECT_EQ(proposedCodecs(), (std::vector<std::string>{"opus", "flac"}));
  EXPECT_EQ(encoderName(AudioQualityTypeEnum::LOSSY), "encoder1");
  EXPECT_EQ(encoderName(AudioQualityTypeEnum::LOSSLESS), "encoder0");
  EXPECT_FALSE(contains(log, "Unable to select")) << log;

  // A codec the viewer asks for but the lists do not name is never used.
  captureStdout([&] { (void)m_serverChannel->stop(); });
  captureStdout([&] { ASSERT_TRUE(m_serverChannel->start(m_server)); });
  // Changed after the start and before the request, so the result below also shows that the lists
  // are read when a request is handled.
  m_server->m_settings.m_audio.m_unnamedText2 = "ogg,opus";
  m_server->m_settings.m_audio.m_unnamedText3 = "";
  log = requestCodecs({"opus", "flac", "ogg"});
  EXPECT_EQ(proposedCodecs(), (std::vector<std::string>{"ogg"}));
  // "ogg" now leads the lossy list, so the real encoder is taken and encoder 1, which offers
  // "opus", is not.
  EXPECT_NE(encoderName(AudioQualityTypeEnum::LOSSY), "encoder1");
  EXPECT_EQ(encoderName(AudioQualityTypeEnum::LOSSLESS), "none");
  // Nothing configured for lossless is nothing missed.
  EXPECT_FALSE(contains(log, "Unable to select")) << log;
}

TEST_F(AudioNegotiation, NoEncoderIsReportedAndTheLowestPriorityNeverWins) {
  // INT32_MIN is also what an encoder reports for a codec it does not offer, so listing "speex"
  // with it must count as no offer at all.
  encoderConfig(2).m_codecs = {{"speex", INT32_MIN}};
  startServer("speex", "");
  const std::string log = requestCodecs({"speex"});
  EXPECT_TRUE(proposedCodecs().empty());
  // No name recorded means that the encoder was passed over, rather than tried and rejected.
  EXPECT_TRUE(encoderConfig(2).m_initialized.empty());
  EXPECT_TRUE(contains(log, "Unable to select a audio encoder for quality type:Lossy")) << log;
  EXPECT_FALSE(contains(log, "quality type:Lossless")) << log;
}

TEST_F(AudioNegotiation, AnEncoderThatFailsToInitialiseGivesWayToTheNextWithoutAWarningOfNoEncoder) {
  // The server's list tries "flac" first, where encoder 0 matches but fails to initialise, and
  // then "opus", where encoder 1 succeeds. The request names them the other way round, so the
  // order of attempts can come only from the list.
  encoderConfig(0).m_codecs = {{"flac", 0}};
  encoderConfig(0).m_initializes = false;
  encoderConfig(1).m_codecs = {{"opus", 0}};
  startServer("flac,opus", "");
  const std::string log = requestCodecs({"opus", "flac"});
  // A single entry shows that the failed encoder was not tried a second time.
  EXPECT_EQ(encoderConfig(0).m_initialized, (std::vector<std::string>{"flac"}));
  EXPECT_EQ(proposedCodecs(), (std::vector<std::string>{"opus"}));
  EXPECT_EQ(encoderName(AudioQualityTypeEnum::LOSSY), "encoder1");
  EXPECT_TRUE(contains(log, "Unable to initialize audio encoder for codec:flac")) << log;
  EXPECT_FALSE(contains(log, "Unable to select")) << log;
}

// One whole round on the real codec: request, answer, decoder, stream, layout, a 1 kHz track
// encoded, sent, handed to the viewer's pipeline and decoded.
TEST_F(AudioNegotiation, AnOggVorbisTrackTravelsFromTheServersEncoderToTheViewersDecoder) {
  // No fake codec is configured in this test, so only the real codec can serve "ogg". The two ends
  // share no transport: each message is carried across by a deliver call, and the steps must stay
  // in this order.
  startServer("ogg", "");
  startViewer();
  deliverToServer<IAudioCodecsAudioRequestRemoteMessage>();
  EXPECT_EQ(proposedCodecs(), (std::vector<std::string>{"ogg"}));
  RefPtr<DataMessage> data;
  deliverToViewer<IAudioCodecsAudioResponseRemoteMessage>(data);
  // The viewer has a decoder only after the server's response has been delivered to it.
  IAudioDecoder* decoder = m_viewerChannel->getAudioDecoder(String("ogg"));
  ASSERT_NE(decoder, nullptr);
  EXPECT_EQ(std::string(decoder->getClassName().getData()), "OggVorbisAudioDecoder");

  uint32_t stream = 0;
  captureStdout([&] { stream = m_serverChannel->startAudioStream(0, AudioQualityTypeEnum::LOSSY); });
  ASSERT_EQ(stream, 1u);
  deliverToViewer<IAudioStreamStartAudioRequestRemoteMessage>(data);
  auto answers = m_viewer->sentOf<IAudioStreamStartAudioResponseRemoteMessage>();
  ASSERT_EQ(answers.size(), 1u);
  // Status 0 is the viewer's acceptance of the stream, which the server then has to receive as
  // well.
  EXPECT_EQ(answers[0]->getStatus(), 0u);
  deliverToServer<IAudioStreamStartAudioResponseRemoteMessage>();
  // Tracks wait for the viewer's layout request.
  EXPECT_FALSE(m_serverChannel->canSendTrackUpdate(stream));
  // Built by hand instead of being taken from the viewer's sent messages; the server needs just
  // its arrival.
  auto* layoutRequest = zor_createObjectAs<IRemoteMessage>(ZOR_LAYOUT_GET_AUDIO_REQUEST_REMOTE_MESSAGE_CLASS_GUID);
  captureStdout([&] { EXPECT_TRUE(m_serverChannel->handleMessage(layoutRequest, nullptr)); });
  layoutRequest->release();
  EXPECT_TRUE(m_serverChannel->canSendTrackUpdate(stream));

  IAudioEncoder* encoder = m_serverChannel->getAudioEncoder(AudioQualityTypeEnum::LOSSY);
  ASSERT_NE(encoder, nullptr);
  // Adopting takes over the reference that the create call returned, without adding another.
  RefPtr<IAudioEncoderContext> context = RefPtr<IAudioEncoderContext>::adopt(encoder->createAudioEncoderContext());
  ASSERT_TRUE(context);
  RefPtr<IAudioTrack> tone =
      RefPtr<IAudioTrack>::adopt(zor_createObjectAs<IAudioTrack>(ZOR_AUDIO_TRACK_CLASS_GUID));
  // At 48000 samples per second this is 0.35 seconds, or 350 full periods of the tone at 48
  // samples each.
  const uint64_t samples = 16800;
  tone->init(samples, 48000, AudioFormatEnum::FLOAT_32_LE, AudioModelEnum::STEREO, AudioOrderEnum::STEREO_L_R);
  float* pcm = reinterpret_cast<float*>(tone->getData());
  for (uint64_t i = 0; i < samples; ++i) {
    // Left and right are interleaved, so sample i sits at 2i and 2i + 1 and the buffer holds 33600
    // floats. The amplitude is 0.5: at i = 12 the angle is a quarter turn and both channels get
    // 0.5.
    pcm[2 * i] = pcm[2 * i + 1] = static_cast<float>(0.5 * std::sin(2 * M_PI * 1000.0 * i / 48000.0));
  }
  RefPtr<IPackedAudioData> packed = RefPtr<IPackedAudioData>::adopt(context->encode(tone.get()));
  ASSERT_TRUE(packed);
  captureStdout([&] { ASSERT_TRUE(m_serverChannel->sendTrackUpdate(stream, 1, 0, TRUE, packed.get())); });
  deliverToViewer<ITrackUpdateAudioRemoteMessage>(data);
  ASSERT_EQ(m_viewer->m_audioRequests.size(), 1u);
  // A reference into the recorded vector, so it holds only as long as no further decode request is
  // added.
  const zor_remote_test::AudioDecodeCall& call = m_viewer->m_audioRequests[0];
  PackedAudioLayout layout;
  layout.m_numOfChannels = call.m_numOfChannels;
  layout.m_numOfSamples = call.m_numOfSamples;
  layout.m_samplesPerSec = call.m_samplesPerSec;
  // The codec's fields are copied from the packed data, while channels, samples and rate come from
  // the viewer's recorded call and so have crossed in the message.
  layout.m_codecSampleRate = packed->getCodecSampleRate();
  layout.m_codecAudioFormat = packed->getCodecAudioFormat();
  layout.m_codecAudioModel = packed->getCodecAudioModel();
  layout.m_timeWindow = packed->getTimeWindow();
  layout.m_uncompressedSize = packed->getUncompressedSize();
  AudioDecodeRecord* record = new AudioDecodeRecord(m_viewer, 0, AudioQualityTypeEnum::LOSSY, stream, 1, 0, TRUE,
                                                    call.m_decoderContext, call.m_message, layout);
  // Decoding runs directly on the test's thread, so the track can be checked as soon as this
  // returns.
  captureStdout([&] { zor_decodeAudioRecord(record, nullptr); });
  ASSERT_NE(record->m_track, nullptr);
  EXPECT_EQ(record->m_track->getSamplesPerSec(), 48000u);
  EXPECT_EQ(record->m_track->getNumOfChannels(), 2u);
  // Only a lower bound is asked for, more than 8400 of the 16800 samples, so the test does not
  // depend on the exact number that the codec gives back.
  EXPECT_GT(record->m_track->getNumOfSamples(), samples / 2);
  record->release();
}

}  // namespace zor_audio_negotiation_test
