// Shared by the JSON tests: a writer call sequence as data, a fixture that drives a JSON writer
// created through the core module into an array of its own, and the output as text.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zor_common/containers/array.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/serialization/i_json_writer.h"
#include "zor_common/text/string.h"
#include "zor_core/core_test_support.h"

namespace zor_json_test {

inline std::string text(const zor::Array<unsigned char>& p_bytes) {
  return std::string(reinterpret_cast<const char*>(p_bytes.getData()), p_bytes.getSize());
}

// One call of IJsonWriter with its arguments.
struct JsonCall {
  enum Kind { BEGIN, END, PROPERTY, CONTENT, SPECIAL };
  Kind kind;
  std::string name;
  std::string value;
  bool first;
  bool second;

  static JsonCall begin(const std::string& p_name, bool p_array) { return {BEGIN, p_name, "", p_array, false}; }
  static JsonCall end(bool p_array) { return {END, "", "", p_array, false}; }
  static JsonCall property(const std::string& p_name, const std::string& p_value, bool p_raw, bool p_newLine) {
    return {PROPERTY, p_name, p_value, p_raw, p_newLine};
  }
  static JsonCall content(const std::string& p_content, bool p_indent) {
    return {CONTENT, "", p_content, p_indent, false};
  }
  static JsonCall special(const std::string& p_text) { return {SPECIAL, "", p_text, false, false}; }

  bool applyTo(zor::IJsonWriter* p_writer) const {
    const zor::String n = zor::String::newFromBytes(name.data(), name.size());
    const zor::String v = zor::String::newFromBytes(value.data(), value.size());
    switch (kind) {
      case BEGIN:
        return p_writer->beginTag(n, first);
      case END:
        return p_writer->endTag(first);
      case PROPERTY:
        return p_writer->addProperty(n, v, first, second);
      case CONTENT:
        return p_writer->addContent(v, first);
      case SPECIAL:
        return p_writer->addSpecialCharacters(v);
    }
    return false;
  }
};

// A JSON writer from the core module's table, writing into m_out.
class JsonWriterFixture : public zor_core_test::InstalledApplicationData {
 protected:
  void SetUp() override {
    InstalledApplicationData::SetUp();
    ASSERT_TRUE(m_appData->coreInitialize());
    m_writer = zor_createObject<zor::IJsonWriter>();
    ASSERT_NE(m_writer, nullptr);
    resetOutput();
  }
  void TearDown() override {
    if (m_writer != nullptr) {
      m_writer->release();
    }
    if (m_out != nullptr) {
      m_out->release();
    }
    InstalledApplicationData::TearDown();
  }

  // A fresh writer state and an empty output array.
  void resetOutput() {
    if (m_out != nullptr) {
      m_out->release();
    }
    m_out = new zor::Array<unsigned char>();
    m_writer->clear();
    m_writer->setOutputData(m_out);
  }

  // Every call must succeed; the output so far.
  std::string run(const std::vector<JsonCall>& p_calls) {
    for (size_t i = 0; i < p_calls.size(); ++i) {
      EXPECT_TRUE(p_calls[i].applyTo(m_writer)) << "call " << i;
    }
    return output();
  }

  std::string output() const { return text(*m_out); }

  zor::IJsonWriter* m_writer = nullptr;
  zor::Array<unsigned char>* m_out = nullptr;
};

}  // namespace zor_json_test
