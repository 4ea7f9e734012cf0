// The application data's log settings and its log file: opening (with the fall-back to standard
// output), writing, syncing, rotation and closing. Everything here runs under the log mutex, which
// is not recursive, so nothing here logs: failures are reported on the standard streams or not at
// all, and the directory listing and deletions of the rotation are done here rather than by the
// file-system functions, which log.
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "zor_common/base/log.h"
#include "zor_common/containers/array.h"
#include "zor_common/os/time.h"
#include "zor_common/application/application_data.h"
#include "zor_common/application/log_state.h"
#include "zor_common/text/string.h"

namespace {

thread_local bool t_holdsLogMutex = false;

// At most four syncs to the storage device a second.
constexpr int64_t SYNC_INTERVAL_NS = 250000000;

// A log directory that is not absolute lies below the resources directory.
zor::String resolveLogDirectory(const zor::ApplicationData& p_applicationData) {
  if (p_applicationData.m_logDirectory.isAbsolutePath()) {
    return p_applicationData.m_logDirectory;
  }
  return p_applicationData.m_resourcesDirectory + p_applicationData.m_logDirectory;
}

// Opens the file for writing, truncated, created with mode 0600. A symbolic link in the last
// component is refused, and anything but a regular file is refused without blocking on it (a FIFO
// with no reader would otherwise hang the open with the log mutex held). Sets errno on failure.
FILE* openPrivateFile(const zor::String& p_path) {
  const int descriptor =
      open(p_path.getData(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0600);
  if (descriptor < 0) {
    return nullptr;
  }
  struct stat status;
  if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    close(descriptor);
    errno = EINVAL;
    return nullptr;
  }
  // An existing file that was truncated keeps its mode otherwise.
  (void)fchmod(descriptor, 0600);
  const int flags = fcntl(descriptor, F_GETFL);
  if (flags >= 0) {
    (void)fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK);
  }
  FILE* stream = fdopen(descriptor, "wb");
  if (stream == nullptr) {
    const int error = errno;
    close(descriptor);
    errno = error;
  }
  return stream;
}

// Flushes and forgets the log stream, releasing its lock; standard output is never closed.
void closeLogStream(zor::ApplicationData& p_applicationData) {
  FILE* stream = p_applicationData.m_logStream;
  if (stream == nullptr) {
    return;
  }
  fflush(stream);
  if (p_applicationData.m_logLockHeld) {
    flock(fileno(stream), LOCK_UN);
    p_applicationData.m_logLockHeld = FALSE;
  }
  if (stream != stdout) {
    fclose(stream);
  }
  p_applicationData.m_logStream = nullptr;
}

struct LogFileEntry {
  int64_t m_changeTime;
  zor::String m_name;
};

// Oldest first; files of the same second in name order, so every file counts and the choice
// does not depend on the order of the listing.
bool isOlderLogFile(const LogFileEntry& p_left, const LogFileEntry& p_right) {
  if (p_left.m_changeTime != p_right.m_changeTime) {
    return p_left.m_changeTime < p_right.m_changeTime;
  }
  return strcmp(p_left.m_name.getData(), p_right.m_name.getData()) < 0;
}

// A log of the program: "<name>_", anything, and the extension "log" after the last ".".
bool isLogFileOf(const char* p_fileName, const zor::String& p_prefix) {
  if (strncmp(p_fileName, p_prefix.getData(), p_prefix.getLength()) != 0) {
    return false;
  }
  const char* extension = strrchr(p_fileName, '.');
  return extension != nullptr && strcmp(extension + 1, "log") == 0;
}

}  // namespace

namespace zor {

LogMutexGuard::LogMutexGuard(ApplicationData& p_applicationData) : m_lock(p_applicationData.m_logMutex) {
  t_holdsLogMutex = true;
}

// The mark goes before the mutex is given back, by the held lock's own destruction.
LogMutexGuard::~LogMutexGuard() { t_holdsLogMutex = false; }

bool_t LogMutexGuard::isHeldByCurrentThread() { return t_holdsLogMutex ? TRUE : FALSE; }

LogLevelEnum ApplicationData::getLogLevel() {
  LogMutexGuard guard(*this);
  return m_logLevel;
}

void ApplicationData::setLogLevel(LogLevelEnum p_level) {
  LogMutexGuard guard(*this);
  // The logger reads the level without the mutex.
  __atomic_store(&m_logLevel, &p_level, __ATOMIC_RELAXED);
}

void ApplicationData::getLogDirectory(String& p_out) {
  LogMutexGuard guard(*this);
  p_out = m_logDirectory;
}

void ApplicationData::setLogDirectory(const String& p_directory) {
  LogMutexGuard guard(*this);
  m_logDirectory = p_directory;
}

bool_t ApplicationData::hasLogRotation() {
  LogMutexGuard guard(*this);
  return m_logRotation;
}

void ApplicationData::setLogRotation(bool_t p_enabled) {
  LogMutexGuard guard(*this);
  m_logRotation = p_enabled;
}

uint32_t ApplicationData::getLogMaxNumOfFiles() {
  LogMutexGuard guard(*this);
  return m_logMaxNumOfFiles;
}

void ApplicationData::setLogMaxNumOfFiles(unsigned int p_count) {
  LogMutexGuard guard(*this);
  m_logMaxNumOfFiles = p_count;
}

void ApplicationData::cleanupLogFiles() {
  LogMutexGuard guard(*this);
  if (m_logRotation && m_logMaxNumOfFiles != 0) {
    applyLogRotation();
  }
}

void ApplicationData::openLogFile(const String& p_name, const String& p_fileBase) {
  m_logFilePath = m_logDirectory + p_fileBase;
  m_logName = p_name;
  const String fullPath = resolveLogDirectory(*this) + p_fileBase + ".log";

  closeLogStream(*this);

  // The directory is the application data's to prepare (it knows the permissions each level
  // wants); a missing one is an open failure like any other.
  FILE* stream = openPrivateFile(fullPath);
  if (stream == nullptr) {
    perror("fopen() failed");
    fprintf(stdout, "ERROR: Cannot open %s file for writing. Use stdout instead\n", fullPath.getData());
    fflush(stdout);
    m_logStream = stdout;
  } else {
    m_logStream = stream;
    if (flock(fileno(stream), LOCK_SH | LOCK_NB) != 0) {
      perror("flock(LOCK_SH) failed");
    } else {
      m_logLockHeld = TRUE;
    }
  }

  if (m_logRotation && m_logMaxNumOfFiles != 0) {
    applyLogRotation();
  }
}

void ApplicationData::getLogFilePath(String& p_out) {
  LogMutexGuard guard(*this);
  p_out = m_logFilePath;
}

bool_t ApplicationData::isLogFileStdout() {
  LogMutexGuard guard(*this);
  return m_logStream != stdout ? TRUE : FALSE;
}

void ApplicationData::printStringOnLogFile(const String& p_text) {
  LogMutexGuard guard(*this);
  zor_writeLogText(*this, p_text);
}

void ApplicationData::applyLogRotation() {
  String directoryPath = resolveLogDirectory(*this);
  if (directoryPath.getLength() == 0) {
    directoryPath = ".";
  }
  DIR* directory = opendir(directoryPath.getData());
  if (directory == nullptr) {
    return;
  }
  const int directoryDescriptor = dirfd(directory);
  const String prefix = m_logName + "_";

  Array<LogFileEntry> files;
  for (dirent* entry = readdir(directory); entry != nullptr; entry = readdir(directory)) {
    if (!isLogFileOf(entry->d_name, prefix)) {
      continue;
    }
    // Only regular files: a link or a directory of that name is not one of our logs.
    struct stat status;
    if (fstatat(directoryDescriptor, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(status.st_mode)) {
      continue;
    }
    LogFileEntry file;
    file.m_changeTime = static_cast<int64_t>(status.st_ctime);
    file.m_name = entry->d_name;
    files.pushBack(file);
  }

  const size_t count = files.getSize();
  if (count > m_logMaxNumOfFiles) {
    LogFileEntry* data = files.getData();
    std::sort(data, data + count, isOlderLogFile);
    const size_t excess = count - m_logMaxNumOfFiles;
    for (size_t i = 0; i < excess; ++i) {
      (void)unlinkat(directoryDescriptor, data[i].m_name.getData(), 0);
    }
  }
  closedir(directory);
}

}  // namespace zor

void zor_writeLogText(zor::ApplicationData& p_applicationData, const zor::String& p_text) {
  FILE* stream = p_applicationData.m_logStream;
  if (stream == nullptr) {
    // Once the log has been closed a line still has somewhere to go; before the first open there
    // is nothing to write to.
    if (p_applicationData.m_logFileOpened) {
      fwrite(p_text.getData(), 1, p_text.getLength(), stderr);
      fflush(stderr);
    }
    return;
  }
  fwrite(p_text.getData(), 1, p_text.getLength(), stream);
  fflush(stream);
  const int64_t now = zor_getCurrentTime();
  if (now - p_applicationData.m_logLastSyncTime > SYNC_INTERVAL_NS) {
    fsync(fileno(stream));
    p_applicationData.m_logLastSyncTime = now;
  }
}

void zor_appendLogRepeatSummary(zor::ApplicationData& p_applicationData, zor::String& p_output) {
  if (p_applicationData.m_logRepeatCount == 0) {
    return;
  }
  zor::String summary;
  zor::String::newFormatted(summary, "%s ... repeated %u times\n", p_applicationData.m_logLastLineTime.getData(),
                            p_applicationData.m_logRepeatCount);
  p_output += summary;
  p_output += p_applicationData.m_logLastLineTime;
  p_output += " ";
  p_output += p_applicationData.m_logLastLine;
  p_applicationData.m_logRepeatCount = 0;
}

void zor_closeLogFile(zor::ApplicationData* p_applicationData) {
  if (p_applicationData == nullptr) {
    return;
  }
  zor::LogMutexGuard guard(*p_applicationData);
  FILE* stream = p_applicationData->m_logStream;
  if (stream != nullptr) {
    zor::String run;
    zor_appendLogRepeatSummary(*p_applicationData, run);
    fwrite(run.getData(), 1, run.getLength(), stream);
    closeLogStream(*p_applicationData);
  }
  p_applicationData->m_logLastLine.clear();
  p_applicationData->m_logRepeatCount = 0;
  p_applicationData->m_logFileOpened = TRUE;
}
