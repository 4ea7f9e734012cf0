// The solids' float and double instances.
#include "zor_project/solids/solid_elements_3d.h"

namespace zor {

// Each solid here has a matching ZOR_VALUE_KIND_EXTERN line at the end of the header, so a new
// solid needs both.
ZOR_VALUE_KIND_INSTANCES(CuboidElement3D)
ZOR_VALUE_KIND_INSTANCES(SphereElement3D)
ZOR_VALUE_KIND_INSTANCES(TorusElement3D)
ZOR_VALUE_KIND_INSTANCES(CapsuleElement3D)
ZOR_VALUE_KIND_INSTANCES(CylinderElement3D)
ZOR_VALUE_KIND_INSTANCES(ConeElement3D)
ZOR_VALUE_KIND_INSTANCES(TubeElement3D)
ZOR_VALUE_KIND_INSTANCES(PlaneElement3D)

}  // namespace zor
