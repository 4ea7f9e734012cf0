// Canvas<T>: the scene every GUI page is, one tree of 2D elements under its root, made on first
// use as an empty element named "root". Key "root" after the scene's, with no default class: the
// root's class comes from the document, and only a 2D element of the canvas's instance is taken.
// Beside it the canvas keeps the unfolded data that the compositor engine fills each frame and
// the illustrator and tester engines read, reached through its companion CanvasReserved; it is
// never copied or stored, and the canvas's GUID walks go on into the root only.
#pragma once

#include "zor_common/base/guid.h"
#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/containers/hash_multi_set.h"
#include "zor_common/containers/list.h"
#include "zor_common/object/object_clone.h"
#include "zor_common/project/canvas_reserved.h"
#include "zor_common/project/i_canvas.h"
#include "zor_common/project/i_element_2d.h"
#include "zor_common/reflection/class_guids_project.h"
#include "zor_common/serialization/i_deserializer.h"
#include "zor_common/serialization/i_serializer.h"
#include "zor_common/wrappers/w_scene.h"
#include "zor_common/zor_threading/sequence_checker.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"
#include "zor_project/scenes/scene.h"
#include "zor_project/scenes/scene_fields.h"
#include "zor_project/scenes/scene_wrapper_level.h"

namespace zor {

namespace CanvasFields {

const String& rootKey();
const String& rootName();

// Reads the object stored under "root" into p_root (null when the document holds none), with the
// project's 2D element classes named as the classes the canvas holds: a reader restricted to some
// classes refuses any other by its GUID before making it, and that refusal fails the read. An
// object that fails its own read is released.
bool_t readRoot(IDeserializer* p_deserializer, IObject*& p_root);

}  // namespace CanvasFields

template <typename T>
struct CanvasLevel {
  ZOR_CLASS_TEMPLATE_IDENTITY("Canvas", ZOR_CANVAS_CLASS_GUID, T)
  typedef T Coordinate;
  typedef UnfoldedCanvasElementMetadata<T> Record;
  typedef ICanvasReserved<T> ReservedInterface;

  CanvasLevel() = default;
  CanvasLevel(const CanvasLevel&) = delete;
  CanvasLevel& operator=(const CanvasLevel&) = delete;

  void init_This() { m_root = nullptr; }
  // The root goes, and the draw list with its buffer.
  void release_This() {
    SceneFields::release(m_root);
    emptyUnfolded(FALSE);
  }
  // The unfolded data stays behind: a copy starts with none.
  void copy_This(const CanvasLevel& p_src) { m_root = zor_cloneAs(p_src.m_root); }
  // A root that fails its read, or is of another kind, is released: the canvas is left without.
  bool_t readSerialized_This(IDeserializer* p_deserializer) {
    IObject* read = nullptr;
    if (!CanvasFields::readRoot(p_deserializer, read)) {
      return FALSE;
    }
    if (read == nullptr) {
      return TRUE;
    }
    IElement2D<T>* root = dynamic_cast<IElement2D<T>*>(read);
    if (root == nullptr) {
      ZOR_LOG_WARN("Root of class %s is no 2D element of this canvas, refused", read->getClassName().getData());
      read->release();
      return FALSE;
    }
    m_root = root;
    return TRUE;
  }
  // Nothing in the attributes pass; a canvas without a root writes an empty object entry.
  bool_t writeSerialized_This(ISerializer* p_serializer, bool_t p_attributePass, bool_t p_structurePass,
                              bool_t& p_flag) const {
    return SceneFields::writeObject<IElement2D<T>>(p_serializer, CanvasFields::rootKey(), m_root, p_attributePass,
                                                   p_structurePass, p_flag);
  }

  // The draw-list operations, on the thread that owns the canvas.
  UnfoldedCanvasMetadata<T>* unfoldedOnOwnThread() const {
    ZOR_ASSERT_SEQUENCE(m_unfoldedSequence);
    return const_cast<UnfoldedCanvasMetadata<T>*>(&m_unfoldedCanvasMetadata);
  }
  // Gives back every record's references, the list read afresh before each record, then empties
  // the list (keeping its buffer for the next frame when p_keepBuffer) and resets the rectangle
  // and the transform.
  void emptyUnfolded(bool_t p_keepBuffer) {
    Array<Record>& records = m_unfoldedCanvasMetadata.m_unfoldedElements;
    for (size_t i = 0; i < records.getSize(); ++i) {
      records[i].releaseReferences();
    }
    if (p_keepBuffer) {
      records.setOverridePosition(0);
    } else {
      records.clear();
    }
    m_unfoldedCanvasMetadata.m_rect.clear();
    m_unfoldedCanvasMetadata.m_transform.clear();
  }

  // One reference held.
  IElement2D<T>* m_root = nullptr;
  UnfoldedCanvasMetadata<T> m_unfoldedCanvasMetadata;
  [[no_unique_address]] SequenceChecker m_unfoldedSequence;
};

// The canvas's companion: the engines' way to its unfolded data, and the level services that the
// canvas wrappers run.
template <typename Owner>
class CanvasReserved final : public ObjectLevelReservedT<Owner> {
  typedef typename Owner::LevelState Level;
  typedef typename Level::Coordinate T;

 public:
  using ObjectLevelReservedT<Owner>::ObjectLevelReservedT;

  const UnfoldedCanvasMetadata<T>* getUnfoldedCanvasMetadata() const override {
    return this->m_object->getOwnLevel().unfoldedOnOwnThread();
  }
  UnfoldedCanvasMetadata<T>* getMutableUnfoldedCanvasMetadata() override {
    return this->m_object->getOwnLevel().unfoldedOnOwnThread();
  }
  void clearUnfoldedCanvasMetadata() override {
    Level& level = this->m_object->getOwnLevel();
    level.unfoldedOnOwnThread();
    level.emptyUnfolded(TRUE);
  }
};

template <typename T>
class Canvas : public WrapperLevelT<Canvas<T>, ModuleSceneWrapperT<WSceneT<ICanvas<T>, IScene>, Scene>,
                                    CanvasLevel<T>, CanvasReserved> {
  typedef WrapperLevelT<Canvas<T>, ModuleSceneWrapperT<WSceneT<ICanvas<T>, IScene>, Scene>, CanvasLevel<T>,
                        CanvasReserved>
      Helper;

 public:
  IElement2D<T>* getRoot() const override { return this->getLevel().m_root; }
  IElement2D<T>* getMutableRoot(bool_t p_addRef) override {
    return SceneFields::createdNamedOnFirstUse(this->getLevel().m_root, p_addRef, ZOR_FUNCTION, "m_root != NULL",
                                               CanvasFields::rootName());
  }
  ICanvasReserved<T>* getCanvasReserved() const override { return this->getLevelReserved(); }

  // The scene's own walk, then the root's.
  void collectResourceGUIDReferences(bool_t p_flag, HashMultiSet<String, GUID_t>& p_out) const override {
    Helper::collectResourceGUIDReferences(p_flag, p_out);
    if (this->getLevel().m_root != nullptr) {
      this->getLevel().m_root->collectResourceGUIDReferences(p_flag, p_out);
    }
  }
  void collectGUIDsWhereAvailable(bool_t p_flag, List<GUID_t>& p_out) const override {
    Helper::collectGUIDsWhereAvailable(p_flag, p_out);
    if (this->getLevel().m_root != nullptr) {
      this->getLevel().m_root->collectGUIDsWhereAvailable(p_flag, p_out);
    }
  }
  void replaceGUIDsWhereAvailable(bool_t p_flag, HashMap<GUID_t, GUID_t>& p_map) override {
    Helper::replaceGUIDsWhereAvailable(p_flag, p_map);
    if (this->getLevel().m_root != nullptr) {
      this->getLevel().m_root->replaceGUIDsWhereAvailable(p_flag, p_map);
    }
  }
};

extern template class Canvas<float>;
extern template class Canvas<double>;

}  // namespace zor
