/*
 * Computes the world transforms of a 3D scene's elements and writes a flat list of records
 * carrying matrix, screen rectangle and depth-clear flag. updateTransforms stores projection and
 * view in the scene's unfolded state, then lays out the grid stages' aspects and the space's shown
 * elements through the recursive updateElementTransform. Each visit sets flags, plays the
 * animation, settles the global matrix, appends records and goes below, so parents must come
 * before children. Aspects that are not molded keep matrices relative to their own root, computed
 * when their update is pending and reused by the instances showing them. endSceneIteration sets
 * that pending mark again for the next frame.
 */
#include "zor_engine/geometry/geometry_engine_3d.h"

#include "zor_common/base/log.h"
#include "zor_common/collections/i_array_of_objects.h"
#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/engine/i_resources_handler.h"
#include "zor_common/graphics/device/i_graphics_context.h"
#include "zor_common/graphics/device/i_illustrator_engine.h"
#include "zor_common/project/i_grid_scene_stage_3d.h"
#include "zor_common/project/i_mesh_element_3d.h"
#include "zor_common/project/i_multi_aspect_element_3d.h"
#include "zor_common/project/i_scene.h"
#include "zor_common/project/unfolded_element_flags.h"
#include "zor_common/reflection/class_guids_project.h"
#include "zor_engine/frame/engine_frame_steps.h"
#include "zor_engine/geometry/element_animation.h"
#include "zor_engine/frame/unfolded_records.h"

namespace zor {

namespace {

const SceneEngineKind SCENES_3D = {"Geometry", ZOR_SCENE_3D_CLASS_GUID, "scene 3D", "scene"};

template <typename T>
Matrix4x4<T> converted(const Matrix4x4<double>& p_matrix) {
  Matrix4x4<T> result;
  for (unsigned int i = 0; i < 16; ++i) {
    result.v[i] = static_cast<T>(p_matrix.v[i]);
  }
  return result;
}

// The element's own transform at p_position: base, translated, turned by the Euler angles, scaled.
template <typename T>
Matrix4x4<T> localTransform(const Transform3D<T>& p_transform, const Vector3<T>& p_position) {
  // The position is a separate argument so that a loop copy can be placed elsewhere with the same
  // base, rotation and scale.
  Matrix4x4<T> local = p_transform.baseMatrix;
  local.translate(p_position);
  local.rotateEuler(p_transform.rotation);
  local.scale(p_transform.scale);
  return local;
}

// These two kinds have their bounding box projected in updateElementTransform; other elements are
// recorded with a default rectangle and get no loop copies.
template <typename T>
bool_t isSolidOrHull(const IElement3D<T>* p_element) {
  return p_element->findClassGUID(ZOR_SHAPE_ELEMENT_3D_CLASS_GUID) ||
                 p_element->findClassGUID(ZOR_POLYGON_HULL_ELEMENT_3D_CLASS_GUID)
             ? TRUE
             : FALSE;
}

// What the box corners cover in normalized device coordinates under p_clip (projection × view ×
// world): the smallest and largest x / w and y / w.
template <typename T>
Rect<T> screenRectOf(const Array<Vector4<T>>& p_corners, const Matrix4x4<T>& p_clip) {
  // The first corner seeds all four limits, so the zeros survive only for an empty array, which
  // gives an all-zero rectangle. Corners reaching from -0.5 to 1.2 in x give x = -0.5 and width
  // 1.7.
  T minX = 0, minY = 0, maxX = 0, maxY = 0;
  for (size_t i = 0; i < p_corners.getSize(); ++i) {
    const Vector4<T> point = p_clip * p_corners[i];
    const T x = point.x / point.w;
    const T y = point.y / point.w;
    if (i == 0 || x < minX) minX = x;
    if (i == 0 || y < minY) minY = y;
    if (i == 0 || x > maxX) maxX = x;
    if (i == 0 || y > maxY) maxY = y;
  }
  return Rect<T>(minX, minY, maxX - minX, maxY - minY);
}

// World matrix and rectangle are stored by value in the record. An aspect shown by several
// instances has a single global matrix of its own, but needs a different placement in each of its
// records.
template <typename T>
void appendRecord(IScene3DReserved<T>* p_scene, uint32_t p_kind, IInstanceElement3D<T>* p_instance,
                  IElement3D<T>* p_element, IElement3D<T>* p_parent, const Matrix4x4<T>& p_world,
                  const Rect<T>& p_rect, bool_t p_clearDepth) {
  UnfoldedElement3DMetadata<T> record;
  record.m_kind = p_kind;
  record.m_instance = zor_withEngineReference(p_instance, TRUE);
  record.m_element = zor_withEngineReference(p_element, TRUE);
  record.m_parent = zor_withEngineReference(p_parent, TRUE);
  record.m_worldTransform = p_world;
  record.m_screenRect = p_rect;
  record.m_clearDepth = p_clearDepth;
  p_scene->getMutableUnfoldedElements().m_elements.pushBack(record);
}

}  // namespace

void GeometryEngine3DLevel::release_This() {
  SceneEngineState::release_This();
  m_viewTransform = Matrix4x4<double>();
  m_projectionTransform = Matrix4x4<double>();
}

// ---- Settings ----

ZOR_SCENE_ENGINE_SETTINGS(GeometryEngine3D, IGeometryEngine3D, ZOR_ENGINE_TEMPLATES_3D)
ZOR_SCENE_ENGINE_TRANSFORM(GeometryEngine3D, Matrix4x4<double>, ViewTransform, m_viewTransform)
ZOR_SCENE_ENGINE_TRANSFORM(GeometryEngine3D, Matrix4x4<double>, ProjectionTransform, m_projectionTransform)

GeometryEngine3DReserved* GeometryEngine3D::getGeometryEngine3DReserved() const { return getLevelReserved(); }

// ---- The frame ----

ZOR_SCENE_ENGINE_FRAME(GeometryEngine3D, IScene3D, SCENES_3D)

template <typename T>
bool_t GeometryEngine3D::beginSceneIteration(IScene3D<T>* p_scene) {
  if (p_scene == nullptr) {
    ZOR_LOG_WARN("Current scene is not a scene 3D. Cannot do anything.");
    return FALSE;
  }
  return getLevel().beginWith(p_scene->getMutableSpace(FALSE), [this](IElement3D<T>* p_child) {
    updateInstanceElementReference<T>(p_child, nullptr);
  });
}

template <typename T>
void GeometryEngine3D::updateInstanceElementReference(IElement3D<T>* p_element, IElement3D<T>* p_parent) {
  (void)p_parent;
  // As in the 2D engine, relocation goes through the interface outermost() returns, not straight
  // to this object.
  IGeometryEngine3D* outer = outermost();
  zor_updateInstanceElementReference<T, 3>(
      p_element, [outer](ObjectGUIDReference* p_reference) { return outer->relocateTemplateReference(p_reference); },
      [](IElement3D<T>*) {});
}

bool_t GeometryEngine3D::updateTransforms(double p_elapsedSeconds) {
  const GeometryEngine3DLevel& level = getLevel();
  // The elapsed time is captured by value and handed unchanged to each element's visit, where the
  // animation uses it.
  return level.withScene<IScene3D>(level.checkUpdate(SCENES_3D, ZOR_FUNCTION), [this, p_elapsedSeconds](auto* p_scene) {
    return updateSceneTransforms(p_scene, p_elapsedSeconds);
  });
}

template <typename T>
bool_t GeometryEngine3D::updateSceneTransforms(IScene3D<T>* p_scene, double p_elapsedSeconds) {
  if (p_scene == nullptr) {
    ZOR_LOG_WARN("Current scene is not a scene 3D. Cannot do anything.");
    return FALSE;
  }
  IElement3D<T>* space = p_scene->getMutableSpace(FALSE);
  // Without a node list the previous frame's state stays as it was.
  if (space == nullptr || space->getNodes() == nullptr) {
    return TRUE;
  }
  IScene3DReserved<T>* reserved = p_scene->getScene3DReserved();
  UnfoldedElements3D<T>& unfolded = reserved->getMutableUnfoldedElements();
  // Emptied only once the space is known to have nodes, which is what lets the early return above
  // keep the former list.
  zor_emptyUnfoldedRecords(unfolded.m_elements);
  const Rect<double>& rect = getLevel().m_sceneRect;
  unfolded.m_rect = Rect<T>(static_cast<T>(rect.x), static_cast<T>(rect.y), static_cast<T>(rect.width),
                            static_cast<T>(rect.height));
  // Both matrices must be in place before the walk: updateElementTransform reads them back from
  // here to project bounding boxes.
  unfolded.m_firstMatrix = converted<T>(getLevel().m_projectionTransform);
  unfolded.m_secondMatrix = converted<T>(getLevel().m_viewTransform);
  // The floors, ceilings and walls of grid stages are drawn from their graphics aspect, laid out
  // before the space's elements (in both number types).
  IListOfObjects* stages = p_scene->getStages();
  if (stages != nullptr) {
    for (IListOfObjects::iterator it = stages->begin(); it != stages->end(); ++it) {
      ZOR_ASSERT(*it != NULL);
      // The cast is to the grid stage of this scene's number type; a stage of another kind gives
      // null and is passed over.
      IGridSceneStage3D<T>* grid = dynamic_cast<IGridSceneStage3D<T>*>(*it);
      if (grid != nullptr && grid->getGraphicsAspect() != nullptr) {
        updateElementTransform<T>(reserved, nullptr, grid->getMutableGraphicsAspect(FALSE), nullptr, FALSE, FALSE,
                                  p_elapsedSeconds);
      }
    }
  }
  const IElement3D<T>* shown = p_scene->getSpace();
  const IArrayOfObjects* order = shown != nullptr ? shown->getUnfoldedDrawOrder() : nullptr;
  // The list then holds just what the grid stages added, and the call still succeeds.
  if (order == nullptr) {
    return TRUE;
  }
  for (uint64_t i = 0; i < order->getSize(); ++i) {
    IObject* elementObject = order->getData()[i];
    ZOR_ASSERT(elementObject != NULL);
    IElement3D<T>* element = nullptr;
    if (zor_isShownSceneElement(elementObject, element)) {
      updateElementTransform<T>(reserved, nullptr, element, nullptr, FALSE, FALSE, p_elapsedSeconds);
    }
  }
  return TRUE;
}

// p_instance is the instance whose aspect is being walked, null outside one, and p_parent is the
// element directly above. With p_noRecord the visit updates flags, animation and matrices but
// appends nothing, which the pass over an unmolded aspect on its own relies on.
template <typename T>
void GeometryEngine3D::updateElementTransform(IScene3DReserved<T>* p_scene, IInstanceElement3D<T>* p_instance,
                                              IElement3D<T>* p_element, IElement3D<T>* p_parent, bool_t p_noRecord,
                                              bool_t p_passOn, double p_elapsedSeconds) {
  IElement3D<T>* p_sceneElement = p_element;
  ZOR_ASSERT(p_sceneElement != NULL);
  Element3DReserved<T>* reserved = p_element->getElement3DReserved();
  zor_setEffectiveElementFlags(p_element, p_parent, TRUE);
  // The engine flag carries the depth-clear setting down the tree: it becomes 1 if the parent's is
  // set or the element asks for it. A grandchild with no setting of its own therefore still gets 1
  // from a root that has it.
  const bool_t clearDepthBelow =
      p_parent != nullptr && p_parent->getElement3DReserved()->getEngineFlag() != 0 ? TRUE : FALSE;
  reserved->setEngineFlag(clearDepthBelow || p_element->isClearDepthBuffer() ? 1 : 0);

  // Played before the transform is read, so keys that drive this element, or elements laid out
  // after it, show in this frame's matrices.
  zor_playElementAnimation(p_element, p_elapsedSeconds);

  const Transform3D<T>& transform = p_element->getTransform();
  // Outside an instance, or inside a molded one, the global matrix is computed afresh here from
  // the parent's. Otherwise the matrix left by the aspect's own pass is kept, since it is relative
  // to the aspect's root and serves several instances.
  const bool_t moldedOrOutside = p_instance == nullptr || p_instance->isMoldedAspect() ? TRUE : FALSE;
  if (moldedOrOutside) {
    Matrix4x4<T> world = localTransform(transform, transform.position);
    if (p_parent != nullptr && p_element->isParentTransform()) {
      world = p_parent->getElement3DReserved()->getGlobalMatrix() * world;
    }
    reserved->setGlobalMatrix(world);
  }
  // Inside an instance whose aspect is not molded, the world transform is relative to the
  // aspect's root: the instance's own world transform is put in front of it where it composes.
  const bool_t instanceInFront = !moldedOrOutside && p_element->isParentTransform() ? TRUE : FALSE;

  if (!p_noRecord) {
    const UnfoldedElements3D<T>& unfolded = p_scene->getUnfoldedElements();
    const Matrix4x4<T>& projection = unfolded.m_firstMatrix;
    const Matrix4x4<T>& view = unfolded.m_secondMatrix;
    const bool_t hLoop = UnfoldedElementFlags::isHLoop(p_element);
    const bool_t vLoop = UnfoldedElementFlags::isVLoop(p_element);
    bool_t clearDepth = reserved->getEngineFlag() != 0 ? TRUE : FALSE;
    Matrix4x4<T> world = reserved->getGlobalMatrix();
    // The product goes into the local copy only. Writing it back to the element would make the
    // shared matrix depend on the instance visited last.
    if (instanceInFront) {
      world = p_instance->getElement3DReserved()->getGlobalMatrix() * world;
    }
    Rect<T> rect;
    bool_t rectComputed = FALSE;
    const bool_t solid = isSolidOrHull(p_element);
    // The box is projected only when loop copies or a depth clear need the rectangle. The corner
    // points are brought up to date first, as both the box test and the projection follow.
    if (solid && (hLoop || vLoop || clearDepth)) {
      p_element->updateBoundingBoxPoints();
      const Box<T>& box = p_element->getBoundingBox();
      // Only a box with no extent in all three directions counts as empty; a flat one, say 2 by 2
      // by 0, is still measured. For an empty one the clear is dropped from this record alone: the
      // engine flag stays set, so children still inherit it.
      if (box.width == 0 && box.height == 0 && box.depth == 0) {
        clearDepth = FALSE;
      } else {
        rect = screenRectOf(p_element->getBoundingBoxPoints(), projection * view * world);
        rectComputed = TRUE;
      }
    }
    if (rectComputed && (hLoop || vLoop)) {
      // The parent's space projected: the copies move by whole screen widths and heights there.
      const bool_t composes = p_parent != nullptr && p_element->isParentTransform() ? TRUE : FALSE;
      // True when the parent's matrix is still relative to the aspect's root and needs the
      // instance's in front. If the parent is the instance itself, its matrix is already the one
      // wanted, and multiplying again would apply it twice.
      const bool_t otherInstance =
          p_instance != nullptr && static_cast<IElement3D<T>*>(p_instance) != p_parent && !p_instance->isMoldedAspect()
              ? TRUE
              : FALSE;
      Matrix4x4<T> space = view;
      if (composes) {
        Matrix4x4<T> parentWorld = p_parent->getElement3DReserved()->getGlobalMatrix();
        if (otherInstance) {
          parentWorld = p_instance->getElement3DReserved()->getGlobalMatrix() * parentWorld;
        }
        space = view * parentWorld;
      }
      const Matrix4x4<T> projected = projection * space;
      Matrix4x4<T> unprojected = projected;
      unprojected.inverse();
      const Vector4<T> c = projected * Vector4<T>(transform.position.x, transform.position.y, transform.position.z, 1);
      // Normalized x runs from -1 to 1, so a whole screen width is 2 after the divide by w, or 2 ×
      // w before it. With c.x = -4.5 and c.w = 5 the centre is at -0.9; adding 10 gives 5.5 / 5 =
      // 1.1. An element over both edges is shifted for the left or lower one, which is tested
      // first; one over neither gets 0 and no copy.
      const T horizontalShift = rect.x < T(-1) ? c.w * 2 : (rect.x + rect.width > T(1) ? -c.w * 2 : T(0));
      const T verticalShift = rect.y < T(-1) ? c.w * 2 : (rect.y + rect.height > T(1) ? -c.w * 2 : T(0));
      const bool_t horizontal = hLoop && horizontalShift != 0 ? TRUE : FALSE;
      const bool_t vertical = vLoop && verticalShift != 0 ? TRUE : FALSE;
      // An element over a corner needs three copies: one across, one up or down, and one diagonal
      // for the piece that shows in the opposite corner.
      const struct {
        bool_t m_made;
        T m_dx;
        T m_dy;
      } copies[] = {{horizontal, horizontalShift, 0},
                    {vertical, 0, verticalShift},
                    {horizontal && vertical, horizontalShift, verticalShift}};
      for (const auto& copy : copies) {
        if (!copy.m_made) {
          continue;
        }
        // Keeping z and w holds the copy at the element's depth. With an ordinary perspective or
        // orthographic projection over affine matrices, the w of the point brought back then stays
        // 1, so its x, y and z are used without a divide.
        const Vector4<T> moved(c.x + copy.m_dx, c.y + copy.m_dy, c.z, c.w);
        const Vector4<T> back = unprojected * moved;
        Matrix4x4<T> copyWorld = localTransform(transform, Vector3<T>(back.x, back.y, back.z));
        // Same composition as for the element itself: the parent's matrix first, then the
        // instance's in front of it. The point was brought back into the parent's space, so
        // leaving either out would misplace the copy.
        if (p_element->isParentTransform()) {
          if (p_parent != nullptr) {
            copyWorld = p_parent->getElement3DReserved()->getGlobalMatrix() * copyWorld;
          }
          if (otherInstance) {
            copyWorld = p_instance->getElement3DReserved()->getGlobalMatrix() * copyWorld;
          }
        }
        // The rectangle is measured again instead of shifted, because under perspective the box
        // covers a different extent at its new place.
        const Rect<T> copyRect = screenRectOf(p_element->getBoundingBoxPoints(), projection * view * copyWorld);
        appendRecord(p_scene, UnfoldedElement3DMetadata<T>::LOOP_COPY, p_instance, p_element, p_parent, copyWorld,
                     copyRect, clearDepth);
      }
    }
    // Follows the loop copies, so they stand ahead of their element in the list. This is the one
    // ELEMENT record of the visit, with a default rectangle if nothing was measured.
    appendRecord(p_scene, UnfoldedElement3DMetadata<T>::ELEMENT, p_instance, p_element, p_parent, world, rect,
                 clearDepth);
  }

  // The walk below.
  IInstanceElement3D<T>* instance = zor_cachedCast<IInstanceElement3D<T>>(p_element);
  if (instance != nullptr) {
    IElement3D<T>* aspect = instance->getUnfoldedAspect();
    if (aspect != nullptr && !aspect->isHidden(FALSE)) {
      // Null instance and parent make this pass compute matrices as if the aspect stood alone.
      // Clearing the mark lets the next instance showing the same aspect in this frame reuse them.
      if (!instance->isMoldedAspect() && aspect->isUpdatePending()) {
        // Once after each frame, the aspect on its own: world transforms relative to its root.
        updateElementTransform<T>(p_scene, nullptr, aspect, nullptr, TRUE, p_passOn, p_elapsedSeconds);
        aspect->setUpdatePending(FALSE);
      }
      // This second visit places the aspect in the instance: a molded one recomputes its matrices
      // under the instance, an unmolded one combines the stored matrices with the instance's when
      // recording.
      updateElementTransform<T>(p_scene, instance, aspect, p_element, p_noRecord, p_passOn, p_elapsedSeconds);
    }
  } else if (IMultiAspectElement3D<T>* multi = zor_cachedCast<IMultiAspectElement3D<T>>(p_element)) {
    const Array<ObjectGUIDReference>* aspects = multi->getCurrentAspectElementLayers();
    for (size_t i = 0; aspects != nullptr && i < aspects->getSize(); ++i) {
      IElement3D<T>* aspect = nullptr;
      if (zor_isShownSceneElement((*aspects)[i].getObject(), aspect)) {
        updateElementTransform<T>(p_scene, p_instance, aspect, p_element, p_noRecord, p_passOn, p_elapsedSeconds);
      }
    }
    // The layers replace the element's own content, so shortcut target and draw order are not
    // looked at. The layers above were given p_instance, since a multi-aspect element opens no
    // instance of its own.
    return;
  }
  IElement3D<T>* target = zor_findShortcutTargetElement(p_element);
  // The target receives the full world matrix, with the instance's already in front where it
  // applies. Its children are laid out with p_element as parent, so they compose with the
  // element's matrix and not with the target's.
  if (target != nullptr) {
    Matrix4x4<T> world = reserved->getGlobalMatrix();
    if (instanceInFront) {
      world = p_instance->getElement3DReserved()->getGlobalMatrix() * world;
    }
    target->getElement3DReserved()->setGlobalMatrix(world);
    const IArrayOfObjects* targetOrder = target->getUnfoldedDrawOrder();
    for (uint64_t i = 0; targetOrder != nullptr && i < targetOrder->getSize(); ++i) {
      IObject* elementObject = targetOrder->getData()[i];
      ZOR_ASSERT(elementObject != NULL);
      IElement3D<T>* child = nullptr;
      if (zor_isShownSceneElement(elementObject, child)) {
        updateElementTransform<T>(p_scene, p_instance, child, p_element, p_noRecord, p_passOn, p_elapsedSeconds);
      }
    }
  }
  // Own children come last and get the surrounding p_instance, even when this element is an
  // instance itself: they belong beside its aspect, not inside it.
  const IArrayOfObjects* order = p_element->getUnfoldedDrawOrder();
  for (uint64_t i = 0; order != nullptr && i < order->getSize(); ++i) {
    IObject* elementObject = order->getData()[i];
    ZOR_ASSERT(elementObject != NULL);
    IElement3D<T>* child = nullptr;
    if (zor_isShownSceneElement(elementObject, child)) {
      updateElementTransform<T>(p_scene, p_instance, child, p_element, p_noRecord, p_passOn, p_elapsedSeconds);
    }
  }
}

// Marks the elements of this frame's ELEMENT records as pending again; loop copies are passed over
// because their element has such a record too. If three instances share an unmolded aspect, the
// first to find it pending computes its matrices, the other two reuse them, and this step makes
// the next frame compute them anew.
template <typename T>
void GeometryEngine3D::endSceneIteration(IScene3D<T>* p_scene) {
  if (p_scene == nullptr) {
    return;
  }
  const Array<UnfoldedElement3DMetadata<T>>& records = p_scene->getScene3DReserved()->getUnfoldedElements().m_elements;
  for (size_t i = 0; i < records.getSize(); ++i) {
    const UnfoldedElement3DMetadata<T>& unfoldedElement = records[i];
    if (unfoldedElement.m_kind == UnfoldedElement3DMetadata<T>::ELEMENT) {
      ZOR_ASSERT(unfoldedElement.m_element != NULL);
      unfoldedElement.m_element->setUpdatePending(TRUE);
    }
  }
}

// Instantiates the templates defined here for both number types, so that callers in other
// translation units can link to them.
#define ZOR_GEOMETRY_ENGINE_3D_INSTANCES(T)                                                                      \
  template void GeometryEngine3D::updateInstanceElementReference<T>(IElement3D<T>*, IElement3D<T>*);             \
  template void GeometryEngine3D::updateElementTransform<T>(IScene3DReserved<T>*, IInstanceElement3D<T>*,        \
                                                             IElement3D<T>*, IElement3D<T>*, bool_t, bool_t, double);
ZOR_GEOMETRY_ENGINE_3D_INSTANCES(float)
ZOR_GEOMETRY_ENGINE_3D_INSTANCES(double)
#undef ZOR_GEOMETRY_ENGINE_3D_INSTANCES

}  // namespace zor
