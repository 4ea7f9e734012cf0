/*
 * Picks which rectangle sizes a back end records, combines transforms, gates the execution of a
 * buffer and splits a framed rectangle into plain rectangle pieces for the caller to append. The
 * functions share no state; where back ends differ, the enum argument selects the rule. In the
 * split, border corners keep their source size while edges and fill stretch, and the scale guard
 * applies except on Vulkan. The stroke functions give a path's half width and, from it, the margin
 * its bounds need.
 */
#include "zor_graphics/backend/draw_2d_command_model.h"

#include "zor_common/base/log.h"
#include "zor_common/containers/list.h"

namespace zor {

namespace {

// Both sides must pass. A NaN side fails every comparison, so OpenGL and Cairo drop it while
// Vulkan still records it.
bool_t isRecordedSize(DeviceBackEndEnum p_backEnd, float p_width, float p_height) {
  switch (p_backEnd) {
    case DeviceBackEndEnum::VULKAN:
      return TRUE;
    case DeviceBackEndEnum::OPENGL:
      return p_width > 0 && p_height > 0;
    case DeviceBackEndEnum::CAIRO:
      // Truncated towards zero; NaN and huge values are not rectangles anyone can draw.
      return p_width >= 1 && p_height >= 1;
  }
  return FALSE;
}

Matrix3x3<float> translation(float p_x, float p_y) {
  Matrix3x3<float> m;
  m.setTranslation(Vector2<float>(p_x, p_y));
  return m;
}

Matrix3x3<float> scaling(float p_x, float p_y) {
  Matrix3x3<float> m;
  m.setScale(Vector2<float>(p_x, p_y));
  return m;
}

}  // namespace

bool_t zor_isClipRectRecorded(DeviceBackEndEnum p_backEnd, const Rect<float>& p_clip) {
  return isRecordedSize(p_backEnd, p_clip.width, p_clip.height);
}

bool_t zor_isDrawnRectRecorded(DeviceBackEndEnum p_backEnd, const Rect<float>& p_rect) {
  return isRecordedSize(p_backEnd, p_rect.width, p_rect.height);
}

Matrix3x3<float> zor_getCommandDrawTransform(const Matrix3x3<float>& p_bufferTransform,
                                             const Matrix3x3<float>& p_commandTransform) {
  // The right factor acts first: with a buffer scale of 2 and a command translation of 10, x = 0
  // lands at 20, not 10.
  return p_bufferTransform * p_commandTransform;
}

bool_t zor_checkCommandBuffer2DExecution(const DeviceConventions& p_conventions, const char* p_function,
                                         IDeviceCommandBuffer2D* p_buffer, const GUID_t& p_bufferClassGUID) {
  // Must come first, since the buffer is dereferenced right after it.
  if (!p_conventions.checkExecution(p_function, p_buffer)) {
    return FALSE;
  }
  if (p_buffer->getDrawCommands().isEmpty()) {
    zor_printLog(p_conventions.getIdentity().m_logTag, FALSE, LogLevelEnum::INFO, p_function,
                 "The argument commandBuffer is empty. Nothing to do");
    // An empty buffer gives the same FALSE as a failed check; only the log tells them apart.
    return FALSE;
  }
  return p_conventions.checkBufferClass(p_function, p_buffer, p_bufferClassGUID, FALSE);
}

// NaN also fails the comparison and becomes 0.00001.
float zor_guardFramedRectScale(float p_scale) { return p_scale > 0.00001f ? p_scale : 0.00001f; }

FramedRect zor_makeFramedRect(const Rect<float>& p_destination, bool_t p_stretchToBoundary, const Rect<float>& p_cropRect,
                              const Rect<float>& p_overRect, const Rect<float>& p_outerRect,
                              const Rect<float>& p_innerRect, const Rect<float>& p_filledRect,
                              const Matrix3x3<float>& p_transform) {
  // Filled by position: neighbouring rectangles share a type, so reordering the members of
  // FramedRect would swap them without a compile error.
  return FramedRect{p_destination, p_stretchToBoundary, p_cropRect, p_overRect, p_outerRect, p_innerRect,
                    p_filledRect, p_transform};
}

void zor_decomposeFramedRect(DeviceBackEndEnum p_backEnd, const FramedRect& p_framed, bool_t p_hasFill,
                             bool_t p_hasFrame, Array<FramedRectPiece>& p_pieces) {
  // Cleared before the early return, so a reused array never keeps old pieces.
  p_pieces.clear();
  if (!p_hasFill && !p_hasFrame) {
    return;
  }
  const bool_t guarded = p_backEnd != DeviceBackEndEnum::VULKAN;
  auto g = [guarded](float p_scale) { return guarded ? zor_guardFramedRectScale(p_scale) : p_scale; };
  const Rect<float>& R = p_framed.m_destination;
  const Rect<float>& O = p_framed.m_cropRect;
  const Rect<float>& A = p_framed.m_overRect;
  const Rect<float>& C = p_framed.m_outerRect;
  const Rect<float>& I = p_framed.m_innerRect;
  const Rect<float>& F = p_framed.m_filledRect;
  const Matrix3x3<float>& M = p_framed.m_transform;
  auto add = [&](const Rect<float>& p_rect, const Matrix3x3<float>& p_transform, bool_t p_fillIsFrame,
                 bool_t p_strokeIsFrame) {
    FramedRectPiece piece;
    piece.m_rect = p_rect;
    piece.m_transform = p_transform;
    piece.m_fillIsFrame = p_fillIsFrame;
    piece.m_strokeIsFrame = p_strokeIsFrame;
    p_pieces.pushBack(piece);
  };

  if (p_framed.m_stretchToBoundary) {
    // Read right to left: the crop origin moves to 0, then the crop size scales to the destination
    // size. R.x and R.y are not applied, so the transform must already carry the destination's
    // position.
    const Matrix3x3<float> q = M * scaling(g(R.width / O.width), g(R.height / O.height)) * translation(-O.x, -O.y);
    // OpenGL adds the piece even without a fill, because it also carries the frame's outline.
    if (p_backEnd == DeviceBackEndEnum::OPENGL) {
      add(A, q, FALSE, p_hasFrame);
    } else if (p_hasFill) {
      add(A, q, FALSE, FALSE);
    }
    return;
  }

  // Grows the destination so that the outer rectangle, not the crop, covers it. With O = (0, 0,
  // 30, 30), C = (5, 5, 20, 20) and R 200 x 50, the origin shifts by -5 and the size becomes 210 x
  // 60.
  const float ex = R.x - (C.x - O.x);
  const float ey = R.y - (C.y - O.y);
  const float ew = R.width + (O.width - C.width);
  const float eh = R.height + (O.height - C.height);
  const Matrix3x3<float> MD = M * translation(ex - R.x, ey - R.y);
  // Added first so that the border pieces draw over it.
  if (p_hasFill) {
    add(F,
        MD * translation(F.x - O.x, F.y - O.y) *
            scaling(g((ew - (O.width - F.width)) / F.width), g((eh - (O.height - F.height)) / F.height)) *
            translation(-F.x, -F.y),
        FALSE, FALSE);
  }
  if (!p_hasFrame) {
    return;
  }
  // The inner part takes what the fixed margins leave: with ew = 210, O.width = 30 and I.width =
  // 10, h = (210 - 20) / 10 = 19. A destination smaller than the margins gives a negative factor,
  // which the guard raises to 0.00001.
  const float h = g((ew - (O.width - I.width)) / I.width);
  const float v = g((eh - (O.height - I.height)) / I.height);
  // Shift for the right and bottom pieces, which keep their distance to the crop's far edge: 210 -
  // 30 - 0 = 180 takes x = 20 to 200, where the stretched middle (10 + 19 * 10) ends.
  const float r = ew - O.width - O.x;
  const float b = eh - O.height - O.y;
  const float tb = I.y - A.y;
  const float bb = (A.y + A.height) - (I.y + I.height);
  const float lw = I.x - A.x;
  const float rw = (A.x + A.width) - (I.x + I.width);
  if (tb > 0) {
    add(Rect<float>(A.x, A.y, lw, tb), MD * translation(-O.x, -O.y), TRUE, FALSE);
    // Moving I.x to 0 before scaling keeps the left edge fixed, so the piece still meets the
    // corner.
    add(Rect<float>(I.x, A.y, I.width, tb),
        MD * translation(I.x - O.x, 0) * scaling(h, 1) * translation(-I.x, -O.y), TRUE, FALSE);
    add(Rect<float>(I.x + I.width, A.y, rw, tb), MD * translation(r, -O.y), TRUE, FALSE);
  }
  add(Rect<float>(A.x, I.y, lw, I.height), MD * translation(0, I.y - O.y) * scaling(1, v) * translation(-O.x, -I.y),
      TRUE, FALSE);
  add(Rect<float>(I.x + I.width, I.y, rw, I.height),
      MD * translation(0, I.y - O.y) * scaling(1, v) * translation(r, -I.y), TRUE, FALSE);
  if (bb > 0) {
    add(Rect<float>(A.x, I.y + I.height, lw, bb), MD * translation(-O.x, b), TRUE, FALSE);
    add(Rect<float>(I.x, I.y + I.height, I.width, bb),
        MD * translation(I.x - O.x, 0) * scaling(h, 1) * translation(-I.x, b), TRUE, FALSE);
    add(Rect<float>(I.x + I.width, I.y + I.height, rw, bb), MD * translation(r, b), TRUE, FALSE);
  }
}

double zor_getPathStrokeRadius(const IDrawingAttribute& p_stroke, double p_displayScaling) {
  // The floor applies before the display scaling: thickness 0.4 gives 0.5, and 1.0 at scaling 2.
  double radius = 0.5 * (p_stroke.getThickness() > 1 ? static_cast<double>(p_stroke.getThickness()) : 1.0);
  if (p_stroke.getThicknessDS()) {
    radius *= p_displayScaling;
  }
  return radius;
}

double zor_getPathStrokeReach(const IDrawingAttribute& p_stroke, double p_displayScaling) {
  const double radius = zor_getPathStrokeRadius(p_stroke, p_displayScaling);
  return p_stroke.getLineJoin() == 0 ? 10 * radius : radius;
}

}  // namespace zor
