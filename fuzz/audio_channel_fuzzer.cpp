// Any sequence of audio messages handed to a viewer's audio channel on a viewer connection that is
// never connected: codec answers naming "ogg" (the Ogg Vorbis codec) or other codecs, stream starts
// and ends of any identifier, track updates of any stream with any bytes as their packed audio,
// layout events and answers. Every stream start and end is answered; every track asking for its
// acknowledgement is either handed to the connection's decode pipeline, whose callback then sees
// it, decoded or not, or acknowledged at once by the channel.
#include <fuzzer/FuzzedDataProvider.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <utility>

#include "fuzz_check.h"
#include "fuzz_core_module.h"
#include "lib_modules/zor_lib_oggvorbis/ogg_vorbis_module.h"
#include "zor_common/application/application_data.h"
#include "zor_common/audio/i_audio_track.h"
#include "zor_common/reflection/class_guids_remote.h"
#include "zor_common/remote/i_audio_remote_channels.h"
#include "zor_common/remote/i_audio_remote_messages.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_core/transport/data_message.h"
#include "zor_remote/connections/client_to_server_remote_connection.h"
#include "zor_remote/remote_module.h"
#include "zor_sample/codec/audio_codec_records.h"

namespace zor_audio_channel_fuzzer {

using zor::AudioQualityTypeEnum;
using zor::bool_t;

// Audio stream identifier first, then track identifier. Track identifiers come from the step
// number, so a pair is unique within one input.
typedef std::pair<uint32_t, uint64_t> TrackKey;

// What the channel did with the tracks of one input.
struct Outcome {
  // Guards the two sets and m_answers. m_delivered is atomic instead, because onAudioTrack raises
  // it without the lock while the main thread polls it.
  std::mutex m_mutex;
  std::set<TrackKey> m_acknowledged;
  std::set<TrackKey> m_requested;
  std::atomic<int> m_delivered{0};
  int m_answers = 0;
};

// Points at the Outcome on the stack of the running input. The connection's overrides and
// onAudioTrack dereference it without a null check, so it has to be set before the channel starts
// and stay set until the last delivery has been counted.
Outcome* g_outcome = nullptr;

// A connection that is never connected: what it would send is noted, decode requests go to its
// real pipeline.
class FuzzViewerConnection : public zor::ClientToServerRemoteConnection {
 public:
  // Nothing is transmitted: acknowledgements are noted by key, start and end answers are only
  // counted, and other messages are dropped. It reports success in each case, so the channel
  // carries on as if the message had gone out.
  bool_t sendMessageAsync(zor::IRemoteMessage* p_message, zor::Array<unsigned char>*) override {
    std::lock_guard<std::mutex> guard(g_outcome->m_mutex);
    if (auto* ack = dynamic_cast<zor::ITrackAckAudioRemoteMessage*>(p_message)) {
      g_outcome->m_acknowledged.insert({ack->getAudioStreamID(), ack->getAudioTrackID()});
    } else if (dynamic_cast<zor::IAudioStreamStartAudioResponseRemoteMessage*>(p_message) != nullptr ||
               dynamic_cast<zor::IAudioStreamEndAudioResponseRemoteMessage*>(p_message) != nullptr) {
      ++g_outcome->m_answers;
    }
    return TRUE;
  }
  bool_t audioDecodeRequest(uint32_t p_sourceIndex, AudioQualityTypeEnum p_quality, uint32_t p_audioStreamID,
                            uint64_t p_audioTrackID, uint8_t p_channel, bool_t p_ackRequested,
                            zor::IAudioDecoderContext* p_decoderContext, zor::ThreadPool* p_pool,
                            zor::DataMessage* p_message, uint8_t p_numOfChannels, uint64_t p_numOfSamples,
                            uint32_t p_samplesPerSec, uint32_t p_codecSampleRate, zor::AudioTypeBitsEnum p_format,
                            zor::AudioModelEnum p_model, uint32_t p_timeWindow, uint32_t p_uncompressedSize,
                            bool_t p_keyTrack) override {
    // The lock is taken only after the base call returns, so a callback may run before its key is
    // inserted. That does no harm, because the two totals are compared only after the last step.
    const bool_t requested = ClientToServerRemoteConnection::audioDecodeRequest(
        p_sourceIndex, p_quality, p_audioStreamID, p_audioTrackID, p_channel, p_ackRequested, p_decoderContext,
        p_pool, p_message, p_numOfChannels, p_numOfSamples, p_samplesPerSec, p_codecSampleRate, p_format, p_model,
        p_timeWindow, p_uncompressedSize, p_keyTrack);
    // A refused request leaves no key here. If that track asked for an acknowledgement, its key
    // must then turn up in m_acknowledged, or the final check fails.
    if (requested) {
      std::lock_guard<std::mutex> guard(g_outcome->m_mutex);
      g_outcome->m_requested.insert({p_audioStreamID, p_audioTrackID});
    }
    return requested;
  }
};

// Counts calls and ignores the track pointer, so a failed decode counts like a good one. The total
// is compared with the size of a set of keys, which works only while no key repeats within an
// input.
bool_t onAudioTrack(zor::IClientToServerRemoteConnection*, uint32_t, AudioQualityTypeEnum, uint32_t, uint64_t, uint8_t,
                    bool_t, zor::IAudioTrack*) {
  ++g_outcome->m_delivered;
  return TRUE;
}

// Makes a message by class GUID and stops the run if that gives null. The caller owns the
// reference; the step loop releases it after the channel has handled the message.
template <typename I>
I* create(const zor::GUID_t& p_classGUID) {
  I* message = zor_createObjectAs<I>(p_classGUID, FALSE);
  ZOR_FUZZ_CHECK(message != nullptr);
  return message;
}

zor::String codecName(FuzzedDataProvider& p_input) {
  static const char* const NAMES[] = {"ogg", "flac", "", "opus"};
  // The bounds are inclusive and must match the four entries of NAMES.
  return zor::String(NAMES[p_input.ConsumeIntegralInRange<int>(0, 3)]);
}

}  // namespace zor_audio_channel_fuzzer

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size) {
  using namespace zor_audio_channel_fuzzer;
  zor_installFuzzCoreModule();
  static const bool s_initialized = [] {
    zor::ApplicationData* appData = zor_getApplicationData();
    // Set only when empty, so an initializer that is already registered is kept.
    if (appData->m_libOggVorbisInitializeFunction == nullptr) {
      appData->m_libOggVorbisInitializeFunction = &zor::libOggVorbisInitialize;
    }
    if (appData->m_remoteInitializeFunction == nullptr) {
      appData->m_remoteInitializeFunction = &zor::remoteInitialize;
    }
    return appData->libOggVorbisInitialize() != FALSE && appData->remoteInitialize() != FALSE;
  }();
  ZOR_FUZZ_CHECK(s_initialized);
  // The order and ranges of the Consume calls define what an input means. Changing them gives
  // saved corpus inputs a different sequence of messages.
  FuzzedDataProvider input(p_data, p_size);
  Outcome outcome;
  g_outcome = &outcome;
  // One connection for the whole run: its pipeline's threads outlive the inputs.
  static FuzzViewerConnection* const connection = [] {
    FuzzViewerConnection* made = new FuzzViewerConnection();
    // The callback is set while the connection is being made, before any channel can request a
    // decode through it.
    made->setEventReceiveAudioTrack(&onAudioTrack);
    return made;
  }();
  // The channel is new for each input, while the connection is shared by all of them.
  auto* channel = zor_createObjectAs<zor::IClientAudioRemoteChannel>(zor::String("ClientAudioRemoteChannel"), FALSE);
  ZOR_FUZZ_CHECK(channel != nullptr);
  ZOR_FUZZ_CHECK(channel->start(connection));
  std::set<TrackKey> askedFor;
  int requests = 0;
  // Ends after 64 messages or when the input runs out, whichever comes first. The step number
  // doubles as the track identifier.
  for (int step = 0; step < 64 && input.remaining_bytes() > 0; ++step) {
    zor::IRemoteMessage* message = nullptr;
    // Every step passes a data message, but only track updates give it a payload.
    zor::DataMessage* data = new zor::DataMessage();
    switch (input.ConsumeIntegralInRange<int>(0, 6)) {
      case 0: {
        auto* response = create<zor::IAudioCodecsAudioResponseRemoteMessage>(
            ZOR_AUDIO_CODECS_AUDIO_RESPONSE_REMOTE_MESSAGE_CLASS_GUID);
        const int count = input.ConsumeIntegralInRange<int>(0, 3);
        for (int i = 0; i < count; ++i) {
          zor::AudioCodecProposal proposal;
          proposal.m_codecName = codecName(input);
          response->getMutableCodecs().pushBack(proposal);
        }
        message = response;
        break;
      }
      case 1: {
        auto* start = create<zor::IAudioStreamStartAudioRequestRemoteMessage>(
            ZOR_AUDIO_STREAM_START_AUDIO_REQUEST_REMOTE_MESSAGE_CLASS_GUID);
        // Just five identifiers, so starts, ends and tracks often meet on one stream: it can be
        // started twice, ended without a start or sent tracks after its end.
        start->setAudioStreamID(input.ConsumeIntegralInRange<uint32_t>(0, 4));
        start->setCodecName(codecName(input));
        start->setQualityType(static_cast<AudioQualityTypeEnum>(input.ConsumeIntegralInRange<uint32_t>(0, 3)));
        message = start;
        // Counted whatever the codec name, since a start that cannot be served still has to be
        // answered.
        ++requests;
        break;
      }
      case 2: {
        auto* end = create<zor::IAudioStreamEndAudioRequestRemoteMessage>(
            ZOR_AUDIO_STREAM_END_AUDIO_REQUEST_REMOTE_MESSAGE_CLASS_GUID);
        end->setAudioStreamID(input.ConsumeIntegralInRange<uint32_t>(0, 4));
        message = end;
        ++requests;
        break;
      }
      // Two of the seven choices lead here, which makes track updates twice as likely as any other
      // message.
      case 3:
      case 4: {
        auto* track = create<zor::ITrackUpdateAudioRemoteMessage>(ZOR_TRACK_UPDATE_AUDIO_REMOTE_MESSAGE_CLASS_GUID);
        const uint32_t stream = input.ConsumeIntegralInRange<uint32_t>(0, 4);
        // Keeps keys distinct: tracks for stream 2 at steps 5 and 9 become {2, 5} and {2, 9},
        // which count as two requests and two deliveries.
        const uint64_t id = static_cast<uint64_t>(step);
        const bool ack = input.ConsumeBool();
        track->setAudioStreamID(stream);
        track->setAudioTrackID(id);
        track->setAckRequested(ack ? TRUE : FALSE);
        track->setNumOfChannels(input.ConsumeIntegral<uint8_t>());
        track->setNumOfSamples(input.ConsumeIntegralInRange<uint64_t>(0, 1 << 20));
        track->setSamplesPerSec(input.ConsumeIntegralInRange<uint32_t>(0, 192000));
        // Any 32-bit value, with no relation to the real payload length, so the channel and the
        // decoder meet sizes that contradict the data.
        track->setUncompressedSize(input.ConsumeIntegral<uint32_t>());
        // Takes at most 4096 bytes and may stop earlier, even at zero, which leaves input for
        // later steps.
        const std::string bytes = input.ConsumeRandomLengthString(4096);
        data->setPayload(bytes.size(), bytes.data());
        if (ack) {
          askedFor.insert({stream, id});
        }
        message = track;
        break;
      }
      case 5:
        message = create<zor::IRemoteMessage>(ZOR_LAYOUT_CHANGED_EVENT_AUDIO_REMOTE_MESSAGE_CLASS_GUID);
        break;
      default: {
        auto* layout = create<zor::ILayoutGetAudioResponseRemoteMessage>(
            ZOR_LAYOUT_GET_AUDIO_RESPONSE_REMOTE_MESSAGE_CLASS_GUID);
        layout->setNumOfChannels(input.ConsumeIntegral<uint8_t>());
        // Any byte is cast, not just the values the enumeration names; the same goes for the model
        // and the order below.
        layout->setFormat(static_cast<zor::AudioTypeBitsEnum>(input.ConsumeIntegral<uint8_t>()));
        layout->setModel(static_cast<zor::AudioModelEnum>(input.ConsumeIntegral<uint8_t>()));
        layout->setOrder(static_cast<zor::AudioOrderEnum>(input.ConsumeIntegral<uint8_t>()));
        message = layout;
        break;
      }
    }
    // Must succeed for each kind of message, including tracks of streams that were never started
    // and codecs nobody knows.
    ZOR_FUZZ_CHECK(channel->handleMessage(message, data));
    message->release();
    data->release();
  }
  ZOR_FUZZ_CHECK(channel->stop());
  // Every track handed to the pipeline reaches the callback, decoded or not.
  size_t requested = 0;
  {
    // The lock covers only this read. Holding it during the wait below would block a pipeline
    // thread that needs it to record an acknowledgement.
    std::lock_guard<std::mutex> guard(outcome.m_mutex);
    requested = outcome.m_requested.size();
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  // Polls every millisecond for up to 20 s. Running out of time is not reported here but by the
  // equality check that follows: with 3 requested and 2 delivered, that check fails.
  while (static_cast<size_t>(outcome.m_delivered.load()) < requested && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ZOR_FUZZ_CHECK(static_cast<size_t>(outcome.m_delivered.load()) == requested);
  {
    std::lock_guard<std::mutex> guard(outcome.m_mutex);
    // Equality catches a second answer to one request as well as a missing one.
    ZOR_FUZZ_CHECK(outcome.m_answers == requests);
    // Either record is enough. Tracks that did not ask for an acknowledgement are not looked up
    // here, though their deliveries were still awaited above.
    for (const TrackKey& key : askedFor) {
      ZOR_FUZZ_CHECK(outcome.m_requested.count(key) != 0 || outcome.m_acknowledged.count(key) != 0);
    }
  }
  channel->release();
  // Cleared only after the deliveries are in, since the local Outcome ends with this call.
  g_outcome = nullptr;
  return 0;
}
