// The box a 2D shape's path buffer is built in when an engine places it by the shape's own size,
// and the names of the attribute roles.
#include <gtest/gtest.h>

#include <functional>

#include "zor_common/shape2d/arc.h"
#include "zor_common/shape2d/circle.h"
#include "zor_common/shape2d/ellipse.h"
#include "zor_common/shape2d/path2d.h"
#include "zor_common/shape2d/polygon2d.h"
#include "zor_common/shape2d/rectangle.h"
#include "zor_common/shape2d/spline2d.h"
#include "zor_graphics/engines/element_2d_drawing.h"

namespace {

using namespace zor;

// The box starts at (0, 0) wherever the shape lies. Shapes given by radii are doubled, so radius 5
// gives 10 x 10 and the arc's axes 7 and 2 give 14 x 4; shapes with a width and height use them
// unchanged.
TEST(Element2DDrawing, AShapesBoxComesFromItsOwnSizeAndIsEmptyForAShapeOfAnotherClass) {
  const struct {
    const char* m_name;
    // Each case builds its shape only when the loop reaches it, and the loop releases it. The
    // declared return type turns the different shape pointers into the common base pointer.
    std::function<Shape2D<float>*()> m_make;
    Rect<float> m_box;
  } cases[] = {
      {"circle of radius 5", [] { return new Circle<float>(ExtVector2<float>(), 5); }, Rect<float>(0, 0, 10, 10)},
      {"ellipse", [] { return new Ellipse<float>(ExtVector2<float>(), Vector2<float>(3, 4)); }, Rect<float>(0, 0, 6, 8)},
      {"arc",
       [] {
         Arc<float>* arc = new Arc<float>();
         arc->axis = Vector2<float>(7, 2);
         return arc;
       },
       Rect<float>(0, 0, 14, 4)},
      {"rounded rectangle", [] { return new RoundedRectangle<float>(ExtVector2<float>(), 30, 20, TRUE, 4); },
       Rect<float>(0, 0, 30, 20)},
      {"path", [] { return new Path2D<float>(ExtVector2<float>(), 12, 9); }, Rect<float>(0, 0, 12, 9)},
      {"spline",
       [] {
         ExtSpline2D<float>* spline = new ExtSpline2D<float>();
         // Only the size is set, without adding any points, so the box has to come from these two
         // fields and not from the curve.
         spline->width = 8;
         spline->height = 5;
         return spline;
       },
       Rect<float>(0, 0, 8, 5)},
      // A polygon has a size too, but no drawn shape element holds one.
      {"polygon", [] { return new Polygon2D<float>(ExtVector2<float>(), 50, 60, Array<Vector2<float>>()); },
       Rect<float>()},
  };
  for (const auto& c : cases) {
    Shape2D<float>* shape = c.m_make();
    EXPECT_EQ(zor_getShape2DBox(shape), c.m_box) << c.m_name;
    shape->release();
  }
  // A null shape gives the same empty box as an unsupported class.
  EXPECT_EQ(zor_getShape2DBox(nullptr), Rect<float>());
}

TEST(Element2DDrawing, TheRolesAreNamedByTheirIndex) {
  const char* const names[] = {"fill", "stroke", "cursor", "selection"};
  for (uint32_t role = 0; role < 4; ++role) {
    // Compares the characters, not the pointers, and ties each enum value from 0 to 3 to its name,
    // so reordering the roles fails here.
    EXPECT_STREQ(zor_getElement2DRoleName(static_cast<Element2DRoleEnum>(role)), names[role]);
  }
}

}  // namespace
