// PolygonHullElement3D<T>: a 3D element whose shape is an explicit polygon hull, with the bone
// bindings and the skeleton root (by GUID) that skin it. Its bounding box is the hull's, computed
// at the next updateBoundingBoxPoints after a change, and it keeps the hull's points transformed
// by the last matrix asked for; neither is stored or copied. It accepts the rigid-body (physics
// slot 1) and collision (slot 2) attributes and no graphics attribute.
//
// The hull and the bone-binding list are the element's own or shared with another holder. A copy
// from a template source, or from an element that shares them, shares them too; a shared member
// is written as absent, and the element copies it before handing it out for change, so a
// template's hull and list are never changed through a copy.
//
// Scene files are untrusted: a stored hull of another type name is read as a default hull of the
// element's own type, filled from the stored fields; the bone-binding list may only be a list of
// objects whose entries are bone bindings of the element's own coordinate type. A read that fails
// leaves the element as clear left it.
#pragma once

#include <cstdint>
#include <memory>

#include "zor_common/base/ref_ptr.h"
#include "zor_common/base/types.h"
#include "zor_common/collections/i_array_of_objects.h"
#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/containers/array.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/layout/box.h"
#include "zor_common/math/matrix4x4.h"
#include "zor_common/math/vector3.h"
#include "zor_common/math/vector4.h"
#include "zor_common/project/i_element.h"
#include "zor_common/project/i_polygon_hull_element_3d.h"
#include "zor_common/reflection/class_guids_project.h"
#include "zor_common/serialization/deserializer_trust.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/serialization/record_field_table.h"
#include "zor_common/shape3d/polygon_hull3d.h"
#include "zor_common/variant/object_guid_reference.h"
#include "zor_common/wrappers/w_polygon_hull_element_3d.h"
#include "zor_core/object/object_identity.h"
#include "zor_project/solids/shape_element_3d.h"

namespace zor {

template <typename T>
class PolygonHullElement3D;

// The keys and read rules of the hull element and the mesh element, compiled once.
struct PolygonHullFields {
  static const String& hullKey();
  static const String& boneBindingsKey();
  static const String& slicesKey();
  // The stored list under p_key, whose entries are all of the class p_accepts takes, into *p_read
  // (null when absent): a null or foreign entry fails the read with a WARN, and nothing is kept;
  // a restricted reader makes only entries of p_items' classes.
  static bool_t readEntries(IDeserializer* p_deserializer, const String& p_key, bool (*p_accepts)(const IObject*),
                            const AllowedClasses* p_items, IListOfObjects** p_read);
  static bool_t readEntries(IDeserializer* p_deserializer, const String& p_key, bool (*p_accepts)(const IObject*),
                            const AllowedClasses* p_items, IArrayOfObjects** p_read);
  // Whether the element of that coordinate type shares a member of the source p_src (an element
  // level's back pointer): it does when the source is a template source or shares it itself.
  static bool_t sharesFrom(const IElement* p_src, bool_t p_sourceShares) {
    return p_sourceShares || (p_src != nullptr && p_src->isTemplateSource()) ? TRUE : FALSE;
  }
};

template <typename T>
struct PolygonHullElement3DLevel {
  ZOR_CLASS_TEMPLATE_IDENTITY("PolygonHullElement3D", ZOR_POLYGON_HULL_ELEMENT_3D_CLASS_GUID, T)
  typedef PolygonHullElement3D<T> Class;

  // The skeleton root is written after the hull and the bone bindings.
#define ZOR_POLYGON_HULL_ELEMENT_3D_FIELDS(p_row) \
  p_row(NestedRecord<ObjectGUIDReference>, m_skeletonRootNode, "skeletonRootNode", ELEMENT, ObjectGUIDReference(), NONE)
  ZOR_RECORD_FIELDS(PolygonHullElement3DLevel, ZOR_POLYGON_HULL_ELEMENT_3D_FIELDS)
#undef ZOR_POLYGON_HULL_ELEMENT_3D_FIELDS

  PolygonHullElement3DLevel() = default;
  PolygonHullElement3DLevel(const PolygonHullElement3DLevel&) = delete;
  PolygonHullElement3DLevel& operator=(const PolygonHullElement3DLevel&) = delete;

  void init_This() {
    RecordFieldTable::init(*this);
    m_boundingBoxChanged = TRUE;
  }
  void release_This() {
    m_polygonHull3D.reset();
    m_polygonHull3DShared = FALSE;
    m_boneBindings.reset();
    m_boneBindingsShared = FALSE;
    m_skeletonRootNode.clear();
    m_boundingBox.clear();
    m_boundingBoxPoints.clear();
    dropTransformedPoints();
  }
  // Shared members stay shared and a template source's are shared; the rest are copied. The
  // skeleton root carries its GUID only; the box and the cache are the copy's own to compute.
  void copy_This(const PolygonHullElement3DLevel& p_src);
  bool_t readSerialized_This(IDeserializer* p_deserializer);
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                              bool_t& p_flag) const;

  void dropTransformedPoints() {
    m_transformedPointsMatrix.reset();
    m_transformedPoints.reset();
  }
  // The hull is about to change: the box is out of date and the transformed points go.
  void markHullChanged() {
    m_boundingBoxChanged = TRUE;
    dropTransformedPoints();
  }

  RefPtr<PolygonHull3D<T>> m_polygonHull3D;
  bool_t m_polygonHull3DShared = FALSE;
  // Entries are IBoneBinding3D<T>.
  RefPtr<IListOfObjects> m_boneBindings;
  bool_t m_boneBindingsShared = FALSE;
  Box<T> m_boundingBox;
  Array<Vector4<T>> m_boundingBoxPoints;
  bool_t m_boundingBoxChanged = TRUE;
  std::unique_ptr<Matrix4x4<T>> m_transformedPointsMatrix;
  std::unique_ptr<Array<Vector3<T>>> m_transformedPoints;
  // The element this level belongs to; kept by clear and copy.
  const IElement* m_element = nullptr;
};

template <typename T>
class PolygonHullElement3D
    : public SolidLevelT<PolygonHullElement3D<T>, ModuleElement3DWrapperT<T, IPolygonHullElement3D<T>>,
                         PolygonHullElement3DLevel<T>> {
  typedef SolidLevelT<PolygonHullElement3D<T>, ModuleElement3DWrapperT<T, IPolygonHullElement3D<T>>,
                      PolygonHullElement3DLevel<T>>
      Helper;
  typedef PolygonHullElement3DLevel<T> Level;

 public:
  PolygonHullElement3D() { this->getLevel().m_element = this; }

  const Box<T>& getBoundingBox() const override { return this->getLevel().m_boundingBox; }
  const Array<Vector4<T>>& getBoundingBoxPoints() const override { return this->getLevel().m_boundingBoxPoints; }
  // Without a hull the box stays out of date; a hull without a box gives the cleared box's corners.
  void updateBoundingBoxPoints() override;

  PolygonHull3D<T>* getPolygonHull3D() const override { return this->getLevel().m_polygonHull3D.get(); }
  // A shared hull asked for with p_update is copied first: the change is the element's own.
  PolygonHull3D<T>* getMutablePolygonHull3D(bool_t p_addRef, bool_t p_update) override;
  void setPolygonHull3D(PolygonHull3D<T>* p_hull, bool_t p_shared) override;
  IListOfObjects* getBoneBindings() const override { return this->getLevel().m_boneBindings.get(); }
  // A shared list is cloned first.
  IListOfObjects* getMutableBoneBindings(bool_t p_addRef) override;
  void setBoneBindings(IListOfObjects* p_bindings, bool_t p_shared) override;
  const ObjectGUIDReference& getSkeletonRootNode() const override { return this->getLevel().m_skeletonRootNode; }
  ObjectGUIDReference& getMutableSkeletonRootNode() override { return this->getLevel().m_skeletonRootNode; }
  // The GUID only, to be resolved again.
  void setSkeletonRootNode(const ObjectGUIDReference& p_reference) override {
    this->getLevel().m_skeletonRootNode = p_reference;
  }
  Array<Vector3<T>>* getTransformedPoints(const Matrix4x4<T>& p_matrix) override;
  PolygonHullElement3DReserved<T>* getPolygonHullElement3DReserved() const override {
    return this->getLevelReserved();
  }

  // The skeleton root's GUID follows the map and is resolved again; the bindings are the list's.
  void replaceGUIDsWhereAvailable(bool_t p_flag, HashMap<GUID_t, GUID_t>& p_map) override;
};

extern template struct PolygonHullElement3DLevel<float>;
extern template struct PolygonHullElement3DLevel<double>;
extern template class PolygonHullElement3D<float>;
extern template class PolygonHullElement3D<double>;

}  // namespace zor
