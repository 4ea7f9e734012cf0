// The framework logger's entry point, its settings and the assertion check. Every module reports
// through zor_printLog under its own module name; ZOR_MODULE_NAME is set per target by the build.
// The settings and the log file live in the installed ApplicationData; without one every line goes
// to standard output, unfiltered.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"

namespace zor {

class ApplicationData;
class String;

enum class LogLevelEnum : int32_t { NONE = 0, ERROR = 1, WARN = 2, INFO = 3, DEBUG = 4, TRACE = 5 };

}  // namespace zor

// Writes one log line: "<UTC time> [<pid>:<tid>] <tag> <module> <function> - <message>" to the log
// file (opened by the first line that passes the level filter), folding runs of identical lines.
// With p_echo, "<tag>: <message>" also goes to standard output when the log goes to a file.
// Without application data: "<tag>: <message>" on standard output only.
void zor_printLog(const char* p_module, zor::bool_t p_echo, zor::LogLevelEnum p_level, const char* p_function,
                  const char* p_format, ...) __attribute__((format(printf, 5, 6)));
// zor_printLog for a message template that a function was handed by its caller and completes with
// arguments of its own ("Unable to set the volume of sound source id:%d"). That function declares
// its template parameter with format(printf, <index>, 0), so the template is checked where it is
// written; the arguments cannot be, here or there.
void zor_printLogWithPassedFormat(const char* p_module, zor::bool_t p_echo, zor::LogLevelEnum p_level,
                                  const char* p_function, const char* p_format, ...)
    __attribute__((format(printf, 5, 0)));

// The five-character level tag ("WARN " ...), "NONE" for levels outside 1 to 5.
const char* zor_getLogLevelTag(zor::LogLevelEnum p_level);

// The installed application data's log settings. Without application data the level reads as
// DEBUG, the directory as empty, and the setters do nothing.
zor::LogLevelEnum zor_getLogLevel();
void zor_setLogLevel(zor::LogLevelEnum p_level);
void zor_getLogDirectory(zor::String& p_out);
void zor_setLogDirectory(const zor::String& p_directory);

// Ends logging to the log file at shutdown: reports a run of repeated lines still open, releases
// the file lock and closes the file (standard output stays open). The log is never opened again;
// lines logged afterwards go to standard error.
void zor_closeLogFile(zor::ApplicationData* p_applicationData);

// Logs the failed condition and ends the process with a failure status.
[[noreturn]] void zor_failAssertion(const char* p_module, const char* p_function, const char* p_condition);

// Every build target names its module (see the CMake lists): a line must say which module wrote
// it, templates included, so there is no default that would put another module's name on it.
#ifndef ZOR_MODULE_NAME
#error "ZOR_MODULE_NAME must be defined by the build target"
#endif

#define ZOR_LOG(p_level, p_echo, ...) zor_printLog(ZOR_MODULE_NAME, (p_echo), (p_level), ZOR_FUNCTION, __VA_ARGS__)
#define ZOR_LOG_ERROR(...) ZOR_LOG(zor::LogLevelEnum::ERROR, FALSE, __VA_ARGS__)
#define ZOR_LOG_WARN(...) ZOR_LOG(zor::LogLevelEnum::WARN, FALSE, __VA_ARGS__)
#define ZOR_LOG_INFO(...) ZOR_LOG(zor::LogLevelEnum::INFO, FALSE, __VA_ARGS__)
#define ZOR_LOG_DEBUG(...) ZOR_LOG(zor::LogLevelEnum::DEBUG, FALSE, __VA_ARGS__)
#define ZOR_LOG_TRACE(...) ZOR_LOG(zor::LogLevelEnum::TRACE, FALSE, __VA_ARGS__)
#define ZOR_LOG_WITH_PASSED_FORMAT(p_level, p_echo, ...) \
  zor_printLogWithPassedFormat(ZOR_MODULE_NAME, (p_echo), (p_level), ZOR_FUNCTION, __VA_ARGS__)

// Checked in every build. A failure logs "assert(<condition text>)" at ERROR with echo and
// aborts.
#define ZOR_ASSERT(p_condition)                                       \
  do {                                                                \
    if (!(p_condition)) {                                             \
      zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, #p_condition); \
    }                                                                 \
  } while (0)
