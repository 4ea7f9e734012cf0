// What the logger and the log file share beyond the application data's fields: the guard that
// holds the log mutex, the write to the log stream, and the report of a finished run of repeated
// lines.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/application/application_data.h"
#include "zor_common/zor_threading/lock_guard.h"

namespace zor {

// Holds the application data's log mutex for one scope. The mutex is not recursive, so a line
// logged by code that runs under it (an assertion failing there) would hang the thread; the guard
// marks the thread as the holder and the logger then writes such a line to standard error instead.
class LogMutexGuard {
 public:
  explicit LogMutexGuard(ApplicationData& p_applicationData);
  ~LogMutexGuard();
  LogMutexGuard(const LogMutexGuard&) = delete;
  LogMutexGuard& operator=(const LogMutexGuard&) = delete;

  static bool_t isHeldByCurrentThread();

 private:
  LockGuard<Mutex> m_lock;
};

}  // namespace zor

// Called with the log mutex held. When the last written line has unwritten repeats, appends
// "<time> ... repeated <count> times\n" and the last line again after that time, so the file shows
// when the run ended, and starts a new run (the counter goes back to 0).
void zor_appendLogRepeatSummary(zor::ApplicationData& p_applicationData, zor::String& p_output);

// Called with the log mutex held. Writes the text to the log stream, flushed, and syncs it to the
// storage device at most four times a second; before the first open there is nowhere to write,
// after the close the text goes to standard error.
void zor_writeLogText(zor::ApplicationData& p_applicationData, const zor::String& p_text);
