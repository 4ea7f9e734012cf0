// The recording half of an interface's operation list: OperationRecorder answers an operation by
// noting its key (name and parameter list) and its argument words and handing back a result made
// from the key alone (recording_fakes.h stacks it into a fake of any interface); OperationCaller
// calls one operation through a wrapper and checks that exactly that call reached the fake, with
// the same arguments, and that the fake's result came back.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>


namespace zor_core_test {

struct OperationCall {
  std::string m_key;
  std::vector<uint64_t> m_words;
};

inline std::vector<OperationCall>& getOperationCalls() {
  static std::vector<OperationCall> s_calls;
  return s_calls;
}

inline uint64_t hashKey(const char* p_key) {
  uint64_t hash = 1469598103934665603ull;
  for (const char* c = p_key; *c != '\0'; ++c) {
    hash = (hash ^ static_cast<unsigned char>(*c)) * 1099511628211ull;
  }
  return hash;
}

// Bytes that only stand for objects nobody looks into, at an address chosen by p_index.
inline unsigned char* standInBytes(uint64_t p_index) {
  alignas(64) static unsigned char s_bytes[64 * 64];
  return s_bytes + 64 * (p_index % 64);
}

// A class passed by value shows as its bytes when it is trivially copyable, else as nothing.
template <typename T>
uint64_t valueWord(const T& p_value) {
  if constexpr (std::is_pointer_v<T> || std::is_member_pointer_v<T>) {
    uint64_t word = 0;
    memcpy(&word, &p_value, sizeof(p_value) < sizeof(word) ? sizeof(p_value) : sizeof(word));
    return word;
  } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
    uint64_t word = 0;
    memcpy(&word, &p_value, sizeof(p_value));
    return word;
  } else if constexpr (std::is_trivially_copyable_v<T>) {
    return hashKey(std::string(reinterpret_cast<const char*>(&p_value), sizeof(T)).c_str()) ^ sizeof(T);
  } else {
    return 0;
  }
}

// A parameter declared as a reference is the address of the object referred to, so a forwarded
// reference shows as the caller's own object.
template <typename P>
uint64_t argumentWord(std::remove_reference_t<P>& p_argument) {
  if constexpr (std::is_reference_v<P>) {
    return reinterpret_cast<uintptr_t>(std::addressof(p_argument));
  } else {
    return valueWord(p_argument);
  }
}

template <typename T>
void fillPattern(T& p_value, uint64_t p_seed) {
  if constexpr (std::is_trivially_copyable_v<T> && std::is_class_v<T>) {
    unsigned char* bytes = reinterpret_cast<unsigned char*>(&p_value);
    for (size_t i = 0; i < sizeof(T); ++i) {
      bytes[i] = static_cast<unsigned char>(p_seed + 13 * i);
    }
  }
}

// The value the fake answers for the operation p_key, different from one operation to the next.
template <typename R>
R fakeResult(const char* p_key) {
  const uint64_t hash = hashKey(p_key);
  if constexpr (std::is_reference_v<R>) {
    return *reinterpret_cast<std::remove_reference_t<R>*>(standInBytes(hash));
  } else if constexpr (std::is_pointer_v<R>) {
    return reinterpret_cast<R>(static_cast<uintptr_t>(0x100000 + 64 * (hash % 4096)));
  } else if constexpr (std::is_enum_v<R>) {
    return static_cast<R>(1);
  } else if constexpr (std::is_floating_point_v<R>) {
    return static_cast<R>(0.5 + static_cast<double>(hash % 16));
  } else if constexpr (std::is_arithmetic_v<R>) {
    return static_cast<R>(2 + hash % 90);
  } else {
    R result{};
    fillPattern(result, hash);
    return result;
  }
}

template <typename F>
struct OperationRecorder;

// The helpers are called qualified here and below: an argument of a class template over a type
// that is only declared (a container of a graphics value the recording never looks into) must not
// be instantiated to look for overloads.
template <typename... P>
struct OperationRecorder<void(P...)> {
  template <typename R>
  static R answer(const char* p_key, P... p_arguments) {
    getOperationCalls().push_back({p_key, {zor_core_test::argumentWord<P>(p_arguments)...}});
    if constexpr (!std::is_void_v<R>) {
      return fakeResult<R>(p_key);
    }
  }
};

// An argument of parameter type P that the wrappers only pass on: a scalar chosen by its position,
// a pointer that points nowhere, a reference to bytes nobody reads, or a value-made class.
template <typename P>
struct ArgumentHolder {
  typedef std::remove_cv_t<std::remove_reference_t<P>> Value;

  explicit ArgumentHolder(size_t p_position) {
    if constexpr (std::is_reference_v<P>) {
      m_object = reinterpret_cast<std::remove_reference_t<P>*>(standInBytes(p_position + 7));
    } else if constexpr (std::is_pointer_v<Value>) {
      m_value = reinterpret_cast<Value>(static_cast<uintptr_t>(0x7000 + 0x40 * p_position));
    } else if constexpr (std::is_enum_v<Value>) {
      m_value = static_cast<Value>(p_position % 2);
    } else if constexpr (std::is_floating_point_v<Value>) {
      m_value = static_cast<Value>(1.25 + static_cast<double>(p_position));
    } else if constexpr (std::is_arithmetic_v<Value>) {
      m_value = static_cast<Value>(0x21 + 7 * p_position);
    } else {
      fillPattern(m_value, 0x40 + p_position);
    }
  }
  P get() {
    // An lvalue reference binds without a cast, so a record that is only declared passes too.
    if constexpr (std::is_lvalue_reference_v<P>) {
      return *m_object;
    } else if constexpr (std::is_reference_v<P>) {
      return static_cast<P>(*m_object);
    } else {
      return m_value;
    }
  }
  uint64_t word() {
    if constexpr (std::is_reference_v<P>) {
      return reinterpret_cast<uintptr_t>(m_object);
    } else {
      return valueWord(m_value);
    }
  }

  std::remove_reference_t<P>* m_object = nullptr;
  std::conditional_t<std::is_reference_v<P>, char, Value> m_value{};
};

// The checks every operation shares, compiled once rather than once per operation: the result
// seen through the wrapper, and the one call the fake recorded.
inline void expectSameResultBytes(const void* p_got, const void* p_expected, size_t p_size) {
  EXPECT_EQ(memcmp(p_got, p_expected, p_size), 0) << "the result did not come back unchanged";
}

inline void expectForwardedOnce(const char* p_key, const std::vector<uint64_t>& p_expectedWords) {
  ASSERT_EQ(getOperationCalls().size(), 1u);
  EXPECT_EQ(getOperationCalls()[0].m_key, p_key);
  EXPECT_EQ(getOperationCalls()[0].m_words, p_expectedWords);
}

template <typename R>
void expectSameResult(const R& p_got, const R& p_expected) {
  if constexpr (std::is_trivially_copyable_v<R>) {
    expectSameResultBytes(&p_got, &p_expected, sizeof(R));
  }
}

template <typename R, typename I, typename M, typename... P, size_t... N>
void callAndCheck(I* p_wrapper, M p_member, const char* p_key, std::index_sequence<N...>) {
  std::tuple<ArgumentHolder<P>...> arguments{ArgumentHolder<P>(N)...};
  const std::vector<uint64_t> expectedWords = {std::get<N>(arguments).word()...};
  getOperationCalls().clear();
  if constexpr (std::is_void_v<R>) {
    (p_wrapper->*p_member)(std::get<N>(arguments).get()...);
  } else if constexpr (std::is_reference_v<R>) {
    R result = (p_wrapper->*p_member)(std::get<N>(arguments).get()...);
    const void* got = &result;
    const void* expected = &fakeResult<R>(p_key);
    expectSameResultBytes(&got, &expected, sizeof(got));
  } else {
    const R result = (p_wrapper->*p_member)(std::get<N>(arguments).get()...);
    expectSameResult<R>(result, fakeResult<R>(p_key));
  }
  expectForwardedOnce(p_key, expectedWords);
}

template <typename F>
struct OperationCaller;

template <typename... P>
struct OperationCaller<void(P...)> {
  template <typename R, typename I, typename M>
  static void check(I* p_wrapper, M p_member, const char* p_key) {
    SCOPED_TRACE(p_key);
    zor_core_test::callAndCheck<R, I, M, P...>(p_wrapper, p_member, p_key, std::index_sequence_for<P...>());
  }
};

}  // namespace zor_core_test
