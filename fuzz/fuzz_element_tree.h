// Shared by the fuzz programs of the element-tree parsers (XML, JSON): the parse of any bytes with
// the checks every tree must pass whatever the format, the ASCII text their writers are fed, and
// the choice, by the first byte, between any bytes and a document the writer wrote.
#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "fuzz_generated.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/text/wrapped_string.h"

// The input a tree was parsed from, and the elements found in it so far.
struct TreeBounds {
  const char* m_begin;
  const char* m_end;
  size_t m_elements;
};

inline void checkViewInside(const TreeBounds& p_bounds, const zor::WrappedString& p_view) {
  if (p_view.getLength() == 0) return;
  ZOR_FUZZ_CHECK(p_view.getData() >= p_bounds.m_begin && p_view.getData() + p_view.getLength() <= p_bounds.m_end);
}

// The element's name, content and attributes lie inside the input.
template <typename E>
void checkElementViews(const TreeBounds& p_bounds, const E* p_element) {
  checkViewInside(p_bounds, p_element->getName());
  checkViewInside(p_bounds, p_element->getContent());
  const zor::HashMap<zor::WrappedString, zor::WrappedString>& attributes = p_element->getAttributes();
  for (auto it = attributes.beginConst(); it != attributes.endConst(); ++it) {
    checkViewInside(p_bounds, it->m_first);
    checkViewInside(p_bounds, it->m_second);
  }
}

// Parses any bytes with a new P: the parse succeeds exactly when there is a tree, its root is
// nameless and empty, p_checkTree(bounds, root) walks it counting the elements, and each element
// used up at least one byte of the input.
template <typename P, typename F>
void checkParseOfAnyBytes(const uint8_t* p_data, size_t p_size, F p_checkTree) {
  // An exactly sized copy, so that a read beyond the input is a read beyond the allocation.
  std::vector<uint8_t> bytes(p_data, p_data + p_size);
  zor::Array<uint8_t>* input = new zor::Array<uint8_t>();
  input->bindFixedSizeData(bytes.data(), bytes.size());
  P* parser = new P();
  parser->setInputData(input);
  input->release();
  const bool_t parsed = parser->parse();
  const auto* root = parser->getElementTree();
  ZOR_FUZZ_CHECK(parsed ? root != nullptr : root == nullptr);
  if (root != nullptr) {
    ZOR_FUZZ_CHECK(root->getName().getLength() == 0 && root->getContent().getLength() == 0);
    TreeBounds bounds = {reinterpret_cast<const char*>(bytes.data()),
                         reinterpret_cast<const char*>(bytes.data()) + p_size, 0};
    p_checkTree(bounds, root);
    ZOR_FUZZ_CHECK(bounds.m_elements <= p_size);
  }
  parser->release();
}

// Any ASCII text but NUL, up to p_maxLength bytes: quotes, backslashes, brackets, commas, colons
// and line breaks included.
inline std::string takeAsciiText(FuzzedDataProvider& p_provider, size_t p_maxLength) {
  std::string text = p_provider.ConsumeRandomLengthString(p_maxLength);
  for (char& character : text) character = static_cast<char>(1 + static_cast<unsigned char>(character) % 127);
  return text;
}

// The first byte chooses the check that the rest of the input feeds: with its low bit clear, any
// bytes, taken as they are or, with the next bit set, grown into a larger and deeper text with
// p_nestings (fuzz_generated.h); with it set, a document the writer wrote.
inline int runTreeFuzzInput(const uint8_t* p_data, size_t p_size, void (*p_checkAnyBytes)(const uint8_t*, size_t),
                            void (*p_checkWrittenDocument)(const uint8_t*, size_t),
                            const std::vector<fuzz_generated::Level>& p_nestings) {
  if (p_size == 0) return 0;
  if ((p_data[0] & 1) != 0) {
    p_checkWrittenDocument(p_data + 1, p_size - 1);
  } else if ((p_data[0] & 2) != 0) {
    FuzzedDataProvider provider(p_data + 1, p_size - 1);
    const std::string grown = fuzz_generated::generateText(provider, p_nestings);
    p_checkAnyBytes(reinterpret_cast<const uint8_t*>(grown.data()), grown.size());
  } else {
    p_checkAnyBytes(p_data + 1, p_size - 1);
  }
  return 0;
}
