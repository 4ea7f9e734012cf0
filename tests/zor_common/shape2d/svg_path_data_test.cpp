// SVG path data read into a path: every letter with its groups and anchors, the separators and
// number forms of the grammar, arc flags, and where a text that fits no rule stops.
#include "zor_common/shape2d/path2d.h"

#include <gtest/gtest.h>

#include <cctype>
#include <iomanip>
#include <limits>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace zor;

// One line a command: its letter by class, then its points as x,y/xAnchor,yAnchor, the numbers
// with p_digits significant digits.
template <typename T>
std::string describe(const ExtVector2<T>& p_point, int p_digits = 6) {
  // The anchors are cast to int because a stream prints a char-sized value as a character, not as
  // a number. The leading space lets a caller append several points straight after a command's
  // letter, as in "Q 1,2/0,0 3,4/0,0".
  std::ostringstream text;
  text << std::setprecision(p_digits) << " " << p_point.x << "," << p_point.y << "/" << int(p_point.xAnchor) << ","
       << int(p_point.yAnchor);
  return text.str();
}

// The path's description and the reference reading both build their arc lines here, so two
// differing lines mean differing values and not a differing format. The flags stand side by side,
// large arc first: radius 1,2, rotation 3, large but not clockwise, with the absolute end 6,7,
// gives "A 1,2 3 10 6,7/0,0".
template <typename T>
std::string describeArc(const Vector2<T>& p_radius, T p_rotation, bool p_largeArc, bool p_clockwise,
                        const ExtVector2<T>& p_end, int p_digits) {
  std::ostringstream text;
  text << std::setprecision(p_digits) << "A " << p_radius.x << "," << p_radius.y << " " << p_rotation << " "
       << int(p_largeArc) << int(p_clockwise) << describe(p_end, p_digits);
  return text.str();
}

// Each command is reached through its base pointer, and its ID alone picks the class it is cast
// to. The static_cast checks nothing, so an ID and the class beside it must stay paired when
// commands are added or renumbered.
template <typename T>
std::vector<std::string> describe(const Path2D<T>& p_path, int p_digits = 6) {
  std::vector<std::string> lines;
  for (auto it = p_path.getCommands().beginConst(); it != p_path.getCommands().endConst(); ++it) {
    const Path2DCommand<T>* command = *it;
    switch (command->getID()) {
      case 1:
        lines.push_back("M" + describe(static_cast<const MoveToPath2DCommand<T>*>(command)->position, p_digits));
        break;
      case 2:
        lines.push_back("L" + describe(static_cast<const LineToPath2DCommand<T>*>(command)->position, p_digits));
        break;
      case 3: {
        const auto* curve = static_cast<const CurveToPath2DCommand<T>*>(command);
        lines.push_back("C" + describe(curve->p1, p_digits) + describe(curve->p2, p_digits) +
                        describe(curve->p3, p_digits));
        break;
      }
      case 4: {
        const auto* curve = static_cast<const SmoothPath2DCommand<T>*>(command);
        lines.push_back("S" + describe(curve->p2, p_digits) + describe(curve->p3, p_digits));
        break;
      }
      case 5: {
        const auto* curve = static_cast<const QuadCurveToPath2DCommand<T>*>(command);
        lines.push_back("Q" + describe(curve->p1, p_digits) + describe(curve->p2, p_digits));
        break;
      }
      case 6:
        lines.push_back("T" + describe(static_cast<const QuadSmoothPath2DCommand<T>*>(command)->p2, p_digits));
        break;
      case 7: {
        const auto* arc = static_cast<const ArcPath2DCommand<T>*>(command);
        // The flags are compared with 0 so that a nonzero value other than 1 still prints as 1.
        lines.push_back(describeArc(arc->radius, arc->rotation, arc->largeArc != 0, arc->clockwise != 0, arc->endArc,
                                    p_digits));
        break;
      }
      default:
        // A close command carries no points and is known by ID 255. Any other ID gives "?", which
        // no expected list holds, so an unforeseen command fails the comparison instead of
        // vanishing from it.
        lines.push_back(command->getID() == 255 ? "Z" : "?");
        break;
    }
  }
  return lines;
}

// m_whole is both the expected return value and the promise that nothing is logged. m_commands
// lists what must be appended even when the reading stops early.
struct SvgCase {
  const char* m_text;
  bool m_whole;
  std::vector<std::string> m_commands;
};

// The expected lines use 6 significant digits, so one table serves float and double. An incomplete
// pair is dropped without failing, as in "M 1 2 3", while an incomplete arc makes the call fail.
// In "A 1 2 3 1 1.5 6" the second flag takes only the 1 of "1.5", which leaves .5 and 6 as the end
// point.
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
      {"a1 1 0 011 1", true, {"A 1,1 0 01 1,1/5,5"}},
      // A flag is one character, whatever follows it.
      {"M0 0a1 1 0 01.8.6", true, {"M 0,0/0,0", "A 1,1 0 01 0.8,0.6/5,5"}},
      {"M0 0a1 1 0 10-1-1", true, {"M 0,0/0,0", "A 1,1 0 10 -1,-1/5,5"}},
      {"M0 0a1,1,0,1,1,.5,.5", true, {"M 0,0/0,0", "A 1,1 0 11 0.5,0.5/5,5"}},
      {"A 1 2 3 1 1.5 6", true, {"A 1,2 3 11 0.5,6/0,0"}},
      // An arc that cannot be completed stops the scan, the commands before it kept.
      {"A 1 2 3 4 5 6 7", false, {}},
      {"A 1 2 3 -1 1 6 7", false, {}},
      {"M 1 2 a 1 1 0 0 1 1", false, {"M 1,2/0,0"}},
      {"M 1 2 a 1 1 0 0 1 1 L 3 4", false, {"M 1,2/0,0"}},
      {"a 1 1 0 0 1 1 1 2", false, {"A 1,1 0 01 1,1/5,5"}},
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

// The fixture is empty and only carries the number type into the typed tests.
template <typename T>
class SvgPathDataTest : public testing::Test {};
typedef testing::Types<float, double> SvgInstances;
TYPED_TEST_SUITE(SvgPathDataTest, SvgInstances);

TYPED_TEST(SvgPathDataTest, EveryCaseAppendsItsCommandsAfterThoseThere) {
  for (const SvgCase& testCase : getSvgCases()) {
    Path2D<TypeParam> path;
    // The path starts with one close command, which is why every expected list begins with "Z". A
    // reader that replaced the commands already there would lose it.
    path.close();
    // The capture must begin before the call, since the warning goes to standard output. Reading
    // it back also ends the capture, so each case sees only its own log.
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
  // Offsets count bytes from 0 and separators count too: in "M 1 2 X 3" the X is byte 6. In the
  // last text the offset 13 equals the length, as the data ends where the arc's last number was
  // due. The log is compared whole, with its line break.
  const struct {
    const char* m_text;
    const char* m_log;
  } cases[] = {
      {"M 1 2 X 3", "WARN : SVG path data has no rule for byte 0x58 at offset 6. Return FALSE\n"},
      {"a1 1 0 2 1 1 1", "WARN : SVG path data has no rule for byte 0x32 at offset 7. Return FALSE\n"},
      {"a1 1 0 0 1 1 L 2 2", "WARN : SVG path data has no rule for byte 0x4C at offset 13. Return FALSE\n"},
      {"a1 1 0 0 1 1 ", "WARN : SVG path data ends inside an arc at offset 13. Return FALSE\n"},
  };
  for (const auto& c : cases) {
    Path2D<float> path;
    testing::internal::CaptureStdout();
    EXPECT_EQ(path.pushBackSVGPath(String(c.m_text)), FALSE) << c.m_text;
    EXPECT_EQ(testing::internal::GetCapturedStdout(), c.m_log) << c.m_text;
  }
}

TEST(SvgPathDataTest, NumbersTakeTheNearestValueOfTheInstance) {
  Path2D<float> single;
  Path2D<double> twice;
  // These must be ASSERTs, because the lines below dereference the first command and would have
  // none to read if the call had appended nothing.
  ASSERT_EQ(single.pushBackSVGPath(String("M0.1 -0.1")), TRUE);
  ASSERT_EQ(twice.pushBackSVGPath(String("M0.1 -0.1")), TRUE);
  const auto* move = static_cast<const MoveToPath2DCommand<float>*>(*single.getCommands().beginConst());
  // The comparison is exact on purpose. 0.1f and 0.1 are different numbers, so a double path whose
  // values passed through float would fail the last check.
  EXPECT_EQ(move->position.x, 0.1f);
  EXPECT_EQ(move->position.y, -0.1f);
  EXPECT_EQ(static_cast<const MoveToPath2DCommand<double>*>(*twice.getCommands().beginConst())->position.x, 0.1);
}

// An independent reading of path data that the grammar takes whole: a regular expression cuts each
// number, an arc flag is the one character at its place, and each group becomes the line the path's
// command is described by.
template <typename T>
std::vector<std::string> readByReference(const std::string& p_text, int p_digits) {
  // The ^ ties each match to the front of the remaining text; without it a search would jump over
  // bytes to a number further on. The number pattern takes one decimal point at most, so ".8.6" is
  // cut into .8 and .6, and a sign ends the number before it, as in "10-20".
  static const std::regex s_separators("^[ \t\n\r\f,]+");
  static const std::regex s_number("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?");
  // The sizes say how many numbers complete one group of a command. A letter that is not listed
  // makes at() throw, so only texts with valid letters may be given to this function.
  static const std::map<char, size_t> s_groupSizes = {{'M', 2}, {'L', 2}, {'T', 2}, {'H', 1}, {'V', 1},
                                                      {'C', 6}, {'S', 4}, {'Q', 4}, {'A', 7}, {'Z', 0}};
  std::string rest = p_text;
  const auto skipSeparators = [&] {
    std::smatch match;
    if (std::regex_search(rest, match, s_separators)) rest = match.suffix();
  };
  const auto startsNumber = [&] { return std::regex_search(rest, s_number); };
  std::vector<std::string> lines;
  skipSeparators();
  while (!rest.empty()) {
    const char letter = rest[0];
    // std::toupper is undefined for a negative char, hence the cast to unsigned char first.
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    // A lower case letter means relative coordinates, marked by anchor 5; an upper case one gives
    // 0.
    const unsigned char anchor = letter != upper ? 5 : 0;
    const size_t size = s_groupSizes.at(upper);
    rest.erase(0, 1);
    skipSeparators();
    if (size == 0) {
      lines.push_back("Z");
      continue;
    }
    // A letter serves as many groups as there are numbers after it. The flag first exists for M
    // alone, whose later pairs are lines: "m-1-1-2.5.5.5.5" gives M -1,-1, then L -2.5,0.5 and L
    // 0.5,0.5.
    for (bool first = true; startsNumber(); first = false) {
      std::vector<T> n;
      bool largeArc = false;
      bool clockwise = false;
      // Once a group has begun it is taken to be complete. A text that ended where a number is due
      // would leave the match empty and make std::stod throw.
      while (n.size() < size) {
        skipSeparators();
        // The fourth and fifth values of an arc are flags of one character each, so they cannot go
        // through the number pattern. In "a10 10 0 1020 0" the pattern would take 1020 as one
        // number, where the right reading is the flags 1 and 0 and the end point 20,0.
        if (upper == 'A' && (n.size() == 3 || n.size() == 4)) {
          (n.size() == 3 ? largeArc : clockwise) = rest[0] == '1';
          // A placeholder keeps the positions in n fixed, so that the end point of an arc is found
          // at n[5] and n[6].
          n.push_back(T());
          rest.erase(0, 1);
          continue;
        }
        std::smatch match;
        std::regex_search(rest, match, s_number);
        // The match holds iterators into rest, so its value must be taken before the next line
        // overwrites rest.
        n.push_back(static_cast<T>(std::stod(match.str())));
        rest = match.suffix();
      }
      // Separators after the group must go, or startsNumber would see a blank and end the loop
      // before the next group.
      skipSeparators();
      const auto point = [&](T p_x, T p_y, unsigned char p_xAnchor, unsigned char p_yAnchor) {
        return ExtVector2<T>(Vector2<T>(p_x, p_y), p_xAnchor, p_yAnchor);
      };
      switch (upper) {
        case 'M':
        case 'L':
          lines.push_back((upper == 'M' && first ? "M" : "L") + describe(point(n[0], n[1], anchor, anchor), p_digits));
          break;
        case 'H':
          // The missing y is written as 0 with the relative anchor 5, which leaves the height
          // unchanged whatever the letter's case. V does the same with x.
          lines.push_back("L" + describe(point(n[0], 0, anchor, 5), p_digits));
          break;
        case 'V':
          lines.push_back("L" + describe(point(0, n[0], 5, anchor), p_digits));
          break;
        case 'T':
          lines.push_back("T" + describe(point(n[0], n[1], anchor, anchor), p_digits));
          break;
        case 'C':
          lines.push_back("C" + describe(point(n[0], n[1], anchor, anchor), p_digits) +
                          describe(point(n[2], n[3], anchor, anchor), p_digits) +
                          describe(point(n[4], n[5], anchor, anchor), p_digits));
          break;
        case 'S':
        case 'Q':
          // Both commands carry two points, so the letter alone tells them apart in the line.
          lines.push_back(std::string(1, upper) + describe(point(n[0], n[1], anchor, anchor), p_digits) +
                          describe(point(n[2], n[3], anchor, anchor), p_digits));
          break;
        case 'A':
          lines.push_back(describeArc(Vector2<T>(n[0], n[1]), n[2], largeArc, clockwise,
                                      point(n[5], n[6], anchor, anchor), p_digits));
          break;
      }
    }
  }
  return lines;
}

// Path data as drawing programs and hand-written icons give it, compact forms above all, read
// into a path and by the reference: the same commands with the same points, to the last bit.
TYPED_TEST(SvgPathDataTest, RealPathDataReadsAsAnIndependentReadingDoes) {
  const char* const texts[] = {
      "M2 12a10 10 0 1020 0 10 10 0 10-20 0z",
      "M4.5 3h15A1.5 1.5 0 0121 4.5v15a1.5 1.5 0 01-1.5 1.5h-15A1.5 1.5 0 013 19.5v-15A1.5 1.5 0 014.5 3z",
      "m0 0a.5.5 0 01.5-.5h3a.5.5 0 01.5.5v3a.5.5 0 01-.5.5h-3a.5.5 0 01-.5-.5z",
      "M8 1a7 7 0 110 14A7 7 0 018 1zm0 1.5a5.5 5.5 0 100 11 5.5 5.5 0 000-11z",
      "M10 10a5 5 0 0 1 0 10 5 5 0 0 1 0-10",
      "M 20 20\n\ta 10 5 30 1 0 10 10\r\n A 3,3 -45 0,1 40,40",
      "M5,5 L95,5 Q100,5 100,10 T95,20 C80,25 60,25 50,20 S20,15 5,20 Z",
      "M 12 70 C 30 15, 70 15, 90 70 S 140 120, 170 70",
      "M1e1 2E-1l-3.5e+0.5h.25e1V-4e-1",
      "m-1-1-2.5.5.5.5",
      "M0 0h10v10h-10zM2 2l6 0 0 6-6 0z",
      "M0.1 0.2c.3.4.5.6.7.8s-.9-1.1-1.3-1.7q2 2 3 3t-1 1",
  };
  // With max_digits10 digits, 9 for float and 17 for double, two different values cannot print
  // alike, so equal lines prove equal numbers.
  const int digits = std::numeric_limits<TypeParam>::max_digits10;
  for (const char* text : texts) {
    Path2D<TypeParam> path;
    EXPECT_EQ(path.pushBackSVGPath(String(text)), TRUE) << text;
    const std::vector<std::string> expected = readByReference<TypeParam>(text, digits);
    // This keeps a text from passing merely because both readings came out empty.
    EXPECT_FALSE(expected.empty()) << text;
    EXPECT_EQ(describe(path, digits), expected) << text;
  }
}

// The scanner reads only the string's own bytes: a byte after its length is never a digit of it.
TEST(SvgPathDataTest, ReadsNoByteBeyondTheLength) {
  // The length 5 cuts the text to "M 1 2", yet the 3 still follows in the same buffer. A scanner
  // that relied on a terminator rather than the length would read y as 23.
  const char text[] = "M 1 23";
  const String cut(text, 5);
  Path2D<double> path;
  ASSERT_EQ(path.pushBackSVGPath(cut), TRUE);
  EXPECT_EQ(describe(path), (std::vector<std::string>{"M 1,2/0,0"}));
}

}  // namespace
