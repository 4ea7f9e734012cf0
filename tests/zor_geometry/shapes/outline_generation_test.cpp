// The outlines as path commands: the rounded rectangle's exact commands and anchors, the polygon
// forms of circles and arcs, the arcs' curve counts, and the refusal of a polygon arc without
// segments.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zor_geometry/geometry_test_support.h"

namespace zor_outline_generation_test {

using zor::ExtVector2;
using zor::Vector2;
using zor_core_test::captureStdout;
using zor_core_test::contains;

// Instantiated once for float and once for double. The base class depends on T, so the tests must
// write this->m_generator for the name to be found.
template <typename T>
class OutlineGenerationTest : public zor_geometry_test::GeometryTypedTest<T> {};
TYPED_TEST_SUITE(OutlineGenerationTest, zor_geometry_test::Coordinates);

// A command as the tests compare it: its kind and its points' coordinates and anchors.
struct Command {
  // What getID() returned. It decides which points commandsOf reads; 255, the close in the
  // expected lists, carries none.
  uint32_t m_id;
  // The x, y pairs of the points in the order they were added. A curve gives six values, so
  // indices 4 and 5 are its end point p3.
  std::vector<double> m_values;
  // The xAnchor, yAnchor pairs, parallel to m_values. Left empty in an expected command, they are
  // not compared.
  std::vector<int> m_anchors;
};

// Widening to double lets the float and the double instance share one table of expected numbers.
template <typename T>
void addPoint(Command& p_command, const ExtVector2<T>& p_point) {
  p_command.m_values.push_back(static_cast<double>(p_point.x));
  p_command.m_values.push_back(static_cast<double>(p_point.y));
  p_command.m_anchors.push_back(p_point.xAnchor);
  p_command.m_anchors.push_back(p_point.yAnchor);
}

// Flattens a path into comparable values. The id alone selects the static_cast, which checks
// nothing at run time, so each case must name the class that belongs to its id.
template <typename T>
std::vector<Command> commandsOf(const zor::Path2D<T>& p_path) {
  std::vector<Command> commands;
  const auto& list = p_path.getCommands();
  for (auto it = list.beginConst(); it != list.endConst(); ++it) {
    Command command{(*it)->getID(), {}, {}};
    switch (command.m_id) {
      case 1:
        addPoint(command, static_cast<const zor::MoveToPath2DCommand<T>&>(**it).position);
        break;
      case 2:
        addPoint(command, static_cast<const zor::LineToPath2DCommand<T>&>(**it).position);
        break;
      case 3: {
        const auto& curve = static_cast<const zor::CurveToPath2DCommand<T>&>(**it);
        addPoint(command, curve.p1);
        addPoint(command, curve.p2);
        addPoint(command, curve.p3);
        break;
      }
      // Just the end of the arc is recorded, so the comparisons say where an arc arrives and
      // nothing about its bulge.
      case 7:
        addPoint(command, static_cast<const zor::ArcPath2DCommand<T>&>(**it).endArc);
        break;
      // A command with another id is still pushed, with empty lists, so the count and order of
      // commands remain testable.
      default:
        break;
    }
    commands.push_back(command);
  }
  return commands;
}

// Compares command by command. A failed ASSERT returns from this helper alone, and the calling
// test carries on. A tolerance of 0 demands equal coordinates.
void expectPoints(const std::vector<Command>& p_commands, const std::vector<Command>& p_expected, double p_tolerance) {
  ASSERT_EQ(p_commands.size(), p_expected.size());
  for (size_t i = 0; i < p_expected.size(); ++i) {
    SCOPED_TRACE("command " + std::to_string(i));
    EXPECT_EQ(p_commands[i].m_id, p_expected[i].m_id);
    // Must stop here on a mismatch, because the loop below indexes both lists by the expected
    // size.
    ASSERT_EQ(p_commands[i].m_values.size(), p_expected[i].m_values.size());
    for (size_t v = 0; v < p_expected[i].m_values.size(); ++v) {
      EXPECT_NEAR(p_commands[i].m_values[v], p_expected[i].m_values[v], p_tolerance);
    }
    if (!p_expected[i].m_anchors.empty()) {
      EXPECT_EQ(p_commands[i].m_anchors, p_expected[i].m_anchors);
    }
  }
}

template <typename T>
ExtVector2<T> at(double p_x, double p_y, uint8_t p_xAnchor = 0, uint8_t p_yAnchor = 0) {
  return ExtVector2<T>(Vector2<T>(static_cast<T>(p_x), static_cast<T>(p_y)), p_xAnchor, p_yAnchor);
}

TYPED_TEST(OutlineGenerationTest, ARoundedRectangleWithoutFilletIsFourLinesFromItsPlacedCorner) {
  typedef TypeParam T;
  struct Case {
    const char* m_name;
    ExtVector2<T> m_origin;
    zor::SizeWidthAnchorEnum m_widthAnchor;
    zor::SizeHeightAnchorEnum m_heightAnchor;
    // With WIDTH this is added to the left edge: 10 + 100 = 110. With the other anchors it is the
    // right edge's own coordinate under that anchor, so -8 stays -8.
    T m_width;
    std::vector<Command> m_expected;
  };
  // The position carries the anchors (1, 2), which every point keeps but the far edges'.
  const std::vector<Case> cases = {
      {"own size", at<T>(0, 0), zor::SizeWidthAnchorEnum::WIDTH, zor::SizeHeightAnchorEnum::HEIGHT, 100,
       {{1, {10, 20}, {1, 2}}, {2, {110, 20}, {1, 2}}, {2, {110, 70}, {1, 2}}, {2, {10, 70}, {1, 2}}, {255, {}, {}}}},
      {"centred origin", at<T>(0, 0, 2, 2), zor::SizeWidthAnchorEnum::WIDTH, zor::SizeHeightAnchorEnum::HEIGHT, 100,
       {{1, {-40, -5}, {1, 2}}, {2, {60, -5}, {1, 2}}, {2, {60, 45}, {1, 2}}, {2, {-40, 45}, {1, 2}}, {255, {}, {}}}},
      {"right edge from the parent's right", at<T>(0, 0), zor::SizeWidthAnchorEnum::RIGHT,
       zor::SizeHeightAnchorEnum::BOTTOM, -8,
       {{1, {10, 20}, {1, 2}}, {2, {-8, 20}, {1, 2}}, {2, {-8, 50}, {1, 1}}, {2, {10, 50}, {1, 1}}, {255, {}, {}}}},
      {"an unsupported height anchor measures from the top", at<T>(0, 0), zor::SizeWidthAnchorEnum::CENTER,
       zor::SizeHeightAnchorEnum::RATIO, 100,
       {{1, {10, 20}, {1, 2}}, {2, {100, 20}, {2, 2}}, {2, {100, 50}, {2, 0}}, {2, {10, 50}, {1, 0}}, {255, {}, {}}}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.m_name);
    zor::RoundedRectangle<T> rectangle;
    rectangle.origin = test.m_origin;
    rectangle.width = test.m_width;
    // The same height serves all cases: HEIGHT gives a lower edge at 20 + 50 = 70, while BOTTOM
    // and RATIO put it at 50. A centred origin first moves the corner by half the size, to (10 -
    // 50, 20 - 25) = (-40, -5).
    rectangle.height = 50;
    std::string log;
    zor::Path2D<T>* path = nullptr;
    log = captureStdout([&] {
      path = this->m_generator->generateRoundedRectangleAsPath2D(nullptr, at<T>(10, 20, 1, 2), rectangle,
                                                                 test.m_widthAnchor, test.m_heightAnchor);
    });
    ASSERT_NE(path, nullptr);
    expectPoints(commandsOf(*path), test.m_expected, 0);
    // Checks both directions: the RATIO case has to log the warning and the other cases must not.
    EXPECT_EQ(contains(log, "Unsupported height anchor:3"), test.m_heightAnchor == zor::SizeHeightAnchorEnum::RATIO)
        << log;
    path->release();
  }
}

TYPED_TEST(OutlineGenerationTest, AFilletedRectangleAppendsFourArcsToTheGivenPath) {
  typedef TypeParam T;
  zor::RoundedRectangle<T> rectangle;
  rectangle.width = 100;
  rectangle.height = 50;
  rectangle.fillet = TRUE;
  rectangle.filletRadius = 5;
  zor::Path2D<T> path;
  // This earlier command has to come back first in the list, which shows that the generator
  // appends and does not clear.
  path.moveTo(at<T>(-1, -1));
  EXPECT_EQ(this->m_generator->generateRoundedRectangleAsPath2D(&path, at<T>(0, 0), rectangle,
                                                                zor::SizeWidthAnchorEnum::WIDTH,
                                                                zor::SizeHeightAnchorEnum::HEIGHT),
            &path);
  // Each side stops one radius short of its corner, for example at 100 - 5 = 95 on the top edge,
  // and an arc covers the rest. The close draws the left side from (0, 45) back to (0, 5).
  expectPoints(commandsOf(path),
               {{1, {-1, -1}, {}}, {1, {0, 5}, {}}, {7, {5, 0}, {}}, {2, {95, 0}, {}}, {7, {100, 5}, {}},
                {2, {100, 45}, {}}, {7, {95, 50}, {}}, {2, {5, 50}, {}}, {7, {0, 45}, {}}, {255, {}, {}}},
               0);
}

TYPED_TEST(OutlineGenerationTest, PolygonCirclesStartAtTheTopAndArcsKeepTheirAxisPointsOnTheCentre) {
  typedef TypeParam T;
  zor::Circle<T> circle;
  circle.radius = 10;
  zor::Path2D<T>* path = this->m_generator->generateCircleAsPath2D(nullptr, at<T>(0, 0), circle, TRUE, 4);
  expectPoints(commandsOf(*path), {{1, {10, 0}, {}}, {2, {20, 10}, {}}, {2, {10, 20}, {}}, {2, {0, 10}, {}}, {255, {}, {}}},
               1e-5);
  path->release();
  // Zero segments give a circle path holding just the close, whereas a polygon arc with zero
  // segments returns null.
  path = this->m_generator->generateCircleAsPath2D(nullptr, at<T>(0, 0), circle, TRUE, 0);
  expectPoints(commandsOf(*path), {{255, {}, {}}}, 0);
  path->release();

  // An arc from 90° to 270° whose centre is at x = 5: both its ends lie exactly on x = 5.
  zor::Arc<T> arc;
  // The axis holds the two radii and also offsets the centre from the position: (3, 0) + (2, 3) =
  // (5, 3).
  arc.axis = Vector2<T>(2, 3);
  arc.startAngle = 90;
  arc.endAngle = 270;
  path = this->m_generator->generateArcAsPath2D(nullptr, at<T>(3, 0, 1, 1), arc, TRUE, 3);
  const std::vector<Command> commands = commandsOf(*path);
  // Three segments make four points; the line to the centre and two closes bring the total to 7.
  // The indexing below relies on it.
  ASSERT_EQ(commands.size(), 7u);
  // Compared exactly on purpose: a cosine of 90° computed in floating point is not quite zero, and
  // its residue could move the end off the centre's x.
  EXPECT_EQ(commands[0].m_values[0], 5.0);
  EXPECT_EQ(commands[3].m_values[0], 5.0);
  // Closed: a line to the centre with the anchors (LEFT, TOP), then two closes.
  expectPoints({commands.begin() + 4, commands.end()}, {{2, {5, 3}, {0, 0}}, {255, {}, {}}, {255, {}, {}}}, 0);
  // Points on the arc keep the position's anchors (1, 1), unlike the centre point checked above.
  EXPECT_EQ(commands[1].m_anchors, std::vector<int>({1, 1}));
  path->release();
}

TYPED_TEST(OutlineGenerationTest, ArcCurvesSpanAtMostNinetyDegreesEach) {
  typedef TypeParam T;
  struct Case {
    double m_start;
    double m_end;
    size_t m_curves;
  };
  // The pairs probe the limit: 90° fits one curve, 91° needs two in either direction, and an empty
  // sweep has none.
  for (const Case& test : {Case{0, 180, 2}, Case{0, 91, 2}, Case{91, 0, 2}, Case{0, 90, 1}, Case{30, 30, 0}}) {
    SCOPED_TRACE(std::to_string(test.m_start) + " to " + std::to_string(test.m_end));
    zor::Arc<T> arc;
    arc.axis = Vector2<T>(1, 1);
    arc.startAngle = static_cast<T>(test.m_start);
    arc.endAngle = static_cast<T>(test.m_end);
    // An open arc has no line to the centre and no closes, leaving one move plus the curves to
    // count.
    arc.closed = FALSE;
    zor::Path2D<T>* path = this->m_generator->generateArcAsPath2D(nullptr, at<T>(0, 0), arc, FALSE, 0);
    const std::vector<Command> commands = commandsOf(*path);
    // An empty sweep leaves the path without even the move.
    ASSERT_EQ(commands.size(), test.m_curves == 0 ? 0 : test.m_curves + 1);
    if (test.m_curves == 0) {
      path->release();
      // Going on would divide a zero sweep by zero curves when computing the share.
      continue;
    }
    // The curves share the sweep equally (0° to 91° is twice 45.5°): curve i ends on the unit
    // circle about (1, 1) at the smaller angle plus i shares, the last at the larger angle.
    const double smaller = test.m_start < test.m_end ? test.m_start : test.m_end;
    const double share = std::fabs(test.m_end - test.m_start) / static_cast<double>(test.m_curves);
    // Starts at 1 because command 0 is the move. For 91° to 0°, curve 1 is expected to end at 0 +
    // 45.5 = 45.5° and curve 2 at 91°.
    for (size_t i = 1; i < commands.size(); ++i) {
      SCOPED_TRACE("curve " + std::to_string(i));
      const double angle = (smaller + share * static_cast<double>(i)) * 3.14159265 / 180;
      EXPECT_NEAR(commands[i].m_values[4], 1 + std::cos(angle), 1e-5);
      EXPECT_NEAR(commands[i].m_values[5], 1 + std::sin(angle), 1e-5);
    }
    path->release();
  }
}

TYPED_TEST(OutlineGenerationTest, APolygonArcWithoutSegmentsIsRefusedAndLeavesThePath) {
  typedef TypeParam T;
  zor::Arc<T> arc;
  arc.axis = Vector2<T>(1, 1);
  // Gives the arc an end angle of its own, so that the segment count is what the logged refusal
  // names.
  arc.endAngle = 90;
  zor::Path2D<T> path;
  path.moveTo(at<T>(1, 1));
  const std::string log = captureStdout(
      [&] { EXPECT_EQ(this->m_generator->generateArcAsPath2D(&path, at<T>(0, 0), arc, TRUE, 0), nullptr); });
  EXPECT_TRUE(contains(log, "Unable to generate arc as polygon with segments:0")) << log;
  // The move added beforehand is still the path's one command, so the refusal came before anything
  // was appended.
  EXPECT_EQ(commandsOf(path).size(), 1u);
}

}  // namespace zor_outline_generation_test
