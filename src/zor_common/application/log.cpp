#include "zor_common/base/log.h"

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "zor_common/os/process_info.h"
#include "zor_common/application/application_data.h"
#include "zor_common/application/log_state.h"
#include "zor_common/text/string.h"
#include "zor_common/text/text_conversion.h"
#include "zor_common/zor_threading/thread_id.h"

const char* zor_getLogLevelTag(zor::LogLevelEnum p_level) {
  switch (p_level) {
    case zor::LogLevelEnum::ERROR:
      return "ERROR";
    case zor::LogLevelEnum::WARN:
      return "WARN ";
    case zor::LogLevelEnum::INFO:
      return "INFO ";
    case zor::LogLevelEnum::DEBUG:
      return "DEBUG";
    case zor::LogLevelEnum::TRACE:
      return "TRACE";
    default:
      return "NONE";
  }
}

namespace {

// Without application data every message goes to standard output, unfiltered.
void printToStdout(const char* p_tag, const char* p_format, va_list p_args) __attribute__((format(printf, 2, 0)));
void printToStdout(const char* p_tag, const char* p_format, va_list p_args) {
  fprintf(stdout, "%s: ", p_tag);
  vfprintf(stdout, p_format, p_args);
  fputc('\n', stdout);
  fflush(stdout);
}

// "<tag>: <message>\n" as one write, so that lines of two threads do not interleave.
void printShortLine(FILE* p_stream, const char* p_tag, const zor::String& p_message) {
  zor::String text(p_tag);
  text += ": ";
  text += p_message;
  text += "\n";
  fwrite(text.getData(), 1, text.getLength(), p_stream);
  fflush(p_stream);
}

// The first line that passes the level filter opens the log file, once: a failed open has already
// fallen back to standard output and is not retried.
void openLogFileOnce(zor::ApplicationData& p_applicationData) {
  zor::LogMutexGuard guard(p_applicationData);
  if (p_applicationData.m_logFileOpened) {
    return;
  }
  zor::String name;
  if (!zor_getCurrentProcessName(name)) {
    name = "Unknown";
  }
  zor::String stamp;
  zor_getCurrentTimeStringDigest(stamp);
  p_applicationData.openLogFile(name, name + stamp);
  p_applicationData.m_logFileOpened = TRUE;
}

void printLog(const char* p_module, zor::bool_t p_echo, zor::LogLevelEnum p_level, const char* p_function,
              const char* p_format, va_list p_args) __attribute__((format(printf, 5, 0)));
void printLog(const char* p_module, zor::bool_t p_echo, zor::LogLevelEnum p_level, const char* p_function,
              const char* p_format, va_list p_args) {
  const char* tag = zor_getLogLevelTag(p_level);
  zor::ApplicationData* applicationData = zor_getApplicationData();
  if (applicationData == nullptr) {
    printToStdout(tag, p_format, p_args);
    return;
  }

  // Read without the mutex: a concurrent change takes effect on the next line at the latest.
  zor::LogLevelEnum configured;
  __atomic_load(&applicationData->m_logLevel, &configured, __ATOMIC_RELAXED);
  if (static_cast<int32_t>(configured) < static_cast<int32_t>(p_level)) {
    return;
  }

  zor::String message;
  zor::String::newArgList(message, p_format, p_args);

  if (zor::LogMutexGuard::isHeldByCurrentThread()) {
    printShortLine(stderr, tag, message);
    return;
  }

  openLogFileOnce(*applicationData);

  const uint32_t processId = zor_getCurrentProcessId();
  const uint32_t threadId = zor_getCurrentThreadId();

  if (p_echo && applicationData->isLogFileStdout()) {
    printShortLine(stdout, tag, message);
  }

  zor::String line;
  zor::String::newFormatted(line, "[%6d:%-6d] %s %s %s - ", static_cast<int>(processId), static_cast<int>(threadId),
                            tag, p_module != nullptr ? p_module : "", p_function != nullptr ? p_function : "");
  line += message;
  line += "\n";

  // Stamped, folded and written under one hold of the mutex: released in between, another
  // thread's line could land before a run's summary or carry an older time than the line above it.
  // Lines are compared without their time stamps. A counter at its limit ends the run, so the
  // count it reports stays exact.
  zor::LogMutexGuard guard(*applicationData);
  zor::String timeText;
  zor_getCurrentTimeString(timeText);
  zor::String output;
  if (line == applicationData->m_logLastLine && applicationData->m_logRepeatCount < UINT32_MAX) {
    ++applicationData->m_logRepeatCount;
  } else {
    zor_appendLogRepeatSummary(*applicationData, output);
    applicationData->m_logLastLine = line;
    applicationData->m_logRepeatCount = 0;
    output += timeText;
    output += " ";
    output += line;
  }
  applicationData->m_logLastLineTime = timeText;
  if (output.getLength() != 0) {
    zor_writeLogText(*applicationData, output);
  }
}

}  // namespace

void zor_printLog(const char* p_module, zor::bool_t p_echo, zor::LogLevelEnum p_level, const char* p_function,
                  const char* p_format, ...) {
  va_list args;
  va_start(args, p_format);
  printLog(p_module, p_echo, p_level, p_function, p_format, args);
  va_end(args);
}

void zor_printLogWithPassedFormat(const char* p_module, zor::bool_t p_echo, zor::LogLevelEnum p_level,
                                  const char* p_function, const char* p_format, ...) {
  va_list args;
  va_start(args, p_format);
  printLog(p_module, p_echo, p_level, p_function, p_format, args);
  va_end(args);
}

zor::LogLevelEnum zor_getLogLevel() {
  zor::ApplicationData* applicationData = zor_getApplicationData();
  return applicationData != nullptr ? applicationData->getLogLevel() : zor::LogLevelEnum::DEBUG;
}

void zor_setLogLevel(zor::LogLevelEnum p_level) {
  zor::ApplicationData* applicationData = zor_getApplicationData();
  if (applicationData != nullptr) {
    applicationData->setLogLevel(p_level);
  }
}

void zor_getLogDirectory(zor::String& p_out) {
  zor::ApplicationData* applicationData = zor_getApplicationData();
  if (applicationData != nullptr) {
    applicationData->getLogDirectory(p_out);
  } else {
    p_out.clear();
  }
}

void zor_setLogDirectory(const zor::String& p_directory) {
  zor::ApplicationData* applicationData = zor_getApplicationData();
  if (applicationData != nullptr) {
    applicationData->setLogDirectory(p_directory);
  }
}

void zor_failAssertion(const char* p_module, const char* p_function, const char* p_condition) {
  zor_printLog(p_module, TRUE, zor::LogLevelEnum::ERROR, p_function, "assert(%s)", p_condition);
  fflush(nullptr);
  abort();
}
