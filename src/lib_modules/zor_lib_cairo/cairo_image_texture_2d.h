// CairoImageTexture2D, the software device's image texture: one cairo image surface in host
// memory, in the storage format its recorded pixel format maps to. Updates convert image data
// straight into the surface through a temporary image bound to it, only the changed rectangles
// when a list is given. The 32-bit formats without alpha are stored as 24-bit surfaces, so that
// frames without alpha can be drawn.
#pragma once

#include <cairo.h>

#include <cstddef>
#include <cstdint>

#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/layout/rect.h"
#include "zor_common/picture/i_image.h"
#include "zor_common/picture/pixel_format_enum.h"
#include "zor_common/reflection/class_guids_lib_cairo.h"
#include "zor_common/wrappers/w_device_image_texture_2d.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"

namespace zor {

// The cairo surface format and the storage format of a recorded pixel format; FALSE for a format
// the device cannot store.
bool_t zor_getCairoTextureFormat(PixelFormatEnum p_format, cairo_format_t& p_cairoFormat,
                                 PixelFormatEnum& p_storageFormat);

struct CairoImageTexture2DLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("CairoImageTexture2D", ZOR_CAIRO_IMAGE_TEXTURE_2D_CLASS_GUID)
};

class CairoImageTexture2D
    : public WrapperLevelT<CairoImageTexture2D, WDeviceImageTexture2D, CairoImageTexture2DLevel> {
 public:
  CairoImageTexture2D() : m_surface(nullptr), m_stride(0) {}
  ~CairoImageTexture2D() override { releaseDeviceResources(); }

  // Records width, height and format (0 taken from the image) and converts the image into the
  // surface at (p_dstX, p_dstY): the changed rectangles, relative to the image's origin at
  // p_srcOffset, or the whole image. A new size or format replaces the surface.
  bool_t update(uint32_t p_width, uint32_t p_height, PixelFormatEnum p_format, size_t p_srcOffset,
                const Array<Rect<int>>* p_changed, IImage* p_image, uint32_t p_dstX, uint32_t p_dstY);
  // The same with the source rectangle itself: only its extent is read.
  bool_t updateFromSource(uint32_t p_width, uint32_t p_height, PixelFormatEnum p_format, const Rect<int>& p_source,
                          const Array<Rect<int>>* p_changed, IImage* p_image, uint32_t p_dstX, uint32_t p_dstY);
  // Copies p_source of p_src to (p_dstX, p_dstY), changed rectangles relative to p_source (copy
  // itself is the object copy).
  bool_t copyFromTexture(const Rect<int>& p_source, const Array<Rect<int>>* p_changed, CairoImageTexture2D* p_src,
              uint32_t p_dstX, uint32_t p_dstY);
  void releaseDeviceResources();

  cairo_surface_t* getSurface() const { return m_surface; }
  int getStride() const { return m_stride; }

 private:
  cairo_surface_t* m_surface;
  int m_stride;
};

}  // namespace zor
