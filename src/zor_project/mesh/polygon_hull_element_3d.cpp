/*
 * Stores, copies, serializes and serves the data of a hull element: a polygon hull, a list of bone
 * bindings and the GUID of a skeleton root. The hull and the list each carry a shared flag, and
 * the copy, write and get-for-change paths consult it to choose between using the held object and
 * making a copy. The hull's setter and its getter for change call markHullChanged, so the bounding
 * box and the transformed points are computed again at the next request. Reading and writing take
 * hull, bindings and skeleton root in the same order.
 */
#include "zor_project/mesh/polygon_hull_element_3d.h"

#include "zor_common/base/log.h"
#include "zor_common/object/object_clone.h"
#include "zor_common/project/i_bone_binding_3d.h"
#include "zor_common/reflection/type_names.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/serialization/object_fields.h"
#include "zor_project/animation/animation_collections.h"
#include "zor_project/levels/value_kind_level.h"

namespace zor {

// The string is the name the hull is stored under, so changing it would leave hulls in already
// saved files unread. As a function-local static it is built at the first call, and the returned
// reference stays valid between calls.
const String& PolygonHullFields::hullKey() {
  static const String s_key("polygonHull3D");
  return s_key;
}

const String& PolygonHullFields::boneBindingsKey() {
  static const String s_key("boneBindings");
  return s_key;
}

const String& PolygonHullFields::slicesKey() {
  static const String s_key("slices");
  return s_key;
}

namespace {

// Returns FALSE so that a caller can log and fail in one statement. The cast makes the argument
// match %llu where uint64_t is a different type.
bool_t refuseNullEntry(uint64_t p_entry, const String& p_key) {
  ZOR_LOG_WARN("Entry %llu under %s is null, read refused", static_cast<unsigned long long>(p_entry),
               p_key.getData());
  return FALSE;
}

}  // namespace

// *p_read is assigned only on success; on FALSE the caller's pointer keeps the value it had.
bool_t PolygonHullFields::readEntries(IDeserializer* p_deserializer, const String& p_key,
                                      bool (*p_accepts)(const IObject*), const AllowedClasses* p_items,
                                      IListOfObjects** p_read) {
  IListOfObjects* read = nullptr;
  if (!AnimationCollections::readList(p_deserializer, p_key, p_accepts, &read, p_items)) {
    return FALSE;
  }
  // Takes over the reference that readList handed out, so the early return below releases the
  // whole list, and detach passes that same reference to the caller.
  RefPtr<IListOfObjects> held = RefPtr<IListOfObjects>::adopt(read);
  if (held) {
    uint64_t entry = 0;
    for (IListOfObjects::const_iterator it = held->beginConst(); it != held->endConst(); ++it, ++entry) {
      // Entries are counted from 0: in a list of three whose second entry is null, the warning
      // names entry 1.
      if (*it == nullptr) {
        return refuseNullEntry(entry, p_key);
      }
    }
  }
  *p_read = held.detach();
  return TRUE;
}

bool_t PolygonHullFields::readEntries(IDeserializer* p_deserializer, const String& p_key,
                                      bool (*p_accepts)(const IObject*), const AllowedClasses* p_items,
                                      IArrayOfObjects** p_read) {
  IArrayOfObjects* read = nullptr;
  if (!AnimationCollections::readArray(p_deserializer, p_key, p_accepts, &read, p_items)) {
    return FALSE;
  }
  RefPtr<IArrayOfObjects> held = RefPtr<IArrayOfObjects>::adopt(read);
  // Testing held in the loop condition lets an absent array run no rounds and come out as null
  // with TRUE.
  for (uint64_t entry = 0; held && entry < held->getSize(); ++entry) {
    if (held->getData()[entry] == nullptr) {
      return refuseNullEntry(entry, p_key);
    }
  }
  *p_read = held.detach();
  return TRUE;
}

// A null member in the source leaves this level's member as it is, so the copy counts on a level
// that has already been cleared.
template <typename T>
void PolygonHullElement3DLevel<T>::copy_This(const PolygonHullElement3DLevel& p_src) {
  if (p_src.m_polygonHull3D) {
    // The flag is settled first because the next statement chooses by it. A hull owned by an
    // ordinary element gives FALSE and is duplicated; one held by a template source gives TRUE,
    // and both levels then point to the same hull.
    m_polygonHull3DShared = PolygonHullFields::sharesFrom(p_src.m_element, p_src.m_polygonHull3DShared);
    m_polygonHull3D = m_polygonHull3DShared ? p_src.m_polygonHull3D
                                            : RefPtr<PolygonHull3D<T>>::adopt(new PolygonHull3D<T>(*p_src.m_polygonHull3D));
  }
  if (p_src.m_boneBindings) {
    m_boneBindingsShared = PolygonHullFields::sharesFrom(p_src.m_element, p_src.m_boneBindingsShared);
    m_boneBindings = m_boneBindingsShared ? p_src.m_boneBindings
                                          : RefPtr<IListOfObjects>::adopt(zor_cloneAs(p_src.m_boneBindings.get()));
  }
  RecordFieldTable::copy(*this, p_src);
  m_boundingBoxChanged = TRUE;
}

// Everything read here goes into this level step by step, and the first step that fails ends the
// read with FALSE.
template <typename T>
bool_t PolygonHullElement3DLevel<T>::readSerialized_This(IDeserializer* p_deserializer) {
  // The opposite coordinate type, whose hull name is accepted too: a float element can read a hull
  // stored by a double element, and the reverse.
  typedef std::conditional_t<std::is_same_v<T, float>, double, float> OtherT;
  bool_t open = FALSE;
  if (!ValueKindFields::beginReadValue(p_deserializer, PolygonHullFields::hullKey(),
                                       zor_getNameAssociatedToType<PolygonHull3D<T>>(),
                                       zor_getNameAssociatedToType<PolygonHull3D<OtherT>>(), TRUE, open)) {
    return FALSE;
  }
  if (open) {
    RefPtr<PolygonHull3D<T>> read = RefPtr<PolygonHull3D<T>>::adopt(new PolygonHull3D<T>());
    const bool_t ok = read->readSerialized(p_deserializer);
    // The variable is closed before the result is tested, so it is not left open when the hull
    // fails to read. The hull reaches the member only after success; until then the local holder
    // would free it.
    p_deserializer->endReadSingleVariable();
    if (!ok) {
      return FALSE;
    }
    m_polygonHull3D = read;
  }
  // Static because s_items keeps a pointer to this array; the 1 beside it is the array's length
  // and must follow if a class is added.
  static const GUID_t s_bindings[] = {ZOR_BONE_BINDING_3D_CLASS_GUID};
  static const AllowedClasses s_items = {s_bindings, 1};
  IListOfObjects* bindings = nullptr;
  if (!PolygonHullFields::readEntries(p_deserializer, PolygonHullFields::boneBindingsKey(),
                                      &AnimationCollections::isItemOf<IBoneBinding3D<T>>, &s_items, &bindings)) {
    return FALSE;
  }
  m_boneBindings = RefPtr<IListOfObjects>::adopt(bindings);
  return RecordFieldTable::read(*this, p_deserializer);
}

// The structure pass describes types and the other passes write values. Both see a shared hull or
// list as null.
template <typename T>
bool_t PolygonHullElement3DLevel<T>::writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass,
                                                          bool_t p_structurePass, bool_t& p_flag) const {
  const String& typeName = zor_getNameAssociatedToType<PolygonHull3D<T>>();
  PolygonHull3D<T>* own = m_polygonHull3DShared ? nullptr : m_polygonHull3D.get();
  if (p_structurePass) {
    // The layout of the hull type goes out ahead of the variable header that names that type.
    if (own != nullptr && p_serializer->beginWriteHeaderStructure(typeName)) {
      own->writeSerialized(p_serializer, TRUE, p_flag);
      p_serializer->endWriteHeaderStructure();
    }
    if (!ValueKindFields::writeValueHeader(p_serializer, PolygonHullFields::hullKey(), typeName)) {
      return FALSE;
    }
  } else {
    bool_t open = FALSE;
    // The own flag announces whether there is a value. The use of own below counts on open staying
    // FALSE when none was announced.
    if (!ValueKindFields::beginWriteValue(p_serializer, PolygonHullFields::hullKey(), typeName,
                                          own != nullptr ? TRUE : FALSE, p_attributePass, open)) {
      return FALSE;
    }
    if (open) {
      bool_t flag = FALSE;
      const bool_t written = own->writeSerialized(p_serializer, FALSE, flag);
      p_serializer->endWriteSingleVariable();
      if (!written) {
        return FALSE;
      }
    }
  }
  return ObjectFields::writeObject<IListOfObjects>(p_serializer, PolygonHullFields::boneBindingsKey(),
                                                   m_boneBindingsShared ? nullptr : m_boneBindings.get(),
                                                   p_attributePass, p_structurePass, p_flag) &&
         RecordFieldTable::write(*this, p_serializer, p_attributePass, p_structurePass, p_flag);
}

// The box getters return what was last computed here, so this must be called after a hull change
// and before they are read.
template <typename T>
void PolygonHullElement3D<T>::updateBoundingBoxPoints() {
  Level& level = this->getLevel();
  if (!level.m_polygonHull3D || !level.m_boundingBoxChanged) {
    return;
  }
  if (!level.m_polygonHull3D->extractBoundingBox(level.m_boundingBox)) {
    level.m_boundingBox.clear();
    level.m_boundingBoxPoints.clear();
  }
  level.m_boundingBox.extractPoints4D(level.m_boundingBoxPoints);
  // Lowered even when the hull gave no box, so such a hull is not examined again until it is next
  // marked as changed.
  level.m_boundingBoxChanged = FALSE;
}

// Never returns null: a missing hull is created even when p_update is FALSE. With p_update FALSE a
// shared hull is returned as it is, and the box and cached points stay.
template <typename T>
PolygonHull3D<T>* PolygonHullElement3D<T>::getMutablePolygonHull3D(bool_t p_addRef, bool_t p_update) {
  Level& level = this->getLevel();
  if (!level.m_polygonHull3D) {
    level.m_polygonHull3D = RefPtr<PolygonHull3D<T>>::adopt(new PolygonHull3D<T>());
    level.m_polygonHull3DShared = FALSE;
  } else if (p_update && level.m_polygonHull3DShared) {
    level.m_polygonHull3D = RefPtr<PolygonHull3D<T>>::adopt(new PolygonHull3D<T>(*level.m_polygonHull3D));
    level.m_polygonHull3DShared = FALSE;
  }
  if (p_update) {
    // The mark is set when the pointer is handed out, not when the hull is edited. A caller that
    // keeps the pointer and edits after a later box update has to ask again with p_update.
    level.markHullChanged();
  }
  if (p_addRef) {
    level.m_polygonHull3D->addRef();
  }
  return level.m_polygonHull3D.get();
}

template <typename T>
void PolygonHullElement3D<T>::setPolygonHull3D(PolygonHull3D<T>* p_hull, bool_t p_shared) {
  Level& level = this->getLevel();
  if (p_hull == nullptr) {
    level.m_polygonHull3D.reset();
    level.m_polygonHull3DShared = FALSE;
  } else {
    // Taken or copied before the held hull is given back, so the held one may be passed.
    level.m_polygonHull3D = p_shared ? RefPtr<PolygonHull3D<T>>::share(p_hull)
                                     : RefPtr<PolygonHull3D<T>>::adopt(new PolygonHull3D<T>(*p_hull));
    level.m_polygonHull3DShared = p_shared;
  }
  // Runs for a null hull as well, so points transformed from the removed hull are not served
  // afterwards.
  level.markHullChanged();
}

template <typename T>
IListOfObjects* PolygonHullElement3D<T>::getMutableBoneBindings(bool_t p_addRef) {
  Level& level = this->getLevel();
  if (!level.m_boneBindings || level.m_boneBindingsShared) {
    // The clone is made while the shared list is still held; assigning it below then gives back
    // this element's reference to the shared one.
    IListOfObjects* made = level.m_boneBindings ? zor_cloneAs(level.m_boneBindings.get())
                                                : zor_createObject<IListOfObjects>();
    if (made == nullptr) {
      zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "m_boneBindings != NULL");
    }
    level.m_boneBindings = RefPtr<IListOfObjects>::adopt(made);
    level.m_boneBindingsShared = FALSE;
  }
  if (p_addRef) {
    level.m_boneBindings->addRef();
  }
  return level.m_boneBindings.get();
}

// Does not call markHullChanged, since the box and the transformed points are derived from the
// hull alone.
template <typename T>
void PolygonHullElement3D<T>::setBoneBindings(IListOfObjects* p_bindings, bool_t p_shared) {
  Level& level = this->getLevel();
  if (p_bindings == nullptr) {
    level.m_boneBindings.reset();
    level.m_boneBindingsShared = FALSE;
    return;
  }
  level.m_boneBindings =
      p_shared ? RefPtr<IListOfObjects>::share(p_bindings) : RefPtr<IListOfObjects>::adopt(zor_cloneAs(p_bindings));
  // A clone that came back null leaves no list, and a missing list is not marked as shared.
  level.m_boneBindingsShared = level.m_boneBindings ? p_shared : FALSE;
}

// A cache of one entry: calls with matrices A, A, B compute, reuse, then compute again. The array
// belongs to the level; the next call with another matrix overwrites it and a hull change frees
// it, so callers should not keep the pointer.
template <typename T>
Array<Vector3<T>>* PolygonHullElement3D<T>::getTransformedPoints(const Matrix4x4<T>& p_matrix) {
  Level& level = this->getLevel();
  if (level.m_transformedPointsMatrix && level.m_transformedPoints && !(*level.m_transformedPointsMatrix != p_matrix)) {
    return level.m_transformedPoints.get();
  }
  if (!level.m_transformedPointsMatrix) {
    level.m_transformedPointsMatrix = std::make_unique<Matrix4x4<T>>();
  }
  if (!level.m_transformedPoints) {
    level.m_transformedPoints = std::make_unique<Array<Vector3<T>>>();
  }
  const PolygonHull3D<T>* hull = level.m_polygonHull3D.get();
  if (hull != nullptr && hull->points.getSize() != 0) {
    Array<Vector3<T>>& points = *level.m_transformedPoints;
    if (!points.resize(hull->points.getSize())) {
      zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "resize(points)");
    }
    for (size_t i = 0; i < hull->points.getSize(); ++i) {
      points[i] = p_matrix.transform(hull->points[i]);
    }
  }
  *level.m_transformedPointsMatrix = p_matrix;
  return level.m_transformedPoints.get();
}

template <typename T>
void PolygonHullElement3D<T>::replaceGUIDsWhereAvailable(bool_t p_flag, HashMap<GUID_t, GUID_t>& p_map) {
  Helper::replaceGUIDsWhereAvailable(p_flag, p_map);
  ObjectGUIDReference& root = this->getLevel().m_skeletonRootNode;
  // A null GUID means no root is set; stopping here keeps an entry for the null GUID in the map
  // from giving the element one.
  if (root.getGUID().isNull()) {
    return;
  }
  auto found = p_map.find(root.getGUID());
  if (found != p_map.end()) {
    root.setGUID(found->m_second);
  }
}

// The template bodies are in this .cpp and the header declares these instantiations extern, so
// another coordinate type needs lines in both places.
template struct PolygonHullElement3DLevel<float>;
template struct PolygonHullElement3DLevel<double>;
template class PolygonHullElement3D<float>;
template class PolygonHullElement3D<double>;

}  // namespace zor
