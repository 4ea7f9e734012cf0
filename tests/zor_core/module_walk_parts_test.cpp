// A walk compiled in parts: the rows are dealt to the parts in turn, and the check of the visited
// rows runs over the cases of every part, failing for a part that no source compiles.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "zor_core/module_walks.h"

namespace zor_module_walk_parts_test {

using Part0 = zor_core_test::WalkPart<0, 3, 10>;
using Part1 = zor_core_test::WalkPart<1, 3, 10>;
static_assert(Part0::HOLDS<11> && !Part0::HOLDS<12> && !Part0::HOLDS<13> && Part0::HOLDS<14>,
              "the first part takes the first row and every third after it");
static_assert(!Part1::HOLDS<11> && Part1::HOLDS<12> && Part1::HOLDS<15>, "the second part takes the next ones");

void check(zor::ApplicationData*) {}

std::vector<std::string> rowsOf(const std::vector<zor_core_test::ForwardingCase>& p_cases) {
  std::vector<std::string> rows;
  for (const zor_core_test::ForwardingCase& c : p_cases) {
    rows.push_back(c.m_row);
  }
  return rows;
}

TEST(ModuleWalkParts, TheCasesOfEveryPartComeInPartOrder) {
  zor_core_test::addForwardingPart("Complete", 1, {{"B", &check}, {"C", nullptr}});
  zor_core_test::addForwardingPart("Complete", 0, {{"A", &check}});
  EXPECT_EQ(rowsOf(zor_core_test::casesOfEveryPart("Complete", 2)), (std::vector<std::string>{"A", "B", "C"}));
}

std::vector<zor_core_test::ForwardingCase> g_gathered;

TEST(ModuleWalkParts, APartThatNoSourceCompilesFailsTheCheck) {
  zor_core_test::addForwardingPart("Missing", 0, {{"A", &check}});
  zor_core_test::addForwardingPart("Missing", 2, {{"C", &check}});
  EXPECT_NONFATAL_FAILURE(g_gathered = zor_core_test::casesOfEveryPart("Missing", 3),
                          "part 1 of the walk Missing is compiled by no source");
  EXPECT_EQ(rowsOf(g_gathered), (std::vector<std::string>{"A", "C"}));
  zor_core_test::addForwardingPart("Beyond", 0, {{"A", &check}});
  zor_core_test::addForwardingPart("Beyond", 1, {{"B", &check}});
  EXPECT_NONFATAL_FAILURE(zor_core_test::casesOfEveryPart("Beyond", 1), "the walk Beyond has parts beyond its count");
}

}  // namespace zor_module_walk_parts_test
