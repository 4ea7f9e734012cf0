// Shared by the core module's tests: an installed application data whose log lines go, in their
// full form, to standard output where the tests capture them, and a capture helper.
#pragma once

#include <gtest/gtest.h>

#include <string>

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
