// Shared by the tests of the 2D and 3D scene documents: documents read back as an interface, a
// stretch of a document's text replaced, and clones seen as their interface.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "zor_common/object/i_object.h"
#include "zor_project/element/element_test_support.h"
#include "zor_project/project_test_support.h"

namespace zor_scene_document_test {

// The document's root as I, with one reference, or null when it does not read or is no I.
template <typename I>
I* readAs(const char* p_deserializer, const std::string& p_bytes) {
  zor::IObject* object = zor_element_test::readDocument(p_deserializer, p_bytes);
  I* typed = object != nullptr ? dynamic_cast<I*>(object) : nullptr;
  if (typed == nullptr && object != nullptr) {
    object->release();
  }
  return typed;
}

// p_text with its first p_from replaced by p_to; a missing p_from fails the test.
inline std::string replacedOnce(std::string p_text, const std::string& p_from, const std::string& p_to) {
  const size_t at = p_text.find(p_from);
  EXPECT_NE(at, std::string::npos) << p_from << " in " << p_text;
  if (at != std::string::npos) {
    p_text.replace(at, p_from.size(), p_to);
  }
  return p_text;
}

template <typename I>
I* cloneOf(const I* p_object) {
  zor::IObject* copy = p_object->clone();
  I* typed = copy != nullptr ? dynamic_cast<I*>(copy) : nullptr;
  EXPECT_NE(typed, nullptr);
  return typed;
}

}  // namespace zor_scene_document_test
