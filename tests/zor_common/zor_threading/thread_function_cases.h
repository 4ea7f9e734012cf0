// The death checks shared by the thread pool's and the task queue's tests: every thread entry
// point refuses a null argument with the framework assertion.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <initializer_list>

namespace zor_test {

struct ThreadFunctionCase {
  const char* name;
  uint32_t (*function)(void*);
};

inline void expectThreadFunctionsRefuseANullArgument(std::initializer_list<ThreadFunctionCase> p_cases) {
  for (const ThreadFunctionCase& testCase : p_cases) {
    EXPECT_EXIT(
        {
          dup2(STDERR_FILENO, STDOUT_FILENO);
          testCase.function(nullptr);
        },
        testing::KilledBySignal(SIGABRT), "ERROR: assert\\(p_arg != NULL\\)")
        << testCase.name;
  }
}

}  // namespace zor_test
