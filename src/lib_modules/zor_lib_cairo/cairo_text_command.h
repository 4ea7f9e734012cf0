// The software device's text command: the text, font and attributes the graphics module recorded,
// the face it was prepared with, and the runs the layout placed (each run's text and its pen start
// on the baseline), which the execution draws as cairo text outlines.
#pragma once

#include <cairo.h>

#include <cstddef>

#include "lib_modules/zor_lib_cairo/cairo_command_buffer_2d.h"
#include "lib_modules/zor_lib_cairo/cairo_font_face.h"
#include "zor_common/containers/array.h"
#include "zor_common/graphics/device/device_draw_commands.h"
#include "zor_common/layout/rect.h"
#include "zor_common/math/vector2.h"
#include "zor_common/text/string.h"

namespace zor {

// A glyph bitmap to paint through its coverage: the glyph texture's surface, with a reference of
// the command's own so that a face reset before the execution leaves nothing dangling, and its
// top-left corner.
struct CairoGlyphImage {
  cairo_surface_t* m_surface = nullptr;
  Vector2<float> m_position = Vector2<float>(0, 0);
};

struct CairoTextRun {
  String m_text;
  Vector2<float> m_position = Vector2<float>(0, 0);
};

class CairoDraw2DTextCommand : public DeviceDraw2DTextCommandT<CairoFontFace> {
 public:
  CairoDraw2DTextCommand() = default;
  CairoDraw2DTextCommand(const CairoDraw2DTextCommand&) = delete;
  CairoDraw2DTextCommand& operator=(const CairoDraw2DTextCommand&) = delete;
  ~CairoDraw2DTextCommand() override {
    for (size_t i = 0; i < m_glyphImages.getSize(); ++i) {
      cairo_surface_destroy(m_glyphImages[i].m_surface);
    }
    setFontFace(nullptr);
  }
  // Appends a glyph image, referencing its surface.
  void addGlyphImage(cairo_surface_t* p_surface, const Vector2<float>& p_position) {
    CairoGlyphImage image;
    image.m_surface = cairo_surface_reference(p_surface);
    image.m_position = p_position;
    m_glyphImages.pushBack(image);
  }

  const String& getClassName() const override;
  const GUID_t& getClassGUID() const override;
  bool_t findClassGUID(const GUID_t& p_classGUID) const override;

  Array<CairoGlyphImage> m_glyphImages;
  Array<CairoTextRun> m_runs;
  DeviceTextCaret m_caret;
  // As stored: one pixel taller than inserted.
  Array<Rect<float>> m_selections;
};

// The text a path run holds: the characters of p_text, or with a glyph text (a password) its first
// character once for every character of the text; carriage returns are left out. The run ends at
// a NUL, at p_length, or at the first sequence cairo would refuse.
String zor_getCairoRunText(const char* p_text, size_t p_length, const char* p_glyphText);

}  // namespace zor
