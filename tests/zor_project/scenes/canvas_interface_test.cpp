// The canvas interface, whose class later work builds: every operation of its wrapper reaches the
// inner object through its own slot in both instances (the test machine's forwarding walk over its
// row as the kind it takes once built), and its empty slots answer null with the module's WARN.
#include <gtest/gtest.h>

#include <string>

#include "zor_common/project/i_canvas.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/wrappers/w_canvas.h"
#include "zor_core/module_walks.h"
#include "zor_project/project_test_support.h"

namespace zor_canvas_interface_test {

using zor_core_test::captureStdout;
using zor_core_test::contains;

class CanvasSlots : public zor_project_test::ProjectTest {};

TEST_F(CanvasSlots, BothInstancesAnswerNullWithTheWarningOfAnEmptySlot) {
  std::string log = captureStdout([] { EXPECT_EQ(zor_createObject<zor::ICanvas<float>>(), nullptr); });
  EXPECT_TRUE(contains(log, "Object allocator of Canvas_float_ is NULL, its module is not initialized. Return NULL"))
      << log;
  log = captureStdout([] { EXPECT_EQ(zor_createObject<zor::ICanvas<double>>(), nullptr); });
  EXPECT_TRUE(contains(log, "Object allocator of Canvas_double_ is NULL")) << log;
  EXPECT_EQ(std::string(zor_getNameAssociatedToType<zor::ICanvas<double>>().getData()), "Canvas{double}");
}

}  // namespace zor_canvas_interface_test

#define CANVAS_ROWS_NOT_BUILT_YET(p_row) p_row(TEMPLATE_CLASS, Canvas, CANVAS, "")

ZOR_TEST_INTERFACE_WALKS(CanvasNotBuiltYet, CANVAS_ROWS_NOT_BUILT_YET)
