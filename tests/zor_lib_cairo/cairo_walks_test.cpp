// The software device module's rows walked by the test machine (zor_core/module_walks.h): its one
// creatable class passes the checks of every class, and the walks visit exactly its rows.
#include <gtest/gtest.h>

#include "lib_modules/zor_lib_cairo/cairo_module.h"
#include "zor_common/reflection/class_guids_lib_cairo.h"
#include "zor_core/module_walks.h"
#include "zor_graphics/graphics_module.h"
#include "zor_picture/picture_module.h"

namespace cairo_walks_test {

zor_core_test::ModuleUnderTest cairoUnderTest() {
  return {{ZOR_TEST_START_MODULE(picture), ZOR_TEST_START_MODULE(graphics)}, ZOR_TEST_START_MODULE(libCairo), {}, {}};
}

}  // namespace cairo_walks_test

ZOR_TEST_MODULE_WALKS(Cairo, ZOR_CLASS_GUID_ROWS_LIB_CAIRO, cairo_walks_test::cairoUnderTest())
