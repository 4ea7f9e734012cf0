// GraphicsEngine, the common part of the engines that turn scenes and canvases into drawing: it
// holds the engine's links (resources handler, graphics context, current scene) and keeps the
// device side of textures and materials in step with the resources that elements, graphics
// attributes and material nodes name by GUID. References are resolved lazily in the handler's
// "Textures" and "Materials" categories (a dynamic resource is unpacked on demand), each system
// texture or material gets one device object, shared through the handler's two device maps, and
// the end of each iteration removes resources pending deletion and drops the unpacked content of
// dynamic resources that no visited reference used.
//
// A reference bound to a dynamic resource whose unpacked content is gone (an element hidden for a
// frame loses it at that frame's end) is resolved again on its next visit, which unpacks anew.
//
// Engines run on the thread that drives the GUI; every operation checks that it is the one.
#pragma once

#include <cstdint>

#include "zor_common/base/guid.h"
#include "zor_common/base/guid_format.h"
#include "zor_common/base/log.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/hash_set.h"
#include "zor_common/engine/i_resources_handler.h"
#include "zor_common/graphics/device/i_draw_2d_rendering_layer.h"
#include "zor_common/graphics/device/i_graphics_context.h"
#include "zor_common/graphics/device/i_graphics_engine.h"
#include "zor_common/graphics/device/i_material_graphics_attribute.h"
#include "zor_common/graphics/device/i_texture_graphics_attribute.h"
#include "zor_common/graphics/materials/i_material.h"
#include "zor_common/project/i_scene.h"
#include "zor_common/reflection/class_guids_graphics.h"
#include "zor_common/variant/object_guid_reference.h"
#include "zor_common/wrappers/w_object_t.h"
#include "zor_common/zor_threading/sequence_checker.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"
#include "zor_system/capture/system_reserved.h"


namespace zor {

class IDeviceTexture;
class IListOfObjects;
struct MaterialGraphicsAttributeLevel;
class IResource;
class ITexture;

// The time of a layer's environment: nanoseconds, integer-divided by 1000000 (toward zero), then
// divided by 1000 in single precision: seconds with millisecond resolution.
float zor_getGraphicsEngineLayerTime(int64_t p_nanoseconds);

// A double scene's transform as the single-precision one of a layer's environment.
Matrix3x3<float> zor_getGraphicsEngineLayerTransform(const Matrix3x3<double>& p_transform);

// Records the 2D layer of p_environment on p_context, p_draw drawing into it. Null when the layer
// cannot begin, or when p_draw fails: then the layer is ended and let go, and p_failure is logged
// as p_function's.
template <typename Draw>
IDraw2DRenderingLayer* zor_recordGraphicsEngine2DLayer(IGraphicsContext* p_context,
                                                        const Draw2DEnvironment& p_environment, Draw p_draw,
                                                        const char* p_function, const char* p_failure) {
  IDraw2DRenderingLayer* layer = p_context->beginDraw2DRenderingLayer(nullptr, p_environment);
  if (layer == nullptr) {
    return nullptr;
  }
  if (!p_draw()) {
    zor_printLog(ZOR_MODULE_NAME, FALSE, LogLevelEnum::WARN, p_function, "%s", p_failure);
    p_context->endDraw2DRenderingLayer();
    layer->release();
    return nullptr;
  }
  p_context->endDraw2DRenderingLayer();
  return layer;
}

// What a drawing engine asks of its links and of the current scene before it draws, with the WARN
// each refusal logs.
struct GraphicsEngineSceneCheck {
  const char* m_noHandler;
  // Null leaves the graphics context to the caller.
  const char* m_noContext;
  GUID_t m_class;
  const char* m_notOfClass;
  // Whether a float or double scene is an instance of its number type's template; null accepts
  // every one.
  bool (*m_ofItsType)(IScene* p_scene, VariableTypeEnum p_type);
};

// Whether p_scene, of number type p_type (float or double), is an S<float> or S<double>.
template <template <typename> class S>
bool zor_isSceneOfItsType(IScene* p_scene, VariableTypeEnum p_type) {
  return p_type == VariableTypeEnum::ZOR_VARIABLE_FLOAT ? dynamic_cast<S<float>*>(p_scene) != nullptr
                                                        : dynamic_cast<S<double>*>(p_scene) != nullptr;
}

// The engine's links and per-iteration state belong to the one engine: a copy or a document takes
// none of them.
struct GraphicsEngineLevel : TransientLevelSteps {
  ZOR_CLASS_IDENTITY("GraphicsEngine", ZOR_GRAPHICS_ENGINE_CLASS_GUID)

  GraphicsEngineLevel() = default;
  GraphicsEngineLevel(const GraphicsEngineLevel&) = delete;
  GraphicsEngineLevel& operator=(const GraphicsEngineLevel&) = delete;

  void init_This();
  void release_This();

  void setResourcesHandler(IResourcesHandler* p_handler);
  bool_t isMaterialTextureModified(IMaterial* p_material, bool_t* p_deletePending) const;
  void updateTexturesAssociatedToMaterial(IMaterial* p_material);
  bool_t updateMaterialAssociatedToAttribute(IMaterialGraphicsAttribute* p_attribute, const char* p_name);
  // The same for an attribute of one of this module's own attribute classes whose material state
  // the caller has already reached: p_state is p_attribute's. It and the steps of its
  // checked-material path are inline (graphics_engine_checked_material.h): that path is the one
  // nearly every attribute of a warm drawing takes.
  inline bool_t updateOwnMaterialAttribute(IMaterialGraphicsAttribute* p_attribute,
                                           const MaterialGraphicsAttributeLevel& p_state, const char* p_name);
  bool_t updateTextureAssociatedToAttribute(ITextureGraphicsAttribute* p_attribute, const char* p_name);
  bool_t beginIteration();
  void endIteration();
  // p_list becomes the handler's categories named p_name: p_kept when it still holds them, else a
  // new list; p_kept is emptied either way.
  void takeCategories(IListOfObjects*& p_list, IListOfObjects*& p_kept, const String& p_name);
  // Brings p_reference up to date and *p_deviceTexture with it: p_updated, when given, tells
  // whether *p_deviceTexture was replaced. True unless an assertion ends the process.
  bool_t updateDeviceTextureAssociatedToReference(ObjectGUIDReference& p_reference, IDeviceTexture** p_deviceTexture,
                                                  bool_t* p_updated, const char* p_name);
  // The current scene's number type (float or double) when p_check lets it be drawn; NONE after a
  // refusal, logged (p_what names the scene in the unsupported-type message).
  VariableTypeEnum checkCurrentScene(const GraphicsEngineSceneCheck& p_check, const char* p_what) const;
  // A drawing walk of the derived engines (they may nest). Inside one, a material object that an
  // attribute's update found bound and with nothing to do is not looked at again for the other
  // attributes bound to it: nothing else runs during the walk that could change it, and the next
  // walk looks at it afresh, so a change made between two drawings still reaches the device.
  void beginDrawingPass();
  void endDrawingPass();

  // One reference held by each link; the category lists are read only inside an iteration. Between
  // iterations the last ones are kept aside, so the next iteration takes them again instead of a
  // new list when the handler's packs still give the same categories.
  IScene* m_currentScene = nullptr;
  IResourcesHandler* m_resourcesHandler = nullptr;
  IListOfObjects* m_texturesCategories = nullptr;
  IListOfObjects* m_materialsCategories = nullptr;
  IListOfObjects* m_keptTexturesCategories = nullptr;
  IListOfObjects* m_keptMaterialsCategories = nullptr;
  IGraphicsContext* m_graphicsContext = nullptr;
  // The GUIDs of the dynamic resources whose unpacked content a visited reference used in this
  // iteration: only those keep it past endIteration.
  HashSet<GUID_t> m_usedDynamicResources;
  [[no_unique_address]] SequenceChecker m_sequence;

 private:
  // The material objects found with nothing to do in the current walk, one reference held on each
  // until it ends (so no address is reused meanwhile): an open-addressed table, filled no further
  // than three quarters, whose objects beyond that are simply looked at for every attribute.
  static constexpr uint32_t CHECKED_MATERIAL_SLOTS = 64;
  static constexpr uint32_t CHECKED_MATERIAL_LIMIT = CHECKED_MATERIAL_SLOTS / 4 * 3;
  IObject* m_checkedMaterials[CHECKED_MATERIAL_SLOTS] = {};
  uint32_t m_checkedMaterialCount = 0;
  uint32_t m_drawingPasses = 0;
  static inline uint32_t checkedMaterialSlot(const IObject* p_object);
  inline bool_t isCheckedMaterial(const IObject* p_object) const;
  void rememberCheckedMaterial(IObject* p_object);
  void forgetCheckedMaterials();
  // The update of an attribute whose material was already found with nothing to do in this walk:
  // false when the attribute itself asks for more (texture slots, a dirty reference), left to the
  // full update.
  inline bool_t updateAttributeOfCheckedMaterial(IMaterialGraphicsAttribute* p_attribute,
                                                 const MaterialGraphicsAttributeLevel& p_state);
  bool_t updateMaterialFully(IMaterialGraphicsAttribute* p_attribute, const char* p_name);

  enum class BoundState { KEPT, STALE };
  // The texture of a reference: p_deviceTexture null for a material's texture node, whose device
  // texture lives in the handler's map only (the message then names no attribute).
  bool_t bindTextureReference(ObjectGUIDReference& p_reference, IDeviceTexture** p_deviceTexture, bool_t* p_updated,
                              const char* p_name);
  void resolveTextureReference(ObjectGUIDReference& p_reference, IDeviceTexture** p_deviceTexture, bool_t* p_updated,
                               const char* p_name);
  BoundState checkBoundTexture(ObjectGUIDReference& p_reference, IDeviceTexture** p_deviceTexture, bool_t* p_updated);
  // The device texture of a system texture, from the handler's map or made and stored there, with
  // one reference for the caller; null for a texture no device texture is made for.
  IDeviceTexture* deviceTextureOf(ITexture* p_texture);
  // The material steps of updateMaterialAssociatedToAttribute.
  bool_t updateTextureSlots(IMaterialGraphicsAttribute* p_attribute, const char* p_name);
  // *p_modified (when given) tells whether a node's texture was found changed.
  bool_t refreshChangedMaterialTextures(IMaterial* p_material, bool_t* p_modified);
  bool_t resolveMaterialReference(IMaterialGraphicsAttribute* p_attribute, const char* p_name);
  BoundState checkBoundMaterial(ObjectGUIDReference& p_reference);
  void updateMaterialUniforms(IMaterialGraphicsAttribute* p_attribute);
  // The first resource named p_guid in the categories of p_categories, in list order.
  static IResource* findResource(IListOfObjects* p_categories, const GUID_t& p_guid);
  // A dynamic resource's unpacked content, unpacked when missing; null, logged, when that fails.
  static IResource* unpackedContentOf(IResource* p_dynamic, const GUID_t& p_guid);
  void removeFromMap(IHashMapOfObjects<IObject*>* p_map, IObject* p_key);
  static void purgeCategories(IListOfObjects* p_categories, const HashSet<GUID_t>& p_used);
};

// The base engine's operations over the interface I it is handed out as (itself, or one of the
// derived engines).
template <typename I>
class GraphicsEngineT : public WrapperLevelT<GraphicsEngineT<I>, WObjectT<I, IObject>, GraphicsEngineLevel> {
 public:
  void setResourcesHandler(IResourcesHandler* p_handler) override {
    ZOR_ASSERT_SEQUENCE(this->getLevel().m_sequence);
    this->getLevel().setResourcesHandler(p_handler);
  }
  IGraphicsContext* getGraphicsContext(bool_t p_addRef) const override {
    return zor_handOut(this->getLevel().m_graphicsContext, p_addRef);
  }
  void setGraphicsContext(IGraphicsContext* p_context) override {
    ZOR_ASSERT_SEQUENCE(this->getLevel().m_sequence);
    zor_replaceHeld(this->getLevel().m_graphicsContext, p_context);
  }
  bool_t isMaterialTextureModified(IMaterial* p_material, bool_t* p_deletePending) override {
    ZOR_ASSERT_SEQUENCE(this->getLevel().m_sequence);
    return this->getLevel().isMaterialTextureModified(p_material, p_deletePending);
  }
  void updateTexturesAssociatedToMaterial(IMaterial* p_material) override {
    ZOR_ASSERT_SEQUENCE(this->getLevel().m_sequence);
    this->getLevel().updateTexturesAssociatedToMaterial(p_material);
  }
  bool_t updateMaterialAssociatedToAttribute(IMaterialGraphicsAttribute* p_attribute, const char* p_name) override {
    ZOR_ASSERT_SEQUENCE(this->getLevel().m_sequence);
    return this->getLevel().updateMaterialAssociatedToAttribute(p_attribute, p_name);
  }
  bool_t updateTextureAssociatedToAttribute(ITextureGraphicsAttribute* p_attribute, const char* p_name) override {
    ZOR_ASSERT_SEQUENCE(this->getLevel().m_sequence);
    return this->getLevel().updateTextureAssociatedToAttribute(p_attribute, p_name);
  }
  bool_t beginIteration() override {
    ZOR_ASSERT_SEQUENCE(this->getLevel().m_sequence);
    return this->getLevel().beginIteration();
  }
  void endIteration() override {
    ZOR_ASSERT_SEQUENCE(this->getLevel().m_sequence);
    this->getLevel().endIteration();
  }
  IScene* getCurrentScene(bool_t p_addRef) const override {
    return zor_handOut(this->getLevel().m_currentScene, p_addRef);
  }
  void setCurrentScene(IScene* p_scene) override {
    ZOR_ASSERT_SEQUENCE(this->getLevel().m_sequence);
    zor_replaceHeld(this->getLevel().m_currentScene, p_scene);
  }
  GraphicsEngineReserved* getGraphicsEngineReserved() const override { return this->getLevelReserved(); }

  bool_t updateDeviceTextureAssociatedToReference(ObjectGUIDReference& p_reference, IDeviceTexture** p_deviceTexture,
                                                  bool_t* p_updated, const char* p_name) {
    ZOR_ASSERT_SEQUENCE(this->getLevel().m_sequence);
    return this->getLevel().updateDeviceTextureAssociatedToReference(p_reference, p_deviceTexture, p_updated, p_name);
  }

 protected:
  // The engine as the outermost object sees it, so that a wrapper in front of it is honoured.
  I* outermost() const {
    I* outer = dynamic_cast<I*>(this->getTLIObject());
    return outer != nullptr ? outer : const_cast<I*>(static_cast<const I*>(this));
  }
};

// One drawing walk of an engine, from construction to destruction.
class GraphicsEngineDrawingPass {
 public:
  explicit GraphicsEngineDrawingPass(GraphicsEngineLevel& p_level) : m_level(p_level) { m_level.beginDrawingPass(); }
  ~GraphicsEngineDrawingPass() { m_level.endDrawingPass(); }
  GraphicsEngineDrawingPass(const GraphicsEngineDrawingPass&) = delete;
  GraphicsEngineDrawingPass& operator=(const GraphicsEngineDrawingPass&) = delete;

 private:
  GraphicsEngineLevel& m_level;
};

class GraphicsEngine final : public GraphicsEngineT<IGraphicsEngine> {
 public:
  IObject* clone() const override {
    GraphicsEngine* copy = new GraphicsEngine();
    copy->copyUnsafe(this);
    return copy;
  }
};

}  // namespace zor
