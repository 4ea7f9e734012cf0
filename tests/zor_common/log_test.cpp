/*
 * Checks the exact text zor_printLog writes to standard output, and that a failed ZOR_ASSERT logs
 * its condition before the process ends with SIGABRT.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>

#include "zor_common/runtime/log.h"

namespace {

TEST(LogWithoutApplicationData, PrintsTagAndMessageUnfiltered) {
  testing::internal::CaptureStdout();
  zor_printLog("common", FALSE, zor::LogLevelEnum::WARN, ZOR_FUNCTION, "value %d", 42);
  zor_printLog("common", FALSE, zor::LogLevelEnum::TRACE, ZOR_FUNCTION, "trace");
  // Level value 7 comes out under the label NONE, and its message is still printed.
  zor_printLog("common", FALSE, static_cast<zor::LogLevelEnum>(7), ZOR_FUNCTION, "seven");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "WARN : value 42\nTRACE: trace\nNONE: seven\n");
}

TEST(LogDeathTest, FailedAssertionLogsConditionAndAborts) {
  int* pointer = nullptr;
  // Standard output carries the line; send it where the death test reads.
  EXPECT_EXIT(
      {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        ZOR_ASSERT(pointer != NULL);
      },
      testing::KilledBySignal(SIGABRT), "ERROR: assert\\(pointer != NULL\\)");
}

}  // namespace
