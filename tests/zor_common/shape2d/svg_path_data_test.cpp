// SVG path data read into a path: every letter with its groups and anchors, the separators and
// number forms of the grammar, arc flags, and where a text that fits no rule stops.
#include "zor_common/shape2d/path2d.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace zor;

// One line a command: its letter by class, then its points as x,y/xAnchor,yAnchor.
template <typename T>
std::string describe(const ExtVector2<T>& p_point) {
  std::ostringstream text;
  text << " " << p_point.x << "," << p_point.y << "/" << int(p_point.xAnchor) << "," << int(p_point.yAnchor);
  return text.str();
}

template <typename T>
std::vector<std::string> describe(const Path2D<T>& p_path) {
  std::vector<std::string> lines;
  for (auto it = p_path.getCommands().beginConst(); it != p_path.getCommands().endConst(); ++it) {
    const Path2DCommand<T>* command = *it;
    switch (command->getID()) {
      case 1:
        lines.push_back("M" + describe(static_cast<const MoveToPath2DCommand<T>*>(command)->position));
        break;
      case 2:
        lines.push_back("L" + describe(static_cast<const LineToPath2DCommand<T>*>(command)->position));
        break;
      case 3: {
        const auto* curve = static_cast<const CurveToPath2DCommand<T>*>(command);
        lines.push_back("C" + describe(curve->p1) + describe(curve->p2) + describe(curve->p3));
        break;
      }
      case 4: {
        const auto* curve = static_cast<const SmoothPath2DCommand<T>*>(command);
        lines.push_back("S" + describe(curve->p2) + describe(curve->p3));
        break;
      }
      case 5: {
        const auto* curve = static_cast<const QuadCurveToPath2DCommand<T>*>(command);
        lines.push_back("Q" + describe(curve->p1) + describe(curve->p2));
        break;
      }
      case 6:
        lines.push_back("T" + describe(static_cast<const QuadSmoothPath2DCommand<T>*>(command)->p2));
        break;
      case 7: {
        const auto* arc = static_cast<const ArcPath2DCommand<T>*>(command);
        std::ostringstream text;
        text << "A " << arc->radius.x << "," << arc->radius.y << " " << arc->rotation << " " << int(arc->largeArc)
             << int(arc->clockwise) << describe(arc->endArc);
        lines.push_back(text.str());
        break;
      }
      default:
        lines.push_back(command->getID() == 255 ? "Z" : "?");
        break;
    }
  }
  return lines;
}

struct SvgCase {
  const char* m_text;
  bool m_whole;
  std::vector<std::string> m_commands;
};

const std::vector<SvgCase>& getSvgCases() {
  static const std::vector<SvgCase> s_cases = {
      {"", true, {}},
      {" \n\r\t\f, ", true, {}},
      {"M 10 20 30 40", true, {"M 10,20/0,0", "L 30,40/0,0"}},
      {"m 1 2 3 4", true, {"M 1,2/5,5", "L 3,4/5,5"}},
      {"L 5 6 7 8", true, {"L 5,6/0,0", "L 7,8/0,0"}},
      {"H 5", true, {"L 5,0/0,5"}},
      {"h 5", true, {"L 5,0/5,5"}},
      {"V 9", true, {"L 0,9/5,0"}},
      {"v 9", true, {"L 0,9/5,5"}},
      {"C 1 2 3 4 5 6 7 8 9 10 11 12", true, {"C 1,2/0,0 3,4/0,0 5,6/0,0", "C 7,8/0,0 9,10/0,0 11,12/0,0"}},
      {"s1 2 3 4", true, {"S 1,2/5,5 3,4/5,5"}},
      {"Q1 2 3 4T5 6t7 8", true, {"Q 1,2/0,0 3,4/0,0", "T 5,6/0,0", "T 7,8/5,5"}},
      {"A 1 2 3 1 0 6 7", true, {"A 1,2 3 10 6,7/0,0"}},
      {"a 1 2 3 0 1 6 7", true, {"A 1,2 3 01 6,7/5,5"}},
      {"A 1 2 3 4 5 6 7", true, {"A 1,2 3 00 6,7/0,0"}},
      {"A 1 2 3 -1 1.0 6 7", true, {"A 1,2 3 01 6,7/0,0"}},
      {"a1 1 0 011 1", true, {"A 1,1 0 01 1,1/5,5"}},
      {"M -1 -2", true, {"M -1,-2/0,0"}},
      {"M 1,2", true, {"M 1,2/0,0"}},
      {"M 1 2 3", true, {"M 1,2/0,0"}},
      {"M 1 2 Z M 3 4", true, {"M 1,2/0,0", "Z", "M 3,4/0,0"}},
      {"M 1 2 z", true, {"M 1,2/0,0", "Z"}},
      {"M 1 2 L 3", true, {"M 1,2/0,0"}},
      {"M 1 2 3 L 4 5", true, {"M 1,2/0,0", "L 4,5/0,0"}},
      {"M10 20L30 40", true, {"M 10,20/0,0", "L 30,40/0,0"}},
      {"M1,-2", true, {"M 1,-2/0,0"}},
      {"M 1 2\t3 4", true, {"M 1,2/0,0", "L 3,4/0,0"}},
      {"M10-20", true, {"M 10,-20/0,0"}},
      {"m0 0l.5.5", true, {"M 0,0/5,5", "L 0.5,0.5/5,5"}},
      {"M1e2 0", true, {"M 100,0/0,0"}},
      {"M-1.5E-1+2e+1", true, {"M -0.15,20/0,0"}},
      {"M 1 2 X 3", false, {"M 1,2/0,0"}},
      {"10 20", false, {}},
      {"M 1 2 Z 3", false, {"M 1,2/0,0", "Z"}},
      {"M 1e", false, {}},
      {"M . 5", false, {}},
      {"M 1 2 - L", false, {"M 1,2/0,0"}},
  };
  return s_cases;
}

template <typename T>
class SvgPathDataTest : public testing::Test {};
typedef testing::Types<float, double> SvgInstances;
TYPED_TEST_SUITE(SvgPathDataTest, SvgInstances);

TYPED_TEST(SvgPathDataTest, EveryCaseAppendsItsCommandsAfterThoseThere) {
  for (const SvgCase& testCase : getSvgCases()) {
    Path2D<TypeParam> path;
    path.close();
    testing::internal::CaptureStdout();
    EXPECT_EQ(path.pushBackSVGPath(String(testCase.m_text)), testCase.m_whole ? TRUE : FALSE) << testCase.m_text;
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(log.empty(), testCase.m_whole) << testCase.m_text << ": " << log;
    std::vector<std::string> expected = {"Z"};
    expected.insert(expected.end(), testCase.m_commands.begin(), testCase.m_commands.end());
    EXPECT_EQ(describe(path), expected) << testCase.m_text;
  }
}

TEST(SvgPathDataTest, TheWarningNamesTheOffsetOfTheByte) {
  Path2D<float> path;
  testing::internal::CaptureStdout();
  EXPECT_EQ(path.pushBackSVGPath(String("M 1 2 X 3")), FALSE);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "WARN : SVG path data has no rule for byte 0x58 at offset 6. Return FALSE\n");
}

TEST(SvgPathDataTest, NumbersTakeTheNearestValueOfTheInstance) {
  Path2D<float> single;
  Path2D<double> twice;
  ASSERT_EQ(single.pushBackSVGPath(String("M0.1 -0.1")), TRUE);
  ASSERT_EQ(twice.pushBackSVGPath(String("M0.1 -0.1")), TRUE);
  const auto* move = static_cast<const MoveToPath2DCommand<float>*>(*single.getCommands().beginConst());
  EXPECT_EQ(move->position.x, 0.1f);
  EXPECT_EQ(move->position.y, -0.1f);
  EXPECT_EQ(static_cast<const MoveToPath2DCommand<double>*>(*twice.getCommands().beginConst())->position.x, 0.1);
}

// The scanner reads only the string's own bytes: a byte after its length is never a digit of it.
TEST(SvgPathDataTest, ReadsNoByteBeyondTheLength) {
  const char text[] = "M 1 23";
  const String cut(text, 5);
  Path2D<double> path;
  ASSERT_EQ(path.pushBackSVGPath(cut), TRUE);
  EXPECT_EQ(describe(path), (std::vector<std::string>{"M 1,2/0,0"}));
}

}  // namespace
