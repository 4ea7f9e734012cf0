#include "zor_common/runtime/log.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "zor_common/runtime/application_data.h"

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
void printToStdout(const char* p_tag, const char* p_format, va_list p_args) {
  fprintf(stdout, "%s: ", p_tag);
  vfprintf(stdout, p_format, p_args);
  fputc('\n', stdout);
  fflush(stdout);
}

}  // namespace

void zor_printLog(const char* p_module, zor::bool_t p_echo, zor::LogLevelEnum p_level, const char* p_function,
                  const char* p_format, ...) {
  (void)p_module;
  (void)p_echo;
  (void)p_function;
  const char* tag = zor_getLogLevelTag(p_level);
  va_list args;
  va_start(args, p_format);
  printToStdout(tag, p_format, args);
  va_end(args);
}

void zor_failAssertion(const char* p_module, const char* p_function, const char* p_condition) {
  zor_printLog(p_module, TRUE, zor::LogLevelEnum::ERROR, p_function, "assert(%s)", p_condition);
  fflush(nullptr);
  abort();
}
