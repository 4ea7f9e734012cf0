// The level of a feature in a proposal of transport or codec negotiation: not offered, offered, or
// required by the proposing side. Unlike a request level it carries no priority.
#pragma once

#include <cstdint>

namespace zor {

// One byte like the request level it is matched against.
enum class ProposalTypeEnum : uint8_t { NONE = 0, OPTIONAL = 1, MANDATORY = 2 };

}  // namespace zor
