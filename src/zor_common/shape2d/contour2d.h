// One closed outline of a 2D polygon hull. It holds no coordinates: its point and edge records
// name positions of an array the caller owns (the hull's points) and hands to every algorithm.
// It measures its signed area and orientation, gives its edges and points normals that point
// away from the filled region, and moves its positions along the point normals.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>

#include "zor_common/base/ref_counted_data.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/math/value_services.h"
#include "zor_common/math/vector2.h"
#include "zor_common/shape2d/poly_records2d.h"
#include "zor_common/shape2d/shape_type_names.h"
#include "zor_common/shape2d/shape_value_services.h"
#include "zor_common/text/string.h"

namespace zor {

template <typename T>
class Contour2D : public RefCountedData {
 public:
  Contour2D() { init_This(); }
  Contour2D(const Contour2D& p_other) : RefCountedData() { copy_This(p_other); }
  ~Contour2D() override { release_This(); }

  void init_This() { ShapeFieldTable::init(*this); }
  void release_This() { ShapeFieldTable::release(*this); }
  virtual void clear() {
    release_This();
    init_This();
  }
  // Only a record's fields are reached, through "points[i]" or "edges[i]"; the scalars are not.
  virtual VariableReference* getVariableReferenceByPath(const String& p_path) {
    String root;
    String rest;
    String::getStringPathRoot(p_path, root, rest);
    if (std::strncmp(root.getData(), "points[", 7) != 0 && std::strncmp(root.getData(), "edges[", 6) != 0) {
      return nullptr;
    }
    VariableReference* reference = nullptr;
    ShapeFieldTable::refer(*this, p_path, reference);
    return reference;
  }
  virtual bool_t readSerialized(IDeserializer* p_deserializer) { return readSerialized_This(p_deserializer); }
  virtual bool_t writeSerialized(ISerializer* p_serializer, bool_t p_header, bool_t& p_flag) const {
    return ValueServices::writeInPasses(*this, p_serializer, p_header, p_flag);
  }

  // The shoelace sum over the edges whose two positions exist. Fewer than three edges measure
  // nothing and leave area and clockwise as they were; a zero area counts as clockwise.
  virtual T calculateArea(const Array<Vector2<T>>& p_positions) {
    if (edges.getSize() <= 2) {
      return 0;
    }
    const size_t count = p_positions.getSize();
    T sum = 0;
    for (size_t i = 0; i < edges.getSize(); ++i) {
      const uint32_t a = edges[i].indices[0];
      const uint32_t b = edges[i].indices[1];
      if (a >= count || b >= count) {
        continue;
      }
      const Vector2<T>& p = p_positions[a];
      const Vector2<T>& q = p_positions[b];
      sum += p.x * q.y - q.x * p.y;
    }
    const T signedArea = sum * static_cast<T>(0.5);
    area = std::abs(signedArea);
    clockwise = (signedArea <= 0) ? TRUE : FALSE;
    return signedArea;
  }

  // The direction rests on the stored clockwise flag, so calculateArea must have run first. A
  // point normal is the mean of the first and the last edge that touch its position, not unit.
  virtual bool_t calculateNormals(const Array<Vector2<T>>& p_positions) {
    if (p_positions.getSize() == 0 || edges.getSize() == 0 || points.getSize() == 0) {
      return FALSE;
    }
    const bool_t flip = hole ? (clockwise ? FALSE : TRUE) : clockwise;
    const size_t count = p_positions.getSize();
    HashMap<uint32_t, Junction> junctions;
    for (size_t i = 0; i < edges.getSize(); ++i) {
      PolyEdge2D<T>& edge = edges[i];
      const uint32_t a = edge.indices[0];
      const uint32_t b = edge.indices[1];
      if (a >= count || b >= count) {
        continue;
      }
      const Vector2<T> d(p_positions[b].x - p_positions[a].x, p_positions[b].y - p_positions[a].y);
      edge.normal = Vector2<T>(d.y, -d.x);
      edge.normal.normalize();
      if (flip) {
        edge.normal = Vector2<T>(-edge.normal.x, -edge.normal.y);
      }
      for (const uint32_t position : {a, b}) {
        Junction* existing = nullptr;
        if (!junctions.pushBack(position, Junction{&edge, nullptr}, &existing) && existing != nullptr) {
          existing->m_secondEdge = &edge;
        }
      }
    }
    for (size_t i = 0; i < points.getSize() && !junctions.isEmpty(); ++i) {
      PolyPoint2D<T>& point = points[i];
      if (point.index >= count) {
        continue;
      }
      auto found = junctions.find(point.index);
      if (found == junctions.end()) {
        continue;
      }
      const Junction& junction = found->m_second;
      Vector2<T> sum(0, 0);
      if (junction.m_firstEdge != nullptr) {
        sum = Vector2<T>(sum.x + junction.m_firstEdge->normal.x, sum.y + junction.m_firstEdge->normal.y);
      }
      if (junction.m_secondEdge != nullptr) {
        sum = Vector2<T>(sum.x + junction.m_secondEdge->normal.x, sum.y + junction.m_secondEdge->normal.y);
      }
      if (junction.m_firstEdge != nullptr && junction.m_secondEdge != nullptr) {
        sum = Vector2<T>(sum.x / 2, sum.y / 2);
      }
      point.normal = sum;
    }
    return TRUE;
  }

  // Along the point normals as they stand; a position that several points share moves for each.
  virtual bool_t expand(Array<Vector2<T>>& p_positions, T p_distance) {
    if (p_positions.getSize() == 0 || edges.getSize() == 0 || points.getSize() == 0) {
      return FALSE;
    }
    for (size_t i = 0; i < points.getSize(); ++i) {
      const PolyPoint2D<T>& point = points[i];
      if (point.index >= p_positions.getSize()) {
        continue;
      }
      Vector2<T>& position = p_positions[point.index];
      position = Vector2<T>(position.x + point.normal.x * p_distance, position.y + point.normal.y * p_distance);
    }
    return TRUE;
  }

  void copy_This(const Contour2D& p_other) { ShapeFieldTable::copy(*this, p_other); }
  Contour2D& operator=(const Contour2D& p_other) {
    if (&p_other != this) {
      clear();
      copy_This(p_other);
    }
    return *this;
  }
  bool_t compare_This(const Contour2D& p_other) const { return ShapeFieldTable::compare(*this, p_other); }
  bool_t operator==(const Contour2D& p_other) const { return compare_This(p_other); }
  bool_t operator!=(const Contour2D& p_other) const { return compare_This(p_other) ? FALSE : TRUE; }
  bool_t readSerialized_This(IDeserializer* p_deserializer) { return ShapeFieldTable::read(*this, p_deserializer); }
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_simple, bool_t p_header, bool_t& p_flag) const {
    return ShapeFieldTable::write(*this, p_serializer, p_simple, p_header, p_flag);
  }

#define ZOR_CONTOUR2D_FIELDS(p_row)                                                                     \
  p_row(Records, PolyPoint2D<T>, points, "points") p_row(Records, PolyEdge2D<T>, edges, "edges")        \
      p_row(Number, T, area, "area", 0) p_row(Flag, bool_t, clockwise, "clockwise", TRUE)               \
          p_row(Flag, bool_t, hole, "hole", FALSE) p_row(Number, uint32_t, containerIndex, "containerIndex", 0u)
  ZOR_SHAPE_FIELDS(Contour2D, ZOR_CONTOUR2D_FIELDS)
#undef ZOR_CONTOUR2D_FIELDS

 private:
  // The first and the last edge that touch one position, while calculateNormals runs.
  struct Junction {
    PolyEdge2D<T>* m_firstEdge = nullptr;
    PolyEdge2D<T>* m_secondEdge = nullptr;
  };
};

}  // namespace zor
