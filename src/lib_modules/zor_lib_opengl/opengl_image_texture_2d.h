// OpenGLImageTexture2D, the OpenGL device's image texture: an RGBA8 GL_TEXTURE_2D that gets its
// storage on its first update and keeps its size and format until its GL objects are released.
// Formats the driver reads as they are upload straight from the image's memory, only the changed
// rectangles when a list is given; others are converted to RGBA_32 through one temporary buffer.
// A format whose fourth byte is padding samples with an alpha of one, whatever that byte holds.
#pragma once

#include <cstddef>
#include <cstdint>

#include "lib_modules/zor_lib_opengl/opengl_functions.h"
#include "zor_common/base/types.h"
#include "zor_common/containers/array.h"
#include "zor_common/layout/rect.h"
#include "zor_common/picture/i_image.h"
#include "zor_common/picture/pixel_format_enum.h"
#include "zor_common/reflection/class_guids_lib_opengl.h"
#include "zor_common/wrappers/w_device_image_texture_2d.h"
#include "zor_core/object/object_identity.h"
#include "zor_core/object/object_level.h"
#include "zor_core/object/wrapper_level.h"

namespace zor {

struct OpenGLImageTexture2DLevel : StatelessLevelSteps {
  ZOR_CLASS_IDENTITY("OpenGLImageTexture2D", ZOR_OPENGL_IMAGE_TEXTURE_2D_CLASS_GUID)
};

class OpenGLImageTexture2D
    : public WrapperLevelT<OpenGLImageTexture2D, WDeviceImageTexture2D, OpenGLImageTexture2DLevel> {
 public:
  ~OpenGLImageTexture2D() override { releaseDeviceResources(); }

  virtual void releaseDeviceResources();
  // Writes p_width x p_height of p_image, starting at byte p_srcOffset, to (p_dstX, p_dstY): the
  // changed rectangles, relative to that start, or the whole region. Zero width, height or format
  // are the image's. Without an image only the storage is made.
  virtual bool_t update(uint32_t p_width, uint32_t p_height, PixelFormatEnum p_format, size_t p_srcOffset,
                        const Array<Rect<int>>* p_changed, IImage* p_image, uint32_t p_dstX, uint32_t p_dstY);
  // Copies p_source of p_src to (p_dstX, p_dstY), changed rectangles relative to p_source; through
  // glCopyImageSubData, or through p_framebuffer read from when the driver lacks it.
  bool_t copyTexture(const Rect<int>& p_source, const Array<Rect<int>>* p_changed, OpenGLImageTexture2D* p_src,
                     uint32_t p_dstX, uint32_t p_dstY, GLuint p_framebuffer);

  // Makes the storage of a texture without one as a single-channel (GL_R8) texture of zeros,
  // linearly filtered and clamped to the edge, recorded as LUMINANCE_8. FALSE, with nothing left
  // behind and nothing logged, when the driver refuses it.
  bool_t createSingleChannel(uint32_t p_width, uint32_t p_height);

  GLuint getTextureName() const { return m_texture; }

 private:
  GLuint m_texture = 0;
};

}  // namespace zor
