/*
 * Builds the surface of a box, with or without rounded edges, as one polygon hull. The box
 * function counts points and faces first, sizes the hull once, then lets the layout write the two
 * face grids and walk down the side wall ring by ring. Rings share a fixed position order, so a
 * band between two rings, or between a ring and a face border, joins equal positions. Faces are
 * placed by running counters, so the calls made must add up to exactly the counts the hull was
 * sized for. A final mirror puts the finished hull into its output orientation.
 */
#include <cstdint>

#include "zor_common/base/log.h"
#include "zor_common/math/matrix4x4.h"
#include "zor_geometry/shapes/shape_generation.h"

namespace zor {

namespace {

// Says what a ring call does: MIDDLE and LAST_RING write their own points, while FIRST_BAND and
// SINGLE_BAND write none because they start from the top face's border points. LAST_RING and
// SINGLE_BAND end on the bottom face's border, the other two on the next slot.
enum class RingKindEnum { MIDDLE, FIRST_BAND, LAST_RING, SINGLE_BAND };

// The layout of one box: the face grids first (top, then bottom), then the ring slots of the
// side wall, c points each; running counters place the faces.
template <typename T>
struct BoxLayout {
  PolygonHull3D<T>& m_hull;
  T m_width;
  T m_depth;
  uint32_t m_sx;
  uint32_t m_sz;
  // Points per rounded corner in a ring; 0 without fillet, which leaves the corner loops empty and
  // the ring with its four sides only.
  uint32_t m_na;
  uint32_t m_rowSize;   // R = sz + 1
  uint32_t m_faceSize;  // S = (sx + 1) · R
  uint32_t m_ringSize;  // c
  size_t m_quad = 0;
  size_t m_triangle = 0;

  uint32_t top(uint32_t p_r, uint32_t p_k) const { return p_r * m_rowSize + p_k; }
  uint32_t bottom(uint32_t p_r, uint32_t p_k) const { return m_faceSize + top(p_r, p_k); }
  // The modulo closes the ring: the last element asks for position c and gets position 0. The ring
  // size is never 0 here, since box() refuses zero segments.
  uint32_t slot(uint32_t p_slot, uint32_t p_position) const {
    return 2 * m_faceSize + p_slot * m_ringSize + p_position % m_ringSize;
  }

  void quad(uint32_t p_a, uint32_t p_b, uint32_t p_c, uint32_t p_d) {
    uint32_t* indices = m_hull.quads[m_quad++].indices;
    indices[0] = p_a;
    indices[1] = p_b;
    indices[2] = p_c;
    indices[3] = p_d;
  }
  void triangle(uint32_t p_a, uint32_t p_b, uint32_t p_c) {
    uint32_t* indices = m_hull.triangles[m_triangle++].indices;
    indices[0] = p_a;
    indices[1] = p_b;
    indices[2] = p_c;
  }

  // Writes one (sx + 1) × (sz + 1) grid, r running along x and k along z, and a quad for each
  // cell. The last row and column add points but start no cell.
  void faceGrid(bool p_top, T p_y) {
    const T halfW = m_width / 2;
    const T halfD = m_depth / 2;
    for (uint32_t r = 0; r <= m_sx; ++r) {
      for (uint32_t k = 0; k <= m_sz; ++k) {
        const uint32_t a = p_top ? top(r, k) : bottom(r, k);
        m_hull.points[a] = Vector3<T>(-halfW + static_cast<T>(r) * m_width / static_cast<T>(m_sx), p_y,
                                      -halfD + static_cast<T>(k) * m_depth / static_cast<T>(m_sz));
        if (r < m_sx && k < m_sz) {
          // The bottom takes its corners in the opposite turn to the top, so that both faces point
          // away from the box.
          if (p_top) {
            quad(a, a + 1, a + m_rowSize + 1, a + m_rowSize);
          } else {
            quad(a + 1, a, a + m_rowSize, a + m_rowSize + 1);
          }
        }
      }
    }
  }

  // One ring at height p_y0 + ρ·cos θ, pushed out by ρ·sin θ (never positive), and the band that
  // joins it (or the top border) to the next ring (or the bottom border). p_next is the slot the
  // band reaches.
  void ring(RingKindEnum p_kind, uint32_t p_slot, uint32_t p_next, T p_theta, T p_y0, T p_rho) {
    const T halfPi = GeometryConstants<T>::HALF_PI;
    const T pi = GeometryConstants<T>::PI;
    const T threeHalfPi = GeometryConstants<T>::THREE_HALF_PI;
    const T y = p_y0 + p_rho * zor_geometryCos(p_theta);
    const T e = p_rho * zor_geometrySin(p_theta);
    const T halfW = m_width / 2;
    const T halfD = m_depth / 2;
    const bool writes = p_kind == RingKindEnum::MIDDLE || p_kind == RingKindEnum::LAST_RING;
    // Counts on through all four corners and sides, so the order of the calls below decides which
    // point gets which position. The same order holds for every ring, which is what makes bands
    // line up.
    uint32_t position = 0;
    // A corner: its fan meets the face corner (p_r, p_k); a side: it steps along the face border
    // from (r0, k0) by (dr, dk) per position.
    const auto corner = [&](T p_base, T p_cornerX, T p_cornerZ, uint32_t p_r, uint32_t p_k) {
      for (uint32_t i = 0; i < m_na; ++i, ++position) {
        // The angle stops one step short of the quarter turn, because the following side starts
        // with that very point. With 2 segments and base 0 the corner writes 0° and 45°, and the
        // side's first point stands for 90°.
        const T phi = static_cast<T>(i) * halfPi / static_cast<T>(m_na) + p_base;
        if (writes) {
          m_hull.points[slot(p_slot, position)] =
              Vector3<T>(p_cornerX + e * zor_geometrySin(phi), y, p_cornerZ + e * zor_geometryCos(phi));
        }
        element(p_kind, p_slot, p_next, position, true, p_r, p_k, p_r, p_k);
      }
    };
    const auto side = [&](uint32_t p_count, uint32_t p_r0, uint32_t p_k0, int p_dr, int p_dk, auto p_place) {
      for (uint32_t j = 0; j < p_count; ++j, ++position) {
        if (writes) {
          m_hull.points[slot(p_slot, position)] = p_place(static_cast<T>(j));
        }
        // Signed 64-bit arithmetic, as two of the sides step backwards along the border: with sx =
        // 3 the last side runs r = 3, 2, 1 and ends its final step at 0.
        const uint32_t r = static_cast<uint32_t>(static_cast<int64_t>(p_r0) + p_dr * static_cast<int64_t>(j));
        const uint32_t k = static_cast<uint32_t>(static_cast<int64_t>(p_k0) + p_dk * static_cast<int64_t>(j));
        element(p_kind, p_slot, p_next, position, false, r, k, static_cast<uint32_t>(static_cast<int64_t>(r) + p_dr),
                static_cast<uint32_t>(static_cast<int64_t>(k) + p_dk));
      }
    };
    const T stepW = m_width / static_cast<T>(m_sx);
    const T stepD = m_depth / static_cast<T>(m_sz);
    // Once round the box, starting at the corner of least x and z. As e is zero or negative for a
    // positive radius, adding it at the low edges and subtracting it at the high ones both move
    // outwards.
    corner(0, -halfW, -halfD, 0, 0);
    side(m_sz, 0, 0, 0, 1, [&](T j) { return Vector3<T>(-halfW + e, y, -halfD + j * stepD); });
    corner(halfPi, -halfW, halfD, 0, m_sz);
    side(m_sx, 0, m_sz, 1, 0, [&](T j) { return Vector3<T>(-halfW + j * stepW, y, halfD - e); });
    corner(pi, halfW, halfD, m_sx, m_sz);
    side(m_sz, m_sx, m_sz, 0, -1, [&](T j) { return Vector3<T>(halfW - e, y, halfD - j * stepD); });
    corner(threeHalfPi, halfW, -halfD, m_sx, 0);
    side(m_sx, m_sx, 0, -1, 0, [&](T j) { return Vector3<T>(halfW - j * stepW, y, -halfD + e); });
  }

  // The element of the band at ring position p: (r, k) is where its step starts on the face
  // border, (r2, k2) where it ends; a corner's are both the face corner.
  void element(RingKindEnum p_kind, uint32_t p_slot, uint32_t p_next, uint32_t p_position, bool p_corner, uint32_t p_r,
               uint32_t p_k, uint32_t p_r2, uint32_t p_k2) {
    const uint32_t p = p_position;
    switch (p_kind) {
      case RingKindEnum::MIDDLE:
        quad(slot(p_slot, p + 1), slot(p_slot, p), slot(p_next, p), slot(p_next, p + 1));
        break;
      // The face border has one point per corner where the ring has na steps, so a corner becomes
      // a fan of triangles; along the sides both have matching steps and quads fit.
      case RingKindEnum::FIRST_BAND:
        if (p_corner) {
          triangle(top(p_r, p_k), slot(p_next, p), slot(p_next, p + 1));
        } else {
          quad(top(p_r2, p_k2), top(p_r, p_k), slot(p_next, p), slot(p_next, p + 1));
        }
        break;
      // The next slot is not read here, so the caller may pass one past the last.
      case RingKindEnum::LAST_RING:
        if (p_corner) {
          triangle(slot(p_slot, p + 1), slot(p_slot, p), bottom(p_r, p_k));
        } else {
          quad(slot(p_slot, p + 1), slot(p_slot, p), bottom(p_r, p_k), bottom(p_r2, p_k2));
        }
        break;
      case RingKindEnum::SINGLE_BAND:
        quad(top(p_r2, p_k2), top(p_r, p_k), bottom(p_r, p_k), bottom(p_r2, p_k2));
        break;
    }
  }
};

}  // namespace

// Returns the given hull, or a new one when none is given; null for a zero segment count, an
// output too large or a failed allocation. Size checks come before anything is allocated or
// changed.
template <typename T>
PolygonHull3D<T>* BoxHulls<T>::box(PolygonHull3D<T>* p_hull, bool_t p_calculateNormals, const Cuboid<T>& p_cuboid,
                                   uint32_t p_sx, uint32_t p_sy, uint32_t p_sz, bool_t p_fillet, T p_filletRadius,
                                   uint32_t p_filletSegments) {
  const char* what = p_fillet ? "rounded cuboid" : "cuboid";
  if (p_sx == 0 || p_sy == 0 || p_sz == 0 || (p_fillet && p_filletSegments == 0)) {
    ZOR_LOG_WARN("Unable to generate %s with segments:%u/%u/%u/%u", what, p_sx, p_sy, p_sz,
                 p_fillet ? p_filletSegments : 0u);
    return nullptr;
  }
  const uint32_t na = p_fillet ? p_filletSegments : 0;
  const T f = p_fillet ? p_filletRadius : static_cast<T>(0);
  // The counts, in double first: the products of three 32-bit counts do not all fit 64 bits.
  const double sx = p_sx;
  const double sy = p_sy;
  const double sz = p_sz;
  const double a = na;
  const double faceSize = (sx + 1) * (sz + 1);
  const double ringSize = 2 * sx + 2 * sz + 4 * a;
  // A fillet uses 2·na + sy slots, slot 0 included though it stays unwritten; a plain box needs
  // only the sy − 1 rings between its faces. For 1/1/1 segments and 2 fillet segments, S = 4 and c
  // = 12, giving 8 + 5 · 12 = 68 points.
  const double points = 2 * faceSize + (p_fillet ? (2 * a + sy) : (sy - 1)) * ringSize;
  // The first and last bands of a fillet have 4·na corner triangles each in place of quads, hence
  // the 8·na taken off here. In the same example: 2 + 60 − 16 = 46 quads and 16 triangles.
  const double quads = 2 * sx * sz + (p_fillet ? (2 * a + sy) * ringSize - 8 * a : sy * ringSize);
  const double limit = static_cast<double>(ZOR_GEOMETRY_OUTPUT_LIMIT);
  if (points > limit || quads > limit || 8 * a > limit) {
    ZOR_LOG_WARN("Unable to generate %s with points:%.0f", what, points);
    return nullptr;
  }
  PolygonHull3D<T>* hull = p_hull != nullptr ? p_hull : new PolygonHull3D<T>();
  if (!hull->points.resize(static_cast<size_t>(points)) || !hull->quads.resize(static_cast<size_t>(quads)) ||
      (p_fillet && !hull->triangles.resize(8 * static_cast<size_t>(na)))) {
    ZOR_LOG_WARN("Unable to allocate %s with points:%.0f", what, points);
    // Only a hull made here is released; one handed in stays with the caller, though its arrays
    // may already have been resized.
    if (hull != p_hull) {
      hull->release();
    }
    return nullptr;
  }
  BoxLayout<T> layout{*hull,
                      p_cuboid.width,
                      p_cuboid.depth,
                      p_sx,
                      p_sz,
                      na,
                      p_sz + 1,
                      static_cast<uint32_t>(faceSize),
                      static_cast<uint32_t>(ringSize)};
  const T height = p_cuboid.height;
  layout.faceGrid(true, height / 2 + f);
  layout.faceGrid(false, -(height / 2 + f));
  if (!p_fillet) {
    // One segment needs no ring of its own: a single band joins the two borders directly and no
    // slot is read or written.
    if (p_sy == 1) {
      layout.ring(RingKindEnum::SINGLE_BAND, 0, 0, 0, 0, 0);
    } else {
      layout.ring(RingKindEnum::FIRST_BAND, 0, 0, 0, 0, 0);
      for (uint32_t i = 1; i < p_sy; ++i) {
        // Heights of the inner rings only. For height 8 and 4 segments they lie at 2, 0 and −2,
        // the faces' borders supplying 4 and −4.
        const T y0 = height / 2 - static_cast<T>(i) * height / static_cast<T>(p_sy);
        layout.ring(i == p_sy - 1 ? RingKindEnum::LAST_RING : RingKindEnum::MIDDLE, i - 1, i, 0, y0, 0);
      }
    }
  } else {
    // Slots run from top to bottom: upper fillet 1 … na − 1, side wall na … na + sy − 1, lower
    // fillet up to 2·na + sy − 1. With na = 2 and sy = 1, slot 1 lies at −45°, slots 2 and 3 at
    // −90° and slot 4 at −135°.
    const T delta = GeometryConstants<T>::HALF_PI / static_cast<T>(na);
    // Slot 0 is never written: the first band reaches slot 1 from the top border.
    layout.ring(RingKindEnum::FIRST_BAND, 0, 1, 0, height / 2, f);
    for (uint32_t k = 1; k < na; ++k) {
      layout.ring(RingKindEnum::MIDDLE, k, k + 1, -static_cast<T>(k) * delta, height / 2, f);
    }
    for (uint32_t k = 0; k < p_sy; ++k) {
      layout.ring(RingKindEnum::MIDDLE, na + k, na + k + 1, -static_cast<T>(na) * delta,
                  height / 2 - static_cast<T>(k) * height / static_cast<T>(p_sy), f);
    }
    // The first of these rings closes the side wall at −height/2; the last stops one step before
    // −180°, where the bottom face's border takes over.
    for (uint32_t k = 0; k < na; ++k) {
      const uint32_t slot = na + p_sy + k;
      layout.ring(k == na - 1 ? RingKindEnum::LAST_RING : RingKindEnum::MIDDLE, slot, slot + 1,
                  -GeometryConstants<T>::HALF_PI - static_cast<T>(k) * delta, -height / 2, f);
    }
  }
  // Negating both y and z is a half turn about the x axis, not a reflection, so the faces keep
  // their winding. The grid built as the top ends up at negative y.
  Matrix4x4<T> mirror;
  mirror.setScale(Vector3<T>(1, -1, -1));
  hull->transform(mirror);
  // Last, so that the normals come from the final positions.
  if (p_calculateNormals) {
    hull->calculateNormals();
  }
  return hull;
}

template struct BoxHulls<float>;
template struct BoxHulls<double>;

}  // namespace zor
