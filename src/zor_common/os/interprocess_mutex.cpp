#include "zor_common/os/interprocess_mutex.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "zor_common/base/log.h"
#include "zor_common/text/string.h"
#include "zor_common/text/text_escaping.h"

namespace {

constexpr int OPEN_ATTEMPTS = 8;

bool isValidName(const zor::String& p_name) {
  const char* text = p_name.getData();
  const size_t length = p_name.getLength();
  if (length == 0) {
    return false;
  }
  for (size_t i = 0; i < length; ++i) {
    const char c = text[i];
    const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                         c == '.' || c == '_';
    if (!allowed) {
      return false;
    }
  }
  return strstr(text, "..") == nullptr;
}

}  // namespace

namespace zor {

InterprocessMutex::InterprocessMutex(const String& p_name) : m_valid(FALSE), m_locked(FALSE), m_descriptor(-1) {
  if (!isValidName(p_name)) {
    ZOR_LOG_WARN("Interprocess mutex name is not valid: %s", zor_escapeLogText(p_name).getData());
    return;
  }
  const String path = String("/tmp/") + p_name + ".lock";
  // /tmp is shared by every user: never follow a planted link, never block on a planted FIFO,
  // and keep the file (and the descriptor, across exec) private to this user.
  const int flags = O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
  int descriptor = -1;
  int error = 0;
  for (int attempt = 0; attempt < OPEN_ATTEMPTS && descriptor < 0; ++attempt) {
    descriptor = open(path.getData(), flags);
    if (descriptor >= 0) {
      break;
    }
    error = errno;
    if (error != ENOENT) {
      break;
    }
    descriptor = open(path.getData(), flags | O_CREAT | O_EXCL, 0600);
    if (descriptor < 0) {
      error = errno;
      // Another process created it between the two calls: open that one next time.
      if (error != EEXIST) {
        break;
      }
    }
  }
  if (descriptor < 0) {
    ZOR_LOG_WARN("Unable to open interprocess mutex %s: %s", zor_escapeLogText(path).getData(), strerror(error));
    return;
  }
  struct stat status;
  if (fstat(descriptor, &status) != 0) {
    ZOR_LOG_WARN("Unable to examine interprocess mutex %s: %s", zor_escapeLogText(path).getData(), strerror(errno));
    close(descriptor);
    return;
  }
  if (!S_ISREG(status.st_mode)) {
    ZOR_LOG_WARN("Interprocess mutex %s is not a regular file", zor_escapeLogText(path).getData());
    close(descriptor);
    return;
  }
  // Another user could hold the lock for ever or hand the file over: only this user's own file
  // counts.
  if (status.st_uid != geteuid()) {
    ZOR_LOG_WARN("Interprocess mutex %s belongs to another user (uid %u)", zor_escapeLogText(path).getData(),
                 static_cast<unsigned int>(status.st_uid));
    close(descriptor);
    return;
  }
  m_descriptor = descriptor;
  m_valid = TRUE;
}

InterprocessMutex::~InterprocessMutex() {
  unlock();
  if (m_descriptor >= 0) {
    close(m_descriptor);
  }
}

bool_t InterprocessMutex::lock() { return acquire(LOCK_EX); }

bool_t InterprocessMutex::tryLock() { return acquire(LOCK_EX | LOCK_NB); }

void InterprocessMutex::unlock() {
  if (!m_locked) {
    return;
  }
  flock(m_descriptor, LOCK_UN);
  m_locked = FALSE;
}

// An invalid object has logged its reason when it was made; a lock held elsewhere is the answer
// tryLock exists for, not a fault.
bool_t InterprocessMutex::acquire(int p_operation) {
  if (!m_valid) {
    return FALSE;
  }
  if (m_locked) {
    ZOR_LOG_WARN("Interprocess mutex is already locked by this object");
    return FALSE;
  }
  int result;
  do {
    result = flock(m_descriptor, p_operation);
  } while (result != 0 && errno == EINTR);
  if (result != 0) {
    if (errno != EWOULDBLOCK) {
      ZOR_LOG_WARN("Unable to lock interprocess mutex: %s", strerror(errno));
    }
    return FALSE;
  }
  m_locked = TRUE;
  return TRUE;
}

}  // namespace zor
