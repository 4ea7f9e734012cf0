#include "zor_remote/sessions/remote_session_store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "zor_common/os/user_accounts.h"
#include "zor_common/zor_threading/mutex_guard.h"

namespace zor {

namespace {

constexpr int64_t CURRENT_VERSION = 2;
constexpr int BUSY_TIMEOUT_MS = 10000;
constexpr size_t MAX_ID_LENGTH = 64;
constexpr const char* DATABASE_NAME = "/sessions.sqlite3";

constexpr const char* CREATE_TABLE =
    "CREATE TABLE IF NOT EXISTS sessions (id TEXT PRIMARY KEY NOT NULL, owner TEXT NOT NULL, owner_uid INTEGER NOT "
    "NULL, type TEXT NOT NULL CHECK (type IN ('console', 'virtual')), created_at TEXT NOT NULL DEFAULT "
    "(strftime('%Y-%m-%dT%H:%M:%fZ', 'now')))";
constexpr const char* CREATE_CONSOLE_INDEX =
    "CREATE UNIQUE INDEX IF NOT EXISTS one_console_session ON sessions(type) WHERE type='console'";
constexpr const char* ADD_AUTOSTART =
    "ALTER TABLE sessions ADD COLUMN autostart INTEGER NOT NULL DEFAULT 0 CHECK (autostart IN (0, 1))";
constexpr const char* INSERT_SESSION = "INSERT INTO sessions (id, owner, owner_uid, type) VALUES (?, ?, ?, ?)";
constexpr const char* DELETE_SESSION = "DELETE FROM sessions WHERE id=?";
constexpr const char* LIST_SESSIONS =
    "SELECT id, owner, owner_uid, type, created_at, autostart FROM sessions ORDER BY id COLLATE BINARY";
constexpr const char* SET_AUTOSTART = "UPDATE sessions SET autostart=? WHERE id=? AND type='virtual'";

const char* const COLUMNS[] = {"id", "owner", "owner_uid", "type", "created_at", "autostart"};

// A failure travels as its message up to the operation's boundary, where it becomes the error text.
[[noreturn]] void raise(const String& p_message) { throw String(p_message); }

// A prepared statement, finalized however the operation ends.
class Statement {
 public:
  Statement(sqlite3* p_database, const char* p_sql) : m_database(p_database) {
    if (sqlite3_prepare_v2(p_database, p_sql, -1, &m_statement, nullptr) != SQLITE_OK) {
      const String message = sqlite3_errmsg(p_database);
      sqlite3_finalize(m_statement);
      m_statement = nullptr;
      raise(message);
    }
  }
  ~Statement() { sqlite3_finalize(m_statement); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  void bindText(int p_index, const String& p_text) {
    if (sqlite3_bind_text(m_statement, p_index, p_text.getData(), -1, SQLITE_TRANSIENT) != SQLITE_OK) {
      raise("unable to bind session field");
    }
  }
  int step() { return sqlite3_step(m_statement); }
  void stepToCompletion() {
    if (step() != SQLITE_DONE) {
      raise(sqlite3_errmsg(m_database));
    }
  }
  String text(int p_column) const {
    const unsigned char* text = sqlite3_column_text(m_statement, p_column);
    return String(text != nullptr ? reinterpret_cast<const char*>(text) : "");
  }
  sqlite3_stmt* get() const { return m_statement; }

 private:
  sqlite3* m_database;
  sqlite3_stmt* m_statement = nullptr;
};

void execute(sqlite3* p_database, const char* p_sql) {
  char* message = nullptr;
  if (sqlite3_exec(p_database, p_sql, nullptr, nullptr, &message) != SQLITE_OK) {
    const String text = message != nullptr ? message : sqlite3_errmsg(p_database);
    sqlite3_free(message);
    raise(text);
  }
}

int64_t readVersion(sqlite3* p_database) {
  Statement statement(p_database, "PRAGMA user_version");
  if (statement.step() != SQLITE_ROW) {
    raise("unable to read registry version");
  }
  return sqlite3_column_int64(statement.get(), 0);
}

// BEGIN IMMEDIATE takes the write lock at once, so two processes upgrading one file take turns
// and the second sees the first's version.
template <typename Body>
void inTransaction(sqlite3* p_database, Body p_body) {
  execute(p_database, "BEGIN IMMEDIATE");
  try {
    p_body();
    execute(p_database, "COMMIT");
  } catch (const String&) {
    sqlite3_exec(p_database, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

void checkSessionId(const String& p_id) {
  const size_t length = p_id.getLength();
  if (length < 1 || length > MAX_ID_LENGTH) {
    raise("session ID must contain 1 to 64 ASCII characters");
  }
  for (size_t i = 0; i < length; ++i) {
    const char c = p_id.getData()[i];
    const bool alphanumeric = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    const bool punctuation = i > 0 && (c == '.' || c == '_' || c == '-');
    if (!alphanumeric && !punctuation) {
      raise("session ID must use ASCII letters, digits, '.', '_' or '-', starting with a letter or digit");
    }
  }
}

bool isPrivateTo(const struct stat& p_status, uid_t p_owner) {
  return p_status.st_uid == p_owner && (p_status.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

// Runs an operation's body under the store's rules: the error text emptied first, a raised
// message copied into it and the answer false.
template <typename Body>
bool_t guarded(String& p_error, Body p_body) {
  p_error.clear();
  try {
    p_body();
    return TRUE;
  } catch (const String& p_message) {
    p_error = p_message;
    return FALSE;
  }
}

sqlite3* openRegistry(const String& p_requested, String& p_resolved) {
  String directory = p_requested;
  const uid_t self = geteuid();
  if (directory.getLength() == 0) {
    directory = ZOR_SYSTEM_SESSION_REGISTRY;
    if (self != 0) {
      raise("managing the system session registry requires root");
    }
  }
  struct stat status;
  if (lstat(directory.getData(), &status) != 0) {
    if (errno != ENOENT) {
      raise(String("unable to create state directory: ") + directory);
    }
    if (mkdir(directory.getData(), 0700) != 0 && errno != EEXIST) {
      raise(String("unable to create state directory: ") + directory);
    }
    if (lstat(directory.getData(), &status) != 0) {
      raise(String("unable to inspect state directory: ") + directory);
    }
  }
  if (!S_ISDIR(status.st_mode) || !isPrivateTo(status, self)) {
    raise("state directory must be a private directory owned by the current user (mode 0700)");
  }
  const String databasePath = directory + DATABASE_NAME;
  if (lstat(databasePath.getData(), &status) != 0) {
    if (errno != ENOENT) {
      raise("unable to inspect session database");
    }
  } else if (!S_ISREG(status.st_mode) || !isPrivateTo(status, self)) {
    raise("database must be a private regular file owned by the current user (mode 0600)");
  }
  char resolved[PATH_MAX];
  if (realpath(directory.getData(), resolved) == nullptr) {
    raise("unable to resolve registry directory");
  }
  const int file = ::open(databasePath.getData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (file < 0) {
    raise("unable to create session registry");
  }
  ::close(file);

  sqlite3* database = nullptr;
  if (sqlite3_open_v2(databasePath.getData(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE |
                                                             SQLITE_OPEN_FULLMUTEX, nullptr) != SQLITE_OK) {
    const String message = database != nullptr ? sqlite3_errmsg(database) : "unknown error";
    sqlite3_close(database);
    raise(String("unable to open session registry: ") + message);
  }
  try {
    sqlite3_busy_timeout(database, BUSY_TIMEOUT_MS);
    execute(database, "PRAGMA synchronous=FULL");
    const int64_t version = readVersion(database);
    if (static_cast<uint64_t>(version) > static_cast<uint64_t>(CURRENT_VERSION)) {
      raise("unsupported session registry version");
    }
    if (version == 0) {
      inTransaction(database, [&] {
        if (readVersion(database) == 0) {
          execute(database, CREATE_TABLE);
          execute(database, CREATE_CONSOLE_INDEX);
          execute(database, "PRAGMA user_version=1");
        }
      });
    }
    if (version < CURRENT_VERSION) {
      inTransaction(database, [&] {
        if (readVersion(database) == 1) {
          execute(database, ADD_AUTOSTART);
          execute(database, "PRAGMA user_version=2");
        }
      });
    }
    Statement columns(database, "PRAGMA table_info(sessions)");
    bool seen[sizeof(COLUMNS) / sizeof(COLUMNS[0])] = {};
    size_t count = 0;
    bool unknown = false;
    while (columns.step() == SQLITE_ROW) {
      ++count;
      const String name = columns.text(1);
      bool known = false;
      for (size_t i = 0; i < sizeof(COLUMNS) / sizeof(COLUMNS[0]); ++i) {
        if (strcmp(name.getData(), COLUMNS[i]) == 0) {
          seen[i] = known = true;
        }
      }
      unknown = unknown || !known;
    }
    bool complete = count == sizeof(COLUMNS) / sizeof(COLUMNS[0]) && !unknown;
    for (bool column : seen) {
      complete = complete && column;
    }
    if (!complete) {
      raise("session registry has an unexpected schema");
    }
    Statement integrity(database, "PRAGMA integrity_check");
    if (integrity.step() != SQLITE_ROW || strcmp(integrity.text(0).getData(), "ok") != 0) {
      raise("session registry failed its integrity check");
    }
  } catch (const String&) {
    sqlite3_close(database);
    throw;
  }
  p_resolved = resolved;
  return database;
}

}  // namespace

String zor_getSessionControlPipeName(const String& p_directory) {
  uint64_t hash = 0xcbf29ce484222325ull;
  for (size_t i = 0; i < p_directory.getLength(); ++i) {
    hash ^= static_cast<unsigned char>(p_directory.getData()[i]);
    hash *= 0x100000001b3ull;
  }
  return String::newFormatted("//./pipe/vyx/control-%016llx", static_cast<unsigned long long>(hash));
}

void RemoteSessionStoreLevel::closeConnection() {
  sqlite3_close(m_database);
  m_database = nullptr;
}

void RemoteSessionStoreLevel::release_This() {
  MutexGuard guard(m_mutex);
  closeConnection();
  m_directory.clear();
}

void RemoteSessionStoreLevel::copy_This(const RemoteSessionStoreLevel& p_source) {
  if (&p_source == this) {
    return;
  }
  const String directory = p_source.m_directory;
  release_This();
  if (directory.getLength() != 0) {
    String ignored;
    (void)open(directory, ignored);
  }
}

bool_t RemoteSessionStoreLevel::open(const String& p_directory, String& p_error) {
  MutexGuard guard(m_mutex);
  return guarded(p_error, [&] {
    String resolved;
    sqlite3* database = openRegistry(p_directory, resolved);
    closeConnection();
    m_database = database;
    m_directory = resolved;
  });
}

bool_t RemoteSessionStoreLevel::insertSession(const String& p_id, const String& p_owner, const String& p_type,
                                              String& p_error) {
  MutexGuard guard(m_mutex);
  return guarded(p_error, [&] {
    if (m_database == nullptr) {
      raise("session store is not open");
    }
    checkSessionId(p_id);
    if (strcmp(p_type.getData(), "console") != 0 && strcmp(p_type.getData(), "virtual") != 0) {
      raise("invalid session type");
    }
    String identity;
    long uid = -1;
    if (!zor_getUserAccountIdentity(p_owner, identity, uid)) {
      raise("owner is not a user account");
    }
    Statement statement(m_database, INSERT_SESSION);
    statement.bindText(1, p_id);
    statement.bindText(2, p_owner);
    sqlite3_bind_int64(statement.get(), 3, static_cast<sqlite3_int64>(uid));
    statement.bindText(4, p_type);
    statement.stepToCompletion();
  });
}

bool_t RemoteSessionStoreLevel::removeSession(const String& p_id, String& p_error) {
  MutexGuard guard(m_mutex);
  return guarded(p_error, [&] {
    if (m_database == nullptr) {
      raise("session store is not open");
    }
    checkSessionId(p_id);
    Statement statement(m_database, DELETE_SESSION);
    statement.bindText(1, p_id);
    statement.stepToCompletion();
    if (sqlite3_changes(m_database) == 0) {
      raise(String("session is not defined: ") + p_id);
    }
  });
}

bool_t RemoteSessionStoreLevel::setAutostart(const String& p_id, bool_t p_enabled, String& p_error) {
  MutexGuard guard(m_mutex);
  return guarded(p_error, [&] {
    if (m_database == nullptr) {
      raise("session store is not open");
    }
    checkSessionId(p_id);
    Statement statement(m_database, SET_AUTOSTART);
    sqlite3_bind_int(statement.get(), 1, p_enabled ? 1 : 0);
    statement.bindText(2, p_id);
    statement.stepToCompletion();
    if (sqlite3_changes(m_database) == 0) {
      raise(String("virtual session is not defined: ") + p_id);
    }
  });
}

bool_t RemoteSessionStoreLevel::listSessions(List<RemoteSessionDefinition>& p_sessions, String& p_error) {
  MutexGuard guard(m_mutex);
  p_sessions.clear();
  const bool_t listed = guarded(p_error, [&] {
    if (m_database == nullptr) {
      raise("session store is not open");
    }
    Statement statement(m_database, LIST_SESSIONS);
    int result;
    while ((result = statement.step()) == SQLITE_ROW) {
      RemoteSessionDefinition row;
      row.m_id = statement.text(0);
      row.m_owner = statement.text(1);
      row.m_ownerUid = sqlite3_column_int64(statement.get(), 2);
      row.m_type = statement.text(3);
      row.m_createdAt = statement.text(4);
      row.m_autostart = sqlite3_column_int(statement.get(), 5) != 0 ? TRUE : FALSE;
      p_sessions.pushBack(row);
    }
    if (result != SQLITE_DONE) {
      raise(sqlite3_errmsg(m_database));
    }
  });
  if (!listed) {
    p_sessions.clear();
  }
  return listed;
}

}  // namespace zor
