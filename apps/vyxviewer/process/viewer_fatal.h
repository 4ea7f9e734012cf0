// How the viewer ends when it cannot go on. A condition of the installation or the machine (a
// required module, the display, a GUI file, no graphics device) is logged at ERROR with echo, so
// it also reaches the terminal, and the step that met it returns false; main then ends with
// kViewerExitFatal. A broken invariant of the program itself is an assertion (ZOR_ASSERT), which
// logs "assert(<condition>)" and aborts.
#pragma once

#include "zor_common/base/log.h"

namespace vyx {

// Exit statuses of the program: an orderly end, help, version and about; an unknown argument; a
// fatal condition of the installation.
constexpr int kViewerExitOk = 0;
constexpr int kViewerExitFatal = 1;
constexpr int kViewerExitUsage = 2;

}  // namespace vyx

// Logs the reason at ERROR with echo. The caller returns its failure after it.
#define VIEWER_ERROR(...) ZOR_LOG(zor::LogLevelEnum::ERROR, TRUE, __VA_ARGS__)

// The start-up and shutdown steps log under the program's own entry, as main.
#define VIEWER_MAIN_FUNCTION "int main(int, char**)"
#define VIEWER_MAIN_LOG(p_level, p_echo, ...) \
  zor_printLog(ZOR_MODULE_NAME, (p_echo), (p_level), VIEWER_MAIN_FUNCTION, __VA_ARGS__)
#define VIEWER_MAIN_INFO(...) VIEWER_MAIN_LOG(zor::LogLevelEnum::INFO, FALSE, __VA_ARGS__)
#define VIEWER_MAIN_WARN(...) VIEWER_MAIN_LOG(zor::LogLevelEnum::WARN, FALSE, __VA_ARGS__)
#define VIEWER_MAIN_ERROR(...) VIEWER_MAIN_LOG(zor::LogLevelEnum::ERROR, TRUE, __VA_ARGS__)
