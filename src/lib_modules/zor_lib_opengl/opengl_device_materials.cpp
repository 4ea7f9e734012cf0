// The OpenGL device's materials, uniform buffers and path buffers.
#include <cstring>

#include "lib_modules/zor_lib_opengl/opengl_buffers.h"
#include "lib_modules/zor_lib_opengl/opengl_device.h"
#include "lib_modules/zor_lib_opengl/opengl_material.h"
#include "lib_modules/zor_lib_opengl/opengl_path_buffer.h"
#include "lib_modules/zor_lib_opengl/opengl_uniform_buffer.h"
#include "zor_common/base/log.h"
#include "zor_common/graphics/device/device_material_fill.h"
#include "zor_common/graphics/materials/i_uniform_buffer.h"
#include "zor_common/graphics/materials/i_uniform_buffer_descriptor.h"
#include "zor_common/graphics/values/graphics_functions.h"
#include "zor_graphics/backend/uniform_block_layout.h"

namespace zor {

// Zeroing the name makes the next updateDeviceUniformBuffer create a new buffer. m_written must be
// emptied too, or equal bytes would pass for already uploaded and the new buffer would never be
// filled.
void OpenGLUniformBuffer::releaseDeviceBuffer() {
  if (m_buffer != 0 && zor_openGLIsLinked()) {
    zor_gl().glDeleteBuffers(1, &m_buffer);
  }
  m_buffer = 0;
  m_size = 0;
  m_bindingPoint = 0;
  m_written.clear();
}

// Overwrites part of the existing buffer without resizing it. An empty range inside the buffer
// succeeds without an OpenGL call, even with a null pointer.
bool_t OpenGLUniformBuffer::uploadData(size_t p_offset, size_t p_size, const void* p_data) {
  // The copy of the last upload is dropped before anything can fail, so a failed or partial write
  // is never taken for the buffer's content. A caller that wants the copy must set it afterwards.
  m_written.clear();
  if (m_buffer == 0) {
    ZOR_LOG_WARN("OpenGL uniform buffer has no device resource. Unable to upload data");
    return FALSE;
  }
  // Testing the offset first keeps m_size - p_offset from wrapping below zero, and no sum is
  // formed that could overflow. With a size of 64 and an offset of 48, 16 bytes fit and 32 are
  // refused.
  if (p_offset > m_size || p_size > m_size - p_offset) {
    ZOR_LOG_WARN(
        "Uniform subdata range (offset:%u size:%u) is out of uniform buffer range (size:%u). Unable to update uniform "
        "buffer data",
        static_cast<unsigned int>(p_offset), static_cast<unsigned int>(p_size), static_cast<unsigned int>(m_size));
    return FALSE;
  }
  if (p_size == 0) {
    return TRUE;
  }
  if (p_data == nullptr) {
    ZOR_LOG_WARN("Uniform subdata pointer is NULL. Unable to update uniform buffer data");
    return FALSE;
  }
  const OpenGLEntryPoints& gl = zor_gl();
  gl.glBindBuffer(m_target, m_buffer);
  gl.glBufferSubData(m_target, static_cast<GLintptr>(p_offset), static_cast<GLsizeiptr>(p_size), p_data);
  if (gl.glGetError != nullptr) {
    const GLenum error = gl.glGetError();
    if (error != GL_NO_ERROR) {
      ZOR_LOG_WARN("glBufferSubData failed for uniform buffer with OpenGL error:0x%x", static_cast<unsigned int>(error));
      return FALSE;
    }
  }
  return TRUE;
}

OpenGLMaterial::~OpenGLMaterial() {
  IGraphicsDevice* owner = getGraphicsDevice(FALSE);
  if (owner != nullptr) {
    // The program goes below whatever the device answers.
    static_cast<void>(owner->deleteDeviceMaterial(this));
  }
  // This also covers a material without an owner, or one whose deletion the device refused. If the
  // program is already gone, its name is zero and it is not deleted twice.
  releaseMaterialResources();
}

void OpenGLMaterial::releaseMaterialResources() {
  if (m_program != 0 && zor_openGLIsLinked()) {
    zor_gl().glDeleteProgram(m_program);
  }
  m_program = 0;
  m_vertexSource = String();
  m_fragmentSource = String();
}

// Generates GLSL for the material, compiles and links it, then assigns the block and sampler
// slots. The old program is released first, so after any later failure the material has no program
// rather than an outdated one.
bool_t OpenGLDevice::refreshMaterial(OpenGLMaterial* p_material) {
  if (p_material == nullptr) {
    ZOR_LOG_WARN("OpenGL material is NULL. Unable to refresh material");
    return FALSE;
  }
  p_material->releaseMaterialResources();
  String vertexSource;
  String fragmentSource;
  if (m_glslGenerator == nullptr ||
      !m_glslGenerator->convertDeviceMaterialToShaders(p_material, vertexSource, fragmentSource)) {
    ZOR_LOG_WARN("Unable to generate GLSL shaders for OpenGL material");
    return FALSE;
  }
  const String vertexText = adaptShaderSource(vertexSource, ShaderStageEnum::VERTEX);
  const String fragmentText = adaptShaderSource(fragmentSource, ShaderStageEnum::FRAGMENT);
  const OpenGLEntryPoints& gl = zor_gl();
  const GLuint vertex = compileShader(ShaderStageEnum::VERTEX, vertexText);
  if (vertex == 0) {
    return FALSE;
  }
  const GLuint fragment = compileShader(ShaderStageEnum::FRAGMENT, fragmentText);
  if (fragment == 0) {
    gl.glDeleteShader(vertex);
    return FALSE;
  }
  const GLuint program = linkProgram(vertex, fragment);
  // Both shaders are deleted before the link result is tested, so neither the success path nor the
  // failure path leaks them.
  gl.glDeleteShader(vertex);
  gl.glDeleteShader(fragment);
  if (program == 0) {
    return FALSE;
  }
  // These numbers are the uniform buffer slots the drawing code has to use: 0 and 1 for
  // environment and transform, 12 and 13 for the push constants. Slot 2 goes to the material's own
  // block, whose name comes from its descriptor, and is left out when there is no descriptor or
  // the name is empty.
  bindUniformBlock(program, "EnvironmentUBO", 0);
  bindUniformBlock(program, "TransformUBO", 1);
  bindUniformBlock(program, "VertexPushConsts", 12);
  bindUniformBlock(program, "FragmentPushConsts", 13);
  const IMaterial* material = p_material->getMaterial(FALSE);
  const IUniformBufferDescriptor* descriptor = material != nullptr ? material->getUniformBufferDescriptor() : nullptr;
  if (descriptor != nullptr && descriptor->getTypeName().getLength() != 0) {
    bindUniformBlock(program, descriptor->getTypeName().getData(), 2);
  }
  // bindSamplerUnits reads the program from the material, so it must be stored before that call.
  p_material->m_program = program;
  bindSamplerUnits(p_material);
  // The adapted text is kept, so these strings match what was actually compiled.
  p_material->m_vertexSource = vertexText;
  p_material->m_fragmentSource = fragmentText;
  return TRUE;
}

// Gives samplers fixed texture units: 3 to 7 for the named ones below, and 8 upwards for the
// material's images. Any code that binds textures for these programs must use the same numbers.
void OpenGLDevice::bindSamplerUnits(OpenGLMaterial* p_material) {
  const GLuint program = p_material->m_program;
  const auto unit = [program](const char* p_sampler, GLint p_unit) {
    // A shader that does not use a sampler has no location for it and reports -1, so the sampler
    // is skipped. glProgramUniform1i sets the value without making the program current, which
    // leaves the caller's binding alone.
    const GLint location = zor_gl().glGetUniformLocation(program, p_sampler);
    if (location >= 0) {
      zor_gl().glProgramUniform1i(program, location, p_unit);
    }
  };
  unit("zorBonesMatricesTexture", 3);
  unit("zorGPUPathContoursTexture", 4);
  unit("zorGPUPathSegmentsTexture", 5);
  unit("imageTextureMask1", 6);
  unit("lightVolumeTexture1", 7);
  const HashMap<Pair<ITexture*, uint32_t>, uint32_t>& bindings = p_material->getTextureBindings();
  for (HashMap<Pair<ITexture*, uint32_t>, uint32_t>::const_iterator it = bindings.beginConst();
       it != bindings.endConst(); ++it) {
    // Sampler names count from 1 and units from 8. A mapped value of 0 gives imageTexture1 on unit
    // 8, and a value of 2 gives imageTexture3 on unit 10.
    const String sampler = String::newFormatted("imageTexture%u", it->m_second + 1);
    unit(sampler.getData(), static_cast<GLint>(it->m_second + 8));
  }
}

bool_t OpenGLDevice::updateDeviceMaterial(IDeviceMaterial* p_deviceMaterial, IMaterial* p_material,
                                          const IHashMapOfObjects<IObject*>* p_deviceTextures) {
  if (!zor_checkDeviceResourceUpdate(m_conventions, ZOR_FUNCTION, DeviceResourceOperationEnum::UPDATE_MATERIAL,
                                     p_deviceMaterial, p_material,
                                     "System resource is NULL. Unable to update device material",
                                     ZOR_OPENGL_MATERIAL_CLASS_GUID)) {
    return FALSE;
  }
  OpenGLMaterial* material = dynamic_cast<OpenGLMaterial*>(p_deviceMaterial);
  if (material == nullptr) {
    return FALSE;
  }
  // The fill must come first, because refreshMaterial generates the shaders and binds the samplers
  // from the material as it stands.
  zor_fillDeviceMaterial(p_deviceMaterial, p_material, p_deviceTextures);
  return refreshMaterial(material);
}

// The first callback ties the new resource to its material. The second goes through the owner's
// updateDeviceMaterial, so a new material gets its program by the same steps as a later update.
IDeviceMaterial* OpenGLDevice::createDeviceMaterial(IMaterial* p_material,
                                                    const IHashMapOfObjects<IObject*>* p_deviceTextures) {
  return zor_createDeviceResource<OpenGLMaterial>(
      m_conventions, ZOR_FUNCTION, p_material, "System resource is NULL. Unable to create device material",
      [p_material](OpenGLMaterial* p_resource) { p_resource->setMaterial(p_material); },
      [p_material, p_deviceTextures](IGraphicsDevice* p_owner, OpenGLMaterial* p_resource) {
        return p_owner->updateDeviceMaterial(p_resource, p_material, p_deviceTextures);
      });
}

// The callback frees the program and shader text but does not delete the C++ object. That lets the
// destructor of OpenGLMaterial call this method on itself.
bool_t OpenGLDevice::deleteDeviceMaterial(IDeviceMaterial* p_deviceMaterial) {
  return zor_deleteDeviceResource(m_conventions, ZOR_FUNCTION, DeviceResourceOperationEnum::DELETE_MATERIAL,
                                  p_deviceMaterial, ZOR_OPENGL_MATERIAL_CLASS_GUID, [](IDeviceMaterial* p_resource) {
                                    OpenGLMaterial* material = dynamic_cast<OpenGLMaterial*>(p_resource);
                                    if (material != nullptr) {
                                      material->releaseMaterialResources();
                                    }
                                  });
}

// Lays out the values as the descriptor asks, makes sure the buffer has exactly that size, packs
// the values into one block of bytes, and uploads the block only if it differs from the last one.
bool_t OpenGLDevice::updateDeviceUniformBuffer(IDeviceUniformBuffer* p_buffer, IUniformBuffer* p_values,
                                               const IUniformBufferDescriptor* p_descriptor) {
  if (!m_conventions.checkInitialized(
          ZOR_FUNCTION, "This graphics device has not been initialized yet. Unable to update device uniform buffer")) {
    return FALSE;
  }
  if (p_buffer == nullptr) {
    ZOR_LOG_WARN("Device uniform buffer is NULL. Unable to update");
    return FALSE;
  }
  if (p_values == nullptr) {
    ZOR_LOG_WARN("Uniform buffer is NULL. Unable to update uniform buffer data");
    return FALSE;
  }
  if (p_descriptor == nullptr) {
    ZOR_LOG_WARN("Uniform buffer descriptor is NULL. Unable to update uniform buffer data");
    return FALSE;
  }
  if (!m_conventions.checkResource(ZOR_FUNCTION, DeviceResourceOperationEnum::UPDATE_UNIFORM_BUFFER, p_buffer,
                                   ZOR_OPENGL_UNIFORM_BUFFER_CLASS_GUID)) {
    return FALSE;
  }
  OpenGLUniformBuffer* buffer = dynamic_cast<OpenGLUniformBuffer*>(p_buffer);
  if (buffer == nullptr) {
    return FALSE;
  }
  UniformBlockLayout layout;
  if (!zor_layoutUniformValues(m_conventions, ZOR_FUNCTION, p_descriptor, p_values, layout)) {
    return FALSE;
  }
  if (layout.m_length == 0) {
    ZOR_LOG_WARN("Uniform buffer size is 0. Unable to update uniform buffer data");
    return FALSE;
  }
  if (buffer->m_buffer == 0) {
    if (!zor_openGLCreateBuffer(GL_UNIFORM_BUFFER, layout.m_length, nullptr, GL_DYNAMIC_DRAW, buffer->m_buffer)) {
      return FALSE;
    }
  }
  const OpenGLEntryPoints& gl = zor_gl();
  // New storage has undefined content, so the remembered bytes are dropped and the upload below
  // cannot be skipped. m_size must be set here, because uploadData checks its range against it.
  if (layout.m_length != buffer->m_size) {
    gl.glBindBuffer(GL_UNIFORM_BUFFER, buffer->m_buffer);
    gl.glBufferData(GL_UNIFORM_BUFFER, static_cast<GLsizeiptr>(layout.m_length), nullptr, GL_DYNAMIC_DRAW);
    buffer->m_size = layout.m_length;
    buffer->m_written.clear();
  }
  // Stored before the comparison below, so a changed binding point takes effect even when the
  // bytes are the same and nothing is uploaded.
  buffer->m_bindingPoint = p_descriptor->getBindingPoint();
  Array<uint8_t> block;
  UniformFillResultEnum filled = UniformFillResultEnum::COMPLETE;
  if (!zor_packUniformBlock(layout, p_values->getUniforms(), block, filled)) {
    return FALSE;
  }
  // Overflow is not a failure: the warning is logged and the block is still uploaded with the
  // values that fitted.
  if (filled == UniformFillResultEnum::OVERFLOW) {
    ZOR_LOG_WARN("Uniform value data exceeds uniform buffer size. Skipping remaining uniform values");
  }
  // memcmp reads layout.m_length bytes from both sides, so both sizes are checked first. For a
  // 64-byte layout whose 64 bytes match the last upload, the method ends here without an OpenGL
  // call.
  if (block.getSize() >= layout.m_length && buffer->m_written.getSize() == layout.m_length &&
      std::memcmp(buffer->m_written.getData(), block.getData(), layout.m_length) == 0) {
    return TRUE;
  }
  if (!buffer->uploadData(0, layout.m_length, block.getData())) {
    return FALSE;
  }
  if (block.getSize() >= layout.m_length) {
    // uploadData empties m_written when it starts, so the copy can be stored only after it has
    // succeeded.
    buffer->m_written = block;
  }
  return TRUE;
}

// Values and descriptor go through the owner's updateDeviceUniformBuffer, which allocates the
// OpenGL buffer itself because a buffer name of 0 means that none exists yet.
IDeviceUniformBuffer* OpenGLDevice::createDeviceUniformBuffer(IUniformBuffer* p_values,
                                                              const IUniformBufferDescriptor* p_descriptor) {
  return zor_createDeviceResource<OpenGLUniformBuffer>(
      m_conventions, ZOR_FUNCTION, p_values, "Uniform buffer is NULL. Unable to create uniform buffer data",
      [p_values](OpenGLUniformBuffer* p_resource) { p_resource->setUniformBuffer(p_values); },
      [p_values, p_descriptor](IGraphicsDevice* p_owner, OpenGLUniformBuffer* p_resource) {
        return p_owner->updateDeviceUniformBuffer(p_resource, p_values, p_descriptor);
      });
}

bool_t OpenGLDevice::deleteDeviceUniformBuffer(IDeviceUniformBuffer* p_buffer) {
  return zor_deleteDeviceResource(m_conventions, ZOR_FUNCTION, DeviceResourceOperationEnum::DELETE_UNIFORM_BUFFER,
                                  p_buffer, ZOR_OPENGL_UNIFORM_BUFFER_CLASS_GUID, [](IDeviceUniformBuffer* p_resource) {
                                    OpenGLUniformBuffer* buffer = dynamic_cast<OpenGLUniformBuffer*>(p_resource);
                                    if (buffer != nullptr) {
                                      buffer->releaseDeviceBuffer();
                                    }
                                  });
}

OpenGLPathBuffer::~OpenGLPathBuffer() {
  IGraphicsDevice* owner = getGraphicsDevice(FALSE);
  if (owner != nullptr) {
    static_cast<void>(owner->deleteDevicePathBuffer(this));
  }
  // Runs after the owner has been asked to delete the buffer, so the path data is also cleared
  // when there is no owner or the request was refused.
  clearPathData();
}

// There is no source object to tie the buffer to, so the resource and its message are null and the
// first callback does nothing. The shape and bounds are used only by the update callback.
IDevicePathBuffer* OpenGLDevice::createDevicePathBufferFromShape2D(Shape2D<float>* p_shape, const Rect<float>& p_bounds) {
  return zor_createDeviceResource<OpenGLPathBuffer>(
      m_conventions, ZOR_FUNCTION, nullptr, nullptr, [](OpenGLPathBuffer*) {},
      [p_shape, &p_bounds](IGraphicsDevice* p_owner, OpenGLPathBuffer* p_resource) {
        return p_owner->updateDevicePathBufferFromShape2D(p_resource, p_shape, p_bounds);
      });
}

bool_t OpenGLDevice::updateDevicePathBufferFromShape2D(IDevicePathBuffer* p_buffer, Shape2D<float>* p_shape,
                                                       const Rect<float>& p_bounds) {
  if (!m_conventions.checkResource(ZOR_FUNCTION, DeviceResourceOperationEnum::UPDATE_PATH_BUFFER, p_buffer,
                                   ZOR_OPENGL_PATH_BUFFER_CLASS_GUID)) {
    return FALSE;
  }
  OpenGLPathBuffer* buffer = dynamic_cast<OpenGLPathBuffer*>(p_buffer);
  if (buffer == nullptr) {
    return FALSE;
  }
  // The device passes itself along with the checked buffer, and the shared helper's result is
  // returned unchanged.
  return zor_updateDevicePathStorage(m_conventions, ZOR_FUNCTION, this, p_shape, p_bounds, *buffer);
}

// As with materials, the callback clears only what the buffer holds. The object itself stays, so
// its destructor can call this method.
bool_t OpenGLDevice::deleteDevicePathBuffer(IDevicePathBuffer* p_buffer) {
  return zor_deleteDeviceResource(m_conventions, ZOR_FUNCTION, DeviceResourceOperationEnum::DELETE_PATH_BUFFER,
                                  p_buffer, ZOR_OPENGL_PATH_BUFFER_CLASS_GUID, [](IDevicePathBuffer* p_resource) {
                                    OpenGLPathBuffer* buffer = dynamic_cast<OpenGLPathBuffer*>(p_resource);
                                    if (buffer != nullptr) {
                                      buffer->clearPathData();
                                    }
                                  });
}

}  // namespace zor
