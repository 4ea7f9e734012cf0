// The geometry module's rows walked by the test machine (zor_core/module_walks.h): both classes
// in both instances pass the checks of every class, and the walks visit exactly the geometry
// rows.
#include <gtest/gtest.h>

#include "zor_common/reflection/class_guids_geometry.h"
#include "zor_core/module_walks.h"
#include "zor_geometry/geometry_module.h"

namespace geometry_walks_test {

zor_core_test::ModuleUnderTest geometryUnderTest() {
  return {{ZOR_TEST_START_MODULE(core)}, ZOR_TEST_START_MODULE(geometry), {}, {}};
}

}  // namespace geometry_walks_test

ZOR_TEST_MODULE_WALKS(Geometry, ZOR_CLASS_GUID_ROWS_GEOMETRY, geometry_walks_test::geometryUnderTest())
