// A directory of the test's own under /tmp, made fresh and removed with everything in it: two
// runs of the suite on one machine, or two tests at once, never write to each other's files.
#pragma once

#include <ftw.h>
#include <gtest/gtest.h>
#include <stdio.h>
#include <stdlib.h>

#include <string>

namespace zor_test {

inline void removeTree(const std::string& p_path) {
  nftw(
      p_path.c_str(), [](const char* p_entry, const struct stat*, int, struct FTW*) { return remove(p_entry); }, 16,
      FTW_DEPTH | FTW_PHYS);
}

class TemporaryDirectory {
 public:
  TemporaryDirectory() {
    char pattern[] = "/tmp/zor_test_XXXXXX";
    const char* made = mkdtemp(pattern);
    EXPECT_NE(made, nullptr);
    m_path = made != nullptr ? made : "";
  }
  ~TemporaryDirectory() {
    if (!m_path.empty()) {
      removeTree(m_path);
    }
  }
  TemporaryDirectory(const TemporaryDirectory&) = delete;
  TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

  // Without a trailing "/".
  const std::string& path() const { return m_path; }

 private:
  std::string m_path;
};

}  // namespace zor_test
