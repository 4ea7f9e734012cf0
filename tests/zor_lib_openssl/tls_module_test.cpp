// The TLS module's start: a framework version that differs in its major or minor part is refused
// with the module's line, a different patch part is accepted, and once it runs the module's
// classes are created by class name and by class GUID, answering with their own identity, and
// pass the checks of every class.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zor_common/application/application_data.h"
#include "zor_common/reflection/class_guids_core.h"
#include "zor_common/reflection/class_guids_lib_openssl.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/application/version.h"
#include "zor_common/transport/i_client_transport.h"
#include "zor_common/transport/i_server_transport.h"
#include "zor_core/module_walks.h"
#include "zor_lib_openssl/tls_test_support.h"
#include "lib_modules/zor_lib_openssl/transport/openssl_server_transport.h"
#include "lib_modules/zor_lib_openssl/zor_transport.h"

namespace zor_tls_module_test {

using zor_tls_test::captureStdout;
using zor_tls_test::contains;

struct VersionCase {
  const char* m_name;
  int m_majorStep;
  int m_minorStep;
  int m_patchStep;
  bool m_accepted;
};

TEST(TlsModuleStartTest, TheFrameworkVersionMustMatchInMajorAndMinor) {
  const VersionCase cases[] = {
      {"other major", 1, 0, 0, false},
      {"other minor", 0, 1, 0, false},
      {"other patch", 0, 0, 1, true},
  };
  const uint64_t own = zor_getFrameworkVersion();
  for (const VersionCase& c : cases) {
    zor::ApplicationData* appData = new zor::ApplicationData(TRUE, FALSE);
    appData->m_logStream = stdout;
    appData->m_logFileOpened = TRUE;
    appData->m_frameworkVersion =
        zor_encodeVersion64(zor_getMajorVersion64(own) + c.m_majorStep, zor_getMinorVersion64(own) + c.m_minorStep,
                            zor_getPatchVersion64(own) + c.m_patchStep);
    appData->m_libOpenSSLInitializeFunction = &zor::libOpenSSLInitialize;
    zor_setApplicationData(appData);
    bool initialized = false;
    const std::string log = captureStdout([&] { initialized = appData->libOpenSSLInitialize(); });
    EXPECT_EQ(initialized, c.m_accepted) << c.m_name;
    const bool refusedWithLine =
        contains(log, "WARN  lib_openssl ") && contains(log, "is incompatible with module framework version:") &&
        contains(log, ". Cannot initialize component module: libOpenSSL");
    EXPECT_EQ(refusedWithLine, !c.m_accepted) << c.m_name << "\n" << log;
    zor::IObject* created = zor_createObjectFromName(zor::String("OpenSSLClientTransport"));
    EXPECT_EQ(created != nullptr, c.m_accepted) << c.m_name;
    if (created != nullptr) {
      created->release();
    }
    zor_setApplicationData(nullptr);
  }
}

TEST(TlsModuleStartTest, AMissingApplicationDataIsRefused) {
  const std::string log = captureStdout([] { EXPECT_FALSE(zor::libOpenSSLInitialize(nullptr)); });
  EXPECT_TRUE(contains(log, "Application data is NULL, cannot initialize component module: libOpenSSL")) << log;
}

class TlsModuleClassesTest : public zor_tls_test::TlsModuleTest {};

TEST_F(TlsModuleClassesTest, ItsClassesAreCreatedByNameAndByClassGUID) {
  struct ClassCase {
    const char* m_name;
    GUID_t m_guid;
    GUID_t m_baseGuid;
    GUID_t m_rootGuid;
  };
  const ClassCase cases[] = {
      {"OpenSSLServerTransport", ZOR_OPENSSL_SERVER_TRANSPORT_CLASS_GUID, ZOR_SERVER_TRANSPORT_CLASS_GUID,
       ZOR_TRANSPORT_CLASS_GUID},
      {"OpenSSLClientTransport", ZOR_OPENSSL_CLIENT_TRANSPORT_CLASS_GUID, ZOR_CLIENT_TRANSPORT_CLASS_GUID,
       ZOR_TRANSPORT_CLASS_GUID},
      {"OpenSSLWSServerTransport", ZOR_OPENSSL_WS_SERVER_TRANSPORT_CLASS_GUID, ZOR_SERVER_TRANSPORT_CLASS_GUID,
       ZOR_TRANSPORT_CLASS_GUID},
      {"OpenSSLWSClientTransport", ZOR_OPENSSL_WS_CLIENT_TRANSPORT_CLASS_GUID, ZOR_CLIENT_TRANSPORT_CLASS_GUID,
       ZOR_TRANSPORT_CLASS_GUID},
      {"OpenSSLCertificatesHandler", ZOR_OPENSSL_CERTIFICATES_HANDLER_CLASS_GUID,
       ZOR_CERTIFICATES_HANDLER_CLASS_GUID, ZOR_CERTIFICATES_HANDLER_CLASS_GUID},
  };
  for (const ClassCase& c : cases) {
    zor::IObject* byName = zor_createObjectFromName(zor::String(c.m_name));
    zor::IObject* byGuid = zor_createObjectFromGUIDAndTypeName(c.m_guid, zor::String());
    ASSERT_NE(byName, nullptr) << c.m_name;
    ASSERT_NE(byGuid, nullptr) << c.m_name;
    for (zor::IObject* object : {byName, byGuid}) {
      EXPECT_STREQ(object->getClassName().getData(), c.m_name);
      EXPECT_TRUE(object->getClassGUID() == c.m_guid) << c.m_name;
      // The own GUID first, then the core class's chain behind the wrapper.
      EXPECT_TRUE(object->findClassGUID(c.m_guid)) << c.m_name;
      EXPECT_TRUE(object->findClassGUID(c.m_baseGuid)) << c.m_name;
      EXPECT_TRUE(object->findClassGUID(c.m_rootGuid)) << c.m_name;
      EXPECT_EQ(object->findInterfaceObjectByClassGUID(c.m_guid), object) << c.m_name;
      zor::IObject* copy = object->clone();
      ASSERT_NE(copy, nullptr);
      EXPECT_STREQ(copy->getClassName().getData(), c.m_name);
      copy->release();
    }
    byName->release();
    byGuid->release();
  }
  // A second start changes nothing and succeeds.
  EXPECT_TRUE(zor::libOpenSSLInitialize(m_appData));
}

// The server transports' settings set away from their defaults, so that a lost level shows.
void fillServerSettings(zor::IObject* p_object) {
  zor::IServerTransport* server = dynamic_cast<zor::IServerTransport*>(p_object);
  server->setWebSocketPath(zor::String("/elsewhere"));
  server->setHttpsResponse(zor::String("<p>page</p>"), zor::String("text/plain"));
  server->setHttpsDocumentRoot(zor::String("site/"), zor::String("home.html"));
  if (zor::OpenSSLServerTransport* plain = dynamic_cast<zor::OpenSSLServerTransport*>(p_object)) {
    plain->setHandshakeDeadline(1234);
  }
  if (zor::OpenSSLWSServerTransport* secure = dynamic_cast<zor::OpenSSLWSServerTransport*>(p_object)) {
    secure->setHandshakeDeadline(1234);
  }
}

// The fillers of the module's walks: the server transports with settings of their own.
zor_core_test::ModuleUnderTest tlsUnderTest() {
  return {{ZOR_TEST_START_MODULE(core)},
          ZOR_TEST_START_MODULE(libOpenSSL),
          {{"OpenSSLServerTransport", &fillServerSettings}, {"OpenSSLWSServerTransport", &fillServerSettings}},
          {}};
}

// A copy from the core class the transport wraps takes the core levels only: the TLS level keeps
// its settings.
TEST_F(TlsModuleClassesTest, ACopyFromTheWrappedCoreClassKeepsTheTlsSettings) {
  for (const char* name : {"OpenSSLServerTransport", "OpenSSLWSServerTransport"}) {
    SCOPED_TRACE(name);
    zor::IObject* server = zor_createObjectFromName(zor::String(name));
    zor::IObject* core = zor_createObjectFromName(zor::String("ServerTransport"));
    ASSERT_NE(server, nullptr);
    ASSERT_NE(core, nullptr);
    fillServerSettings(server);
    core->setDeferredFile(zor::String("core.data"));
    const std::string before = zor_core_test::xmlOf(server);
    server->copyUnsafe(core);
    ASSERT_NE(server->getDeferredFile(), nullptr);
    EXPECT_STREQ(server->getDeferredFile()->getData(), "core.data");
    server->setDeferredFile(zor::String());
    const std::string after = zor_core_test::xmlOf(server);
    EXPECT_EQ(after, before);
    EXPECT_TRUE(contains(after, "handshakeDeadline=\"1234\"")) << after;
    core->release();
    server->release();
  }
}

}  // namespace zor_tls_module_test

// Every class of the module passes the checks of every class, and the walks visit exactly its
// rows (zor_core/module_walks.h).
ZOR_TEST_MODULE_WALKS(Tls, ZOR_CLASS_GUID_ROWS_LIB_OPENSSL, zor_tls_module_test::tlsUnderTest())
