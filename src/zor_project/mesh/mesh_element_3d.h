// MeshElement3D<T>: the polygon hull element that the 3D graphics engine draws through mesh
// slices, each over a selection of the hull's points and drawn with the graphics attribute whose
// slot its number names (any slot below IGraphicsAttribute::MAX_SLOT_COUNT). It keeps the device
// buffer of bone matrices the engine made for it (run-time only: never stored or copied) and turns
// the bone bindings into the slices' bone channels: every hull point keeps its four greatest
// weights over all bindings, and every slice vertex takes those of the point it names.
//
// The slice array follows the hull's sharing rule: shared from a template source or a holder that
// shares it, written as absent, cloned before it is handed out for change, and never given bone
// channels while shared.
//
// Links are looked up by GUID at every run and no object found is held afterwards: the skeleton
// root is an ancestor of the mesh, so holding it would keep the whole tree alive. A GUID that is
// not found stays as it is (the skeleton may be read later) and is skipped this run with a WARN.
// Indices from files are checked: a weight or a slice vertex naming a point past the hull is
// skipped, with one WARN a run; an entry that is not a slice or a binding of the element's own
// coordinate type is skipped with a WARN.
#pragma once

#include <cstdint>

#include "zor_common/base/ref_ptr.h"
#include "zor_common/base/types.h"
#include "zor_common/collections/i_array_of_objects.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/containers/hash_multi_set.h"
#include "zor_common/graphics/device/i_device_storage_buffer.h"
#include "zor_common/project/i_graphics_attribute.h"
#include "zor_common/project/i_mesh_element_3d.h"
#include "zor_common/reflection/class_guids_project.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/text/string.h"
#include "zor_common/wrappers/w_mesh_element_3d.h"
#include "zor_core/object/object_identity.h"
#include "zor_project/mesh/polygon_hull_element_3d.h"

namespace zor {

template <typename T>
class MeshElement3D;

template <typename T>
struct MeshElement3DLevel {
  ZOR_CLASS_TEMPLATE_IDENTITY("MeshElement3D", ZOR_MESH_ELEMENT_3D_CLASS_GUID, T)
  typedef MeshElement3D<T> Class;

  MeshElement3DLevel() = default;
  MeshElement3DLevel(const MeshElement3DLevel&) = delete;
  MeshElement3DLevel& operator=(const MeshElement3DLevel&) = delete;

  void init_This() {}
  void release_This() {
    m_slices.reset();
    m_slicesShared = FALSE;
    m_bonesStorageBuffer.reset();
  }
  // The slices by the hull's rule; the storage buffer is the source's alone.
  void copy_This(const MeshElement3DLevel& p_src);
  bool_t readSerialized_This(IDeserializer* p_deserializer);
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                              bool_t& p_flag) const;

  // Entries are IMeshSlice3D<T>.
  RefPtr<IArrayOfObjects> m_slices;
  bool_t m_slicesShared = FALSE;
  RefPtr<IDeviceStorageBuffer> m_bonesStorageBuffer;
  // The element this level belongs to; kept by clear and copy.
  const IElement* m_element = nullptr;
};

template <typename T>
using ModuleMeshElement3DWrapperT =
    ModuleDrawingWrapperT<T, IMeshElement3D<T>, IPolygonHullElement3D<T>, PolygonHullElement3D<T>,
                          WPolygonHullElement3DT>;

template <typename T>
class MeshElement3D final
    : public DrawingLevelT<MeshElement3D<T>, ModuleMeshElement3DWrapperT<T>, MeshElement3DLevel<T>,
                           GeometryElement3DCompanionOf, IGraphicsAttribute::MAX_SLOT_COUNT, SolidSlots::PHYSICS> {
  typedef DrawingLevelT<MeshElement3D<T>, ModuleMeshElement3DWrapperT<T>, MeshElement3DLevel<T>,
                        GeometryElement3DCompanionOf, IGraphicsAttribute::MAX_SLOT_COUNT, SolidSlots::PHYSICS>
      Helper;
  typedef MeshElement3DLevel<T> Level;

 public:
  MeshElement3D() { this->getLevel().m_element = this; }

  // A slot of MAX_SLOT_COUNT or more is refused with a WARN, nothing stored.
  void setGraphicsAttribute(uint32_t p_index, IGraphicsAttribute* p_attribute) override;

  void calculateVertexAttributesForBones() override;
  IArrayOfObjects* getSlices() const override { return this->getLevel().m_slices.get(); }
  // A shared array is cloned first.
  IArrayOfObjects* getMutableSlices(bool_t p_addRef) override;
  void setSlices(IArrayOfObjects* p_slices, bool_t p_shared) override;
  IDeviceStorageBuffer* getBonesMatricesStorageBuffer() const override {
    return this->getLevel().m_bonesStorageBuffer.get();
  }
  // Taken before the held one is given back, so passing the held one keeps it.
  void setBonesMatricesStorageBuffer(IDeviceStorageBuffer* p_buffer) override {
    this->getLevel().m_bonesStorageBuffer = RefPtr<IDeviceStorageBuffer>::share(p_buffer);
  }
  MeshElement3DReserved<T>* getMeshElement3DReserved() const override { return this->getLevelReserved(); }

  void collectResourceGUIDReferences(bool_t p_flag, HashMultiSet<String, GUID_t>& p_out) const override;
  // A shared array is its holder's to rename.
  void replaceGUIDsWhereAvailable(bool_t p_flag, HashMap<GUID_t, GUID_t>& p_map) override;
};

extern template struct MeshElement3DLevel<float>;
extern template struct MeshElement3DLevel<double>;
extern template class MeshElement3D<float>;
extern template class MeshElement3D<double>;

}  // namespace zor
