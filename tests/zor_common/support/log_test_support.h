// Shared by the logger and log-file tests: a private temporary directory that is removed with
// everything in it, an application data object whose log goes there, and readers of the files.
#pragma once

#include <dirent.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "zor_common/base/log.h"
#include "zor_common/os/process_info.h"
#include "zor_common/application/application_data.h"
#include "zor_common/text/string.h"
#include "zor_common/support/temporary_directory.h"

namespace zor_test {

inline std::string readFile(const std::string& p_path) {
  std::ifstream file(p_path, std::ios::binary);
  std::stringstream content;
  content << file.rdbuf();
  return content.str();
}

inline void writeFile(const std::string& p_path, const std::string& p_content) {
  std::ofstream file(p_path, std::ios::binary);
  file << p_content;
}

inline bool exists(const std::string& p_path) {
  struct stat status;
  return lstat(p_path.c_str(), &status) == 0;
}

inline unsigned int modeOf(const std::string& p_path) {
  struct stat status;
  return lstat(p_path.c_str(), &status) == 0 ? (status.st_mode & 07777) : 0xFFFFFFFF;
}

// Entry names other than "." and "..", sorted.
inline std::vector<std::string> listNames(const std::string& p_directory) {
  std::vector<std::string> names;
  DIR* directory = opendir(p_directory.c_str());
  if (directory == nullptr) {
    return names;
  }
  for (dirent* entry = readdir(directory); entry != nullptr; entry = readdir(directory)) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") {
      names.push_back(name);
    }
  }
  closedir(directory);
  std::sort(names.begin(), names.end());
  return names;
}

inline std::vector<std::string> splitLines(const std::string& p_text) {
  std::vector<std::string> lines;
  std::stringstream stream(p_text);
  for (std::string line; std::getline(stream, line);) {
    lines.push_back(line);
  }
  return lines;
}

inline std::string escapeRegex(const std::string& p_text) {
  static const std::regex special(R"([.^$|()\[\]{}*+?\\])");
  return std::regex_replace(p_text, special, R"(\$&)");
}

inline std::string processName() {
  zor::String name;
  EXPECT_TRUE(zor_getCurrentProcessName(name));
  return name.getData();
}

// The UTC time stamp that starts every written line.
constexpr const char* TIME_PATTERN = R"(\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}\.\d{6})";

// An installed application data object whose log directory is "<temporary>/log/".
class InstalledLogFixture : public testing::Test {
 protected:
  void SetUp() override { install(); }

  void TearDown() override {
    zor::ApplicationData* installed = zor_getApplicationData();
    zor_closeLogFile(installed);
    zor_setApplicationData(nullptr);
  }

  // Replaces the installed object by a fresh one (the log not yet opened), its log directory
  // prepared as the application data's start-up prepares it.
  void install() {
    zor_closeLogFile(zor_getApplicationData());
    mkdir(logDirectory().c_str(), 0700);
    m_applicationData = new zor::ApplicationData(TRUE, FALSE);
    m_applicationData->setLogDirectory(zor::String((logDirectory() + "/").c_str()));
    zor_setApplicationData(m_applicationData);
  }

  std::string logDirectory() const { return m_directory.path() + "/log"; }

  // The one log file in the log directory, empty when there is none (a failure when several).
  std::string onlyLogFile() const {
    const std::vector<std::string> names = listNames(logDirectory());
    if (names.size() != 1) {
      ADD_FAILURE() << names.size() << " log files";
      return "";
    }
    return logDirectory() + "/" + names[0];
  }

  TemporaryDirectory m_directory;
  zor::ApplicationData* m_applicationData = nullptr;
};

}  // namespace zor_test
