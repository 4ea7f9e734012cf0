// Shared by the settings handler's tests: a handler from the core module's table, a temporary
// directory for configuration files, and environment variables that are unset again after each
// test.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <string>
#include <vector>

#include "zor_common/runtime/object_factory.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/settings/i_settings_handler.h"
#include "zor_common/text/string.h"
#include "zor_core/core_test_support.h"

namespace zor_settings_test {

inline const zor::String& none() {
  static const zor::String s_empty;
  return s_empty;
}

class SettingsFixture : public zor_core_test::InstalledApplicationData {
 protected:
  void SetUp() override {
    InstalledApplicationData::SetUp();
    ASSERT_TRUE(m_appData->coreInitialize());
    m_handler = zor_createObject<zor::ISettingsHandler>();
    ASSERT_NE(m_handler, nullptr);
    char templateName[] = "/tmp/zor_settings_XXXXXX";
    ASSERT_NE(mkdtemp(templateName), nullptr);
    m_directory = templateName;
  }
  void TearDown() override {
    for (const std::string& name : m_environment) {
      unsetenv(name.c_str());
    }
    const std::string command = "rm -rf '" + m_directory + "'";
    EXPECT_EQ(system(command.c_str()), 0);
    m_handler->release();
    InstalledApplicationData::TearDown();
  }

  // The path of a new file holding p_text.
  zor::String writeConf(const std::string& p_name, const std::string& p_text) {
    const std::string path = m_directory + "/" + p_name;
    std::ofstream(path, std::ios::binary) << p_text;
    return zor::String(path.c_str());
  }
  void setEnvironment(const std::string& p_name, const std::string& p_value) {
    ASSERT_EQ(setenv(p_name.c_str(), p_value.c_str(), 1), 0);
    m_environment.push_back(p_name);
  }
  // transfer with the log lines it wrote.
  std::string transfer(const zor::String& p_system, bool_t p_environment, const zor::String& p_local) {
    return zor_core_test::captureStdout(
        [&] { EXPECT_EQ(m_handler->transfer(FALSE, p_system, p_environment, p_local), TRUE); });
  }

  zor::ISettingsHandler* m_handler = nullptr;
  std::string m_directory;
  std::vector<std::string> m_environment;
};

}  // namespace zor_settings_test
