// The outside tools some tests drive (a compositor, a media daemon, a software GPU driver, a compiler, a
// debugger, a device node) are installed by the project's script. On a developer's machine a test whose
// tool is missing skips with the tool's name; where ZOR_REQUIRE_TEST_TOOLS is set (CI sets it) the same
// test fails, so that a broken package install cannot pass as a row of skipped tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace zor_test_tools {

inline bool toolsRequired() {
  const char* value = std::getenv("ZOR_REQUIRE_TEST_TOOLS");
  return value != nullptr && value[0] != '\0' && std::strcmp(value, "0") != 0;
}

}  // namespace zor_test_tools

// Ends the current test (or SetUp) for want of p_tool: a skip, or a failure naming it where tools are
// required. p_why says what went wrong with it.
#define ZOR_MISSING_TEST_TOOL(p_tool, p_why)                                                      \
  do {                                                                                           \
    if (zor_test_tools::toolsRequired()) {                                                       \
      GTEST_FAIL() << "missing test tool " << (p_tool) << ": " << (p_why)                        \
                   << " (ZOR_REQUIRE_TEST_TOOLS is set; scripts/install-deps.sh installs it)";   \
    }                                                                                            \
    GTEST_SKIP() << (p_tool) << ": " << (p_why);                                                 \
  } while (0)
