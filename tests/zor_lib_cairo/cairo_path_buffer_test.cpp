// The software device's path buffers: each shape's outline read back with cairo_copy_path and
// compared with the path the same cairo calls make directly, the kinds with no path, degenerate
// shapes, buffers made before any drawable, and path commands drawn into an offscreen drawable.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "lib_modules/zor_lib_cairo/cairo_drawables.h"
#include "lib_modules/zor_lib_cairo/cairo_path_buffer.h"
#include "zor_common/shape2d/arc.h"
#include "zor_common/shape2d/circle.h"
#include "zor_common/shape2d/graph2d.h"
#include "zor_common/shape2d/path2d.h"
#include "zor_common/shape2d/polygon2d.h"
#include "zor_common/shape2d/rectangle.h"
#include "zor_common/shape2d/spline2d.h"
#include "zor_common/wrappers/w_device_command_buffer_2d.h"
#include "zor_lib_cairo/cairo_material_attribute.h"
#include "zor_lib_cairo/cairo_test_support.h"

namespace zor_cairo_path_buffer_test {

using namespace zor;
using zor_cairo_test::MaterialAttribute;
using zor_cairo_test::pixelAt;
using zor_core_test::captureStdout;
using zor_core_test::contains;

// A path as (type, coordinates...) entries, comparable and printable.
std::vector<double> flatten(const cairo_path_t* p_path) {
  std::vector<double> out;
  // A missing outline becomes an empty list, so comparing it with a real path fails the test
  // instead of crashing it.
  if (p_path == nullptr) {
    return out;
  }
  // The header length counts the header itself plus its points, so it is also the step to the next
  // element: 2 for a move or line, 4 for a curve, 1 for a close.
  for (int i = 0; i < p_path->num_data; i += p_path->data[i].header.length) {
    const cairo_path_data_t* data = &p_path->data[i];
    // Adding 100 sets the type apart from small coordinates. A move to (10, 10) becomes 100, 10,
    // 10 and a close becomes 103.
    out.push_back(100 + data->header.type);
    // Index 0 is the header, so the points start at 1.
    for (int j = 1; j < data->header.length; ++j) {
      out.push_back(data[j].point.x);
      out.push_back(data[j].point.y);
    }
  }
  return out;
}

// The path that p_calls make on a context of their own.
std::vector<double> direct(const std::function<void(cairo_t*)>& p_calls) {
  // One pixel is enough, because building a path draws nothing and the path is not cut to the
  // surface. Passing the expected calls through cairo gives them the same fixed-point rounding as
  // the buffer's outline, which is what makes an exact comparison of doubles possible.
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
  cairo_t* cr = cairo_create(surface);
  p_calls(cr);
  cairo_path_t* path = cairo_copy_path(cr);
  std::vector<double> out = flatten(path);
  // The list holds copies of the numbers, so the path can go before the list is returned.
  cairo_path_destroy(path);
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  return out;
}

ExtVector2<float> at(float p_x, float p_y) { return ExtVector2<float>(Vector2<float>(p_x, p_y), 0, 0); }

// The unit points of a 90-degree piece turned by p_mid degrees and placed on the ellipse (a, b).
void quarter(double p_mid, double p_a, double p_b, double p_out[8]) {
  // Start, two control points and end of the cubic curve that stands for the unit circle from -45
  // to 45 degrees, symmetric about the x axis.
  const double unit[8] = {0.7071067818211394, -0.7071067805519557, 1.0976310727262868, -0.31658248894585733,
                          1.0976310727262868, 0.31658248894585733, 0.7071067818211394, 0.7071067805519557};
  const double angle = p_mid * 3.14159265 / 180;
  for (int i = 0; i < 4; ++i) {
    // The turn is made on the unit circle and the stretch follows, so the ellipse keeps its axes
    // level. For p_mid 45 and radii 40 and 20 the start turns to (1, 0) and lands at (40 + 40, 20)
    // = (80, 20), and the end lands at (40, 40).
    const double x = unit[2 * i] * std::cos(angle) - unit[2 * i + 1] * std::sin(angle);
    const double y = unit[2 * i] * std::sin(angle) + unit[2 * i + 1] * std::cos(angle);
    p_out[2 * i] = p_a * x + p_a;
    p_out[2 * i + 1] = p_b * y + p_b;
  }
}

class CairoPathBufferTest : public zor_cairo_test::CairoTest {
 protected:
  void SetUp() override {
    CairoTest::SetUp();
    initialize();
  }
  // Takes over the caller's reference to the shape and drops it even when creation fails, so a
  // shape passed in here must not be released again by the caller.
  CairoPathBuffer* make(Shape2D<float>* p_shape, const Rect<float>& p_rect = Rect<float>(0, 0, 100, 50)) {
    IDevicePathBuffer* buffer = m_device->createDevicePathBufferFromShape2D(p_shape, p_rect);
    p_shape->release();
    return static_cast<CairoPathBuffer*>(buffer);
  }
};

TEST_F(CairoPathBufferTest, ShapesBecomeThePathsOfTheirCairoCalls) {
  struct Case {
    const char* name;
    Shape2D<float>* shape;
    std::function<void(cairo_t*)> calls;
  };
  Path2D<float>* path = new Path2D<float>(at(0, 0), 100, 50);
  path->moveTo(at(10, 10));
  path->lineTo(at(50, 10));
  path->quadCurveTo(at(60, 30), at(50, 50));
  path->close();
  // Two values with a range of 0 to 1 give the graph one straight rising line.
  Array<double> values;
  values.pushBack(0);
  values.pushBack(1);
  Array<ExtVector2<float>> points;
  points.pushBack(at(0, 0));
  points.pushBack(at(30, 40));
  points.pushBack(at(60, 0));
  points.pushBack(at(90, 40));
  // Each row pairs a shape with the cairo calls expected to give the same path. The origin is
  // subtracted from the shape's position: the rectangle with origin (10, 5) starts at (-10, -5),
  // and the circle of radius 20 with origin (5, 5) has its centre at 20 - 5 = 15.
  const std::vector<Case> cases = {
      {"rectangle without fillet, origin (10, 5)", new RoundedRectangle<float>(at(10, 5), 100, 50, FALSE, 8),
       [](cairo_t* cr) { cairo_rectangle(cr, -10, -5, 100, 50); }},
      {"rounded rectangle", new RoundedRectangle<float>(at(0, 0), 100, 50, TRUE, 8),
       [](cairo_t* cr) {
         // The corner centres lie one radius in from the sides, at 8, 100 - 8 = 92 and 50 - 8 =
         // 42. No lines are needed between the corners, since cairo_arc joins its start to the
         // current point with a straight line.
         cairo_arc(cr, 8, 8, 8, 3.14159265, 4.712388975);
         cairo_arc(cr, 92, 8, 8, 4.712388975, 6.2831853);
         cairo_arc(cr, 92, 42, 8, 0, 1.570796325);
         cairo_arc(cr, 8, 42, 8, 1.570796325, 3.14159265);
         cairo_close_path(cr);
       }},
      {"circle, origin (5, 5)", new Circle<float>(at(5, 5), 20),
       [](cairo_t* cr) { cairo_arc(cr, 15, 15, 20, 0, 6.2831853); }},
      {"open arc 0-180 in pieces centred on 45 and 135", new Arc<float>(at(0, 0), Vector2<float>(40, 20), 0, 180, FALSE),
       [](cairo_t* cr) {
         double p[8];
         // Each piece spans 45 degrees to both sides of its centre, so 45 and 135 together cover 0
         // to 180. The second piece needs no move because it starts where the first ended, and the
         // arc is open, so nothing closes it.
         quarter(45, 40, 20, p);
         cairo_move_to(cr, p[0], p[1]);
         cairo_curve_to(cr, p[2], p[3], p[4], p[5], p[6], p[7]);
         quarter(135, 40, 20, p);
         cairo_curve_to(cr, p[2], p[3], p[4], p[5], p[6], p[7]);
       }},
      {"path commands", path,
       [](cairo_t* cr) {
         cairo_move_to(cr, 10, 10);
         cairo_line_to(cr, 50, 10);
         // A quadratic curve is raised to a cubic by moving two thirds of the way from each end
         // towards its control point (60, 30). From (50, 10) that gives about (56.67, 23.33), and
         // from (50, 50) about (56.67, 36.67).
         cairo_curve_to(cr, 50 + 2.0 / 3 * 10, 10 + 2.0 / 3 * 20, 50 + 2.0 / 3 * 10, 50 - 2.0 / 3 * 20, 50, 50);
         cairo_close_path(cr);
       }},
      {"graph 0, 1 filled down to its base", new Graph2D<float>(at(0, 0), 100, 50, 0, 1, InterpolationEnum::LINEAR, values),
       [](cairo_t* cr) {
         // Values grow upwards while y grows downwards, so value 0 sits at y 50 and value 1 at y
         // 0. The last two lines run down the right side and back along the base to enclose the
         // area.
         cairo_move_to(cr, 0, 50);
         cairo_line_to(cr, 100, 0);
         cairo_line_to(cr, 100, 50);
         cairo_line_to(cr, 0, 50);
         cairo_close_path(cr);
       }},
      {"closed cubic Bezier spline", new ExtSpline2D<float>(at(0, 0), 100, 50, SplineTypeEnum::BEZIER_CUBIC, points, TRUE),
       [](cairo_t* cr) {
         // Four points make exactly one cubic piece: the first and last are its ends, the middle
         // two its controls.
         cairo_move_to(cr, 0, 0);
         cairo_curve_to(cr, 30, 40, 60, 0, 90, 40);
         cairo_close_path(cr);
       }},
  };
  for (const Case& c : cases) {
    CairoPathBuffer* buffer = make(c.shape);
    ASSERT_NE(buffer, nullptr) << c.name;
    EXPECT_EQ(flatten(buffer->m_fillOutline), direct(c.calls)) << c.name;
    buffer->release();
  }
}

TEST_F(CairoPathBufferTest, AGraphStrokesItsCurveWithoutTheBaseLine) {
  Array<double> values;
  values.pushBack(0);
  values.pushBack(1);
  CairoPathBuffer* buffer = make(new Graph2D<float>(at(0, 0), 100, 50, 0, 1, InterpolationEnum::LINEAR, values));
  ASSERT_NE(buffer, nullptr);
  // The stroke outline is the bare curve, without the sides, the base or the close that the fill
  // outline adds.
  EXPECT_EQ(flatten(buffer->m_strokeOutline), direct([](cairo_t* cr) {
              cairo_move_to(cr, 0, 50);
              cairo_line_to(cr, 100, 0);
            }));
  // A later shape of another kind leaves no curve of the graph to be stroked in its place.
  ASSERT_TRUE(m_device->updateDevicePathBufferFromShape2D(buffer, new Circle<float>(at(0, 0), 5), Rect<float>()));
  EXPECT_EQ(buffer->m_strokeOutline, nullptr);
  EXPECT_NE(buffer->m_fillOutline, nullptr);
  // The circle was created inside the call, so the test reaches it only through the buffer. Its
  // own reference has to be dropped while the buffer is still alive.
  buffer->getShape()->release();
  buffer->release();
}

// A semicircle from (0, 0) to (20, 0): its pieces run from the current point and end on the
// arc's end point, each control point inside the circle's box.
TEST_F(CairoPathBufferTest, AnArcCommandEndsOnItsEndPoint) {
  Path2D<float>* path = new Path2D<float>(at(0, 0), 100, 50);
  path->moveTo(at(0, 0));
  path->arc(Vector2<float>(10, 10), 0, FALSE, TRUE, at(20, 0));
  CairoPathBuffer* buffer = make(path);
  ASSERT_NE(buffer, nullptr);
  const std::vector<double> flat = flatten(buffer->m_fillOutline);
  // Ten entries are the least that a move (3) and one curve (7) can give, and the reads from the
  // end below depend on there being enough.
  ASSERT_GE(flat.size(), 10u);
  // The path is not closed, so its last two entries are the x and y of the final point. The small
  // tolerance allows for the arc being computed through angles.
  EXPECT_NEAR(flat[flat.size() - 2], 20, 0.01);
  EXPECT_NEAR(flat[flat.size() - 1], 0, 0.01);
  for (size_t i = 0; i < flat.size(); ++i) {
    // Entries from 100 up are the type tags, since this arc's own coordinates stay far below that.
    if (flat[i] >= 100) {
      continue;
    }
    EXPECT_TRUE(std::isfinite(flat[i]));
  }
  buffer->release();
}

TEST_F(CairoPathBufferTest, KindsWithoutAPathAndDegenerateShapesAreRefused) {
  Array<Vector2<float>> corners;
  corners.pushBack(Vector2<float>(0, 0));
  corners.pushBack(Vector2<float>(10, 0));
  corners.pushBack(Vector2<float>(0, 10));
  Array<double> flat;
  flat.pushBack(3);
  flat.pushBack(4);
  // With start and end both at (5, 5), no single ellipse is determined by the two points, so there
  // is no arc to draw.
  Path2D<float>* backOnItself = new Path2D<float>(at(0, 0), 10, 10);
  backOnItself->moveTo(at(5, 5));
  backOnItself->arc(Vector2<float>(10, 10), 0, FALSE, FALSE, at(5, 5));
  struct Case {
    const char* name;
    Shape2D<float>* shape;
    const char* warning;
  };
  // Rows without a warning text are kinds that are refused silently and must leave the log empty.
  // In the last row the value 3 over a range of 1e-30 and a height of 10 would land about 3e31
  // units away, while the equal bounds 2 and 2 would mean dividing by zero.
  const Case cases[] = {
      {"rectangle", new Rectangle<float>(at(0, 0), 10, 10), nullptr},
      {"polygon", new Polygon2D<float>(at(0, 0), 10, 10, corners), nullptr},
      {"spline", new Spline2D<float>(at(0, 0), 10, 10, SplineTypeEnum::LINEAR, corners, FALSE), nullptr},
      {"graph of an empty range", new Graph2D<float>(at(0, 0), 10, 10, 2, 2, InterpolationEnum::LINEAR, flat),
       "equals maxRange"},
      {"arc command back to its start", backOnItself, "ends at its start point"},
      // Beyond cairo's fixed-point range coordinates wrap and arcs are cut into millions of pieces.
      {"circle beyond cairo's range", new Circle<float>(at(0, 0), 1e30f), "is not finite or beyond"},
      {"graph of a vanishing range", new Graph2D<float>(at(0, 0), 10, 10, 0, 1e-30, InterpolationEnum::LINEAR, flat),
       "is not finite or beyond"},
  };
  // One good buffer lives through the whole loop, so every refused update is tried against the
  // same intact outline.
  CairoPathBuffer* kept = make(new Circle<float>(at(0, 0), 5));
  ASSERT_NE(kept, nullptr);
  const std::vector<double> circle = flatten(kept->m_fillOutline);
  for (const Case& c : cases) {
    IDevicePathBuffer* created = nullptr;
    // Starts as TRUE so that the check below passes only if the update really returned FALSE.
    bool_t updated = TRUE;
    const std::string out = captureStdout([&] {
      created = m_device->createDevicePathBufferFromShape2D(c.shape, Rect<float>(0, 0, 10, 10));
      updated = m_device->updateDevicePathBufferFromShape2D(kept, c.shape, Rect<float>(0, 0, 10, 10));
    });
    EXPECT_EQ(created, nullptr) << c.name;
    EXPECT_FALSE(updated) << c.name;
    if (c.warning != nullptr) {
      EXPECT_TRUE(contains(out, c.warning)) << c.name << ": " << out;
    } else {
      EXPECT_EQ(out, "") << c.name;
    }
    // A refused update keeps the outlines it had.
    EXPECT_EQ(flatten(kept->m_fillOutline), circle) << c.name;
    // These shapes do not go through make(), because each is used for both a creation and an
    // update; the reference is dropped once both are done.
    c.shape->release();
  }
  kept->release();
}

// Before any drawable the shapes are built on the measuring surface, not left empty.
TEST_F(CairoPathBufferTest, BuffersMadeBeforeAnyDrawableHaveTheirOutlines) {
  // The premise of the test: with no drawable set there is no rendering context on which to build
  // the path.
  ASSERT_EQ(m_device->getRenderingContext(), nullptr);
  CairoPathBuffer* buffer = make(new RoundedRectangle<float>(at(0, 0), 20, 10, FALSE, 0));
  ASSERT_NE(buffer, nullptr);
  EXPECT_EQ(flatten(buffer->m_fillOutline), direct([](cairo_t* cr) { cairo_rectangle(cr, 0, 0, 20, 10); }));
  buffer->release();
}

TEST_F(CairoPathBufferTest, DeletionEmptiesTheBufferAndChecksItsOwner) {
  CairoPathBuffer* buffer = make(new Circle<float>(at(0, 0), 5));
  ASSERT_NE(buffer, nullptr);
  // A second device is needed to give the buffer a stranger. Zero depth and stencil bits keep its
  // initialisation from asking for buffers a cairo device does not have.
  CairoGraphicsDevice* other = new CairoGraphicsDevice();
  zor::GraphicsDeviceSettings settings;
  settings.m_depthBits = 0;
  settings.m_stencilBits = 0;
  ASSERT_TRUE(other->initialize(nullptr, settings));
  std::string out = captureStdout([&] {
    EXPECT_FALSE(other->deleteDevicePathBuffer(buffer));
    EXPECT_FALSE(m_device->deleteDevicePathBuffer(nullptr));
  });
  EXPECT_TRUE(contains(out, "Device path buffer has been created by a different graphics device. Unable to delete"))
      << out;
  EXPECT_TRUE(contains(out, "Cairo path buffer is NULL. Unable to delete path buffer data")) << out;
  // The attempt by the other device must have freed nothing.
  EXPECT_NE(buffer->m_fillOutline, nullptr);
  // The owning device drops the outline but leaves the object itself, which is why the buffer can
  // still be read and is released later.
  EXPECT_TRUE(m_device->deleteDevicePathBuffer(buffer));
  EXPECT_EQ(buffer->m_fillOutline, nullptr);
  other->release();
  buffer->release();
}

// Adds a prepared 100 by 60 drawable and two solid colours to the path buffer fixture, so its
// tests can record commands, run them in one frame and read the pixels back.
class CairoPathDrawingTest : public CairoPathBufferTest {
 protected:
  void SetUp() override {
    CairoPathBufferTest::SetUp();
    // The scissor covers the whole drawable, so it cuts nothing off in these tests.
    m_device->setScissor(Rect<int>(0, 0, 100, 60));
    m_drawable = m_device->createOffscreenDrawable(100, 60, PixelFormatEnum::BGRA_32);
    ASSERT_TRUE(m_device->setDrawableForRendering(m_drawable));
    ASSERT_TRUE(m_device->prepareForRendering());
    m_red = MaterialAttribute::colour(ColorRGBA<float>(1, 0, 0, 1));
    m_green = MaterialAttribute::colour(ColorRGBA<float>(0, 1, 0, 1));
  }
  // The attributes and the drawable go before the base fixture is torn down, in the reverse of the
  // order they were made.
  void TearDown() override {
    m_green->release();
    m_red->release();
    m_drawable->release();
    CairoPathBufferTest::TearDown();
  }
  cairo_surface_t* surface() const {
    return static_cast<CairoOffscreenDrawable*>(m_drawable)->m_surfaces.m_frontBuffer;
  }
  // Beginning the frame clears to opaque black, so a pixel that no command touched reads as BLACK.
  void frame(IDeviceCommandBuffer2D* p_buffer) {
    ASSERT_TRUE(m_device->beginFrameRendering(ColorRGBA<float>(0, 0, 0, 1), 1));
    m_device->execCommandBuffer2D(p_buffer);
    m_device->endFrameRendering(TRUE);
  }

  IDeviceDrawable* m_drawable = nullptr;
  MaterialAttribute* m_red = nullptr;
  MaterialAttribute* m_green = nullptr;
};

// Colours as the front buffer stores them, in AARRGGBB order. All are opaque, so premultiplied
// alpha leaves them unchanged.
const uint32_t RED = 0xFFFF0000u;
const uint32_t GREEN = 0xFF00FF00u;
const uint32_t BLACK = 0xFF000000u;

TEST_F(CairoPathDrawingTest, APathCommandFillsItsOutlineUnderItsTransform) {
  CairoPathBuffer* path = make(new RoundedRectangle<float>(at(0, 0), 20, 10, FALSE, 0));
  // Recording draws nothing by itself; the commands reach the surface when frame() executes the
  // buffer.
  IDeviceCommandBuffer2D* buffer = m_device->beginCommandBuffer2D(nullptr, Draw2DEnvironment());
  Matrix3x3<float> move;
  move.setTranslation(Vector2<float>(30, 20));
  m_device->cmdDraw2DPathBuffer(buffer, path, &move, nullptr, m_red, nullptr);
  // The recorded command holds the buffer: releasing the caller's reference keeps it drawable.
  path->release();
  frame(buffer);
  for (int y = 15; y < 35; ++y) {
    for (int x = 25; x < 55; ++x) {
      // The 20 by 10 rectangle moved by (30, 20) fills x 30 to 49 and y 20 to 29. Its edges fall
      // on whole pixels, so there are no blended borders, and the loop checks a margin of five
      // pixels around it for spill.
      const bool inside = x >= 30 && x < 50 && y >= 20 && y < 30;
      ASSERT_EQ(pixelAt(surface(), x, y), inside ? RED : BLACK) << x << "," << y;
    }
  }
  buffer->release();
}

// The area under a graph is filled and only its curve stroked: no stroke runs along the base.
TEST_F(CairoPathDrawingTest, AGraphIsFilledToItsBaseAndStrokedAlongItsCurveOnly) {
  Array<double> values;
  // Two equal values give a level curve. The value 1 in a range of 0 to 2 is half of the height
  // 40, so the curve lies 20 below the top of the graph.
  values.pushBack(1);
  values.pushBack(1);
  CairoPathBuffer* path = make(new Graph2D<float>(at(0, 0), 80, 40, 0, 2, InterpolationEnum::LINEAR, values));
  ASSERT_NE(path, nullptr);
  // A width of 4 spreads two units to each side of the curve, covering y 28 to 32 once the graph
  // has been moved.
  m_green->m_thickness = 4;
  IDeviceCommandBuffer2D* buffer = m_device->beginCommandBuffer2D(nullptr, Draw2DEnvironment());
  Matrix3x3<float> move;
  move.setTranslation(Vector2<float>(10, 10));
  m_device->cmdDraw2DPathBuffer(buffer, path, &move, nullptr, m_red, m_green);
  frame(buffer);
  // The curve runs at y = 10 + 20; the base at y = 10 + 40.
  EXPECT_EQ(pixelAt(surface(), 50, 30), GREEN);
  EXPECT_EQ(pixelAt(surface(), 50, 40), RED);
  // A stroke along the base at y 50 would cover 48 to 52 and turn this pixel green. Red here and
  // black at 51 show that the fill ends at the base with no line on it.
  EXPECT_EQ(pixelAt(surface(), 50, 49), RED);
  EXPECT_EQ(pixelAt(surface(), 50, 51), BLACK);
  // Above the curve and its stroke nothing is painted, so the clear colour remains.
  EXPECT_EQ(pixelAt(surface(), 50, 25), BLACK);
  buffer->release();
  path->release();
}

TEST_F(CairoPathDrawingTest, RecordingRefusesMissingAndForeignPathBuffers) {
  CairoGraphicsDevice* other = new CairoGraphicsDevice();
  zor::GraphicsDeviceSettings settings;
  settings.m_depthBits = 0;
  settings.m_stencilBits = 0;
  ASSERT_TRUE(other->initialize(nullptr, settings));
  Shape2D<float>* circle = new Circle<float>(at(0, 0), 5);
  // This buffer is valid in itself, so only its being made by another device can cause the
  // refusal.
  IDevicePathBuffer* foreign = other->createDevicePathBufferFromShape2D(circle, Rect<float>());
  circle->release();
  ASSERT_NE(foreign, nullptr);
  IDeviceCommandBuffer2D* buffer = m_device->beginCommandBuffer2D(nullptr, Draw2DEnvironment());
  const std::string out = captureStdout([&] {
    m_device->cmdDraw2DPathBuffer(buffer, nullptr, nullptr, nullptr, m_red, nullptr);
    m_device->cmdDraw2DPathBuffer(buffer, foreign, nullptr, nullptr, m_red, nullptr);
  });
  EXPECT_TRUE(contains(out, "Path buffer is NULL\n")) << out;
  EXPECT_TRUE(contains(out, "Device path buffer has been created by a different graphics device\n")) << out;
  // A refused call records nothing at all, so executing this command buffer would never meet a
  // null or foreign path.
  EXPECT_EQ(buffer->getDrawCommands().getSize(), 0u);
  buffer->release();
  // The path buffer is released before the device that created it.
  foreign->release();
  other->release();
}

}  // namespace zor_cairo_path_buffer_test
