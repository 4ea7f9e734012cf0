/*
 * Records the current 3D scene as commands on the graphics context. renderSceneIntoLayer checks
 * the scene, fills the environment, opens a layer, runs drawScene inside it and closes it again;
 * drawScene walks the unfolded records and hands the drawable ones to drawElement. For each slice
 * drawElement keeps a fixed order of material, device buffers, draw command, because the vertex
 * layout is read from the material. The level object holds what outlives one drawing: the vertex
 * buffer builder, pruned by endIteration, and the bone array.
 */
#include "zor_graphics/engines/graphics_engine_3d.h"

#include "zor_common/base/log.h"
#include "zor_common/collections/i_array_of_objects.h"
#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/project/i_light_volume_scene_environment_part_3d.h"
#include "zor_common/project/i_mesh_element_3d.h"
#include "zor_common/project/i_scene_3d.h"
#include "zor_common/project/unfolded_element_flags.h"
#include "zor_common/reflection/class_guids_project.h"

namespace zor {

namespace {

// Narrows the sixteen entries one by one, so that a double scene can fill the single-precision
// environment. Large values lose their last digits: 16777217.0 becomes 16777216.0f.
template <typename T>
Matrix4x4<float> toFloat(const Matrix4x4<T>& p_matrix) {
  Matrix4x4<float> out;
  for (int i = 0; i < 16; ++i) {
    out.v[i] = static_cast<float>(p_matrix.v[i]);
  }
  return out;
}

// The first light volume part with a texture attribute ends the walk; the environment gets its
// device texture and transform when the attribute could be brought up to date.
template <typename T>
void findLightVolume(IGraphicsEngine* p_engine, IScene3D<T>* p_scene, Draw3DEnvironment& p_environment) {
  // Emptied first, so that the list ends with one entry or none, whatever the environment held
  // before.
  p_environment.m_lightVolumes.clear();
  IListOfObjects* parts = p_scene->getEnvironmentParts();
  if (parts == nullptr) {
    return;
  }
  for (IListOfObjects::iterator it = parts->begin(); it != parts->end(); ++it) {
    ZOR_ASSERT(*it != NULL);
    if (!(*it)->findClassGUID(ZOR_LIGHT_VOLUME_SCENE_ENVIRONMENT_PART_3D_CLASS_GUID)) {
      continue;
    }
    auto* part = dynamic_cast<ILightVolumeSceneEnvironmentPart3D<T>*>(*it);
    IGraphicsAttribute* attribute = part != nullptr ? part->getTextureAttribute() : nullptr;
    // A part that fails the cast or carries no texture attribute is passed over and the walk goes
    // on, whereas a failed texture update below ends it.
    if (attribute == nullptr || !attribute->findClassGUID(ZOR_TEXTURE_GRAPHICS_ATTRIBUTE_CLASS_GUID)) {
      continue;
    }
    auto* texture = dynamic_cast<ITextureGraphicsAttribute*>(attribute);
    if (texture != nullptr && p_engine->updateTextureAssociatedToAttribute(texture, "LightVolume")) {
      LightVolume volume;
      // Read after the update has succeeded, not before. The cast may give null, and the volume is
      // added all the same.
      volume.m_texture = dynamic_cast<IDeviceImageTexture2D*>(texture->getDeviceTexture(FALSE));
      volume.m_transform = toFloat(part->getTransformMatrix());
      p_environment.m_lightVolumes.pushBack(volume);
    }
    return;
  }
}

}  // namespace

// Bones are collected afresh for each skinned mesh into this one array; the grow-only model is
// meant to keep its memory when drawElement empties it.
GraphicsEngine3DLevel::GraphicsEngine3DLevel() {
  m_bones.setAllocationModel(ArrayBase::ALLOC_CONDITION_GROW_ONLY, ArrayBase::ALLOC_STEP_POWER_OF_TWO);
}

void GraphicsEngine3D::endIteration() {
  GraphicsEngineT<IGraphicsEngine3D>::endIteration();
  getLevel().m_vertexBuffers.prune();
}

IScene* GraphicsEngine3D::checkedScene(VariableTypeEnum& p_type) const {
  // Giving a message for the graphics context makes the check refuse a missing one too, so the
  // callers that get a scene back use m_graphicsContext without testing it.
  const GraphicsEngineSceneCheck check = {
      "Graphics engine doesn't have a resources handler. Cannot do anything.",
      "Graphics engine 3D doesn't have a graphics context. Cannot do anything.", ZOR_SCENE_3D_CLASS_GUID,
      "Current scene is not a 3D scene. Cannot do anything.", &zor_isSceneOfItsType<IScene3D>};
  p_type = base().checkCurrentScene(check, "scene");
  return p_type != VariableTypeEnum::ZOR_VARIABLE_NONE ? base().m_currentScene : nullptr;
}

// p_type must be the type that checkedScene gave for this same scene: it selects the cast, and the
// result of the cast is used without a null test.
void GraphicsEngine3D::fillEnvironment(IScene* p_scene, VariableTypeEnum p_type, Draw3DEnvironment& p_environment) {
  if (p_type == VariableTypeEnum::ZOR_VARIABLE_FLOAT) {
    IScene3D<float>* scene = dynamic_cast<IScene3D<float>*>(p_scene);
    const UnfoldedElements3D<float>& view = scene->getScene3DReserved()->getUnfoldedElements();
    p_environment.m_projectionMatrix = view.m_firstMatrix;
    p_environment.m_worldViewMatrix = view.m_secondMatrix;
    findLightVolume(outermost(), scene, p_environment);
    p_environment.m_fogMaxDecay = scene->getFogMaxDecay();
    p_environment.m_fogStart = scene->getFogStartDistance();
    p_environment.m_fogEnd = scene->getFogEndDistance();
    return;
  }
  // A double scene keeps its fog at the defaults: its elements are not drawn.
  IScene3D<double>* scene = dynamic_cast<IScene3D<double>*>(p_scene);
  const UnfoldedElements3D<double>& view = scene->getScene3DReserved()->getUnfoldedElements();
  p_environment.m_projectionMatrix = toFloat(view.m_firstMatrix);
  p_environment.m_worldViewMatrix = toFloat(view.m_secondMatrix);
  findLightVolume(outermost(), scene, p_environment);
}

// The scene is checked here and once more in drawScene, which can also be called on its own. A
// caller that gets a layer back owns a reference to it; null means that the scene was refused, or
// that the layer could not be begun or drawn.
IDraw3DRenderingLayer* GraphicsEngine3D::renderSceneIntoLayer(int64_t p_time) {
  ZOR_ASSERT_SEQUENCE(base().m_sequence);
  Draw3DEnvironment environment;
  environment.m_time = zor_getGraphicsEngineLayerTime(p_time);
  VariableTypeEnum type = VariableTypeEnum::ZOR_VARIABLE_NONE;
  IScene* scene = checkedScene(type);
  if (scene == nullptr) {
    return nullptr;
  }
  fillEnvironment(scene, type, environment);
  IGraphicsContext* context = base().m_graphicsContext;
  IDraw3DRenderingLayer* layer = context->beginDraw3DRenderingLayer(nullptr, environment);
  if (layer == nullptr) {
    return nullptr;
  }
  // The layer is ended before the result is looked at, so that each successful begin has its end
  // even when the drawing fails.
  const bool_t drawn = outermost()->drawScene();
  context->endDraw3DRenderingLayer();
  if (!drawn) {
    ZOR_LOG_WARN("Graphics engine 3D is unable to draw current scene");
    layer->release();
    return nullptr;
  }
  return layer;
}

// TRUE means that the list was walked, not that something was drawn: an empty list, hidden
// elements and skipped slices all give TRUE.
bool_t GraphicsEngine3D::drawScene() {
  ZOR_ASSERT_SEQUENCE(base().m_sequence);
  VariableTypeEnum type = VariableTypeEnum::ZOR_VARIABLE_NONE;
  IScene* scene = checkedScene(type);
  if (scene == nullptr) {
    return FALSE;
  }
  if (type == VariableTypeEnum::ZOR_VARIABLE_DOUBLE) {
    const Array<UnfoldedElement3DMetadata<double>>& records =
        dynamic_cast<IScene3D<double>*>(scene)->getScene3DReserved()->getUnfoldedElements().m_elements;
    for (size_t i = 0; i < records.getSize(); ++i) {
      if (records[i].m_kind <= UnfoldedElement3DMetadata<double>::LOOP_COPY) {
        ZOR_ASSERT(records[i].m_element != NULL);
      }
    }
    return TRUE;
  }
  const Array<UnfoldedElement3DMetadata<float>>& records =
      dynamic_cast<IScene3D<float>*>(scene)->getScene3DReserved()->getUnfoldedElements().m_elements;
  // The count is read again after every element: drawing may change the list.
  for (size_t i = 0; i < records.getSize(); ++i) {
    const UnfoldedElement3DMetadata<float>& record = records[i];
    // Kinds up to LOOP_COPY stand for something to draw; the kinds above it are passed over before
    // m_element is looked at.
    if (record.m_kind > UnfoldedElement3DMetadata<float>::LOOP_COPY) {
      continue;
    }
    if (record.m_element == nullptr) {
      zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "unfoldedElement.m_element != NULL");
    }
    drawElement(record.m_element, record, record.m_parent);
  }
  return TRUE;
}

// Elements that are hidden or of another class are left out silently. The class is compared
// exactly, so a class derived from the mesh element is not drawn here.
void GraphicsEngine3D::drawElement(IElement3D<float>* p_element, const UnfoldedElement3DMetadata<float>& p_metadata,
                                   IElement3D<float>* p_second) {
  (void)p_second;
  if (!UnfoldedElementFlags::isVisible(p_element) || p_element->getClassGUID() != ZOR_MESH_ELEMENT_3D_CLASS_GUID) {
    return;
  }
  IMeshElement3D<float>* mesh = dynamic_cast<IMeshElement3D<float>*>(p_element);
  if (mesh == nullptr) {
    return;
  }
  IGraphicsContext* context = base().m_graphicsContext;
  GraphicsEngine3DLevel& level = getLevel();

  // Bones: one matrix a node under the skeleton root, in one storage buffer for every slice.
  IDeviceStorageBuffer* bones = nullptr;
  IObject* root = mesh->getSkeletonRootNode().getObject();
  if (root != nullptr && root->findClassGUID(ZOR_ELEMENT_3D_CLASS_GUID)) {
    IElement3D<float>* rootElement = dynamic_cast<IElement3D<float>*>(root);
    if (rootElement != nullptr) {
      // A copy is inverted, so the element's own global matrix stays as it is. The bone array is
      // shared by all meshes and must be emptied before this mesh's matrices are collected.
      Matrix4x4<float> inverse = p_element->getElement3DReserved()->getGlobalMatrix();
      inverse.inverse();
      (void)level.m_bones.resize(0);
      rootElement->collectMatrices(inverse, level.m_bones);
      // With no matrices collected, the size is 0 and the data pointer null, so getData is not
      // called on an empty array.
      bones = context->createDeviceStorageBuffer(level.m_bones.getSize() * sizeof(Matrix4x4<float>),
                                                 level.m_bones.getSize() != 0 ? level.m_bones.getData() : nullptr);
      mesh->setBonesMatricesStorageBuffer(bones);
    }
  }

  IArrayOfObjects* slices = mesh->getSlices();
  for (uint64_t i = 0; slices != nullptr && i < slices->getSize(); ++i) {
    IObject* entry = slices->get(static_cast<uint32_t>(i));
    if (entry == nullptr || entry->getClassGUID() != ZOR_MESH_SLICE_3D_CLASS_GUID) {
      continue;
    }
    IMeshSlice3D<float>* slice = dynamic_cast<IMeshSlice3D<float>*>(entry);
    // The slice names its material by attribute ID, and the attribute itself is looked up on the
    // element. Slices whose ID leads to nothing, or to another class of attribute, are skipped.
    IGraphicsAttribute* found = slice != nullptr ? p_element->getGraphicsAttribute(slice->getGraphicsAttributeID()) : nullptr;
    if (found == nullptr || found->getClassGUID() != ZOR_MESH_GRAPHICS_ATTRIBUTE_CLASS_GUID) {
      continue;
    }
    IMeshGraphicsAttribute* attribute = dynamic_cast<IMeshGraphicsAttribute*>(found);
    // This has to come before the vertex buffers are built: their layout is taken from the
    // attribute's material.
    if (attribute == nullptr || !outermost()->updateMaterialAssociatedToAttribute(attribute, "meshSlice")) {
      continue;
    }
    const PolygonHull3D<float>* hull = mesh->getPolygonHull3D();
    // A dirty slice of a mesh without a hull is not rebuilt and stays dirty; it is drawn with the
    // device buffers it already has, if it has both.
    if (slice->isDirty() && hull != nullptr) {
      if (!updateVertexBuffer(*hull, slice, attribute)) {
        ZOR_LOG_WARN("Unable to calculate the vertex buffer for mesh slice 3D:%p with attribute:%p",
                     static_cast<void*>(slice), static_cast<void*>(attribute));
        // Dropping both buffers keeps outdated geometry from being drawn. The slice stays dirty,
        // so the next drawing tries again.
        slice->setDeviceVertexBuffer(nullptr);
        slice->setDeviceIndexBuffer(nullptr);
        continue;
      }
      slice->setDirty(FALSE);
    }
    IDeviceVertexBuffer* vertices = slice->getDeviceVertexBuffer(FALSE);
    IDeviceIndexBuffer* indices = slice->getDeviceIndexBuffer(FALSE);
    // A successful update does not promise buffers: a slice without vertices or faces, or a
    // material without a layout, succeeds with nothing built.
    if (vertices == nullptr || indices == nullptr) {
      continue;
    }
    // The whole index buffer is drawn, from 0 to its own count, which is why the builder keeps
    // that count equal to the slice's.
    context->cmdDraw3DVertexBuffer(vertices, indices, 0, indices->getIndexCount(), &p_metadata.m_worldTransform,
                                   attribute, nullptr, bones);
    if (p_metadata.m_clearDepth) {
      context->cmdDraw3DClearDepthBuffer(p_metadata.m_screenRect, 1.0f);
    }
  }
  if (bones != nullptr) {
    // Ends the reference that creation gave to this method, once the last slice's command has been
    // recorded with the buffer.
    bones->release();
  }
}

// The level's builder does the work, since it remembers the size of the buffers it made from one
// drawing to the next.
bool_t GraphicsEngine3D::updateVertexBuffer(const PolygonHull3D<float>& p_hull, IMeshSlice3D<float>* p_slice,
                                            IMeshGraphicsAttribute* p_attribute) {
  return getLevel().m_vertexBuffers.update(base().m_graphicsContext, p_hull, p_slice, p_attribute);
}

}  // namespace zor
