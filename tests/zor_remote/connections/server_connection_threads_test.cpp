// A server connection whose thread the system will not start, as when memory has run out: the
// start is refused with a warning and the transport is shut down, so the viewer learns at once that
// it is not served instead of waiting for an answer that never comes.
#include <gtest/gtest.h>

#include <string>

#include "zor_common/remote/i_remote_connection.h"
#include "zor_common/transport/socket_test_support.h"
#include "zor_common/zor_threading/without_threads.h"
#include "zor_core/core_test_support.h"
#include "zor_core/transport/client_transport.h"
#include "zor_core/transport/data_message.h"
#include "zor_core/transport/server_transport.h"
#include "zor_remote/connections/server_connection_test_support.h"
#include "zor_remote/remote_test_support.h"

namespace zor_server_connection_threads_test {

using zor_core_test::captureStdout;
using zor_core_test::contains;

class ServerConnectionThreads : public zor_remote_test::RemoteModuleReady {};

TEST_F(ServerConnectionThreads, AConnectionWithoutItsThreadIsRefusedAndTheViewerSeesTheEnd) {
  zor_test::expectWithoutThreads([] {
    zor_socket_test::TcpPair pair = zor_socket_test::TcpPair::open();
    zor::ServerTransport* server = new zor::ServerTransport();
    zor::ClientTransport* viewer = new zor::ClientTransport();
    auto* display = new zor_server_connection_test::FakeSystemDisplay();
    auto* connection =
        zor_remote_test::make<zor::IServerToClientRemoteConnection>("ServerToClientRemoteConnection");
    if (!server->initialize(pair.accepted.get()) || !viewer->initialize(pair.client.get()) || connection == nullptr) {
      return 1;
    }
    bool_t started = TRUE;
    const std::string log = captureStdout(
        [&] { started = connection->start(server, FALSE, nullptr, FALSE, display, nullptr, nullptr); });
    if (started) {
      return 2;
    }
    if (!contains(log, "Unable to start the connection thread. Connection refused")) {
      fprintf(stderr, "%s", log.c_str());
      return 3;
    }
    // Nothing was sent, and the connection is over: the viewer's next receive fails at once.
    zor::DataMessage* message = nullptr;
    bool_t received = TRUE;
    (void)captureStdout([&] { received = viewer->receiveMessage(message); });
    if (received || message != nullptr) {
      return 4;
    }
    connection->release();
    display->release();
    viewer->release();
    server->release();
    return 0;
  });
}

}  // namespace zor_server_connection_threads_test
