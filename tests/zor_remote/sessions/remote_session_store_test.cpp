/*
 * Tests a session store that keeps definitions in an SQLite file inside a private directory and
 * sends control requests to a server over a local socket named after that directory. The fixture
 * gives each test a temporary base directory and a store that is not open yet; opening creates,
 * upgrades or refuses the registry, and the row operations and control requests fail until it has
 * succeeded. The tests look at the database through their own SQLite connection, so they check the
 * file itself and not only what the store says about it. For the socket they run a listener in a
 * thread, or in a child process when it has to belong to another user. Those that change users or
 * owners need root and are skipped without it.
 */
#include "zor_remote/sessions/remote_session_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "zor_common/runtime/object_factory.h"
#include "zor_common/transport/domain_server_socket.h"
#include "zor_core/core_test_support.h"
#include "zor_remote/remote_module.h"

namespace remote_session_store_test {
namespace {

using zor::IRemoteSessionStore;
using zor::List;
using zor::RemoteSessionDefinition;
using zor::String;

// Reads in binary so that a comparison before and after covers each byte. A file that cannot be
// opened gives an empty string.
std::string readBytes(const std::string& p_path) {
  std::ifstream file(p_path, std::ios::binary);
  std::stringstream content;
  content << file.rdbuf();
  return content.str();
}

// Runs statements on a database file outside the store; the first column of the last row.
std::string query(const std::string& p_path, const std::string& p_sql) {
  sqlite3* database = nullptr;
  EXPECT_EQ(sqlite3_open(p_path.c_str(), &database), SQLITE_OK);
  std::string last;
  // The callback runs once per row and overwrites the text, which is why the last row wins; an SQL
  // NULL becomes an empty string. The result code is not checked, so a failed statement shows only
  // in the returned text or in what the test reads later.
  sqlite3_exec(
      database, p_sql.c_str(),
      [](void* p_last, int, char** p_values, char**) {
        *static_cast<std::string*>(p_last) = p_values[0] != nullptr ? p_values[0] : "";
        // Anything other than 0 would make SQLite abort the remaining rows and statements.
        return 0;
      },
      &last, nullptr);
  sqlite3_close(database);
  return last;
}

// Joins the names in table order, so one string comparison checks the presence, the order and the
// number of columns.
std::string columnsOf(const std::string& p_path) {
  return query(p_path, "SELECT group_concat(name, ',') FROM (SELECT name FROM pragma_table_info('sessions'))");
}

// The five columns of version 1, without autostart. The partial index covers console rows only, so
// there can be one console but any number of virtual sessions. The text ends in a semicolon
// because further statements are appended to it.
constexpr const char* V1_SCHEMA =
    "CREATE TABLE sessions (id TEXT PRIMARY KEY NOT NULL, owner TEXT NOT NULL, owner_uid INTEGER NOT NULL, type TEXT "
    "NOT NULL CHECK (type IN ('console', 'virtual')), created_at TEXT NOT NULL DEFAULT "
    "(strftime('%Y-%m-%dT%H:%M:%fZ', 'now')));"
    "CREATE UNIQUE INDEX one_console_session ON sessions(type) WHERE type='console';";

// The registry path is only a name after SetUp: nothing exists there until a test creates it or
// lets the store do so. Each test can therefore choose the directory's mode, owner and contents
// before the first open.
class SessionStore : public zor_core_test::InstalledApplicationData {
 protected:
  void SetUp() override {
    InstalledApplicationData::SetUp();
    m_appData->m_remoteInitializeFunction = &zor::remoteInitialize;
    ASSERT_TRUE(m_appData->coreInitialize());
    zor_core_test::captureStdout([&] { ASSERT_TRUE(m_appData->remoteInitialize()); });
    // A writable array and not a string constant, because mkdtemp replaces the X characters in
    // place.
    char pattern[] = "/tmp/zor_store_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    m_base = pattern;
    m_registry = m_base + "/registry";
    m_store = zor_createObjectAs<IRemoteSessionStore>(String("RemoteSessionStore"));
    ASSERT_NE(m_store, nullptr);
  }
  void TearDown() override {
    // The store is released before its directory is deleted, so the database is not removed under
    // an open store.
    if (m_store != nullptr) {
      m_store->release();
    }
    std::string command = "rm -rf '" + m_base + "'";
    EXPECT_EQ(system(command.c_str()), 0);
    InstalledApplicationData::TearDown();
  }
  std::string database() const { return m_registry + "/sessions.sqlite3"; }
  // The error of an open, empty on success.
  std::string openError(const std::string& p_directory) {
    // Starts with old text, so a successful open passes only if the store clears the error itself.
    String error = "stale";
    const zor::bool_t opened = m_store->open(String(p_directory), error);
    // Ties the two results together for each caller: success means an empty error, and failure
    // always brings a message.
    EXPECT_EQ(opened == TRUE, error.getLength() == 0) << error.getData();
    return error.getData();
  }
  // Builds a registry the way an earlier run would have left it. SQLite creates the file under the
  // process's umask, so the mode is set explicitly; without 0600 the open would be refused for its
  // permissions before the schema or version came into play.
  void makeRegistry(const char* p_schema, int p_version) {
    ASSERT_EQ(mkdir(m_registry.c_str(), 0700), 0);
    query(database(), std::string(p_schema) + "PRAGMA user_version=" + std::to_string(p_version) + ";");
    ASSERT_EQ(chmod(database().c_str(), 0600), 0);
  }
  std::vector<std::string> ids() {
    List<RemoteSessionDefinition> sessions;
    String error;
    EXPECT_TRUE(m_store->listSessions(sessions, error)) << error.getData();
    std::vector<std::string> result;
    for (auto it = sessions.beginConst(); it != sessions.endConst(); ++it) {
      result.emplace_back((*it).m_id.getData());
    }
    return result;
  }

  std::string m_base;
  std::string m_registry;
  IRemoteSessionStore* m_store = nullptr;
};

TEST_F(SessionStore, AFreshDirectoryGetsTheCurrentSchema) {
  ASSERT_EQ(openError(m_registry), "");
  struct stat status;
  ASSERT_EQ(stat(m_registry.c_str(), &status), 0);
  // The mask 07777 includes the set-ID and sticky bits, so the mode must be exactly 0700 and not
  // merely contain it.
  EXPECT_EQ(status.st_mode & 07777, 0700u);
  ASSERT_EQ(stat(database().c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0600u);
  EXPECT_STREQ(m_store->getDirectory().getData(), m_registry.c_str());
  EXPECT_EQ(query(database(), "PRAGMA user_version"), "2");
  EXPECT_EQ(columnsOf(database()), "id,owner,owner_uid,type,created_at,autostart");
  // SQLite keeps the statement's text as it was written, so this comparison is sensitive to
  // spacing.
  EXPECT_EQ(query(database(), "SELECT sql FROM sqlite_master WHERE name='one_console_session'"),
            "CREATE UNIQUE INDEX one_console_session ON sessions(type) WHERE type='console'");
}

TEST_F(SessionStore, AVersionOneRegistryGainsAutostart) {
  makeRegistry(V1_SCHEMA, 1);
  // Leaves out created_at, so the default in the schema fills it in. The final 'Z' checked below
  // comes from that default and shows the value survived the upgrade.
  query(database(), "INSERT INTO sessions (id, owner, owner_uid, type) VALUES ('old', 'root', 0, 'virtual')");
  ASSERT_EQ(openError(m_registry), "");
  EXPECT_EQ(query(database(), "PRAGMA user_version"), "2");
  List<RemoteSessionDefinition> sessions;
  String error;
  ASSERT_TRUE(m_store->listSessions(sessions, error));
  ASSERT_EQ(sessions.getSize(), 1u);
  EXPECT_STREQ(sessions.frontConst().m_id.getData(), "old");
  // The old row had no such column; the upgrade must not turn existing sessions into ones that
  // start by themselves.
  EXPECT_FALSE(sessions.frontConst().m_autostart);
  EXPECT_EQ(std::string(sessions.frontConst().m_createdAt.getData()).back(), 'Z');
}

TEST_F(SessionStore, RefusesRegistriesItCannotTrust) {
  if (geteuid() != 0) {
    GTEST_SKIP() << "needs root to make files of another owner";
  }
  const std::string target = m_base + "/target";
  struct Case {
    const char* name;
    std::function<void()> prepare;
    std::string error;
  };
  const std::string privateDirectory = "state directory must be a private directory owned by the current user (mode 0700)";
  const std::string privateFile = "database must be a private regular file owned by the current user (mode 0600)";
  // Each row prepares one registry and names the exact error. The linked directory points to one
  // that is private itself, so the link alone is the reason for the refusal. Mode 0500 is
  // accepted: it gives nothing to group or others, and root can write there regardless.
  const Case cases[] = {
      {"group-readable directory", [&] { mkdir(m_registry.c_str(), 0700); chmod(m_registry.c_str(), 0750); }, privateDirectory},
      {"another owner's directory", [&] { mkdir(m_registry.c_str(), 0700); chown(m_registry.c_str(), 65534, 65534); }, privateDirectory},
      {"linked directory", [&] { mkdir(target.c_str(), 0700); symlink(target.c_str(), m_registry.c_str()); }, privateDirectory},
      {"read-only directory passes its check", [&] { mkdir(m_registry.c_str(), 0500); }, ""},
      {"linked database",
       [&] { mkdir(m_registry.c_str(), 0700); std::ofstream(target) << ""; chmod(target.c_str(), 0600);
             // The target has the right owner and mode, so only the link can cause the refusal.
             symlink(target.c_str(), database().c_str()); }, privateFile},
      {"group-readable database",
       [&] { mkdir(m_registry.c_str(), 0700); std::ofstream(database()) << ""; chmod(database().c_str(), 0640); }, privateFile},
      {"a seventh column",
       [&] { makeRegistry((std::string(V1_SCHEMA) + "ALTER TABLE sessions ADD COLUMN autostart INTEGER NOT NULL DEFAULT 0;"
                           "ALTER TABLE sessions ADD COLUMN extra TEXT;").c_str(), 2); },
       "session registry has an unexpected schema"},
      {"no table", [&] { makeRegistry("CREATE TABLE other (x);", 2); }, "session registry has an unexpected schema"},
      {"not a database", [&] { mkdir(m_registry.c_str(), 0700); std::ofstream(database()) << std::string(4096, 'x');
                               // Owner and mode are right here, so the file gets past the store's
                               // own checks and the message is SQLite's.
                               chmod(database().c_str(), 0600); }, "file is not a database"},
  };
  for (const Case& c : cases) {
    // Removing a link leaves its target in place, so both paths are deleted before each row.
    system(("rm -rf '" + m_registry + "' '" + target + "'").c_str());
    c.prepare();
    EXPECT_EQ(openError(m_registry), c.error) << c.name;
    if (!c.error.empty()) {
      EXPECT_STREQ(m_store->getDirectory().getData(), "") << c.name;
    }
    // A refused open keeps the registry that was open before. Without this, the row after the
    // accepted 0500 directory would still report that directory instead of an empty one.
    m_store->clear();
  }
}

TEST_F(SessionStore, ANewerVersionIsRefusedAndLeftUntouched) {
  // The table has only the version 1 columns, yet the expected error names the version: it is
  // judged before the schema, and nothing is upgraded on the way.
  makeRegistry(V1_SCHEMA, 3);
  const std::string before = readBytes(database());
  EXPECT_EQ(openError(m_registry), "unsupported session registry version");
  EXPECT_EQ(readBytes(database()), before);
}

TEST_F(SessionStore, TheSystemRegistryNeedsRoot) {
  // The user can only be dropped for good in a child process, so the open runs there and its
  // outcome comes back as the exit code: 0 for the expected refusal, 1 for anything else, 100 when
  // the user could not be changed, and -1 if the child did not exit normally.
  const int status = [&] {
    const pid_t child = fork();
    if (child == 0) {
      // Groups go first and the user last, since after setuid the process no longer has the right
      // to change its groups.
      if (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0) {
        _exit(100);
      }
      String error;
      // An empty directory selects the system registry.
      const bool refused = !m_store->open(String(), error) &&
                           std::string(error.getData()) == "managing the system session registry requires root";
      // _exit skips the exit handlers and buffered output the child inherited from the test
      // process.
      _exit(refused ? 0 : 1);
    }
    int result = -1;
    waitpid(child, &result, 0);
    return WIFEXITED(result) ? WEXITSTATUS(result) : -1;
  }();
  if (geteuid() != 0) {
    GTEST_SKIP() << "needs root to drop to another user";
  }
  EXPECT_EQ(status, 0);
}

TEST_F(SessionStore, RowsFollowTheIdTypeAndOwnerRules) {
  String error;
  EXPECT_FALSE(m_store->insertSession("a", "root", "virtual", error));
  EXPECT_STREQ(error.getData(), "session store is not open");
  ASSERT_EQ(openError(m_registry), "");
  const std::string length = "session ID must contain 1 to 64 ASCII characters";
  const std::string characters =
      "session ID must use ASCII letters, digits, '.', '_' or '-', starting with a letter or digit";
  struct Case {
    std::string id;
    const char* owner;
    const char* type;
    std::string error;
  };
  // The rows run in order on one database. Lengths 64 and 65 sit on either side of the limit, and
  // the accented letter is two bytes outside ASCII. The last two rows clash with earlier ones: "B"
  // already is the console, and "a" already exists. Their messages come straight from SQLite's
  // constraints.
  const Case cases[] = {
      {"a", "root", "virtual", ""},
      {"a.b-c_d", "nobody", "virtual", ""},
      {"B", "root", "console", ""},
      {std::string(64, 'x'), "root", "virtual", ""},
      {"", "root", "virtual", length},
      {std::string(65, 'x'), "root", "virtual", length},
      {"-a", "root", "virtual", characters},
      {".a", "root", "virtual", characters},
      {"a b", "root", "virtual", characters},
      {"caf\xc3\xa9", "root", "virtual", characters},
      {"c", "root", "Console", "invalid session type"},
      {"c", "no-such-account-here", "virtual", "owner is not a user account"},
      {"c", "root", "console", "UNIQUE constraint failed: sessions.type"},
      {"a", "root", "virtual", "UNIQUE constraint failed: sessions.id"},
  };
  for (const Case& c : cases) {
    const bool inserted = m_store->insertSession(String(c.id), c.owner, c.type, error);
    EXPECT_EQ(inserted, c.error.empty()) << c.id;
    EXPECT_EQ(std::string(error.getData()), c.error) << c.id;
  }
  // The order is by byte value, so the capital "B" (0x42) comes before "a" (0x61), and "a" before
  // the longer "a.b-c_d".
  EXPECT_EQ(ids(), (std::vector<std::string>{"B", "a", "a.b-c_d", std::string(64, 'x')}));
  List<RemoteSessionDefinition> sessions;
  ASSERT_TRUE(m_store->listSessions(sessions, error));
  auto second = sessions.beginConst();
  ++second;
  ++second;
  // Two steps from the start is the third row, "a.b-c_d". The insert was given only the account
  // name, so the store looked up the user id itself.
  EXPECT_EQ((*second).m_ownerUid, 65534);
  EXPECT_STREQ((*second).m_owner.getData(), "nobody");

  struct Change {
    const char* id;
    bool autostart;  // false: remove
    std::string error;
  };
  // Autostart is for virtual sessions, so the existing console "B" gets the same message as the
  // unknown "zz". The malformed "-zz" fails on its characters before any lookup.
  const Change changes[] = {
      {"a", true, ""},
      {"B", true, "virtual session is not defined: B"},
      {"zz", true, "virtual session is not defined: zz"},
      {"zz", false, "session is not defined: zz"},
      {"-zz", false, characters},
      {"a.b-c_d", false, ""},
  };
  for (const Change& c : changes) {
    const bool changed =
        c.autostart ? m_store->setAutostart(c.id, TRUE, error) : m_store->deleteSession(c.id, error);
    EXPECT_EQ(changed, c.error.empty()) << c.id;
    EXPECT_EQ(std::string(error.getData()), c.error) << c.id;
  }
  // Reads the file directly: only "a" has changed, "a.b-c_d" is gone, and the refused changes left
  // no mark.
  EXPECT_EQ(query(database(), "SELECT group_concat(id || ':' || autostart, ',') FROM (SELECT * FROM sessions ORDER BY id)"),
            "B:0,a:1," + std::string(64, 'x') + ":0");
}

TEST_F(SessionStore, ASecondOpenSwitchesOnlyWhenItSucceeds) {
  ASSERT_EQ(openError(m_registry), "");
  String error;
  ASSERT_TRUE(m_store->insertSession("first", "root", "virtual", error));
  const std::string other = m_base + "/other";
  // Mode 0755 lets others read the directory, so the first attempt is refused. After the chmod to
  // 0700 the same path is accepted.
  ASSERT_EQ(mkdir(other.c_str(), 0755), 0);
  EXPECT_NE(openError(other), "");
  // The failed open must leave the first registry in use, with its row still readable.
  EXPECT_EQ(ids(), std::vector<std::string>{"first"});
  ASSERT_EQ(chmod(other.c_str(), 0700), 0);
  EXPECT_EQ(openError(other), "");
  EXPECT_TRUE(ids().empty());
  // A clone opens the same registry.
  auto* clone = static_cast<IRemoteSessionStore*>(m_store->clone());
  ASSERT_NE(clone, nullptr);
  EXPECT_STREQ(clone->getDirectory().getData(), other.c_str());
  clone->release();
}

TEST_F(SessionStore, ThePipeIsNamedByTheResolvedDirectory) {
  EXPECT_STREQ(m_store->getControlPipeName().getData(), "//./pipe/vyx/control-cbf29ce484222325");
  EXPECT_STREQ(zor::zor_getSessionControlPipeName("a").getData(), "//./pipe/vyx/control-af63dc4c8601ec8c");
  ASSERT_EQ(openError(m_registry), "");
  const String canonical = m_store->getControlPipeName();
  const std::string link = m_base + "/link";
  // The link replaces the parent directory and not the registry itself, which would be refused.
  // The path then differs in text but leads to the same place, and a client and a server that
  // spell it differently still have to meet on one name.
  ASSERT_EQ(symlink(m_base.c_str(), link.c_str()), 0);
  ASSERT_EQ(openError(link + "/registry"), "");
  EXPECT_STREQ(m_store->getControlPipeName().getData(), canonical.getData());
  EXPECT_EQ(canonical, zor::zor_getSessionControlPipeName(String(m_registry)));
}

// A listener on the store's pipe that reads one framed request and writes p_answer as it is.
class Listener {
 public:
  Listener(const String& p_name, std::string p_answer) : m_server(p_name), m_answer(std::move(p_answer)) {
    // Listening starts in the constructor, before the thread, so a client may connect as soon as
    // the object exists.
    EXPECT_TRUE(m_server.listen(1));
    m_thread = std::thread([this] {
      zor::DomainSocket* peer = m_server.accept();
      if (peer == nullptr) {
        return;
      }
      unsigned char header[4];
      size_t done = 0;
      if (peer->receiveData(header, 4, &done, FALSE) && done == 4) {
        // The length comes first, as four bytes with the highest one leading: 00 00 00 06
        // announces a six-byte request such as "status".
        const uint32_t length = (uint32_t(header[0]) << 24) | (uint32_t(header[1]) << 16) | (uint32_t(header[2]) << 8) | header[3];
        std::string request(length, '\0');
        size_t got = 0;
        // A stream may deliver the request in pieces, so reading goes on until the announced
        // length is reached or the peer stops.
        while (got < length && peer->receiveData(&request[got], length - got, &done, FALSE) && done > 0) {
          got += done;
        }
        m_request = request;
        size_t sent = 0;
        while (sent < m_answer.size() && peer->sendData(m_answer.data() + sent, m_answer.size() - sent, &done, FALSE) &&
               done > 0) {
          sent += done;
        }
      }
      peer->release();
    });
  }
  // Waits for the thread, which ends only after it has dealt with one connection. A test that
  // creates a listener must therefore make a request that connects, or it hangs here.
  ~Listener() { m_thread.join(); }
  std::string m_request;

 private:
  zor::DomainServerSocket m_server;
  std::string m_answer;
  std::thread m_thread;
};

// Puts the length before the text in the layout the listener reads: "OK\n" becomes 00 00 00 03 and
// then the three characters. Each char conversion keeps only the low byte of the shifted value.
std::string frame(const std::string& p_text) {
  const uint32_t length = static_cast<uint32_t>(p_text.size());
  return std::string{char(length >> 24), char(length >> 16), char(length >> 8), char(length)} + p_text;
}

TEST_F(SessionStore, ControlRequestsTakeTheListenersAnswer) {
  String response;
  String error;
  EXPECT_FALSE(m_store->sendControlRequest("status", response, error));
  EXPECT_STREQ(error.getData(), "session store is not open");
  ASSERT_EQ(openError(m_registry), "");
  zor_core_test::captureStdout([&] { EXPECT_FALSE(m_store->sendControlRequest("status", response, error)); });
  EXPECT_STREQ(error.getData(), "VYX server is not running for this registry");

  struct Case {
    std::string answer;
    bool result;
    const char* response;
    const char* error;
  };
  // The first line is the verdict, in capitals and ended by a newline, and the rest is the
  // response or the error text. "OK" without its newline is invalid, while an empty frame counts
  // as a failed request. The last two answers announce 1,048,577 and 9 bytes but carry three;
  // their length of 7 is passed explicitly because the zero bytes would otherwise end the string.
  const Case cases[] = {
      {frame("OK\n"), true, "", ""},
      {frame("OK\nlisted 2"), true, "listed 2", ""},
      {frame("ERR\nno such session"), false, "", "no such session"},
      {frame("OK"), false, "", "invalid session-control response"},
      {frame(""), false, "", "session-control request failed or timed out"},
      {frame("ok\nx"), false, "", "invalid session-control response"},
      {std::string("\x00\x10\x00\x01OK\n", 7), false, "", "session-control request failed or timed out"},
      {std::string("\x00\x00\x00\x09OK\n", 7), false, "", "session-control request failed or timed out"},
  };
  for (const Case& c : cases) {
    std::string request;
    {
      // The inner block ends the listener before the next row listens on the same name.
      Listener listener(m_store->getControlPipeName(), c.answer);
      EXPECT_EQ(m_store->sendControlRequest("start a b", response, error) == TRUE, c.result) << c.answer;
      EXPECT_STREQ(response.getData(), c.response) << c.answer;
      EXPECT_STREQ(error.getData(), c.error) << c.answer;
    }
  }
  {
    Listener listener(m_store->getControlPipeName(), frame("OK\n"));
    // An empty request is valid: the listener answers only after a full header, so a frame of
    // length 0 did reach it.
    EXPECT_TRUE(m_store->sendControlRequest("", response, error));
  }
  {
    // Too long to send: refused before anything goes out, and the listener sees an empty stream.
    Listener listener(m_store->getControlPipeName(), frame("OK\n"));
    // 0x100001 is 1,048,577 bytes, one more than 1 MiB and the same length that is refused in an
    // answer above.
    EXPECT_FALSE(m_store->sendControlRequest(String(std::string(0x100001, 'r')), response, error));
    EXPECT_STREQ(error.getData(), "session-control request failed or timed out");
  }
}

TEST_F(SessionStore, AListenerOfAnotherUserIsNotTrusted) {
  if (geteuid() != 0) {
    GTEST_SKIP() << "needs root to run a listener as another user";
  }
  ASSERT_EQ(openError(m_registry), "");
  const String name = m_store->getControlPipeName();
  // The child writes one byte here once it is listening. Without that signal the request could
  // come too early and fail because no server is running, which is a different error.
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  if (child == 0) {
    // The drop comes before the socket is created, so the listener belongs to user 65534 while the
    // client is root.
    if (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0) {
      _exit(100);
    }
    zor::DomainServerSocket server(name);
    if (!server.listen(1)) {
      _exit(101);
    }
    (void)!write(ready[1], "r", 1);
    zor::DomainSocket* peer = server.accept();
    unsigned char byte;
    size_t done = 0;
    // The client sends nothing to a peer it does not trust: it closes instead.
    const bool sent = peer != nullptr && peer->receiveData(&byte, 1, &done, FALSE) && done > 0;
    // Tells the parent whether a byte of the request arrived, which the client's error message
    // alone could not prove.
    _exit(sent ? 1 : 0);
  }
  char byte;
  // Blocks until the child is ready to accept.
  ASSERT_EQ(read(ready[0], &byte, 1), 1);
  String response;
  String error;
  EXPECT_FALSE(m_store->sendControlRequest("status", response, error));
  EXPECT_STREQ(error.getData(), "untrusted session-control server");
  int status = -1;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  close(ready[0]);
  close(ready[1]);
}

}  // namespace
}  // namespace remote_session_store_test
