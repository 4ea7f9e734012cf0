// The wrapper level of IVertexAttributesLayout: each operation of its list forwards to the inner
// object with the same arguments and returns its result unchanged, checking nothing.
// WVertexAttributesLayoutT<I, B> is that level for a class handed out as I that wraps a B;
// WVertexAttributesLayout wraps and is handed out as IVertexAttributesLayout itself. The inner
// object is the graphics module's VertexAttributesLayout, created from its slot in the graphics
// table.
//
// Its level services run on the inner object's companion for VertexAttributesLayout: init_This and
// release_This act on that level only, the copy, read and write forms on every level of the inner
// object up to it, base level first.
#pragma once

#include "zor_common/application/object_factory_slots_graphics.h"
#include "zor_common/graphics/materials/i_vertex_attributes_layout.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_object_t.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename I, typename B = I>
class WVertexAttributesLayoutT : public WObjectT<I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_VERTEX_ATTRIBUTES_LAYOUT_OPERATIONS)

  ZOR_WRAPPER_LEVEL_SERVICES(WVertexAttributesLayoutT, getVertexAttributesLayoutReserved)
};

typedef WVertexAttributesLayoutT<IVertexAttributesLayout> WVertexAttributesLayout;

}  // namespace zor
