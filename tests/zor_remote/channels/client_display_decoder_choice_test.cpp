// The viewer display channel's choice of a decoder among registered fake decoders whose library
// name, version and codec requests a test sets: the strictly higher rating wins and the first of
// equal ones, a library once chosen refuses its older versions, a request naming a hardware device
// is used only with hardware decoding, and a decoder that will not initialise is not stored.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zor_common/base/ref_ptr.h"
#include "zor_common/containers/array.h"
#include "zor_common/containers/list.h"
#include "zor_common/negotiation/frame_codec_info.h"
#include "zor_common/negotiation/frame_codec_proposal.h"
#include "zor_common/negotiation/frame_codec_request.h"
#include "zor_common/picture/i_frame_decoder.h"
#include "zor_common/reflection/class_guids_remote.h"
#include "zor_common/remote/i_display_remote_messages.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_core/core_test_support.h"
#include "zor_core/transport/data_message.h"
#include "zor_picture/codec/frame_decoder.h"
#include "zor_picture/codec/frame_decoder_context.h"
#include "zor_remote/channels/client_display_remote_channel.h"
#include "zor_remote/fake_client_connection.h"
#include "zor_remote/remote_test_support.h"

namespace client_display_decoder_choice_test {

using namespace zor;
using zor_core_test::captureStdout;
using zor_core_test::contains;

// Tests fill this by braces without field names, so the field order is part of every profile:
// codec, rating, hardware device, implementation. An empty device stands for a request that needs
// no hardware.
struct RequestProfile {
  const char* m_codec;
  FrameCodecRatingEnum m_rating;
  const char* m_hardwareDevice;
  const char* m_implementation;
};

// What one fake decoder class answers.
struct DecoderProfile {
  // The defaults describe a decoder that offers nothing: with no requests, a fake class that a
  // test leaves alone takes no part in the choice.
  const char* m_lib = "";
  uint64_t m_version = 0;
  std::vector<RequestProfile> m_requests;
  // Kept last so that a braced profile can leave it out and still initialise; only the test of a
  // failing decoder writes the trailing false.
  bool m_initializes = true;
};

// One profile per template argument, held in a function static, because the fakes are made by the
// object factory and cannot be handed anything by the test. It outlives each test, so SetUp has to
// reset it.
template <int N>
DecoderProfile& profile() {
  static DecoderProfile s_profile;
  return s_profile;
}

// The version word: major in the top 24 bits, minor in the next 24, patch in the low 16.
uint64_t version(uint64_t p_major, uint64_t p_minor, uint64_t p_patch) {
  // The packing makes plain integer comparison follow version order: 2.1.0 is above 1.9.3 because
  // the major bits decide first, whatever the minor and patch hold. Nothing is masked, so a part
  // that is too wide would spill into its neighbour.
  return (p_major << 40) | (p_minor << 16) | p_patch;
}

constexpr GUID_t FAKE_A_GUID = zor_makeGUID("7b1e6f40-3c2a-4d11-9e55-0a0000000001");
constexpr GUID_t FAKE_B_GUID = zor_makeGUID("7b1e6f40-3c2a-4d11-9e55-0a0000000002");

struct FakeDecoderALevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("FakeFrameDecoderA", FAKE_A_GUID)
};
struct FakeDecoderBLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("FakeFrameDecoderB", FAKE_B_GUID)
};

// Both fakes share this body. Level supplies the class name and GUID, and N picks the profile that
// is read, so A answers from profile 0 and B from profile 1.
template <typename Self, typename Level, int N>
class FakeDecoderT : public ObjectLevelT<Self, FrameDecoder, Level> {
 public:
  const String& getLibName() const override {
    // A reference is returned, so the string has to outlive the call. The static belongs to one
    // instantiation, so A and B do not overwrite each other, and it is filled again on each call
    // to follow a changed profile.
    static String s_name;
    s_name = String(profile<N>().m_lib);
    return s_name;
  }
  uint64_t getLibVersion() const override { return profile<N>().m_version; }
  void getCodecRequests(List<FrameCodecRequest*>& p_requests) override {
    for (const RequestProfile& r : profile<N>().m_requests) {
      // A new request object is made for each entry on each call and only its pointer goes into
      // the list; the fake keeps none of them and does not release them.
      FrameCodecRequest* request = new FrameCodecRequest();
      request->m_codecName = r.m_codec;
      request->m_rating = r.m_rating;
      request->m_hardwareDeviceName = r.m_hardwareDevice;
      request->m_codecImplementation = r.m_implementation;
      // Optional here and optional in the proposals of answer(), so the cases differ only in
      // library, version, codec, rating, device and implementation.
      request->m_multiSlice = RequestTypeEnum::OPTIONAL;
      p_requests.pushBack(request);
    }
  }
  bool_t initialize(const FrameCodecInfo& p_info) override {
    // Stored even when initialisation is about to fail. getCodecInfo() hands it back, which is how
    // chosen() learns the implementation the channel settled on.
    m_info = p_info;
    return profile<N>().m_initializes ? TRUE : FALSE;
  }
  const FrameCodecInfo* getCodecInfo() const override { return &m_info; }
  IFrameDecoderContext* createFrameDecoderContext() override { return new FrameDecoderContext(); }

 private:
  FrameCodecInfo m_info;
};

class FakeDecoderA : public FakeDecoderT<FakeDecoderA, FakeDecoderALevel, 0> {};
class FakeDecoderB : public FakeDecoderT<FakeDecoderB, FakeDecoderBLevel, 1> {};

// The built-in decoders are registered too; the modules list leaves them out.
class DecoderChoiceTest : public zor_remote_test::RemoteModuleReady {
 protected:
  void SetUp() override {
    RemoteModuleReady::SetUp();
    zor_addObjectAllocator<FakeDecoderA>();
    zor_addObjectAllocator<FakeDecoderB>();
    // Without this reset, the profiles of the previous test would still be offered, since the
    // statics live as long as the process.
    profile<0>() = DecoderProfile();
    profile<1>() = DecoderProfile();
    m_connection = new zor_remote_test::FakeClientConnection();
    // These names have to match the library names in the profiles. The codec list holds vp9 and
    // h264 but not av1, which lets a test propose a codec that nobody serves.
    m_connection->m_clientSettings.m_display.m_codecModules = String("liba, libb");
    m_connection->m_clientSettings.m_display.m_codecNames = String("vp9, h264");
    m_channel = new ClientDisplayRemoteChannel();
    m_data = RefPtr<DataMessage>::adopt(new DataMessage());
  }
  void TearDown() override {
    // The channel goes before the connection, because three of the four tests end with the channel
    // still started on it.
    m_channel->release();
    m_connection->release();
    RemoteModuleReady::TearDown();
  }

  // The codec names and implementations of the request the channel sent last.
  std::vector<std::string> requested() {
    std::vector<std::string> names;
    const auto sent = m_connection->sentOf<IFrameCodecsDisplayRequestRemoteMessage>();
    // Needs a request to have been sent already, since back() on an empty vector is undefined;
    // callers assert a successful start() first. Taking the last one matters where a test starts
    // the channel twice.
    const Array<FrameCodecRequest>& codecs = sent.back()->getCodecs();
    for (size_t i = 0; i < codecs.getSize(); ++i) {
      names.push_back(std::string(codecs[i].m_codecName.getData()) + "/" + codecs[i].m_codecImplementation.getData());
    }
    return names;
  }

  // Answers one proposal per codec, adapter 0, with the multi-slice flag optional.
  std::string answer(const std::vector<const char*>& p_codecs) {
    RefPtr<IFrameCodecsDisplayResponseRemoteMessage> response = RefPtr<IFrameCodecsDisplayResponseRemoteMessage>::adopt(
        zor_createObjectAs<IFrameCodecsDisplayResponseRemoteMessage>(ZOR_FRAME_CODECS_DISPLAY_RESPONSE_REMOTE_MESSAGE_CLASS_GUID));
    for (const char* codec : p_codecs) {
      FrameCodecProposal proposal;
      proposal.m_codecName = codec;
      proposal.m_multiSlice = ProposalTypeEnum::OPTIONAL;
      response->getMutableCodecs().pushBack(proposal);
    }
    // The choice is logged while the message is handled, so capturing around this one call is
    // enough to get the selection and failure lines.
    return captureStdout([&] { EXPECT_TRUE(m_channel->handleMessage(response.get(), m_data.get())); });
  }

  // The implementation of the decoder chosen for the codec on adapter 0, "(none)" without one.
  std::string chosen(const char* p_codec) {
    IFrameDecoder* decoder = nullptr;
    // A lookup that finds nothing writes a log line; the capture keeps it out of the test output.
    captureStdout([&] { decoder = m_channel->getFrameDecoder(0, String(p_codec)); });
    if (decoder == nullptr) {
      return "(none)";
    }
    // The text is copied into a std::string before the release below, as both pointers lead into
    // data tied to the decoder or its class.
    std::string text = std::string(decoder->getLibName().getData()) + " " +
                       decoder->getCodecInfo()->m_codecImplementation.getData();
    decoder->release();
    return text;
  }

  zor_remote_test::FakeClientConnection* m_connection = nullptr;
  ClientDisplayRemoteChannel* m_channel = nullptr;
  RefPtr<DataMessage> m_data;
};

TEST_F(DecoderChoiceTest, TheStrictlyHigherRatingWinsAndTheFirstOfEqualOnes) {
  // Within one library the later SUPER_FAST entry has to beat the earlier FAST one, so the result
  // cannot come from list order alone.
  profile<0>() = {"liba", version(1, 0, 0), {{"vp9", FrameCodecRatingEnum::FAST, "", "a-fast"},
                                          {"vp9", FrameCodecRatingEnum::SUPER_FAST, "", "a-super"}}};
  // b-super ties with a-super and loses because A comes first. For h264 the SLOW entry wins, being
  // the only one.
  profile<1>() = {"libb", version(1, 0, 0), {{"vp9", FrameCodecRatingEnum::SUPER_FAST, "", "b-super"},
                                          {"h264", FrameCodecRatingEnum::SLOW, "", "b-h264"}}};
  ASSERT_TRUE(m_channel->start(m_connection));
  // The request carries every usable entry, not just the best per codec, in decoder order and then
  // in profile order. The rating counts only once the server has answered.
  EXPECT_EQ(requested(), (std::vector<std::string>{"vp9/a-fast", "vp9/a-super", "vp9/b-super", "h264/b-h264"}));
  const std::string log = answer({"vp9", "h264", "av1"});
  EXPECT_EQ(chosen("vp9"), "liba a-super");
  EXPECT_EQ(chosen("h264"), "libb b-h264");
  EXPECT_EQ(chosen("av1"), "(none)");
  EXPECT_TRUE(contains(log, "Selected decoder:liba v1.0.0 (a-super) for adapterID:0x0, codec:vp9 (video:FALSE")) << log;
}

TEST_F(DecoderChoiceTest, ALibraryOnceChosenRefusesItsOlderVersions) {
  // Both classes report the same library; B is older, and rated higher for h264.
  profile<0>() = {"liba", version(2, 1, 0), {{"vp9", FrameCodecRatingEnum::NORMAL, "", "new"}}};
  // For vp9 this entry has the higher rating, yet 1.9.3 is below the 2.1.0 already picked from the
  // same library, so "new" stays.
  profile<1>() = {"liba", version(1, 9, 3), {{"h264", FrameCodecRatingEnum::FAST, "", "old"},
                                          {"vp9", FrameCodecRatingEnum::ULTRA_FAST, "", "old"}}};
  ASSERT_TRUE(m_channel->start(m_connection));
  // vp9 comes first so that liba 2.1.0 is already chosen when h264 is looked at; the only h264
  // entry is then 1.9.3 and is refused.
  answer({"vp9", "h264"});
  EXPECT_EQ(chosen("vp9"), "liba new");
  EXPECT_EQ(chosen("h264"), "(none)");
}

TEST_F(DecoderChoiceTest, AHardwareRequestIsUsedOnlyWithHardwareDecoding) {
  // The hardware entry is rated far above the software one, so whenever it is admitted it wins,
  // and "sw" can win only if it was left out.
  profile<0>() = {"liba", version(1, 0, 0), {{"vp9", FrameCodecRatingEnum::ULTRA_FAST, "/dev/dri/renderD128", "hw"},
                                          {"vp9", FrameCodecRatingEnum::SLOW, "", "sw"}}};
  for (const bool hardware : {true, false}) {
    SCOPED_TRACE(hardware ? "hardware" : "software");
    // Set before start(), because start() sends the codec request and the request already depends
    // on this setting.
    m_connection->m_clientSettings.m_display.m_hardwareDecoding = hardware ? 1 : 0;
    ASSERT_TRUE(m_channel->start(m_connection));
    EXPECT_EQ(requested(), hardware ? (std::vector<std::string>{"vp9/hw", "vp9/sw"}) : std::vector<std::string>{"vp9/sw"});
    answer({"vp9"});
    EXPECT_EQ(chosen("vp9"), hardware ? "liba hw" : "liba sw");
    // The same channel serves both rounds, so it is stopped before the next start.
    ASSERT_TRUE(m_channel->stop());
  }
}

TEST_F(DecoderChoiceTest, ADecoderThatDoesNotInitialiseIsNotStored) {
  // The trailing false makes initialize() fail after the channel has picked this decoder.
  profile<0>() = {"liba", version(1, 0, 0), {{"vp9", FrameCodecRatingEnum::FAST, "", ""}}, false};
  profile<1>() = {"libb", version(1, 0, 0), {{"h264", FrameCodecRatingEnum::FAST, "", ""}}};
  ASSERT_TRUE(m_channel->start(m_connection));
  const std::string log = answer({"vp9", "h264"});
  EXPECT_TRUE(contains(log, "Unable to initialize frame decoder for adapterID:0x0, codec:vp9")) << log;
  EXPECT_EQ(chosen("vp9"), "(none)");
  // The working decoder shows that one failure does not end the handling of the other proposals.
  // The blank after "libb" is the separator of chosen() followed by an empty implementation.
  EXPECT_EQ(chosen("h264"), "libb ");
}

}  // namespace client_display_decoder_choice_test
