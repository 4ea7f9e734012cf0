// The OpenGL device's 3D command buffers: begin keeps the environment as values with the
// projection flipped for OpenGL's clip space, the two record operations append draws and depth
// clears, and each execution walks the list with the depth test on, drawing every indexed mesh
// with its material's program through uniform blocks and a vertex array made for that draw.
#include <algorithm>
#include <cstring>

#include "lib_modules/zor_lib_opengl/opengl_buffers.h"
#include "lib_modules/zor_lib_opengl/opengl_command_buffer_3d.h"
#include "lib_modules/zor_lib_opengl/opengl_device.h"
#include "lib_modules/zor_lib_opengl/opengl_device_2d.h"
#include "lib_modules/zor_lib_opengl/opengl_image_texture_2d.h"
#include "lib_modules/zor_lib_opengl/opengl_material.h"
#include "lib_modules/zor_lib_opengl/opengl_uniform_buffer.h"
#include "zor_common/base/log.h"
#include "zor_common/containers/list.h"
#include "zor_common/containers/sorted_map.h"
#include "zor_common/graphics/device/i_device_image_texture_2d.h"
#include "zor_common/graphics/device/i_device_material.h"
#include "zor_common/graphics/values/vertex_attribute_info.h"
#include "zor_common/math/matrix4x4.h"

namespace zor {

namespace {

// The same flag word goes into both push blocks, at byte 64 of the vertex block and byte 36 of the
// fragment block, so the two shader stages agree on whether the draw has a transform.
constexpr uint32_t BIT_APPLY_TRANSFORM = 1u << 0;

// How a vertex attribute of one value type is handed to GL.
struct VertexAttributeForm {
  GLint m_components;
  GLenum m_type;
  // Picks the pointer call in setVertexLayout: TRUE keeps the values integers in the shader, FALSE
  // goes through the call that delivers floats.
  bool_t m_integer;
};

// Returns FALSE for a type without a case and leaves p_form unwritten, so a caller must test the
// result before reading the form.
bool_t vertexAttributeFormOf(VariableTypeEnum p_type, VertexAttributeForm& p_form) {
  switch (p_type) {
    case VariableTypeEnum::ZOR_VARIABLE_INT8:
      p_form = {1, GL_BYTE, TRUE};
      return TRUE;
    case VariableTypeEnum::ZOR_VARIABLE_UINT8:
      p_form = {1, GL_UNSIGNED_BYTE, TRUE};
      return TRUE;
    case VariableTypeEnum::ZOR_VARIABLE_INT16:
      p_form = {1, GL_SHORT, TRUE};
      return TRUE;
    case VariableTypeEnum::ZOR_VARIABLE_UINT16:
      p_form = {1, GL_UNSIGNED_SHORT, TRUE};
      return TRUE;
    case VariableTypeEnum::ZOR_VARIABLE_INT32:
    case VariableTypeEnum::ZOR_VARIABLE_ENUM:
      p_form = {1, GL_INT, TRUE};
      return TRUE;
    case VariableTypeEnum::ZOR_VARIABLE_UINT32:
      p_form = {1, GL_UNSIGNED_INT, TRUE};
      return TRUE;
    case VariableTypeEnum::ZOR_VARIABLE_FLOAT:
      p_form = {1, GL_FLOAT, FALSE};
      return TRUE;
    // Doubles are marked non-integer and so go through glVertexAttribPointer, which converts them
    // to single precision for the shader.
    case VariableTypeEnum::ZOR_VARIABLE_DOUBLE:
      p_form = {1, GL_DOUBLE, FALSE};
      return TRUE;
    case VariableTypeEnum::ZOR_VARIABLE_VECTOR2_UINT32:
      p_form = {2, GL_UNSIGNED_INT, TRUE};
      return TRUE;
    case VariableTypeEnum::ZOR_VARIABLE_VECTOR3_UINT32:
      p_form = {3, GL_UNSIGNED_INT, TRUE};
      return TRUE;
    case VariableTypeEnum::ZOR_VARIABLE_VECTOR4_UINT32:
      p_form = {4, GL_UNSIGNED_INT, TRUE};
      return TRUE;
    case VariableTypeEnum::ZOR_VARIABLE_VECTOR2_INT32:
      p_form = {2, GL_INT, TRUE};
      return TRUE;
    case VariableTypeEnum::ZOR_VARIABLE_VECTOR3_INT32:
      p_form = {3, GL_INT, TRUE};
      return TRUE;
    case VariableTypeEnum::ZOR_VARIABLE_VECTOR4_INT32:
      p_form = {4, GL_INT, TRUE};
      return TRUE;
    case VariableTypeEnum::ZOR_VARIABLE_VECTOR2_FLOAT:
      p_form = {2, GL_FLOAT, FALSE};
      return TRUE;
    case VariableTypeEnum::ZOR_VARIABLE_VECTOR3_FLOAT:
    case VariableTypeEnum::ZOR_VARIABLE_COLOR_RGB_FLOAT:
      p_form = {3, GL_FLOAT, FALSE};
      return TRUE;
    case VariableTypeEnum::ZOR_VARIABLE_VECTOR4_FLOAT:
    case VariableTypeEnum::ZOR_VARIABLE_COLOR_RGBA_FLOAT:
      p_form = {4, GL_FLOAT, FALSE};
      return TRUE;
    case VariableTypeEnum::ZOR_VARIABLE_VECTOR2_DOUBLE:
      p_form = {2, GL_DOUBLE, FALSE};
      return TRUE;
    case VariableTypeEnum::ZOR_VARIABLE_VECTOR3_DOUBLE:
    case VariableTypeEnum::ZOR_VARIABLE_COLOR_RGB_DOUBLE:
      p_form = {3, GL_DOUBLE, FALSE};
      return TRUE;
    case VariableTypeEnum::ZOR_VARIABLE_VECTOR4_DOUBLE:
    case VariableTypeEnum::ZOR_VARIABLE_COLOR_RGBA_DOUBLE:
      p_form = {4, GL_DOUBLE, FALSE};
      return TRUE;
    default:
      return FALSE;
  }
}

// With a buffer bound, GL reads its pointer arguments as byte offsets into that buffer, which is
// why a plain number is dressed up as a pointer here.
const void* byteOffset(size_t p_offset) { return reinterpret_cast<const void*>(p_offset); }

// The vertex buffer's layout; without attributes the generated shaders' default of 28 bytes:
// position (0), first (6) and second (7) texture coordinates.
void setVertexLayout(const SortedMap<uint32_t, VertexAttributeInfo>& p_attributes) {
  // Needs the target vertex array and the vertex buffer bound beforehand: each pointer call
  // records the buffer bound to GL_ARRAY_BUFFER at that moment into the current vertex array.
  const OpenGLEntryPoints& gl = zor_gl();
  if (p_attributes.isEmpty()) {
    // Three floats of position end at byte 12, the first coordinate pair ends at 20 and the second
    // at 28, so vertices follow each other without gaps.
    const GLsizei stride = 28;
    gl.glEnableVertexAttribArray(0);
    gl.glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, byteOffset(0));
    gl.glEnableVertexAttribArray(6);
    gl.glVertexAttribPointer(6, 2, GL_FLOAT, GL_FALSE, stride, byteOffset(12));
    gl.glEnableVertexAttribArray(7);
    gl.glVertexAttribPointer(7, 2, GL_FLOAT, GL_FALSE, stride, byteOffset(20));
    return;
  }
  // No stride is stored with the attributes, so it is taken as the furthest end of any of them: 12
  // bytes at offset 0 and 8 bytes at offset 12 give 20. Vertices must therefore be packed with no
  // padding after the last attribute.
  uint64_t stride = 0;
  for (SortedMap<uint32_t, VertexAttributeInfo>::const_iterator it = p_attributes.beginConst();
       it != p_attributes.endConst(); ++it) {
    // Every attribute counts here, even one whose type is skipped below, because its bytes still
    // sit in each vertex. The sum is made in 64 bits so that it cannot wrap at 32.
    stride = std::max(stride, static_cast<uint64_t>(it->m_value.offset) + it->m_value.size);
  }
  for (SortedMap<uint32_t, VertexAttributeInfo>::const_iterator it = p_attributes.beginConst();
       it != p_attributes.endConst(); ++it) {
    const VertexAttributeInfo& info = it->m_value;
    VertexAttributeForm form;
    // A skipped attribute leaves its location disabled, and the shader then reads GL's constant
    // current value there; the other attributes are still set up.
    if (!vertexAttributeFormOf(info.type, form)) {
      ZOR_LOG_WARN("Unsupported OpenGL vertex attribute type:%u. Skipping attribute",
                   static_cast<uint32_t>(info.type));
      continue;
    }
    // Built-in formats use their enum value as the shader location, while custom ones are moved up
    // by 15, so custom location 2 becomes 17.
    const GLuint location = info.format == VertexAttributeFormatEnum::CUSTOM
                                ? 15u + info.location
                                : static_cast<GLuint>(static_cast<int32_t>(info.format));
    gl.glEnableVertexAttribArray(location);
    if (form.m_integer) {
      gl.glVertexAttribIPointer(location, form.m_components, form.m_type, static_cast<GLsizei>(stride),
                                byteOffset(info.offset));
    } else {
      gl.glVertexAttribPointer(location, form.m_components, form.m_type, GL_FALSE, static_cast<GLsizei>(stride),
                               byteOffset(info.offset));
    }
  }
}

// The 64 bytes are sixteen floats in the matrix's own order; going through memcpy means the target
// needs no float alignment.
void copyMatrix(const Matrix4x4<float>& p_matrix, uint8_t* p_bytes) { std::memcpy(p_bytes, p_matrix.v, 64); }

// Lays out the environment block by byte offset, and these offsets must match the block declared
// in the shaders. They fit the std140 rules: the three-float decay starts at 144, a multiple of
// 16, ends at 156, and the next matrix starts at 160.
void fillEnvironment3D(const OpenGLCommandBuffer3D* p_buffer, uint8_t* p_bytes) {
  const OpenGLCommandBuffer3DLevel& level = p_buffer->getLevel();
  // Clears the gaps between fields, such as bytes 140 to 143, so that no stack garbage is
  // uploaded.
  std::memset(p_bytes, 0, ZOR_OPENGL_ENVIRONMENT_BLOCK_SIZE);
  // The secondary transform, where beginCommandBuffer3D put the flipped projection, comes first;
  // the world-view matrix follows at 64.
  copyMatrix(p_buffer->getSecondaryTransform(), p_bytes);
  copyMatrix(p_buffer->getTransform(), p_bytes + 64);
  std::memcpy(p_bytes + 128, &level.m_time, 4);
  std::memcpy(p_bytes + 132, &level.m_fogStartDistance, 4);
  std::memcpy(p_bytes + 136, &level.m_fogEndDistance, 4);
  // Gathering the components into a float array gives twelve tightly packed bytes whatever the
  // layout of the colour type.
  const float decay[3] = {level.m_fogMaxDecay.r, level.m_fogMaxDecay.g, level.m_fogMaxDecay.b};
  std::memcpy(p_bytes + 144, decay, 12);
  copyMatrix(level.m_lightVolumeTransform, p_bytes + 160);
  std::memcpy(p_bytes + 224, &level.m_lightVolumeEnabled, 4);
}

// Returns 0 for null and for a buffer of another class, and callers take 0 as nothing to bind. The
// class test has to come before the cast.
GLuint uniformBufferNameOf(IDeviceUniformBuffer* p_buffer) {
  if (p_buffer == nullptr || !p_buffer->findClassGUID(ZOR_OPENGL_UNIFORM_BUFFER_CLASS_GUID)) {
    return 0;
  }
  return static_cast<OpenGLUniformBuffer*>(p_buffer)->m_buffer;
}

// Skips name 0 and resets the name after deleting, so calling it for a buffer that was never made,
// or twice for the same one, does nothing.
void deleteBuffer(GLuint& p_buffer) {
  if (p_buffer != 0) {
    zor_gl().glDeleteBuffers(1, &p_buffer);
    p_buffer = 0;
  }
}

// Leaves vertex array 0 bound, so a later element buffer binding does not land in the array of a
// finished mesh.
void dropVertexArray(GLuint& p_vertexArray) {
  zor_gl().glBindVertexArray(0);
  zor_gl().glDeleteVertexArrays(1, &p_vertexArray);
  p_vertexArray = 0;
}

}  // namespace

IDeviceCommandBuffer3D* OpenGLDevice::beginCommandBuffer3D(IDeviceCommandBuffer3D* p_update,
                                                           const Draw3DEnvironment& p_environment) {
  if (!m_conventions.checkInitialized(ZOR_FUNCTION)) {
    return nullptr;
  }
  OpenGLCommandBuffer3D* buffer = nullptr;
  if (p_update != nullptr) {
    // Tested before the cast and before anything is changed, so a refused buffer keeps its
    // recorded draws.
    if (p_update->getClassGUID() != ZOR_OPENGL_COMMAND_BUFFER_3D_CLASS_GUID) {
      ZOR_LOG_WARN("update:0x%p is not an OpenGL command buffer 3D", static_cast<void*>(p_update));
      return nullptr;
    }
    buffer = static_cast<OpenGLCommandBuffer3D*>(p_update);
    // A reused buffer still holds the draws of its last recording, which would otherwise run again
    // ahead of the new ones.
    buffer->clearDrawCommands();
  } else {
    buffer = new OpenGLCommandBuffer3D();
    buffer->setGraphicsDevice(m_conventions.getOwner());
  }
  buffer->setTransform(p_environment.m_worldViewMatrix);
  // The row that gives clip-space y, negated: OpenGL's y runs up where the generated shaders' runs
  // down.
  Matrix4x4<float> projection = p_environment.m_projectionMatrix;
  // Matrices are stored column by column, so clip y is v[1]*x + v[5]*y + v[9]*z + v[13]*w.
  // Negating all four factors turns a result of 0.5 into -0.5 and leaves x, z and w alone. The
  // work is done on a copy, since the environment is const.
  const size_t flipped[4] = {1, 5, 9, 13};
  for (const size_t element : flipped) {
    projection.v[element] = -projection.v[element];
  }
  buffer->setSecondaryTransform(projection);
  OpenGLCommandBuffer3DLevel& level = buffer->getLevel();
  level.m_time = p_environment.m_time;
  level.m_fogStartDistance = p_environment.m_fogStart;
  level.m_fogEndDistance = p_environment.m_fogEnd;
  level.m_fogMaxDecay = p_environment.m_fogMaxDecay;
  // The loop below writes the light volume fields only when it finds a usable texture, so a reused
  // buffer depends on this reset to lose its earlier volume.
  level.resetLightVolume();
  // The first light volume of this device's own 2D image textures is lit; any other entry is
  // passed over without a word.
  for (List<LightVolume>::const_iterator entry = p_environment.m_lightVolumes.beginConst();
       entry != p_environment.m_lightVolumes.endConst(); ++entry) {
    IDeviceImageTexture2D* volume = entry->m_texture;
    // The class is asked for first, then the matching object is fetched, and that object is what
    // gets cast below. A null entry gives null and is passed over.
    IObject* texture = volume != nullptr && volume->findClassGUID(ZOR_OPENGL_IMAGE_TEXTURE_2D_CLASS_GUID)
                           ? volume->findInterfaceObjectByClassGUID(ZOR_OPENGL_IMAGE_TEXTURE_2D_CLASS_GUID)
                           : nullptr;
    if (texture == nullptr) {
      continue;
    }
    OpenGLImageTexture2D* chosen = static_cast<OpenGLImageTexture2D*>(texture);
    // Takes a reference on behalf of the level before the pointer is stored there.
    chosen->addRef();
    level.m_lightVolumeTexture = chosen;
    level.m_lightVolumeTransform = entry->m_transform;
    level.m_lightVolumeEnabled = 1;
    break;
  }
  return buffer;
}

// Runs checks and changes nothing in the recorded list. The class check's result is dropped
// because no step depends on it.
void OpenGLDevice::endCommandBuffer3D(IDeviceCommandBuffer3D* p_buffer) {
  if (!m_conventions.checkInitialized(ZOR_FUNCTION)) {
    return;
  }
  if (p_buffer == nullptr) {
    m_conventions.warn(ZOR_FUNCTION, "The argument commandBuffer is NULL");
    return;
  }
  (void)m_conventions.checkBufferClass(ZOR_FUNCTION, p_buffer, ZOR_OPENGL_COMMAND_BUFFER_3D_CLASS_GUID, TRUE);
}

void OpenGLDevice::cmdDraw3DVertexBuffer(IDeviceCommandBuffer3D* p_buffer, IDeviceVertexBuffer* p_vertexBuffer,
                                         IDeviceIndexBuffer* p_indexBuffer, uint32_t p_firstIndex,
                                         uint32_t p_indexCount, const Matrix4x4<float>* p_transform,
                                         IMaterialGraphicsAttribute* p_material, IDeviceUniformBuffer* p_uniformBuffer,
                                         IDeviceStorageBuffer* p_storageBuffer) {
  // The checks run in order and stop at the first failure, with nothing recorded. Null buffers
  // hand a null device to checkOwned instead of being dereferenced. The material and the index
  // range are not tested here but in drawVertexBuffer3D, when the draw is executed.
  if (!m_conventions.checkRecording(ZOR_FUNCTION, p_buffer, ZOR_OPENGL_COMMAND_BUFFER_3D_CLASS_GUID, TRUE) ||
      !m_conventions.checkOwned(ZOR_FUNCTION, p_vertexBuffer,
                                p_vertexBuffer != nullptr ? p_vertexBuffer->getGraphicsDevice(FALSE) : nullptr,
                                "Device vertex buffer is NULL",
                                "Device vertex buffer has been created by a different graphics device",
                                "p_vertexBuffer", DeviceResourceKindEnum::VERTEX_BUFFER,
                                ZOR_OPENGL_VERTEX_BUFFER_CLASS_GUID) ||
      !m_conventions.checkOwned(ZOR_FUNCTION, p_indexBuffer,
                                p_indexBuffer != nullptr ? p_indexBuffer->getGraphicsDevice(FALSE) : nullptr,
                                "Index buffer is NULL",
                                "Device index buffer has been created by a different graphics device",
                                "p_indexBuffer", DeviceResourceKindEnum::INDEX_BUFFER,
                                ZOR_OPENGL_INDEX_BUFFER_CLASS_GUID)) {
    return;
  }
  (void)zor_recordDraw3DVertexBuffer<OpenGLDraw3DVertexBufferCommand>(
      p_buffer, p_vertexBuffer, p_indexBuffer, p_firstIndex, p_indexCount, p_transform, p_material, p_uniformBuffer,
      p_storageBuffer);
}

void OpenGLDevice::cmdDraw3DClearDepthBuffer(IDeviceCommandBuffer3D* p_buffer, const Rect<float>& p_rect,
                                             float p_depth) {
  if (!m_conventions.checkRecording(ZOR_FUNCTION, p_buffer, ZOR_OPENGL_COMMAND_BUFFER_3D_CLASS_GUID, TRUE)) {
    return;
  }
  // The rectangle is worked out from the viewport and scissor in force while recording, so
  // changing them before execution does not move the clear.
  const DeviceState& state = m_conventions.getState();
  Rect<int> clear;
  // A FALSE result means there is no area to clear, and no command is recorded.
  if (!zor_computeDepthClearRect(p_rect, state.m_viewport, state.m_scissor, clear)) {
    return;
  }
  OpenGLDraw3DClearDepthBufferCommand* command = new OpenGLDraw3DClearDepthBufferCommand();
  command->m_clearRect = clear;
  command->m_depth = p_depth;
  // The list takes the raw pointer, and this method does not free it.
  p_buffer->getMutableDrawCommands().pushBack(command);
}

void OpenGLDevice::execCommandBuffer3D(IDeviceCommandBuffer3D* p_buffer) {
  // The class check must pass before the cast below, and the entry points must be linked before
  // the first GL call.
  if (!m_conventions.checkExecution(ZOR_FUNCTION, p_buffer) ||
      !m_conventions.checkBufferClass(ZOR_FUNCTION, p_buffer, ZOR_OPENGL_COMMAND_BUFFER_3D_CLASS_GUID, TRUE) ||
      !zor_openGLIsLinked()) {
    return;
  }
  const OpenGLCommandBuffer3D* buffer = static_cast<const OpenGLCommandBuffer3D*>(p_buffer);
  const OpenGLEntryPoints& gl = zor_gl();
  // Left on afterwards; the initial GL_LESS decides, and culling stays off.
  gl.glEnable(GL_DEPTH_TEST);
  uint8_t environment[ZOR_OPENGL_ENVIRONMENT_BLOCK_SIZE];
  // One block serves the whole list: it is bound once at uniform binding 0, while the draws put
  // their own blocks at 1, 2, 12 and 13.
  fillEnvironment3D(buffer, environment);
  GLuint environmentBuffer = 0;
  if (!zor_openGLCreateBuffer(GL_UNIFORM_BUFFER, sizeof(environment), environment, GL_DYNAMIC_DRAW,
                              environmentBuffer)) {
    ZOR_LOG_WARN("Unable to create OpenGL environment uniform buffer. Skipping command buffer execution");
    return;
  }
  gl.glBindBufferBase(GL_UNIFORM_BUFFER, 0, environmentBuffer);
  const List<DeviceDraw3DCommand*>& commands = buffer->getDrawCommands();
  for (List<DeviceDraw3DCommand*>::const_iterator it = commands.beginConst(); it != commands.endConst(); ++it) {
    DeviceDraw3DCommand* command = *it;
    // Class and kind must both match before a cast. A command that fails either test is reported
    // and skipped, and the rest of the list still runs.
    const bool_t ours = command->findClassGUID(ZOR_OPENGL_DRAW_3D_COMMAND_CLASS_GUID);
    const uint32_t kind = command->getCommandKind();
    if (ours && kind == static_cast<uint32_t>(DeviceDraw3DCommandKindEnum::VERTEX_BUFFER)) {
      drawVertexBuffer3D(buffer, static_cast<const OpenGLDraw3DVertexBufferCommand*>(command));
    } else if (ours && kind == static_cast<uint32_t>(DeviceDraw3DCommandKindEnum::CLEAR_DEPTH_BUFFER)) {
      const OpenGLDraw3DClearDepthBufferCommand* clear =
          static_cast<const OpenGLDraw3DClearDepthBufferCommand*>(command);
      // glClear ignores the viewport but obeys the scissor box, so the clear is confined by
      // swapping the scissor. The old one is kept as a copy and put back afterwards, so later
      // draws are not cut to the cleared area.
      const Rect<int> kept = m_conventions.getState().m_scissor;
      setScissor(clear->m_clearRect);
      // Depth clears write nothing while the depth mask is off, so it is switched on first, and it
      // stays on.
      gl.glDepthMask(GL_TRUE);
      gl.glClearDepth(static_cast<double>(clear->m_depth));
      gl.glClear(GL_DEPTH_BUFFER_BIT);
      setScissor(kept);
    } else {
      ZOR_LOG_WARN("OpenGL draw 3D command:0x%p has class name:%s that is not supported", static_cast<void*>(command),
                   command->getClassName().getData());
    }
  }
  // Deleted after the last draw; GL holds on to the storage until the draws already issued have
  // finished with it.
  deleteBuffer(environmentBuffer);
}

// Fills slots 3 to 5. Slot 3 takes the draw's own storage or, without a usable one, the empty
// contours buffer; slots 4 and 5 get the empty contours and empty segments. p_storage may be null
// and is otherwise taken to be an OpenGLStorageBuffer.
void OpenGLDevice::bindStorage3D(OpenGLMaterial* p_material, IDeviceStorageBuffer* p_storage) {
  OpenGLStorageBuffer* storage = static_cast<OpenGLStorageBuffer*>(p_storage);
  OpenGLStorageBuffer* emptyContours = static_cast<OpenGLStorageBuffer*>(m_emptyPathContoursStorageBuffer);
  OpenGLStorageBuffer* emptySegments = static_cast<OpenGLStorageBuffer*>(m_emptyPathSegmentsStorageBuffer);
  // Here storage is read through textures, so the test for a usable buffer looks at its texture
  // name; the path below looks at its buffer name instead.
  if (storageInTextures()) {
    bindStorageTexture(p_material, 3, storage != nullptr && storage->m_texture != 0 ? storage : emptyContours);
    bindStorageTexture(p_material, 4, emptyContours);
    bindStorageTexture(p_material, 5, emptySegments);
    return;
  }
  // For a draw without storage this gives contours, contours, segments, bound at 3, 4 and 5.
  const OpenGLStorageBuffer* bound[3] = {storage != nullptr && storage->m_buffer != 0 ? storage : emptyContours,
                                         emptyContours, emptySegments};
  for (GLuint i = 0; i < 3; ++i) {
    if (bound[i] != nullptr && bound[i]->m_buffer != 0) {
      zor_gl().glBindBufferBase(GL_SHADER_STORAGE_BUFFER, 3 + i, bound[i]->m_buffer);
    }
  }
}

// Checks material, program and buffers before touching GL state. Each failure logs, gives up this
// one draw and lets the command list go on.
void OpenGLDevice::drawVertexBuffer3D(const OpenGLCommandBuffer3D* p_buffer,
                                      const OpenGLDraw3DVertexBufferCommand* p_command) {
  IMaterialGraphicsAttribute* attribute = p_command->getMaterialAttribute(FALSE);
  IDeviceMaterial* deviceMaterial = attribute != nullptr ? attribute->getDeviceMaterial(FALSE) : nullptr;
  if (deviceMaterial == nullptr) {
    ZOR_LOG_WARN("OpenGL draw command has no valid material program. Skipping draw command");
    return;
  }
  if (!deviceMaterial->findClassGUID(ZOR_OPENGL_MATERIAL_CLASS_GUID)) {
    ZOR_LOG_WARN("Device material is not an OpenGL material. Skipping draw command");
    return;
  }
  OpenGLMaterial* material = static_cast<OpenGLMaterial*>(deviceMaterial);
  if (material->m_program == 0) {
    ZOR_LOG_WARN("OpenGL draw command has no valid material program. Skipping draw command");
    return;
  }
  const OpenGLVertexBuffer* vertices = static_cast<const OpenGLVertexBuffer*>(p_command->getVertexBuffer());
  const OpenGLIndexBuffer* indices = static_cast<const OpenGLIndexBuffer*>(p_command->getIndexBuffer());
  // Name 0 means there is no GL buffer behind the object; with 0 bound, the byte offsets used
  // below would no longer refer to any buffer.
  if (vertices == nullptr || indices == nullptr || vertices->m_object.m_buffer == 0 ||
      indices->m_object.m_buffer == 0) {
    ZOR_LOG_WARN("OpenGL draw command has invalid vertex or index buffers. Skipping draw command");
    return;
  }

  const OpenGLEntryPoints& gl = zor_gl();
  gl.glUseProgram(material->m_program);
  bindMaterialTextures(material, attribute, p_buffer->getLevel().m_lightVolumeTexture);
  const GLuint materialBlock = uniformBufferNameOf(attribute->getDeviceUniformBuffer(FALSE));
  if (materialBlock != 0) {
    gl.glBindBufferBase(GL_UNIFORM_BUFFER, 2, materialBlock);
  }
  IDeviceUniformBuffer* drawBuffer = p_command->getUniformBuffer(FALSE);
  // Decides whether the draw's own block serves at binding 1 or an identity block has to be made
  // further down.
  const bool_t ownTransform =
      drawBuffer != nullptr && drawBuffer->findClassGUID(ZOR_OPENGL_UNIFORM_BUFFER_CLASS_GUID) ? TRUE : FALSE;
  const GLuint drawBlock = uniformBufferNameOf(drawBuffer);
  if (drawBlock != 0) {
    gl.glBindBufferBase(GL_UNIFORM_BUFFER, 1, drawBlock);
  }
  bindStorage3D(material, p_command->getStorageBuffer());

  GLuint vertexArray = 0;
  gl.glGenVertexArrays(1, &vertexArray);
  // Must come before the element buffer is bound, because that binding is stored in the current
  // vertex array. The array buffer in turn must be bound before setVertexLayout records it. A
  // fresh array per draw keeps one mesh's enabled attributes from leaking into the next.
  gl.glBindVertexArray(vertexArray);
  gl.glBindBuffer(GL_ARRAY_BUFFER, vertices->m_object.m_buffer);
  gl.glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices->m_object.m_buffer);
  setVertexLayout(vertices->getVertexAttributesDescriptors());

  GLenum indexType = 0;
  // Bytes per index, needed to turn the first index into a byte offset; it must be set together
  // with indexType.
  size_t indexSize = 0;
  switch (indices->getIndexType()) {
    case VariableTypeEnum::ZOR_VARIABLE_UINT8:
      indexType = GL_UNSIGNED_BYTE;
      indexSize = 1;
      break;
    case VariableTypeEnum::ZOR_VARIABLE_UINT16:
      indexType = GL_UNSIGNED_SHORT;
      indexSize = 2;
      break;
    case VariableTypeEnum::ZOR_VARIABLE_UINT32:
      indexType = GL_UNSIGNED_INT;
      indexSize = 4;
      break;
    default:
      ZOR_LOG_WARN("Unsupported OpenGL index buffer type. Skipping draw command");
      // No uniform buffer has been made by this point, so the vertex array is the only object to
      // delete.
      dropVertexArray(vertexArray);
      return;
  }
  const uint32_t available = indices->getIndexCount();
  const uint32_t first = p_command->m_firstIndex;
  // Also turns away an empty index buffer, where even first index 0 is out of range, and
  // guarantees that available - first below is at least 1.
  if (first >= available) {
    ZOR_LOG_WARN("OpenGL draw command first index is out of range. Skipping draw command");
    dropVertexArray(vertexArray);
    return;
  }
  uint32_t count = p_command->m_indexCount;
  // A count of 0 means everything from the first index on, and a longer count is cut to what is
  // there: with 36 indices, first 30 and count 12, 42 exceeds 36 and the count becomes 6. The
  // 64-bit sum keeps a huge count from wrapping round and passing the test.
  if (count == 0 || static_cast<uint64_t>(first) + count > available) {
    count = available - first;
  }

  // The blocks of this draw: the transform one only when the draw brings no block of this device.
  GLuint transformBlock = 0;
  GLuint vertexPush = 0;
  GLuint fragmentPush = 0;
  // Captures by reference, so it sees the names as they are when called. Blocks not yet made are
  // still 0 and deleteBuffer skips them, which lets every failure below use the same cleanup.
  const auto dropDraw = [&]() {
    deleteBuffer(fragmentPush);
    deleteBuffer(vertexPush);
    deleteBuffer(transformBlock);
    dropVertexArray(vertexArray);
    gl.glUseProgram(0);
  };
  Matrix4x4<float> identity;
  identity.setIdentity();
  // The block holds two matrices, and both are set to identity so that the shaders read a neutral
  // transform at binding 1.
  if (!ownTransform) {
    uint8_t transform[ZOR_OPENGL_TRANSFORM_BLOCK_SIZE];
    copyMatrix(identity, transform);
    copyMatrix(identity, transform + 64);
    if (!createUniformBufferObject(1, sizeof(transform), transform, transformBlock)) {
      ZOR_LOG_WARN("Unable to create OpenGL transform uniform buffer. Skipping draw command");
      dropDraw();
      return;
    }
  }
  const uint32_t bits = p_command->m_hasTransform ? BIT_APPLY_TRANSFORM : 0u;
  uint8_t vertexBlock[ZOR_OPENGL_VERTEX_PUSH_BLOCK_SIZE] = {};
  // The matrix is filled in either way; without a transform it is identity and the flag word stays
  // 0.
  copyMatrix(p_command->m_hasTransform ? p_command->getTransform() : identity, vertexBlock);
  std::memcpy(vertexBlock + 64, &bits, 4);
  if (!zor_openGLCreateBuffer(GL_UNIFORM_BUFFER, sizeof(vertexBlock), vertexBlock, GL_DYNAMIC_DRAW, vertexPush)) {
    ZOR_LOG_WARN("Unable to create OpenGL vertex push constants uniform buffer. Skipping draw command");
    dropDraw();
    return;
  }
  // zor_openGLCreateBuffer is given no binding index, so the block is attached to binding 12 in a
  // separate step, as the environment block is to 0.
  gl.glBindBufferBase(GL_UNIFORM_BUFFER, 12, vertexPush);
  // The bytes not written below stay zero. The offsets are fixed by the shaders' block, so they
  // must change together with it.
  uint8_t fragmentBlock[ZOR_OPENGL_FRAGMENT_PUSH_BLOCK_SIZE] = {};
  const float one = 1.0f;
  const float strokeRadius = 0.5f;
  std::memcpy(fragmentBlock + 0, &one, 4);
  std::memcpy(fragmentBlock + 16, &one, 4);
  std::memcpy(fragmentBlock + 32, &one, 4);
  std::memcpy(fragmentBlock + 36, &bits, 4);
  std::memcpy(fragmentBlock + 44, &strokeRadius, 4);
  if (!createUniformBufferObject(13, sizeof(fragmentBlock), fragmentBlock, fragmentPush)) {
    ZOR_LOG_WARN("Unable to create OpenGL fragment push constants uniform buffer. Skipping draw command");
    dropDraw();
    return;
  }

  // The count is in indices but the start is in bytes: first index 30 with 16-bit indices starts
  // at byte 60. GL ignores an incomplete last triangle, so 7 indices draw two triangles.
  gl.glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), indexType, byteOffset(first * indexSize));
  // Deleting straight after the draw call is allowed, as GL keeps the data until the draw has used
  // it. transformBlock is 0, and skipped, when the draw brought its own block.
  deleteBuffer(fragmentPush);
  deleteBuffer(vertexPush);
  deleteBuffer(transformBlock);
  // GL error flags stay set until read, so the code reported here may stem from an earlier call
  // and not from the draw itself.
  const GLenum error = gl.glGetError();
  if (error != GL_NO_ERROR) {
    ZOR_LOG_WARN("OpenGL draw command failed with error:0x%x", static_cast<unsigned int>(error));
  }
  // Ends with no vertex array and no program bound, so the next draw has to set up its own.
  dropVertexArray(vertexArray);
  gl.glUseProgram(0);
}

}  // namespace zor
