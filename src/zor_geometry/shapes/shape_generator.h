// ShapeGenerator<T>, the geometry module's stateless shape generation service: outlines as paths,
// paths as splines, splines as polygons, polygons as triangulated 2D and flat 3D hulls, and
// extrusions, lathes, solids of revolution and boxes as 3D hulls. It keeps nothing between
// calls, so threads may share it as long as they do not share an output. Other modules see it as
// IShapeGenerator<T>.
#pragma once

#include "zor_common/base/types.h"
#include "zor_common/geometry/i_shape_generator.h"
#include "zor_common/reflection/class_guids_geometry.h"
#include "zor_core/object/object.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"

namespace zor {

template <typename T>
struct ShapeGeneratorLevel : StatelessLevelSteps {
  ZOR_CLASS_TEMPLATE_IDENTITY("ShapeGenerator", ZOR_SHAPE_GENERATOR_CLASS_GUID, T)
};

template <typename T>
class ShapeGenerator : public ObjectLevelT<ShapeGenerator<T>, ObjectT<IShapeGenerator<T>>, ShapeGeneratorLevel<T>> {
 public:
  ZOR_DECLARE_OVERRIDES(ZOR_SHAPE_GENERATOR_OPERATIONS)
};

extern template class ShapeGenerator<float>;
extern template class ShapeGenerator<double>;

}  // namespace zor
