/*
 * Works out where each shown element of a 2D scene stands and lists the elements in drawing order.
 * updateTransforms finds the scene, copies the level's rectangle and scene transform into the
 * scene's unfolded state, then starts a recursive walk. walkDrawOrder picks the shown nodes,
 * updateElementTransform writes one element's flags, record and matrices, and walkBelow goes on
 * into aspects, shortcut targets and children, which come back to updateElementTransform. A
 * parent's matrices and flags must be written before its children are visited, because the
 * children read them. One records object is passed through the whole walk, so list order is
 * visiting order.
 */
#include "zor_engine/geometry/geometry_engine_2d.h"

#include "zor_common/base/log.h"
#include "zor_common/collections/i_array_of_objects.h"
#include "zor_common/engine/i_resources_handler.h"
#include "zor_common/graphics/device/i_graphics_context.h"
#include "zor_common/graphics/device/i_illustrator_engine.h"
#include "zor_common/project/i_instance_element_2d.h"
#include "zor_common/project/i_multi_aspect_element_2d.h"
#include "zor_common/project/i_scene.h"
#include "zor_common/reflection/class_guids_project.h"
#include "zor_engine/frame/engine_fit_to_resource.h"
#include "zor_engine/frame/engine_frame_steps.h"
#include "zor_engine/frame/unfolded_records.h"

namespace zor {

namespace {

const SceneEngineKind SCENES_2D = {"Geometry", ZOR_SCENE_2D_CLASS_GUID, "scene 2D", "scene"};

// base × translation × rotation × scale; most elements have no base matrix of their own.
template <typename T>
Matrix3x3<T> worldTransformOf(const Transform2D<T>& p_transform) {
  Matrix3x3<T> local;
  local.setTranslationRotationScale(p_transform.position, p_transform.rotation, p_transform.scale);
  // An identity base would leave the product unchanged, so the multiplication is skipped.
  // Otherwise the base goes on the left, and a point passes through scale, rotation and
  // translation before it.
  return p_transform.baseMatrix.isIdentity() ? local : p_transform.baseMatrix * local;
}

}  // namespace

void GeometryEngine2DLevel::release_This() {
  SceneEngineState::release_This();
  m_sceneTransform = Matrix3x3<double>();
}

// ---- Settings ----

ZOR_SCENE_ENGINE_SETTINGS(GeometryEngine2D, IGeometryEngine2D, ZOR_ENGINE_TEMPLATES_2D)
ZOR_SCENE_ENGINE_TRANSFORM(GeometryEngine2D, Matrix3x3<double>, SceneTransform, m_sceneTransform)

GeometryEngine2DReserved* GeometryEngine2D::getGeometryEngine2DReserved() const { return getLevelReserved(); }

// ---- The frame ----

ZOR_SCENE_ENGINE_FRAME(GeometryEngine2D, IScene2D, SCENES_2D)

template <typename T>
bool_t GeometryEngine2D::beginSceneIteration(IScene2D<T>* p_scene) {
  // Returning here keeps a null scene from being dereferenced on the way to its space.
  if (p_scene == nullptr) {
    ZOR_LOG_WARN("Current scene is not a scene 2D. Cannot do anything.");
    return FALSE;
  }
  return getLevel().beginWith(p_scene->getMutableSpace(FALSE), [this](IElement2D<T>* p_child) {
    updateInstanceElementReference<T>(p_child, nullptr);
  });
}

template <typename T>
void GeometryEngine2D::updateInstanceElementReference(IElement2D<T>* p_element, IElement2D<T>* p_parent) {
  (void)p_parent;
  // Relocation is asked of the interface that outermost() returns, not of this object directly, so
  // the call goes through whatever stands there.
  IGeometryEngine2D* outer = outermost();
  // Container views are not unfolded here: their items are the compositor's.
  zor_updateInstanceElementReference<T, 2>(
      p_element, [outer](ObjectGUIDReference* p_reference) { return outer->relocateTemplateReference(p_reference); },
      [](IElement2D<T>*) {});
}

bool_t GeometryEngine2D::updateTransforms() {
  const GeometryEngine2DLevel& level = getLevel();
  // The lambda takes auto, so the same body serves float and double scenes; updateSceneTransforms
  // deduces T from the pointer it is given.
  return level.withScene<IScene2D>(level.checkUpdate(SCENES_2D, ZOR_FUNCTION),
                                   [this](auto* p_scene) { return updateSceneTransforms(p_scene); });
}

template <typename T>
bool_t GeometryEngine2D::updateSceneTransforms(IScene2D<T>* p_scene) {
  if (p_scene == nullptr) {
    ZOR_LOG_WARN("Current scene is not a scene 2D. Cannot do anything.");
    return FALSE;
  }
  IScene2DReserved<T>* reserved = p_scene->getScene2DReserved();
  UnfoldedElements2D<T>& unfolded = reserved->getMutableUnfoldedElements();
  UnfoldedRecords2D<T> records(unfolded.m_elements);
  const Rect<double>& rect = getLevel().m_sceneRect;
  unfolded.m_rect = Rect<T>(static_cast<T>(rect.x), static_cast<T>(rect.y), static_cast<T>(rect.width),
                            static_cast<T>(rect.height));
  // The level keeps its transform in double, so it is converted element by element to the scene's
  // type. It is stored beside the records and not multiplied into the elements' matrices, so those
  // stay in scene space.
  for (unsigned int i = 0; i < Matrix3x3<T>::ELEMENT_COUNT; ++i) {
    unfolded.m_matrix.v[i] = static_cast<T>(getLevel().m_sceneTransform.v[i]);
  }
  // A scene without a space gives a null order: the walk then adds no record and the call still
  // returns TRUE.
  IElement2D<T>* space = p_scene->getSpace();
  const IArrayOfObjects* order = space != nullptr ? space->getUnfoldedDrawOrder() : nullptr;
  walkDrawOrder<T>(records, order, nullptr, nullptr, FALSE, FALSE);
  return TRUE;
}

// Laying an element out changes no draw order, so each order is read once for all its nodes.
template <typename T>
void GeometryEngine2D::walkDrawOrder(UnfoldedRecords2D<T>& p_records, const IArrayOfObjects* p_order,
                                     IElement2D<T>* p_parent, const EffectiveElementFlags* p_parentFlags,
                                     bool_t p_noRecord, bool_t p_passOn) {
  if (p_order == nullptr) {
    return;
  }
  IObject* const* nodes = p_order->getData();
  const uint64_t count = p_order->getSize();
  for (uint64_t i = 0; i < count; ++i) {
    IObject* elementObject = nodes[i];
    ZOR_ASSERT(elementObject != NULL);
    IElement2D<T>* element = nullptr;
    // An element that fails this test is left out with everything below it, since the descent
    // starts inside updateElementTransform.
    if (zor_isShownSceneElement(elementObject, element)) {
      updateElementTransform<T>(p_records, element, p_parent, p_parentFlags, p_noRecord, p_passOn);
    }
  }
}

// Runs in a fixed order: flags, record, fitting, matrices, then the walk below. With p_noRecord
// the flags and matrices are still written and just the list entry is left out.
template <typename T>
void GeometryEngine2D::updateElementTransform(UnfoldedRecords2D<T>& p_records, IElement2D<T>* p_element,
                                              IElement2D<T>* p_parent, const EffectiveElementFlags* p_parentFlags,
                                              bool_t p_noRecord, bool_t p_passOn) {
  IElement2D<T>* p_sceneElement = p_element;
  ZOR_ASSERT(p_sceneElement != NULL);
  Element2DReserved<T>* reserved = p_element->getElement2DReserved();
  const EffectiveElementFlags flags = zor_setEffectiveElementFlags(p_element, p_parentFlags, FALSE);
  if (!p_noRecord) {
    // The record is taken before the descent, so a parent stands ahead of its children in the
    // list. It gets no matrix here; the matrices are set on the element's reserved state further
    // down.
    UnfoldedElement2DMetadata<T>& record = p_records.next();
    record.m_kind = UnfoldedElement2DMetadata<T>::ELEMENT;
    zor_holdUnfoldedReference(record.m_element, p_element);
    zor_holdUnfoldedReference(record.m_parent, p_parent);
  }
  // Fitting comes before getTransform() is read, so any change it makes to the transform enters
  // this frame's matrices.
  zor_fitElementToResource(p_element, getLevel().m_graphicsContext, getLevel().m_illustratorEngine,
                           CircleFitEnum::SMALLER_HALF);
  // The world transform composes with the parent's (children are placed in it); the flipped one,
  // y pointing up, is what the element is drawn with.
  Matrix3x3<T> world = worldTransformOf(p_element->getTransform());
  // An element that does not follow its parent's transform keeps its own matrix as its world
  // matrix. One that does is placed by the parent's content matrix, not the flipped one, or the y
  // flip would be applied again at each level. Under a parent moved by (10, 0), a child at (5, 2)
  // stands at (15, 2).
  if (p_parent != nullptr && p_element->isParentTransform()) {
    Element2DReserved<T>* parentElement2DReserved = p_parent->getElement2DReserved();
    ZOR_ASSERT(parentElement2DReserved != NULL);
    world = parentElement2DReserved->getContentMatrix() * world;
  }
  reserved->setContentMatrix(world);
  Matrix3x3<T> flipped = world;
  // Negating the y column mirrors the element about its own origin and leaves its position alone.
  // With a world matrix that only moves by (10, 20), the local point (0, 5) is drawn at (10, 15)
  // instead of (10, 25).
  flipped.scaleColumns(Vector2<T>(T(1), T(-1)));
  reserved->setElementMatrix(flipped);
  walkBelow(p_records, p_element, flags, p_noRecord, p_passOn);
}

// Visits what hangs below an element, in drawing order: aspect, shortcut target's children, own
// children. p_element is the parent throughout, so its matrices must already be set.
template <typename T>
void GeometryEngine2D::walkBelow(UnfoldedRecords2D<T>& p_records, IElement2D<T>* p_element,
                                 const EffectiveElementFlags& p_flags, bool_t p_noRecord, bool_t p_passOn) {
  IInstanceElement2D<T>* instance = zor_cachedCast<IInstanceElement2D<T>>(p_element);
  if (instance != nullptr) {
    IElement2D<T>* aspect = instance->getUnfoldedAspect();
    // The aspect is placed under the instance as a child would be. The instance then goes on to
    // the shortcut and draw-order steps below, unlike a multi-aspect element.
    if (aspect != nullptr && !aspect->isHidden(FALSE)) {
      updateElementTransform<T>(p_records, aspect, p_element, &p_flags, p_noRecord, p_passOn);
    }
  } else if (IMultiAspectElement2D<T>* multi = zor_cachedCast<IMultiAspectElement2D<T>>(p_element)) {
    const Array<ObjectGUIDReference>* aspects = multi->getCurrentAspectElementLayers();
    if (aspects != nullptr) {
      for (size_t i = 0; i < aspects->getSize(); ++i) {
        IElement2D<T>* aspect = nullptr;
        if (zor_isShownSceneElement((*aspects)[i].getObject(), aspect)) {
          updateElementTransform<T>(p_records, aspect, p_element, &p_flags, p_noRecord, p_passOn);
        }
      }
    }
    // A multi-aspect element ends here: its current layers stand for its content, and neither a
    // shortcut target nor its own draw order is walked.
    return;
  }
  // A shortcut target takes the element's place: its children are laid out under the element.
  IElement2D<T>* target = zor_findShortcutTargetElement(p_element);
  // The target itself gets no record from this step and its own transform is not used: it takes
  // over the element's matrices. Its children are listed before the element's own children.
  if (target != nullptr) {
    Element2DReserved<T>* reserved = p_element->getElement2DReserved();
    Element2DReserved<T>* targetReserved = target->getElement2DReserved();
    targetReserved->setElementMatrix(reserved->getElementMatrix());
    targetReserved->setContentMatrix(reserved->getContentMatrix());
    walkDrawOrder<T>(p_records, target->getUnfoldedDrawOrder(), p_element, &p_flags, p_noRecord, p_passOn);
  }
  walkDrawOrder<T>(p_records, p_element->getUnfoldedDrawOrder(), p_element, &p_flags, p_noRecord, p_passOn);
}

// Reads the list without changing it, checking that each ELEMENT record still holds its element.
template <typename T>
void GeometryEngine2D::endSceneIteration(IScene2D<T>* p_scene) {
  if (p_scene == nullptr) {
    return;
  }
  const Array<UnfoldedElement2DMetadata<T>>& records = p_scene->getScene2DReserved()->getUnfoldedElements().m_elements;
  for (size_t i = 0; i < records.getSize(); ++i) {
    const UnfoldedElement2DMetadata<T>& unfoldedElement = records[i];
    if (unfoldedElement.m_kind == UnfoldedElement2DMetadata<T>::ELEMENT) {
      ZOR_ASSERT(unfoldedElement.m_element != NULL);
    }
  }
}

// The public templates are defined in this source file, so other translation units can link
// against them just for the types instantiated here.
#define ZOR_GEOMETRY_ENGINE_2D_INSTANCES(T)                                                                \
  template void GeometryEngine2D::updateInstanceElementReference<T>(IElement2D<T>*, IElement2D<T>*);       \
  template void GeometryEngine2D::updateElementTransform<T>(UnfoldedRecords2D<T>&, IElement2D<T>*,          \
                                                             IElement2D<T>*, const EffectiveElementFlags*, \
                                                             bool_t, bool_t);
ZOR_GEOMETRY_ENGINE_2D_INSTANCES(float)
ZOR_GEOMETRY_ENGINE_2D_INSTANCES(double)
#undef ZOR_GEOMETRY_ENGINE_2D_INSTANCES

}  // namespace zor
