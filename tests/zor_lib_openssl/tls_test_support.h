// Shared by the TLS module's tests: an application data with the module initialised and its log
// on standard output, certificates made by the openssl command in a temporary directory, and
// TLS handshakes run on both ends of a loopback pair at once.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "zor_common/application/application_data.h"
#include "zor_common/text/string.h"
#include "zor_common/transport/socket_test_support.h"
#include "lib_modules/zor_lib_openssl/zor_transport.h"

namespace zor_tls_test {

template <typename F>
std::string captureStdout(F p_call) {
  testing::internal::CaptureStdout();
  p_call();
  return testing::internal::GetCapturedStdout();
}

inline bool contains(const std::string& p_text, const std::string& p_part) {
  return p_text.find(p_part) != std::string::npos;
}

inline std::string readFile(const std::string& p_path) {
  std::ifstream in(p_path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Runs p_command through the shell and answers its standard output; a failed command fails the
// test that asked.
inline std::string run(const std::string& p_command) {
  std::string output;
  FILE* pipe = popen(p_command.c_str(), "r");
  if (pipe == nullptr) {
    ADD_FAILURE() << "cannot run " << p_command;
    return output;
  }
  char buffer[4096];
  size_t got = 0;
  while ((got = fread(buffer, 1, sizeof(buffer), pipe)) > 0) {
    output.append(buffer, got);
  }
  EXPECT_EQ(pclose(pipe), 0) << p_command;
  return output;
}

// A temporary directory of certificates and keys, each made by the openssl command:
//   ca.crt/ca.key        a CA
//   server.crt/.key      signed by the CA for localhost and 127.0.0.1
//   elsewhere.crt/.key   signed by the CA for another host only
//   self.crt/.key        self-signed for localhost, zor.test and 127.0.0.1, serial 1A2B3C4D5E,
//                        subject CN=localhost, O=Zor Test, C=DE, L=Berlin (no ST)
//   bare.crt/.key        self-signed without alternative names
class Certificates {
 public:
  Certificates() {
    char name[] = "/tmp/zor_tls_XXXXXX";
    if (mkdtemp(name) == nullptr) {
      ADD_FAILURE() << "no temporary directory";
      return;
    }
    m_directory = name;
    const std::string openssl = "cd " + m_directory + " && openssl ";
    run(openssl + "req -x509 -newkey rsa:2048 -nodes -keyout ca.key -out ca.crt -days 30 -subj '/CN=Zor Test CA' "
                  "-addext basicConstraints=critical,CA:TRUE -addext keyUsage=critical,keyCertSign 2>/dev/null");
    signedByCa("server", "subjectAltName=DNS:localhost,IP:127.0.0.1");
    signedByCa("elsewhere", "subjectAltName=DNS:elsewhere.test");
    run(openssl + "req -x509 -newkey rsa:2048 -nodes -keyout self.key -out self.crt -days 30 -set_serial 0x1A2B3C4D5E "
                  "-subj '/CN=localhost/O=Zor Test/C=DE/L=Berlin' "
                  "-addext subjectAltName=DNS:localhost,DNS:zor.test,IP:127.0.0.1 2>/dev/null");
    run(openssl + "req -x509 -newkey rsa:2048 -nodes -keyout bare.key -out bare.crt -days 30 -subj '/CN=bare' "
                  "2>/dev/null");
  }
  ~Certificates() {
    std::error_code ignored;
    std::filesystem::remove_all(m_directory, ignored);
  }

  std::string path(const std::string& p_name) const { return m_directory + "/" + p_name; }
  zor::String file(const std::string& p_name) const { return zor::String(path(p_name).c_str()); }

 private:
  void signedByCa(const std::string& p_name, const std::string& p_extension) {
    const std::string openssl = "cd " + m_directory + " && openssl ";
    run(openssl + "req -newkey rsa:2048 -nodes -keyout " + p_name + ".key -out " + p_name +
        ".csr -subj '/CN=" + p_name + "' 2>/dev/null");
    std::ofstream(path(p_name + ".ext")) << p_extension << "\n";
    run(openssl + "x509 -req -in " + p_name + ".csr -CA ca.crt -CAkey ca.key -set_serial 0x" +
        std::to_string(m_serial++) + " -days 30 -out " + p_name + ".crt -extfile " + p_name + ".ext 2>/dev/null");
  }

  std::string m_directory;
  int m_serial = 1000;
};

// A fresh application data with the TLS module initialised, its log lines on standard output.
class TlsModuleTest : public testing::Test {
 protected:
  void SetUp() override {
    m_appData = new zor::ApplicationData(TRUE, FALSE);
    m_appData->m_logStream = stdout;
    m_appData->m_logFileOpened = TRUE;
    m_appData->m_libOpenSSLInitializeFunction = &zor::libOpenSSLInitialize;
    zor_setApplicationData(m_appData);
    ASSERT_TRUE(m_appData->libOpenSSLInitialize());
  }
  void TearDown() override { zor_setApplicationData(nullptr); }

  zor::ApplicationData* m_appData = nullptr;
};

// Runs p_server on a thread of its own while p_client runs here, as a handshake needs both ends
// at once, and answers both results.
template <typename S, typename C>
std::pair<bool, bool> handshakeBoth(S p_server, C p_client) {
  bool served = false;
  std::thread server([&] { served = p_server(); });
  const bool connected = p_client();
  server.join();
  return {served, connected};
}

}  // namespace zor_tls_test
