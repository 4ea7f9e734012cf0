/*
 * Checks drawing and resource requests against the context's state and passes them to the graphics
 * device, which does the work. A caller sets a device, initializes the context, records 2D and 3D
 * layers between their begin and end calls, and then plays them back between beginFrameRendering
 * and endFrameRendering; recording is refused inside a frame and playback outside one. Text is not
 * finished at once: it is kept as a composed command and completed when its layer ends. Font faces
 * are cached in the context's level and dropped at the end of a frame if they went unused.
 */
#include "zor_graphics/context/graphics_context.h"

#include <cmath>

#include "zor_common/application/object_factory_slots_core.h"
#include "zor_common/application/object_factory_slots_graphics.h"
#include "zor_common/base/log.h"
#include "zor_common/containers/hash_map.h"
#include "zor_common/graphics/device/i_device_drawable.h"
#include "zor_common/graphics/device/i_device_image_texture_2d.h"
#include "zor_common/graphics/device/i_device_material.h"
#include "zor_common/graphics/device/i_device_uniform_buffer.h"
#include "zor_common/graphics/device/i_draw_2d_rendering_layer.h"
#include "zor_common/graphics/device/i_draw_3d_rendering_layer.h"
#include "zor_common/graphics/materials/i_base_color_material_stage.h"
#include "zor_common/graphics/materials/i_color_rgba_material_node.h"
#include "zor_common/graphics/materials/i_image_texture_2d.h"
#include "zor_common/graphics/materials/i_image_texture_2d_material_node.h"
#include "zor_common/graphics/values/sampler_control.h"
#include "zor_common/graphics/materials/i_uniform_buffer.h"
#include "zor_common/graphics/materials/i_uniform_buffer_descriptor.h"
#include "zor_common/graphics/values/graphics_enum_names.h"
#include "zor_common/records/font_description.h"
#include "zor_common/system/font_types.h"
#include "zor_common/variant/variable_factories.h"
#include "zor_common/picture/i_image.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_graphics/context/rendering_layers.h"
#include "zor_graphics/context/texture_upload_clip.h"
#include "zor_system/capture/system_reserved.h"

// The checks open each operation so that their WARN lines carry the operation's own signature.
// The device check is an assertion: an initialised context always has its device.
#define ZOR_CONTEXT_CHECK_INITIALIZED(p_failed)                      \
  if (!getLevel().m_initialized) {                                   \
    ZOR_LOG_WARN("This graphics context has not been initialized yet"); \
    return p_failed;                                                 \
  }
// Declares a local named m_device, so it can stand only once in a scope and must come before the
// code that uses that name.
#define ZOR_CONTEXT_CHECK_DEVICE()                 \
  IGraphicsDevice* const m_device = getLevel().m_device; \
  ZOR_ASSERT(m_device != NULL)
// p_inFrame is the state the operation needs: TRUE for drawing inside a frame, FALSE for work that
// must stay outside one. With FALSE passed while a frame is open the two values differ, so the
// message is logged and p_failed is returned.
#define ZOR_CONTEXT_CHECK_FRAME(p_inFrame, p_message, p_failed) \
  if (getLevel().m_renderingStarted != (p_inFrame)) {            \
    ZOR_LOG_WARN(p_message);                                     \
    return p_failed;                                             \
  }
// p_failed may be left empty, which turns the return into a plain one for void methods. The
// condition is expanded in the calling method, so it can use that method's parameters and locals.
#define ZOR_CONTEXT_CHECK_ARGUMENT(p_condition, p_message, p_failed) \
  if (!(p_condition)) {                                              \
    ZOR_LOG_WARN(p_message);                                         \
    return p_failed;                                                 \
  }
// Initialization is tested before the device because the device assertion relies on an initialized
// context. The local m_device stays available to the method after the checks.
#define ZOR_CONTEXT_CHECK_2D_RECORDING(p_failed)                                                      \
  ZOR_CONTEXT_CHECK_INITIALIZED(p_failed)                                                             \
  ZOR_CONTEXT_CHECK_DEVICE();                                                                         \
  ZOR_CONTEXT_CHECK_FRAME(FALSE,                                                                      \
                          "This operation cannot be performed during the rendering but only during "  \
                          "the draw 2D rendering layer",                                              \
                          p_failed)
// Fits void methods only, as it gives no failure value. It leaves m_device, layer and buffer as
// locals for the code that follows. The buffer is not tested because beginDraw2DRenderingLayer
// makes a layer current only after obtaining a command buffer for it.
#define ZOR_CONTEXT_CHECK_2D_LAYER()                                                                  \
  ZOR_CONTEXT_CHECK_2D_RECORDING()                                                                    \
  IDraw2DRenderingLayer* const layer = getLevel().m_current2DLayer;                                   \
  ZOR_CONTEXT_CHECK_ARGUMENT(layer != nullptr,                                                        \
                             "There is no current draw 2D rendering layer, beginDraw2DRenderingLayer " \
                             "has not been called or failed before", )                                \
  IDeviceCommandBuffer2D* const buffer = layer->getDeviceCommandBuffer2D(FALSE)
// Applies the same conditions as the 2D recording check and differs only in the message, so a
// change to one normally belongs in the other too.
#define ZOR_CONTEXT_CHECK_3D_RECORDING(p_failed)                                                      \
  ZOR_CONTEXT_CHECK_INITIALIZED(p_failed)                                                             \
  ZOR_CONTEXT_CHECK_DEVICE();                                                                         \
  ZOR_CONTEXT_CHECK_FRAME(FALSE,                                                                      \
                          "This operation cannot be performed during the rendering but only during "  \
                          "the draw 3D rendering layer",                                              \
                          p_failed)
// Looks at m_current3DLayer alone, so a 2D and a 3D layer may be open at the same time, with the
// 2D and 3D commands each going to their own layer's buffer.
#define ZOR_CONTEXT_CHECK_3D_LAYER()                                                                  \
  ZOR_CONTEXT_CHECK_3D_RECORDING()                                                                    \
  IDraw3DRenderingLayer* const layer = getLevel().m_current3DLayer;                                   \
  ZOR_CONTEXT_CHECK_ARGUMENT(layer != nullptr,                                                        \
                             "There is no current draw 3D rendering layer, beginDraw3DRenderingLayer " \
                             "has not been called or failed before", )                                \
  IDeviceCommandBuffer3D* const buffer = layer->getDeviceCommandBuffer3D(FALSE)

namespace zor {

namespace {

// The extra glyph argument that asks for none.
constexpr uint32_t NO_EXTRA_CHARACTER = static_cast<uint32_t>(-2);

}  // namespace

// Pointers are set to null without being released and the callback list is emptied without
// releasing its data, so this suits only a level that holds nothing yet. Giving up held references
// is the work of release_This.
void GraphicsContextLevel::init_This() {
  m_initialized = FALSE;
  m_renderingStarted = FALSE;
  m_drawable = nullptr;
  m_current2DLayer = nullptr;
  m_current3DLayer = nullptr;
  m_fonts = nullptr;
  forgetRecentFontFaces();
  m_colorMaterial = nullptr;
  m_colorDeviceMaterial = nullptr;
  m_device = nullptr;
  for (bool_t& flag : m_capabilities) {
    flag = FALSE;
  }
  m_endFrameCallbacks.clear();
}

// The device is given up after the drawable, layers, font faces and materials, so the context
// still holds it while those go. The pointers end as null and the callback list as empty, so a
// second call finds nothing to release.
void GraphicsContextLevel::release_This() {
  zor_replaceHeld<IDeviceDrawable>(m_drawable, nullptr);
  zor_replaceHeld<IDraw2DRenderingLayer>(m_current2DLayer, nullptr);
  zor_replaceHeld<IDraw3DRenderingLayer>(m_current3DLayer, nullptr);
  // The recent entries are plain pointers to faces that m_fonts keeps alive, so they are cleared
  // before the map goes.
  forgetRecentFontFaces();
  zor_replaceHeld<IHashMapOfObjects<String>>(m_fonts, nullptr);
  zor_replaceHeld<IMaterial>(m_colorMaterial, nullptr);
  zor_replaceHeld<IDeviceMaterial>(m_colorDeviceMaterial, nullptr);
  zor_replaceHeld<IGraphicsDevice>(m_device, nullptr);
  // Callbacks still waiting for the end of a frame are not run here; only their data is released,
  // as endFrameRendering would have done after running them.
  for (auto it = m_endFrameCallbacks.begin(); it != m_endFrameCallbacks.end(); ++it) {
    if (it->m_data != nullptr) {
      it->m_data->release();
    }
  }
  m_endFrameCallbacks.clear();
  m_initialized = FALSE;
  m_renderingStarted = FALSE;
}

// A short linear search that spares updateFontFaceForRendering from building a key and looking it
// up in m_fonts. The result carries no added reference, and null means only that the face is not
// among the recent ones; it may still be in the map.
IDeviceFontFace* GraphicsContextLevel::findRecentFontFace(const FontDescription& p_font) const {
  for (const RecentFontFace& recent : m_recentFonts) {
    // The face is tested first because an entry that was forgotten keeps its old description,
    // which could otherwise match.
    if (recent.m_face != nullptr && recent.m_font == p_font) {
      return recent.m_face;
    }
  }
  return nullptr;
}

// Takes no reference: the face must already be in m_fonts, which keeps it alive for as long as the
// entry points to it.
void GraphicsContextLevel::rememberFontFace(const FontDescription& p_font, IDeviceFontFace* p_face) {
  RecentFontFace& recent = m_recentFonts[m_nextRecentFont];
  recent.m_font = p_font;
  recent.m_face = p_face;
  // The index wraps to 0 after the last entry, so the entries are filled in turn and the one
  // remembered longest ago is overwritten first. A hit in findRecentFontFace does not move an
  // entry, so this is order of entry and not of last use.
  m_nextRecentFont = (m_nextRecentFont + 1) % RECENT_FONT_COUNT;
}

// Must run before faces are removed from m_fonts, otherwise findRecentFontFace could return a
// pointer to a face that is gone. Only the face pointers are cleared, as the search ignores a
// description without one.
void GraphicsContextLevel::forgetRecentFontFaces() {
  for (RecentFontFace& recent : m_recentFonts) {
    recent.m_face = nullptr;
  }
  m_nextRecentFont = 0;
}

// Capability ids start at 1 while the array starts at 0: id 1 reads entry 0, and id
// CAPABILITY_COUNT reads the last entry. Id 0 is refused first, since subtracting 1 from it would
// wrap around to a huge unsigned index.
bool_t GraphicsContext::hasCapability(uint32_t p_id) const {
  if (p_id == 0 || p_id > GraphicsContextLevel::CAPABILITY_COUNT) {
    return FALSE;
  }
  return getLevel().m_capabilities[p_id - 1];
}

IGraphicsDevice* GraphicsContext::getDevice(bool_t p_addRef) const { return zor_handOut(getLevel().m_device, p_addRef); }

// The device can be changed only while the context is not initialized. Capabilities are read here
// and not in initialize, so hasCapability can answer for the device before the context is
// initialized.
void GraphicsContext::setDevice(IGraphicsDevice* p_device) {
  GraphicsContextLevel& level = getLevel();
  if (level.m_initialized) {
    ZOR_LOG_WARN("The context has been initialized, unable to change device");
    return;
  }
  zor_replaceHeld(level.m_device, p_device);
  if (p_device == nullptr) {
    return;
  }
  HashMap<uint32_t, uint32_t> capabilities;
  p_device->getCapabilities(capabilities);
  for (auto it = capabilities.beginConst(); it != capabilities.endConst(); ++it) {
    const uint32_t id = it->m_first;
    // An id outside the array's range is logged and passed over, so one that this context does not
    // know does not keep the remaining ones from being read.
    if (id == 0 || id > GraphicsContextLevel::CAPABILITY_COUNT) {
      ZOR_LOG_WARN("Unsupported graphics device capability:%d", static_cast<int>(id));
      continue;
    }
    // Only the value 1 switches a capability on. For example, id 7 with value 1 sets entry 6 to
    // TRUE, while id 7 with value 0 or 2 sets it to FALSE.
    level.m_capabilities[id - 1] = it->m_second == 1 ? TRUE : FALSE;
  }
}

// Needs setDevice to have been called with a device first. A failure leaves m_initialized FALSE,
// so the call can be repeated, while a second call after success is refused with a warning.
bool_t GraphicsContext::initialize(IWindow* p_window, const GraphicsDeviceSettings& p_settings) {
  GraphicsContextLevel& level = getLevel();
  if (level.m_initialized) {
    ZOR_LOG_WARN("This graphics context has been already initialized");
    return FALSE;
  }
  if (level.m_device == nullptr) {
    ZOR_LOG_WARN("Unable to initialize without a device");
    return FALSE;
  }
  if (!level.m_device->initialize(p_window, p_settings)) {
    ZOR_LOG_WARN("Unable to initialize graphics device");
    return FALSE;
  }
  // Set before the colour material is built, because buildColorMaterial calls
  // createDeviceMaterial, which refuses to work on a context that is not initialized.
  level.m_initialized = TRUE;
  buildColorMaterial();
  return TRUE;
}

// Gives the object through which the context calls its own public methods: the one from
// getTLIObject when that is a graphics context, otherwise this one. Going through it lets a
// context that wraps this one see those inner calls as well; calling the method directly would
// pass it by.
IGraphicsContext* GraphicsContext::self() {
  IGraphicsContext* context = dynamic_cast<IGraphicsContext*>(getTLIObject());
  return context != nullptr ? context : this;
}

// Builds the one material that serves every plain colour. It has a single colour node whose value
// comes from a uniform buffer, so createColorAttribute needs only a new uniform buffer for a new
// colour and not a new material. Runs at each successful initialize and replaces what an earlier
// one left.
void GraphicsContext::buildColorMaterial() {
  GraphicsContextLevel& level = getLevel();
  zor_replaceHeld<IMaterial>(level.m_colorMaterial, nullptr);
  // The old material was given up above, so the new object's reference can be stored directly and
  // becomes the level's own.
  level.m_colorMaterial = zor_createObject<IMaterial>();
  if (level.m_colorMaterial == nullptr) {
    zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "m_colorMaterial != NULL");
  }
  IColorRGBAMaterialNode* colorMaterialNode = zor_createObject<IColorRGBAMaterialNode>();
  if (colorMaterialNode == nullptr) {
    zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "colorMaterialNode != NULL");
  }
  // Input 0 of the uniform buffer must agree with two other places: the first variable pushed to
  // the descriptor below, and the position at which createColorAttribute inserts its value.
  MaterialInput<ColorRGBA<float>>& input = colorMaterialNode->getMutableValue();
  input.inputType = MaterialInputTypeEnum::UNIFORM_BUFFER;
  input.inputIndex = 0;
  // The same GUID serves as the node's key in the material and as the stage's reference to it, so
  // both must use this one value.
  const GUID_t nodeGUID = colorMaterialNode->getGUID();
  (void)level.m_colorMaterial->getMutableNodes(FALSE)->pushBack(nodeGUID, colorMaterialNode, nullptr);
  IBaseColorMaterialStage* stage = level.m_colorMaterial->getMutableBaseColorStage(FALSE);
  // Connects the node's output 0 to the base colour stage; without this link the node would be
  // part of the material but feed nothing.
  stage->getMutableInput().refObjectInputIndex(colorMaterialNode, nodeGUID, 0);
  stage->setEnabled(TRUE);
  // Drops the reference from creation; the material's node map keeps the node from here on.
  colorMaterialNode->release();
  // The descriptor gives the name, type and order of the uniform values. The variable is a
  // ColorRGBA<float> called color, and createColorAttribute creates its value with the same type
  // and name.
  IUniformBufferDescriptor* descriptor = level.m_colorMaterial->getMutableUniformBufferDescriptor(FALSE);
  descriptor->setName(String("material"));
  descriptor->setTypeName(String("materialUBO"));
  descriptor->pushBackDescriptor(zor_createVariableDescriptor<ColorRGBA<float>>(
      String("color"), VariableCategoryEnum::ZOR_VARIABLE_CATEGORY_COLOR, FALSE, nullptr));
  // The device material must be made last, as the device is given the material with its node,
  // stage and descriptor in place. If the device cannot make it, m_colorDeviceMaterial stays null
  // while initialize still answers TRUE.
  zor_replaceHeld<IDeviceMaterial>(level.m_colorDeviceMaterial, nullptr);
  level.m_colorDeviceMaterial = self()->createDeviceMaterial(level.m_colorMaterial, nullptr);
}

// Wraps a plain colour in a drawing attribute so that the colour commands can use the same device
// calls as commands drawn with a full attribute. The attributes made here share the colour
// material and its device material, and each gets a uniform buffer of its own. The caller owns the
// returned reference and must release it.
IDrawingAttribute* GraphicsContext::createColorAttribute(const ColorRGBA<float>& p_color, bool_t p_stroke,
                                                         float p_thickness, bool_t p_thicknessFlag) {
  GraphicsContextLevel& level = getLevel();
  IDrawingAttribute* attribute = zor_createObject<IDrawingAttribute>();
  if (attribute == nullptr) {
    zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, p_stroke ? "strokeAttribute != NULL" : "fillAttribute != NULL");
  }
  attribute->setEnabled(TRUE);
  if (level.m_colorMaterial != nullptr) {
    // The material is named by GUID with no object given, while the device material is set
    // directly on the next step, so the device has what it needs without looking the material up.
    attribute->getMutableMaterial().refObject(nullptr, level.m_colorMaterial->getGUID());
  }
  attribute->setDeviceMaterial(level.m_colorDeviceMaterial);
  // Thickness has a meaning for strokes only; a fill keeps the attribute's own defaults and the
  // two thickness arguments are ignored.
  if (p_stroke) {
    attribute->setThickness(p_thickness);
    attribute->setThicknessDS(p_thicknessFlag);
  }
  (void)attribute->insertMaterialUniform(0, zor_createVariableValue<ColorRGBA<float>>(String("color"), p_color));
  // The colour was inserted as uniform 0, so it meets the descriptor's only variable when the
  // device lays out the values by position. The values must be inserted before this call, as the
  // buffer is made from them.
  IDeviceUniformBuffer* uniforms = self()->createDeviceUniformBuffer(
      attribute->getMaterialUniforms(FALSE),
      level.m_colorMaterial != nullptr ? level.m_colorMaterial->getUniformBufferDescriptor() : nullptr);
  // A failed buffer is not fatal: the attribute is still returned, only without a device uniform
  // buffer. On success the attribute keeps the buffer, so the reference from creation is dropped.
  if (uniforms != nullptr) {
    attribute->setDeviceUniformBuffer(uniforms);
    uniforms->release();
  }
  return attribute;
}

// Changes only the flag. The device, font faces and colour material stay held until release_This
// or until they are replaced. Afterwards setDevice is accepted again, and a new initialize builds
// the colour material anew.
bool_t GraphicsContext::deinitialize() {
  if (!getLevel().m_initialized) {
    ZOR_LOG_WARN("This graphics context has not been initialized before, cannot deinitialize");
    return FALSE;
  }
  getLevel().m_initialized = FALSE;
  return TRUE;
}

// Asks for a device but not for an initialized context, so a drawable can be requested as soon as
// setDevice has been called.
IDeviceDrawable* GraphicsContext::createWindowDrawable(IWindow* p_window) {
  ZOR_CONTEXT_CHECK_ARGUMENT(p_window != nullptr, "Unable to create window drawable from NULL window", nullptr)
  ZOR_CONTEXT_CHECK_ARGUMENT(getLevel().m_device != nullptr, "Unable to create window drawable without a device", nullptr)
  return getLevel().m_device->createWindowDrawable(p_window);
}

IDeviceDrawable* GraphicsContext::createOffscreenDrawable(int32_t p_width, int32_t p_height, PixelFormatEnum p_format) {
  ZOR_CONTEXT_CHECK_ARGUMENT(getLevel().m_device != nullptr, "Unable to create offscreen drawable without a device",
                             nullptr)
  return getLevel().m_device->createOffscreenDrawable(p_width, p_height, p_format);
}

// The device is asked first and the drawable is held only if it agrees. After a failure m_drawable
// still refers to the previous one, so the context and the device do not disagree about the
// target.
bool_t GraphicsContext::setDrawableForRendering(IDeviceDrawable* p_drawable) {
  GraphicsContextLevel& level = getLevel();
  ZOR_CONTEXT_CHECK_ARGUMENT(level.m_device != nullptr, "Unable to set drawable for rendering without a device", FALSE)
  if (!level.m_device->setDrawableForRendering(p_drawable)) {
    ZOR_LOG_WARN("Unable to set drawable for rendering in graphics device");
    return FALSE;
  }
  zor_replaceHeld(level.m_drawable, p_drawable);
  return TRUE;
}

// Like the drawable methods, depends on the device alone and tests neither m_initialized nor
// whether a frame is open.
bool_t GraphicsContext::prepareForRendering() {
  ZOR_CONTEXT_CHECK_ARGUMENT(getLevel().m_device != nullptr, "Unable to prepare for rendering without a device", FALSE)
  if (!getLevel().m_device->prepareForRendering()) {
    ZOR_LOG_WARN("Unable to prepare graphics device for rendering");
    return FALSE;
  }
  return TRUE;
}

// Passes p_image on as given, null included, and returns what the device returns; null also stands
// for a context without a device.
IImage* GraphicsContext::captureFramebufferToImage(IImage* p_image) {
  ZOR_CONTEXT_CHECK_ARGUMENT(getLevel().m_device != nullptr, "Unable to capture the framebuffer without a device",
                             nullptr)
  return getLevel().m_device->captureFramebufferToImage(p_image);
}

// No device renders into textures of its own yet: the context refuses every framebuffer.
bool_t GraphicsContext::setFramebuffer(IDeviceImageTexture2D*, IDeviceImageTexture2D*, IDeviceImageTexture2D*) {
  ZOR_CONTEXT_CHECK_INITIALIZED(FALSE)
  return FALSE;
}

bool_t GraphicsContext::setFramebuffer(const List<IDeviceImageTexture2D*>&, IDeviceImageTexture2D*,
                                       IDeviceImageTexture2D*) {
  ZOR_CONTEXT_CHECK_INITIALIZED(FALSE)
  return FALSE;
}

// The natural size of the first image texture the attribute's material draws, in its nodes'
// order; a material or texture still loading says so through p_notReady.
bool_t GraphicsContext::calculateImageExtents(IDrawingAttribute* p_attribute, RectSize<float>& p_size,
                                              bool_t& p_found, bool_t* p_notReady) {
  // Cleared before the checks so that an early return does not leave an old answer behind. The
  // returned value tells only whether the question could be asked: TRUE with p_found FALSE means
  // that no size was found, and p_size is then left untouched.
  p_found = FALSE;
  ZOR_CONTEXT_CHECK_INITIALIZED(FALSE)
  ZOR_CONTEXT_CHECK_DEVICE();
  (void)m_device;
  ZOR_CONTEXT_CHECK_FRAME(FALSE, "Unable to calculate image extents during frame rendering", FALSE)
  if (p_attribute == nullptr) {
    return TRUE;
  }
  // p_notReady may be null and is only ever set to TRUE here, so a caller that wants to rely on it
  // must clear it beforehand.
  auto notReady = [&]() {
    if (p_notReady != nullptr) {
      *p_notReady = TRUE;
    }
  };
  // The attribute refers to its material by GUID, and the object behind it may not be there yet.
  // That counts as not ready and not as an error, so the caller can ask again later.
  IObject* materialObject = p_attribute->getMaterial().getObject();
  if (materialObject == nullptr) {
    notReady();
    return TRUE;
  }
  ZOR_ASSERT(materialObject->findClassGUID(ZOR_MATERIAL_CLASS_GUID));
  const IMaterial* material = dynamic_cast<const IMaterial*>(materialObject);
  const IHashMapOfObjects<GUID_t>* nodes = material != nullptr ? material->getNodes() : nullptr;
  if (nodes == nullptr) {
    notReady();
    return TRUE;
  }
  // NO_SLOT marks a control that uses its own static value. Another number is an index into the
  // slots of the attribute, which lets one material draw different textures for different
  // attributes.
  const uint32_t none = SamplerControlLevel::NO_SLOT;
  for (auto it = nodes->beginConst(); it != nodes->endConst(); ++it) {
    ZOR_ASSERT(it->m_second != NULL);
    ZOR_ASSERT(it->m_second->findClassGUID(ZOR_MATERIAL_NODE_CLASS_GUID));
    const IImageTexture2DMaterialNode* node = dynamic_cast<const IImageTexture2DMaterialNode*>(it->m_second);
    // Both tests must agree: the cast gives the interface to call, and the class GUID confirms
    // that the object declares itself as that kind of node. Other nodes are passed over quietly.
    if (node == nullptr || !it->m_second->findClassGUID(ZOR_IMAGE_TEXTURE_2D_MATERIAL_NODE_CLASS_GUID)) {
      continue;
    }
    const SamplerControl<ObjectGUIDReference>& textureControl = node->getTexture();
    const ObjectGUIDReference* reference = &textureControl.staticValue;
    if (textureControl.attributeSlot != none) {
      // With 2 texture slots, indices 0 and 1 are usable and a node asking for slot 2 is skipped,
      // so the search goes on with the next node.
      if (textureControl.attributeSlot >= p_attribute->getTextureSlots().getSize()) {
        continue;
      }
      reference = &p_attribute->getTextureSlots()[textureControl.attributeSlot];
    }
    // A texture that is still loading does not end the search. A later node may yet supply a size,
    // in which case the caller gets both p_found and p_notReady as TRUE.
    if (reference->getObject() == nullptr) {
      notReady();
      continue;
    }
    const IImageTexture2D* texture = dynamic_cast<const IImageTexture2D*>(reference->getObject());
    if (texture == nullptr || !reference->getObject()->findClassGUID(ZOR_IMAGE_TEXTURE_2D_CLASS_GUID)) {
      continue;
    }
    const SamplerControl<uint32_t>& subImageControl = node->getSubImageID();
    uint32_t subImage = subImageControl.staticValue;
    // An index past the attribute's sub-image ids gives the value none, which leads to the size of
    // the whole texture below. This differs from the texture slot above, where such an index skips
    // the node.
    if (subImageControl.attributeSlot != none) {
      const Array<uint32_t>& ids = p_attribute->getSubImageIDSlots();
      subImage = subImageControl.attributeSlot < ids.getSize() ? ids[subImageControl.attributeSlot] : none;
    }
    const Array<Rect<int>>* atlas = texture->getTextureAtlasRects();
    p_found = TRUE;
    // A sub-image counts only if the texture has an atlas that contains it. For an atlas of 4
    // rectangles, id 3 gives the width and height of the last one, while id 4 falls back to the
    // whole texture.
    if (atlas != nullptr && subImage != none && subImage < atlas->getSize()) {
      p_size = RectSize<float>(static_cast<float>((*atlas)[subImage].width), static_cast<float>((*atlas)[subImage].height));
    } else {
      p_size = RectSize<float>(static_cast<float>(texture->getWidth()), static_cast<float>(texture->getHeight()));
    }
    // Ends at the first usable texture, so the order of the material's nodes decides which one
    // gives the size.
    return TRUE;
  }
  return TRUE;
}

// Measures with the same face lookup that drawing relies on, so measuring also loads the face and
// its glyphs and marks the face as used. On failure p_extents and p_advance are not written.
bool_t GraphicsContext::calculateTextExtents(const String& p_text, const FontDescription& p_font,
                                             Rect<float>& p_extents, Vector2<float>& p_advance) {
  ZOR_CONTEXT_CHECK_INITIALIZED(FALSE)
  ZOR_CONTEXT_CHECK_DEVICE();
  ZOR_CONTEXT_CHECK_FRAME(FALSE, "Unable to calculate text extents during frame rendering", FALSE)
  HashMap<uint32_t, uint32_t> usedGlyphs;
  // usedGlyphs is needed only for the call, which fills it from the text and passes it to the
  // device. The face comes without an added reference and must not be released here.
  IDeviceFontFace* face = updateFontFaceForRendering(p_text, p_font, usedGlyphs, NO_EXTRA_CHARACTER);
  if (face == nullptr) {
    ZOR_LOG_WARN("Font face is not available for rendering, unable to calculate text extents");
    return FALSE;
  }
  TextExtents extents;
  // Capability 7 is tried before 8, so a device with both measures through its bitmap method. With
  // neither there is no way to measure, and the method fails even though the face was found.
  if (hasCapability(7)) {
    (void)m_device->calculateTextExtentsBitmapRendering(face, p_text.getData(), p_text.getLength(), nullptr, 0.0f,
                                                        extents);
  } else if (hasCapability(8)) {
    (void)m_device->calculateTextExtentsPathRendering(face, p_text.getData(), p_text.getLength(), nullptr, 0.0f,
                                                      extents);
  } else {
    ZOR_LOG_WARN("Text not supported. Unable to calculate text extents");
    return FALSE;
  }
  const FontSizeMetrics& metrics = face->getFontSizeMetrics();
  // The height comes from the font and not from the letters, so lines of the same font are equally
  // high whatever they say. The descender's sign does not matter. With an ascender of 16 and a
  // descender of -4, (2 * 4 + 16) * 1.15 is 27.6, which is cut to 27.
  const float lineHeight =
      std::trunc((2.0f * std::fabs(metrics.m_descender) + metrics.m_ascender) * 1.15f);
  // The bearings and width are the measured ones, while the measured height is replaced by the
  // line height.
  p_extents = Rect<float>(extents.m_xBearing, extents.m_yBearing, extents.m_width, lineHeight);
  p_advance = Vector2<float>(extents.m_xAdvance, extents.m_yAdvance);
  return TRUE;
}

// Finds a face in three steps, from cheap to costly: the recent entries, the map of faces by
// description key, and last a new face from the device. It then gathers the code points of the
// text and has the device update the face with them. The result belongs to m_fonts and has no
// added reference; null means that the device could not make the face.
IDeviceFontFace* GraphicsContext::updateFontFaceForRendering(const String& p_text, const FontDescription& p_font,
                                                             HashMap<uint32_t, uint32_t>& p_usedGlyphs,
                                                             uint32_t p_extraCharacter) {
  GraphicsContextLevel& level = getLevel();
  ZOR_CONTEXT_CHECK_DEVICE();
  IDeviceFontFace* face = level.findRecentFontFace(p_font);
  if (face == nullptr) {
    String key;
    p_font.getDescriptionKey(key);
    // The map is made on first need, so a context that handles no text does not have one.
    if (level.m_fonts == nullptr) {
      level.m_fonts = zor_createObject<IHashMapOfObjects<String>>();
      if (level.m_fonts == nullptr) {
        zor_failAssertion(ZOR_MODULE_NAME, ZOR_FUNCTION, "m_fonts != NULL");
      }
    }
    auto found = level.m_fonts->find(key);
    if (found != level.m_fonts->end()) {
      face = static_cast<IDeviceFontFace*>(found->m_second);
    } else {
      face = m_device->createDeviceFontFace(p_font);
      if (face == nullptr) {
        ZOR_LOG_WARN("Unable to create device font from description");
        return nullptr;
      }
      (void)level.m_fonts->pushBack(key, face, nullptr);
      // The map now holds the face, so the reference from creation goes. The plain pointers here
      // and among the recent entries stay valid for as long as the map keeps the face.
      face->release();
    }
    // Done for a face found in the map as well as for a new one, so the next request with the same
    // description ends at the first step.
    level.rememberFontFace(p_font, face);
  }
  // Tells endFrameRendering to keep the face. Without the mark the face would be removed at the
  // end of the frame and would have to be created again.
  face->setUsed(TRUE);
  // Remembers which code points below 256 have been added, so common letters reach the map only
  // once. In the text "noon" the second o and the second n are skipped. Higher code points are
  // passed to the map each time they occur.
  bool seen[256] = {};
  const char* text = p_text.getData();
  const size_t length = p_text.getLength();
  size_t position = 0;
  while (position < length) {
    uint32_t codePoint = 0;
    // Decoding moves position past the character, so the continue below does not repeat it. On a
    // malformed sequence position stays where it was, and the loop must be left or it would not
    // end.
    if (!zor_decodeUTF8(text, length, position, codePoint)) {
      ZOR_LOG_WARN("Invalid utf-8 character, unable to proceed");
      // Stops gathering but does not fail: the glyphs found before the bad byte are still sent to
      // the device and the face is returned.
      break;
    }
    if (codePoint < 256) {
      if (seen[codePoint]) {
        continue;
      }
      seen[codePoint] = true;
    }
    (void)p_usedGlyphs.pushBack(codePoint, codePoint, nullptr);
  }
  (void)p_usedGlyphs.pushBack(32, 32, nullptr);
  (void)p_usedGlyphs.pushBack(46, 46, nullptr);
  // Space and full stop, code points 32 and 46, have been added by now whatever the text contains.
  // The extra character is added as well unless the caller passed NO_EXTRA_CHARACTER.
  if (p_extraCharacter != NO_EXTRA_CHARACTER) {
    (void)p_usedGlyphs.pushBack(p_extraCharacter, p_extraCharacter, nullptr);
  }
  (void)m_device->updateDeviceFontFaceUsedGlyphs(face, p_usedGlyphs);
  // Returned even if the glyph update failed, as its result is ignored above; null is kept for a
  // face that could not be created.
  return face;
}

// Reads one character and moves p_position past it. The caller must make sure that p_position is
// below p_length, since the lead byte is read without a test. On failure neither p_position nor
// p_codePoint is changed, so the caller has to decide how to go on.
bool_t zor_decodeUTF8(const char* p_text, size_t p_length, size_t& p_position, uint32_t& p_codePoint) {
  const unsigned char lead = static_cast<unsigned char>(p_text[p_position]);
  size_t count = 0;
  uint32_t codePoint = 0;
  if (lead < 0x80) {
    p_codePoint = lead;
    ++p_position;
    return TRUE;
  }
  // The lead byte's high bits tell how many bytes follow, and its low bits begin the code point.
  // For the bytes C3 A9, the lead gives count 1 and the value 3; the next byte adds 29, so (3 <<
  // 6) | 29 in hexadecimal is E9, the letter é.
  if ((lead & 0xE0) == 0xC0) {
    count = 1;
    codePoint = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    count = 2;
    codePoint = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    count = 3;
    codePoint = lead & 0x07;
  } else {
    // Reached by a continuation byte, 80 to BF, standing where a character should begin, and by
    // the bytes F8 to FF.
    return FALSE;
  }
  // The lead byte and count further bytes must fit, so count + 1 bytes are needed. A three-byte
  // character starting at position 5 of a text of length 7 has only 2 bytes left, and 2 <= 2
  // refuses it before the loop could read past the end.
  if (p_length - p_position <= count) {
    return FALSE;
  }
  for (size_t i = 1; i <= count; ++i) {
    const unsigned char next = static_cast<unsigned char>(p_text[p_position + i]);
    // A following byte must have the form 10xxxxxx; its lower six bits are then appended to the
    // value.
    if ((next & 0xC0) != 0x80) {
      return FALSE;
    }
    codePoint = (codePoint << 6) | (next & 0x3F);
  }
  // Moved only after the whole character has been accepted, counting the lead byte as well as the
  // bytes that follow it.
  p_position += count + 1;
  p_codePoint = codePoint;
  return TRUE;
}

// Clips the request to the image and the texture before the device sees it. The changed rectangles
// are passed with the placement SOURCE, whereas copyDeviceTexture2D uses RELATIVE_TO_SOURCE, so
// the two methods do not read p_changed in the same way and their lists cannot be exchanged.
bool_t GraphicsContext::updateDeviceTexture2DSubImage(IDeviceImageTexture2D* p_texture, const Rect<int>& p_source,
                                                      const Array<Rect<int>>* p_changed, int32_t p_x, int32_t p_y,
                                                      IImage* p_image) {
  ZOR_CONTEXT_CHECK_INITIALIZED(FALSE)
  ZOR_CONTEXT_CHECK_DEVICE();
  ZOR_CONTEXT_CHECK_ARGUMENT(p_texture != nullptr, "Device texture is NULL.Unable to update texture data", FALSE)
  ZOR_CONTEXT_CHECK_ARGUMENT(p_image != nullptr, "Src image is NULL. Unable to update texture data", FALSE)
  TextureUploadClip clip;
  const bool_t remains =
      zor_clipTextureUpload(p_image->getWidth(), p_image->getHeight(), p_texture->getWidth(), p_texture->getHeight(),
                            p_source, p_changed, p_x, p_y, ChangedRectsPlacementEnum::SOURCE, clip);
  // Clipping is reported but is not a failure: whatever remains is still uploaded. The message
  // shows the rectangle and position as the caller gave them.
  if (clip.m_clipped) {
    ZOR_LOG_WARN("Rectangles outside the image or the texture were clipped or dropped, source x:%d y:%d width:%d "
                 "height:%d to x:%d y:%d",
                 p_source.x, p_source.y, p_source.width, p_source.height, p_x, p_y);
  }
  // With nothing left to upload the device is not called, and the caller gets FALSE just as for a
  // failed upload.
  if (!remains) {
    return FALSE;
  }
  // The device must get the clipped values and not the parameters, since the position may have
  // been adjusted along with the source rectangle.
  return m_device->updateDeviceTexture2DSubImage(p_texture, clip.m_source, clip.m_changed, clip.m_x, clip.m_y,
                                                 p_image);
}

// Copies between two device textures with the same clipping steps as an upload from an image. Note
// the order of the arguments: the destination comes first and the source last, while the clipping
// takes the source's size before the destination's.
bool_t GraphicsContext::copyDeviceTexture2D(IDeviceImageTexture2D* p_destination, const Rect<int>& p_source,
                                            const Array<Rect<int>>* p_changed, int32_t p_x, int32_t p_y,
                                            IDeviceImageTexture2D* p_sourceTexture) {
  ZOR_CONTEXT_CHECK_INITIALIZED(FALSE)
  ZOR_CONTEXT_CHECK_DEVICE();
  ZOR_CONTEXT_CHECK_ARGUMENT(p_destination != nullptr, "Device dst texture is NULL. Unable to update texture data",
                             FALSE)
  ZOR_CONTEXT_CHECK_ARGUMENT(p_sourceTexture != nullptr, "Device src texture is NULL. Unable to update texture data",
                             FALSE)
  TextureUploadClip clip;
  const bool_t remains = zor_clipTextureUpload(p_sourceTexture->getWidth(), p_sourceTexture->getHeight(),
                                               p_destination->getWidth(), p_destination->getHeight(), p_source,
                                               p_changed, p_x, p_y, ChangedRectsPlacementEnum::RELATIVE_TO_SOURCE, clip);
  if (clip.m_clipped) {
    ZOR_LOG_WARN("Rectangles outside the source or the destination texture were clipped or dropped, source x:%d y:%d "
                 "width:%d height:%d to x:%d y:%d",
                 p_source.x, p_source.y, p_source.width, p_source.height, p_x, p_y);
  }
  // An empty remainder answers FALSE without calling the device, as in
  // updateDeviceTexture2DSubImage.
  if (!remains) {
    return FALSE;
  }
  return m_device->copyDeviceTexture2D(p_destination, clip.m_source, clip.m_changed, clip.m_x, clip.m_y,
                                       p_sourceTexture);
}

// Passes size, format and image to the device without testing them, so a null image is for the
// device to judge. Unlike createDeviceImageTexture2D, it has no texture resource to link to the
// result.
IDeviceImageTexture2D* GraphicsContext::createDeviceImageTexture2DFromImage(int32_t p_width, int32_t p_height,
                                                                            PixelFormatEnum p_format,
                                                                            IImage* p_image) {
  ZOR_CONTEXT_CHECK_INITIALIZED(nullptr)
  ZOR_CONTEXT_CHECK_DEVICE();
  return m_device->createDeviceImageTexture2DFromImage(p_width, p_height, p_format, p_image);
}

IDeviceImageTexture2D* GraphicsContext::createDeviceImageTexture2DFromSharedTexture(ISharedTexture* p_shared) {
  ZOR_CONTEXT_CHECK_INITIALIZED(nullptr)
  ZOR_CONTEXT_CHECK_DEVICE();
  return m_device->createDeviceImageTexture2DFromSharedTexture(p_shared);
}

// Needs both objects; p_source is tested first, so its message is the one logged when both are
// null. The device texture must exist already, as this refreshes it and does not make one.
bool_t GraphicsContext::updateImageTexture2D(IDeviceImageTexture2D* p_texture, IImageTexture2D* p_source) {
  ZOR_CONTEXT_CHECK_INITIALIZED(FALSE)
  ZOR_CONTEXT_CHECK_DEVICE();
  ZOR_CONTEXT_CHECK_ARGUMENT(p_source != nullptr, "System resource is NULL. Unable to create device texture", FALSE)
  ZOR_CONTEXT_CHECK_ARGUMENT(p_texture != nullptr, "Graphics texture is NULL. Unable to update", FALSE)
  return m_device->updateImageTexture2D(p_texture, p_source);
}

IDeviceImageTexture2D* GraphicsContext::createDeviceImageTexture2D(IImageTexture2D* p_source) {
  ZOR_CONTEXT_CHECK_INITIALIZED(nullptr)
  ZOR_CONTEXT_CHECK_DEVICE();
  ZOR_CONTEXT_CHECK_ARGUMENT(p_source != nullptr, "System resource is NULL. Unable to create device texture", nullptr)
  IDeviceImageTexture2D* texture = m_device->createDeviceImageTexture2D(p_source);
  // Links the device texture to the resource it was made from. The context does this itself, so a
  // device need not, and a failed creation is passed on as null.
  if (texture != nullptr) {
    texture->setTexture(p_source);
  }
  return texture;
}

// p_deviceTextures is optional for the context and goes to the device unchecked;
// buildColorMaterial, for one, creates its material with null there.
bool_t GraphicsContext::updateDeviceMaterial(IDeviceMaterial* p_deviceMaterial, IMaterial* p_material,
                                             const IHashMapOfObjects<IObject*>* p_deviceTextures) {
  ZOR_CONTEXT_CHECK_INITIALIZED(FALSE)
  ZOR_CONTEXT_CHECK_DEVICE();
  ZOR_CONTEXT_CHECK_ARGUMENT(p_material != nullptr, "System resource is NULL. Unable to create device material", FALSE)
  ZOR_CONTEXT_CHECK_ARGUMENT(p_deviceMaterial != nullptr, "Graphics material is NULL. Unable to update", FALSE)
  return m_device->updateDeviceMaterial(p_deviceMaterial, p_material, p_deviceTextures);
}

IDeviceMaterial* GraphicsContext::createDeviceMaterial(IMaterial* p_material,
                                                       const IHashMapOfObjects<IObject*>* p_deviceTextures) {
  ZOR_CONTEXT_CHECK_INITIALIZED(nullptr)
  ZOR_CONTEXT_CHECK_DEVICE();
  ZOR_CONTEXT_CHECK_ARGUMENT(p_material != nullptr, "System resource is NULL. Unable to create device material",
                             nullptr)
  IDeviceMaterial* material = m_device->createDeviceMaterial(p_material, p_deviceTextures);
  // As with textures, the link from the device object back to its material is set here and not
  // left to the device.
  if (material != nullptr) {
    material->setMaterial(p_material);
  }
  return material;
}

// Only the buffer is tested; the shape goes to the device as given, null included.
// createDevicePathBufferFromShape2D does not test the shape either.
bool_t GraphicsContext::updateDevicePathBufferFromShape2D(IDevicePathBuffer* p_buffer, Shape2D<float>* p_shape,
                                                          const Rect<float>& p_bounds) {
  ZOR_CONTEXT_CHECK_INITIALIZED(FALSE)
  ZOR_CONTEXT_CHECK_DEVICE();
  ZOR_CONTEXT_CHECK_ARGUMENT(p_buffer != nullptr, "graphics path buffer is NULL. Unable to update path buffer data",
                             FALSE)
  return m_device->updateDevicePathBufferFromShape2D(p_buffer, p_shape, p_bounds);
}

IDevicePathBuffer* GraphicsContext::createDevicePathBufferFromShape2D(Shape2D<float>* p_shape,
                                                                      const Rect<float>& p_bounds) {
  ZOR_CONTEXT_CHECK_INITIALIZED(nullptr)
  ZOR_CONTEXT_CHECK_DEVICE();
  return m_device->createDevicePathBufferFromShape2D(p_shape, p_bounds);
}

// The offset and size are passed on as given; keeping the range inside the buffer is not checked
// at this level.
bool_t GraphicsContext::updateDeviceVertexBufferSubData(IDeviceVertexBuffer* p_buffer, size_t p_offset, size_t p_size,
                                                        void* p_data) {
  ZOR_CONTEXT_CHECK_INITIALIZED(FALSE)
  ZOR_CONTEXT_CHECK_DEVICE();
  ZOR_CONTEXT_CHECK_ARGUMENT(p_buffer != nullptr, "graphics vertex buffer is NULL. Unable to update vertex buffer data",
                             FALSE)
  return m_device->updateDeviceVertexBufferSubData(p_buffer, p_offset, p_size, p_data);
}

// Size 0 is refused before the device is asked, while p_data may be null as far as the context is
// concerned. The index and storage buffer methods follow the same rule.
IDeviceVertexBuffer* GraphicsContext::createDeviceVertexBuffer(const SortedMap<uint32_t, VertexAttributeInfo>& p_layout,
                                                               size_t p_size, void* p_data) {
  ZOR_CONTEXT_CHECK_INITIALIZED(nullptr)
  ZOR_CONTEXT_CHECK_DEVICE();
  ZOR_CONTEXT_CHECK_ARGUMENT(p_size != 0, "Vertex buffer size is 0. Unable to create vertex buffer", nullptr)
  return m_device->createDeviceVertexBuffer(p_layout, p_size, p_data);
}

// Works like the vertex buffer update: the buffer must exist, and the range and data go through
// unchanged.
bool_t GraphicsContext::updateDeviceIndexBufferSubData(IDeviceIndexBuffer* p_buffer, size_t p_offset, size_t p_size,
                                                       void* p_data) {
  ZOR_CONTEXT_CHECK_INITIALIZED(FALSE)
  ZOR_CONTEXT_CHECK_DEVICE();
  ZOR_CONTEXT_CHECK_ARGUMENT(p_buffer != nullptr, "graphics index buffer is NULL. Unable to update index buffer data",
                             FALSE)
  return m_device->updateDeviceIndexBufferSubData(p_buffer, p_offset, p_size, p_data);
}

// The index type is handed on without a test, so which types are usable depends on the device.
IDeviceIndexBuffer* GraphicsContext::createDeviceIndexBuffer(VariableTypeEnum p_indexType, size_t p_size,
                                                             void* p_data) {
  ZOR_CONTEXT_CHECK_INITIALIZED(nullptr)
  ZOR_CONTEXT_CHECK_DEVICE();
  ZOR_CONTEXT_CHECK_ARGUMENT(p_size != 0, "Index buffer size is 0. Unable to create index buffer", nullptr)
  return m_device->createDeviceIndexBuffer(p_indexType, p_size, p_data);
}

// The descriptor may be null here, but the values may not. The values are tested before the
// buffer, so their message is the one logged when both are missing.
bool_t GraphicsContext::updateDeviceUniformBuffer(IDeviceUniformBuffer* p_buffer, IUniformBuffer* p_values,
                                                  const IUniformBufferDescriptor* p_descriptor) {
  ZOR_CONTEXT_CHECK_INITIALIZED(FALSE)
  ZOR_CONTEXT_CHECK_DEVICE();
  ZOR_CONTEXT_CHECK_ARGUMENT(p_values != nullptr, "Uniform buffer is NULL. Unable to update graphics uniform buffer data",
                             FALSE)
  ZOR_CONTEXT_CHECK_ARGUMENT(p_buffer != nullptr, "graphics uniform buffer is NULL. Unable to update uniform buffer data",
                             FALSE)
  return m_device->updateDeviceUniformBuffer(p_buffer, p_values, p_descriptor);
}

// Also used by createColorAttribute, which passes a null descriptor when there is no colour
// material.
IDeviceUniformBuffer* GraphicsContext::createDeviceUniformBuffer(IUniformBuffer* p_values,
                                                                 const IUniformBufferDescriptor* p_descriptor) {
  ZOR_CONTEXT_CHECK_INITIALIZED(nullptr)
  ZOR_CONTEXT_CHECK_DEVICE();
  ZOR_CONTEXT_CHECK_ARGUMENT(p_values != nullptr, "Uniform buffer is NULL. Unable to create uniform buffer data",
                             nullptr)
  IDeviceUniformBuffer* buffer = m_device->createDeviceUniformBuffer(p_values, p_descriptor);
  // Links the buffer to the values it was made from; the caller gets the device's new reference or
  // null.
  if (buffer != nullptr) {
    buffer->setUniformBuffer(p_values);
  }
  return buffer;
}

bool_t GraphicsContext::updateDeviceStorageBufferSubData(IDeviceStorageBuffer* p_buffer, size_t p_offset,
                                                         size_t p_size, void* p_data) {
  ZOR_CONTEXT_CHECK_INITIALIZED(FALSE)
  ZOR_CONTEXT_CHECK_DEVICE();
  ZOR_CONTEXT_CHECK_ARGUMENT(p_buffer != nullptr,
                             "graphics storage buffer is NULL. Unable to update storage buffer data", FALSE)
  return m_device->updateDeviceStorageBufferSubData(p_buffer, p_offset, p_size, p_data);
}

// Only the size is checked, so a storage buffer can be requested without initial data as far as
// the context is concerned.
IDeviceStorageBuffer* GraphicsContext::createDeviceStorageBuffer(size_t p_size, void* p_data) {
  ZOR_CONTEXT_CHECK_INITIALIZED(nullptr)
  ZOR_CONTEXT_CHECK_DEVICE();
  ZOR_CONTEXT_CHECK_ARGUMENT(p_size != 0, "Storage buffer size is 0. Unable to create storage buffer", nullptr)
  return m_device->createDeviceStorageBuffer(p_size, p_data);
}

// Opens a layer for recording and makes it current, so that the 2D commands find its buffer.
// Passing null creates a layer, while passing an earlier one records it again. The result is the
// layer now current, or null on failure, in which case no layer becomes current. Must be paired
// with endDraw2DRenderingLayer, since a second begin is refused while one is open.
IDraw2DRenderingLayer* GraphicsContext::beginDraw2DRenderingLayer(IDraw2DRenderingLayer* p_layer,
                                                                  const Draw2DEnvironment& p_environment) {
  ZOR_CONTEXT_CHECK_2D_RECORDING(nullptr)
  GraphicsContextLevel& level = getLevel();
  ZOR_CONTEXT_CHECK_ARGUMENT(level.m_current2DLayer == nullptr,
                             "A draw 2D rendering layer is already current, endDraw2DRenderingLayer has not been called",
                             nullptr)
  IDraw2DRenderingLayer* renderingLayer = p_layer;
  if (renderingLayer == nullptr) {
    renderingLayer = zor_createObject<IDraw2DRenderingLayer>();
    ZOR_ASSERT(renderingLayer != NULL);
  }
  // The composed commands of a layer recorded again belong to its previous recording.
  renderingLayer->deleteComposedDrawCommands();
  IDeviceCommandBuffer2D* held = renderingLayer->getDeviceCommandBuffer2D(FALSE);
  IDeviceCommandBuffer2D* buffer = m_device->beginCommandBuffer2D(held, p_environment);
  if (buffer == nullptr) {
    ZOR_LOG_WARN("Unable to begin the device command buffer of the draw 2D rendering layer");
    // Only a layer created here is released; one passed in belongs to the caller and stays alive.
    if (p_layer == nullptr) {
      renderingLayer->release();
    }
    return nullptr;
  }
  // A buffer handed back for recording again returns as it was; a new one with the reference made
  // for the caller, which the layer takes over.
  if (buffer != held) {
    renderingLayer->setDeviceCommandBuffer2D(buffer);
    buffer->release();
  }
  // The context holds the layer until endDraw2DRenderingLayer. It becomes current only now, after
  // its buffer is in place, which is what lets the 2D commands use the buffer without a test.
  zor_replaceHeld(level.m_current2DLayer, renderingLayer);
  return renderingLayer;
}

// Finishes the layer in a fixed order: the composed texts are written into the buffer first, then
// the device closes the buffer, and last the layer stops being current. Composing after the buffer
// was closed would be too late for the texts.
void GraphicsContext::endDraw2DRenderingLayer() {
  ZOR_CONTEXT_CHECK_2D_LAYER();
  IListOfObjects* composed = layer->getComposedDrawCommands();
  if (composed != nullptr) {
    for (auto it = composed->begin(); it != composed->end(); ++it) {
      IObject* entry = *it;
      ZOR_ASSERT(entry->findClassGUID(ZOR_COMPOSED_DRAW_2D_COMMAND_CLASS_GUID));
      // The exact class GUID is compared before the cast, so a plain composed command passes the
      // assertion above but is not taken for text. Such an entry is logged and skipped, and the
      // rest of the list is still composed.
      ComposedDraw2DTextCommand* text = entry->getClassGUID() == ZOR_COMPOSED_DRAW_2D_TEXT_COMMAND_CLASS_GUID
                                            ? dynamic_cast<ComposedDraw2DTextCommand*>(entry)
                                            : nullptr;
      if (text == nullptr) {
        ZOR_LOG_WARN("Composed draw 2D command:0x%p with class name:%s is not supported", static_cast<void*>(entry),
                     entry->getClassName().getData());
        continue;
      }
      composeText(buffer, text);
    }
  }
  m_device->endCommandBuffer2D(buffer);
  // Drops only the context's hold. The composed commands stay with the layer until it is recorded
  // again, when beginDraw2DRenderingLayer deletes them.
  zor_replaceHeld<IDraw2DRenderingLayer>(getLevel().m_current2DLayer, nullptr);
}

void GraphicsContext::cmdDraw2DSetClipRect(const Rect<float>& p_clip, const Matrix3x3<float>& p_transform) {
  ZOR_CONTEXT_CHECK_2D_LAYER();
  m_device->cmdDraw2DSetClipRect(buffer, p_clip, p_transform);
}

void GraphicsContext::cmdDraw2DRestoreClipRect(const Rect<float>& p_clip, const Matrix3x3<float>& p_transform) {
  ZOR_CONTEXT_CHECK_2D_LAYER();
  m_device->cmdDraw2DRestoreClipRect(buffer, p_clip, p_transform);
}

void GraphicsContext::cmdDraw2DLine(const Rect<float>& p_bounds, const Vector2<float>& p_from,
                                    const Vector2<float>& p_to, double p_width, bool_t p_flag,
                                    const Matrix3x3<float>* p_transform, IDeviceUniformBuffer* p_uniformBuffer,
                                    IDrawingAttribute* p_stroke) {
  ZOR_CONTEXT_CHECK_2D_LAYER();
  m_device->cmdDraw2DLine(buffer, p_bounds, p_from, p_to, p_width, p_flag, p_transform, p_uniformBuffer, p_stroke);
}

// Draws a line in a plain colour by wrapping the colour in a temporary stroke attribute and using
// the same device call as cmdDraw2DLine.
void GraphicsContext::cmdDraw2DLineColor(const Vector2<float>& p_from, const Vector2<float>& p_to, double p_width,
                                         bool_t p_flag, const Matrix3x3<float>* p_transform,
                                         IDeviceUniformBuffer* p_uniformBuffer, const ColorRGBA<float>& p_color,
                                         float p_thickness, bool_t p_thicknessFlag) {
  ZOR_CONTEXT_CHECK_2D_LAYER();
  IDrawingAttribute* strokeAttribute = createColorAttribute(p_color, TRUE, p_thickness, p_thicknessFlag);
  m_device->cmdDraw2DLine(buffer, Rect<float>(0, 0, 100, 100), p_from, p_to, p_width, p_flag, p_transform,
                          p_uniformBuffer, strokeAttribute);
  // The attribute came with a reference owned by this method, so it is released once the command
  // has been recorded.
  strokeAttribute->release();
}

void GraphicsContext::cmdDraw2DRect(const Rect<float>& p_bounds, const Rect<float>& p_rect,
                                    const Matrix3x3<float>* p_transform, IDeviceUniformBuffer* p_uniformBuffer,
                                    IDrawingAttribute* p_fill, IDrawingAttribute* p_stroke) {
  ZOR_CONTEXT_CHECK_2D_LAYER();
  m_device->cmdDraw2DRect(buffer, p_bounds, p_rect, p_transform, p_uniformBuffer, p_fill, p_stroke);
}

// The same rectangle goes as bounds and as the rectangle drawn.
void GraphicsContext::cmdDraw2DRectColor(const Rect<float>& p_rect, const Matrix3x3<float>* p_transform,
                                         IDeviceUniformBuffer* p_uniformBuffer, ColorRGBA<float>* p_fill,
                                         ColorRGBA<float>* p_stroke, float p_thickness, bool_t p_thicknessFlag) {
  ZOR_CONTEXT_CHECK_2D_LAYER();
  (void)buffer;
  // A null colour means that part is not wanted and goes on as a null attribute. Both may be
  // given, one or none.
  IDrawingAttribute* fillAttribute = p_fill != nullptr ? createColorAttribute(*p_fill, FALSE, 0, FALSE) : nullptr;
  IDrawingAttribute* strokeAttribute =
      p_stroke != nullptr ? createColorAttribute(*p_stroke, TRUE, p_thickness, p_thicknessFlag) : nullptr;
  // Goes through self(), so the checks are run again there and the buffer is fetched there; here
  // they serve to stop early, before the attributes are created.
  self()->cmdDraw2DRect(p_rect, p_rect, p_transform, p_uniformBuffer, fillAttribute, strokeAttribute);
  if (fillAttribute != nullptr) {
    fillAttribute->release();
  }
  if (strokeAttribute != nullptr) {
    strokeAttribute->release();
  }
}

void GraphicsContext::cmdDraw2DFramedRect(const Rect<float>& p_bounds, bool_t p_flag, const Rect<float>& p_rect1,
                                          const Rect<float>& p_rect2, const Rect<float>& p_rect3,
                                          const Rect<float>& p_rect4, const Rect<float>& p_rect5,
                                          const Matrix3x3<float>& p_transform, IDrawingAttribute* p_fill,
                                          IDrawingAttribute* p_stroke) {
  ZOR_CONTEXT_CHECK_2D_LAYER();
  m_device->cmdDraw2DFramedRect(buffer, p_bounds, p_flag, p_rect1, p_rect2, p_rect3, p_rect4, p_rect5, p_transform,
                                p_fill, p_stroke);
}

void GraphicsContext::cmdDraw2DPathBuffer(IDevicePathBuffer* p_path, const Matrix3x3<float>* p_transform,
                                          IDeviceUniformBuffer* p_uniformBuffer, IDrawingAttribute* p_fill,
                                          IDrawingAttribute* p_stroke) {
  ZOR_CONTEXT_CHECK_2D_LAYER();
  m_device->cmdDraw2DPathBuffer(buffer, p_path, p_transform, p_uniformBuffer, p_fill, p_stroke);
}

// Copies the text, so the caller's string may change or go right after the call.
// cmdDraw2DTextByRef holds the caller's own string instead.
void GraphicsContext::cmdDraw2DText(const String& p_text, TextIndentationEnum p_indentation,
                                    const FontDescription& p_font, const TextPage& p_page, const Rect<float>& p_bounds,
                                    float p_scale, const Matrix3x3<float>* p_transform,
                                    IDeviceUniformBuffer* p_uniformBuffer, IDrawingAttribute* p_attribute1,
                                    IDrawingAttribute* p_attribute2, IDrawingAttribute* p_attribute3,
                                    IDrawingAttribute* p_attribute4, Draw2DTextFeedback_FUNC p_feedback,
                                    IObject* p_feedbackObject, const String& p_feedbackName,
                                    const PointerFeedbackQuery* p_query) {
  ZOR_CONTEXT_CHECK_2D_LAYER();
  (void)buffer;
  (void)m_device;
  // The new string's first reference passes to the composed command, whose release gives it up, so
  // nothing is released here.
  recordText(new String(p_text), p_indentation, p_font, p_page, p_bounds, p_scale, p_transform, p_uniformBuffer,
             p_attribute1, p_attribute2, p_attribute3, p_attribute4, p_feedback, p_feedbackObject, p_feedbackName,
             p_query);
}

// The string is read when the layer ends, as it is then.
void GraphicsContext::cmdDraw2DTextByRef(String* p_text, TextIndentationEnum p_indentation,
                                         const FontDescription& p_font, const TextPage& p_page,
                                         const Rect<float>& p_bounds, float p_scale,
                                         const Matrix3x3<float>* p_transform, IDeviceUniformBuffer* p_uniformBuffer,
                                         IDrawingAttribute* p_attribute1, IDrawingAttribute* p_attribute2,
                                         IDrawingAttribute* p_attribute3, IDrawingAttribute* p_attribute4,
                                         Draw2DTextFeedback_FUNC p_feedback, IObject* p_feedbackObject,
                                         const String& p_feedbackName, const PointerFeedbackQuery* p_query) {
  ZOR_CONTEXT_CHECK_2D_LAYER();
  (void)buffer;
  (void)m_device;
  // Tested before a reference is added to the string, as adding one needs an object.
  ZOR_CONTEXT_CHECK_ARGUMENT(p_text != nullptr, "Text is NULL, unable to draw it", )
  p_text->addRef();
  // The reference just added becomes the command's. This makes both text methods alike for
  // recordText, which receives one reference to p_text and does not add another.
  recordText(p_text, p_indentation, p_font, p_page, p_bounds, p_scale, p_transform, p_uniformBuffer, p_attribute1,
             p_attribute2, p_attribute3, p_attribute4, p_feedback, p_feedbackObject, p_feedbackName, p_query);
}

// Stores what is needed to finish the text at the end of the layer, then asks the device for a
// text command that points into the stored fields. Takes over one reference to p_text. Both
// callers have run the 2D layer checks, so the device, the layer and its buffer are fetched here
// without testing them again.
void GraphicsContext::recordText(String* p_text, TextIndentationEnum p_indentation, const FontDescription& p_font,
                                 const TextPage& p_page, const Rect<float>& p_bounds, float p_scale,
                                 const Matrix3x3<float>* p_transform, IDeviceUniformBuffer* p_uniformBuffer,
                                 IDrawingAttribute* p_attribute1, IDrawingAttribute* p_attribute2,
                                 IDrawingAttribute* p_attribute3, IDrawingAttribute* p_attribute4,
                                 Draw2DTextFeedback_FUNC p_feedback, IObject* p_feedbackObject,
                                 const String& p_feedbackName, const PointerFeedbackQuery* p_query) {
  IGraphicsDevice* const m_device = getLevel().m_device;
  IDraw2DRenderingLayer* const layer = getLevel().m_current2DLayer;
  IDeviceCommandBuffer2D* const buffer = layer->getDeviceCommandBuffer2D(FALSE);
  ComposedDraw2DTextCommand* command = new ComposedDraw2DTextCommand();
  ComposedDraw2DCommandLevel& base = command->getCommand();
  ComposedDraw2DTextCommandLevel& text = command->getText();
  // From here the command owns the string, so it is released along with the command on success and
  // on failure alike.
  text.m_text = p_text;
  text.m_indentation = p_indentation;
  text.m_font = p_font;
  // The scale goes into the font size itself, so the text is drawn with a face of the final size:
  // size 12 at scale 1.5 becomes 18. The box and page are stored unscaled.
  text.m_font.m_size = p_font.m_size * p_scale;
  text.m_page = p_page;
  text.m_rect = p_bounds;
  // A uniform buffer takes precedence over a transform; if both are given the transform is not
  // stored. With neither, the command keeps its initial matrix.
  if (p_uniformBuffer != nullptr) {
    zor_replaceHeld(base.m_uniformBuffer, p_uniformBuffer);
  } else if (p_transform != nullptr) {
    base.m_transform = *p_transform;
  }
  // The four attributes are, in order, fill, stroke, cursor and selection. Only their device
  // material and uniform buffer are taken, and null attributes are allowed.
  base.m_fill.take(p_attribute1);
  base.m_stroke.take(p_attribute2);
  text.m_cursor.take(p_attribute3);
  text.m_selection.take(p_attribute4);
  text.m_feedback = p_feedback;
  // Held until the command is composed and released, as its release expects.
  zor_replaceHeld<IObject>(text.m_feedbackObject, p_feedbackObject);
  // The name is of use only together with a feedback object, so without one it stays empty.
  if (p_feedbackObject != nullptr) {
    text.m_feedbackName = p_feedbackName;
  }
  // Copied, as the caller's query may be gone by the time the layer ends. m_hasQuery tells an
  // absent query from one that was given.
  if (p_query != nullptr) {
    text.m_hasQuery = TRUE;
    text.m_query = *p_query;
  }
  // The device gets pointers to the command's own font, page, box and transform and not to the
  // parameters, which would be gone before the layer ends. These fields must therefore be filled
  // before this call and must not move afterwards.
  text.m_deviceCommand =
      m_device->cmdDraw2DText(buffer, p_text->getData(), p_text->getLength(), p_indentation, &text.m_font,
                              &text.m_page, &text.m_rect, &base.m_transform, p_uniformBuffer, p_attribute1,
                              p_attribute2, p_attribute3, p_attribute4);
  // Only a command that the device accepted joins the layer's list, so endDraw2DRenderingLayer
  // does not meet a text without its device command.
  if (text.m_deviceCommand != nullptr) {
    layer->getMutableComposedDrawCommands(FALSE)->pushBack(command);
  } else {
    ZOR_LOG_WARN("Unable to create draw2D text command from device");
  }
  // Drops the reference from creation. A listed command lives on through the list; a rejected one
  // ends here and gives up the string, resources and feedback object it had taken.
  command->release();
}

// Follows the same steps as the 2D begin, except that a 3D layer has no composed commands to
// delete. The caller gets the layer that is now current, or null if the device could not begin its
// buffer.
IDraw3DRenderingLayer* GraphicsContext::beginDraw3DRenderingLayer(IDraw3DRenderingLayer* p_layer,
                                                                  const Draw3DEnvironment& p_environment) {
  ZOR_CONTEXT_CHECK_3D_RECORDING(nullptr)
  GraphicsContextLevel& level = getLevel();
  ZOR_CONTEXT_CHECK_ARGUMENT(level.m_current3DLayer == nullptr,
                             "A draw 3D rendering layer is already current, endDraw3DRenderingLayer has not been called",
                             nullptr)
  IDraw3DRenderingLayer* renderingLayer = p_layer;
  if (renderingLayer == nullptr) {
    renderingLayer = zor_createObject<IDraw3DRenderingLayer>();
    ZOR_ASSERT(renderingLayer != NULL);
  }
  IDeviceCommandBuffer3D* held = renderingLayer->getDeviceCommandBuffer3D(FALSE);
  IDeviceCommandBuffer3D* buffer = m_device->beginCommandBuffer3D(held, p_environment);
  if (buffer == nullptr) {
    ZOR_LOG_WARN("Unable to begin the device command buffer of the draw 3D rendering layer");
    // As in the 2D begin, a layer that came from the caller is not released on failure.
    if (p_layer == nullptr) {
      renderingLayer->release();
    }
    return nullptr;
  }
  // A buffer that differs from the held one is new and comes with a reference for this method,
  // which is dropped once the layer holds the buffer. The same buffer coming back brings no extra
  // reference, so releasing it would be one too many.
  if (buffer != held) {
    renderingLayer->setDeviceCommandBuffer3D(buffer);
    buffer->release();
  }
  zor_replaceHeld(level.m_current3DLayer, renderingLayer);
  return renderingLayer;
}

// With no composed commands to finish, the buffer is closed at once and the layer stops being
// current; playing it back is left to draw3DRenderingLayer.
void GraphicsContext::endDraw3DRenderingLayer() {
  ZOR_CONTEXT_CHECK_3D_LAYER();
  m_device->endCommandBuffer3D(buffer);
  zor_replaceHeld<IDraw3DRenderingLayer>(getLevel().m_current3DLayer, nullptr);
}

// The only 3D draw command here that depends on a capability. Both a vertex and an index buffer
// are required, while the transform, material, uniform and storage buffers go to the device
// untested.
void GraphicsContext::cmdDraw3DVertexBuffer(IDeviceVertexBuffer* p_vertices, IDeviceIndexBuffer* p_indices,
                                            uint32_t p_first, uint32_t p_count, const Matrix4x4<float>* p_transform,
                                            IMaterialGraphicsAttribute* p_material,
                                            IDeviceUniformBuffer* p_uniformBuffer,
                                            IDeviceStorageBuffer* p_storageBuffer) {
  ZOR_CONTEXT_CHECK_3D_LAYER();
  // Capability 10, kept in entry 9, must have been reported as 1 by the device when setDevice read
  // its list.
  ZOR_CONTEXT_CHECK_ARGUMENT(hasCapability(10), "Draw3DVertexBuffer is not supported at device level", )
  ZOR_CONTEXT_CHECK_ARGUMENT(p_vertices != nullptr, "Vertex buffer is NULL", )
  ZOR_CONTEXT_CHECK_ARGUMENT(p_indices != nullptr, "Index buffer is NULL", )
  m_device->cmdDraw3DVertexBuffer(buffer, p_vertices, p_indices, p_first, p_count, p_transform, p_material,
                                  p_uniformBuffer, p_storageBuffer);
}

void GraphicsContext::cmdDraw3DClearDepthBuffer(const Rect<float>& p_rect, float p_depth) {
  ZOR_CONTEXT_CHECK_3D_LAYER();
  m_device->cmdDraw3DClearDepthBuffer(buffer, p_rect, p_depth);
}

// Opens the frame. From here until endFrameRendering layers can be played back, but not recorded,
// and text cannot be measured.
bool_t GraphicsContext::beginFrameRendering(const ColorRGBA<float>& p_clearColor, float p_clearDepth) {
  ZOR_CONTEXT_CHECK_INITIALIZED(FALSE)
  ZOR_CONTEXT_CHECK_DEVICE();
  ZOR_CONTEXT_CHECK_FRAME(FALSE, "This function cannot be called if the rendering already started", FALSE)
  if (!m_device->beginFrameRendering(p_clearColor, p_clearDepth)) {
    return FALSE;
  }
  // Set only after the device has begun, so a failed begin leaves the context outside the frame
  // and recording still works.
  getLevel().m_renderingStarted = TRUE;
  return TRUE;
}

// Closes the frame on the device, drops font faces that went unused, marks the frame as over and
// then runs the waiting callbacks. p_present is only handed to the device; the rest happens either
// way.
void GraphicsContext::endFrameRendering(bool_t p_present) {
  ZOR_CONTEXT_CHECK_INITIALIZED()
  ZOR_CONTEXT_CHECK_DEVICE();
  ZOR_CONTEXT_CHECK_FRAME(TRUE, "The rendering didn't started at all, unable to end", )
  m_device->endFrameRendering(p_present);
  GraphicsContextLevel& level = getLevel();
  // A face unused through the frame goes; the others wait for the next frame to be used again.
  if (level.m_fonts != nullptr) {
    List<String> unused;
    for (auto it = level.m_fonts->begin(); it != level.m_fonts->end(); ++it) {
      IDeviceFontFace* fontFace = static_cast<IDeviceFontFace*>(it->m_second);
      ZOR_ASSERT(fontFace != NULL);
      // A mark lasts for one frame. A face used in this frame is kept and unmarked, so unless
      // updateFontFaceForRendering marks it again it is removed at the end of the next one.
      if (fontFace->isUsed()) {
        fontFace->setUsed(FALSE);
      } else {
        // The keys are collected first and removed later, so the map is not changed while it is
        // being walked.
        unused.pushBack(it->m_first);
      }
    }
    // The recent entries may point to faces about to be removed, so they are cleared before the
    // removal. They are left alone when no face goes, which keeps the quick lookup working from
    // frame to frame.
    if (!unused.isEmpty()) {
      level.forgetRecentFontFaces();
    }
    for (auto it = unused.begin(); it != unused.end(); ++it) {
      (void)level.m_fonts->remove(*it);
    }
  }
  // Cleared before the callbacks run, so a callback may already use operations that are refused
  // inside a frame, such as recording a layer.
  level.m_renderingStarted = FALSE;
  // The frame's callbacks are taken out first: one that queues another queues it for the next frame.
  List<EndFrameCallback> callbacks;
  // The swap leaves the level's list empty and moves the waiting callbacks into the local one,
  // which the loop can walk even if a callback adds to the level's list.
  callbacks.swap(level.m_endFrameCallbacks);
  for (auto it = callbacks.begin(); it != callbacks.end(); ++it) {
    if (it->m_callback != nullptr) {
      it->m_callback(it->m_data);
    }
    // Released after the callback has used it, and also when there was no callback to run.
    if (it->m_data != nullptr) {
      it->m_data->release();
    }
  }
}

// Like the scissor and the display scaling, can be changed only outside a frame, so one frame is
// drawn with a single viewport as far as this context is concerned.
void GraphicsContext::setViewport(const Rect<int>& p_viewport) {
  ZOR_CONTEXT_CHECK_INITIALIZED()
  ZOR_CONTEXT_CHECK_DEVICE();
  ZOR_CONTEXT_CHECK_FRAME(FALSE, "Unable to change the viewport during frame rendering", )
  m_device->setViewport(p_viewport);
}

void GraphicsContext::setScissor(const Rect<int>& p_scissor) {
  ZOR_CONTEXT_CHECK_INITIALIZED()
  ZOR_CONTEXT_CHECK_DEVICE();
  ZOR_CONTEXT_CHECK_FRAME(FALSE, "Unable to change the scissor during frame rendering", )
  m_device->setScissor(p_scissor);
}

void GraphicsContext::setDisplayScaling(double p_scaling) {
  ZOR_CONTEXT_CHECK_INITIALIZED()
  ZOR_CONTEXT_CHECK_DEVICE();
  ZOR_CONTEXT_CHECK_FRAME(FALSE, "Unable to change display scaling during frame rendering", )
  m_device->setDisplayScaling(p_scaling);
}

// Needs an open frame, even though beginFrameRendering takes clear values of its own. A call
// outside a frame is logged and has no effect.
void GraphicsContext::clearColor(const ColorRGBA<float>& p_color) {
  ZOR_CONTEXT_CHECK_INITIALIZED()
  ZOR_CONTEXT_CHECK_DEVICE();
  ZOR_CONTEXT_CHECK_FRAME(TRUE, "Unable to draw if the rendering is not started before", )
  m_device->clearColor(p_color);
}

void GraphicsContext::clearDepth(float p_depth) {
  ZOR_CONTEXT_CHECK_INITIALIZED()
  ZOR_CONTEXT_CHECK_DEVICE();
  ZOR_CONTEXT_CHECK_FRAME(TRUE, "Unable to draw if the rendering is not started before", )
  m_device->clearDepth(p_depth);
}

// The filters work inside a frame only, between the same calls as the playback of layers, and
// reach the device at once without being recorded in a layer.
void GraphicsContext::drawFilterColorMask(const ColorRGBA<float>& p_color) {
  ZOR_CONTEXT_CHECK_INITIALIZED()
  ZOR_CONTEXT_CHECK_DEVICE();
  ZOR_CONTEXT_CHECK_FRAME(TRUE, "Unable to draw if the rendering is not started before", )
  m_device->drawFilterColorMask(p_color);
}

// The mask is required, and a null one is refused with a warning; p_value goes to the device as
// given.
void GraphicsContext::drawFilterImageMask(IDeviceImageTexture2D* p_mask, float p_value) {
  ZOR_CONTEXT_CHECK_INITIALIZED()
  ZOR_CONTEXT_CHECK_DEVICE();
  ZOR_CONTEXT_CHECK_FRAME(TRUE, "Unable to draw if the rendering is not started before", )
  ZOR_CONTEXT_CHECK_ARGUMENT(p_mask != nullptr, "The filter image texture is NULL", )
  m_device->drawFilterImageMask(p_mask, p_value);
}

// A radius of 0 or less is accepted quietly and draws nothing, so callers may pass a radius that
// shrinks to 0 without a test of their own.
void GraphicsContext::drawFilterGaussianBlur(float p_radius) {
  ZOR_CONTEXT_CHECK_INITIALIZED()
  ZOR_CONTEXT_CHECK_DEVICE();
  ZOR_CONTEXT_CHECK_FRAME(TRUE, "Unable to draw if the rendering is not started before", )
  if (p_radius > 0) {
    m_device->drawFilterGaussianBlur(p_radius);
  }
}

// Plays back a recorded layer. Recording is refused inside a frame and this call outside one, so a
// layer has to be recorded before the frame begins. The same layer may be drawn again in later
// frames without being recorded anew.
void GraphicsContext::draw2DRenderingLayer(IDraw2DRenderingLayer* p_layer) {
  ZOR_CONTEXT_CHECK_INITIALIZED()
  ZOR_CONTEXT_CHECK_DEVICE();
  ZOR_CONTEXT_CHECK_FRAME(TRUE, "Unable to draw if the rendering hasn't been started before", )
  ZOR_CONTEXT_CHECK_ARGUMENT(p_layer != nullptr, "Rendering layer is NULL", )
  m_device->execCommandBuffer2D(p_layer->getDeviceCommandBuffer2D(FALSE));
}

// The 3D counterpart of draw2DRenderingLayer; layers are sent to the device in the order of the
// calls, whichever kind they are.
void GraphicsContext::draw3DRenderingLayer(IDraw3DRenderingLayer* p_layer) {
  ZOR_CONTEXT_CHECK_INITIALIZED()
  ZOR_CONTEXT_CHECK_DEVICE();
  ZOR_CONTEXT_CHECK_FRAME(TRUE, "Unable to draw if the rendering hasn't been started before", )
  ZOR_CONTEXT_CHECK_ARGUMENT(p_layer != nullptr, "Rendering layer is NULL", )
  m_device->execCommandBuffer3D(p_layer->getDeviceCommandBuffer3D(FALSE));
}

// Queues a callback for the end of the current frame, or of the next one if none is open. No
// reference is added to p_data here, yet one is released after the callback or in release_This, so
// the caller hands over a reference of its own. Both arguments may be null, and the result is TRUE
// in every case.
bool_t GraphicsContext::pushBackEndFrameCallback(EndFrameCallback_FUNC p_callback, RefCountedData* p_data) {
  getLevel().m_endFrameCallbacks.pushBack(EndFrameCallback{p_callback, p_data});
  return TRUE;
}

}  // namespace zor
