// The cast the frame walks make of every node they pass (a child node to the element interface, an
// element to the instance, multi-aspect or shape interface its class may have). The general cast
// walks the class graph comparing type names at each step, once per node and frame. Yet where the
// target interface sits relative to the object is fixed by the object's dynamic class and by which
// of its subobjects the pointer designates (its distance from the complete object): a class with
// several interfaces, or with several copies of a base, is reached through different distances
// and each is its own entry. So the cast runs once per such pair, target and thread, and its
// answer, the distance to the target or "not one", is kept in a small table of this thread's own:
// no lock, nothing allocated, and a pair pushed out of the table is only cast again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <typeinfo>

namespace zor {

template <typename To, typename From>
To* zor_engineCast(From* p_object) {
  if (p_object == nullptr) {
    return nullptr;
  }
  struct Known {
    const std::type_info* m_type = nullptr;
    std::ptrdiff_t m_fromComplete = 0;
    std::ptrdiff_t m_toTarget = 0;
    bool m_target = false;
  };
  constexpr std::size_t kKnownCount = 16;
  thread_local Known t_known[kKnownCount];
  const std::type_info* type = &typeid(*p_object);
  const char* const at = reinterpret_cast<const char*>(p_object);
  const std::ptrdiff_t fromComplete = at - static_cast<const char*>(dynamic_cast<const void*>(p_object));
  const std::size_t slot =
      (reinterpret_cast<std::uintptr_t>(type) / alignof(std::type_info) + static_cast<std::size_t>(fromComplete)) %
      kKnownCount;
  Known& known = t_known[slot];
  if (known.m_type != type || known.m_fromComplete != fromComplete) {
    To* target = dynamic_cast<To*>(p_object);
    known.m_type = type;
    known.m_fromComplete = fromComplete;
    known.m_target = target != nullptr;
    known.m_toTarget = target != nullptr ? reinterpret_cast<const char*>(target) - at : 0;
    return target;
  }
  return known.m_target ? reinterpret_cast<To*>(const_cast<char*>(at) + known.m_toTarget) : nullptr;
}

}  // namespace zor
