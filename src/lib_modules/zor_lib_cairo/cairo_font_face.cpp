/*
 * Makes a cairo font face over a system face opened for it alone and ties their lifetimes
 * together. makeCairoFace attaches the system face to the cairo face as user data, so it is closed
 * when cairo drops the last reference, which may be later than resetFontFace. selectInto sets the
 * result on a context.
 */
#include "lib_modules/zor_lib_cairo/cairo_font_face.h"

#include <cairo-ft.h>

namespace zor {

namespace {

// What the cairo face needs to close its own system face when cairo destroys it.
struct OwnedSystemFace {
  deleteFontFace_FUNC m_delete;
  FontFace m_face;
};

const cairo_user_data_key_t OWNED_SYSTEM_FACE_KEY = {0};

void closeOwnedSystemFace(void* p_data) {
  OwnedSystemFace* owned = static_cast<OwnedSystemFace*>(p_data);
  owned->m_delete(owned->m_face);
  delete owned;
}

}  // namespace

void CairoFontFace::resetFontFace() {
  resetFaceRecord();
  if (m_cairoFace != nullptr) {
    cairo_font_face_destroy(m_cairoFace);
    m_cairoFace = nullptr;
  }
}

bool_t CairoFontFace::makeCairoFace(const DeviceFontFunctions& p_functions) {
  FontFace own = p_functions.m_createFontFaceFromDescription(getDescription());
  if (own == nullptr) {
    return FALSE;
  }
  cairo_font_face_t* face = cairo_ft_font_face_create_for_ft_face(static_cast<FT_Face>(own), 0);
  OwnedSystemFace* owned = new OwnedSystemFace{p_functions.m_deleteFontFace, own};
  if (cairo_font_face_status(face) != CAIRO_STATUS_SUCCESS ||
      cairo_font_face_set_user_data(face, &OWNED_SYSTEM_FACE_KEY, owned, &closeOwnedSystemFace) !=
          CAIRO_STATUS_SUCCESS) {
    // Without attached user data, destroying the cairo face closes nothing, so the system face is
    // closed by hand afterwards.
    cairo_font_face_destroy(face);
    closeOwnedSystemFace(owned);
    return FALSE;
  }
  // The old face goes only now, so a failure above leaves it in use.
  if (m_cairoFace != nullptr) {
    cairo_font_face_destroy(m_cairoFace);
  }
  m_cairoFace = face;
  return TRUE;
}

void CairoFontFace::selectInto(cairo_t* p_context) const {
  cairo_set_font_face(p_context, m_cairoFace);
  cairo_set_font_size(p_context, getCairoFontSize());
}

}  // namespace zor
