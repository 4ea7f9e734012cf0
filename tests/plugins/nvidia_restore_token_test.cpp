// The Wayland capture's restore token on disk: which file contents give a token, that the file is
// gone once read, and that a new one is stored privately.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "nvfbc_restore_token.h"
#include "zor_core/core_test_support.h"

namespace {

using zor::NVFBC_RESTORE_TOKEN_CAPACITY;

// Each test works in a fresh directory of its own; the token file does not exist until the test
// writes or stores one.
class NvFBCRestoreToken : public testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the six X's in place, so this must be a writable array, and m_dir is copied
    // from it only afterwards.
    char pattern[] = "/tmp/nvfbc_token_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    m_dir = pattern;
    m_path = m_dir + "/token";
  }
  // rmdir removes only an empty directory, so both files go first; unlinking one that is not there
  // fails without harm.
  void TearDown() override {
    unlink(m_path.c_str());
    unlink((m_dir + "/target").c_str());
    rmdir(m_dir.c_str());
  }
  // The temporary stream closes at the end of the statement, so the bytes are in the file before
  // the caller goes on.
  void write(const std::string& p_bytes) const { std::ofstream(m_path, std::ios::binary) << p_bytes; }
  // lstat looks at the entry itself, so a link counts as present wherever it points.
  bool exists(const std::string& p_path) const {
    struct stat status;
    return lstat(p_path.c_str(), &status) == 0;
  }

  std::string m_dir;
  std::string m_path;
};

TEST_F(NvFBCRestoreToken, IsUsedOnlyWhenTheFileHoldsOneTo63Bytes) {
  // 63 bytes and the terminator make 64, so 64 bytes of content are one too many. The explicit
  // length 5 keeps the bytes after the NUL in the file; the token ends before it, at "ab".
  const struct {
    std::string content;
    std::string token;
  } cases[] = {
      {std::string(63, 'a'), std::string(63, 'a')},
      {"x", "x"},
      {std::string(64, 'b'), ""},
      {std::string(300, 'c'), ""},
      {"", ""},
      {std::string("ab\0cd", 5), "ab"},
  };
  for (const auto& c : cases) {
    write(c.content);
    // Filled beforehand, so a refused file passes only if the call really writes a terminator at
    // index 0.
    char token[NVFBC_RESTORE_TOKEN_CAPACITY] = "stale";
    const size_t length = zor::zor_takeNvFBCRestoreToken(zor::String(m_path.c_str()), token);
    EXPECT_EQ(std::string(token, length), c.token) << c.content.size();
    EXPECT_EQ(token[length], '\0');
    EXPECT_FALSE(exists(m_path)) << c.content.size();
  }
}

// A link at the token's place is never followed, and removed; the file it names stays.
TEST_F(NvFBCRestoreToken, ALinkInItsPlaceIsRemovedUnread) {
  const std::string target = m_dir + "/target";
  std::ofstream(target) << "secret-of-someone-else";
  ASSERT_EQ(symlink(target.c_str(), m_path.c_str()), 0);
  char token[NVFBC_RESTORE_TOKEN_CAPACITY];
  EXPECT_EQ(zor::zor_takeNvFBCRestoreToken(zor::String(m_path.c_str()), token), 0u);
  EXPECT_FALSE(exists(m_path));
  EXPECT_TRUE(exists(target));
  // A FIFO with no writer would block a plain open for reading, so the call has to refuse it
  // without waiting.
  ASSERT_EQ(mkfifo(m_path.c_str(), 0600), 0);
  EXPECT_EQ(zor::zor_takeNvFBCRestoreToken(zor::String(m_path.c_str()), token), 0u);
  EXPECT_FALSE(exists(m_path));
}

TEST_F(NvFBCRestoreToken, IsStoredPrivatelyAndReplacesTheOldOne) {
  write("old");
  chmod(m_path.c_str(), 0644);
  // With a mask of 0 nothing narrows the file's mode, so the 0600 checked below must come from the
  // store itself, not from the process or the old 0644 file.
  const mode_t mask = umask(0);
  const std::string log = zor_core_test::captureStdout([&] {
    EXPECT_TRUE(zor::zor_storeNvFBCRestoreToken(zor::String(m_path.c_str()), "new-token-text"));
  });
  umask(mask);
  struct stat status;
  ASSERT_EQ(lstat(m_path.c_str(), &status), 0);
  EXPECT_TRUE(S_ISREG(status.st_mode));
  EXPECT_EQ(status.st_mode & 0777, 0600u);
  std::ifstream in(m_path);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "new-token-text");
  EXPECT_EQ(log.find("new-token-text"), std::string::npos);
  // No temporary file stays behind.
  EXPECT_EQ(rmdir(m_dir.c_str()), -1);
  // The rmdir above failed because the token was there; that it succeeds once the token is gone
  // shows that nothing else was left. The directory is then made again, so the refusals below are
  // not due to its absence.
  unlink(m_path.c_str());
  EXPECT_EQ(rmdir(m_dir.c_str()), 0);
  mkdir(m_dir.c_str(), 0700);

  EXPECT_FALSE(zor::zor_storeNvFBCRestoreToken(zor::String(m_path.c_str()), ""));
  EXPECT_FALSE(zor::zor_storeNvFBCRestoreToken(zor::String(m_path.c_str()), std::string(64, 'z').c_str()));
  EXPECT_FALSE(exists(m_path));
}

}  // namespace
