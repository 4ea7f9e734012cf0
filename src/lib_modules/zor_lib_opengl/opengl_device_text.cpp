// The OpenGL device's text: font faces over the system faces, glyph bitmaps packed into the
// faces' atlases, and the recording of text commands. It draws bitmap text only; the execution
// builds and draws a text command's glyph vertices (opengl_device_2d.cpp).
#include "lib_modules/zor_lib_opengl/opengl_device.h"
#include "lib_modules/zor_lib_opengl/opengl_font_face.h"
#include "lib_modules/zor_lib_opengl/opengl_text_command.h"
#include "zor_common/base/log.h"

namespace zor {

namespace {

// Records text as per-command data that is turned into vertices later. A font face joins a system
// face to glyphs whose bitmaps it places in its atlases through the callback here. For a command,
// cmdDraw2DTextPrepareResources has to come first, as it sets the face and resets the glyph index
// lists; cmdDraw2DTextBitmapRendering then walks each run and collects quads. Caret and selection
// rectangles gather in the same command. These steps find their command through findTextCommand,
// which yields nothing while a frame is rendering.
IDeviceImageTexture2D* placeGlyph(void* p_face, GlyphBitmapInfo* p_bitmap, Rect<float>& p_textureRect) {
  return static_cast<OpenGLFontFace*>(p_face)->placeGlyphBitmap(p_bitmap->m_image, p_textureRect);
}

// Called back for glyphs of a run. The quad goes into one common array and its position into the
// list of its code point, so quads can be reached glyph by glyph. A code point without a list is
// left out altogether.
void recordGlyphQuad(void* p_command, uint32_t p_codePoint, const DeviceGlyph&, const Rect<float>& p_quad) {
  OpenGLDraw2DTextCommand* command = static_cast<OpenGLDraw2DTextCommand*>(p_command);
  Array<uint32_t>* indices = command->findGlyphIndices(p_codePoint);
  if (indices == nullptr) {
    return;
  }
  // The index is taken before the quad is added, so the current size is the slot the quad is about
  // to fill: with 5 quads stored, index 5 is noted and the array grows to 6. Swapping the two
  // lines would shift each index by one.
  indices->pushBack(static_cast<uint32_t>(command->m_glyphQuads.getSize()));
  command->m_glyphQuads.pushBack(p_quad);
}

OpenGLFontFace* asFace(IDeviceFontFace* p_face) { return dynamic_cast<OpenGLFontFace*>(p_face); }

}  // namespace

// The system face comes from m_fonts by description. If none is found, the new wrapper is released
// and null is returned, so a face that is handed out has its system face and size metrics set.
IDeviceFontFace* OpenGLDevice::createDeviceFontFace(const FontDescription& p_description) {
  if (!m_conventions.checkInitialized(ZOR_FUNCTION)) {
    return nullptr;
  }
  OpenGLFontFace* face = new OpenGLFontFace();
  face->setGraphicsDevice(m_conventions.getOwner());
  face->setDescription(p_description);
  FontFace system = m_fonts.acquireFontFace(ZOR_FUNCTION, p_description);
  if (system == nullptr) {
    face->release();
    return nullptr;
  }
  face->setSystemFace(system);
  FontSizeMetrics metrics;
  m_fonts.readFontSizeMetrics(system, p_description.m_size, metrics);
  face->setFontSizeMetrics(metrics);
  return face;
}

bool_t OpenGLDevice::deleteDeviceFontFace(IDeviceFontFace* p_face) {
  // The class id guards the callback, which uses the result of asFace without a null test.
  return zor_deleteDeviceResource(m_conventions, ZOR_FUNCTION, DeviceResourceOperationEnum::DELETE_FONT_FACE, p_face,
                                  ZOR_OPENGL_FONT_FACE_CLASS_GUID,
                                  [](IDeviceFontFace* p_resource) { asFace(p_resource)->resetFontFace(); });
}

bool_t OpenGLDevice::updateDeviceFontFaceUsedGlyphs(IDeviceFontFace* p_face,
                                                    const HashMap<uint32_t, uint32_t>& p_usedGlyphs) {
  if (!m_conventions.checkResource(ZOR_FUNCTION, DeviceResourceOperationEnum::UPDATE_FONT_FACE_USED_GLYPHS, p_face,
                                   ZOR_OPENGL_FONT_FACE_CLASS_GUID)) {
    return FALSE;
  }
  OpenGLFontFace* face = asFace(p_face);
  // The face travels to placeGlyph as an untyped pointer. It must be passed as OpenGLFontFace*,
  // the exact type placeGlyph casts back to, because a cast from void* makes no adjustment for
  // base classes.
  return m_fonts.updateUsedGlyphs(ZOR_FUNCTION, face->getDescription(), face->getSystemFace(), face->getGlyphs(),
                                  p_usedGlyphs, &placeGlyph, face);
}

// Common gate for the steps that follow cmdDraw2DText. It gives null without a warning if the
// device is uninitialized, a frame is rendering, or the buffer or command is missing or of another
// class, and callers then simply return.
OpenGLDraw2DTextCommand* OpenGLDevice::findTextCommand(IDeviceCommandBuffer2D* p_buffer,
                                                       DeviceDraw2DTextCommand* p_command) const {
  const DeviceState& state = m_conventions.getState();
  // The buffer's class id must be equal, while the command is asked through findClassGUID. Both
  // tests come before the static_cast, which checks nothing itself.
  if (!state.m_initialized || state.m_frameRendering || p_buffer == nullptr || p_command == nullptr ||
      p_buffer->getClassGUID() != ZOR_OPENGL_COMMAND_BUFFER_2D_CLASS_GUID ||
      !p_command->findClassGUID(ZOR_OPENGL_DRAW_2D_TEXT_COMMAND_CLASS_GUID)) {
    return nullptr;
  }
  return static_cast<OpenGLDraw2DTextCommand*>(p_command);
}

// Makes the command that the later steps fill in. It tests the same device and buffer conditions
// as findTextCommand, but with a warning for each, since no command exists yet to look up.
// Recording is refused during rendering.
DeviceDraw2DTextCommand* OpenGLDevice::cmdDraw2DText(
    IDeviceCommandBuffer2D* p_buffer, const char* p_text, size_t p_length, TextIndentationEnum p_indentation,
    const FontDescription* p_font, const TextPage* p_page, const Rect<float>* p_bounds,
    const Matrix3x3<float>* p_transform, IDeviceUniformBuffer* p_uniformBuffer, IDrawingAttribute* p_fill,
    IDrawingAttribute* p_stroke, IDrawingAttribute* p_cursor, IDrawingAttribute* p_selection) {
  if (!m_conventions.checkInitialized(ZOR_FUNCTION)) {
    return nullptr;
  }
  if (m_conventions.getState().m_frameRendering) {
    m_conventions.warn(ZOR_FUNCTION, "This operation cannot be performed during the rendering");
    return nullptr;
  }
  if (p_buffer == nullptr || p_buffer->getClassGUID() != ZOR_OPENGL_COMMAND_BUFFER_2D_CLASS_GUID) {
    m_conventions.warn(ZOR_FUNCTION, "The argument commandBuffer is NULL or is not an OpenGL command buffer 2D");
    return nullptr;
  }
  // The template argument decides the command's concrete class, which findTextCommand later relies
  // on for its cast.
  return zor_recordDeviceTextCommand<OpenGLDraw2DTextCommand>(p_buffer, p_text, p_length, p_indentation, p_font, p_page,
      p_bounds, p_transform, p_uniformBuffer, p_fill, p_stroke, p_cursor, p_selection);
}

void OpenGLDevice::cmdDraw2DTextPrepareResources(IDeviceCommandBuffer2D* p_buffer,
                                                 DeviceDraw2DTextCommand* p_command, IDeviceFontFace* p_face,
                                                 const HashMap<uint32_t, uint32_t>& p_usedGlyphs) {
  OpenGLDraw2DTextCommand* command = findTextCommand(p_buffer, p_command);
  if (command == nullptr || p_face == nullptr) {
    return;
  }
  // The glyph atlases are textures of the face's own device, so a face from another device cannot
  // serve this command.
  if (p_face->getGraphicsDevice(FALSE) != m_conventions.getOwner()) {
    m_conventions.warn(ZOR_FUNCTION,
                       "Device font face has been created by a different graphics device. Unable to prepare resources");
    return;
  }
  m_conventions.assertClass(ZOR_FUNCTION, p_face, ZOR_OPENGL_FONT_FACE_CLASS_GUID, "p_fontFace",
                            DeviceResourceKindEnum::FONT_FACE);
  // New face and new index lists make earlier vertices out of date, hence the rebuild mark. The
  // lists must cover the code points to be drawn, because recordGlyphQuad skips a glyph that has
  // none.
  command->m_rebuild = TRUE;
  command->setFontFace(asFace(p_face));
  command->resetGlyphIndices(p_usedGlyphs);
}

// Adds one run of text to the command. Quads are appended to m_glyphQuads, so several runs can
// build up in one command.
void OpenGLDevice::cmdDraw2DTextBitmapRendering(
    IDeviceCommandBuffer2D* p_buffer, DeviceDraw2DTextCommand* p_command, const Vector2<float>& p_position,
    const Rect<float>& p_clip, const char* p_text, size_t p_length, const char* p_glyphText, const char* p_cursor,
    bool_t p_makeRect, bool_t p_trackCursor, bool_t* p_cursorFound, float* p_cursorX, bool_t p_selection,
    const char* p_selectionStart, const char* p_selectionEnd, float* p_selectionMinX, float* p_selectionMaxX,
    bool_t* p_selectionFound, float p_cursorY, float p_cursorHeight) {
  OpenGLDraw2DTextCommand* command = findTextCommand(p_buffer, p_command);
  if (command == nullptr) {
    return;
  }
  // Set before the face is checked, so the command is marked for rebuilding even when the run is
  // then rejected.
  command->m_rebuild = TRUE;
  if (command->getFontFace() == nullptr) {
    m_conventions.warn(ZOR_FUNCTION, "OpenGL text command has NULL font face");
    return;
  }
  DeviceTextRun run = zor_makeDeviceTextRun(p_position, p_clip, p_text, p_length, p_glyphText, p_cursor, p_makeRect,
                                            p_trackCursor, p_cursorFound, p_cursorX, p_selection, p_selectionStart,
                                            p_selectionEnd, p_selectionMinX, p_selectionMaxX, p_selectionFound,
                                            p_cursorY, p_cursorHeight);
  // Whether a cursor or selection can be painted depends on the command's attributes, not on the
  // arguments, so these two flags are filled in after the run is made.
  run.m_hasCursorAttribute = command->getCursorAttribute(FALSE) != nullptr ? TRUE : FALSE;
  run.m_hasSelectionAttribute = command->getSelectionAttribute(FALSE) != nullptr ? TRUE : FALSE;
  // The walk reports glyphs through recordGlyphQuad, with the command as its untyped context, and
  // gets the command's m_caret to work on directly.
  zor_walkDeviceTextRun(command->getFontFace()->getGlyphs(), run, command->m_caret, &recordGlyphQuad, command);
}

// Places a caret without walking any text. With p_makeRect false the command is left untouched,
// including a caret set earlier.
void OpenGLDevice::cmdDraw2DTextInsertCursor(IDeviceCommandBuffer2D* p_buffer, DeviceDraw2DTextCommand* p_command,
                                             const Vector2<float>& p_position, const Rect<float>& p_clip,
                                             bool_t p_makeRect, float p_cursorY, float p_cursorHeight) {
  OpenGLDraw2DTextCommand* command = findTextCommand(p_buffer, p_command);
  if (command == nullptr || !p_makeRect) {
    return;
  }
  command->m_caret.m_present = TRUE;
  // The caret starts one unit left of the position, so 100 gives 99. A second call replaces the
  // first caret, whereas selection rectangles accumulate.
  command->m_caret.m_rect = zor_makeDeviceTextCaret(p_position.x - 1, p_cursorY, p_cursorHeight, p_clip);
}

void OpenGLDevice::cmdDraw2DTextInsertSelectionRect(IDeviceCommandBuffer2D* p_buffer,
                                                    DeviceDraw2DTextCommand* p_command, const Rect<float>& p_rect) {
  OpenGLDraw2DTextCommand* command = findTextCommand(p_buffer, p_command);
  if (command == nullptr) {
    return;
  }
  command->m_selections.pushBack(zor_makeDeviceTextSelection(p_rect));
}

const char* OpenGLDevice::calculateTextExtentsBitmapRendering(IDeviceFontFace* p_face, const char* p_text,
                                                              size_t p_length, const char* p_glyphText,
                                                              float p_maxWidth, TextExtents& p_extents) {
  // The template argument and the class id must name the same face class, as they do in
  // pointInTextToRender.
  return zor_measureDeviceFaceText<OpenGLFontFace>(m_conventions, ZOR_FUNCTION, p_face,
      ZOR_OPENGL_FONT_FACE_CLASS_GUID, p_text, p_length, p_glyphText, p_maxWidth, FALSE, p_extents);
}

// Path rendering has no implementation for this device: each call warns, leaves the extents
// unchanged and returns the start of the text. A null face gets its own message.
const char* OpenGLDevice::calculateTextExtentsPathRendering(IDeviceFontFace* p_face, const char* p_text, size_t,
                                                            const char*, float, TextExtents&) {
  m_conventions.warn(ZOR_FUNCTION, p_face == nullptr ? "The argument fontFace is NULL. Unable to calculate text extents"
                                                     : "Path rendering is not supported");
  return p_text;
}

bool_t OpenGLDevice::pointInTextToRender(IDeviceFontFace* p_face, const Vector2<float>& p_position,
                                         const char* p_text, size_t p_length, const char* p_glyphText,
                                         const Vector2<float>& p_point, float p_lineHeight, uint32_t& p_offset) {
  // The hit test is left to the shared template, which takes the same position, text and line
  // height and reports through p_offset.
  return zor_pointInDeviceFaceText<OpenGLFontFace>(m_conventions, ZOR_FUNCTION, p_face,
      ZOR_OPENGL_FONT_FACE_CLASS_GUID, p_position, p_text, p_length, p_glyphText, p_point, p_lineHeight, p_offset);
}

}  // namespace zor
