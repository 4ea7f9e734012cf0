// The slot order of the remote interfaces that the connections, the channels, the server
// components and the display, input, clipboard and file messages are reached through, shared by
// each interface and its wrapper: the table gives every operation its frozen slot, so an operation
// inserted, removed or moved in a list, or a wrapper that declares one of its own, fails here.
#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "zor_common/remote/w_remote_channel.h"
#include "zor_common/remote/w_remote_connection.h"
#include "zor_core/wrapper_test_support.h"

namespace zor_remote_interface_slots_test {

#if defined(__x86_64__) || defined(__aarch64__)
struct SlotCase {
  const char* m_operation;
  size_t m_interface;
  size_t m_wrapper;
  size_t m_expected;
};

#define ZOR_WRAPPER_SLOT_CASE(p_class, p_operation, p_expected)                                     \
  SlotCase {                                                                                        \
    #p_class "::" #p_operation, zor_core_test::slotOf(&zor::I##p_class::p_operation),                 \
        zor_core_test::slotOf(&zor::W##p_class::p_operation), p_expected                              \
  }

void expectSlots(const std::vector<SlotCase>& p_cases) {
  for (const SlotCase& c : p_cases) {
    SCOPED_TRACE(c.m_operation);
    EXPECT_EQ(c.m_interface, c.m_expected);
    EXPECT_EQ(c.m_wrapper, c.m_expected);
  }
}

// The two destructors and IObject's 41 operations take slots 0 to 42.
TEST(RemoteObjectInterfaceSlots, ConnectionsAndChannels) {
  expectSlots({
      ZOR_WRAPPER_SLOT_CASE(RemoteConnection, receiveMessage, 43),
      ZOR_WRAPPER_SLOT_CASE(RemoteConnection, sendMessage, 44),
      ZOR_WRAPPER_SLOT_CASE(RemoteConnection, pushBackNewTask, 45),
      ZOR_WRAPPER_SLOT_CASE(RemoteConnection, isPassthrough, 46),
      ZOR_WRAPPER_SLOT_CASE(RemoteConnection, getUserData, 47),
      ZOR_WRAPPER_SLOT_CASE(RemoteConnection, getStreamingSettings, 48),
      ZOR_WRAPPER_SLOT_CASE(RemoteConnection, getMutableStreamingSettings, 49),
      ZOR_WRAPPER_SLOT_CASE(RemoteConnection, setStreamingSettings, 50),
      ZOR_WRAPPER_SLOT_CASE(RemoteConnection, getLastError, 51),
      ZOR_WRAPPER_SLOT_CASE(RemoteConnection, setLastError, 52),
      ZOR_WRAPPER_SLOT_CASE(RemoteConnection, getRemoteConnectionReserved, 53),
      ZOR_WRAPPER_SLOT_CASE(ServerToClientRemoteConnection, sendMessageAsync, 54),
      ZOR_WRAPPER_SLOT_CASE(ServerToClientRemoteConnection, audioEncodeRequest, 55),
      ZOR_WRAPPER_SLOT_CASE(ServerToClientRemoteConnection, frameEncodeRequest, 56),
      ZOR_WRAPPER_SLOT_CASE(ServerToClientRemoteConnection, cursorFrameEncodeRequest, 57),
      ZOR_WRAPPER_SLOT_CASE(ServerToClientRemoteConnection, sendFileAsync, 58),
      ZOR_WRAPPER_SLOT_CASE(ServerToClientRemoteConnection, fetchClipboardFileAsync, 59),
      ZOR_WRAPPER_SLOT_CASE(ServerToClientRemoteConnection, start, 60),
      ZOR_WRAPPER_SLOT_CASE(ServerToClientRemoteConnection, stop, 61),
      ZOR_WRAPPER_SLOT_CASE(ServerToClientRemoteConnection, switchDesktop, 62),
      ZOR_WRAPPER_SLOT_CASE(ServerToClientRemoteConnection, setClientOwnership, 63),
      ZOR_WRAPPER_SLOT_CASE(ServerToClientRemoteConnection, getAudioChannel, 64),
      ZOR_WRAPPER_SLOT_CASE(ServerToClientRemoteConnection, setAudioChannel, 65),
      ZOR_WRAPPER_SLOT_CASE(ServerToClientRemoteConnection, getDisplayChannel, 66),
      ZOR_WRAPPER_SLOT_CASE(ServerToClientRemoteConnection, setDisplayChannel, 67),
      ZOR_WRAPPER_SLOT_CASE(ServerToClientRemoteConnection, getInputChannel, 68),
      ZOR_WRAPPER_SLOT_CASE(ServerToClientRemoteConnection, setInputChannel, 69),
      ZOR_WRAPPER_SLOT_CASE(ServerToClientRemoteConnection, getClipboardChannel, 70),
      ZOR_WRAPPER_SLOT_CASE(ServerToClientRemoteConnection, setClipboardChannel, 71),
      ZOR_WRAPPER_SLOT_CASE(ServerToClientRemoteConnection, getFileChannel, 72),
      ZOR_WRAPPER_SLOT_CASE(ServerToClientRemoteConnection, setFileChannel, 73),
      ZOR_WRAPPER_SLOT_CASE(ServerToClientRemoteConnection, getSystemDisplay, 74),
      ZOR_WRAPPER_SLOT_CASE(ServerToClientRemoteConnection, getAudioGrabber, 75),
      ZOR_WRAPPER_SLOT_CASE(ServerToClientRemoteConnection, getDisplayHandler, 76),
      ZOR_WRAPPER_SLOT_CASE(ServerToClientRemoteConnection, getClipboardManager, 77),
      ZOR_WRAPPER_SLOT_CASE(ServerToClientRemoteConnection, getServerSettings, 78),
      ZOR_WRAPPER_SLOT_CASE(ServerToClientRemoteConnection, getMutableServerSettings, 79),
      ZOR_WRAPPER_SLOT_CASE(ServerToClientRemoteConnection, setServerSettings, 80),
      ZOR_WRAPPER_SLOT_CASE(ServerToClientRemoteConnection, getAgentGUID, 81),
      ZOR_WRAPPER_SLOT_CASE(ServerToClientRemoteConnection, getMutableAgentGUID, 82),
      ZOR_WRAPPER_SLOT_CASE(ServerToClientRemoteConnection, setAgentGUID, 83),
      ZOR_WRAPPER_SLOT_CASE(ServerToClientRemoteConnection, getUsername, 84),
      ZOR_WRAPPER_SLOT_CASE(ServerToClientRemoteConnection, getClientMachineUserID, 85),
      ZOR_WRAPPER_SLOT_CASE(ServerToClientRemoteConnection, lockClipboardUpdate, 86),
      ZOR_WRAPPER_SLOT_CASE(ServerToClientRemoteConnection, unlockClipboardUpdate, 87),
      ZOR_WRAPPER_SLOT_CASE(ServerToClientRemoteConnection, isClipboardUpdateLocked, 88),
      ZOR_WRAPPER_SLOT_CASE(ServerToClientRemoteConnection, hasClientOwnership, 89),
      ZOR_WRAPPER_SLOT_CASE(ServerToClientRemoteConnection, getLastPingTime, 90),
      ZOR_WRAPPER_SLOT_CASE(ServerToClientRemoteConnection, resolveClipboardFileSourcePath, 91),
      ZOR_WRAPPER_SLOT_CASE(ServerToClientRemoteConnection, isEchoedClipboardFileList, 92),
      ZOR_WRAPPER_SLOT_CASE(ServerToClientRemoteConnection, getEventPassthroughMessage, 93),
      ZOR_WRAPPER_SLOT_CASE(ServerToClientRemoteConnection, getEventPing, 94),
      ZOR_WRAPPER_SLOT_CASE(ServerToClientRemoteConnection, getEventStatus, 95),
      ZOR_WRAPPER_SLOT_CASE(ServerToClientRemoteConnection, setEventPassthroughMessage, 96),
      ZOR_WRAPPER_SLOT_CASE(ServerToClientRemoteConnection, setEventPing, 97),
      ZOR_WRAPPER_SLOT_CASE(ServerToClientRemoteConnection, setEventStatus, 98),
      ZOR_WRAPPER_SLOT_CASE(ServerToClientRemoteConnection, getServerToClientRemoteConnectionReserved, 99),
      ZOR_WRAPPER_SLOT_CASE(ServerToClientRemoteConnection, getSessionID, 100),
      ZOR_WRAPPER_SLOT_CASE(ServerToClientRemoteConnection, setSessionID, 101),
      ZOR_WRAPPER_SLOT_CASE(ServerToClientRemoteConnection, setEventSelectSession, 102),
      ZOR_WRAPPER_SLOT_CASE(ClientToServerRemoteConnection, sendMessageAsync, 54),
      ZOR_WRAPPER_SLOT_CASE(ClientToServerRemoteConnection, audioDecodeRequest, 55),
      ZOR_WRAPPER_SLOT_CASE(ClientToServerRemoteConnection, frameDecodeRequest, 56),
      ZOR_WRAPPER_SLOT_CASE(ClientToServerRemoteConnection, cursorFrameDecodeRequest, 57),
      ZOR_WRAPPER_SLOT_CASE(ClientToServerRemoteConnection, sendFileAsync, 58),
      ZOR_WRAPPER_SLOT_CASE(ClientToServerRemoteConnection, fetchClipboardFileAsync, 59),
      ZOR_WRAPPER_SLOT_CASE(ClientToServerRemoteConnection, connect, 60),
      ZOR_WRAPPER_SLOT_CASE(ClientToServerRemoteConnection, disconnect, 61),
      ZOR_WRAPPER_SLOT_CASE(ClientToServerRemoteConnection, getUsername, 62),
      ZOR_WRAPPER_SLOT_CASE(ClientToServerRemoteConnection, setUsername, 63),
      ZOR_WRAPPER_SLOT_CASE(ClientToServerRemoteConnection, getPassword, 64),
      ZOR_WRAPPER_SLOT_CASE(ClientToServerRemoteConnection, setPassword, 65),
      ZOR_WRAPPER_SLOT_CASE(ClientToServerRemoteConnection, getAudioChannel, 66),
      ZOR_WRAPPER_SLOT_CASE(ClientToServerRemoteConnection, setAudioChannel, 67),
      ZOR_WRAPPER_SLOT_CASE(ClientToServerRemoteConnection, getDisplayChannel, 68),
      ZOR_WRAPPER_SLOT_CASE(ClientToServerRemoteConnection, setDisplayChannel, 69),
      ZOR_WRAPPER_SLOT_CASE(ClientToServerRemoteConnection, getInputChannel, 70),
      ZOR_WRAPPER_SLOT_CASE(ClientToServerRemoteConnection, setInputChannel, 71),
      ZOR_WRAPPER_SLOT_CASE(ClientToServerRemoteConnection, getClipboardChannel, 72),
      ZOR_WRAPPER_SLOT_CASE(ClientToServerRemoteConnection, setClipboardChannel, 73),
      ZOR_WRAPPER_SLOT_CASE(ClientToServerRemoteConnection, getFileChannel, 74),
      ZOR_WRAPPER_SLOT_CASE(ClientToServerRemoteConnection, setFileChannel, 75),
      ZOR_WRAPPER_SLOT_CASE(ClientToServerRemoteConnection, getClientSettings, 76),
      ZOR_WRAPPER_SLOT_CASE(ClientToServerRemoteConnection, getMutableClientSettings, 77),
      ZOR_WRAPPER_SLOT_CASE(ClientToServerRemoteConnection, setClientSettings, 78),
      ZOR_WRAPPER_SLOT_CASE(ClientToServerRemoteConnection, getMachineUserID, 79),
      ZOR_WRAPPER_SLOT_CASE(ClientToServerRemoteConnection, setMachineUserID, 80),
      ZOR_WRAPPER_SLOT_CASE(ClientToServerRemoteConnection, hasClientOwnership, 81),
      ZOR_WRAPPER_SLOT_CASE(ClientToServerRemoteConnection, getEventReceiveAudioTrack, 82),
      ZOR_WRAPPER_SLOT_CASE(ClientToServerRemoteConnection, getEventReceiveAudioLayout, 83),
      ZOR_WRAPPER_SLOT_CASE(ClientToServerRemoteConnection, getEventReceiveFrame, 84),
      ZOR_WRAPPER_SLOT_CASE(ClientToServerRemoteConnection, getEventReceivePointerCursorData, 85),
      ZOR_WRAPPER_SLOT_CASE(ClientToServerRemoteConnection, getEventReceivePointerPosition, 86),
      ZOR_WRAPPER_SLOT_CASE(ClientToServerRemoteConnection, getEventBeginClipboardItem, 87),
      ZOR_WRAPPER_SLOT_CASE(ClientToServerRemoteConnection, getEventReceiveClipboardString, 88),
      ZOR_WRAPPER_SLOT_CASE(ClientToServerRemoteConnection, getEventReceiveClipboardImage, 89),
      ZOR_WRAPPER_SLOT_CASE(ClientToServerRemoteConnection, getEventReceiveClipboardCustomData, 90),
      ZOR_WRAPPER_SLOT_CASE(ClientToServerRemoteConnection, getEventReceiveClipboardFileList, 91),
      ZOR_WRAPPER_SLOT_CASE(ClientToServerRemoteConnection, getEventGetClipboardFilePath, 92),
      ZOR_WRAPPER_SLOT_CASE(ClientToServerRemoteConnection, getEventEndClipboardItem, 93),
      ZOR_WRAPPER_SLOT_CASE(ClientToServerRemoteConnection, getEventUpdateNetworkLatency, 94),
      ZOR_WRAPPER_SLOT_CASE(ClientToServerRemoteConnection, getEventReceiveDisplayLayout, 95),
      ZOR_WRAPPER_SLOT_CASE(ClientToServerRemoteConnection, getEventPassthroughMessage, 96),
      ZOR_WRAPPER_SLOT_CASE(ClientToServerRemoteConnection, getEventStatus, 97),
      ZOR_WRAPPER_SLOT_CASE(ClientToServerRemoteConnection, getEventDisplayChannelStatus, 98),
      ZOR_WRAPPER_SLOT_CASE(ClientToServerRemoteConnection, setEventReceiveAudioTrack, 99),
      ZOR_WRAPPER_SLOT_CASE(ClientToServerRemoteConnection, setEventReceiveAudioLayout, 100),
      ZOR_WRAPPER_SLOT_CASE(ClientToServerRemoteConnection, setEventReceiveFrame, 101),
      ZOR_WRAPPER_SLOT_CASE(ClientToServerRemoteConnection, setEventReceivePointerCursorData, 102),
      ZOR_WRAPPER_SLOT_CASE(ClientToServerRemoteConnection, setEventReceivePointerPosition, 103),
      ZOR_WRAPPER_SLOT_CASE(ClientToServerRemoteConnection, setEventBeginClipboardItem, 104),
      ZOR_WRAPPER_SLOT_CASE(ClientToServerRemoteConnection, setEventReceiveClipboardString, 105),
      ZOR_WRAPPER_SLOT_CASE(ClientToServerRemoteConnection, setEventReceiveClipboardImage, 106),
      ZOR_WRAPPER_SLOT_CASE(ClientToServerRemoteConnection, setEventReceiveClipboardCustomData, 107),
      ZOR_WRAPPER_SLOT_CASE(ClientToServerRemoteConnection, setEventReceiveClipboardFileList, 108),
      ZOR_WRAPPER_SLOT_CASE(ClientToServerRemoteConnection, setEventGetClipboardFilePath, 109),
      ZOR_WRAPPER_SLOT_CASE(ClientToServerRemoteConnection, setEventEndClipboardItem, 110),
      ZOR_WRAPPER_SLOT_CASE(ClientToServerRemoteConnection, setEventUpdateNetworkLatency, 111),
      ZOR_WRAPPER_SLOT_CASE(ClientToServerRemoteConnection, setEventReceiveDisplayLayout, 112),
      ZOR_WRAPPER_SLOT_CASE(ClientToServerRemoteConnection, setEventPassthroughMessage, 113),
      ZOR_WRAPPER_SLOT_CASE(ClientToServerRemoteConnection, setEventStatus, 114),
      ZOR_WRAPPER_SLOT_CASE(ClientToServerRemoteConnection, setEventDisplayChannelStatus, 115),
      ZOR_WRAPPER_SLOT_CASE(ClientToServerRemoteConnection, getClientToServerRemoteConnectionReserved, 116),
      ZOR_WRAPPER_SLOT_CASE(ClientToServerRemoteConnection, getSessionID, 117),
      ZOR_WRAPPER_SLOT_CASE(ClientToServerRemoteConnection, setSessionID, 118),
      ZOR_WRAPPER_SLOT_CASE(RemoteChannel, updateNetworkRTT, 43),
      ZOR_WRAPPER_SLOT_CASE(RemoteChannel, getRemoteChannelReserved, 44),
      ZOR_WRAPPER_SLOT_CASE(ServerMainRemoteChannel, start, 45),
      ZOR_WRAPPER_SLOT_CASE(ServerMainRemoteChannel, stop, 46),
      ZOR_WRAPPER_SLOT_CASE(ServerMainRemoteChannel, handleMessage, 47),
      ZOR_WRAPPER_SLOT_CASE(ServerMainRemoteChannel, getServerMainRemoteChannelReserved, 48),
      ZOR_WRAPPER_SLOT_CASE(ClientMainRemoteChannel, start, 45),
      ZOR_WRAPPER_SLOT_CASE(ClientMainRemoteChannel, stop, 46),
      ZOR_WRAPPER_SLOT_CASE(ClientMainRemoteChannel, handleMessage, 47),
      ZOR_WRAPPER_SLOT_CASE(ClientMainRemoteChannel, getClientMainRemoteChannelReserved, 48),
  });
}

#undef ZOR_WRAPPER_SLOT_CASE
#endif

}  // namespace zor_remote_interface_slots_test
