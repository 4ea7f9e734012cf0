/*
 * Tests a session manager through its interface: definitions go in as rows, a reservation binds
 * processes to a session, a confirmation from the agent makes it active, and a release or a
 * timeout takes the binding away. Reserving, confirming and releasing all take the session's
 * generation, and an outdated number is refused. The fixture builds the manager through the object
 * factory once the remote module is initialised, and puts the clock under the tests' control.
 * Several tests are tables run in order against one manager, so a row can depend on what the rows
 * before it left behind.
 */
#include "zor_remote/sessions/remote_session_manager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "zor_common/os/time.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_core/core_test_support.h"
#include "zor_remote/remote_module.h"

namespace remote_session_manager_test {
namespace {

using zor::GUID_t;
using zor::IRemoteSessionManager;
using zor::List;
using zor::RemoteSessionBinding;
using zor::RemoteSessionDefinition;
using zor::RemoteSessionRuntime;
using zor::String;

// Shared by the whole file and not reset by the fixture, so a test that depends on exact times has
// to set it first.
int64_t g_now = 1000;
int64_t fakeClock() { return g_now; }

// The creation time is fixed, so two calls with the same arguments give identical rows. The test
// of unchanged definitions relies on that when it applies a row a second time.
RemoteSessionDefinition definition(const char* p_id, const char* p_type, const char* p_owner = "nobody",
                                   int64_t p_uid = 65534, bool p_autostart = false) {
  RemoteSessionDefinition row;
  row.m_id = p_id;
  row.m_owner = p_owner;
  row.m_ownerUid = p_uid;
  row.m_type = p_type;
  row.m_createdAt = "2026-01-01T00:00:00.000Z";
  row.m_autostart = p_autostart ? TRUE : FALSE;
  return row;
}

// A process number of 0 stands for no process. The user id stays 65534 even when another identity
// is passed, so a test that needs another user id changes the field afterwards.
RemoteSessionBinding binding(uint32_t p_agent, uint32_t p_display = 0, uint32_t p_desktop = 0, bool p_active = false,
                             const char* p_identity = "65534") {
  RemoteSessionBinding bound;
  bound.m_identity = p_identity;
  bound.m_uid = 65534;
  bound.m_agentPid = p_agent;
  bound.m_displayServerPid = p_display;
  bound.m_desktopPid = p_desktop;
  bound.m_active = p_active ? TRUE : FALSE;
  return bound;
}

// Only the last byte varies, so connection(0) is the all-zero GUID, which the confirmation test
// uses as its "no connection" row.
GUID_t connection(uint8_t p_byte) {
  GUID_t guid = {};
  guid.m_bytes[15] = p_byte;
  return guid;
}

// Holds one manager per test. The remote module has to be initialised before the manager is
// requested by its class name, and the apply, get and generation helpers turn the manager's output
// parameters into values that fit in an expectation.
class SessionManager : public zor_core_test::InstalledApplicationData {
 protected:
  void SetUp() override {
    InstalledApplicationData::SetUp();
    m_appData->m_remoteInitializeFunction = &zor::remoteInitialize;
    ASSERT_TRUE(m_appData->coreInitialize());
    zor_core_test::captureStdout([&] { ASSERT_TRUE(m_appData->remoteInitialize()); });
    m_manager = zor_createObjectAs<IRemoteSessionManager>(String("RemoteSessionManager"));
    ASSERT_NE(m_manager, nullptr);
    zor_setCurrentTimeSource(fakeClock);
  }
  void TearDown() override {
    // The time source is process-wide, so it is put back before anything else goes, or later tests
    // would run on the frozen clock.
    zor_setCurrentTimeSource(nullptr);
    m_manager->release();
    InstalledApplicationData::TearDown();
  }
  // Replaces the whole set of definitions and returns the IDs of the records the manager reports
  // as removed, in its order. A session whose owner changed is among them, although its ID is
  // still defined.
  std::vector<std::string> apply(const std::vector<RemoteSessionDefinition>& p_rows) {
    List<RemoteSessionDefinition> rows;
    for (const RemoteSessionDefinition& row : p_rows) {
      rows.pushBack(row);
    }
    List<RemoteSessionRuntime> removed;
    m_manager->updateSessions(rows, removed);
    std::vector<std::string> ids;
    for (auto it = removed.beginConst(); it != removed.endConst(); ++it) {
      ids.emplace_back((*it).m_definition.m_id.getData());
    }
    return ids;
  }
  // Returns a copy, so it does not follow later changes. An unknown ID fails the expectation but
  // the test goes on with a default record.
  RemoteSessionRuntime get(const char* p_id) {
    RemoteSessionRuntime record;
    EXPECT_TRUE(m_manager->findSession(p_id, record)) << p_id;
    return record;
  }
  // Read afresh before most calls, because releasing or redefining a session raises the number and
  // makes a remembered one stale.
  uint64_t generation(const char* p_id) { return get(p_id).m_generation; }

  IRemoteSessionManager* m_manager = nullptr;
};

TEST_F(SessionManager, DefinitionsKeepUnchangedRecordsAndRenewChangedOnes) {
  EXPECT_TRUE(apply({definition("c", "console"), definition("v", "virtual"), definition("w", "virtual")}).empty());
  EXPECT_EQ(get("c").m_state, zor::REMOTE_SESSION_IDLE);
  EXPECT_EQ(get("v").m_state, zor::REMOTE_SESSION_STOPPED);
  const uint64_t before = generation("v");
  // The binding gives the next steps something to lose: a record that was rebuilt instead of kept
  // would fall back from reserved to stopped.
  ASSERT_TRUE(m_manager->updateSessionRuntime("v", before, binding(10)));
  // The same rows again, and an autostart change: kept in place, binding and all.
  EXPECT_TRUE(apply({definition("c", "console"), definition("v", "virtual", "nobody", 65534, true),
                     definition("w", "virtual")}).empty());
  EXPECT_EQ(generation("v"), before);
  EXPECT_EQ(get("v").m_state, zor::REMOTE_SESSION_RESERVED);
  EXPECT_TRUE(get("v").m_definition.m_autostart);
  // Another owner is another session; a row that went is reported too.
  EXPECT_EQ(apply({definition("c", "console"), definition("v", "virtual", "root", 0)}),
            (std::vector<std::string>{"v", "w"}));
  // The higher generation is what shuts out a caller that still holds the number of the former
  // owner's session.
  EXPECT_GT(generation("v"), before);
  EXPECT_EQ(get("v").m_state, zor::REMOTE_SESSION_STOPPED);
  RemoteSessionRuntime missing;
  EXPECT_FALSE(m_manager->findSession("w", missing));
  // The first of two rows with one ID counts.
  apply({definition("c", "console"), definition("c", "virtual")});
  // Had the second row won, the type would read "virtual" here.
  EXPECT_STREQ(get("c").m_definition.m_type.getData(), "console");
}

TEST_F(SessionManager, ReservationsHoldTheProcessAndOwnerInvariants) {
  apply({definition("c", "console"), definition("v", "virtual"), definition("w", "virtual"),
         definition("r", "virtual", "root", 1)});
  ASSERT_TRUE(m_manager->updateSessionRuntime("v", generation("v"), binding(10, 11, 12)));
  EXPECT_EQ(get("v").m_stateTime, g_now);
  EXPECT_STREQ(get("v").m_binding.m_peerIdentity.getData(), "65534");
  struct Case {
    const char* name;
    const char* id;
    bool staleGeneration;
    RemoteSessionBinding binding;
    bool accepted;
  };
  // Differs from the accepted "console active without agent" row only in the user id of -1, so
  // that value alone causes the refusal.
  RemoteSessionBinding consoleUnknownUid = binding(0, 0, 0, true);
  consoleUnknownUid.m_uid = -1;
  // Session v already holds processes 10, 11 and 12. The checks cross the roles: 10 is v's agent,
  // yet w may not take it as its desktop either. Several refused rows offer agent 20 to w, and the
  // last row still gets it, so a refusal must leave neither a binding nor a claim on the process.
  const Case cases[] = {
      {"agent of another session", "w", false, binding(10), false},
      {"display server of another", "w", false, binding(20, 11), false},
      {"desktop of another", "w", false, binding(20, 0, 10), false},
      {"already bound", "v", false, binding(30), false},
      {"stale generation", "w", true, binding(20), false},
      {"no identity", "w", false, binding(20, 0, 0, false, ""), false},
      {"another identity", "w", false, binding(20, 0, 0, false, "0"), false},
      {"owner renumbered", "r", false, binding(20, 0, 0, false, "0"), false},
      {"virtual active without agent", "w", false, binding(0, 0, 0, true), false},
      {"active with an agent", "w", false, binding(20, 0, 0, true), false},
      {"console reserved without agent", "c", false, binding(0), false},
      {"console without a user id", "c", false, consoleUnknownUid, false},
      {"console active without agent", "c", false, binding(0, 0, 0, true), true},
      {"fresh processes", "w", false, binding(20, 21, 22), true},
  };
  for (const Case& c : cases) {
    // Fetched for each row, so that a refusal comes from the binding and not from an old number.
    // The stale row passes one less than the current value.
    const uint64_t current = generation(c.id);
    EXPECT_EQ(m_manager->updateSessionRuntime(c.id, c.staleGeneration ? current - 1 : current, c.binding) == TRUE,
              c.accepted)
        << c.name;
  }
  EXPECT_EQ(get("c").m_state, zor::REMOTE_SESSION_ACTIVE);
  RemoteSessionRuntime found;
  EXPECT_TRUE(m_manager->findSessionByAgentProcess(20, found));
  EXPECT_STREQ(found.m_definition.m_id.getData(), "w");
  // The console is active with agent 0 at this point, but 0 means no process and must not find it.
  // The record still holds w from the lookup before, so the empty ID shows that a failed lookup
  // resets its output.
  EXPECT_FALSE(m_manager->findSessionByAgentProcess(0, found));
  EXPECT_STREQ(found.m_definition.m_id.getData(), "");
}

TEST_F(SessionManager, AnAgentConnectionActivatesOneSessionAtATime) {
  apply({definition("v", "virtual"), definition("w", "virtual")});
  ASSERT_TRUE(m_manager->updateSessionRuntime("v", generation("v"), binding(10)));
  ASSERT_TRUE(m_manager->updateSessionRuntime("w", generation("w"), binding(20)));
  const uint64_t v = generation("v");
  struct Case {
    const char* name;
    uint64_t generation;
    uint32_t agent;
    const char* peer;
    int32_t uid;
    GUID_t connection;
    bool accepted;
  };
  // Each of the first five rows changes one value of the accepted row, so each check is tried
  // alone. The last row offers a different connection and is still refused, because v is no longer
  // waiting for a confirmation.
  const Case cases[] = {
      {"stale generation", v - 1, 10, "65534", 65534, connection(1), false},
      {"another agent", v, 11, "65534", 65534, connection(1), false},
      {"another peer", v, 10, "0", 65534, connection(1), false},
      {"another user", v, 10, "65534", 0, connection(1), false},
      {"no connection", v, 10, "65534", 65534, connection(0), false},
      {"the reserving agent", v, 10, "65534", 65534, connection(1), true},
      {"again once active", v, 10, "65534", 65534, connection(2), false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(m_manager->confirmSession("v", c.generation, c.agent, c.peer, c.uid, c.connection, TRUE) == TRUE,
              c.accepted)
        << c.name;
  }
  EXPECT_EQ(get("v").m_state, zor::REMOTE_SESSION_ACTIVE);
  // Confirming keeps the generation, so the caller that made the reservation can go on using its
  // number, as the stop below does.
  EXPECT_EQ(get("v").m_generation, v);
  // Everything fits w here except the connection, which v still holds. The same call succeeds once
  // v is stopped.
  EXPECT_FALSE(m_manager->confirmSession("w", generation("w"), 20, "65534", 65534, connection(1), FALSE));
  RemoteSessionRuntime previous;
  ASSERT_TRUE(m_manager->setSessionState("v", v, zor::REMOTE_SESSION_STOPPED, previous));
  EXPECT_TRUE(m_manager->confirmSession("w", generation("w"), 20, "65534", 65534, connection(1), FALSE));
}

TEST_F(SessionManager, ReservationsExpireAfterTheirTimeoutAndReleasesRenewTheGeneration) {
  apply({definition("v", "virtual"), definition("w", "virtual")});
  g_now = 1000;
  ASSERT_TRUE(m_manager->updateSessionRuntime("v", generation("v"), binding(10)));
  g_now = 1500;
  ASSERT_TRUE(m_manager->updateSessionRuntime("w", generation("w"), binding(20)));
  struct Case {
    int64_t now;
    int64_t timeout;
    std::vector<std::string> expired;
  };
  // v is reserved at 1000 and w at 1500. A timeout of 0 or less expires nothing, and a clock that
  // went back to 500 expires nothing either. At 1999 v is 999 old and stays; at 2000 it reaches
  // the timeout of 1000 and goes, while w is only 500 old. At 2500 w follows, and v is not
  // reported twice.
  const Case cases[] = {
      {5000, 0, {}}, {5000, -1, {}}, {1999, 1000, {}}, {500, 1, {}}, {2000, 1000, {"v"}}, {2500, 1000, {"w"}},
  };
  for (const Case& c : cases) {
    List<RemoteSessionRuntime> expired;
    m_manager->collectPendingSessions(c.now, c.timeout, expired);
    std::vector<std::string> ids;
    for (auto it = expired.beginConst(); it != expired.endConst(); ++it) {
      ids.emplace_back((*it).m_definition.m_id.getData());
      // The reported copy shows the record as it was before expiry, while the manager's own record
      // already reads expired.
      EXPECT_EQ((*it).m_state, zor::REMOTE_SESSION_RESERVED);
    }
    EXPECT_EQ(ids, c.expired) << c.now << " " << c.timeout;
  }
  EXPECT_EQ(get("v").m_state, zor::REMOTE_SESSION_EXPIRED);
  EXPECT_EQ(get("v").m_binding.m_agentPid, 0u);

  // Releasing: only to an unbound state, only with the current generation.
  ASSERT_TRUE(m_manager->updateSessionRuntime("v", generation("v"), binding(30)));
  const uint64_t current = generation("v");
  RemoteSessionRuntime previous;
  for (int32_t state : {1, 2, 5, -1}) {
    EXPECT_FALSE(m_manager->setSessionState("v", current, state, previous)) << state;
  }
  EXPECT_FALSE(m_manager->setSessionState("v", current - 1, zor::REMOTE_SESSION_STOPPED, previous));
  EXPECT_FALSE(m_manager->setSessionState("missing", current, zor::REMOTE_SESSION_STOPPED, previous));
  ASSERT_TRUE(m_manager->setSessionState("v", current, zor::REMOTE_SESSION_STOPPED, previous));
  // The former record comes back with its binding, which the manager's own record has lost by
  // then, so a caller can still tell which process served the session.
  EXPECT_EQ(previous.m_binding.m_agentPid, 30u);
  EXPECT_EQ(previous.m_state, zor::REMOTE_SESSION_RESERVED);
  EXPECT_EQ(get("v").m_state, zor::REMOTE_SESSION_STOPPED);
  EXPECT_GT(generation("v"), current);
  // Once released, its agent may serve another session.
  EXPECT_TRUE(m_manager->updateSessionRuntime("v", generation("v"), binding(30)));
}

TEST_F(SessionManager, ACopyHasTheSameSessionsInTheirInitialStates) {
  apply({definition("c", "console"), definition("v", "virtual")});
  ASSERT_TRUE(m_manager->updateSessionRuntime("v", generation("v"), binding(10)));
  // The clone is a separate object that the caller has to release.
  auto* copy = static_cast<IRemoteSessionManager*>(m_manager->clone());
  ASSERT_NE(copy, nullptr);
  List<RemoteSessionRuntime> sessions;
  copy->getSessions(sessions);
  ASSERT_EQ(sessions.getSize(), 2u);
  EXPECT_STREQ(sessions.frontConst().m_definition.m_id.getData(), "c");
  // v is reserved in the source but stopped and unbound in the copy: processes belong to one
  // manager only.
  EXPECT_EQ(sessions.backConst().m_state, zor::REMOTE_SESSION_STOPPED);
  EXPECT_EQ(sessions.backConst().m_binding.m_agentPid, 0u);
  copy->release();
  m_manager->clear();
  m_manager->getSessions(sessions);
  // The list still held two records from the copy, so this also shows that getSessions replaces
  // what it is given instead of appending.
  EXPECT_TRUE(sessions.isEmpty());
}

}  // namespace
}  // namespace remote_session_manager_test
