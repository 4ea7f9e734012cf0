// The viewer's audio channel against a fake connection and fake decoders: the decoder lookup, the
// answers to stream starts and ends with their status, tracks handed to the decode pipeline or
// acknowledged when they cannot be, the layout messages, the decode pools' sizes, and a stop that
// races the reader thread.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "zor_common/base/ref_ptr.h"
#include "zor_common/reflection/class_guids_remote.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_core/core_test_support.h"
#include "zor_core/transport/data_message.h"
#include "zor_remote/channels/audio_channel_test_support.h"
#include "zor_remote/channels/client_audio_remote_channel.h"
#include "zor_remote/fake_client_connection.h"
#include "zor_remote/remote_module.h"

namespace zor_client_audio_channel_test {

using namespace zor;
using namespace zor_audio_test;
using zor_core_test::captureStdout;
using zor_core_test::contains;
using zor_remote_test::FakeClientConnection;

// The caller owns the returned message. Passing it to the fixture's handle() gives that reference
// up.
template <typename I>
I* message(const GUID_t& p_classGUID) {
  return zor_createObjectAs<I>(p_classGUID);
}

// The defaults differ from what the layout test expects, notably source 99 against 0, so a
// callback that was never called cannot pass for a correct one.
struct LayoutSeen {
  uint32_t m_source = 99;
  uint32_t m_channels = 0;
  uint32_t m_rate = 0;
  AudioTypeBitsEnum m_format = AudioTypeBitsEnum::NONE;
  AudioModelEnum m_model = AudioModelEnum::NONE;
  AudioOrderEnum m_order = AudioOrderEnum::NONE;
};

// The connection takes a plain function pointer, which cannot capture the fixture, so the callback
// leaves its arguments in this static.
LayoutSeen& layoutSeen() {
  static LayoutSeen s_seen;
  return s_seen;
}

bool_t onAudioLayout(IClientToServerRemoteConnection*, uint32_t p_source, uint32_t p_channels, uint32_t p_rate,
                     AudioTypeBitsEnum p_format, AudioModelEnum p_model, AudioOrderEnum p_order) {
  // The values are assigned by position, so they must stay in the order of LayoutSeen's fields.
  layoutSeen() = {p_source, p_channels, p_rate, p_format, p_model, p_order};
  return TRUE;
}

// A started channel; decoder 0 takes "ogg" and decoder 1 "flac", which splits channels.
class ClientAudioChannel : public zor_core_test::InstalledApplicationData {
 protected:
  void SetUp() override {
    InstalledApplicationData::SetUp();
    m_appData->m_remoteInitializeFunction = &remoteInitialize;
    ASSERT_TRUE(m_appData->coreInitialize());
    // The fakes are filed before the remote module is initialised, as in the negotiation test.
    addFakeCodecs();
    captureStdout([&] { ASSERT_TRUE(m_appData->remoteInitialize()); });
    resetCodecConfigs();
    // Configured after the reset, which would wipe these settings, and before the channel starts.
    decoderConfig(0).m_codecs = {{"ogg", 0}};
    decoderConfig(1).m_codecs = {{"flac", 0}};
    decoderConfig(1).m_splittedChannels = true;
    m_connection = new FakeClientConnection();
    m_connection->m_onAudioLayout = &onAudioLayout;
    // One data message serves each call to handle(), so a test can check by address that it
    // reached the decode request.
    m_data = RefPtr<DataMessage>::adopt(new DataMessage());
    m_channel = zor_createObjectAs<IClientAudioRemoteChannel>(String("ClientAudioRemoteChannel"));
    ASSERT_NE(m_channel, nullptr);
    captureStdout([&] { ASSERT_TRUE(m_channel->start(m_connection)); });
  }
  void TearDown() override {
    // The channel is released before its connection, while the pointer it was started with is
    // still valid.
    captureStdout([&] { m_channel->release(); });
    m_connection->release();
    m_data = RefPtr<DataMessage>();
    InstalledApplicationData::TearDown();
  }

  // Consumes the message: it is released here and must not be used afterwards. The channel is
  // expected to return TRUE, so a call meant to be refused has to go to handleMessage directly.
  std::string handle(IRemoteMessage* p_message) {
    const std::string log = captureStdout([&] { EXPECT_TRUE(m_channel->handleMessage(p_message, m_data.get())); });
    p_message->release();
    return log;
  }
  // Plays the server's answer to the codec request, which is how the channel comes by its
  // decoders.
  void propose(const std::vector<std::string>& p_codecs) {
    auto* response =
        message<IAudioCodecsAudioResponseRemoteMessage>(ZOR_AUDIO_CODECS_AUDIO_RESPONSE_REMOTE_MESSAGE_CLASS_GUID);
    for (const std::string& codec : p_codecs) {
      AudioCodecProposal one;
      one.m_codecName = codec.c_str();
      response->getMutableCodecs().pushBack(one);
    }
    handle(response);
  }
  // Source 0 and lossy quality are fixed, which is why the expected log lines name them.
  std::string startStream(uint32_t p_stream, const char* p_codec) {
    auto* request =
        message<IAudioStreamStartAudioRequestRemoteMessage>(ZOR_AUDIO_STREAM_START_AUDIO_REQUEST_REMOTE_MESSAGE_CLASS_GUID);
    request->setAudioStreamID(p_stream);
    request->setCodecName(String(p_codec));
    request->setSourceIndex(0);
    request->setQualityType(AudioQualityTypeEnum::LOSSY);
    return handle(request);
  }
  std::string endStream(uint32_t p_stream) {
    auto* request =
        message<IAudioStreamEndAudioRequestRemoteMessage>(ZOR_AUDIO_STREAM_END_AUDIO_REQUEST_REMOTE_MESSAGE_CLASS_GUID);
    request->setAudioStreamID(p_stream);
    return handle(request);
  }
  std::string track(uint32_t p_stream, uint64_t p_track, bool_t p_ack) {
    auto* update = message<ITrackUpdateAudioRemoteMessage>(ZOR_TRACK_UPDATE_AUDIO_REMOTE_MESSAGE_CLASS_GUID);
    update->setAudioStreamID(p_stream);
    update->setAudioTrackID(p_track);
    // Channel 3, 2 audio channels and 960 samples at 48000, which is 20 ms, are values that the
    // tests look for again in the recorded decode request.
    update->setChannel(3);
    update->setNumOfChannels(2);
    update->setNumOfSamples(960);
    update->setSamplesPerSec(48000);
    update->setAckRequested(p_ack);
    return handle(update);
  }
  // The stream and status of the last start (or end) response.
  template <typename I>
  std::pair<uint32_t, int> lastAnswer() {
    const std::vector<I*> answers = m_connection->sentOf<I>();
    if (answers.empty()) {
      // No answer yet: -1 differs from the statuses 0 and 1 that the tests expect, so a missing
      // answer cannot look like a real one.
      return {0, -1};
    }
    return {answers.back()->getAudioStreamID(), answers.back()->getStatus()};
  }
  // Pairs of stream and track, in the order the acknowledgements were sent.
  std::vector<std::pair<uint32_t, uint64_t>> acks() {
    std::vector<std::pair<uint32_t, uint64_t>> seen;
    for (ITrackAckAudioRemoteMessage* ack : m_connection->sentOf<ITrackAckAudioRemoteMessage>()) {
      seen.push_back({ack->getAudioStreamID(), ack->getAudioTrackID()});
    }
    return seen;
  }

  // Owned by the fixture and released in TearDown; a test that swaps the connection must release
  // the old one itself.
  FakeClientConnection* m_connection = nullptr;
  RefPtr<DataMessage> m_data;
  IClientAudioRemoteChannel* m_channel = nullptr;
};

TEST_F(ClientAudioChannel, FindsADecoderOnlyForAProposedCodecAndLosesThemAllOnStop) {
  std::string log = captureStdout([&] { EXPECT_EQ(m_channel->getAudioDecoder(String("ogg")), nullptr); });
  EXPECT_TRUE(contains(log, "Unable to get audio encoder for codec:ogg. No available decoders")) << log;
  // The lookup goes by what the server proposed, not by what the decoders can do: "ogg" had no
  // decoder above, although decoder 0 was configured for it from the start.
  propose({"ogg", "flac"});
  IAudioDecoder* decoder = m_channel->getAudioDecoder(String("ogg"));
  ASSERT_NE(decoder, nullptr);
  EXPECT_EQ(std::string(decoder->getLibName().getData()), "decoder0");
  log = captureStdout([&] { EXPECT_EQ(m_channel->getAudioDecoder(String("opus")), nullptr); });
  EXPECT_TRUE(contains(log, "Unable to get audio encoder for codec:opus")) << log;
  EXPECT_FALSE(contains(log, "No available decoders")) << log;
  // A second proposal of a codec that has its decoder does not replace it.
  propose({"ogg"});
  // Still a single entry, so the second proposal did not initialise a decoder again.
  EXPECT_EQ(decoderConfig(0).m_initialized, (std::vector<std::string>{"ogg"}));

  // Both streams are left running, so the stop below has to cope with open ones.
  startStream(1, "ogg");
  startStream(2, "flac");
  captureStdout([&] { EXPECT_TRUE(m_channel->stop()); });
  log = captureStdout([&] { EXPECT_EQ(m_channel->getAudioDecoder(String("ogg")), nullptr); });
  EXPECT_TRUE(contains(log, "No available decoders")) << log;
  log = captureStdout([&] { EXPECT_FALSE(m_channel->stop()); });
  EXPECT_TRUE(contains(log, "Cannot stop audio channel with NULL connection")) << log;
  // The null message does no harm here, because the missing connection is noticed first.
  log = captureStdout([&] { EXPECT_FALSE(m_channel->handleMessage(nullptr, nullptr)); });
  EXPECT_TRUE(contains(log, "Cannot handle messages with NULL connection")) << log;
}

TEST_F(ClientAudioChannel, AnswersEveryStreamStartWithItsStatus) {
  std::string log = startStream(1, "ogg");
  EXPECT_TRUE(contains(log, "Unable to start audio stream:1 with codec:ogg. No decoder available")) << log;
  // A refused start is answered as well, with status 1, so the server is not left waiting.
  EXPECT_EQ(lastAnswer<IAudioStreamStartAudioResponseRemoteMessage>(), std::make_pair(1u, 1));
  propose({"ogg", "flac"});
  struct Case {
    uint32_t m_stream;
    const char* m_codec;
    int m_status;
    const char* m_log;
  };
  // The rows build on one another and must stay in order. Row 2 is refused because row 1 holds
  // stream 1, although "flac" has a decoder. Row 3 names a codec that was never proposed, and as
  // it fails, stream 2 is still free for row 4.
  const Case cases[] = {
      {1, "ogg", 0, "Started audio stream:1 (codec:ogg, source:0, quality type:Lossy)"},
      {1, "flac", 1, "Audio stream:1 already exists"},
      {2, "opus", 1, "Unable to start audio stream:2 with codec:opus. Cannot find audio decoder"},
      {2, "flac", 0, "Started audio stream:2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_log);
    log = startStream(c.m_stream, c.m_codec);
    EXPECT_TRUE(contains(log, c.m_log)) << log;
    EXPECT_EQ(lastAnswer<IAudioStreamStartAudioResponseRemoteMessage>(), std::make_pair(c.m_stream, c.m_status));
  }
  // The refused second start left the first stream in place.
  track(1, 10, TRUE);
  ASSERT_EQ(m_connection->m_audioRequests.size(), 1u);
  const zor_remote_test::AudioDecodeCall& call = m_connection->m_audioRequests[0];
  EXPECT_EQ(call.m_audioStreamID, 1u);
  EXPECT_EQ(call.m_audioTrackID, 10u);
  EXPECT_EQ(call.m_channel, 3u);
  EXPECT_TRUE(call.m_ackRequested);
  EXPECT_EQ(call.m_quality, AudioQualityTypeEnum::LOSSY);
  // The same data message is passed on by pointer, not a copy of it.
  EXPECT_EQ(call.m_message, m_data.get());
  EXPECT_EQ(call.m_numOfSamples, 960u);
  EXPECT_EQ(call.m_samplesPerSec, 48000u);

  log = endStream(1);
  EXPECT_TRUE(contains(log, "Ended audio stream:1 (codec:ogg, source:0, quality type:Lossy)")) << log;
  EXPECT_EQ(lastAnswer<IAudioStreamEndAudioResponseRemoteMessage>(), std::make_pair(1u, 0));
  // The first end removed the stream, so the same number is now unknown and gets status 1.
  log = endStream(1);
  EXPECT_TRUE(contains(log, "Received audio stream end message for unknown stream:1. It cannot be ended")) << log;
  EXPECT_EQ(lastAnswer<IAudioStreamEndAudioResponseRemoteMessage>(), std::make_pair(1u, 1));
}

TEST_F(ClientAudioChannel, AcknowledgesAtOnceATrackThatCannotReachTheDecoder) {
  propose({"ogg"});
  startStream(4, "ogg");
  // Stream 9 was never started, so its tracks are turned away before the connection is asked.
  std::string log = track(9, 100, TRUE);
  EXPECT_TRUE(contains(log, "Unable to decompress audio data. Audio stream:9 doesn't exist")) << log;
  track(9, 101, FALSE);
  // From here on the connection refuses decode requests but still records them.
  m_connection->m_refuseAudioDecodes = TRUE;
  track(4, 102, TRUE);
  track(4, 103, FALSE);
  // Of the four tracks, 100 and 102 asked for an acknowledgement and get one; 101 and 103 fail in
  // the same two ways but did not ask.
  EXPECT_EQ(acks(), (std::vector<std::pair<uint32_t, uint64_t>>{{9, 100}, {4, 102}}));
  // Tracks 102 and 103, both of stream 4. Those of stream 9 did not get this far.
  EXPECT_EQ(m_connection->m_audioRequests.size(), 2u);
}

TEST_F(ClientAudioChannel, AsksForTheLayoutWhenItChangesAndHandsTheAnswerToTheApplication) {
  handle(message<IRemoteMessage>(ZOR_LAYOUT_CHANGED_EVENT_AUDIO_REMOTE_MESSAGE_CLASS_GUID));
  EXPECT_EQ(m_connection->sentClassNames().back(), "LayoutGetAudioRequestRemoteMessage");
  auto* response =
      message<ILayoutGetAudioResponseRemoteMessage>(ZOR_LAYOUT_GET_AUDIO_RESPONSE_REMOTE_MESSAGE_CLASS_GUID);
  response->setNumOfChannels(2);
  response->setSamplesPerSec(48000);
  response->setFormat(AudioTypeBitsEnum::FLOAT_32);
  response->setModel(AudioModelEnum::STEREO);
  response->setOrder(AudioOrderEnum::STEREO_L_R);
  handle(response);
  // The response carries no source that the test has set; the 0 replaces the default of 99 and so
  // proves that the callback ran.
  EXPECT_EQ(layoutSeen().m_source, 0u);
  EXPECT_EQ(layoutSeen().m_channels, 2u);
  EXPECT_EQ(layoutSeen().m_rate, 48000u);
  EXPECT_EQ(layoutSeen().m_format, AudioTypeBitsEnum::FLOAT_32);
  EXPECT_EQ(layoutSeen().m_model, AudioModelEnum::STEREO);
  EXPECT_EQ(layoutSeen().m_order, AudioOrderEnum::STEREO_L_R);
}

TEST_F(ClientAudioChannel, GivesAStreamTwoDecodeThreadsWhenItsCodecSplitsChannels) {
  propose({"ogg", "flac"});
  startStream(1, "ogg");
  startStream(2, "flac");
  // One track per stream, so the recorded requests reveal each stream's pool: index 0 for "ogg",
  // index 1 for "flac".
  track(1, 1, FALSE);
  track(2, 2, FALSE);
  ASSERT_EQ(m_connection->m_audioRequests.size(), 2u);
  // Each free worker is one unit of capacity; a reserved unit comes back with a task.
  for (const auto& expected : {std::make_pair(0, 1), std::make_pair(1, 2)}) {
    ThreadPool* pool = m_connection->m_audioRequests[expected.first].m_pool;
    // Counts how many units can be reserved before the pool says no. The limit of 4 ends the loop
    // if a pool is larger than expected, and the comparison then fails with that count.
    int free = 0;
    while (free < 4 && pool->waitForCapacity(0)) {
      ++free;
    }
    EXPECT_EQ(free, expected.second) << expected.first;
    for (int i = 0; i < free; ++i) {
      // An empty task for each reserved unit returns the capacity, so the pool is not left short
      // when the stream is torn down.
      pool->pushBackNewTask([](ThreadData*, ThreadPool*) {}, nullptr, TRUE);
    }
  }
}

// Under ThreadSanitizer: the reader thread keeps handing messages while the channel stops.
TEST_F(ClientAudioChannel, StopsCleanlyWhileTheReaderThreadHandlesMessages) {
  std::atomic<bool> stopped{false};
  std::atomic<int> refused{0};
  std::atomic<bool> proposed{false};
  std::string log = captureStdout([&] {
    // Every message on the reader's thread, as the connection hands them.
    std::thread reader([&] {
      auto* response =
          message<IAudioCodecsAudioResponseRemoteMessage>(ZOR_AUDIO_CODECS_AUDIO_RESPONSE_REMOTE_MESSAGE_CLASS_GUID);
      AudioCodecProposal ogg;
      ogg.m_codecName = "ogg";
      response->getMutableCodecs().pushBack(ogg);
      EXPECT_TRUE(m_channel->handleMessage(response, m_data.get()));
      response->release();
      // Set once the proposal has been handled, so the stop cannot come before there is a decoder
      // to drop.
      proposed = true;
      // Each round uses a new stream number, so a start is not refused merely because the stream
      // already exists.
      for (uint32_t round = 1; round <= 400; ++round) {
        auto* start = message<IAudioStreamStartAudioRequestRemoteMessage>(
            ZOR_AUDIO_STREAM_START_AUDIO_REQUEST_REMOTE_MESSAGE_CLASS_GUID);
        start->setAudioStreamID(round);
        start->setCodecName(String("ogg"));
        // Only refused starts are counted. The track's result is ignored, since the stop may fall
        // between the two messages of a round.
        if (!m_channel->handleMessage(start, m_data.get())) {
          ++refused;
        }
        start->release();
        auto* update = message<ITrackUpdateAudioRemoteMessage>(ZOR_TRACK_UPDATE_AUDIO_REMOTE_MESSAGE_CLASS_GUID);
        update->setAudioStreamID(round);
        (void)m_channel->handleMessage(update, m_data.get());
        update->release();
      }
    });
    while (!proposed) {
      std::this_thread::yield();
    }
    // Gives the reader time to get into its rounds, so that the stop is likely to land among them.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_TRUE(m_channel->stop());
    stopped = true;
    // The reader uses this function's locals and the channel, so it must be finished before the
    // checks below.
    reader.join();
  });
  EXPECT_TRUE(stopped.load());
  // Whatever came after the stop was refused, and a stopped channel holds no decoder.
  EXPECT_TRUE(refused.load() > 0 || m_connection->m_audioRequests.size() == 400u);
  log = captureStdout([&] { EXPECT_EQ(m_channel->getAudioDecoder(String("ogg")), nullptr); });
  EXPECT_TRUE(contains(log, "No available decoders")) << log;
}

// A connection whose audio decode request waits, as one does while the pipeline has no room, until
// the test lets it go; then it asks the context and the pool it was handed.
class WaitingConnection : public FakeClientConnection {
 public:
  bool_t audioDecodeRequest(uint32_t p_sourceIndex, AudioQualityTypeEnum p_quality, uint32_t p_audioStreamID,
                            uint64_t p_audioTrackID, uint8_t p_channel, bool_t p_ackRequested,
                            IAudioDecoderContext* p_decoderContext, ThreadPool* p_pool, DataMessage* p_message,
                            uint8_t p_numOfChannels, uint64_t p_numOfSamples, uint32_t p_samplesPerSec,
                            uint32_t p_codecSampleRate, AudioTypeBitsEnum p_codecAudioFormat,
                            AudioModelEnum p_codecAudioModel, uint32_t p_timeWindow, uint32_t p_uncompressedSize,
                            bool_t p_keyTrack) override {
    {
      // The lock lives in its own block, so the pool and the context are used below without
      // holding it.
      std::unique_lock<std::mutex> lock(m_gateMutex);
      m_waiting = true;
      m_gateChanged.notify_all();
      // The gate stays open once opened, so a request that arrives after open() does not wait at
      // all.
      m_gateChanged.wait(lock, [&] { return m_open; });
    }
    // Read after the wait on purpose: by then the channel may have been stopped, and both objects
    // must still exist.
    m_poolThreads = p_pool->getNumOfThreads();
    m_contextClass = p_decoderContext->getClassName().getData();
    return FakeClientConnection::audioDecodeRequest(
        p_sourceIndex, p_quality, p_audioStreamID, p_audioTrackID, p_channel, p_ackRequested, p_decoderContext, p_pool,
        p_message, p_numOfChannels, p_numOfSamples, p_samplesPerSec, p_codecSampleRate, p_codecAudioFormat,
        p_codecAudioModel, p_timeWindow, p_uncompressedSize, p_keyTrack);
  }
  bool waitUntilWaiting() {
    std::unique_lock<std::mutex> lock(m_gateMutex);
    // Bounded, so a track that never arrives fails the test instead of hanging it.
    return m_gateChanged.wait_for(lock, std::chrono::seconds(10), [&] { return m_waiting; });
  }
  void open() {
    std::lock_guard<std::mutex> lock(m_gateMutex);
    m_open = true;
    m_gateChanged.notify_all();
  }

  // Guards m_waiting and m_open. The two fields filled in after the gate are written on the
  // reader's thread and read by the test after joining it.
  std::mutex m_gateMutex;
  std::condition_variable m_gateChanged;
  bool m_waiting = false;
  bool m_open = false;
  uint32_t m_poolThreads = 0;
  std::string m_contextClass;
};

TEST_F(ClientAudioChannel, AWaitingDecodeRequestHoldsNoLockAndItsStreamLivesOnForIt) {
  // The channel has to let go of the fixture's connection before that is released and the waiting
  // one takes its place.
  captureStdout([&] { ASSERT_TRUE(m_channel->stop()); });
  m_connection->release();
  WaitingConnection* connection = new WaitingConnection();
  // Stored in the fixture as well, so TearDown releases the new connection.
  m_connection = connection;
  captureStdout([&] { ASSERT_TRUE(m_channel->start(m_connection)); });
  // Every message on the reader's thread, as the connection hands them.
  std::thread reader([&] {
    propose({"flac"});
    startStream(2, "flac");
    // Blocks inside the connection until open() is called, which keeps the reader in the middle of
    // handling the message.
    track(2, 7, TRUE);
  });
  if (!connection->waitUntilWaiting()) {
    // The gate is opened and the reader joined before leaving, as destroying a thread that is
    // still joinable ends the program.
    connection->open();
    reader.join();
    FAIL() << "the track never reached the decode request";
  }
  // Another thread stops the channel meanwhile: it drops the stream without waiting for the
  // request.
  std::future<bool_t> stopped = std::async(std::launch::async, [&] { return m_channel->stop(); });
  // Measured while the gate is still shut: ready within 10 seconds means that the stop did not
  // depend on the request finishing.
  const bool returned = stopped.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
  // Opened whatever the outcome, because the join and stopped.get() would otherwise wait forever
  // if the stop were blocked.
  connection->open();
  reader.join();
  EXPECT_TRUE(returned) << "the stop waited for the decode request";
  EXPECT_TRUE(stopped.get());
  ASSERT_EQ(m_connection->m_audioRequests.size(), 1u);
  // Decoder 1 splits channels, so its stream's pool has 2 threads; reading that number here needs
  // the pool to have outlived the stop.
  EXPECT_EQ(connection->m_poolThreads, 2u) << "the ended stream's pool of a codec that splits channels, still there";
  EXPECT_FALSE(connection->m_contextClass.empty()) << "the ended stream's decoder context, still there";
}

}  // namespace zor_client_audio_channel_test
