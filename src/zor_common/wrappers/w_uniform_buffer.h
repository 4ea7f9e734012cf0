// The wrapper level of IUniformBuffer: each operation of its list forwards to the inner object
// with the same arguments and returns its result unchanged, checking nothing. WUniformBufferT<I,
// B> is that level for a class handed out as I that wraps a B; WUniformBuffer wraps and is handed
// out as IUniformBuffer itself. The inner object is the graphics module's UniformBuffer, created
// from its slot in the graphics table.
//
// Its level services run on the inner object's companion for UniformBuffer: init_This and
// release_This act on that level only, the copy, read and write forms on every level of the inner
// object up to it, base level first.
#pragma once

#include "zor_common/application/object_factory_slots_graphics.h"
#include "zor_common/graphics/materials/i_uniform_buffer.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_object_t.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename I, typename B = I>
class WUniformBufferT : public WObjectT<I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_UNIFORM_BUFFER_OPERATIONS)

  ZOR_WRAPPER_LEVEL_SERVICES(WUniformBufferT, getUniformBufferReserved)
};

typedef WUniformBufferT<IUniformBuffer> WUniformBuffer;

}  // namespace zor
