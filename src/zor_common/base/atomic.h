// Interlocked integer functions and the Atomic<T> value built on them. Every operation is one
// sequentially consistent read-modify-write; unsigned values wrap.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "zor_common/base/log.h"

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
}  // namespace detail

// An integer value shared between threads. The value lives in a block of its own from the C
// heap, released through the function recorded at construction, so an Atomic made by one
// deliverable is released correctly by whichever deliverable destroys its owner.
template <typename T>
class Atomic {
 public:
  Atomic() : Atomic(T(0)) {}
  explicit Atomic(T p_value) {
    m_value = static_cast<volatile T*>(malloc(sizeof(T)));
    ZOR_ASSERT(m_value != nullptr);
    m_freeFunction = free;
    *m_value = p_value;
  }
  ~Atomic() { m_freeFunction(const_cast<T*>(m_value)); }
  Atomic(const Atomic&) = delete;
  Atomic& operator=(const Atomic&) = delete;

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

 private:
  volatile T* m_value;
  void (*m_freeFunction)(void*);
};

}  // namespace zor
