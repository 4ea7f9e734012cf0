#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "child_process.h"
#include "zor_common/os/interprocess_mutex.h"
#include "zor_common/text/string.h"

namespace {

using zor::InterprocessMutex;
using zor::String;

// One byte over a pipe, so each side waits for the other's event rather than for time.
void sendByte(int p_descriptor, char p_byte) { (void)!write(p_descriptor, &p_byte, 1); }

char receiveByte(int p_descriptor) {
  char byte = 0;
  return read(p_descriptor, &byte, 1) == 1 ? byte : 0;
}

class InterprocessMutexTest : public testing::Test {
 protected:
  void SetUp() override {
    const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
    m_name = std::string("zor-ipm-") + info->name() + "-" + std::to_string(getpid());
    m_lockPath = "/tmp/" + m_name + ".lock";
    unlink(m_lockPath.c_str());
  }
  void TearDown() override { unlink(m_lockPath.c_str()); }

  String name() const { return String(m_name.c_str()); }

  std::string m_name;
  std::string m_lockPath;
};

TEST_F(InterprocessMutexTest, RefusedNamesTouchNoFile) {
  const char* names[] = {"", "a/b", "..", "a..b", "with space", "semi;colon", "caf\xC3\xA9", "../etc/x"};
  for (const char* refused : names) {
    testing::internal::CaptureStdout();
    InterprocessMutex mutex{String(refused)};
    EXPECT_EQ(mutex.isValid(), FALSE) << refused;
    EXPECT_EQ(mutex.lock(), FALSE) << refused;
    EXPECT_EQ(mutex.tryLock(), FALSE) << refused;
    mutex.unlock();
    EXPECT_NE(access((std::string("/tmp/") + refused + ".lock").c_str(), F_OK), 0) << refused;
    // The reason is given once, when the object is made.
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              std::string("WARN : Interprocess mutex name is not valid: ") + refused + "\n");
  }
}

TEST_F(InterprocessMutexTest, CreatesPrivateLockFileThatOutlivesTheObject) {
  const mode_t savedMask = umask(0);
  {
    InterprocessMutex mutex(name());
    EXPECT_EQ(mutex.isValid(), TRUE);
    struct stat status;
    ASSERT_EQ(lstat(m_lockPath.c_str(), &status), 0);
    EXPECT_TRUE(S_ISREG(status.st_mode));
    EXPECT_EQ(status.st_mode & 07777, 0600u);
    EXPECT_EQ(mutex.lock(), TRUE);
  }
  umask(savedMask);
  EXPECT_EQ(access(m_lockPath.c_str(), F_OK), 0);
  // The destroyed holder released the lock.
  InterprocessMutex again(name());
  EXPECT_EQ(again.tryLock(), TRUE);
}

TEST_F(InterprocessMutexTest, SeparateObjectsInOneProcessExcludeEachOther) {
  InterprocessMutex first(name());
  InterprocessMutex second(name());
  ASSERT_EQ(first.isValid(), TRUE);
  ASSERT_EQ(second.isValid(), TRUE);
  EXPECT_EQ(first.lock(), TRUE);
  testing::internal::CaptureStdout();
  EXPECT_EQ(first.lock(), FALSE);
  EXPECT_EQ(first.tryLock(), FALSE);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "WARN : Interprocess mutex is already locked by this object\n"
            "WARN : Interprocess mutex is already locked by this object\n");
  // Held by another object: an answer, not a fault, so nothing is logged.
  testing::internal::CaptureStdout();
  EXPECT_EQ(second.tryLock(), FALSE);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  first.unlock();
  EXPECT_EQ(second.tryLock(), TRUE);
  EXPECT_EQ(first.tryLock(), FALSE);
  second.unlock();
  second.unlock();
  EXPECT_EQ(first.tryLock(), TRUE);
}

TEST_F(InterprocessMutexTest, HolderInAnotherProcessExcludesUntilItUnlocks) {
  int toParent[2];
  int toChild[2];
  ASSERT_EQ(pipe(toParent), 0);
  ASSERT_EQ(pipe(toChild), 0);
  const std::string lockName = m_name;
  fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    InterprocessMutex mutex{String(lockName.c_str())};
    const bool locked = mutex.lock() == TRUE;
    sendByte(toParent[1], locked ? 'L' : 'F');
    receiveByte(toChild[0]);
    mutex.unlock();
    sendByte(toParent[1], 'U');
    receiveByte(toChild[0]);
    _exit(0);
  }
  ASSERT_GT(child, 0);
  ASSERT_EQ(receiveByte(toParent[0]), 'L');
  InterprocessMutex mutex(name());
  ASSERT_EQ(mutex.isValid(), TRUE);
  EXPECT_EQ(mutex.tryLock(), FALSE);
  sendByte(toChild[1], 'u');
  ASSERT_EQ(receiveByte(toParent[0]), 'U');
  EXPECT_EQ(mutex.tryLock(), TRUE);
  sendByte(toChild[1], 'x');
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  for (int descriptor : {toParent[0], toParent[1], toChild[0], toChild[1]}) {
    close(descriptor);
  }
}

TEST_F(InterprocessMutexTest, ParentHoldsChildWaitsInLock) {
  InterprocessMutex mutex(name());
  ASSERT_EQ(mutex.lock(), TRUE);
  EXPECT_EQ(zor_test::runInChild(false, [this]() {
              InterprocessMutex other(name());
              return other.isValid() == TRUE && other.tryLock() == FALSE ? 0 : 1;
            }),
            0);

  int toParent[2];
  ASSERT_EQ(pipe(toParent), 0);
  const std::string lockName = m_name;
  fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    InterprocessMutex other{String(lockName.c_str())};
    sendByte(toParent[1], 'W');
    const bool locked = other.lock() == TRUE;
    sendByte(toParent[1], locked ? 'G' : 'F');
    _exit(0);
  }
  ASSERT_GT(child, 0);
  ASSERT_EQ(receiveByte(toParent[0]), 'W');
  // While the parent holds the lock the child must not get it; a lock that does not block would
  // answer within this window.
  pollfd waiting = {toParent[0], POLLIN, 0};
  EXPECT_EQ(poll(&waiting, 1, 100), 0);
  mutex.unlock();
  EXPECT_EQ(receiveByte(toParent[0]), 'G');
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  close(toParent[0]);
  close(toParent[1]);
}

TEST_F(InterprocessMutexTest, LockEndsWithItsHoldingProcess) {
  int toParent[2];
  ASSERT_EQ(pipe(toParent), 0);
  const std::string lockName = m_name;
  fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    InterprocessMutex* leaked = new InterprocessMutex{String(lockName.c_str())};
    sendByte(toParent[1], leaked->lock() == TRUE ? 'L' : 'F');
    // Ends without unlocking or closing: the system drops the lock with the process.
    _exit(0);
  }
  ASSERT_GT(child, 0);
  ASSERT_EQ(receiveByte(toParent[0]), 'L');
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  InterprocessMutex mutex(name());
  EXPECT_EQ(mutex.tryLock(), TRUE);
  close(toParent[0]);
  close(toParent[1]);
}

TEST_F(InterprocessMutexTest, PlantedLinkOrFifoIsNotUsed) {
  char pattern[] = "/tmp/zor-ipm-target-XXXXXX";
  const int target = mkstemp(pattern);
  ASSERT_GE(target, 0);
  close(target);
  ASSERT_EQ(symlink(pattern, m_lockPath.c_str()), 0);
  testing::internal::CaptureStdout();
  {
    InterprocessMutex mutex(name());
    EXPECT_EQ(mutex.isValid(), FALSE);
    EXPECT_EQ(mutex.lock(), FALSE);
  }
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "WARN : Unable to open interprocess mutex " + m_lockPath + ": Too many levels of symbolic links\n");
  unlink(m_lockPath.c_str());
  unlink(pattern);

  // A FIFO opens without blocking and is then refused: it is not a regular file.
  ASSERT_EQ(mkfifo(m_lockPath.c_str(), 0600), 0);
  testing::internal::CaptureStdout();
  {
    InterprocessMutex mutex(name());
    EXPECT_EQ(mutex.isValid(), FALSE);
  }
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "WARN : Interprocess mutex " + m_lockPath + " is not a regular file\n");
}

// A file that another user planted under the name would let that user hold the lock for ever.
TEST_F(InterprocessMutexTest, LockFileOfAnotherUserIsRefused) {
  if (geteuid() != 0) {
    GTEST_SKIP() << "needs the superuser to give the file to a second user";
  }
  const int planted = open(m_lockPath.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
  ASSERT_GE(planted, 0);
  ASSERT_EQ(fchown(planted, zor_test::UNPRIVILEGED_ID, zor_test::UNPRIVILEGED_ID), 0);
  ASSERT_EQ(fchmod(planted, 0666), 0);
  close(planted);
  testing::internal::CaptureStdout();
  {
    InterprocessMutex mutex(name());
    EXPECT_EQ(mutex.isValid(), FALSE);
    EXPECT_EQ(mutex.lock(), FALSE);
  }
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "WARN : Interprocess mutex " + m_lockPath +
                                                        " belongs to another user (uid 65534)\n");
  // The same file serves the user it belongs to.
  EXPECT_EQ(zor_test::runAsUnprivilegedChild([this]() {
              InterprocessMutex mutex(name());
              return mutex.isValid() == TRUE && mutex.tryLock() == TRUE ? 0 : 1;
            }),
            0);
}

// The file is private to the user who made it: another user's process cannot open it, so it
// cannot take or block that lock.
TEST_F(InterprocessMutexTest, AnotherUserCannotOpenThePrivateFile) {
  if (geteuid() != 0) {
    GTEST_SKIP() << "needs the superuser to act as a second user";
  }
  InterprocessMutex mutex(name());
  ASSERT_EQ(mutex.isValid(), TRUE);
  testing::internal::CaptureStdout();
  const int status = zor_test::runAsUnprivilegedChild([this]() {
    InterprocessMutex other(name());
    return other.isValid() == FALSE ? 0 : 1;
  });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "WARN : Unable to open interprocess mutex " + m_lockPath + ": Permission denied\n");
}

}  // namespace
