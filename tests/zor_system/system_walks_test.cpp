// The system module's rows walked by the test machine (zor_core/module_walks.h): every system
// wrapper forwards every operation of its chain (the truth values' eight bits included), every
// class the system module registers passes the checks of every class, and the walks visit exactly
// the system rows.
#include <gtest/gtest.h>

#include "zor_common/reflection/class_guids_system.h"
#include "zor_core/module_walks.h"
#include "zor_picture/picture_module.h"
#include "zor_sample/sample_module.h"
#include "zor_system/system_module.h"

namespace system_walks_test {

zor_core_test::ModuleUnderTest systemUnderTest() {
  return {{ZOR_TEST_START_MODULE(picture), ZOR_TEST_START_MODULE(sample)}, ZOR_TEST_START_MODULE(system), {}, {}};
}

}  // namespace system_walks_test

ZOR_TEST_MODULE_WALKS(System, ZOR_CLASS_GUID_ROWS_SYSTEM, system_walks_test::systemUnderTest())
