#include "zor_common/records/request_type_enum.h"

namespace {

constexpr uint8_t FIRST_NUMBERED_LEVEL = static_cast<uint8_t>(zor::RequestTypeEnum::OPTIONAL_1);
constexpr uint8_t LAST_NUMBERED_LEVEL = static_cast<uint8_t>(zor::RequestTypeEnum::MANDATORY_16);

}  // namespace

uint8_t zor_getRequestPriority(zor::RequestTypeEnum p_request) {
  const uint8_t value = static_cast<uint8_t>(p_request);
  if (value < FIRST_NUMBERED_LEVEL || value > LAST_NUMBERED_LEVEL) {
    return 0;
  }
  return static_cast<uint8_t>((value - 1) / 2);
}

zor::bool_t zor_isRequestMandatory(zor::RequestTypeEnum p_request) {
  const uint8_t value = static_cast<uint8_t>(p_request);
  return (value >= static_cast<uint8_t>(zor::RequestTypeEnum::MANDATORY) && value <= LAST_NUMBERED_LEVEL &&
          value % 2 == 0)
             ? TRUE
             : FALSE;
}
