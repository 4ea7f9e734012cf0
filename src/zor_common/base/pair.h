// A pair of values, used as a key of the registries (GUID and type name) and as a result type.
#pragma once

namespace zor {

template <typename A, typename B>
struct Pair {
  A m_first;
  B m_second;

  Pair() : m_first(), m_second() {}
  Pair(const A& p_first, const B& p_second) : m_first(p_first), m_second(p_second) {}

  // Compared member by member, the second only when the first ones are equal.
  bool operator==(const Pair& p_other) const { return m_first == p_other.m_first && m_second == p_other.m_second; }
  bool operator!=(const Pair& p_other) const { return !(*this == p_other); }
  bool operator<(const Pair& p_other) const {
    if (m_first < p_other.m_first) return true;
    if (p_other.m_first < m_first) return false;
    return m_second < p_other.m_second;
  }
};

}  // namespace zor
