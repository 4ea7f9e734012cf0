// Shared by the sorted collection tests: three keys of each collection key type in ascending
// order as the sorted maps order them, and the key's form in class names. Texts order by length
// first, GUIDs by their first eight bytes read as a little-endian number, pointers by address
// (the pointer keys are addresses into static storage and are never read through).
#pragma once

#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "zor_common/base/guid.h"
#include "zor_common/object/i_object.h"
#include "zor_common/text/string.h"
#include "zor_common/text/wrapped_string.h"
#include "zor_core/collections/support/collection_test_support.h"

namespace zor_core_test {

template <typename K>
struct SortedKeys;

template <>
struct SortedKeys<int> {
  static std::vector<int> ascending() { return {-1, 0, 7}; }
  static const char* form() { return "int32"; }
};
template <>
struct SortedKeys<long> {
  static std::vector<long> ascending() { return {-5000000000L, 1, 5000000000L}; }
  static const char* form() { return "int64"; }
};
template <>
struct SortedKeys<unsigned int> {
  static std::vector<unsigned int> ascending() { return {0u, 7u, 4294967295u}; }
  static const char* form() { return "uint32"; }
};
template <>
struct SortedKeys<unsigned long> {
  static std::vector<unsigned long> ascending() { return {0ul, 1ul, 18446744073709551615ul}; }
  static const char* form() { return "uint64"; }
};
template <>
struct SortedKeys<float> {
  static std::vector<float> ascending() { return {-1.5f, 0.0f, 2.25f}; }
  static const char* form() { return "float"; }
};
template <>
struct SortedKeys<double> {
  static std::vector<double> ascending() { return {-1.5, 0.0, 1e300}; }
  static const char* form() { return "double"; }
};
// "b" before "aa" before "ab": the length decides first.
template <>
struct SortedKeys<zor::String> {
  static std::vector<zor::String> ascending() { return {zor::String("b"), zor::String("aa"), zor::String("ab")}; }
  static const char* form() { return "String"; }
};
template <>
struct SortedKeys<zor::WrappedString> {
  static std::vector<zor::WrappedString> ascending() {
    return {zor::WrappedString("", 0), zor::WrappedString("b", 1), zor::WrappedString("aa", 2)};
  }
  static const char* form() { return "WrappedString"; }
};
// Byte 0 set sorts before byte 7 set, although the text form says otherwise; byte 8 decides on a
// tie of the first eight.
template <>
struct SortedKeys<zor::GUID_t> {
  static std::vector<zor::GUID_t> ascending() {
    zor::GUID_t low, middle, high;
    memset(&low, 0, sizeof(low));
    memset(&middle, 0, sizeof(middle));
    memset(&high, 0, sizeof(high));
    low.m_bytes[8] = 1;
    middle.m_bytes[0] = 1;
    high.m_bytes[7] = 1;
    return {low, middle, high};
  }
  static const char* form() { return "guid"; }
};
inline unsigned char g_keyBytes[3];
template <>
struct SortedKeys<unsigned char*> {
  static std::vector<unsigned char*> ascending() { return {&g_keyBytes[0], &g_keyBytes[1], &g_keyBytes[2]}; }
  static const char* form() { return "uint8 *"; }
};
inline zor::String g_keyStrings[3];
template <>
struct SortedKeys<zor::String*> {
  static std::vector<zor::String*> ascending() { return {&g_keyStrings[0], &g_keyStrings[1], &g_keyStrings[2]}; }
  static const char* form() { return "String *"; }
};
alignas(8) inline unsigned char g_keyObjects[3 * 8];
template <>
struct SortedKeys<zor::IObject*> {
  static std::vector<zor::IObject*> ascending() {
    return {reinterpret_cast<zor::IObject*>(&g_keyObjects[0]), reinterpret_cast<zor::IObject*>(&g_keyObjects[8]),
            reinterpret_cast<zor::IObject*>(&g_keyObjects[16])};
  }
  static const char* form() { return "Object *"; }
};

}  // namespace zor_core_test
