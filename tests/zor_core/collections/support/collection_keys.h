// Shared by the keyed collection tests: three distinct keys of each non-GUID key type, and the texts that
// name the key in class names and template type names.
#pragma once

#include <cstring>

#include "zor_common/object/i_object.h"
#include "zor_common/text/string.h"
#include "zor_common/text/wrapped_string.h"

namespace zor_core_test {

template <typename K>
struct CollectionKeys;

template <typename K>
struct NumericKeys {
  static K key(int p_index) { return static_cast<K>(p_index + 1); }
};
template <>
struct CollectionKeys<int> : NumericKeys<int> {
  static constexpr const char* FORM = "int32";
  static constexpr const char* LABEL = "int32";
};
template <>
struct CollectionKeys<long> : NumericKeys<long> {
  static constexpr const char* FORM = "int64";
  static constexpr const char* LABEL = "int64";
};
template <>
struct CollectionKeys<unsigned int> : NumericKeys<unsigned int> {
  static constexpr const char* FORM = "uint32";
  static constexpr const char* LABEL = "uint32";
};
template <>
struct CollectionKeys<unsigned long> : NumericKeys<unsigned long> {
  static constexpr const char* FORM = "uint64";
  static constexpr const char* LABEL = "uint64";
};
template <>
struct CollectionKeys<float> : NumericKeys<float> {
  static constexpr const char* FORM = "float";
  static constexpr const char* LABEL = "float";
};
template <>
struct CollectionKeys<double> : NumericKeys<double> {
  static constexpr const char* FORM = "double";
  static constexpr const char* LABEL = "double";
};
template <>
struct CollectionKeys<zor::String> {
  static constexpr const char* FORM = "String";
  static constexpr const char* LABEL = "String";
  static zor::String key(int p_index) { return zor::String(TEXTS[p_index]); }
  static constexpr const char* TEXTS[3] = {"alpha", "beta", "gamma"};
};
template <>
struct CollectionKeys<zor::WrappedString> {
  static constexpr const char* FORM = "WrappedString";
  static constexpr const char* LABEL = "WrappedString";
  // Views of separate copies of the texts: equal keys are equal by content.
  static zor::WrappedString key(int p_index) {
    static char s_texts[2][3][8] = {{"alpha", "beta", "gamma"}, {"alpha", "beta", "gamma"}};
    static int s_turn = 0;
    const char* text = s_texts[s_turn++ % 2][p_index];
    return zor::WrappedString(text, strlen(text));
  }
};
// The pointer keys are addresses only: they point into one array and are never read.
template <typename T>
struct PointerKeys {
  static T* key(int p_index) {
    static unsigned char s_targets[3];
    return reinterpret_cast<T*>(&s_targets[p_index]);
  }
};
template <>
struct CollectionKeys<unsigned char*> : PointerKeys<unsigned char> {
  static constexpr const char* FORM = "uint8 *";
  static constexpr const char* LABEL = "uint8Ptr";
};
template <>
struct CollectionKeys<zor::String*> : PointerKeys<zor::String> {
  static constexpr const char* FORM = "String *";
  static constexpr const char* LABEL = "StringPtr";
};
template <>
struct CollectionKeys<zor::IObject*> : PointerKeys<zor::IObject> {
  static constexpr const char* FORM = "Object *";
  static constexpr const char* LABEL = "ObjectPtr";
};

}  // namespace zor_core_test
