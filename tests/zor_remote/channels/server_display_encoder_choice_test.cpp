// The server display channel's choice of one encoder per adapter and frame layer, against fake
// encoders filed as frame encoders: the score of a match and the first of equal ones, the kinds a
// layer falls back to, forced lossless streaming, the viewer's lossy quality updates, a video codec
// reduced to its first colour space, and the frame stream identifiers of the chosen encoders.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "zor_common/application/version.h"
#include "zor_common/negotiation/frame_codec_info.h"
#include "zor_common/negotiation/frame_codec_proposal.h"
#include "zor_common/negotiation/frame_codec_request.h"
#include "zor_common/reflection/class_guids_picture.h"
#include "zor_common/reflection/class_guids_remote.h"
#include "zor_common/remote/i_display_remote_channels.h"
#include "zor_common/remote/i_display_remote_messages.h"
#include "zor_common/remote/i_remote_connection.h"
#include "zor_common/remote/i_remote_server_components.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/system/display_layout.h"
#include "zor_core/core_test_support.h"
#include "zor_core/object/object.h"
#include "zor_core/recording_fakes.h"
#include "zor_core/recording_operations.h"
#include "zor_remote/channels/server_display_remote_channel.h"
#include "zor_remote/remote_module.h"

namespace zor_encoder_choice_test {

using namespace zor;
using namespace zor_core_test;


// Stands in for the slicer under the slicer's own class GUID. SetUp() registers it before
// remoteInitialize(), and its thread function returns at once, so no slicing work runs beside the
// tests.
class FakeSlicer : public RecordingFake<ISlicer> {
 public:
  const GUID_t& getClassGUID() const override { return ZOR_SLICER_CLASS_GUID; }
  const String& getClassName() const override {
    // Static because the function returns a reference, which has to outlive the call.
    static const String s_name("FakeChoiceSlicer");
    return s_name;
  }
  // Runs on the slicer thread the channel starts, so it records nothing.
  uint32_t runThread() override { return 1; }
};

// One codec an encoder offers.
struct Offer {
  const char* m_codec;
  FrameCodecRatingEnum m_rating;
  bool m_video;
  bool m_lossless;
  // When true, the proposal offers both BT.709 and BT.601, and the channel has to settle on one.
  // When false, the proposal's colour space fields keep their defaults.
  bool m_colorSpace;
};

// The encoders in class order: "image" (QOI lossless, JPEG lossy), "video" (H.264 lossy with
// BT.709, a lossless H.264 with no colour space). Each names its class by number.
struct EncoderConfig {
  // Reported as the library name, and matched by the names in the m_frameEncoderModules setting.
  const char* m_module;
  std::vector<Offer> m_offers;
};
// The index is the template argument of FakeEncoder and also selects the class GUID below, so the
// two arrays must keep the same order. Both image codecs are rated FAST and both video codecs
// NORMAL, which is why an image codec wins when a layer accepts any kind.
const EncoderConfig ENCODERS[2] = {
    {"image", {{"qoi", FrameCodecRatingEnum::FAST, false, true, false}, {"jpeg", FrameCodecRatingEnum::FAST, false, false, false}}},
    {"video", {{"h264", FrameCodecRatingEnum::NORMAL, true, false, true}, {"h264ll", FrameCodecRatingEnum::NORMAL, true, true, false}}},
};
// Two class GUIDs of this test's own.
const GUID_t ENCODER_GUIDS[2] = {
    {{0x5e, 0x1d, 0x7a, 0x20, 0, 0, 0x40, 0, 0x80, 0, 0, 0, 0, 0, 0xe0, 0x01}},
    {{0x5e, 0x1d, 0x7a, 0x20, 0, 0, 0x40, 0, 0x80, 0, 0, 0, 0, 0, 0xe0, 0x02}}};

// Holds the encoders' initialisation, as a slow library would, while it is closed.
struct InitialisationGate {
  std::mutex m_mutex;
  std::condition_variable m_changed;
  bool m_closed = false;
  bool m_waiting = false;

  // Called by an encoder's initialize(). An open gate lets it through at once; a closed one makes
  // it announce itself and sleep until setClosed(false).
  void pass() {
    std::unique_lock<std::mutex> lock(m_mutex);
    // Copies the gate's state instead of setting true, so an encoder passing an open gate is not
    // reported as held.
    m_waiting = m_closed;
    m_changed.notify_all();
    m_changed.wait(lock, [&] { return !m_closed; });
    m_waiting = false;
  }
  void setClosed(bool p_closed) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_closed = p_closed;
    // One condition variable serves both directions: this wakes a held encoder, and pass() wakes
    // the test waiting in waitUntilHeld().
    m_changed.notify_all();
  }
  // Returns false if no encoder arrives within ten seconds, so the test can still open the gate
  // and join its threads.
  bool waitUntilHeld() {
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::seconds(10), [&] { return m_waiting; });
  }
};

// One gate for both encoder classes and for the whole test program. A test that closes it must
// open it again, or the next negotiation would block in initialize().
InitialisationGate& initialisationGate() {
  static InitialisationGate s_gate;
  return s_gate;
}

// Each N is a separate class with its own GUID and name, so the object factory can hold both. The
// behaviour is shared and the data comes from ENCODERS[N].
template <int N>
class FakeEncoder : public RecordingFake<IFrameEncoder> {
 public:
  const GUID_t& getClassGUID() const override { return ENCODER_GUIDS[N]; }
  const String& getClassName() const override {
    static const String s_name((std::string("FakeEncoder") + std::to_string(N)).c_str());
    return s_name;
  }
  bool_t findClassGUID(const GUID_t& p_guid) const override {
    // Answers to the general frame encoder GUID as well as its own, so a search for frame encoders
    // finds both classes.
    return p_guid == ZOR_FRAME_ENCODER_CLASS_GUID || p_guid == ENCODER_GUIDS[N] ? TRUE : FALSE;
  }
  const String& getLibName() const override {
    static const String s_module(ENCODERS[N].m_module);
    return s_module;
  }
  // Appears in the selection log as "v1.2.3".
  uint64_t getLibVersion() const override { return zor_encodeVersion64(1, 2, 3); }
  const String& getCodecName() const override { return m_codec; }
  void setAdapterID(uint64_t) override {}
  // Adds one newly allocated proposal per offer and keeps no pointer to it, so whoever receives
  // the list has to delete them.
  void getCodecProposals(List<FrameCodecProposal*>& p_proposals) override {
    for (const Offer& offer : ENCODERS[N].m_offers) {
      FrameCodecProposal* proposal = new FrameCodecProposal();
      proposal->m_codecName = offer.m_codec;
      proposal->m_rating = offer.m_rating;
      // A codec is either video or not, and lossless or not: MANDATORY and NONE leave no choice,
      // while the requests accept both with OPTIONAL.
      proposal->m_video = offer.m_video ? ProposalTypeEnum::MANDATORY : ProposalTypeEnum::NONE;
      proposal->m_lossless = offer.m_lossless ? ProposalTypeEnum::MANDATORY : ProposalTypeEnum::NONE;
      if (offer.m_colorSpace) {
        proposal->m_colorSpaceBT709 = ProposalTypeEnum::OPTIONAL;
        proposal->m_colorSpaceBT601 = ProposalTypeEnum::OPTIONAL;
      }
      p_proposals.pushBack(proposal);
    }
  }
  bool_t initialize(const FrameCodecInfo& p_info) override {
    // Waits before the codec name is stored, so an encoder held at the gate is not yet usable and
    // still has no codec name.
    initialisationGate().pass();
    m_codec = p_info.m_codecName;
    return TRUE;
  }
  // Empty until initialize(). Each encoder object serves the one codec it was initialised with,
  // which is how encoderOf() tells "image:qoi" from "image:jpeg".
  String m_codec;
};

class FakeDisplayHandler : public RecordingFake<IDisplayHandler> {
 public:
  // The tests leave m_layout as constructed, and the channel then chooses for adapter ID 0, which
  // it logs as "Basic Encoder Adapter".
  bool_t getDisplayLayout(DisplayLayout& p_layout, Rect<int>&) const override {
    p_layout = m_layout;
    return TRUE;
  }
  DisplayLayout m_layout;
};

// Records what the channel sends and returns the settings by reference, so a test's change to them
// is seen by the next negotiation without restarting the channel.
class FakeServerConnection : public RecordingFake<IServerToClientRemoteConnection> {
 public:
  ~FakeServerConnection() override {
    for (IRemoteMessage* message : m_sent) {
      message->release();
    }
  }
  bool_t sendMessageAsync(IRemoteMessage* p_message, Array<unsigned char>*) override {
    // Keeps its own reference, because the sender may release the message after the call. The
    // destructor gives these references back.
    p_message->addRef();
    m_sent.push_back(p_message);
    // The message is recorded before the failure is reported, so m_sent also holds messages whose
    // send failed.
    return m_failSends ? FALSE : TRUE;
  }
  const ServerRemoteSettings& getServerSettings() const override { return m_settings; }
  const StreamingRemoteSettings& getStreamingSettings() const override { return m_streaming; }
  IDisplayHandler* getDisplayHandler() const override { return m_handler; }

  ServerRemoteSettings m_settings;
  StreamingRemoteSettings m_streaming;
  // Not reference counted here: the fixture owns the handler and releases it after the connection.
  IDisplayHandler* m_handler = nullptr;
  bool_t m_failSends = FALSE;
  std::vector<IRemoteMessage*> m_sent;
};

// A started channel whose viewer asks for QOI, JPEG and both H.264 codecs, each taking video and
// lossless codecs and BT.709 or BT.601, at equal request ratings.
class EncoderChoice : public InstalledApplicationData {
 protected:
  void SetUp() override {
    InstalledApplicationData::SetUp();
    m_appData->m_remoteInitializeFunction = &remoteInitialize;
    ASSERT_TRUE(m_appData->coreInitialize());
    zor_addObjectAllocator<FakeSlicer>();
    captureStdout([&] { ASSERT_TRUE(m_appData->remoteInitialize()); });
    // The allocators are in place before the first negotiation, which is when the channel asks
    // encoders for their proposals.
    zor_addObjectAllocator<FakeEncoder<0>>();
    zor_addObjectAllocator<FakeEncoder<1>>();
    m_handler = new FakeDisplayHandler();
    m_connection = new FakeServerConnection();
    m_connection->m_handler = m_handler;
    DisplayServerRemoteSettings& display = m_connection->m_settings.m_display;
    display.m_frameEncoderModules = "image,video";
    display.m_frameCodecNames = "qoi,jpeg,h264,h264ll";
    m_channel = zor_createObjectAs<IServerDisplayRemoteChannel>(String("ServerDisplayRemoteChannel"));
    ASSERT_TRUE(m_channel->start(m_connection));
    // The order matters twice: equal scores go to the earlier request, and a test changes
    // m_requests[1], the JPEG one, by its index.
    for (const char* codec : {"qoi", "jpeg", "h264", "h264ll"}) {
      FrameCodecRequest request;
      request.m_codecName = codec;
      request.m_video = RequestTypeEnum::OPTIONAL;
      request.m_lossless = RequestTypeEnum::OPTIONAL;
      request.m_colorSpaceBT709 = RequestTypeEnum::OPTIONAL;
      request.m_colorSpaceBT601 = RequestTypeEnum::OPTIONAL;
      m_requests.pushBack(request);
    }
  }
  // Released from user to used: the channel uses the connection, and the connection hands out the
  // handler.
  void TearDown() override {
    m_channel->release();
    m_connection->release();
    m_handler->release();
    InstalledApplicationData::TearDown();
  }

  // Sets the codec kind wanted for the small, large and quality update layers. The settings hold
  // plain numbers, so a value outside the enumeration can be tried too. It takes effect with the
  // next negotiate().
  void select(FrameCodecSelectionEnum p_small, FrameCodecSelectionEnum p_large, FrameCodecSelectionEnum p_quality) {
    DisplayServerRemoteSettings& display = m_connection->m_settings.m_display;
    display.m_smallDynamicCodecSelection = static_cast<uint32_t>(p_small);
    display.m_largeDynamicCodecSelection = static_cast<uint32_t>(p_large);
    display.m_qualityUpdateCodecSelection = static_cast<uint32_t>(p_quality);
  }
  // The codecs the answer proposes, in order, with what the request's log said.
  std::vector<std::string> negotiate(std::string* p_log = nullptr) {
    auto* request = zor_createObjectAs<IFrameCodecsDisplayRequestRemoteMessage>(
        String("FrameCodecsDisplayRequestRemoteMessage"));
    request->setCodecs(m_requests);
    const std::string log = captureStdout([&] { EXPECT_TRUE(m_channel->handleMessage(request, nullptr)); });
    request->release();
    if (p_log != nullptr) {
      *p_log = log;
    }
    std::vector<std::string> codecs;
    // Relies on the answer being the last message sent during the request. The list has one entry
    // per layer that got an encoder, so the same codec can appear three times and a layer without
    // an encoder leaves no gap.
    auto* response = dynamic_cast<IFrameCodecsDisplayResponseRemoteMessage*>(m_connection->m_sent.back());
    EXPECT_NE(response, nullptr);
    if (response != nullptr) {
      for (uint64_t i = 0; i < response->getCodecs().getSize(); ++i) {
        codecs.push_back(response->getCodecs()[i].m_codecName.getData());
      }
    }
    return codecs;
  }
  // Describes the encoder adapter 0 has for a layer as "module:codec", or "-" if there is none.
  // The names are copied, so the result stays valid after the encoder is replaced.
  std::string encoderOf(FrameLayerTypeEnum p_layer) {
    IFrameEncoder* encoder = m_channel->getFrameEncoder(0, p_layer);
    return encoder == nullptr ? "-" : std::string(encoder->getLibName().getData()) + ":" + encoder->getCodecName().getData();
  }

  FakeDisplayHandler* m_handler = nullptr;
  FakeServerConnection* m_connection = nullptr;
  IServerDisplayRemoteChannel* m_channel = nullptr;
  Array<FrameCodecRequest> m_requests;
};

typedef FrameCodecSelectionEnum K;

TEST_F(EncoderChoice, EachLayerTakesTheBestMatchOfItsKindOnTheBasicAdapter) {
  struct Case {
    const char* m_name;
    K m_small, m_large, m_quality;
    StreamingModeEnum m_mode;
    QualityUpdateLevelEnum m_qualityLevel;
    // In layer order small, large, quality update, leaving out layers that got no encoder.
    std::vector<std::string> m_codecs;
  };
  const Case cases[] = {
      {"one per kind", K::VIDEO_LOSSY, K::IMAGE_LOSSY, K::IMAGE_LOSSLESS, StreamingModeEnum::PREFER_QUALITY,
       QualityUpdateLevelEnum::LOSSLESS, {"h264", "jpeg", "qoi"}},
      // Any codec (an unknown kind too): the fastest rating wins, whatever its kind.
      {"any kind", K::NONE, K::NONE, static_cast<K>(9), StreamingModeEnum::PREFER_QUALITY,
       QualityUpdateLevelEnum::LOSSLESS, {"qoi", "qoi", "qoi"}},
      // Forced lossless: lossy layers look for lossless codecs; the lossless video codec agreed
      // no colour space, so the small layer gets none.
      {"forced lossless", K::VIDEO_LOSSY, K::IMAGE_LOSSY, K::IMAGE_LOSSY, StreamingModeEnum::FORCE_LOSSLESS,
       QualityUpdateLevelEnum::LOSSLESS, {"qoi", "qoi"}},
      // The viewer wants lossy quality updates.
      {"lossy updates", K::IMAGE_LOSSLESS, K::IMAGE_LOSSLESS, K::IMAGE_LOSSLESS, StreamingModeEnum::PREFER_QUALITY,
       QualityUpdateLevelEnum::LOSSY, {"qoi", "qoi", "jpeg"}},
  };
  // All cases run on one channel, so each negotiation also has to replace the encoders of the case
  // before.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_name);
    select(c.m_small, c.m_large, c.m_quality);
    m_connection->m_streaming.m_streamingMode = c.m_mode;
    m_connection->m_streaming.m_display.m_qualityUpdateLevel = c.m_qualityLevel;
    EXPECT_EQ(negotiate(), c.m_codecs);
    // Asking clears the answer: the first call after a negotiation reports the change and the
    // second finds nothing new.
    EXPECT_TRUE(m_channel->checkFrameEncodersChanged());
    EXPECT_FALSE(m_channel->checkFrameEncodersChanged());
  }
  // Left over from the last case, where the quality layer asked for an image-lossless codec but
  // the viewer's lossy setting turned that into JPEG.
  EXPECT_EQ(encoderOf(FrameLayerTypeEnum::QUALITY_UPDATE), "image:jpeg");
}

TEST_F(EncoderChoice, AVideoCodecKeepsItsFirstColourSpaceAndOneWithoutNoneIsRefused) {
  // The small layer can use the lossy H.264, while the other two match only the lossless one, so
  // one of the three layers is expected to succeed.
  select(K::VIDEO_LOSSY, K::VIDEO_LOSSLESS, K::VIDEO_LOSSLESS);
  m_connection->m_settings.m_display.m_frameCodecNames = "h264,h264ll";
  std::string log;
  // The lossless H.264 agreed no colour space: the layers that chose it get no encoder.
  EXPECT_EQ(negotiate(&log), (std::vector<std::string>{"h264"}));
  EXPECT_TRUE(contains(log, "Unable to select a frame encoder for layer:LargeDynamic, adapterID:0x0, "
                            "adapterName:Basic Encoder Adapter"))
      << log;
  auto* response = dynamic_cast<IFrameCodecsDisplayResponseRemoteMessage*>(m_connection->m_sent.back());
  const FrameCodecProposal& kept = response->getCodecs()[0];
  // BT.601 comes first in the family's order at equal request priorities.
  EXPECT_EQ(kept.m_colorSpaceBT601, ProposalTypeEnum::OPTIONAL);
  // Only the chosen colour space stays in the answer: the other one, which both sides had offered,
  // is reset to NONE.
  EXPECT_EQ(kept.m_colorSpaceBT709, ProposalTypeEnum::NONE);
  EXPECT_TRUE(kept.m_colorSpace);
  EXPECT_TRUE(contains(log, "Selected encoder:video v1.2.3 for layer:")) << log;
}

TEST_F(EncoderChoice, ALayerFallsBackThroughItsKindsButNeverToLossyWhenLosslessIsForced) {
  // With QOI as the only codec allowed, a layer that wants lossy video has to go through the whole
  // order: video-lossy, image-lossy, video-lossless, image-lossless. The last of these matches.
  m_connection->m_settings.m_display.m_frameCodecNames = "qoi";
  select(K::VIDEO_LOSSY, K::NONE, K::NONE);
  std::string log;
  negotiate(&log);
  EXPECT_TRUE(contains(log, "with video-lossy. Try again with image-lossy")) << log;
  EXPECT_TRUE(contains(log, "with image-lossy. Try again with video-lossless")) << log;
  EXPECT_TRUE(contains(log, "with video-lossless. Try again with image-lossless")) << log;
  EXPECT_EQ(encoderOf(FrameLayerTypeEnum::SMALL_DYNAMIC), "image:qoi");

  m_connection->m_settings.m_display.m_frameCodecNames = "jpeg";
  m_connection->m_streaming.m_streamingMode = StreamingModeEnum::FORCE_LOSSLESS;
  select(K::IMAGE_LOSSY, K::IMAGE_LOSSY, K::IMAGE_LOSSY);
  // JPEG is lossy, so no layer may use it, and the answer is empty. negotiate() overwrites the
  // log, so the "Try again" lines of the first part cannot reach the check below.
  EXPECT_EQ(negotiate(&log), (std::vector<std::string>{}));
  EXPECT_TRUE(contains(log, "Unable to find a frame encoder for layer:")) << log;
  EXPECT_FALSE(contains(log, "Try again")) << log;
  // The QOI encoder from the earlier negotiation does not survive one that finds nothing: the
  // layer is left without an encoder.
  EXPECT_EQ(encoderOf(FrameLayerTypeEnum::SMALL_DYNAMIC), "-");

  // No module or no codec allowed: nothing is chosen.
  m_connection->m_streaming.m_streamingMode = StreamingModeEnum::PREFER_QUALITY;
  m_connection->m_settings.m_display.m_frameEncoderModules = "";
  EXPECT_EQ(negotiate(), (std::vector<std::string>{}));
}

TEST_F(EncoderChoice, EqualScoresKeepTheFirstRequestAndTheRequestsRatingCounts) {
  m_connection->m_settings.m_display.m_frameCodecNames = "qoi,jpeg";
  select(K::NONE, K::NONE, K::NONE);
  // Both codecs come from the same module with the same FAST rating, so only the order of the
  // requests separates them, and QOI was requested first.
  EXPECT_EQ(negotiate(), (std::vector<std::string>{"qoi", "qoi", "qoi"}));
  // Only the rating in the JPEG request changes; what the encoder offers stays the same. That is
  // enough to move all three layers from QOI to JPEG.
  m_requests[1].m_rating = FrameCodecRatingEnum::ULTRA_SLOW;
  EXPECT_EQ(negotiate(), (std::vector<std::string>{"jpeg", "jpeg", "jpeg"}));
}

TEST_F(EncoderChoice, FrameStreamsCountFromOneAndAFailedSendUsesItsIdentifier) {
  select(K::IMAGE_LOSSLESS, K::NONE, K::NONE);
  m_connection->m_settings.m_display.m_frameCodecNames = "qoi";
  negotiate();
  // Adapter 5 has no encoder, so the start is refused before an identifier is taken and the next
  // stream still gets 1.
  const std::string refused = captureStdout(
      [&] { EXPECT_EQ(m_channel->startFrameStream(0, 5, FrameLayerTypeEnum::SMALL_DYNAMIC), 0u); });
  EXPECT_TRUE(contains(refused, "Cannot start frame stream in screen:0 for layer:")) << refused;
  EXPECT_EQ(m_channel->startFrameStream(0, 0, FrameLayerTypeEnum::SMALL_DYNAMIC), 1u);
  // Another screen continues the same numbering, so identifiers are unique across the screens of
  // the channel.
  EXPECT_EQ(m_channel->startFrameStream(1, 0, FrameLayerTypeEnum::SMALL_DYNAMIC), 2u);
  auto* start = dynamic_cast<IFrameStreamStartDisplayRequestRemoteMessage*>(m_connection->m_sent.back());
  ASSERT_NE(start, nullptr);
  EXPECT_EQ(std::string(start->getCodecName().getData()), "qoi");
  EXPECT_EQ(start->getScreenIndex(), 1u);
  // The failed send uses up identifier 3 and returns 0, so the stream after it gets 4.
  m_connection->m_failSends = TRUE;
  EXPECT_EQ(m_channel->startFrameStream(0, 0, FrameLayerTypeEnum::SMALL_DYNAMIC), 0u);
  m_connection->m_failSends = FALSE;
  EXPECT_EQ(m_channel->startFrameStream(0, 0, FrameLayerTypeEnum::SMALL_DYNAMIC), 4u);
}

// A negotiation asks and initialises its encoders without the encoders' lock: the slicer's lookups
// meanwhile answer at once with the encoders installed before, which the new ones replace once
// every layer is chosen; the replaced ones stay until the slicer's next look.
TEST_F(EncoderChoice, ALookupDuringANegotiationDoesNotWaitAndFindsTheEncodersInstalledBefore) {
  select(K::IMAGE_LOSSY, K::IMAGE_LOSSY, K::IMAGE_LOSSY);
  // Every negotiation on one thread, as the connection's reader hands them.
  std::promise<void> firstDone;
  std::promise<void> secondGo;
  std::thread reader([&] {
    EXPECT_EQ(negotiate(), (std::vector<std::string>{"jpeg", "jpeg", "jpeg"}));
    firstDone.set_value();
    secondGo.get_future().wait();
    // Changed on the reader's thread just before its second request. The main thread does not
    // touch the settings while the reader runs.
    m_connection->m_settings.m_display.m_frameCodecNames = "qoi";
    select(K::IMAGE_LOSSLESS, K::IMAGE_LOSSLESS, K::IMAGE_LOSSLESS);
    EXPECT_EQ(negotiate(), (std::vector<std::string>{"qoi", "qoi", "qoi"}));
  });
  firstDone.get_future().wait();
  // Takes the change reported by the first negotiation, so the check at the end of the test can
  // only be answered by the second one.
  EXPECT_TRUE(m_channel->checkFrameEncodersChanged());
  // Closed only after the first negotiation is done and before the second may begin, so the
  // encoder that gets held is one of the second.
  initialisationGate().setClosed(true);
  secondGo.set_value();
  const bool held = initialisationGate().waitUntilHeld();
  // Runs apart from this thread, so a lookup that blocks is seen as a timeout and the gate can
  // still be opened.
  std::future<std::string> lookup =
      std::async(std::launch::async, [&] { return encoderOf(FrameLayerTypeEnum::LARGE_DYNAMIC); });
  const bool answered = lookup.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
  // Opened and joined before the results are checked, so a failed check does not leave the reader
  // running.
  initialisationGate().setClosed(false);
  reader.join();
  EXPECT_TRUE(held) << "the negotiation never reached an encoder";
  ASSERT_TRUE(answered) << "the lookup waited for the negotiation";
  // The answer was given while the QOI encoder was still held in initialize(), so the lookup has
  // to see the JPEG encoder of the first negotiation.
  EXPECT_EQ(lookup.get(), "image:jpeg");
  EXPECT_EQ(encoderOf(FrameLayerTypeEnum::LARGE_DYNAMIC), "image:qoi");
  EXPECT_TRUE(m_channel->checkFrameEncodersChanged());
}

}  // namespace zor_encoder_choice_test
