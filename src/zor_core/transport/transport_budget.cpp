/*
 * One mutex guards both the count and the limit, so each check and its update happen as one step.
 */
#include "zor_core/transport/transport_budget.h"

#include "zor_common/base/log.h"
#include "zor_common/zor_threading/mutex_guard.h"

namespace zor {

TransportBudget::TransportBudget(uint64_t p_limit) : m_mutex(), m_bytesInUse(0), m_limit(p_limit) {}

bool_t TransportBudget::take(uint64_t p_bytes) {
  const MutexGuard guard(m_mutex);
  // Subtracting from the limit avoids a sum that could wrap; the first test keeps the subtraction
  // from going below zero. With limit 100 and 70 in use, 30 is taken and 31 refused.
  if (p_bytes > m_limit || m_bytesInUse > m_limit - p_bytes) {
    return FALSE;
  }
  m_bytesInUse += p_bytes;
  return TRUE;
}

void TransportBudget::giveBack(uint64_t p_bytes) {
  const MutexGuard guard(m_mutex);
  ZOR_ASSERT(p_bytes <= m_bytesInUse);
  m_bytesInUse -= p_bytes;
}

uint64_t TransportBudget::getBytesInUse() const {
  const MutexGuard guard(m_mutex);
  return m_bytesInUse;
}

uint64_t TransportBudget::getLimit() const {
  const MutexGuard guard(m_mutex);
  return m_limit;
}

void TransportBudget::setLimit(uint64_t p_limit) {
  const MutexGuard guard(m_mutex);
  m_limit = p_limit;
}

TransportBudget* zor_getServerTransportBudget() {
  // The language runs this initialization once, even when threads race here.
  static TransportBudget* const s_budget = new TransportBudget();
  return s_budget;
}

}  // namespace zor
