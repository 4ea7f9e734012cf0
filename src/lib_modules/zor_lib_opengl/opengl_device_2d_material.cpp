// Rectangles and path quads drawn with their material's program: the generated shaders get the
// vertex layout, attribute bits, texture matrix and path values they get on the Vulkan device,
// here through two small uniform blocks and the vertices written for each draw into stream buffers
// (no draw waits for the ones before it), and the textures at the units their sampler declarations
// expect.
#include <algorithm>
#include <cstring>

#include "lib_modules/zor_lib_opengl/opengl_buffers.h"
#include "lib_modules/zor_lib_opengl/opengl_device.h"
#include "lib_modules/zor_lib_opengl/opengl_device_2d.h"
#include "lib_modules/zor_lib_opengl/opengl_image_texture_2d.h"
#include "lib_modules/zor_lib_opengl/opengl_material.h"
#include "lib_modules/zor_lib_opengl/opengl_path_buffer.h"
#include "lib_modules/zor_lib_opengl/opengl_uniform_buffer.h"
#include "zor_common/base/log.h"
#include "zor_common/collections/i_hash_map_of_objects.h"
#include "zor_common/graphics/device/i_device_material.h"
#include "zor_common/graphics/device/i_device_uniform_buffer.h"
#include "zor_common/graphics/materials/i_material.h"
#include "zor_common/graphics/materials/i_uniform_buffer.h"
#include "zor_common/graphics/values/sampler_control.h"
#include "zor_common/math/matrix4x4.h"
#include "zor_common/reflection/class_guids_graphics.h"
#include "zor_graphics/attributes/drawing_attribute.h"
#include "zor_graphics/backend/draw_2d_command_model.h"
#include "zor_graphics/backend/texture_resolution.h"
#include "zor_graphics/backend/uniform_block_layout.h"

namespace zor {

namespace {

// The bits of the generated shaders' attributeBits that a 2D material draw sets.
constexpr uint32_t BIT_APPLY_TRANSFORM = 1u << 0;
constexpr uint32_t BIT_TEX_COORDS_IN_PIXELS = 1u << 1;
constexpr uint32_t BIT_UV_MAPPING_TEXTURE_1 = 1u << 3;
constexpr uint32_t BIT_USE_TEXTURE_MATRIX = 1u << 4;
constexpr uint32_t BIT_PATH_RENDERING = 1u << 6;
// Set only together with BIT_PATH_RENDERING. A stroked rectangle without a path gets neither bit
// and is drawn as GL_LINES instead.
constexpr uint32_t BIT_PATH_STROKE = 1u << 7;

// One tightly packed vertex: position at byte 0, uv1 at 12, uv2 at 20, fed to attribute locations
// 0, 6 and 7.
struct MaterialVertex {
  float position[3];
  float uv1[2];
  float uv2[2];
};
// This catches a change of size but not a swap of fields. The offsets 12 and 20 are written as
// literals in draw2DRectMaterial and must be changed along with the struct.
static_assert(sizeof(MaterialVertex) == 28, "the generated vertex layout is 28 bytes");

// Looks up one sampler setting of a texture. A texture index without an entry gives 0, a control
// without a slot gives its static value, and any other control reads the attribute's slot array.
int16_t samplerControlValue(const HashMap<uint32_t, SamplerControl<int16_t>>& p_table, uint32_t p_index,
                            const Array<int16_t>& p_slots) {
  HashMap<uint32_t, SamplerControl<int16_t>>::const_iterator found = p_table.findConst(p_index);
  if (found == p_table.endConst()) {
    return 0;
  }
  const SamplerControl<int16_t>& control = found->m_second;
  if (control.attributeSlot == SamplerControlLevel::NO_SLOT) {
    return control.staticValue;
  }
  // A slot past the end of the array falls back to 0 instead of reading out of bounds: slot 2 in
  // an array of two values gives 0.
  return control.attributeSlot < p_slots.getSize() ? p_slots[control.attributeSlot] : int16_t{0};
}

// Any address mode other than the two repeating ones, including values added to the enum later,
// clamps to the edge.
GLint wrapOf(int16_t p_extend) {
  switch (zor_chooseSamplerAddress(p_extend)) {
    case SamplerAddressEnum::REPEAT:
      return GL_REPEAT;
    case SamplerAddressEnum::MIRRORED_REPEAT:
      return GL_MIRRORED_REPEAT;
    default:
      return GL_CLAMP_TO_EDGE;
  }
}

// No cubic filter here: every smoothing filter samples linearly.
GLint filterOf(int16_t p_filtering) {
  return zor_chooseSamplerFilter(p_filtering) == SamplerFilterEnum::NEAREST ? GL_NEAREST : GL_LINEAR;
}

// The class GUID is checked before the static_cast, so a null attribute, one without a device
// material and one holding another kind of device material all give nullptr. The callers here do
// not release the result.
OpenGLMaterial* openGLMaterialOf(const IDrawingAttribute* p_attribute) {
  IDeviceMaterial* deviceMaterial = p_attribute != nullptr ? p_attribute->getDeviceMaterial(FALSE) : nullptr;
  if (deviceMaterial == nullptr || !deviceMaterial->findClassGUID(ZOR_OPENGL_MATERIAL_CLASS_GUID)) {
    return nullptr;
  }
  return static_cast<OpenGLMaterial*>(deviceMaterial);
}

// Gives 0 for a null texture, the GL name that unbinds a target. The cast is unchecked, so the
// argument has to be an OpenGLImageTexture2D.
GLuint nameOf(const IDeviceImageTexture2D* p_texture) {
  const OpenGLImageTexture2D* texture = static_cast<const OpenGLImageTexture2D*>(p_texture);
  return texture != nullptr ? texture->getTextureName() : 0;
}

}  // namespace

// Hands the shared lookup the OpenGL texture class to accept and the empty texture as its
// placeholder. Callers have to allow for both nullptr and that placeholder coming back.
OpenGLImageTexture2D* OpenGLDevice::resolveMaterialTexture(IMaterialGraphicsAttribute* p_attribute, int32_t p_slot,
                                                           uint32_t p_textureIndex) {
  IDeviceImageTexture2D* texture =
      zor_resolveMaterialTexture(p_attribute, static_cast<uint32_t>(p_slot), p_textureIndex,
                                 ZOR_OPENGL_IMAGE_TEXTURE_2D_CLASS_GUID, m_emptyImageTexture2D);
  return static_cast<OpenGLImageTexture2D*>(texture);
}

// Finds the texture whose size draw2DRectMaterial uses for the texture matrix. The attribute's
// resolved bindings are tried before the material's own image textures. "First" means first in the
// map's iteration order; nothing sorts by texture index.
OpenGLImageTexture2D* OpenGLDevice::getFirstMaterialTexture(IMaterialGraphicsAttribute* p_attribute) {
  // An attribute that is not a drawing attribute becomes nullptr here, which openGLMaterialOf
  // accepts, so the method then returns nullptr.
  IDrawingAttribute* attribute = dynamic_cast<IDrawingAttribute*>(p_attribute);
  OpenGLMaterial* material = openGLMaterialOf(attribute);
  if (material == nullptr) {
    return nullptr;
  }
  const HashMap<Pair<ITexture*, uint32_t>, uint32_t>& bindings = material->getTextureBindings();
  for (HashMap<Pair<ITexture*, uint32_t>, uint32_t>::const_iterator it = bindings.beginConst();
       it != bindings.endConst(); ++it) {
    OpenGLImageTexture2D* texture =
        resolveMaterialTexture(p_attribute, static_cast<int32_t>(it->m_first.m_second), it->m_second);
    // The placeholder is passed over because its size says nothing about the material's image and
    // would give a wrong scale in the texture matrix.
    if (texture != nullptr && texture != m_emptyImageTexture2D && texture->getTextureName() != 0) {
      return texture;
    }
  }
  const IHashMapOfObjects<uint32_t>* textures = material->getImageTextures();
  if (textures != nullptr) {
    for (IHashMapOfObjects<uint32_t>::const_iterator it = textures->beginConst(); it != textures->endConst(); ++it) {
      IObject* texture = it->m_second;
      // The map holds plain IObject values, so the class has to be confirmed before the cast.
      if (texture != nullptr && texture->findClassGUID(ZOR_OPENGL_IMAGE_TEXTURE_2D_CLASS_GUID) &&
          static_cast<OpenGLImageTexture2D*>(texture)->getTextureName() != 0) {
        return static_cast<OpenGLImageTexture2D*>(texture);
      }
    }
  }
  return nullptr;
}

// Fills the fixed units 6 and 7 first, then one unit from 8 upwards for each texture binding of
// the material. Units 4 and 5 are left to bindStorageTexture. Without a linked program nothing is
// bound.
void OpenGLDevice::bindMaterialTextures(OpenGLMaterial* p_material, IMaterialGraphicsAttribute* p_attribute,
                                        IDeviceImageTexture2D* p_lightVolume) {
  if (p_material == nullptr || p_material->m_program == 0) {
    return;
  }
  const OpenGLEntryPoints& gl = zor_gl();
  const GLuint empty = nameOf(m_emptyImageTexture2D);
  gl.glActiveTexture(GL_TEXTURE6);
  gl.glBindTexture(GL_TEXTURE_2D, empty);
  gl.glActiveTexture(GL_TEXTURE7);
  const GLuint lightVolume = nameOf(p_lightVolume);
  // Unit 7 gets the empty texture when there is no light volume, as in 2D draws, which pass
  // nullptr, so no texture from an earlier draw stays bound there.
  gl.glBindTexture(GL_TEXTURE_2D, lightVolume != 0 ? lightVolume : empty);
  gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  if (p_attribute == nullptr) {
    return;
  }
  const Array<int16_t>& extendSlots = p_attribute->getExtendSlots();
  const Array<int16_t>& filteringSlots = p_attribute->getFilteringSlots();
  const HashMap<Pair<ITexture*, uint32_t>, uint32_t>& bindings = p_material->getTextureBindings();
  for (HashMap<Pair<ITexture*, uint32_t>, uint32_t>::const_iterator it = bindings.beginConst();
       it != bindings.endConst(); ++it) {
    const uint32_t index = it->m_second;
    OpenGLImageTexture2D* texture = resolveMaterialTexture(p_attribute, static_cast<int32_t>(it->m_first.m_second), index);
    const GLuint name = texture != nullptr ? texture->getTextureName() : empty;
    // The unit is 8 plus the texture index, so index 2 lands on unit 10. An index must stay stable
    // between the generated sampler declarations and the bindings map, or the shader samples
    // another texture.
    gl.glActiveTexture(GL_TEXTURE0 + 8 + index);
    gl.glBindTexture(GL_TEXTURE_2D, name);
    // Both directions read the same extend slots; what differs is the control table that names the
    // slot.
    const int16_t hExtend = samplerControlValue(p_material->getHExtendControls(), index, extendSlots);
    const int16_t vExtend = samplerControlValue(p_material->getVExtendControls(), index, extendSlots);
    const int16_t filtering = samplerControlValue(p_material->getFilteringControls(), index, filteringSlots);
    // Wrap and filter modes belong to the texture object and not to the unit, so they are set
    // again at each bind: another material may have left its own values on the same texture.
    gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrapOf(hExtend));
    gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrapOf(vExtend));
    // The minifying filter is GL_NEAREST or GL_LINEAR and never a mipmap mode, so a texture
    // without mip levels is still complete and can be sampled.
    gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filterOf(filtering));
    gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filterOf(filtering));
  }
  gl.glActiveTexture(GL_TEXTURE0);
}

// Binds the texture that stands in for a storage buffer. A null buffer, or one that is not in
// texture mode, binds 0, which clears what an earlier draw left on the unit.
void OpenGLDevice::bindStorageTexture(OpenGLMaterial* p_material, GLuint p_unit, IDeviceStorageBuffer* p_storage) {
  if (p_material == nullptr || p_material->m_program == 0) {
    return;
  }
  const OpenGLStorageBuffer* storage = static_cast<const OpenGLStorageBuffer*>(p_storage);
  const GLuint texture = storage != nullptr && storage->m_textureMode ? storage->m_texture : 0;
  zor_gl().glActiveTexture(GL_TEXTURE0 + p_unit);
  zor_gl().glBindTexture(GL_TEXTURE_2D, texture);
  zor_gl().glActiveTexture(GL_TEXTURE0);
}

// Lets through only enabled attributes of the material class. FALSE covers a skipped attribute as
// well as a failed draw, so the caller cannot tell the two apart.
bool_t OpenGLDevice::drawEnabledRectMaterial(GLuint p_vertexBuffer, const Matrix3x3<float>& p_transform,
                                             const Rect<float>& p_reference, const Rect<float>& p_rect,
                                             IDrawingAttribute* p_attribute, bool_t p_stroke,
                                             OpenGLPathBuffer* p_pathBuffer) {
  if (p_attribute == nullptr || !p_attribute->isEnabled() ||
      !p_attribute->findClassGUID(ZOR_MATERIAL_GRAPHICS_ATTRIBUTE_CLASS_GUID)) {
    return FALSE;
  }
  return draw2DRectMaterial(p_vertexBuffer, p_transform, p_reference, p_rect, p_attribute, p_stroke, p_pathBuffer);
}

// Binds the program and its resources, writes the two push blocks and the vertices to the streams,
// then issues one draw. p_vertexBuffer is not read; it is only bound again before leaving. A path
// is drawn as the two triangles of p_rect, with its shape left to the shader, while p_stroke
// without a path draws the outline as lines.
bool_t OpenGLDevice::draw2DRectMaterial(GLuint p_vertexBuffer, const Matrix3x3<float>& p_transform,
                                        const Rect<float>& p_reference, const Rect<float>& p_rect,
                                        IDrawingAttribute* p_attribute, bool_t p_stroke,
                                        OpenGLPathBuffer* p_pathBuffer) {
  OpenGLMaterial* material = openGLMaterialOf(p_attribute);
  // This exit comes before the first GL call, so the GL state is untouched. The later FALSE exits
  // leave the program and textures of this material bound.
  if (material == nullptr || material->m_program == 0) {
    return FALSE;
  }
  const OpenGLEntryPoints& gl = zor_gl();
  gl.glUseProgram(material->m_program);
  bindMaterialTextures(material, p_attribute, nullptr);

  // The attribute's own values: its device block is made on the first draw and kept.
  IUniformBuffer* values = p_attribute->getMaterialUniforms(FALSE);
  IMaterial* source = material->getMaterial(FALSE);
  IUniformBufferDescriptor* descriptor = source != nullptr ? source->getMutableUniformBufferDescriptor(FALSE) : nullptr;
  if (values != nullptr && descriptor != nullptr) {
    // An existing block is refreshed on each draw, since the attribute's values may have changed
    // since the last one.
    IDeviceUniformBuffer* deviceBuffer = p_attribute->getDeviceUniformBuffer(FALSE);
    if (deviceBuffer != nullptr) {
      (void)updateDeviceUniformBuffer(deviceBuffer, values, descriptor);
    } else {
      deviceBuffer = createDeviceUniformBuffer(values, descriptor);
      if (deviceBuffer != nullptr) {
        p_attribute->setDeviceUniformBuffer(deviceBuffer);
        // Drops the reference from creation once the attribute holds the block. The code below
        // fetches it from the attribute again, which also covers a failed creation.
        deviceBuffer->release();
      }
    }
  }
  IDeviceUniformBuffer* held = p_attribute->getDeviceUniformBuffer(FALSE);
  if (held != nullptr && held->findClassGUID(ZOR_OPENGL_UNIFORM_BUFFER_CLASS_GUID) &&
      static_cast<OpenGLUniformBuffer*>(held)->m_buffer != 0) {
    gl.glBindBufferBase(GL_UNIFORM_BUFFER, 2, static_cast<OpenGLUniformBuffer*>(held)->m_buffer);
  }

  OpenGLStorageBuffer* emptyContours = static_cast<OpenGLStorageBuffer*>(m_emptyPathContoursStorageBuffer);
  OpenGLStorageBuffer* emptySegments = static_cast<OpenGLStorageBuffer*>(m_emptyPathSegmentsStorageBuffer);
  OpenGLStorageBuffer* contours = p_pathBuffer != nullptr ? static_cast<OpenGLStorageBuffer*>(p_pathBuffer->m_contours)
                                                          : nullptr;
  OpenGLStorageBuffer* segments = p_pathBuffer != nullptr ? static_cast<OpenGLStorageBuffer*>(p_pathBuffer->m_segments)
                                                          : nullptr;
  // Path data reaches the shader either as textures on units 4 and 5 or as storage buffers at
  // bindings 3 to 5. Both ways fall back to the empty buffers when there is no path or its GL
  // object was not created.
  if (storageInTextures()) {
    bindStorageTexture(material, 4, contours != nullptr && contours->m_texture != 0 ? contours : emptyContours);
    bindStorageTexture(material, 5, segments != nullptr && segments->m_texture != 0 ? segments : emptySegments);
  } else {
    // The array index plus 3 is the binding: the empty contours at 3, the contours at 4, the
    // segments at 5. The order of the entries is therefore part of the shader interface.
    const OpenGLStorageBuffer* bound[3] = {emptyContours,
                                           contours != nullptr && contours->m_buffer != 0 ? contours : emptyContours,
                                           segments != nullptr && segments->m_buffer != 0 ? segments : emptySegments};
    for (GLuint i = 0; i < 3; ++i) {
      if (bound[i] != nullptr && bound[i]->m_buffer != 0) {
        gl.glBindBufferBase(GL_SHADER_STORAGE_BUFFER, 3 + i, bound[i]->m_buffer);
      }
    }
  }

  // The four fixed bits add up to 1 + 2 + 8 + 16 = 27. A filled path adds 64 and gives 91; a
  // stroked path adds another 128 and gives 219. The same value goes into both push blocks.
  const uint32_t bits = BIT_APPLY_TRANSFORM | BIT_TEX_COORDS_IN_PIXELS | BIT_UV_MAPPING_TEXTURE_1 |
                        BIT_USE_TEXTURE_MATRIX | (p_pathBuffer != nullptr ? BIT_PATH_RENDERING : 0u) |
                        (p_pathBuffer != nullptr && p_stroke ? BIT_PATH_STROKE : 0u);
  const DeviceState& state = m_conventions.getState();
  // Bytes 0 to 63 hold the matrix, 64 the bits and 68 to 75 the viewport size; the last four stay
  // zero. The offsets have to match VertexPushConsts.
  uint8_t vertexBlock[ZOR_OPENGL_VERTEX_PUSH_BLOCK_SIZE] = {};
  const Matrix4x4<float> transform(p_transform);
  std::memcpy(vertexBlock, transform.v, 64);
  // An empty viewport is passed as 1 by 1, so the shader never receives a zero or negative size.
  const float viewport[2] = {static_cast<float>(std::max(state.m_viewport.width, 1)),
                             static_cast<float>(std::max(state.m_viewport.height, 1))};
  std::memcpy(vertexBlock + 64, &bits, 4);
  std::memcpy(vertexBlock + 68, viewport, 8);
  // Zero means the driver has not been asked yet, so the query runs once per device.
  // glBindBufferRange rejects a uniform offset that is not a multiple of this value: with 256,
  // offsets 0 and 256 are valid and 80 is not.
  if (m_uniformOffsetAlignment == 0) {
    GLint alignment = 0;
    gl.glGetIntegerv(GL_UNIFORM_BUFFER_OFFSET_ALIGNMENT, &alignment);
    m_uniformOffsetAlignment = alignment > 0 ? static_cast<size_t>(alignment) : 256;
  }
  size_t vertexPushAt = 0;
  if (!m_pushBlockStream.write(vertexBlock, sizeof(vertexBlock), m_uniformOffsetAlignment, vertexPushAt)) {
    ZOR_LOG_WARN("Unable to create OpenGL 2D vertex push constants uniform buffer");
    // From here on each way out binds the caller's vertex buffer to GL_ARRAY_BUFFER again, and a
    // new early return has to do the same.
    gl.glBindBuffer(GL_ARRAY_BUFFER, p_vertexBuffer);
    return FALSE;
  }
  // Binds a range because the stream's buffer can hold blocks of several draws, and this draw must
  // see only its own 80 bytes.
  gl.glBindBufferRange(GL_UNIFORM_BUFFER, 12, m_pushBlockStream.m_buffer, static_cast<GLintptr>(vertexPushAt),
                       sizeof(vertexBlock));

  // The attribute's own display scaling, the one the engines gave the element it draws; the
  // device's is only stored.
  const double scaling = zor_getDrawingAttributeDisplayScaling(p_attribute);
  const double radius = zor_getPathStrokeRadius(*p_attribute, scaling);
  const OpenGLImageTexture2D* first = getFirstMaterialTexture(p_attribute);
  // Without a usable texture the size is taken as 1 by 1, which keeps zero out of the texture
  // matrix calculation.
  const float width = first != nullptr && first->getWidth() != 0 ? static_cast<float>(first->getWidth()) : 1.0f;
  const float height = first != nullptr && first->getHeight() != 0 ? static_cast<float>(first->getHeight()) : 1.0f;
  // The texture is mapped against p_reference and not p_rect, so the rectangle drawn can differ
  // from the one the image is laid out on.
  const Matrix3x3<float> textureMatrix =
      zor_makeTextureMatrix(p_attribute->getUVMapping(), static_cast<float>(scaling), width, height, p_reference);
  // The matrix is nine packed floats in bytes 0 to 35, followed by bits at 36, segment count at
  // 40, stroke radius at 44, cap at 48 and join at 52. The last eight bytes stay zero. A std140
  // mat3 would take 48 bytes and shift everything after it.
  uint8_t fragmentBlock[ZOR_OPENGL_FRAGMENT_PUSH_BLOCK_SIZE] = {};
  std::memcpy(fragmentBlock, textureMatrix.v, 36);
  const uint32_t segmentsCount =
      p_pathBuffer != nullptr ? static_cast<uint32_t>(p_pathBuffer->m_pathData.m_segments.getSize()) : 0u;
  const float strokeRadius = static_cast<float>(radius);
  const int32_t cap = p_attribute->getLineCap();
  const int32_t join = p_attribute->getLineJoin();
  std::memcpy(fragmentBlock + 36, &bits, 4);
  std::memcpy(fragmentBlock + 40, &segmentsCount, 4);
  std::memcpy(fragmentBlock + 44, &strokeRadius, 4);
  std::memcpy(fragmentBlock + 48, &cap, 4);
  std::memcpy(fragmentBlock + 52, &join, 4);
  size_t fragmentPushAt = 0;
  if (!m_pushBlockStream.write(fragmentBlock, sizeof(fragmentBlock), m_uniformOffsetAlignment, fragmentPushAt)) {
    ZOR_LOG_WARN("Unable to create OpenGL 2D fragment push constants uniform buffer");
    gl.glBindBuffer(GL_ARRAY_BUFFER, p_vertexBuffer);
    return FALSE;
  }
  gl.glBindBufferRange(GL_UNIFORM_BUFFER, 13, m_pushBlockStream.m_buffer, static_cast<GLintptr>(fragmentPushAt),
                       sizeof(fragmentBlock));

  const bool_t path = p_pathBuffer != nullptr;
  const Rect<float>& r = p_rect;
  // For a path, uv2 repeats the untransformed position so the shader can relate each pixel to the
  // path's segments. With a path and the rectangle (10, 20, 30, 40), v3 gets position (40, 60, 0),
  // uv1 (1, 1) and uv2 (40, 60); without a path uv2 is (0, 0).
  const auto corner = [path](float p_x, float p_y, float p_u, float p_v) {
    return MaterialVertex{{p_x, p_y, 0.0f}, {p_u, p_v}, {path ? p_x : 0.0f, path ? p_y : 0.0f}};
  };
  const MaterialVertex v0 = corner(r.x, r.y, 0, 0);
  const MaterialVertex v1 = corner(r.x + r.width, r.y, 1, 0);
  const MaterialVertex v2 = corner(r.x, r.y + r.height, 0, 1);
  const MaterialVertex v3 = corner(r.x + r.width, r.y + r.height, 1, 1);
  const bool_t lines = p_stroke && !path;
  // GL_LINES takes vertices in pairs, so each corner appears twice: v0-v1, v1-v3, v3-v2 and v2-v0
  // close the outline.
  const MaterialVertex lineVertices[8] = {v0, v1, v1, v3, v3, v2, v2, v0};
  // Two triangles share the diagonal v1-v2 and are listed with the same winding, so face culling
  // would treat both alike.
  const MaterialVertex triangleVertices[6] = {v0, v1, v2, v3, v2, v1};
  const MaterialVertex* vertices = lines ? lineVertices : triangleVertices;
  const GLsizei count = lines ? 8 : 6;
  size_t verticesAt = 0;
  // Aligning to the 28-byte stride makes the offset a whole number of vertices, which the division
  // below relies on: offset 168 becomes first vertex 6.
  const bool_t written = m_materialVertexStream.write(vertices, sizeof(MaterialVertex) * static_cast<size_t>(count),
                                                      sizeof(MaterialVertex), verticesAt);
  if (written) {
    // The draw reads the stream; the callers' own vertex buffer is bound again after it.
    gl.glEnableVertexAttribArray(0);
    gl.glEnableVertexAttribArray(6);
    gl.glEnableVertexAttribArray(7);
    // MaterialVertex has no data for location 1. If left enabled by another draw, it would still
    // fetch through that draw's pointer.
    gl.glDisableVertexAttribArray(1);
    // glVertexAttribPointer records the buffer bound to GL_ARRAY_BUFFER at the time of the call,
    // so nothing may bind another one between the stream write and these calls. The pointers start
    // at byte 0 and firstVertex selects this draw's part.
    gl.glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MaterialVertex), nullptr);
    gl.glVertexAttribPointer(6, 2, GL_FLOAT, GL_FALSE, sizeof(MaterialVertex), reinterpret_cast<const void*>(12));
    gl.glVertexAttribPointer(7, 2, GL_FLOAT, GL_FALSE, sizeof(MaterialVertex), reinterpret_cast<const void*>(20));
    const GLint firstVertex = static_cast<GLint>(verticesAt / sizeof(MaterialVertex));
    if (lines) {
      // glLineWidth raises an error for zero or negative widths, so thin strokes are lifted to 1:
      // a width of 0.25 is drawn as 1.
      gl.glLineWidth(std::max(zor_getDrawingAttributeStrokeWidth(p_attribute), 1.0f));
      gl.glDrawArrays(GL_LINES, firstVertex, count);
    } else {
      gl.glDrawArrays(GL_TRIANGLES, firstVertex, count);
    }
  } else {
    ZOR_LOG_WARN("Unable to upload OpenGL 2D material rectangle vertices");
  }
  gl.glBindBuffer(GL_ARRAY_BUFFER, p_vertexBuffer);
  return written;
}

}  // namespace zor
