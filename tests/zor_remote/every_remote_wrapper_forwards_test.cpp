// Every remote wrapper level forwards every operation of its interface's list: called through the
// wrapper, each operation reaches the operation of the same name and parameters of the
// implementation object the wrapper bound by class GUID, with the same arguments, and its result
// comes back. The implementations are recording fakes made from the same lists, one level per
// interface of the chain, filed under the class GUIDs of the remote classes.
#include <gtest/gtest.h>

#include "zor_common/object/interface_operations.h"
#include "zor_common/remote/w_control_remote_messages.h"
#include "zor_common/remote/w_main_remote_messages.h"
#include "zor_common/remote/w_remote_message.h"
#include "zor_common/remote/w_remote_message_families.h"
#include "zor_common/reflection/class_guids_remote.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_core/core_test_support.h"
#include "zor_core/object/object.h"
#include "zor_core/recording_operations.h"

namespace zor_remote_forwarding_test {

// The lists name the framework's types as the interfaces see them, inside the namespace.
using namespace zor;
using namespace zor_core_test;

// Checks each remote message wrapper against a fake implementation that records the calls it gets.
// The macro lines here make one recording template per interface, and the typedefs further down
// stack these templates in inheritance order and close each stack with RemoteFake, which supplies
// a class GUID. A test then registers the allocator of one fake, lets a new wrapper bind to it
// through that GUID, confirms the binding, and runs the interface's operation list through the
// wrapper. Registration has to come before the binding, because the wrapper looks for its
// implementation while it initialises.
ZOR_RECORDING_LEVEL(RemoteMessageRecording, zor::IRemoteMessage, ZOR_REMOTE_MESSAGE_OPERATIONS)
ZOR_RECORDING_LEVEL(RequestRemoteMessageRecording, zor::IRequestRemoteMessage, ZOR_REQUEST_REMOTE_MESSAGE_OPERATIONS)
ZOR_RECORDING_LEVEL(ResponseRemoteMessageRecording, zor::IResponseRemoteMessage, ZOR_RESPONSE_REMOTE_MESSAGE_OPERATIONS)
ZOR_RECORDING_LEVEL(ControlRemoteMessageRecording, zor::IControlRemoteMessage, ZOR_CONTROL_REMOTE_MESSAGE_OPERATIONS)
ZOR_RECORDING_LEVEL(ControlRequestRemoteMessageRecording, zor::IControlRequestRemoteMessage, ZOR_CONTROL_REQUEST_REMOTE_MESSAGE_OPERATIONS)
ZOR_RECORDING_LEVEL(ControlResponseRemoteMessageRecording, zor::IControlResponseRemoteMessage, ZOR_CONTROL_RESPONSE_REMOTE_MESSAGE_OPERATIONS)
ZOR_RECORDING_LEVEL(MainRemoteMessageRecording, zor::IMainRemoteMessage, ZOR_MAIN_REMOTE_MESSAGE_OPERATIONS)
ZOR_RECORDING_LEVEL(MainRequestRemoteMessageRecording, zor::IMainRequestRemoteMessage, ZOR_MAIN_REQUEST_REMOTE_MESSAGE_OPERATIONS)
ZOR_RECORDING_LEVEL(MainResponseRemoteMessageRecording, zor::IMainResponseRemoteMessage, ZOR_MAIN_RESPONSE_REMOTE_MESSAGE_OPERATIONS)
ZOR_RECORDING_LEVEL(AudioRemoteMessageRecording, zor::IAudioRemoteMessage, ZOR_AUDIO_REMOTE_MESSAGE_OPERATIONS)
ZOR_RECORDING_LEVEL(AudioRequestRemoteMessageRecording, zor::IAudioRequestRemoteMessage, ZOR_AUDIO_REQUEST_REMOTE_MESSAGE_OPERATIONS)
ZOR_RECORDING_LEVEL(AudioResponseRemoteMessageRecording, zor::IAudioResponseRemoteMessage, ZOR_AUDIO_RESPONSE_REMOTE_MESSAGE_OPERATIONS)
ZOR_RECORDING_LEVEL(DisplayRemoteMessageRecording, zor::IDisplayRemoteMessage, ZOR_DISPLAY_REMOTE_MESSAGE_OPERATIONS)
ZOR_RECORDING_LEVEL(DisplayRequestRemoteMessageRecording, zor::IDisplayRequestRemoteMessage, ZOR_DISPLAY_REQUEST_REMOTE_MESSAGE_OPERATIONS)
ZOR_RECORDING_LEVEL(DisplayResponseRemoteMessageRecording, zor::IDisplayResponseRemoteMessage, ZOR_DISPLAY_RESPONSE_REMOTE_MESSAGE_OPERATIONS)
ZOR_RECORDING_LEVEL(InputRemoteMessageRecording, zor::IInputRemoteMessage, ZOR_INPUT_REMOTE_MESSAGE_OPERATIONS)
ZOR_RECORDING_LEVEL(InputRequestRemoteMessageRecording, zor::IInputRequestRemoteMessage, ZOR_INPUT_REQUEST_REMOTE_MESSAGE_OPERATIONS)
ZOR_RECORDING_LEVEL(InputResponseRemoteMessageRecording, zor::IInputResponseRemoteMessage, ZOR_INPUT_RESPONSE_REMOTE_MESSAGE_OPERATIONS)
ZOR_RECORDING_LEVEL(ClipboardRemoteMessageRecording, zor::IClipboardRemoteMessage, ZOR_CLIPBOARD_REMOTE_MESSAGE_OPERATIONS)
ZOR_RECORDING_LEVEL(ClipboardRequestRemoteMessageRecording, zor::IClipboardRequestRemoteMessage, ZOR_CLIPBOARD_REQUEST_REMOTE_MESSAGE_OPERATIONS)
ZOR_RECORDING_LEVEL(ClipboardResponseRemoteMessageRecording, zor::IClipboardResponseRemoteMessage, ZOR_CLIPBOARD_RESPONSE_REMOTE_MESSAGE_OPERATIONS)
ZOR_RECORDING_LEVEL(FileRemoteMessageRecording, zor::IFileRemoteMessage, ZOR_FILE_REMOTE_MESSAGE_OPERATIONS)
ZOR_RECORDING_LEVEL(FileRequestRemoteMessageRecording, zor::IFileRequestRemoteMessage, ZOR_FILE_REQUEST_REMOTE_MESSAGE_OPERATIONS)
ZOR_RECORDING_LEVEL(FileResponseRemoteMessageRecording, zor::IFileResponseRemoteMessage, ZOR_FILE_RESPONSE_REMOTE_MESSAGE_OPERATIONS)
ZOR_RECORDING_LEVEL(ConnectionControlRequestRemoteMessageRecording, zor::IConnectionControlRequestRemoteMessage, ZOR_CONNECTION_CONTROL_REQUEST_REMOTE_MESSAGE_OPERATIONS)
ZOR_RECORDING_LEVEL(ConnectionControlResponseRemoteMessageRecording, zor::IConnectionControlResponseRemoteMessage, ZOR_CONNECTION_CONTROL_RESPONSE_REMOTE_MESSAGE_OPERATIONS)
ZOR_RECORDING_LEVEL(MainChannelActionControlRemoteMessageRecording, zor::IMainChannelActionControlRemoteMessage, ZOR_MAIN_CHANNEL_ACTION_CONTROL_REMOTE_MESSAGE_OPERATIONS)
ZOR_RECORDING_LEVEL(AuthenticationControlRequestRemoteMessageRecording, zor::IAuthenticationControlRequestRemoteMessage, ZOR_AUTHENTICATION_CONTROL_REQUEST_REMOTE_MESSAGE_OPERATIONS)
ZOR_RECORDING_LEVEL(AuthenticationControlResponseRemoteMessageRecording, zor::IAuthenticationControlResponseRemoteMessage, ZOR_AUTHENTICATION_CONTROL_RESPONSE_REMOTE_MESSAGE_OPERATIONS)
ZOR_RECORDING_LEVEL(ClientOwnershipControlRemoteMessageRecording, zor::IClientOwnershipControlRemoteMessage, ZOR_CLIENT_OWNERSHIP_CONTROL_REMOTE_MESSAGE_OPERATIONS)
ZOR_RECORDING_LEVEL(ChannelMainRequestRemoteMessageRecording, zor::IChannelMainRequestRemoteMessage, ZOR_CHANNEL_MAIN_REQUEST_REMOTE_MESSAGE_OPERATIONS)
ZOR_RECORDING_LEVEL(ChannelMainResponseRemoteMessageRecording, zor::IChannelMainResponseRemoteMessage, ZOR_CHANNEL_MAIN_RESPONSE_REMOTE_MESSAGE_OPERATIONS)
ZOR_RECORDING_LEVEL(StreamingSettingsMainRequestRemoteMessageRecording, zor::IStreamingSettingsMainRequestRemoteMessage, ZOR_STREAMING_SETTINGS_MAIN_REQUEST_REMOTE_MESSAGE_OPERATIONS)
ZOR_RECORDING_LEVEL(StreamingSettingsMainResponseRemoteMessageRecording, zor::IStreamingSettingsMainResponseRemoteMessage, ZOR_STREAMING_SETTINGS_MAIN_RESPONSE_REMOTE_MESSAGE_OPERATIONS)
ZOR_RECORDING_LEVEL(PingMainRemoteMessageRecording, zor::IPingMainRemoteMessage, ZOR_PING_MAIN_REMOTE_MESSAGE_OPERATIONS)
ZOR_RECORDING_LEVEL(PongMainRemoteMessageRecording, zor::IPongMainRemoteMessage, ZOR_PONG_MAIN_REMOTE_MESSAGE_OPERATIONS)

// A fake that stands for the remote class of class GUID G, so the registry files it there.
template <typename Base, const zor::GUID_t& G>
class RemoteFake : public Base {
 public:
  // The forwarding tests never clone a fake, so there is no copy to make here. A test that did
  // clone one would have to handle a null result.
  IObject* clone() const override { return nullptr; }
  // Returns the very object named in the typedef, not a copy. G is a reference template parameter,
  // so it must name an object with static storage duration, and two stacks that differ only in
  // their GUID are still two distinct types. This value ties a fake to its wrapper: with another
  // class's GUID in the typedef, the wrapper would not find the fake under its own.
  const zor::GUID_t& getClassGUID() const override { return G; }
  // Every fake reports the same name, whatever class it stands for, so the name can't tell two
  // fakes apart in a message or a lookup. Only the GUID does that.
  const zor::String& getClassName() const override {
    // The method returns a reference, so the string has to outlive the call. As a function-local
    // static it is built on the first call and kept until the program ends, once for each
    // instantiation of RemoteFake.
    static const zor::String s_name("RemoteRecordingFake");
    return s_name;
  }
};

// A template rather than one function, because the registration takes a plain function address
// with no room for extra state: the type to create has to be part of the function itself. Each
// allocateFake<Fake> is therefore a separate function that makes one kind of fake. F needs a
// default constructor and must convert to zor::IObject*.
template <typename F>
zor::IObject* allocateFake() {
  // Makes a new object on every call and keeps no pointer to it, so the caller takes over the
  // reference that the object starts with.
  return new F();
}

// A wrapper that shows its implementation object.
template <typename W>
class ShownWrapper : public W {
 public:
  // Exposes the bound object so that a test can check its dynamic type before relying on it. The
  // this-> is required: W is a template parameter, so the compiler does not look into that base
  // for a bare m_interfaceObject and the line would not compile. No reference is added, so the
  // pointer is only borrowed from the wrapper and must not be released by the caller.
  IObject* inner() const { return this->m_interfaceObject; }
};

// Shared fixture of all the forwarding tests. GoogleTest builds a new fixture object for each
// test, so SetUp runs again before every one of them, and each test body adds just the one fake it
// needs.
class EveryRemoteWrapperForwardsTest : public zor_core_test::InstalledApplicationData {
 protected:
  // Runs before the test body, so the core is already initialised when the body registers its
  // allocator and creates its wrapper.
  void SetUp() override {
    // The base goes first because the next line already works through m_appData, which comes from
    // the base fixture.
    InstalledApplicationData::SetUp();
    // A fatal assertion in SetUp makes GoogleTest skip the test body, so a core that fails to
    // start is reported here once and not as a series of confusing forwarding failures.
    ASSERT_TRUE(m_appData->coreInitialize());
  }
};

// Generates one test. p_class is pasted into both the interface name (I...) and the wrapper name
// (W...), so it must be the bare class name. The sample object is there for the registration only
// and is released right after it. The dynamic_cast stops the test if the wrapper bound nothing or
// some other object, before any operation is called. p_list is itself a macro: it receives the
// name of the checking macro and applies it to its operations. The local named wrapper is used
// nowhere else in this body, so it serves that expansion and must keep its name.
#define ZOR_REMOTE_FORWARDING_TEST(p_class, p_fake, p_list)                                        \
  TEST_F(EveryRemoteWrapperForwardsTest, p_class) {                                         \
    typedef zor::I##p_class Interface;                                                      \
    typedef p_fake Fake;                                                                    \
    zor::IObject* sample = new Fake();                                                      \
    zor_registerObjectAllocator(m_appData, sample, &allocateFake<Fake>);                    \
    sample->release();                                                                      \
    auto* shown = new ShownWrapper<zor::W##p_class>();                                      \
    shown->initObjectInterface();                                                           \
    ASSERT_NE(dynamic_cast<Fake*>(shown->inner()), nullptr);                                \
    Interface* wrapper = shown;                                                             \
    p_list(ZOR_EXPECT_OPERATION_FORWARDED)                                                  \
    shown->release();                                                                       \
  }


// The simplest stack, and the pattern for the rest. Read from the inside out: ObjectT over the
// interface under test, then one recording level per interface from the root to the most derived,
// then RemoteFake with the GUID. The typedef is needed as well as handy: the preprocessor splits
// macro arguments at commas even inside angle brackets, so the full type, with its comma before
// the GUID, could not be passed to the test macro directly.
typedef RemoteFake<RemoteMessageRecording<zor::ObjectT<zor::IRemoteMessage>>, ZOR_REMOTE_MESSAGE_CLASS_GUID> RemoteMessageFake;
// Two recording levels, since a request is also a remote message. ObjectT takes the most derived
// interface, here IRequestRemoteMessage, while the levels around it supply the operations of that
// interface and of its parent. With the parent interface in ObjectT, the fake would not be an
// IRequestRemoteMessage at all.
typedef RemoteFake<RequestRemoteMessageRecording<RemoteMessageRecording<zor::ObjectT<zor::IRequestRemoteMessage>>>, ZOR_REQUEST_REMOTE_MESSAGE_CLASS_GUID> RequestRemoteMessageFake;
// Mirrors the request stack with the response level in its place. Request and response are
// siblings: both sit directly on the remote message level and neither contains the other.
typedef RemoteFake<ResponseRemoteMessageRecording<RemoteMessageRecording<zor::ObjectT<zor::IResponseRemoteMessage>>>, ZOR_RESPONSE_REMOTE_MESSAGE_CLASS_GUID> ResponseRemoteMessageFake;
// The control family starts here, and its plain message sits directly on the root level. The main,
// audio, display, input, clipboard and file families below repeat the same three shapes: plain,
// request and response.
typedef RemoteFake<ControlRemoteMessageRecording<RemoteMessageRecording<zor::ObjectT<zor::IControlRemoteMessage>>>, ZOR_CONTROL_REMOTE_MESSAGE_CLASS_GUID> ControlRemoteMessageFake;
// Goes through the general request level and not through ControlRemoteMessageRecording. A family's
// request type therefore extends the request branch, and the plain control message is not among
// its parents. The order from outside in is control request, request, remote message.
typedef RemoteFake<ControlRequestRemoteMessageRecording<RequestRemoteMessageRecording<RemoteMessageRecording<zor::ObjectT<zor::IControlRequestRemoteMessage>>>>, ZOR_CONTROL_REQUEST_REMOTE_MESSAGE_CLASS_GUID> ControlRequestRemoteMessageFake;
// The same shape on the response branch: control response, response, remote message. Taking the
// request level here by mistake would leave the fake without the recorded response operations.
typedef RemoteFake<ControlResponseRemoteMessageRecording<ResponseRemoteMessageRecording<RemoteMessageRecording<zor::ObjectT<zor::IControlResponseRemoteMessage>>>>, ZOR_CONTROL_RESPONSE_REMOTE_MESSAGE_CLASS_GUID> ControlResponseRemoteMessageFake;
// Also the parent level of the ping and pong fakes below, which are main messages but neither
// requests nor responses.
typedef RemoteFake<MainRemoteMessageRecording<RemoteMessageRecording<zor::ObjectT<zor::IMainRemoteMessage>>>, ZOR_MAIN_REMOTE_MESSAGE_CLASS_GUID> MainRemoteMessageFake;
// This three-level stack is repeated inside the channel and streaming settings request fakes, each
// of which adds one more level on top.
typedef RemoteFake<MainRequestRemoteMessageRecording<RequestRemoteMessageRecording<RemoteMessageRecording<zor::ObjectT<zor::IMainRequestRemoteMessage>>>>, ZOR_MAIN_REQUEST_REMOTE_MESSAGE_CLASS_GUID> MainRequestRemoteMessageFake;
// Counterpart of the main request stack, and the base shape for the channel and streaming settings
// response fakes.
typedef RemoteFake<MainResponseRemoteMessageRecording<ResponseRemoteMessageRecording<RemoteMessageRecording<zor::ObjectT<zor::IMainResponseRemoteMessage>>>>, ZOR_MAIN_RESPONSE_REMOTE_MESSAGE_CLASS_GUID> MainResponseRemoteMessageFake;
// Audio has only the three family levels, with no concrete message types stacked on top of them.
// The same holds for display, input, clipboard and file.
typedef RemoteFake<AudioRemoteMessageRecording<RemoteMessageRecording<zor::ObjectT<zor::IAudioRemoteMessage>>>, ZOR_AUDIO_REMOTE_MESSAGE_CLASS_GUID> AudioRemoteMessageFake;
typedef RemoteFake<AudioRequestRemoteMessageRecording<RequestRemoteMessageRecording<RemoteMessageRecording<zor::ObjectT<zor::IAudioRequestRemoteMessage>>>>, ZOR_AUDIO_REQUEST_REMOTE_MESSAGE_CLASS_GUID> AudioRequestRemoteMessageFake;
typedef RemoteFake<AudioResponseRemoteMessageRecording<ResponseRemoteMessageRecording<RemoteMessageRecording<zor::ObjectT<zor::IAudioResponseRemoteMessage>>>>, ZOR_AUDIO_RESPONSE_REMOTE_MESSAGE_CLASS_GUID> AudioResponseRemoteMessageFake;
// Only the display levels and the GUID differ from the audio fake. The interface, the recording
// level and the GUID in one typedef must all name the same class, as the wrapper is matched by
// GUID and the operations by interface.
typedef RemoteFake<DisplayRemoteMessageRecording<RemoteMessageRecording<zor::ObjectT<zor::IDisplayRemoteMessage>>>, ZOR_DISPLAY_REMOTE_MESSAGE_CLASS_GUID> DisplayRemoteMessageFake;
typedef RemoteFake<DisplayRequestRemoteMessageRecording<RequestRemoteMessageRecording<RemoteMessageRecording<zor::ObjectT<zor::IDisplayRequestRemoteMessage>>>>, ZOR_DISPLAY_REQUEST_REMOTE_MESSAGE_CLASS_GUID> DisplayRequestRemoteMessageFake;
typedef RemoteFake<DisplayResponseRemoteMessageRecording<ResponseRemoteMessageRecording<RemoteMessageRecording<zor::ObjectT<zor::IDisplayResponseRemoteMessage>>>>, ZOR_DISPLAY_RESPONSE_REMOTE_MESSAGE_CLASS_GUID> DisplayResponseRemoteMessageFake;
// The input fakes are types of their own although their shape is the same as in the other
// families, so the dynamic_cast in a test can tell an input fake from, say, a display one.
typedef RemoteFake<InputRemoteMessageRecording<RemoteMessageRecording<zor::ObjectT<zor::IInputRemoteMessage>>>, ZOR_INPUT_REMOTE_MESSAGE_CLASS_GUID> InputRemoteMessageFake;
typedef RemoteFake<InputRequestRemoteMessageRecording<RequestRemoteMessageRecording<RemoteMessageRecording<zor::ObjectT<zor::IInputRequestRemoteMessage>>>>, ZOR_INPUT_REQUEST_REMOTE_MESSAGE_CLASS_GUID> InputRequestRemoteMessageFake;
typedef RemoteFake<InputResponseRemoteMessageRecording<ResponseRemoteMessageRecording<RemoteMessageRecording<zor::ObjectT<zor::IInputResponseRemoteMessage>>>>, ZOR_INPUT_RESPONSE_REMOTE_MESSAGE_CLASS_GUID> InputResponseRemoteMessageFake;
// The plain clipboard message has two recording levels, while its request and response below have
// three, because those two pass through the general request or response level first.
typedef RemoteFake<ClipboardRemoteMessageRecording<RemoteMessageRecording<zor::ObjectT<zor::IClipboardRemoteMessage>>>, ZOR_CLIPBOARD_REMOTE_MESSAGE_CLASS_GUID> ClipboardRemoteMessageFake;
typedef RemoteFake<ClipboardRequestRemoteMessageRecording<RequestRemoteMessageRecording<RemoteMessageRecording<zor::ObjectT<zor::IClipboardRequestRemoteMessage>>>>, ZOR_CLIPBOARD_REQUEST_REMOTE_MESSAGE_CLASS_GUID> ClipboardRequestRemoteMessageFake;
typedef RemoteFake<ClipboardResponseRemoteMessageRecording<ResponseRemoteMessageRecording<RemoteMessageRecording<zor::ObjectT<zor::IClipboardResponseRemoteMessage>>>>, ZOR_CLIPBOARD_RESPONSE_REMOTE_MESSAGE_CLASS_GUID> ClipboardResponseRemoteMessageFake;
// Last of the families that consist of just a plain message, a request and a response.
typedef RemoteFake<FileRemoteMessageRecording<RemoteMessageRecording<zor::ObjectT<zor::IFileRemoteMessage>>>, ZOR_FILE_REMOTE_MESSAGE_CLASS_GUID> FileRemoteMessageFake;
typedef RemoteFake<FileRequestRemoteMessageRecording<RequestRemoteMessageRecording<RemoteMessageRecording<zor::ObjectT<zor::IFileRequestRemoteMessage>>>>, ZOR_FILE_REQUEST_REMOTE_MESSAGE_CLASS_GUID> FileRequestRemoteMessageFake;
typedef RemoteFake<FileResponseRemoteMessageRecording<ResponseRemoteMessageRecording<RemoteMessageRecording<zor::ObjectT<zor::IFileResponseRemoteMessage>>>>, ZOR_FILE_RESPONSE_REMOTE_MESSAGE_CLASS_GUID> FileResponseRemoteMessageFake;
// The first concrete message, with four recording levels: connection control request, control
// request, request, remote message. Each level adds the operations of one interface, so the fake
// covers the whole chain and not only the newest part.
typedef RemoteFake<ConnectionControlRequestRemoteMessageRecording<ControlRequestRemoteMessageRecording<RequestRemoteMessageRecording<RemoteMessageRecording<zor::ObjectT<zor::IConnectionControlRequestRemoteMessage>>>>>, ZOR_CONNECTION_CONTROL_REQUEST_REMOTE_MESSAGE_CLASS_GUID> ConnectionControlRequestRemoteMessageFake;
// Follows the response branch all the way down: control response, response, remote message. The
// request and the response of one exchange share only the root recording level.
typedef RemoteFake<ConnectionControlResponseRemoteMessageRecording<ControlResponseRemoteMessageRecording<ResponseRemoteMessageRecording<RemoteMessageRecording<zor::ObjectT<zor::IConnectionControlResponseRemoteMessage>>>>>, ZOR_CONNECTION_CONTROL_RESPONSE_REMOTE_MESSAGE_CLASS_GUID> ConnectionControlResponseRemoteMessageFake;
// Derives from the plain control message, so it has three recording levels and no request or
// response operations. The choice of branch follows the interface and can't be read from the word
// Control in the name alone.
typedef RemoteFake<MainChannelActionControlRemoteMessageRecording<ControlRemoteMessageRecording<RemoteMessageRecording<zor::ObjectT<zor::IMainChannelActionControlRemoteMessage>>>>, ZOR_MAIN_CHANNEL_ACTION_CONTROL_REMOTE_MESSAGE_CLASS_GUID> MainChannelActionControlRemoteMessageFake;
// Same four-level shape as the connection control request. The two differ in their outermost
// level, their interface and their GUID.
typedef RemoteFake<AuthenticationControlRequestRemoteMessageRecording<ControlRequestRemoteMessageRecording<RequestRemoteMessageRecording<RemoteMessageRecording<zor::ObjectT<zor::IAuthenticationControlRequestRemoteMessage>>>>>, ZOR_AUTHENTICATION_CONTROL_REQUEST_REMOTE_MESSAGE_CLASS_GUID> AuthenticationControlRequestRemoteMessageFake;
typedef RemoteFake<AuthenticationControlResponseRemoteMessageRecording<ControlResponseRemoteMessageRecording<ResponseRemoteMessageRecording<RemoteMessageRecording<zor::ObjectT<zor::IAuthenticationControlResponseRemoteMessage>>>>>, ZOR_AUTHENTICATION_CONTROL_RESPONSE_REMOTE_MESSAGE_CLASS_GUID> AuthenticationControlResponseRemoteMessageFake;
// Like the main channel action, this one stands on the plain control level and belongs to neither
// the request nor the response branch.
typedef RemoteFake<ClientOwnershipControlRemoteMessageRecording<ControlRemoteMessageRecording<RemoteMessageRecording<zor::ObjectT<zor::IClientOwnershipControlRemoteMessage>>>>, ZOR_CLIENT_OWNERSHIP_CONTROL_REMOTE_MESSAGE_CLASS_GUID> ClientOwnershipControlRemoteMessageFake;
// Concrete messages of the main family start here. This stack passes through main request and
// request before it reaches the root, which again makes four recording levels.
typedef RemoteFake<ChannelMainRequestRemoteMessageRecording<MainRequestRemoteMessageRecording<RequestRemoteMessageRecording<RemoteMessageRecording<zor::ObjectT<zor::IChannelMainRequestRemoteMessage>>>>>, ZOR_CHANNEL_MAIN_REQUEST_REMOTE_MESSAGE_CLASS_GUID> ChannelMainRequestRemoteMessageFake;
typedef RemoteFake<ChannelMainResponseRemoteMessageRecording<MainResponseRemoteMessageRecording<ResponseRemoteMessageRecording<RemoteMessageRecording<zor::ObjectT<zor::IChannelMainResponseRemoteMessage>>>>>, ZOR_CHANNEL_MAIN_RESPONSE_REMOTE_MESSAGE_CLASS_GUID> ChannelMainResponseRemoteMessageFake;
// Has the same parents as the channel request fake, so only the outermost level, the interface and
// the GUID set them apart.
typedef RemoteFake<StreamingSettingsMainRequestRemoteMessageRecording<MainRequestRemoteMessageRecording<RequestRemoteMessageRecording<RemoteMessageRecording<zor::ObjectT<zor::IStreamingSettingsMainRequestRemoteMessage>>>>>, ZOR_STREAMING_SETTINGS_MAIN_REQUEST_REMOTE_MESSAGE_CLASS_GUID> StreamingSettingsMainRequestRemoteMessageFake;
typedef RemoteFake<StreamingSettingsMainResponseRemoteMessageRecording<MainResponseRemoteMessageRecording<ResponseRemoteMessageRecording<RemoteMessageRecording<zor::ObjectT<zor::IStreamingSettingsMainResponseRemoteMessage>>>>>, ZOR_STREAMING_SETTINGS_MAIN_RESPONSE_REMOTE_MESSAGE_CLASS_GUID> StreamingSettingsMainResponseRemoteMessageFake;
// Ping and pong look like a request and its response, but both stand on the plain main message
// level. Their fakes have three recording levels and carry none of the request or response
// operations.
typedef RemoteFake<PingMainRemoteMessageRecording<MainRemoteMessageRecording<RemoteMessageRecording<zor::ObjectT<zor::IPingMainRemoteMessage>>>>, ZOR_PING_MAIN_REMOTE_MESSAGE_CLASS_GUID> PingMainRemoteMessageFake;
typedef RemoteFake<PongMainRemoteMessageRecording<MainRemoteMessageRecording<RemoteMessageRecording<zor::ObjectT<zor::IPongMainRemoteMessage>>>>, ZOR_PONG_MAIN_REMOTE_MESSAGE_CLASS_GUID> PongMainRemoteMessageFake;

// Expands to the test EveryRemoteWrapperForwardsTest.RemoteMessage, which uses zor::IRemoteMessage
// and zor::WRemoteMessage. A new message class needs three entries: a recording level, a fake
// typedef and a line here. The arguments must belong together. A fake of another class is caught
// by the dynamic_cast check, but a parent's list would still compile, since inherited operations
// can be called through the derived interface, and the operations that the class adds itself would
// then go untested.
ZOR_REMOTE_FORWARDING_TEST(RemoteMessage, RemoteMessageFake, ZOR_REMOTE_MESSAGE_OPERATIONS)
ZOR_REMOTE_FORWARDING_TEST(RequestRemoteMessage, RequestRemoteMessageFake, ZOR_REQUEST_REMOTE_MESSAGE_OPERATIONS)
ZOR_REMOTE_FORWARDING_TEST(ResponseRemoteMessage, ResponseRemoteMessageFake, ZOR_RESPONSE_REMOTE_MESSAGE_OPERATIONS)
ZOR_REMOTE_FORWARDING_TEST(ControlRemoteMessage, ControlRemoteMessageFake, ZOR_CONTROL_REMOTE_MESSAGE_OPERATIONS)
ZOR_REMOTE_FORWARDING_TEST(ControlRequestRemoteMessage, ControlRequestRemoteMessageFake, ZOR_CONTROL_REQUEST_REMOTE_MESSAGE_OPERATIONS)
ZOR_REMOTE_FORWARDING_TEST(ControlResponseRemoteMessage, ControlResponseRemoteMessageFake, ZOR_CONTROL_RESPONSE_REMOTE_MESSAGE_OPERATIONS)
ZOR_REMOTE_FORWARDING_TEST(MainRemoteMessage, MainRemoteMessageFake, ZOR_MAIN_REMOTE_MESSAGE_OPERATIONS)
ZOR_REMOTE_FORWARDING_TEST(MainRequestRemoteMessage, MainRequestRemoteMessageFake, ZOR_MAIN_REQUEST_REMOTE_MESSAGE_OPERATIONS)
ZOR_REMOTE_FORWARDING_TEST(MainResponseRemoteMessage, MainResponseRemoteMessageFake, ZOR_MAIN_RESPONSE_REMOTE_MESSAGE_OPERATIONS)
ZOR_REMOTE_FORWARDING_TEST(AudioRemoteMessage, AudioRemoteMessageFake, ZOR_AUDIO_REMOTE_MESSAGE_OPERATIONS)
ZOR_REMOTE_FORWARDING_TEST(AudioRequestRemoteMessage, AudioRequestRemoteMessageFake, ZOR_AUDIO_REQUEST_REMOTE_MESSAGE_OPERATIONS)
ZOR_REMOTE_FORWARDING_TEST(AudioResponseRemoteMessage, AudioResponseRemoteMessageFake, ZOR_AUDIO_RESPONSE_REMOTE_MESSAGE_OPERATIONS)
ZOR_REMOTE_FORWARDING_TEST(DisplayRemoteMessage, DisplayRemoteMessageFake, ZOR_DISPLAY_REMOTE_MESSAGE_OPERATIONS)
ZOR_REMOTE_FORWARDING_TEST(DisplayRequestRemoteMessage, DisplayRequestRemoteMessageFake, ZOR_DISPLAY_REQUEST_REMOTE_MESSAGE_OPERATIONS)
ZOR_REMOTE_FORWARDING_TEST(DisplayResponseRemoteMessage, DisplayResponseRemoteMessageFake, ZOR_DISPLAY_RESPONSE_REMOTE_MESSAGE_OPERATIONS)
ZOR_REMOTE_FORWARDING_TEST(InputRemoteMessage, InputRemoteMessageFake, ZOR_INPUT_REMOTE_MESSAGE_OPERATIONS)
ZOR_REMOTE_FORWARDING_TEST(InputRequestRemoteMessage, InputRequestRemoteMessageFake, ZOR_INPUT_REQUEST_REMOTE_MESSAGE_OPERATIONS)
ZOR_REMOTE_FORWARDING_TEST(InputResponseRemoteMessage, InputResponseRemoteMessageFake, ZOR_INPUT_RESPONSE_REMOTE_MESSAGE_OPERATIONS)
ZOR_REMOTE_FORWARDING_TEST(ClipboardRemoteMessage, ClipboardRemoteMessageFake, ZOR_CLIPBOARD_REMOTE_MESSAGE_OPERATIONS)
ZOR_REMOTE_FORWARDING_TEST(ClipboardRequestRemoteMessage, ClipboardRequestRemoteMessageFake, ZOR_CLIPBOARD_REQUEST_REMOTE_MESSAGE_OPERATIONS)
ZOR_REMOTE_FORWARDING_TEST(ClipboardResponseRemoteMessage, ClipboardResponseRemoteMessageFake, ZOR_CLIPBOARD_RESPONSE_REMOTE_MESSAGE_OPERATIONS)
ZOR_REMOTE_FORWARDING_TEST(FileRemoteMessage, FileRemoteMessageFake, ZOR_FILE_REMOTE_MESSAGE_OPERATIONS)
ZOR_REMOTE_FORWARDING_TEST(FileRequestRemoteMessage, FileRequestRemoteMessageFake, ZOR_FILE_REQUEST_REMOTE_MESSAGE_OPERATIONS)
ZOR_REMOTE_FORWARDING_TEST(FileResponseRemoteMessage, FileResponseRemoteMessageFake, ZOR_FILE_RESPONSE_REMOTE_MESSAGE_OPERATIONS)
ZOR_REMOTE_FORWARDING_TEST(ConnectionControlRequestRemoteMessage, ConnectionControlRequestRemoteMessageFake, ZOR_CONNECTION_CONTROL_REQUEST_REMOTE_MESSAGE_OPERATIONS)
ZOR_REMOTE_FORWARDING_TEST(ConnectionControlResponseRemoteMessage, ConnectionControlResponseRemoteMessageFake, ZOR_CONNECTION_CONTROL_RESPONSE_REMOTE_MESSAGE_OPERATIONS)
ZOR_REMOTE_FORWARDING_TEST(MainChannelActionControlRemoteMessage, MainChannelActionControlRemoteMessageFake, ZOR_MAIN_CHANNEL_ACTION_CONTROL_REMOTE_MESSAGE_OPERATIONS)
ZOR_REMOTE_FORWARDING_TEST(AuthenticationControlRequestRemoteMessage, AuthenticationControlRequestRemoteMessageFake, ZOR_AUTHENTICATION_CONTROL_REQUEST_REMOTE_MESSAGE_OPERATIONS)
ZOR_REMOTE_FORWARDING_TEST(AuthenticationControlResponseRemoteMessage, AuthenticationControlResponseRemoteMessageFake, ZOR_AUTHENTICATION_CONTROL_RESPONSE_REMOTE_MESSAGE_OPERATIONS)
ZOR_REMOTE_FORWARDING_TEST(ClientOwnershipControlRemoteMessage, ClientOwnershipControlRemoteMessageFake, ZOR_CLIENT_OWNERSHIP_CONTROL_REMOTE_MESSAGE_OPERATIONS)
ZOR_REMOTE_FORWARDING_TEST(ChannelMainRequestRemoteMessage, ChannelMainRequestRemoteMessageFake, ZOR_CHANNEL_MAIN_REQUEST_REMOTE_MESSAGE_OPERATIONS)
ZOR_REMOTE_FORWARDING_TEST(ChannelMainResponseRemoteMessage, ChannelMainResponseRemoteMessageFake, ZOR_CHANNEL_MAIN_RESPONSE_REMOTE_MESSAGE_OPERATIONS)
ZOR_REMOTE_FORWARDING_TEST(StreamingSettingsMainRequestRemoteMessage, StreamingSettingsMainRequestRemoteMessageFake, ZOR_STREAMING_SETTINGS_MAIN_REQUEST_REMOTE_MESSAGE_OPERATIONS)
ZOR_REMOTE_FORWARDING_TEST(StreamingSettingsMainResponseRemoteMessage, StreamingSettingsMainResponseRemoteMessageFake, ZOR_STREAMING_SETTINGS_MAIN_RESPONSE_REMOTE_MESSAGE_OPERATIONS)
ZOR_REMOTE_FORWARDING_TEST(PingMainRemoteMessage, PingMainRemoteMessageFake, ZOR_PING_MAIN_REMOTE_MESSAGE_OPERATIONS)
ZOR_REMOTE_FORWARDING_TEST(PongMainRemoteMessage, PongMainRemoteMessageFake, ZOR_PONG_MAIN_REMOTE_MESSAGE_OPERATIONS)

}  // namespace zor_remote_forwarding_test
