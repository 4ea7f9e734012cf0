// The wrapper of IShapeGenerator<T>, for classes of other modules that extend the shape
// generator: each own operation forwards to the inner object with the same arguments and returns
// its result unchanged. The inner object is the geometry module's ShapeGenerator<T>, created
// through its traits line by its class GUID and the template type name "float" or "double"; its
// level services are init_This and release_This, run on that object's companion.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/geometry/i_shape_generator.h"
#include "zor_common/wrappers/w_object_t.h"
#include "zor_common/wrappers/wrapper_operations.h"

namespace zor {

template <typename T>
class WShapeGenerator : public WObjectT<IShapeGenerator<T>> {
 public:
  ZOR_FORWARD_OPERATIONS(ZOR_SHAPE_GENERATOR_OPERATIONS)

  ZOR_WRAPPER_LEVEL_LIFETIME_SERVICES(getShapeGeneratorReserved)
};

}  // namespace zor
