// The wrappers of the audio family's messages: the slots that interface, wrapper and
// implementation share, and a bound wrapper answering as the module's own class. That every
// operation of their chains is forwarded is the forwarding walk's (zor_core/module_walks.h).
#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "zor_common/remote/i_audio_remote_messages.h"
#include "zor_common/remote/i_audio_remote_channels.h"
#include "zor_common/wrappers/w_audio_remote_channels.h"
#include "zor_common/wrappers/w_audio_remote_messages.h"
#include "zor_core/wrapper_test_support.h"
#include "zor_remote/messages/audio_remote_messages.h"
#include "zor_remote/remote_test_support.h"
#include "zor_sample/codec/audio_codec_records.h"

namespace zor_audio_wrappers_test {

using namespace zor;
using namespace zor_core_test;

using zor_remote_test::RemoteModuleReady;

// Checks two things about the audio message wrappers: that calls made on a wrapper reach the
// object it holds, and that interface, wrapper and implementation agree on the position of each
// virtual operation. The first part creates wrappers, changes them and looks at the result through
// the inner object or a copy. The second fills tables at run time with slot numbers taken from
// member pointers and compares them with fixed numbers. A wrapper must have initObjectInterface
// called on it before anything else, and it is freed by release, never by delete.
TEST_F(RemoteModuleReady, AudioWrappersAnswerAsTheModulesClassesAndKeepTheirByteArguments) {
  // The extended wrapper gives the test access to the inner object, which the plain wrappers below
  // are not asked for.
  auto* track = new ExtendedWrapper<zor::WTrackUpdateAudioRemoteMessage>();
  track->initObjectInterface();
  // The inner object must be the module's own class, not just something that implements the
  // interface. The check is fatal because the calls below rely on that object.
  ASSERT_NE(dynamic_cast<zor::TrackUpdateAudioRemoteMessage*>(track->inner()), nullptr);
  // The track and ack wrappers report short names while the codecs wrapper reports its full class
  // name. Code that compares class names has to expect these exact strings.
  EXPECT_STREQ(track->getClassName().getData(), "@1");
  // 255 is the largest value an unsigned byte holds: passed on through a signed byte it would come
  // back as -1, and through a narrower field it would be cut.
  track->setChannel(255);
  track->setAckRequested(TRUE);
  // Reading from the inner object instead of the wrapper shows that the setters forwarded their
  // arguments and did not keep them in the wrapper.
  auto* inner = dynamic_cast<zor::ITrackUpdateAudioRemoteMessage*>(track->inner());
  EXPECT_EQ(inner->getChannel(), 255);
  // The flag is compared with 1 and not merely tested for being non-zero, so a value altered on
  // the way would show.
  EXPECT_EQ(inner->isAckRequested(), 1);
  track->release();

  auto* ack = new zor::WTrackAckAudioRemoteMessage();
  ack->initObjectInterface();
  EXPECT_STREQ(ack->getClassName().getData(), "@2");
  ack->release();

  auto* codecs = new zor::WAudioCodecsAudioRequestRemoteMessage();
  codecs->initObjectInterface();
  EXPECT_STREQ(codecs->getClassName().getData(), "AudioCodecsAudioRequestRemoteMessage");
  zor::AudioCodecRequest request;
  request.m_codecName = "OggVorbis";
  // The record is added through the mutable getter and counted through the const one, so both must
  // lead to the same array. A getter that handed out a copy would leave the count at 0.
  codecs->getMutableCodecs().pushBack(request);
  EXPECT_EQ(codecs->getCodecs().getSize(), 1u);
  // The target of the copy is a complete wrapper of the same class, initialized before it receives
  // anything.
  auto* copy = new zor::WAudioCodecsAudioRequestRemoteMessage();
  copy->initObjectInterface();
  // The content flows from the argument into the object the call is made on: copy receives the
  // codec list of codecs.
  copy->copy_Backwards(codecs);
  // Fatal, because the next line reads element 0, which exists only if the list arrived.
  ASSERT_EQ(copy->getCodecs().getSize(), 1u);
  // Building a std::string makes this a comparison of text; two plain character pointers would be
  // compared by address.
  EXPECT_EQ(std::string(copy->getCodecs()[0].m_codecName.getData()), "OggVorbis");
  copy->release();
  codecs->release();
}

#if defined(__x86_64__) || defined(__aarch64__)
// One row of the message table: the slot found in each of the three classes and the number all of
// them must have. The macro below fills the fields by position, so their order here and there must
// stay the same.
struct SlotCase {
  const char* m_operation;
  size_t m_interface;
  size_t m_wrapper;
  size_t m_implementation;
  size_t m_expected;
};

#define ZOR_SLOT_CASE(p_class, p_operation, p_expected)                                                           \
  SlotCase {                                                                                                      \
    #p_class "::" #p_operation, zor_core_test::slotOf(&zor::I##p_class::p_operation),                               \
        zor_core_test::slotOf(&zor::W##p_class::p_operation), zor_core_test::slotOf(&zor::p_class::p_operation), \
        p_expected                                                                                                \
  }

// The same row without an implementation slot, for classes of which just the interface and the
// wrapper are compared.
struct ChannelSlotCase {
  const char* m_operation;
  size_t m_interface;
  size_t m_wrapper;
  size_t m_expected;
};

// Works like the macro above but never names the bare class, so a row compiles without a
// declaration of the implementation.
#define ZOR_CHANNEL_SLOT_CASE(p_class, p_operation, p_expected)                                     \
  ChannelSlotCase {                                                                                 \
    #p_class "::" #p_operation, zor_core_test::slotOf(&zor::I##p_class::p_operation),                 \
        zor_core_test::slotOf(&zor::W##p_class::p_operation), p_expected                              \
  }

// The two destructors and IObject's 41 operations take slots 0 to 42, the root's companion getter
// 43; an event's own operations start at 45, a request's at 49 and a response's at 48, after the
// family base's companion getter.
TEST(AudioInterfaceSlots, InterfaceWrapperAndImplementationShareTheFrozenSlots) {
  // Within a class the numbers run without a gap, in order of declaration, and end with the
  // class's reserved getter. The track update shows the sum: 13 getter and setter pairs from slot
  // 45 take 26 slots, 45 to 70, which puts the reserved getter at 71. The layout response has 5
  // pairs from 48 and its reserved getter at 58. An operation inserted in the middle would move
  // all those after it, and callers compiled against the old order would then reach the wrong
  // function. A message with no fields of its own has just the reserved getter to list.
  const std::vector<SlotCase> cases = {
      ZOR_SLOT_CASE(LayoutGetAudioRequestRemoteMessage, getLayoutGetAudioRequestRemoteMessageReserved, 49),
      ZOR_SLOT_CASE(LayoutGetAudioResponseRemoteMessage, getNumOfChannels, 48),
      ZOR_SLOT_CASE(LayoutGetAudioResponseRemoteMessage, setNumOfChannels, 49),
      ZOR_SLOT_CASE(LayoutGetAudioResponseRemoteMessage, getSamplesPerSec, 50),
      ZOR_SLOT_CASE(LayoutGetAudioResponseRemoteMessage, setSamplesPerSec, 51),
      ZOR_SLOT_CASE(LayoutGetAudioResponseRemoteMessage, getFormat, 52),
      ZOR_SLOT_CASE(LayoutGetAudioResponseRemoteMessage, setFormat, 53),
      ZOR_SLOT_CASE(LayoutGetAudioResponseRemoteMessage, getModel, 54),
      ZOR_SLOT_CASE(LayoutGetAudioResponseRemoteMessage, setModel, 55),
      ZOR_SLOT_CASE(LayoutGetAudioResponseRemoteMessage, getOrder, 56),
      ZOR_SLOT_CASE(LayoutGetAudioResponseRemoteMessage, setOrder, 57),
      ZOR_SLOT_CASE(LayoutGetAudioResponseRemoteMessage, getLayoutGetAudioResponseRemoteMessageReserved, 58),
      ZOR_SLOT_CASE(LayoutChangedEventAudioRemoteMessage, getLayoutChangedEventAudioRemoteMessageReserved, 45),
      ZOR_SLOT_CASE(TrackUpdateAudioRemoteMessage, getAudioStreamID, 45),
      ZOR_SLOT_CASE(TrackUpdateAudioRemoteMessage, setAudioStreamID, 46),
      ZOR_SLOT_CASE(TrackUpdateAudioRemoteMessage, getAudioTrackID, 47),
      ZOR_SLOT_CASE(TrackUpdateAudioRemoteMessage, setAudioTrackID, 48),
      ZOR_SLOT_CASE(TrackUpdateAudioRemoteMessage, getChannel, 49),
      ZOR_SLOT_CASE(TrackUpdateAudioRemoteMessage, setChannel, 50),
      ZOR_SLOT_CASE(TrackUpdateAudioRemoteMessage, getNumOfChannels, 51),
      ZOR_SLOT_CASE(TrackUpdateAudioRemoteMessage, setNumOfChannels, 52),
      ZOR_SLOT_CASE(TrackUpdateAudioRemoteMessage, getNumOfSamples, 53),
      ZOR_SLOT_CASE(TrackUpdateAudioRemoteMessage, setNumOfSamples, 54),
      ZOR_SLOT_CASE(TrackUpdateAudioRemoteMessage, getSamplesPerSec, 55),
      ZOR_SLOT_CASE(TrackUpdateAudioRemoteMessage, setSamplesPerSec, 56),
      ZOR_SLOT_CASE(TrackUpdateAudioRemoteMessage, getCodecSampleRate, 57),
      ZOR_SLOT_CASE(TrackUpdateAudioRemoteMessage, setCodecSampleRate, 58),
      ZOR_SLOT_CASE(TrackUpdateAudioRemoteMessage, getCodecAudioFormat, 59),
      ZOR_SLOT_CASE(TrackUpdateAudioRemoteMessage, setCodecAudioFormat, 60),
      ZOR_SLOT_CASE(TrackUpdateAudioRemoteMessage, getCodecAudioModel, 61),
      ZOR_SLOT_CASE(TrackUpdateAudioRemoteMessage, setCodecAudioModel, 62),
      ZOR_SLOT_CASE(TrackUpdateAudioRemoteMessage, getTimeWindow, 63),
      ZOR_SLOT_CASE(TrackUpdateAudioRemoteMessage, setTimeWindow, 64),
      ZOR_SLOT_CASE(TrackUpdateAudioRemoteMessage, getUncompressedSize, 65),
      ZOR_SLOT_CASE(TrackUpdateAudioRemoteMessage, setUncompressedSize, 66),
      ZOR_SLOT_CASE(TrackUpdateAudioRemoteMessage, isKeyTrack, 67),
      ZOR_SLOT_CASE(TrackUpdateAudioRemoteMessage, setKeyTrack, 68),
      ZOR_SLOT_CASE(TrackUpdateAudioRemoteMessage, isAckRequested, 69),
      ZOR_SLOT_CASE(TrackUpdateAudioRemoteMessage, setAckRequested, 70),
      ZOR_SLOT_CASE(TrackUpdateAudioRemoteMessage, getTrackUpdateAudioRemoteMessageReserved, 71),
      ZOR_SLOT_CASE(TrackAckAudioRemoteMessage, getAudioStreamID, 45),
      ZOR_SLOT_CASE(TrackAckAudioRemoteMessage, setAudioStreamID, 46),
      ZOR_SLOT_CASE(TrackAckAudioRemoteMessage, getAudioTrackID, 47),
      ZOR_SLOT_CASE(TrackAckAudioRemoteMessage, setAudioTrackID, 48),
      ZOR_SLOT_CASE(TrackAckAudioRemoteMessage, getTrackAckAudioRemoteMessageReserved, 49),
      ZOR_SLOT_CASE(AudioCodecsAudioRequestRemoteMessage, getCodecs, 49),
      ZOR_SLOT_CASE(AudioCodecsAudioRequestRemoteMessage, getMutableCodecs, 50),
      ZOR_SLOT_CASE(AudioCodecsAudioRequestRemoteMessage, setCodecs, 51),
      ZOR_SLOT_CASE(AudioCodecsAudioRequestRemoteMessage, getAudioCodecsAudioRequestRemoteMessageReserved, 52),
      ZOR_SLOT_CASE(AudioCodecsAudioResponseRemoteMessage, getCodecs, 48),
      ZOR_SLOT_CASE(AudioCodecsAudioResponseRemoteMessage, getMutableCodecs, 49),
      ZOR_SLOT_CASE(AudioCodecsAudioResponseRemoteMessage, setCodecs, 50),
      ZOR_SLOT_CASE(AudioCodecsAudioResponseRemoteMessage, getAudioCodecsAudioResponseRemoteMessageReserved, 51),
      ZOR_SLOT_CASE(AudioStreamStartAudioRequestRemoteMessage, getAudioStreamID, 49),
      ZOR_SLOT_CASE(AudioStreamStartAudioRequestRemoteMessage, setAudioStreamID, 50),
      ZOR_SLOT_CASE(AudioStreamStartAudioRequestRemoteMessage, getCodecName, 51),
      ZOR_SLOT_CASE(AudioStreamStartAudioRequestRemoteMessage, setCodecName, 52),
      ZOR_SLOT_CASE(AudioStreamStartAudioRequestRemoteMessage, getSourceIndex, 53),
      ZOR_SLOT_CASE(AudioStreamStartAudioRequestRemoteMessage, setSourceIndex, 54),
      ZOR_SLOT_CASE(AudioStreamStartAudioRequestRemoteMessage, getQualityType, 55),
      ZOR_SLOT_CASE(AudioStreamStartAudioRequestRemoteMessage, setQualityType, 56),
      ZOR_SLOT_CASE(AudioStreamStartAudioRequestRemoteMessage,
                    getAudioStreamStartAudioRequestRemoteMessageReserved, 57),
      ZOR_SLOT_CASE(AudioStreamStartAudioResponseRemoteMessage, getAudioStreamID, 48),
      ZOR_SLOT_CASE(AudioStreamStartAudioResponseRemoteMessage, setAudioStreamID, 49),
      ZOR_SLOT_CASE(AudioStreamStartAudioResponseRemoteMessage, getStatus, 50),
      ZOR_SLOT_CASE(AudioStreamStartAudioResponseRemoteMessage, setStatus, 51),
      ZOR_SLOT_CASE(AudioStreamStartAudioResponseRemoteMessage,
                    getAudioStreamStartAudioResponseRemoteMessageReserved, 52),
      ZOR_SLOT_CASE(AudioStreamEndAudioRequestRemoteMessage, getAudioStreamID, 49),
      ZOR_SLOT_CASE(AudioStreamEndAudioRequestRemoteMessage, setAudioStreamID, 50),
      ZOR_SLOT_CASE(AudioStreamEndAudioRequestRemoteMessage, getAudioStreamEndAudioRequestRemoteMessageReserved, 51),
      ZOR_SLOT_CASE(AudioStreamEndAudioResponseRemoteMessage, getAudioStreamID, 48),
      ZOR_SLOT_CASE(AudioStreamEndAudioResponseRemoteMessage, setAudioStreamID, 49),
      ZOR_SLOT_CASE(AudioStreamEndAudioResponseRemoteMessage, getStatus, 50),
      ZOR_SLOT_CASE(AudioStreamEndAudioResponseRemoteMessage, setStatus, 51),
      ZOR_SLOT_CASE(AudioStreamEndAudioResponseRemoteMessage, getAudioStreamEndAudioResponseRemoteMessageReserved,
                    52),
  };
  // Channels count differently from messages: slot 43 is updateNetworkRTT and the companion getter
  // follows at 44, so a channel's own operations start at 45. Server and client agree on start,
  // stop and handleMessage at 45 to 47 and part at 48, which is canSendTrackUpdate on one and
  // getAudioDecoder on the other. The server's list ends at 55 and the client's at 49.
  const std::vector<ChannelSlotCase> channelCases = {
      ZOR_CHANNEL_SLOT_CASE(ServerAudioRemoteChannel, updateNetworkRTT, 43),
      ZOR_CHANNEL_SLOT_CASE(ServerAudioRemoteChannel, getRemoteChannelReserved, 44),
      ZOR_CHANNEL_SLOT_CASE(ServerAudioRemoteChannel, start, 45),
      ZOR_CHANNEL_SLOT_CASE(ServerAudioRemoteChannel, stop, 46),
      ZOR_CHANNEL_SLOT_CASE(ServerAudioRemoteChannel, handleMessage, 47),
      ZOR_CHANNEL_SLOT_CASE(ServerAudioRemoteChannel, canSendTrackUpdate, 48),
      ZOR_CHANNEL_SLOT_CASE(ServerAudioRemoteChannel, checkAudioEncodersChanged, 49),
      ZOR_CHANNEL_SLOT_CASE(ServerAudioRemoteChannel, sendTrackUpdate, 50),
      ZOR_CHANNEL_SLOT_CASE(ServerAudioRemoteChannel, sendLayoutChangedEvent, 51),
      ZOR_CHANNEL_SLOT_CASE(ServerAudioRemoteChannel, startAudioStream, 52),
      ZOR_CHANNEL_SLOT_CASE(ServerAudioRemoteChannel, endAudioStream, 53),
      ZOR_CHANNEL_SLOT_CASE(ServerAudioRemoteChannel, getAudioEncoder, 54),
      ZOR_CHANNEL_SLOT_CASE(ServerAudioRemoteChannel, getServerAudioRemoteChannelReserved, 55),
      ZOR_CHANNEL_SLOT_CASE(ClientAudioRemoteChannel, start, 45),
      ZOR_CHANNEL_SLOT_CASE(ClientAudioRemoteChannel, stop, 46),
      ZOR_CHANNEL_SLOT_CASE(ClientAudioRemoteChannel, handleMessage, 47),
      ZOR_CHANNEL_SLOT_CASE(ClientAudioRemoteChannel, getAudioDecoder, 48),
      ZOR_CHANNEL_SLOT_CASE(ClientAudioRemoteChannel, getClientAudioRemoteChannelReserved, 49),
  };
  for (const SlotCase& c : cases) {
    // Adds the class and operation to a failure message, which would otherwise show two bare
    // numbers from a shared line.
    SCOPED_TRACE(c.m_operation);
    // Each slot is compared with the fixed number and not with the other classes. If an operation
    // were added to the interface and both classes followed, the three would still agree with each
    // other, and the fixed number is what reveals the shift. The checks are not fatal, so one run
    // reports all the rows that moved and shows where the shift begins.
    EXPECT_EQ(c.m_interface, c.m_expected);
    EXPECT_EQ(c.m_wrapper, c.m_expected);
    EXPECT_EQ(c.m_implementation, c.m_expected);
  }
  // The channel classes are built elsewhere: their interfaces and wrappers share the slots.
  for (const ChannelSlotCase& c : channelCases) {
    SCOPED_TRACE(c.m_operation);
    // With two sides to compare, a mismatch on one of them points to the class that moved, while a
    // mismatch on both points to a change in the shared declaration.
    EXPECT_EQ(c.m_interface, c.m_expected);
    EXPECT_EQ(c.m_wrapper, c.m_expected);
  }
}

#undef ZOR_SLOT_CASE
#undef ZOR_CHANNEL_SLOT_CASE
#endif

}  // namespace zor_audio_wrappers_test
