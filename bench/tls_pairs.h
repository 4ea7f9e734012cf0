// The TLS ends the loopback benchmarks share: a self-signed certificate made once for the run,
// the TLS client and server transports made by class name over the ends of one loopback pair, and
// a plain OpenSSL connection over the same kind of pair.
#pragma once

#include <openssl/ssl.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "bench_core.h"
#include "loopback_bench.h"
#include "lib_modules/zor_lib_openssl/zor_transport.h"
#include "zor_common/application/application_data.h"
#include "zor_common/containers/list.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/text/string.h"
#include "zor_common/transport/i_client_transport.h"
#include "zor_common/transport/i_server_transport.h"
#include "zor_core/transport/transport.h"

namespace zor_bench {

// A self-signed certificate for 127.0.0.1 in a temporary directory, made once for the run.
struct Certificate {
  std::string m_directory;
  std::string m_certificate;
  std::string m_key;

  static const Certificate& get() {
    static const Certificate s_certificate = [] {
      Certificate made;
      char name[] = "/tmp/zor_tls_bench_XXXXXX";
      if (mkdtemp(name) == nullptr) std::abort();
      made.m_directory = name;
      made.m_certificate = made.m_directory + "/bench.crt";
      made.m_key = made.m_directory + "/bench.key";
      const std::string command = "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -keyout " +
                                  made.m_key + " -out " + made.m_certificate +
                                  " -days 2 -subj /CN=localhost -addext subjectAltName=IP:127.0.0.1 2>/dev/null";
      if (std::system(command.c_str()) != 0) std::abort();
      return made;
    }();
    return s_certificate;
  }
  ~Certificate() {
    std::error_code ignored;
    if (!m_directory.empty()) std::filesystem::remove_all(m_directory, ignored);
  }
};

inline void installTls() {
  installCore();
  static const bool s_installed = [] {
    zor::ApplicationData* appData = zor_getApplicationData();
    appData->m_libOpenSSLInitializeFunction = &zor::libOpenSSLInitialize;
    return appData->libOpenSSLInitialize() != FALSE;
  }();
  if (!s_installed) std::abort();
}

// Two TLS transports, made by class name, over the ends of one loopback pair.
struct TransportPair {
  LoopbackPair m_sockets;
  zor::IClientTransport* m_client = nullptr;
  zor::IServerTransport* m_server = nullptr;

  bool open() {
    installTls();
    const Certificate& certificate = Certificate::get();
    if (!m_sockets.open()) return false;
    m_client = dynamic_cast<zor::IClientTransport*>(zor_createObjectFromName(zor::String("OpenSSLClientTransport")));
    m_server = dynamic_cast<zor::IServerTransport*>(zor_createObjectFromName(zor::String("OpenSSLServerTransport")));
    if (m_client == nullptr || m_server == nullptr) return false;
    bool served = false;
    std::thread server([&] {
      served = m_server->initializeSecure(m_sockets.m_accepted, zor::String(certificate.m_certificate.c_str()),
                                          zor::String(certificate.m_key.c_str())) != FALSE;
    });
    zor::List<zor::String> trusted;
    trusted.pushBack(zor::String(certificate.m_certificate.c_str()));
    const bool connected =
        m_client->initializeSecure(m_sockets.m_client, &trusted, nullptr, FALSE, nullptr, nullptr) != FALSE;
    server.join();
    // The server's peer is admitted, as a server connection admits a viewer that authenticated:
    // a stranger's messages are held to a few kilobytes.
    return served && connected && zor_admitTransportPeer(m_server) != FALSE;
  }

  ~TransportPair() {
    if (m_client != nullptr) m_client->release();
    if (m_server != nullptr) m_server->release();
  }
};

// The plain connection: one context and connection object per end over the same kind of pair.
struct PlainPair {
  LoopbackPair m_sockets;
  SSL_CTX* m_serverContext = nullptr;
  SSL_CTX* m_clientContext = nullptr;
  SSL* m_server = nullptr;
  SSL* m_client = nullptr;

  bool open() {
    installTls();
    const Certificate& certificate = Certificate::get();
    if (!m_sockets.open()) return false;
    m_serverContext = SSL_CTX_new(TLS_server_method());
    m_clientContext = SSL_CTX_new(TLS_client_method());
    if (m_serverContext == nullptr || m_clientContext == nullptr ||
        SSL_CTX_use_certificate_file(m_serverContext, certificate.m_certificate.c_str(), SSL_FILETYPE_PEM) != 1 ||
        SSL_CTX_use_PrivateKey_file(m_serverContext, certificate.m_key.c_str(), SSL_FILETYPE_PEM) != 1 ||
        SSL_CTX_load_verify_locations(m_clientContext, certificate.m_certificate.c_str(), nullptr) != 1) {
      return false;
    }
    SSL_CTX_set_verify(m_clientContext, SSL_VERIFY_PEER, nullptr);
    m_server = SSL_new(m_serverContext);
    m_client = SSL_new(m_clientContext);
    if (m_server == nullptr || m_client == nullptr || SSL_set_fd(m_server, m_sockets.m_accepted->getSocket()) != 1 ||
        SSL_set_fd(m_client, m_sockets.m_client->getSocket()) != 1) {
      return false;
    }
    int accepted = 0;
    std::thread server([&] { accepted = SSL_accept(m_server); });
    const int connected = SSL_connect(m_client);
    server.join();
    return accepted == 1 && connected == 1;
  }

  ~PlainPair() {
    if (m_server != nullptr) SSL_free(m_server);
    if (m_client != nullptr) SSL_free(m_client);
    if (m_serverContext != nullptr) SSL_CTX_free(m_serverContext);
    if (m_clientContext != nullptr) SSL_CTX_free(m_clientContext);
  }
};

}  // namespace zor_bench
