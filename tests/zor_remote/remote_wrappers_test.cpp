// The remote wrappers over the remote module's classes: binding to an implementation made by class
// GUID (and what binding before the module registered does), their own reference counts, the
// forwarding to the same slots, and the slot order of the root, control and main interfaces that
// interface, wrapper and implementation share.
#include <gtest/gtest.h>

#include <unistd.h>

#include <csignal>
#include <cstddef>
#include <string>
#include <vector>

#include "zor_common/remote/i_control_remote_messages.h"
#include "zor_common/remote/i_main_remote_messages.h"
#include "zor_common/wrappers/w_control_remote_messages.h"
#include "zor_common/wrappers/w_main_remote_messages.h"
#include "zor_common/reflection/class_guids_remote.h"
#include "zor_core/wrapper_test_support.h"
#include "zor_remote/messages/control_remote_messages.h"
#include "zor_remote/messages/main_remote_messages.h"
#include "zor_remote/remote_test_support.h"

namespace zor_remote_wrappers_test {

using zor::IObject;
using zor::String;
using zor_remote_test::RemoteApplicationData;
using zor_remote_test::RemoteModuleReady;

// A wrapper that shows its implementation object.
template <typename W>
class Shown : public W {
 public:
  // The explicit this is required: the base is the template parameter W, so an unqualified member
  // name would not be looked up there. The pointer is lent without a reference added, and it is
  // null until initObjectInterface has run.
  IObject* inner() const { return this->m_interfaceObject; }
};

// The fixture stores the module's initialise function but does not run it, and only the core is
// initialised here. The wrapper's class is therefore unknown when the binding asks for it.
TEST_F(RemoteApplicationData, BindingBeforeTheModuleRegisteredEndsTheProcessUnderCommon) {
  ASSERT_TRUE(m_appData->coreInitialize());
  // The statement runs in a child process, so the abort does not end the test program. The pattern
  // is matched against the child's standard error only, which is why standard output is pointed at
  // it first; without that a message logged to standard output would be missed.
  EXPECT_EXIT(
      {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        zor::WPingMainRemoteMessage* ping = new zor::WPingMainRemoteMessage();
        ping->initObjectInterface();
      },
      testing::KilledBySignal(SIGABRT), "ERROR +common .*assert\\(interfacePingMainRemoteMessage != NULL\\)");
}

// Follows one wrapper from construction through binding to its end. Before binding it has no
// implementation, so the class questions and the reference checks below come after
// initObjectInterface.
TEST_F(RemoteModuleReady, ABoundWrapperAnswersAsItsImplementationAndCountsItsOwnReferences) {
  Shown<zor::WPingMainRemoteMessage>* ping = new Shown<zor::WPingMainRemoteMessage>();
  EXPECT_EQ(ping->inner(), nullptr) << "the constructor creates nothing";
  ping->initObjectInterface();
  IObject* inner = ping->inner();
  ASSERT_NE(inner, nullptr);
  // Binding again must not replace the implementation: a new object would lose the state already
  // set and leave earlier pointers to the first one stale.
  ping->initObjectInterface();
  EXPECT_EQ(ping->inner(), inner) << "a second binding keeps the first object";
  // The class name and GUID are those of the implementation, not of the wrapper type. The GUID
  // search also answers for the main message level that the ping derives from.
  EXPECT_STREQ(ping->getClassName().getData(), "@200");
  EXPECT_TRUE(ping->getClassGUID() == ZOR_PING_MAIN_REMOTE_MESSAGE_CLASS_GUID);
  EXPECT_TRUE(ping->findClassGUID(ZOR_MAIN_REMOTE_MESSAGE_CLASS_GUID));
  // The implementation reports the wrapper as its top level object. The cast brings the wrapper to
  // the IObject pointer type, so that both sides of the comparison have the same type.
  EXPECT_EQ(inner->getTLIObject(), static_cast<IObject*>(ping));

  // A new object starts at a count of 0, so one addRef makes the wrapper's count 1. The
  // implementation stays at 0, which shows that the two counts are separate.
  ping->addRef();
  EXPECT_EQ(ping->getRefCount(), 1u);
  EXPECT_EQ(inner->getRefCount(), 0u);
  // Another holder keeps the implementation alive past the wrapper.
  inner->addRef();
  // The first release takes the wrapper's count from 1 to 0 and the second, made at 0, ends it.
  // The implementation is still held by the reference added just above, so its name can be read
  // until the last release.
  ping->release();
  ping->release();
  EXPECT_STREQ(inner->getClassName().getData(), "@200");
  inner->release();
}

// Values are set through the wrapper and read from the implementation, so a wrapper that kept
// fields of its own, or called a neighbouring operation, would show up as a difference.
TEST_F(RemoteModuleReady, AWrapperForwardsToTheSameSlotsOfItsImplementation) {
  Shown<zor::WChannelMainResponseRemoteMessage>* response = new Shown<zor::WChannelMainResponseRemoteMessage>();
  response->initObjectInterface();
  response->setType(zor::RemoteChannelTypeEnum::INPUT);
  response->setStatus(zor::RemoteChannelStatusEnum::DISABLED);
  response->setRequestID(9);
  // The implementation is reached through its interface, without going back through the wrapper.
  // The cast is checked before use, since the expectations below call through the result.
  auto* inner = dynamic_cast<zor::IChannelMainResponseRemoteMessage*>(response->inner());
  ASSERT_NE(inner, nullptr);
  EXPECT_EQ(inner->getType(), zor::RemoteChannelTypeEnum::INPUT);
  EXPECT_EQ(inner->getStatus(), zor::RemoteChannelStatusEnum::DISABLED);
  EXPECT_EQ(inner->getRequestID(), 9u);
  // Both calls must give the same companion: the wrapper passes on the one of its implementation
  // and has none of its own.
  EXPECT_EQ(response->getChannelMainResponseRemoteMessageReserved(),
            inner->getChannelMainResponseRemoteMessageReserved());
  // Saving must not depend on which of the two is handed over, so the XML of the wrapper and that
  // of the implementation are compared as whole texts.
  EXPECT_EQ(zor_remote_test::documentOf(response, "xml"), zor_remote_test::documentOf(inner, "xml"));

  // The wrapper's level services run on the implementation's companion.
  Shown<zor::WChannelMainResponseRemoteMessage>* copy = new Shown<zor::WChannelMainResponseRemoteMessage>();
  // The target is bound before the copy, because copying into a wrapper works on the
  // implementation behind it.
  copy->initObjectInterface();
  // The copy reaches the levels below as well: besides the status of this level, the request ID 9
  // arrives, which belongs to the response level.
  copy->copy_Backwards(response);
  EXPECT_EQ(copy->getStatus(), zor::RemoteChannelStatusEnum::DISABLED);
  EXPECT_EQ(copy->getRequestID(), 9u);
  // Only the channel response level goes back to its initial values, so the status turns from
  // DISABLED to ACCEPTED. The request ID lies one or more levels lower and keeps its 9.
  copy->init_This();
  EXPECT_EQ(copy->getStatus(), zor::RemoteChannelStatusEnum::ACCEPTED);
  EXPECT_EQ(copy->getRequestID(), 9u) << "init_This resets its own level only";

  auto* settings = new zor::WStreamingSettingsMainRequestRemoteMessage();
  settings->initObjectInterface();
  // The value is written through the mutable getter and read through the constant one. Reading 44
  // shows that both reach the same settings in the implementation.
  settings->getMutableSettings().m_display.m_dynamicQualityMax = 44;
  EXPECT_EQ(settings->getSettings().m_display.m_dynamicQualityMax, 44);
  // None of these wrappers had a reference added, so each is at 0 and a single release ends it.
  settings->release();
  copy->release();
  response->release();
}

// The module is registered and the wrapper is bound first, so the abort can only be the one for
// the null source. The pattern names p_src to tell it from the assertion of a failed binding.
TEST_F(RemoteModuleReady, CopyingAWrapperFromNothingEndsTheProcess) {
  EXPECT_EXIT(
      {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        zor::WPongMainRemoteMessage* pong = new zor::WPongMainRemoteMessage();
        pong->initObjectInterface();
        pong->copy_Backwards(nullptr);
      },
      testing::KilledBySignal(SIGABRT), "common .*assert\\(p_src != NULL\\)");
}

#if defined(__x86_64__) || defined(__aarch64__)
// One row of the slot table: the operation's name for failure messages, the slot found in each of
// the three classes, and the slot that all of them must have.
struct SlotCase {
  const char* m_operation;
  size_t m_interface;
  size_t m_wrapper;
  size_t m_implementation;
  size_t m_expected;
};

// One class name yields three types: RemoteMessage becomes IRemoteMessage, WRemoteMessage and
// RemoteMessage itself. The same names are also turned into the text shown on failure, here
// RemoteMessage::getRemoteMessageReserved, so the label cannot drift from what is measured.
#define ZOR_SLOT_CASE(p_class, p_operation, p_expected)                                                           \
  SlotCase {                                                                                                      \
    #p_class "::" #p_operation, zor_core_test::slotOf(&zor::I##p_class::p_operation),                               \
        zor_core_test::slotOf(&zor::W##p_class::p_operation), zor_core_test::slotOf(&zor::p_class::p_operation), \
        p_expected                                                                                                \
  }

// The two destructors and IObject's 41 operations take slots 0 to 42; each level's own follow its
// base's, companion getters included, and operations appended after a companion getter keep their
// places after it.
TEST(RemoteInterfaceSlots, InterfaceWrapperAndImplementationShareTheFrozenSlots) {
  // Slots count on from the base. RemoteMessage takes 43, RequestRemoteMessage 44 to 47,
  // ControlRequestRemoteMessage 48, and ConnectionControlRequestRemoteMessage 49 to 53, where the
  // companion getter holds 51 and the session ID operations follow at 52 and 53. Sibling branches
  // reuse numbers: 44 is getRequestID in a request and the companion getter in
  // ControlRemoteMessage. An operation added to a base level therefore moves those of every class
  // derived from it.
  const std::vector<SlotCase> cases = {
      ZOR_SLOT_CASE(RemoteMessage, getRemoteMessageReserved, 43),
      ZOR_SLOT_CASE(RequestRemoteMessage, getRequestID, 44),
      ZOR_SLOT_CASE(RequestRemoteMessage, getResponseCallbackData, 45),
      ZOR_SLOT_CASE(RequestRemoteMessage, setResponseCallback, 46),
      ZOR_SLOT_CASE(RequestRemoteMessage, getRequestRemoteMessageReserved, 47),
      ZOR_SLOT_CASE(ResponseRemoteMessage, getRequestID, 44),
      ZOR_SLOT_CASE(ResponseRemoteMessage, setRequestID, 45),
      ZOR_SLOT_CASE(ResponseRemoteMessage, getResponseRemoteMessageReserved, 46),
      ZOR_SLOT_CASE(ControlRemoteMessage, getControlRemoteMessageReserved, 44),
      ZOR_SLOT_CASE(ControlRequestRemoteMessage, getControlRequestRemoteMessageReserved, 48),
      ZOR_SLOT_CASE(ControlResponseRemoteMessage, getControlResponseRemoteMessageReserved, 47),
      ZOR_SLOT_CASE(ConnectionControlRequestRemoteMessage, getMachineUserID, 49),
      ZOR_SLOT_CASE(ConnectionControlRequestRemoteMessage, setMachineUserID, 50),
      ZOR_SLOT_CASE(ConnectionControlRequestRemoteMessage, getConnectionControlRequestRemoteMessageReserved, 51),
      ZOR_SLOT_CASE(ConnectionControlRequestRemoteMessage, getSessionID, 52),
      ZOR_SLOT_CASE(ConnectionControlRequestRemoteMessage, setSessionID, 53),
      ZOR_SLOT_CASE(ConnectionControlResponseRemoteMessage, getAuthenticationMethod, 48),
      ZOR_SLOT_CASE(ConnectionControlResponseRemoteMessage, setAuthenticationMethod, 49),
      ZOR_SLOT_CASE(ConnectionControlResponseRemoteMessage, getConnectionControlResponseRemoteMessageReserved, 50),
      ZOR_SLOT_CASE(ConnectionControlResponseRemoteMessage, isSessionSelection, 51),
      ZOR_SLOT_CASE(ConnectionControlResponseRemoteMessage, setSessionSelection, 52),
      ZOR_SLOT_CASE(MainChannelActionControlRemoteMessage, getAction, 45),
      ZOR_SLOT_CASE(MainChannelActionControlRemoteMessage, setAction, 46),
      ZOR_SLOT_CASE(MainChannelActionControlRemoteMessage, getMainChannelActionControlRemoteMessageReserved, 47),
      ZOR_SLOT_CASE(AuthenticationControlRequestRemoteMessage, getUsername, 49),
      ZOR_SLOT_CASE(AuthenticationControlRequestRemoteMessage, setUsername, 50),
      ZOR_SLOT_CASE(AuthenticationControlRequestRemoteMessage, getPassword, 51),
      ZOR_SLOT_CASE(AuthenticationControlRequestRemoteMessage, setPassword, 52),
      ZOR_SLOT_CASE(AuthenticationControlRequestRemoteMessage, getAuthenticationControlRequestRemoteMessageReserved,
                    53),
      ZOR_SLOT_CASE(AuthenticationControlResponseRemoteMessage, isValid, 48),
      ZOR_SLOT_CASE(AuthenticationControlResponseRemoteMessage, setValid, 49),
      ZOR_SLOT_CASE(AuthenticationControlResponseRemoteMessage,
                    getAuthenticationControlResponseRemoteMessageReserved, 50),
      ZOR_SLOT_CASE(AuthenticationControlResponseRemoteMessage, getSessionError, 51),
      ZOR_SLOT_CASE(AuthenticationControlResponseRemoteMessage, setSessionError, 52),
      ZOR_SLOT_CASE(ClientOwnershipControlRemoteMessage, hasOwnership, 45),
      ZOR_SLOT_CASE(ClientOwnershipControlRemoteMessage, setOwnership, 46),
      ZOR_SLOT_CASE(ClientOwnershipControlRemoteMessage, getClientOwnershipControlRemoteMessageReserved, 47),
      ZOR_SLOT_CASE(MainRemoteMessage, getMainRemoteMessageReserved, 44),
      ZOR_SLOT_CASE(MainRequestRemoteMessage, getMainRequestRemoteMessageReserved, 48),
      ZOR_SLOT_CASE(MainResponseRemoteMessage, getMainResponseRemoteMessageReserved, 47),
      ZOR_SLOT_CASE(ChannelMainRequestRemoteMessage, getType, 49),
      ZOR_SLOT_CASE(ChannelMainRequestRemoteMessage, setType, 50),
      ZOR_SLOT_CASE(ChannelMainRequestRemoteMessage, getChannelMainRequestRemoteMessageReserved, 51),
      ZOR_SLOT_CASE(ChannelMainResponseRemoteMessage, getType, 48),
      ZOR_SLOT_CASE(ChannelMainResponseRemoteMessage, setType, 49),
      ZOR_SLOT_CASE(ChannelMainResponseRemoteMessage, getStatus, 50),
      ZOR_SLOT_CASE(ChannelMainResponseRemoteMessage, setStatus, 51),
      ZOR_SLOT_CASE(ChannelMainResponseRemoteMessage, getChannelMainResponseRemoteMessageReserved, 52),
      ZOR_SLOT_CASE(StreamingSettingsMainRequestRemoteMessage, getSettings, 49),
      ZOR_SLOT_CASE(StreamingSettingsMainRequestRemoteMessage, getMutableSettings, 50),
      ZOR_SLOT_CASE(StreamingSettingsMainRequestRemoteMessage, setSettings, 51),
      ZOR_SLOT_CASE(StreamingSettingsMainRequestRemoteMessage,
                    getStreamingSettingsMainRequestRemoteMessageReserved, 52),
      ZOR_SLOT_CASE(StreamingSettingsMainResponseRemoteMessage,
                    getStreamingSettingsMainResponseRemoteMessageReserved, 48),
      ZOR_SLOT_CASE(PingMainRemoteMessage, getPingMainRemoteMessageReserved, 45),
      ZOR_SLOT_CASE(PongMainRemoteMessage, getPongMainRemoteMessageReserved, 45),
  };
  // The expectations do not stop the loop, so one run lists all operations that moved, each
  // labelled by the trace.
  for (const SlotCase& c : cases) {
    SCOPED_TRACE(c.m_operation);
    // Each class is compared with the written number and not with the other two. If an operation
    // were inserted in interface, wrapper and implementation alike, they would still agree with
    // each other, but the frozen number would no longer match.
    EXPECT_EQ(c.m_interface, c.m_expected);
    EXPECT_EQ(c.m_wrapper, c.m_expected);
    EXPECT_EQ(c.m_implementation, c.m_expected);
  }
}

#undef ZOR_SLOT_CASE
#endif

}  // namespace zor_remote_wrappers_test
