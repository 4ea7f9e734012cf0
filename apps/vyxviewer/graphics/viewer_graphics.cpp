#include "apps/vyxviewer/graphics/viewer_graphics.h"

#include <cstdint>

#include "apps/vyxviewer/process/viewer_fatal.h"
#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/application/object_factory_slots_graphics.h"
#include "zor_common/base/log.h"
#include "zor_common/collections/i_hash_map_of_objects.h"
#include "zor_common/collections/i_list_of_objects.h"
#include "zor_common/engine/i_compositor_engine.h"
#include "zor_common/engine/i_resources_handler.h"
#include "zor_common/graphics/device/i_device_drawable.h"
#include "zor_common/graphics/device/i_graphics_context.h"
#include "zor_common/graphics/device/i_graphics_device.h"
#include "zor_common/graphics/device/i_illustrator_engine.h"
#include "zor_common/graphics/materials/i_base_color_material_stage.h"
#include "zor_common/graphics/materials/i_image_texture_2d.h"
#include "zor_common/graphics/materials/i_image_texture_2d_material_node.h"
#include "zor_common/graphics/materials/i_material.h"
#include "zor_common/graphics/values/graphics_device_options.h"
#include "zor_common/graphics/values/graphics_device_type_enum.h"
#include "zor_common/graphics/values/graphics_functions.h"
#include "zor_common/graphics/values/graphics_records.h"
#include "zor_common/graphics/values/material_enums.h"
#include "zor_common/math/vector2.h"
#include "zor_common/picture/pixel_format_enum.h"
#include "zor_common/physics/i_tester_engine.h"
#include "zor_common/reflection/class_guids_engine.h"
#include "zor_common/reflection/class_guids_physics.h"
#include "zor_common/resources/i_resources_category.h"
#include "zor_common/resources/i_resources_pack.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_common/system/i_window.h"
#include "zor_common/zor_threading/lock_guard.h"
#include "zor_graphics/materials/image_material.h"

// The start-up's own invariants, logged as main's like the rest of the start-up.
#define VIEWER_MAIN_ASSERT(p_condition)                                          \
  do {                                                                           \
    if (!(p_condition)) {                                                        \
      zor_failAssertion(ZOR_MODULE_NAME, VIEWER_MAIN_FUNCTION, #p_condition);    \
    }                                                                            \
  } while (0)

namespace vyx {

using namespace zor;

namespace {

constexpr GraphicsDeviceTypeEnum kVulkanThenOpenGL[] = {GraphicsDeviceTypeEnum::VULKAN,
                                                        GraphicsDeviceTypeEnum::OPENGL};
constexpr GraphicsDeviceTypeEnum kOpenGLThenVulkan[] = {GraphicsDeviceTypeEnum::OPENGL,
                                                        GraphicsDeviceTypeEnum::VULKAN};

// What the window's context asks of every device: 32-bit colour without alpha, a 32-bit depth and
// an 8-bit stencil buffer, double buffered.
GraphicsDeviceSettings viewerDeviceSettings() {
  GraphicsDeviceSettings settings;
  settings.m_colorFormat = PixelFormatEnum::BGRX_32;
  settings.m_depthBits = 32;
  settings.m_stencilBits = 8;
  settings.m_doubleBuffering = TRUE;
  settings.m_stereo = FALSE;
  settings.m_option1 = 0;
  settings.m_verticalSync = FALSE;
  settings.m_option2 = 0;
  return settings;
}

// Hands p_device (the caller's reference, taken over) to the context, after reading the block
// size the server is asked for and the device's type.
GraphicsDeviceTypeEnum installDevice(Viewer& p_viewer, IGraphicsDevice* p_device) {
  p_viewer.m_diffmapBlockWidth = p_device->getPreferredBlockWidth();
  p_viewer.m_diffmapBlockHeight = p_device->getPreferredBlockHeight();
  const GraphicsDeviceTypeEnum type = p_device->getGraphicsDeviceType();
  p_viewer.m_graphicsContext->setDevice(p_device);
  p_device->release();
  return type;
}

// The settings for a device of p_type. A GPU device of the viewer's own choice must be graphics
// hardware: a CPU emulation of a GPU (Mesa's lavapipe, llvmpipe) draws slower than the software
// device, so it refuses, with its reason, and the choice goes on as after any refusal. OpenGL
// that the user asked for (--opengl) takes whatever renderer OpenGL offers.
GraphicsDeviceSettings settingsFor(const Viewer& p_viewer, GraphicsDeviceTypeEnum p_type) {
  GraphicsDeviceSettings settings = viewerDeviceSettings();
  const bool askedFor = p_type == GraphicsDeviceTypeEnum::OPENGL && p_viewer.m_preferOpenGL;
  if (p_viewer.m_useGpuRendering && p_type != GraphicsDeviceTypeEnum::CAIRO && !askedFor) {
    settings.m_option1 = GRAPHICS_DEVICE_OPTION_HARDWARE_ONLY;
  }
  return settings;
}

// The device choice and the context's initialisation on the window, with the fall-backs: the
// other GPU type when the first one's context fails, then software.
bool_t initializeGraphicsContext(Viewer& p_viewer) {
  IGraphicsDevice* device = nullptr;
  if (p_viewer.m_useGpuRendering) {
    VIEWER_MAIN_INFO("Selected GPU rendering");
    bool_t fellBack = FALSE;
    device = zor_graphics_createGPUGraphicsDevice(FALSE, p_viewer.m_preferOpenGL ? kOpenGLThenVulkan : kVulkanThenOpenGL,
                                                  2, TRUE, FALSE, nullptr, 0, &fellBack);
    if (fellBack) {
      VIEWER_MAIN_INFO("Unable to create GPU graphics device. Fallback to software rendering");
      p_viewer.m_useGpuRendering = FALSE;
    }
  } else {
    VIEWER_MAIN_INFO("Selected software rendering");
    device = zor_graphics_createSoftwareGraphicsDevice(FALSE, nullptr, 0);
  }
  if (device == nullptr) {
    VIEWER_MAIN_ERROR("Unable to create graphics device. Cannot proceed");
    return FALSE;
  }
  const GraphicsDeviceTypeEnum firstType = installDevice(p_viewer, device);
  if (p_viewer.m_graphicsContext->initialize(p_viewer.m_window, settingsFor(p_viewer, firstType))) {
    return TRUE;
  }
  if (!p_viewer.m_useGpuRendering) {
    VIEWER_MAIN_ERROR("Graphics context is unable to initalize with software graphics device. Cannot proceed");
    return FALSE;
  }

  const bool firstWasVulkan = firstType == GraphicsDeviceTypeEnum::VULKAN;
  VIEWER_MAIN_WARN("Unable to initialize GPU graphics context. Try %s", firstWasVulkan ? "OpenGL" : "Vulkan");
  const GraphicsDeviceTypeEnum secondType[] = {firstWasVulkan ? GraphicsDeviceTypeEnum::OPENGL
                                                              : GraphicsDeviceTypeEnum::VULKAN};
  device = zor_graphics_createGPUGraphicsDevice(FALSE, secondType, 1, FALSE, FALSE, nullptr, 0, nullptr);
  if (device != nullptr) {
    const GraphicsDeviceTypeEnum secondTypeGiven = installDevice(p_viewer, device);
    if (p_viewer.m_graphicsContext->initialize(p_viewer.m_window, settingsFor(p_viewer, secondTypeGiven))) {
      return TRUE;
    }
  }

  VIEWER_MAIN_WARN(
      "Graphics context is unable to initalize with GPU graphics device. Fallback to software graphics device");
  device = zor_graphics_createSoftwareGraphicsDevice(FALSE, nullptr, 0);
  p_viewer.m_useGpuRendering = FALSE;
  if (device == nullptr) {
    VIEWER_MAIN_ERROR("Unable to create software graphics device. Cannot proceed");
    return FALSE;
  }
  (void)installDevice(p_viewer, device);
  GraphicsDeviceSettings settings = viewerDeviceSettings();
  settings.m_option2 = 0;
  if (!p_viewer.m_graphicsContext->initialize(p_viewer.m_window, settings)) {
    VIEWER_MAIN_ERROR("Graphics context is unable to initalize with software graphics device. Cannot proceed");
    return FALSE;
  }
  return TRUE;
}

// The pack of the viewer's own resources: the textures and templates categories and the materials
// category with the two materials the running page draws the remote screen and pointer through.
void createResources(Viewer& p_viewer) {
  IResourcesPack* resources = zor_createObject<IResourcesPack>();
  VIEWER_MAIN_ASSERT(resources != NULL);

  IResourcesCategory* texturesCategory = zor_createObject<IResourcesCategory>();
  VIEWER_MAIN_ASSERT(texturesCategory != NULL);
  texturesCategory->setName(String("Textures"));
  (void)resources->insertCategory(texturesCategory);

  IResourcesCategory* templatesCategory = zor_createObject<IResourcesCategory>();
  VIEWER_MAIN_ASSERT(templatesCategory != NULL);
  templatesCategory->setName(String("Templates"));
  (void)resources->insertCategory(templatesCategory);
  templatesCategory->release();

  IResourcesCategory* materialsCategory = zor_createObject<IResourcesCategory>();
  VIEWER_MAIN_ASSERT(materialsCategory != NULL);
  materialsCategory->setName(String("Materials"));

  IMaterial* compositionMaterial =
      createEmptyImageMaterial(String("CompositionImageMaterial"), String("CompositionImageTexture"), 1600, 900,
                               ColorRGBA<float>(0, 0, 0, 1), TRUE, texturesCategory);
  {
    LockGuard<RecursiveMutex> lock(p_viewer.m_compositionImageMutex);
    p_viewer.m_compositionImageTexture = dynamic_cast<IImageTexture2D*>(
        texturesCategory->getResourceByName(FALSE, String("CompositionImageTexture")));
  }
  (void)materialsCategory->pushBackResource(compositionMaterial);

  IMaterial* pointerMaterial =
      createEmptyImageMaterial(String("PointerImageMaterial"), String("PointerImageTexture"), 32, 32,
                               ColorRGBA<float>(0, 0, 0, 0), TRUE, texturesCategory);
  {
    LockGuard<RecursiveMutex> lock(p_viewer.m_pointerImageMutex);
    p_viewer.m_pointerImageTexture =
        dynamic_cast<IImageTexture2D*>(texturesCategory->getResourceByName(FALSE, String("PointerImageTexture")));
  }
  (void)materialsCategory->pushBackResource(pointerMaterial);

  (void)resources->insertCategory(materialsCategory);
  texturesCategory->release();

  // Kept until the running page's elements refer to the materials themselves.
  p_viewer.m_resources = resources;
  p_viewer.m_materialsCategory = materialsCategory;
  p_viewer.m_compositionImageMaterial = compositionMaterial;
  p_viewer.m_pointerImageMaterial = pointerMaterial;
}

// The engines the GUI engine drives, created by class GUID where their modules register them so.
void createEngines(Viewer& p_viewer) {
  IResourcesHandler* resourcesHandler = zor_createObjectAs<IResourcesHandler>(ZOR_RESOURCES_HANDLER_CLASS_GUID, FALSE);
  VIEWER_MAIN_ASSERT(resourcesHandler != NULL);
  p_viewer.m_resourcesHandler = resourcesHandler;
  (void)resourcesHandler->getMutableResourcesPacks(FALSE)->pushBack(p_viewer.m_resources);

  ICompositorEngine* compositorEngine = zor_createObjectAs<ICompositorEngine>(ZOR_COMPOSITOR_ENGINE_CLASS_GUID, FALSE);
  VIEWER_MAIN_ASSERT(compositorEngine != NULL);
  p_viewer.m_compositorEngine = compositorEngine;
  (void)compositorEngine->setResourcesHandler(resourcesHandler);
  compositorEngine->setGraphicsContext(p_viewer.m_graphicsContext);

  ITesterEngine* testerEngine = zor_createObjectAs<ITesterEngine>(ZOR_TESTER_ENGINE_CLASS_GUID, FALSE);
  VIEWER_MAIN_ASSERT(testerEngine != NULL);
  p_viewer.m_testerEngine = testerEngine;
  (void)testerEngine->setResourcesHandler(resourcesHandler);

  IIllustratorEngine* illustratorEngine = zor_createObject<IIllustratorEngine>();
  VIEWER_MAIN_ASSERT(illustratorEngine != NULL);
  p_viewer.m_illustratorEngine = illustratorEngine;
  illustratorEngine->setGraphicsContext(p_viewer.m_graphicsContext);
  illustratorEngine->setResourcesHandler(resourcesHandler);
  compositorEngine->setIllustratorEngine(illustratorEngine);
}

}  // namespace

IImageTexture2D* createEmptyImageTexture2D(const String& p_name, uint32_t p_width, uint32_t p_height,
                                           const ColorRGBA<float>& p_color) {
  IImageTexture2D* imageTexture = zor_createObject<IImageTexture2D>();
  ZOR_ASSERT(imageTexture != NULL);
  imageTexture->setName(p_name);
  imageTexture->initImageData(p_width, p_height, PixelFormatEnum::RGBA_32, PixelFormatEnum::NONE, 0);
  imageTexture->clearColor(p_color);
  return imageTexture;
}

IMaterial* createEmptyImageMaterial(const String& p_materialName, const String& p_textureName, uint32_t p_width,
                                    uint32_t p_height, const ColorRGBA<float>& p_color, bool_t p_flag,
                                    IResourcesCategory* p_texturesCategory) {
  // Both materials the viewer makes are plain images; the flag asks for nothing else yet.
  (void)p_flag;
  IImageTexture2D* imageTexture = createEmptyImageTexture2D(p_textureName, p_width, p_height, p_color);
  (void)p_texturesCategory->pushBackResource(imageTexture);

  // One image node over the texture, unscaled and unmoved, no extend, linear filtering, feeding
  // the enabled base colour stage.
  IMaterial* imageMaterial = zor_createImageMaterial(p_materialName, imageTexture);
  imageTexture->release();
  return imageMaterial;
}

ColorRGBA<float> viewerBackgroundColor() {
  return ColorRGBA<float>(193.0f / 255.0f, 207.0f / 255.0f, 253.0f / 255.0f, 1.0f);
}

bool_t setUpViewerGraphics(Viewer& p_viewer) {
  ZOR_ASSERT(p_viewer.m_window != nullptr && p_viewer.m_graphicsContext != nullptr);
  if (!initializeGraphicsContext(p_viewer)) {
    return FALSE;
  }
  p_viewer.m_windowDrawable = p_viewer.m_graphicsContext->createWindowDrawable(p_viewer.m_window);
  p_viewer.m_drawTransform.setIdentity();

  createResources(p_viewer);
  createEngines(p_viewer);
  p_viewer.m_backgroundColor = viewerBackgroundColor();
  return TRUE;
}

}  // namespace vyx
