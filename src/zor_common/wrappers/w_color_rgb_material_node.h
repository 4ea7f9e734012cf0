// The wrapper level of IColorRGBMaterialNode: each operation of its list forwards to the inner
// object with the same arguments and returns its result unchanged, checking nothing.
// WColorRGBMaterialNodeT<I, B> is that level for a class handed out as I that wraps a B;
// WColorRGBMaterialNode wraps and is handed out as IColorRGBMaterialNode itself. The inner object
// is the graphics module's ColorRGBMaterialNode, created from its slot in the graphics table.
//
// Its level services run on the inner object's companion for ColorRGBMaterialNode: init_This and
// release_This act on that level only, the copy, read and write forms on every level of the inner
// object up to it, base level first.
#pragma once

#include "zor_common/application/object_factory_slots_graphics.h"
#include "zor_common/graphics/materials/i_color_rgb_material_node.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_material_node.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename I, typename B = I>
class WColorRGBMaterialNodeT : public WMaterialNodeT<I, B> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_COLOR_RGB_MATERIAL_NODE_OPERATIONS)

  ZOR_WRAPPER_LEVEL_SERVICES(WColorRGBMaterialNodeT, getColorRGBMaterialNodeReserved)
};

typedef WColorRGBMaterialNodeT<IColorRGBMaterialNode> WColorRGBMaterialNode;

}  // namespace zor
