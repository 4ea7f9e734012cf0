// The viewer connection over the TLS transport on loopback, the server's certificate self-signed
// and listed by the viewer: the whole handshake, a refused first password, an ownership notice
// echoed once connected, and the end by disconnect.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "lib_modules/zor_lib_openssl/zor_transport.h"
#include "zor_common/containers/list.h"
#include "zor_common/remote/i_control_remote_messages.h"
#include "zor_common/remote/i_remote_connection.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/transport/i_client_transport.h"
#include "zor_common/transport/i_server_transport.h"
#include "zor_common/transport/socket_test_support.h"
#include "zor_lib_openssl/tls_test_support.h"
#include "zor_remote/connections/client_to_server_remote_connection.h"
#include "zor_remote/connections/connection_test_support.h"
#include "zor_remote/remote_test_support.h"

namespace zor_viewer_connection_tls_test {

using zor::String;
using zor_connection_test::Received;
using zor_connection_test::recordStatus;
using zor_connection_test::ScriptedServer;
using zor_connection_test::statusLog;
using zor_remote_test::make;

class ViewerConnectionTlsTest : public zor_remote_test::RemoteModuleReady {
 protected:
  void SetUp() override {
    RemoteModuleReady::SetUp();
    m_appData->m_libOpenSSLInitializeFunction = &zor::libOpenSSLInitialize;
    ASSERT_TRUE(m_appData->libOpenSSLInitialize());
    statusLog().clear();
    m_pair = zor_socket_test::TcpPair::open();
    m_server = dynamic_cast<zor::IServerTransport*>(zor_createObjectFromName(String("OpenSSLServerTransport")));
    m_client = dynamic_cast<zor::IClientTransport*>(zor_createObjectFromName(String("OpenSSLClientTransport")));
    ASSERT_NE(m_server, nullptr);
    ASSERT_NE(m_client, nullptr);
    zor::List<String> selfSigned;
    selfSigned.pushBack(m_certificates.file("self.crt"));
    const std::pair<bool, bool> secured = zor_tls_test::handshakeBoth(
        [&] {
          return m_server->initializeSecure(m_pair.accepted.get(), m_certificates.file("self.crt"),
                                            m_certificates.file("self.key")) == TRUE;
        },
        [&] {
          return m_client->initializeSecure(m_pair.client.get(), &selfSigned, nullptr, FALSE, nullptr, nullptr) ==
                 TRUE;
        });
    ASSERT_TRUE(secured.first && secured.second);
  }
  void TearDown() override {
    if (m_client != nullptr) {
      m_client->release();
    }
    if (m_server != nullptr) {
      m_server->release();
    }
    m_pair = zor_socket_test::TcpPair();
    RemoteModuleReady::TearDown();
  }

  zor_tls_test::Certificates m_certificates;
  zor_socket_test::TcpPair m_pair;
  zor::IServerTransport* m_server = nullptr;
  zor::IClientTransport* m_client = nullptr;
};

TEST_F(ViewerConnectionTlsTest, AViewerAuthenticatesRunsAndDisconnectsOverTls) {
  statusLog().m_credentials = {{"ann", "right"}};
  auto* connection = make<zor::IClientToServerRemoteConnection>("ClientToServerRemoteConnection");
  connection->setEventStatus(&recordStatus);
  connection->setUsername(String("ann"));
  connection->setPassword(String("wrong"));
  ASSERT_TRUE(connection->connect(m_client, FALSE, nullptr));

  ScriptedServer server(m_server);
  ASSERT_TRUE(server.sendRaw(zor::ZOR_REMOTE_PROTOCOL_GREETING));
  ASSERT_NE(server.receive().as<zor::IConnectionControlRequestRemoteMessage>(), nullptr);
  auto* connectionResponse =
      make<zor::IConnectionControlResponseRemoteMessage>("ConnectionControlResponseRemoteMessage");
  connectionResponse->setAuthenticationMethod(zor::AuthenticationMethodEnum::SYSTEM);
  ASSERT_TRUE(server.send(0, connectionResponse));
  connectionResponse->release();
  std::vector<std::string> passwords;
  for (bool valid : {false, true}) {
    Received request = server.receive();
    auto* authentication = request.as<zor::IAuthenticationControlRequestRemoteMessage>();
    ASSERT_NE(authentication, nullptr);
    passwords.push_back(authentication->getPassword().getData());
    auto* response =
        make<zor::IAuthenticationControlResponseRemoteMessage>("AuthenticationControlResponseRemoteMessage");
    response->setValid(valid ? TRUE : FALSE);
    ASSERT_TRUE(server.send(0, response));
    response->release();
  }
  EXPECT_EQ(passwords, (std::vector<std::string>{"wrong", "right"}));
  ASSERT_TRUE(statusLog().waitFor(4));
  EXPECT_EQ(statusLog().codes(), (std::vector<uint32_t>{3, 2, 3, 4}));

  auto* ownership = make<zor::IClientOwnershipControlRemoteMessage>("ClientOwnershipControlRemoteMessage");
  ownership->setOwnership(FALSE);
  ASSERT_TRUE(server.send(0, ownership));
  ownership->release();
  Received echo = server.receiveOf<zor::IClientOwnershipControlRemoteMessage>();
  ASSERT_NE(echo.m_message, nullptr);
  EXPECT_FALSE(echo.as<zor::IClientOwnershipControlRemoteMessage>()->hasOwnership());

  ASSERT_TRUE(connection->disconnect());
  EXPECT_EQ(statusLog().codes(), (std::vector<uint32_t>{3, 2, 3, 4, 1}));
  EXPECT_EQ(statusLog().errors().back(), "Connection dropped");
  EXPECT_EQ(std::string(connection->getLastError().getData()), "");
  connection->release();
}

}  // namespace zor_viewer_connection_tls_test
