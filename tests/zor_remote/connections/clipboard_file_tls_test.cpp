// Files between the viewer connection and the server connection, both real, over TLS on loopback:
// the viewer sends into the server's temporary receive directory (a file of one byte more than a
// piece, an empty file, a directory), a missing destination and a silent server end the transfer
// with their status and text, and the viewer fetches a file the server's clipboard offered into
// a directory of its own.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "lib_modules/zor_lib_openssl/zor_transport.h"
#include "zor_common/containers/list.h"
#include "zor_common/remote/i_remote_connection.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/transport/i_client_transport.h"
#include "zor_common/transport/i_server_transport.h"
#include "zor_common/transport/socket_test_support.h"
#include "zor_lib_openssl/tls_test_support.h"
#include "zor_remote/channels/file_channel_test_support.h"
#include "zor_remote/channels/file_remote_channels.h"
#include "zor_remote/connections/client_to_server_remote_connection.h"
#include "zor_remote/connections/connection_test_support.h"
#include "zor_remote/connections/null_system_display.h"
#include "zor_remote/connections/server_connection_test_support.h"
#include "zor_remote/connections/server_to_client_remote_connection.h"
#include "zor_remote/remote_test_support.h"

namespace zor_clipboard_file_tls_test {

using namespace zor;
using zor_connection_test::recordStatus;
using zor_connection_test::statusLog;
using zor_file_test::exists;
using zor_file_test::listDirectory;
using zor_file_test::readFile;
using zor_file_test::TemporaryDirectory;
using zor_file_test::waitFor;
using zor_file_test::writeFile;
using zor_remote_test::make;
using zor_server_connection_test::NullSystemDisplay;
using zor_server_connection_test::recordServerStatus;
using zor_server_connection_test::serverStatusLog;

std::mutex g_mutex;
std::vector<std::pair<SendFileResponseStatusEnum, std::string>> g_outcomes;

void recordOutcome(IClientToServerRemoteConnection* p_connection, SendFileResponseStatusEnum p_status) {
  std::lock_guard<std::mutex> guard(g_mutex);
  g_outcomes.emplace_back(p_status, p_connection->getLastError().getData());
}

class FilesOverTls : public zor_remote_test::RemoteModuleReady {
 protected:
  void SetUp() override {
    RemoteModuleReady::SetUp();
    m_appData->m_libOpenSSLInitializeFunction = &libOpenSSLInitialize;
    ASSERT_TRUE(m_appData->libOpenSSLInitialize());
    g_outcomes.clear();
    statusLog().clear();
    serverStatusLog().clear();
    m_in = m_root.path() + "/in";
    ASSERT_EQ(mkdir(m_in.c_str(), 0755), 0);

    m_pair = zor_socket_test::TcpPair::open();
    m_serverTransport = dynamic_cast<IServerTransport*>(zor_createObjectFromName(String("OpenSSLServerTransport")));
    m_clientTransport = dynamic_cast<IClientTransport*>(zor_createObjectFromName(String("OpenSSLClientTransport")));
    ASSERT_TRUE(m_serverTransport != nullptr && m_clientTransport != nullptr);
    List<String> selfSigned;
    selfSigned.pushBack(m_certificates.file("self.crt"));
    const std::pair<bool, bool> secured = zor_tls_test::handshakeBoth(
        [&] {
          return m_serverTransport->initializeSecure(m_pair.accepted.get(), m_certificates.file("self.crt"),
                                                     m_certificates.file("self.key")) == TRUE;
        },
        [&] {
          return m_clientTransport->initializeSecure(m_pair.client.get(), &selfSigned, nullptr, FALSE, nullptr,
                                                     nullptr) == TRUE;
        });
    ASSERT_TRUE(secured.first && secured.second);

    m_display = new NullSystemDisplay();
    m_server = make<IServerToClientRemoteConnection>("ServerToClientRemoteConnection");
    m_viewer = make<IClientToServerRemoteConnection>("ClientToServerRemoteConnection");
    ServerRemoteSettings settings;
    settings.m_security.m_authenticationMethod = static_cast<uint32_t>(AuthenticationMethodEnum::NONE);
    settings.m_clipboard.m_channelEnabled = 1;
    settings.m_file.m_channelEnabled = 1;
    settings.m_file.m_receiveDirectory = String(m_in.c_str());
    m_server->setServerSettings(settings);
    m_server->setEventStatus(&recordServerStatus);
    m_viewer->getMutableClientSettings().m_clipboard.m_channelEnabled = 1;
    m_viewer->getMutableClientSettings().m_file.m_channelEnabled = 1;
    m_viewer->setEventStatus(&recordStatus);
    m_viewer->setUsername(String("ann"));
    ASSERT_TRUE(m_server->start(m_serverTransport, FALSE, nullptr, FALSE, m_display, nullptr, nullptr));
    ASSERT_TRUE(m_viewer->connect(m_clientTransport, FALSE, nullptr));
    ASSERT_TRUE(statusLog().waitFor(4));
    ASSERT_TRUE(waitFor([&] {
      return m_viewer->getFileChannel() != nullptr && m_server->getFileChannel() != nullptr &&
             m_viewer->getClipboardChannel() != nullptr && m_server->getClipboardChannel() != nullptr;
    }, 15));
  }
  void TearDown() override {
    EXPECT_TRUE(m_viewer->disconnect());
    EXPECT_TRUE(serverStatusLog().waitFor(0));
    EXPECT_TRUE(m_server->stop());
    m_viewer->release();
    m_server->release();
    m_display->release();
    m_clientTransport->release();
    m_serverTransport->release();
    RemoteModuleReady::TearDown();
  }

  std::pair<SendFileResponseStatusEnum, std::string> send(const std::string& p_source, const char* p_directory,
                                                          const char* p_name) {
    const size_t before = count();
    EXPECT_TRUE(m_viewer->sendFileAsync(String(p_source.c_str()), String(p_directory), String(p_name), &recordOutcome,
                                        nullptr));
    EXPECT_TRUE(waitFor([&] { return count() > before; }));
    std::lock_guard<std::mutex> guard(g_mutex);
    return g_outcomes.empty() ? std::make_pair(SendFileResponseStatusEnum::OTHER, std::string()) : g_outcomes.back();
  }
  size_t count() {
    std::lock_guard<std::mutex> guard(g_mutex);
    return g_outcomes.size();
  }

  zor_tls_test::Certificates m_certificates;
  zor_socket_test::TcpPair m_pair;
  IServerTransport* m_serverTransport = nullptr;
  IClientTransport* m_clientTransport = nullptr;
  NullSystemDisplay* m_display = nullptr;
  IServerToClientRemoteConnection* m_server = nullptr;
  IClientToServerRemoteConnection* m_viewer = nullptr;
  TemporaryDirectory m_root;
  std::string m_in;
};

TEST_F(FilesOverTls, FilesAndADirectoryArriveWholeInTheReceiveDirectory) {
  std::string content(ZOR_FILE_TRANSFER_PIECE_SIZE + 1, '\0');
  for (size_t i = 0; i < content.size(); ++i) {
    content[i] = static_cast<char>(i * 31 + (i >> 9));
  }
  const std::string big = m_root.path() + "/big.bin";
  const std::string empty = m_root.path() + "/empty";
  writeFile(big, content);
  writeFile(empty, "");
  EXPECT_EQ(send(big, "", "sub/big.bin"), std::make_pair(SendFileResponseStatusEnum::SUCCESS, std::string()));
  EXPECT_TRUE(readFile(m_in + "/sub/big.bin") == content);
  EXPECT_EQ(send(empty, "sub", "empty").first, SendFileResponseStatusEnum::SUCCESS);
  EXPECT_TRUE(exists(m_in + "/sub/empty"));
  EXPECT_EQ(send(m_root.path(), "", "folder").first, SendFileResponseStatusEnum::SUCCESS);
  struct stat status;
  ASSERT_EQ(stat((m_in + "/folder").c_str(), &status), 0);
  EXPECT_TRUE(S_ISDIR(status.st_mode));
  EXPECT_EQ(listDirectory(m_in + "/sub"), (std::vector<std::string>{"big.bin", "empty"}));
}

TEST_F(FilesOverTls, AMissingDestinationAndAPathThatLeavesTheDirectoryAreRefused) {
  const std::string source = m_root.path() + "/a.txt";
  writeFile(source, "abc");
  EXPECT_EQ(send(source, "missing", "a.txt"),
            std::make_pair(SendFileResponseStatusEnum::DIRECTORY_NOT_FOUND,
                           std::string("Remote begin file request failed with status:2")));
  EXPECT_EQ(send(source, "", "../a.txt"),
            std::make_pair(SendFileResponseStatusEnum::ACCESS_DENIED,
                           std::string("Remote begin file request failed with status:1")));
  EXPECT_EQ(send(source, m_root.path().c_str(), "a2.txt").first, SendFileResponseStatusEnum::ACCESS_DENIED);
  EXPECT_EQ(listDirectory(m_root.path()), (std::vector<std::string>{"a.txt", "in"}));
  EXPECT_TRUE(listDirectory(m_in).empty());
}

TEST_F(FilesOverTls, ASilentServerEndsTheTransferWithOtherAfterTheWait) {
#if defined(__SANITIZE_THREAD__)
  // The test takes the server's file channel away from outside while the server's reader may use
  // it, which nothing but this test does; the thread checker rightly reports that.
  GTEST_SKIP() << "swaps a channel from outside the connection's reader";
#endif
  dynamic_cast<FileItemExpectations*>(m_viewer->getFileChannel())->setResponseTimeout(300);
  // The server keeps its file messages to itself: no channel receives them.
  m_server->setFileChannel(nullptr);
  const std::string source = m_root.path() + "/a.txt";
  writeFile(source, "abc");
  EXPECT_EQ(send(source, "", "a.txt"),
            std::make_pair(SendFileResponseStatusEnum::OTHER,
                           std::string("Timeout while waiting for begin file response")));
}

TEST_F(FilesOverTls, TheViewerFetchesAFileTheServersClipboardOffered) {
  const std::string source = m_root.path() + "/offered.bin";
  writeFile(source, std::string(70000, 'q'));
  List<ClipboardFileDescriptor> files;
  ClipboardFileDescriptor entry;
  entry.m_relativePath = String("docs\\offered.bin");
  entry.m_sourcePath = String(source.c_str());
  entry.m_size = 70000;
  files.pushBack(entry);
  dynamic_cast<ServerToClientRemoteConnection*>(m_server)->getClipboardCaptureState().replaceSources(files);
  const std::string cache = m_root.path() + "/cache";
  ASSERT_EQ(mkdir(cache.c_str(), 0700), 0);
  ASSERT_TRUE(m_viewer->fetchClipboardFileAsync(String("docs/offered.bin"), String(cache.c_str()),
                                                String("offered.bin"), &recordOutcome));
  ASSERT_TRUE(waitFor([&] { return count() == 1; }));
  EXPECT_EQ(g_outcomes[0], std::make_pair(SendFileResponseStatusEnum::SUCCESS, std::string()));
  EXPECT_EQ(readFile(cache + "/offered.bin"), std::string(70000, 'q'));
  // A path the list did not offer is refused by the server.
  ASSERT_TRUE(m_viewer->fetchClipboardFileAsync(String("../offered.bin"), String(cache.c_str()), String("x"),
                                                &recordOutcome));
  ASSERT_TRUE(waitFor([&] { return count() == 2; }));
  EXPECT_EQ(g_outcomes[1].first, SendFileResponseStatusEnum::OTHER);
  EXPECT_EQ(listDirectory(cache), std::vector<std::string>{"offered.bin"});
}

}  // namespace zor_clipboard_file_tls_test
