// The level of a request in transport and codec negotiation: not wanted, wanted, required, or
// wanted or required with a priority from 1 to 16 (a lower number is placed first). It is the one
// level type of the whole system.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"

namespace zor {

// The numbered levels follow the rule OPTIONAL_n = 2n + 1 and MANDATORY_n = 2n + 2.
enum class RequestTypeEnum : uint8_t {
  NONE = 0,
  OPTIONAL = 1,
  MANDATORY = 2,
  OPTIONAL_1 = 3,
  MANDATORY_1 = 4,
  OPTIONAL_2 = 5,
  MANDATORY_2 = 6,
  OPTIONAL_3 = 7,
  MANDATORY_3 = 8,
  OPTIONAL_4 = 9,
  MANDATORY_4 = 10,
  OPTIONAL_5 = 11,
  MANDATORY_5 = 12,
  OPTIONAL_6 = 13,
  MANDATORY_6 = 14,
  OPTIONAL_7 = 15,
  MANDATORY_7 = 16,
  OPTIONAL_8 = 17,
  MANDATORY_8 = 18,
  OPTIONAL_9 = 19,
  MANDATORY_9 = 20,
  OPTIONAL_10 = 21,
  MANDATORY_10 = 22,
  OPTIONAL_11 = 23,
  MANDATORY_11 = 24,
  OPTIONAL_12 = 25,
  MANDATORY_12 = 26,
  OPTIONAL_13 = 27,
  MANDATORY_13 = 28,
  OPTIONAL_14 = 29,
  MANDATORY_14 = 30,
  OPTIONAL_15 = 31,
  MANDATORY_15 = 32,
  OPTIONAL_16 = 33,
  MANDATORY_16 = 34
};

}  // namespace zor

// n for OPTIONAL_n and MANDATORY_n; 0 for NONE, OPTIONAL, MANDATORY and values outside the enum.
uint8_t zor_getRequestPriority(zor::RequestTypeEnum p_request);
// True for MANDATORY and every MANDATORY_n.
zor::bool_t zor_isRequestMandatory(zor::RequestTypeEnum p_request);
