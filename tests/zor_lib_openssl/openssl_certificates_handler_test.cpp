// The self-signed certificate maker, checked from outside: the files it writes are read back with
// the openssl command line and loaded into a TLS server context, the key file's mode and the
// refusal of links are read from the file system, and two certificates never share a serial.
#include <gtest/gtest.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "lib_modules/zor_lib_openssl/openssl_certificates_handler.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/reflection/class_guids_lib_openssl.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_core/core_test_support.h"

namespace zor_certificates_handler_test {

using zor::String;
using zor_core_test::captureStdout;
using zor_core_test::contains;

std::string run(const std::string& p_command) {
  std::string output;
  FILE* pipe = popen((p_command + " 2>&1").c_str(), "r");
  if (pipe == nullptr) {
    return output;
  }
  char buffer[4096];
  size_t read = 0;
  while ((read = fread(buffer, 1, sizeof(buffer), pipe)) > 0) {
    output.append(buffer, read);
  }
  pclose(pipe);
  return output;
}

std::string readFile(const std::string& p_path) {
  std::ifstream in(p_path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

mode_t modeOf(const std::string& p_path) {
  struct stat status {};
  EXPECT_EQ(stat(p_path.c_str(), &status), 0) << p_path;
  return status.st_mode & 07777;
}

class CertificatesHandlerTest : public zor_core_test::InstalledApplicationData {
 protected:
  void SetUp() override {
    InstalledApplicationData::SetUp();
    ASSERT_TRUE(m_appData->coreInitialize());
    char folder[] = "/tmp/zor_certificates_XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    m_dir = std::string(folder) + "/";
    m_handler = new zor::OpenSSLCertificatesHandler();
  }
  void TearDown() override {
    m_handler->release();
    std::filesystem::remove_all(m_dir);
    InstalledApplicationData::TearDown();
  }

  bool generate(const std::string& p_base, const char* p_commonName = "localhost", uint32_t p_validity = 86400,
                const char* p_country = "DE", const std::string& p_directory = "") {
    const std::string directory = p_directory.empty() ? m_dir : p_directory;
    return m_handler->generateSelfSignedToFile(String(directory.c_str()), String(p_base.c_str()), String(p_country),
                                               String("Example Org"), String(p_commonName), p_validity) != FALSE;
  }

  std::string certificateText(const std::string& p_base) {
    return run("openssl x509 -noout -text -in " + m_dir + p_base + ".crt");
  }

  std::string m_dir;
  zor::OpenSSLCertificatesHandler* m_handler = nullptr;
};

TEST_F(CertificatesHandlerTest, TheCertificateHoldsTheNamesKeyAndExtensionsInTheirOrder) {
  ASSERT_TRUE(generate("server"));
  const std::string text = certificateText("server");
  SCOPED_TRACE(text);
  EXPECT_TRUE(contains(text, "Version: 3 (0x2)"));
  EXPECT_TRUE(contains(text, "Signature Algorithm: sha256WithRSAEncryption"));
  EXPECT_TRUE(contains(text, "Issuer: C = DE, O = Example Org, CN = localhost\n"));
  EXPECT_TRUE(contains(text, "Subject: C = DE, O = Example Org, CN = localhost\n"));
  EXPECT_TRUE(contains(text, "Public-Key: (2048 bit)"));
  EXPECT_TRUE(contains(text, "Exponent: 65537 (0x10001)"));
  const char* extensions[] = {
      "X509v3 Basic Constraints: critical\n                CA:FALSE\n",
      "X509v3 Key Usage: critical\n                Digital Signature, Key Encipherment\n",
      "X509v3 Extended Key Usage: \n                TLS Web Server Authentication, TLS Web Client Authentication\n",
      ("X509v3 Subject Alternative Name: \n                DNS:localhost, IP Address:127.0.0.1, IP "
       "Address:0:0:0:0:0:0:0:1\n"),
  };
  size_t previous = 0;
  for (const char* extension : extensions) {
    const size_t at = text.find(extension);
    ASSERT_NE(at, std::string::npos) << extension;
    EXPECT_GT(at, previous) << extension;
    previous = at;
  }
  EXPECT_EQ(text.find("X509v3", previous + 1), std::string::npos) << "no extension beyond the four";

  // The key is the certificate's, unencrypted, and the signature verifies with it for a TLS server.
  const std::string key = m_dir + "server.key";
  const std::string certificate = m_dir + "server.crt";
  EXPECT_EQ(readFile(key).rfind("-----BEGIN PRIVATE KEY-----\n", 0), 0u);
  EXPECT_TRUE(contains(run("openssl pkey -noout -check -in " + key), "Key is valid"));
  EXPECT_EQ(run("openssl pkey -pubout -in " + key), run("openssl x509 -noout -pubkey -in " + certificate));
  EXPECT_TRUE(contains(run("openssl verify -partial_chain -purpose sslserver -CAfile " + certificate + " " +
                           certificate),
                       ": OK"));
  EXPECT_EQ(modeOf(key), 0600u);
  EXPECT_EQ(modeOf(certificate), 0644u);

  // The pair loads as it is into a TLS server context.
  SSL_CTX* context = SSL_CTX_new(TLS_server_method());
  ASSERT_NE(context, nullptr);
  EXPECT_EQ(SSL_CTX_use_certificate_file(context, certificate.c_str(), SSL_FILETYPE_PEM), 1);
  EXPECT_EQ(SSL_CTX_use_PrivateKey_file(context, key.c_str(), SSL_FILETYPE_PEM), 1);
  EXPECT_EQ(SSL_CTX_check_private_key(context), 1);
  SSL_CTX_free(context);
}

// Validity from one clock reading: 0 seconds gives equal ends; the alternative names carry the
// addresses of the loopback only for "localhost".
TEST_F(CertificatesHandlerTest, ValidityAndAlternativeNamesFollowTheArguments) {
  struct Case {
    const char* commonName;
    uint32_t validity;
    const char* alternativeNames;
  };
  const Case cases[] = {
      {"localhost", 0, "DNS:localhost, IP Address:127.0.0.1, IP Address:0:0:0:0:0:0:0:1\n"},
      {"vyx.example", 3 * 86400 + 7, "DNS:vyx.example\n"},
      {"Localhost", 1, "DNS:Localhost\n"},
  };
  for (const Case& entry : cases) {
    SCOPED_TRACE(entry.commonName);
    ASSERT_TRUE(generate("c", entry.commonName, entry.validity));
    EXPECT_TRUE(contains(certificateText("c"), std::string("Subject Alternative Name: \n                ") +
                                                   entry.alternativeNames));
    FILE* file = fopen((m_dir + "c.crt").c_str(), "rb");
    ASSERT_NE(file, nullptr);
    X509* certificate = PEM_read_X509(file, nullptr, nullptr, nullptr);
    fclose(file);
    ASSERT_NE(certificate, nullptr);
    int days = -1;
    int seconds = -1;
    ASSERT_EQ(ASN1_TIME_diff(&days, &seconds, X509_get0_notBefore(certificate), X509_get0_notAfter(certificate)), 1);
    EXPECT_EQ(static_cast<int64_t>(days) * 86400 + seconds, static_cast<int64_t>(entry.validity));
    // The start is the moment of generation.
    EXPECT_LE(std::abs(X509_cmp_time(X509_get0_notBefore(certificate), nullptr)), 1);
    X509_free(certificate);
  }
}

TEST_F(CertificatesHandlerTest, EveryCertificateHasARandomSerialOfItsOwn) {
  ASSERT_TRUE(generate("a"));
  ASSERT_TRUE(generate("b"));
  const std::string first = run("openssl x509 -noout -serial -in " + m_dir + "a.crt");
  const std::string second = run("openssl x509 -noout -serial -in " + m_dir + "b.crt");
  ASSERT_EQ(first.rfind("serial=", 0), 0u) << first;
  EXPECT_NE(first, second);
  // 20 bytes, the top bit clear so the number is positive.
  EXPECT_EQ(first.size(), std::string("serial=").size() + 40 + 1) << first;
  EXPECT_LT(std::stoi(first.substr(7, 1), nullptr, 16), 8);
}

// The directory is joined to the base name as given, its backslashes made slashes.
TEST_F(CertificatesHandlerTest, TheDirectoryIsJoinedToTheBaseNameWithoutASeparator) {
  ASSERT_EQ(mkdir((m_dir + "keys").c_str(), 0700), 0);
  std::string withBackslash = m_dir + "keys\\";
  ASSERT_TRUE(generate("one", "localhost", 60, "DE", withBackslash));
  EXPECT_TRUE(std::filesystem::is_regular_file(m_dir + "keys/one.crt"));
  EXPECT_TRUE(std::filesystem::is_regular_file(m_dir + "keys/one.key"));
  ASSERT_TRUE(generate("two", "localhost", 60, "DE", m_dir + "keys"));
  EXPECT_TRUE(std::filesystem::is_regular_file(m_dir + "keystwo.crt"));
  EXPECT_TRUE(std::filesystem::is_regular_file(m_dir + "keystwo.key"));
}

// An existing file is replaced, its mode with it; a link or a folder in the way is refused and
// what the link points at stays as it was. No temporary file is left behind.
TEST_F(CertificatesHandlerTest, FilesAreReplacedButNeverWrittenThroughALink) {
  const std::string outside = m_dir + "outside.txt";
  std::ofstream(outside) << "keep me";
  {
    std::ofstream(m_dir + "old.key") << "stale";
    ASSERT_EQ(chmod((m_dir + "old.key").c_str(), 0644), 0);
    ASSERT_TRUE(generate("old"));
    EXPECT_EQ(readFile(m_dir + "old.key").rfind("-----BEGIN PRIVATE KEY-----", 0), 0u);
    EXPECT_EQ(modeOf(m_dir + "old.key"), 0600u);
  }
  struct Case {
    const char* base;
    const char* plantedName;
    bool link;
    const char* line;
  };
  const Case cases[] = {
      {"k", "k.key", true, "Unable to save private key to file:"},
      {"c", "c.crt", true, "Unable to save certificate to file:"},
      {"d", "d.key", false, "Unable to save private key to file:"},
  };
  for (const Case& entry : cases) {
    SCOPED_TRACE(entry.plantedName);
    const std::string planted = m_dir + entry.plantedName;
    if (entry.link) {
      ASSERT_EQ(symlink(outside.c_str(), planted.c_str()), 0);
    } else {
      ASSERT_EQ(mkdir(planted.c_str(), 0700), 0);
    }
    bool result = true;
    const std::string log = captureStdout([&] { result = generate(entry.base); });
    EXPECT_FALSE(result);
    EXPECT_TRUE(contains(log, std::string(entry.line) + planted)) << log;
    EXPECT_EQ(std::filesystem::is_symlink(planted), entry.link);
    EXPECT_EQ(readFile(outside), "keep me");
  }
  for (const auto& item : std::filesystem::directory_iterator(m_dir)) {
    EXPECT_EQ(item.path().filename().string().find(".XXX"), std::string::npos);
    EXPECT_EQ(item.path().filename().string().find(".crt."), std::string::npos) << item.path();
    EXPECT_EQ(item.path().filename().string().find(".key."), std::string::npos) << item.path();
  }
}

TEST_F(CertificatesHandlerTest, RefusalsAreOneLineAndFalse) {
  struct Case {
    const char* country;
    std::string directory;
    const char* line;
  };
  const Case cases[] = {
      {"DEU", "", "Unable to set the certificate name entry C:DEU"},
      {"DE", m_dir + "missing/", "Unable to save certificate to file:"},
  };
  for (const Case& entry : cases) {
    SCOPED_TRACE(entry.line);
    bool result = true;
    const std::string log =
        captureStdout([&] { result = generate("r", "localhost", 60, entry.country, entry.directory); });
    EXPECT_FALSE(result);
    EXPECT_TRUE(contains(log, entry.line)) << log;
    EXPECT_TRUE(contains(log, "WARN")) << log;
  }
  EXPECT_FALSE(std::filesystem::exists(m_dir + "r.crt"));
}

TEST_F(CertificatesHandlerTest, TheHandlerAnswersToItsOwnNameAndToTheCoreHandlers) {
  EXPECT_EQ(std::string(m_handler->getClassName().getData()), "OpenSSLCertificatesHandler");
  EXPECT_TRUE(m_handler->getClassGUID() == ZOR_OPENSSL_CERTIFICATES_HANDLER_CLASS_GUID);
  EXPECT_TRUE(m_handler->findClassGUID(ZOR_OPENSSL_CERTIFICATES_HANDLER_CLASS_GUID));
  EXPECT_TRUE(m_handler->findClassGUID(ZOR_CERTIFICATES_HANDLER_CLASS_GUID));
  EXPECT_TRUE(m_handler->findClassGUID(ZOR_OBJECT_CLASS_GUID));
  EXPECT_EQ(m_handler->findInterfaceObjectByClassGUID(ZOR_OPENSSL_CERTIFICATES_HANDLER_CLASS_GUID), m_handler);
  zor::IObject* copy = m_handler->clone();
  ASSERT_NE(dynamic_cast<zor::OpenSSLCertificatesHandler*>(copy), nullptr);
  // The copy makes certificates itself, not through the core form that makes none.
  EXPECT_TRUE(dynamic_cast<zor::ICertificatesHandler*>(copy)->generateSelfSignedToFile(
      String(m_dir.c_str()), String("copy"), String("DE"), String("O"), String("localhost"), 60));
  copy->release();

  // Registered as the module registers it, the class is made by its name.
  zor_addObjectAllocator<zor::OpenSSLCertificatesHandler>();
  zor::IObject* named = zor_createObjectFromName(String("OpenSSLCertificatesHandler"));
  EXPECT_NE(dynamic_cast<zor::OpenSSLCertificatesHandler*>(named), nullptr);
  if (named != nullptr) {
    named->release();
  }
}

}  // namespace zor_certificates_handler_test
