// CairoFontFace, the software device's font: the description it was made for, the device's
// shared system face (for glyph bitmaps) and a cairo font face over a system face of its own,
// with which its text runs are measured and drawn as outlines.
#pragma once

#include <cairo.h>

#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/records/font_description.h"
#include "zor_common/reflection/class_guids_lib_cairo.h"
#include "zor_common/system/font_types.h"
#include "zor_common/wrappers/w_device_font_face.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"
#include "zor_graphics/backend/device_font_face.h"

namespace zor {

struct CairoFontFaceLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("CairoFontFace", ZOR_CAIRO_FONT_FACE_CLASS_GUID)
};

class CairoFontFace : public DeviceFontFaceT<CairoFontFace, CairoFontFaceLevel> {
 public:
  CairoFontFace() : m_cairoFace(nullptr) {}
  ~CairoFontFace() override { resetFontFace(); }

  // Drops the glyphs, the cairo face, the description and the system handle; the system face
  // itself stays in the device's cache.
  virtual void resetFontFace();

  // Makes the cairo face over a system face opened for it alone: cairo may keep a face past its
  // last holder here, so the system face is closed only when cairo lets the face go.
  bool_t makeCairoFace(const DeviceFontFunctions& p_functions);

  cairo_font_face_t* getCairoFace() const { return m_cairoFace; }
  // The size text is drawn at: the description's points at 96 pixels an inch.
  double getCairoFontSize() const { return static_cast<double>(getDescription().m_size) * 96.0 / 72.0; }
  // Sets this face and its size on p_context.
  void selectInto(cairo_t* p_context) const;

 private:
  cairo_font_face_t* m_cairoFace;
};

}  // namespace zor
