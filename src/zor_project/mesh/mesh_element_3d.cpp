/*
 * Keeps the slice array of a mesh element and derives the slices' bone data from the element's
 * bone bindings. The level functions copy, read and write the array, and the element functions
 * hand it out, replace it and pass GUID work on to it; the flag stored beside the array decides in
 * each case whether it may be changed here. The longest path numbers the bones from the skeleton
 * root, gathers weights by hull point and then spreads them over slice vertices. Slices need their
 * bone channels enabled before that run, since a slice lacking one is passed over.
 */
#include "zor_project/mesh/mesh_element_3d.h"

#include <vector>

#include "zor_common/base/guid_format.h"
#include "zor_common/base/log.h"
#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/object/object_clone.h"
#include "zor_common/project/element_3d_reserved.h"
#include "zor_common/project/i_bone_binding_3d.h"
#include "zor_common/project/i_element_3d.h"
#include "zor_common/project/i_mesh_slice_3d.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/serialization/object_fields.h"
#include "zor_project/animation/animation_collections.h"

namespace zor {

namespace {

// The strongest influences of every hull point: at most four, 4p to 4p + 3 for point p.
template <typename T>
struct BoneInfluences {
  // Every place starts as weight 0 on bone 0, so a point with two influences still has four
  // defined entries when they are copied out whole.
  explicit BoneInfluences(size_t p_points)
      : m_weights(4 * p_points, T(0)), m_bones(4 * p_points, 0u), m_counts(p_points, 0u) {}

  // A fifth weight replaces the first smallest one when it is strictly greater.
  void add(uint32_t p_point, T p_weight, uint32_t p_bone) {
    const size_t first = 4 * static_cast<size_t>(p_point);
    uint32_t& count = m_counts[p_point];
    if (count < 4) {
      m_weights[first + count] = p_weight;
      m_bones[first + count] = p_bone;
      ++count;
      return;
    }
    // With weights 0.4, 0.1, 0.3, 0.1 held, the search stops on the second entry, because the
    // later 0.1 is not strictly smaller. Adding 0.2 then gives 0.4, 0.2, 0.3, 0.1, while adding
    // 0.1 changes nothing.
    size_t smallest = first;
    for (size_t entry = first + 1; entry < first + 4; ++entry) {
      if (m_weights[entry] < m_weights[smallest]) {
        smallest = entry;
      }
    }
    if (p_weight > m_weights[smallest]) {
      m_weights[smallest] = p_weight;
      m_bones[smallest] = p_bone;
    }
  }

  std::vector<T> m_weights;
  std::vector<uint32_t> m_bones;
  // Filled places of each point, 0 to 4; it tells a stored weight from a place that was not used.
  std::vector<uint32_t> m_counts;
};

}  // namespace

template <typename T>
void MeshElement3DLevel<T>::copy_This(const MeshElement3DLevel& p_src) {
  if (p_src.m_slices) {
    // Settled before the array is taken, as it chooses between one more reference to the source's
    // array and a clone that this level may change.
    m_slicesShared = PolygonHullFields::sharesFrom(p_src.m_element, p_src.m_slicesShared);
    m_slices = m_slicesShared ? p_src.m_slices : RefPtr<IArrayOfObjects>::adopt(zor_cloneAs(p_src.m_slices.get()));
  }
}

template <typename T>
bool_t MeshElement3DLevel<T>::readSerialized_This(IDeserializer* p_deserializer) {
  // The 1 in s_items is the length of s_slices and has to grow with it.
  static const GUID_t s_slices[] = {ZOR_MESH_SLICE_3D_CLASS_GUID};
  static const AllowedClasses s_items = {s_slices, 1};
  IArrayOfObjects* slices = nullptr;
  if (!PolygonHullFields::readEntries(p_deserializer, PolygonHullFields::slicesKey(),
                                      &AnimationCollections::isItemOf<IMeshSlice3D<T>>, &s_items, &slices)) {
    // Left before m_slices is assigned, so a failed read does not replace the array held so far.
    return FALSE;
  }
  m_slices = RefPtr<IArrayOfObjects>::adopt(slices);
  return TRUE;
}

template <typename T>
bool_t MeshElement3DLevel<T>::writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass,
                                                   bool_t p_structurePass, bool_t& p_flag) const {
  return ObjectFields::writeObject<IArrayOfObjects>(p_serializer, PolygonHullFields::slicesKey(),
                                                    m_slicesShared ? nullptr : m_slices.get(), p_attributePass,
                                                    p_structurePass, p_flag);
}

template <typename T>
void MeshElement3D<T>::setGraphicsAttribute(uint32_t p_index, IGraphicsAttribute* p_attribute) {
  if (p_index >= IGraphicsAttribute::MAX_SLOT_COUNT) {
    ZOR_LOG_WARN("Cannot set graphics attribute:%u: at most %u slots are kept", p_index,
                 IGraphicsAttribute::MAX_SLOT_COUNT);
    return;
  }
  Helper::setGraphicsAttribute(p_index, p_attribute);
}

template <typename T>
IArrayOfObjects* MeshElement3D<T>::getMutableSlices(bool_t p_addRef) {
  Level& level = this->getLevel();
  if (!level.m_slices || level.m_slicesShared) {
    // An absent array becomes a new empty one, so a caller can append to the result without
    // creating an array first. The clone is complete before the old reference is dropped below.
    IArrayOfObjects* made =
        level.m_slices ? zor_cloneAs(level.m_slices.get()) : zor_createObject<IArrayOfObjects>();
    if (made == nullptr) {
      zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "m_slices != NULL");
    }
    level.m_slices = RefPtr<IArrayOfObjects>::adopt(made);
    level.m_slicesShared = FALSE;
  }
  // With p_addRef the caller gets a reference of its own to give back; without it the pointer is
  // good only while the level holds the array.
  if (p_addRef) {
    level.m_slices->addRef();
  }
  return level.m_slices.get();
}

// Shared, the caller's own array is held and its later changes show here; otherwise a clone is
// held and the two part ways. Passing the array already held works, as the clone or new reference
// is made before the old one goes.
template <typename T>
void MeshElement3D<T>::setSlices(IArrayOfObjects* p_slices, bool_t p_shared) {
  Level& level = this->getLevel();
  if (p_slices == nullptr) {
    level.m_slices.reset();
    level.m_slicesShared = FALSE;
    return;
  }
  level.m_slices =
      p_shared ? RefPtr<IArrayOfObjects>::share(p_slices) : RefPtr<IArrayOfObjects>::adopt(zor_cloneAs(p_slices));
  // If cloning yields nothing the flag falls back to FALSE, so it is not TRUE without an array.
  level.m_slicesShared = level.m_slices ? p_shared : FALSE;
}

template <typename T>
void MeshElement3D<T>::collectResourceGUIDReferences(bool_t p_flag, HashMultiSet<String, GUID_t>& p_out) const {
  Helper::collectResourceGUIDReferences(p_flag, p_out);
  // A shared array is included here, unlike in replaceGUIDsWhereAvailable: the mesh uses its
  // resources whoever holds it.
  if (this->getLevel().m_slices) {
    this->getLevel().m_slices->collectResourceGUIDReferences(p_flag, p_out);
  }
}

template <typename T>
void MeshElement3D<T>::replaceGUIDsWhereAvailable(bool_t p_flag, HashMap<GUID_t, GUID_t>& p_map) {
  Helper::replaceGUIDsWhereAvailable(p_flag, p_map);
  if (this->getLevel().m_slices && !this->getLevel().m_slicesShared) {
    this->getLevel().m_slices->replaceGUIDsWhereAvailable(p_flag, p_map);
  }
}

// Numbering has to precede the bindings, and all bindings have to be gathered before a slice is
// written, since one point may get weights from several bones. A mesh without bindings still
// reaches the slices and overwrites their old bone data with zeros.
template <typename T>
void MeshElement3D<T>::calculateVertexAttributesForBones() {
  const PolygonHull3D<T>* hull = this->getPolygonHull3D();
  const GUID_t rootGUID = this->getSkeletonRootNode().getGUID();
  if (hull == nullptr || rootGUID.isNull()) {
    return;
  }
  // found keeps its reference to the end of the method, which keeps the plain pointer root usable
  // throughout.
  RefPtr<ITreeNodeListOfObjects> found = RefPtr<ITreeNodeListOfObjects>::adopt(this->findParentByGUID(rootGUID));
  if (!found) {
    ZOR_LOG_WARN("Unable to find skeleton root node with guid:" ZOR_GUID_FORMAT " referenced by this mesh",
                 ZOR_GUID_BYTES(rootGUID));
    return;
  }
  // The cast rejects an element of the other coordinate type, such as a double skeleton over a
  // float mesh.
  IElement3D<T>* root = dynamic_cast<IElement3D<T>*>(found.get());
  if (root == nullptr || !root->findClassGUID(ZOR_ELEMENT_3D_CLASS_GUID)) {
    return;
  }
  const size_t points = hull->points.getSize();
  BoneInfluences<T> influences(points);
  uint32_t counter = 0;
  root->assignMatrixIndex(counter);
  uint64_t pastHull = 0;
  const IListOfObjects* bindings = this->getBoneBindings();
  if (bindings != nullptr) {
    for (IListOfObjects::const_iterator it = bindings->beginConst(); it != bindings->endConst(); ++it) {
      const IBoneBinding3D<T>* binding = *it != nullptr ? dynamic_cast<const IBoneBinding3D<T>*>(*it) : nullptr;
      if (binding == nullptr) {
        ZOR_LOG_WARN("Entry of class %s in the bone bindings is not a bone binding of this mesh, skipped",
                     *it != nullptr ? (*it)->getClassName().getData() : "NULL");
        continue;
      }
      const GUID_t& boneGUID = binding->getNodeRef().getGUID();
      if (boneGUID.isNull()) {
        continue;
      }
      // The root may be a bone itself, so its GUID is compared before the search below it.
      ITreeNodeListOfObjects* node = boneGUID == root->getGUID() ? root : root->findNodeByGUID(boneGUID, TRUE);
      if (node == nullptr) {
        ZOR_LOG_WARN("Unable to find node with guid " ZOR_GUID_FORMAT " used by bone binding",
                     ZOR_GUID_BYTES(boneGUID));
        continue;
      }
      IElement3D<T>* bone = dynamic_cast<IElement3D<T>*>(node);
      if (bone == nullptr || !bone->findClassGUID(ZOR_ELEMENT_3D_CLASS_GUID)) {
        continue;
      }
      Element3DReserved<T>* companion = bone->getElement3DReserved();
      companion->setOffsetMatrix(binding->getOffsetMatrix());
      const uint32_t index = companion->getMatrixIndex();
      const Array<BoneWeight<T>>& weights = binding->getWeights();
      for (size_t w = 0; w < weights.getSize(); ++w) {
        // Counted instead of logged, so a file with thousands of bad weights yields a single line
        // at the end.
        if (weights[w].m_pointIndex >= points) {
          ++pastHull;
          continue;
        }
        influences.add(weights[w].m_pointIndex, weights[w].m_weight, index);
      }
    }
  }
  uint64_t verticesPastHull = 0;
  IArrayOfObjects* slices = this->getLevel().m_slicesShared ? nullptr : this->getLevel().m_slices.get();
  for (uint64_t s = 0; slices != nullptr && s < slices->getSize(); ++s) {
    IObject* entry = slices->get(static_cast<uint32_t>(s));
    IMeshSlice3D<T>* slice = entry != nullptr ? dynamic_cast<IMeshSlice3D<T>*>(entry) : nullptr;
    if (slice == nullptr) {
      ZOR_LOG_WARN("Entry %llu of class %s in the slices is not a slice of this mesh, skipped",
                   static_cast<unsigned long long>(s), entry != nullptr ? entry->getClassName().getData() : "NULL");
      continue;
    }
    const uint32_t* vertices = slice->getMutableVertices();
    T* weights = slice->getMutableBoneWeights();
    uint32_t* bones = slice->getMutableBoneIndices();
    uint32_t* totals = slice->getMutableBoneTotals();
    // The getters return null for an empty array, so this tests that the slice has vertices and
    // all three bone channels before anything is written.
    if (vertices == nullptr || weights == nullptr || bones == nullptr || totals == nullptr) {
      continue;
    }
    const uint64_t count = slice->getVerticesCount();
    for (uint64_t v = 0; v < count; ++v) {
      const uint32_t point = vertices[v];
      if (point >= points) {
        ++verticesPastHull;
        continue;
      }
      // Vertex 5 naming point 2 takes entries 8 to 11 into its places 20 to 23. Unused zeros are
      // copied too, which wipes what an earlier run left there.
      for (uint32_t k = 0; k < 4; ++k) {
        weights[4 * v + k] = influences.m_weights[4 * static_cast<size_t>(point) + k];
        bones[4 * v + k] = influences.m_bones[4 * static_cast<size_t>(point) + k];
      }
      totals[v] = influences.m_counts[point];
    }
  }
  if (pastHull != 0 || verticesPastHull != 0) {
    ZOR_LOG_WARN("Skipped %llu bone weights and %llu slice vertices naming points past the hull's %llu points",
                 static_cast<unsigned long long>(pastHull), static_cast<unsigned long long>(verticesPastHull),
                 static_cast<unsigned long long>(points));
  }
}


// The member bodies are only in this file, so a further coordinate type needs its lines here and
// in the header's extern list.
template struct MeshElement3DLevel<float>;
template struct MeshElement3DLevel<double>;
template class MeshElement3D<float>;
template class MeshElement3D<double>;

}  // namespace zor
