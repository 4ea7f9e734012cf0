// Interlocked integer functions and the Atomic<T> value built on them. Every operation is one
// sequentially consistent read-modify-write; unsigned values wrap.
#pragma once

#include <assert.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "zor_common/base/log.h"

#ifdef NDEBUG
// The C library declares its assertion handler only where assert is kept; the counter cell's
// check below is kept in every build.
extern "C" [[noreturn]] void __assert_fail(const char* p_assertion, const char* p_file, unsigned int p_line,
                                           const char* p_function) noexcept;
#endif

#define ZOR_C_ASSERT_TEXT(p_condition) #p_condition
// The C library's assertion, checked in every build. The condition is reported after macro
// expansion ("m_value != __null"): the counter sits below the framework log, which counts on it.
#define ZOR_C_ASSERT_IN(p_condition, p_function) \
  ((p_condition) ? void(0) : __assert_fail(ZOR_C_ASSERT_TEXT(p_condition), __FILE__, __LINE__, (p_function)))

#define ZOR_INTERLOCKED_FAMILY(Name, Type)                                                         \
  inline Type zor_interlockedIncrement##Name(volatile Type* p_value) {                            \
    return __atomic_add_fetch(p_value, 1, __ATOMIC_SEQ_CST);                                      \
  }                                                                                                \
  inline Type zor_interlockedDecrement##Name(volatile Type* p_value) {                            \
    return __atomic_sub_fetch(p_value, 1, __ATOMIC_SEQ_CST);                                      \
  }                                                                                                \
  inline Type zor_interlockedAdd##Name(volatile Type* p_value, Type p_amount) {                   \
    return __atomic_add_fetch(p_value, p_amount, __ATOMIC_SEQ_CST);                               \
  }                                                                                                \
  inline Type zor_interlockedSubtract##Name(volatile Type* p_value, Type p_amount) {              \
    return __atomic_sub_fetch(p_value, p_amount, __ATOMIC_SEQ_CST);                               \
  }                                                                                                \
  inline Type zor_interlockedExchangeAdd##Name(volatile Type* p_value, Type p_amount) {           \
    return __atomic_fetch_add(p_value, p_amount, __ATOMIC_SEQ_CST);                               \
  }                                                                                                \
  inline Type zor_interlockedExchangeSubtract##Name(volatile Type* p_value, Type p_amount) {      \
    return __atomic_fetch_sub(p_value, p_amount, __ATOMIC_SEQ_CST);                               \
  }                                                                                                \
  inline Type zor_interlockedExchange##Name(volatile Type* p_value, Type p_amount) {              \
    return __atomic_exchange_n(p_value, p_amount, __ATOMIC_SEQ_CST);                              \
  }

ZOR_INTERLOCKED_FAMILY(UInt32, uint32_t)
ZOR_INTERLOCKED_FAMILY(Int32, int32_t)
ZOR_INTERLOCKED_FAMILY(UInt64, uint64_t)
ZOR_INTERLOCKED_FAMILY(Int64, int64_t)

#undef ZOR_INTERLOCKED_FAMILY

namespace zor {

namespace detail {
// Picks the interlocked family by the size and signedness of T, so that Atomic works over every
// integer type of 32 or 64 bits (unsigned int, unsigned long, long ...).
template <typename T, int Size = sizeof(T), bool Signed = (T(-1) < T(0))>
struct AtomicOps;

#define ZOR_ATOMIC_OPS(Size, Signed, Name, Native)                                                            \
  template <typename T>                                                                                       \
  struct AtomicOps<T, Size, Signed> {                                                                         \
    typedef volatile Native* Pointer;                                                                         \
    static T increment(volatile T* p) { return T(zor_interlockedIncrement##Name(Pointer(p))); }               \
    static T decrement(volatile T* p) { return T(zor_interlockedDecrement##Name(Pointer(p))); }               \
    static T add(volatile T* p, T v) { return T(zor_interlockedAdd##Name(Pointer(p), Native(v))); }           \
    static T subtract(volatile T* p, T v) { return T(zor_interlockedSubtract##Name(Pointer(p), Native(v))); } \
    static T exchangeAdd(volatile T* p, T v) {                                                                \
      return T(zor_interlockedExchangeAdd##Name(Pointer(p), Native(v)));                                      \
    }                                                                                                         \
    static T exchangeSubtract(volatile T* p, T v) {                                                           \
      return T(zor_interlockedExchangeSubtract##Name(Pointer(p), Native(v)));                                 \
    }                                                                                                         \
    static T exchange(volatile T* p, T v) { return T(zor_interlockedExchange##Name(Pointer(p), Native(v))); } \
  };

ZOR_ATOMIC_OPS(4, false, UInt32, uint32_t)
ZOR_ATOMIC_OPS(4, true, Int32, int32_t)
ZOR_ATOMIC_OPS(8, false, UInt64, uint64_t)
ZOR_ATOMIC_OPS(8, true, Int64, int64_t)

#undef ZOR_ATOMIC_OPS

// Where the counter cells come from: the C heap's malloc. Tests replace it for one call to reach
// the failed-allocation path, which the C heap does not take on demand.
inline void* (*g_atomicCellAllocate)(size_t) = malloc;

// Another home for the counter cells made on one thread (the pooled blocks of a parse): the
// function that gives a cell and the one each such cell is released through.
struct CounterCellSource {
  void* (*m_allocate)(size_t);
  void (*m_release)(void*);
};
// Null (the C heap) unless a scope on this thread installed a source.
inline thread_local const CounterCellSource* t_counterCellSource = nullptr;
}  // namespace detail

// Everything of Atomic<T> but its construction, which Atomic<T> and its unsigned 32-bit form
// each define.
template <typename T>
class AtomicValue {
 public:
  ~AtomicValue() { m_freeFunction(const_cast<T*>(m_value)); }
  AtomicValue(const AtomicValue&) = delete;
  AtomicValue& operator=(const AtomicValue&) = delete;

  T increment() { return detail::AtomicOps<T>::increment(m_value); }
  T decrement() { return detail::AtomicOps<T>::decrement(m_value); }
  T add(T p_amount) { return detail::AtomicOps<T>::add(m_value, p_amount); }
  T subtract(T p_amount) { return detail::AtomicOps<T>::subtract(m_value, p_amount); }
  T exchangeAdd(T p_amount) { return detail::AtomicOps<T>::exchangeAdd(m_value, p_amount); }
  T exchangeSubtract(T p_amount) { return detail::AtomicOps<T>::exchangeSubtract(m_value, p_amount); }
  T exchange(T p_value) { return detail::AtomicOps<T>::exchange(m_value, p_value); }
  // A plain read, as the owners of flags use it at loop boundaries.
  T get() const { return __atomic_load_n(m_value, __ATOMIC_SEQ_CST); }
  volatile T* getPointer() { return m_value; }

 protected:
  // Allocates the cell and stores p_value; a failed allocation ends the process through the C
  // library's assertion, raised in p_function, the constructor that asked.
  AtomicValue(T p_value, const char* p_function) {
    const detail::CounterCellSource* source = detail::t_counterCellSource;
    if (source != nullptr) {
      m_value = static_cast<volatile T*>(source->m_allocate(sizeof(T)));
      m_freeFunction = source->m_release;
    } else {
      m_value = static_cast<volatile T*>(detail::g_atomicCellAllocate(sizeof(T)));
      m_freeFunction = free;
    }
    ZOR_C_ASSERT_IN(m_value != NULL, p_function);
    *m_value = p_value;
  }

 private:
  volatile T* m_value;
  void (*m_freeFunction)(void*);
};

// An integer value shared between threads. The value lives in a block of its own from the C
// heap (or from the source a scope installed on the constructing thread), released through the
// function recorded at construction, so an Atomic made by one deliverable is released correctly
// by whichever deliverable destroys its owner.
template <typename T>
class Atomic : public AtomicValue<T> {
 public:
  Atomic() : Atomic(T(0)) {}
  explicit Atomic(T p_value) : AtomicValue<T>(p_value, ZOR_FUNCTION) {}
};

// The reference counter of every counted value. A class of its own, so that a failed allocation
// names its constructor "zor::Atomic<unsigned int>::Atomic(uint32_t)" rather than the template's.
template <>
class Atomic<uint32_t> : public AtomicValue<uint32_t> {
 public:
  Atomic() : Atomic(0) {}
  explicit Atomic(uint32_t p_value) : AtomicValue<uint32_t>(p_value, ZOR_FUNCTION) {}
};

}  // namespace zor
