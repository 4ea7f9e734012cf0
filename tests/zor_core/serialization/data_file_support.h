// Shared by the data-file tests: the shared test object registered in an installed application
// data with the core module, a fresh temporary directory removed afterwards, and file helpers.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "zor_common/object/i_object.h"
#include "zor_common/runtime/data_file.h"
#include "zor_common/text/string.h"
#include "zor_core/serialization/support/all_fields_object.h"

namespace zor_data_file_test {

typedef std::vector<unsigned char> Bytes;

inline Bytes toBytes(const zor::Array<unsigned char>& p_array) {
  return Bytes(p_array.getData(), p_array.getData() + p_array.getSize());
}

inline zor::Array<unsigned char> toArray(const Bytes& p_bytes) {
  zor::Array<unsigned char> array;
  array.pushBackRange(p_bytes.data(), p_bytes.size());
  return array;
}

inline Bytes readFile(const std::string& p_path) {
  std::ifstream in(p_path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void writeFile(const std::string& p_path, const Bytes& p_bytes) {
  std::ofstream out(p_path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(p_bytes.data()), static_cast<std::streamsize>(p_bytes.size()));
}

// The loaded object as the shared test object, or null (the object released) when it is another.
inline zor_core_test::AllFieldsObject* asAllFields(zor::IObject* p_object) {
  auto* typed = dynamic_cast<zor_core_test::AllFieldsObject*>(p_object);
  if (typed == nullptr && p_object != nullptr) {
    p_object->release();
  }
  return typed;
}

class DataFileFixture : public zor_core_test::AllFieldsApplicationData {
 protected:
  void SetUp() override {
    AllFieldsApplicationData::SetUp();
    char name[] = "/tmp/zor_data_file_XXXXXX";
    ASSERT_NE(mkdtemp(name), nullptr);
    m_directory = name;
  }
  void TearDown() override {
    std::error_code ignored;
    std::filesystem::remove_all(m_directory, ignored);
    AllFieldsApplicationData::TearDown();
  }

  // The log lines of p_call. The logger folds a line that repeats the one before it, so the last
  // line is forgotten first: every case sees its own messages.
  template <typename F>
  std::string captureLog(F p_call) {
    m_appData->m_logLastLine = "";
    m_appData->m_logRepeatCount = 0;
    return zor_core_test::captureStdout(p_call);
  }

  std::string path(const std::string& p_name) const { return m_directory + "/" + p_name; }

  // The names in the directory, to see that no temporary file is left behind.
  std::vector<std::string> listDirectory() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(m_directory)) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  std::string m_directory;
};

}  // namespace zor_data_file_test
