// A table check of a layout value's field paths: each found path must give a new reference of the
// expected type code to the expected field, each missing path no reference.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "zor_common/reflection/variable_reference.h"
#include "zor_common/text/string.h"

namespace zor_test {

struct PathCase {
  const char* m_path;
  int m_code;
  const void* m_field;
};

template <typename V>
void expectPaths(V& p_value, const std::vector<PathCase>& p_found, const std::vector<const char*>& p_missing) {
  for (const PathCase& testCase : p_found) {
    zor::VariableReference* reference = p_value.getVariableReferenceByPath(zor::String(testCase.m_path));
    ASSERT_NE(reference, nullptr) << testCase.m_path;
    EXPECT_EQ(static_cast<int>(reference->getType()), testCase.m_code) << testCase.m_path;
    EXPECT_EQ(reference->getPointer(), testCase.m_field) << testCase.m_path;
    reference->release();
  }
  for (const char* path : p_missing) {
    EXPECT_EQ(p_value.getVariableReferenceByPath(zor::String(path)), nullptr) << path;
  }
}

}  // namespace zor_test
