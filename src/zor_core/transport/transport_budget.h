// A bound that the receivers of several transports share: what their partly received messages
// count (each its declared sections and its fixed cost, as TransportLimits counts them) stays
// within one limit across all of them, so that many peers together cannot make the process hold
// what each of them alone would be refused. The server transports of a process share its server
// budget; a receiver that would pass the budget refuses the message that asks for it, as it
// refuses one over its own limits.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/zor_threading/mutex.h"

namespace zor {

class TransportBudget {
 public:
  // Four of the largest sections: what one authenticated connection's own limits allow, so a
  // single connection keeps them whole and any number of connections together hold no more.
  static constexpr uint64_t DEFAULT_LIMIT = 4ull * 256 * 1024 * 1024;

  explicit TransportBudget(uint64_t p_limit = DEFAULT_LIMIT);
  TransportBudget(const TransportBudget&) = delete;
  TransportBudget& operator=(const TransportBudget&) = delete;

  // Takes p_bytes from the budget; false, taking nothing, when the bytes in use would pass the
  // limit.
  bool_t take(uint64_t p_bytes);
  // Gives back bytes taken before; giving back more than is in use is a failed assertion.
  void giveBack(uint64_t p_bytes);
  uint64_t getBytesInUse() const;
  uint64_t getLimit() const;
  // A lower limit refuses what is asked from now on; what is held stays until it is given back.
  void setLimit(uint64_t p_limit);

 private:
  mutable Mutex m_mutex;
  uint64_t m_bytesInUse;
  uint64_t m_limit;
};

// The budget of every server transport of the process: the address space they fill is the
// process's, so the budget is too. Made on the first call, from whichever thread comes first, and
// never released; every call returns the same one.
TransportBudget* zor_getServerTransportBudget();

}  // namespace zor
