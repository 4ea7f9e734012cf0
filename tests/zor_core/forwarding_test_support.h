// Shared by the wrapper tests of interfaces whose implementations live in later modules: a
// recorder that the fakes behind the wrappers note each call in (its name and its arguments as
// words), a companion that records the level services run on it, and the check that a wrapper's
// level services run on the companion its getter hands out.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

#include "zor_common/base/types.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/object_reserved.h"
#include "zor_core/wrapper_test_support.h"

namespace zor_core_test {

struct RecordedCall {
  std::string m_name;
  std::vector<uint64_t> m_words;
};

inline std::vector<RecordedCall>& getRecordedCalls() {
  static std::vector<RecordedCall> s_calls;
  return s_calls;
}

// A scalar argument is its value (a float its bits), a pointer its address, anything passed by
// reference the address of the object referred to, so a forwarded reference shows as the
// caller's own object.
template <typename T>
uint64_t toWord(const T& p_value) {
  if constexpr (std::is_pointer_v<T>) {
    return reinterpret_cast<uintptr_t>(p_value);
  } else if constexpr (std::is_same_v<T, float>) {
    uint32_t bits;
    memcpy(&bits, &p_value, sizeof(bits));
    return bits;
  } else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
    return static_cast<uint64_t>(p_value);
  } else {
    return reinterpret_cast<uintptr_t>(&p_value);
  }
}

template <typename... A>
void recordCall(const char* p_name, const A&... p_arguments) {
  getRecordedCalls().push_back({p_name, {toWord(p_arguments)...}});
}

// Notes the enclosing operation with the given arguments.
#define ZOR_RECORD(...) zor_core_test::recordCall(__func__ __VA_OPT__(, ) __VA_ARGS__)

// A companion whose services only note that they ran, and on what.
class RecordingReserved : public zor::ObjectReserved {
 public:
  void init_This() override { ZOR_RECORD(); }
  void release_This() override { ZOR_RECORD(); }
  void copy_This(const zor::IObject* p_src) override { ZOR_RECORD(p_src); }
  bool_t readSerialized_This(zor::IDeserializer* p_deserializer) override {
    ZOR_RECORD(p_deserializer);
    return TRUE;
  }
  bool_t writeSerialized_This(zor::ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                              bool_t& p_flag) override {
    ZOR_RECORD(p_serializer, p_attributePass, p_structurePass, &p_flag);
    return TRUE;
  }
  void destroy() override {}
};

// The names of the calls recorded since the last clear.
inline std::vector<std::string> getRecordedNames() {
  std::vector<std::string> names;
  for (const RecordedCall& call : getRecordedCalls()) {
    names.push_back(call.m_name);
  }
  return names;
}

// The level services of wrapper W, each run on the companion that p_getter of the inner object
// hands out: init_This and release_This, and where W has them the copy form (with the source's
// inner object) and the read and write forms (with their arguments unchanged).
template <typename W>
void expectLevelServices(W* p_wrapper, const W* p_source, const zor::IObject* p_sourceInner, const char* p_getter) {
  const std::vector<std::string> expectedInit = {p_getter, "init_This"};
  getRecordedCalls().clear();
  p_wrapper->init_This();
  EXPECT_EQ(getRecordedNames(), expectedInit);
  const std::vector<std::string> expectedRelease = {p_getter, "release_This"};
  getRecordedCalls().clear();
  p_wrapper->release_This();
  EXPECT_EQ(getRecordedNames(), expectedRelease);
  if constexpr (requires { p_wrapper->copy_Backwards(p_source); }) {
    getRecordedCalls().clear();
    p_wrapper->copy_Backwards(p_source);
    ASSERT_EQ(getRecordedNames(), (std::vector<std::string>{p_getter, "copy_This"}));
    EXPECT_EQ(getRecordedCalls()[1].m_words, std::vector<uint64_t>{toWord(p_sourceInner)});
  }
  if constexpr (requires { p_wrapper->readSerialized_Backwards(nullptr); }) {
    zor::IDeserializer* deserializer = reinterpret_cast<zor::IDeserializer*>(0xD5);
    zor::ISerializer* serializer = reinterpret_cast<zor::ISerializer*>(0x5E);
    bool_t flag = FALSE;
    getRecordedCalls().clear();
    EXPECT_EQ(p_wrapper->readSerialized_Backwards(deserializer), TRUE);
    ASSERT_EQ(getRecordedNames(), (std::vector<std::string>{p_getter, "readSerialized_This"}));
    EXPECT_EQ(getRecordedCalls()[1].m_words, std::vector<uint64_t>{toWord(deserializer)});
    getRecordedCalls().clear();
    EXPECT_EQ(p_wrapper->writeSerialized_Backwards(serializer, TRUE, FALSE, flag), TRUE);
    ASSERT_EQ(getRecordedNames(), (std::vector<std::string>{p_getter, "writeSerialized_This"}));
    EXPECT_EQ(getRecordedCalls()[1].m_words, (std::vector<uint64_t>{toWord(serializer), 1, 0, toWord(&flag)}));
  }
}

}  // namespace zor_core_test
