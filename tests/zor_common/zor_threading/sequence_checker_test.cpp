// The debug-build check that an object meant for one thread stays on one: the first checked
// thread owns the object, any other fails the check until the object is detached and handed on.
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "zor_common/zor_threading/sequence_checker.h"

namespace {

bool checkedOnAnotherThread(const zor::SequenceChecker& p_checker) {
  bool valid = false;
  std::thread other([&] { valid = p_checker.isCalledOnValidSequence(); });
  other.join();
  return valid;
}

#ifndef NDEBUG

TEST(SequenceChecker, TheFirstCheckedThreadOwnsTheObjectUntilItIsDetached) {
  zor::SequenceChecker checker;
  EXPECT_TRUE(checker.isCalledOnValidSequence());
  EXPECT_TRUE(checker.isCalledOnValidSequence());
  EXPECT_FALSE(checkedOnAnotherThread(checker));

  // Handed on: the next checked thread owns it, and the first no longer does.
  checker.detach();
  EXPECT_TRUE(checkedOnAnotherThread(checker));
  EXPECT_FALSE(checker.isCalledOnValidSequence());
}

TEST(SequenceChecker, AnUnboundObjectBelongsToWhicheverThreadComesFirst) {
  zor::SequenceChecker checker;
  EXPECT_TRUE(checkedOnAnotherThread(checker));
  EXPECT_FALSE(checker.isCalledOnValidSequence());
}

TEST(SequenceChecker, TheAssertionEndsTheProcessOnAnotherThread) {
  zor::SequenceChecker checker;
  ZOR_ASSERT_SEQUENCE(checker);
  EXPECT_EXIT(
      {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        std::thread other([&] { ZOR_ASSERT_SEQUENCE(checker); });
        other.join();
      },
      testing::KilledBySignal(SIGABRT), "assert\\(\\(checker\\)\\.isCalledOnValidSequence\\(\\)\\)");
}

#else

TEST(SequenceChecker, AReleaseBuildChecksNothing) {
  zor::SequenceChecker checker;
  EXPECT_TRUE(checker.isCalledOnValidSequence());
  EXPECT_TRUE(checkedOnAnotherThread(checker));
}

#endif

}  // namespace
