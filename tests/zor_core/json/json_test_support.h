// Shared by the JSON tests: a writer call sequence as data, a fixture that drives a JSON writer
// created through the core module into an array of its own, the output as text, a fixture with a
// JSON parser, and a parsed tree written as one line.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zor_common/containers/array.h"
#include "zor_common/parsing/i_json_parser.h"
#include "zor_common/parsing/json_element.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/serialization/i_json_writer.h"
#include "zor_common/text/string.h"
#include "zor_core/core_test_support.h"

namespace zor_json_test {

inline std::string text(const zor::Array<unsigned char>& p_bytes) {
  return std::string(reinterpret_cast<const char*>(p_bytes.getData()), p_bytes.getSize());
}

inline std::string text(const zor::WrappedString& p_view) {
  return p_view.getLength() == 0 ? std::string() : std::string(p_view.getData(), p_view.getLength());
}

// An element as "{name=<value> child:{...} #<content> [item] ...}": attributes, then children,
// then the content, then the items, each in document order.
inline std::string describe(const zor::JsonElement* p_element) {
  std::string out = "{";
  auto separate = [&out] {
    if (out.size() > 1) {
      out += " ";
    }
  };
  const zor::HashMap<zor::WrappedString, zor::WrappedString>& attributes = p_element->getAttributes();
  for (auto it = attributes.beginConst(); it != attributes.endConst(); ++it) {
    separate();
    out += text(it->m_first) + "=<" + text(it->m_second) + ">";
  }
  if (p_element->getNodes() != nullptr) {
    for (auto it = p_element->getNodes()->beginConst(); it != p_element->getNodes()->endConst(); ++it) {
      separate();
      const zor::JsonElement* child = static_cast<const zor::JsonElement*>(it->m_second);
      EXPECT_EQ(text(child->getName()), text(it->m_first));
      EXPECT_EQ(child->getParent(), p_element);
      out += text(it->m_first) + ":" + describe(child);
    }
  }
  if (p_element->getContent().getLength() != 0) {
    separate();
    out += "#<" + text(p_element->getContent()) + ">";
  }
  for (unsigned int i = 0; i < p_element->getNumOfItems(); ++i) {
    separate();
    EXPECT_EQ(p_element->getItem(i)->getParent(), p_element);
    out += "[" + describe(p_element->getItem(i)) + "]";
  }
  return out + "}";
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

// A JSON parser from the core module's table over an input array of the fixture's.
class JsonParserFixture : public zor_core_test::InstalledApplicationData {
 protected:
  void SetUp() override {
    InstalledApplicationData::SetUp();
    ASSERT_TRUE(m_appData->coreInitialize());
    m_parser = zor_createObject<zor::IJsonParser>();
    ASSERT_NE(m_parser, nullptr);
  }
  void TearDown() override {
    if (m_parser != nullptr) {
      m_parser->release();
    }
    if (m_input != nullptr) {
      m_input->release();
    }
    InstalledApplicationData::TearDown();
  }

  // Parses p_text as the parser's new input; the tree, or null.
  const zor::JsonElement* parse(const std::string& p_text, bool p_expected = true) {
    if (m_input != nullptr) {
      m_input->release();
    }
    m_input = new zor::Array<unsigned char>();
    m_input->pushBackRange(reinterpret_cast<const unsigned char*>(p_text.data()), p_text.size());
    m_parser->setInputData(m_input);
    EXPECT_EQ(m_parser->parse(), p_expected ? TRUE : FALSE);
    return m_parser->getElementTree();
  }

  // The tree of p_text as one line.
  std::string parsed(const std::string& p_text) {
    const zor::JsonElement* tree = parse(p_text);
    return tree != nullptr ? describe(tree) : "null";
  }

  zor::IJsonParser* m_parser = nullptr;
  zor::Array<unsigned char>* m_input = nullptr;
};

}  // namespace zor_json_test
