// The engine module's rows walked by the test machine (zor_core/module_walks.h): the classes the
// module registers pass the checks of every class, and the walks visit exactly the engine rows
// (the rows of classes not built yet are class GUIDs only, their wrappers walked in
// engine_wrappers_test.cpp).
#include <gtest/gtest.h>

#include "zor_common/reflection/class_guids_engine.h"
#include "zor_core/module_walks.h"
#include "zor_engine/engine_module.h"
#include "zor_graphics/graphics_module.h"
#include "zor_project/project_module.h"

namespace engine_walks_test {

zor_core_test::ModuleUnderTest engineUnderTest() {
  return {{ZOR_TEST_START_MODULE(core), ZOR_TEST_START_MODULE(project), ZOR_TEST_START_MODULE(graphics)},
          ZOR_TEST_START_MODULE(engine),
          {},
          {}};
}

}  // namespace engine_walks_test

ZOR_TEST_MODULE_WALKS(Engine, ZOR_CLASS_GUID_ROWS_ENGINE, engine_walks_test::engineUnderTest())
