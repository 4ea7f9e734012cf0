// The forwarding wrappers of the transports, the certificate handler and the agent description:
// every operation reaches the operation of the same name of the object bound through the core
// table, in its dispatch slot, with the same arguments, and hands back its result; the level
// services run on the companion of the wrapper's own level.
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "zor_common/base/guid.h"
#include "zor_common/containers/list.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/serialization/deserializer_trust.h"
#include "zor_common/text/string.h"
#include "zor_common/wrappers/w_agent_description.h"
#include "zor_common/wrappers/w_certificates_handler.h"
#include "zor_common/wrappers/w_client_transport.h"
#include "zor_common/wrappers/w_server_transport.h"
#include "zor_common/wrappers/w_transport.h"
#include "zor_core/core_test_support.h"
#include "zor_core/forwarding_test_support.h"
#include "zor_core/object/object.h"

namespace {

using zor::AllowedClasses;
using zor::DataMessage;
using zor::IAgentDescription;
using zor::ICertificatesHandler;
using zor::IClientTransport;
using zor::IObject;
using zor::IServerTransport;
using zor::ITransport;
using zor::List;
using zor::Socket;
using zor::String;
using zor::TransportFeatures;
using zor_core_test::ExtendedWrapper;
using zor_core_test::ForwardingCase;
using zor_core_test::RecordingReserved;
using zor_core_test::toWord;

// Addresses that only stand for objects the wrappers never look into.
template <typename T>
T* standIn(uintptr_t p_address) {
  return reinterpret_cast<T*>(p_address);
}

// The transport's operations over any interface derived from ITransport; each answers with a
// value the test recognises.
template <typename I>
class RecordingTransportT : public zor::ObjectT<I> {
 public:
  bool_t initialize(Socket* p_socket) override { return ZOR_RECORD(p_socket), TRUE; }
  void shutdownConnection() override { ZOR_RECORD(); }
  bool_t iterateSender() override { return ZOR_RECORD(), TRUE; }
  bool_t flushSender() override { return ZOR_RECORD(), TRUE; }
  bool_t sendMessage(uint32_t p_stream, uint32_t p_bodySize, const void* p_body, uint64_t p_payloadSize,
                     const void* p_payload, bool_t p_flush) override {
    return ZOR_RECORD(p_stream, p_bodySize, p_body, p_payloadSize, p_payload, p_flush), TRUE;
  }
  bool_t sendMessageObject(uint32_t p_stream, IObject* p_messageObject, uint64_t p_payloadSize, const void* p_payload,
                           bool_t p_flush) override {
    return ZOR_RECORD(p_stream, p_messageObject, p_payloadSize, p_payload, p_flush), TRUE;
  }
  bool_t receiveMessage(DataMessage*& p_message) override {
    ZOR_RECORD(&p_message);
    p_message = standIn<DataMessage>(0xDA7A);
    return TRUE;
  }
  IObject* receiveMessageObject(DataMessage*& p_message, bool_t& p_error,
                                const AllowedClasses& p_allowedClasses) override {
    ZOR_RECORD(&p_message, &p_error, &p_allowedClasses);
    p_message = standIn<DataMessage>(0xDA7B);
    p_error = TRUE;
    return standIn<IObject>(0x0B1);
  }
  const TransportFeatures& getFeatures() const override { return ZOR_RECORD(), features(); }
  TransportFeatures& getMutableFeatures() override { return ZOR_RECORD(), features(); }
  void setFeatures(const TransportFeatures& p_features) override { ZOR_RECORD(p_features); }
  zor::TransportReserved* getTransportReserved() const override { return ZOR_RECORD(), &m_reserved; }
  IObject* clone() const override { return nullptr; }

  TransportFeatures& features() const { return *reinterpret_cast<TransportFeatures*>(m_featureBytes); }

  alignas(16) mutable unsigned char m_featureBytes[32] = {};
  mutable RecordingReserved m_reserved;
};

typedef RecordingTransportT<ITransport> RecordingTransport;

class RecordingServerTransport : public RecordingTransportT<IServerTransport> {
 public:
  bool_t initializeSecure(Socket* p_socket, const String& p_certificateFile, const String& p_keyFile) override {
    return ZOR_RECORD(p_socket, p_certificateFile, p_keyFile), TRUE;
  }
  zor::ServerTransportReserved* getServerTransportReserved() const override {
    return ZOR_RECORD(), &m_serverReserved;
  }
  void setWebSocketPath(const String& p_path) override { ZOR_RECORD(p_path); }
  void setHttpsResponse(const String& p_response, const String& p_contentType) override {
    ZOR_RECORD(p_response, p_contentType);
  }
  void setHttpsDocumentRoot(const String& p_documentRoot, const String& p_defaultDocument) override {
    ZOR_RECORD(p_documentRoot, p_defaultDocument);
  }
  IObject* clone() const override { return nullptr; }

  mutable RecordingReserved m_serverReserved;
};

class RecordingClientTransport : public RecordingTransportT<IClientTransport> {
 public:
  bool_t initializeSecure(Socket* p_socket, const List<String>* p_selfSignedCertificateLocations,
                          const List<String>* p_caBundleLocations, bool_t p_useDefaultVerifyPaths,
                          zor::TrustCallback_FUNC p_trustCallback, void* p_userData) override {
    return ZOR_RECORD(p_socket, p_selfSignedCertificateLocations, p_caBundleLocations, p_useDefaultVerifyPaths,
                      p_trustCallback, p_userData),
           TRUE;
  }
  zor::ClientTransportReserved* getClientTransportReserved() const override {
    return ZOR_RECORD(), &m_clientReserved;
  }
  IObject* clone() const override { return nullptr; }

  mutable RecordingReserved m_clientReserved;
};

class RecordingCertificatesHandler : public zor::ObjectT<ICertificatesHandler> {
 public:
  bool_t generateSelfSignedToFile(const String& p_directory, const String& p_baseName, const String& p_country,
                                  const String& p_organization, const String& p_commonName,
                                  uint32_t p_validitySeconds) override {
    return ZOR_RECORD(p_directory, p_baseName, p_country, p_organization, p_commonName, p_validitySeconds), TRUE;
  }
  zor::CertificatesHandlerReserved* getCertificatesHandlerReserved() const override {
    return ZOR_RECORD(), &m_reserved;
  }
  IObject* clone() const override { return nullptr; }

  mutable RecordingReserved m_reserved;
};

class RecordingAgentDescription : public zor::ObjectT<IAgentDescription> {
 public:
  const GUID_t& getTokenGUID() const override { return ZOR_RECORD(), m_tokenGUID; }
  void setTokenGUID(const GUID_t& p_tokenGUID) override { ZOR_RECORD(p_tokenGUID); }
  uint32_t getPid() const override { return ZOR_RECORD(), 4242u; }
  void setPid(uint32_t p_pid) override { ZOR_RECORD(p_pid); }
  uint32_t getSid() const override { return ZOR_RECORD(), 77u; }
  void setSid(uint32_t p_sid) override { ZOR_RECORD(p_sid); }
  bool_t isSystem() const override { return ZOR_RECORD(), TRUE; }
  void setSystem(bool_t p_system) override { ZOR_RECORD(p_system); }
  zor::AgentDescriptionReserved* getAgentDescriptionReserved() const override { return ZOR_RECORD(), &m_reserved; }
  IObject* clone() const override { return nullptr; }

  GUID_t m_tokenGUID = {};
  mutable RecordingReserved m_reserved;
};

// What the transports hand out and take back, as the caller's own variables.
DataMessage* g_received = nullptr;
bool_t g_error = FALSE;
const AllowedClasses g_allowed = {nullptr, 0};
alignas(16) unsigned char g_featureBytes[32] = {};

// The operations of ITransport, as the first cases of every transport interface's table.
template <typename I, typename F>
std::vector<ForwardingCase<I>> transportCases(F* p_fake) {
  static const char s_body[] = "body";
  static const char s_payload[] = "payload";
  TransportFeatures* features = reinterpret_cast<TransportFeatures*>(g_featureBytes);
  IObject* message = standIn<IObject>(0x3E55);
  Socket* socket = standIn<Socket>(0x50C);
  return {
      {"initialize", ZOR_SLOT_OF(&I::initialize), [=](I* p_w) { EXPECT_EQ(p_w->initialize(socket), TRUE); },
       {toWord(socket)}},
      {"shutdownConnection", ZOR_SLOT_OF(&I::shutdownConnection), [](I* p_w) { p_w->shutdownConnection(); }, {}},
      {"iterateSender", ZOR_SLOT_OF(&I::iterateSender), [](I* p_w) { EXPECT_EQ(p_w->iterateSender(), TRUE); }, {}},
      {"flushSender", ZOR_SLOT_OF(&I::flushSender), [](I* p_w) { EXPECT_EQ(p_w->flushSender(), TRUE); }, {}},
      {"sendMessage", ZOR_SLOT_OF(&I::sendMessage),
       [](I* p_w) { EXPECT_EQ(p_w->sendMessage(3, 4, s_body, 1ull << 40, s_payload, TRUE), TRUE); },
       {3, 4, toWord(s_body), 1ull << 40, toWord(s_payload), 1}},
      {"sendMessageObject", ZOR_SLOT_OF(&I::sendMessageObject),
       [=](I* p_w) { EXPECT_EQ(p_w->sendMessageObject(9, message, 12, s_payload, FALSE), TRUE); },
       {9, toWord(message), 12, toWord(s_payload), 0}},
      {"receiveMessage", ZOR_SLOT_OF(&I::receiveMessage),
       [](I* p_w) {
         EXPECT_EQ(p_w->receiveMessage(g_received), TRUE);
         EXPECT_EQ(g_received, standIn<DataMessage>(0xDA7A));
       },
       {toWord(&g_received)}},
      {"receiveMessageObject", ZOR_SLOT_OF(&I::receiveMessageObject),
       [](I* p_w) {
         g_error = FALSE;
         EXPECT_EQ(p_w->receiveMessageObject(g_received, g_error, g_allowed), standIn<IObject>(0x0B1));
         EXPECT_EQ(g_received, standIn<DataMessage>(0xDA7B));
         EXPECT_EQ(g_error, TRUE);
       },
       {toWord(&g_received), toWord(&g_error), toWord(&g_allowed)}},
      {"getFeatures", ZOR_SLOT_OF(&I::getFeatures),
       [=](I* p_w) { EXPECT_EQ(&static_cast<const I*>(p_w)->getFeatures(), &p_fake->features()); }, {}},
      {"getMutableFeatures", ZOR_SLOT_OF(&I::getMutableFeatures),
       [=](I* p_w) { EXPECT_EQ(&p_w->getMutableFeatures(), &p_fake->features()); }, {}},
      {"setFeatures", ZOR_SLOT_OF(&I::setFeatures), [=](I* p_w) { p_w->setFeatures(*features); },
       {toWord(features)}},
      {"getTransportReserved", ZOR_SLOT_OF(&I::getTransportReserved),
       [=](I* p_w) { EXPECT_EQ(p_w->getTransportReserved(), &p_fake->m_reserved); }, {}},
  };
}

class TransportWrapperTest : public zor_core_test::InstalledApplicationData {
 protected:
  void SetUp() override {
    InstalledApplicationData::SetUp();
    ASSERT_TRUE(m_appData->coreInitialize());
  }
};

TEST_F(TransportWrapperTest, TheTransportForwardsEveryOperation) {
  zor_setInterfaceAllocator<ITransport>(m_appData, &zor_core_test::allocateAs<ITransport, RecordingTransport>);
  auto* wrapper = new ExtendedWrapper<zor::WTransport>();
  auto* fake = dynamic_cast<RecordingTransport*>(wrapper->inner());
  ASSERT_NE(fake, nullptr);
  EXPECT_EQ(fake->getTLIObject(), static_cast<IObject*>(wrapper));
  zor_core_test::expectForwarding<ITransport>(wrapper, 43, transportCases<ITransport>(fake));

  auto* source = new ExtendedWrapper<zor::WTransport>();
  zor_core_test::expectLevelServices<zor::WTransport>(wrapper, source, source->inner(), "getTransportReserved");
  source->release();
  wrapper->release();
}

TEST_F(TransportWrapperTest, TheServerTransportForwardsEveryOperationWithTheCompanionGetterSecond) {
  zor_setInterfaceAllocator<IServerTransport>(m_appData,
                                              &zor_core_test::allocateAs<IServerTransport, RecordingServerTransport>);
  auto* wrapper = new ExtendedWrapper<zor::WServerTransport>();
  auto* fake = dynamic_cast<RecordingServerTransport*>(wrapper->inner());
  ASSERT_NE(fake, nullptr);
  Socket* socket = standIn<Socket>(0x50D);
  static const String s_texts[2] = {String("a"), String("b")};
  std::vector<ForwardingCase<IServerTransport>> cases = transportCases<IServerTransport>(fake);
  const std::vector<ForwardingCase<IServerTransport>> own = {
      {"initializeSecure", ZOR_SLOT_OF(&IServerTransport::initializeSecure),
       [=](IServerTransport* p_w) { EXPECT_EQ(p_w->initializeSecure(socket, s_texts[0], s_texts[1]), TRUE); },
       {toWord(socket), toWord(s_texts[0]), toWord(s_texts[1])}},
      {"getServerTransportReserved", ZOR_SLOT_OF(&IServerTransport::getServerTransportReserved),
       [=](IServerTransport* p_w) { EXPECT_EQ(p_w->getServerTransportReserved(), &fake->m_serverReserved); }, {}},
      {"setWebSocketPath", ZOR_SLOT_OF(&IServerTransport::setWebSocketPath),
       [](IServerTransport* p_w) { p_w->setWebSocketPath(s_texts[0]); }, {toWord(s_texts[0])}},
      {"setHttpsResponse", ZOR_SLOT_OF(&IServerTransport::setHttpsResponse),
       [](IServerTransport* p_w) { p_w->setHttpsResponse(s_texts[1], s_texts[0]); },
       {toWord(s_texts[1]), toWord(s_texts[0])}},
      {"setHttpsDocumentRoot", ZOR_SLOT_OF(&IServerTransport::setHttpsDocumentRoot),
       [](IServerTransport* p_w) { p_w->setHttpsDocumentRoot(s_texts[0], s_texts[1]); },
       {toWord(s_texts[0]), toWord(s_texts[1])}},
  };
  cases.insert(cases.end(), own.begin(), own.end());
  zor_core_test::expectForwarding<IServerTransport>(wrapper, 43, cases);

  auto* source = new ExtendedWrapper<zor::WServerTransport>();
  zor_core_test::expectLevelServices<zor::WServerTransport>(wrapper, source, source->inner(),
                                                            "getServerTransportReserved");
  source->release();
  wrapper->release();
}

bool_t trustNothing(const String&, const String&, void*) { return FALSE; }

TEST_F(TransportWrapperTest, TheClientTransportForwardsEveryOperation) {
  zor_setInterfaceAllocator<IClientTransport>(m_appData,
                                              &zor_core_test::allocateAs<IClientTransport, RecordingClientTransport>);
  auto* wrapper = new ExtendedWrapper<zor::WClientTransport>();
  auto* fake = dynamic_cast<RecordingClientTransport*>(wrapper->inner());
  ASSERT_NE(fake, nullptr);
  Socket* socket = standIn<Socket>(0x50E);
  const List<String>* certificates = standIn<const List<String>>(0xCE7);
  const List<String>* bundles = standIn<const List<String>>(0xCAB);
  void* userData = standIn<void>(0x05E);
  std::vector<ForwardingCase<IClientTransport>> cases = transportCases<IClientTransport>(fake);
  const std::vector<ForwardingCase<IClientTransport>> own = {
      {"initializeSecure", ZOR_SLOT_OF(&IClientTransport::initializeSecure),
       [=](IClientTransport* p_w) {
         EXPECT_EQ(p_w->initializeSecure(socket, certificates, bundles, TRUE, &trustNothing, userData), TRUE);
       },
       {toWord(socket), toWord(certificates), toWord(bundles), 1, toWord(&trustNothing), toWord(userData)}},
      {"getClientTransportReserved", ZOR_SLOT_OF(&IClientTransport::getClientTransportReserved),
       [=](IClientTransport* p_w) { EXPECT_EQ(p_w->getClientTransportReserved(), &fake->m_clientReserved); }, {}},
  };
  cases.insert(cases.end(), own.begin(), own.end());
  zor_core_test::expectForwarding<IClientTransport>(wrapper, 43, cases);

  auto* source = new ExtendedWrapper<zor::WClientTransport>();
  zor_core_test::expectLevelServices<zor::WClientTransport>(wrapper, source, source->inner(),
                                                            "getClientTransportReserved");
  source->release();
  wrapper->release();
}

TEST_F(TransportWrapperTest, TheCertificatesHandlerForwardsEveryOperation) {
  zor_setInterfaceAllocator<ICertificatesHandler>(
      m_appData, &zor_core_test::allocateAs<ICertificatesHandler, RecordingCertificatesHandler>);
  auto* wrapper = new ExtendedWrapper<zor::WCertificatesHandler>();
  auto* fake = dynamic_cast<RecordingCertificatesHandler*>(wrapper->inner());
  ASSERT_NE(fake, nullptr);
  static const String s_texts[5] = {String("dir"), String("base"), String("country"), String("org"), String("cn")};
  zor_core_test::expectForwarding<ICertificatesHandler>(
      wrapper, 43,
      {
          {"generateSelfSignedToFile", ZOR_SLOT_OF(&ICertificatesHandler::generateSelfSignedToFile),
           [](ICertificatesHandler* p_w) {
             EXPECT_EQ(p_w->generateSelfSignedToFile(s_texts[0], s_texts[1], s_texts[2], s_texts[3], s_texts[4],
                                                     86400),
                       TRUE);
           },
           {toWord(s_texts[0]), toWord(s_texts[1]), toWord(s_texts[2]), toWord(s_texts[3]), toWord(s_texts[4]),
            86400}},
          {"getCertificatesHandlerReserved", ZOR_SLOT_OF(&ICertificatesHandler::getCertificatesHandlerReserved),
           [=](ICertificatesHandler* p_w) { EXPECT_EQ(p_w->getCertificatesHandlerReserved(), &fake->m_reserved); },
           {}},
      });

  auto* source = new ExtendedWrapper<zor::WCertificatesHandler>();
  zor_core_test::expectLevelServices<zor::WCertificatesHandler>(wrapper, source, source->inner(),
                                                                "getCertificatesHandlerReserved");
  source->release();
  wrapper->release();
}

TEST_F(TransportWrapperTest, TheAgentDescriptionForwardsEveryOperationAndItsSerialization) {
  zor_setInterfaceAllocator<IAgentDescription>(m_appData,
                                               &zor_core_test::allocateAs<IAgentDescription, RecordingAgentDescription>);
  auto* wrapper = new ExtendedWrapper<zor::WAgentDescription>();
  auto* fake = dynamic_cast<RecordingAgentDescription*>(wrapper->inner());
  ASSERT_NE(fake, nullptr);
  static const GUID_t s_token = {};
  typedef IAgentDescription A;
  zor_core_test::expectForwarding<A>(
      wrapper, 43,
      {
          {"getTokenGUID", ZOR_SLOT_OF(&A::getTokenGUID),
           [=](A* p_w) { EXPECT_EQ(&p_w->getTokenGUID(), &fake->m_tokenGUID); }, {}},
          {"setTokenGUID", ZOR_SLOT_OF(&A::setTokenGUID), [](A* p_w) { p_w->setTokenGUID(s_token); },
           {toWord(s_token)}},
          {"getPid", ZOR_SLOT_OF(&A::getPid), [](A* p_w) { EXPECT_EQ(p_w->getPid(), 4242u); }, {}},
          {"setPid", ZOR_SLOT_OF(&A::setPid), [](A* p_w) { p_w->setPid(0xFFFFFFFFu); }, {0xFFFFFFFFu}},
          {"getSid", ZOR_SLOT_OF(&A::getSid), [](A* p_w) { EXPECT_EQ(p_w->getSid(), 77u); }, {}},
          {"setSid", ZOR_SLOT_OF(&A::setSid), [](A* p_w) { p_w->setSid(5); }, {5}},
          {"isSystem", ZOR_SLOT_OF(&A::isSystem), [](A* p_w) { EXPECT_EQ(p_w->isSystem(), TRUE); }, {}},
          {"setSystem", ZOR_SLOT_OF(&A::setSystem), [](A* p_w) { p_w->setSystem(TRUE); }, {1}},
          {"getAgentDescriptionReserved", ZOR_SLOT_OF(&A::getAgentDescriptionReserved),
           [=](A* p_w) { EXPECT_EQ(p_w->getAgentDescriptionReserved(), &fake->m_reserved); }, {}},
      });

  auto* source = new ExtendedWrapper<zor::WAgentDescription>();
  zor_core_test::expectLevelServices<zor::WAgentDescription>(wrapper, source, source->inner(),
                                                             "getAgentDescriptionReserved");
  source->release();
  wrapper->release();
}

TEST(TransportTypeNamesTest, EachInterfaceIsNamedWithoutItsLeadingI) {
  const std::pair<const String*, const char*> names[] = {
      {&zor_getNameAssociatedToType<ITransport>(), "Transport"},
      {&zor_getNameAssociatedToType<IServerTransport>(), "ServerTransport"},
      {&zor_getNameAssociatedToType<IClientTransport>(), "ClientTransport"},
      {&zor_getNameAssociatedToType<ICertificatesHandler>(), "CertificatesHandler"},
      {&zor_getNameAssociatedToType<IAgentDescription>(), "AgentDescription"},
  };
  for (const auto& [name, expected] : names) {
    EXPECT_EQ(std::string(name->getData()), expected);
  }
}

TEST_F(TransportWrapperTest, AWrapperWithoutAnObjectFromTheTableEndsTheProcess) {
  EXPECT_EXIT(
      {
        m_appData->m_logStream = stderr;
        zor_setInterfaceAllocator<IServerTransport>(m_appData, &zor_core_test::allocateNothing<IServerTransport>);
        new ExtendedWrapper<zor::WServerTransport>();
      },
      testing::KilledBySignal(SIGABRT), "assert\\(interfaceServerTransport != NULL\\)");
}

}  // namespace
