/*
 * Creates, fills and copies 2D OpenGL textures. The first update allocates RGBA storage and
 * records size and format; later ones only write regions inside that size, straight from the image
 * where GL can read its format and through an RGBA conversion otherwise. Single-channel textures
 * are allocated separately and start out zeroed. The recorded width, height and format tell
 * whether storage exists, so a release sets them back and a later update allocates anew. Uploads
 * and copies both get their rectangles from zor_getTextureTransferRegions.
 */
#include "lib_modules/zor_lib_opengl/opengl_image_texture_2d.h"

#include <cstring>

#include "zor_common/application/object_factory_slots_picture.h"
#include "zor_common/base/log.h"
#include "zor_common/picture/frame_codec_enums.h"
#include "zor_common/picture/pixel_format_descriptor.h"
#include "zor_common/runtime/object_factory.h"
#include "zor_graphics/backend/texture_update_rules.h"

namespace zor {

namespace {

// How the driver reads a source format as it is; FALSE for one converted to RGBA_32 first.
bool_t directUpload(PixelFormatEnum p_format, GLenum& p_uploadFormat, uint32_t& p_bytes) {
  // The two outputs are set only for the listed formats; for the others the caller's values stay
  // as they were. The padded formats share the upload format of their alpha twins, since the
  // swizzle set in update hides the fourth byte.
  switch (p_format) {
    case PixelFormatEnum::RGBA_32:
    case PixelFormatEnum::RGBX_32:
      p_uploadFormat = GL_RGBA;
      p_bytes = 4;
      return TRUE;
    case PixelFormatEnum::BGRA_32:
    case PixelFormatEnum::BGRX_32:
      p_uploadFormat = GL_BGRA;
      p_bytes = 4;
      return TRUE;
    case PixelFormatEnum::RGB_24:
      p_uploadFormat = GL_RGB;
      p_bytes = 3;
      return TRUE;
    case PixelFormatEnum::BGR_24:
      p_uploadFormat = GL_BGR;
      p_bytes = 3;
      return TRUE;
    default:
      return FALSE;
  }
}

// Formats whose fourth byte is padding: sampled as opaque, since a frame may leave it 0.
bool_t paddedAlpha(PixelFormatEnum p_format) {
  return p_format == PixelFormatEnum::RGBX_32 || p_format == PixelFormatEnum::BGRX_32 ||
         p_format == PixelFormatEnum::XRGB_32 || p_format == PixelFormatEnum::XBGR_32;
}

uint32_t bytesPerPixel(PixelFormatEnum p_format) {
  PixelFormatDescriptor descriptor;
  // Zero stands for an unknown format, and the division also gives 0 for one below 8 bits a pixel.
  // update refuses 0 because it divides by this value.
  if (!zor_getPixelFormatDescriptor(p_format, descriptor)) {
    return 0;
  }
  return descriptor.m_bitsPerPixel / 8;
}

// Reading an error also clears it in GL, so a value must be kept if it is needed twice. Before the
// link the pointer is null and the answer is no error.
GLenum lastError() { return zor_gl().glGetError != nullptr ? zor_gl().glGetError() : GL_NO_ERROR; }

}  // namespace

void OpenGLImageTexture2D::releaseDeviceResources() {
  // Once the table is unlinked there is no function left to call, so the name is only forgotten.
  // The size and format are cleared in either case, and the next update then allocates storage
  // again.
  if (m_texture != 0 && zor_openGLIsLinked()) {
    zor_gl().glDeleteTextures(1, &m_texture);
  }
  m_texture = 0;
  setWidth(0);
  setHeight(0);
  setFormat(PixelFormatEnum::NONE);
  deleteTextureAtlas();
}

bool_t OpenGLImageTexture2D::createSingleChannel(uint32_t p_width, uint32_t p_height) {
  // An existing texture is never replaced here; it has to be released first.
  if (m_texture != 0 || !zor_openGLIsLinked()) {
    return FALSE;
  }
  Array<uint8_t> zeros;
  // The cast comes before the product, so that two large 32-bit sides do not wrap where size_t is
  // wider.
  const size_t bytes = static_cast<size_t>(p_width) * p_height;
  if (bytes == 0 || !zeros.resize(bytes)) {
    return FALSE;
  }
  // The gaps between glyphs in an atlas are never written later, and linear sampling reads them,
  // so they must start at 0.
  std::memset(zeros.getData(), 0, bytes);
  const OpenGLEntryPoints& gl = zor_gl();
  gl.glGenTextures(1, &m_texture);
  if (m_texture == 0) {
    return FALSE;
  }
  gl.glBindTexture(GL_TEXTURE_2D, m_texture);
  gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Rows are packed without padding. GL's default alignment of 4 would expect 8 bytes a row for a
  // width of 5 and read past the end of the buffer.
  gl.glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  gl.glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  gl.glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, static_cast<GLsizei>(p_width), static_cast<GLsizei>(p_height), 0, GL_RED,
                  GL_UNSIGNED_BYTE, zeros.getData());
  const bool_t made = lastError() == GL_NO_ERROR;
  gl.glBindTexture(GL_TEXTURE_2D, 0);
  if (!made) {
    // Also deletes the name generated above, so a failed call leaves the object empty and it can
    // be tried again.
    releaseDeviceResources();
    return FALSE;
  }
  setWidth(p_width);
  setHeight(p_height);
  setFormat(PixelFormatEnum::LUMINANCE_8);
  return TRUE;
}

bool_t OpenGLImageTexture2D::update(uint32_t p_width, uint32_t p_height, PixelFormatEnum p_format,
                                    size_t p_srcOffset, const Array<Rect<int>>* p_changed, IImage* p_image,
                                    uint32_t p_dstX, uint32_t p_dstY) {
  // Each of the three values falls back to the image's on its own, so passing 0, 0 and NONE takes
  // the whole image, while a caller may also fix only the width. With all three given, the image
  // may be null.
  if (p_width == 0 || p_height == 0 || p_format == PixelFormatEnum::NONE) {
    if (p_image == nullptr) {
      ZOR_LOG_WARN("Image is NULL. Unable to set OpenGL texture values from image");
      return FALSE;
    }
    p_width = p_width != 0 ? p_width : p_image->getWidth();
    p_height = p_height != 0 ? p_height : p_image->getHeight();
    p_format = p_format != PixelFormatEnum::NONE ? p_format : p_image->getFormat();
  }
  if (p_width == 0 || p_height == 0) {
    ZOR_LOG_WARN("Invalid OpenGL texture size:%ux%u", p_width, p_height);
    return FALSE;
  }
  const OpenGLEntryPoints& gl = zor_gl();
  // The name is generated once and kept for later updates. This goes through the entry-point table
  // without a check, so the link must have succeeded before.
  if (m_texture == 0) {
    gl.glGenTextures(1, &m_texture);
    if (m_texture == 0) {
      ZOR_LOG_WARN("glGenTextures returned 0. Unable to create OpenGL texture");
      return FALSE;
    }
  }
  gl.glBindTexture(GL_TEXTURE_2D, m_texture);
  gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Storage is allocated only while no size or format is recorded; a later update with a larger
  // size does not grow the texture but fails the bounds check below. The loop that drains old
  // errors is bounded, so a context that keeps reporting one cannot hang it.
  if (getWidth() == 0 || getHeight() == 0 || getFormat() == PixelFormatEnum::NONE) {
    // Errors left by earlier calls would be taken for this one's.
    for (int i = 0; i < 16 && lastError() != GL_NO_ERROR; ++i) {
    }
    gl.glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, static_cast<GLsizei>(p_width), static_cast<GLsizei>(p_height), 0,
                    GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    const GLenum error = lastError();
    if (error != GL_NO_ERROR) {
      ZOR_LOG_WARN("glTexImage2D failed with OpenGL error:0x%x", error);
      gl.glBindTexture(GL_TEXTURE_2D, 0);
      // Drops the texture name too, so the next update starts from the beginning and not with a
      // name that has no storage.
      releaseDeviceResources();
      return FALSE;
    }
    setWidth(p_width);
    setHeight(p_height);
    setFormat(p_format);
  }
  // GL_ONE makes the sampler read alpha as 1 whatever byte was uploaded; GL_ALPHA restores the
  // stored value. The choice follows the format recorded at allocation.
  gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, paddedAlpha(getFormat()) ? GL_ONE : GL_ALPHA);
  // The sums are made in 64 bits: in 32 bits, an offset of 4294967295 plus a width of 1 would wrap
  // to 0 and pass.
  if (static_cast<uint64_t>(p_dstX) + p_width > getWidth() || static_cast<uint64_t>(p_dstY) + p_height > getHeight()) {
    ZOR_LOG_WARN("OpenGL texture upload region is out of bounds");
    gl.glBindTexture(GL_TEXTURE_2D, 0);
    return FALSE;
  }
  // Without an image the call only makes sure that storage of the right size exists, which counts
  // as success.
  if (p_image == nullptr) {
    gl.glBindTexture(GL_TEXTURE_2D, 0);
    return TRUE;
  }
  // The region starts at p_srcOffset; the changed rectangles are cut to it and to the image, so
  // that no rectangle from a peer reads or writes outside either side.
  const uint32_t pitch = p_image->getPitch();
  const uint32_t sourceBytes = bytesPerPixel(p_image->getFormat());
  // Both values are divisors in the next step.
  if (pitch == 0 || sourceBytes == 0) {
    ZOR_LOG_WARN("Unable to convert image region for OpenGL texture upload");
    gl.glBindTexture(GL_TEXTURE_2D, 0);
    return FALSE;
  }
  // Turns the byte offset into a pixel position. With a pitch of 400 and 4 bytes a pixel, offset
  // 1208 gives row 1208 / 400 = 3 and column (1208 % 400) / 4 = 2.
  const Rect<int> source(static_cast<int>((p_srcOffset % pitch) / sourceBytes), static_cast<int>(p_srcOffset / pitch),
                         static_cast<int>(p_width), static_cast<int>(p_height));
  // The destination limit is the end of the requested region, not of the texture, so changed
  // rectangles cannot write beyond what the caller named.
  const TextureTransferSizes sizes{p_image->getWidth(), p_image->getHeight(), static_cast<int64_t>(p_dstX) + p_width,
                                   static_cast<int64_t>(p_dstY) + p_height};
  Array<TextureRegion> regions;
  zor_getTextureTransferRegions(source, p_changed, static_cast<int32_t>(p_dstX), static_cast<int32_t>(p_dstY), sizes,
                                regions);
  GLenum uploadFormat = GL_RGBA;
  uint32_t uploadBytes = 4;
  bool_t uploaded = TRUE;
  gl.glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  if (directUpload(p_image->getFormat(), uploadFormat, uploadBytes)) {
    gl.glPixelStorei(GL_UNPACK_ROW_LENGTH, static_cast<GLint>(pitch / uploadBytes));
    for (size_t i = 0; i < regions.getSize(); ++i) {
      const TextureRegion& r = regions[i];
      // The image's own byte pitch finds the row, so a region can start anywhere in it without a
      // copy.
      const uint8_t* pixels = p_image->getData() + static_cast<size_t>(r.m_srcY) * pitch +
                              static_cast<size_t>(r.m_srcX) * uploadBytes;
      gl.glTexSubImage2D(GL_TEXTURE_2D, 0, r.m_dstX, r.m_dstY, r.m_width, r.m_height, uploadFormat, GL_UNSIGNED_BYTE,
                         pixels);
    }
  } else {
    // One buffer, sized for the largest region at 4 bytes a pixel, serves them all: regions of 64
    // x 16 and 10 x 100 need 4096 and 4000 bytes, so 4096 are taken. With no regions neither
    // buffer nor image is made.
    size_t largest = 0;
    for (size_t i = 0; i < regions.getSize(); ++i) {
      const size_t bytes = static_cast<size_t>(regions[i].m_width) * static_cast<size_t>(regions[i].m_height) * 4;
      largest = bytes > largest ? bytes : largest;
    }
    Array<uint8_t> buffer;
    if (largest != 0 && !buffer.resize(largest)) {
      ZOR_LOG_WARN("Unable to allocate temporary dirty texture conversion buffer");
      gl.glBindTexture(GL_TEXTURE_2D, 0);
      return FALSE;
    }
    IImage* converted = largest != 0 ? zor_createObject<IImage>() : nullptr;
    if (largest != 0) {
      ZOR_ASSERT(converted != NULL);
    }
    for (size_t i = 0; i < regions.getSize() && uploaded; ++i) {
      const TextureRegion& r = regions[i];
      // Binds the shared buffer afresh for each region with rows exactly as wide as the region.
      // Reuse is possible because glTexSubImage2D has read the client memory by the time it
      // returns.
      converted->bindFixedSizeData(buffer.getData(), static_cast<uint32_t>(r.m_width),
                                   static_cast<uint32_t>(r.m_height), static_cast<uint32_t>(r.m_width) * 4,
                                   PixelFormatEnum::RGBA_32, ColorSpaceEnum::RGB, PixelFormatEnum::NONE, 0);
      const size_t offset = static_cast<size_t>(r.m_srcY) * pitch + static_cast<size_t>(r.m_srcX) * sourceBytes;
      if (!p_image->convert(offset, static_cast<uint32_t>(r.m_width), static_cast<uint32_t>(r.m_height), converted, 0,
                            FALSE)) {
        ZOR_LOG_WARN("Unable to convert image region for OpenGL texture upload");
        // Regions uploaded before the failure stay in the texture. Leaving the loop, and not the
        // method, lets the converted image be released and the GL state be reset below.
        uploaded = FALSE;
        break;
      }
      gl.glPixelStorei(GL_UNPACK_ROW_LENGTH, r.m_width);
      gl.glTexSubImage2D(GL_TEXTURE_2D, 0, r.m_dstX, r.m_dstY, r.m_width, r.m_height, GL_RGBA, GL_UNSIGNED_BYTE,
                         buffer.getData());
    }
    if (converted != nullptr) {
      converted->release();
    }
  }
  // The row length is context state; left set, it would skew the next upload that expects tightly
  // packed rows.
  gl.glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  gl.glBindTexture(GL_TEXTURE_2D, 0);
  return uploaded;
}

bool_t OpenGLImageTexture2D::copyTexture(const Rect<int>& p_source, const Array<Rect<int>>* p_changed,
                                         OpenGLImageTexture2D* p_src, uint32_t p_dstX, uint32_t p_dstY,
                                         GLuint p_framebuffer) {
  // The destination must already have a texture, since a copy never allocates one.
  if (p_src == nullptr || m_texture == 0 || p_src->m_texture == 0) {
    ZOR_LOG_WARN("Invalid OpenGL source or destination texture. Unable to copy");
    return FALSE;
  }
  const OpenGLEntryPoints& gl = zor_gl();
  // The direct copy names both textures itself and needs no binding or framebuffer, so
  // p_framebuffer matters only when this pointer is null. The other path reads the source through
  // that framebuffer.
  const bool_t direct = gl.glCopyImageSubData != nullptr;
  if (!direct && (gl.glGetIntegerv == nullptr || gl.glBindFramebuffer == nullptr ||
                  gl.glFramebufferTexture2D == nullptr || gl.glCheckFramebufferStatus == nullptr ||
                  gl.glCopyTexSubImage2D == nullptr || gl.glBindTexture == nullptr || p_framebuffer == 0)) {
    ZOR_LOG_WARN("No supported OpenGL texture copy path is available");
    return FALSE;
  }
  GLint savedFramebuffer = 0;
  GLint savedTexture = 0;
  if (!direct) {
    gl.glFinish();
    // Both bindings are saved before they are changed, and every exit after this point puts them
    // back.
    gl.glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &savedFramebuffer);
    gl.glGetIntegerv(GL_TEXTURE_BINDING_2D, &savedTexture);
    gl.glBindFramebuffer(GL_READ_FRAMEBUFFER, p_framebuffer);
    // glCopyTexSubImage2D reads from the bound read framebuffer and writes to the bound texture,
    // so the source is attached to the one and the destination bound as the other.
    gl.glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, p_src->m_texture, 0);
    gl.glBindTexture(GL_TEXTURE_2D, m_texture);
    const GLenum status = gl.glCheckFramebufferStatus(GL_READ_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
      ZOR_LOG_WARN(
          "Unable to create read framebuffer for OpenGL texture copy (status:0x%x, framebuffer:%u, texture:%u, "
          "size:%ux%u)",
          status, p_framebuffer, p_src->m_texture, p_src->getWidth(), p_src->getHeight());
      // The detach has to come before the saved framebuffer is bound again, because it acts on
      // whichever one is bound and would otherwise strip the caller's.
      gl.glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
      gl.glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(savedTexture));
      gl.glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(savedFramebuffer));
      return FALSE;
    }
  }
  // Here the limits are the full sizes of both textures, unlike in update, where the destination
  // ends at the requested region.
  const TextureTransferSizes sizes{p_src->getWidth(), p_src->getHeight(), getWidth(), getHeight()};
  Array<TextureRegion> regions;
  zor_getTextureTransferRegions(p_source, p_changed, static_cast<int32_t>(p_dstX), static_cast<int32_t>(p_dstY), sizes,
                                regions);
  for (size_t i = 0; i < regions.getSize(); ++i) {
    const TextureRegion& r = regions[i];
    if (direct) {
      gl.glCopyImageSubData(p_src->m_texture, GL_TEXTURE_2D, 0, r.m_srcX, r.m_srcY, 0, m_texture, GL_TEXTURE_2D, 0,
                            r.m_dstX, r.m_dstY, 0, r.m_width, r.m_height, 1);
    } else {
      gl.glCopyTexSubImage2D(GL_TEXTURE_2D, 0, r.m_dstX, r.m_dstY, r.m_srcX, r.m_srcY, r.m_width, r.m_height);
    }
  }
  // Waits until GL has carried out the copy, so the source may be changed or released after the
  // return. In the framebuffer path it also comes before the source is detached.
  gl.glFinish();
  if (!direct) {
    gl.glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    gl.glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(savedTexture));
    gl.glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(savedFramebuffer));
  }
  const GLenum error = lastError();
  if (error != GL_NO_ERROR) {
    ZOR_LOG_WARN("OpenGL texture copy failed with error:0x%x", error);
    return FALSE;
  }
  return TRUE;
}

}  // namespace zor
