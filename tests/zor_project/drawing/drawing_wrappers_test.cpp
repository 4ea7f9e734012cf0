// The wrappers of the 2D drawing element interfaces: their type names and class GUIDs in both
// instances (the module's walks reach every operation of each chain through their rows).
#include <gtest/gtest.h>

#include <string>

#include "zor_common/wrappers/w_arc_element_2d.h"
#include "zor_common/wrappers/w_circle_element_2d.h"
#include "zor_common/wrappers/w_client_area_element_2d.h"
#include "zor_common/wrappers/w_ellipse_element_2d.h"
#include "zor_common/wrappers/w_framed_rect_element_2d.h"
#include "zor_common/wrappers/w_graph_element_2d.h"
#include "zor_common/wrappers/w_line_element_2d.h"
#include "zor_common/wrappers/w_path_element_2d.h"
#include "zor_common/wrappers/w_rect_element_2d.h"
#include "zor_common/wrappers/w_rectangle_element_2d.h"
#include "zor_common/wrappers/w_shape_element_2d.h"
#include "zor_common/wrappers/w_spline_element_2d.h"
#include "zor_common/wrappers/w_text_element_2d.h"
#include "zor_core/module_walks.h"

namespace zor_drawing_wrappers_test {

// Asks the type traits of some drawing element interfaces for their names and class GUIDs, with no
// fixture and no module set-up. nameOf() copies the library's string into a std::string, so the
// checks compare text and a failure prints both sides. The names matter beyond display, because
// the object factory looks classes up by this same form.
template <typename I>
std::string nameOf() {
  return zor_getNameAssociatedToType<I>().getData();
}

TEST(DrawingElementTypeNames, EachInstanceNamesItsFamilyAndType) {
  // The samples alternate between float and double across the families, so both type names are
  // covered without listing each family twice.
  EXPECT_EQ(nameOf<zor::IShapeElement2D<float>>(), "ShapeElement2D{float}");
  EXPECT_EQ(nameOf<zor::IRectangleElement2D<double>>(), "RectangleElement2D{double}");
  EXPECT_EQ(nameOf<zor::ISplineElement2D<float>>(), "SplineElement2D{float}");
  EXPECT_EQ(nameOf<zor::IClientAreaElement2D<double>>(), "ClientAreaElement2D{double}");
  EXPECT_EQ(nameOf<zor::ITextElement2D<float>>(), "TextElement2D{float}");
  // The expected constant is named after the family alone, with no instance type in it.
  EXPECT_EQ(zor::InterfaceTraits<zor::ITextElement2D<double>>::getClassGUID(), ZOR_TEXT_ELEMENT_2D_CLASS_GUID);
  EXPECT_EQ(zor::InterfaceTraits<zor::IGraphElement2D<float>>::getClassGUID(), ZOR_GRAPH_ELEMENT_2D_CLASS_GUID);
}

}  // namespace zor_drawing_wrappers_test

