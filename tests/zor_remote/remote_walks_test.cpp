// The remote module's rows walked by the test machine (zor_core/module_walks.h): every remote
// wrapper forwards every operation of its chain, every class the module files is made by name and
// by GUID, cloned, copied and read back from every object format with nothing lost (a copy from a
// plain Object taking the root level only), and the walks visit exactly the remote rows.
#include <gtest/gtest.h>

#include "zor_common/reflection/class_guids_remote.h"
#include "zor_common/remote/i_audio_remote_messages.h"
#include "zor_common/remote/i_control_remote_messages.h"
#include "zor_common/remote/i_main_remote_messages.h"
#include "zor_common/remote/remote_enums.h"
#include "zor_core/module_walks.h"
#include "zor_remote/remote_module.h"
#include "zor_sample/codec/audio_codec_records.h"
#include "zor_system/system_module.h"

namespace zor_remote_walks_test {

using namespace zor;

// The fillers of the remote module's walks: the messages with fields away from their initial
// values, so that a lost level shows.
zor_core_test::ModuleUnderTest remoteUnderTest() {
  // Each filler gets its object as a plain IObject and casts it to the interface whose setters it
  // needs. The key and the interface must belong together, because a dynamic_cast to an interface
  // the object lacks yields null and the setters are then called on nothing.
  zor_core_test::ClassFillers fillers;
  fillers["ChannelMainResponseRemoteMessage"] = [](IObject* p_object) {
    auto* response = dynamic_cast<IChannelMainResponseRemoteMessage*>(p_object);
    // Type and status belong to this message's own level, while the request ID is held by the
    // response level below it. Setting all three marks both levels, so a copy or a document that
    // drops either one comes back different.
    response->setType(RemoteChannelTypeEnum::FILE);
    response->setStatus(RemoteChannelStatusEnum::UNSUPPORTED);
    response->setRequestID(12);
  };
  fillers["StreamingSettingsMainRequestRemoteMessage"] = [](IObject* p_object) {
    auto* request = dynamic_cast<IStreamingSettingsMainRequestRemoteMessage*>(p_object);
    // The getter hands out the settings held by the message, so these writes need no setSettings
    // afterwards. One value sits in the nested display settings and one directly in the settings,
    // which covers both depths.
    request->getMutableSettings().m_display.m_dynamicQualityMax = 60;
    request->getMutableSettings().m_streamingMode = zor::StreamingModeEnum::PREFER_RESPONSIVENESS;
  };
  fillers["AuthenticationControlResponseRemoteMessage"] = [](IObject* p_object) {
    auto* response = dynamic_cast<zor::IAuthenticationControlResponseRemoteMessage*>(p_object);
    response->setValid(TRUE);
    // The angle brackets, ampersand and double quotes are characters that XML markup reserves, so
    // this text returns unchanged only when the writer escapes them and the reader undoes it.
    response->setSessionError(String("no <session> & \"none\""));
  };
  fillers["ConnectionControlResponseRemoteMessage"] = [](IObject* p_object) {
    auto* response = dynamic_cast<zor::IConnectionControlResponseRemoteMessage*>(p_object);
    response->setAuthenticationMethod(zor::AuthenticationMethodEnum::SYSTEM);
    response->setSessionSelection(TRUE);
  };
  fillers["@1"] = [](IObject* p_object) {
    auto* track = dynamic_cast<zor::ITrackUpdateAudioRemoteMessage*>(p_object);
    track->setAudioStreamID(2);
    // The value needs 33 bits. Cut to 32 bits anywhere on the way it would come back as
    // 0x23456789, so the walk notices a narrowed field.
    track->setAudioTrackID(0x123456789ull);
    track->setChannel(1);
    track->setNumOfChannels(2);
    // The low 32 bits of this count are all zero, so a narrowing to 32 bits would turn it into 0
    // and not merely into another large number.
    track->setNumOfSamples(0x200000000ull);
    track->setCodecAudioFormat(zor::AudioTypeBitsEnum::INT_16);
    track->setCodecAudioModel(zor::AudioModelEnum::SURROUND_7_1);
    track->setAckRequested(TRUE);
  };
  fillers["@2"] = [](IObject* p_object) {
    auto* ack = dynamic_cast<zor::ITrackAckAudioRemoteMessage*>(p_object);
    ack->setAudioStreamID(2);
    // Wider than 32 bits here as well, so that the track ID is checked at full width in this
    // message too.
    ack->setAudioTrackID(0x123456789ull);
  };
  fillers["LayoutGetAudioResponseRemoteMessage"] = [](IObject* p_object) {
    auto* layout = dynamic_cast<zor::ILayoutGetAudioResponseRemoteMessage*>(p_object);
    // The channel count, model and order all describe mono sound, so the filled layout agrees with
    // itself.
    layout->setNumOfChannels(1);
    layout->setSamplesPerSec(22050);
    layout->setFormat(zor::AudioTypeBitsEnum::UINT_8);
    layout->setModel(zor::AudioModelEnum::MONO);
    layout->setOrder(zor::AudioOrderEnum::MONO);
    layout->setRequestID(5);
  };
  fillers["AudioCodecsAudioRequestRemoteMessage"] = [](IObject* p_object) {
    zor::AudioCodecRequest request;
    request.m_codecName = "OggVorbis";
    request.m_lossless = zor::RequestTypeEnum::MANDATORY;
    // The record goes straight into the message's own list through the mutable getter. One entry
    // is enough to tell a kept list from the empty one of a new message.
    dynamic_cast<zor::IAudioCodecsAudioRequestRemoteMessage*>(p_object)->getMutableCodecs().pushBack(request);
  };
  fillers["AudioCodecsAudioResponseRemoteMessage"] = [](IObject* p_object) {
    zor::AudioCodecProposal proposal;
    proposal.m_codecName = "OggVorbis";
    proposal.m_modelStereo = zor::RequestTypeEnum::OPTIONAL;
    auto* response = dynamic_cast<zor::IAudioCodecsAudioResponseRemoteMessage*>(p_object);
    // The same proposal is added twice, so the list must keep its length and its equal neighbours:
    // a reader that stops after one entry, or merges duplicates, returns one where two were
    // written.
    response->getMutableCodecs().pushBack(proposal);
    response->getMutableCodecs().pushBack(proposal);
  };
  fillers["AudioStreamStartAudioRequestRemoteMessage"] = [](IObject* p_object) {
    auto* start = dynamic_cast<zor::IAudioStreamStartAudioRequestRemoteMessage*>(p_object);
    start->setAudioStreamID(3);
    start->setCodecName(String("OggVorbis"));
    start->setSourceIndex(1);
    start->setQualityType(zor::AudioQualityTypeEnum::LOSSY);
  };
  fillers["AudioStreamEndAudioRequestRemoteMessage"] = [](IObject* p_object) {
    dynamic_cast<zor::IAudioStreamEndAudioRequestRemoteMessage*>(p_object)->setAudioStreamID(3);
  };
  fillers["AudioStreamStartAudioResponseRemoteMessage"] = [](IObject* p_object) {
    auto* response = dynamic_cast<zor::IAudioStreamStartAudioResponseRemoteMessage*>(p_object);
    response->setAudioStreamID(3);
    response->setStatus(1);
  };
  fillers["AudioStreamEndAudioResponseRemoteMessage"] = [](IObject* p_object) {
    auto* response = dynamic_cast<zor::IAudioStreamEndAudioResponseRemoteMessage*>(p_object);
    response->setAudioStreamID(3);
    response->setStatus(1);
  };
  // The system module stands in the list ahead of the module under test, and the remote module is
  // given on its own as the one being walked. The last member stays empty.
  return {{ZOR_TEST_START_MODULE(system)}, ZOR_TEST_START_MODULE(remote), fillers, {}};
}

}  // namespace zor_remote_walks_test

// The macro stands outside the namespace, so the function is named in full. The remote GUID rows
// say which classes belong to the module, and the fillers only add values to some of them.
ZOR_TEST_MODULE_WALKS(Remote, ZOR_CLASS_GUID_ROWS_REMOTE, zor_remote_walks_test::remoteUnderTest())
