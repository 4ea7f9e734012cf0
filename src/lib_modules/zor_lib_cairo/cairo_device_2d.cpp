// The software device's 2D command buffers: recording outside frames, replay onto the rendering
// context inside them.
#include <cmath>

#include "lib_modules/zor_lib_cairo/cairo_command_buffer_2d.h"
#include "lib_modules/zor_lib_cairo/cairo_graphics_device.h"
#include "lib_modules/zor_lib_cairo/cairo_material_source.h"
#include "lib_modules/zor_lib_cairo/cairo_path_buffer.h"
#include "lib_modules/zor_lib_cairo/cairo_text_command.h"
#include "zor_common/base/log.h"
#include "zor_common/containers/list.h"
#include "zor_common/graphics/device/i_device_material.h"
#include "zor_graphics/attributes/drawing_attribute.h"
#include "zor_graphics/backend/draw_2d_command_model.h"

namespace zor {

namespace {

const char* const DURING_LAYER =
    "This operation cannot be performed during the rendering but only during the draw 2D rendering layer";

// Values 2, 5 and 8 of the matrix are dropped, since cairo holds only the affine part. Values 0
// and 1 become xx and yx, 3 and 4 become xy and yy, 6 and 7 the move: a move by (10, 20) holds 10
// in value 6 and 20 in value 7, and gives x0 = 10 and y0 = 20.
cairo_matrix_t toCairo(const Matrix3x3<float>& p_m) {
  cairo_matrix_t matrix;
  cairo_matrix_init(&matrix, p_m.getValue(0), p_m.getValue(1), p_m.getValue(3), p_m.getValue(4), p_m.getValue(6),
                    p_m.getValue(7));
  return matrix;
}

// An attribute without a device material counts the same as no attribute: there is nothing to
// paint with.
bool_t hasMaterial(IDrawingAttribute* p_attribute) {
  return p_attribute != nullptr && p_attribute->getDeviceMaterial(FALSE) != nullptr;
}

// The width follows the attribute's own display scaling, the one the engines gave the element it
// draws; the device's is only stored.
void setupStroke(cairo_t* p_context, IDrawingAttribute* p_stroke) {
  // Without an attribute only the width is set; cap and join stay as the context last had them.
  if (p_stroke == nullptr) {
    cairo_set_line_width(p_context, 1.0);
    return;
  }
  cairo_set_line_width(p_context, zor_getDrawingAttributeStrokeWidth(p_stroke));
  // A value other than 1 or 2 falls back to butt, and for the join below to miter, which are
  // cairo's own defaults.
  const int32_t cap = p_stroke->getLineCap();
  cairo_set_line_cap(p_context, cap == 1 ? CAIRO_LINE_CAP_ROUND : cap == 2 ? CAIRO_LINE_CAP_SQUARE : CAIRO_LINE_CAP_BUTT);
  const int32_t join = p_stroke->getLineJoin();
  cairo_set_line_join(p_context,
                      join == 1 ? CAIRO_LINE_JOIN_ROUND : join == 2 ? CAIRO_LINE_JOIN_BEVEL : CAIRO_LINE_JOIN_MITER);
}

}  // namespace

// Opens the file-local setupStroke to other source files, so that strokes made elsewhere get the
// same width, cap and join rules.
void zor_setCairoStroke(cairo_t* p_context, IDrawingAttribute* p_stroke) {
  setupStroke(p_context, p_stroke);
}

// Starts a recording and returns the buffer to record into: the one given, emptied, or a new one.
// Null comes back when the device is not initialized, while a frame is rendering, or when the
// buffer given is of another class.
IDeviceCommandBuffer2D* CairoGraphicsDevice::beginCommandBuffer2D(IDeviceCommandBuffer2D* p_buffer,
                                                                  const Draw2DEnvironment& p_environment) {
  const DeviceState& state = m_conventions.getState();
  if (!m_conventions.checkInitialized(ZOR_FUNCTION)) {
    return nullptr;
  }
  if (state.m_frameRendering) {
    ZOR_LOG_WARN("%s", DURING_LAYER);
    return nullptr;
  }
  // The class must match exactly, because the buffer is cast to CairoCommandBuffer2D below without
  // a further check.
  if (p_buffer != nullptr && p_buffer->getClassGUID() != ZOR_CAIRO_COMMAND_BUFFER_2D_CLASS_GUID) {
    ZOR_LOG_WARN("update:0x%p is not a Cairo command buffer 2D", static_cast<void*>(p_buffer));
    return nullptr;
  }
  CairoCommandBuffer2D* buffer = nullptr;
  if (p_buffer != nullptr) {
    // A buffer given back is recorded anew: what it held was the previous recording, and keeping
    // it would draw every earlier recording again under the new one.
    buffer = static_cast<CairoCommandBuffer2D*>(p_buffer);
    buffer->clearDrawCommands();
  } else {
    buffer = new CairoCommandBuffer2D();
  }
  // Replay takes its placement from these three values and not from the device, so a viewport or
  // scissor set after this point has no effect on the buffer until it is begun again.
  buffer->setTransform(p_environment.m_transform);
  buffer->m_scissor = state.m_scissor;
  buffer->m_viewport = state.m_viewport;
  return buffer;
}

// Nothing has to be closed here: each cmdDraw2D call has already added its records to the buffer.
// The method only warns about a call at the wrong time or with no buffer.
void CairoGraphicsDevice::endCommandBuffer2D(IDeviceCommandBuffer2D* p_buffer) {
  if (!m_conventions.checkInitialized(ZOR_FUNCTION)) {
    return;
  }
  if (m_conventions.getState().m_frameRendering) {
    ZOR_LOG_WARN("%s", DURING_LAYER);
    return;
  }
  if (p_buffer == nullptr) {
    ZOR_LOG_WARN("The argument commandBuffer is NULL");
  }
}

// Records either end of a clip. Both ends pass the same rectangle test, so a pair given the same
// rectangle is not split by it. The rectangle of a restore is stored but not read at replay, which
// simply goes back to the last saved state.
void CairoGraphicsDevice::recordClipRect(const char* p_function, IDeviceCommandBuffer2D* p_buffer,
                                         const Rect<float>& p_clip, const Matrix3x3<float>& p_transform,
                                         bool_t p_restore) {
  if (!zor_isClipRectRecorded(DeviceBackEndEnum::CAIRO, p_clip) ||
      !m_conventions.checkRecording(p_function, p_buffer, ZOR_CAIRO_COMMAND_BUFFER_2D_CLASS_GUID, FALSE,
                                    DURING_LAYER)) {
    return;
  }
  CairoDraw2DClipRectCommand* command = new CairoDraw2DClipRectCommand(p_restore);
  command->m_clipRect = p_clip;
  command->setTransform(p_transform);
  p_buffer->getMutableDrawCommands().pushBack(command);
}

void CairoGraphicsDevice::cmdDraw2DSetClipRect(IDeviceCommandBuffer2D* p_buffer, const Rect<float>& p_clip,
                                               const Matrix3x3<float>& p_transform) {
  recordClipRect(ZOR_FUNCTION, p_buffer, p_clip, p_transform, FALSE);
}

void CairoGraphicsDevice::cmdDraw2DRestoreClipRect(IDeviceCommandBuffer2D* p_buffer, const Rect<float>& p_clip,
                                                   const Matrix3x3<float>& p_transform) {
  recordClipRect(ZOR_FUNCTION, p_buffer, p_clip, p_transform, TRUE);
}

// The uniform buffer has no part in software drawing: its parameter is unnamed and null is
// recorded in its place, here and for rectangles.
void CairoGraphicsDevice::cmdDraw2DLine(IDeviceCommandBuffer2D* p_buffer, const Rect<float>& p_bounds,
                                        const Vector2<float>& p_from, const Vector2<float>& p_to, double p_width,
                                        bool_t p_flag, const Matrix3x3<float>* p_transform, IDeviceUniformBuffer*,
                                        IDrawingAttribute* p_stroke) {
  if (!m_conventions.checkRecording(ZOR_FUNCTION, p_buffer, ZOR_CAIRO_COMMAND_BUFFER_2D_CLASS_GUID, FALSE,
                                    DURING_LAYER)) {
    return;
  }
  static_cast<void>(zor_recordDeviceLineCommand<CairoDraw2DLineCommand>(p_buffer, p_bounds, p_from, p_to, p_width,
                                                                        p_flag, p_transform, nullptr, p_stroke));
}

// The rectangle is tested before the recording state, so one the test turns down is dropped before
// checkRecording runs. Whether the attributes have a material is not asked here; drawRecord asks
// it at each replay.
void CairoGraphicsDevice::cmdDraw2DRect(IDeviceCommandBuffer2D* p_buffer, const Rect<float>& p_bounds,
                                        const Rect<float>& p_rect, const Matrix3x3<float>* p_transform,
                                        IDeviceUniformBuffer*, IDrawingAttribute* p_fill,
                                        IDrawingAttribute* p_stroke) {
  if (!zor_isDrawnRectRecorded(DeviceBackEndEnum::CAIRO, p_rect) ||
      !m_conventions.checkRecording(ZOR_FUNCTION, p_buffer, ZOR_CAIRO_COMMAND_BUFFER_2D_CLASS_GUID, FALSE,
                                    DURING_LAYER)) {
    return;
  }
  static_cast<void>(zor_recordDeviceRectCommand<CairoDraw2DRectCommand>(p_buffer, p_bounds, p_rect, p_transform,
                                                                        nullptr, p_fill, p_stroke));
}

// Splits the frame into plain rectangles and records each as a rectangle command, so replay needs
// no framed kind. The recording state is checked once, ahead of all the pieces.
void CairoGraphicsDevice::cmdDraw2DFramedRect(IDeviceCommandBuffer2D* p_buffer, const Rect<float>& p_bounds,
                                              bool_t p_flag, const Rect<float>& p_rect1, const Rect<float>& p_rect2,
                                              const Rect<float>& p_rect3, const Rect<float>& p_rect4,
                                              const Rect<float>& p_rect5, const Matrix3x3<float>& p_transform,
                                              IDrawingAttribute* p_fill, IDrawingAttribute* p_stroke) {
  if (!zor_isDrawnRectRecorded(DeviceBackEndEnum::CAIRO, p_bounds) ||
      !m_conventions.checkRecording(ZOR_FUNCTION, p_buffer, ZOR_CAIRO_COMMAND_BUFFER_2D_CLASS_GUID, FALSE,
                                    DURING_LAYER)) {
    return;
  }
  const FramedRect framed =
      zor_makeFramedRect(p_bounds, p_flag, p_rect1, p_rect2, p_rect3, p_rect4, p_rect5, p_transform);
  Array<FramedRectPiece> pieces;
  zor_decomposeFramedRect(DeviceBackEndEnum::CAIRO, framed, p_fill != nullptr, p_stroke != nullptr, pieces);
  // The pieces get this empty rectangle where a plain rectangle passes its bounds; each piece
  // brings its own transform.
  const Rect<float> noReference(0, 0, 0, 0);
  for (size_t i = 0; i < pieces.getSize(); ++i) {
    // A piece of no size or of a negative one (an over rectangle that does not reach past the
    // inner one, as a page file may hold) is no part of the frame: cairo would paint it mirrored
    // across its edge, over the element.
    if (!(pieces[i].m_rect.width > 0 && pieces[i].m_rect.height > 0)) {
      // Because the test is negated, a NaN width or height ends here too, which a test for "zero
      // or less" would let through.
      continue;
    }
    // Border pieces are areas to fill, not outlines: the stroke attribute is passed as their fill,
    // and the record's own stroke stays null so that replay draws no line around a piece.
    static_cast<void>(zor_recordDeviceRectCommand<CairoDraw2DRectCommand>(
        p_buffer, noReference, pieces[i].m_rect, &pieces[i].m_transform, nullptr,
        pieces[i].m_fillIsFrame ? p_stroke : p_fill, nullptr));
  }
}

void CairoGraphicsDevice::cmdDraw2DPathBuffer(IDeviceCommandBuffer2D* p_buffer, IDevicePathBuffer* p_path,
                                              const Matrix3x3<float>* p_transform, IDeviceUniformBuffer*,
                                              IDrawingAttribute* p_fill, IDrawingAttribute* p_stroke) {
  // The ownership check must pass before anything is recorded: drawRecord casts the path to
  // CairoPathBuffer and reads it without testing it for null, so a null path or one from another
  // device must not get into the list.
  if (!m_conventions.checkRecording(ZOR_FUNCTION, p_buffer, ZOR_CAIRO_COMMAND_BUFFER_2D_CLASS_GUID, FALSE,
                                    DURING_LAYER) ||
      !m_conventions.checkOwned(ZOR_FUNCTION, p_path, p_path != nullptr ? p_path->getGraphicsDevice(FALSE) : nullptr,
                                "Path buffer is NULL", "Device path buffer has been created by a different graphics device",
                                "p_pathBuffer", DeviceResourceKindEnum::PATH_BUFFER, ZOR_CAIRO_PATH_BUFFER_CLASS_GUID)) {
    return;
  }
  CairoDraw2DPathBufferCommand* command = new CairoDraw2DPathBufferCommand();
  command->setPathBuffer(p_path);
  if (p_transform != nullptr) {
    command->setTransform(*p_transform);
  }
  command->setFillAttribute(p_fill);
  command->setStrokeAttribute(p_stroke);
  p_buffer->getMutableDrawCommands().pushBack(command);
}

// Draws one line, rectangle or path record. It builds the path under the record's matrix, goes
// back to the identity, then fills and strokes. The caller must supply an empty path, an identity
// matrix and a rendering context. FALSE means a path record whose outline is gone; a record with
// nothing to paint still gives TRUE, so its matrix counts as the last one.
bool_t CairoGraphicsDevice::drawRecord(DeviceDraw2DCommand* p_command, const Matrix3x3<float>& p_matrix) {
  cairo_t* cr = m_renderingContext;
  const cairo_matrix_t matrix = toCairo(p_matrix);
  IDrawingAttribute* fill = nullptr;
  IDrawingAttribute* stroke = nullptr;
  float originX = 0;
  float originY = 0;
  CairoPathBuffer* pathBuffer = nullptr;
  // Whatever is not a line is read as a rectangle record. That holds for the path kind as well,
  // whose class derives from it, and execCommandBuffer2D sends no other kinds here.
  const bool_t line = p_command->getCommandKind() == static_cast<uint32_t>(DeviceDraw2DCommandKindEnum::LINE);
  if (line) {
    stroke = static_cast<CairoDraw2DLineCommand*>(p_command)->getAttribute(FALSE);
  } else {
    CairoDraw2DRectCommand* rect = static_cast<CairoDraw2DRectCommand*>(p_command);
    fill = rect->getFillAttribute(FALSE);
    stroke = rect->getStrokeAttribute(FALSE);
    // The reference rectangle's corner is the origin handed to the materials; a line has none and
    // keeps (0, 0).
    originX = rect->m_uvRect.x;
    originY = rect->m_uvRect.y;
    if (p_command->getCommandKind() == static_cast<uint32_t>(DeviceDraw2DCommandKindEnum::PATH_BUFFER)) {
      pathBuffer = static_cast<CairoPathBuffer*>(static_cast<CairoDraw2DPathBufferCommand*>(p_command)->getPathBuffer());
      // A buffer deleted since it was recorded has no outline left to draw.
      if (pathBuffer->m_fillOutline == nullptr) {
        ZOR_LOG_WARN("Cairo draw 2D path command:0x%p has NULL path buffer", static_cast<void*>(p_command));
        return FALSE;
      }
    }
  }
  // The line width is a number the stroke reads under the identity matrix, whatever the matrix now.
  setupStroke(cr, stroke);
  // A stroke that is present but has no material gets past this test; its path is built and
  // nothing is painted, since both paint steps below ask hasMaterial again.
  if (stroke == nullptr && !hasMaterial(fill)) {
    ZOR_LOG_DEBUG("Device draw 2D command:0x%p has NULL material, nothing to draw", static_cast<void*>(p_command));
    return TRUE;
  }
  // Most commands are rectangles under a scale and a move: their corner and sides are mapped here
  // as cairo maps them (the same products and sums), so the matrix stays the identity the paint
  // passes need and the path is the same to the bit.
  const bool_t aligned = !line && pathBuffer == nullptr && matrix.xy == 0 && matrix.yx == 0;
  // Cairo transforms points as they are added to a path, so the matrix has to be in place before
  // the first one.
  if (!aligned) {
    cairo_set_matrix(cr, &matrix);
  }
  if (line) {
    const CairoDraw2DLineCommand* l = static_cast<const CairoDraw2DLineCommand*>(p_command);
    // The bend moves the two middle points apart around the centre. From x = 0 to x = 100 with 50
    // percent, bend is 0.5 * (0.5 * 100) = 25 and mid is 50, so they lie at x = 25 and x = 75. At
    // 0 percent both lie at 50; at 100 percent they reach the x of the two ends. A line drawn
    // right to left gives a negative bend, and the points mirror with it.
    const float bend = static_cast<float>(0.5 * (l->m_bendPercentage / 100.0 * (l->m_to.x - l->m_from.x)));
    const float mid = (l->m_from.x + l->m_to.x) * 0.5f;
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
    cairo_move_to(cr, l->m_from.x, l->m_from.y);
    if (l->m_shape) {
      cairo_curve_to(cr, mid - bend, l->m_from.y, mid + bend, l->m_to.y, l->m_to.x, l->m_to.y);
    } else {
      // The elbow is a level run, a joining stretch and another level run: from (0, 0) to (100,
      // 40) at 50 percent it passes (25, 0) and (75, 40).
      cairo_line_to(cr, mid - bend, l->m_from.y);
      cairo_line_to(cr, mid + bend, l->m_to.y);
      cairo_line_to(cr, l->m_to.x, l->m_to.y);
    }
  } else if (pathBuffer != nullptr) {
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
    cairo_new_path(cr);
    // The outline's points are read through the current matrix, so the path buffer itself stays
    // unchanged and can be drawn again under another matrix.
    cairo_append_path(cr, pathBuffer->m_fillOutline);
  } else {
    const Rect<float>& r = static_cast<const CairoDraw2DRectCommand*>(p_command)->m_drawnRect;
    // Without antialiasing a pixel is either painted or not, so rectangles that share an edge,
    // such as the pieces of a frame, show no blended seam. The setting stays on the context, which
    // is why each shape sets its own.
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    if (aligned) {
      // With a scale of 2 and a move of (10, 20), the rectangle (5, 5, 30, 40) becomes x = 20, y =
      // 30, width 60 and height 80. The move applies to the corner only, not to the sides.
      cairo_rectangle(cr, matrix.xx * r.x + matrix.x0, matrix.yy * r.y + matrix.y0, matrix.xx * r.width,
                      matrix.yy * r.height);
    } else {
      cairo_rectangle(cr, r.x, r.y, r.width, r.height);
    }
  }
  // The path does not move with this change, because cairo keeps it in device space. From here on
  // the line width is read unscaled.
  if (!aligned) {
    cairo_identity_matrix(cr);
  }
  cairo_path_t* kept = nullptr;
  const bool_t stroked = hasMaterial(stroke);
  if (hasMaterial(fill)) {
    // The context is at the identity by now, so the record's matrix has to be passed along for the
    // material to know the record's placement.
    zor_setCairoMaterial(cr, &matrix, fill, originX, originY);
    // The fill consumes the path; only a stroke after it needs it again.
    if (stroked) {
      kept = cairo_copy_path(cr);
    }
    // Under the even-odd rule an outline nested in another leaves a hole, whichever way the two
    // are wound.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_fill(cr);
  }
  // This case builds its path afresh from the stroke outline, so a copy kept from the fill is not
  // used here, only freed below.
  if (stroked && pathBuffer != nullptr && pathBuffer->m_strokeOutline != nullptr) {
    // A graph strokes its curve alone, not the base line that closes its fill.
    cairo_set_matrix(cr, &matrix);
    cairo_new_path(cr);
    cairo_append_path(cr, pathBuffer->m_strokeOutline);
    cairo_identity_matrix(cr);
    zor_setCairoMaterial(cr, &matrix, stroke, originX, originY);
    cairo_stroke(cr);
  } else if (stroked) {
    zor_setCairoMaterial(cr, &matrix, stroke, originX, originY);
    // With no fill before it, the path is still the current one and is stroked directly. After a
    // fill the copy is put back; it was taken under the identity, so it returns to the same place.
    if (kept != nullptr) {
      cairo_new_path(cr);
      cairo_append_path(cr, kept);
    }
    cairo_stroke(cr);
  }
  // The caller owns what cairo_copy_path returns, and both stroke branches lead here.
  if (kept != nullptr) {
    cairo_path_destroy(kept);
  }
  return TRUE;
}

// Replays a recorded buffer onto the rendering context: it resets matrix and clip, applies the
// scissor, draws the records in the order they were recorded, then undoes the clips still open and
// sets the last drawn record's matrix. The records are only read, so a buffer can be executed
// again.
void CairoGraphicsDevice::execCommandBuffer2D(IDeviceCommandBuffer2D* p_buffer) {
  if (!zor_checkCommandBuffer2DExecution(m_conventions, ZOR_FUNCTION, p_buffer,
                                         ZOR_CAIRO_COMMAND_BUFFER_2D_CLASS_GUID) ||
      m_renderingContext == nullptr) {
    return;
  }
  cairo_t* cr = m_renderingContext;
  const CairoCommandBuffer2D* buffer = static_cast<const CairoCommandBuffer2D*>(p_buffer);
  // An earlier buffer can leave its last record's matrix and its scissor on the context. Without
  // these resets the new scissor would be placed under that matrix and intersected with the old
  // clip.
  cairo_identity_matrix(cr);
  cairo_reset_clip(cr);
  // A scissor that covers the whole target clips nothing, and a clip makes cairo composite
  // every command through it.
  cairo_surface_t* target = cairo_get_target(cr);
  const Rect<int>& scissor = buffer->m_scissor;
  // On an 800 by 600 image a scissor of (0, 0, 800, 600) covers the target, and one 799 wide does
  // not. Only image surfaces can be asked for their size, so other targets always get the clip.
  // The 64-bit sums keep extreme positions and sizes from overflowing int.
  const bool covers = cairo_surface_get_type(target) == CAIRO_SURFACE_TYPE_IMAGE && scissor.x <= 0 && scissor.y <= 0 &&
                      static_cast<int64_t>(scissor.x) + scissor.width >= cairo_image_surface_get_width(target) &&
                      static_cast<int64_t>(scissor.y) + scissor.height >= cairo_image_surface_get_height(target);
  if (!covers) {
    cairo_rectangle(cr, scissor.x, scissor.y, scissor.width, scissor.height);
    cairo_clip(cr);
  }
  Matrix3x3<float> viewport;
  // Only the viewport's corner takes part; its size neither scales nor clips. With a viewport at
  // (100, 50) and a buffer transform that moves by (10, 0), a record without a transform of its
  // own starts at (110, 50).
  viewport.setTranslation(Vector2<float>(static_cast<float>(buffer->m_viewport.x),
                                         static_cast<float>(buffer->m_viewport.y)));
  const Matrix3x3<float> placed = viewport * buffer->getTransform();
  // The clips this execution saved: a restore without a save of its own is dropped, since cairo
  // would stay in its error state for every later frame, and what is left is restored at the end.
  uint32_t saved = 0;
  // Between commands the matrix is the identity; the last record's is set once at the end, as the
  // context is left after the buffer.
  cairo_matrix_t lastRecord;
  bool_t keepLastRecord = FALSE;
  const List<DeviceDraw2DCommand*>& commands = buffer->getDrawCommands();
  for (List<DeviceDraw2DCommand*>::const_iterator it = commands.beginConst(); it != commands.endConst(); ++it) {
    DeviceDraw2DCommand* command = *it;
    // A command that drew nothing must not leave its path to the next one.
    cairo_new_path(cr);
    const Matrix3x3<float> m = zor_getCommandDrawTransform(placed, command->getTransform());
    const cairo_matrix_t matrix = toCairo(m);
    // The casts in each branch rest on the kind alone, so a record must report the kind that fits
    // its class.
    switch (static_cast<DeviceDraw2DCommandKindEnum>(command->getCommandKind())) {
      case DeviceDraw2DCommandKindEnum::SET_CLIP_RECT: {
        const Rect<float>& clip = static_cast<const CairoDraw2DClipRectCommand*>(command)->m_clipRect;
        // The state is saved before the clip is added because cairo can only narrow a clip: going
        // back to the saved state is how the matching restore widens it again. Nested clips
        // therefore intersect.
        cairo_save(cr);
        ++saved;
        cairo_set_matrix(cr, &matrix);
        cairo_rectangle(cr, clip.x, clip.y, clip.width, clip.height);
        cairo_clip(cr);
        cairo_identity_matrix(cr);
        // A clip or text record after the last drawn one cancels the matrix to be left behind; the
        // context then keeps the identity unless a later record draws.
        keepLastRecord = FALSE;
        break;
      }
      case DeviceDraw2DCommandKindEnum::RESTORE_CLIP_RECT:
        // The restore brings back the whole saved state, not just the clip. The save was made
        // under the identity, so the matrix is the identity again afterwards.
        if (saved > 0) {
          cairo_restore(cr);
          --saved;
        }
        keepLastRecord = FALSE;
        break;
      case DeviceDraw2DCommandKindEnum::LINE:
      case DeviceDraw2DCommandKindEnum::RECT:
      case DeviceDraw2DCommandKindEnum::PATH_BUFFER:
        // When the record could not be drawn, the matrix of an earlier one stays the candidate for
        // the end.
        if (drawRecord(command, m)) {
          lastRecord = matrix;
          keepLastRecord = TRUE;
        }
        break;
      case DeviceDraw2DCommandKindEnum::TEXT:
        drawText(static_cast<const CairoDraw2DTextCommand*>(command), m);
        keepLastRecord = FALSE;
        break;
      default:
        ZOR_LOG_WARN("Cairo draw 2D command:0x%p has ID:0x%X that is not supported", static_cast<void*>(command),
                     command->getCommandKind());
        break;
    }
  }
  // This has to come before the matrix is set: a restore brings back the saved matrix and would
  // overwrite it.
  for (; saved > 0; --saved) {
    cairo_restore(cr);
  }
  if (keepLastRecord) {
    cairo_set_matrix(cr, &lastRecord);
  }
}

}  // namespace zor
