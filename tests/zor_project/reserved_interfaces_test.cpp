// The numbers the contracts of the view elements' and the 3D geometry elements' interfaces name,
// which callers and the classes share.
#include <gtest/gtest.h>

#include "zor_common/project/i_docking_layout_element_2d.h"
#include "zor_common/project/i_mesh_slice_3d.h"
#include "zor_common/project/i_view_item.h"

namespace zor_reserved_interfaces_test {

// A path may grow no more separators than the cap, one index matches every item, one face count
// stands for the rest of the hull.
TEST(ReservedInterfaceContracts, TheirNumbersAreTheOnesTheContractsName) {
  EXPECT_EQ(zor::IDockingLayoutElement2D<float>::MAX_SEPARATORS, 256u);
  EXPECT_EQ(zor::IDockingLayoutElement2D<double>::MAX_SEPARATORS, 256u);
  EXPECT_EQ(zor::IViewItem<double>::ANY_INDEX, 0xFFFFFFFEu);
  EXPECT_EQ(zor::IMeshSlice3D<float>::ALL_FACES, 0xFFFFFFFFu);
  EXPECT_EQ(zor::IMeshSlice3D<float>::COLOR_SETS, 2u);
  EXPECT_EQ(zor::IMeshSlice3D<float>::TEX_COORD_SETS, 8u);
  EXPECT_EQ(zor::IMeshSlice3D<double>::BONES_PER_VERTEX, 4u);
}

}  // namespace zor_reserved_interfaces_test
