// The project module's rows walked by the test machine (zor_core/module_walks.h): every class it
// registers passes the checks of every class, and the walks visit exactly the project rows that
// are built. The forwarding walk is compiled in four parts (project_forwarding_<part>_test.cpp).
#include <gtest/gtest.h>

#include "zor_common/reflection/class_guids_project.h"
#include "zor_core/module_walks.h"
#include "zor_geometry/geometry_module.h"
#include "zor_language/language_module.h"
#include "zor_project/project_module.h"

namespace project_walks_test {

zor_core_test::ModuleUnderTest projectUnderTest() {
  return {{ZOR_TEST_START_MODULE(core), ZOR_TEST_START_MODULE(geometry), ZOR_TEST_START_MODULE(language)},
          ZOR_TEST_START_MODULE(project),
          {},
          {}};
}

}  // namespace project_walks_test

ZOR_TEST_MODULE_WALKS_IN_PARTS(Project, ZOR_CLASS_GUID_ROWS_PROJECT, project_walks_test::projectUnderTest(), 4)
