// The Vulkan device's text: font faces over the system faces, one image texture made from each
// glyph bitmap, the measurement and hit testing of bitmap text, and the recording of text
// commands with their descriptor sets. Path text is neither measured nor drawn on this device;
// the end of a command buffer builds and draws the text commands (vulkan_command_buffer_2d.cpp).
#include "lib_modules/zor_lib_vulkan/vulkan_command_buffer_2d.h"
#include "lib_modules/zor_lib_vulkan/vulkan_font_face.h"
#include "lib_modules/zor_lib_vulkan/vulkan_graphics_device.h"
#include "lib_modules/zor_lib_vulkan/vulkan_image_texture_2d.h"
#include "lib_modules/zor_lib_vulkan/vulkan_material.h"
#include "lib_modules/zor_lib_vulkan/vulkan_text_command.h"
#include "lib_modules/zor_lib_vulkan/vulkan_uniform_buffer.h"
#include "zor_common/base/log.h"
#include "zor_common/records/text_page.h"

namespace zor {

namespace {

// A glyph's own texture, filled from its bitmap at the bitmap's size.
IDeviceImageTexture2D* makeGlyphTexture(void* p_device, GlyphBitmapInfo* p_bitmap, Rect<float>&) {
  // Without a bitmap there is nothing to upload, so the glyph gets no texture.
  // cmdDraw2DTextPrepareResources passes over glyphs that have none. The rectangle argument is
  // left unnamed and unchanged, because each texture holds a single glyph.
  IImage* bitmap = p_bitmap->m_image;
  if (bitmap == nullptr) {
    return nullptr;
  }
  VulkanImageTexture2D* texture = new VulkanImageTexture2D();
  // The void pointer must have been made from a VulkanGraphicsDevice pointer, as
  // updateDeviceFontFaceUsedGlyphs does by passing this; a pointer to one of its bases would not
  // be converted back correctly.
  texture->setGraphicsDevice(static_cast<VulkanGraphicsDevice*>(p_device));
  // Covers the bitmap from corner to corner: a 12 by 18 bitmap gives (0, 0, 12, 18).
  const Rect<int> whole(0, 0, static_cast<int>(bitmap->getWidth()), static_cast<int>(bitmap->getHeight()));
  if (!texture->update(0, 0, PixelFormatEnum::NONE, whole, nullptr, bitmap, 0, 0)) {
    // A texture whose upload failed is released here, so the caller sees either a filled texture
    // or nullptr.
    texture->release();
    return nullptr;
  }
  return texture;
}

}  // namespace

// Creates the face through the shared helper from m_fonts, the same font source that
// updateDeviceFontFaceUsedGlyphs passes when glyphs are added.
IDeviceFontFace* VulkanGraphicsDevice::createDeviceFontFace(const FontDescription& p_description) {
  return zor_createDeviceFontFace<VulkanFontFace>(m_conventions, ZOR_FUNCTION, m_fonts, p_description);
}

bool_t VulkanGraphicsDevice::deleteDeviceFontFace(IDeviceFontFace* p_face) {
  return zor_deleteDeviceFontFace<VulkanFontFace>(m_conventions, ZOR_FUNCTION, p_face, ZOR_VULKAN_FONT_FACE_CLASS_GUID);
}

// Supplies the shared glyph update with makeGlyphTexture and this as its device argument. The two
// belong together, because makeGlyphTexture casts that argument back to this class. Textures have
// to exist before cmdDraw2DTextPrepareResources, which reads them from the face.
bool_t VulkanGraphicsDevice::updateDeviceFontFaceUsedGlyphs(IDeviceFontFace* p_face,
                                                            const HashMap<uint32_t, uint32_t>& p_usedGlyphs) {
  return zor_updateDeviceFaceUsedGlyphs<VulkanFontFace>(m_conventions, ZOR_FUNCTION, m_fonts, p_face,
                                                        ZOR_VULKAN_FONT_FACE_CLASS_GUID, p_usedGlyphs,
                                                        &makeGlyphTexture, this);
}

// The class GUID and the template argument must name the same face class, since the shared
// measurement works on the face as a VulkanFontFace.
const char* VulkanGraphicsDevice::calculateTextExtentsBitmapRendering(IDeviceFontFace* p_face, const char* p_text,
                                                                      size_t p_length, const char* p_glyphText,
                                                                      float p_maxWidth, TextExtents& p_extents) {
  return zor_measureDeviceFaceText<VulkanFontFace>(m_conventions, ZOR_FUNCTION, p_face,
      ZOR_VULKAN_FONT_FACE_CLASS_GUID, p_text, p_length, p_glyphText, p_maxWidth, FALSE, p_extents);
}

// Always goes to the shared refusal, whatever the text. The unnamed parameters are not used, so
// the extents keep the caller's values.
const char* VulkanGraphicsDevice::calculateTextExtentsPathRendering(IDeviceFontFace* p_face, const char* p_text,
                                                                    size_t, const char*, float, TextExtents&) {
  return zor_refuseDevicePathTextMeasurement(m_conventions, ZOR_FUNCTION, p_face, p_text);
}

// Hit testing works on the face and the text alone, with no command buffer or recorded command
// needed. The answer is the return value together with p_offset.
bool_t VulkanGraphicsDevice::pointInTextToRender(IDeviceFontFace* p_face, const Vector2<float>& p_position,
                                                 const char* p_text, size_t p_length, const char* p_glyphText,
                                                 const Vector2<float>& p_point, float p_lineHeight,
                                                 uint32_t& p_offset) {
  return zor_pointInDeviceFaceText<VulkanFontFace>(m_conventions, ZOR_FUNCTION, p_face,
      ZOR_VULKAN_FONT_FACE_CLASS_GUID, p_position, p_text, p_length, p_glyphText, p_point, p_lineHeight, p_offset);
}

// Common entry check of the methods that work on a recorded text command. It returns the command
// as its Vulkan class, or nullptr if the buffer or command is refused, in which case the callers
// stop without changing anything.
VulkanDraw2DTextCommand* VulkanGraphicsDevice::findTextCommand(const char* p_function,
                                                                IDeviceCommandBuffer2D* p_buffer,
                                                                DeviceDraw2DTextCommand* p_command) const {
  // The class is tested first, with null counting as not of the class, so that the static_cast at
  // the end is reached only after checkTextCommand has seen the result.
  const bool_t ofClass =
      p_command != nullptr && p_command->findClassGUID(ZOR_VULKAN_DRAW_2D_TEXT_COMMAND_CLASS_GUID) ? TRUE : FALSE;
  if (!m_conventions.checkTextCommand(p_function, p_buffer, ZOR_VULKAN_COMMAND_BUFFER_2D_CLASS_GUID, p_command,
                                      ofClass)) {
    return nullptr;
  }
  return static_cast<VulkanDraw2DTextCommand*>(p_command);
}

// Records the text and its attributes as a command, without creating descriptor sets or placing
// glyphs. cmdDraw2DTextPrepareResources must follow, and only then can the bitmap rendering,
// cursor and selection calls add geometry to the returned command.
DeviceDraw2DTextCommand* VulkanGraphicsDevice::cmdDraw2DText(
    IDeviceCommandBuffer2D* p_buffer, const char* p_text, size_t p_length, TextIndentationEnum p_indentation,
    const FontDescription* p_font, const TextPage* p_page, const Rect<float>* p_bounds,
    const Matrix3x3<float>* p_transform, IDeviceUniformBuffer* p_uniformBuffer, IDrawingAttribute* p_fill,
    IDrawingAttribute* p_stroke, IDrawingAttribute* p_cursor, IDrawingAttribute* p_selection) {
  if (!m_conventions.checkRecording(ZOR_FUNCTION, p_buffer, ZOR_VULKAN_COMMAND_BUFFER_2D_CLASS_GUID, FALSE)) {
    return nullptr;
  }
  VulkanDraw2DTextCommand* command = zor_recordDeviceTextCommand<VulkanDraw2DTextCommand>(
      p_buffer, p_text, p_length, p_indentation, p_font, p_page, p_bounds, p_transform, p_uniformBuffer, p_fill,
      p_stroke, p_cursor, p_selection);
  command->setDevice(m_conventions.getOwner());
  return command;
}

// Builds one descriptor set for each used glyph that has a texture, plus one each for the caret
// and the selection when they are wanted, all from a pool owned by the command. The font face is
// stored last, and cmdDraw2DTextBitmapRendering refuses a command without one, so a preparation
// that stops early leads to no glyphs being placed.
void VulkanGraphicsDevice::cmdDraw2DTextPrepareResources(IDeviceCommandBuffer2D* p_buffer,
                                                         DeviceDraw2DTextCommand* p_command, IDeviceFontFace* p_face,
                                                         const HashMap<uint32_t, uint32_t>& p_usedGlyphs) {
  if (!m_conventions.checkInitialized(
          ZOR_FUNCTION, "This graphics device has not been initialized yet. Unable to prepare resources")) {
    return;
  }
  VulkanDraw2DTextCommand* command = findTextCommand(ZOR_FUNCTION, p_buffer, p_command);
  if (command == nullptr) {
    return;
  }
  if (p_face == nullptr) {
    m_conventions.warn(ZOR_FUNCTION, "The argument fontFace is NULL. Unable to prepare resources");
    return;
  }
  // The face's glyph textures are bound into descriptor sets of this device, and Vulkan objects
  // cannot be used across devices.
  if (p_face->getGraphicsDevice(FALSE) != m_conventions.getOwner()) {
    m_conventions.warn(ZOR_FUNCTION,
                       "Device font face has been created by a different graphics device. Unable to prepare resources");
    return;
  }
  m_conventions.assertClass(ZOR_FUNCTION, p_face, ZOR_VULKAN_FONT_FACE_CLASS_GUID, "p_fontFace",
                            DeviceResourceKindEnum::FONT_FACE);
  // A non-null pool marks a prepared command. Going on would overwrite the handle and the sets
  // that the command already refers to.
  if (command->m_descriptorPool != VK_NULL_HANDLE) {
    // The graphics module prepares a command once; a second preparation keeps the first.
    m_conventions.warn(ZOR_FUNCTION, "Vulkan text command has been prepared before. Unable to prepare resources");
    return;
  }
  VulkanFontFace* face = dynamic_cast<VulkanFontFace*>(p_face);
  VulkanUniformBuffer* environment =
      static_cast<VulkanCommandBuffer2D*>(p_buffer)->m_environmentDeviceUniformBuffer;
  // The command's own uniform buffer takes precedence; without one, the transform buffer shared
  // across the device is used.
  VulkanUniformBuffer* transform = zor_getVulkanUniformBuffer(command->getUniformBuffer(FALSE));
  if (transform == nullptr) {
    transform = m_transformDeviceUniformBuffer.m_resource;
  }
  IDrawingAttribute* fill = command->getFillAttribute(FALSE);
  IDrawingAttribute* cursor = command->getCursorAttribute(FALSE);
  IDrawingAttribute* selection = command->getSelectionAttribute(FALSE);
  const TextPage* page = command->getTextPage();
  // A caret needs both the page to enable it and an attribute with a Vulkan material. Otherwise no
  // set is made, and the later methods take the null m_caretSet as the sign to draw none.
  const bool_t withCaret = page != nullptr && page->m_enableCursor && zor_getVulkanMaterial(cursor) != nullptr;
  const bool_t withSelection =
      page != nullptr && page->m_enableSelection && zor_getVulkanMaterial(selection) != nullptr;
  // Counts every used glyph, even those that turn out to have no texture, so the pool may be
  // larger than needed but never too small. 40 glyphs with caret and selection give 42.
  const uint32_t n = static_cast<uint32_t>(p_usedGlyphs.getSize()) + (withCaret ? 1 : 0) + (withSelection ? 1 : 0);
  // Vulkan does not allow a pool of zero sets. The face is still stored, so that placing a run on
  // this command is not refused.
  if (n == 0) {
    command->setFontFace(face);
    return;
  }
  // Vulkan counts descriptors for the whole pool, not per set, hence the factor n. For 42 sets
  // that is 126 uniform buffers, 126 storage buffers and 420 image samplers.
  const VkDescriptorPoolSize sizes[3] = {{VK_DESCRIPTOR_TYPE_UNIFORM_BUFFER, 3 * n},
                                         {VK_DESCRIPTOR_TYPE_STORAGE_BUFFER, 3 * n},
                                         {VK_DESCRIPTOR_TYPE_COMBINED_IMAGE_SAMPLER, 10 * n}};
  VkDescriptorPoolCreateInfo poolInfo = {};
  poolInfo.sType = VK_STRUCTURE_TYPE_DESCRIPTOR_POOL_CREATE_INFO;
  // Permits sets to be freed one by one; without this flag they could only go with a reset or the
  // destruction of the pool.
  poolInfo.flags = VK_DESCRIPTOR_POOL_CREATE_FREE_DESCRIPTOR_SET_BIT;
  poolInfo.maxSets = n;
  poolInfo.poolSizeCount = 3;
  poolInfo.pPoolSizes = sizes;
  const VkResult result = m_vk.vkCreateDescriptorPool(m_device, &poolInfo, nullptr, &command->m_descriptorPool);
  if (result != VK_SUCCESS) {
    ZOR_LOG_WARN("vkCreateDescriptorPool returned error: 0x%X", static_cast<unsigned int>(result));
    // Makes sure that a failed creation leaves the command looking unprepared, so the check above
    // does not refuse another attempt.
    command->m_descriptorPool = VK_NULL_HANDLE;
    return;
  }
  command->m_descriptorSets.resize(n);
  // Every slot starts null because glyphs without a texture leave theirs unfilled.
  for (uint32_t i = 0; i < n; ++i) {
    command->m_descriptorSets[i] = VK_NULL_HANDLE;
  }
  const VkDescriptorPool pool = command->m_descriptorPool;
  uint32_t unusedWidth = 0;
  uint32_t unusedHeight = 0;
  // The fill attribute is optional; the glyph sets then get a null block. It is looked up once, as
  // all glyphs share the same fill.
  VulkanUniformBuffer* fillBlock =
      fill != nullptr ? zor_getVulkanUniformBuffer(fill->getDeviceUniformBuffer(FALSE)) : nullptr;
  uint32_t i = 0;
  // i advances with the iterator even when a glyph is skipped, so each glyph keeps its own slot
  // and i equals the number of used glyphs after the loop. That is the first slot free for the
  // caret.
  for (HashMap<uint32_t, uint32_t>::const_iterator it = p_usedGlyphs.beginConst(); it != p_usedGlyphs.endConst();
       ++it, ++i) {
    const DeviceGlyph* glyph = face->getGlyph(it->m_first);
    VulkanImageTexture2D* texture =
        glyph != nullptr ? dynamic_cast<VulkanImageTexture2D*>(glyph->m_texture) : nullptr;
    if (texture == nullptr) {
      // Its characters are not drawn.
      continue;
    }
    if (!initDescriptorSetForMaterial(environment, transform, fillBlock, unusedWidth, unusedHeight, fill, pool,
                                      command->m_descriptorSets[i], nullptr, nullptr, nullptr, nullptr, texture)) {
      return;
    }
    // A code point is listed only after its set is ready, so the quads and m_glyphSets agree on
    // which glyphs can be drawn.
    command->m_glyphQuads.listCodePoint(it->m_first);
    static_cast<void>(command->m_glyphSets.pushBack(it->m_first, command->m_descriptorSets[i], nullptr));
  }
  // The caret takes the slot after the glyphs, slot 40 for 40 glyphs. Its set is built from the
  // cursor attribute and its own uniform block, without a glyph texture.
  if (withCaret) {
    if (!initDescriptorSetForMaterial(environment, transform,
                                      zor_getVulkanUniformBuffer(cursor->getDeviceUniformBuffer(FALSE)), unusedWidth,
                                      unusedHeight, cursor, pool, command->m_descriptorSets[i], nullptr, nullptr)) {
      return;
    }
    command->m_caretSet = command->m_descriptorSets[i];
    // Holds until a caret is actually placed; cmdDraw2DTextBitmapRendering and
    // cmdDraw2DTextInsertCursor then set the offset to 0.
    command->m_caretQuadOffset = -2;
    // Moves on to the slot for the selection, which would otherwise overwrite the caret's set.
    // Without a caret the selection takes the slot right after the glyphs.
    ++i;
  }
  if (withSelection) {
    if (!initDescriptorSetForMaterial(environment, transform,
                                      zor_getVulkanUniformBuffer(selection->getDeviceUniformBuffer(FALSE)),
                                      unusedWidth, unusedHeight, selection, pool, command->m_descriptorSets[i],
                                      nullptr, nullptr)) {
      return;
    }
    command->m_selectionSet = command->m_descriptorSets[i];
  }
  // Reached only when every wanted set was built, which makes the stored face the sign of a
  // complete preparation.
  command->setFontFace(face);
}

// Places one run of text into a prepared command. The shared placement passes glyph quads to the
// command through the sink function and reports cursor and selection positions through the pointer
// arguments. Nothing is drawn here, as the quads wait for the end of the command buffer.
void VulkanGraphicsDevice::cmdDraw2DTextBitmapRendering(
    IDeviceCommandBuffer2D* p_buffer, DeviceDraw2DTextCommand* p_command, const Vector2<float>& p_position,
    const Rect<float>& p_clip, const char* p_text, size_t p_length, const char* p_glyphText, const char* p_cursor,
    bool_t p_makeRect, bool_t p_trackCursor, bool_t* p_cursorFound, float* p_cursorX, bool_t p_selection,
    const char* p_selectionStart, const char* p_selectionEnd, float* p_selectionMinX, float* p_selectionMaxX,
    bool_t* p_selectionFound, float p_cursorY, float p_cursorHeight) {
  VulkanDraw2DTextCommand* command = findTextCommand(ZOR_FUNCTION, p_buffer, p_command);
  if (command == nullptr) {
    return;
  }
  // The face is missing when preparation was never done or stopped early, so there would be no
  // complete group of sets for the quads.
  if (command->getFontFace() == nullptr) {
    m_conventions.warn(ZOR_FUNCTION, "Vulkan text command has NULL font face");
    return;
  }
  zor_placeDeviceTextCommandRun(*command, &zor_sinkDeviceTextGlyphQuad<VulkanDraw2DTextCommand>, p_position, p_clip,
                                p_text, p_length, p_glyphText, p_cursor, p_makeRect, p_trackCursor, p_cursorFound,
                                p_cursorX, p_selection, p_selectionStart, p_selectionEnd, p_selectionMinX,
                                p_selectionMaxX, p_selectionFound, p_cursorY, p_cursorHeight);
  // A caret is kept only where the command has the set to draw it with.
  if (command->m_caretSet == VK_NULL_HANDLE) {
    command->m_caret.m_present = FALSE;
  } else if (command->m_caret.m_present) {
    // Marks the caret as having a quad, replacing the value set during preparation.
    command->m_caretQuadOffset = 0;
  }
}

// Places a caret directly from a position, without laying out any text. It does nothing if no
// rectangle is asked for or if preparation made no caret set.
void VulkanGraphicsDevice::cmdDraw2DTextInsertCursor(IDeviceCommandBuffer2D* p_buffer,
                                                     DeviceDraw2DTextCommand* p_command,
                                                     const Vector2<float>& p_position, const Rect<float>& p_clip,
                                                     bool_t p_makeRect, float p_cursorY, float p_cursorHeight) {
  VulkanDraw2DTextCommand* command = findTextCommand(ZOR_FUNCTION, p_buffer, p_command);
  if (command == nullptr || !p_makeRect || command->m_caretSet == VK_NULL_HANDLE) {
    return;
  }
  // The caret starts one unit left of the given position, so position 50 puts it at 49.
  zor_placeDeviceTextCaret(command->m_caret, p_position.x - 1, p_cursorY, p_cursorHeight, p_clip);
  command->m_caretQuadOffset = 0;
}

// Adds one selection rectangle; repeated calls add further ones, as for a selection over several
// lines. Commands prepared without a selection set ignore the call.
void VulkanGraphicsDevice::cmdDraw2DTextInsertSelectionRect(IDeviceCommandBuffer2D* p_buffer,
                                                            DeviceDraw2DTextCommand* p_command,
                                                            const Rect<float>& p_rect) {
  VulkanDraw2DTextCommand* command = findTextCommand(ZOR_FUNCTION, p_buffer, p_command);
  if (command == nullptr || command->m_selectionSet == VK_NULL_HANDLE) {
    return;
  }
  // The index is taken before the rectangle is appended, so it names the new entry: with two
  // selections present, 2 is stored and the rectangle becomes element 2. Swapping the two lines
  // would make it point one past the end.
  command->m_selectionIndices.pushBack(static_cast<uint32_t>(command->m_selections.getSize()));
  command->m_selections.pushBack(zor_makeDeviceTextSelection(p_rect));
}

}  // namespace zor
