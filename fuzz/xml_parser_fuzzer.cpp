// The XML parser over any bytes, and over documents the XML writer wrote from the input.
//
// Any bytes: parse succeeds unless the nesting is too deep (then there is no tree); every name,
// attribute and content in the tree lies inside the input; each element used up at least one
// byte of it; every child names its parent; no branch is deeper than the nesting limit allows.
// A written document: it parses back to the elements, attribute values and contents that were
// written, once their escapes are decoded.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "fuzz_element_tree.h"
#include "zor_common/containers/array.h"
#include "zor_common/parsing/xml_element.h"
#include "zor_common/text/string.h"
#include "zor_common/text/text_escaping.h"
#include "zor_common/text/wrapped_string.h"
#include "zor_core/xml/xml_parser.h"
#include "zor_core/xml/xml_writer.h"

namespace {

using zor::WrappedString;
using zor::XmlElement;

void checkElement(TreeBounds& p_bounds, const XmlElement* p_element, size_t p_depth) {
  ZOR_FUZZ_CHECK(p_element != nullptr);
  ZOR_FUZZ_CHECK(p_depth <= zor::XmlParser::MAX_DEPTH + 1);
  checkElementViews(p_bounds, p_element);
  const XmlElement::NodeMap* children = p_element->getNodes();
  if (children == nullptr) return;
  for (auto it = children->beginConst(); it != children->endConst(); ++it) {
    for (size_t i = 0; i < it->m_second.getSize(); ++i) {
      const XmlElement* child = dynamic_cast<const XmlElement*>(it->m_second[i]);
      ZOR_FUZZ_CHECK(child != nullptr && child->getParent() == p_element);
      ZOR_FUZZ_CHECK(child->getName() == it->m_first);
      ++p_bounds.m_elements;
      checkElement(p_bounds, child, p_depth + 1);
    }
  }
}

void checkAnyBytes(const uint8_t* p_data, size_t p_size) {
  checkParseOfAnyBytes<zor::XmlParser>(p_data, p_size, [](TreeBounds& p_bounds, const XmlElement* p_root) {
    checkElement(p_bounds, p_root, 0);
  });
}

std::string textOf(const WrappedString& p_text) {
  zor::String decoded(p_text);
  if (p_text.getLength() == 0) decoded.clear();
  zor_unescapeXmlText(decoded, decoded);
  return std::string(decoded.getData(), decoded.getLength());
}

// Element names are letters (the writer does not quote names, so a space or a slash in one
// would end it); attribute values and contents are any ASCII text but NUL.
std::string takeName(FuzzedDataProvider& p_provider) {
  const size_t length = p_provider.ConsumeIntegralInRange<size_t>(1, 6);
  std::string name;
  for (size_t i = 0; i < length; ++i) name.push_back(static_cast<char>('a' + p_provider.ConsumeIntegralInRange(0, 25)));
  return name;
}

// One element with an attribute, and either a quoted content or up to three children.
struct Written {
  std::string m_name;
  std::string m_value;
  std::string m_content;
  std::vector<Written> m_children;
};

Written writeElement(FuzzedDataProvider& p_provider, zor::XmlWriter* p_writer, int p_depth) {
  Written element;
  element.m_name = takeName(p_provider);
  element.m_value = takeAsciiText(p_provider, 12);
  ZOR_FUZZ_CHECK(p_writer->beginTag(zor::String(element.m_name), FALSE));
  ZOR_FUZZ_CHECK(p_writer->addProperty(zor::String("v"), zor::String::newFromBytes(element.m_value.data(), element.m_value.size())));
  const int children = p_depth < 4 ? p_provider.ConsumeIntegralInRange(0, 3) : 0;
  if (children == 0) {
    element.m_content = takeAsciiText(p_provider, 12);
    if (!element.m_content.empty()) {
      ZOR_FUZZ_CHECK(p_writer->addStringContent(zor::String::newFromBytes(element.m_content.data(), element.m_content.size()),
                                                FALSE, nullptr));
    }
  }
  for (int i = 0; i < children; ++i) element.m_children.push_back(writeElement(p_provider, p_writer, p_depth + 1));
  ZOR_FUZZ_CHECK(p_writer->endTag(children != 0));
  return element;
}

void compare(const Written& p_written, const XmlElement* p_read) {
  ZOR_FUZZ_CHECK(p_read != nullptr && !p_read->getEndTag());
  ZOR_FUZZ_CHECK(textOf(p_read->getName()) == p_written.m_name);
  auto value = p_read->getAttributes().findConst(WrappedString("v", 1));
  ZOR_FUZZ_CHECK(value != p_read->getAttributes().endConst() && textOf(value->m_second) == p_written.m_value);
  if (p_written.m_children.empty()) {
    const std::string quoted = p_written.m_content.empty() ? "" : "\"" + p_written.m_content + "\"";
    ZOR_FUZZ_CHECK(textOf(p_read->getContent()) == quoted);
    return;
  }
  for (const Written& child : p_written.m_children) {
    size_t index = 0;
    for (const Written& before : p_written.m_children) {
      if (&before == &child) break;
      if (before.m_name == child.m_name) ++index;
    }
    compare(child, dynamic_cast<const XmlElement*>(p_read->findNode(WrappedString(child.m_name.data(), child.m_name.size()), index)));
  }
}

void checkWrittenDocument(const uint8_t* p_data, size_t p_size) {
  FuzzedDataProvider provider(p_data, p_size);
  zor::Array<uint8_t>* output = new zor::Array<uint8_t>();
  zor::XmlWriter* writer = new zor::XmlWriter();
  writer->setOutputData(output);
  writer->beginTag(zor::String("xml"), TRUE);
  writer->addProperty(zor::String("version"), zor::String("1.0"));
  writer->endTag(FALSE);
  const Written written = writeElement(provider, writer, 0);
  writer->release();

  zor::XmlParser* parser = new zor::XmlParser();
  parser->setInputData(output);
  output->release();
  ZOR_FUZZ_CHECK(parser->parse());
  const XmlElement* root = parser->getElementTree();
  ZOR_FUZZ_CHECK(root->findNode(WrappedString("xml", 3), 0) != nullptr);
  // An element named like the declaration comes after it under the same name.
  const unsigned long index = written.m_name == "xml" ? 1 : 0;
  compare(written, dynamic_cast<const XmlElement*>(
                       root->findNode(WrappedString(written.m_name.data(), written.m_name.size()), index)));
  parser->release();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size) {
  static const std::vector<fuzz_generated::Level> NESTINGS = {{{'<', 'a', '>'}, {'<', '/', 'a', '>'}}, {{'<', 'b', ' ', 'c', '=', '"', 'd', '"', '>'}, {'<', '/', 'b', '>'}}};
  return runTreeFuzzInput(p_data, p_size, &checkAnyBytes, &checkWrittenDocument, NESTINGS);
}
