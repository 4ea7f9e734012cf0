// Every wrapper of a connection, a channel and a server component forwards every operation of its
// interface's list: called through the wrapper, each operation reaches the operation of the same
// name and parameters of the implementation object the wrapper bound by class GUID, with the same
// arguments, and its result comes back. The implementations are recording fakes made from the same
// lists, one level per interface of the chain, filed under the class GUIDs of the remote classes.
#include <gtest/gtest.h>

#include <unistd.h>

#include <csignal>

#include "zor_common/object/interface_operations.h"
#include "zor_common/reflection/class_guids_remote.h"
#include "zor_common/remote/w_display_remote_messages.h"
#include "zor_common/remote/w_remote_channel.h"
#include "zor_common/remote/w_remote_connection.h"
#include "zor_common/remote/w_remote_server_components.h"
#include "zor_common/remote/w_remote_sessions.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_core/core_test_support.h"
#include "zor_core/object/object.h"
#include "zor_core/recording_fakes.h"
#include "zor_core/recording_operations.h"

namespace zor_remote_object_forwarding_test {

// The lists name the framework's types as the interfaces see them, inside the namespace.
using namespace zor;
using namespace zor_core_test;

// A fake that stands for the remote class of class GUID G, so the registry files it there.
template <typename Base, const GUID_t& G>
class RemoteFake : public Finished<Base> {
 public:
  const GUID_t& getClassGUID() const override { return G; }
  const String& getClassName() const override {
    static const String s_name("RemoteRecordingFake");
    return s_name;
  }
};

// A wrapper that shows its implementation object.
template <typename W>
class ShownWrapper : public W {
 public:
  IObject* inner() const { return this->m_interfaceObject; }
};

class RemoteObjectWrappersForward : public InstalledApplicationData {
 protected:
  void SetUp() override {
    InstalledApplicationData::SetUp();
    ASSERT_TRUE(m_appData->coreInitialize());
  }
};

// p_chain is the stack of recording levels of I<p_class>'s chain over ObjectT<I<p_class>>.
#define ZOR_REMOTE_OBJECT_FORWARDING_TEST(p_class, p_constant, p_chain, p_list)       \
  typedef RemoteFake<p_chain, ZOR_##p_constant##_CLASS_GUID> p_class##Fake;           \
  TEST_F(RemoteObjectWrappersForward, p_class) {                                      \
    typedef I##p_class Interface;                                                     \
    zor_addObjectAllocator<p_class##Fake>();                                          \
    auto* shown = new ShownWrapper<W##p_class>();                                     \
    shown->initObjectInterface();                                                     \
    ASSERT_NE(dynamic_cast<p_class##Fake*>(shown->inner()), nullptr);                 \
    Interface* wrapper = shown;                                                       \
    p_list(ZOR_EXPECT_OPERATION_FORWARDED)                                            \
    shown->release();                                                                 \
  }

ZOR_RECORDING_LEVEL(RemoteConnectionRecording, IRemoteConnection, ZOR_REMOTE_CONNECTION_OPERATIONS)
ZOR_RECORDING_LEVEL(ServerToClientRemoteConnectionRecording, IServerToClientRemoteConnection,
                    ZOR_SERVER_TO_CLIENT_REMOTE_CONNECTION_OPERATIONS)
ZOR_RECORDING_LEVEL(ClientToServerRemoteConnectionRecording, IClientToServerRemoteConnection,
                    ZOR_CLIENT_TO_SERVER_REMOTE_CONNECTION_OPERATIONS)
ZOR_RECORDING_LEVEL(RemoteChannelRecording, IRemoteChannel, ZOR_REMOTE_CHANNEL_OPERATIONS)
ZOR_RECORDING_LEVEL(ServerMainRemoteChannelRecording, IServerMainRemoteChannel, ZOR_SERVER_MAIN_REMOTE_CHANNEL_OPERATIONS)
ZOR_RECORDING_LEVEL(ClientMainRemoteChannelRecording, IClientMainRemoteChannel, ZOR_CLIENT_MAIN_REMOTE_CHANNEL_OPERATIONS)

// A channel's chain over the channel base.
template <template <typename> class Level, typename I>
using ChannelChain = Level<RemoteChannelRecording<ObjectT<I>>>;

ZOR_REMOTE_OBJECT_FORWARDING_TEST(RemoteConnection, REMOTE_CONNECTION, RemoteConnectionRecording<ObjectT<IRemoteConnection>>,
                                  ZOR_REMOTE_CONNECTION_OPERATIONS)
ZOR_REMOTE_OBJECT_FORWARDING_TEST(
    ServerToClientRemoteConnection, SERVER_TO_CLIENT_REMOTE_CONNECTION,
    ServerToClientRemoteConnectionRecording<RemoteConnectionRecording<ObjectT<IServerToClientRemoteConnection>>>,
    ZOR_SERVER_TO_CLIENT_REMOTE_CONNECTION_OPERATIONS)
ZOR_REMOTE_OBJECT_FORWARDING_TEST(
    ClientToServerRemoteConnection, CLIENT_TO_SERVER_REMOTE_CONNECTION,
    ClientToServerRemoteConnectionRecording<RemoteConnectionRecording<ObjectT<IClientToServerRemoteConnection>>>,
    ZOR_CLIENT_TO_SERVER_REMOTE_CONNECTION_OPERATIONS)
ZOR_REMOTE_OBJECT_FORWARDING_TEST(RemoteChannel, REMOTE_CHANNEL, RemoteChannelRecording<ObjectT<IRemoteChannel>>,
                                  ZOR_REMOTE_CHANNEL_OPERATIONS)
typedef ChannelChain<ServerMainRemoteChannelRecording, IServerMainRemoteChannel> ServerMainRemoteChannelChain;
typedef ChannelChain<ClientMainRemoteChannelRecording, IClientMainRemoteChannel> ClientMainRemoteChannelChain;

ZOR_REMOTE_OBJECT_FORWARDING_TEST(ServerMainRemoteChannel, SERVER_MAIN_REMOTE_CHANNEL, ServerMainRemoteChannelChain,
                                  ZOR_SERVER_MAIN_REMOTE_CHANNEL_OPERATIONS)
ZOR_REMOTE_OBJECT_FORWARDING_TEST(ClientMainRemoteChannel, CLIENT_MAIN_REMOTE_CHANNEL, ClientMainRemoteChannelChain,
                                  ZOR_CLIENT_MAIN_REMOTE_CHANNEL_OPERATIONS)

// The server components and the session components, each directly over IObject.
ZOR_RECORDING_LEVEL(AudioGrabberRecording, IAudioGrabber, ZOR_AUDIO_GRABBER_OPERATIONS)
ZOR_RECORDING_LEVEL(TrackerRecording, ITracker, ZOR_TRACKER_OPERATIONS)
ZOR_RECORDING_LEVEL(DisplayHandlerRecording, IDisplayHandler, ZOR_DISPLAY_HANDLER_OPERATIONS)
ZOR_RECORDING_LEVEL(ScreenGrabberRecording, IScreenGrabber, ZOR_SCREEN_GRABBER_OPERATIONS)
ZOR_RECORDING_LEVEL(PointerCursorGrabberRecording, IPointerCursorGrabber, ZOR_POINTER_CURSOR_GRABBER_OPERATIONS)
ZOR_RECORDING_LEVEL(SlicerRecording, ISlicer, ZOR_SLICER_OPERATIONS)
ZOR_RECORDING_LEVEL(RemoteSessionStoreRecording, IRemoteSessionStore, ZOR_REMOTE_SESSION_STORE_OPERATIONS)
ZOR_RECORDING_LEVEL(RemoteSessionManagerRecording, IRemoteSessionManager, ZOR_REMOTE_SESSION_MANAGER_OPERATIONS)
ZOR_RECORDING_LEVEL(RemoteVirtualSessionBackendRecording, IRemoteVirtualSessionBackend, ZOR_REMOTE_VIRTUAL_SESSION_BACKEND_OPERATIONS)

ZOR_REMOTE_OBJECT_FORWARDING_TEST(AudioGrabber, AUDIO_GRABBER, AudioGrabberRecording<ObjectT<IAudioGrabber>>, ZOR_AUDIO_GRABBER_OPERATIONS)
ZOR_REMOTE_OBJECT_FORWARDING_TEST(Tracker, TRACKER, TrackerRecording<ObjectT<ITracker>>, ZOR_TRACKER_OPERATIONS)
ZOR_REMOTE_OBJECT_FORWARDING_TEST(DisplayHandler, DISPLAY_HANDLER, DisplayHandlerRecording<ObjectT<IDisplayHandler>>, ZOR_DISPLAY_HANDLER_OPERATIONS)
ZOR_REMOTE_OBJECT_FORWARDING_TEST(ScreenGrabber, SCREEN_GRABBER, ScreenGrabberRecording<ObjectT<IScreenGrabber>>, ZOR_SCREEN_GRABBER_OPERATIONS)
ZOR_REMOTE_OBJECT_FORWARDING_TEST(PointerCursorGrabber, POINTER_CURSOR_GRABBER, PointerCursorGrabberRecording<ObjectT<IPointerCursorGrabber>>, ZOR_POINTER_CURSOR_GRABBER_OPERATIONS)
ZOR_REMOTE_OBJECT_FORWARDING_TEST(Slicer, SLICER, SlicerRecording<ObjectT<ISlicer>>, ZOR_SLICER_OPERATIONS)
ZOR_REMOTE_OBJECT_FORWARDING_TEST(RemoteSessionStore, REMOTE_SESSION_STORE, RemoteSessionStoreRecording<ObjectT<IRemoteSessionStore>>, ZOR_REMOTE_SESSION_STORE_OPERATIONS)
ZOR_REMOTE_OBJECT_FORWARDING_TEST(RemoteSessionManager, REMOTE_SESSION_MANAGER, RemoteSessionManagerRecording<ObjectT<IRemoteSessionManager>>, ZOR_REMOTE_SESSION_MANAGER_OPERATIONS)
ZOR_REMOTE_OBJECT_FORWARDING_TEST(RemoteVirtualSessionBackend, REMOTE_VIRTUAL_SESSION_BACKEND, RemoteVirtualSessionBackendRecording<ObjectT<IRemoteVirtualSessionBackend>>, ZOR_REMOTE_VIRTUAL_SESSION_BACKEND_OPERATIONS)

// The message roots and the family bases under the display, input, clipboard and file messages.
ZOR_RECORDING_LEVEL(RemoteMessageRecording, IRemoteMessage, ZOR_REMOTE_MESSAGE_OPERATIONS)
ZOR_RECORDING_LEVEL(RequestRemoteMessageRecording, IRequestRemoteMessage, ZOR_REQUEST_REMOTE_MESSAGE_OPERATIONS)
ZOR_RECORDING_LEVEL(ResponseRemoteMessageRecording, IResponseRemoteMessage, ZOR_RESPONSE_REMOTE_MESSAGE_OPERATIONS)
ZOR_RECORDING_LEVEL(DisplayRemoteMessageRecording, IDisplayRemoteMessage, ZOR_DISPLAY_REMOTE_MESSAGE_OPERATIONS)
ZOR_RECORDING_LEVEL(DisplayRequestRemoteMessageRecording, IDisplayRequestRemoteMessage, ZOR_DISPLAY_REQUEST_REMOTE_MESSAGE_OPERATIONS)
ZOR_RECORDING_LEVEL(DisplayResponseRemoteMessageRecording, IDisplayResponseRemoteMessage, ZOR_DISPLAY_RESPONSE_REMOTE_MESSAGE_OPERATIONS)
ZOR_RECORDING_LEVEL(InputRemoteMessageRecording, IInputRemoteMessage, ZOR_INPUT_REMOTE_MESSAGE_OPERATIONS)
ZOR_RECORDING_LEVEL(InputRequestRemoteMessageRecording, IInputRequestRemoteMessage, ZOR_INPUT_REQUEST_REMOTE_MESSAGE_OPERATIONS)
ZOR_RECORDING_LEVEL(InputResponseRemoteMessageRecording, IInputResponseRemoteMessage, ZOR_INPUT_RESPONSE_REMOTE_MESSAGE_OPERATIONS)
ZOR_RECORDING_LEVEL(ClipboardRemoteMessageRecording, IClipboardRemoteMessage, ZOR_CLIPBOARD_REMOTE_MESSAGE_OPERATIONS)
ZOR_RECORDING_LEVEL(ClipboardRequestRemoteMessageRecording, IClipboardRequestRemoteMessage, ZOR_CLIPBOARD_REQUEST_REMOTE_MESSAGE_OPERATIONS)
ZOR_RECORDING_LEVEL(ClipboardResponseRemoteMessageRecording, IClipboardResponseRemoteMessage, ZOR_CLIPBOARD_RESPONSE_REMOTE_MESSAGE_OPERATIONS)
ZOR_RECORDING_LEVEL(FileRemoteMessageRecording, IFileRemoteMessage, ZOR_FILE_REMOTE_MESSAGE_OPERATIONS)
ZOR_RECORDING_LEVEL(FileRequestRemoteMessageRecording, IFileRequestRemoteMessage, ZOR_FILE_REQUEST_REMOTE_MESSAGE_OPERATIONS)
ZOR_RECORDING_LEVEL(FileResponseRemoteMessageRecording, IFileResponseRemoteMessage, ZOR_FILE_RESPONSE_REMOTE_MESSAGE_OPERATIONS)

ZOR_RECORDING_LEVEL(LayoutGetDisplayRequestRemoteMessageRecording, ILayoutGetDisplayRequestRemoteMessage, ZOR_LAYOUT_GET_DISPLAY_REQUEST_REMOTE_MESSAGE_OPERATIONS)
ZOR_RECORDING_LEVEL(LayoutGetDisplayResponseRemoteMessageRecording, ILayoutGetDisplayResponseRemoteMessage, ZOR_LAYOUT_GET_DISPLAY_RESPONSE_REMOTE_MESSAGE_OPERATIONS)
ZOR_RECORDING_LEVEL(LayoutChangedEventDisplayRemoteMessageRecording, ILayoutChangedEventDisplayRemoteMessage, ZOR_LAYOUT_CHANGED_EVENT_DISPLAY_REMOTE_MESSAGE_OPERATIONS)
ZOR_RECORDING_LEVEL(ChangeLayoutDisplayRequestRemoteMessageRecording, IChangeLayoutDisplayRequestRemoteMessage, ZOR_CHANGE_LAYOUT_DISPLAY_REQUEST_REMOTE_MESSAGE_OPERATIONS)
ZOR_RECORDING_LEVEL(ChangeLayoutDisplayResponseRemoteMessageRecording, IChangeLayoutDisplayResponseRemoteMessage, ZOR_CHANGE_LAYOUT_DISPLAY_RESPONSE_REMOTE_MESSAGE_OPERATIONS)
ZOR_RECORDING_LEVEL(FrameCodecsDisplayRequestRemoteMessageRecording, IFrameCodecsDisplayRequestRemoteMessage, ZOR_FRAME_CODECS_DISPLAY_REQUEST_REMOTE_MESSAGE_OPERATIONS)
ZOR_RECORDING_LEVEL(FrameCodecsDisplayResponseRemoteMessageRecording, IFrameCodecsDisplayResponseRemoteMessage, ZOR_FRAME_CODECS_DISPLAY_RESPONSE_REMOTE_MESSAGE_OPERATIONS)
ZOR_RECORDING_LEVEL(ScreenStartDisplayRequestRemoteMessageRecording, IScreenStartDisplayRequestRemoteMessage, ZOR_SCREEN_START_DISPLAY_REQUEST_REMOTE_MESSAGE_OPERATIONS)
ZOR_RECORDING_LEVEL(ScreenStartDisplayResponseRemoteMessageRecording, IScreenStartDisplayResponseRemoteMessage, ZOR_SCREEN_START_DISPLAY_RESPONSE_REMOTE_MESSAGE_OPERATIONS)
ZOR_RECORDING_LEVEL(ScreenEndDisplayRequestRemoteMessageRecording, IScreenEndDisplayRequestRemoteMessage, ZOR_SCREEN_END_DISPLAY_REQUEST_REMOTE_MESSAGE_OPERATIONS)
ZOR_RECORDING_LEVEL(ScreenEndDisplayResponseRemoteMessageRecording, IScreenEndDisplayResponseRemoteMessage, ZOR_SCREEN_END_DISPLAY_RESPONSE_REMOTE_MESSAGE_OPERATIONS)
ZOR_RECORDING_LEVEL(FrameStreamStartDisplayRequestRemoteMessageRecording, IFrameStreamStartDisplayRequestRemoteMessage, ZOR_FRAME_STREAM_START_DISPLAY_REQUEST_REMOTE_MESSAGE_OPERATIONS)
ZOR_RECORDING_LEVEL(FrameStreamStartDisplayResponseRemoteMessageRecording, IFrameStreamStartDisplayResponseRemoteMessage, ZOR_FRAME_STREAM_START_DISPLAY_RESPONSE_REMOTE_MESSAGE_OPERATIONS)
ZOR_RECORDING_LEVEL(FrameStreamEndDisplayRequestRemoteMessageRecording, IFrameStreamEndDisplayRequestRemoteMessage, ZOR_FRAME_STREAM_END_DISPLAY_REQUEST_REMOTE_MESSAGE_OPERATIONS)
ZOR_RECORDING_LEVEL(FrameStreamEndDisplayResponseRemoteMessageRecording, IFrameStreamEndDisplayResponseRemoteMessage, ZOR_FRAME_STREAM_END_DISPLAY_RESPONSE_REMOTE_MESSAGE_OPERATIONS)
ZOR_RECORDING_LEVEL(FrameUpdateDisplayRemoteMessageRecording, IFrameUpdateDisplayRemoteMessage, ZOR_FRAME_UPDATE_DISPLAY_REMOTE_MESSAGE_OPERATIONS)
ZOR_RECORDING_LEVEL(FrameAckDisplayRemoteMessageRecording, IFrameAckDisplayRemoteMessage, ZOR_FRAME_ACK_DISPLAY_REMOTE_MESSAGE_OPERATIONS)
ZOR_RECORDING_LEVEL(CursorUpdateDisplayRemoteMessageRecording, ICursorUpdateDisplayRemoteMessage, ZOR_CURSOR_UPDATE_DISPLAY_REMOTE_MESSAGE_OPERATIONS)
ZOR_RECORDING_LEVEL(CursorAckDisplayRemoteMessageRecording, ICursorAckDisplayRemoteMessage, ZOR_CURSOR_ACK_DISPLAY_REMOTE_MESSAGE_OPERATIONS)
ZOR_RECORDING_LEVEL(PointerPositionDisplayRemoteMessageRecording, IPointerPositionDisplayRemoteMessage, ZOR_POINTER_POSITION_DISPLAY_REMOTE_MESSAGE_OPERATIONS)
ZOR_RECORDING_LEVEL(PointerPositionAckDisplayRemoteMessageRecording, IPointerPositionAckDisplayRemoteMessage, ZOR_POINTER_POSITION_ACK_DISPLAY_REMOTE_MESSAGE_OPERATIONS)

typedef LayoutGetDisplayRequestRemoteMessageRecording<DisplayRequestRemoteMessageRecording<RequestRemoteMessageRecording<RemoteMessageRecording<ObjectT<ILayoutGetDisplayRequestRemoteMessage>>>>> LayoutGetDisplayRequestRemoteMessageChain;
ZOR_REMOTE_OBJECT_FORWARDING_TEST(LayoutGetDisplayRequestRemoteMessage, LAYOUT_GET_DISPLAY_REQUEST_REMOTE_MESSAGE, LayoutGetDisplayRequestRemoteMessageChain, ZOR_LAYOUT_GET_DISPLAY_REQUEST_REMOTE_MESSAGE_OPERATIONS)
typedef LayoutGetDisplayResponseRemoteMessageRecording<DisplayResponseRemoteMessageRecording<ResponseRemoteMessageRecording<RemoteMessageRecording<ObjectT<ILayoutGetDisplayResponseRemoteMessage>>>>> LayoutGetDisplayResponseRemoteMessageChain;
ZOR_REMOTE_OBJECT_FORWARDING_TEST(LayoutGetDisplayResponseRemoteMessage, LAYOUT_GET_DISPLAY_RESPONSE_REMOTE_MESSAGE, LayoutGetDisplayResponseRemoteMessageChain, ZOR_LAYOUT_GET_DISPLAY_RESPONSE_REMOTE_MESSAGE_OPERATIONS)
typedef LayoutChangedEventDisplayRemoteMessageRecording<DisplayRemoteMessageRecording<RemoteMessageRecording<ObjectT<ILayoutChangedEventDisplayRemoteMessage>>>> LayoutChangedEventDisplayRemoteMessageChain;
ZOR_REMOTE_OBJECT_FORWARDING_TEST(LayoutChangedEventDisplayRemoteMessage, LAYOUT_CHANGED_EVENT_DISPLAY_REMOTE_MESSAGE, LayoutChangedEventDisplayRemoteMessageChain, ZOR_LAYOUT_CHANGED_EVENT_DISPLAY_REMOTE_MESSAGE_OPERATIONS)
typedef ChangeLayoutDisplayRequestRemoteMessageRecording<DisplayRequestRemoteMessageRecording<RequestRemoteMessageRecording<RemoteMessageRecording<ObjectT<IChangeLayoutDisplayRequestRemoteMessage>>>>> ChangeLayoutDisplayRequestRemoteMessageChain;
ZOR_REMOTE_OBJECT_FORWARDING_TEST(ChangeLayoutDisplayRequestRemoteMessage, CHANGE_LAYOUT_DISPLAY_REQUEST_REMOTE_MESSAGE, ChangeLayoutDisplayRequestRemoteMessageChain, ZOR_CHANGE_LAYOUT_DISPLAY_REQUEST_REMOTE_MESSAGE_OPERATIONS)
typedef ChangeLayoutDisplayResponseRemoteMessageRecording<DisplayResponseRemoteMessageRecording<ResponseRemoteMessageRecording<RemoteMessageRecording<ObjectT<IChangeLayoutDisplayResponseRemoteMessage>>>>> ChangeLayoutDisplayResponseRemoteMessageChain;
ZOR_REMOTE_OBJECT_FORWARDING_TEST(ChangeLayoutDisplayResponseRemoteMessage, CHANGE_LAYOUT_DISPLAY_RESPONSE_REMOTE_MESSAGE, ChangeLayoutDisplayResponseRemoteMessageChain, ZOR_CHANGE_LAYOUT_DISPLAY_RESPONSE_REMOTE_MESSAGE_OPERATIONS)
typedef FrameCodecsDisplayRequestRemoteMessageRecording<DisplayRequestRemoteMessageRecording<RequestRemoteMessageRecording<RemoteMessageRecording<ObjectT<IFrameCodecsDisplayRequestRemoteMessage>>>>> FrameCodecsDisplayRequestRemoteMessageChain;
ZOR_REMOTE_OBJECT_FORWARDING_TEST(FrameCodecsDisplayRequestRemoteMessage, FRAME_CODECS_DISPLAY_REQUEST_REMOTE_MESSAGE, FrameCodecsDisplayRequestRemoteMessageChain, ZOR_FRAME_CODECS_DISPLAY_REQUEST_REMOTE_MESSAGE_OPERATIONS)
typedef FrameCodecsDisplayResponseRemoteMessageRecording<DisplayResponseRemoteMessageRecording<ResponseRemoteMessageRecording<RemoteMessageRecording<ObjectT<IFrameCodecsDisplayResponseRemoteMessage>>>>> FrameCodecsDisplayResponseRemoteMessageChain;
ZOR_REMOTE_OBJECT_FORWARDING_TEST(FrameCodecsDisplayResponseRemoteMessage, FRAME_CODECS_DISPLAY_RESPONSE_REMOTE_MESSAGE, FrameCodecsDisplayResponseRemoteMessageChain, ZOR_FRAME_CODECS_DISPLAY_RESPONSE_REMOTE_MESSAGE_OPERATIONS)
typedef ScreenStartDisplayRequestRemoteMessageRecording<DisplayRequestRemoteMessageRecording<RequestRemoteMessageRecording<RemoteMessageRecording<ObjectT<IScreenStartDisplayRequestRemoteMessage>>>>> ScreenStartDisplayRequestRemoteMessageChain;
ZOR_REMOTE_OBJECT_FORWARDING_TEST(ScreenStartDisplayRequestRemoteMessage, SCREEN_START_DISPLAY_REQUEST_REMOTE_MESSAGE, ScreenStartDisplayRequestRemoteMessageChain, ZOR_SCREEN_START_DISPLAY_REQUEST_REMOTE_MESSAGE_OPERATIONS)
typedef ScreenStartDisplayResponseRemoteMessageRecording<DisplayResponseRemoteMessageRecording<ResponseRemoteMessageRecording<RemoteMessageRecording<ObjectT<IScreenStartDisplayResponseRemoteMessage>>>>> ScreenStartDisplayResponseRemoteMessageChain;
ZOR_REMOTE_OBJECT_FORWARDING_TEST(ScreenStartDisplayResponseRemoteMessage, SCREEN_START_DISPLAY_RESPONSE_REMOTE_MESSAGE, ScreenStartDisplayResponseRemoteMessageChain, ZOR_SCREEN_START_DISPLAY_RESPONSE_REMOTE_MESSAGE_OPERATIONS)
typedef ScreenEndDisplayRequestRemoteMessageRecording<DisplayRequestRemoteMessageRecording<RequestRemoteMessageRecording<RemoteMessageRecording<ObjectT<IScreenEndDisplayRequestRemoteMessage>>>>> ScreenEndDisplayRequestRemoteMessageChain;
ZOR_REMOTE_OBJECT_FORWARDING_TEST(ScreenEndDisplayRequestRemoteMessage, SCREEN_END_DISPLAY_REQUEST_REMOTE_MESSAGE, ScreenEndDisplayRequestRemoteMessageChain, ZOR_SCREEN_END_DISPLAY_REQUEST_REMOTE_MESSAGE_OPERATIONS)
typedef ScreenEndDisplayResponseRemoteMessageRecording<DisplayResponseRemoteMessageRecording<ResponseRemoteMessageRecording<RemoteMessageRecording<ObjectT<IScreenEndDisplayResponseRemoteMessage>>>>> ScreenEndDisplayResponseRemoteMessageChain;
ZOR_REMOTE_OBJECT_FORWARDING_TEST(ScreenEndDisplayResponseRemoteMessage, SCREEN_END_DISPLAY_RESPONSE_REMOTE_MESSAGE, ScreenEndDisplayResponseRemoteMessageChain, ZOR_SCREEN_END_DISPLAY_RESPONSE_REMOTE_MESSAGE_OPERATIONS)
typedef FrameStreamStartDisplayRequestRemoteMessageRecording<DisplayRequestRemoteMessageRecording<RequestRemoteMessageRecording<RemoteMessageRecording<ObjectT<IFrameStreamStartDisplayRequestRemoteMessage>>>>> FrameStreamStartDisplayRequestRemoteMessageChain;
ZOR_REMOTE_OBJECT_FORWARDING_TEST(FrameStreamStartDisplayRequestRemoteMessage, FRAME_STREAM_START_DISPLAY_REQUEST_REMOTE_MESSAGE, FrameStreamStartDisplayRequestRemoteMessageChain, ZOR_FRAME_STREAM_START_DISPLAY_REQUEST_REMOTE_MESSAGE_OPERATIONS)
typedef FrameStreamStartDisplayResponseRemoteMessageRecording<DisplayResponseRemoteMessageRecording<ResponseRemoteMessageRecording<RemoteMessageRecording<ObjectT<IFrameStreamStartDisplayResponseRemoteMessage>>>>> FrameStreamStartDisplayResponseRemoteMessageChain;
ZOR_REMOTE_OBJECT_FORWARDING_TEST(FrameStreamStartDisplayResponseRemoteMessage, FRAME_STREAM_START_DISPLAY_RESPONSE_REMOTE_MESSAGE, FrameStreamStartDisplayResponseRemoteMessageChain, ZOR_FRAME_STREAM_START_DISPLAY_RESPONSE_REMOTE_MESSAGE_OPERATIONS)
typedef FrameStreamEndDisplayRequestRemoteMessageRecording<DisplayRequestRemoteMessageRecording<RequestRemoteMessageRecording<RemoteMessageRecording<ObjectT<IFrameStreamEndDisplayRequestRemoteMessage>>>>> FrameStreamEndDisplayRequestRemoteMessageChain;
ZOR_REMOTE_OBJECT_FORWARDING_TEST(FrameStreamEndDisplayRequestRemoteMessage, FRAME_STREAM_END_DISPLAY_REQUEST_REMOTE_MESSAGE, FrameStreamEndDisplayRequestRemoteMessageChain, ZOR_FRAME_STREAM_END_DISPLAY_REQUEST_REMOTE_MESSAGE_OPERATIONS)
typedef FrameStreamEndDisplayResponseRemoteMessageRecording<DisplayResponseRemoteMessageRecording<ResponseRemoteMessageRecording<RemoteMessageRecording<ObjectT<IFrameStreamEndDisplayResponseRemoteMessage>>>>> FrameStreamEndDisplayResponseRemoteMessageChain;
ZOR_REMOTE_OBJECT_FORWARDING_TEST(FrameStreamEndDisplayResponseRemoteMessage, FRAME_STREAM_END_DISPLAY_RESPONSE_REMOTE_MESSAGE, FrameStreamEndDisplayResponseRemoteMessageChain, ZOR_FRAME_STREAM_END_DISPLAY_RESPONSE_REMOTE_MESSAGE_OPERATIONS)
typedef FrameUpdateDisplayRemoteMessageRecording<DisplayRemoteMessageRecording<RemoteMessageRecording<ObjectT<IFrameUpdateDisplayRemoteMessage>>>> FrameUpdateDisplayRemoteMessageChain;
ZOR_REMOTE_OBJECT_FORWARDING_TEST(FrameUpdateDisplayRemoteMessage, FRAME_UPDATE_DISPLAY_REMOTE_MESSAGE, FrameUpdateDisplayRemoteMessageChain, ZOR_FRAME_UPDATE_DISPLAY_REMOTE_MESSAGE_OPERATIONS)
typedef FrameAckDisplayRemoteMessageRecording<DisplayRemoteMessageRecording<RemoteMessageRecording<ObjectT<IFrameAckDisplayRemoteMessage>>>> FrameAckDisplayRemoteMessageChain;
ZOR_REMOTE_OBJECT_FORWARDING_TEST(FrameAckDisplayRemoteMessage, FRAME_ACK_DISPLAY_REMOTE_MESSAGE, FrameAckDisplayRemoteMessageChain, ZOR_FRAME_ACK_DISPLAY_REMOTE_MESSAGE_OPERATIONS)
typedef CursorUpdateDisplayRemoteMessageRecording<DisplayRemoteMessageRecording<RemoteMessageRecording<ObjectT<ICursorUpdateDisplayRemoteMessage>>>> CursorUpdateDisplayRemoteMessageChain;
ZOR_REMOTE_OBJECT_FORWARDING_TEST(CursorUpdateDisplayRemoteMessage, CURSOR_UPDATE_DISPLAY_REMOTE_MESSAGE, CursorUpdateDisplayRemoteMessageChain, ZOR_CURSOR_UPDATE_DISPLAY_REMOTE_MESSAGE_OPERATIONS)
typedef CursorAckDisplayRemoteMessageRecording<DisplayRemoteMessageRecording<RemoteMessageRecording<ObjectT<ICursorAckDisplayRemoteMessage>>>> CursorAckDisplayRemoteMessageChain;
ZOR_REMOTE_OBJECT_FORWARDING_TEST(CursorAckDisplayRemoteMessage, CURSOR_ACK_DISPLAY_REMOTE_MESSAGE, CursorAckDisplayRemoteMessageChain, ZOR_CURSOR_ACK_DISPLAY_REMOTE_MESSAGE_OPERATIONS)
typedef PointerPositionDisplayRemoteMessageRecording<DisplayRemoteMessageRecording<RemoteMessageRecording<ObjectT<IPointerPositionDisplayRemoteMessage>>>> PointerPositionDisplayRemoteMessageChain;
ZOR_REMOTE_OBJECT_FORWARDING_TEST(PointerPositionDisplayRemoteMessage, POINTER_POSITION_DISPLAY_REMOTE_MESSAGE, PointerPositionDisplayRemoteMessageChain, ZOR_POINTER_POSITION_DISPLAY_REMOTE_MESSAGE_OPERATIONS)
typedef PointerPositionAckDisplayRemoteMessageRecording<DisplayRemoteMessageRecording<RemoteMessageRecording<ObjectT<IPointerPositionAckDisplayRemoteMessage>>>> PointerPositionAckDisplayRemoteMessageChain;
ZOR_REMOTE_OBJECT_FORWARDING_TEST(PointerPositionAckDisplayRemoteMessage, POINTER_POSITION_ACK_DISPLAY_REMOTE_MESSAGE, PointerPositionAckDisplayRemoteMessageChain, ZOR_POINTER_POSITION_ACK_DISPLAY_REMOTE_MESSAGE_OPERATIONS)

// The session wrappers name their member in the assertion, where the others name the interface.
TEST_F(RemoteObjectWrappersForward, SessionAndComponentWrappersBoundBeforeRegistrationEndTheProcess) {
  EXPECT_EXIT(
      {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        (new WRemoteSessionManager())->initObjectInterface();
      },
      testing::KilledBySignal(SIGABRT), "ERROR +common .*assert\\(m_interfaceObject != NULL\\)");
  EXPECT_EXIT(
      {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        (new WSlicer())->initObjectInterface();
      },
      testing::KilledBySignal(SIGABRT), "ERROR +common .*assert\\(interfaceSlicer != NULL\\)");
}

}  // namespace zor_remote_object_forwarding_test
