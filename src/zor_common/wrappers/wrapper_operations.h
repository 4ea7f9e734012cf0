// The wrapper level's half of an interface's operation list (see
// zor_common/object/interface_operations.h): each operation forwards to the inner object with the
// same arguments and hands its result back unchanged, checking nothing. A wrapper whose operation
// does more than forward writes that one in a level derived from the forwarding one.
#pragma once

#include "zor_common/object/interface_operations.h"

#define ZOR_FORWARD_OPERATION(p_kind, p_result, p_name, p_parameters, p_arguments, p_const) \
  ZOR_OPERATION_ATTRIBUTE_##p_kind ZOR_OPERATION_TYPE(p_result) p_name p_parameters p_const override {  \
    return this->m_interfaceObject->p_name p_arguments;                                                \
  }

// Inside a wrapper level derived from WObjectT (or a level over it): the forwarding of p_list.
#define ZOR_FORWARD_OPERATIONS(p_list) p_list(ZOR_FORWARD_OPERATION)
