// The software device's text: font faces over the system faces, glyph textures made from their
// bitmaps, the text command and its runs, and the painting of a recorded text command. Path text
// is measured and drawn with the face and size of its own font on every run, so what the layout
// measured is what the frame shows.
#include "lib_modules/zor_lib_cairo/cairo_font_face.h"
#include "lib_modules/zor_lib_cairo/cairo_graphics_device.h"
#include "lib_modules/zor_lib_cairo/cairo_image_texture_2d.h"
#include "lib_modules/zor_lib_cairo/cairo_material_source.h"
#include "lib_modules/zor_lib_cairo/cairo_text_command.h"
#include "zor_common/base/log.h"
#include "zor_common/object/cached_cast.h"

namespace zor {

namespace {

// Records text into CairoDraw2DTextCommand objects, measures it and paints it with cairo.
// cmdDraw2DText makes the command, the prepare call gives it a font face, and later calls add path
// runs, glyph images, selection rectangles and a caret; these pass through checkTextCommand, which
// refuses foreign buffers and commands. drawText then paints what was collected, from back to
// front: selections, outlined runs, glyph images, caret. A part whose drawing attribute has no
// device material is skipped, which is the test made here.
bool_t hasMaterial(IDrawingAttribute* p_attribute) {
  return p_attribute != nullptr && p_attribute->getDeviceMaterial(FALSE) != nullptr;
}

// Keeps the affine part only: elements 0, 1, 3 and 4 are the linear part, 6 and 7 the translation,
// and elements 2, 5 and 8 are dropped.
cairo_matrix_t toCairo(const Matrix3x3<float>& p_m) {
  cairo_matrix_t matrix;
  cairo_matrix_init(&matrix, p_m.getValue(0), p_m.getValue(1), p_m.getValue(3), p_m.getValue(4), p_m.getValue(6),
                    p_m.getValue(7));
  return matrix;
}

// Callback for updateDeviceFontFaceUsedGlyphs, which passes the device as the untyped pointer.
// That pointer must have been a CairoGraphicsDevice pointer, since the cast back is not checked.
// The pixels come from the bitmap's image, so the size and format arguments are left at zero and
// NONE. A failed update releases the texture and gives null.
IDeviceImageTexture2D* makeGlyphTexture(void* p_device, GlyphBitmapInfo* p_bitmap, Rect<float>&) {
  CairoImageTexture2D* texture = new CairoImageTexture2D();
  texture->setGraphicsDevice(static_cast<CairoGraphicsDevice*>(p_device));
  if (!texture->update(0, 0, PixelFormatEnum::NONE, 0, nullptr, p_bitmap->m_image, 0, 0)) {
    texture->release();
    return nullptr;
  }
  return texture;
}

// Callback for the shared run placement. It keeps only the corner of the quad, because drawText
// masks with the surface at its own size. A glyph without a texture or surface adds nothing.
void recordGlyphImage(void* p_command, uint32_t, const DeviceGlyph& p_glyph, const Rect<float>& p_quad) {
  const CairoImageTexture2D* texture = zor_cachedCast<const CairoImageTexture2D>(p_glyph.m_texture);
  if (texture == nullptr || texture->getSurface() == nullptr) {
    return;
  }
  static_cast<CairoDraw2DTextCommand*>(p_command)->addGlyphImage(texture->getSurface(),
                                                                  Vector2<float>(p_quad.x, p_quad.y));
}

CairoFontFace* asCairoFace(IDeviceFontFace* p_face) { return zor_cachedCast<CairoFontFace>(p_face); }

}  // namespace

IDeviceFontFace* CairoGraphicsDevice::createDeviceFontFace(const FontDescription& p_description) {
  CairoFontFace* face = zor_createDeviceFontFace<CairoFontFace>(m_conventions, ZOR_FUNCTION, m_fonts, p_description);
  if (face == nullptr) {
    return nullptr;
  }
  // The shared helper makes the device face and this step adds cairo's own face to it. If that
  // fails the face is released, so a caller does not receive one that cannot draw paths.
  if (!face->makeCairoFace(m_fonts.getFunctions())) {
    ZOR_LOG_WARN("Unable to create cairo font face");
    face->release();
    return nullptr;
  }
  return face;
}

bool_t CairoGraphicsDevice::deleteDeviceFontFace(IDeviceFontFace* p_face) {
  return zor_deleteDeviceFontFace<CairoFontFace>(m_conventions, ZOR_FUNCTION, p_face, ZOR_CAIRO_FONT_FACE_CLASS_GUID);
}

// Passes makeGlyphTexture together with this device, which comes back to it as p_device when a
// glyph needs a texture.
bool_t CairoGraphicsDevice::updateDeviceFontFaceUsedGlyphs(IDeviceFontFace* p_face,
                                                           const HashMap<uint32_t, uint32_t>& p_usedGlyphs) {
  return zor_updateDeviceFaceUsedGlyphs<CairoFontFace>(m_conventions, ZOR_FUNCTION, m_fonts, p_face,
                                                       ZOR_CAIRO_FONT_FACE_CLASS_GUID, p_usedGlyphs, &makeGlyphTexture,
                                                       this);
}

// Returns null when the checks fail, and the recording methods then leave without doing anything.
// The class is looked up before the checks so that they can report a wrong class, and the static
// cast at the end relies on their answer.
CairoDraw2DTextCommand* CairoGraphicsDevice::checkTextCommand(const char* p_function, IDeviceCommandBuffer2D* p_buffer,
                                                              DeviceDraw2DTextCommand* p_command) const {
  const bool_t ofClass =
      p_command != nullptr && p_command->findClassGUID(ZOR_CAIRO_DRAW_2D_TEXT_COMMAND_CLASS_GUID) ? TRUE : FALSE;
  if (!m_conventions.checkTextCommand(p_function, p_buffer, ZOR_CAIRO_COMMAND_BUFFER_2D_CLASS_GUID, p_command,
                                      ofClass)) {
    return nullptr;
  }
  return static_cast<CairoDraw2DTextCommand*>(p_command);
}

DeviceDraw2DTextCommand* CairoGraphicsDevice::cmdDraw2DText(
    IDeviceCommandBuffer2D* p_buffer, const char* p_text, size_t p_length, TextIndentationEnum p_indentation,
    const FontDescription* p_font, const TextPage* p_page, const Rect<float>* p_bounds,
    const Matrix3x3<float>* p_transform, IDeviceUniformBuffer* p_uniformBuffer, IDrawingAttribute* p_fill,
    IDrawingAttribute* p_stroke, IDrawingAttribute* p_cursor, IDrawingAttribute* p_selection) {
  if (!m_conventions.checkRecording(ZOR_FUNCTION, p_buffer, ZOR_CAIRO_COMMAND_BUFFER_2D_CLASS_GUID, FALSE)) {
    return nullptr;
  }
  return zor_recordDeviceTextCommand<CairoDraw2DTextCommand>(p_buffer, p_text, p_length, p_indentation, p_font, p_page,
      p_bounds, p_transform, p_uniformBuffer, p_fill, p_stroke, p_cursor, p_selection);
}

// A command without a face records no bitmap glyphs and paints no path runs, so for bitmap text
// this call has to come before the runs.
void CairoGraphicsDevice::cmdDraw2DTextPrepareResources(IDeviceCommandBuffer2D* p_buffer,
                                                        DeviceDraw2DTextCommand* p_command, IDeviceFontFace* p_face,
                                                        const HashMap<uint32_t, uint32_t>&) {
  CairoDraw2DTextCommand* command = checkTextCommand(ZOR_FUNCTION, p_buffer, p_command);
  if (command == nullptr ||
      !m_conventions.checkOwned(ZOR_FUNCTION, p_face, p_face != nullptr ? p_face->getGraphicsDevice(FALSE) : nullptr,
                                "The argument fontFace is NULL. Unable to prepare text resources",
                                "Device font face has been created by a different graphics device. Unable to prepare "
                                "text resources",
                                "p_fontFace", DeviceResourceKindEnum::FONT_FACE, ZOR_CAIRO_FONT_FACE_CLASS_GUID)) {
    return;
  }
  // The glyph textures already live in the face: the used glyphs were made before measuring.
  command->setFontFace(asCairoFace(p_face));
}

void CairoGraphicsDevice::cmdDraw2DTextBitmapRendering(
    IDeviceCommandBuffer2D* p_buffer, DeviceDraw2DTextCommand* p_command, const Vector2<float>& p_position,
    const Rect<float>& p_clip, const char* p_text, size_t p_length, const char* p_glyphText, const char* p_cursor,
    bool_t p_makeRect, bool_t p_trackCursor, bool_t* p_cursorFound, float* p_cursorX, bool_t p_selection,
    const char* p_selectionStart, const char* p_selectionEnd, float* p_selectionMinX, float* p_selectionMaxX,
    bool_t* p_selectionFound, float p_cursorY, float p_cursorHeight) {
  CairoDraw2DTextCommand* command = checkTextCommand(ZOR_FUNCTION, p_buffer, p_command);
  // Without a face there are no glyphs to walk.
  if (command == nullptr || command->getFontFace() == nullptr) {
    return;
  }
  // The shared helper walks the text and calls recordGlyphImage for the glyphs, so the command
  // gathers surfaces and positions here and nothing is painted until drawText.
  zor_placeDeviceTextCommandRun(*command, &recordGlyphImage, p_position, p_clip, p_text, p_length, p_glyphText,
                                p_cursor, p_makeRect, p_trackCursor, p_cursorFound, p_cursorX, p_selection,
                                p_selectionStart, p_selectionEnd, p_selectionMinX, p_selectionMaxX, p_selectionFound,
                                p_cursorY, p_cursorHeight);
}

// Keeps only the text and its position. The clip, cursor and selection arguments are ignored, and
// the results behind their pointers are not written, so a caller finds there what it had put in.
// The outlines are made later by drawText, with the face the command holds by then.
void CairoGraphicsDevice::cmdDraw2DTextPathRendering(IDeviceCommandBuffer2D* p_buffer,
                                                     DeviceDraw2DTextCommand* p_command,
                                                     const Vector2<float>& p_position, const Rect<float>&,
                                                     const char* p_text, size_t p_length, const char* p_glyphText,
                                                     const char*, bool_t, bool_t, bool_t*, float*, bool_t,
                                                     const char*, const char*, float*, float*, bool_t*, float,
                                                     float) {
  CairoDraw2DTextCommand* command = checkTextCommand(ZOR_FUNCTION, p_buffer, p_command);
  if (command == nullptr) {
    return;
  }
  CairoTextRun run;
  run.m_text = zor_getCairoRunText(p_text, p_length, p_glyphText);
  run.m_position = p_position;
  command->m_runs.pushBack(run);
}

void CairoGraphicsDevice::cmdDraw2DTextInsertCursor(IDeviceCommandBuffer2D* p_buffer,
                                                    DeviceDraw2DTextCommand* p_command,
                                                    const Vector2<float>& p_position, const Rect<float>& p_clip,
                                                    bool_t p_makeRect, float p_cursorY, float p_cursorHeight) {
  CairoDraw2DTextCommand* command = checkTextCommand(ZOR_FUNCTION, p_buffer, p_command);
  // Without p_makeRect the caller asks for no rectangle, and the caret already in the command
  // stays as it is.
  if (command == nullptr || !p_makeRect) {
    return;
  }
  // The caret starts one unit left of the text position: a position of 40 puts it at 39.
  zor_placeDeviceTextCaret(command->m_caret, p_position.x - 1, p_cursorY, p_cursorHeight, p_clip);
}

void CairoGraphicsDevice::cmdDraw2DTextInsertSelectionRect(IDeviceCommandBuffer2D* p_buffer,
                                                           DeviceDraw2DTextCommand* p_command,
                                                           const Rect<float>& p_rect) {
  CairoDraw2DTextCommand* command = checkTextCommand(ZOR_FUNCTION, p_buffer, p_command);
  if (command == nullptr) {
    return;
  }
  // Rectangles are added up, one for each call, and drawText fills them together.
  command->m_selections.pushBack(zor_makeDeviceTextSelection(p_rect));
}

const char* CairoGraphicsDevice::calculateTextExtentsBitmapRendering(IDeviceFontFace* p_face, const char* p_text,
                                                                     size_t p_length, const char* p_glyphText,
                                                                     float p_maxWidth, TextExtents& p_extents) {
  return zor_measureDeviceFaceText<CairoFontFace>(m_conventions, ZOR_FUNCTION, p_face,
      ZOR_CAIRO_FONT_FACE_CLASS_GUID, p_text, p_length, p_glyphText, p_maxWidth, TRUE, p_extents);
}

// Measures with the same face selection as drawText, on whichever context pathContext gives, so it
// also works outside a frame. The width limit is ignored and the whole run is measured, hence the
// returned pointer is p_text + p_length. Returning p_text itself means nothing was measured.
const char* CairoGraphicsDevice::calculateTextExtentsPathRendering(IDeviceFontFace* p_face, const char* p_text,
                                                                   size_t p_length, const char* p_glyphText, float,
                                                                   TextExtents& p_extents) {
  if (!m_conventions.checkMeasurement(ZOR_FUNCTION, p_face,
                                      p_face != nullptr ? p_face->getGraphicsDevice(FALSE) : nullptr, FALSE,
                                      ZOR_CAIRO_FONT_FACE_CLASS_GUID)) {
    return p_text;
  }
  const CairoFontFace* face = asCairoFace(p_face);
  cairo_t* cr = pathContext();
  if (cr == nullptr || face->getCairoFace() == nullptr) {
    // The extents are reset here, unlike after a failed check above, where they are left
    // untouched.
    p_extents = TextExtents();
    return p_text;
  }
  const String run = zor_getCairoRunText(p_text, p_length, p_glyphText);
  // The context keeps its font as it was: each run selects its own.
  cairo_save(cr);
  face->selectInto(cr);
  cairo_text_extents_t measured;
  cairo_text_extents(cr, run.getData() != nullptr ? run.getData() : "", &measured);
  cairo_restore(cr);
  p_extents.m_xBearing = static_cast<float>(measured.x_bearing);
  p_extents.m_yBearing = static_cast<float>(measured.y_bearing);
  p_extents.m_width = static_cast<float>(measured.width);
  p_extents.m_height = static_cast<float>(measured.height);
  p_extents.m_xAdvance = static_cast<float>(measured.x_advance);
  p_extents.m_yAdvance = static_cast<float>(measured.y_advance);
  return p_text + p_length;
}

bool_t CairoGraphicsDevice::pointInTextToRender(IDeviceFontFace* p_face, const Vector2<float>& p_position,
                                                const char* p_text, size_t p_length, const char* p_glyphText,
                                                const Vector2<float>& p_point, float p_lineHeight,
                                                uint32_t& p_offset) {
  return zor_pointInDeviceFaceText<CairoFontFace>(m_conventions, ZOR_FUNCTION, p_face,
      ZOR_CAIRO_FONT_FACE_CLASS_GUID, p_position, p_text, p_length, p_glyphText, p_point, p_lineHeight, p_offset);
}

// Needs a live rendering context. Shapes are added to the path under the text matrix, and the
// matrix is then set back to identity before painting. This works because cairo transforms points
// when they are added, so a later matrix change does not move them.
void CairoGraphicsDevice::drawText(const CairoDraw2DTextCommand* p_command, const Matrix3x3<float>& p_matrix) {
  cairo_t* cr = m_renderingContext;
  const cairo_matrix_t matrix = toCairo(p_matrix);
  const Rect<float>* area = p_command->getTextRect();
  // The corner of the text area is handed to the material as its origin; without an area the
  // origin is (0, 0).
  const float originX = area != nullptr ? area->x : 0;
  const float originY = area != nullptr ? area->y : 0;
  IDrawingAttribute* selection = p_command->getSelectionAttribute(FALSE);
  if (hasMaterial(selection) && p_command->m_selections.getSize() > 0) {
    // Antialiasing is off so that the edges of the selection stay hard and neighbouring rectangles
    // show no soft seam.
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_set_matrix(cr, &matrix);
    for (size_t i = 0; i < p_command->m_selections.getSize(); ++i) {
      const Rect<float>& r = p_command->m_selections[i];
      cairo_rectangle(cr, r.x, r.y, r.width, r.height);
    }
    cairo_identity_matrix(cr);
    zor_setCairoMaterial(cr, &matrix, selection, originX, originY);
    cairo_fill(cr);
  }
  IDrawingAttribute* fill = p_command->getFillAttribute(FALSE);
  IDrawingAttribute* stroke = p_command->getStrokeAttribute(FALSE);
  const CairoFontFace* face = p_command->getFontFace();
  // The outlines are built once if either material is present, since fill and stroke share them.
  if (face != nullptr && face->getCairoFace() != nullptr && p_command->m_runs.getSize() > 0 &&
      (hasMaterial(fill) || hasMaterial(stroke))) {
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
    cairo_set_matrix(cr, &matrix);
    // The context may still hold another font, so the command's own face is selected before any
    // outline is made.
    face->selectInto(cr);
    for (size_t i = 0; i < p_command->m_runs.getSize(); ++i) {
      const CairoTextRun& run = p_command->m_runs[i];
      if (run.m_text.getLength() == 0) {
        continue;
      }
      // Each run needs its own start: after cairo_text_path the current point lies at the end of
      // that text, and the next run would otherwise continue from there.
      cairo_move_to(cr, run.m_position.x, run.m_position.y);
      cairo_text_path(cr, run.m_text.getData());
    }
    zor_setCairoStroke(cr, stroke);
    cairo_identity_matrix(cr);
    if (hasMaterial(fill)) {
      zor_setCairoMaterial(cr, &matrix, fill, originX, originY);
      // The runs form one path, and the winding rule keeps places solid where glyphs of the same
      // direction overlap; the even-odd rule would leave holes there.
      cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
      // Keeps the outlines for the stroke, which is painted after the fill and so lies on top of
      // it.
      cairo_fill_preserve(cr);
    }
    if (hasMaterial(stroke)) {
      zor_setCairoMaterial(cr, &matrix, stroke, originX, originY);
      cairo_stroke_preserve(cr);
    }
    // Both paint calls preserve the path, so it is dropped here. Otherwise the caret's fill below
    // would paint the text outlines again with the cursor material.
    cairo_new_path(cr);
  }
  if (hasMaterial(fill) && p_command->m_glyphImages.getSize() > 0) {
    // A source set in device space stays where it was set whatever the matrix does after, so the
    // glyphs of one command share it.
    cairo_identity_matrix(cr);
    zor_setCairoMaterial(cr, &matrix, fill, originX, originY);
    cairo_set_matrix(cr, &matrix);
    for (size_t i = 0; i < p_command->m_glyphImages.getSize(); ++i) {
      const CairoGlyphImage& image = p_command->m_glyphImages[i];
      // The glyph's surface acts as a mask: its alpha decides how much of the fill material shows,
      // so any color in the surface itself is not used.
      cairo_mask_surface(cr, image.m_surface, image.m_position.x, image.m_position.y);
    }
  }
  IDrawingAttribute* cursor = p_command->getCursorAttribute(FALSE);
  // Painted last so that the caret stays visible over the text, with hard edges like the
  // selection.
  if (hasMaterial(cursor) && p_command->m_caret.m_present) {
    const Rect<float>& r = p_command->m_caret.m_rect;
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_set_matrix(cr, &matrix);
    cairo_rectangle(cr, r.x, r.y, r.width, r.height);
    cairo_identity_matrix(cr);
    zor_setCairoMaterial(cr, &matrix, cursor, originX, originY);
    cairo_fill(cr);
  }
  // Leaves the context with no text matrix, whichever of the parts above were painted.
  cairo_identity_matrix(cr);
}

}  // namespace zor
