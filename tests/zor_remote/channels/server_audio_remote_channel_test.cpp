// The server audio channel against a fake connection and grabber, with its own tracker running
// (it has no sound to send): stream identifiers, the layout gate and the in-flight limit of
// acknowledgements on a clock the test moves, a stream the viewer refused, the layout answer,
// track updates on the wire, and start and stop.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "zor_common/audio/i_packed_audio_data.h"
#include "zor_common/reflection/class_guids_remote.h"
#include "zor_common/reflection/class_guids_sample.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/support/fake_clock.h"
#include "zor_core/core_test_support.h"
#include "zor_remote/channels/audio_channel_test_support.h"
#include "zor_remote/channels/server_audio_remote_channel.h"
#include "zor_remote/messages/audio_remote_messages.h"
#include "zor_remote/remote_module.h"

namespace zor_server_audio_channel_test {

using namespace zor;
using namespace zor_audio_test;
using zor_core_test::captureStdout;
using zor_core_test::contains;

// One millisecond in the nanoseconds the tests advance the clock by: 5000 * MS is 5,000,000,000,
// the five seconds after which a track stops counting.
constexpr int64_t MS = 1000000;

// Creates a message or audio object through the object factory. The caller owns the returned
// reference: handle() gives it up for the messages it is passed, while sendTrack() releases its
// own.
template <typename I>
I* message(const GUID_t& p_classGUID) {
  return zor_createObjectAs<I>(p_classGUID);
}

// A started channel whose lossy list is "ogg" and whose lossless list is empty, which lets two
// tracks of a stream wait for their acknowledgement.
class ServerAudioChannel : public zor_core_test::InstalledApplicationData {
 protected:
  // The settings are filled in before start(), and start() is called last. The channel is
  // therefore running when a test begins, but no codec is negotiated and the layout has not been
  // asked for.
  void SetUp() override {
    InstalledApplicationData::SetUp();
    m_appData->m_remoteInitializeFunction = &remoteInitialize;
    ASSERT_TRUE(m_appData->coreInitialize());
    addFakeCodecs();
    captureStdout([&] { ASSERT_TRUE(m_appData->remoteInitialize()); });
    resetCodecConfigs();
    encoderConfig(0).m_codecs = {{"ogg", 0}};
    m_grabber = new FakeAudioGrabber();
    m_connection = new FakeAudioServerConnection();
    m_connection->m_grabber = m_grabber;
    m_connection->m_settings.m_audio.m_unnamedText2 = "ogg";
    // The number of unacknowledged tracks at which canSendTrackUpdate() closes a stream. With 2,
    // one waiting track leaves the stream open and the second closes it.
    m_connection->m_settings.m_audio.m_unnamedByte3 = 2;
    m_channel = zor_createObjectAs<IServerAudioRemoteChannel>(String("ServerAudioRemoteChannel"));
    ASSERT_NE(m_channel, nullptr);
    m_connection->m_channel = m_channel;
    captureStdout([&] { ASSERT_TRUE(m_channel->start(m_connection)); });
  }
  // The channel goes first, while the connection and grabber it was started with are still held by
  // the fixture.
  void TearDown() override {
    captureStdout([&] { m_channel->release(); });
    m_connection->release();
    m_grabber->release();
    InstalledApplicationData::TearDown();
  }

  // Takes over the caller's reference: the message is released after the call and must not be used
  // again. The channel's output is swallowed, so a test that checks the log calls handleMessage()
  // itself.
  bool_t handle(IRemoteMessage* p_message) {
    bool_t result = FALSE;
    captureStdout([&] { result = m_channel->handleMessage(p_message, nullptr); });
    p_message->release();
    return result;
  }
  // Plays the viewer's codec request, with the codecs in the order given. Until it has run,
  // startStream() returns 0 for want of an encoder; running it again replaces the installed
  // encoder.
  void negotiate(const std::vector<std::string>& p_codecs) {
    auto* request = message<IAudioCodecsAudioRequestRemoteMessage>(ZOR_AUDIO_CODECS_AUDIO_REQUEST_REMOTE_MESSAGE_CLASS_GUID);
    for (const std::string& codec : p_codecs) {
      AudioCodecRequest one;
      one.m_codecName = codec.c_str();
      request->getMutableCodecs().pushBack(one);
    }
    EXPECT_TRUE(handle(request));
  }
  // Plays the viewer's layout request. Answering it is what opens the gate in
  // canSendTrackUpdate(), unless the grabber's layout cannot be described.
  void answerLayout() {
    EXPECT_TRUE(handle(message<IRemoteMessage>(ZOR_LAYOUT_GET_AUDIO_REQUEST_REMOTE_MESSAGE_CLASS_GUID)));
  }
  // Sends one track straight through sendTrackUpdate(), without asking canSendTrackUpdate() first,
  // so a test can go on sending on a stream that is closed. Track 77 and channel 1 are fixed;
  // stream, acknowledgement and payload size vary.
  bool_t sendTrack(uint32_t p_stream, bool_t p_ack, uint32_t p_bytes = 3) {
    auto* packed = message<IPackedAudioData>(ZOR_PACKED_AUDIO_DATA_CLASS_GUID);
    PackedAudioDataReserved* reserved = packed->getPackedAudioDataReserved();
    reserved->setNumOfChannels(2);
    // The figures agree with each other: 350000 microseconds at 48000 samples per second are 16800
    // samples, and 16800 samples of 2 channels at 4 bytes each are 134400 bytes.
    reserved->setNumOfSamples(16800);
    reserved->setSamplesPerSec(48000);
    reserved->setCodecSampleRate(48000);
    reserved->setCodecAudioFormat(AudioTypeBitsEnum::FLOAT_32);
    reserved->setCodecAudioModel(AudioModelEnum::STEREO);
    reserved->setTimeWindow(350000);
    reserved->setUncompressedSize(134400);
    reserved->setKeyTrack(TRUE);
    for (uint32_t i = 0; i < p_bytes; ++i) {
      // The bytes count up from 0, but the tests compare only the payload's size.
      reserved->getMutablePackedData()->pushBack(static_cast<uint8_t>(i));
    }
    bool_t sent = FALSE;
    captureStdout([&] { sent = m_channel->sendTrackUpdate(p_stream, 77, 1, p_ack, packed); });
    // The helper's own reference is dropped whether or not the send succeeded.
    packed->release();
    return sent;
  }
  // Sets only the stream, not a track, so which waiting track is taken off the count is the
  // channel's decision.
  void acknowledge(uint32_t p_stream) {
    auto* ack = message<ITrackAckAudioRemoteMessage>(ZOR_TRACK_ACK_AUDIO_REMOTE_MESSAGE_CLASS_GUID);
    ack->setAudioStreamID(p_stream);
    EXPECT_TRUE(handle(ack));
  }
  // Starts a stream on source 0 and returns its identifier, or 0 if the channel refused.
  uint32_t startStream(AudioQualityTypeEnum p_quality = AudioQualityTypeEnum::LOSSY) {
    uint32_t id = 0;
    captureStdout([&] { id = m_channel->startAudioStream(0, p_quality); });
    return id;
  }

  // Built with the fixture, so it exists before SetUp() starts the channel and is destroyed only
  // after TearDown() has released it.
  zor_common_test::FakeClock m_clock;
  FakeAudioGrabber* m_grabber = nullptr;
  FakeAudioServerConnection* m_connection = nullptr;
  IServerAudioRemoteChannel* m_channel = nullptr;
};

TEST_F(ServerAudioChannel, NumbersStreamsFromOneUsingUpFailedSendsAndStartsAgainAfterARestart) {
  negotiate({"ogg"});
  EXPECT_EQ(startStream(), 1u);
  EXPECT_EQ(startStream(), 2u);
  // No lossless encoder: nothing sent, no identifier used.
  std::string log = captureStdout([&] { EXPECT_EQ(m_channel->startAudioStream(4, AudioQualityTypeEnum::LOSSLESS), 0u); });
  EXPECT_TRUE(contains(log, "Cannot start audio stream in source:4 for quality type:Lossless with NULL audio encoder"))
      << log;
  // This send fails after identifier 3 was taken, so the next stream that starts gets 4 and not 3.
  m_connection->m_failSends = true;
  log = captureStdout([&] { EXPECT_EQ(m_channel->startAudioStream(0, AudioQualityTypeEnum::LOSSY), 0u); });
  EXPECT_TRUE(contains(log, "Unable to start audio stream in source:0 for quality type:Lossy. Send async message failed"))
      << log;
  m_connection->m_failSends = false;
  EXPECT_EQ(startStream(), 4u);
  const std::vector<IAudioStreamStartAudioRequestRemoteMessage*> starts =
      m_connection->sentOf<IAudioStreamStartAudioRequestRemoteMessage>();
  // The fake connection also records a message whose send failed. The four are streams 1, 2, the
  // failed 3 and 4; the lossless attempt adds none, as it was refused before a message was sent.
  ASSERT_EQ(starts.size(), 4u);
  EXPECT_EQ(starts[3]->getAudioStreamID(), 4u);
  EXPECT_EQ(std::string(starts[3]->getCodecName().getData()), "ogg");
  EXPECT_EQ(starts[3]->getQualityType(), AudioQualityTypeEnum::LOSSY);

  captureStdout([&] { EXPECT_TRUE(m_channel->stop()); });
  // The first stop let go of the connection, so a second one has nothing to stop and returns
  // FALSE.
  log = captureStdout([&] { EXPECT_FALSE(m_channel->stop()); });
  EXPECT_TRUE(contains(log, "Cannot stop audio channel with NULL connection")) << log;
  // One push from the start and one remove from the stop: the refused second stop did not reach
  // the grabber again.
  EXPECT_EQ(m_grabber->journal(), (std::vector<std::string>{"push", "remove"}));
  captureStdout([&] { ASSERT_TRUE(m_channel->start(m_connection)); });
  // The encoders went with the stop.
  EXPECT_EQ(startStream(), 0u);
  negotiate({"ogg"});
  // The numbering starts over with the channel, and the refused start just before the negotiation
  // used no identifier.
  EXPECT_EQ(startStream(), 1u);
}

TEST_F(ServerAudioChannel, HoldsTracksBackUntilTheLayoutWasAnsweredAndWhileTheLimitIsReached) {
  // No layout was answered yet, so the gate is shut for a stream that has nothing waiting.
  EXPECT_FALSE(m_channel->canSendTrackUpdate(1));
  answerLayout();
  const std::vector<ILayoutGetAudioResponseRemoteMessage*> layouts =
      m_connection->sentOf<ILayoutGetAudioResponseRemoteMessage>();
  ASSERT_EQ(layouts.size(), 1u);
  // These values come from the fake grabber's defaults, which no test step has changed here.
  EXPECT_EQ(layouts[0]->getNumOfChannels(), 2u);
  EXPECT_EQ(layouts[0]->getSamplesPerSec(), 48000u);
  EXPECT_EQ(layouts[0]->getFormat(), AudioTypeBitsEnum::FLOAT_32);
  EXPECT_EQ(layouts[0]->getModel(), AudioModelEnum::STEREO);
  EXPECT_EQ(layouts[0]->getOrder(), AudioOrderEnum::STEREO_L_R);
  // Stream 1 was never started with startAudioStream(): a stream the channel knows nothing about
  // counts as open once the layout is answered.
  EXPECT_TRUE(m_channel->canSendTrackUpdate(1));

  // A track sent without asking for its acknowledgement does not count; an acknowledgement on a
  // count of 0 leaves it there.
  ASSERT_TRUE(sendTrack(1, FALSE));
  ASSERT_TRUE(sendTrack(1, FALSE));
  acknowledge(1);
  // The first counted track. Had the acknowledgement before it taken the count below 0, the two
  // tracks sent here would not close the stream at exactly the limit of 2.
  ASSERT_TRUE(sendTrack(1, TRUE));
  EXPECT_TRUE(m_channel->canSendTrackUpdate(1));
  ASSERT_TRUE(sendTrack(1, TRUE));
  EXPECT_FALSE(m_channel->canSendTrackUpdate(1));
  // The count is kept per stream, so a full stream 1 does not hold back stream 2.
  EXPECT_TRUE(m_channel->canSendTrackUpdate(2));
  // Two tracks and one acknowledgement leave 1: free, until one more track.
  acknowledge(1);
  EXPECT_TRUE(m_channel->canSendTrackUpdate(1));
  ASSERT_TRUE(sendTrack(1, TRUE));
  EXPECT_FALSE(m_channel->canSendTrackUpdate(1));
  // A send that failed is not counted.
  m_connection->m_failSends = true;
  EXPECT_FALSE(sendTrack(2, TRUE));
  m_connection->m_failSends = false;
  EXPECT_TRUE(m_channel->canSendTrackUpdate(2));
}

// Follows the age of each waiting track. The first is sent at 0 ms and the second at 1000 ms, so
// they expire one at a time.
TEST_F(ServerAudioChannel, ATrackStopsCountingAfterFiveSecondsAndAnEndedStreamLosesItsCount) {
  answerLayout();
  ASSERT_TRUE(sendTrack(3, TRUE));
  m_clock.advance(1000 * MS);
  ASSERT_TRUE(sendTrack(3, TRUE));
  m_clock.advance(3999 * MS);
  // At 4999 ms the first track is still one millisecond short of expiring, so both count and the
  // limit of 2 is reached.
  EXPECT_FALSE(m_channel->canSendTrackUpdate(3));
  m_clock.advance(1 * MS);
  // At 5000 ms the first track is dropped, while the second, 4000 ms old, remains: the count is 1.
  EXPECT_TRUE(m_channel->canSendTrackUpdate(3));
  // The expired track is not the one an acknowledgement takes: the second one still counts.
  ASSERT_TRUE(sendTrack(3, TRUE));
  EXPECT_FALSE(m_channel->canSendTrackUpdate(3));
  acknowledge(3);
  // Of the second and third track one is left, so the stream is open. If the acknowledgement had
  // been spent on the expired first track, two would still be waiting and the stream would stay
  // closed.
  EXPECT_TRUE(m_channel->canSendTrackUpdate(3));

  ASSERT_TRUE(sendTrack(4, TRUE));
  ASSERT_TRUE(sendTrack(4, TRUE));
  EXPECT_FALSE(m_channel->canSendTrackUpdate(4));
  // Ending the stream drops both waiting tracks without any acknowledgement, so the same
  // identifier is open again at once.
  captureStdout([&] { EXPECT_TRUE(m_channel->endAudioStream(4, 0, AudioQualityTypeEnum::LOSSY)); });
  EXPECT_TRUE(m_channel->canSendTrackUpdate(4));
  const std::vector<IAudioStreamEndAudioRequestRemoteMessage*> ends =
      m_connection->sentOf<IAudioStreamEndAudioRequestRemoteMessage>();
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ends[0]->getAudioStreamID(), 4u);
}

TEST_F(ServerAudioChannel, ALimitOfZeroBlocksEveryCountedStream) {
  // The limit is changed between a stop and a new start, so the channel runs with the new value
  // from its beginning.
  captureStdout([&] { (void)m_channel->stop(); });
  m_connection->m_settings.m_audio.m_unnamedByte3 = 0;
  captureStdout([&] { ASSERT_TRUE(m_channel->start(m_connection)); });
  answerLayout();
  // A stream that has no count yet is open even with a limit of 0.
  EXPECT_TRUE(m_channel->canSendTrackUpdate(6));
  ASSERT_TRUE(sendTrack(6, TRUE));
  acknowledge(6);
  // The acknowledgement brings the count back to 0, but the stream now has an entry and 0 is not
  // below the limit of 0, so it stays closed.
  EXPECT_FALSE(m_channel->canSendTrackUpdate(6));
}

TEST_F(ServerAudioChannel, AStreamTheViewerRefusedGetsNoTracks) {
  // Without this the gate would close both streams, and the accepted one could not be told from
  // the refused one.
  answerLayout();
  struct Case {
    uint32_t m_stream;
    uint8_t m_status;
    bool_t m_open;
  };
  // Status 1 closes stream 1 and status 0 leaves stream 2 open. The refusal applies to the stream
  // named in the response and not to the others.
  for (const Case& c : {Case{1, 1, FALSE}, Case{2, 0, TRUE}}) {
    auto* response =
        message<IAudioStreamStartAudioResponseRemoteMessage>(ZOR_AUDIO_STREAM_START_AUDIO_RESPONSE_REMOTE_MESSAGE_CLASS_GUID);
    response->setAudioStreamID(c.m_stream);
    response->setStatus(c.m_status);
    EXPECT_TRUE(handle(response));
    EXPECT_EQ(m_channel->canSendTrackUpdate(c.m_stream), c.m_open) << c.m_stream;
  }
}

// The limit is the largest 8-bit count: 255 channels would fit, 256 would not.
TEST_F(ServerAudioChannel, RefusesToDescribeMoreThan255ChannelsAndKeepsTheGateShut) {
  m_grabber->m_channels = 256;
  auto* request = message<ILayoutGetAudioRequestRemoteMessage>(ZOR_LAYOUT_GET_AUDIO_REQUEST_REMOTE_MESSAGE_CLASS_GUID);
  // Calls the channel directly because handle() would discard the log. The request still counts as
  // handled, although the layout could not be described.
  std::string log = captureStdout([&] { EXPECT_TRUE(m_channel->handleMessage(request, nullptr)); });
  request->release();
  EXPECT_TRUE(contains(log, "Unable to describe audio source with 256 channels")) << log;
  const std::vector<ILayoutGetAudioResponseRemoteMessage*> layouts =
      m_connection->sentOf<ILayoutGetAudioResponseRemoteMessage>();
  ASSERT_EQ(layouts.size(), 1u);
  // The viewer still gets an answer, with 0 channels in it, rather than being left waiting.
  EXPECT_EQ(layouts[0]->getNumOfChannels(), 0u);
  EXPECT_FALSE(m_channel->canSendTrackUpdate(1));
}

TEST_F(ServerAudioChannel, SendsATrackWithThePackedAudioAsItsPayload) {
  // The layout was never answered here, and the send still succeeds: sendTrackUpdate() does not
  // check the gate, so its callers have to ask canSendTrackUpdate() first. Nine bytes differ from
  // the helper's default of 3.
  ASSERT_TRUE(sendTrack(5, TRUE, 9));
  const std::vector<ITrackUpdateAudioRemoteMessage*> tracks = m_connection->sentOf<ITrackUpdateAudioRemoteMessage>();
  ASSERT_EQ(tracks.size(), 1u);
  const ITrackUpdateAudioRemoteMessage* track = tracks[0];
  EXPECT_EQ(std::string(track->getClassName().getData()), "@1");
  EXPECT_EQ(track->getAudioStreamID(), 5u);
  EXPECT_EQ(track->getAudioTrackID(), 77u);
  EXPECT_EQ(track->getChannel(), 1u);
  EXPECT_EQ(track->getNumOfChannels(), 2u);
  EXPECT_EQ(track->getNumOfSamples(), 16800u);
  EXPECT_EQ(track->getSamplesPerSec(), 48000u);
  EXPECT_EQ(track->getCodecSampleRate(), 48000u);
  EXPECT_EQ(track->getCodecAudioFormat(), AudioTypeBitsEnum::FLOAT_32);
  EXPECT_EQ(track->getCodecAudioModel(), AudioModelEnum::STEREO);
  EXPECT_EQ(track->getTimeWindow(), 350000u);
  EXPECT_EQ(track->getUncompressedSize(), 134400u);
  EXPECT_TRUE(track->isKeyTrack());
  EXPECT_TRUE(track->isAckRequested());
  // The packed bytes travel beside the message as its payload, while the message carries only
  // their description.
  EXPECT_EQ(m_connection->payloadSizes().back(), 9u);
  // Packed audio without bytes is sent with an empty payload; only a null object is refused.
  ASSERT_TRUE(sendTrack(5, FALSE, 0));
  EXPECT_EQ(m_connection->payloadSizes().back(), 0u);
  const std::string log = captureStdout([&] { EXPECT_FALSE(m_channel->sendTrackUpdate(5, 1, 0, TRUE, nullptr)); });
  EXPECT_TRUE(contains(log, "Cannot send audio update with NULL compressed audio")) << log;
}

TEST_F(ServerAudioChannel, StartNeedsAConnectionWithAGrabberAndTheLayoutEventNeedsAStartedChannel) {
  // The event needs neither negotiated codecs nor an answered layout, only a connection from a
  // successful start.
  EXPECT_TRUE(m_channel->sendLayoutChangedEvent());
  EXPECT_EQ(m_connection->sentClassNames().back(), "LayoutChangedEventAudioRemoteMessage");
  m_connection->m_failSends = true;
  std::string log = captureStdout([&] { EXPECT_FALSE(m_channel->sendLayoutChangedEvent()); });
  EXPECT_TRUE(contains(log, "Unable to send layout changed event. Send async message failed")) << log;
  m_connection->m_failSends = false;

  auto* other = zor_createObjectAs<IServerAudioRemoteChannel>(String("ServerAudioRemoteChannel"));
  log = captureStdout([&] { EXPECT_FALSE(other->start(nullptr)); });
  EXPECT_TRUE(contains(log, "Cannot start audio channel with NULL connection")) << log;
  auto* bare = new FakeAudioServerConnection();
  // A connection without a grabber is refused, and the channel does not keep it: the calls below
  // still report a NULL connection.
  log = captureStdout([&] { EXPECT_FALSE(other->start(bare)); });
  EXPECT_TRUE(contains(log, "Cannot start audio channel with NULL audio grabber")) << log;
  log = captureStdout([&] { EXPECT_FALSE(other->sendLayoutChangedEvent()); });
  EXPECT_TRUE(contains(log, "Cannot send layout changed event with NULL connection")) << log;
  // The connection is checked before the message, so the null message is not what gets reported.
  log = captureStdout([&] { EXPECT_FALSE(other->handleMessage(nullptr, nullptr)); });
  EXPECT_TRUE(contains(log, "Cannot handle messages with NULL connection")) << log;
  other->release();
  bare->release();
}

// A codec request asks and initialises its encoders without the encoders' lock: the tracker's
// lookups meanwhile answer at once with the encoder installed before, which the new one replaces
// once chosen.
TEST_F(ServerAudioChannel, ALookupDuringACodecRequestDoesNotWaitAndFindsTheEncoderInstalledBefore) {
  std::mutex mutex;
  std::condition_variable changed;
  bool closed = false;
  // Both flags are guarded by the mutex. The test sets closed to make an encoder wait; the encoder
  // sets held to show that it has arrived.
  bool held = false;
  // Every message on one thread, as the connection's reader hands them.
  std::promise<void> firstDone;
  std::promise<void> secondGo;
  std::thread reader([&] {
    negotiate({"ogg"});
    firstDone.set_value();
    secondGo.get_future().wait();
    negotiate({"ogg"});
  });
  firstDone.get_future().wait();
  IAudioEncoder* installed = m_channel->getAudioEncoder(AudioQualityTypeEnum::LOSSY);
  ASSERT_NE(installed, nullptr);
  // Set while the reader waits for secondGo, so no negotiation is using the configuration. The
  // first request has already passed without the hook.
  encoderConfig(0).m_whileInitializing = [&] {
    std::unique_lock<std::mutex> lock(mutex);
    held = closed;
    changed.notify_all();
    changed.wait(lock, [&] { return !closed; });
  };
  {
    std::lock_guard<std::mutex> lock(mutex);
    closed = true;
  }
  secondGo.set_value();
  bool reached = false;
  {
    std::unique_lock<std::mutex> lock(mutex);
    // The time limit turns a request that never reaches an encoder into a failed check instead of
    // a test that hangs.
    reached = changed.wait_for(lock, std::chrono::seconds(10), [&] { return held; });
  }
  // Asked on a thread of its own, so a lookup that does block shows up as a timeout while this
  // thread can still open the gate.
  std::future<IAudioEncoder*> lookup =
      std::async(std::launch::async, [&] { return m_channel->getAudioEncoder(AudioQualityTypeEnum::LOSSY); });
  const bool answered = lookup.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
  {
    std::lock_guard<std::mutex> lock(mutex);
    // Opened before anything is asserted: the reader must be able to finish, or the join below
    // would wait forever.
    closed = false;
    changed.notify_all();
  }
  reader.join();
  // The hook refers to local variables of this test, so it must be gone before they are.
  encoderConfig(0).m_whileInitializing = nullptr;
  EXPECT_TRUE(reached) << "the codec request never reached an encoder";
  ASSERT_TRUE(answered) << "the lookup waited for the codec request";
  EXPECT_EQ(lookup.get(), installed);
  IAudioEncoder* replaced = m_channel->getAudioEncoder(AudioQualityTypeEnum::LOSSY);
  // The new encoder was created while the old one was still installed, so the two cannot share an
  // address and comparing pointers is enough.
  EXPECT_NE(replaced, installed);
  EXPECT_NE(replaced, nullptr);
}

}  // namespace zor_server_audio_channel_test
