// The cast made of every node a walk passes (a child node to the element interface, an element to
// the instance, multi-aspect, shape or view item interface its class may have). The general cast
// walks the class graph comparing type names at each step, once per node and pass. Yet where the
// target interface sits relative to the object is fixed by the object's dynamic class and by which
// of its subobjects the pointer designates (its distance from the complete object): a class with
// several interfaces, or with several copies of a base, is reached through different distances and
// each is its own entry. So the cast runs once per such pair, target and thread, and its answer,
// the distance to the target or "not one", is kept in a small table of this thread's own: no lock,
// nothing allocated, and a pair pushed out of the table is only cast again.
//
// A class check (the object's class GUID, say) may be added: it is asked only when the cast runs,
// so it must answer alike for every object of one dynamic class.
#pragma once

#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace zor {

struct CachedCastAnyClass {
  template <typename From>
  bool operator()(From*) const {
    return true;
  }
};

template <typename To, typename ClassCheck = CachedCastAnyClass, typename From>
To* zor_cachedCast(From* p_object, ClassCheck p_classCheck = ClassCheck()) {
  if (p_object == nullptr) {
    return nullptr;
  }
  struct Known {
    const std::type_info* m_type = nullptr;
    std::ptrdiff_t m_fromComplete = 0;
    std::ptrdiff_t m_toTarget = 0;
    bool m_target = false;
  };
  constexpr unsigned kKnownBits = 5;
  thread_local Known t_known[std::size_t(1) << kKnownBits];
  const std::type_info* type = &typeid(*p_object);
  const char* const at = reinterpret_cast<const char*>(p_object);
  const std::ptrdiff_t fromComplete = at - static_cast<const char*>(dynamic_cast<const void*>(p_object));
  // The type records of one program lie a few words apart: a multiplicative hash spreads them
  // over the table where their plain address would crowd a few slots.
  const std::uint64_t key = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(type)) ^
                            (static_cast<std::uint64_t>(fromComplete) << 32);
  const std::size_t slot = static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ULL) >> (64 - kKnownBits));
  Known& known = t_known[slot];
  if (known.m_type != type || known.m_fromComplete != fromComplete) {
    To* target = p_classCheck(p_object) ? dynamic_cast<To*>(p_object) : nullptr;
    known.m_type = type;
    known.m_fromComplete = fromComplete;
    known.m_target = target != nullptr;
    known.m_toTarget = target != nullptr ? reinterpret_cast<const char*>(target) - at : 0;
    return target;
  }
  return known.m_target ? reinterpret_cast<To*>(const_cast<char*>(at) + known.m_toTarget) : nullptr;
}

}  // namespace zor
