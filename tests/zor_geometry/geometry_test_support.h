// Shared by the geometry module's tests: an installed application data with the geometry module
// up, the two services of either instance created as other modules create them (by class GUID
// and template type name), and small builders of the shape values the tests feed them.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <utility>

#include "zor_common/geometry/i_collision_detector.h"
#include "zor_common/geometry/i_shape_generator.h"
#include "zor_common/reflection/class_guids_geometry.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_core/core_test_support.h"
#include "zor_geometry/geometry_module.h"

namespace zor_geometry_test {

template <typename S>
S* createService(const zor::GUID_t& p_guid, const zor::String& p_typeName) {
  zor::IObject* created = zor_createObjectFromGUIDAndTypeName(p_guid, p_typeName);
  S* typed = created != nullptr ? dynamic_cast<S*>(created) : nullptr;
  if (typed == nullptr && created != nullptr) {
    created->release();
  }
  return typed;
}

class GeometryTest : public zor_core_test::InstalledApplicationData {
 protected:
  void SetUp() override {
    InstalledApplicationData::SetUp();
    ASSERT_TRUE(zor::geometryInitialize(m_appData));
  }
};

// A fixture over one instance, T being float or double.
template <typename T>
class GeometryTypedTest : public GeometryTest {
 protected:
  void SetUp() override {
    GeometryTest::SetUp();
    m_generator = createService<zor::IShapeGenerator<T>>(ZOR_SHAPE_GENERATOR_CLASS_GUID,
                                                         zor_getNameAssociatedToType<T>());
    m_detector = createService<zor::ICollisionDetector<T>>(ZOR_COLLISION_DETECTOR_CLASS_GUID,
                                                           zor_getNameAssociatedToType<T>());
    ASSERT_NE(m_generator, nullptr);
    ASSERT_NE(m_detector, nullptr);
  }
  void TearDown() override {
    m_generator->release();
    m_detector->release();
    GeometryTest::TearDown();
  }

  zor::IShapeGenerator<T>* m_generator = nullptr;
  zor::ICollisionDetector<T>* m_detector = nullptr;
};

typedef testing::Types<float, double> Coordinates;

// A polygon of the points given, its frame and origin left at their defaults.
template <typename T>
zor::Polygon2D<T>* makePolygon(std::initializer_list<std::pair<double, double>> p_points) {
  zor::Polygon2D<T>* polygon = new zor::Polygon2D<T>();
  for (const auto& point : p_points) {
    polygon->points.pushBack(zor::Vector2<T>(static_cast<T>(point.first), static_cast<T>(point.second)));
  }
  return polygon;
}

// The axis-aligned square from (x, y) with side p_side, counter-clockwise on a y-down screen when
// p_reversed is false.
template <typename T>
zor::Polygon2D<T>* makeSquare(double p_x, double p_y, double p_side, bool p_reversed = false) {
  if (p_reversed) {
    return makePolygon<T>({{p_x, p_y}, {p_x, p_y + p_side}, {p_x + p_side, p_y + p_side}, {p_x + p_side, p_y}});
  }
  return makePolygon<T>({{p_x, p_y}, {p_x + p_side, p_y}, {p_x + p_side, p_y + p_side}, {p_x, p_y + p_side}});
}

// A list of polygons that releases them with itself.
template <typename T>
class PolygonList {
 public:
  PolygonList(std::initializer_list<zor::Polygon2D<T>*> p_polygons) {
    for (zor::Polygon2D<T>* polygon : p_polygons) {
      m_list.pushBack(polygon);
    }
  }
  ~PolygonList() {
    for (auto it = m_list.beginConst(); it != m_list.endConst(); ++it) {
      (*it)->release();
    }
  }
  PolygonList(const PolygonList&) = delete;
  PolygonList& operator=(const PolygonList&) = delete;

  const zor::List<zor::Polygon2D<T>*>& get() const { return m_list; }

 private:
  zor::List<zor::Polygon2D<T>*> m_list;
};

}  // namespace zor_geometry_test
