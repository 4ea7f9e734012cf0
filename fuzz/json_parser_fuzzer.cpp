// The JSON parser over any bytes, and over documents the JSON writer wrote from the input.
//
// Any bytes: parse succeeds unless the nesting is too deep (then there is no tree); every name,
// value and content in the tree lies inside the input; each element used up at least one byte of
// it; every child and item names its parent and every child is keyed by its own name; no branch
// is deeper than the nesting limit allows.
// A written document: every member that was written is read back under its name, strings once
// their escapes are decoded, bare values up to the line break that may close their level, and
// nothing else is read.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "fuzz_element_tree.h"
#include "zor_common/containers/array.h"
#include "zor_common/parsing/json_element.h"
#include "zor_common/text/string.h"
#include "zor_common/text/text_escaping.h"
#include "zor_common/text/wrapped_string.h"
#include "zor_core/json/json_parser.h"
#include "zor_core/json/json_writer.h"

namespace {

using zor::JsonElement;
using zor::WrappedString;

void checkElement(TreeBounds& p_bounds, const JsonElement* p_element, size_t p_depth) {
  ZOR_FUZZ_CHECK(p_element != nullptr);
  ZOR_FUZZ_CHECK(p_depth <= zor::JsonParserLevel::MAX_NESTING_DEPTH);
  checkElementViews(p_bounds, p_element);
  if (p_element->getNodes() != nullptr) {
    for (auto it = p_element->getNodes()->beginConst(); it != p_element->getNodes()->endConst(); ++it) {
      const JsonElement* child = dynamic_cast<const JsonElement*>(it->m_second);
      ZOR_FUZZ_CHECK(child != nullptr && child->getParent() == p_element);
      ZOR_FUZZ_CHECK(child->getName() == it->m_first);
      ++p_bounds.m_elements;
      checkElement(p_bounds, child, p_depth + 1);
    }
  }
  for (unsigned int i = 0; i < p_element->getNumOfItems(); ++i) {
    const JsonElement* item = p_element->getItem(i);
    ZOR_FUZZ_CHECK(item != nullptr && item->getParent() == p_element && item->getName().getLength() == 0);
    ++p_bounds.m_elements;
    checkElement(p_bounds, item, p_depth + 1);
  }
}

void checkAnyBytes(const uint8_t* p_data, size_t p_size) {
  checkParseOfAnyBytes<zor::JsonParser>(p_data, p_size, [](TreeBounds& p_bounds, const JsonElement* p_root) {
    ZOR_FUZZ_CHECK(p_root->getNumOfItems() == 0);
    checkElement(p_bounds, p_root, 0);
  });
}

zor::String toString(const std::string& p_text) { return zor::String::newFromBytes(p_text.data(), p_text.size()); }

std::string fromView(const WrappedString& p_view) {
  return p_view.getLength() == 0 ? std::string() : std::string(p_view.getData(), p_view.getLength());
}

std::string escaped(const std::string& p_text) {
  zor::String text;
  zor_escapeJsonText(toString(p_text), text);
  return std::string(text.getData(), text.getLength());
}

std::string unescaped(const WrappedString& p_view) {
  zor::String text = toString(fromView(p_view));
  zor_unescapeJsonText(text, text);
  return std::string(text.getData(), text.getLength());
}

// The bare forms the object format writes: decimal, hexadecimal, a fraction, the two words.
std::string takeBareValue(FuzzedDataProvider& p_provider) {
  switch (p_provider.ConsumeIntegralInRange(0, 3)) {
    case 0:
      return std::to_string(p_provider.ConsumeIntegral<int64_t>());
    case 1: {
      static const char DIGITS[] = "0123456789ABCDEF";
      std::string text = "0x";
      for (uint32_t value = p_provider.ConsumeIntegral<uint32_t>(); text.size() < 10; value >>= 4) {
        text.insert(text.begin() + 2, DIGITS[value & 15]);
      }
      return text;
    }
    case 2:
      return "-" + std::to_string(p_provider.ConsumeIntegralInRange(0, 999)) + "." +
             std::to_string(p_provider.ConsumeIntegralInRange(100000000, 999999999));
    default:
      return p_provider.ConsumeBool() ? "TRUE" : "FALSE";
  }
}

// One member as written: a bare or string value, an object of members, or an array of objects
// or of bare numbers.
struct Member {
  enum Kind { BARE, STRING, OBJECT, ARRAY };
  Kind m_kind;
  std::string m_name;
  std::string m_value;
  std::vector<Member> m_members;
  std::vector<std::vector<Member>> m_items;
};

std::vector<Member> writeMembers(FuzzedDataProvider& p_provider, zor::JsonWriter* p_writer, int p_depth,
                                 bool p_topLevel);

// A member written without a new line is refused unless nothing but members came since the
// level opened; then it goes on a new line.
void addProperty(FuzzedDataProvider& p_provider, zor::JsonWriter* p_writer, const Member& p_member) {
  const bool_t raw = p_member.m_kind == Member::BARE;
  if (p_provider.ConsumeBool() &&
      p_writer->addProperty(toString(p_member.m_name), toString(p_member.m_value), raw, FALSE)) {
    return;
  }
  ZOR_FUZZ_CHECK(p_writer->addProperty(toString(p_member.m_name), toString(p_member.m_value), raw, TRUE));
}

Member writeMember(FuzzedDataProvider& p_provider, zor::JsonWriter* p_writer, int p_depth, bool p_topLevel,
                   size_t p_index) {
  Member member;
  const int deepest = p_depth < 4 ? 3 : 1;
  member.m_kind = static_cast<Member::Kind>(p_topLevel ? p_provider.ConsumeIntegralInRange(2, 3)
                                                       : p_provider.ConsumeIntegralInRange(0, deepest));
  // Unique within the level: the parser keeps the first member of a name.
  member.m_name = takeAsciiText(p_provider, 10) + "_" + std::to_string(p_index);
  switch (member.m_kind) {
    case Member::BARE:
      member.m_value = takeBareValue(p_provider);
      addProperty(p_provider, p_writer, member);
      break;
    case Member::STRING:
      member.m_value = takeAsciiText(p_provider, 10);
      addProperty(p_provider, p_writer, member);
      break;
    case Member::OBJECT:
      ZOR_FUZZ_CHECK(p_writer->beginTag(toString(member.m_name), FALSE));
      member.m_members = writeMembers(p_provider, p_writer, p_depth + 1, false);
      ZOR_FUZZ_CHECK(p_writer->endTag(FALSE));
      break;
    case Member::ARRAY:
      ZOR_FUZZ_CHECK(p_writer->beginTag(toString(member.m_name), TRUE));
      if (p_depth < 4 && p_provider.ConsumeBool()) {
        const int items = p_provider.ConsumeIntegralInRange(0, 3);
        for (int i = 0; i < items; ++i) {
          ZOR_FUZZ_CHECK(p_writer->beginTag(zor::String("item"), FALSE));
          member.m_items.push_back(writeMembers(p_provider, p_writer, p_depth + 1, false));
          ZOR_FUZZ_CHECK(p_writer->endTag(FALSE));
        }
      } else {
        const int values = p_provider.ConsumeIntegralInRange(0, 4);
        for (int i = 0; i < values; ++i) {
          member.m_value += (i == 0 ? "" : ", ") + std::to_string(p_provider.ConsumeIntegral<int16_t>());
        }
        if (!member.m_value.empty()) ZOR_FUZZ_CHECK(p_writer->addContent(toString(member.m_value), FALSE));
      }
      ZOR_FUZZ_CHECK(p_writer->endTag(TRUE));
      break;
  }
  return member;
}

std::vector<Member> writeMembers(FuzzedDataProvider& p_provider, zor::JsonWriter* p_writer, int p_depth,
                                 bool p_topLevel) {
  std::vector<Member> members;
  const size_t count = p_provider.ConsumeIntegralInRange<size_t>(p_topLevel ? 1 : 0, 4);
  for (size_t i = 0; i < count; ++i) members.push_back(writeMember(p_provider, p_writer, p_depth, p_topLevel, i));
  return members;
}

const JsonElement* findChild(const JsonElement* p_element, const std::string& p_name) {
  const std::string key = escaped(p_name);
  return dynamic_cast<const JsonElement*>(p_element->findNode(WrappedString(key.data(), key.size())));
}

const WrappedString* findAttribute(const JsonElement* p_element, const std::string& p_name) {
  const std::string key = escaped(p_name);
  auto found = p_element->getAttributes().findConst(WrappedString(key.data(), key.size()));
  return found != p_element->getAttributes().endConst() ? &found->m_second : nullptr;
}

void compare(const std::vector<Member>& p_members, const JsonElement* p_element) {
  ZOR_FUZZ_CHECK(p_element != nullptr);
  const uint64_t children = p_element->getNodes() != nullptr ? p_element->getNodes()->getSize() : 0;
  ZOR_FUZZ_CHECK(p_element->getAttributes().getSize() + children == p_members.size());
  for (const Member& member : p_members) {
    const bool multiLine = member.m_kind == Member::STRING && member.m_value.find('\n') != std::string::npos;
    if (member.m_kind == Member::BARE || (member.m_kind == Member::STRING && !multiLine)) {
      const WrappedString* value = findAttribute(p_element, member.m_name);
      ZOR_FUZZ_CHECK(value != nullptr);
      if (member.m_kind == Member::STRING) {
        ZOR_FUZZ_CHECK(unescaped(*value) == member.m_value);
      } else {
        std::string text = fromView(*value);
        while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
        ZOR_FUZZ_CHECK(text == member.m_value);
      }
      continue;
    }
    const JsonElement* child = findChild(p_element, member.m_name);
    ZOR_FUZZ_CHECK(child != nullptr);
    if (multiLine) {
      // An array of the quoted lines.
      ZOR_FUZZ_CHECK(fromView(child->getContent()).front() == '"' && child->getNumOfItems() == 0);
    } else if (member.m_kind == Member::OBJECT) {
      compare(member.m_members, child);
    } else if (!member.m_items.empty()) {
      ZOR_FUZZ_CHECK(child->getNumOfItems() == member.m_items.size());
      for (size_t i = 0; i < member.m_items.size(); ++i) compare(member.m_items[i], child->getItem(i));
    } else {
      ZOR_FUZZ_CHECK(child->getNumOfItems() == 0);
      ZOR_FUZZ_CHECK(fromView(child->getContent()).compare(0, member.m_value.size(), member.m_value) == 0);
    }
  }
}

void checkWrittenDocument(const uint8_t* p_data, size_t p_size) {
  FuzzedDataProvider provider(p_data, p_size);
  zor::Array<uint8_t>* output = new zor::Array<uint8_t>();
  zor::JsonWriter* writer = new zor::JsonWriter();
  writer->setOutputData(output);
  const std::vector<Member> written = writeMembers(provider, writer, 0, true);
  writer->release();

  zor::JsonParser* parser = new zor::JsonParser();
  parser->setInputData(output);
  output->release();
  ZOR_FUZZ_CHECK(parser->parse());
  compare(written, parser->getElementTree());
  parser->release();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size) {
  static const std::vector<fuzz_generated::Level> NESTINGS = {{{'{', '"', 'a', '"', ':'}, {'}'}}, {{'['}, {']'}}, {{'{', '"', 'a', '"', ':', '['}, {']', '}'}}};
  return runTreeFuzzInput(p_data, p_size, &checkAnyBytes, &checkWrittenDocument, NESTINGS);
}
