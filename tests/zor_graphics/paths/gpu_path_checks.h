// What the path tests compare a built path with: segments written out point by point, and arc
// pieces computed from the textbook construction of a cubic arc (control points on the tangents
// at 4/3 tan(sweep / 4) of the radius), independent of the builder's own unit-piece form.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "zor_common/graphics/device/gpu_path_data.h"

namespace zor_gpu_path_checks {

struct Point {
  double x;
  double y;
};

struct Segment {
  uint32_t type;
  Point p[4];
};

inline Segment line(Point p_from, Point p_to) { return Segment{0, {p_from, p_to, p_to, p_to}}; }
inline Segment cubic(Point p_from, Point p_c1, Point p_c2, Point p_to) { return Segment{1, {p_from, p_c1, p_c2, p_to}}; }

// The pieces of an elliptic arc about p_centre from p_from to p_to degrees (either direction), in
// p_pieces equal steps.
inline std::vector<Segment> arcPieces(Point p_centre, Point p_radii, double p_from, double p_to, int p_pieces) {
  const double pi = 3.14159265358979323846;
  std::vector<Segment> out;
  const double step = (p_to - p_from) / p_pieces * pi / 180.0;
  const double tangent = 4.0 / 3.0 * std::tan(step / 4.0);
  for (int i = 0; i < p_pieces; ++i) {
    const double a = p_from * pi / 180.0 + i * step;
    const double b = a + step;
    const auto at = [&](double p_angle) {
      return Point{p_centre.x + p_radii.x * std::cos(p_angle), p_centre.y + p_radii.y * std::sin(p_angle)};
    };
    const Point start = at(a);
    const Point end = at(b);
    const Point c1{start.x - tangent * p_radii.x * std::sin(a), start.y + tangent * p_radii.y * std::cos(a)};
    const Point c2{end.x + tangent * p_radii.x * std::sin(b), end.y - tangent * p_radii.y * std::cos(b)};
    out.push_back(cubic(start, c1, c2, end));
  }
  return out;
}

inline std::vector<Segment> segmentsOf(const zor::GPUPathData& p_path) {
  std::vector<Segment> out;
  for (size_t i = 0; i < p_path.m_segments.getSize(); ++i) {
    const zor::GPUPathSegment& s = p_path.m_segments[i];
    out.push_back(Segment{s.m_type, {{s.m_p0.x, s.m_p0.y}, {s.m_p1.x, s.m_p1.y}, {s.m_p2.x, s.m_p2.y}, {s.m_p3.x, s.m_p3.y}}});
  }
  return out;
}

// Every point within p_tolerance (0: exactly equal), the segments in order.
inline void expectSegments(const std::vector<Segment>& p_actual, const std::vector<Segment>& p_expected,
                           double p_tolerance, const std::string& p_case) {
  ASSERT_EQ(p_actual.size(), p_expected.size()) << p_case;
  for (size_t i = 0; i < p_actual.size(); ++i) {
    EXPECT_EQ(p_actual[i].type, p_expected[i].type) << p_case << " segment " << i;
    for (int k = 0; k < 4; ++k) {
      const Point a = p_actual[i].p[k];
      const Point e = p_expected[i].p[k];
      if (p_tolerance == 0) {
        EXPECT_EQ(static_cast<float>(a.x), static_cast<float>(e.x)) << p_case << " segment " << i << " p" << k;
        EXPECT_EQ(static_cast<float>(a.y), static_cast<float>(e.y)) << p_case << " segment " << i << " p" << k;
      } else {
        EXPECT_NEAR(a.x, e.x, p_tolerance) << p_case << " segment " << i << " p" << k;
        EXPECT_NEAR(a.y, e.y, p_tolerance) << p_case << " segment " << i << " p" << k;
      }
    }
  }
}

// Rounding may leave an arc's end a hair from where the next piece starts, which the builder joins
// by a line too short to see; those lines are not part of a golden outline.
inline std::vector<Segment> withoutHairlines(const std::vector<Segment>& p_segments) {
  std::vector<Segment> out;
  for (const Segment& s : p_segments) {
    if (s.type == 0 && std::hypot(s.p[1].x - s.p[0].x, s.p[1].y - s.p[0].y) < 1e-4) {
      continue;
    }
    out.push_back(s);
  }
  return out;
}

struct Contour {
  uint32_t firstSegment;
  uint32_t segmentsCount;
  bool closed;
};

inline std::vector<Contour> contoursOf(const zor::GPUPathData& p_path) {
  std::vector<Contour> out;
  for (size_t i = 0; i < p_path.m_contours.getSize(); ++i) {
    const zor::GPUPathContour& c = p_path.m_contours[i];
    out.push_back(Contour{c.m_firstSegment, c.m_segmentsCount, c.m_closed != 0});
  }
  return out;
}

// Each contour's segments carry its index, start at its start point, follow one another and end at
// its end point; its bounds hold all their points, and the path's bounds hold every contour.
inline void expectConsistent(const zor::GPUPathData& p_path, const std::string& p_case) {
  const auto holds = [](const zor::Rect<float>& p_rect, const zor::Vector2<float>& p_point) {
    return p_point.x >= p_rect.x && p_point.y >= p_rect.y && p_point.x <= p_rect.x + p_rect.width &&
           p_point.y <= p_rect.y + p_rect.height;
  };
  size_t next = 0;
  for (size_t c = 0; c < p_path.m_contours.getSize(); ++c) {
    const zor::GPUPathContour& contour = p_path.m_contours[c];
    EXPECT_EQ(contour.m_firstSegment, next) << p_case << " contour " << c;
    ASSERT_GT(contour.m_segmentsCount, 0u) << p_case << " contour " << c;
    for (uint32_t i = 0; i < contour.m_segmentsCount; ++i) {
      const zor::GPUPathSegment& s = p_path.m_segments[contour.m_firstSegment + i];
      EXPECT_EQ(s.m_contourIndex, c) << p_case;
      const zor::Vector2<float>& from = i == 0 ? contour.m_start : p_path.m_segments[contour.m_firstSegment + i - 1].m_p3;
      EXPECT_TRUE(s.m_p0.x == from.x && s.m_p0.y == from.y) << p_case << " segment " << i;
      for (const zor::Vector2<float>* p : {&s.m_p0, &s.m_p1, &s.m_p2, &s.m_p3}) {
        EXPECT_TRUE(holds(contour.m_bounds, *p)) << p_case;
        EXPECT_TRUE(holds(p_path.m_bounds, *p)) << p_case;
      }
    }
    const zor::Vector2<float>& last = p_path.m_segments[contour.m_firstSegment + contour.m_segmentsCount - 1].m_p3;
    EXPECT_TRUE(contour.m_end.x == last.x && contour.m_end.y == last.y) << p_case;
    next += contour.m_segmentsCount;
  }
  EXPECT_EQ(next, p_path.m_segments.getSize()) << p_case;
}

}  // namespace zor_gpu_path_checks
