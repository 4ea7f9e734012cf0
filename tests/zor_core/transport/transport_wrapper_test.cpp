// The wrappers of the transports, the certificate handler and the agent description: each wraps
// the object bound through the core table, makes itself that object's TLI object, and runs its
// level services on the companion of its own level. That every operation is forwarded is checked
// for every wrapper at once, from the operation lists.
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "zor_common/runtime/object_factory.h"
#include "zor_common/text/string.h"
#include "zor_common/wrappers/w_agent_description.h"
#include "zor_common/wrappers/w_certificates_handler.h"
#include "zor_common/wrappers/w_client_transport.h"
#include "zor_common/wrappers/w_server_transport.h"
#include "zor_common/wrappers/w_transport.h"
#include "zor_core/core_test_support.h"
#include "zor_core/forwarding_test_support.h"
#include "zor_core/object/object.h"
#include "zor_core/recording_fakes.h"

namespace {

using zor::IAgentDescription;
using zor::ICertificatesHandler;
using zor::IClientTransport;
using zor::IObject;
using zor::IServerTransport;
using zor::ITransport;
using zor::String;
using zor_core_test::ExtendedWrapper;
using zor_core_test::RecordingFake;
using zor_core_test::RecordingReserved;

// The generated fakes, with the companions whose level services the tests watch.
template <typename Base>
class WatchedTransportT : public Base {
 public:
  // The comma operator runs the recording first and then yields the companion's address, so asking
  // for the companion leaves a trace on the fake as a forwarded operation does. An override that
  // only returned the pointer would hide from the tests which companion was asked for.
  zor::TransportReserved* getTransportReserved() const override { return ZOR_RECORD(), &m_reserved; }
  // Mutable because the accessor is const yet hands out a non-const pointer. The companion is part
  // of the fake, so the pointer is good only as long as the fake lives.
  mutable RecordingReserved m_reserved;
};

// A plain transport has one level, so the template's companion is all it needs; the server and
// client fakes below add a second.
typedef WatchedTransportT<RecordingFake<ITransport>> RecordingTransport;

// This fake carries two companions: the inherited one for the transport level and its own for the
// server level. Keeping them as separate objects behind separate accessors lets a test tell which
// level a wrapper used.
class RecordingServerTransport
    : public WatchedTransportT<RecordingFake<IServerTransport>> {
 public:
  zor::ServerTransportReserved* getServerTransportReserved() const override {
    return ZOR_RECORD(), &m_serverReserved;
  }
  // Must stay distinct from the inherited m_reserved: with one shared object, a service run at the
  // wrong level would reach the same companion as one run at the right level.
  mutable RecordingReserved m_serverReserved;
};

// Built like the server fake, with the client level's companion beside the inherited transport
// one.
class RecordingClientTransport
    : public WatchedTransportT<RecordingFake<IClientTransport>> {
 public:
  zor::ClientTransportReserved* getClientTransportReserved() const override {
    return ZOR_RECORD(), &m_clientReserved;
  }
  mutable RecordingReserved m_clientReserved;
};

// Derives straight from the generated fake, not from the watched transport template, because this
// interface is no transport and has a companion accessor of its own.
class RecordingCertificatesHandler : public RecordingFake<ICertificatesHandler> {
 public:
  zor::CertificatesHandlerReserved* getCertificatesHandlerReserved() const override {
    return ZOR_RECORD(), &m_reserved;
  }
  mutable RecordingReserved m_reserved;
};

class RecordingAgentDescription : public RecordingFake<IAgentDescription> {
 public:
  zor::AgentDescriptionReserved* getAgentDescriptionReserved() const override { return ZOR_RECORD(), &m_reserved; }
  mutable RecordingReserved m_reserved;
};

class TransportWrapperTest : public zor_core_test::InstalledApplicationData {
 protected:
  // The base set-up has to come first, since the next step already uses m_appData. If the core
  // fails to initialize, the fatal assertion makes GoogleTest skip the test body.
  void SetUp() override {
    InstalledApplicationData::SetUp();
    ASSERT_TRUE(m_appData->coreInitialize());
  }
};

TEST_F(TransportWrapperTest, TheTransportRunsItsLevelServicesOnItsCompanion) {
  // The allocator has to be in place before the first wrapper is built, because a wrapper already
  // has its inner object when its constructor returns.
  zor_setInterfaceAllocator<ITransport>(m_appData, &zor_core_test::allocateAs<ITransport, RecordingTransport>);
  auto* wrapper = new ExtendedWrapper<zor::WTransport>();
  // The cast doubles as a check: it gives null unless the wrapper's object really is the fake from
  // the allocator installed above.
  auto* fake = dynamic_cast<RecordingTransport*>(wrapper->inner());
  ASSERT_NE(fake, nullptr);
  // The cast to IObject makes both sides the same pointer type, so the comparison is about object
  // identity even if the base lies at another offset within the wrapper.
  EXPECT_EQ(fake->getTLIObject(), static_cast<IObject*>(wrapper));

  // A second wrapper with an inner fake of its own, so that the level services have a source
  // distinct from their target.
  auto* source = new ExtendedWrapper<zor::WTransport>();
  zor_core_test::expectLevelServices<zor::WTransport>(wrapper, source, source->inner(), "getTransportReserved");
  // Raw pointers hold both wrappers, so the test gives up its references itself, and only after
  // the helper has finished with the source.
  source->release();
  wrapper->release();
}

TEST_F(TransportWrapperTest, TheServerTransportRunsItsLevelServicesOnItsOwnCompanion) {
  // The allocator is registered for IServerTransport, the interface this wrapper asks for; one
  // registered for ITransport is a separate entry.
  zor_setInterfaceAllocator<IServerTransport>(m_appData,
                                              &zor_core_test::allocateAs<IServerTransport, RecordingServerTransport>);
  auto* wrapper = new ExtendedWrapper<zor::WServerTransport>();
  auto* fake = dynamic_cast<RecordingServerTransport*>(wrapper->inner());
  ASSERT_NE(fake, nullptr);
  auto* source = new ExtendedWrapper<zor::WServerTransport>();
  // The accessor named here is the server level's, although the fake also answers
  // getTransportReserved; that is what separates this case from the plain transport's.
  zor_core_test::expectLevelServices<zor::WServerTransport>(wrapper, source, source->inner(),
                                                            "getServerTransportReserved");
  source->release();
  wrapper->release();
}

TEST_F(TransportWrapperTest, TheClientTransportRunsItsLevelServicesOnItsOwnCompanion) {
  zor_setInterfaceAllocator<IClientTransport>(m_appData,
                                              &zor_core_test::allocateAs<IClientTransport, RecordingClientTransport>);
  auto* wrapper = new ExtendedWrapper<zor::WClientTransport>();
  auto* fake = dynamic_cast<RecordingClientTransport*>(wrapper->inner());
  ASSERT_NE(fake, nullptr);
  auto* source = new ExtendedWrapper<zor::WClientTransport>();
  // As for the server, the client level's accessor is expected, not the inherited transport one.
  zor_core_test::expectLevelServices<zor::WClientTransport>(wrapper, source, source->inner(),
                                                            "getClientTransportReserved");
  source->release();
  wrapper->release();
}

TEST_F(TransportWrapperTest, TheCertificatesHandlerRunsItsLevelServicesOnItsCompanion) {
  zor_setInterfaceAllocator<ICertificatesHandler>(
      m_appData, &zor_core_test::allocateAs<ICertificatesHandler, RecordingCertificatesHandler>);
  auto* wrapper = new ExtendedWrapper<zor::WCertificatesHandler>();
  auto* fake = dynamic_cast<RecordingCertificatesHandler*>(wrapper->inner());
  ASSERT_NE(fake, nullptr);
  auto* source = new ExtendedWrapper<zor::WCertificatesHandler>();
  zor_core_test::expectLevelServices<zor::WCertificatesHandler>(wrapper, source, source->inner(),
                                                                "getCertificatesHandlerReserved");
  source->release();
  wrapper->release();
}

TEST_F(TransportWrapperTest, TheAgentDescriptionRunsItsLevelServicesAndItsSerializationOnItsCompanion) {
  zor_setInterfaceAllocator<IAgentDescription>(m_appData,
                                               &zor_core_test::allocateAs<IAgentDescription, RecordingAgentDescription>);
  auto* wrapper = new ExtendedWrapper<zor::WAgentDescription>();
  auto* fake = dynamic_cast<RecordingAgentDescription*>(wrapper->inner());
  ASSERT_NE(fake, nullptr);
  auto* source = new ExtendedWrapper<zor::WAgentDescription>();
  zor_core_test::expectLevelServices<zor::WAgentDescription>(wrapper, source, source->inner(),
                                                             "getAgentDescriptionReserved");
  source->release();
  wrapper->release();
}

// A plain TEST without the fixture: the names are looked up with no application data set up by the
// test. The table stores addresses of the returned strings, so it relies on the lookup returning
// references to objects that outlive the call.
TEST(TransportTypeNamesTest, EachInterfaceIsNamedWithoutItsLeadingI) {
  const std::pair<const String*, const char*> names[] = {
      {&zor_getNameAssociatedToType<ITransport>(), "Transport"},
      {&zor_getNameAssociatedToType<IServerTransport>(), "ServerTransport"},
      {&zor_getNameAssociatedToType<IClientTransport>(), "ClientTransport"},
      {&zor_getNameAssociatedToType<ICertificatesHandler>(), "CertificatesHandler"},
      {&zor_getNameAssociatedToType<IAgentDescription>(), "AgentDescription"},
  };
  // Wrapping the data in std::string compares characters; two bare char pointers would be compared
  // by address.
  for (const auto& [name, expected] : names) {
    EXPECT_EQ(std::string(name->getData()), expected);
  }
}

TEST_F(TransportWrapperTest, AWrapperWithoutAnObjectFromTheTableEndsTheProcess) {
  // The block runs in a child process, so the changed log stream and the allocator that yields
  // nothing do not touch this process. The log goes to stderr because that is the output a death
  // test matches its pattern against. The constructor must abort before returning, which is why
  // nothing keeps or releases the wrapper. With no NDEBUG guard around it, the test expects this
  // assertion in release builds too.
  EXPECT_EXIT(
      {
        m_appData->m_logStream = stderr;
        zor_setInterfaceAllocator<IServerTransport>(m_appData, &zor_core_test::allocateNothing<IServerTransport>);
        new ExtendedWrapper<zor::WServerTransport>();
      },
      testing::KilledBySignal(SIGABRT), "assert\\(interfaceServerTransport != NULL\\)");
}

}  // namespace
