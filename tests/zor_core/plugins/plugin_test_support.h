// Shared by the plug-in loader's tests: an installed application data with the core module up,
// a temporary plug-ins directory into which the fixture plug-ins are copied under the names a
// test needs, and the log-line and library-state checks.
#pragma once

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "zor_core/core_test_support.h"
#include "zor_common/application/application_data.h"

namespace zor_core_test {

// The build path of the fixture plug-in of that name ("good", "refuser", ...).
inline std::string fixturePluginPath(const std::string& p_name) {
  return std::string(ZOR_FIXTURE_PLUGINS_DIR) + "/libzor_fixture_plugin_" + p_name + ".so";
}

// Whether the library at that path is loaded in this process, without loading it.
inline bool isLibraryLoaded(const std::string& p_path) {
  void* handle = dlopen(p_path.c_str(), RTLD_LAZY | RTLD_NOLOAD);
  if (handle == nullptr) {
    return false;
  }
  dlclose(handle);
  return true;
}

// The log line "<LEVEL>  <module> <function> - <message>" of that level, module and message.
inline bool hasLogLine(const std::string& p_log, const std::string& p_level, const std::string& p_module,
                       const std::string& p_message) {
  std::string level = p_level;
  level.resize(5, ' ');
  std::istringstream lines(p_log);
  for (std::string line; std::getline(lines, line);) {
    const std::string tail = " - " + p_message;
    if (line.find(" " + level + " " + p_module + " ") != std::string::npos && line.size() >= tail.size() &&
        line.compare(line.size() - tail.size(), tail.size(), tail) == 0) {
      return true;
    }
  }
  return false;
}

class PluginDirectoryTest : public InstalledApplicationData {
 protected:
  void SetUp() override {
    InstalledApplicationData::SetUp();
    ASSERT_TRUE(m_appData->coreInitialize());
    char pattern[] = "/tmp/zor_plugins_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    m_root = pattern;
  }
  void TearDown() override {
    // Releases the handler and, with it, the modules.
    m_appData->deinitialize();
    EXPECT_EQ(system(("rm -rf '" + m_root + "'").c_str()), 0);
    InstalledApplicationData::TearDown();
  }

  // Makes the directory below the root (and its parents); returns its path.
  std::string makeDirectory(const std::string& p_relative) {
    const std::string path = m_root + "/" + p_relative;
    EXPECT_EQ(system(("mkdir -p '" + path + "'").c_str()), 0);
    return path;
  }
  // Copies the fixture plug-in to p_relative below the root, a new file, so that it loads as a
  // library of its own; returns its path.
  std::string copyFixture(const std::string& p_fixture, const std::string& p_relative) {
    const std::string path = m_root + "/" + p_relative;
    std::ifstream source(fixturePluginPath(p_fixture), std::ios::binary);
    std::ofstream copy(path, std::ios::binary);
    copy << source.rdbuf();
    EXPECT_TRUE(source.good() && copy.good()) << "copying " << p_fixture << " to " << path;
    return path;
  }

  std::string m_root;
};

}  // namespace zor_core_test
