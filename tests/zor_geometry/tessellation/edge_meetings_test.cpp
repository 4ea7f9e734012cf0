// The count of places where contour edges meet away from their shared corners: what counts as a
// meeting, the limit, and the bound on the count's own work.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "zor_core/core_test_support.h"
#include "zor_geometry/tessellation/edge_meetings.h"

namespace zor_edge_meetings_test {

using zor::EdgeMeetings;

typedef std::vector<std::vector<std::pair<double, double>>> Contours;

class EdgeMeetingsTest : public zor_core_test::InstalledApplicationData {
 protected:
  EdgeMeetings::ResultEnum count(const Contours& p_contours, uint64_t p_limit, uint64_t* p_count) {
    m_coordinates.clear();
    m_starts.assign(1, 0);
    for (const auto& contour : p_contours) {
      for (const auto& point : contour) {
        m_coordinates.push_back(point.first);
        m_coordinates.push_back(point.second);
      }
      m_starts.push_back(m_coordinates.size() / 2);
    }
    return EdgeMeetings::count(m_coordinates.data(), m_starts.data(), p_contours.size(), p_limit, p_count);
  }

  std::vector<double> m_coordinates;
  std::vector<size_t> m_starts;
};

// The regular star of p_points points joining every p_step-th of them, on a circle of radius 10.
std::vector<std::pair<double, double>> star(int p_points, int p_step, double p_x = 0) {
  std::vector<std::pair<double, double>> points;
  for (int i = 0; i < p_points; ++i) {
    const double angle = 2 * M_PI * static_cast<double>((i * p_step) % p_points) / p_points;
    points.emplace_back(p_x + 10 * std::cos(angle), 10 * std::sin(angle));
  }
  return points;
}

TEST_F(EdgeMeetingsTest, CountsCrossingsTouchesAndOverlapsButNotSharedCorners) {
  const std::vector<std::pair<double, double>> square = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
  struct Case {
    const char* m_name;
    Contours m_contours;
    uint64_t m_meetings;
  };
  const std::vector<Case> cases = {
      {"a square", {square}, 0},
      {"a square with a square hole", {square, {{1, 1}, {3, 1}, {3, 3}, {1, 3}}}, 0},
      {"two overlapping squares", {square, {{2, 2}, {6, 2}, {6, 6}, {2, 6}}}, 2},
      {"a bow tie", {{{0, 0}, {4, 4}, {4, 0}, {0, 4}}}, 1},
      {"a pentagram", {star(5, 2)}, 5},
      {"a star of seven points joining every third", {star(7, 3)}, 14},
      {"two pentagrams apart", {star(5, 2), star(5, 2, 100)}, 10},
      {"a corner on another contour's edge", {square, {{2, 4}, {3, 6}, {1, 6}}}, 2},
      {"a square sharing part of an edge", {square, {{1, 4}, {3, 4}, {3, 8}, {1, 8}}}, 3},
      {"a figure eight through a repeated point", {{{0, 0}, {2, 2}, {4, 0}, {4, 4}, {2, 2}, {0, 4}}}, 0},
      {"a contour of one point and one of two", {{{1, 1}}, {{0, 2}, {4, 2}}}, 0},
      {"a segment through a square", {square, {{-1, 2}, {5, 2}}}, 2},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.m_name);
    uint64_t meetings = 99;
    EXPECT_EQ(count(test.m_contours, 1000, &meetings), EdgeMeetings::WITHIN_LIMIT);
    EXPECT_EQ(meetings, test.m_meetings);
  }
}

TEST_F(EdgeMeetingsTest, StopsOneAfterTheLimit) {
  uint64_t meetings = 0;
  EXPECT_EQ(count({star(7, 3)}, 14, &meetings), EdgeMeetings::WITHIN_LIMIT);
  EXPECT_EQ(meetings, 14u);
  EXPECT_EQ(count({star(7, 3)}, 13, &meetings), EdgeMeetings::OVER_LIMIT);
  EXPECT_EQ(meetings, 14u);
  EXPECT_EQ(count({}, 0, &meetings), EdgeMeetings::WITHIN_LIMIT);
  EXPECT_EQ(meetings, 0u);
}

// A zigzag of long parallel diagonals that never meet: every edge overlaps every other in x
// and in y, so the pairs looked at grow with the square of the edges.
std::vector<std::pair<double, double>> zigzag(int p_teeth) {
  std::vector<std::pair<double, double>> points;
  for (int i = 0; i < p_teeth; ++i) {
    points.emplace_back(0, i);
    points.emplace_back(1000, i + 1000.5);
  }
  points.emplace_back(1010, p_teeth + 1000.5);
  points.emplace_back(1010, -10);
  points.emplace_back(-10, -10);
  return points;
}

TEST_F(EdgeMeetingsTest, GivesUpOnEdgesThatOverlapTooDensely) {
  uint64_t meetings = 99;
  // 2 × 2000 + 3 edges: about 8 million pairs, within the work granted.
  EXPECT_EQ(count({zigzag(2000)}, 1000, &meetings), EdgeMeetings::WITHIN_LIMIT);
  EXPECT_EQ(meetings, 0u);
  // 2 × 3000 + 3 edges: about 18 million pairs, past it.
  EXPECT_EQ(count({zigzag(3000)}, 1000, &meetings), EdgeMeetings::TOO_DENSE);
}

}  // namespace zor_edge_meetings_test
