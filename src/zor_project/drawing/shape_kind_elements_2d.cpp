// The shape elements' float and double instances.
#include "zor_project/drawing/shape_kind_elements_2d.h"

namespace zor {

ZOR_VALUE_KIND_INSTANCES(RectangleElement2D)
ZOR_VALUE_KIND_INSTANCES(CircleElement2D)
ZOR_VALUE_KIND_INSTANCES(EllipseElement2D)
ZOR_VALUE_KIND_INSTANCES(ArcElement2D)
ZOR_VALUE_KIND_INSTANCES(SplineElement2D)
ZOR_VALUE_KIND_INSTANCES(PathElement2D)
ZOR_VALUE_KIND_INSTANCES(GraphElement2D)

}  // namespace zor
