// The viewer's display channel against a fake connection and the picture module's built-in
// decoders: the codec request under the client settings, the decoder choice for the server's
// proposals, frame streams opened and ended with their answers, the hand-over of frame slices and
// cursor images to the decode requests, layouts and pointer positions, and the refusals.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "zor_common/base/ref_ptr.h"
#include "zor_common/containers/array.h"
#include "zor_common/containers/list.h"
#include "zor_common/negotiation/frame_codec_proposal.h"
#include "zor_common/negotiation/frame_codec_request.h"
#include "zor_common/picture/i_frame_decoder.h"
#include "zor_common/picture/i_frame_encoder.h"
#include "zor_common/reflection/class_guids_picture.h"
#include "zor_common/reflection/class_guids_remote.h"
#include "zor_common/remote/i_display_remote_messages.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/system/display_layout.h"
#include "zor_common/system/monitor_records.h"
#include "zor_core/core_test_support.h"
#include "zor_core/transport/data_message.h"
#include "zor_remote/channels/client_display_remote_channel.h"
#include "zor_remote/fake_client_connection.h"
#include "zor_remote/remote_test_support.h"

namespace client_display_channel_test {

using namespace zor;
using zor_core_test::captureStdout;
using zor_core_test::contains;
using zor_remote_test::FakeClientConnection;

// A frame update as the reader hands it over; the real message class is not the channel's.
class FakeFrameUpdate
    : public zor_core_test::RecordingFake<IFrameUpdateDisplayRemoteMessage> {
 public:
  FakeFrameUpdate(uint32_t p_stream, uint64_t p_frame) : m_stream(p_stream), m_frame(p_frame) {}
  // Answers for the frame update GUID and no other, so code that asks a message for its class by
  // GUID takes this fake for a frame update.
  bool_t findClassGUID(const GUID_t& p_guid) const override {
    return p_guid == ZOR_FRAME_UPDATE_DISPLAY_REMOTE_MESSAGE_CLASS_GUID ? TRUE : FALSE;
  }
  uint32_t getFrameStreamID() const override { return m_stream; }
  uint64_t getFrameID() const override { return m_frame; }
  // The fixed answers from here on differ from one another, so two arguments swapped on the way to
  // the decode request show up in the comparisons.
  uint8_t getSlice() const override { return 2; }
  uint32_t getWidth() const override { return 640; }
  uint32_t getHeight() const override { return 480; }
  uint64_t getVideoFrameID() const override { return 33; }
  IDiffmap* getDiffmap(bool_t) const override { return nullptr; }
  uint32_t getUncompressedSize() const override { return 1234; }
  // Has an effect once the stream is gone: the channel then has to send the acknowledgement
  // itself, and the stream test counts it.
  bool_t isAckRequested() const override { return TRUE; }

 private:
  uint32_t m_stream;
  uint64_t m_frame;
};

template <typename I>
RefPtr<I> make(const GUID_t& p_guid) {
  // adopt takes over the reference the factory's object comes with, so the RefPtr releases it
  // without a further release by the test.
  RefPtr<I> made = RefPtr<I>::adopt(zor_createObjectAs<I>(p_guid));
  // An EXPECT rather than an ASSERT, since the fatal form returns without a value and does not
  // compile in a function that returns one.
  EXPECT_NE(made.get(), nullptr);
  return made;
}

// What onPointer() was last told, with a call count so that a missing or doubled call is noticed
// as well as a wrong position.
struct PointerSeen {
  int m_calls = 0;
  int32_t m_x = 0;
  int32_t m_y = 0;
};
// The callback is a plain function without a context argument, so its record has to be reachable
// from anywhere. It keeps its values between tests and is cleared by the test that uses it.
PointerSeen& pointerSeen() {
  static PointerSeen s_seen;
  return s_seen;
}
bool_t onPointer(IClientToServerRemoteConnection*, int32_t p_x, int32_t p_y) {
  // The braces are evaluated before the assignment, so the old count is read first and then
  // replaced together with the position.
  pointerSeen() = {pointerSeen().m_calls + 1, p_x, p_y};
  return TRUE;
}
int& layoutCalls() {
  static int s_calls = 0;
  return s_calls;
}
// Counts calls only; the content of a layout is checked through the log line the channel writes.
bool_t onLayout(IClientToServerRemoteConnection*, const DisplayLayout&, const Rect<int>&) {
  ++layoutCalls();
  return TRUE;
}

class ClientDisplayChannelTest : public zor_remote_test::RemoteModuleReady {
 protected:
  void SetUp() override {
    RemoteModuleReady::SetUp();
    m_connection = new FakeClientConnection();
    // The channel is made through the factory by its GUID and used through its interface, so the
    // registration is tested too; the cast below confirms which class came back.
    m_channel = zor_createObjectAs<IClientDisplayRemoteChannel>(ZOR_CLIENT_DISPLAY_REMOTE_CHANNEL_CLASS_GUID);
    ASSERT_NE(m_channel, nullptr);
    ASSERT_EQ(dynamic_cast<ClientDisplayRemoteChannel*>(m_channel) != nullptr, true);
    m_data = RefPtr<DataMessage>::adopt(new DataMessage());
  }
  void TearDown() override {
    // The channel is released first, as a test may leave it started on the connection.
    m_channel->release();
    m_connection->release();
    RemoteModuleReady::TearDown();
  }

  // The codec names of the last codec request sent.
  std::vector<std::string> requestedCodecs() {
    std::vector<IFrameCodecsDisplayRequestRemoteMessage*> sent =
        m_connection->sentOf<IFrameCodecsDisplayRequestRemoteMessage>();
    std::vector<std::string> names;
    if (sent.empty()) {
      // A marker of its own, because an empty result already means something else: a request that
      // was sent and holds no codecs, as the cases without names or modules expect.
      return {"(none sent)"};
    }
    const Array<FrameCodecRequest>& codecs = sent.back()->getCodecs();
    for (size_t i = 0; i < codecs.getSize(); ++i) {
      names.push_back(std::string(codecs[i].m_codecName.getData()) + "/" + codecs[i].m_codecImplementation.getData());
    }
    return names;
  }

  // A codec response with the QOI encoder's first proposal once per adapter, and one for a codec no
  // decoder serves.
  bool_t answerCodecs(const std::vector<uint64_t>& p_qoiAdapters) {
    // A real encoder supplies the proposal, so its remaining fields agree with what the QOI
    // decoder can accept; only the adapter or the codec name is changed below.
    RefPtr<IFrameEncoder> encoder = make<IFrameEncoder>(ZOR_QOI_FRAME_ENCODER_CLASS_GUID);
    List<FrameCodecProposal*> proposals;
    encoder->getCodecProposals(proposals);
    RefPtr<IFrameCodecsDisplayResponseRemoteMessage> response =
        make<IFrameCodecsDisplayResponseRemoteMessage>(ZOR_FRAME_CODECS_DISPLAY_RESPONSE_REMOTE_MESSAGE_CLASS_GUID);
    for (uint64_t adapter : p_qoiAdapters) {
      // The first star gives the stored pointer and the second the proposal, so this is a copy.
      // Each adapter can be changed without touching the encoder's own proposal.
      FrameCodecProposal proposal = **proposals.beginConst();
      proposal.m_adapterID = adapter;
      response->getMutableCodecs().pushBack(proposal);
    }
    FrameCodecProposal other = **proposals.beginConst();
    // Added on every call, so the message holds one codec more than the adapters given: {0,
    // 0x1002} makes 3.
    other.m_codecName = String("h264");
    response->getMutableCodecs().pushBack(other);
    // The list holds bare pointers whose references were left to the caller. They are dropped
    // here, after the last copy has been taken.
    for (FrameCodecProposal* proposal : proposals) {
      proposal->release();
    }
    return m_channel->handleMessage(response.get(), m_data.get());
  }

  // Returns whether the channel's answer was positive. The adapter is not set, and the log lines
  // expected by the tests show it as 0x0.
  bool startStream(uint32_t p_stream, const char* p_codec, FrameLayerTypeEnum p_layer, std::string* p_log = nullptr) {
    RefPtr<IFrameStreamStartDisplayRequestRemoteMessage> request =
        make<IFrameStreamStartDisplayRequestRemoteMessage>(ZOR_FRAME_STREAM_START_DISPLAY_REQUEST_REMOTE_MESSAGE_CLASS_GUID);
    request->setFrameStreamID(p_stream);
    request->setCodecName(String(p_codec));
    request->setScreenIndex(1);
    request->setLayer(p_layer);
    // Handling the message succeeds even when the stream is refused; the refusal travels in the
    // answer and in the log, which is why both are examined.
    const std::string log = captureStdout([&] { EXPECT_TRUE(m_channel->handleMessage(request.get(), m_data.get())); });
    if (p_log != nullptr) {
      *p_log = log;
    }
    std::vector<IFrameStreamStartDisplayResponseRemoteMessage*> answers =
        m_connection->sentOf<IFrameStreamStartDisplayResponseRemoteMessage>();
    EXPECT_FALSE(answers.empty());
    // The check above does not stop the function, so this return keeps back() away from an empty
    // vector.
    if (answers.empty()) {
      return false;
    }
    // The fake keeps all the answers of the test, so matching the request ID proves that the last
    // one belongs to this request and not to an earlier start.
    EXPECT_EQ(answers.back()->getRequestID(), request->getRequestID());
    EXPECT_EQ(answers.back()->getFrameStreamID(), p_stream);
    return !answers.back()->isNegative();
  }

  bool endStream(uint32_t p_stream) {
    RefPtr<IFrameStreamEndDisplayRequestRemoteMessage> request =
        make<IFrameStreamEndDisplayRequestRemoteMessage>(ZOR_FRAME_STREAM_END_DISPLAY_REQUEST_REMOTE_MESSAGE_CLASS_GUID);
    request->setFrameStreamID(p_stream);
    EXPECT_TRUE(m_channel->handleMessage(request.get(), m_data.get()));
    std::vector<IFrameStreamEndDisplayResponseRemoteMessage*> answers =
        m_connection->sentOf<IFrameStreamEndDisplayResponseRemoteMessage>();
    // Judged by the last answer, so a second end of the same stream gives false although the
    // positive answer to the first is still in the list.
    return !answers.empty() && !answers.back()->isNegative();
  }

  // Bare pointers, each holding one reference that TearDown gives back. A test that swaps the
  // connection has to release the old one itself.
  FakeClientConnection* m_connection = nullptr;
  IClientDisplayRemoteChannel* m_channel = nullptr;
  RefPtr<DataMessage> m_data;
};

TEST(ClientDisplayChannelRules, DecoderKeysAndPoolSizes) {
  // The key is the adapter in lower-case hexadecimal, without prefix or leading zeros, then a bar
  // and the codec name: 0x1002 with vp9 gives "1002|vp9".
  EXPECT_STREQ(zor_getFrameDecoderKey(0, String("h264")).getData(), "0|h264");
  EXPECT_STREQ(zor_getFrameDecoderKey(0x1002, String("vp9")).getData(), "1002|vp9");
  EXPECT_STREQ(zor_getFrameDecoderKey(0xFFFFFFFFFFFFFFFFull, String("qoi")).getData(), "ffffffffffffffff|qoi");
  // Multi-slice makes a difference for LARGE_DYNAMIC here, 4 threads with it and 1 without. The
  // cast value 9 checks that a layer the function does not treat specially gets 8.
  const struct {
    FrameLayerTypeEnum m_layer;
    bool_t m_multiSlice;
    uint32_t m_size;
  } cases[] = {{FrameLayerTypeEnum::NONE, FALSE, 8},          {FrameLayerTypeEnum::SMALL_DYNAMIC, FALSE, 4},
               {FrameLayerTypeEnum::LARGE_DYNAMIC, TRUE, 4},  {FrameLayerTypeEnum::LARGE_DYNAMIC, FALSE, 1},
               {FrameLayerTypeEnum::QUALITY_UPDATE, TRUE, 8}, {static_cast<FrameLayerTypeEnum>(9), FALSE, 8}};
  for (const auto& c : cases) {
    EXPECT_EQ(zor_getFrameStreamPoolSize(c.m_layer, c.m_multiSlice), c.m_size) << static_cast<int>(c.m_layer);
  }
}

TEST_F(ClientDisplayChannelTest, TheCodecRequestHoldsTheUsableRequestsOfTheListedDecoders) {
  const ClientRemoteSettings defaults;
  // The default lists are pinned as text because the cases below rely on them wherever they leave
  // a setting alone.
  EXPECT_STREQ(defaults.m_display.m_codecModules.getData(), "ffmpeg, turbojpeg, stb_image, qoi");
  EXPECT_STREQ(defaults.m_display.m_codecNames.getData(), "av1, h264, vp9, mpeg1video, jpeg, qoi");
  const struct {
    const char* m_name;
    // Null keeps the default list while an empty string replaces it with nothing, so the two are
    // different cases.
    const char* m_modules;
    const char* m_names;
    std::vector<std::string> m_codecs;
  } cases[] = {
      {"defaults", nullptr, nullptr, {"jpeg/", "qoi/"}},
      {"no blank after the comma", nullptr, "jpeg,qoi", {"jpeg/", "qoi/"}},
      {"two blanks leave one on the name", nullptr, "jpeg,  qoi", {"jpeg/"}},
      {"one module", "qoi", nullptr, {"qoi/"}},
      {"no names", nullptr, "", {}},
      {"no modules", "", nullptr, {}},
  };
  // One blank after a comma is dropped and no more: "jpeg,  qoi" yields "jpeg" and " qoi", and the
  // second matches no decoder, so only jpeg is requested. With either list empty a request still
  // goes out, holding no codecs.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.m_name);
    // Starts from fresh settings each time, so a list set by one case does not stay for the next.
    m_connection->m_clientSettings = ClientRemoteSettings();
    if (c.m_modules != nullptr) {
      m_connection->m_clientSettings.m_display.m_codecModules = String(c.m_modules);
    }
    if (c.m_names != nullptr) {
      m_connection->m_clientSettings.m_display.m_codecNames = String(c.m_names);
    }
    ASSERT_TRUE(m_channel->start(m_connection));
    EXPECT_EQ(requestedCodecs(), c.m_codecs);
    ASSERT_TRUE(m_channel->stop());
  }
  const std::string log = captureStdout([&] {
    // The loop has just stopped the channel, so it has no connection now. Each call is refused for
    // that reason, and handleMessage() reports the connection although its message is null too.
    EXPECT_FALSE(m_channel->stop());
    EXPECT_FALSE(m_channel->start(nullptr));
    EXPECT_FALSE(m_channel->updateFrameCodecs(nullptr));
    EXPECT_FALSE(m_channel->handleMessage(nullptr, nullptr));
  });
  for (const char* line : {"Cannot stop display channel with NULL connection", "Cannot start display channel with NULL connection",
                           "Cannot update frame codecs with NULL connection", "Cannot handle messages with NULL connection"}) {
    EXPECT_TRUE(contains(log, line)) << log;
  }
}

TEST_F(ClientDisplayChannelTest, OneDecoderIsChosenPerProposedAdapterAndCodec) {
  ASSERT_TRUE(m_channel->start(m_connection));
  // The request alone gives no decoder; one is stored only after the server's proposals have been
  // handled.
  std::string log = captureStdout([&] { EXPECT_EQ(m_channel->getFrameDecoder(0, String("qoi")), nullptr); });
  EXPECT_TRUE(contains(log, "Unable to get frame encoder for adapterID:0x0, codec:qoi. No available decoders")) << log;
  // Two QOI proposals plus the h264 one that answerCodecs() adds make the 3 codecs of the log
  // line, although only two decoders come of them.
  log = captureStdout([&] { ASSERT_TRUE(answerCodecs({0, 0x1002})); });
  EXPECT_TRUE(contains(log, "Received frame codecs response message with 3 codecs")) << log;
  EXPECT_TRUE(contains(log, "Selected decoder:qoi v")) << log;
  EXPECT_TRUE(contains(log, "for adapterID:0x1002, codec:qoi (video:FALSE, lossless:TRUE")) << log;
  // Each successful lookup hands out a reference that the caller has to release, here at the end
  // of the test.
  IFrameDecoder* first = m_channel->getFrameDecoder(0, String("qoi"));
  IFrameDecoder* second = m_channel->getFrameDecoder(0x1002, String("qoi"));
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  // Adapter and codec together select a decoder, so the same codec on two adapters gives two
  // objects.
  EXPECT_NE(first, second);
  log = captureStdout([&] { EXPECT_EQ(m_channel->getFrameDecoder(0, String("h264")), nullptr); });
  EXPECT_TRUE(contains(log, "Unable to get frame encoder for adapterID:0x0, codec:h264")) << log;
  // A repeated proposal leaves the stored decoder; a renegotiation drops it, and the reference
  // handed out keeps it alive.
  ASSERT_TRUE(answerCodecs({0}));
  IFrameDecoder* again = m_channel->getFrameDecoder(0, String("qoi"));
  // Comparing addresses is conclusive because the first reference is still held, so a new decoder
  // could not have been placed at the same address.
  EXPECT_EQ(again, first);
  again->release();
  // With a connection in place a null argument is accepted, unlike the same call on the stopped
  // channel in the test before.
  ASSERT_TRUE(m_channel->updateFrameCodecs(nullptr));
  EXPECT_EQ(captureStdout([&] { EXPECT_EQ(m_channel->getFrameDecoder(0, String("qoi")), nullptr); }).empty(), false);
  // The channel has dropped this decoder by now, so reading its name works only through the
  // reference taken earlier.
  EXPECT_STREQ(first->getLibName().getData(), "qoi");
  first->release();
  second->release();
}

TEST_F(ClientDisplayChannelTest, FrameStreamsOpenEndAndCarryTheirSlicesToTheDecodeRequest) {
  ASSERT_TRUE(m_channel->start(m_connection));
  std::string log;
  // No proposals have been handled yet, so there is no decoder for any codec. The refusal must not
  // leave the number taken, as stream 5 is opened for real further down.
  EXPECT_FALSE(startStream(5, "qoi", FrameLayerTypeEnum::SMALL_DYNAMIC, &log));
  EXPECT_TRUE(contains(log, "Unable to start frame stream:5 with adapterID:0x0, codec:qoi. No decoder available")) << log;
  ASSERT_TRUE(answerCodecs({0}));
  // The other way to be refused: decoders are stored now, but none under the key for h264.
  EXPECT_FALSE(startStream(6, "h264", FrameLayerTypeEnum::SMALL_DYNAMIC, &log));
  EXPECT_TRUE(contains(log, "Cannot find frame decoder")) << log;
  ASSERT_TRUE(startStream(5, "qoi", FrameLayerTypeEnum::LARGE_DYNAMIC, &log));
  EXPECT_TRUE(contains(log, "Started frame stream:5 (codec:qoi, screen:1, adapterID:0x0, layer:LargeDynamic)")) << log;
  FakeFrameUpdate update(5, 70);
  ASSERT_TRUE(m_channel->handleMessage(&update, m_data.get()));
  ASSERT_EQ(m_connection->m_frameRequests.size(), 1u);
  // A copy, because it is compared again after a further request has been added to the list.
  const zor_remote_test::FrameDecodeCall first = m_connection->m_frameRequests[0];
  EXPECT_EQ(first.m_screenIndex, 1u);
  EXPECT_EQ(first.m_layer, FrameLayerTypeEnum::LARGE_DYNAMIC);
  EXPECT_EQ(first.m_frameStreamID, 5u);
  EXPECT_EQ(first.m_frameID, 70u);
  EXPECT_EQ(first.m_slice, 2);
  EXPECT_TRUE(first.m_ackRequested);
  // Both belong to the stream and not to the message, which is why only their presence can be
  // checked here; the waiting test looks into them.
  EXPECT_NE(first.m_decoderContext, nullptr);
  EXPECT_NE(first.m_pool, nullptr);
  // The data message is passed on by address, so the decode request works on the very object the
  // channel received.
  EXPECT_EQ(first.m_message, m_data.get());
  EXPECT_EQ(first.m_width, 640u);
  EXPECT_EQ(first.m_height, 480u);
  EXPECT_EQ(first.m_videoFrameID, 33u);
  EXPECT_EQ(first.m_uncompressedSize, 1234u);
  // A second start of the same stream is refused and leaves the first one serving.
  EXPECT_FALSE(startStream(5, "qoi", FrameLayerTypeEnum::SMALL_DYNAMIC, &log));
  EXPECT_TRUE(contains(log, "Frame stream:5 already exists")) << log;
  ASSERT_TRUE(m_channel->handleMessage(&update, m_data.get()));
  ASSERT_EQ(m_connection->m_frameRequests.size(), 2u);
  // The same context and the unchanged layer show that the refused start replaced nothing: it
  // asked for SMALL_DYNAMIC, and the request still says LARGE_DYNAMIC.
  EXPECT_EQ(m_connection->m_frameRequests[1].m_decoderContext, first.m_decoderContext);
  EXPECT_EQ(m_connection->m_frameRequests[1].m_layer, FrameLayerTypeEnum::LARGE_DYNAMIC);
  EXPECT_TRUE(endStream(5));
  // A slice can arrive after its stream has ended, so this is logged and still counts as handled
  // instead of failing the message.
  log = captureStdout([&] { ASSERT_TRUE(m_channel->handleMessage(&update, m_data.get())); });
  EXPECT_TRUE(contains(log, "Unable to decompress frame data. Frame stream:5 doesn't exist")) << log;
  EXPECT_EQ(m_connection->m_frameRequests.size(), 2u);
  // The slice asked for an acknowledgement: the server hears of it, so its flow control moves on.
  const std::vector<IFrameAckDisplayRemoteMessage*> acks = m_connection->sentOf<IFrameAckDisplayRemoteMessage>();
  // Exactly one: the two slices passed to the decode request got no acknowledgement from the
  // channel, only the one that found no stream.
  ASSERT_EQ(acks.size(), 1u);
  EXPECT_EQ(acks[0]->getFrameStreamID(), 5u);
  EXPECT_EQ(acks[0]->getFrameID(), 70u);
  // Ending is not repeatable. The stream was removed by the first request, so the second gets a
  // negative answer.
  log = captureStdout([&] { EXPECT_FALSE(endStream(5)); });
  EXPECT_TRUE(contains(log, "Received frame stream end message for unknown stream:5. It cannot be ended")) << log;
  // A renegotiation ends every stream.
  ASSERT_TRUE(startStream(8, "qoi", FrameLayerTypeEnum::NONE));
  // No end request is sent for stream 8; renegotiating alone has to remove it, and the late slice
  // below proves that it did.
  ASSERT_TRUE(m_channel->updateFrameCodecs(nullptr));
  FakeFrameUpdate late(8, 71);
  log = captureStdout([&] { ASSERT_TRUE(m_channel->handleMessage(&late, m_data.get())); });
  EXPECT_TRUE(contains(log, "Frame stream:8 doesn't exist")) << log;
}

TEST_F(ClientDisplayChannelTest, CursorsPointerPositionsAndLayoutsReachTheConnection) {
  // Hooks of the fake connection, set before start() so that no call can be missed.
  m_connection->m_onPointerPosition = &onPointer;
  m_connection->m_onLayout = &onLayout;
  // The records are statics, so whatever an earlier use left there has to be cleared for the
  // counts below to hold.
  pointerSeen() = {};
  layoutCalls() = 0;
  ASSERT_TRUE(m_channel->start(m_connection));
  RefPtr<ICursorUpdateDisplayRemoteMessage> cursor =
      make<ICursorUpdateDisplayRemoteMessage>(ZOR_CURSOR_UPDATE_DISPLAY_REMOTE_MESSAGE_CLASS_GUID);
  cursor->setScreenIndex(2);
  cursor->setFrameID(9);
  cursor->setImageFormat(String("qoi"));
  // A negative hot spot shows that the sign survives the way to the decode request.
  cursor->setHotSpotX(-4);
  cursor->setHotSpotY(7);
  cursor->setCursorType(PointerCursorTypeEnum::MONOCHROME);
  cursor->setCompressionFormat(String("lz4"));
  cursor->setUncompressedSize(300);
  ASSERT_TRUE(m_channel->handleMessage(cursor.get(), m_data.get()));
  // The same message is sent twice to compare the pools of two requests.
  ASSERT_TRUE(m_channel->handleMessage(cursor.get(), m_data.get()));
  ASSERT_EQ(m_connection->m_cursorRequests.size(), 2u);
  const zor_remote_test::CursorDecodeCall& call = m_connection->m_cursorRequests[0];
  EXPECT_EQ(call.m_screenIndex, 2u);
  EXPECT_EQ(call.m_frameID, 9u);
  EXPECT_EQ(call.m_imageFormat, "qoi");
  EXPECT_EQ(call.m_hotSpotX, -4);
  EXPECT_EQ(call.m_hotSpotY, 7);
  EXPECT_EQ(call.m_cursorType, PointerCursorTypeEnum::MONOCHROME);
  EXPECT_EQ(call.m_compression, "lz4");
  EXPECT_EQ(call.m_uncompressedSize, 300u);
  ASSERT_NE(call.m_pool, nullptr);
  // Cursor images share one pool instead of getting a new one for each image.
  EXPECT_EQ(m_connection->m_cursorRequests[1].m_pool, call.m_pool);

  RefPtr<IPointerPositionDisplayRemoteMessage> position =
      make<IPointerPositionDisplayRemoteMessage>(ZOR_POINTER_POSITION_DISPLAY_REMOTE_MESSAGE_CLASS_GUID);
  // Positions arrive as fractions and are cut towards zero: 10.9 becomes 10 and -3.7 becomes -3,
  // where rounding down would give -4.
  position->setX(10.9);
  position->setY(-3.7);
  ASSERT_TRUE(m_channel->handleMessage(position.get(), m_data.get()));
  EXPECT_EQ(pointerSeen().m_calls, 1);
  EXPECT_EQ(pointerSeen().m_x, 10);
  EXPECT_EQ(pointerSeen().m_y, -3);

  // The cases cover the wording: "monitor" for exactly 1 and "monitors" for 0 and 3, size shown
  // for active displays only, and the primary mark on A but not on C.
  const struct {
    std::vector<std::pair<const char*, bool>> m_displays;
    const char* m_line;
  } layouts[] = {
      {{}, "Received 0 monitors: 0 active{}, 0 inactive{}"},
      {{{"A", true}}, "Received 1 monitor: 1 active{A:1920x1080(primary)}, 0 inactive{}"},
      {{{"A", true}, {"B", false}, {"C", true}}, "Received 3 monitors: 2 active{A:1920x1080(primary), C:1920x1080}, 1 inactive{B}"},
  };
  for (const auto& l : layouts) {
    RefPtr<ILayoutGetDisplayResponseRemoteMessage> response =
        make<ILayoutGetDisplayResponseRemoteMessage>(ZOR_LAYOUT_GET_DISPLAY_RESPONSE_REMOTE_MESSAGE_CLASS_GUID);
    DisplayLayout& layout = response->getMutableDisplayLayout();
    for (const auto& d : l.m_displays) {
      MonitorDisplay display;
      display.m_name = String(d.first);
      display.m_rect = Rect<int32_t>(0, 0, 1920, 1080);
      display.m_active = d.second ? TRUE : FALSE;
      // Stored under the display's own name, which is also how the primary one is named below.
      layout.m_monitorDisplays.pushBack(display.m_name, display, nullptr);
    }
    // Set even when the list is empty; with no display of that name, the line simply has no
    // primary mark.
    layout.m_primaryDisplay = String("A");
    const std::string log = captureStdout([&] { ASSERT_TRUE(m_channel->handleMessage(response.get(), m_data.get())); });
    EXPECT_TRUE(contains(log, l.m_line)) << log;
  }
  // One call per response, so an empty layout is passed on as well.
  EXPECT_EQ(layoutCalls(), 3);

  RefPtr<ILayoutChangedEventDisplayRemoteMessage> changed =
      make<ILayoutChangedEventDisplayRemoteMessage>(ZOR_LAYOUT_CHANGED_EVENT_DISPLAY_REMOTE_MESSAGE_CLASS_GUID);
  // The event makes the channel ask for the layout. The count of 1 below also shows that neither
  // start() nor the three responses asked for it.
  ASSERT_TRUE(m_channel->handleMessage(changed.get(), m_data.get()));
  EXPECT_EQ(m_connection->sentOf<ILayoutGetDisplayRequestRemoteMessage>().size(), 1u);
  // A message of another kind changes nothing.
  RefPtr<ICursorAckDisplayRemoteMessage> other =
      make<ICursorAckDisplayRemoteMessage>(ZOR_CURSOR_ACK_DISPLAY_REMOTE_MESSAGE_CLASS_GUID);
  const size_t sent = m_connection->sentClassNames().size();
  // An unexpected kind of message is accepted without complaint; the unchanged number of sent
  // messages shows that it is not answered.
  EXPECT_TRUE(m_channel->handleMessage(other.get(), m_data.get()));
  EXPECT_EQ(m_connection->sentClassNames().size(), sent);
}

// A connection whose frame decode request waits, as one does while the pipeline has no room, until
// the test lets it go; then it asks the context and the pool it was handed.
class WaitingConnection : public FakeClientConnection {
 public:
  bool_t frameDecodeRequest(uint32_t p_screenIndex, FrameLayerTypeEnum p_layer, uint32_t p_frameStreamID,
                            uint64_t p_frameID, uint8_t p_slice, bool_t p_ackRequested,
                            IFrameDecoderContext* p_decoderContext, ThreadPool* p_pool, DataMessage* p_message,
                            uint32_t p_width, uint32_t p_height, uint64_t p_videoFrameID, IDiffmap* p_diffmap,
                            uint32_t p_uncompressedSize) override {
    {
      // The flag is set and the wait begun under one lock, so the test cannot miss the change. The
      // wait gives the mutex up, which lets waitUntilWaiting() and open() take it.
      std::unique_lock<std::mutex> lock(m_gateMutex);
      m_waiting = true;
      m_gateChanged.notify_all();
      m_gateChanged.wait(lock, [&] { return m_open; });
    }
    // Read only after the gate opens, when the stream has been ended by the other thread. These
    // calls need the pool and context to be still alive, which is the point of the test.
    m_poolThreads = p_pool->getNumOfThreads();
    m_contextClass = p_decoderContext->getClassName().getData();
    // The base class records the call, so m_frameRequests is filled here as with the ordinary
    // fake.
    return FakeClientConnection::frameDecodeRequest(p_screenIndex, p_layer, p_frameStreamID, p_frameID, p_slice,
                                                    p_ackRequested, p_decoderContext, p_pool, p_message, p_width,
                                                    p_height, p_videoFrameID, p_diffmap, p_uncompressedSize);
  }
  bool waitUntilWaiting() {
    std::unique_lock<std::mutex> lock(m_gateMutex);
    // The limit turns a frame that never arrives into a false result instead of a test that hangs.
    // The predicate also covers a request that was already waiting before this call.
    return m_gateChanged.wait_for(lock, std::chrono::seconds(10), [&] { return m_waiting; });
  }
  void open() {
    std::lock_guard<std::mutex> lock(m_gateMutex);
    // Stays true, so a request that arrives after this passes without waiting.
    m_open = true;
    m_gateChanged.notify_all();
  }

  // Guards the two flags only. The pool size and context class are written by the reader thread
  // without it and may be read once that thread has been joined.
  std::mutex m_gateMutex;
  std::condition_variable m_gateChanged;
  bool m_waiting = false;
  bool m_open = false;
  uint32_t m_poolThreads = 0;
  std::string m_contextClass;
};

TEST_F(ClientDisplayChannelTest, AWaitingDecodeRequestHoldsNoLockAndItsStreamLivesOnForIt) {
  // The fixture's connection is replaced before the channel has been started on it. TearDown then
  // releases the waiting one through m_connection.
  m_connection->release();
  WaitingConnection* connection = new WaitingConnection();
  m_connection = connection;
  ASSERT_TRUE(m_channel->start(m_connection));
  FakeFrameUpdate update(5, 70);
  // Every message on the reader's thread, as the connection hands them.
  std::thread reader([&] {
    // The setup runs on the reader thread too, so the frame is handled by the same thread that
    // opened the stream, and that thread is the one that gets stuck in the decode request.
    EXPECT_TRUE(answerCodecs({0}));
    EXPECT_TRUE(startStream(5, "qoi", FrameLayerTypeEnum::LARGE_DYNAMIC));
    EXPECT_TRUE(m_channel->handleMessage(&update, m_data.get()));
  });
  // The gate is opened and the thread joined before failing, because FAIL returns and destroying a
  // thread that is still joinable ends the process.
  if (!connection->waitUntilWaiting()) {
    connection->open();
    reader.join();
    FAIL() << "the frame never reached the decode request";
  }
  // Another thread renegotiates meanwhile: it ends the stream without waiting for the request.
  std::future<bool_t> renegotiated =
      std::async(std::launch::async, [&] { return m_channel->updateFrameCodecs(nullptr); });
  // Taken while the gate is still closed, so ready means that the renegotiation finished although
  // a decode request was waiting. A lock held across that request would make this time out.
  const bool returned = renegotiated.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
  // Opened before anything is checked, so that even a blocked renegotiation can go on and neither
  // the join nor the future hangs.
  connection->open();
  // After the join, the values written by the reader thread can be read here without a lock.
  reader.join();
  EXPECT_TRUE(returned) << "the renegotiation waited for the decode request";
  EXPECT_TRUE(renegotiated.get());
  ASSERT_EQ(m_connection->m_frameRequests.size(), 1u);
  // 4 is the size zor_getFrameStreamPoolSize() gives for LARGE_DYNAMIC with multi-slice; without
  // it the pool would have 1 thread.
  EXPECT_EQ(connection->m_poolThreads, 4u) << "the ended stream's pool of a multi-slice codec, still there";
  EXPECT_EQ(connection->m_contextClass, "QoiFrameDecoderContext") << "the ended stream's decoder context, still there";
}

}  // namespace client_display_channel_test
