// The interface of a GPU read-back context: what a shared texture uses to bring its pixels into
// system memory on the graphics adapter it was created on. Device modules extend it through its
// wrapper.
//
// The operations follow IObject's and their order is frozen: objects cross between the program
// and its plug-ins.
#pragma once

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/object/i_object.h"
#include "zor_common/object/interface_operations.h"
#include "zor_common/reflection/interface_traits.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/text/string.h"

namespace zor {

// The object services a wrapper runs on the read-back context level, which has no state to copy or
// serialize. The order of the operations is a dispatch-table layout shared with the plug-ins: it
// is frozen.
class ReadbackContextReserved {
 public:
  virtual ~ReadbackContextReserved() = 0;

  virtual void init_This() = 0;
  virtual void release_This() = 0;
  virtual void destroy() = 0;
};

inline ReadbackContextReserved::~ReadbackContextReserved() {}

#define ZOR_READBACK_CONTEXT_OPERATIONS(X)                                                                             \
  X(PLAIN, uint64_t, getAdapterID, (), (), const)                                                                      \
  /* p_device is the graphics API's device object. */                                                                  \
  X(CHECKED, bool_t, initialize, (void* p_device), (p_device), )                                                       \
  X(PLAIN, ReadbackContextReserved*, getReadbackContextReserved, (), (), const)

ZOR_DECLARE_INTERFACE(IReadbackContext, IObject, ZOR_READBACK_CONTEXT_OPERATIONS)

}  // namespace zor

ZOR_INTERFACE_TRAITS(IReadbackContext, "ReadbackContext", Picture, READBACK_CONTEXT)
