// Shared by the core module's tests: an installed application data whose log lines go, in their
// full form, to standard output where the tests capture them, and a capture helper.
#pragma once

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "zor_common/application/application_data.h"
#include "zor_core/runtime/core_module.h"

namespace zor_core_test {

template <typename F>
std::string captureStdout(F p_call) {
  testing::internal::CaptureStdout();
  p_call();
  return testing::internal::GetCapturedStdout();
}

inline bool contains(const std::string& p_text, const std::string& p_part) {
  return p_text.find(p_part) != std::string::npos;
}

// The lines of a captured log that do not begin with a line's time stamp: the pieces of a message
// that a line end inside it cut off. Empty when every message stayed one line.
inline std::vector<std::string> unstampedLines(const std::string& p_log) {
  static const std::regex s_stamp(R"(^\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}\.\d{6} \[)");
  std::vector<std::string> pieces;
  size_t start = 0;
  while (start < p_log.size()) {
    size_t end = p_log.find('\n', start);
    if (end == std::string::npos) {
      end = p_log.size();
    }
    const std::string line = p_log.substr(start, end - start);
    if (!std::regex_search(line, s_stamp)) {
      pieces.push_back(line);
    }
    start = end + 1;
  }
  return pieces;
}

// A fresh application data, installed, with the core module's initialise function prepared but
// not run.
class InstalledApplicationData : public testing::Test {
 protected:
  void SetUp() override {
    m_appData = new zor::ApplicationData(TRUE, FALSE);
    m_appData->m_logStream = stdout;
    m_appData->m_logFileOpened = TRUE;
    m_appData->m_coreInitializeFunction = &zor::coreInitialize;
    zor_setApplicationData(m_appData);
  }
  void TearDown() override { zor_setApplicationData(nullptr); }

  zor::ApplicationData* m_appData = nullptr;
};

}  // namespace zor_core_test
