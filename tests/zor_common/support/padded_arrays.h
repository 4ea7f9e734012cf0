// Arrays of a shape whose elements are built over storage filled with different bytes first, so
// that two arrays of equal elements differ in the padding between the elements' fields, which no
// constructor writes. The allocator of a build fills fresh memory with one byte or leaves it as
// it was; these fill it on purpose.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <new>
#include <string>
#include <vector>

#include "zor_common/containers/array.h"

namespace zor_test {

// Builds element i at p_place, field by field: a copy of a whole element could bring its padding.
template <typename E>
using MakeElement = std::function<void(void* p_place, size_t p_index)>;

template <typename E>
class FilledStorage {
 public:
  FilledStorage(size_t p_count, unsigned char p_fill, const MakeElement<E>& p_make)
      : m_bytes(p_count * sizeof(E), p_fill), m_count(p_count) {
    for (size_t i = 0; i < p_count; ++i) {
      p_make(m_bytes.data() + i * sizeof(E), i);
    }
  }
  FilledStorage(const FilledStorage&) = delete;
  FilledStorage& operator=(const FilledStorage&) = delete;
  ~FilledStorage() {
    for (size_t i = 0; i < m_count; ++i) {
      elements()[i].~E();
    }
  }

  E* elements() { return std::launder(reinterpret_cast<E*>(m_bytes.data())); }
  const std::vector<unsigned char>& bytes() const { return m_bytes; }
  size_t count() const { return m_count; }

 private:
  // operator new's alignment serves every element type here.
  std::vector<unsigned char> m_bytes;
  size_t m_count;
};

template <typename E>
struct PaddedArrayCase {
  std::string m_name;
  MakeElement<E> m_left;
  MakeElement<E> m_right;
  bool m_equal;
};

// Each case's two shapes differ only in p_member, whose p_count elements the case builds over
// zeros on the left and over 0xA5 on the right.
template <typename S, typename E>
void expectArraysCompareByFields(zor::Array<E> S::*p_member, size_t p_count,
                                 const std::vector<PaddedArrayCase<E>>& p_cases) {
  for (const PaddedArrayCase<E>& testCase : p_cases) {
    FilledStorage<E> left(p_count, 0x00, testCase.m_left);
    FilledStorage<E> right(p_count, 0xA5, testCase.m_right);
    ASSERT_NE(left.bytes(), right.bytes()) << testCase.m_name << ": the elements leave no padding";
    S a;
    S b;
    (a.*p_member).bindFixedSizeData(left.elements(), p_count);
    (b.*p_member).bindFixedSizeData(right.elements(), p_count);
    EXPECT_EQ(a == b ? true : false, testCase.m_equal) << testCase.m_name;
    EXPECT_EQ(b == a ? true : false, testCase.m_equal) << testCase.m_name;
    // A copy is built in storage of its own and must stay equal to what it copied.
    const S copied(b);
    EXPECT_EQ(copied == a ? true : false, testCase.m_equal) << testCase.m_name;
  }
}

}  // namespace zor_test
