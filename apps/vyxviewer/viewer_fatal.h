// How the viewer ends on a failure it cannot go on from: the reason is logged at ERROR with echo
// (so it also reaches the terminal) and the process ends with a failure status.
#pragma once

#define VIEWER_FATAL(...)                                                                     \
  do {                                                                                        \
    zor_printLog(ZOR_MODULE_NAME, TRUE, zor::LogLevelEnum::ERROR, ZOR_FUNCTION, __VA_ARGS__); \
    fflush(nullptr);                                                                          \
    abort();                                                                                  \
  } while (0)
