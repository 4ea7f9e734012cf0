// Every wrapper of a connection, a channel and a server component forwards every operation of its
// interface's list: called through the wrapper, each operation reaches the operation of the same
// name and parameters of the implementation object the wrapper bound by class GUID, with the same
// arguments, and its result comes back. The implementations are recording fakes made from the same
// lists, one level per interface of the chain, filed under the class GUIDs of the remote classes.
#include <gtest/gtest.h>

#include "zor_common/object/interface_operations.h"
#include "zor_common/reflection/class_guids_remote.h"
#include "zor_common/remote/w_remote_channel.h"
#include "zor_common/remote/w_remote_connection.h"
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

}  // namespace zor_remote_object_forwarding_test
