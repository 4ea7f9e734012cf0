// The device's buffers and image textures: creation, updates, copies and deletion.
#include "lib_modules/zor_lib_opengl/opengl_buffers.h"
#include "lib_modules/zor_lib_opengl/opengl_device.h"
#include "lib_modules/zor_lib_opengl/opengl_image_texture_2d.h"
#include "zor_common/base/log.h"
#include "zor_common/collections/i_array_of_objects.h"
#include "zor_common/graphics/materials/i_image_texture_2d.h"
#include "zor_common/picture/i_shared_texture.h"
#include "zor_common/picture/pixel_format_descriptor.h"
#include "zor_graphics/backend/texture_update_rules.h"

namespace zor {

namespace {

// Turns device-level requests into OpenGL buffers and textures. Apart from uniform buffers, which
// are handed out as plain GL names, a resource lives in a wrapper object: creation checks the
// request, builds the wrapper, gives it the owning device and then allocates GL storage, releasing
// the wrapper if that last step fails. Updates and deletions go through checks shared with
// m_conventions before the wrapper is cast to its concrete class and does the GL work. Creating a
// texture from a system texture reuses updateImageTexture2D, so both follow one upload path. The
// copy framebuffer is shared state, made when first needed and then kept.
OpenGLImageTexture2D* asTexture(IDeviceImageTexture2D* p_texture) {
  return dynamic_cast<OpenGLImageTexture2D*>(p_texture);
}

}  // namespace

// Allocates the buffer and leaves it attached to an indexed binding point, so a shader block
// declared with the same binding reads from it without further setup. The GL name goes back
// through p_buffer and no wrapper tracks it, which leaves its deletion to the code holding that
// name.
bool_t OpenGLDevice::createUniformBufferObject(GLuint p_bindingIndex, size_t p_size, const void* p_data,
                                               GLuint& p_buffer) {
  if (!zor_openGLCreateBuffer(GL_UNIFORM_BUFFER, p_size, p_data, GL_DYNAMIC_DRAW, p_buffer)) {
    return FALSE;
  }
  // Reached only after a successful allocation, so a failed creation leaves the binding point as
  // it was. The call also replaces the buffer bound to the general GL_UNIFORM_BUFFER target.
  zor_gl().glBindBufferBase(GL_UNIFORM_BUFFER, p_bindingIndex, p_buffer);
  return TRUE;
}

// Returns null for an uninitialized device, a zero size or a failed allocation. The attribute
// layout is stored on the wrapper and plays no part in the allocation itself.
IDeviceVertexBuffer* OpenGLDevice::createDeviceVertexBuffer(const SortedMap<uint32_t, VertexAttributeInfo>& p_attributes,
                                                            size_t p_size, void* p_data) {
  if (!m_conventions.checkInitialized(ZOR_FUNCTION)) {
    return nullptr;
  }
  if (p_size == 0) {
    ZOR_LOG_WARN("Vertex buffer size is 0. Unable to create vertex buffer");
    return nullptr;
  }
  OpenGLVertexBuffer* buffer = new OpenGLVertexBuffer();
  buffer->setGraphicsDevice(m_conventions.getOwner());
  buffer->setVertexAttributesDescriptors(p_attributes);
  // The helper writes the GL name straight into the wrapper, so from here on the wrapper is what
  // holds the buffer. On failure the half-built wrapper has to be released, since no caller ever
  // sees it.
  if (!zor_openGLCreateBuffer(GL_ARRAY_BUFFER, p_size, p_data, GL_STATIC_DRAW, buffer->m_object.m_buffer)) {
    buffer->release();
    return nullptr;
  }
  // Recorded only once the storage exists, so a size is not set for a buffer whose allocation
  // failed.
  buffer->m_object.m_size = p_size;
  return buffer;
}

// Works like createDeviceVertexBuffer, with the element type in place of the attribute layout. The
// type is kept on the wrapper because a GL buffer does not remember what its bytes mean.
IDeviceIndexBuffer* OpenGLDevice::createDeviceIndexBuffer(VariableTypeEnum p_type, size_t p_size, void* p_data) {
  if (!m_conventions.checkInitialized(ZOR_FUNCTION)) {
    return nullptr;
  }
  if (p_size == 0) {
    ZOR_LOG_WARN("Index buffer size is 0. Unable to create index buffer");
    return nullptr;
  }
  // OpenGL indexed draws accept unsigned 8, 16 and 32 bit indices and nothing else, so a signed or
  // floating type is refused here, before any object is made.
  if (p_type != VariableTypeEnum::ZOR_VARIABLE_UINT8 && p_type != VariableTypeEnum::ZOR_VARIABLE_UINT16 && p_type != VariableTypeEnum::ZOR_VARIABLE_UINT32) {
    ZOR_LOG_WARN("Unsupported OpenGL index buffer type. Only UINT8, UINT16 and UINT32 are supported");
    return nullptr;
  }
  OpenGLIndexBuffer* buffer = new OpenGLIndexBuffer();
  buffer->setGraphicsDevice(m_conventions.getOwner());
  buffer->setIndexType(p_type);
  if (!zor_openGLCreateBuffer(GL_ELEMENT_ARRAY_BUFFER, p_size, p_data, GL_STATIC_DRAW, buffer->m_object.m_buffer)) {
    buffer->release();
    return nullptr;
  }
  buffer->m_object.m_size = p_size;
  return buffer;
}

// Storage has two possible backings, and storageInTextures() picks one for the device. Callers get
// the same wrapper type either way and need not know which was chosen.
IDeviceStorageBuffer* OpenGLDevice::createDeviceStorageBuffer(size_t p_size, void* p_data) {
  if (!m_conventions.checkInitialized(ZOR_FUNCTION)) {
    return nullptr;
  }
  if (p_size == 0) {
    ZOR_LOG_WARN("Storage buffer size is 0. Unable to create storage buffer");
    return nullptr;
  }
  OpenGLStorageBuffer* buffer = new OpenGLStorageBuffer();
  buffer->setGraphicsDevice(m_conventions.getOwner());
  bool_t created = FALSE;
  // With texture backing the wrapper allocates for itself in createTextureStorage. With a real
  // shader storage buffer this method does the allocation and also sets m_size, which becomes 0 on
  // failure. Both branches report through created, so one cleanup below serves them both.
  if (storageInTextures()) {
    created = buffer->createTextureStorage(p_size, p_data);
  } else {
    created = zor_openGLCreateBuffer(GL_SHADER_STORAGE_BUFFER, p_size, p_data, GL_DYNAMIC_DRAW, buffer->m_buffer);
    buffer->m_size = created ? p_size : 0;
  }
  if (!created) {
    buffer->release();
    return nullptr;
  }
  return buffer;
}

bool_t OpenGLDevice::updateDeviceVertexBufferSubData(IDeviceVertexBuffer* p_buffer, size_t p_offset, size_t p_size,
                                                     void* p_data) {
  // The class id given here must name the same class as the static_cast below, because static_cast
  // verifies nothing at run time. The index and storage versions pair their ids and casts in the
  // same way.
  if (!m_conventions.checkResource(ZOR_FUNCTION, DeviceResourceOperationEnum::UPDATE_VERTEX_BUFFER, p_buffer,
                                   ZOR_OPENGL_VERTEX_BUFFER_CLASS_GUID)) {
    return FALSE;
  }
  // Offset and size are passed through unchanged, and the result of the upload is the result of
  // the call.
  return static_cast<OpenGLVertexBuffer*>(p_buffer)->uploadData(p_offset, p_size, p_data);
}

bool_t OpenGLDevice::updateDeviceIndexBufferSubData(IDeviceIndexBuffer* p_buffer, size_t p_offset, size_t p_size,
                                                    void* p_data) {
  if (!m_conventions.checkResource(ZOR_FUNCTION, DeviceResourceOperationEnum::UPDATE_INDEX_BUFFER, p_buffer,
                                   ZOR_OPENGL_INDEX_BUFFER_CLASS_GUID)) {
    return FALSE;
  }
  return static_cast<OpenGLIndexBuffer*>(p_buffer)->uploadData(p_offset, p_size, p_data);
}

bool_t OpenGLDevice::updateDeviceStorageBufferSubData(IDeviceStorageBuffer* p_buffer, size_t p_offset,
                                                      size_t p_size, void* p_data) {
  // The check takes no account of the backing. Whether the bytes end up in a buffer or a texture
  // is left to the wrapper's uploadData, so this method stays the same for both.
  if (!m_conventions.checkResource(ZOR_FUNCTION, DeviceResourceOperationEnum::UPDATE_STORAGE_BUFFER, p_buffer,
                                   ZOR_OPENGL_STORAGE_BUFFER_CLASS_GUID)) {
    return FALSE;
  }
  return static_cast<OpenGLStorageBuffer*>(p_buffer)->uploadData(p_offset, p_size, p_data);
}

bool_t OpenGLDevice::deleteDeviceVertexBuffer(IDeviceVertexBuffer* p_buffer) {
  // The shared helper receives the operation, the class id and a callback. The callback holds the
  // one OpenGL-specific step, giving up the GL buffer, and does not itself call release() on the
  // wrapper.
  return zor_deleteDeviceResource(m_conventions, ZOR_FUNCTION, DeviceResourceOperationEnum::DELETE_VERTEX_BUFFER,
                                  p_buffer, ZOR_OPENGL_VERTEX_BUFFER_CLASS_GUID, [](IDeviceVertexBuffer* p_resource) {
                                    static_cast<OpenGLVertexBuffer*>(p_resource)->releaseDeviceBuffer();
                                  });
}

bool_t OpenGLDevice::deleteDeviceIndexBuffer(IDeviceIndexBuffer* p_buffer) {
  return zor_deleteDeviceResource(m_conventions, ZOR_FUNCTION, DeviceResourceOperationEnum::DELETE_INDEX_BUFFER,
                                  p_buffer, ZOR_OPENGL_INDEX_BUFFER_CLASS_GUID, [](IDeviceIndexBuffer* p_resource) {
                                    static_cast<OpenGLIndexBuffer*>(p_resource)->releaseDeviceBuffer();
                                  });
}

bool_t OpenGLDevice::deleteDeviceStorageBuffer(IDeviceStorageBuffer* p_buffer) {
  // The wrapper may hold either backing chosen in createDeviceStorageBuffer, so the release goes
  // through its own method instead of deleting a GL buffer by name here.
  return zor_deleteDeviceResource(m_conventions, ZOR_FUNCTION, DeviceResourceOperationEnum::DELETE_STORAGE_BUFFER,
                                  p_buffer, ZOR_OPENGL_STORAGE_BUFFER_CLASS_GUID, [](IDeviceStorageBuffer* p_resource) {
                                    static_cast<OpenGLStorageBuffer*>(p_resource)->releaseDeviceBuffer();
                                  });
}

// Writes the p_source rectangle of the image at (p_x, p_y) in the texture, without scaling: one
// width and height serve both sides. The checks run from the resource to the image, the source
// rectangle and the destination, and the texture is not touched until they have all passed.
bool_t OpenGLDevice::updateDeviceTexture2DSubImage(IDeviceImageTexture2D* p_texture, const Rect<int>& p_source,
                                                   const Array<Rect<int>>* p_changed, int32_t p_x, int32_t p_y,
                                                   IImage* p_image) {
  if (!m_conventions.checkResource(ZOR_FUNCTION, DeviceResourceOperationEnum::UPDATE_TEXTURE_2D_SUB_IMAGE, p_texture,
                                   ZOR_OPENGL_IMAGE_TEXTURE_2D_CLASS_GUID)) {
    return FALSE;
  }
  if (p_image == nullptr) {
    ZOR_LOG_WARN("Subimage is NULL. Unable to update texture data");
    return FALSE;
  }
  if (p_source.x < 0 || p_source.y < 0 || p_source.width < 1 || p_source.height < 1) {
    ZOR_LOG_WARN("Invalid source rectangle. Unable to update texture data");
    return FALSE;
  }
  const TextureTransferSizes sizes{p_image->getWidth(), p_image->getHeight(), p_texture->getWidth(),
                                   p_texture->getHeight()};
  // The source side of the shared rule first; the destination keeps this device's own text.
  const TextureTransferSizes sourceOnly{sizes.m_srcWidth, sizes.m_srcHeight, INT64_MAX, INT64_MAX};
  // Position 0, 0 and a destination size of INT64_MAX leave the destination half of the rule
  // nothing to object to, so a refusal here is about the source rectangle and the image.
  if (!zor_checkTextureTransfer(ZOR_MODULE_NAME, ZOR_FUNCTION, TextureTransferEnum::UPDATE, p_image, p_source, 0, 0,
                                sourceOnly)) {
    return FALSE;
  }
  // The sums are widened to 64 bits first, since p_x near the top of the int32_t range plus a
  // width would overflow. A rectangle may touch the far edge: in a texture 256 wide, p_x 200 with
  // width 56 ends at 256 and passes, while width 57 ends at 257 and is refused.
  if (p_x < 0 || p_y < 0 || static_cast<int64_t>(p_x) + p_source.width > sizes.m_dstWidth ||
      static_cast<int64_t>(p_y) + p_source.height > sizes.m_dstHeight) {
    ZOR_LOG_WARN("Destination rectangle is outside the OpenGL texture. Unable to update texture data");
    return FALSE;
  }
  PixelFormatDescriptor descriptor;
  // The image's format is looked up, not the texture's, because the offset worked out next is a
  // position in the image's pixel data.
  if (!zor_getPixelFormatDescriptor(p_image->getFormat(), descriptor)) {
    ZOR_LOG_WARN("Cannot get pixel format descriptor for texture source format:0x%X",
                 static_cast<unsigned int>(p_image->getFormat()));
    return FALSE;
  }
  const size_t offset = zor_getTextureSourceOffset(descriptor.m_bitsPerPixel, p_source, p_image->getPitch());
  // The texture's own format is passed, so a sub-image update does not ask for a change of format.
  // The offset selects where reading starts in the image; p_x and p_y select where writing starts
  // in the texture.
  if (!asTexture(p_texture)->update(static_cast<uint32_t>(p_source.width), static_cast<uint32_t>(p_source.height),
                                    p_texture->getFormat(), offset, p_changed, p_image, static_cast<uint32_t>(p_x),
                                    static_cast<uint32_t>(p_y))) {
    ZOR_LOG_WARN("Unable to update OpenGL texture data with sub image");
    return FALSE;
  }
  return TRUE;
}

// Copies between two textures of this device. Two resources are involved, so the null and owner
// checks are written out here instead of going through checkResource. p_changed is handed on to
// copyTexture without being checked against p_source.
bool_t OpenGLDevice::copyDeviceTexture2D(IDeviceImageTexture2D* p_destination, const Rect<int>& p_source,
                                         const Array<Rect<int>>* p_changed, int32_t p_x, int32_t p_y,
                                         IDeviceImageTexture2D* p_sourceTexture) {
  if (!m_conventions.checkInitialized(ZOR_FUNCTION,
                                      "This graphics device has not been initialized yet. Unable to copy texture data")) {
    return FALSE;
  }
  if (p_destination == nullptr || p_sourceTexture == nullptr) {
    ZOR_LOG_WARN("Source or destination device texture is NULL. Unable to copy");
    return FALSE;
  }
  // GL names mean something only within their own context or share group, so a texture of another
  // device could name an unrelated object here. The comparison is with getOwner() because that is
  // the value the creation methods store in the wrapper.
  if (p_destination->getGraphicsDevice(FALSE) != m_conventions.getOwner() ||
      p_sourceTexture->getGraphicsDevice(FALSE) != m_conventions.getOwner()) {
    ZOR_LOG_WARN("Source or destination texture has been created by a different graphics device. Unable to copy");
    return FALSE;
  }
  m_conventions.assertClass(ZOR_FUNCTION, p_destination, ZOR_OPENGL_IMAGE_TEXTURE_2D_CLASS_GUID, "p_dstTexture",
                            DeviceResourceKindEnum::IMAGE_TEXTURE_2D);
  m_conventions.assertClass(ZOR_FUNCTION, p_sourceTexture, ZOR_OPENGL_IMAGE_TEXTURE_2D_CLASS_GUID, "p_srcTexture",
                            DeviceResourceKindEnum::IMAGE_TEXTURE_2D);
  // One width and height must fit in both textures. With a source 512 wide, x 500 and width 12
  // reach exactly 512 and pass, while width 13 is refused. Empty rectangles are refused too.
  if (p_source.x < 0 || p_source.y < 0 || p_source.width <= 0 || p_source.height <= 0 ||
      static_cast<int64_t>(p_source.x) + p_source.width > p_sourceTexture->getWidth() ||
      static_cast<int64_t>(p_source.y) + p_source.height > p_sourceTexture->getHeight() || p_x < 0 || p_y < 0 ||
      static_cast<int64_t>(p_x) + p_source.width > p_destination->getWidth() ||
      static_cast<int64_t>(p_y) + p_source.height > p_destination->getHeight()) {
    ZOR_LOG_WARN("OpenGL texture copy rectangle is out of bounds");
    return FALSE;
  }
  const OpenGLEntryPoints& gl = zor_gl();
  // glCopyImageSubData needs no framebuffer. The framebuffer is prepared only when that entry
  // point is null, and only on the first such copy, after which the stored name is reused. When
  // the direct call exists, this block is skipped and copyTexture gets the member as it stands.
  if (gl.glCopyImageSubData == nullptr && m_textureCopyFramebuffer == 0) {
    if (gl.glGenFramebuffers == nullptr) {
      ZOR_LOG_WARN("No supported OpenGL texture copy path is available");
      return FALSE;
    }
    gl.glGenFramebuffers(1, &m_textureCopyFramebuffer);
    // The member is still 0 if no name was generated, so a later copy tries again.
    if (m_textureCopyFramebuffer == 0) {
      ZOR_LOG_WARN("Unable to create the persistent OpenGL texture-copy framebuffer");
      return FALSE;
    }
  }
  return asTexture(p_destination)
      ->copyTexture(p_source, p_changed, asTexture(p_sourceTexture), static_cast<uint32_t>(p_x),
                    static_cast<uint32_t>(p_y), m_textureCopyFramebuffer);
}

// Size and format may be left open and are then taken from the image. An explicit size with a null
// image is accepted, and update is then called without pixels.
IDeviceImageTexture2D* OpenGLDevice::createDeviceImageTexture2DFromImage(int32_t p_width, int32_t p_height,
                                                                         PixelFormatEnum p_format, IImage* p_image) {
  if (!m_conventions.checkInitialized(ZOR_FUNCTION)) {
    return nullptr;
  }
  // This guard is what allows the image to be dereferenced further down: an unusable size gets
  // past it only when there is an image to take the size from.
  if ((p_width < 1 || p_height < 1) && p_image == nullptr) {
    ZOR_LOG_WARN("Invalid OpenGL texture dimensions and NULL source image");
    return nullptr;
  }
  if (p_format == PixelFormatEnum::NONE) {
    p_format = p_image != nullptr ? p_image->getFormat() : PixelFormatEnum::RGBA_32;
  }
  // One bad dimension replaces both. A request for 0 x 128 with a 64 x 32 image gives 64 x 32, not
  // 64 x 128.
  if (p_width < 1 || p_height < 1) {
    p_width = static_cast<int32_t>(p_image->getWidth());
    p_height = static_cast<int32_t>(p_image->getHeight());
  }
  OpenGLImageTexture2D* texture = new OpenGLImageTexture2D();
  texture->setGraphicsDevice(m_conventions.getOwner());
  if (!texture->update(static_cast<uint32_t>(p_width), static_cast<uint32_t>(p_height), p_format, 0, nullptr,
                       p_image, 0, 0)) {
    ZOR_LOG_WARN("Unable to update OpenGL texture data");
    texture->release();
    return nullptr;
  }
  return texture;
}

// Returns null on every path. The two messages separate a call that could not be judged, with no
// device or no texture, from a texture that this device does not accept.
IDeviceImageTexture2D* OpenGLDevice::createDeviceImageTexture2DFromSharedTexture(ISharedTexture* p_shared) {
  if (!m_conventions.getState().m_initialized || p_shared == nullptr) {
    ZOR_LOG_WARN("Cannot import an OpenGL shared texture with an uninitialized device or NULL texture");
    return nullptr;
  }
  ZOR_LOG_WARN("Shared texture is not compatible with the OpenGL device");
  return nullptr;
}

bool_t OpenGLDevice::updateImageTexture2D(IDeviceImageTexture2D* p_texture, IImageTexture2D* p_source) {
  if (!zor_checkDeviceResourceUpdate(m_conventions, ZOR_FUNCTION, DeviceResourceOperationEnum::UPDATE_IMAGE_TEXTURE_2D,
                                     p_texture, p_source, "System resource is NULL. Unable to update device texture",
                                     ZOR_OPENGL_IMAGE_TEXTURE_2D_CLASS_GUID)) {
    return FALSE;
  }
  OpenGLImageTexture2D* texture = asTexture(p_texture);
  // A change of size or format drops the old GL resources first, so the upload below does not
  // build on storage made for another shape. Going from 256 x 256 to 512 x 256 releases them; new
  // pixels at the same size and format keep them.
  if (texture->getWidth() != p_source->getWidth() || texture->getHeight() != p_source->getHeight() ||
      texture->getFormat() != p_source->getFormat()) {
    texture->releaseDeviceResources();
  }
  IImage* image = p_source->getImage();
  // The secondary rectangles go into the same parameter that carries p_changed in
  // updateDeviceTexture2DSubImage. Source offset and destination are 0 because the system texture
  // is taken from its origin.
  if (!texture->update(p_source->getWidth(), p_source->getHeight(), p_source->getFormat(), 0,
                       p_source->getSecondaryRects(), image, 0, 0)) {
    ZOR_LOG_WARN("Unable to update OpenGL texture data");
    return FALSE;
  }
  // Runs after the main upload, so sub textures are not handled for a texture whose own data
  // failed to arrive. The result of this method stays TRUE whatever happens in this step.
  zor_updateDeviceTextureAtlas(*this, m_conventions, ZOR_FUNCTION, p_texture, p_source,
                               "Unable to create OpenGL texture atlas sub textures",
                               "Unable to update OpenGL texture atlas sub textures");
  return TRUE;
}

// Builds an empty wrapper linked to its system texture and lets updateImageTexture2D fill it. A
// change to the update path therefore changes creation as well.
IDeviceImageTexture2D* OpenGLDevice::createDeviceImageTexture2D(IImageTexture2D* p_source) {
  if (!m_conventions.checkCreation(ZOR_FUNCTION, p_source, "System resource is NULL. Unable to create device texture")) {
    return nullptr;
  }
  OpenGLImageTexture2D* texture = new OpenGLImageTexture2D();
  texture->setGraphicsDevice(m_conventions.getOwner());
  texture->setTexture(p_source);
  // The owner has to be set before this call, because the wrapper now goes through the same
  // resource checks as one supplied by a caller.
  if (!updateImageTexture2D(texture, p_source)) {
    texture->release();
    return nullptr;
  }
  return texture;
}

bool_t OpenGLDevice::deleteDeviceImageTexture2D(IDeviceImageTexture2D* p_texture) {
  return zor_deleteDeviceResource(m_conventions, ZOR_FUNCTION, DeviceResourceOperationEnum::DELETE_IMAGE_TEXTURE_2D,
                                  p_texture, ZOR_OPENGL_IMAGE_TEXTURE_2D_CLASS_GUID,
                                  [](IDeviceImageTexture2D* p_resource) {
                                    // Unlike the buffer callbacks, this one uses a checked cast
                                    // and does nothing when the object is not an OpenGL texture.
                                    OpenGLImageTexture2D* texture = asTexture(p_resource);
                                    if (texture != nullptr) {
                                      texture->releaseDeviceResources();
                                    }
                                  });
}

}  // namespace zor
